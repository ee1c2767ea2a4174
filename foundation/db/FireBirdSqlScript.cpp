/*
 * Cuts a script into statements, each with the line it begins on, and runs them one by one on a
 * transaction. The splitter steps over comments and quoted texts so that a terminator inside them
 * does not count, and it follows SET TERM itself because that changes where the next statement
 * ends. Each statement is then sorted: client settings are skipped, a bare COMMIT or ROLLBACK acts
 * on the transaction object, and the rest goes to the server. The whole script is split before the
 * first statement runs, so a splitting error leaves the database untouched.
 */
#include "foundation/db/FireBirdSqlScript.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdError.h"
#include "foundation/db/FireBirdQuery.h"

#include <QRegularExpression>

namespace {

bool IsWordStart(QChar c) { return c.isLetter() || c == '_'; }
// Digits and "$" may continue a word but not begin one, as in RDB$DATABASE.
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == '_' || c == '$'; }

// The mark that ends a text with its own quoting: q'{it's}' ends at "}" and a quote, while
// q'!it's!' ends with the same mark it began with.
QChar ClosingOf(QChar open) {
    switch (open.unicode()) {
    case '(': return QChar(')');
    case '{': return QChar('}');
    case '[': return QChar(']');
    case '<': return QChar('>');
    default: return open;
    }
}

// The words at the start of a statement, upper-cased, skipping comments.
QStringList LeadingWords(QStringView text, int count) {
    // Fewer than count words come back when the text ends or when something other than a word,
    // blank or comment is met: "SET TERM ^" gives SET and TERM, and a text that begins with "("
    // gives none.
    QStringList words;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && words.size() < count) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == '-' && i + 1 < n && text.at(i + 1) == '-') {
            while (i < n && text.at(i) != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text.at(i + 1) == '*') {
            const qsizetype e = text.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed comment takes the rest of the text, which ends the loop.
            i = e < 0 ? n : e + 2;
            continue;
        }
        if (!IsWordStart(c)) break;
        qsizetype j = i;
        while (j < n && IsWordChar(text.at(j))) ++j;
        words << text.mid(i, j - i).toString().toUpper();
        i = j;
    }
    return words;
}

// Statements whose body may hold ";" inside BEGIN ... END.
bool IsPsqlStatement(const QStringList& w) {
    // Gives an empty text past the last word, so short statements are compared without a size
    // check.
    auto at = [&](int k) { return k < w.size() ? w.at(k) : QString(); };
    static const QStringList kinds = {QStringLiteral("PROCEDURE"), QStringLiteral("TRIGGER"),
                                      QStringLiteral("FUNCTION"), QStringLiteral("PACKAGE")};
    if (at(0) == QLatin1String("EXECUTE") && at(1) == QLatin1String("BLOCK")) return true;
    // OR ALTER pushes the kind of object to the fourth word, so callers must ask LeadingWords for
    // four.
    if (at(0) == QLatin1String("CREATE") && at(1) == QLatin1String("OR") && at(2) == QLatin1String("ALTER"))
        return kinds.contains(at(3));
    if (at(0) == QLatin1String("CREATE") || at(0) == QLatin1String("RECREATE") || at(0) == QLatin1String("ALTER"))
        return kinds.contains(at(1));
    return false;
}

TScriptItemKind Classify(const QString& text) {
    const QStringList w = LeadingWords(text, 4);
    if (w.isEmpty()) return TScriptItemKind::Sql;
    // The whole text is compared, not its first word, so that ROLLBACK TO SAVEPOINT is not taken
    // for a plain rollback and goes to the server. Blanks are folded first: "commit   work" still
    // matches.
    const QString simple = text.simplified().toUpper();
    if (simple == QLatin1String("COMMIT") || simple == QLatin1String("COMMIT WORK")) return TScriptItemKind::Commit;
    if (simple == QLatin1String("ROLLBACK") || simple == QLatin1String("ROLLBACK WORK"))
        return TScriptItemKind::Rollback;
    if (w.at(0) == QLatin1String("SET") && w.size() > 1) {
        // SET words that are kept from the server. One that is not listed, such as SET GENERATOR
        // or SET STATISTICS, falls through and is sent as SQL.
        static const QStringList client = {"TERM",
                                           "SQL",
                                           "NAMES",
                                           "AUTODDL",
                                           "AUTO",
                                           "ECHO",
                                           "LIST",
                                           "BAIL",
                                           "WARNINGS",
                                           "WNG",
                                           "STATS",
                                           "PLAN",
                                           "PLANONLY",
                                           "COUNT",
                                           "HEADING",
                                           "BLOBDISPLAY",
                                           "BLOB",
                                           "TIME",
                                           "ROWCOUNT",
                                           "WIDTH",
                                           "SQLDA_DISPLAY",
                                           "EXPLAIN",
                                           "KEEP_TRAN_PARAMS",
                                           "PER_TABLE_STATS",
                                           "EXEC_PATH_DISPLAY",
                                           "MAXROWS"};
        if (client.contains(w.at(1))) return TScriptItemKind::ClientSet;
    }
    return TScriptItemKind::Sql;
}

// Judged by the first word, or the first two for SET. A true answer makes ExecuteScript commit
// right after the statement, so adding a word here also commits the data written before it.
bool ChangesSchema(const QString& text) {
    const QStringList w = LeadingWords(text, 2);
    if (w.isEmpty()) return false;
    static const QStringList ddl = {"CREATE", "ALTER", "DROP", "RECREATE", "DECLARE", "COMMENT", "GRANT", "REVOKE"};
    if (ddl.contains(w.at(0))) return true;
    return w.at(0) == QLatin1String("SET") && w.size() > 1 &&
           (w.at(1) == QLatin1String("GENERATOR") || w.at(1) == QLatin1String("STATISTICS"));
}

enum class CommentSkip { None, Skipped, Unclosed };

// A "--" or "/* */" comment at i: steps i (and the line count) over it.
CommentSkip SkipComment(const QString& script, qsizetype& i, int& line) {
    const qsizetype n = script.size();
    if (i + 1 >= n) return CommentSkip::None;
    const QChar c = script.at(i);
    if (c == '-' && script.at(i + 1) == '-') {
        while (i < n && script.at(i) != '\n') ++i;
        // i now stands on the line break and not behind it, so the caller still counts that line.
        return CommentSkip::Skipped;
    }
    if (c == '/' && script.at(i + 1) == '*') {
        const qsizetype e = script.indexOf(QStringLiteral("*/"), i + 2);
        // i and line are left as they were, so the caller reports the line where the comment
        // begins.
        if (e < 0) return CommentSkip::Unclosed;
        // Line breaks inside the comment are counted here because the caller jumps over them.
        line += static_cast<int>(script.mid(i, e + 2 - i).count('\n'));
        i = e + 2;
        return CommentSkip::Skipped;
    }
    return CommentSkip::None;
}

}  // namespace

// Splits at the terminator in force, ";" to begin with. Items come in script order, with SET TERM
// and other client settings among them. On an unclosed quote or comment the result carries Error
// and ErrorLine, and the items found up to there stay in it.
TScriptSplit SplitFireBirdScript(const QString& script) {
    TScriptSplit result;
    QString term = QStringLiteral(";");
    const qsizetype n = script.size();
    qsizetype i = 0;
    int line = 1;

    while (i < n) {
        // Skip blanks and comments between statements.
        while (i < n) {
            const QChar c = script.at(i);
            if (c == '\n') {
                ++line;
                ++i;
                continue;
            }
            if (c.isSpace()) {
                ++i;
                continue;
            }
            if (const CommentSkip skip = SkipComment(script, i, line); skip != CommentSkip::None) {
                if (skip == CommentSkip::Unclosed) {
                    result.Error = QStringLiteral("注释没有结束");
                    result.ErrorLine = line;
                    return result;
                }
                continue;
            }
            break;
        }
        if (i >= n) break;

        const qsizetype start = i;
        // line moves on while the statement is read; messages need the line it begins on.
        const int startLine = line;
        // Whether this statement keeps ";" inside a body, known after its first words.
        bool psqlKnown = false;
        bool psql = false;
        // seenAs marks the end of the header, depth counts the open BEGIN and CASE, and seenBegin
        // tells depth 0 before the body from depth 0 after it.
        bool seenAs = false;
        bool seenBegin = false;
        int depth = 0;
        qsizetype end = -1;  // index of the terminator
        while (i < n) {
            const QChar c = script.at(i);
            if (!psqlKnown && (c.isSpace() || !IsWordChar(c)) && i > start) {
                const QStringList w = LeadingWords(QStringView(script).mid(start, i - start), 4);
                // The first words lie near the start; a statement that has not shown them
                // by then is taken for what it shows.
                if (w.size() >= 4 || (w.size() >= 2 && w.at(0) != QLatin1String("CREATE")) || i - start > 256) {
                    psql = IsPsqlStatement(w);
                    psqlKnown = true;
                }
            }
            if (QStringView(script).mid(i, term.size()) == term) {
                // In "EXECUTE BLOCK AS DECLARE N INT; BEGIN N = CASE WHEN 1 = 1 THEN 1 ELSE 2 END;
                // END;" the first ";" comes before any BEGIN and is kept. At the second, CASE has
                // raised depth to 2 and its END lowered it to 1, so it is kept too. The last END
                // brings depth to 0, and the third ";" ends the statement. "ALTER TRIGGER T
                // INACTIVE;" has no AS and ends at its first ";".
                const bool bodyOpen = psql && term == QLatin1String(";") && seenAs && !(seenBegin && depth == 0);
                if (!bodyOpen) {
                    end = i;
                    break;
                }
                i += term.size();
                continue;
            }
            if (c == '\n') {
                ++line;
                ++i;
                continue;
            }
            if (c == '\'' || c == '"') {
                // Kept for the error message, because line moves on inside a text of several
                // lines.
                const int quoteLine = line;
                qsizetype j = i + 1;
                bool closed = false;
                while (j < n) {
                    const QChar d = script.at(j);
                    if (d == '\n') ++line;
                    if (d == c) {
                        // A doubled quote belongs to the text: in 'it''s' the two middle quotes
                        // are stepped over together and the last one closes.
                        if (j + 1 < n && script.at(j + 1) == c) {
                            j += 2;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    ++j;
                }
                if (!closed) {
                    result.Error = QStringLiteral("引号没有结束");
                    result.ErrorLine = quoteLine;
                    return result;
                }
                i = j + 1;
                continue;
            }
            if (const CommentSkip skip = SkipComment(script, i, line); skip != CommentSkip::None) {
                if (skip == CommentSkip::Unclosed) {
                    result.Error = QStringLiteral("注释没有结束");
                    result.ErrorLine = line;
                    return result;
                }
                continue;
            }
            // Only where a word begins: in "2END" the digit before it keeps END from being
            // counted.
            if (IsWordStart(c) && (i == start || !IsWordChar(script.at(i - 1)))) {
                // q'<x>...<x>' texts of their own quoting.
                if ((c == 'q' || c == 'Q') && i + 2 < n && script.at(i + 1) == '\'') {
                    const QChar close = ClosingOf(script.at(i + 2));
                    qsizetype j = i + 3;
                    // The closing mark and the quote must stand together, so a lone quote inside
                    // is plain text and needs no doubling.
                    while (j + 1 < n && !(script.at(j) == close && script.at(j + 1) == '\'')) {
                        if (script.at(j) == '\n') ++line;
                        ++j;
                    }
                    if (j + 1 >= n) {
                        result.Error = QStringLiteral("引号没有结束");
                        result.ErrorLine = line;
                        return result;
                    }
                    i = j + 2;
                    continue;
                }
                qsizetype j = i;
                while (j < n && IsWordChar(script.at(j))) ++j;
                if (psql) {
                    const QString word = script.mid(i, j - i).toUpper();
                    if (word == QLatin1String("AS") && depth == 0)
                        seenAs = true;
                    else if (seenAs && (word == QLatin1String("BEGIN") || word == QLatin1String("CASE"))) {
                        // CASE is counted like BEGIN because it is closed by END as well;
                        // otherwise its END would close the block around it.
                        if (word == QLatin1String("BEGIN")) seenBegin = true;
                        ++depth;
                    } else if (seenAs && word == QLatin1String("END") && depth > 0) {
                        --depth;
                    }
                }
                // The word is passed as a whole, so a terminator made of letters is not found in
                // the middle of one.
                i = j;
                continue;
            }
            ++i;
        }

        // A last statement without a terminator runs to the end of the script.
        const qsizetype stop = end < 0 ? n : end;
        QString text = script.mid(start, stop - start);
        while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
        i = end < 0 ? n : end + term.size();
        // Two terminators in a row leave nothing between them. i has already moved past the
        // second, so the loop still advances.
        if (text.isEmpty()) continue;

        TScriptItem item;
        item.Text = text;
        item.Line = startLine;
        item.Kind = Classify(text);
        if (item.Kind == TScriptItemKind::ClientSet) {
            static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                    QRegularExpression::CaseInsensitiveOption);
            // The new terminator holds from the next statement on. With ";" in force, "SET TERM ^
            // ;" is cut to "SET TERM ^" and term becomes "^"; a later "SET TERM ; ^" is cut to
            // "SET TERM ;" and term is ";" again.
            const QRegularExpressionMatch m = setTerm.match(text);
            if (m.hasMatch()) term = m.captured(1);
        }
        result.Items.push_back(std::move(item));
    }
    return result;
}

// Runs the items in order and stops at the first failure. Data statements after the last commit
// are not committed here; that is left to the caller. executed_ counts the statements sent to the
// server, not the commits, rollbacks or client settings.
void TFireBirdSqlScript::ExecuteScript() {
    executed_ = 0;
    const TScriptSplit split = SplitFireBirdScript(script_);
    if (!split.Error.isEmpty())
        throw EFireBirdError(QStringLiteral("脚本第%1行: %2").arg(split.ErrorLine).arg(split.Error));
    if (!transaction_) throw EFireBirdError(QStringLiteral("脚本没有事务"));
    TFireBirdQuery query(database_, transaction_);
    for (const TScriptItem& item : split.Items) {
        switch (item.Kind) {
        // SET TERM has done its work in the splitter, and the other client settings have no effect
        // here.
        case TScriptItemKind::ClientSet: break;
        case TScriptItemKind::Commit: transaction_->Commit(); break;
        case TScriptItemKind::Rollback: transaction_->Rollback(); break;
        case TScriptItemKind::Sql:
            try {
                // No parameters are given, so a ":variable" in a procedure body reaches the server
                // unchanged.
                query.SetSql(item.Text);
                query.ExecQuery();
                ++executed_;
                // Firebird completes a schema change at commit, so later statements can rely on a
                // new table only after this. The data statements before it are committed too, and
                // a later ROLLBACK in the script cannot undo them.
                if (ChangesSchema(item.Text)) transaction_->Commit();
            } catch (const EFireBirdError& e) {
                try {
                    // Undoes what was done since the last commit. An error of the rollback itself
                    // is dropped, so that the one reported is the error that stopped the script.
                    transaction_->Rollback();
                } catch (const EFireBirdError&) {}
                QString head = item.Text.left(200);
                // Message and statement are filled in by one arg call, so that a "%1" inside
                // either of them stays plain text. The line is the one where the statement begins,
                // not the one the server complains about.
                throw EFireBirdError(QStringLiteral("脚本第%1行: %2\r\n%3").arg(item.Line).arg(e.Message(), head));
            }
            break;
        }
    }
}
