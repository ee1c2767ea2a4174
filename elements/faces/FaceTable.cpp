/*
 * Translates between interface GUID texts and face numbers, and holds the table of faces expected
 * from each element family. Both tables are plain arrays indexed by enum value, so their row order
 * has to follow TKivoFace and TElementFamily exactly. Face sets are bit masks built at compile
 * time, which lets one family's row extend another's with a bitwise or.
 */
#include "elements/faces/FaceTable.h"

#include <array>
#include <initializer_list>

namespace {

// Entry i belongs to the face with value i; entry 13, for example, is the text of Barcode1DDesign.
// FaceOfGuid and GuidOfFace both rely on this, and the compiler checks only that there are not too
// many entries, not their order.
constexpr const char* kGuids[KivoFaceCount] = {
    IID_IKIVOElment,         IID_IKIVODesign,          IID_IKIVOTextDesign,       IID_IKIVOFontDesign,
    IID_IKIVOPrintData,      IID_IKIVODataBind,        IID_IKIVODBStore,          IID_IKIVORunData,
    IID_IKIVOEvent,          IID_IKIVOSerialDesign,    IID_IKivoSerialRunSetting, IID_IKivoAutoValue,
    IID_IKivoQueryPrintInfo, IID_IKivo1dBarCodeDesign, IID_IKivoLineDesign,       IID_IKivoShapeDesign,
    IID_IKivoImageDesign,    IID_IKIVOSerialDataBind,  IID_IKIVOExprFloatValue,   IID_IKIVOBakcGroundColor,
};

// Sets one bit per listed face, so order and repeats make no difference: Design (1) and FontDesign
// (3) give 2 | 8 = 10.
constexpr TFaceSet Faces(std::initializer_list<TKivoFace> faces) {
    TFaceSet set = 0;
    for (TKivoFace f : faces) set |= FaceBit(f);
    return set;
}

using F = TKivoFace;
constexpr TFaceSet kTextEntry = Faces({F::BakcGroundColor, F::ExprFloatValue, F::RunData, F::DBStore, F::Event,
                                       F::DataBind, F::FontDesign, F::Design, F::TextDesign});
constexpr TFaceSet kCellEntry = Faces({F::DBStore, F::DataBind, F::FontDesign, F::TextDesign, F::Design});

// One row per family, in the order of TElementFamily.
constexpr std::array<TFaceSet, 16> kFamilyFaces = {
    kTextEntry,                                                                                   // TextEntry
    kTextEntry | Faces({F::QueryPrintInfo, F::AutoValue, F::SerialRunSetting, F::SerialDesign}),  // ProductSerial
    kTextEntry | FaceBit(F::SerialRunSetting),                                                    // OperatorSerial
    Faces({F::FontDesign, F::Design, F::TextDesign}),                                             // Label
    kCellEntry,                                                                                   // CellEntry
    kCellEntry | Faces({F::ExprFloatValue, F::Event, F::QueryPrintInfo}),                         // MoneyCellEntry
    Faces({F::FontDesign, F::DBStore, F::Design, F::TextDesign}),                                 // MoneyLabel
    Faces({F::Event, F::DBStore, F::FontDesign, F::Design, F::TextDesign}),                       // CheckBox
    Faces({F::ImageDesign, F::DataBind, F::FontDesign, F::Design}),                               // Image
    FaceBit(F::Design),                                                                           // Frame
    Faces({F::DBStore, F::Event, F::FontDesign, F::TextDesign, F::Design}),                       // Date
    Faces({F::DBStore, F::SerialDataBind, F::Barcode1DDesign, F::DataBind, F::FontDesign, F::TextDesign,
           F::Design}),                                                          // Barcode1D
    Faces({F::LineDesign, F::Design}),                                           // Line
    Faces({F::ShapeDesign, F::Design}),                                          // Shape
    Faces({F::AutoValue, F::DBStore, F::FontDesign, F::Design, F::TextDesign}),  // NumberElement
    0,                                                                           // NoFaces
};
// NoFaces must stay the last family: its value 15 plus one gives the 16 rows. A family added
// before it stops the build here until the array grows, but row order is not checked.
static_assert(kFamilyFaces.size() == static_cast<size_t>(TElementFamily::NoFaces) + 1, "one row per family");

}  // namespace

// Compares the whole text, so a GUID with surrounding spaces or without braces finds nothing.
std::optional<TKivoFace> FaceOfGuid(const QString& guid) {
    for (int i = 0; i < KivoFaceCount; ++i)
        if (guid.compare(QLatin1String(kGuids[i]), Qt::CaseInsensitive) == 0) return static_cast<TKivoFace>(i);
    return std::nullopt;
}

// The index is not checked; the face must be one of the enumerators.
const char* GuidOfFace(TKivoFace face) { return kGuids[static_cast<int>(face)]; }

TFaceSet ExpectedDesignFaces(TElementFamily family) {
    const auto index = static_cast<size_t>(family);
    // A negative value turns into a huge size_t, so this one comparison covers both ends; such a
    // family gets the empty set, as NoFaces does.
    return index < kFamilyFaces.size() ? kFamilyFaces[index] : 0;
}
