#pragma once
// Faces by name, and which faces each element family answers.
//
// Families and the faces of their design objects (every element control answers
// IKIVOElment, every print adapter IKIVOPrintData; TKIVOMemo and TKIVORadioButton
// answer none of these faces):
//   text entry (edit, area edit)   BakcGroundColor ExprFloatValue RunData DBStore Event
//                                  DataBind FontDesign Design TextDesign
//   product serial                 the text entry's + QueryPrintInfo AutoValue
//                                  SerialRunSetting SerialDesign
//   operator serial                the text entry's + SerialRunSetting
//   label, drop-down list, page    FontDesign Design TextDesign
//   number
//   cell entry (postcode, ID       DBStore DataBind FontDesign TextDesign Design
//   number, password, capital
//   money)
//   money cell entry               the cell entry's + ExprFloatValue Event
//                                  QueryPrintInfo (refuses an amount its cells cannot
//                                  hold before anything prints)
//   money label                    FontDesign DBStore Design TextDesign
//   check box                      Event DBStore FontDesign Design TextDesign
//   image                          ImageDesign DataBind FontDesign Design
//   frame                          Design
//   date                           DBStore Event FontDesign TextDesign Design
//   1D barcode                     DBStore SerialDataBind 1dBarCodeDesign DataBind
//                                  FontDesign TextDesign Design
//   line                           LineDesign Design
//   shape                          ShapeDesign Design
//   waybill number, goods number   AutoValue DBStore FontDesign Design TextDesign
#include "elements/faces/KivoInterface.h"

#include <QString>

#include <cstdint>
#include <optional>

enum class TKivoFace : std::uint8_t {
    Element,
    Design,
    TextDesign,
    FontDesign,
    PrintData,
    DataBind,
    DBStore,
    RunData,
    Event,
    SerialDesign,
    SerialRunSetting,
    AutoValue,
    QueryPrintInfo,
    Barcode1DDesign,
    LineDesign,
    ShapeDesign,
    ImageDesign,
    SerialDataBind,
    ExprFloatValue,
    BakcGroundColor,
};
inline constexpr int KivoFaceCount = 20;

// A set of faces, bit i = face i.
using TFaceSet = std::uint32_t;
constexpr TFaceSet FaceBit(TKivoFace f) { return TFaceSet{1} << static_cast<int>(f); }

// The face a GUID text names (letter case ignored, braces required); nothing for the
// six texts without a face and for any other text.
std::optional<TKivoFace> FaceOfGuid(const QString& guid);
// The GUID text of a face.
const char* GuidOfFace(TKivoFace face);

enum class TElementFamily {
    TextEntry,
    ProductSerial,
    OperatorSerial,
    Label,  // also the drop-down list and the page number
    CellEntry,
    MoneyCellEntry,
    MoneyLabel,
    CheckBox,
    Image,
    Frame,
    Date,
    Barcode1D,
    Line,
    Shape,
    NumberElement,  // waybill number, goods number
    NoFaces,        // the memo and the radio button
};

// The faces the design object of a family answers.
TFaceSet ExpectedDesignFaces(TElementFamily family);

template <class T>
bool AnswersFace(T* object, TKivoFace face) {
    if (!object) return false;
    switch (face) {
    case TKivoFace::Element: return queryFace<IKIVOElment>(object) != nullptr;
    case TKivoFace::Design: return queryFace<IKIVODesign>(object) != nullptr;
    case TKivoFace::TextDesign: return queryFace<IKIVOTextDesign>(object) != nullptr;
    case TKivoFace::FontDesign: return queryFace<IKIVOFontDesign>(object) != nullptr;
    case TKivoFace::PrintData: return queryFace<IKIVOPrintData>(object) != nullptr;
    case TKivoFace::DataBind: return queryFace<IKIVODataBind>(object) != nullptr;
    case TKivoFace::DBStore: return queryFace<IKIVODBStore>(object) != nullptr;
    case TKivoFace::RunData: return queryFace<IKIVORunData>(object) != nullptr;
    case TKivoFace::Event: return queryFace<IKIVOEvent>(object) != nullptr;
    case TKivoFace::SerialDesign: return queryFace<IKIVOSerialDesign>(object) != nullptr;
    case TKivoFace::SerialRunSetting: return queryFace<IKivoSerialRunSetting>(object) != nullptr;
    case TKivoFace::AutoValue: return queryFace<IKivoAutoValue>(object) != nullptr;
    case TKivoFace::QueryPrintInfo: return queryFace<IKivoQueryPrintInfo>(object) != nullptr;
    case TKivoFace::Barcode1DDesign: return queryFace<IKivo1dBarCodeDesign>(object) != nullptr;
    case TKivoFace::LineDesign: return queryFace<IKivoLineDesign>(object) != nullptr;
    case TKivoFace::ShapeDesign: return queryFace<IKivoShapeDesign>(object) != nullptr;
    case TKivoFace::ImageDesign: return queryFace<IKivoImageDesign>(object) != nullptr;
    case TKivoFace::SerialDataBind: return queryFace<IKIVOSerialDataBind>(object) != nullptr;
    case TKivoFace::ExprFloatValue: return queryFace<IKIVOExprFloatValue>(object) != nullptr;
    case TKivoFace::BakcGroundColor: return queryFace<IKIVOBakcGroundColor>(object) != nullptr;
    }
    return false;
}

// Whether the object answers the face a GUID text names (never for the six texts
// without a face).
template <class T>
bool SupportsGuid(T* object, const QString& guid) {
    const auto face = FaceOfGuid(guid);
    return face && AnswersFace(object, *face);
}

// Every face the object answers.
template <class T>
TFaceSet FacesOf(T* object) {
    TFaceSet set = 0;
    for (int i = 0; i < KivoFaceCount; ++i)
        if (AnswersFace(object, static_cast<TKivoFace>(i))) set |= TFaceSet{1} << i;
    return set;
}
