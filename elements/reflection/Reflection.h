#pragma once
// The reflection table of published properties. The template XML reader and writer
// and the property grid read and write design objects only through it.
//
// - Type descriptors (TypeInfo.h) are unique static objects: type name, unit name,
//   kind, ordinal range and signedness, enumerator identifiers, set base, class,
//   identifier map (the colour names of TColor).
// - Every class with published properties derives from TPersistent and describes
//   itself with one static TClassInfo (ClassInfo.h): class name, unit, parent class
//   and its own property descriptors {name, type, getter, setter or none} in
//   declaration order. Properties() lists those of the base classes first; a
//   redeclared property keeps its ancestor's place. Lookup by name ignores case.
// - Typed reading and writing (PropAccess.h): ordinals, enumerations by identifier,
//   sets as "[a,b]", floats, strings, int64, objects, events, variants.
//
// Example:
//
//   class TPSampleDesigned : public TKivoBaseDesigned {
//   public:
//       static const TClassInfo& StaticClassType() {
//           static const TClassInfo info("TPSampleDesigned", "PSample",
//               &TKivoBaseDesigned::StaticClassType(), {
//                   Published<TPSampleDesigned, QString>("FontName", TypeInfoString(),
//                       &TPSampleDesigned::FontName, &TPSampleDesigned::SetFontName),
//                   Published<TPSampleDesigned, int>("FontColor", TypeInfoTColor(),
//                       [](const TPSampleDesigned& d) { return d.color_; },
//                       [](TPSampleDesigned& d, int c) { d.color_ = c; }),
//                   Published<TPSampleDesigned, bool>("FontBold", TypeInfoBoolean(),
//                       &TPSampleDesigned::FontBold, &TPSampleDesigned::SetFontBold),
//                   Published<TPSampleDesigned, QString>("ControlName", TypeInfoString(),
//                       &TPSampleDesigned::ControlName),  // read-only
//               });
//           return info;
//       }
//       const TClassInfo& ClassType() const override { return StaticClassType(); }
//       ...
//   };
//
//   TPSampleDesigned d;
//   SetEnumProp(d, "fontbold", "True");          // ordinal 1 through the Boolean type
//   SetOrdProp(d, "FontColor", clRed);
//   IntToIdent(GetPropInfo(d, "FontColor")->PropType(), clRed);   // "clRed"
#include "elements/reflection/ClassInfo.h"
#include "elements/reflection/PropAccess.h"
#include "elements/reflection/TypeInfo.h"
