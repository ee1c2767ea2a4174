/*
 * Gathers what an element control contributes to a print job, together with small font, caption
 * and date helpers. NewElementPrintItem leads the print part: it reaches the design object through
 * queryFace, lets FillPrintItemHeader write the fixed part, then adds the rectangles from
 * ElementControlRect and ElementPageRect. The header step zeroes the fixed part, so it has to run
 * before the other fields are set. The two FormatEnglishDate overloads end in the one for QDate,
 * which alone picks the fallback text.
 */
#include "elements/base/ElementRoutines.h"

#include "elements/base/ElementRegistry.h"

#include <QWidget>

void SetFontBoldFlag(QFont& font, bool flag) {
    // QFont marks an attribute as explicitly set even when the value stays the same, and such an
    // attribute no longer follows an inherited font. The test avoids that here and in the three
    // routines below.
    if (font.bold() != flag) font.setBold(flag);
}
void SetFontItalicFlag(QFont& font, bool flag) {
    if (font.italic() != flag) font.setItalic(flag);
}
void SetFontUnderlineFlag(QFont& font, bool flag) {
    if (font.underline() != flag) font.setUnderline(flag);
}
void SetFontStrikeOutFlag(QFont& font, bool flag) {
    if (font.strikeOut() != flag) font.setStrikeOut(flag);
}

void FillPrintItemHeader(TPrintItem* item, IKIVODesign* design) {
    if (!item) return;
    // The item only ever grows here. A larger one keeps its size and the bytes after the fixed
    // part, because the zero fill stops at FixedSize.
    if (item->Size() < TPrintItem::FixedSize) item->Resize(TPrintItem::FixedSize);
    item->Zero(0, TPrintItem::FixedSize);
    item->SetI32(TPrintItem::OffHeaderSize, static_cast<std::int32_t>(TPrintItem::FixedSize));
    item->SetI16(TPrintItem::OffFormatMajor, 1);
    item->SetI16(TPrintItem::OffFormatMinor, 0);
    IKIVOTextDesign* text = queryFace<IKIVOTextDesign>(design);
    // Without the text face the font fields stay at the zeros written above; size and format are
    // already in place.
    if (!text) return;
    item->SetFontName(text->GetFontName());
    item->SetFontSize(text->GetFontSize());
    item->SetFontBold(text->GetFontBold());
    item->SetFontItalic(text->GetFontItalic());
    item->SetFontUnderline(text->GetFontUnderLine());
    item->SetFontStrikeOut(text->GetFontStrikeOut());
    const TColor color = text->GetFontColor();
    item->SetFontColor(color == clWindowText || color == 0 ? 0 : color);
}

TRect ElementPageRect(const QWidget* control, bool noRotate, int dx, int dy) {
    TRect r;
    if (!control || !control->parentWidget()) return r;
    const QWidget* page = control->parentWidget();
    const int left = control->x();
    const int top = control->y();
    const int width = control->width();
    const int height = control->height();
    r = {left + dx, top + dy, left + width + dx, top + height + dy};
    if (noRotate) return r;
    // The faces are asked of a const control: asking changes nothing but may create the
    // design object on first use.
    auto* element = queryFace<IKIVOElment>(const_cast<QWidget*>(control));
    IKIVOFontDesign* font = element ? queryFace<IKIVOFontDesign>(element->GetDesign()) : nullptr;
    if (!font) return r;
    // Integer division groups the angles: 900 to 1799 take case 1, 1800 to 2699 case 2 and 2700 to
    // 3599 case 3. Anything else keeps the unturned rectangle.
    switch (font->GetFontExtStyle() / 900) {
    // Width and height change places. On a page 800 wide, an element at (100, 50) sized 200 by 30
    // gives, with dy 0, Left 50, Top 800 - 100 - 200 = 500, Right 80 and Bottom 700.
    case 1:
        r.Left = top + dy;
        r.Top = page->width() - left - width;
        r.Right = top + height + dy;
        r.Bottom = r.Top + width;
        break;
    case 2:
        r.Left = left;
        r.Top = page->height() - top - height;
        r.Right = left + width;
        r.Bottom = r.Top + height;
        break;
    // The same element on a page 1000 high gives Left 1000 - 50 - 30 = 920, Top 100, Right 950 and
    // Bottom 300.
    case 3:
        r.Left = page->height() - top - height;
        r.Top = left;
        r.Right = r.Left + height;
        r.Bottom = r.Top + width;
        break;
    default: break;
    }
    return r;
}

TRect ElementControlRect(const QWidget* control) {
    if (!control) return {};
    // Right and Bottom lie one past the last pixel, unlike QRect::right(): x 10 and width 20 give
    // 30.
    return {control->x(), control->y(), control->x() + control->width(), control->y() + control->height()};
}

std::unique_ptr<TPrintItem> NewElementPrintItem(QWidget* control, int kind, qsizetype payloadSize) {
    auto* element = queryFace<IKIVOElment>(control);
    if (!element) return nullptr;
    auto item = std::make_unique<TPrintItem>(payloadSize);
    IKIVODesign* design = element->GetDesign();
    FillPrintItemHeader(item.get(), design);
    item->SetDataSize(static_cast<std::int32_t>(item->Size() - TPrintItem::FixedSize));
    item->SetControlRect(ElementControlRect(control));
    item->SetRotated(true);
    // A design object without the font face leaves the angle at the zero from the header fill,
    // while Rotated is set either way.
    if (IKIVOFontDesign* font = queryFace<IKIVOFontDesign>(design)) item->SetAngle(font->GetFontExtStyle());
    item->SetKind(kind);
    item->SetPlacedRect(ElementPageRect(control, false, 0, 0));
    item->SetHasHAlign(true);
    if (design) item->SetHAlign(design->GetTextStyle());
    return item;
}

void SetPaperIndexStub(TPersistent*, int) {}

int GetPaperIndexStub(const TPersistent*) { return 0; }

QString ElementCaption(const QString& kindCaption, const QWidget* control) {
    if (!control) return kindCaption;
    // For class "TLabel" and name "Label12" this is 6 - 1 = 5, and mid(5) yields "12". An empty
    // class name would give -1, so the next line clamps it and takes the whole name.
    const qsizetype from = ElementClassName(control).size() - 1;  // position Length(class name), from 1
    return kindCaption + control->objectName().mid(from < 0 ? 0 : from);
}

const QStringList& EnglishMonthNames() {
    static const QStringList names = {
        QStringLiteral("January"),   QStringLiteral("February"), QStringLiteral("March"),    QStringLiteral("April"),
        QStringLiteral("May"),       QStringLiteral("June"),     QStringLiteral("July"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("October"),  QStringLiteral("November"), QStringLiteral("December"),
    };
    return names;
}

QString FormatEnglishDate(bool flag, const QDate& date) {
    if (!flag || !date.isValid()) return QString::fromLatin1(EnglishDateFallback);
    // The validity test above keeps month() within 1 to 12, so the list index stays within 0 to
    // 11.
    return QStringLiteral("%1-%2-%3")
        .arg(QString::number(date.year()), EnglishMonthNames().at(date.month() - 1), QString::number(date.day()));
}

QString FormatEnglishDate(bool flag, const QDateTime& moment) {
    // An invalid moment is handed on as an invalid date, which leads to the fallback text.
    return FormatEnglishDate(flag, moment.isValid() ? moment.date() : QDate());
}
