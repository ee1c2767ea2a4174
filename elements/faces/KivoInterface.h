#pragma once
// The faces through which the program talks to a label element without knowing its
// class: the element control, its design (property) object, its print adapter, and
// optional faces for binding, stored values, subscriptions, serials, barcodes, lines,
// shapes, pictures and formulas. Methods are declared in their fixed slot order.
//
// Faces are abstract classes asked for with queryFace (a dynamic_cast); an object
// answers a face when it derives from it. Nothing is reference-counted: design objects
// and print adapters are owned by their element control, and a face pointer never
// frees anything (the destructors are protected).
//
// IKIVOTextDesign extends IKIVODesign: a design class that has the text face derives
// from IKIVOTextDesign only (listing IKIVODesign as well would make the face ambiguous).
#include "elements/values/ColorValue.h"

#include <QString>

#include <memory>

class QObject;
class QWidget;
class TPersistent;
class TPrintItem;
class TSerialSegment;
struct TDataStoreValue;

template <class Face, class T>
Face* queryFace(T* object) {
    return object ? dynamic_cast<Face*>(object) : nullptr;
}

template <class Face, class T>
const Face* queryFace(const T* object) {
    return object ? dynamic_cast<const Face*>(object) : nullptr;
}

// The interface names as text (GUID form with braces). Six texts have no face; no
// object answers them.
inline constexpr char IID_IKIVOElment[] = "{F920C985-8823-4E6C-B236-139428B0AEC7}";
inline constexpr char IID_IKIVODesign[] = "{6FD74BAB-5E35-4D72-8F4C-4E79BEB3FA8B}";
inline constexpr char IID_IKIVOTextDesign[] = "{AD7EAC19-9E4F-491B-9CC4-FC4392C50B6C}";
inline constexpr char IID_IKIVOFontDesign[] = "{17CCB491-212F-444C-8128-808082C2137B}";
inline constexpr char IID_IKIVOPrintData[] = "{9822ED64-B795-43F0-B0A0-B90E047433F7}";
inline constexpr char IID_IKIVODataBind[] = "{6504DE3F-1C05-4A48-851E-BD604D03C80F}";
inline constexpr char IID_IKIVODBStore[] = "{0F6D0F18-1A45-4935-945F-7C2A26DFB617}";
inline constexpr char IID_IKIVORunData[] = "{81B30608-AC13-407A-A758-13194DE815FE}";
inline constexpr char IID_IKIVOEvent[] = "{A335BFCD-5762-4611-91C0-C3646C90C32E}";
inline constexpr char IID_IKIVOSerialDesign[] = "{4FCF803C-2B6A-4346-90C2-71C3A6C81115}";
inline constexpr char IID_IKivoSerialRunSetting[] = "{C9F37ACE-BE10-4C0F-A0B6-E988F3085CE8}";
inline constexpr char IID_IKivoAutoValue[] = "{9468A9B7-5E3A-48DC-B73B-ECCC5817FF0D}";
inline constexpr char IID_IKivoQueryPrintInfo[] = "{04AA2431-9744-403B-B8FB-F3DD831C2F48}";
inline constexpr char IID_IKivo1dBarCodeDesign[] = "{A01F95C4-ADD3-42FA-B8E9-2307A584052B}";
inline constexpr char IID_IKivoLineDesign[] = "{D4139F1E-2EE6-4D0A-90C6-7BF38301166E}";
inline constexpr char IID_IKivoShapeDesign[] = "{0BDBE4F3-52DE-498D-8C47-17A62EEE5414}";
inline constexpr char IID_IKivoImageDesign[] = "{70289136-C2CB-4A2B-A432-A84E51FBD3CF}";
inline constexpr char IID_IKIVOSerialDataBind[] = "{CCECCDC9-5E5C-4F6B-864D-575D9E65F1EF}";
inline constexpr char IID_IKIVOExprFloatValue[] = "{A08E5CAE-DB9F-4955-8CF3-242A4DF0CEA2}";
inline constexpr char IID_IKIVOBakcGroundColor[] = "{B6A74178-6F8E-4118-B0A6-56CEA5F7CD5F}";
inline constexpr char IID_Unanswered1[] = "{860A505C-CDF1-4DEF-B7C4-C6C95C358BED}";
inline constexpr char IID_Unanswered2[] = "{489E9809-0BF4-4C13-942A-FA61A7B55199}";
inline constexpr char IID_IKIVOGoodsLine[] =
    "{917D9122-1959-465E-9D86-16892841EE9E}";  // goods-line number; no element has it
inline constexpr char IID_Unanswered4[] = "{375D7457-45E5-4B1D-A531-4B9C9E5A07CC}";
inline constexpr char IID_Unanswered5[] = "{29CABC68-F7F4-4A69-B97C-340DCFE9E977}";
inline constexpr char IID_Unanswered6[] = "{0EA38F77-39DD-42EC-AFD7-BD06B1295822}";

// The ParaID of root categories of the template tree.
inline constexpr char RPNULL[] = "RPNULL";

class IKIVODesign;
class IKIVOPrintData;

// The element control.
class IKIVOElment {
public:
    // The design object, created on first use and owned by the control.
    virtual IKIVODesign* GetDesign() = 0;
    // The print adapter, created on first use and owned by the control.
    virtual IKIVOPrintData* GetPrintData() = 0;
    virtual QString GetID() const = 0;
    // The second id made at creation; the registry removes the element by it.
    virtual QString GetInstanceId() const = 0;
    // The element's own control object (the designer hides it when deleting).
    virtual QWidget* Reserved() = 0;
    // Re-applies the control's look.
    virtual void RefreshView() = 0;

protected:
    virtual ~IKIVOElment() = default;
};

class IKIVODesign {
public:
    // The design object itself, whose published properties the inspector and the
    // template XML use.
    virtual TPersistent* GetObject() = 0;
    // Horizontal alignment: 1 left, 2 centre, 3 right.
    virtual int GetTextStyle() = 0;
    virtual QString GetName() = 0;
    // The display caption: the kind's caption and the element's number.
    virtual QString GetHelpText() = 0;
    virtual void SetName(const QString& name) = 0;
    // The design object when the element can take part in links, else nullptr.
    virtual TPersistent* GetLinkObject() = 0;

protected:
    virtual ~IKIVODesign() = default;
};

class IKIVOTextDesign : public IKIVODesign {
public:
    virtual bool CanSetTextStyle() = 0;
    virtual void SetTextStyle(int style) = 0;
    virtual QString GetFontName() = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual int GetFontSize() = 0;
    virtual void SetFontSize(int size) = 0;
    virtual bool GetFontBold() = 0;
    virtual void SetFontBold(bool value) = 0;
    virtual bool GetFontItalic() = 0;
    virtual void SetFontItalic(bool value) = 0;
    virtual bool GetFontUnderLine() = 0;
    virtual void SetFontUnderLine(bool value) = 0;
    virtual bool GetFontStrikeOut() = 0;
    virtual void SetFontStrikeOut(bool value) = 0;
    virtual TColor GetFontColor() = 0;
    virtual void SetFontColor(TColor color) = 0;

protected:
    ~IKIVOTextDesign() override = default;
};

class IKIVOFontDesign {
public:
    virtual int CanRotate() = 0;
    // Rotation in tenths of a degree: 0, 900, 1800, 2700.
    virtual int GetFontExtStyle() = 0;
    virtual void SetFontExtStyle(int tenths) = 0;

protected:
    virtual ~IKIVOFontDesign() = default;
};

class IKIVOPrintData {
public:
    // A new item (the caller owns it) or nullptr.
    virtual std::unique_ptr<TPrintItem> GetPrintItem(int index) = 0;
    // Number of items; 0 when the element is not printed.
    virtual int GetCount() = 0;

protected:
    virtual ~IKIVOPrintData() = default;
};

class IKIVODataBind {
public:
    // -1 none, 0 dictionary data, 1 dictionary category, 2 database data, 3 serial.
    virtual int GetBindKind() = 0;
    virtual void SetBindKind(int kind) = 0;
    virtual QString GetBindSource() = 0;
    virtual void SetBindSource(const QString& source) = 0;
    virtual QString GetBindTable() = 0;
    virtual void SetBindTable(const QString& table) = 0;
    virtual QString GetBindCaption() = 0;
    virtual void SetBindField(const QString& field) = 0;
    virtual QString GetBindField() = 0;
    virtual QString GetBindValue() = 0;
    // Stores the value and puts it into the control.
    virtual void SetBindValue(const QString& value) = 0;

protected:
    virtual ~IKIVODataBind() = default;
};

class IKIVODBStore {
public:
    // The TDataStoreValue kind of GetStoreValue.
    virtual int GetStoreKind() = 0;
    // Fills a zero-filled record with the element's value.
    virtual void GetStoreValue(TDataStoreValue& value) = 0;
    virtual int GetDbStoreFlag() = 0;
    virtual void SetDbStoreFlag(int flag) = 0;
    virtual bool HasStoreValue(int index) = 0;
    virtual void SetStoreValue(const TDataStoreValue& value) = 0;

protected:
    virtual ~IKIVODBStore() = default;
};

class IKIVORunData {
public:
    virtual void SetRunText(const QString& text) = 0;

protected:
    virtual ~IKIVORunData() = default;
};

class IKIVOEvent {
public:
    // Adds the element ID when not yet listed.
    virtual void AddSubscriber(const QString& id) = 0;
    virtual void RemoveSubscriber(const QString& id) = 0;

protected:
    virtual ~IKIVOEvent() = default;
};

class IKIVOSerialDesign {
public:
    virtual void SetSegmentCount(int count) = 0;
    virtual int GetSegmentCount() = 0;
    virtual void GetSegment(int index, TSerialSegment& segment) = 0;
    virtual void SetSegment(const TSerialSegment& segment, int index) = 0;
    // Composes the serial text.
    virtual QString BuildValue() = 0;

protected:
    virtual ~IKIVOSerialDesign() = default;
};

class IKivoSerialRunSetting {
public:
    // Builds the run-time settings controls on parent; returns the caption of their
    // panel.
    virtual QString BuildRunSettings(QWidget* parent) = 0;

protected:
    virtual ~IKivoSerialRunSetting() = default;
};

class IKivoAutoValue {
public:
    // Advances the counters after a print. A counter that cannot be advanced raises
    // (a std::runtime_error carrying the reason), so that the print run stops instead of
    // printing the same number again.
    virtual void NextValue() = 0;

protected:
    virtual ~IKivoAutoValue() = default;
};

class IKivoQueryPrintInfo {
public:
    // False, with the exhausted ranges appended to message, when a counter or ticket
    // range is used up.
    virtual bool CheckPrintRange(QString& message) = 0;

protected:
    virtual ~IKivoQueryPrintInfo() = default;
};

class IKivo1dBarCodeDesign {
public:
    virtual void SetBarCode1DType(int type) = 0;
    virtual int GetBarCode1DType() = 0;
    virtual void SetBarCode1DCheckSum(bool value) = 0;
    virtual bool GetBarCode1DCheckSum() = 0;
    virtual void SetBarCodeTextType(int type) = 0;
    virtual int GetBarCodeTextType() = 0;
    virtual void SetBarCodeSubTextType(int type) = 0;
    virtual int GetBarCodeSubTextType() = 0;
    virtual void SetBarCodeSubTextMin(int value) = 0;
    virtual int GetBarCodeSubTextMin() = 0;
    virtual void SetBarCodeSubTextMax(int value) = 0;
    virtual int GetBarCodeSubTextMax() = 0;

protected:
    virtual ~IKivo1dBarCodeDesign() = default;
};

class IKivoLineDesign {
public:
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenStyle(int style) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetlineType(int type) = 0;
    virtual void SetAntiAliasing(bool value) = 0;
    virtual TColor GetPenColor() = 0;
    virtual int GetPenStyle() = 0;
    virtual int GetPenWidth() = 0;
    virtual int GetlineType() = 0;
    virtual bool GetAntiAliasing() = 0;

protected:
    virtual ~IKivoLineDesign() = default;
};

class IKivoShapeDesign {
public:
    virtual void SetpenColor(TColor color) = 0;
    virtual void SetpenStyle(int style) = 0;
    virtual void SetpenWidth(int width) = 0;
    virtual void SetShapeType(int type) = 0;
    virtual void SetAntiAliasing(bool value) = 0;
    virtual void SetFullFill(bool value) = 0;
    virtual TColor GetpenColor() = 0;
    virtual int GetpenStyle() = 0;
    virtual int GetpenWidth() = 0;
    virtual int GetShapeType() = 0;
    virtual bool GetAntiAliasing() = 0;
    virtual bool GetFullFill() = 0;

protected:
    virtual ~IKivoShapeDesign() = default;
};

class IKivoImageDesign {
public:
    // Base64 JPEG text.
    virtual void SetImageData(const QString& base64Jpeg) = 0;
    // Loads the picture when the file exists.
    virtual void LoadImageFile(const QString& fileName) = 0;

protected:
    virtual ~IKivoImageDesign() = default;
};

class IKIVOSerialDataBind {
public:
    // Index of the serial generator feeding the element; -1 none.
    virtual int GetSerialIndex() = 0;

protected:
    virtual ~IKIVOSerialDataBind() = default;
};

class IKIVOExprFloatValue {
public:
    virtual double GetFloatValue() = 0;
    virtual void SetFloatValue(double value) = 0;
    virtual bool IsNumeric() = 0;
    virtual bool CanSetFloat() = 0;

protected:
    virtual ~IKIVOExprFloatValue() = default;
};

class IKIVOBakcGroundColor {
public:
    virtual TColor GetBakcGroundColor() = 0;
    virtual void SetBakcGroundColor(TColor color) = 0;

protected:
    virtual ~IKIVOBakcGroundColor() = default;
};
