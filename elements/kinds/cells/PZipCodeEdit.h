#pragma once
// The boxed-character entry: a row of one-character cells inside a panel, one print item
// per cell placed where the cell sits, so that the characters fall into the pre-printed
// boxes of a form (postcode, ID number, cheque password). TPCustomZipCodeEdit is the
// family class the other cell edits build on (ID number and password here, the money
// entry and the Chinese-capital money edit in elements/kinds/money); its property object
// is PZipCodeEditDesigned.h, its print adapter PZipCodeEditPrintData.h. TKIVOZipCodeEdit
// is the registered postcode class.
//
// A derived edit says how many cells it has (GetCellCount) and shapes each new cell
// (PrepareCell); since a base constructor cannot ask a derived class, a derived edit
// constructs its base with TBuildLater and calls FinishCreation at the end of its own
// constructor.
//
// Cells: in the plain style every cell is 12 x 18 pixels whatever ZipCodeEditWidth says
// (that width is kept and read back, and used by the grid style); the printed items
// follow what the cells are, so they never depend on whether the panel was painted.
// A numbers-only cell takes digits only, also when text is pasted; any cell takes one
// character (one code point) at most.
#include "elements/base/ElementBase.h"
#include "elements/reflection/ClassInfo.h"
#include "elements/values/ColorValue.h"
#include "elements/values/Currency.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TXBitBtn;
class TXEdit;

class TPCustomZipCodeEdit : public TKivoElementControl<QWidget> {
public:
    static constexpr int kCellWidth = 12;
    static constexpr int kCellHeight = 18;
    static constexpr int kButtonSize = 20;
    // The pale green of the last two cells when the colour-last-two flag is on.
    static constexpr TColor kLastTwoColor = 0xDAECCC;
    // The ID number's check-digit cell.
    static constexpr int kCheckDigitIndex = 17;

    explicit TPCustomZipCodeEdit(QWidget* parent = nullptr);
    ~TPCustomZipCodeEdit() override;

    // Hint, ShowHint, then TextStyle, ID, ZipCodeEditWidth, ZipCodeStr, PaperIndex,
    // AsAddrPaser, OnBtnClick (write only), PrintCellOffSetX.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- IKIVOElment ----------------------------------------------------------------------
    // Hides a shown control and shows it again.
    void RefreshView() override;

    // ---- Fields ---------------------------------------------------------------------------
    // Stored only.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }
    // The width last given to all cells.
    int ZipCodeEditWidth() const { return zipCodeEditWidth_; }
    // Stores the width; the cells take it in the grid style (plain cells stay 12 wide).
    // A negative width or one beyond the extent limit is refused.
    bool SetZipCodeEditWidth(int width);
    // The text last given to SetZipCodeStr (not read back from the cells).
    QString ZipCodeStr() const { return zipCodeStr_; }
    // Keeps the text; empties the cells and gives cell k character k of the text (extra
    // characters dropped, cells beyond the text left empty). No cell change is reported.
    void SetZipCodeStr(const QString& text);
    // Marks the element that takes the recipient's postcode from address recognition.
    bool AsAddrPaser() const { return asAddrPaser_; }
    void SetAsAddrPaser(bool value) { asAddrPaser_ = value; }
    // Pixels added to the horizontal print position of every cell.
    int PrintCellOffSetX() const { return printCellOffSetX_; }
    void SetPrintCellOffSetX(int value) { printCellOffSetX_ = value; }
    // The pick button's click handler (called with the control); empty at creation.
    void SetOnBtnClick(TNotifyEvent handler) { onBtnClick_ = std::move(handler); }
    // A blank or over-long ID, or one another live element has, is refused. A derived
    // edit may carry the new ID on (to the elements that follow it).
    virtual bool SetControlId(const QString& id);

    // ---- Font -----------------------------------------------------------------------------
    // The control's font and colour; the cells show copies of them.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // ---- What a derived edit decides ------------------------------------------------------
    virtual int GetCellCount() const { return 6; }
    virtual QString GetPickerHint() const { return QStringLiteral("选择邮政编码"); }
    // Puts a text into the element (binding): the cells unless the edit says otherwise.
    virtual void SetCellsText(const QString& text) { SetZipCodeStr(text); }
    // The store number: -1 (nothing stored) at creation.
    virtual int GetStoreFlag() const { return storeFlag_; }
    virtual void SetStoreFlag(int number) { storeFlag_ = number; }
    // The texts of all cells joined in order.
    virtual QString GetValueText() const { return GetCellsText(QString()); }
    // The text the element hands to the print record (IKIVODBStore): the value text.
    virtual QString GetStoreText() const { return GetValueText(); }
    // Whether the cells hold a secret: their print items are then marked secret, so that
    // what is kept of a print for later shows "*" in their place.
    virtual bool HasSecretCells() const { return false; }
    // Width - 1, less the button while it is shown.
    virtual int GetLayoutWidth() const;

    // ---- Cells ----------------------------------------------------------------------------
    int CellCount() const { return static_cast<int>(cells_.size()); }
    // nullptr outside 0 .. CellCount() - 1.
    TXEdit* GetCell(int index) const;
    QString CellText(int index) const;
    bool CellNumbersOnly(int index) const;
    // The cells' texts joined, after prefix.
    QString GetCellsText(const QString& prefix) const;
    // Empties every cell without reporting a change.
    void ClearCells();
    // Frees the cells, builds GetCellCount() new ones and lays them out.
    void RebuildCells();
    // The lowest index whose cell reads as an integer above 0; -1 when none.
    int FirstNonZeroCell() const;
    // The cells read as digits from the last cell (fen) leftwards: fen, jiao, yuan, tens
    // and so on; a cell that is not a number counts 0. Nothing when the sum passes the
    // range of a currency value.
    std::optional<TCurrency> GetCellsAmount() const;
    // Whether a text reads as a whole number: leading blanks, an optional sign, digits
    // (any number of them).
    static bool ReadsAsInteger(const QString& text);
    // The number a text reads as; nothing when it does not read as one or passes 64 bits.
    static std::optional<qint64> IntegerOf(const QString& text);

    // ---- Layout and look ------------------------------------------------------------------
    // Places the cells for the current size and styles them; also the pick button.
    void LayoutCells();
    void SetLayoutNumbers(int leftMargin, int extraSlots, int minimumSlots);
    bool GridStyle() const { return gridStyle_; }
    // On: white borderless cells and the separators of an amount (see paintEvent).
    void SetGridStyle(bool on);
    bool TopAligned() const { return topAligned_; }
    void SetTopAligned(bool on) { topAligned_ = on; }
    bool ColorLastTwo() const { return colorLastTwo_; }
    void SetColorLastTwo(bool on) { colorLastTwo_ = on; }
    bool AnyCharacters() const { return anyCharacters_; }
    // On: every existing cell takes any character.
    void SetAnyCharacters(bool on);
    bool ButtonVisible() const { return buttonVisible_; }
    // Takes effect at the next layout.
    void SetButtonVisible(bool on) { buttonVisible_ = on; }
    void HideButton();
    TXBitBtn* PickButton() const { return button_; }

    // ---- Money printing rules (PZipCodeEditPrintData.h) -----------------------------------
    bool PrintDot() const { return printDot_; }
    void SetPrintDot(bool on) { printDot_ = on; }
    bool PrintSign() const { return printSign_; }
    void SetPrintSign(bool on) { printSign_ = on; }
    bool PrintZero() const { return printZero_; }
    void SetPrintZero(bool on) { printZero_ = on; }

    // While SetZipCodeStr runs.
    bool Muted() const { return muted_; }
    // Called with the cell whenever the operator changes a cell (never while muted).
    void SetCellChangeHandler(TNotifyEvent handler) { cellChange_ = std::move(handler); }

protected:
    struct TBuildLater {};
    // Builds nothing: the derived edit calls FinishCreation at the end of its constructor.
    TPCustomZipCodeEdit(QWidget* parent, TBuildLater);
    // Builds the cells for GetCellCount(), gives the button its hint and lays out (with
    // the layout numbers set so far: left margin 4, no extra slots, at least 6 slots
    // unless the derived edit set others).
    void FinishCreation();

    // Sets the length of the cell array (the base: GetCellCount()).
    virtual void AllocateCells();
    // Builds the cells with the common settings, each shaped by PrepareCell.
    virtual void BuildCells();
    virtual void FreeCells();
    // Each new cell, after the common settings.
    virtual void PrepareCell(TXEdit* cell) { (void)cell; }
    // The cell whose keys follow the ID number's check-digit rule (digits, "X", "x" and
    // backspace only, the focus staying); -1 for none.
    virtual int CheckDigitCell() const { return -1; }
    // The operator changed a cell; the base calls the cell change handler.
    virtual void CellChanged(TXEdit* cell);
    // After every layout of the cells, for what a derived edit places beside them.
    virtual void CellsPlaced() {}

    void SetCellNumbersOnly(TXEdit* cell, bool on);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void CreateButton();
    void ApplyCellWidth();
    void StyleCell(TXEdit* cell, int index) const;
    // Before the cell takes the key: true when the key is swallowed.
    bool CellKeyPress(TXEdit* cell, QKeyEvent* event);
    void ButtonClicked();

    std::vector<TXEdit*> cells_;  // children of the panel, index 0 at the left
    TXBitBtn* button_ = nullptr;  // child of the panel
    QFont font_;
    TColor fontColor_ = clWindowText;
    int textStyle_ = 0;
    int zipCodeEditWidth_ = kCellWidth;
    QString zipCodeStr_;
    bool asAddrPaser_ = false;
    int printCellOffSetX_ = 0;
    int storeFlag_ = -1;
    int leftMargin_ = 4;
    int extraSlots_ = 0;
    int minimumSlots_ = 6;
    bool buttonVisible_ = false;
    bool topAligned_ = false;
    bool colorLastTwo_ = false;
    bool gridStyle_ = false;
    bool anyCharacters_ = false;
    bool muted_ = false;
    bool keyInCell_ = false;  // a key is being handed to a cell by CellKeyPress
    bool printDot_ = false;
    bool printSign_ = false;
    bool printZero_ = false;
    TNotifyEvent onBtnClick_;
    TNotifyEvent cellChange_;
};

// The registered postcode class.
class TKIVOZipCodeEdit final : public TPCustomZipCodeEdit {
public:
    using TPCustomZipCodeEdit::TPCustomZipCodeEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
