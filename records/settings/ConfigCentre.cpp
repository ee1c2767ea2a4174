/*
 * Carries the print options between PP_CONFIG, the Values struct and the program-wide variables,
 * on one query that the object owns. Loading reads one row per option and lays it over what Values
 * already holds, so a caller puts its start values there first. Saving works in two ways: settings
 * 1 to 3 are updated in place and the first failure ends that group, while the others replace
 * their rows one by one and carry on after a failure. ReadRow and UpdateRow raise exceptions,
 * which LoadSettings and SaveSettings turn into a message and false.
 */
#include "records/settings/ConfigCentre.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"
#include "printing/dialogs/FrmAutoPrint.h"
#include "printing/options/PrintEngineOptions.h"
#include "records/settings/ConfigStore.h"

#include <QStringList>

#include <algorithm>

namespace {

QString MessageOf(const std::exception& e) {
    if (const auto* fb = dynamic_cast<const EFireBirdError*>(&e)) return fb->Message();
    return QString::fromLocal8Bit(e.what());
}

int BoolValue(bool on) { return on ? 1 : 0; }

}  // namespace

TConfigCentre::TConfigCentre() : query_(NewFireBirdQuery()) {}

// Defined here because the header only forward-declares TFireBirdQuery, and unique_ptr needs the
// complete type to destroy it.
TConfigCentre::~TConfigCentre() { FreeFireBirdQuery(query_); }

bool TConfigCentre::OpenConfigRow(int id) {
    return OpenSqlText(query_.get(), QStringLiteral("select * from PP_CONFIG where configid = ?"), {id});
}

// Leaves value untouched when there is no row. LoadSettings reuses one variable for all its reads,
// so after a miss it still holds an earlier setting's number and must not be used.
bool TConfigCentre::ReadRow(int id, int& value) {
    query_->CloseQuery();
    query_->SetSql(QStringLiteral("select * from PP_CONFIG where configid = ?"));
    query_->AddParam(id);
    query_->OpenQuery();
    if (query_->IsEmpty()) return false;
    value = query_->FieldByName(QStringLiteral("CONFIG_IVALUE")).AsInteger();
    return true;
}

bool TConfigCentre::LoadSettings(QString* error) {
    TConfigCentreValues& v = Values;
    try {
        int value = 0;
        // The switches treat odd numbers differently: a stored 2 turns this one on (not 0),
        // AutoPaperFeed off (not 1) and WidthCompensation, stored inverted, on (not 1).
        if (ReadRow(CfgGlobalOffset, value)) v.GlobalOffset = value != 0;
        if (ReadRow(CfgGlobalOffsetX, value)) v.OffsetX = value;
        if (ReadRow(CfgGlobalOffsetY, value)) v.OffsetY = value;
        if (ReadRow(CfgTimedPrint, value)) v.TimedPrint = value != 0;
        // A stored 150 becomes 200, while 201 and above are kept.
        if (ReadRow(CfgTimedPrintInterval, value))
            v.IntervalMs = value < 201 ? TConfigCentreValues::MinIntervalMs : value;
        // The program-wide unit is refreshed first and then shown, so without a row the window
        // gets the unit in force.
        if (ReadRow(CfgOffsetInMm, value)) GlobalOffsetUnit = value;
        v.OffsetInMm = GlobalOffsetUnit == 1;
        if (AutoPaperFeedSupported) {
            if (ReadRow(CfgAutoPaperFeed, value)) AutoPaperFeed = value == 1;
            v.AutoPaperFeed = AutoPaperFeed;
        }
        if (ReadRow(CfgStripPhoneSymbols, value)) StripPhoneSymbols = value == 1;
        v.StripPhoneSymbols = StripPhoneSymbols;
        if (ReadRow(CfgWidthCompensationOff, value)) WidthCompensationOn = value != 1;
        v.WidthCompensation = WidthCompensationOn;
        // The decimals edit holds 1 to 6, and the program takes what the edit holds.
        v.StatementDecimals = ReadRow(CfgStatementDecimals, value)
                                  ? std::clamp(value, TConfigCentreValues::MinStatementDecimals,
                                               TConfigCentreValues::MaxStatementDecimals)
                                  : 3;
        StatementDecimals = v.StatementDecimals;
        PriceDecimals = ReadRow(CfgPriceDecimals, value) ? value : 2;
        if (ReadRow(CfgLandscapeOff, value)) LandscapeOn = value != 1;
        v.Landscape = LandscapeOn;
        if (ReadRow(CfgPreferExcelApp, value)) PreferExcelApp = value == 1;
        v.PreferExcel = PreferExcelApp;
        query_->CloseQuery();
        return true;
    } catch (const std::exception& e) {
        const QString message = QStringLiteral("读取设置失败: ") + MessageOf(e);
        query_->CloseQuery();
        WriteErrorLog(message);
        if (error) *error = message;
        return false;
    }
}

void TConfigCentre::UpdateRow(int id, int value) {
    // DbLastError is appended to, so its old length marks where this call's text starts: with 40
    // characters before, mid(40) gives just the new message.
    const qsizetype before = DbLastError.size();
    if (!ExecSqlText(query_.get(), QStringLiteral("update  PP_CONFIG set CONFIG_IVALUE = ? where configid = ?;"), true,
                     {value, id}))
        throw EFireBirdError(QStringLiteral("保存设置 %1 失败: %2").arg(id).arg(DbLastError.mid(before).trimmed()));
}

bool TConfigCentre::SaveConfigInt(int id, int value, QString* error) {
    return StoreConfigRow(query_.get(), id, QString(), value, error);
}

bool TConfigCentre::SaveSettings(QString* error) {
    const TConfigCentreValues& v = Values;
    QStringList failures;
    // StoreConfigRow has already logged a failure, so it is only collected here; the catch below
    // has to log its own.
    const auto store = [&](int id, int value) {
        QString message;
        if (!SaveConfigInt(id, value, &message)) failures << message;
    };

    const int interval = std::max(v.IntervalMs, TConfigCentreValues::MinIntervalMs);
    // The variables are assigned after all three updates, so an exception in any of them skips the
    // whole block of assignments.
    try {
        UpdateRow(CfgGlobalOffset, BoolValue(v.GlobalOffset));
        UpdateRow(CfgGlobalOffsetX, v.OffsetX);
        UpdateRow(CfgGlobalOffsetY, v.OffsetY);
        GlobalOffsetOn = v.GlobalOffset;
        GlobalOffsetX = v.OffsetX;
        GlobalOffsetY = v.OffsetY;
        AutoPrintWaitMs = interval;
        TimedPrintOn = v.TimedPrint;
    } catch (const std::exception& e) {
        const QString message = MessageOf(e);
        WriteErrorLog(message);
        failures << message;
    }

    store(CfgTimedPrint, BoolValue(v.TimedPrint));
    store(CfgTimedPrintInterval, interval);
    store(CfgOffsetInMm, BoolValue(v.OffsetInMm));

    // From here on the program-wide variables are set whatever store reports.
    AutoPaperFeed = v.AutoPaperFeed;
    store(CfgAutoPaperFeed, BoolValue(v.AutoPaperFeed));

    StripPhoneSymbols = v.StripPhoneSymbols;
    store(CfgStripPhoneSymbols, BoolValue(v.StripPhoneSymbols));

    WidthCompensationOn = v.WidthCompensation;
    store(CfgWidthCompensationOff, v.WidthCompensation ? 0 : 1);

    // Clamped once for both the row and the program-wide copy, so they agree: 9 becomes 6, 0
    // becomes 1.
    const int decimals = std::clamp(v.StatementDecimals, TConfigCentreValues::MinStatementDecimals,
                                    TConfigCentreValues::MaxStatementDecimals);
    store(CfgStatementDecimals, decimals);
    StatementDecimals = decimals;

    LandscapeOn = v.Landscape;
    store(CfgLandscapeOff, v.Landscape ? 0 : 1);

    PreferExcelApp = v.PreferExcel;
    store(CfgPreferExcelApp, BoolValue(v.PreferExcel));

    if (failures.isEmpty()) return true;
    if (error) *error = failures.join(QStringLiteral("\r\n"));
    return false;
}
