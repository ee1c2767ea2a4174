/*
 * Builds a row of one-character line edits on a panel, fills them from a text, spaces them to the
 * panel's size and reads them back as text or as an amount. FinishCreation builds the row and lays
 * it out; each later resize or move lays it out again. Keys pass through the panel's event filter,
 * which hands them to the cell and then moves the focus, while the validators judge the content. A
 * cell's textChanged signal leads to the change handler unless muted_ is set, as it is while the
 * code itself fills or empties the row.
 */
#include "elements/kinds/cells/PZipCodeEdit.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/cells/PZipCodeEditDesigned.h"
#include "elements/kinds/cells/PZipCodeEditPrintData.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/log/FileLog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

using namespace property_limits;

namespace {

// What a cell takes: one character (one code point) at most, and of a numbers-only cell
// a digit, of the check-digit cell a digit, "X" or "x". It guards pasted text as well as
// typed keys, which a key filter alone would not.
enum class TCellInput { Any, Digits, CheckDigit };

// Belongs to one cell as its child; SetCellNumbersOnly replaces the whole object when the rule
// changes, so input_ never changes.
class TCellValidator final : public QValidator {
public:
    TCellValidator(TCellInput input, QObject* parent) : QValidator(parent), input_(input) {}
    TCellInput Input() const { return input_; }
    State validate(QString& input, int&) const override {
        // An empty cell must be valid, or Backspace could not clear it.
        if (input.isEmpty()) return Acceptable;
        // Counts code points, not UTF-16 units: a surrogate pair is one character and passes in an
        // Any cell, while "12" also fits the cell's maximum length of 2 but is refused here.
        const QList<uint> codes = QStringView(input).toUcs4();
        if (codes.size() != 1) return Invalid;
        const uint c = codes[0];
        const bool digit = c >= '0' && c <= '9';
        switch (input_) {
        case TCellInput::Any: return Acceptable;
        case TCellInput::Digits: return digit ? Acceptable : Invalid;
        case TCellInput::CheckDigit: return digit || c == 'X' || c == 'x' ? Acceptable : Invalid;
        }
        return Invalid;
    }

private:
    TCellInput input_;
};

// The code point a key types; 0 for a key that types nothing or more than one.
char32_t TypedCode(const QKeyEvent* event) {
    const QList<uint> codes = QStringView(event->text()).toUcs4();
    return codes.size() == 1 ? static_cast<char32_t>(codes[0]) : 0;
}

// ASCII digits only, the same range as in TCellValidator, so a full-width digit does not count as
// one.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// The first code points of a text (at most limit), each as a text of its own.
QStringList CharactersOf(const QString& text, qsizetype limit) {
    QStringList out;
    // A high surrogate followed by a low one is taken as one text and i skips its second half;
    // "A", a pair and "B" are four units but give three texts. A lone surrogate becomes a text of
    // its own.
    for (qsizetype i = 0; i < text.size() && out.size() < limit; ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        out << text.mid(i, pair ? 2 : 1);
        if (pair) ++i;
    }
    return out;
}

using C = TPCustomZipCodeEdit;

}  // namespace

const TClassInfo& TPCustomZipCodeEdit::StaticClassType() {
    // Built once, on the first call. The setters for ID and ZipCodeEditWidth drop the bool result,
    // so after a refused write the old value simply reads back. OnBtnClick has an empty getter
    // because a handler can only be set.
    static const TClassInfo info(
        "TPCustomZipCodeEdit", "PZipCodeEdit", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>("ZipCodeEditWidth", TypeInfoInteger(), &C::ZipCodeEditWidth,
                              [](C& c, int w) { c.SetZipCodeEditWidth(w); }),
            Published<C, QString>("ZipCodeStr", TypeInfoString(), &C::ZipCodeStr, &C::SetZipCodeStr),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, bool>("AsAddrPaser", TypeInfoBoolean(), &C::AsAddrPaser, &C::SetAsAddrPaser),
            TPropInfo("OnBtnClick", TypeInfoTNotifyEvent(), TPropInfo::Getter(),
                      reflection_detail::MakeSetter<C, TNotifyEvent>(
                          [](C& c, TNotifyEvent handler) { c.SetOnBtnClick(std::move(handler)); })),
            Published<C, int>("PrintCellOffSetX", TypeInfoInteger(), &C::PrintCellOffSetX, &C::SetPrintCellOffSetX),
        });
    return info;
}

const TClassInfo& TKIVOZipCodeEdit::StaticClassType() {
    static const TClassInfo info("TKIVOZipCodeEdit", "PrintControls", &TPCustomZipCodeEdit::StaticClassType(), {});
    return info;
}

// FinishCreation runs while the object is still this base class, so virtual calls give the base
// answers, six cells among them. A derived edit that overrides them has to use the TBuildLater
// constructor.
TPCustomZipCodeEdit::TPCustomZipCodeEdit(QWidget* parent) : TPCustomZipCodeEdit(parent, TBuildLater{}) {
    FinishCreation();
}

TPCustomZipCodeEdit::TPCustomZipCodeEdit(QWidget* parent, TBuildLater) : TKivoElementControl<QWidget>(parent) {
    // The stored font's character set (GB2312) has no counterpart here: Qt picks glyphs
    // by the text itself.
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPointSize(8);
    setFont(font_);
    setAutoFillBackground(false);
    resize(284, 30);
    // The button must exist before any layout, since LayoutCells and GetLayoutWidth use button_
    // without a check.
    CreateButton();
}

TPCustomZipCodeEdit::~TPCustomZipCodeEdit() {
    // The widget deletes the cells only after this edit's own parts are gone: nothing
    // they report on the way out may reach it.
    for (TXEdit* cell : cells_) cell->blockSignals(true);
}

// Freeing first lets the row be built from nothing even on a repeated call. BuildCells and
// GetPickerHint are virtual, so the call belongs in the body of the constructor whose overrides
// should count.
void TPCustomZipCodeEdit::FinishCreation() {
    FreeCells();
    BuildCells();
    button_->setToolTip(GetPickerHint());
    LayoutCells();
}

void TPCustomZipCodeEdit::CreateButton() {
    button_ = new TXBitBtn(this);
    button_->SetCaption(QStringLiteral("..."));
    button_->resize(kButtonSize, kButtonSize);
    QFont f = button_->font();
    f.setPointSize(8);
    button_->setFont(f);
    button_->hide();
    // The button is also the connection's context, so the lambda holding this goes away together
    // with the button.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { ButtonClicked(); });
}

void TPCustomZipCodeEdit::ButtonClicked() {
    if (!onBtnClick_) return;
    // A handler's error must not cross the event loop.
    try {
        onBtnClick_(this);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("格子输入框按钮"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("格子输入框按钮"));
    }
}

std::unique_ptr<TKivoBaseDesigned> TPCustomZipCodeEdit::CreateDesign() {
    return std::make_unique<TPZipCodeEditDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TPCustomZipCodeEdit::CreatePrintData() {
    return std::make_unique<TPZipCodeEditPrintData>(this);
}

void TPCustomZipCodeEdit::RefreshView() {
    // isHidden is true for a control hidden on its own account, which must stay hidden; one whose
    // window is merely not on screen does not count as hidden.
    if (!isHidden()) {
        hide();
        show();
    }
    update();
}

bool TPCustomZipCodeEdit::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

// ---- Font ---------------------------------------------------------------------------------

void TPCustomZipCodeEdit::SetFont(const QFont& font) {
    font_ = font;
    setFont(font_);
    LayoutCells();  // gives the cells their copies
}

void TPCustomZipCodeEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    LayoutCells();
}

// ---- Cells ----------------------------------------------------------------------------------

void TPCustomZipCodeEdit::AllocateCells() { cells_.reserve(static_cast<std::size_t>(std::max(GetCellCount(), 0))); }

// Appends to cells_ and numbers the tags from 0, so the row must be empty when this starts;
// FinishCreation and RebuildCells call FreeCells first.
void TPCustomZipCodeEdit::BuildCells() {
    AllocateCells();
    const int count = std::max(GetCellCount(), 0);
    for (int i = 0; i < count; ++i) {
        auto* cell = new TXEdit(this);
        cell->move(cell->x(), 2);
        cell->setFrame(false);
        cell->setAlignment(Qt::AlignCenter);
        // Room for one character outside the basic plane; the validator keeps it to one.
        cell->setMaxLength(2);
        cell->resize(kCellWidth, kCellHeight);
        cell->setFocusPolicy(Qt::StrongFocus);
        // Must come before SetCellNumbersOnly, which compares this tag with CheckDigitCell to
        // choose the validator.
        cell->setProperty("Tag", i);
        SetCellNumbersOnly(cell, !anyCharacters_);
        cell->installEventFilter(this);
        // textChanged also fires when code sets the text, so muted_ is what separates a fill by
        // SetZipCodeStr from a change worth reporting.
        QObject::connect(cell, &QLineEdit::textChanged, this, [this, cell] {
            if (!muted_) CellChanged(cell);
        });
        cells_.push_back(cell);
        // StyleCell compares the index with the current CellCount, so during the build each new
        // cell counts as the last. The layout that follows styles the cells again with the full
        // count.
        StyleCell(cell, i);
        PrepareCell(cell);
        cell->setVisible(true);  // a panel already on screen shows new cells only when told
    }
    // Tab order follows the index.
    for (std::size_t i = 1; i < cells_.size(); ++i) QWidget::setTabOrder(cells_[i - 1], cells_[i]);
    // Puts the stored width back to 12 on each build; the next layout may replace it with a
    // computed one.
    SetZipCodeEditWidth(kCellWidth);
}

// Until clear runs, cells_ still holds pointers to deleted cells, so signals and the event filter
// are cut before each delete. The delete is immediate: a cell change handler must not cause a
// rebuild while its cell is still reporting.
void TPCustomZipCodeEdit::FreeCells() {
    for (TXEdit* cell : cells_) {
        cell->blockSignals(true);
        cell->removeEventFilter(this);
        delete cell;
    }
    cells_.clear();
}

// zipCodeStr_ keeps its text, but nothing here writes it into the new cells; a caller that wants
// it shown has to set it again.
void TPCustomZipCodeEdit::RebuildCells() {
    FreeCells();
    BuildCells();
    LayoutCells();
}

// Runs inside a Qt signal, through which an exception must not pass, so whatever the handler
// throws ends in the log.
void TPCustomZipCodeEdit::CellChanged(TXEdit* cell) {
    if (!cellChange_) return;
    try {
        cellChange_(cell);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("格子输入框"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("格子输入框"));
    }
}

void TPCustomZipCodeEdit::SetCellNumbersOnly(TXEdit* cell, bool on) {
    if (!cell) return;
    const bool checkDigit = cell->property("Tag").toInt() == CheckDigitCell();
    // The check-digit rule wins over the flag: cell 17 of an ID number keeps it even when all
    // cells are set to take any character.
    const TCellInput input = checkDigit ? TCellInput::CheckDigit : on ? TCellInput::Digits : TCellInput::Any;
    const QValidator* old = cell->validator();
    // The new validator goes in before the old one is deleted, so the cell never refers to a dead
    // one. QLineEdit does not delete a validator it gives up; without the delete they would pile
    // up until the cell dies.
    cell->setValidator(new TCellValidator(input, cell));
    delete old;
}

// False for the check-digit cell too, although it refuses most letters, and false for an index
// outside the row.
bool TPCustomZipCodeEdit::CellNumbersOnly(int index) const {
    const TXEdit* cell = GetCell(index);
    const auto* v = cell ? dynamic_cast<const TCellValidator*>(cell->validator()) : nullptr;
    return v && v->Input() == TCellInput::Digits;
}

TXEdit* TPCustomZipCodeEdit::GetCell(int index) const {
    if (index < 0 || index >= CellCount()) return nullptr;
    return cells_[static_cast<std::size_t>(index)];
}

QString TPCustomZipCodeEdit::CellText(int index) const {
    const TXEdit* cell = GetCell(index);
    return cell ? cell->text() : QString();
}

QString TPCustomZipCodeEdit::GetCellsText(const QString& prefix) const {
    QString text = prefix;
    for (const TXEdit* cell : cells_) text += cell->text();
    return text;
}

void TPCustomZipCodeEdit::ClearCells() {
    // The former value is put back rather than false, because SetZipCodeStr calls this while
    // already muted and must stay muted for the fill that follows.
    const bool wasMuted = std::exchange(muted_, true);
    for (TXEdit* cell : cells_) cell->clear();
    muted_ = wasMuted;
}

void TPCustomZipCodeEdit::SetZipCodeStr(const QString& text) {
    zipCodeStr_ = text;
    const bool wasMuted = std::exchange(muted_, true);
    // Restores the flag on every way out, including the early return for an empty text.
    struct Unmute {
        bool& flag;
        bool value;
        ~Unmute() { flag = value; }
    } unmute{muted_, wasMuted};
    ClearCells();
    if (text.isEmpty()) return;
    // By characters, so that a pair of surrogates stays in one cell.
    const QStringList characters = CharactersOf(text, CellCount());
    // CharactersOf was limited to CellCount, so k stays inside the row: "1234567" on six cells
    // fills 1 to 6 and drops the 7, while zipCodeStr_ keeps all seven.
    for (qsizetype k = 0; k < characters.size(); ++k) cells_[static_cast<std::size_t>(k)]->setText(characters.at(k));
}

bool TPCustomZipCodeEdit::SetZipCodeEditWidth(int width) {
    if (!Accepted(FitsExtent(width), ClassName(), "ZipCodeEditWidth", width)) return false;
    zipCodeEditWidth_ = width;
    ApplyCellWidth();
    update();
    return true;
}

void TPCustomZipCodeEdit::ApplyCellWidth() {
    const int w = gridStyle_ ? zipCodeEditWidth_ : kCellWidth;
    for (TXEdit* cell : cells_) cell->resize(w, kCellHeight);
}

// Empty and non-numeric cells are passed over like zeros: the cells "", "0", "5", "0" give 2.
int TPCustomZipCodeEdit::FirstNonZeroCell() const {
    for (int i = 0; i < CellCount(); ++i)
        if (const auto v = IntegerOf(CellText(i)); v && *v > 0) return i;
    return -1;
}

std::optional<TCurrency> TPCustomZipCodeEdit::GetCellsAmount() const {
    // In ten-thousandths: fen 100, jiao 1000, yuan 10000, then ten times more a cell.
    constexpr __int128 kMax = std::numeric_limits<std::int64_t>::max();
    __int128 sum = 0;
    __int128 weight = 100;
    // Six cells "", "", "1", "2", "3", "4" add 400 + 3000 + 20000 + 100000 = 123400
    // ten-thousandths, which is 12.34.
    for (int i = CellCount() - 1; i >= 0; --i) {
        if (const auto v = IntegerOf(CellText(i)); v && *v != 0) {
            // Tested only for a non-zero cell, so blanks or zeros far to the left of a long row do
            // not spoil the amount.
            if (weight > kMax) return std::nullopt;
            // Neither factor exceeds 2^63 in size, so the product fits in 128 bits and the range
            // can be tested after the addition, before the cast to 64 bits.
            sum += static_cast<__int128>(*v) * weight;
            if (sum > kMax || sum < -kMax) return std::nullopt;
        }
        // The weight stops at 10^19, the first power of ten above the 64-bit maximum, so it cannot
        // overflow however many cells follow.
        if (weight <= kMax) weight *= 10;
    }
    return TCurrency::FromRaw(static_cast<std::int64_t>(sum));
}

// " -5" reads as a number; "", "+" and "5 " do not, since a digit must follow the sign and no
// trailing blank is allowed.
bool TPCustomZipCodeEdit::ReadsAsInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9')) return false;
    return true;
}

std::optional<qint64> TPCustomZipCodeEdit::IntegerOf(const QString& text) {
    // toLongLong alone would also accept trailing blanks, so the stricter test comes first. It can
    // still fail afterwards on too many digits, as with 9223372036854775808.
    if (!ReadsAsInteger(text)) return std::nullopt;
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// ---- Layout and look -----------------------------------------------------------------------

int TPCustomZipCodeEdit::GetLayoutWidth() const {
    // Goes by the buttonVisible_ flag, not by what is on screen. At the initial width of 284 this
    // gives 263 with the 20-pixel button and 283 without.
    return buttonVisible_ ? width() - button_->width() - 1 : width() - 1;
}

// Only stores the numbers; they count from the next layout, so a derived edit sets them before
// FinishCreation.
void TPCustomZipCodeEdit::SetLayoutNumbers(int leftMargin, int extraSlots, int minimumSlots) {
    leftMargin_ = leftMargin;
    extraSlots_ = extraSlots;
    minimumSlots_ = minimumSlots;
}

void TPCustomZipCodeEdit::StyleCell(TXEdit* cell, int index) const {
    QColor back = QColorOfColor(clInfoBk, cell->palette());
    const int count = CellCount();
    if (colorLastTwo_ && (index == count - 1 || index == count - 2)) back = QColorOfColor(kLastTwoColor);
    // Comes last so that white replaces the last-two colour when both flags are on.
    if (gridStyle_) back = Qt::white;
    QPalette p = cell->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, QColorOfColor(fontColor_, p));
    cell->setPalette(p);
    cell->setFont(font_);
}

// Works out positions afresh from the panel's size. With two or more cells, or in the grid style,
// it also stores a computed width, replacing one given through ZipCodeEditWidth.
void TPCustomZipCodeEdit::LayoutCells() {
    const int w = GetLayoutWidth();
    if (!buttonVisible_) button_->hide();
    button_->move(w, button_->y());
    const int count = CellCount();
    // A row shorter than the minimum keeps the wider spacing: four cells with a minimum of six
    // stand as the first four of six.
    const int slotCount = std::max(count + extraSlots_, minimumSlots_);
    if (slotCount > 0) {
        // At width 284 without the button, w is 283 and six slots give a step of 46.83, so the
        // cells start at 4, 50, 97, 144, 191 and 238. Truncating i * step, not the step itself,
        // keeps rounding from adding up.
        const double step = (100.0 / slotCount) * ((w - 2) / 100.0);
        for (int i = 0; i < count; ++i) {
            TXEdit* cell = cells_[static_cast<std::size_t>(i)];
            const int left = static_cast<int>(std::trunc(i * step)) + leftMargin_;
            const int top = topAligned_ ? 1 : std::max(height() - kCellHeight, 0) / 2;
            cell->move(left, top);
            StyleCell(cell, i);
        }
        // The plain formula needs two cells; with fewer the width stays.
        if (gridStyle_)
            SetZipCodeEditWidth(std::max(static_cast<int>(std::trunc(step - 3)), 0));
        else if (count >= 2)
            SetZipCodeEditWidth(std::max((w - 5) / (count - 1), 0));
    }
    // Covers the cases above that set no width or had it refused; the cells then still get a size
    // that fits the style.
    ApplyCellWidth();
    button_->move(button_->x(), (height() - button_->height()) / 2);
    if (buttonVisible_) button_->show();
    // Comes after the cells and the button have their places, so an override can position things
    // by them.
    CellsPlaced();
    update();
}

// Changes the widths at once; the backgrounds and the grid spacing follow at the next layout.
void TPCustomZipCodeEdit::SetGridStyle(bool on) {
    gridStyle_ = on;
    ApplyCellWidth();
    update();
}

// Switching off changes just the flag, which BuildCells reads for new cells; existing cells keep
// their validators.
void TPCustomZipCodeEdit::SetAnyCharacters(bool on) {
    anyCharacters_ = on;
    if (on)
        for (TXEdit* cell : cells_) SetCellNumbersOnly(cell, false);
}

// Leaves buttonVisible_ as it is, so if that is on, the next layout shows the button again.
void TPCustomZipCodeEdit::HideButton() { button_->hide(); }

void TPCustomZipCodeEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutCells();
}

void TPCustomZipCodeEdit::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    LayoutCells();
}

void TPCustomZipCodeEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), Qt::white);
    painter.setPen(gridStyle_ ? QColorOfColor(clGray) : QColor(Qt::black));
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w - 1, 0, w - 1, h);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    if (!gridStyle_) return;
    // The separators of an amount whose last two cells are jiao and fen: red before the
    // jiao cell, black before every third integer digit, light grey elsewhere.
    const int last = CellCount() - 1;
    // With 11 cells, last is 10: the red line stands before cell 9 and black ones before cells 6
    // and 3, which groups the integer cells 0 to 8 in threes. Cell 0 needs no separator, as the
    // panel's frame is there.
    for (int i = last; i >= 1; --i) {
        QColor colour = QColorOfColor(0xD8D8D8);
        if (i == last - 1)
            colour = Qt::red;
        else if (i < last - 1 && (last - i - 1) % 3 == 0)
            colour = Qt::black;
        painter.setPen(QPen(colour, 1, Qt::SolidLine));
        // One pixel left of cell i, in the gap kept free by the step - 3 width from the layout.
        const int x = cells_[static_cast<std::size_t>(i)]->x() - 1;
        painter.drawLine(x, 1, x, h - 1);
    }
}

// ---- Keys -------------------------------------------------------------------------------------

bool TPCustomZipCodeEdit::eventFilter(QObject* watched, QEvent* event) {
    // CellKeyPress sends the same event to the cell again, and it passes this filter a second
    // time; without the keyInCell_ test that would recurse without end.
    if (event->type() == QEvent::KeyPress && !keyInCell_) {
        auto* cell = dynamic_cast<TXEdit*>(watched);
        if (cell && std::find(cells_.begin(), cells_.end(), cell) != cells_.end())
            return CellKeyPress(cell, static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true when the cell must not get the event any more, false to leave it to normal
// handling. The caller has checked that the cell is in the row, so index is valid.
bool TPCustomZipCodeEdit::CellKeyPress(TXEdit* cell, QKeyEvent* event) {
    const int index = static_cast<int>(std::find(cells_.begin(), cells_.end(), cell) - cells_.begin());
    const int last = CellCount() - 1;
    int p = std::min(last, index);
    if (p < 1) p = 0;
    const bool backspace = event->key() == Qt::Key_Backspace;
    // The whole character code is compared: a character whose low byte happens to match
    // a digit or letter is none of them.
    const char32_t code = TypedCode(event);

    if (index == CheckDigitCell()) {
        // Keys that type nothing (arrows, Tab, shortcuts) stay the cell's own.
        if (backspace || code == 0 || IsControl(code)) return false;
        // Accepted characters are left to the cell in the normal way and the focus stays; others
        // are swallowed here.
        return !(IsDigit(code) || code == U'X' || code == U'x');
    }
    // Arrows, Tab, punctuation and other characters go to the cell as usual and do not move the
    // focus.
    if (!backspace && !IsDigit(code) && !IsLetter(code)) return false;
    // The key goes to the cell first, then the focus moves on.
    keyInCell_ = true;
    // sendEvent returns after the cell has handled the key, so the text is changed and the change
    // handler has run before the focus moves.
    QCoreApplication::sendEvent(cell, event);
    keyInCell_ = false;
    if (backspace) {
        // One Backspace both deletes in this cell and steps left; in cell 0 the focus stays.
        if (p - 1 >= 0) cells_[static_cast<std::size_t>(p - 1)]->setFocus(Qt::TabFocusReason);
    } else if (p < last && (IsDigit(code) || !CellNumbersOnly(index))) {
        // A letter a numbers-only cell refused leaves the focus where the operator is.
        cells_[static_cast<std::size_t>(p + 1)]->setFocus(Qt::TabFocusReason);
    }
    // The cell already has the key from sendEvent; returning false would deliver it twice.
    return true;
}
