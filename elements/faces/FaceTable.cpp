#include "elements/faces/FaceTable.h"

#include <initializer_list>

namespace {

constexpr const char* kGuids[KivoFaceCount] = {
    IID_IKIVOElment,         IID_IKIVODesign,          IID_IKIVOTextDesign,       IID_IKIVOFontDesign,
    IID_IKIVOPrintData,      IID_IKIVODataBind,        IID_IKIVODBStore,          IID_IKIVORunData,
    IID_IKIVOEvent,          IID_IKIVOSerialDesign,    IID_IKivoSerialRunSetting, IID_IKivoAutoValue,
    IID_IKivoQueryPrintInfo, IID_IKivo1dBarCodeDesign, IID_IKivoLineDesign,       IID_IKivoShapeDesign,
    IID_IKivoImageDesign,    IID_IKIVOSerialDataBind,  IID_IKIVOExprFloatValue,   IID_IKIVOBakcGroundColor,
};

constexpr TFaceSet Faces(std::initializer_list<TKivoFace> faces) {
    TFaceSet set = 0;
    for (TKivoFace f : faces) set |= FaceBit(f);
    return set;
}

using F = TKivoFace;
constexpr TFaceSet kTextEntry = Faces({F::BakcGroundColor, F::ExprFloatValue, F::RunData, F::DBStore, F::Event,
                                       F::DataBind, F::FontDesign, F::Design, F::TextDesign});
constexpr TFaceSet kCellEntry = Faces({F::DBStore, F::DataBind, F::FontDesign, F::TextDesign, F::Design});

}  // namespace

std::optional<TKivoFace> FaceOfGuid(const QString& guid) {
    for (int i = 0; i < KivoFaceCount; ++i)
        if (guid.compare(QLatin1String(kGuids[i]), Qt::CaseInsensitive) == 0) return static_cast<TKivoFace>(i);
    return std::nullopt;
}

const char* GuidOfFace(TKivoFace face) { return kGuids[static_cast<int>(face)]; }

TFaceSet ExpectedDesignFaces(TElementFamily family) {
    switch (family) {
    case TElementFamily::TextEntry: return kTextEntry;
    case TElementFamily::ProductSerial:
        return kTextEntry | Faces({F::QueryPrintInfo, F::AutoValue, F::SerialRunSetting, F::SerialDesign});
    case TElementFamily::OperatorSerial: return kTextEntry | FaceBit(F::SerialRunSetting);
    case TElementFamily::Label: return Faces({F::FontDesign, F::Design, F::TextDesign});
    case TElementFamily::CellEntry: return kCellEntry;
    case TElementFamily::MoneyCellEntry: return kCellEntry | Faces({F::ExprFloatValue, F::Event});
    case TElementFamily::MoneyLabel: return Faces({F::FontDesign, F::DBStore, F::Design, F::TextDesign});
    case TElementFamily::CheckBox: return Faces({F::Event, F::DBStore, F::FontDesign, F::Design, F::TextDesign});
    case TElementFamily::Image: return Faces({F::ImageDesign, F::DataBind, F::FontDesign, F::Design});
    case TElementFamily::Frame: return FaceBit(F::Design);
    case TElementFamily::Date: return Faces({F::DBStore, F::Event, F::FontDesign, F::TextDesign, F::Design});
    case TElementFamily::Barcode1D:
        return Faces(
            {F::DBStore, F::SerialDataBind, F::Barcode1DDesign, F::DataBind, F::FontDesign, F::TextDesign, F::Design});
    case TElementFamily::Line: return Faces({F::LineDesign, F::Design});
    case TElementFamily::Shape: return Faces({F::ShapeDesign, F::Design});
    case TElementFamily::NumberElement:
        return Faces({F::AutoValue, F::DBStore, F::FontDesign, F::Design, F::TextDesign});
    case TElementFamily::NoFaces: return 0;
    }
    return 0;
}
