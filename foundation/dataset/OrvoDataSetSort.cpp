// Sorting of the in-memory dataset.
#include "foundation/dataset/OrvoDataSet.h"

#include "foundation/base/ScopeExit.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Built on operator< alone, so one template serves integers, doubles and byte arrays; two values
// of which neither is less give 0.
template <typename T>
int Sign(const T& x, const T& y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}

// The key a text or variant cell sorts by, appended to out. A text cell's key is its
// case-folded pinyin initials, a NUL, then its case-folded text, so that code-unit
// order of keys sorts by initials first, then by the text, both case-blind. A variant
// cell's key is its text as it stands.
void AppendTextSortKey(const TOrvoColumn& col, size_t slot, std::vector<char16_t>& out) {
    const auto append = [&out](const QString& text) {
        // The code units are copied into out within the call, because the case-folded strings
        // passed in below are temporaries.
        const auto* p = reinterpret_cast<const char16_t*>(text.utf16());
        out.insert(out.end(), p, p + text.size());
    };
    if (col.Storage() == TFieldStorage::Text) {
        append(col.Initials(slot).toCaseFolded());
        // NUL sorts below every other code unit, so shorter initials come before longer ones that
        // start with them: "ab" NUL sorts before "abc" NUL whatever texts follow. Without it the
        // text would be compared against the rest of the longer initials.
        out.push_back(u'\0');
        append(col.RawText(slot).toCaseFolded());
    } else {
        append(col.Text(slot));
    }
}

// The one order of text sort keys: -1, 0 or 1.
int CompareTextSortKeys(std::u16string_view x, std::u16string_view y) {
    const int c = x.compare(y);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The sort keys of one field over the table, taken out of the column once so that the
// comparisons touch flat arrays. The text keys (AppendTextSortKey) are kept in one
// buffer; their first four code units packed into an integer decide most comparisons
// without touching the buffer.
class SortKeyColumn {
public:
    // Entry i of each filled array belongs to order[i], so Compare takes positions in that order,
    // not slots. Only the arrays for the column's storage are filled, and the object holds good
    // only as long as the order and the values it was built from stay unchanged.
    SortKeyColumn(const TOrvoColumn& col, const std::vector<int32_t>& order, bool descending)
        : storage_(col.Storage()), descending_(descending) {
        const size_t n = order.size();
        nulls_.resize(n);
        for (size_t i = 0; i < n; ++i) nulls_[i] = col.IsNull(static_cast<size_t>(order[i]));
        switch (storage_) {
        case TFieldStorage::Text:
        case TFieldStorage::Other:
            prefix_.resize(n);
            start_.resize(n);
            length_.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const auto slot = static_cast<size_t>(order[i]);
                // An offset is kept rather than a pointer, since pool_ may reallocate as later
                // keys are appended.
                start_[i] = pool_.size();
                AppendTextSortKey(col, slot, pool_);
                length_[i] = pool_.size() - start_[i];
                quint64 p = 0;
                // The first unit lands in the highest 16 bits, so integer order agrees with
                // code-unit order. A short key is padded with zeros: "ab" alone packs to
                // 0x0061006200000000.
                for (size_t k = 0; k < 4; ++k) p = (p << 16) | (k < length_[i] ? pool_[start_[i] + k] : 0);
                prefix_[i] = p;
            }
            break;
        case TFieldStorage::Real:
            reals_.resize(n);
            for (size_t i = 0; i < n; ++i) reals_[i] = col.RawReal(static_cast<size_t>(order[i]));
            break;
        case TFieldStorage::Bytes:
            bytes_.resize(n);
            for (size_t i = 0; i < n; ++i) bytes_[i] = col.Get(static_cast<size_t>(order[i])).toByteArray();
            break;
        default:
            integers_.resize(n);
            for (size_t i = 0; i < n; ++i) integers_[i] = col.RawInteger(static_cast<size_t>(order[i]));
            break;
        }
    }

    bool Descending() const { return descending_; }

    int Compare(size_t a, size_t b) const {
        // Null sorts below any value and equals another null. As the caller flips the sign for a
        // descending key, nulls then come last.
        if (nulls_[a] || nulls_[b]) return nulls_[a] == nulls_[b] ? 0 : (nulls_[a] ? -1 : 1);
        switch (storage_) {
        case TFieldStorage::Text:
        case TFieldStorage::Other: {
            if (prefix_[a] != prefix_[b]) return prefix_[a] < prefix_[b] ? -1 : 1;
            // Equal prefixes decide nothing: the keys may differ from the fifth unit on, or one
            // may be short and padded with zeros. The whole keys settle it.
            return CompareTextSortKeys({pool_.data() + start_[a], length_[a]}, {pool_.data() + start_[b], length_[b]});
        }
        case TFieldStorage::Real: return Sign(reals_[a], reals_[b]);
        case TFieldStorage::Bytes: return Sign(bytes_[a], bytes_[b]);
        default: return Sign(integers_[a], integers_[b]);
        }
    }

private:
    TFieldStorage storage_;
    bool descending_;
    std::vector<uint8_t> nulls_;
    std::vector<qint64> integers_;
    std::vector<double> reals_;
    std::vector<QByteArray> bytes_;
    std::vector<quint64> prefix_;
    std::vector<char16_t> pool_;
    std::vector<size_t> start_;
    std::vector<size_t> length_;
};

}  // namespace

// Compares two view rows by the rules SortKeyColumn uses, building text keys with the same
// helpers; a change to the order must be made in both. A row outside the view counts as null.
int TCustomOrvoMemoryData::CompareFields(int fieldIndex, int rowA, int rowB) const {
    Field(fieldIndex);  // raises for an index out of range
    const TOrvoColumn& col = columns_[static_cast<size_t>(fieldIndex)];
    const auto slotOf = [this](int row) {
        return row >= 0 && static_cast<size_t>(row) < view_.size() ? view_[static_cast<size_t>(row)] : -1;
    };
    const int slotA = slotOf(rowA), slotB = slotOf(rowB);
    const bool na = slotA < 0 || col.IsNull(static_cast<size_t>(slotA));
    const bool nb = slotB < 0 || col.IsNull(static_cast<size_t>(slotB));
    // The clamp only keeps the cast from seeing -1; a missing row counts as null and returns
    // before its slot is read.
    const auto a = static_cast<size_t>(std::max(slotA, 0));
    const auto b = static_cast<size_t>(std::max(slotB, 0));
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    switch (col.Storage()) {
    case TFieldStorage::Text:
    case TFieldStorage::Other: {
        std::vector<char16_t> x, y;
        AppendTextSortKey(col, a, x);
        AppendTextSortKey(col, b, y);
        return CompareTextSortKeys({x.data(), x.size()}, {y.data(), y.size()});
    }
    case TFieldStorage::Real: return Sign(col.RawReal(a), col.RawReal(b));
    case TFieldStorage::Bytes: return Sign(col.Get(a).toByteArray(), col.Get(b).toByteArray());
    default: return Sign(col.RawInteger(a), col.RawInteger(b));
    }
}

void TCustomOrvoMemoryData::SortOnFields(const QList<TOrvoSortKey>& keys) {
    RequireActive();
    if (sorting_) return;
    CheckBrowseMode();
    std::vector<std::pair<int, bool>> fields;
    for (const TOrvoSortKey& k : keys) fields.emplace_back(FieldByName(k.FieldName).Index(), k.Descending);
    if (fields.empty()) return;
    sorting_ = true;
    // The flag is cleared on an exception too. It stays set through the notifications below, so a
    // nested SortOnFields call returns at once.
    ScopeExit guard([this] { sorting_ = false; });

    std::vector<SortKeyColumn> keyColumns;
    keyColumns.reserve(fields.size());
    for (const auto& [field, descending] : fields)
        keyColumns.emplace_back(columns_[static_cast<size_t>(field)], order_, descending);
    const size_t n = order_.size();
    std::vector<int32_t> positions(n);
    for (size_t i = 0; i < n; ++i) positions[i] = static_cast<int32_t>(i);
    // Positions are sorted, not slots, because the cached keys are indexed by position. Stability
    // leaves rows that tie on all keys in their previous order, also under a descending key, since
    // a tie returns false either way.
    std::stable_sort(positions.begin(), positions.end(), [&](int32_t a, int32_t b) {
        for (const SortKeyColumn& k : keyColumns) {
            const int c = k.Compare(static_cast<size_t>(a), static_cast<size_t>(b));
            if (c != 0) return k.Descending() ? c > 0 : c < 0;
        }
        return false;
    });

    // The current record is remembered by slot, as its row number changes with the order. If row 2
    // shows slot 7 and slot 7 moves to row 0, cur_ becomes 0. It must be read before the view is
    // rebuilt.
    const int currentSlot = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
    NoteResetBegin();
    std::vector<int32_t> sorted(n);
    // With order_ {5, 3, 9} and positions {2, 0, 1} the new order is {9, 5, 3}.
    for (size_t i = 0; i < n; ++i) sorted[i] = order_[static_cast<size_t>(positions[i])];
    order_ = std::move(sorted);
    RebuildView();
    cur_ = currentSlot >= 0 ? ViewIndexOfSlot(currentSlot) : -1;
    NoteResetEnd();
    NoteCursor();
}
