/*
 * Shows a date as three drop-down lists with unit labels and a button for today, and passes each
 * new date on to the elements that follow it. A date set from code or by the button goes through
 * SetDate, a choice in a list through ListChosen; both end in UpdateSubscribers. The lists hold
 * the current selection, while shown_ keeps the last valid date so that a bad choice can be
 * undone. Links between elements are kept as IDs on both sides, the follower's linkId_ and the
 * leader's subscribers_, and linking, renaming and destruction must change both. Changes of style
 * or font recompute the widths before the parts are laid out, since layout reads the stored
 * widths.
 */
#include "elements/kinds/date/PDateEdit.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/date/DateEditClock.h"
#include "elements/kinds/date/PDateEditDesigned.h"
#include "elements/kinds/date/PDateEditPrintData.h"
#include "elements/reflection/Reflection.h"
#include "elements/text/TextMeasure.h"
#include "elements/values/DelphiValues.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <exception>

using namespace property_limits;

namespace {

using C = TPCustomDateEdit;

constexpr int kYearEntries = 101;
// Floor for the first year that FillLists offers; earlier years enter the list only when
// SelectDate has to show one.
constexpr int kLowestFirstYear = 2000;
constexpr int kButtonSize = 20;
constexpr int kUnitWidth = 20;
// A drop-down list is never lower than with the stock font.
constexpr int kMinListHeight = 21;

// Stands for a selection that cannot be read as a date, so Date() returns a valid QDate even then.
// Callers cannot tell it from a real choice of 1 January 1900.
const QDate& UnreadableDate() {
    static const QDate day(1900, 1, 1);
    return day;
}

// Hints of the three lists after a valid choice.
constexpr std::array<const char16_t*, DatePartCount> kHintUnits = {u"年", u"月", u"日"};

void LogFollowError(const QString& what, const std::exception* error) {
    LogException(error, QStringLiteral("日期输入控件关联: %1").arg(what));
}

// Runs one step of following; what it raises is logged and goes no further.
template <class Step>
void Guarded(const QString& what, Step step) {
    // The destructor also runs its follower loop through here, where an escaping exception would
    // end the program. Elsewhere it keeps one failing element from stopping the others.
    try {
        step();
    } catch (const std::exception& e) {
        LogFollowError(what, &e);
    } catch (...) {
        LogFollowError(what, nullptr);
    }
}

TPropInfo OffSetProperty(const char* name, TDatePart part) {
    // The accessors capture the part, so the three offset properties share one getter and one
    // setter. SetOffSet's result is dropped here: a refused value simply leaves the property as it
    // was.
    return Published<C, int>(
        name, TypeInfoInteger(), [part](const C& c) { return c.OffSet(part); },
        [part](C& c, int v) { c.SetOffSet(part, v); });
}

TPropInfo PrintPartProperty(const char* name, TDatePart part) {
    return Published<C, bool>(
        name, TypeInfoBoolean(), [part](const C& c) { return c.PrintPart(part); },
        [part](C& c, bool v) { c.SetPrintPart(part, v); });
}

TPropInfo AppendProperty(const char* name, TDatePart part) {
    return Published<C, QString>(
        name, TypeInfoString(), [part](const C& c) { return c.AppendText(part); },
        [part](C& c, const QString& v) { c.SetAppendText(part, v); });
}

// Link is of the class that publishes it: its descriptor is made from the address of
// the class table being built, since asking that table for its own would recurse.
TPropInfo LinkProperty(const TClassInfo* self) {
    static const TTypeInfo type =
        TTypeInfo::Class(QStringLiteral("TPCustomDateEdit"), QStringLiteral("PDateEdit"), self);
    // No setter is passed, so the link is published for reading; code establishes it through
    // SetDateLinkId.
    return Published<C, TPCustomDateEdit*>("Link", type, &C::Link);
}

}  // namespace

const TClassInfo& TPCustomDateEdit::StaticClassType() {
    // Setters go through the element's own methods, so a value written by reflection has the same
    // effects as a call. Writing Date notifies the followers, and writing ID also renames the
    // element in its leader and followers.
    static const TClassInfo info(
        "TPCustomDateEdit", "PDateEdit", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, TKIVODS>("DateStyle", TypeInfoTKIVODS(), &C::DateStyle, &C::SetDateStyle),
            Published<C, double>(
                "Date", TypeInfoTDate(), [](const C& c) { return DateTimeOfQDate(c.Date()); },
                [](C& c, double v) { c.SetDate(QDateTimeOfDateTime(v).date()); }),
            OffSetProperty("OffSetYear", TDatePart::Year),
            OffSetProperty("OffSetMonth", TDatePart::Month),
            OffSetProperty("OffSetDay", TDatePart::Day),
            Published<C, bool>("BoNow", TypeInfoBoolean(), &C::BoNow, &C::SetBoNow),
            Published<C, bool>("ShowNowBtn", TypeInfoBoolean(), &C::ShowNowBtn, &C::SetShowNowBtn),
            LinkProperty(&info),
            Published<C, QString>("DateLinkId", TypeInfoString(), &C::DateLinkId),
            Published<C, bool>("ShowDateTimeLabel", TypeInfoBoolean(), &C::ShowDateTimeLabel, &C::SetShowDateTimeLabel),
            Published<C, bool>("BoShortYear", TypeInfoBoolean(), &C::BoShortYear, &C::SetBoShortYear),
            PrintPartProperty("BoPrintYear", TDatePart::Year),
            PrintPartProperty("BoPrintMonth", TDatePart::Month),
            PrintPartProperty("BoPrintDay", TDatePart::Day),
            AppendProperty("AppendYear", TDatePart::Year),
            AppendProperty("AppendMonth", TDatePart::Month),
            AppendProperty("AppendDay", TDatePart::Day),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

const TClassInfo& TKIVODateEdit::StaticClassType() {
    static const TClassInfo info("TKIVODateEdit", "PrintControls", &TPCustomDateEdit::StaticClassType(), {});
    return info;
}

TPCustomDateEdit::TPCustomDateEdit(QWidget* parent) : TKivoElementControl<QWidget>(parent) {
    // Lists and labels must exist before the font, style and layout calls below, because those
    // reach into every slot of both arrays.
    for (TDatePart part : AllDateParts) {
        auto* list = new QComboBox(this);
        list->setEditable(false);
        list->setFocusPolicy(Qt::StrongFocus);
        // Only the operator's choice counts as a change; the element's own selections
        // are not choices.
        QObject::connect(list, &QComboBox::activated, list, [this](int) { ListChosen(); });
        lists_[Slot(part)] = list;
        auto* unit = new QLabel(this);
        unit->hide();
        units_[Slot(part)] = unit;
    }
    lists_[Slot(TDatePart::Month)]->move(80, 0);
    lists_[Slot(TDatePart::Day)]->move(140, 0);

    nowButton_ = new QPushButton(QStringLiteral("今"), this);
    nowButton_->setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    nowButton_->setToolTip(QStringLiteral("设置为今天"));
    nowButton_->resize(kButtonSize, kButtonSize);
    // Going through SetDate makes the button notify followers just as a choice in a list does.
    QObject::connect(nowButton_, &QPushButton::clicked, nowButton_, [this] { SetDate(DateEditToday()); });

    resize(284, 30);
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPointSize(9);
    SetFontColor(clBlack);
    setFont(font_);
    // Fills the lists, sets the unit texts and selects a date, using the font assigned above to
    // measure the widths.
    SetDateStyle(DSCNNum);
    // From here on resizeEvent may lay out the parts; an earlier event could meet widgets that do
    // not exist yet.
    created_ = true;
    LayoutParts();
}

TPCustomDateEdit::~TPCustomDateEdit() {
    // Neither side keeps a name of the other once this element is gone: the element
    // followed forgets this one, and the followers lose their link.
    Unsubscribe(linkId_, GetID());
    // The ID is taken once, before the loop, and compared without regard to case, as in the
    // subscriber list. A follower that has since been linked elsewhere keeps its newer link.
    const QString id = GetID();
    Guarded(QStringLiteral("destroy"), [&] {
        ForEachFollower([&](TPCustomDateEdit& follower) {
            if (follower.linkId_.compare(id, Qt::CaseInsensitive) == 0) follower.linkId_.clear();
        });
    });
}

std::unique_ptr<TKivoBaseDesigned> TPCustomDateEdit::CreateDesign() {
    return std::make_unique<TPDateEditDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TPCustomDateEdit::CreatePrintData() {
    return std::make_unique<TPDateEditPrintData>(this);
}

void TPCustomDateEdit::RefreshView() {
    setFont(font_);
    // Widths come first because LayoutParts places the lists and their unit labels from widths_.
    ApplyWidths();
    LayoutParts();
    update();
}

// ---- Look -------------------------------------------------------------------------------

void TPCustomDateEdit::SetFont(const QFont& font) {
    font_ = font;
    setFont(font_);
    ApplyWidths();
    LayoutParts();
}

void TPCustomDateEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    QPalette p = palette();
    const QColor shown = QColorOfColor(color);
    // paintEvent takes WindowText for the frame and the unit texts; the child widgets inherit the
    // palette from this element.
    p.setColor(QPalette::WindowText, shown);
    p.setColor(QPalette::Text, shown);
    p.setColor(QPalette::ButtonText, shown);
    setPalette(p);
}

// ---- Style and lists --------------------------------------------------------------------

void TPCustomDateEdit::SetDateStyle(TKIVODS style) {
    // FillLists empties the lists and with them the selection, so the date to restore comes from
    // shown_ and not from Date(). Restoring it with SelectDate leaves the followers alone, as the
    // date has not changed; the branch that takes today's date does notify them.
    const QDate kept = shown_;
    style_ = DateStyleRow(style).Style;  // a value outside the enumeration is the first style
    ApplyWidths();
    FillLists();
    for (TDatePart part : AllDateParts) units_[Slot(part)]->setText(QString::fromUtf16(Row().Unit[Slot(part)]));
    // The date stays what it was; a new element shows today.
    if (boNow_ || !kept.isValid())
        SetDate(DateEditToday());
    else
        SelectDate(kept);
    LayoutParts();
}

void TPCustomDateEdit::FillLists() {
    // The range starts three years back but not before 2000. With today in 2025 the list runs from
    // 2022 to 2122; in 2001 the start would be 1998 and is raised to 2000, giving 2000 to 2100.
    const int thisYear = DateEditToday().year();
    const int baseYear = thisYear < 1904 ? 1900 : thisYear - 3;
    const int firstYear = std::max(baseYear, kLowestFirstYear);
    const TDateStyleRow& row = Row();
    QComboBox* years = lists_[Slot(TDatePart::Year)];
    QComboBox* months = lists_[Slot(TDatePart::Month)];
    QComboBox* days = lists_[Slot(TDatePart::Day)];
    for (QComboBox* list : lists_) list->clear();
    // Each entry carries its number as item data. Selecting and reading use that number, so the
    // wording of a style does not have to be parsed back.
    for (int y = firstYear; y < firstYear + kYearEntries; ++y)
        years->addItem(row.EntryText[Slot(TDatePart::Year)](y), y);
    for (int m = 1; m <= 12; ++m) months->addItem(row.EntryText[Slot(TDatePart::Month)](m), m);
    // Days run to 31 whatever the month, so combinations such as 31 April can be chosen;
    // ListChosen turns them down.
    for (int d = 1; d <= 31; ++d) days->addItem(row.EntryText[Slot(TDatePart::Day)](d), d);
}

void TPCustomDateEdit::ApplyWidths() {
    for (TDatePart part : AllDateParts) widths_[Slot(part)] = DateListWidth(Row(), part, font_);
}

// A text height of 16 gives 24 pixels; a text height of 12 would give 20 and is raised to 21.
int TPCustomDateEdit::ListHeight() const { return std::max(kMinListHeight, DesignTextHeight(font_) + 8); }

void TPCustomDateEdit::LayoutParts() {
    const int listHeight = ListHeight();
    // The lists sit three pixels above the bottom edge: a height of 30 and a list height of 21
    // give a top of 6. An element no higher than its lists starts them at -3.
    const int top = height() > listHeight ? height() - listHeight - 3 : -3;
    const int unitHeight = DesignTextHeight(font_);
    for (TDatePart part : AllDateParts) {
        const size_t i = Slot(part);
        // The percentage applies to the width less 5 pixels. At width 284 a position of 33 gives
        // 92.07, cut to 92; with no offset and the extra pixel for a month, the list starts at 93.
        const double place = (width() - 5) / 100.0 * Row().Position[i];
        const int left = static_cast<int>(std::trunc(place)) + offsets_[i] + (part == TDatePart::Year ? 2 : 1);
        lists_[i]->setGeometry(left, top, widths_[i], listHeight);
        // The unit label directly follows its list, so an offset or a wider list moves both
        // together.
        units_[i]->setGeometry(left + widths_[i], top + 3, kUnitWidth, unitHeight);
    }
    nowButton_->setGeometry(width() - kButtonSize - 2, top + 2, kButtonSize, kButtonSize);
}

void TPCustomDateEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (created_) LayoutParts();
}

void TPCustomDateEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    // Position and text are read from the label widgets, so painting relies on LayoutParts and
    // SetDateStyle having set them.
    for (const QLabel* unit : units_)
        painter.drawText(QRect(unit->x() + 1, unit->y(), unit->width(), unit->height()), Qt::AlignLeft | Qt::AlignTop,
                         unit->text());
}

// ---- Date ---------------------------------------------------------------------------------

int TPCustomDateEdit::SelectedNumber(TDatePart part) const {
    const QComboBox* list = lists_[Slot(part)];
    // A list without a selection counts as 1, which keeps the number usable in a QDate.
    if (list->currentIndex() < 0) return 1;
    return list->currentData().toInt();
}

QDate TPCustomDateEdit::Date() const {
    // Checked first because SelectedNumber reports a missing selection as 1, which would otherwise
    // pass for a real January or first day.
    for (const QComboBox* list : lists_)
        if (list->currentIndex() < 0) return UnreadableDate();
    const QDate date(SelectedNumber(TDatePart::Year), SelectedNumber(TDatePart::Month), SelectedNumber(TDatePart::Day));
    return date.isValid() ? date : UnreadableDate();
}

// Expects a valid date. It moves the lists and records the date in shown_ but tells no follower,
// which makes it the way to restore a date without starting a new round of updates.
void TPCustomDateEdit::SelectDate(const QDate& date) {
    QComboBox* years = lists_[Slot(TDatePart::Year)];
    int at = years->findData(date.year());
    if (at < 0) {
        // Entries run in ascending order; the new year goes where it belongs.
        at = 0;
        while (at < years->count() && years->itemData(at).toInt() < date.year()) ++at;
        // A year outside the filled range is added once and stays until the lists are filled
        // again. With entries from 2022 on, 1998 goes in at index 0; 2130 goes after the last
        // entry.
        years->insertItem(at, Row().EntryText[Slot(TDatePart::Year)](date.year()), date.year());
    }
    years->setCurrentIndex(at);
    lists_[Slot(TDatePart::Month)]->setCurrentIndex(lists_[Slot(TDatePart::Month)]->findData(date.month()));
    lists_[Slot(TDatePart::Day)]->setCurrentIndex(lists_[Slot(TDatePart::Day)]->findData(date.day()));
    shown_ = date;
}

bool TPCustomDateEdit::SetDate(const QDate& date) {
    // An invalid date leaves the lists, shown_ and the followers untouched.
    if (!date.isValid()) return false;
    SelectDate(date);
    UpdateSubscribers();
    return true;
}

QString TPCustomDateEdit::PartText(TDatePart part) const { return lists_[Slot(part)]->currentText(); }

QString TPCustomDateEdit::PrintText(TDatePart part) const {
    QString text = PartText(part);
    // The last two characters of the entry are kept in whatever writing the style uses, so 2024 in
    // digits prints as 24. The appended text is added afterwards and is not shortened.
    if (part == TDatePart::Year && boShortYear_ && text.size() > 2) text = text.right(2);
    return text + append_[Slot(part)];
}

// Runs after the operator has picked an entry, so the lists already show the new combination while
// shown_ still holds the previous date. That difference is what allows the choice to be taken
// back.
void TPCustomDateEdit::ListChosen() {
    const int year = SelectedNumber(TDatePart::Year);
    const int month = std::max(SelectedNumber(TDatePart::Month), 1);
    const int day = std::max(SelectedNumber(TDatePart::Day), 1);
    const QDate date(year, month, day);
    if (date.isValid()) {
        for (TDatePart part : AllDateParts)
            lists_[Slot(part)]->setToolTip(PartText(part) + QString::fromUtf16(kHintUnits[Slot(part)]));
        // The lists already show this date, so only the record is brought up to date before the
        // followers are told.
        shown_ = date;
        UpdateSubscribers();
        return;
    }
    const QDate first(year, month, 1);
    QString text = QStringLiteral("无效的日期");
    // The month's length is added when the day is what makes the date impossible. Choosing 31 with
    // April selected gives first = 1 April, and the message names month 4 with 30 days.
    if (first.isValid() && day > first.daysInMonth())
        text += QStringLiteral("\r\n%1月为[%2]天").arg(month).arg(first.daysInMonth());
    ShowWarningBox(text);
    // A day that does not exist is neither shown nor stored nor printed.
    if (shown_.isValid()) SelectDate(shown_);
}

// ---- Settings ---------------------------------------------------------------------------

bool TPCustomDateEdit::SetOffSet(TDatePart part, int pixels) {
    static constexpr std::array<const char*, DatePartCount> names = {"OffSetYear", "OffSetMonth", "OffSetDay"};
    // A refused offset returns false before anything is stored, so the layout stays as it was.
    if (!Accepted(FitsCoordinate(pixels), ClassName(), names[Slot(part)], pixels)) return false;
    offsets_[Slot(part)] = pixels;
    LayoutParts();
    return true;
}

void TPCustomDateEdit::SetBoNow(bool value) {
    boNow_ = value;
    // Turning the setting on moves to today at once and notifies the followers; turning it off
    // keeps the current date. While it is on, SetDateStyle also selects today again.
    if (value) SetDate(DateEditToday());
}

void TPCustomDateEdit::SetShowNowBtn(bool value) {
    showNowBtn_ = value;
    nowButton_->setVisible(value);
}

void TPCustomDateEdit::SetShowDateTimeLabel(bool value) {
    showUnits_ = value;
    for (QLabel* unit : units_) unit->setVisible(value);
}

bool TPCustomDateEdit::SetAppendText(TDatePart part, const QString& text) {
    static constexpr std::array<const char*, DatePartCount> names = {"AppendYear", "AppendMonth", "AppendDay"};
    if (!Accepted(FitsCaption(text), ClassName(), names[Slot(part)], text)) return false;
    append_[Slot(part)] = text;
    return true;
}

// ---- Following ----------------------------------------------------------------------------

TPCustomDateEdit* TPCustomDateEdit::Link() const {
    // The leader is looked up by ID on each call instead of being held as a pointer, so a deleted
    // leader does not leave a dangling one. The result is null when the ID finds nothing, an
    // element of another class or this element.
    if (linkId_.isEmpty()) return nullptr;
    auto* leader = dynamic_cast<TPCustomDateEdit*>(FindElementById(linkId_));
    return leader == this ? nullptr : leader;
}

QString TPCustomDateEdit::DateLinkId() const {
    const TPCustomDateEdit* leader = Link();
    return leader ? leader->GetID() : QString();
}

// Takes the subscriber's ID as an argument so that the caller decides which name to remove. A
// blank leader ID, or one that finds no other date element, does nothing.
void TPCustomDateEdit::Unsubscribe(const QString& leaderId, const QString& subscriberId) const {
    if (leaderId.trimmed().isEmpty()) return;
    Guarded(QStringLiteral("unsubscribe"), [&] {
        auto* leader = dynamic_cast<TPCustomDateEdit*>(FindElementById(leaderId));
        if (leader && leader != this) leader->RemoveSubscriber(subscriberId);
    });
}

bool TPCustomDateEdit::SetDateLinkId(const QString& id) {
    // The old link is dropped before the new ID is checked. An unknown ID, or the element's own,
    // therefore leaves the element without a link and returns false, while a blank ID is the
    // regular way to unlink and returns true.
    Unsubscribe(linkId_, GetID());
    linkId_.clear();
    if (id.trimmed().isEmpty()) return true;
    auto* leader = dynamic_cast<TPCustomDateEdit*>(FindElementById(id));
    if (!leader || leader == this) {
        WriteErrorLog(QStringLiteral("%1 关联的日期输入控件不存在或是它自己，不关联：%2")
                          .arg(ClassName(), id.left(kMaxIdLength + 1)));
        return false;
    }
    // The leader's own spelling of its ID is stored, not the caller's. Linking does not copy the
    // leader's date; this element takes it over at the leader's next change.
    linkId_ = leader->GetID();
    leader->AddSubscriber(GetID());
    return true;
}

void TPCustomDateEdit::AddSubscriber(const QString& id) {
    // IDs differing only in case count as the same subscriber, so a follower is listed once and
    // notified once per change.
    for (const QString& s : subscribers_)
        if (s.compare(id, Qt::CaseInsensitive) == 0) return;
    subscribers_.append(id);
}

void TPCustomDateEdit::RemoveSubscriber(const QString& id) {
    for (qsizetype i = subscribers_.size() - 1; i >= 0; --i) {
        if (subscribers_.at(i).compare(id, Qt::CaseInsensitive) == 0) {
            subscribers_.removeAt(i);
            // Stopping at the first match is enough because AddSubscriber admits no duplicates.
            return;
        }
    }
}

void TPCustomDateEdit::ForEachFollower(const std::function<void(TPCustomDateEdit&)>& f) const {
    // Works on a copy so that the callback may change subscribers_ during the loop. IDs that no
    // longer find a date element are skipped, not removed.
    const QStringList ids = subscribers_;
    for (const QString& id : ids) {
        auto* follower = dynamic_cast<TPCustomDateEdit*>(FindElementById(id));
        if (follower && follower != this) f(*follower);
    }
}

void TPCustomDateEdit::UpdateSubscribers() {
    // If A and B follow each other, a change in A sets B, and B sets A again. A then takes the
    // date but returns here because its flag is still set, which ends the loop.
    if (updating_ || subscribers_.isEmpty()) return;
    // A follower that feeds this element again ends the chain here: one pass per change.
    struct Pass {
        bool& flag;
        explicit Pass(bool& f) : flag(f) { flag = true; }
        // The destructor resets the flag however the function is left; a flag left set would
        // silence every later update.
        ~Pass() { flag = false; }
    } pass(updating_);
    const double date = DateTimeOfQDate(Date());
    const QStringList ids = subscribers_;  // a follower may change the list
    for (const QString& id : ids) {
        Guarded(QStringLiteral("日期输入控件(%1)通知 %2").arg(GetID(), id), [&] {
            QWidget* follower = FindElementById(id);
            auto* object = dynamic_cast<TPersistent*>(follower);
            // The test is for a published Date property, not for this class, so another kind of
            // element that publishes one can follow too.
            if (!object || follower == this || !IsPublishedProp(*object, QStringLiteral("Date"))) return;
            // Writing through the property runs the follower's own setter. For a date element that
            // is SetDate, which passes the date on to its own followers.
            SetFloatProp(*object, QStringLiteral("Date"), date);
            follower->update();
        });
    }
}

bool TPCustomDateEdit::SetControlId(const QString& id) {
    // The limits are checked and the base class accepts the ID before any link is touched, so a
    // refused ID leaves both sides as they were.
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    const QString old = GetID();
    if (!SetElementId(id)) return false;
    // This comparison respects case, unlike those in the lists. A change from a1 to A1 goes on and
    // updates the stored spelling on both sides.
    if (old == id) return true;
    // The element followed lists this one by its ID, and the followers name it by it.
    if (TPCustomDateEdit* leader = Link()) {
        // The old name goes first: if the two IDs differ only in case, AddSubscriber would take
        // the new one for a duplicate and keep the old spelling.
        leader->RemoveSubscriber(old);
        leader->AddSubscriber(id);
    }
    Guarded(QStringLiteral("rename"), [&] {
        ForEachFollower([&](TPCustomDateEdit& follower) {
            // Only followers still linked to the old ID are changed, so a stale entry in
            // subscribers_ cannot redirect an element that now follows another.
            if (follower.linkId_.compare(old, Qt::CaseInsensitive) == 0) follower.linkId_ = id;
        });
    });
    return true;
}
