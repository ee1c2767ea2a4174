/*
 * Owns the rows bound to the open template and keeps the view and the template's elements in step
 * with them. OpenBoundData reads the source, Install puts the new data set in place, and the set's
 * own events then lead to AfterOpen, AfterClose and AfterScroll. Each scroll copies the current
 * row into the bound elements unless RowFillEnabled is off. The view is reached only through
 * TBoundDataView, and checking, clearing and finding rows is left to the free functions of the
 * same names.
 */
#include "app/bounddata/BoundDataPanel.h"

#include "app/bounddata/BoundDataSource.h"
#include "app/bounddata/BoundRows.h"

#include "elements/base/ElementHooks.h"
#include "elements/base/ElementRegistry.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"

#include <exception>

namespace {

// The current row of the bound data, as the elements read it.
class TDataSetRow : public TBoundRow {
public:
    explicit TDataSetRow(const TCustomOrvoMemoryData& data) : data_(data) {}
    // An open set without records counts as not open, since there is no current row to read.
    bool IsOpen() const override { return data_.Active() && !data_.IsEmpty(); }
    int FieldCount() const override { return data_.FieldCount(); }
    QString FieldName(int index) const override { return data_.Field(index).FieldName(); }
    QString FieldText(int index) const override { return data_.Field(index).AsString(); }

private:
    // Only a reference is held, so the adapter must not outlive the data set. AfterScroll creates
    // one for a single call.
    const TCustomOrvoMemoryData& data_;
};

// Runs f at once and logs a std::exception, so a failure in a data set event does not pass back
// through the data set that raised it.
template <class F>
void Quietly(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(&e, QString::fromLatin1(where));
    }
}

// Clears a flag for the life of the object.
class TFlagOff {
public:
    explicit TFlagOff(bool& flag) : flag_(flag) { flag_ = false; }
    // Sets true whatever the flag held before, so it fits flags whose resting state is true.
    ~TFlagOff() { flag_ = true; }
    // A copy would switch the flag on again when it was destroyed, while the first object still
    // needs it off.
    TFlagOff(const TFlagOff&) = delete;
    TFlagOff& operator=(const TFlagOff&) = delete;

private:
    bool& flag_;
};

}  // namespace

TBoundDataPanel::TBoundDataPanel(TBoundDataView& view) : view_(view) {
    // The default action only raises a global request flag; assign another function to reload in a
    // different way.
    ReloadTemplate = [] { TemplateReloadRequested = true; };
}

TBoundDataPanel::~TBoundDataPanel() {
    // The view lets go of the rows first, because data_ is freed after this body. The handlers are
    // cleared as they point back to this panel.
    view_.ShowData(nullptr);
    if (data_) {
        data_->AfterOpen = nullptr;
        data_->AfterClose = nullptr;
        data_->AfterScroll = nullptr;
    }
}

// Gives null for a closed set as well as for none, so callers need a single test.
TCustomOrvoMemoryData* TBoundDataPanel::OpenData() const { return data_ && data_->Active() ? data_.get() : nullptr; }

// Takes over a data set, which must not be null. A set that is already open raised its open event
// before these handlers were attached, so callers run AfterOpen themselves.
void TBoundDataPanel::Install(std::unique_ptr<TOrvoDataSet> data) {
    data->AfterOpen = [this](TCustomOrvoMemoryData&) { AfterOpen(); };
    data->AfterClose = [this](TCustomOrvoMemoryData&) { AfterClose(); };
    data->AfterScroll = [this](TCustomOrvoMemoryData&) { AfterScroll(); };
    // The view moves to the new rows before the assignment below frees the old ones, so the grid
    // is not left pointing at freed data.
    view_.ShowData(data.get());
    // The old rows go without their handlers: freeing them is no close the panel shows.
    if (data_) {
        data_->AfterOpen = nullptr;
        data_->AfterClose = nullptr;
        data_->AfterScroll = nullptr;
    }
    data_ = std::move(data);
}

void TBoundDataPanel::ListFindColumns() {
    QStringList fields;
    if (data_)
        for (int i = 0; i < data_->FieldCount(); ++i) {
            const QString name = data_->Field(i).FieldName();
            // The check field is left out of the columns offered for searching.
            if (name.compare(QLatin1String(kBoundCheckField), Qt::CaseInsensitive) != 0) fields << name;
        }
    view_.SetFindColumns(fields);
}

void TBoundDataPanel::OpenBoundData() {
    // The old name and the replace button are cleared first, so an early return below leaves
    // neither behind.
    BoundFileName.clear();
    view_.SetReplaceButton(false, QString(), QString());
    TWaitScope wait(QStringLiteral("打开绑定的数据 ..."));
    TBoundOpening opening = OpenBoundSource(GetBoundSource(), GetBoundTable());
    if (!opening.Attempted) return;
    // Set before First() below, because the scroll it causes passes this name on to the elements.
    BoundFileName = opening.FileName;
    if (opening.ShowReplace) view_.SetReplaceButton(true, opening.ReplaceCaption, opening.ReplaceHint);
    if (!opening.MemoLines.isEmpty()) view_.AddMemoLines(opening.MemoLines);
    if (!opening.Data) return;
    // Read before the move, which leaves opening.Data empty.
    const bool read = opening.Data->Active();
    Install(std::move(opening.Data));
    if (read) {
        AfterOpen();
        data_->First();  // the first row fills the bound elements
    }
    if (read) view_.ApplyFilter();
    ListFindColumns();
    // Comes last, as the widths are measured on the first row and need the check column already
    // renamed by AfterOpen.
    if (read) view_.SizeColumns(false);
}

void TBoundDataPanel::CloseBoundData() {
    if (data_) data_->Close();
}

void TBoundDataPanel::AfterOpen() {
    // If one step throws, the failure is logged and the steps after it are skipped.
    Quietly("bound data: AfterOpen", [this] {
        if (!data_) return;
        view_.SetRecordCount(QString::number(data_->RecordCount()) + QStringLiteral("行 "));
        view_.SetPanelCaption(QString());
        view_.SetGridVisible(true);
        view_.StyleColumns();
        SelectAllRows();
    });
}

void TBoundDataPanel::AfterClose() {
    view_.SetRecordCount(QString());
    view_.SetPanelCaption(QStringLiteral("未打开Excel"));
    view_.SetGridVisible(false);
}

void TBoundDataPanel::AfterScroll() {
    // Bulk actions switch RowFillEnabled off, so moves they cause do not refill the elements for
    // each row.
    if (!RowFillEnabled || !data_) return;
    Quietly("bound data: AfterScroll", [this] { FillBoundElementsFromRow(TDataSetRow(*data_), BoundFileName); });
}

void TBoundDataPanel::SelectAllRows() {
    TCustomOrvoMemoryData* data = OpenData();
    if (!data || !data->FindField(QLatin1String(kBoundCheckField))) return;
    view_.ClearRowMarks();
    ::SelectAllRows(*data);
    view_.MarkAllRows();
}

void TBoundDataPanel::ClearAllRows() {
    TCustomOrvoMemoryData* data = OpenData();
    if (!data || data->IsEmpty() || !data->FindField(QLatin1String(kBoundCheckField))) return;
    view_.ClearRowMarks();
    Quietly("bound data: ClearAllRows", [data] { ::ClearAllRows(*data); });
}

void TBoundDataPanel::cySpeedButton1Click() {
    // Both flags are off while the rows change and come back when the method ends, even after an
    // exception.
    TFlagOff pictures(ImageWaitEnabled);
    TFlagOff fill(RowFillEnabled);
    SelectAllRows();
}

void TBoundDataPanel::cySpeedButton2Click() {
    TFlagOff pictures(ImageWaitEnabled);
    TFlagOff fill(RowFillEnabled);
    ClearAllRows();
}

void TBoundDataPanel::ToggleRowChecked() {
    if (TCustomOrvoMemoryData* data = OpenData()) ::ToggleRowChecked(*data);
}

bool TBoundDataPanel::IsRowChecked(int row) const {
    const TCustomOrvoMemoryData* data = OpenData();
    return data && ::IsRowChecked(*data, row);
}

bool TBoundDataPanel::FindBoundRow(const QString& column, const QString& text) {
    TCustomOrvoMemoryData* data = OpenData();
    if (!data || column.isEmpty()) return false;
    // Only the picture wait is switched off. Row filling stays on, so moving to the found row also
    // updates the bound elements.
    TFlagOff pictures(ImageWaitEnabled);
    return ::FindBoundRow(*data, column, text);
}

void TBoundDataPanel::ReplaceExcelBtnClick(QWidget* owner) {
    const QString source = GetBoundSource();
    if (source.trimmed().isEmpty()) return;
    const int kind = ReadBoundSourceRow(source).Kind;
    // Only Excel and CSV sources go on to the file dialog.
    if (kind != dbtExcel && kind != dbtCsv) return;
    TFileDialogOptions options;
    options.Filter = kind == dbtCsv ? QStringLiteral("CSV文件|*.csv") : QStringLiteral("Excel文件|*.xls;*.xlsx");
    const TFileDialogResult chosen = MessageBoxBackend().OpenFile(owner, options);
    if (!chosen.Ok || chosen.FileName().isEmpty()) return;
    QString error;
    // The bind is pointed at the chosen file in storage first, and the template is reloaded only
    // when that is done.
    if (RepointDataBind(source, chosen.FileName(), &error) != TDataBindResult::Done) {
        // The template is not opened again on a path that was not stored.
        ShowErrorBox(error.isEmpty() ? QStringLiteral("保存绑定文件位置失败") : error);
        return;
    }
    if (ReloadTemplate) ReloadTemplate();
}

void TBoundDataPanel::ReplaceData(std::unique_ptr<TOrvoDataSet> data) {
    if (!data) return;
    // The move to the first row comes before Install attaches the handlers, so unlike in
    // OpenBoundData it does not fill the elements.
    if (data->Active()) data->First();
    Install(std::move(data));
    AfterOpen();
    ListFindColumns();
    // Merged rows get their widths from the captions, not from the first row's text.
    view_.SizeColumns(true);
}

void TBoundDataPanel::MoveToNextRecord() {
    // Relies on AfterScroll to fill the elements from the new row.
    if (TCustomOrvoMemoryData* data = OpenData()) data->Next();
}
