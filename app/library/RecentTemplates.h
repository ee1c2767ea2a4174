#pragma once
// The templates opened most often: at most ten, by open count (largest first, equal
// counts in node order). Counts live in Config.ini [histroy] under the trimmed INNERID.
#include <QString>

#include <functional>
#include <vector>

struct TRPItem;

struct TRecentSlot {
    QString InnerID;
    QString Title;  // cut to 72 ANSI bytes
    int Count = 0;
};

inline constexpr int RecentSlotCount = 10;

// The slots to show, in order. Templates with a count of 0 or less are not listed; when
// more than ten have one, a template takes the place of the slot with the smallest count
// (the last of equal smallest) only when its own count is larger.
std::vector<TRecentSlot> BuildRecentSlots(const std::vector<const TRPItem*>& templates,
                                          const std::function<int(const QString& innerId)>& countOf);

// Config.ini [histroy]: the open count of a template, one more, and clearing.
int RecentOpenCount(const QString& innerId);
void CountTemplateOpening(const QString& innerId);
void ClearRecentCount(const QString& innerId);
