#pragma once
// The grid of every list form: a table view over an in-memory dataset (or, plainly, over
// any other table model). Over an open in-memory dataset it also
//   - sorts by a click on a column title (ascending, then reversing), with a chevron on
//     the sort column;
//   - shows the record count (the filtered count while a filter is on) in its top-left
//     cell unless ShowSearch is set;
//   - tints the column the search bar searches and paints the current row with a
//     gradient;
//   - shows, with ShowFooter, a footer band of 26 pixels at the bottom with the totals
//     of the numeric columns (UpdateFooterTotals), kept under their columns while they
//     are resized or scrolled.
// The rows are read from the dataset where they are; the grid copies nothing, so a
// million records cost it only the view's own bookkeeping.
//
// The grid's current row follows the dataset's current record and a row chosen in the
// grid moves the dataset there. The mouse wheel is left to the parent: the grid does not
// scroll by it (the scroll bar and the keys do).
#include "foundation/grid/OrvoGridColumn.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <vector>

class TCustomOrvoMemoryData;
class TOrvoGridModel;
class TOrvoGridCorner;
class TOrvoGridFooter;

// The grid options (values as the forms' stored option sets use them).
enum TDBGridOption : int {
    dgEditing = 0x1,
    dgAlwaysShowEditor = 0x2,
    dgTitles = 0x4,
    dgIndicator = 0x8,
    dgColumnResize = 0x10,
    dgColLines = 0x20,
    dgRowLines = 0x40,
    dgTabs = 0x80,
    dgRowSelect = 0x100,
    dgAlwaysShowSelection = 0x200,
    dgConfirmDelete = 0x400,
    dgCancelOnExit = 0x800,
    dgMultiSelect = 0x1000,
    dgTitleClick = 0x2000,
    dgTitleHotTrack = 0x4000,
};
using TDBGridOptions = int;

enum class TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

// One footer total: the field and the text shown under its column.
struct TFooterTotal {
    QString FieldName;
    QString Text;
};

// False leaves the field out of the totals.
using TBoShowFooter = std::function<bool(const QString& fieldName)>;
// A helper field name for a column's total, or a text put in front of it.
using TOnGetCalcHelpField = std::function<QString(const QString& fieldName)>;
// Lets the owner draw a footer cell; doDraw true means it did, and the grid draws
// nothing more there.
using TOnDrawFooter = std::function<void(QPainter& canvas, const QRect& rect, const QString& footerStr,
                                         bool& boCanvasChange, bool& boDoDraw)>;
// A title click on a grid column (an index into Columns()).
using TDBGridClickEvent = std::function<void(int column)>;
// After the grid drew a cell.
using TDrawColumnCellEvent =
    std::function<void(QPainter& canvas, const QRect& rect, int column, int row, bool selected)>;

class TCustomORvoDbGrid : public QTableView {
    Q_OBJECT

public:
    static constexpr int kIndicatorWidth = 90;
    static constexpr int FooterHeight = 30;
    // The rows end this far above the bottom of the client area while the footer shows.
    static constexpr int kFooterBand = 26;

    explicit TCustomORvoDbGrid(QWidget* parent = nullptr);
    ~TCustomORvoDbGrid() override;

    // ---- data ----
    // Shows an in-memory dataset (not owned; null shows nothing).
    void SetDataSet(TCustomOrvoMemoryData* dataSet);
    // Shows another table model (not owned): a plain grid without sorting, count,
    // search tint or footer.
    void SetSourceModel(QAbstractItemModel* model);
    // The in-memory dataset shown, or null.
    TCustomOrvoMemoryData* DataSet() const;
    // The dataset when it is shown and open, else null: what the grid's own features need.
    TCustomOrvoMemoryData* OpenMemoryDataSet() const;
    // Shown data that is open (a dataset that is active, or another model).
    bool HasOpenData() const;
    TOrvoGridModel* GridModel() const { return gridModel_; }
    // The row of the current record (the current row of another model); -1 for none.
    int ActiveRow() const;

    // ---- columns ----
    int ColumnCount() const;
    const TOrvoGridColumn& Column(int column) const;
    QList<TOrvoGridColumn> Columns() const;
    // The caller's own columns: kept as they are when the data changes.
    void SetColumns(const QList<TOrvoGridColumn>& columns);
    int AddColumn(const QString& fieldName, const QString& title = QString(), int width = 64);
    // Back to one column per field (the default).
    void ClearColumns();
    // The default columns made again from the fields' labels and visibility.
    void RefreshColumns();
    void SetColumn(int column, const TOrvoGridColumn& value);
    void SetColumnTitle(int column, const QString& title);
    void SetColumnWidth(int column, int width);
    void SetColumnVisible(int column, bool visible);
    void SetColumnAlignment(int column, TAlignment alignment);
    void SetColumnTitleAlignment(int column, TAlignment alignment);
    void SetColumnTitleFontSize(int column, int points);
    // The column of a field (trimmed, ignoring case); -1 when none shows it.
    int FindColumn(const QString& fieldName) const;
    // The column's field in the dataset, -1 without one.
    int ColumnField(int column) const;

    // ---- properties ----
    int IndicatorWidth() const { return kIndicatorWidth; }
    bool ShowSearch() const { return showSearch_; }
    void SetShowSearch(bool on);
    bool ShowFooter() const { return showFooter_; }
    void SetShowFooter(bool on);
    int FooterShadowStartColor() const { return footerStartColor_; }
    void SetFooterShadowStartColor(int color);
    int FooterShadowEndColor() const { return footerEndColor_; }
    void SetFooterShadowEndColor(int color);
    int FooterShadowStartLuminance() const { return footerStartLuminance_; }
    void SetFooterShadowStartLuminance(int value);
    int FooterShadowEndLuminance() const { return footerEndLuminance_; }
    void SetFooterShadowEndLuminance(int value);
    // Reading always gives the grid's own sort (TitleSortClick); a handler written here
    // runs on title clicks until Loaded puts the sort back.
    TDBGridClickEvent OnTitleClick() const;
    void SetOnTitleClick(TDBGridClickEvent handler);
    const QString& ShowTotalInfoFieldName() const { return showTotalInfoFieldName_; }
    void SetShowTotalInfoFieldName(const QString& name);
    const QImage& ArrowImage() const { return arrowImage_; }
    void SetArrowImage(const QImage& image) { arrowImage_ = image; }
    const QString& GridId() const { return gridId_; }
    void SetGridId(const QString& id) { gridId_ = id; }

    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions options);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }
    TGridDrawingStyle DrawingStyle() const { return drawingStyle_; }
    void SetDrawingStyle(TGridDrawingStyle style);
    int GradientStartColor() const { return gradientStartColor_; }
    void SetGradientStartColor(int color);
    int GradientEndColor() const { return gradientEndColor_; }
    void SetGradientEndColor(int color);
    // The cells' background colour (TColor).
    int Color() const { return color_; }
    void SetColor(int color);
    // Stored only: the titles and the indicator are painted with the gradient colours.
    int FixedColor() const { return fixedColor_; }
    void SetFixedColor(int color) { fixedColor_ = color; }
    const QFont& TitleFont() const { return titleFont_; }
    void SetTitleFont(const QFont& font);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int pixels);

    TBoShowFooter BoShowFooter;
    TOnGetCalcHelpField OnGetCalcHelpField;
    TOnGetCalcHelpField OnGetFooterHelpString;
    TOnDrawFooter OnDrawFooter;
    TDrawColumnCellEvent OnDrawColumnCell;

    // The step after a form has set the properties: the title click sorts again, and
    // the fonts and ShowSearch take their defaults.
    void Loaded();

    // ---- footer ----
    // Recomputes the totals from the dataset as it is now; scrolling, editing, filtering
    // and sorting leave them until the next call. Raises TOrvoDataError (after putting
    // the dataset back as it was) when a helper field does not exist.
    void UpdateFooterTotals();
    const std::vector<TFooterTotal>& FooterTotals() const { return footerTotals_; }
    // The area of titles, indicator and rows, in the grid's coordinates; with the
    // footer, 26 pixels shorter.
    QRect GetClientRect() const;
    // The footer band below the rows: empty without the footer; else from the client
    // area's left, as wide, FooterHeight + 3 high (7 pixels of it lie below the client
    // area).
    QRect GetFooterRect() const;

    // ---- sorting ----
    // The grid's own title click: sorts the open in-memory dataset on the column's
    // field, ascending first and reversed by every further click on the same column;
    // the current record stays current. A failure goes to the error log.
    void TitleSortClick(int column);

    // Text placed in a cell: margin from the left edge, or 3 pixels from the right edge
    // for right alignment, or centred; vertically centred when the height leaves 2
    // pixels or more; clipped to the rectangle.
    static void DrawCellText(QPainter& painter, const QRect& rect, int margin, TAlignment alignment,
                             const QString& text);

    // The painters of the grid's parts (used by its header, indicator, corner, cells
    // and footer).
    void PaintTitleCell(QPainter& painter, const QRect& rect, int column) const;
    void PaintIndicatorCell(QPainter& painter, const QRect& rect, int row) const;
    void PaintCorner(QPainter& painter, const QRect& rect) const;
    void PaintColumnCell(QPainter& painter, const QRect& rect, const QModelIndex& index, bool selected) const;
    void PaintFooter(QPainter& painter, const QRect& band) const;
    // The title and indicator background between two vertical positions.
    void PaintFixedBackground(QPainter& painter, const QRect& rect) const;

signals:
    // A data cell was clicked (grid column).
    void CellClick(int column);

protected:
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyColumnGeometry();
    void ApplyOptions();
    void FollowDataSetRow();
    void UpdateParts();
    void CalcFooterTotals();
    void TitleClicked(int column);
    void ConnectDataSet();

    TOrvoGridModel* gridModel_;
    TOrvoGridCorner* corner_;
    TOrvoGridFooter* footer_;
    QPointer<TCustomOrvoMemoryData> connectedDataSet_;
    std::vector<QMetaObject::Connection> dataSetConnections_;

    bool showSearch_ = false;
    bool showFooter_ = false;
    int footerStartColor_ = 14606046;
    int footerEndColor_ = 14606046;
    int footerStartLuminance_ = 10;
    int footerEndLuminance_ = -20;
    TDBGridClickEvent titleClick_;
    QString showTotalInfoFieldName_;
    QImage arrowImage_;
    QString gridId_;
    TDBGridOptions options_;
    bool readOnly_ = false;
    TGridDrawingStyle drawingStyle_ = TGridDrawingStyle::gdsClassic;
    int gradientStartColor_;
    int gradientEndColor_;
    int color_;
    int fixedColor_ = static_cast<int>(0xFF00000Fu);  // clBtnFace
    QFont titleFont_;
    std::vector<TFooterTotal> footerTotals_;
    bool applyingGeometry_ = false;
};

// The class placed on forms.
class TOrvoDbGrid : public TCustomORvoDbGrid {
    Q_OBJECT
public:
    using TCustomORvoDbGrid::TCustomORvoDbGrid;
};
