#pragma once
// Multi-statement scripts in the form isql reads: statements end with the current
// terminator (";" until "SET TERM" changes it), quoted texts and comments are kept
// whole, and procedure, trigger and "execute block" bodies end at the terminator that
// follows their closing END even while the terminator is ";".
#include <QString>

#include <vector>

class TFireBirdConnect;
class TFireBirdTransaction;

enum class TScriptItemKind {
    Sql,        // a statement for the server
    Commit,     // COMMIT [WORK]
    Rollback,   // ROLLBACK [WORK]
    ClientSet,  // SET TERM, SET SQL DIALECT, SET NAMES, SET AUTODDL and other isql settings
};

struct TScriptItem {
    TScriptItemKind Kind = TScriptItemKind::Sql;
    QString Text;  // without its terminator
    int Line = 1;  // 1-based line of its first character
};

struct TScriptSplit {
    std::vector<TScriptItem> Items;
    QString Error;  // empty when the whole script was split
    int ErrorLine = 0;
};

// Splits a script. A quoted text or block comment left open is an error; a last
// statement without terminator is taken as it stands.
TScriptSplit SplitFireBirdScript(const QString& script);

// The script object on a connection and transaction. ExecuteScript runs the items in
// order, committing after every statement that changes the schema (their objects
// are usable only after a commit) and at COMMIT items. A failing statement rolls back
// the work not yet committed and raises EFireBirdError naming the statement's line.
class TFireBirdSqlScript {
public:
    TFireBirdSqlScript(TFireBirdConnect* database, TFireBirdTransaction* transaction)
        : database_(database), transaction_(transaction) {}

    void SetScript(const QString& text) { script_ = text; }
    const QString& Script() const { return script_; }
    // Statements run by the last ExecuteScript.
    int ExecutedCount() const { return executed_; }

    void ExecuteScript();

private:
    TFireBirdConnect* database_;
    TFireBirdTransaction* transaction_;
    QString script_;
    int executed_ = 0;
};
