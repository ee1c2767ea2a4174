#pragma once
// A CSV file as a dataset: the first line names the fields, every further line is a
// row. Fields are separated by the separator (","); a field in double quotes may hold
// separators, quotes (doubled, or after a backslash with EnquoteBackslash) and line
// breaks. Lines end with CR LF, LF or CR; blank lines are skipped. The fields are split
// by the program's one CSV field parser (foundation/text/CsvFieldParser.h), which the
// CSV worksheet reader uses as well. Repeated header names (case ignored) are renamed
// "NAME_2", "NAME_3", ... Files are read as UTF-8 when they start
// with its byte order mark or are valid UTF-8 throughout, else as GB18030 (the
// program's ANSI text); they are written as GB18030 or as UTF-8 with byte order mark.
//
// Rows are kept as spans of one text buffer, so that large files stay small in memory.
// A file that cannot be read (missing, too large, a quoted field left open) is
// refused with an ECsvDataSetError whose message names the file and the reason.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

class ECsvDataSetError : public std::runtime_error {
public:
    explicit ECsvDataSetError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

enum class TCsvEncoding { Auto, Ansi, Utf8 };

class TKIVOCsvDataSet {
public:
    TKIVOCsvDataSet() = default;

    // Settings (before Open).
    QString FileName;
    QChar Separator = QChar(',');
    // Inside quotes, a backslash makes the following quote or backslash literal; other
    // backslashes stay as they are (so Windows paths survive).
    bool EnquoteBackslash = false;
    // Header names of the form "NAME:$80" (a type mark $ % & @ ! and a size) lose the mark.
    bool ExtendedHeaderInfo = false;
    bool LoadsFromFile = true;
    bool ReadOnly = false;
    // Without a header line the fields are named F1, F2, ... after the widest row.
    bool HasHeader = true;
    TCsvEncoding Encoding = TCsvEncoding::Auto;
    // Files above this size are refused.
    qint64 MaxFileBytes = 256LL * 1024 * 1024;

    // Reads FileName. Raises ECsvDataSetError.
    void Open();
    // Reads CSV bytes (the fuzzing and test entry). Raises ECsvDataSetError naming
    // the source.
    void LoadFromBytes(const QByteArray& bytes, const QString& sourceName = QString());
    void Close();
    bool Active() const { return active_; }

    // Fields and rows.
    int FieldCount() const { return static_cast<int>(fieldNames_.size()); }
    const QStringList& FieldNames() const { return fieldNames_; }
    // Case-insensitive; -1 when there is none.
    int FieldIndex(const QString& name) const;
    int RecordCount() const { return static_cast<int>(rowStart_.size()); }
    // The text of a cell; empty beyond the row's own fields.
    QString Value(int row, int column) const;
    QStringList Row(int row) const;

    // Cursor.
    int RecNo() const { return row_; }
    bool Eof() const { return eof_; }
    void First();
    void Next();
    bool MoveTo(int row);
    QString FieldValue(const QString& name) const;

    // Building rows (refused while ReadOnly).
    void SetFieldNames(const QStringList& names);
    void AppendRow(const QStringList& values);
    void ClearRows();

    // Writes the fields and rows; fields holding the separator, quotes, line breaks,
    // leading or trailing blanks (or a backslash with EnquoteBackslash) are quoted.
    // Raises ECsvDataSetError when the file cannot be written.
    QByteArray ToBytes(TCsvEncoding encoding) const;
    void SaveToFile(const QString& path, TCsvEncoding encoding) const;

private:
    void CheckWritable() const;
    void AddCell(const QString& text);

    bool active_ = false;
    QStringList fieldNames_;
    QString text_;                    // every cell's text, one after another
    std::vector<uint32_t> cellEnd_;   // end offset of each cell in text_
    std::vector<uint32_t> rowStart_;  // index of each row's first cell in cellEnd_
    int row_ = -1;
    bool eof_ = true;
};

std::unique_ptr<TKIVOCsvDataSet> NewCsvDataSet();
void FreeCsvDataSet(std::unique_ptr<TKIVOCsvDataSet>& dataSet);
