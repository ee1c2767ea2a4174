#pragma once
// The advanced filter of the data grids: up to three conditions, each a field, an
// operator and a value (a date picker for date and time fields), rows 2 and 3 joined to
// the rows before by And or Or.
//
// The caller fills Captions with the grid's column titles and FieldNames with their
// fields (same order), calls SetDataSet and LoadFieldLists, shows the form modally and,
// when Applied is set, applies it (ApplyToDataSet does the usual steps).
#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <array>

class TCustomOrvoMemoryData;
class TXBitBtn;
class TXComboBox;
class TXDateTimePicker;
class TXEdit;

class TDbSearchFrm : public QDialog {
    Q_OBJECT

public:
    explicit TDbSearchFrm(QWidget* parent = nullptr);

    QStringList Captions;
    QStringList FieldNames;
    TCustomOrvoMemoryData* DataSet() const { return dataSet_; }
    void SetDataSet(TCustomOrvoMemoryData* dataSet) { dataSet_ = dataSet; }
    // "查询" and "退出" set it; the window's close button and Escape leave it unset.
    bool Applied = false;

    // Puts Captions into the three field boxes (none selected).
    void LoadFieldLists();
    // Shows the row's date picker in place of its value edit while its field is a date,
    // time or date-time field.
    void FC1Change();
    void FC2Change();
    void FC3Change();
    // "重置查询": no field, the first operator and "并且(And)" everywhere; values stay.
    void XBitBtn1Click();
    void BtnSaveClick();
    void BtnCloseClick();

    // The field name behind a caption ("" when the caption is not listed).
    QString FieldNameOf(const QString& caption) const;
    // The type of the dataset field whose trimmed, upper-cased name equals that of the
    // caption's field (the last such field); 0 (ftUnknown) when closed or unknown.
    int FieldTypeOf(const QString& caption) const;
    bool IsDateField(const QString& caption) const;
    // ">", ">=", "=", "<>", "<", "<=" for the items in order; "部分包含(Like)" gives
    // "<=" (text conditions always test containment); "" with nothing chosen.
    static QString FilterOperatorText(const TXComboBox& box);

    // Replaces the dataset's conditions by those of the rows that have a field, by the
    // field's type:
    //   ftString: containment (or pinyin initials) of the edit's text, in every row;
    //   ftWideString: the same, in row 1 only (rows 2 and 3 add nothing);
    //   ftSmallint, ftInteger, ftWord, ftBoolean: the edit's 32-bit integer;
    //   ftFloat, ftCurrency: the edit's number ("." or "," as decimal point);
    //   ftDate, ftTime, ftDateTime: in row 1 the picker's day (so "=" takes the whole
    //     day); in rows 2 and 3 the picker's day number as a float;
    //   any other type (ftLargeint, ftBCD, memos...): nothing.
    // A value that does not convert clears every condition and answers false; so does a
    // missing dataset.
    bool BuildFilter();
    // The caller's part after an applied dialog: filter off, conditions cleared,
    // BuildFilter, filter on when it succeeded (conditions cleared again when not).
    void ApplyToDataSet();

    // Children of the form: per row the field box, the operator box, the value edit and
    // the date picker.
    TXComboBox *FC1, *FC2, *FC3;
    TXComboBox *VS1, *VS2, *VS3;
    TXEdit *VC1, *VC2, *VC3;
    TXDateTimePicker *DC1, *DC2, *DC3;
    TXComboBox* VL1;  // how row 2 joins
    TXComboBox* VL2;  // how row 3 joins
    TXBitBtn* XBitBtn1;
    TXBitBtn* BtnSave;
    TXBitBtn* BtnClose;

private:
    struct Row {
        TXComboBox* field;
        TXComboBox* op;
        TXEdit* value;
        TXDateTimePicker* date;
    };
    void FieldChanged(int row);

    std::array<Row, 3> rows_;
    QPointer<TCustomOrvoMemoryData> dataSet_;
};
