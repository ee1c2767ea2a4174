/*
 * Loads the settings table, copies its numbers into the program-wide options, then walks the
 * upgrade marks and starts the schema upgrade when one is pending. The options are filled before
 * the marks are tested, so a failing upgrade leaves them set. Standard exceptions end in the error
 * log, and a table that cannot be loaded skips both parts.
 */
#include "app/upgrade/GlobalSettings.h"

#include "app/upgrade/DatabaseUpgrade.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"
#include "printing/dialogs/FrmAutoPrint.h"
#include "printing/options/PrintEngineOptions.h"
#include "records/settings/ConfigStore.h"

#include <QString>

#include <algorithm>
#include <exception>

namespace {

// The upgrade mark of id 18 is read with a query of its own; every other mark from the
// loaded table. A mark that is not 1 sets its id's gate.
bool MarkPending(int markId) {
    if (markId != CfgUpgradeStepMark18) return GetConfigInt(markId, 0) != 1;
    UpgradeQuery->CloseQuery();
    UpgradeQuery->SetSql(QStringLiteral("select * from PP_CONFIG where configid = 18"));
    UpgradeQuery->OpenQuery();
    const bool done =
        !UpgradeQuery->IsEmpty() && UpgradeQuery->FieldByName(QStringLiteral("CONFIG_IVALUE")).AsInteger() == 1;
    UpgradeQuery->CloseQuery();
    return !done;
}

void LoadOptions() {
    GlobalOffsetOn = GetConfigInt(CfgGlobalOffset, 0) != 0;
    GlobalOffsetX = GetConfigInt(CfgGlobalOffsetX, 0);
    GlobalOffsetY = GetConfigInt(CfgGlobalOffsetY, 0);
    TimedPrintOn = GetConfigInt(CfgTimedPrint, 0) != 0;
    AutoPrintWaitMs = GetConfigInt(CfgTimedPrintInterval, 0);
    GlobalOffsetUnit = GetConfigInt(CfgOffsetInMm, 0);
    AutoPaperFeed = AutoPaperFeedSupported && GetConfigInt(CfgAutoPaperFeed, 0) == 1;
    // The stored number can only raise the limit: with 200 held, a stored 50 leaves 200.
    MaxValueLength = std::max(MaxValueLength, GetConfigInt(CfgMaxValueLength, 0));
    StripPhoneSymbols = GetConfigInt(CfgStripPhoneSymbols, 0) == 1;
    // The setting is stored as "off", so only 1 disables the compensation; 0 or 2 leaves it on.
    WidthCompensationOn = GetConfigInt(CfgWidthCompensationOff, 0) != 1;
    StatementDecimals = std::max(GetConfigInt(CfgStatementDecimals, 0), 3);
    LandscapeOn = GetConfigInt(CfgLandscapeOff, 0) != 1;
}

}  // namespace

void LoadGlobalSettings() {
    QString error;
    if (!LoadConfigTable(&error) || !ConfigQuery || !ConfigQuery->Active()) {
        WriteErrorLog(QStringLiteral("读取设置表失败，本次启动不升级数据库结构：%1").arg(error));
        return;
    }
    try {
        LoadOptions();
        for (const int markId : CfgUpgradeMarkIds) {
            if (!MarkPending(markId)) continue;
            SetUpgradeGate(markId);
            // One call tries every pending step, not just this id's. Steps that already ran in
            // this start are skipped, so a later pending mark does not repeat a failed one.
            if (!UpgradeDatabase(&error)) WriteErrorLog(error);
        }
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("读取设置表"));
    }
}
