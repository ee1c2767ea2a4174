/*
 * Implements the 1D barcode element: its published properties, its size rule, its link to a
 * leading element and its painting. A link is kept as the leader's ID text, and the leader in turn
 * lists this element's ID as a subscriber. Both are looked up by ID on use, so a change of either
 * ID has to withdraw the old subscription and enter a new one. Painting asks the barcode engine to
 * draw and shows the engine's message in place of the bars when it cannot.
 */
#include "elements/kinds/barcode/Kivo1dCode.h"

#include "elements/barcode/BarcodeTypeTable.h"
#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/kinds/barcode/PBarCodePrintData.h"
#include "foundation/log/FileLog.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Expands the type table into a name list in row order, so the ordinal of an enumeration name
// equals its row in kTypes.
template <std::size_t... I>
TTypeInfo BarcodeTypeEnumeration(std::index_sequence<I...>) {
    return TTypeInfo::Enumeration("TKivoBarcodeType", "Kivobarcode", {barcode_type_table::kTypes[I].Identifier...});
}

}  // namespace

const TTypeInfo& TypeInfoTKivoBarcodeType() {
    static const TTypeInfo info = BarcodeTypeEnumeration(std::make_index_sequence<KivoBarcodeTypeCount>{});
    return info;
}

const TTypeInfo& TypeInfoTKivoCheckSumMethod() {
    static const TTypeInfo info =
        TTypeInfo::Enumeration("TKivoCheckSumMethod", "Kivobarcode", {"csmNone", "csmModulo10"});
    return info;
}

namespace {

using C = TPCostomBarCode;

// The engine's published properties. The engine class itself has no reflection of its
// own (the renderer's temporary barcodes need none), so the list is declared on the
// element; it stands between the control basics and the element's own properties.
const TClassInfo& EngineClassType() {
    static const TClassInfo info(
        "TKivoBarcode", "Kivobarcode", &TKivoElementCore::StaticClassType(),
        {
            Published<C, QString>("Text", TypeInfoAnsiString(), &C::Text, &C::SetText),
            Published<C, int>("Modul", TypeInfoInteger(), &C::Modul, &C::SetModul),
            Published<C, double>("Ratio", TypeInfoDouble(), &C::Ratio, &C::SetRatio),
            Published<C, TKivoBarcodeType>("CodeType", TypeInfoTKivoBarcodeType(), &C::CodeType,
                                           [](C& c, TKivoBarcodeType t) { c.SetCodeTypeByIndex(t); }),
            Published<C, bool>("Checksum", TypeInfoBoolean(), &C::Checksum, &C::SetChecksum),
            Published<C, TKivoCheckSumMethod>("CheckSumMethod", TypeInfoTKivoCheckSumMethod(), &C::CheckSumMethod,
                                              [](C& c, TKivoCheckSumMethod m) {
                                                  // Any other value is ignored and the previous method
                                                  // stays.
                                                  if (m == csmNone || m == csmModulo10) c.SetCheckSumMethod(m);
                                              }),
            Published<C, double>("Angle", TypeInfoDouble(), &C::Angle, &C::SetAngle),
            // Read-only; 0 while the text cannot be encoded (a getter never throws).
            Published<C, int>("DataWidth", TypeInfoInteger(),
                              [](C& c) {
                                  // Builds the whole pattern on each read, so the width always
                                  // fits the current text and settings.
                                  TBarcodeEncoding e;
                                  return c.TryBuildPattern(e).Ok() ? e.DataWidth : 0;
                              }),
            Published<C, int>("DataHeight", TypeInfoInteger(), &C::DataHeight, &C::SetDataHeight),
            Published<C, int>("Color", TypeInfoTColor(), &C::Color, &C::SetColor),
            Published<C, int>("ColorBar", TypeInfoTColor(), &C::ColorBar, &C::SetColorBar),
            Published<C, QString>("StarStr", TypeInfoAnsiString(), &C::StarStr, &C::SetStarStr),
            Published<C, QString>("EndStr", TypeInfoAnsiString(), &C::EndStr, &C::SetEndStr),
            Published<C, bool>("BoPrintEmpty", TypeInfoBoolean(), &C::BoPrintEmpty, &C::SetBoPrintEmpty),
        });
    return info;
}

}  // namespace

// The parent chain runs from these properties through the engine's list to the element core's, so
// an inspector walking it meets all three groups.
const TClassInfo& TPCostomBarCode::StaticClassType() {
    static const TClassInfo info(
        "TPCostomBarCode", "PBarCode", &EngineClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>("BarCodeTextType", TypeInfoInteger(), &C::BarCodeTextType, &C::SetBarCodeTextType),
            Published<C, int>("BarCodeSubTextType", TypeInfoInteger(), &C::BarCodeSubTextType,
                              &C::SetBarCodeSubTextType),
            Published<C, int>("BarCodeSubTextMax", TypeInfoInteger(), &C::BarCodeSubTextMax, &C::SetBarCodeSubTextMax),
            Published<C, int>("BarCodeSubTextMin", TypeInfoInteger(), &C::BarCodeSubTextMin, &C::SetBarCodeSubTextMin),
            Published<C, bool>("BoBaseRotate", TypeInfoBoolean(), &C::BoBaseRotate, &C::SetBoBaseRotate),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

// Adds no properties of its own; only the class name differs from the parent's.
const TClassInfo& TKivo1dCode::StaticClassType() {
    static const TClassInfo info("TKivo1dCode", "PBarCode", &TPCostomBarCode::StaticClassType(), {});
    return info;
}

TPCostomBarCode::TPCostomBarCode(QWidget* parent) : TKivoElementControl<QWidget>(parent) {
    SetShowHint(true);
    SetFontColor(clBlack);
    // 20 is exactly the minimum height for a width of 50, so the bounds are taken unchanged.
    SetBounds(0, 0, 50, 20);
    RefreshHint();
}

TPCostomBarCode::~TPCostomBarCode() {
    // A follower that is gone must not stay on its leader's list: an element made later
    // with the same ID would be fed values it never asked for.
    Unsubscribe(linkId_, GetID());
}

std::unique_ptr<TKivoBaseDesigned> TPCostomBarCode::CreateDesign() { return std::make_unique<TPBarCodeDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomBarCode::CreatePrintData() {
    return std::make_unique<TPBarCodePrintData>(this);
}

// Subscribing again picks up a leader that did not exist when the link was set; a leader that
// already lists this ID does not list it twice. The hide and show pair runs only for an element
// that is not hidden, so a refresh never reveals a hidden one.
void TPCostomBarCode::RefreshView() {
    RefreshLink();
    if (!isHidden()) {
        hide();
        show();
    }
    update();
}

void TPCostomBarCode::SetBarCodeTextType(int value) {
    barCodeTextType_ = value;
    update();
}

// Two pixels of height for each full five of width, by integer division: width 53 gives 2 * 10 =
// 20. Widths below 5 count as 5, so the result is at least 2.
int TPCostomBarCode::MinimumHeightFor(int width) { return 2 * (std::max(width, 5) / 5); }

void TPCostomBarCode::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, std::max(height, MinimumHeightFor(width)));
}

// Applies the minimum to resizes that bypass SetBounds, such as those by a layout. The nested
// resize raises this event once more with the wanted height, where the test fails and the
// recursion ends.
void TPCostomBarCode::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int wanted = MinimumHeightFor(width());
    if (height() < wanted) resize(width(), wanted);
}

QString TPCostomBarCode::HintText() const {
    return QStringLiteral("条码类型:") + BarcodeTypeName(CodeType()) + QStringLiteral("\r\n条码内容:") +
           DecoratedText();
}

void TPCostomBarCode::RefreshHint() { SetHint(HintText()); }

// The hint quotes the barcode's content, so it has to be rebuilt along with the repaint.
void TPCostomBarCode::TextChanged() {
    RefreshHint();
    update();
}

// ---- Link -----------------------------------------------------------------------------

namespace {

// Returns nullptr as soon as one step is missing: no element, no design, no link object, or a link
// object without the event face. Callers can therefore pass the result of a failed lookup
// directly.
IKIVOEvent* EventFaceOf(QWidget* element) {
    auto* e = queryFace<IKIVOElment>(element);
    IKIVODesign* design = e ? e->GetDesign() : nullptr;
    return design ? queryFace<IKIVOEvent>(design->GetLinkObject()) : nullptr;
}

// A null error stands for something thrown that is not a std::exception.
void LogLinkError(const char* what, const std::exception* error) {
    LogException(error, QStringLiteral("条码元素链接: %1").arg(QString::fromLatin1(what)));
}

}  // namespace

// The subscriber ID is a parameter because SetControlId must withdraw the old ID after the element
// already bears the new one. Nothing thrown may leave here, since the destructor calls it and an
// escaping exception would end the program.
void TPCostomBarCode::Unsubscribe(const QString& elementId, const QString& subscriberId) const {
    if (elementId.trimmed().isEmpty()) return;
    try {
        if (IKIVOEvent* leader = EventFaceOf(FindElementById(elementId))) leader->RemoveSubscriber(subscriberId);
    } catch (const std::exception& e) {
        LogLinkError("unsubscribe", &e);
    } catch (...) {
        LogLinkError("unsubscribe", nullptr);
    }
}

void TPCostomBarCode::Subscribe() const {
    if (linkId_.trimmed().isEmpty()) return;
    try {
        QWidget* leader = FindElementById(linkId_);
        // An element linked to its own ID would otherwise be asked to feed itself.
        if (leader == this) return;
        if (IKIVOEvent* events = EventFaceOf(leader)) events->AddSubscriber(GetID());
    } catch (const std::exception& e) {
        LogLinkError("subscribe", &e);
    } catch (...) {
        LogLinkError("subscribe", nullptr);
    }
}

// The old leader must be left before linkId_ is overwritten, as its ID is known only from there.
// An empty ID just removes the link.
void TPCostomBarCode::SetLinkId(const QString& id) {
    Unsubscribe(linkId_, GetID());
    linkId_ = id;
    Subscribe();
}

void TPCostomBarCode::RefreshLink() { Subscribe(); }

// Stricter than Subscribe: a leader with the event face but no serial design receives the
// subscription, yet is not returned here.
QWidget* TPCostomBarCode::LinkedElement() const {
    if (linkId_.trimmed().isEmpty()) return nullptr;
    QWidget* leader = FindElementById(linkId_);
    auto* e = queryFace<IKIVOElment>(leader);
    // A serial-number element is the one whose design composes serial segments.
    if (!e || !queryFace<IKIVOSerialDesign>(e->GetDesign())) return nullptr;
    return leader;
}

bool TPCostomBarCode::SetControlId(const QString& id) {
    // Taken before SetElementId replaces it; the leader's list can be cleared only by the old
    // text. A refused ID leaves the element and its subscription as they were.
    const QString old = GetID();
    if (!SetElementId(id)) return false;
    if (old != id && !linkId_.trimmed().isEmpty()) {
        Unsubscribe(linkId_, old);
        Subscribe();
    }
    return true;
}

// ---- Encoding and painting --------------------------------------------------------------

bool TPCostomBarCode::IsDesigning() const {
    // Presence in the design element list counts as well, even when the engine's own test says no.
    return TKivoBarcode::IsDesigning() || DesignElementList().IndexOf(this) >= 0;
}

// Runs the encoder only for its verdict; the pattern is dropped and nothing is drawn.
TBarcodeStatus TPCostomBarCode::EncodingStatus() {
    TBarcodeEncoding enc;
    return TryBuildPattern(enc);
}

// Returns the status of the drawing attempt even when the error text was painted instead. An
// exception from the engine is turned into a failed status, so it does not escape into Qt's paint
// handling.
TBarcodeStatus TPCostomBarCode::PaintTo(QPainter& painter, const QRect& rect) {
    TBarcodeStatus status;
    try {
        status = TryDrawBarcode(painter, rect, barCodeTextType_ == 0);
    } catch (const std::exception& e) {
        status = TBarcodeStatus::Fail(TBarcodeError::BadCharacter, QString::fromUtf8(e.what()));
    }
    if (!status.Ok() && rect.width() > 0 && rect.height() > 0) {
        // The bars are not drawn; the reason is, so the user sees what to change.
        painter.save();
        painter.fillRect(rect, BarcodeColor(Color()));
        painter.setPen(QColor(Qt::red));
        // A one-pixel outline reaches one pixel past a QRect's size, so the rectangle is shrunk to
        // keep the right and bottom edges inside.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        QFont f(QStringLiteral("Arial"));
        // A third of the height, kept within 6 to 12 pixels: height 20 gives 6, 30 gives 10, 60
        // gives 12.
        f.setPixelSize(std::clamp(rect.height() / 3, 6, 12));
        painter.setFont(f);
        painter.drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, status.Message);
        painter.restore();
    }
    return status;
}

void TPCostomBarCode::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget is drawn whatever region was asked for, because the bars are scaled to the
    // full rectangle; the outcome is kept in lastPaint_.
    lastPaint_ = PaintTo(painter, rect());
}
