/*
 * Connects a value with the inspector items that show it. NewItem looks up an item class in the
 * register that ItemRegister supplies, creates the item and lists it in items_; that list later
 * drives repainting, change notices and the lifetime of the data object. The base class refuses
 * typed access, and TJvInspectorPropData overrides it to read and write a property of a
 * TPersistent through its type information. A property write passes BeginWrite, the property
 * setter and EndWrite, which tells the event handler, the grids and then the items. Rows for
 * properties start at the static New functions, which pass their data through the registry before
 * asking for an item.
 */
#include "designer/inspector/JvInspectorData.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorDataRegistry.h"
#include "designer/inspector/JvInspectorItem.h"
#include "designer/inspector/JvInspectorRegister.h"

#include <algorithm>
#include <cstring>

// ---- TJvCustomInspectorData -----------------------------------------------------------

TJvCustomInspectorData::TJvCustomInspectorData(const QString& name, const TTypeInfo* typeInfo)
    : name_(name), typeInfo_(typeInfo) {}

TJvCustomInspectorData::~TJvCustomInspectorData() {
    // Must be set before the items go: a RemoveItem call that empties the list during the loop
    // would otherwise delete this object a second time.
    destroying_ = true;
    while (!items_.isEmpty()) delete items_.takeLast();
    if (registered_) {
        // Asks for the registry only if there is one, so that destroying data after the registry
        // has gone neither fails nor needs a new one.
        if (TJvInspDataReg* reg = DataRegistryIfExists()) reg->Remove(this);
    }
}

void TJvCustomInspectorData::CheckReadAccess() const {
    if (!IsInitialized()) throw EJvInspectorData(QStringLiteral("Data not initialized"));
    if (!IsAssigned()) throw EJvInspectorData(QStringLiteral("Data not assigned"));
    if (!HasValue()) throw EJvInspectorData(QStringLiteral("Data has no value"));
}

// Unlike reading, writing does not need IsAssigned, so data that is not yet assigned can be given
// a value.
void TJvCustomInspectorData::CheckWriteAccess() const {
    if (!IsInitialized()) throw EJvInspectorData(QStringLiteral("Data not initialized"));
    if (!HasValue()) throw EJvInspectorData(QStringLiteral("Data has no value"));
}

// Never returns. The getters below have no return statement and rely on this.
void TJvCustomInspectorData::RaiseAccess(const char* asWhat) {
    throw EJvInspectorData(QStringLiteral("Data cannot be accessed as %1").arg(QLatin1String(asWhat)));
}

// Defaults for data that does not support a type: both directions raise, so a descendant overrides
// just the accessors that suit its value.
double TJvCustomInspectorData::GetAsFloat() const { RaiseAccess("Float"); }
std::int64_t TJvCustomInspectorData::GetAsInt64() const { RaiseAccess("Int64"); }
TNotifyEvent TJvCustomInspectorData::GetAsMethod() const { RaiseAccess("TMethod"); }
std::int64_t TJvCustomInspectorData::GetAsOrdinal() const { RaiseAccess("Ordinal"); }
QString TJvCustomInspectorData::GetAsString() const { RaiseAccess("string"); }
QVariant TJvCustomInspectorData::GetAsVariant() const { RaiseAccess("Variant"); }
QByteArray TJvCustomInspectorData::GetAsSet() const { RaiseAccess("set"); }
void TJvCustomInspectorData::SetAsFloat(double) { RaiseAccess("Float"); }
void TJvCustomInspectorData::SetAsInt64(std::int64_t) { RaiseAccess("Int64"); }
void TJvCustomInspectorData::SetAsMethod(const TNotifyEvent&) { RaiseAccess("TMethod"); }
void TJvCustomInspectorData::SetAsOrdinal(std::int64_t) { RaiseAccess("Ordinal"); }
void TJvCustomInspectorData::SetAsString(const QString&) { RaiseAccess("string"); }
void TJvCustomInspectorData::SetAsVariant(const QVariant&) { RaiseAccess("Variant"); }
void TJvCustomInspectorData::SetAsSet(const QByteArray&) { RaiseAccess("set"); }

void TJvCustomInspectorData::SetName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    InvalidateData();
}

void TJvCustomInspectorData::SetTypeInfo(const TTypeInfo* typeInfo) {
    if (typeInfo == typeInfo_) return;
    typeInfo_ = typeInfo;
    InvalidateData();
}

// Runs from the last item to the first, so an item that leaves the list during its own call does
// not shift the ones still to be visited.
void TJvCustomInspectorData::InvalidateData() {
    for (qsizetype i = items_.size() - 1; i >= 0; --i) items_.at(i)->InvalidateItem();
}

void TJvCustomInspectorData::NotifyValueChanged() {
    // Collected before OnValueChanged runs, because the handler may change the item list. A grid
    // showing this data in several rows is entered once and so gets one notice.
    QList<TJvCustomInspector*> grids;
    for (TJvCustomInspectorItem* item : std::as_const(items_)) {
        TJvCustomInspector* grid = item->Inspector();
        if (grid && !grids.contains(grid)) grids.append(grid);
    }
    if (OnValueChanged) OnValueChanged(this);
    for (TJvCustomInspector* grid : std::as_const(grids)) grid->DoDataValueChanged(this);
    // An item's refresh may rebuild rows; walk a copy.
    const QList<TJvCustomInspectorItem*> items = items_;
    // An item removed by an earlier refresh may already be deleted; looking its pointer up in
    // items_ first avoids calling through it.
    for (TJvCustomInspectorItem* item : items)
        if (items_.contains(item)) item->InvalidateValue();
}

TJvInspectorRegister& TJvCustomInspectorData::ItemRegister() const { return GenericItemRegister(); }

// Returns nullptr when no register entry matches or there is no class to create, so callers have
// to test the result. Without a parent, or with a parent outside a grid, the two grid hooks are
// skipped.
TJvCustomInspectorItem* TJvCustomInspectorData::NewItem(TJvCustomInspectorItem* parent) {
    TJvCustomInspector* grid = parent ? parent->Inspector() : nullptr;
    if (grid) grid->DoAfterDataCreate(this);
    const TJvCustomInspectorRegItem* entry = ItemRegister().FindMatch(*this);
    if (!entry) return nullptr;
    TJvInspectorItemClass itemClass = entry->ItemClass();
    if (grid) grid->DoBeforeItemCreate(this, itemClass);
    if (!itemClass || !itemClass->Create) return nullptr;
    TJvCustomInspectorItem* item = itemClass->Create(parent, this);
    // Defaults go in before the item is listed and its metadata is invalidated, so
    // DoAfterItemCreate finds the item already configured.
    entry->ApplyDefaults(*item);
    items_.append(item);
    item->InvalidateMetaData();
    item->DoAfterItemCreate();
    return item;
}

// The data lives as long as it has items: removing the last one deletes this object, so a caller
// must not touch the data after this call.
void TJvCustomInspectorData::RemoveItem(TJvCustomInspectorItem* item) {
    items_.removeOne(item);
    if (items_.isEmpty() && !destroying_) delete this;
}

// ---- TJvInspectorPropData -------------------------------------------------------------

int SetByteCount(const TTypeInfo& setType) {
    // Counts the bytes touched by the element range, not the elements. A base type of 0..9 gives
    // 9/8 - 0/8 + 1 = 2; 6..9 also gives 2, because its four elements straddle a byte boundary.
    // Without a base type the size is 4.
    const TTypeInfo* base = setType.CompType();
    if (!base) return 4;
    return static_cast<int>(base->MaxValue() / 8 - base->MinValue() / 8 + 1);
}

void TJvInspectorPropData::SetInstance(TPersistent* instance) {
    if (instance == instance_) return;
    instance_ = instance;
    InvalidateData();
}

void TJvInspectorPropData::SetPropInfo(const TPropInfo* prop) {
    if (prop == prop_) return;
    prop_ = prop;
    SetTypeInfo(prop ? &prop->PropType() : nullptr);
    // SetTypeInfo does nothing when both properties have the same type, so the rows are
    // invalidated here as well.
    InvalidateData();
}

// Equal means the same object and the same property descriptor. Data of another class fails the
// cast and is never equal; the name is not compared.
bool TJvInspectorPropData::IsEqualReference(const TJvCustomInspectorData& other) const {
    const auto* o = dynamic_cast<const TJvInspectorPropData*>(&other);
    return o && o->instance_ == instance_ && o->prop_ == prop_;
}

namespace {

// Classes count as ordinals because an object pointer can travel through the ordinal accessors.
// tkInt64 is left out, as it has its own pair.
bool IsOrdinalKind(TTypeKind k) {
    return k == TTypeKind::tkInteger || k == TTypeKind::tkChar || k == TTypeKind::tkEnumeration ||
           k == TTypeKind::tkSet || k == TTypeKind::tkClass || k == TTypeKind::tkWChar;
}

bool IsStringKind(TTypeKind k) {
    return k == TTypeKind::tkString || k == TTypeKind::tkLString || k == TTypeKind::tkWString ||
           k == TTypeKind::tkUString;
}

}  // namespace

double TJvInspectorPropData::GetAsFloat() const {
    // Has to come before prop_ is dereferenced. The same order holds in the getters below, where a
    // property that yields no value reads as zero or empty.
    CheckReadAccess();
    if (prop_->PropType().Kind() != TTypeKind::tkFloat) RaiseAccess("Float");
    return GetFloatProp(*instance_, *prop_).value_or(0.0);
}

std::int64_t TJvInspectorPropData::GetAsInt64() const {
    CheckReadAccess();
    if (prop_->PropType().Kind() != TTypeKind::tkInt64) RaiseAccess("Int64");
    return GetInt64Prop(*instance_, *prop_).value_or(0);
}

TNotifyEvent TJvInspectorPropData::GetAsMethod() const {
    CheckReadAccess();
    if (prop_->PropType().Kind() != TTypeKind::tkMethod) RaiseAccess("TMethod");
    return GetMethodProp(*instance_, *prop_).value_or(TNotifyEvent());
}

std::int64_t TJvInspectorPropData::GetAsOrdinal() const {
    CheckReadAccess();
    const TTypeInfo& t = prop_->PropType();
    if (!IsOrdinalKind(t.Kind())) RaiseAccess("Ordinal");
    if (t.Kind() == TTypeKind::tkClass)
        return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(GetObjectProp(*instance_, *prop_)));
    const std::int64_t v = GetOrdProp(*instance_, *prop_).value_or(0);
    if (t.Kind() == TTypeKind::tkSet) return v;
    // Widens the 32 stored bits by the sign of the type: with all bits set, an otULong property
    // reads as 4294967295, any other as -1. Sets return above, since their bits are a mask and not
    // a number.
    if (t.OrdType() == TOrdType::otULong) return static_cast<std::int64_t>(static_cast<std::uint32_t>(v));
    return static_cast<std::int64_t>(static_cast<std::int32_t>(v));
}

QString TJvInspectorPropData::GetAsString() const {
    CheckReadAccess();
    if (!IsStringKind(prop_->PropType().Kind())) RaiseAccess("string");
    return GetStrProp(*instance_, *prop_).value_or(QString());
}

QByteArray TJvInspectorPropData::GetAsSet() const {
    const std::uint64_t mask = static_cast<std::uint64_t>(GetAsOrdinal());
    // Limited to 8 because the mask has 64 bits and a larger shift would be undefined. Byte i
    // takes bits 8*i to 8*i+7, so mask 0x0102 with two bytes becomes 02 01.
    const int n = std::clamp(SetByteCount(prop_->PropType()), 0, 8);
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i) bytes[i] = static_cast<char>((mask >> (8 * i)) & 0xFF);
    return bytes;
}

TPersistent* TJvInspectorPropData::GetAsObject() const {
    CheckReadAccess();
    if (prop_->PropType().Kind() != TTypeKind::tkClass) RaiseAccess("Ordinal");
    return GetObjectProp(*instance_, *prop_);
}

// The order matters: missing data raises, a read-only property then ignores the write silently,
// and a wrong kind raises last. Callers test prop_ for null inside the kindOk argument because it
// is evaluated before CheckWriteAccess can raise.
bool TJvInspectorPropData::BeginWrite(bool kindOk, const char* asWhat) const {
    CheckWriteAccess();
    if (IsReadOnly()) return false;
    if (!kindOk) RaiseAccess(asWhat);
    return true;
}

void TJvInspectorPropData::EndWrite(bool written) {
    // A value the object refused leaves it unchanged; the rows still show the truth.
    (void)written;
    NotifyValueChanged();
    InvalidateData();
}

void TJvInspectorPropData::SetAsFloat(double value) {
    if (!BeginWrite(prop_ && prop_->PropType().Kind() == TTypeKind::tkFloat, "Float")) return;
    EndWrite(SetFloatProp(*instance_, *prop_, value));
}

void TJvInspectorPropData::SetAsInt64(std::int64_t value) {
    if (!BeginWrite(prop_ && prop_->PropType().Kind() == TTypeKind::tkInt64, "Int64")) return;
    EndWrite(SetInt64Prop(*instance_, *prop_, value));
}

void TJvInspectorPropData::SetAsMethod(const TNotifyEvent& value) {
    if (!BeginWrite(prop_ && prop_->PropType().Kind() == TTypeKind::tkMethod, "TMethod")) return;
    EndWrite(SetMethodProp(*instance_, *prop_, value));
}

void TJvInspectorPropData::SetAsOrdinal(std::int64_t value) {
    if (!BeginWrite(prop_ && IsOrdinalKind(prop_->PropType().Kind()), "Ordinal")) return;
    const TTypeInfo& t = prop_->PropType();
    if (t.Kind() == TTypeKind::tkClass) {
        EndWrite(SetObjectProp(*instance_, *prop_, reinterpret_cast<TPersistent*>(static_cast<std::intptr_t>(value))));
        return;
    }
    // The ordinal store keeps the low 32 bits.
    const std::int64_t low = t.Kind() == TTypeKind::tkSet ? static_cast<std::int64_t>(static_cast<std::uint32_t>(value))
                                                          : static_cast<std::int64_t>(static_cast<std::int32_t>(value));
    // Writing 4294967295 passes -1 for a number but keeps 4294967295 for a set. For an otULong
    // property the low bits are the same, and GetAsOrdinal turns them back into the unsigned
    // value.
    EndWrite(SetOrdProp(*instance_, *prop_, low));
}

void TJvInspectorPropData::SetAsObject(TPersistent* value) {
    if (!BeginWrite(prop_ && prop_->PropType().Kind() == TTypeKind::tkClass, "Ordinal")) return;
    EndWrite(SetObjectProp(*instance_, *prop_, value));
}

void TJvInspectorPropData::SetAsString(const QString& value) {
    if (!BeginWrite(prop_ && IsStringKind(prop_->PropType().Kind()), "string")) return;
    EndWrite(SetStrProp(*instance_, *prop_, value));
}

void TJvInspectorPropData::SetAsSet(const QByteArray& bytes) {
    std::uint32_t v = 0;
    // Lowest byte first, as in GetAsSet: 02 01 becomes 0x0102, and absent bytes count as zero. The
    // cast to unsigned char stops a byte of 0x80 or more from spreading its sign into the higher
    // bits.
    for (int i = 0; i < 4 && i < bytes.size(); ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    SetAsOrdinal(static_cast<std::int64_t>(v));
}

TJvInspectorRegister& TJvInspectorPropData::ItemRegister() const { return PropDataItemRegister(); }

const QList<TTypeKind>& TJvInspectorPropData::ListedKinds() {
    static const QList<TTypeKind> kinds = [] {
        QList<TTypeKind> k;
        // Depends on tkUnknown and tkUString enclosing the kinds to list; one declared after
        // tkUString would be missed. The list is built on the first call and shared afterwards.
        for (int i = static_cast<int>(TTypeKind::tkUnknown); i <= static_cast<int>(TTypeKind::tkUString); ++i) {
            const auto kind = static_cast<TTypeKind>(i);
            if (kind != TTypeKind::tkUnknown && kind != TTypeKind::tkMethod) k.append(kind);
        }
        return k;
    }();
    return kinds;
}

QList<TJvCustomInspectorItem*> TJvInspectorPropData::New(TJvCustomInspectorItem* parent, TPersistent* instance,
                                                         const QList<TTypeKind>& kinds) {
    if (!instance) throw EJvInspectorData(QStringLiteral("TJvInspectorPropData.New: unexpected ClassInfo = nil"));
    QList<TJvCustomInspectorItem*> result;
    const auto& props = instance->ClassType().Properties();
    result.reserve(static_cast<qsizetype>(props.size()));
    // Keeps the order of the class's property list. A property for which NewItem finds no item
    // class still adds an entry, so the result can contain nullptr.
    for (const TPropInfo* prop : props)
        if (kinds.contains(prop->PropType().Kind())) result.append(New(parent, instance, prop));
    return result;
}

TJvCustomInspectorItem* TJvInspectorPropData::New(TJvCustomInspectorItem* parent, TPersistent* instance,
                                                  const TPropInfo* prop) {
    if (!prop) throw EJvInspectorData(QStringLiteral("TJvInspectorPropData.New: unexpected PropInfo = nil"));
    auto* data = new TJvInspectorPropData(prop->Name(), &prop->PropType());
    data->SetInstance(instance);
    data->SetPropInfo(prop);
    // Instance and property must be set before this, as IsEqualReference compares them. Continue
    // with the returned object and not with data, since the registry decides which one represents
    // the property.
    TJvCustomInspectorData* shared = DataRegistry().Add(data);
    return shared->NewItem(parent);
}
