#pragma once
// The one CSV field parser of the program: the CSV dataset (TKIVOCsvDataSet) and the
// CSV worksheet reader both split their text with it.
//
// Fields are separated by the separator; a line ends with CR LF, LF or a lone CR. A field
// that starts with a double quote runs to its closing quote and may hold separators,
// line breaks and doubled quotes (""), and with backslash escapes also \" and \\ (any
// other backslash stays as it is); text after the closing quote up to the separator or
// the line end belongs to the field. A quote elsewhere in a field is an ordinary
// character. A quoted field that is still open at the end of the text is refused: the
// parser stops with UnclosedQuote and the line the field began on.
#include <QChar>
#include <QString>
#include <QStringView>

class CsvFieldParser {
public:
    CsvFieldParser(QStringView text, QChar separator, bool backslashEscapes = false);

    enum class Step {
        Field,          // a field, and more of the same record follow
        LastField,      // a field that ends its record
        BlankLine,      // an empty line: a record without fields
        End,            // the text is used up
        UnclosedQuote,  // a quoted field has no closing quote (see errorLine)
    };

    // The next field into *field (emptied first, its buffer kept when it can be).
    // After End or UnclosedQuote every further call answers the same.
    Step next(QString* field);

    // The line (from 1) on which the open quoted field began, after UnclosedQuote.
    qint64 errorLine() const { return errorLine_; }

private:
    void skipLineBreak();

    QStringView text_;
    QChar separator_;
    bool backslash_;
    qsizetype pos_ = 0;
    qint64 line_ = 1;
    qint64 errorLine_ = 0;
    bool atRecordStart_ = true;
    bool trailingEmptyField_ = false;  // the text ended just after a separator
    bool failed_ = false;
};

// The reason of an UnclosedQuote, for the callers' messages: "第 3 行开始的带引号字段没有结束".
QString CsvUnclosedQuoteText(qint64 line);
