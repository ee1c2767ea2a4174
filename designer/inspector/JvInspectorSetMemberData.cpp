#include "designer/inspector/JvInspectorSetMemberData.h"

#include "designer/inspector/JvInspectorDataRegistry.h"
#include "designer/inspector/JvInspectorItem.h"

TJvInspectorSetMemberData::TJvInspectorSetMemberData(const QString& name, TJvCustomInspectorData* setData,
                                                     int bitOffset)
    : TJvCustomInspectorData(name, &TypeInfoBoolean()), setData_(setData), bitOffset_(bitOffset) {}

bool TJvInspectorSetMemberData::IsEqualReference(const TJvCustomInspectorData& other) const {
    const auto* o = dynamic_cast<const TJvInspectorSetMemberData*>(&other);
    return o && o->setData_ == setData_ && o->bitOffset_ == bitOffset_;
}

void TJvInspectorSetMemberData::DataRemoved(TJvCustomInspectorData* data) {
    if (data == setData_) delete this;
}

std::int64_t TJvInspectorSetMemberData::GetAsOrdinal() const {
    CheckReadAccess();
    const QByteArray bytes = setData_->GetAsSet();
    const int byte = bitOffset_ / 8;
    if (byte >= bytes.size()) return 0;
    return (static_cast<unsigned char>(bytes.at(byte)) >> (bitOffset_ % 8)) & 1;
}

void TJvInspectorSetMemberData::SetAsOrdinal(std::int64_t value) {
    CheckWriteAccess();
    QByteArray bytes = setData_->GetAsSet();
    const int byte = bitOffset_ / 8;
    if (byte >= bytes.size()) return;
    const unsigned char bit = static_cast<unsigned char>(1u << (bitOffset_ % 8));
    unsigned char b = static_cast<unsigned char>(bytes.at(byte));
    b = value != 0 ? (b | bit) : (b & ~bit);
    bytes[byte] = static_cast<char>(b);
    setData_->SetAsSet(bytes);
    NotifyValueChanged();
}

TJvCustomInspectorItem* TJvInspectorSetMemberData::New(TJvCustomInspectorItem* setItem, std::int64_t value,
                                                       TJvCustomInspectorData* setData) {
    if (!setData) throw EJvInspectorData(QStringLiteral("TJvInspectorSetMemberData.New: unexpected ADataParent = nil"));
    if (!setItem) throw EJvInspectorData(QStringLiteral("TJvInspectorSetMemberData.New: unexpected AParent = nil"));
    const TTypeInfo* base = setData->TypeInfo() ? setData->TypeInfo()->CompType() : nullptr;
    const std::int64_t lowest = base ? base->MinValue() : 0;
    const QString name =
        base && base->Kind() == TTypeKind::tkEnumeration ? GetEnumName(*base, value) : QString::number(value);
    const int offset = static_cast<int>((value / 8 - lowest / 8) * 8 + value % 8);
    auto* data = new TJvInspectorSetMemberData(name, setData, offset);
    return DataRegistry().Add(data)->NewItem(setItem);
}
