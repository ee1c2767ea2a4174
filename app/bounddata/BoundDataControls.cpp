/*
 * Builds the controls around the bound-data grid and connects them to a TBoundDataPanel, which
 * holds the rows and makes the decisions. Clicks go from the widgets to the panel, and the panel
 * answers through the TBoundDataView methods, which only change what is shown. The merge command
 * is handled here: it runs the merge dialog, stores its settings with the template and hands the
 * merged rows back to the panel. The widgets belong to the window's data panel, while this object
 * owns the TBoundDataPanel.
 */
#include "app/bounddata/BoundDataControls.h"

#include "app/bounddata/BoundDataSource.h"
#include "app/bounddata/ExcelDbGrid.h"
#include "app/bounddata/MergeRows.h"
#include "app/library/TemplateRowWriter.h"

#include "printing/dialogs/FrmCombineDB.h"

#include "foundation/controls/edits/CustomDropEdit.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"
#include "foundation/lookup/OrvoSqlDbSearch.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/services/ProcessServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Wraps a click handler so that a std::exception is logged and does not travel into Qt's event
// loop, which does not support it. The returned lambda keeps the pointer in where, so pass a
// string literal or text that lives as long as the connection.
template <class F>
auto Guarded(const char* where, F f) {
    return [where, f] {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(&e, QString::fromLatin1(where));
        }
    };
}

// Accepts the check field's name bare or in double quotes, in either case and with blanks around
// it.
bool IsCheckColumnTitle(const QString& title) {
    const QString name = QString::fromLatin1(kBoundCheckField);
    return title.trimmed().compare(name, Qt::CaseInsensitive) == 0 ||
           title.trimmed().compare(QLatin1Char('"') + name + QLatin1Char('"'), Qt::CaseInsensitive) == 0;
}

// SizeColumns recognises the check column by this exact title, so StyleColumns has to run before
// it.
const QString kCheckTitle = QStringLiteral("<打印>");

}  // namespace

// dbPanel must exist; mergeButton and memo may be null, and each later use checks for that. The
// functions in host may be empty too.
TBoundDataControls::TBoundDataControls(TXPanel* dbPanel, TXSpeedButton* mergeButton, TXMemo* memo, TBoundDataHost host,
                                       QObject* parent)
    : QObject(parent), DbPanel(dbPanel), cySpeedButton9(mergeButton), XMemo1(memo), host_(std::move(host)) {
    // A vertical layout already on the panel is reused, and the bar and the grid are added at its
    // end.
    auto* column = qobject_cast<QVBoxLayout*>(DbPanel->layout());
    if (!column) {
        column = new QVBoxLayout(DbPanel);
        column->setContentsMargins(2, 2, 2, 2);
        column->setSpacing(2);
    }
    auto* bar = new QWidget(DbPanel);
    bar->setObjectName(QStringLiteral("BoundDataBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    LbRecordCount = new QLabel(bar);
    LbRecordCount->setObjectName(QStringLiteral("LbRecordCount"));
    LbRecordCount->setMinimumWidth(60);
    ReplaceExcelBtn = new TXSpeedButton(bar);
    ReplaceExcelBtn->setObjectName(QStringLiteral("ReplaceExcelBtn"));
    // Hidden until the panel reports a bound source whose file can be replaced.
    ReplaceExcelBtn->hide();
    ExcelDbSearch = new TOrvoSqlDbSearch(bar);
    ExcelDbSearch->setObjectName(QStringLiteral("ExcelDbSearch"));
    ExcelDbSearch->SetHintText(QStringLiteral("过滤功能，可实现过滤快递公司"));
    // The bar places its edit and button itself; the row gives it their extent.
    ExcelDbSearch->SetEditSize(200, 26);
    // QRect::right() is the last pixel inside the button. If that is 225, the width becomes 228,
    // which leaves two pixels free after the button.
    ExcelDbSearch->setFixedSize(ExcelDbSearch->SearchButton()->geometry().right() + 3, 30);
    XComboBox1 = new TXComboBox(bar);
    XComboBox1->setObjectName(QStringLiteral("XComboBox1"));
    XComboBox1->setMinimumWidth(120);
    EdExcelFind = new TXEdit(bar);
    EdExcelFind->setObjectName(QStringLiteral("EdExcelFind"));
    EdExcelFind->setMinimumWidth(80);
    EdExcelFind->setMaximumWidth(160);
    BitBtn1 = new TXBitBtn(bar);
    BitBtn1->SetCaption(QStringLiteral("查找"));
    cySpeedButton1 = new TXSpeedButton(bar);
    cySpeedButton1->SetCaption(QStringLiteral("全部选择(+)"));
    cySpeedButton2 = new TXSpeedButton(bar);
    cySpeedButton2->SetCaption(QStringLiteral("全部取消(-)"));
    row->addWidget(LbRecordCount);
    row->addWidget(ReplaceExcelBtn);
    row->addWidget(ExcelDbSearch);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("查找列:"), bar));
    row->addWidget(XComboBox1);
    row->addWidget(EdExcelFind);
    row->addWidget(BitBtn1);
    row->addWidget(cySpeedButton1);
    row->addWidget(cySpeedButton2);
    // Captions stay whole; the find edit gives way first.
    for (QWidget* button : std::initializer_list<QWidget*>{BitBtn1, cySpeedButton1, cySpeedButton2})
        button->setMinimumWidth(button->sizeHint().width());
    column->addWidget(bar);

    Grid = new TExcelDbGrid(DbPanel);
    Grid->setObjectName(QStringLiteral("ExcelDbGrid"));
    Grid->SetDrawingStyle(TGridDrawingStyle::gdsGradient);
    Grid->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgRowSelect |
                     dgAlwaysShowSelection);
    Grid->SetReadOnly(true);
    // The grid appears only when the panel's AfterOpen asks for it.
    Grid->hide();
    column->addWidget(Grid, 1);
    ExcelDbSearch->SetDbGrid(Grid);

    if (cySpeedButton9) cySpeedButton9->setToolTip(QStringLiteral("合并收件人相同的定单"));

    // Created after the widgets, because the panel calls back into this view and those methods use
    // the grid and labels without checking them.
    panel_ = std::make_unique<TBoundDataPanel>(*this);
    Grid->OnDrawCheckBox = [](TExcelDbGrid&, const QRect&, bool) {};  // the box shows the column as it is
    Grid->OnCheckBoxClick = [this](TExcelDbGrid&) { panel_->ToggleRowChecked(); };

    connect(BitBtn1, &QPushButton::clicked, this, Guarded("bound data: find", [this] { ExcelFindClick(); }));
    connect(cySpeedButton1, &QToolButton::clicked, this,
            Guarded("bound data: select all", [this] { panel_->cySpeedButton1Click(); }));
    connect(cySpeedButton2, &QToolButton::clicked, this,
            Guarded("bound data: select none", [this] { panel_->cySpeedButton2Click(); }));
    connect(ReplaceExcelBtn, &QToolButton::clicked, this,
            Guarded("bound data: replace file", [this] { ReplaceExcelBtnClick(); }));
    if (cySpeedButton9)
        connect(cySpeedButton9, &QToolButton::clicked, this,
                Guarded("bound data: merge", [this] { cySpeedButton9Click(); }));
}

// Destroying the panel calls ShowData(nullptr) on this view, which uses the grid. This object must
// therefore go before the widgets inside DbPanel do.
TBoundDataControls::~TBoundDataControls() { panel_.reset(); }

void TBoundDataControls::ExcelFindClick() { panel_->FindBoundRow(XComboBox1->currentText(), EdExcelFind->text()); }

void TBoundDataControls::ReplaceExcelBtnClick() { panel_->ReplaceExcelBtnClick(DbPanel->window()); }

// Saving the settings and merging are separate outcomes of the dialog: either, both or neither may
// follow.
void TBoundDataControls::cySpeedButton9Click() {
    TOrvoDataSet* data = panel_->BoundData();
    if (!data || !data->Active()) {
        ShowErrorBox(QStringLiteral("未绑定Excel"), false, true);
        return;
    }
    TFrmCombineDB dialog(DbPanel->window());
    dialog.SourceData = data;
    dialog.SettingsXml = host_.TemplateSettings ? host_.TemplateSettings() : QString();
    // If the stored settings cannot be loaded, the failure is logged and the dialog still opens.
    try {
        dialog.LoadSettings();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("bound data: merge settings"));
    }
    ExecModalDialog(dialog);
    if (dialog.SettingsSaved) {
        TCommFun::ShowWait(QStringLiteral("保存合并数据设置..."));
        const QString id = host_.SelectedTemplateId ? host_.SelectedTemplateId() : QString();
        bool stored = false;
        try {
            // A failed write has shown its message; the template keeps its old settings.
            stored = !id.isEmpty() && WriteTemplateSettings(SafeBase64EncodeText(dialog.SettingsXml), id);
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("bound data: merge settings"));
        }
        TCommFun::HideWait();
        // The open template takes the new settings only after the write succeeded, so it does not
        // get ahead of what is stored.
        if (stored && host_.SetTemplateSettings) host_.SetTemplateSettings(dialog.SettingsXml);
    }
    // The merge follows the choices just made, stored or not.
    if (dialog.MergeRequested) MergeRows(dialog.SettingsXml);
}

void TBoundDataControls::MergeRows(const QString& settingsXml) {
    // The rows are looked up again instead of being passed in, since the dialog has run an event
    // loop in the meantime.
    TOrvoDataSet* data = panel_->BoundData();
    if (!data || !data->Active()) return;
    TMergeResult merged;
    try {
        merged = MergeDuplicateRows(*data, ReadMergeSettings(settingsXml));
    } catch (const std::exception& e) {
        merged.Data.reset();
        merged.Error = QString::fromUtf8(e.what());
    }
    // On an error the current rows stay in the panel. A result with neither an error nor data also
    // changes nothing.
    if (!merged.Error.isEmpty()) {
        ShowErrorBox(QStringLiteral("合并重复的收件人失败:\r\n") + merged.Error);
        return;
    }
    if (merged.Data) panel_->ReplaceData(std::move(merged.Data));
}

// ---- the view ----------------------------------------------------------------------------

void TBoundDataControls::SetRecordCount(const QString& text) { LbRecordCount->setText(text); }

void TBoundDataControls::SetPanelCaption(const QString& text) { DbPanel->SetCaption(text); }

void TBoundDataControls::SetGridVisible(bool visible) { Grid->setVisible(visible); }

void TBoundDataControls::ShowData(TCustomOrvoMemoryData* data) {
    // The check box settings and row marks belong to the previous rows, so they are dropped before
    // the new set goes in. StyleColumns turns the boxes on again. A null data set detaches the
    // grid.
    Grid->CheckBoxes = TGridCheckBoxes();
    Grid->ClearRowMarks();
    Grid->SetDataSet(data);
    Grid->ClearColumns();
}

// Centres the titles and left-aligns the cells, then finds the check column, renames it and
// switches on the grid's check boxes for its field.
void TBoundDataControls::StyleColumns() {
    for (int c = 0; c < Grid->ColumnCount(); ++c) {
        Grid->SetColumnTitleAlignment(c, taCenter);
        Grid->SetColumnAlignment(c, taLeftJustify);
        const TOrvoGridColumn& column = Grid->Column(c);
        // The field name is tested as well because the title may already have been changed by an
        // earlier run.
        if (!IsCheckColumnTitle(column.Title) && !IsCheckColumnTitle(column.FieldName)) continue;
        Grid->SetColumnTitle(c, kCheckTitle);
        Grid->SetColumnAlignment(c, taRightJustify);
        Grid->CheckBoxes.AlignLeft = true;
        Grid->CheckBoxes.ColumnFieldName = Grid->Column(c).FieldName;
        Grid->CheckBoxes.Visible = true;
    }
    // The check box settings are set directly on the grid's member, so a repaint is requested
    // here.
    Grid->viewport()->update();
}

// Chooses a width per column: 60 for the check column, otherwise by the first row's text or by the
// caption. Without rows the caption is used even when byCaption is false.
void TBoundDataControls::SizeColumns(bool byCaption) {
    TCustomOrvoMemoryData* data = Grid->OpenMemoryDataSet();
    const bool rows = data && !data->IsEmpty();
    const QFontMetrics metrics(Grid->font());
    for (int c = 0; c < Grid->ColumnCount(); ++c) {
        const TOrvoGridColumn& column = Grid->Column(c);
        int width = 0;
        if (column.Title == kCheckTitle) {
            width = 60;
        } else if (rows && !byCaption) {
            const int field = Grid->ColumnField(c);
            const QString first = field >= 0 ? data->TextAt(0, field).trimmed() : QString();
            // At least 120 pixels: a text 85 wide gives 120, one 300 wide gives 300. Only row 0 is
            // measured, so longer texts further down may be cut off.
            width = std::max(120, metrics.horizontalAdvance(first));
        } else {
            // 50 pixels per character up to 120: two characters give 100, three or more give 120.
            width = std::min(120, 50 * static_cast<int>(column.Title.size()));
        }
        Grid->SetColumnWidth(c, width);
    }
}

void TBoundDataControls::SetFindColumns(const QStringList& fields) {
    // addItems appends, so the fields of the previous data have to go first.
    XComboBox1->clear();
    XComboBox1->addItems(fields);
}

void TBoundDataControls::ApplyFilter() {
    // A filter text still in the box is applied to the newly opened rows; blanks alone count as no
    // filter.
    if (!ExcelDbSearch->Edit()->text().trimmed().isEmpty()) ExcelDbSearch->SearchButtonClick();
}

void TBoundDataControls::SetReplaceButton(bool visible, const QString& caption, const QString& hint) {
    // The caption and hint are set only when showing, so callers that hide the button can pass
    // empty texts.
    if (visible) {
        ReplaceExcelBtn->SetCaption(caption);
        ReplaceExcelBtn->setMinimumWidth(ReplaceExcelBtn->sizeHint().width());
        ReplaceExcelBtn->setToolTip(hint);
    }
    ReplaceExcelBtn->setVisible(visible);
    // The merge button is shown and hidden together with the replace button.
    if (cySpeedButton9) cySpeedButton9->setVisible(visible);
}

void TBoundDataControls::AddMemoLines(const QStringList& lines) {
    if (!XMemo1) return;
    for (const QString& line : lines) XMemo1->appendPlainText(line);
}

void TBoundDataControls::ClearRowMarks() { Grid->ClearRowMarks(); }

// Marks rows by their position among the visible ones, so 3 visible rows give marks 0, 1 and 2.
// Without open data nothing is marked.
void TBoundDataControls::MarkAllRows() {
    TCustomOrvoMemoryData* data = Grid->OpenMemoryDataSet();
    const int rows = data ? static_cast<int>(data->VisibleRecordCount()) : 0;
    for (int r = 0; r < rows; ++r) Grid->AddRowMark(r);
}
