#pragma once
// The date element: a date as three drop-down lists (year, month, day) with optional
// unit labels and a button that sets today, in one of five display styles
// (DateStyles.h). Its property object is PDateEditDesigned.h, its print adapter
// PDateEditPrintData.h; TKIVODateEdit is the registered class.
//
// The lists always show a date that exists: a combination chosen by the operator that
// is no date (31 February) is refused with a message and the lists go back to the date
// they showed, so nothing stores or prints a day that does not exist. A date whose year
// the year list does not hold yet gets its entry, so a stored date is never shown as
// another one; a style change keeps the date.
//
// Following: a date element may follow another one (SetDateLinkId). The link is kept as
// the followed element's ID and looked up among the live elements, so it never dangles:
// when the followed element is destroyed the follower has no link any more. Every date
// change is written into the published Date of the elements that subscribed; a chain
// that leads back to an element already passing its date on ends there.
#include "elements/base/ElementBase.h"
#include "elements/kinds/date/DateStyles.h"

#include <QDate>
#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class TPCustomDateEdit : public TKivoElementControl<QWidget> {
public:
    explicit TPCustomDateEdit(QWidget* parent = nullptr);
    ~TPCustomDateEdit() override;

    // Hint, ShowHint, then TextStyle, ID, DateStyle, Date, OffSetYear, OffSetMonth,
    // OffSetDay, BoNow, ShowNowBtn, Link, DateLinkId (read-only), ShowDateTimeLabel,
    // BoShortYear, BoPrintYear, BoPrintMonth, BoPrintDay, AppendYear, AppendMonth,
    // AppendDay, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- IKIVOElment --------------------------------------------------------------------
    // Applies the font to the lists again and lays them out.
    void RefreshView() override;

    // ---- Look ---------------------------------------------------------------------------
    const QFont& Font() const { return font_; }
    // The lists take the font; their widths and places follow it.
    void SetFont(const QFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    // Horizontal alignment code of the printed texts, stored as given.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }

    // ---- Style and date -----------------------------------------------------------------
    TKIVODS DateStyle() const { return style_; }
    // Refills the lists in the style's way, keeping the date (today when BoNow is set).
    void SetDateStyle(TKIVODS style);
    // The date of the selected entries; 1900-01-01 when they make no date.
    QDate Date() const;
    // Selects the date's entries and passes the date on to the followers. False, with
    // nothing changed, for an invalid date.
    bool SetDate(const QDate& date);
    // The text of the selected entry of a list (empty when none is selected).
    QString PartText(TDatePart part) const;
    // What prints for a part: its text (the last two characters of the year with
    // BoShortYear), then the part's appended text.
    QString PrintText(TDatePart part) const;

    // Takes the operator's choice in the lists (run when a list entry is chosen): a date
    // that exists is shown in the lists' hints and passed on; a combination that is no
    // date is told and undone.
    void ListChosen();

    QComboBox* List(TDatePart part) const { return lists_[Slot(part)]; }
    QLabel* UnitLabel(TDatePart part) const { return units_[Slot(part)]; }
    QPushButton* NowButton() const { return nowButton_; }

    // ---- Settings -------------------------------------------------------------------------
    // Extra horizontal offset of a list in pixels; beyond the coordinate range refused.
    int OffSet(TDatePart part) const { return offsets_[Slot(part)]; }
    bool SetOffSet(TDatePart part, int pixels);
    bool BoNow() const { return boNow_; }
    // Setting it also sets the date to today.
    void SetBoNow(bool value);
    bool ShowNowBtn() const { return showNowBtn_; }
    void SetShowNowBtn(bool value);
    bool ShowDateTimeLabel() const { return showUnits_; }
    void SetShowDateTimeLabel(bool value);
    bool BoShortYear() const { return boShortYear_; }
    void SetBoShortYear(bool value) { boShortYear_ = value; }
    bool PrintPart(TDatePart part) const { return print_[Slot(part)]; }
    void SetPrintPart(TDatePart part, bool value) { print_[Slot(part)] = value; }
    QString AppendText(TDatePart part) const { return append_[Slot(part)]; }
    // An over-long text is refused (logged, old kept).
    bool SetAppendText(TDatePart part, const QString& text);

    // ---- Following ----------------------------------------------------------------------
    // The live date element this one follows; nullptr when there is none (any more).
    TPCustomDateEdit* Link() const;
    // The ID of Link; empty when there is none.
    QString DateLinkId() const;
    // Leaves the element followed so far and follows the live date element with that ID.
    // An empty ID unlinks; an ID of no live date element, or of this one, leaves the
    // element unlinked and returns false.
    bool SetDateLinkId(const QString& id);
    const QStringList& Subscribers() const { return subscribers_; }
    // Adds the ID unless it is listed (letter case ignored).
    void AddSubscriber(const QString& id);
    // Removes the last entry equal to the ID (letter case ignored).
    void RemoveSubscriber(const QString& id);
    // Writes the date into the published Date of every subscriber; nothing while a pass
    // of this element is already running (a follow cycle).
    void UpdateSubscribers();

    // A blank, over-long or used ID is refused; the links follow a new ID.
    bool SetControlId(const QString& id);

    // The height every list gets for the font.
    int ListHeight() const;
    // Places each list at its style's position (in percent of the width less 5) plus
    // its offset, 3 pixels above the bottom; each unit label at the right edge of its
    // list; the button at the right end.
    void LayoutParts();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    static size_t Slot(TDatePart part) { return static_cast<size_t>(PartIndex(part)); }
    const TDateStyleRow& Row() const { return DateStyleRow(style_); }
    void FillLists();
    void ApplyWidths();
    // Selects the date's entries without telling anyone; the year gets an entry when the
    // list has none for it.
    void SelectDate(const QDate& date);
    int SelectedNumber(TDatePart part) const;
    void Unsubscribe(const QString& leaderId, const QString& subscriberId) const;
    void ForEachFollower(const std::function<void(TPCustomDateEdit&)>& f) const;

    std::array<QComboBox*, DatePartCount> lists_{};
    std::array<QLabel*, DatePartCount> units_{};
    QPushButton* nowButton_ = nullptr;
    std::array<int, DatePartCount> widths_{90, 70, 60};
    std::array<int, DatePartCount> offsets_{};
    std::array<bool, DatePartCount> print_{true, true, true};
    std::array<QString, DatePartCount> append_;
    QFont font_;
    TColor fontColor_ = clBlack;
    int textStyle_ = 0;
    TKIVODS style_ = DSCNNum;
    bool boNow_ = true;
    bool showNowBtn_ = true;
    bool showUnits_ = false;
    bool boShortYear_ = false;
    bool created_ = false;
    bool updating_ = false;
    QDate shown_;  // the date the lists show; what an invalid choice goes back to
    QString linkId_;
    QStringList subscribers_;
};

// The registered date element class.
class TKIVODateEdit final : public TPCustomDateEdit {
public:
    using TPCustomDateEdit::TPCustomDateEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
