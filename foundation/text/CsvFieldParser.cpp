/*
 * Splits CSV text into fields, one per next() call, with the returned Step telling the caller
 * where records end. The position, the line count and the record-start flag carry over between
 * calls, so a parser makes a single forward pass. It holds only a view, so the text must outlive
 * it.
 */
#include "foundation/text/CsvFieldParser.h"

namespace {

inline bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }

}  // namespace

CsvFieldParser::CsvFieldParser(QStringView text, QChar separator, bool backslashEscapes)
    : text_(text), separator_(separator), backslash_(backslashEscapes) {}

// Takes CR LF as one break, while LF CR counts as two.
void CsvFieldParser::skipLineBreak() {
    const qsizetype n = text_.size();
    if (pos_ < n && text_[pos_] == u'\r') ++pos_;
    if (pos_ < n && text_[pos_] == u'\n') ++pos_;
    ++line_;
}

CsvFieldParser::Step CsvFieldParser::next(QString* field) {
    field->resize(0);
    if (failed_) return Step::UnclosedQuote;
    const QChar* s = text_.data();
    const qsizetype n = text_.size();
    if (pos_ >= n) {
        // "a," gives Field "a", then an empty LastField, then End; "a" with a line break after it
        // gives no extra record.
        if (!trailingEmptyField_) return Step::End;
        trailingEmptyField_ = false;
        atRecordStart_ = true;
        return Step::LastField;
    }
    // Only at a record's start: in "a," followed by a line break, the break ends an empty last
    // field instead.
    if (atRecordStart_ && IsLineBreak(s[pos_])) {
        skipLineBreak();
        return Step::BlankLine;
    }
    atRecordStart_ = false;

    if (s[pos_] == u'"') {
        // A quoted field, up to its closing quote.
        const qint64 startLine = line_;
        ++pos_;
        for (;;) {
            qsizetype j = pos_;
            while (j < n) {
                const QChar c = s[j];
                if (c == u'"' || (backslash_ && c == u'\\')) break;
                // The CR of a CR LF is passed over and its LF counted, so the pair adds one line.
                if (c == u'\n' || (c == u'\r' && !(j + 1 < n && s[j + 1] == u'\n'))) ++line_;
                ++j;
            }
            field->append(s + pos_, j - pos_);
            if (j >= n) {
                pos_ = n;
                failed_ = true;
                errorLine_ = startLine;
                return Step::UnclosedQuote;
            }
            if (s[j] == u'\\') {  // only with backslash escapes
                // Otherwise only the backslash is taken, and the character after it is read as
                // usual in the next round.
                if (j + 1 < n && (s[j + 1] == u'"' || s[j + 1] == u'\\')) {
                    field->append(s[j + 1]);
                    pos_ = j + 2;
                } else {
                    field->append(s[j]);
                    pos_ = j + 1;
                }
                continue;
            }
            // In "a""b" the run a is stored, then one quote, then b, giving a"b.
            if (j + 1 < n && s[j + 1] == u'"') {  // a doubled quote
                field->append(u'"');
                pos_ = j + 2;
                continue;
            }
            pos_ = j + 1;  // the closing quote
            break;
        }
    }

    // Plain text up to the separator or the line end (also after a closing quote).
    qsizetype j = pos_;
    while (j < n && s[j] != separator_ && !IsLineBreak(s[j])) ++j;
    field->append(s + pos_, j - pos_);
    pos_ = j;
    if (pos_ < n && s[pos_] == separator_) {
        ++pos_;
        if (pos_ >= n) trailingEmptyField_ = true;
        return Step::Field;
    }
    if (pos_ < n) skipLineBreak();
    atRecordStart_ = true;
    return Step::LastField;
}

QString CsvUnclosedQuoteText(qint64 line) { return QStringLiteral("第 %1 行开始的带引号字段没有结束").arg(line); }
