#pragma once
// Type descriptors of published properties. Each descriptor is a unique static object
// (compare descriptors by address): made once by a function holding it as a local
// static, e.g.
//
//   const TTypeInfo& TypeInfoTKIVODS() {
//       static const TTypeInfo info = TTypeInfo::Enumeration(
//           "TKIVODS", "PDateEdit", {"DSCNNum", "DSCNChar", "DSENNum", "DSENChar", "DSCNSTDChar"});
//       return info;
//   }
//
// The standard descriptors below cover the types every element family shares.
#include "elements/values/ColorValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>
#include <optional>

class TClassInfo;

enum class TTypeKind {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,  // short string
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,  // ANSI string
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
};

// Storage width and signedness of ordinal types (integer, char, enumeration, set).
enum class TOrdType { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

enum class TFloatType { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

class TTypeInfo {
public:
    // Integers: range and storage; an identifier map turns values into names (TColor).
    static TTypeInfo Integer(const char* name, const char* unit, TOrdType ord, std::int64_t min, std::int64_t max,
                             QList<TIdentMapEntry> identMap = {});
    static TTypeInfo Int64(const char* name, const char* unit);
    // Chars: tkChar (ANSI) or tkWChar.
    static TTypeInfo Char(const char* name, const char* unit, bool wide);
    // Enumerations: ordinals 0 .. count-1 in the order of the identifiers.
    static TTypeInfo Enumeration(const char* name, const char* unit, std::initializer_list<const char*> idents);
    // Sets of an enumeration: a bit mask, bit i = ordinal i.
    static TTypeInfo Set(const char* name, const char* unit, const TTypeInfo& base);
    static TTypeInfo Float(const char* name, const char* unit, TFloatType type);
    // Strings: kind tkString, tkLString, tkWString or tkUString.
    static TTypeInfo String(const char* name, const char* unit, TTypeKind kind);
    // The descriptor of a class; made by TClassInfo for itself.
    static TTypeInfo Class(const QString& name, const QString& unit, const TClassInfo* cls);
    static TTypeInfo Method(const char* name, const char* unit);
    static TTypeInfo Variant(const char* name, const char* unit);

    const QString& Name() const { return name_; }
    const QString& UnitName() const { return unit_; }
    TTypeKind Kind() const { return kind_; }
    bool IsOrdinal() const;
    TOrdType OrdType() const { return ordType_; }
    bool IsSigned() const;
    std::int64_t MinValue() const { return min_; }
    std::int64_t MaxValue() const { return max_; }
    TFloatType FloatType() const { return floatType_; }
    // Enumerations: the identifiers in ordinal order.
    const QStringList& EnumNames() const { return enumNames_; }
    // Sets: the enumeration of the elements.
    const TTypeInfo* CompType() const { return compType_; }
    // Classes: the class.
    const TClassInfo* ClassType() const { return class_; }
    const QList<TIdentMapEntry>& IdentMap() const { return identMap_; }

    // Narrows a value to the storage of an ordinal type (as a store into a field of that
    // width would): 300 in a Byte is 44.
    std::int64_t NarrowOrdinal(std::int64_t value) const;

private:
    TTypeInfo(const QString& name, const QString& unit, TTypeKind kind);
    QString name_;
    QString unit_;
    TTypeKind kind_;
    TOrdType ordType_ = TOrdType::otSLong;
    std::int64_t min_ = 0;
    std::int64_t max_ = 0;
    TFloatType floatType_ = TFloatType::ftDouble;
    QStringList enumNames_;
    const TTypeInfo* compType_ = nullptr;
    const TClassInfo* class_ = nullptr;
    QList<TIdentMapEntry> identMap_;
};

// Enumeration identifiers. GetEnumName gives an empty text outside the range;
// GetEnumValue ignores letter case and gives -1 for an unknown identifier.
QString GetEnumName(const TTypeInfo& type, std::int64_t ordinal);
int GetEnumValue(const TTypeInfo& type, const QString& ident);

// Sets as identifier lists: "[a,b]" (brackets optional), in ordinal order.
QString SetToString(const TTypeInfo& setType, std::uint64_t mask, bool brackets = true);
// "[a, b]", "a,b", "[]" or ""; letter case ignored; nothing when an identifier is
// unknown or the text is malformed.
std::optional<std::uint64_t> StringToSet(const TTypeInfo& setType, const QString& text);

// Integer identifier maps (the colour names of TColor). Nothing when the type has no
// map or the map has no such entry; identifiers ignore letter case.
std::optional<QString> IntToIdent(const TTypeInfo& type, std::int32_t value);
std::optional<std::int32_t> IdentToInt(const TTypeInfo& type, const QString& ident);

// ---- Standard descriptors ------------------------------------------------------------
const TTypeInfo& TypeInfoInteger();   // Integer, System, signed 32 bits
const TTypeInfo& TypeInfoCardinal();  // Cardinal, unsigned 32 bits
const TTypeInfo& TypeInfoSmallInt();
const TTypeInfo& TypeInfoWord();
const TTypeInfo& TypeInfoShortInt();
const TTypeInfo& TypeInfoByte();
const TTypeInfo& TypeInfoInt64();
const TTypeInfo& TypeInfoBoolean();  // enumeration False, True
const TTypeInfo& TypeInfoAnsiChar();
const TTypeInfo& TypeInfoChar();  // WideChar
const TTypeInfo& TypeInfoSingle();
const TTypeInfo& TypeInfoDouble();
const TTypeInfo& TypeInfoExtended();
const TTypeInfo& TypeInfoCurrency();
const TTypeInfo& TypeInfoTDateTime();  // Double named TDateTime
const TTypeInfo& TypeInfoTDate();
const TTypeInfo& TypeInfoTTime();
const TTypeInfo& TypeInfoString();  // UnicodeString
const TTypeInfo& TypeInfoAnsiString();
const TTypeInfo& TypeInfoWideString();
const TTypeInfo& TypeInfoShortString();
const TTypeInfo& TypeInfoTCaption();  // the caption strings of controls
const TTypeInfo& TypeInfoVariant();
const TTypeInfo& TypeInfoTColor();      // Integer named TColor with the colour identifiers
const TTypeInfo& TypeInfoTFontStyle();  // fsBold, fsItalic, fsUnderline, fsStrikeOut
const TTypeInfo& TypeInfoTFontStyles();
const TTypeInfo& TypeInfoTPenStyle();   // psSolid .. psAlternate
const TTypeInfo& TypeInfoTAlignment();  // taLeftJustify, taRightJustify, taCenter
const TTypeInfo& TypeInfoTNotifyEvent();
