/*
 * Picks the entry, and so the item class, that best fits a data. Each entry scores the data twice:
 * a match value, where 0 means no match, and a percentage that makes different kinds of entry
 * comparable. A register compares its matching entries pairwise, then lets its parent offer a
 * better one unless its own winner scores 100 percent. The sign of a comparison decides; its size
 * is only the winning score.
 */
#include "designer/inspector/JvInspectorRegister.h"

#include "designer/inspector/JvInspectorData.h"

#include <limits>

// ---- entries ------------------------------------------------------------------------

int TJvCustomInspectorRegItem::CompareByPercentage(const TJvCustomInspectorRegItem& other,
                                                   const TJvCustomInspectorData& data) const {
    const int mine = MatchPercent(data);
    const int theirs = other.MatchPercent(data);
    // A tie goes to the other entry: 50 against 50 gives -50. The result is 0 only when neither
    // scores.
    return theirs < mine ? mine : -theirs;
}

int TJvCustomInspectorRegItem::CompareTo(const TJvCustomInspectorRegItem& other,
                                         const TJvCustomInspectorData& data) const {
    // Match values of different entry classes use different scales, so percentages are compared
    // instead. The call is made on the other entry so that its override takes part, and the sign
    // is turned back; with the base comparison this also gives a tie to this entry.
    if (typeid(*this) != typeid(other)) return -other.CompareByPercentage(*this, data);
    const int mine = MatchValue(data);
    const int theirs = other.MatchValue(data);
    return mine >= theirs ? mine : -theirs;
}

int TJvInspectorTypeInfoRegItem::MatchValue(const TJvCustomInspectorData& data) const {
    const TTypeInfo* t = data.TypeInfo();
    if (!t || !type_) return 0;
    if (t == type_) return 100;
    // A descriptor of another class still matches at half strength when the data's class descends
    // from the entry's class.
    if (t->Kind() == TTypeKind::tkClass && type_->Kind() == TTypeKind::tkClass && t->ClassType() &&
        type_->ClassType() && t->ClassType()->InheritsFrom(*type_->ClassType()))
        return 50;
    return 0;
}

void TJvInspectorTCaptionRegItem::ApplyDefaults(TJvCustomInspectorItem& item) const {
    item.SetFlags(item.Flags() | iifAutoUpdate | iifMultiLine);
    item.RowSizing().SetSizingFactor(irsValueHeight);
    item.RowSizing().SetMinHeight(irsItemHeight);
    item.RowSizing().SetSizable(true);
}

int TJvInspectorTypeKindRegItem::MatchValue(const TJvCustomInspectorData& data) const {
    return data.TypeInfo() && data.TypeInfo()->Kind() == kind_ ? 100 : 0;
}

int TJvInspectorTypeKindRegItem::CompareByPercentage(const TJvCustomInspectorRegItem& other,
                                                     const TJvCustomInspectorData& data) const {
    // A type entry outranks a kind entry here whenever it matches, even at 50 for a derived class.
    if (dynamic_cast<const TJvInspectorTypeInfoRegItem*>(&other)) return -other.MatchValue(data);
    return TJvCustomInspectorRegItem::CompareByPercentage(other, data);
}

int TJvInspectorTypeKindRegItem::CompareTo(const TJvCustomInspectorRegItem& other,
                                           const TJvCustomInspectorData& data) const {
    if (dynamic_cast<const TJvInspectorTypeInfoRegItem*>(&other)) {
        const int mine = MatchValue(data);
        const int theirs = other.MatchValue(data);
        return mine >= theirs ? mine : -theirs;
    }
    return TJvCustomInspectorRegItem::CompareTo(other, data);
}

namespace {
// Bits of a property entry's match value, weighted so that a plain number comparison ranks object
// class before name and name before type: an exact class alone (32) beats a derived class with
// name and exact type (16 + 8 + 2 = 26).
constexpr int kTypeByKind = 1;
constexpr int kTypeExact = 2;
constexpr int kNameMatch = 8;
constexpr int kClassDerived = 16;
constexpr int kClassExact = 32;
}  // namespace

// Every criterion the entry sets must hold, or the result is 0; unset ones add no bit, so an entry
// with none set never matches.
int TJvInspectorPropRegItem::MatchValue(const TJvCustomInspectorData& data) const {
    int value = 0;
    if (type_) {
        const TTypeInfo* t = data.TypeInfo();
        if (!t) return 0;
        if (t == type_) {
            value |= kTypeExact;
        } else if (t->Kind() == type_->Kind()) {
            if (t->Kind() == TTypeKind::tkClass &&
                !(t->ClassType() && type_->ClassType() && t->ClassType()->InheritsFrom(*type_->ClassType())))
                return 0;
            value |= kTypeByKind;
        } else {
            return 0;
        }
    }
    if (!name_.isEmpty()) {
        if (data.Name().compare(name_, Qt::CaseInsensitive) != 0) return 0;
        value |= kNameMatch;
    }
    if (objectClass_) {
        const auto* prop = dynamic_cast<const TJvInspectorPropData*>(&data);
        const TPersistent* instance = prop ? prop->Instance() : nullptr;
        if (!instance) return 0;
        if (&instance->ClassType() == objectClass_)
            value |= kClassExact;
        else if (instance->InheritsFrom(*objectClass_))
            value |= kClassDerived;
        else
            return 0;
    }
    return value;
}

int TJvInspectorPropRegItem::MatchPercent(const TJvCustomInspectorData& data) const {
    const int value = MatchValue(data);
    if (value == 0) return 0;
    // Exact class, name and exact type give 100, the only way to reach it. Name and exact type
    // without a class give 92; a derived class alone gives 50 - 4 - 8 = 38; a type matched by kind
    // alone gives (92 - 4) / 2 = 44.
    const int a = (value & kClassExact) ? 100 : (value & kClassDerived) ? 50 : 92;
    const int b = name_.isEmpty() ? a - 4 : a;
    if (!type_) return b - 8;
    if (value & kTypeByKind) return b / 2;
    return b;
}

int TJvInspectorPropRegItem::CompareTo(const TJvCustomInspectorRegItem& other,
                                       const TJvCustomInspectorData& data) const {
    if (dynamic_cast<const TJvInspectorPropRegItem*>(&other)) return TJvCustomInspectorRegItem::CompareTo(other, data);
    // Against any other sort of entry a matching property entry wins outright, since its value is
    // positive.
    return MatchValue(data);
}

// ---- registers ----------------------------------------------------------------------

void TJvInspectorRegister::Add(std::unique_ptr<TJvCustomInspectorRegItem> entry) {
    entries_.push_back(std::move(entry));
}

TJvCustomInspectorRegItem* TJvInspectorRegister::FindMatch(const TJvCustomInspectorData& data) const {
    TJvCustomInspectorRegItem* result = nullptr;
    // Walks from the newest entry to the oldest and replaces the result only on a negative
    // comparison, so of two entries of the same class with equal values the one added later wins.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        TJvCustomInspectorRegItem* entry = it->get();
        if (entry->MatchValue(data) == 0) continue;
        if (!result || result->CompareTo(*entry, data) < 0) result = entry;
    }
    if (result && result->MatchPercent(data) == 100) return result;
    if (parent_) {
        TJvCustomInspectorRegItem* answer = parent_->FindMatch(data);
        // The ancestor's answer must beat the local one; a comparison of 0 or more keeps the local
        // entry.
        if (answer && (!result || result->CompareTo(*answer, data) < 0)) return answer;
    }
    return result;
}

const TTypeInfo& TypeInfoTItemRowSizing() {
    // Built once, on the first call, so the returned reference stays the same; type entries match
    // by descriptor address.
    static const TTypeInfo info =
        TTypeInfo::Integer("TItemRowSizing", "JvInspector", TOrdType::otSLong, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max(),
                           {{irsNoReSize, "irsNoReSize"},
                            {irsNameHeight, "irsNameHeight"},
                            {irsValueHeight, "irsValueHeight"},
                            {irsItemHeight, "irsItemHeight"}});
    return info;
}

void RegisterItemRowSizingIdents() { (void)TypeInfoTItemRowSizing(); }
