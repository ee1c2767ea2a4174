#include "app/library/RecentTemplates.h"

#include "app/library/TemplateTreeRows.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/settings/ConfigIni.h"

#include <array>
#include <utility>

namespace {
const QString kHistorySection = QStringLiteral("histroy");
}

std::vector<TRecentSlot> BuildRecentSlots(const std::vector<const TRPItem*>& templates,
                                          const std::function<int(const QString& innerId)>& countOf) {
    std::array<TRecentSlot, RecentSlotCount> filled;
    std::array<bool, RecentSlotCount> used{};
    for (const TRPItem* item : templates) {
        if (!item) continue;
        const int count = countOf(item->InnerID.trimmed());
        if (count <= 0) continue;
        int target = -1;
        for (int i = 0; i < RecentSlotCount && target < 0; ++i)
            if (!used[i]) target = i;
        if (target < 0) {
            int smallest = 0;
            for (int i = 1; i < RecentSlotCount; ++i)
                if (filled[i].Count <= filled[smallest].Count) smallest = i;
            if (count <= filled[smallest].Count) continue;
            target = smallest;
        }
        filled[target] = {item->InnerID, AnsiCut(item->Title, 72), count};
        used[target] = true;
    }
    // Neighbour swaps, ten passes: equal counts keep their order.
    for (int pass = 0; pass < RecentSlotCount; ++pass)
        for (int i = 0; i + 1 < RecentSlotCount; ++i)
            if (filled[i].Count < filled[i + 1].Count) {
                std::swap(filled[i], filled[i + 1]);
                std::swap(used[i], used[i + 1]);
            }
    std::vector<TRecentSlot> shown;
    for (int i = 0; i < RecentSlotCount; ++i)
        if (used[i]) shown.push_back(filled[i]);
    return shown;
}

int RecentOpenCount(const QString& innerId) {
    return GetConfigIni().ReadInteger(kHistorySection, innerId.trimmed(), 0);
}

void CountTemplateOpening(const QString& innerId) {
    const QString key = innerId.trimmed();
    GetConfigIni().WriteInteger(kHistorySection, key, RecentOpenCount(key) + 1);
}

void ClearRecentCount(const QString& innerId) { GetConfigIni().DeleteKey(kHistorySection, innerId.trimmed()); }
