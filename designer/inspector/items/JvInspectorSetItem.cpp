/*
 * Shows a set as a bracketed list of names and, depending on the set flags, as child rows, one for
 * each value of the base type. The row keeps no copy of the set: the text is read from and written
 * to the data, and the child rows are created over that same data object. A change of the set
 * flags passes through InvalidateMetaData, which creates or deletes the child rows.
 */
#include "designer/inspector/items/JvInspectorSetItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorSetMemberData.h"

TJvInspectorSetItem::TJvInspectorSetItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvCustomInspectorItem(parent, data) {}

bool TJvInspectorSetItem::CanEdit() const {
    return (setFlags_ & isfEditString) != 0 && TJvCustomInspectorItem::CanEdit();
}

QString TJvInspectorSetItem::GetDisplayValue() const {
    const TTypeInfo* t = Data()->TypeInfo();
    const QByteArray bytes = Data()->GetAsSet();
    const TTypeInfo* base = t ? t->CompType() : nullptr;
    QStringList names;
    if (base) {
        const std::int64_t lowest = base->MinValue();
        for (std::int64_t v = lowest; v <= base->MaxValue(); ++v) {
            // The bytes start at the multiple of 8 at or below the lowest member, not at the
            // member itself. With lowest 10, value 17 gives (2 - 1) * 8 + 1 = 9, which is byte 1,
            // bit 1.
            const std::int64_t bit = (v / 8 - lowest / 8) * 8 + v % 8;
            if (bit / 8 < bytes.size() && ((static_cast<unsigned char>(bytes.at(bit / 8)) >> (bit % 8)) & 1))
                names.append(base->Kind() == TTypeKind::tkEnumeration ? GetEnumName(*base, v) : QString::number(v));
        }
    }
    return QLatin1Char('[') + names.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void TJvInspectorSetItem::SetDisplayValue(const QString& value) {
    if (!(setFlags_ & isfEditString)) return;
    const TTypeInfo* t = Data()->TypeInfo();
    const TTypeInfo* base = t ? t->CompType() : nullptr;
    if (!base) return;
    QString text = value;
    // The text "[a, b]" becomes "a, b"; "[]" becomes empty, and its one empty part is skipped
    // below, which leaves an empty set.
    if (text.startsWith(QLatin1Char('['))) text = text.mid(1, text.size() - 2);
    // Starts from zeros at the set's present size, so members left out of the text are removed.
    QByteArray bytes(Data()->GetAsSet().size(), '\0');
    const std::int64_t lowest = base->MinValue();
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (name.isEmpty()) continue;
        const int v = GetEnumValue(*base, name);
        // Raised before SetAsSet, so one unknown name leaves the property as it was.
        if (v < 0) throw EJvInspectorItem(QStringLiteral("Invalid property value %1").arg(name));
        const std::int64_t bit = (v / 8 - lowest / 8) * 8 + v % 8;
        const auto at = static_cast<qsizetype>(bit / 8);
        if (at < bytes.size()) bytes[at] = static_cast<char>(bytes.at(at) | (1 << (bit % 8)));
    }
    Data()->SetAsSet(bytes);
}

void TJvInspectorSetItem::SetFlags(TInspectorItemFlags value) {
    // Compared before the base class takes the new flags, because the old state is gone
    // afterwards.
    const bool readOnlyChanged = ((value ^ Flags()) & iifReadOnly) != 0;
    TJvCustomInspectorItem::SetFlags(value);
    if (readOnlyChanged && (setFlags_ & isfCreateMemberItems))
        for (int i = 0; i < Count(); ++i) Items(i)->SetReadOnly(ReadOnly());
}

void TJvInspectorSetItem::SetItemSetFlags(TInspectorSetFlags value) {
    if (value == setFlags_) return;
    setFlags_ = value;
    InvalidateMetaData();
}

void TJvInspectorSetItem::InvalidateMetaData() {
    TJvCustomInspectorItem::InvalidateMetaData();
    if (setFlags_ & (isfCreateMemberItems | isfRenderAsCategory))
        CreateMembers();
    else
        DeleteMembers();
}

void TJvInspectorSetItem::CreateMembers() {
    TJvCustomInspectorData* data = Data();
    const TTypeInfo* base = data && data->TypeInfo() ? data->TypeInfo()->CompType() : nullptr;
    if (!base) return;
    TJvCustomInspector* grid = Inspector();
    if (grid) grid->BeginUpdate();
    try {
        // Earlier member rows go first, so a repeated call does not double them.
        DeleteMembers();
        for (std::int64_t v = base->MinValue(); v <= base->MaxValue(); ++v)
            TJvInspectorSetMemberData::New(this, v, data);
    } catch (...) {
        // Every BeginUpdate needs its EndUpdate, on the failing path too.
        if (grid) grid->EndUpdate();
        throw;
    }
    if (grid) grid->EndUpdate();
}

void TJvInspectorSetItem::DeleteMembers() {
    // Counts down because a deletion shifts the rows after it; rows with other data stay.
    for (int i = Count() - 1; i >= 0; --i)
        if (dynamic_cast<TJvInspectorSetMemberData*>(Items(i)->Data())) Delete(i);
}
