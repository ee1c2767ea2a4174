#include "foundation/grid/OrvoDbGrid.h"

#include "foundation/base/GuidUtils.h"
#include "foundation/base/ScopeExit.h"
#include "foundation/controls/look/Frame3D.h"
#include "foundation/controls/look/ShadowColor.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dataset/OrvoFieldValue.h"
#include "foundation/grid/OrvoDbGridParts.h"
#include "foundation/grid/OrvoGridModel.h"
#include "foundation/log/FileLog.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <exception>

namespace {

constexpr int kSearchTint = 16703187;  // light blue of the searched column
constexpr int kChevronColor = 6777684;
constexpr int kArrowColor1 = 9355684;
constexpr int kArrowColor2 = 8235856;
constexpr int kClWhite = 0xFFFFFF;
constexpr int kClWindow = static_cast<int>(0xFF000005u);
constexpr int kClHighlight = static_cast<int>(0xFF00000Du);

const QString kGridFontName = QStringLiteral("MS Sans Serif");

int TColorOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void FillVertical(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to) {
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    painter.fillRect(rect, g);
}

// A filled arrow head pointing right (or left) with its back edge at x.
void DrawArrowHead(QPainter& painter, int x, int y, int size, bool right, const QColor& color) {
    QPolygon p;
    if (right)
        p << QPoint(x, y) << QPoint(x, y + 2 * size) << QPoint(x + size, y + size);
    else
        p << QPoint(x, y) << QPoint(x, y + 2 * size) << QPoint(x - size, y + size);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(p);
}

// A double chevron, pointing up or down, its left end at x.
void DrawChevron(QPainter& painter, int x, int y, int size, bool up, const QColor& color) {
    painter.setPen(QPen(color, 1));
    for (int i = 0; i < 2; ++i) {
        const int top = y + i * 3;
        if (up)
            painter.drawPolyline(
                QPolygon({QPoint(x, top + size), QPoint(x + size, top), QPoint(x + 2 * size, top + size)}));
        else
            painter.drawPolyline(QPolygon({QPoint(x, top), QPoint(x + size, top + size), QPoint(x + 2 * size, top)}));
    }
}

enum class TotalFamily { None, Integer, Float, Large, Currency };

TotalFamily FamilyOf(TFieldType type) {
    switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLongWord:
    case ftShortint:
    case ftByte: return TotalFamily::Integer;
    case ftFloat:
    case ftBCD:
    case ftFMTBcd:
    case ftExtended: return TotalFamily::Float;
    case ftCurrency: return TotalFamily::Currency;
    case ftLargeint: return TotalFamily::Large;
    default: return TotalFamily::None;
    }
}

QString FloatTotalText(double value) { return FieldValueText(ftFloat, QVariant(value)); }

}  // namespace

TCustomORvoDbGrid::TCustomORvoDbGrid(QWidget* parent)
    : QTableView(parent),
      gridModel_(new TOrvoGridModel(this)),
      corner_(nullptr),
      footer_(nullptr),
      options_(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs | dgConfirmDelete |
               dgCancelOnExit | dgTitleClick | dgTitleHotTrack),
      gradientStartColor_(kClWhite),
      gradientEndColor_(TColorOf(GetShadowColor(QColor(240, 240, 240), -25))),
      color_(kClWindow) {
    gridId_ = NewGuidDigestId();
    titleClick_ = OnTitleClick();
    corner_ = new TOrvoGridCorner(this);
    footer_ = new TOrvoGridFooter(this);
    footer_->hide();

    QFont cellFont(kGridFontName);
    cellFont.setPointSize(10);
    setFont(cellFont);
    titleFont_ = QFont(kGridFontName);
    titleFont_.setPointSize(9);

    setHorizontalHeader(new TOrvoGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new TOrvoGridHeader(Qt::Vertical, this));
    setItemDelegate(new TOrvoGridCellDelegate(this));
    setModel(gridModel_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Pixel scrolling keeps the footer's scroll range a plain difference of heights.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCornerButtonEnabled(false);
    setWordWrap(false);

    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(4);
    rows->setDefaultSectionSize(QFontMetrics(cellFont).height() + 4);
    rows->setFixedWidth(kIndicatorWidth);
    QHeaderView* titles = horizontalHeader();
    titles->setFont(titleFont_);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    titles->setSortIndicatorShown(false);
    titles->setMinimumSectionSize(0);
    titles->setStretchLastSection(false);

    connect(titles, &QHeaderView::sectionClicked, this, &TCustomORvoDbGrid::TitleClicked);
    connect(titles, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (!applyingGeometry_ && logical < ColumnCount() && !horizontalHeader()->isSectionHidden(logical)) {
            TOrvoGridColumn c = Column(logical);
            if (c.Width != newSize) {
                c.Width = newSize;
                applyingGeometry_ = true;
                gridModel_->SetColumn(logical, c);
                applyingGeometry_ = false;
            }
        }
        footer_->update();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
    connect(gridModel_, &QAbstractItemModel::modelReset, this, [this] {
        ApplyColumnGeometry();
        FollowDataSetRow();
        UpdateParts();
    });
    connect(gridModel_, &TOrvoGridModel::ColumnChanged, this, [this] {
        if (!applyingGeometry_) ApplyColumnGeometry();
        UpdateParts();
    });
    connect(gridModel_, &QAbstractItemModel::rowsInserted, this, &TCustomORvoDbGrid::UpdateParts);
    connect(gridModel_, &QAbstractItemModel::rowsRemoved, this, &TCustomORvoDbGrid::UpdateParts);
    ApplyOptions();
}

TCustomORvoDbGrid::~TCustomORvoDbGrid() {
    for (const QMetaObject::Connection& c : dataSetConnections_) disconnect(c);
}

// ---- data ------------------------------------------------------------------------

void TCustomORvoDbGrid::ConnectDataSet() {
    for (const QMetaObject::Connection& c : dataSetConnections_) disconnect(c);
    dataSetConnections_.clear();
    TCustomOrvoMemoryData* ds = gridModel_->DataSet();
    connectedDataSet_ = ds;
    if (!ds) return;
    dataSetConnections_.push_back(
        connect(ds, &TCustomOrvoMemoryData::CurrentRowChanged, this, &TCustomORvoDbGrid::FollowDataSetRow));
    dataSetConnections_.push_back(
        connect(ds, &TCustomOrvoMemoryData::ViewReset, this, &TCustomORvoDbGrid::UpdateParts));
}

void TCustomORvoDbGrid::SetDataSet(TCustomOrvoMemoryData* dataSet) {
    gridModel_->SetDataSet(dataSet);
    ConnectDataSet();
    FollowDataSetRow();
}

void TCustomORvoDbGrid::SetSourceModel(QAbstractItemModel* model) {
    gridModel_->SetSourceModel(model);
    ConnectDataSet();
}

TCustomOrvoMemoryData* TCustomORvoDbGrid::DataSet() const { return gridModel_->DataSet(); }

TCustomOrvoMemoryData* TCustomORvoDbGrid::OpenMemoryDataSet() const {
    TCustomOrvoMemoryData* ds = gridModel_->DataSet();
    return ds && ds->Active() ? ds : nullptr;
}

bool TCustomORvoDbGrid::HasOpenData() const {
    if (TCustomOrvoMemoryData* ds = gridModel_->DataSet()) return ds->Active();
    return gridModel_->SourceModel() != nullptr;
}

int TCustomORvoDbGrid::ActiveRow() const {
    if (TCustomOrvoMemoryData* ds = gridModel_->DataSet()) return ds->Active() ? ds->CurrentRow() : -1;
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TCustomORvoDbGrid::FollowDataSetRow() {
    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    if (ds) {
        const int row = ds->CurrentRow();
        if (row >= 0 && row < gridModel_->rowCount() && currentIndex().row() != row && ColumnCount() > 0) {
            int column = currentIndex().isValid() ? currentIndex().column() : 0;
            while (column < ColumnCount() - 1 && horizontalHeader()->isSectionHidden(column)) ++column;
            const QItemSelectionModel::SelectionFlags flags =
                QItemSelectionModel::ClearAndSelect |
                (options_ & dgRowSelect ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
            const QModelIndex index = gridModel_->index(row, column);
            selectionModel()->setCurrentIndex(index, flags);
            scrollTo(index);
        }
    }
    verticalHeader()->viewport()->update();
}

// ---- columns ---------------------------------------------------------------------

int TCustomORvoDbGrid::ColumnCount() const { return static_cast<int>(gridModel_->Columns().size()); }

const TOrvoGridColumn& TCustomORvoDbGrid::Column(int column) const { return gridModel_->Columns().at(column); }

QList<TOrvoGridColumn> TCustomORvoDbGrid::Columns() const { return gridModel_->Columns(); }

void TCustomORvoDbGrid::SetColumns(const QList<TOrvoGridColumn>& columns) { gridModel_->SetColumns(columns); }

int TCustomORvoDbGrid::AddColumn(const QString& fieldName, const QString& title, int width) {
    QList<TOrvoGridColumn> columns = gridModel_->CustomColumns() ? gridModel_->Columns() : QList<TOrvoGridColumn>();
    TOrvoGridColumn c;
    c.FieldName = fieldName;
    c.Title = title.isEmpty() ? fieldName : title;
    c.Width = width;
    if (TCustomOrvoMemoryData* ds = DataSet())
        if (const TOrvoField* f = ds->FindField(fieldName.trimmed())) {
            c.Alignment = DefaultFieldAlignment(f->DataType());
            if (title.isEmpty()) c.Title = f->DisplayLabel();
        }
    columns << c;
    gridModel_->SetColumns(columns);
    return static_cast<int>(columns.size()) - 1;
}

void TCustomORvoDbGrid::ClearColumns() { gridModel_->ResetColumns(); }

void TCustomORvoDbGrid::RefreshColumns() { gridModel_->RefreshColumns(); }

void TCustomORvoDbGrid::SetColumn(int column, const TOrvoGridColumn& value) {
    if (column < 0 || column >= ColumnCount()) return;
    gridModel_->SetColumn(column, value);
}

namespace {
template <typename F>
void ChangeColumn(TCustomORvoDbGrid& grid, int column, F change) {
    if (column < 0 || column >= grid.ColumnCount()) return;
    TOrvoGridColumn c = grid.Column(column);
    change(c);
    grid.SetColumn(column, c);
}
}  // namespace

void TCustomORvoDbGrid::SetColumnTitle(int column, const QString& title) {
    ChangeColumn(*this, column, [&](TOrvoGridColumn& c) { c.Title = title; });
}
void TCustomORvoDbGrid::SetColumnWidth(int column, int width) {
    ChangeColumn(*this, column, [&](TOrvoGridColumn& c) { c.Width = width; });
}
void TCustomORvoDbGrid::SetColumnVisible(int column, bool visible) {
    ChangeColumn(*this, column, [&](TOrvoGridColumn& c) { c.Visible = visible; });
}
void TCustomORvoDbGrid::SetColumnAlignment(int column, TAlignment alignment) {
    ChangeColumn(*this, column, [&](TOrvoGridColumn& c) { c.Alignment = alignment; });
}
void TCustomORvoDbGrid::SetColumnTitleAlignment(int column, TAlignment alignment) {
    ChangeColumn(*this, column, [&](TOrvoGridColumn& c) { c.TitleAlignment = alignment; });
}
void TCustomORvoDbGrid::SetColumnTitleFontSize(int column, int points) {
    ChangeColumn(*this, column, [&](TOrvoGridColumn& c) { c.TitleFontSize = points; });
}

int TCustomORvoDbGrid::FindColumn(const QString& fieldName) const { return gridModel_->ColumnOfField(fieldName); }

int TCustomORvoDbGrid::ColumnField(int column) const { return gridModel_->SourceColumn(column); }

void TCustomORvoDbGrid::ApplyColumnGeometry() {
    applyingGeometry_ = true;
    ScopeExit done([this] { applyingGeometry_ = false; });
    QHeaderView* h = horizontalHeader();
    for (int i = 0; i < ColumnCount() && i < h->count(); ++i) {
        const TOrvoGridColumn& c = Column(i);
        h->setSectionHidden(i, !c.Visible || c.Width < 0);
        if (c.Visible && c.Width >= 0 && h->sectionSize(i) != c.Width) h->resizeSection(i, c.Width);
    }
}

// ---- properties ------------------------------------------------------------------

void TCustomORvoDbGrid::SetShowSearch(bool on) {
    showSearch_ = on;
    corner_->update();
}

void TCustomORvoDbGrid::SetShowFooter(bool on) {
    if (showFooter_ == on) return;
    showFooter_ = on;
    footer_->setVisible(on);
    updateGeometries();
    viewport()->update();
}

void TCustomORvoDbGrid::SetFooterShadowStartColor(int color) {
    footerStartColor_ = color;
    footer_->update();
}
void TCustomORvoDbGrid::SetFooterShadowEndColor(int color) {
    footerEndColor_ = color;
    footer_->update();
}
void TCustomORvoDbGrid::SetFooterShadowStartLuminance(int value) {
    footerStartLuminance_ = value;
    footer_->update();
}
void TCustomORvoDbGrid::SetFooterShadowEndLuminance(int value) {
    footerEndLuminance_ = value;
    footer_->update();
}

TDBGridClickEvent TCustomORvoDbGrid::OnTitleClick() const {
    auto* self = const_cast<TCustomORvoDbGrid*>(this);
    return [self](int column) { self->TitleSortClick(column); };
}

void TCustomORvoDbGrid::SetOnTitleClick(TDBGridClickEvent handler) { titleClick_ = std::move(handler); }

void TCustomORvoDbGrid::SetShowTotalInfoFieldName(const QString& name) {
    showTotalInfoFieldName_ = name;
    footer_->update();
}

void TCustomORvoDbGrid::SetOptions(TDBGridOptions options) {
    options_ = options;
    ApplyOptions();
}

void TCustomORvoDbGrid::ApplyOptions() {
    horizontalHeader()->setVisible(options_ & dgTitles);
    verticalHeader()->setVisible(options_ & dgIndicator);
    setSelectionBehavior(options_ & dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode(options_ & dgMultiSelect ? QAbstractItemView::ExtendedSelection
                                              : QAbstractItemView::SingleSelection);
    setShowGrid(options_ & (dgColLines | dgRowLines));
    horizontalHeader()->setSectionResizeMode(options_ & dgColumnResize ? QHeaderView::Interactive : QHeaderView::Fixed);
    const QModelIndex current = currentIndex();
    if (current.isValid() && (options_ & dgRowSelect))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    updateGeometries();
    viewport()->update();
}

void TCustomORvoDbGrid::SetDrawingStyle(TGridDrawingStyle style) {
    drawingStyle_ = style;
    UpdateParts();
}
void TCustomORvoDbGrid::SetGradientStartColor(int color) {
    gradientStartColor_ = color;
    UpdateParts();
}
void TCustomORvoDbGrid::SetGradientEndColor(int color) {
    gradientEndColor_ = color;
    UpdateParts();
}
void TCustomORvoDbGrid::SetColor(int color) {
    color_ = color;
    viewport()->update();
}

void TCustomORvoDbGrid::SetTitleFont(const QFont& font) {
    titleFont_ = font;
    horizontalHeader()->setFont(font);
    UpdateParts();
}

int TCustomORvoDbGrid::DefaultRowHeight() const { return verticalHeader()->defaultSectionSize(); }

void TCustomORvoDbGrid::SetDefaultRowHeight(int pixels) { verticalHeader()->setDefaultSectionSize(pixels); }

void TCustomORvoDbGrid::Loaded() {
    titleClick_ = OnTitleClick();
    options_ |= dgTitleClick;
    showSearch_ = false;
    QFont f = font();
    f.setFamily(kGridFontName);
    setFont(f);
    titleFont_.setFamily(kGridFontName);
    SetTitleFont(titleFont_);
    ApplyOptions();
}

// ---- layout ----------------------------------------------------------------------

void TCustomORvoDbGrid::updateGeometries() {
    QTableView::updateGeometries();
    if (!corner_ || !footer_) return;
    const QRect vp = viewport()->geometry();
    if (showFooter_) {
        // The footer lies over the last rows' place: the rows may scroll up above it.
        QScrollBar* bar = verticalScrollBar();
        const int visible = std::max(0, vp.height() - kFooterBand);
        const int maximum = std::max(0, verticalHeader()->length() - visible);
        if (bar->maximum() != maximum) bar->setRange(0, maximum);
        bar->setPageStep(std::max(1, visible));
    }
    const QRect client = GetClientRect();
    if (horizontalHeader()->isVisible() && verticalHeader()->isVisible()) {
        corner_->setGeometry(client.left(), client.top(), verticalHeader()->width(), horizontalHeader()->height());
        corner_->show();
        corner_->raise();
    } else {
        corner_->hide();
    }
    if (showFooter_) {
        footer_->setGeometry(client.left(), client.bottom() + 1, client.width(), kFooterBand);
        footer_->show();
        footer_->raise();
    }
}

void TCustomORvoDbGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
    if (!showFooter_ || !index.isValid()) return;
    // A row under the footer is not visible: bring it up above the band.
    const int bottom = rowViewportPosition(index.row()) + rowHeight(index.row());
    const int limit = viewport()->height() - kFooterBand;
    if (bottom > limit && rowViewportPosition(index.row()) > 0) {
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + (bottom - limit));
    }
}

QRect TCustomORvoDbGrid::GetClientRect() const {
    const QRect contents = contentsRect();
    const QRect vp = viewport()->geometry();
    return QRect(QPoint(contents.left(), contents.top()),
                 QPoint(vp.right(), vp.bottom() - (showFooter_ ? kFooterBand : 0)));
}

QRect TCustomORvoDbGrid::GetFooterRect() const {
    if (!showFooter_) return {};
    const QRect client = GetClientRect();
    return QRect(client.left(), client.bottom() + 1, client.width(), FooterHeight + 3);
}

void TCustomORvoDbGrid::UpdateParts() {
    corner_->update();
    footer_->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void TCustomORvoDbGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0) footer_->update();
}

// ---- events ----------------------------------------------------------------------

void TCustomORvoDbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    verticalHeader()->viewport()->update();
    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    if (!ds || !current.isValid() || current.row() == ds->CurrentRow()) return;
    try {
        ds->SetRecNo(current.row() + 1);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("DbGrid-->Scroll"));
    }
    // The dataset may have refused the move (a handler raised, a post failed).
    if (ds->CurrentRow() != current.row())
        QMetaObject::invokeMethod(this, &TCustomORvoDbGrid::FollowDataSetRow, Qt::QueuedConnection);
}

void TCustomORvoDbGrid::wheelEvent(QWheelEvent* event) { event->ignore(); }

void TCustomORvoDbGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    viewport()->update(visualRect(index).adjusted(-viewport()->width(), 0, viewport()->width(), 0));
    emit CellClick(index.column());
}

void TCustomORvoDbGrid::TitleClicked(int column) {
    if (!(options_ & dgTitleClick) || !titleClick_) return;
    try {
        titleClick_(column);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("DbGrid-->TitleClick"));
    }
}

void TCustomORvoDbGrid::TitleSortClick(int column) {
    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    const int field = ColumnField(column);
    if (!ds || field < 0) return;
    try {
        const QString name = ds->Field(field).FieldName();
        TFieldInfoExt info = GetSortInfo(*ds, name);
        if (info.Sorted) info.Descending = !info.Descending;
        info.Sorted = true;
        SetSortField(*ds, name, info);
        const TOrvoBookmark bookmark = ds->GetBookmark();
        ds->DisableControls();
        {
            ScopeExit restore([&] {
                ds->EnableControls();
                ds->GotoBookmark(bookmark);
            });
            ApplySort(*ds);
        }
        UpdateParts();
        viewport()->update();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("DbGrid-->SortClick"));
    }
}

// ---- footer totals ---------------------------------------------------------------

void TCustomORvoDbGrid::UpdateFooterTotals() {
    ScopeExit repaint([this] { footer_->update(); });
    CalcFooterTotals();
}

void TCustomORvoDbGrid::CalcFooterTotals() {
    footerTotals_.clear();
    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    if (!ds) return;

    const bool wasEditing = ds->State() == TDataSetState::dsEdit;
    ds->DisableControls();
    const TOrvoBookmark bookmark = ds->GetBookmark();
    const TDataSetNotifyEvent afterScroll = ds->AfterScroll;
    ds->AfterScroll = nullptr;
    ScopeExit restore([&] {
        ds->GotoBookmark(bookmark);
        ds->EnableControls();
        ds->AfterScroll = afterScroll;
        if (wasEditing && ds->State() == TDataSetState::dsBrowse && !ds->IsEmpty()) {
            try {
                ds->Edit();
            } catch (const std::exception& e) {
                LogException(&e, QStringLiteral("DbGrid-->FooterTotals"));
            }
        }
    });
    // A walk over the records posts the edit in progress first.
    ds->CheckBrowseMode();

    const int rows = static_cast<int>(ds->VisibleRecordCount());
    for (int f = 0; f < ds->FieldCount(); ++f) {
        const TOrvoField& field = ds->Field(f);
        const QString name = field.FieldName();
        if (BoShowFooter && !BoShowFooter(name)) continue;
        const QString helper = OnGetCalcHelpField ? OnGetCalcHelpField(name).trimmed() : QString();
        const TotalFamily family = FamilyOf(field.DataType());
        if (family == TotalFamily::None) continue;
        const int helperField = helper.isEmpty() ? -1 : ds->FieldByName(helper).Index();

        qint64 whole = 0;  // integers, and currencies in units of 1/10000
        double real = 0;
        double helperSum = 0;
        for (int r = 0; r < rows; ++r) {
            const QVariant v = ds->ValueAt(r, f);
            switch (family) {
            case TotalFamily::Integer:
            case TotalFamily::Large: whole += v.toLongLong(); break;
            case TotalFamily::Currency: whole += static_cast<qint64>(std::nearbyint(v.toDouble() * 10000.0)); break;
            default: real += v.toDouble(); break;
            }
            if (helperField >= 0) helperSum += NormalizeFieldValue(ftFloat, ds->ValueAt(r, helperField)).toDouble();
        }
        double sum = real;
        if (family == TotalFamily::Integer || family == TotalFamily::Large) sum = static_cast<double>(whole);
        if (family == TotalFamily::Currency) sum = static_cast<double>(whole) / 10000.0;

        TFooterTotal total{name, {}};
        if (helperField >= 0)
            total.Text = FloatTotalText(sum * helperSum);
        else if (family == TotalFamily::Integer || family == TotalFamily::Large)
            total.Text = QString::number(whole);
        else
            total.Text = FloatTotalText(sum);
        if (OnGetFooterHelpString) {
            const QString prefix = OnGetFooterHelpString(name);
            if (!prefix.trimmed().isEmpty()) total.Text = prefix + total.Text;
        }
        footerTotals_.push_back(std::move(total));
    }
}

// ---- painting --------------------------------------------------------------------

void TCustomORvoDbGrid::DrawCellText(QPainter& painter, const QRect& rect, int margin, TAlignment alignment,
                                     const QString& text) {
    const QFontMetrics fm = painter.fontMetrics();
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    int x = rect.left() + margin;
    if (alignment == taRightJustify)
        x = rect.right() + 1 - tw - 3;
    else if (alignment == taCenter)
        x = rect.left() + rect.width() / 2 - tw / 2;
    const int room = rect.height() - th;
    const int y = room >= 2 ? rect.top() + room / 2 : rect.top();
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(QPoint(x, y + fm.ascent()), text);
    painter.restore();
}

void TCustomORvoDbGrid::PaintFixedBackground(QPainter& painter, const QRect& rect) const {
    const bool classic = drawingStyle_ == TGridDrawingStyle::gdsClassic;
    const QColor from = GetShadowColor(GridColorOf(gradientStartColor_, palette()), classic ? 1 : 45);
    const QColor to = GetShadowColor(GridColorOf(gradientEndColor_, palette()), classic ? 1 : 10);
    FillVertical(painter, rect, from, to);
    painter.setPen(GetShadowColor(to, -60));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void TCustomORvoDbGrid::PaintTitleCell(QPainter& painter, const QRect& rect, int column) const {
    PaintFixedBackground(painter, rect);
    if (column < 0 || column >= ColumnCount()) return;
    const TOrvoGridColumn& c = Column(column);
    QFont font = titleFont_;
    if (c.TitleFontSize > 0) font.setPointSize(c.TitleFontSize);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font);
    const int tw = fm.horizontalAdvance(c.Title);
    int x = rect.left() + 2;
    if (c.TitleAlignment == taRightJustify)
        x = rect.left() + rect.width() - tw - 2;
    else if (c.TitleAlignment == taCenter)
        x = rect.left() + (rect.width() - tw) / 2;
    const int y = rect.top() + (rect.height() - fm.height()) / 2;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(QPoint(x, y + fm.ascent()), c.Title);
    painter.restore();

    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    const int field = ColumnField(column);
    if (!ds || !(options_ & dgTitles) || field < 0) return;
    const TFieldInfoExt info = GetSortInfo(*ds, ds->Field(field).FieldName());
    if (!info.Used || !info.Sorted) return;
    const int cx = c.TitleAlignment == taRightJustify ? rect.left() + 3 : rect.right() + 1 - 15;
    DrawChevron(painter, cx, rect.top() + 7, 5, info.Descending, GridColorOf(color_, palette()));
    DrawChevron(painter, cx, rect.top() + 7, 5, info.Descending, GridColorOf(kChevronColor));
}

void TCustomORvoDbGrid::PaintIndicatorCell(QPainter& painter, const QRect& rect, int row) const {
    PaintFixedBackground(painter, rect);
    if (row != ActiveRow() || row < 0) return;
    const bool ltr = !isRightToLeft();
    const int y = rect.top() + 3;
    const int right = rect.right() + 1;
    const int left = rect.left();
    auto at = [&](int fromRight) { return ltr ? right - fromRight : left + fromRight; };
    DrawArrowHead(painter, at(8), y, 5, ltr, Qt::white);
    DrawArrowHead(painter, at(9), y, 5, ltr, GridColorOf(kArrowColor1));
    DrawArrowHead(painter, at(11), y, 5, ltr, Qt::white);
    DrawArrowHead(painter, at(12), y, 5, ltr, GridColorOf(kArrowColor2));
}

void TCustomORvoDbGrid::PaintCorner(QPainter& painter, const QRect& rect) const {
    PaintFixedBackground(painter, rect);
    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    if (!ds || showSearch_ || !(options_ & dgTitles) || !(options_ & dgIndicator)) return;
    const qint64 count = ds->Filtered() ? ds->FilteredRecordCount() : ds->RecordCount();
    QFont font = titleFont_;
    if (ColumnCount() > 0 && Column(0).TitleFontSize > 0) font.setPointSize(Column(0).TitleFontSize);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics fm(font);
    const int y = rect.top() + (rect.height() - fm.height()) / 2;
    painter.drawText(QPoint(rect.left() + 2, y + fm.ascent()), QStringLiteral("%1 条记录").arg(count));
}

void TCustomORvoDbGrid::PaintColumnCell(QPainter& painter, const QRect& rect, const QModelIndex& index,
                                        bool selected) const {
    const int column = index.column();
    if (column < 0 || column >= ColumnCount()) return;
    const TOrvoGridColumn& c = Column(column);
    const int field = ColumnField(column);
    const QString text = index.data(Qt::DisplayRole).toString();
    painter.setFont(font());
    painter.fillRect(rect, GridColorOf(color_, palette()));
    painter.setPen(palette().color(QPalette::Text));
    if (field >= 0 && HasOpenData()) DrawCellText(painter, rect, 3, c.Alignment, text);

    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    if (ds && field >= 0) {
        const QString search = ds->SearchFieldName();
        if (!search.isEmpty() && ds->FindField(search) == &ds->Field(field)) {
            painter.fillRect(rect, GridColorOf(kSearchTint));
            DrawCellText(painter, rect, 3, c.Alignment, text);
        }
    }
    const bool hasRecords = ds ? !ds->IsEmpty() : gridModel_->rowCount() > 0;
    if (selected && hasRecords) {
        const QColor highlight = GridColorOf(kClHighlight, palette());
        FillVertical(painter, rect, GetShadowColor(highlight, 45), GetShadowColor(highlight, 10));
        painter.setPen(palette().color(QPalette::HighlightedText));
        if (field >= 0) DrawCellText(painter, rect, 3, c.Alignment, text);
    }
    if (OnDrawColumnCell) {
        try {
            OnDrawColumnCell(painter, rect, column, index.row(), selected);
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("DbGrid-->DrawColumnCell"));
        }
    }
}

void TCustomORvoDbGrid::PaintFooter(QPainter& painter, const QRect& band) const {
    FillVertical(painter, band, GetShadowColor(GridColorOf(footerStartColor_, palette()), footerStartLuminance_),
                 GetShadowColor(GridColorOf(footerEndColor_, palette()), footerEndLuminance_));
    TCustomOrvoMemoryData* ds = OpenMemoryDataSet();
    if (!ds || !(options_ & dgTitles)) return;

    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const QFontMetrics fm(font());
    const int textY = band.top() + (band.height() - fm.height()) / 2 - 3;
    const QHeaderView* h = horizontalHeader();
    // Footer x of the viewport's left edge; the indicator stays left of it.
    const int origin = viewport()->geometry().left() - GetClientRect().left();
    const QString totalField = showTotalInfoFieldName_.trimmed();

    for (int visual = 0; visual < h->count(); ++visual) {
        const int column = h->logicalIndex(visual);
        if (column < 0 || column >= ColumnCount() || h->isSectionHidden(column)) continue;
        const int width = h->sectionSize(column);
        const QRect rect(origin + h->sectionViewportPosition(column), band.top(), width, band.height());
        if (rect.right() < origin || rect.left() > band.right()) continue;
        const int field = ColumnField(column);
        if (field < 0) continue;
        const QString name = ds->Field(field).FieldName();
        painter.save();
        painter.setClipRect(QRect(QPoint(origin, band.top()), band.bottomRight()).intersected(rect));
        if (!totalField.isEmpty() && name.compare(totalField, Qt::CaseInsensitive) == 0)
            painter.drawText(QPoint(rect.left() + 2, textY + fm.ascent()), QStringLiteral("合计"));
        const TFooterTotal* total = nullptr;
        for (const TFooterTotal& t : footerTotals_)
            if (t.FieldName.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
                total = &t;
                break;
            }
        if (total) {
            bool canvasChange = false;
            bool doDraw = false;
            if (OnDrawFooter) {
                try {
                    OnDrawFooter(painter, rect, total->Text, canvasChange, doDraw);
                } catch (const std::exception& e) {
                    LogException(&e, QStringLiteral("DbGrid-->DrawFooter"));
                }
            }
            if (!doDraw) {
                QRect edge(QPoint(rect.left() + 2, rect.top() + 3), QPoint(rect.right() - 2, rect.top() + 22));
                DrawFrame3D(painter, edge, GetShadowColor(painter.pen().color(), 120), Qt::white, 1);
                painter.setPen(Qt::black);
                const int tw = fm.horizontalAdvance(total->Text);
                int x = rect.left() + 1;
                const TAlignment a = DefaultFieldAlignment(ds->Field(field).DataType());
                if (a == taCenter)
                    x = rect.left() + (width - tw) / 2;
                else if (a == taRightJustify)
                    x = rect.left() + width - tw - 2;
                painter.drawText(QPoint(x, textY + fm.ascent()), total->Text);
            }
        }
        painter.restore();
    }
}
