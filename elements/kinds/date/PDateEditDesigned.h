#pragma once
// The property object of the date element: what the inspector edits and the template
// XML stores, and the element's design faces.
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, FontColor, ATop, ALeft, AHeight, AWidth, FontExtStyle,
// OffSetYear, OffSetMonth, OffSetDay, BoNow, ShowNowBtn, BoShortYear, BoPrintYear,
// BoPrintMonth, BoPrintDay, AppendYear, AppendMonth, AppendDay, KIVODateStyle,
// KIVODateEditLink, ControlName, ControlId, DateLinkId, DbStoreFlag, DbSaveAsDate.
//
// Values a template cannot mean (negative sizes, positions, sizes or offsets beyond
// 32767, font sizes above 500, rotations outside one turn, over-long names and texts, a
// blank ID, an unknown style) are refused: the property keeps its value and the refusal
// is logged. A DateLinkId that names no live date element, or the element itself,
// leaves the element unlinked.
//
// Stored values: GetStoreValue gives a date (DbSaveAsDate) or the three entry texts
// joined. SetStoreValue goes by the kind the record says it holds, whatever
// DbSaveAsDate says: a date is set as it is, a text is read as yyyy-MM-dd (one-digit
// month and day allowed) or as the eight digits yyyymmdd; other kinds, texts that are
// no date, and texts of a record marked NoString change nothing.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/date/DateStyles.h"
#include "elements/values/DataStoreValue.h"

#include <QDate>
#include <QString>

#include <optional>

class TPCustomDateEdit;

// The date a stored text stands for; nothing when it is none.
std::optional<QDate> DateOfStoredText(const QString& text);

class TPDateEditDesigned : public TKivoBaseDesigned,
                           public IKIVOTextDesign,
                           public IKIVOFontDesign,
                           public IKIVOEvent,
                           public IKIVODBStore {
public:
    explicit TPDateEditDesigned(TPCustomDateEdit* control) : control_(control) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCustomDateEdit* Control() const { return control_; }

    // ---- Published properties ---------------------------------------------------------
    int ATop() const;
    void SetATop(int value);
    int ALeft() const;
    void SetALeft(int value);
    int AHeight() const;
    void SetAHeight(int value);
    int AWidth() const;
    void SetAWidth(int value);
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    QString DateLinkId() const;
    // Links the element to the live date element with that ID (see the element).
    void SetDateLinkId(const QString& id);
    TKIVODELink KIVODateEditLink() const;
    bool DbSaveAsDate() const { return dbSaveAsDate_; }
    void SetDbSaveAsDate(bool value) { dbSaveAsDate_ = value; }

    // ---- IKIVODesign / IKIVOTextDesign ------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "日期输入控件" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    // The date element takes part in links.
    TPersistent* GetLinkObject() override { return this; }
    bool CanSetTextStyle() override { return true; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
    // The stored size, at least 1.
    int GetFontSize() override;
    void SetFontSize(int size) override;
    bool GetFontBold() override;
    void SetFontBold(bool value) override;
    bool GetFontItalic() override;
    void SetFontItalic(bool value) override;
    bool GetFontUnderLine() override;
    void SetFontUnderLine(bool value) override;
    bool GetFontStrikeOut() override;
    void SetFontStrikeOut(bool value) override;
    TColor GetFontColor() override;
    void SetFontColor(TColor color) override;

    // ---- IKIVOFontDesign --------------------------------------------------------------
    int CanRotate() override { return 1; }
    int GetFontExtStyle() override { return fontExtStyle_; }
    void SetFontExtStyle(int tenths) override;

    // ---- IKIVOEvent -------------------------------------------------------------------
    void AddSubscriber(const QString& id) override;
    void RemoveSubscriber(const QString& id) override;

    // ---- IKIVODBStore -----------------------------------------------------------------
    int GetStoreKind() override { return dbSaveAsDate_ ? dsvDate : dsvString; }
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override { return dbStoreFlag_; }
    void SetDbStoreFlag(int flag) override { dbStoreFlag_ = flag; }
    bool HasStoreValue(int) override { return true; }
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    TPCustomDateEdit* control_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
    int dbStoreFlag_ = -1;
    bool dbSaveAsDate_ = false;
};
