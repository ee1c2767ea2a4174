/*
 * Keeps a row of one-character edits inside a panel, fills them from a text, reads them back as an
 * amount, and lays out and paints the row. RebuildCells must run once the derived object is
 * constructed, since the number of cells comes from a virtual method. Size, font and colour
 * changes end in LayoutCells, which places and styles the cells. Typing passes through the event
 * filter to the cell, whose textChanged signal leads to CellsChanged; SetZipCodeStr and ClearCells
 * block that signal.
 */
#include "elements/kinds/money/shared/MoneyCellEdit.h"

#include "elements/base/ElementRoutines.h"
#include "foundation/controls/XStandard.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

using C = TMoneyCellEdit;

bool IsDigitOrLatinLetter(const QString& text) {
    // Keys without a text, such as the arrows, fail here and so do not move the focus forward.
    if (text.size() != 1) return false;
    const char16_t c = text.at(0).unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A cell's text as a digit for the amount: 0 when it is not a number.
qint64 CellNumber(const QString& text) {
    if (!TMoneyCellEdit::ReadsAsInteger(text)) return 0;
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

}  // namespace

const TClassInfo& TMoneyCellEdit::StaticClassType() {
    // The ID setter is a lambda because SetControlId returns a bool, which is dropped here;
    // calling it through the object also keeps the virtual dispatch.
    static const TClassInfo info(
        "TMoneyCellEdit", "PMoneyCellEdit", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::CellTextStyle, &C::SetCellTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>("ZipCodeEditWidth", TypeInfoInteger(), &C::ZipCodeEditWidth, &C::SetZipCodeEditWidth),
            Published<C, QString>("ZipCodeStr", TypeInfoString(), &C::ZipCodeStr, &C::SetZipCodeStr),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, bool>("AsAddrPaser", TypeInfoBoolean(), &C::AsAddrPaser, &C::SetAsAddrPaser),
            Published<C, int>("PrintCellOffSetX", TypeInfoInteger(), &C::PrintCellOffSetX, &C::SetPrintCellOffSetX),
        });
    return info;
}

TMoneyCellEdit::TMoneyCellEdit(QWidget* parent) : TKivoElementControl<QWidget>(parent) {
    // The panel font of the forms the templates were made with; the cells copy it.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    setFont(f);
    setAutoFillBackground(false);
    resize(284, 30);
}

TMoneyCellEdit::~TMoneyCellEdit() = default;

// ---- Fields and font ------------------------------------------------------------------

void TMoneyCellEdit::SetZipCodeEditWidth(int width) {
    zipCodeEditWidth_ = width;
    // In the plain style the given width is stored but the cells still get 12. In the grid style a
    // negative width is stored as it is, while the cells get 0.
    const int shown = gridStyle_ ? std::max(width, 0) : kPlainCellWidth;
    for (TXEdit* cell : cells_) cell->resize(shown, kCellHeight);
    update();
}

void TMoneyCellEdit::SetFont(const QFont& value) {
    setFont(value);
    LayoutCells();
}

void TMoneyCellEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    LayoutCells();
}

// ---- Cells ----------------------------------------------------------------------------

TXEdit* TMoneyCellEdit::GetCell(int index) const {
    if (index < 0 || index >= CellCount()) return nullptr;
    return cells_[static_cast<size_t>(index)];
}

QString TMoneyCellEdit::CellText(int index) const {
    const TXEdit* cell = GetCell(index);
    return cell ? cell->text() : QString();
}

QString TMoneyCellEdit::GetCellsText(const QString& prefix) const {
    QString text = prefix;
    for (const TXEdit* cell : cells_) text += cell->text();
    return text;
}

void TMoneyCellEdit::FreeCells() {
    // Deleting a child widget also takes it out of its parent, so the panel will not delete it a
    // second time. The list is cleared afterwards to leave no dangling pointers for layout or
    // painting.
    for (TXEdit* cell : cells_) delete cell;
    cells_.clear();
}

void TMoneyCellEdit::BuildCells() {
    // A negative count is taken as 0. This method only appends, so the old cells must have been
    // freed before.
    const int count = std::max(GetCellCount(), 0);
    cells_.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* cell = new TXEdit(this);
        cell->move(0, 2);
        cell->setFont(font());
        // The validator limits typing only; setText bypasses it, so a filled cell can hold a
        // non-digit, which the amount counts as 0. The cell owns the validator.
        cell->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), cell));
        cell->setFrame(false);
        cell->setAlignment(Qt::AlignCenter);
        cell->setMaxLength(1);
        cell->resize(kPlainCellWidth, kCellHeight);
        cell->setFocusPolicy(Qt::StrongFocus);
        // CellKeyPress reads this index back to find the neighbours of the cell.
        cell->setProperty("Tag", i);
        cell->installEventFilter(this);
        QObject::connect(cell, &QLineEdit::textChanged, this, [this] {
            if (!muted_) CellsChanged();
        });
        // Works on the previous cell, because the new one is not in the list yet; pushing it first
        // would link it to itself.
        if (i > 0) QWidget::setTabOrder(cells_.back(), cell);
        cells_.push_back(cell);
        // Called after the push, so an override can already reach the cell through GetCell, and
        // before the cell is shown.
        PrepareCell(cell);
        cell->show();
    }
    SetZipCodeEditWidth(kPlainCellWidth);
}

void TMoneyCellEdit::RebuildCells() {
    FreeCells();
    BuildCells();
    LayoutCells();
}

void TMoneyCellEdit::ClearCells() {
    for (TXEdit* cell : cells_) {
        // Clearing would otherwise emit textChanged and reach CellsChanged as if the operator had
        // typed.
        const QSignalBlocker quiet(cell);
        cell->clear();
    }
}

void TMoneyCellEdit::SetZipCodeStr(const QString& text) {
    zipCodeStr_ = text;
    // Resets the flag on every way out of the method. It sets false rather than the earlier value,
    // so it is not meant to be nested.
    struct Mute {
        bool& flag;
        explicit Mute(bool& f) : flag(f) { flag = true; }
        ~Mute() { flag = false; }
    } mute(muted_);
    ClearCells();
    // Filling starts at the left: with three cells, "12345" shows 1, 2, 3, while "12" leaves the
    // last cell empty.
    const int n = std::min<qsizetype>(CellCount(), text.size());
    for (int k = 0; k < n; ++k) {
        const QSignalBlocker quiet(cells_[static_cast<size_t>(k)]);
        cells_[static_cast<size_t>(k)]->setText(text.mid(k, 1));
    }
}

bool TMoneyCellEdit::ReadsAsInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) ++i;
    // Marks where the digits start, so a lone sign or an empty text is rejected. " -5" passes; "5
    // " does not, because blanks are skipped only in front.
    const qsizetype digitsFrom = i;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9') ++i;
    // Eighteen digits always fit the 64-bit range the amounts are read in.
    return i == text.size() && i > digitsFrom && i - digitsFrom <= 18;
}

int TMoneyCellEdit::FirstNonZeroCell() const {
    // Empty cells, zeros and non-numbers are passed over alike: for empty, "0", "5" the result is
    // 2.
    for (int i = 0; i < CellCount(); ++i)
        if (CellNumber(CellText(i)) > 0) return i;
    return -1;
}

TCurrency TMoneyCellEdit::GetCellsAmount() const {
    // Whole fen are counted as integers, so no rounding is needed on the way. Cells hold
    // one digit each; sixteen of them stay far inside the currency's range.
    constexpr int kMaxDigits = 16;
    qint64 fen = 0;
    qint64 weight = 1;
    // Runs from the last cell leftwards, with the weight growing tenfold per cell. Cells 1 2 3 4 5
    // give 12345 fen, hence raw 1234500, which is 123.45 yuan. With more than sixteen cells the
    // leftmost ones are not counted.
    for (int i = CellCount() - 1, j = 0; i >= 0 && j < kMaxDigits; --i, ++j) {
        fen += std::min<qint64>(CellNumber(CellText(i)), 9) * weight;
        weight *= 10;
    }
    return TCurrency::FromRaw(fen * 100);
}

// ---- Layout -----------------------------------------------------------------------------

void TMoneyCellEdit::SetGridStyle(bool on) {
    // Cell colours and widths follow at the next LayoutCells; nothing is laid out here.
    gridStyle_ = on;
    if (on) setAutoFillBackground(false);
}

void TMoneyCellEdit::SetLayoutNumbers(int leftMargin, int extraSlots, int minimumSlots) {
    // These three numbers are only stored; LayoutCells applies them the next time it runs.
    leftMargin_ = leftMargin;
    extraSlots_ = extraSlots;
    minimumSlots_ = minimumSlots;
}

void TMoneyCellEdit::StyleCell(TXEdit* cell, int index) const {
    // Later choices override earlier ones: the grid style's white wins over the colour of the last
    // two cells.
    TColor back = clInfoBk;
    if (colorLastTwo_ && index >= CellCount() - 2) back = kLastTwoColor;
    if (gridStyle_) back = clWhite;
    // Starts from the cell's own palette so that only the two roles set here change.
    QPalette p = cell->palette();
    p.setColor(QPalette::Base, QColorOfColor(back, p));
    p.setColor(QPalette::Text, QColorOfColor(fontColor_, p));
    cell->setPalette(p);
    cell->setFont(font());
}

void TMoneyCellEdit::LayoutCells() {
    const int w = GetLayoutWidth();
    const int n = CellCount();
    // The floor of 1 keeps the division below valid when there are no cells and both slot numbers
    // are 0.
    const int slotCount = std::max({n + extraSlots_, minimumSlots_, 1});
    // With the default layout width of 283 and ten slots the step is 28.1, so cell 3 starts at 84
    // plus the left margin of 4, at 88. Multiplying before truncating keeps rounding errors from
    // adding up along the row.
    const double step = (100.0 / slotCount) * ((w - 2) / 100.0);
    for (int i = 0; i < n; ++i) {
        TXEdit* cell = cells_[static_cast<size_t>(i)];
        const int left = static_cast<int>(std::trunc(i * step)) + leftMargin_;
        const int top = topAligned_ ? 1 : std::max(height() - kCellHeight, 0) / 2;
        cell->move(left, top);
        StyleCell(cell, i);
    }
    // The grid style leaves three pixels of each step for the separator: a step of 28.1 gives
    // cells 25 wide. The plain style only records a width, and needs two cells to avoid dividing
    // by zero.
    if (gridStyle_)
        SetZipCodeEditWidth(static_cast<int>(std::trunc(step - 3)));
    else if (n >= 2)
        SetZipCodeEditWidth((w - 5) / (n - 1));
    // Comes after the widths are final, so an override can place its own widgets beside the cells.
    CellsPlaced();
    update();
}

void TMoneyCellEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutCells();
}

// ---- Painting -------------------------------------------------------------------------

void TMoneyCellEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    auto frame = [&] {
        painter.drawLine(0, 0, 0, h);
        painter.drawLine(0, 0, w, 0);
        // Drawn at w - 1 and h - 1, as the last pixel column and row inside the widget.
        painter.drawLine(w - 1, 0, w - 1, h);
        painter.drawLine(0, h - 1, w - 1, h - 1);
    };
    if (!gridStyle_) {
        // The brush is clear: the page shows through, inside a black frame.
        painter.setPen(QColor(Qt::black));
        frame();
        return;
    }
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(Qt::gray));
    frame();
    const int last = CellCount() - 1;
    // Each line stands to the left of cell i, so cell 0 gets none. With ten cells the line before
    // cell 8 is red, those before 5 and 2 are black, and the others are grey.
    for (int i = last; i >= 1; --i) {
        QColor color(0xD8, 0xD8, 0xD8);
        if (i == CellCount() - 2)
            color = Qt::red;
        else if (i < CellCount() - 2 && (last - i - 1) % 3 == 0)
            color = Qt::black;
        painter.setPen(QPen(color, 1, Qt::SolidLine));
        // Taken from the cell's present position, so the lines fit only after LayoutCells has
        // placed the cells.
        const int x = cells_[static_cast<size_t>(i)]->x() - 1;
        painter.drawLine(x, 1, x, h - 1);
    }
}

// ---- Typing ---------------------------------------------------------------------------

bool TMoneyCellEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* cell = qobject_cast<TXEdit*>(watched)) {
            CellKeyPress(cell, event);
            // The key has already been given to the cell, so it is swallowed here; passing it on
            // would make the cell handle it twice.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Calls the cell's event method directly, which does not pass through the event filter again.
// CellsChanged can run inside that call, while the cell and the indexes are still in use, so an
// override must not rebuild the cells there.
void TMoneyCellEdit::CellKeyPress(TXEdit* cell, QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int last = CellCount() - 1;
    int p = std::min(last, cell->property("Tag").toInt());
    if (p < 1) p = 0;
    const bool forward = IsDigitOrLatinLetter(key->text());
    const bool back = key->key() == Qt::Key_Backspace;
    // The cell takes the key first; the focus moves afterwards.
    cell->event(event);
    // In the last cell a typed character leaves the focus where it is, as Backspace does in the
    // first.
    if (forward && p < last)
        cells_[static_cast<size_t>(p + 1)]->setFocus();
    else if (back && p - 1 >= 0)
        cells_[static_cast<size_t>(p - 1)]->setFocus();
}
