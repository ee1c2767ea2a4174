#pragma once
// The row of one-character cells under the money entry and the Chinese-capital money
// edit: the cells inside a panel, their layout, the panel's plain or grid painting, the
// silent text setter, the amount the cells read as, and the money rules by which a cell
// prints (MoneyCellPrintData.h). Each derived edit says how many cells it has and
// builds them once its own fields are set (a base constructor cannot ask a derived
// class), and reacts to the operator's typing through CellsChanged.
//
// In the plain style every cell is 12 x 18 pixels whatever ZipCodeEditWidth says (the
// width the panel shows); in the grid style the cells take the layout's width and
// borderless white boxes, and the panel draws the separators: red before the jiao cell,
// black before every third integer digit.
#include "elements/base/ElementBase.h"
#include "elements/values/ColorValue.h"
#include "elements/values/Currency.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

class TXEdit;

class TMoneyCellEdit : public TKivoElementControl<QWidget> {
public:
    static constexpr int kCellHeight = 18;
    static constexpr int kPlainCellWidth = 12;
    // The pale green of the last two cells in the plain style.
    static constexpr TColor kLastTwoColor = 0xDAECCC;

    explicit TMoneyCellEdit(QWidget* parent = nullptr);
    ~TMoneyCellEdit() override;

    // Hint, ShowHint, then TextStyle, ID, ZipCodeEditWidth, ZipCodeStr, PaperIndex,
    // AsAddrPaser, PrintCellOffSetX.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Fields -------------------------------------------------------------------------
    int CellTextStyle() const { return textStyle_; }
    void SetCellTextStyle(int value) { textStyle_ = value; }
    bool AsAddrPaser() const { return asAddrPaser_; }
    void SetAsAddrPaser(bool value) { asAddrPaser_ = value; }
    int PrintCellOffSetX() const { return printCellOffSetX_; }
    void SetPrintCellOffSetX(int value) { printCellOffSetX_ = value; }
    // The text last given to SetZipCodeStr (not read back from the cells).
    QString ZipCodeStr() const { return zipCodeStr_; }
    int ZipCodeEditWidth() const { return zipCodeEditWidth_; }
    // Stores the width and gives it to the cells (grid style; plain cells stay 12 wide).
    void SetZipCodeEditWidth(int width);
    // A new ID that another live element has is refused.
    virtual bool SetControlId(const QString& id) { return SetElementId(id); }
    void RefreshView() override { update(); }

    // ---- Font ---------------------------------------------------------------------------
    // The control's font; setting it lays the cells out again, which copies it to them.
    QFont Font() const { return font(); }
    void SetFont(const QFont& value);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // ---- What the derived edit decides ---------------------------------------------------
    virtual int GetCellCount() const = 0;
    // The caption of the kind in the designer ("货币数字输入控件", "代收货款").
    virtual QString KindCaption() const = 0;
    // Puts a text into the element: the cells themselves unless the edit says otherwise.
    virtual void SetCellsText(const QString& text) { SetZipCodeStr(text); }
    virtual int GetStoreFlag() const { return storeFlag_; }
    virtual void SetStoreFlag(int flag) { storeFlag_ = flag; }
    // The texts of all cells joined in order.
    virtual QString GetValueText() const { return GetCellsText(QString()); }
    virtual int GetLayoutWidth() const { return width() - 1; }

    // ---- Cells --------------------------------------------------------------------------
    int CellCount() const { return static_cast<int>(cells_.size()); }
    // nullptr outside 0 .. CellCount() - 1.
    TXEdit* GetCell(int index) const;
    QString CellText(int index) const;
    // The cells' texts joined, after prefix.
    QString GetCellsText(const QString& prefix) const;
    // Frees the cells and builds GetCellCount() new ones, then lays them out.
    void RebuildCells();
    // Keeps the text; fills the cells from its first characters, one per cell (extra
    // characters dropped, cells beyond it left empty). No change reaches CellsChanged.
    void SetZipCodeStr(const QString& text);
    void ClearCells();
    // The lowest index whose cell reads as an integer above 0; -1 when none.
    int FirstNonZeroCell() const;
    // The cells read as digits from the fen cell (the last) leftwards: fen, jiao, yuan,
    // tens ... A cell that is not a number counts 0.
    TCurrency GetCellsAmount() const;
    // While SetZipCodeStr runs.
    bool Muted() const { return muted_; }

    // ---- Layout -------------------------------------------------------------------------
    // Places and styles the cells for the current size (also right after a programmatic
    // resize: a hidden widget gets its resize event only when it is shown).
    void LayoutCells();
    bool GridStyle() const { return gridStyle_; }
    void SetGridStyle(bool on);
    bool TopAligned() const { return topAligned_; }
    void SetTopAligned(bool on) { topAligned_ = on; }
    void SetColorLastTwo(bool on) { colorLastTwo_ = on; }
    void SetLayoutNumbers(int leftMargin, int extraSlots, int minimumSlots);

    // ---- Money printing rules (MoneyCellPrintData.h) -----------------------------------
    bool PrintDot() const { return printDot_; }
    void SetPrintDot(bool on) { printDot_ = on; }
    bool PrintSign() const { return printSign_; }
    void SetPrintSign(bool on) { printSign_ = on; }
    bool PrintZero() const { return printZero_; }
    void SetPrintZero(bool on) { printZero_ = on; }

    // Whether a text reads as a whole number: leading blanks, an optional sign, digits.
    static bool ReadsAsInteger(const QString& text);

protected:
    // The operator changed a cell (not called while muted).
    virtual void CellsChanged() {}
    // Each new cell, after the common settings.
    virtual void PrepareCell(TXEdit* cell) { (void)cell; }
    // After every layout, for what the derived edit places beside the cells.
    virtual void CellsPlaced() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FreeCells();
    void BuildCells();
    void StyleCell(TXEdit* cell, int index) const;
    void CellKeyPress(TXEdit* cell, QEvent* event);

    std::vector<TXEdit*> cells_;  // children of the panel
    int textStyle_ = 0;
    bool asAddrPaser_ = false;
    int printCellOffSetX_ = 0;
    QString zipCodeStr_;
    int zipCodeEditWidth_ = kPlainCellWidth;
    int storeFlag_ = -1;
    TColor fontColor_ = clBlack;
    int leftMargin_ = 4;
    int extraSlots_ = 0;
    int minimumSlots_ = 6;
    bool topAligned_ = false;
    bool colorLastTwo_ = false;
    bool gridStyle_ = false;
    bool muted_ = false;
    bool printDot_ = false;
    bool printSign_ = false;
    bool printZero_ = false;
};
