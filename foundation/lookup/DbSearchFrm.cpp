/*
 * Builds a three-row condition form and turns its rows into filter conditions on a dataset. A
 * chosen caption is mapped by position to a field name, the dataset gives that field's type, and
 * the type decides which editor is read, how its text is converted and which AddFilter function
 * receives it. The buttons touch no data: they reset the boxes, or set Applied and close the form.
 * The dataset changes when the caller then runs ApplyToDataSet or BuildFilter, and it must be
 * active by then for field types to be found.
 */
#include "foundation/lookup/DbSearchFrm.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dataset/OrvoFieldValue.h"
#include "foundation/dataset/OrvoFilter.h"

#include <QLocale>

#include <cmath>

namespace {

// The order is tied to the texts in FilterOperatorText, which are picked by item index: item 3
// here is "<>" there. An entry added or moved here needs the same change in that list.
const QStringList kOperators = {QStringLiteral("大于(>)"),       QStringLiteral("大于并等于(>=)"),
                                QStringLiteral("等于(=)"),       QStringLiteral("不相等(<>)"),
                                QStringLiteral("小于(<)"),       QStringLiteral("小于并等于(<=)"),
                                QStringLiteral("部分包含(Like)")};
const QString kAnd = QStringLiteral("并且(And)");
// BuildFilter compares the join box's text with this constant; any other text counts as And.
const QString kOr = QStringLiteral("或者(Or)");

TXComboBox* DropDownList(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* box = new TXComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    box->setGeometry(geometry);
    return box;
}

// Empty text, "1.5" and numbers beyond 32 bits give false; " 12 " gives 12.
bool ParseInteger(const QString& text, qint32& value) {
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

// A comma becomes the decimal point when the text has no point: "1,5" reads as 1.5 and "1,234" as
// 1.234. "1,234,567" turns into "1.234.567" and is refused.
bool ParseNumber(const QString& text, double& value) {
    QString t = text.trimmed();
    if (!t.contains(u'.')) t.replace(u',', u'.');
    bool ok = false;
    value = QLocale::c().toDouble(t, &ok);
    return ok;
}

}  // namespace

TDbSearchFrm::TDbSearchFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DbSearchFrm"));
    setWindowTitle(QStringLiteral("高级过滤"));
    setFixedSize(619, 194);

    VL1 = DropDownList(this, QStringLiteral("VL1"), QRect(12, 56, 100, 24));
    VL2 = DropDownList(this, QStringLiteral("VL2"), QRect(12, 96, 100, 24));
    for (TXComboBox* join : {VL1, VL2}) {
        join->addItems({kAnd, kOr});
        join->setCurrentIndex(0);
    }
    // The rows stand at y = 16, 56 and 96, so VL1 and VL2 sit to the left of rows 2 and 3, the
    // rows they join.
    for (int r = 0; r < 3; ++r) {
        const int y = 16 + r * 40;
        const QString n = QString::number(r + 1);
        Row& row = rows_[static_cast<size_t>(r)];
        row.field = DropDownList(this, QStringLiteral("FC") + n, QRect(120, y, 160, 24));
        row.op = DropDownList(this, QStringLiteral("VS") + n, QRect(288, y, 130, 24));
        row.op->addItems(kOperators);
        row.op->setCurrentIndex(0);
        row.value = new TXEdit(this);
        row.value->setObjectName(QStringLiteral("VC") + n);
        row.value->setGeometry(426, y, 180, 24);
        row.date = new TXDateTimePicker(this);
        row.date->setObjectName(QStringLiteral("DC") + n);
        row.date->SetISNow(true);
        row.date->Loaded();
        // Laid exactly over the value edit, shown instead of it for date fields.
        row.date->setGeometry(row.value->geometry());
        row.date->hide();
        // The row number is captured by value because the loop variable is gone when the signal
        // arrives. Index changes made by code, as in LoadFieldLists and the reset, come through
        // here too.
        connect(row.field, &QComboBox::currentIndexChanged, this, [this, r] { FieldChanged(r); });
    }
    // The public names point to the same widgets as rows_, which the loops below use.
    FC1 = rows_[0].field, FC2 = rows_[1].field, FC3 = rows_[2].field;
    VS1 = rows_[0].op, VS2 = rows_[1].op, VS3 = rows_[2].op;
    VC1 = rows_[0].value, VC2 = rows_[1].value, VC3 = rows_[2].value;
    DC1 = rows_[0].date, DC2 = rows_[1].date, DC3 = rows_[2].date;

    XBitBtn1 = new TXBitBtn(this);
    XBitBtn1->setObjectName(QStringLiteral("XBitBtn1"));
    XBitBtn1->SetCaption(QStringLiteral("重置查询"));
    XBitBtn1->setGeometry(300, 150, 95, 30);
    BtnSave = new TXBitBtn(this);
    BtnSave->setObjectName(QStringLiteral("BtnSave"));
    BtnSave->SetCaption(QStringLiteral("查询"));
    BtnSave->setGeometry(405, 150, 95, 30);
    BtnClose = new TXBitBtn(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->SetCaption(QStringLiteral("退出"));
    BtnClose->setGeometry(510, 150, 95, 30);
    connect(XBitBtn1, &QPushButton::clicked, this, &TDbSearchFrm::XBitBtn1Click);
    connect(BtnSave, &QPushButton::clicked, this, &TDbSearchFrm::BtnSaveClick);
    connect(BtnClose, &QPushButton::clicked, this, &TDbSearchFrm::BtnCloseClick);
}

void TDbSearchFrm::LoadFieldLists() {
    for (Row& row : rows_) {
        row.field->clear();
        row.field->addItems(Captions);
        // Adding items to an empty, non-editable combo box selects the first one; without this
        // line each row would start out as a condition.
        row.field->setCurrentIndex(-1);
    }
}

void TDbSearchFrm::FieldChanged(int r) {
    Row& row = rows_[static_cast<size_t>(r)];
    const bool date = row.field->currentIndex() >= 0 && IsDateField(row.field->currentText());
    row.date->setVisible(date);
    row.value->setVisible(!date);
}

void TDbSearchFrm::FC1Change() { FieldChanged(0); }
void TDbSearchFrm::FC2Change() { FieldChanged(1); }
void TDbSearchFrm::FC3Change() { FieldChanged(2); }

// Clearing a chosen field fires FieldChanged, which brings the value edit back in place of a date
// picker.
void TDbSearchFrm::XBitBtn1Click() {
    for (Row& row : rows_) {
        row.field->setCurrentIndex(-1);
        row.op->setCurrentIndex(0);
    }
    VL1->setCurrentIndex(0);
    VL2->setCurrentIndex(0);
}

void TDbSearchFrm::BtnSaveClick() {
    // Nothing in the form sets this back to false, so a form shown a second time keeps the earlier
    // answer unless the caller clears it.
    Applied = true;
    accept();
}

void TDbSearchFrm::BtnCloseClick() {
    Applied = true;
    accept();
}

QString TDbSearchFrm::FieldNameOf(const QString& caption) const {
    // A repeated caption resolves to its first position. The size check covers a FieldNames list
    // shorter than Captions.
    const qsizetype i = Captions.indexOf(caption);
    return i >= 0 && i < FieldNames.size() ? FieldNames[i] : QString();
}

int TDbSearchFrm::FieldTypeOf(const QString& caption) const {
    // The QPointer turns null when the dataset is destroyed, so it is read afresh and tested on
    // each call.
    TCustomOrvoMemoryData* ds = dataSet_;
    if (!ds || !ds->Active() || !Captions.contains(caption)) return ftUnknown;
    const QString wanted = FieldNameOf(caption).trimmed().toUpper();
    int type = ftUnknown;
    for (int f = 0; f < ds->FieldCount(); ++f)
        if (ds->Field(f).FieldName().trimmed().toUpper() == wanted) type = ds->Field(f).DataType();
    return type;
}

bool TDbSearchFrm::IsDateField(const QString& caption) const {
    TCustomOrvoMemoryData* ds = dataSet_;
    if (!ds) return false;
    const TOrvoField* f = ds->FindField(FieldNameOf(caption));
    return f && FieldStorageOf(f->DataType()) == TFieldStorage::DateTime;
}

QString TDbSearchFrm::FilterOperatorText(const TXComboBox& box) {
    static const QStringList texts = {">", ">=", "=", "<>", "<", "<=", "<="};
    const int i = box.currentIndex();
    return i >= 0 && i < texts.size() ? texts[i] : QString();
}

bool TDbSearchFrm::BuildFilter() {
    TCustomOrvoMemoryData* ds = dataSet_;
    if (!ds) return false;
    ClearFilterConditions(*ds);
    // Removes the conditions of earlier rows too: a good row 1 followed by "abc" for an integer
    // field in row 2 leaves no condition at all.
    auto fail = [&] {
        ClearFilterConditions(*ds);
        return false;
    };
    for (int r = 0; r < 3; ++r) {
        const Row& row = rows_[static_cast<size_t>(r)];
        if (row.field->currentIndex() < 0) continue;
        const QString caption = row.field->currentText();
        const QString name = FieldNameOf(caption);
        const QString op = FilterOperatorText(*row.op);
        const bool firstRow = r == 0;
        // Row 1 has no join box and passes false. The flag belongs to its own row, so row 3 keeps
        // its Or even when row 2 is skipped.
        const bool orFlag = (r == 1 && VL1->currentText() == kOr) || (r == 2 && VL2->currentText() == kOr);
        switch (FieldTypeOf(caption)) {
        case ftString: AddFilterString(*ds, name, row.value->text(), orFlag, op); break;
        case ftWideString:
            if (firstRow) AddFilterString(*ds, name, row.value->text(), orFlag, op);
            break;
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftBoolean: {
            qint32 v = 0;
            if (!ParseInteger(row.value->text(), v)) return fail();
            AddFilterInteger(*ds, name, v, orFlag, op);
            break;
        }
        case ftFloat:
        case ftCurrency: {
            double v = 0;
            if (!ParseNumber(row.value->text(), v)) return fail();
            AddFilterFloat(*ds, name, v, orFlag, op);
            break;
        }
        case ftDate:
        case ftTime:
        case ftDateTime:
            if (firstRow) {
                AddFilterDateTime(*ds, name, QDateTime(row.date->date(), QTime(0, 0), Qt::UTC), orFlag, op);
            } else {
                // The later rows compare the field's date-time number with the day
                // number, so "=" there matches midnight only.
                const QDateTime at = row.date->dateTime();
                // The whole part of the number is the day and the fraction the time: 2024-03-05
                // 18:00 is 45356.75 and is cut to 45356.
                AddFilterFloat(*ds, name, std::trunc(MsecsToDelphiDate(DateTimeToMsecs(at.date(), at.time()))), orFlag,
                               op);
            }
            break;
        default: break;
        }
    }
    // Also reached when no row has a field or the types add nothing; ApplyToDataSet then switches
    // the filter on with no conditions.
    return true;
}

void TDbSearchFrm::ApplyToDataSet() {
    TCustomOrvoMemoryData* ds = dataSet_;
    // A dialog dismissed without Applied returns here, before the dataset's present filter is
    // touched.
    if (!ds || !Applied) return;
    // The filter stays off while the conditions are replaced and comes on after the last row has
    // converted.
    ds->SetFiltered(false);
    ClearFilterConditions(*ds);
    if (BuildFilter())
        ds->SetFiltered(true);
    else
        ClearFilterConditions(*ds);
}
