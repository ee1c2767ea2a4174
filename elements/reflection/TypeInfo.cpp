/*
 * Builds the type descriptors and translates between ordinals and identifiers. The factories fill
 * in just the fields that matter for their kind, so readers must look at the kind before relying
 * on the others. Each standard descriptor is a static inside its accessor function: it is built on
 * the first call, which lets one descriptor use another without depending on the order of static
 * initialisation, and its address stays the same from then on. The conversion functions take a
 * descriptor and signal failure by an empty string, -1 or an empty optional.
 */
#include "elements/reflection/TypeInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

TTypeInfo::TTypeInfo(const QString& name, const QString& unit, TTypeKind kind)
    : name_(name), unit_(unit), kind_(kind) {}

// ord and the range are stored independently. NarrowOrdinal goes by ord alone, so min and max
// should describe the same width.
TTypeInfo TTypeInfo::Integer(const char* name, const char* unit, TOrdType ord, std::int64_t min, std::int64_t max,
                             QList<TIdentMapEntry> identMap) {
    TTypeInfo t(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkInteger);
    t.ordType_ = ord;
    t.min_ = min;
    t.max_ = max;
    t.identMap_ = std::move(identMap);
    return t;
}

// ordType_ is not set for this kind, so code has to go by the kind: IsSigned tests it first, and
// SetInt64Prop writes without calling NarrowOrdinal.
TTypeInfo TTypeInfo::Int64(const char* name, const char* unit) {
    TTypeInfo t(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkInt64);
    t.min_ = std::numeric_limits<std::int64_t>::min();
    t.max_ = std::numeric_limits<std::int64_t>::max();
    return t;
}

TTypeInfo TTypeInfo::Char(const char* name, const char* unit, bool wide) {
    TTypeInfo t(QString::fromLatin1(name), QString::fromLatin1(unit), wide ? TTypeKind::tkWChar : TTypeKind::tkChar);
    t.ordType_ = wide ? TOrdType::otUWord : TOrdType::otUByte;
    t.max_ = wide ? 0xFFFF : 0xFF;
    return t;
}

TTypeInfo TTypeInfo::Enumeration(const char* name, const char* unit, std::initializer_list<const char*> idents) {
    TTypeInfo t(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkEnumeration);
    for (const char* id : idents) t.enumNames_ << QString::fromLatin1(id);
    t.min_ = 0;
    // Three identifiers give the range 0..2. An empty list gives a maximum of -1, so SetOrdProp
    // then refuses every ordinal.
    t.max_ = t.enumNames_.size() - 1;
    // 256 identifiers use the ordinals 0..255, the most that fit in a byte.
    t.ordType_ = t.enumNames_.size() <= 256 ? TOrdType::otUByte : TOrdType::otUWord;
    return t;
}

TTypeInfo TTypeInfo::Set(const char* name, const char* unit, const TTypeInfo& base) {
    TTypeInfo t(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkSet);
    // Only the address is kept, so the base must live at least as long as the set type. The
    // standard descriptors meet this by being static.
    t.compType_ = &base;
    // The highest ordinal plus one is the number of bits: TFontStyle ends at 3, so its set needs 4
    // bits and is stored as a byte, while a base of nine values would take a word.
    const std::int64_t bits = base.MaxValue() + 1;
    t.ordType_ = bits <= 8 ? TOrdType::otUByte : bits <= 16 ? TOrdType::otUWord : TOrdType::otULong;
    return t;
}

TTypeInfo TTypeInfo::Float(const char* name, const char* unit, TFloatType type) {
    TTypeInfo t(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkFloat);
    t.floatType_ = type;
    return t;
}

TTypeInfo TTypeInfo::String(const char* name, const char* unit, TTypeKind kind) {
    return TTypeInfo(QString::fromLatin1(name), QString::fromLatin1(unit), kind);
}

// cls is kept as a pointer and must outlive the descriptor. SetObjectProp checks new values
// against it; with nullptr there is no class to check.
TTypeInfo TTypeInfo::Class(const QString& name, const QString& unit, const TClassInfo* cls) {
    TTypeInfo t(name, unit, TTypeKind::tkClass);
    t.class_ = cls;
    return t;
}

TTypeInfo TTypeInfo::Method(const char* name, const char* unit) {
    return TTypeInfo(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkMethod);
}

TTypeInfo TTypeInfo::Variant(const char* name, const char* unit) {
    return TTypeInfo(QString::fromLatin1(name), QString::fromLatin1(unit), TTypeKind::tkVariant);
}

// tkInt64 is left out on purpose of the callers: GetOrdProp gives nothing for it, and GetInt64Prop
// names it separately.
bool TTypeInfo::IsOrdinal() const {
    return kind_ == TTypeKind::tkInteger || kind_ == TTypeKind::tkChar || kind_ == TTypeKind::tkWChar ||
           kind_ == TTypeKind::tkEnumeration || kind_ == TTypeKind::tkSet;
}

bool TTypeInfo::IsSigned() const {
    if (kind_ == TTypeKind::tkInt64) return true;
    return ordType_ == TOrdType::otSByte || ordType_ == TOrdType::otSWord || ordType_ == TOrdType::otSLong;
}

// Keeps the low bits of the storage width and reads them with its sign: 200 becomes -56 as otSByte
// (200 - 256), and -1 becomes 65535 as otUWord.
std::int64_t TTypeInfo::NarrowOrdinal(std::int64_t value) const {
    switch (ordType_) {
    case TOrdType::otSByte: return static_cast<std::int8_t>(value);
    case TOrdType::otUByte: return static_cast<std::uint8_t>(value);
    case TOrdType::otSWord: return static_cast<std::int16_t>(value);
    case TOrdType::otUWord: return static_cast<std::uint16_t>(value);
    case TOrdType::otSLong: return static_cast<std::int32_t>(value);
    case TOrdType::otULong: return static_cast<std::uint32_t>(value);
    }
    return value;
}

QString GetEnumName(const TTypeInfo& type, std::int64_t ordinal) {
    if (type.Kind() != TTypeKind::tkEnumeration) return {};
    // The range is checked on the 64-bit value, before the cast below could cut it down on a
    // platform with a smaller qsizetype.
    if (ordinal < 0 || ordinal >= type.EnumNames().size()) return {};
    return type.EnumNames().at(static_cast<qsizetype>(ordinal));
}

// Blanks count in the comparison, so callers trim the text first. If two identifiers differ only
// in case, the first one wins.
int GetEnumValue(const TTypeInfo& type, const QString& ident) {
    if (type.Kind() != TTypeKind::tkEnumeration) return -1;
    const QStringList& names = type.EnumNames();
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i).compare(ident, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QString SetToString(const TTypeInfo& setType, std::uint64_t mask, bool brackets) {
    QStringList parts;
    if (const TTypeInfo* base = setType.CompType()) {
        // The mask has 64 bits and a shift beyond 63 is undefined, so later identifiers are not
        // looked at.
        const qsizetype n = std::min<qsizetype>(base->EnumNames().size(), 64);
        // Identifiers come out in ordinal order: for TFontStyles mask 5 has bits 0 and 2 and gives
        // "[fsBold,fsUnderline]". Bits without an identifier are left out of the text.
        for (qsizetype i = 0; i < n; ++i)
            if (mask & (std::uint64_t{1} << i)) parts << base->EnumNames().at(i);
    }
    const QString body = parts.join(QLatin1Char(','));
    return brackets ? QLatin1Char('[') + body + QLatin1Char(']') : body;
}

std::optional<std::uint64_t> StringToSet(const TTypeInfo& setType, const QString& text) {
    const TTypeInfo* base = setType.CompType();
    if (!base) return std::nullopt;
    QString body = text.trimmed();
    // Brackets are optional but must come as a pair; "[fsBold" and "fsBold]" are both refused.
    if (body.startsWith(QLatin1Char('['))) {
        if (!body.endsWith(QLatin1Char(']'))) return std::nullopt;
        // The text starts with one bracket and ends with the other, so it has at least two
        // characters and the length cannot be negative.
        body = body.mid(1, body.size() - 2).trimmed();
    } else if (body.endsWith(QLatin1Char(']'))) {
        return std::nullopt;
    }
    std::uint64_t mask = 0;
    // Splitting an empty string gives one empty part, which would be refused as an unknown
    // identifier, so the empty set is answered here.
    if (body.isEmpty()) return mask;
    // "fsBold, fsItalic" gives bits 0 and 1, mask 3. One unknown part refuses the whole text, so
    // no partial set is returned.
    for (const QString& part : body.split(QLatin1Char(','))) {
        const int ord = GetEnumValue(*base, part.trimmed());
        if (ord < 0 || ord >= 64) return std::nullopt;
        // Naming an identifier twice sets the same bit again and changes nothing.
        mask |= std::uint64_t{1} << ord;
    }
    return mask;
}

// Where several identifiers share a value, the first entry in the map is the one shown. A type
// without a map gives nothing, which leaves the caller to show the number.
std::optional<QString> IntToIdent(const TTypeInfo& type, std::int32_t value) {
    for (const TIdentMapEntry& e : type.IdentMap())
        if (e.Value == value) return QString::fromLatin1(e.Name);
    return std::nullopt;
}

// Letter case is ignored, so "clred" finds clRed. Plain numbers are not parsed here and give
// nothing unless the map lists them.
std::optional<std::int32_t> IdentToInt(const TTypeInfo& type, const QString& ident) {
    for (const TIdentMapEntry& e : type.IdentMap())
        if (ident.compare(QLatin1String(e.Name), Qt::CaseInsensitive) == 0) return e.Value;
    return std::nullopt;
}

// ---- Standard descriptors ------------------------------------------------------------

const TTypeInfo& TypeInfoInteger() {
    static const TTypeInfo t = TTypeInfo::Integer("Integer", "System", TOrdType::otSLong, INT32_MIN, INT32_MAX);
    return t;
}
const TTypeInfo& TypeInfoCardinal() {
    static const TTypeInfo t = TTypeInfo::Integer("Cardinal", "System", TOrdType::otULong, 0, UINT32_MAX);
    return t;
}
const TTypeInfo& TypeInfoSmallInt() {
    static const TTypeInfo t = TTypeInfo::Integer("SmallInt", "System", TOrdType::otSWord, INT16_MIN, INT16_MAX);
    return t;
}
const TTypeInfo& TypeInfoWord() {
    static const TTypeInfo t = TTypeInfo::Integer("Word", "System", TOrdType::otUWord, 0, UINT16_MAX);
    return t;
}
const TTypeInfo& TypeInfoShortInt() {
    static const TTypeInfo t = TTypeInfo::Integer("ShortInt", "System", TOrdType::otSByte, INT8_MIN, INT8_MAX);
    return t;
}
const TTypeInfo& TypeInfoByte() {
    static const TTypeInfo t = TTypeInfo::Integer("Byte", "System", TOrdType::otUByte, 0, UINT8_MAX);
    return t;
}
const TTypeInfo& TypeInfoInt64() {
    static const TTypeInfo t = TTypeInfo::Int64("Int64", "System");
    return t;
}
const TTypeInfo& TypeInfoBoolean() {
    // As an enumeration, Boolean goes through the ordinal and identifier routines like any other:
    // False is 0 and True is 1, so the order matters.
    static const TTypeInfo t = TTypeInfo::Enumeration("Boolean", "System", {"False", "True"});
    return t;
}
const TTypeInfo& TypeInfoAnsiChar() {
    static const TTypeInfo t = TTypeInfo::Char("AnsiChar", "System", false);
    return t;
}
const TTypeInfo& TypeInfoChar() {
    static const TTypeInfo t = TTypeInfo::Char("Char", "System", true);
    return t;
}
const TTypeInfo& TypeInfoSingle() {
    static const TTypeInfo t = TTypeInfo::Float("Single", "System", TFloatType::ftSingle);
    return t;
}
const TTypeInfo& TypeInfoDouble() {
    static const TTypeInfo t = TTypeInfo::Float("Double", "System", TFloatType::ftDouble);
    return t;
}
const TTypeInfo& TypeInfoExtended() {
    static const TTypeInfo t = TTypeInfo::Float("Extended", "System", TFloatType::ftExtended);
    return t;
}
const TTypeInfo& TypeInfoCurrency() {
    static const TTypeInfo t = TTypeInfo::Float("Currency", "System", TFloatType::ftCurr);
    return t;
}
const TTypeInfo& TypeInfoTDateTime() {
    // Dates and times differ from Double in name only; the kind and the storage type are the same,
    // so GetFloatProp reads them alike.
    static const TTypeInfo t = TTypeInfo::Float("TDateTime", "System", TFloatType::ftDouble);
    return t;
}
const TTypeInfo& TypeInfoTDate() {
    static const TTypeInfo t = TTypeInfo::Float("TDate", "System", TFloatType::ftDouble);
    return t;
}
const TTypeInfo& TypeInfoTTime() {
    static const TTypeInfo t = TTypeInfo::Float("TTime", "System", TFloatType::ftDouble);
    return t;
}
const TTypeInfo& TypeInfoString() {
    static const TTypeInfo t = TTypeInfo::String("string", "System", TTypeKind::tkUString);
    return t;
}
const TTypeInfo& TypeInfoAnsiString() {
    static const TTypeInfo t = TTypeInfo::String("AnsiString", "System", TTypeKind::tkLString);
    return t;
}
const TTypeInfo& TypeInfoWideString() {
    static const TTypeInfo t = TTypeInfo::String("WideString", "System", TTypeKind::tkWString);
    return t;
}
const TTypeInfo& TypeInfoShortString() {
    static const TTypeInfo t = TTypeInfo::String("ShortString", "System", TTypeKind::tkString);
    return t;
}
const TTypeInfo& TypeInfoTCaption() {
    // Same kind as string, so GetStrProp and SetStrProp accept it; the separate name lets code
    // tell captions from other text.
    static const TTypeInfo t = TTypeInfo::String("TCaption", "Controls", TTypeKind::tkUString);
    return t;
}
const TTypeInfo& TypeInfoVariant() {
    static const TTypeInfo t = TTypeInfo::Variant("Variant", "System");
    return t;
}
const TTypeInfo& TypeInfoTColor() {
    // The identifier map makes IntToIdent and IdentToInt work for colours. The full signed 32-bit
    // range stays allowed, so a colour without a name is valid too.
    static const TTypeInfo t =
        TTypeInfo::Integer("TColor", "Graphics", TOrdType::otSLong, INT32_MIN, INT32_MAX, ColorIdentMap());
    return t;
}
const TTypeInfo& TypeInfoTFontStyle() {
    // The order fixes the mask bits of TFontStyles: fsBold is 1, fsItalic 2, fsUnderline 4 and
    // fsStrikeOut 8.
    static const TTypeInfo t =
        TTypeInfo::Enumeration("TFontStyle", "Graphics", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    return t;
}
const TTypeInfo& TypeInfoTFontStyles() {
    // The base comes from its accessor, so it exists before the set type is built and its stored
    // address stays valid.
    static const TTypeInfo t = TTypeInfo::Set("TFontStyles", "Graphics", TypeInfoTFontStyle());
    return t;
}
const TTypeInfo& TypeInfoTPenStyle() {
    // Ordinals follow the list, so psClear is 5; inserting a name earlier would shift the ones
    // after it.
    static const TTypeInfo t = TTypeInfo::Enumeration("TPenStyle", "Graphics",
                                                      {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot",
                                                       "psClear", "psInsideFrame", "psUserStyle", "psAlternate"});
    return t;
}
const TTypeInfo& TypeInfoTAlignment() {
    static const TTypeInfo t =
        TTypeInfo::Enumeration("TAlignment", "Classes", {"taLeftJustify", "taRightJustify", "taCenter"});
    return t;
}
const TTypeInfo& TypeInfoTNotifyEvent() {
    static const TTypeInfo t = TTypeInfo::Method("TNotifyEvent", "Classes");
    return t;
}
