#include "elements/xml/TemplateXml.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/PropertyLoad.h"
#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"

#include <QFile>
#include <QStringList>
#include <QWidget>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

const char BuiltInTemplateSkeleton[] =
    "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
    "<Root ver=\"1.0\" MakeType=\"Stand\" ID=\"8C2F5A1E6B4D4F7390A3E1C5D7B9F246\"/>\r\n";

int LastAppliedPropertyIndex = -1;

namespace {

constexpr qint64 kMaxSkeletonBytes = 16 * 1024 * 1024;

const QString& TypeAttr() {
    static const QString s = QStringLiteral("TYPE");
    return s;
}
const QString& ValueAttr() {
    static const QString s = QStringLiteral("VALUE");
    return s;
}
const QString& ClassWord() {
    static const QString s = QStringLiteral("CLASS");
    return s;
}

bool IsStringKind(TTypeKind k) {
    return k == TTypeKind::tkString || k == TTypeKind::tkLString || k == TTypeKind::tkWString ||
           k == TTypeKind::tkUString;
}

bool IsControlIdName(const QString& name) { return name.compare(QLatin1String("ControlId"), Qt::CaseInsensitive) == 0; }

// The last reason the skeleton file could not be used, so that a missing file is said
// once rather than at every save.
QString& LastSkeletonProblem() {
    static QString problem;
    return problem;
}

void ReportSkeletonProblem(const QString& path, const QString& reason) {
    if (LastSkeletonProblem() == reason) return;
    LastSkeletonProblem() = reason;
    WriteErrorLog(QStringLiteral("模板骨架文件 %1 不可用（%2），改用内置骨架").arg(path, reason));
}

// Delphi's Visible: the control's own flag, whether or not its parent is showing. A
// widget that was never shown or hidden counts as visible.
bool IsExplicitlyHidden(const QWidget* w) {
    return w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
}

std::optional<qint64> CharCodeOf(const QString& value, std::int64_t max) {
    if (const auto n = XmlTextToInteger(value)) {
        if (*n < 0 || *n > max) return std::nullopt;
        return *n;
    }
    if (value.size() == 1 && value.at(0).unicode() <= max && !value.at(0).isSurrogate()) return value.at(0).unicode();
    return std::nullopt;
}

bool FloatFits(const TTypeInfo& type, double v) {
    if (!std::isfinite(v)) return type.FloatType() != TFloatType::ftCurr && type.FloatType() != TFloatType::ftComp;
    switch (type.FloatType()) {
    case TFloatType::ftSingle: return std::fabs(v) <= FLT_MAX;
    case TFloatType::ftCurr: return std::fabs(v) <= 922337203685477.0;
    case TFloatType::ftComp: return std::fabs(v) <= 9.2233720368547758e18;
    default: return true;
    }
}

bool ApplyFloat(TPersistent& object, const TPropInfo& prop, const QString& value) {
    const auto v = XmlTextToFloat(value);
    if (!v || !FloatFits(prop.PropType(), *v)) return false;
    return SetFloatProp(object, prop, *v);
}

bool ApplyInteger(TPersistent& object, const TPropInfo& prop, const QString& value) {
    const TTypeInfo& type = prop.PropType();
    std::optional<qint64> n = XmlTextToInteger(value);
    if (!n) {
        if (const auto ident = IdentToInt(type, value.trimmed())) n = *ident;
    }
    if (!n || *n < type.MinValue() || *n > type.MaxValue()) return false;
    return type.Kind() == TTypeKind::tkInt64 ? SetInt64Prop(object, prop, *n) : SetOrdProp(object, prop, *n);
}

bool ApplyChar(TPersistent& object, const TPropInfo& prop, const QString& value) {
    const auto code = CharCodeOf(value, prop.PropType().MaxValue());
    return code && SetOrdProp(object, prop, *code);
}

// "NUM": the value text through the conversion the property's kind takes.
bool ApplyGeneric(TPersistent& object, const TPropInfo& prop, const QString& value) {
    const TTypeInfo& type = prop.PropType();
    switch (type.Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: return ApplyInteger(object, prop, value);
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar: return ApplyChar(object, prop, value);
    case TTypeKind::tkEnumeration: {
        if (SetEnumProp(object, prop, value)) return true;
        const auto n = XmlTextToInteger(value);
        return n && *n >= type.MinValue() && *n <= type.MaxValue() && SetOrdProp(object, prop, *n);
    }
    case TTypeKind::tkSet: return SetSetProp(object, prop, value);
    case TTypeKind::tkFloat: return ApplyFloat(object, prop, value);
    case TTypeKind::tkVariant: return SetVariantProp(object, prop, value);
    default: return IsStringKind(type.Kind()) && SetStrProp(object, prop, value);
    }
}

enum class ChildResult { PassedOver, ControlIdPassedOver, Applied, Failed };

ChildResult ApplyChild(const TXmlNode& node, int index, TPersistent& object, bool withControlId) {
    const TXmlNode* child = node.Child(index);
    if (!child || !child->IsElement()) return ChildResult::PassedOver;
    const QString type = child->Attribute(TypeAttr());
    if (type == ClassWord()) return ChildResult::PassedOver;
    if (!withControlId && IsControlIdName(child->Name())) return ChildResult::ControlIdPassedOver;
    const TPropInfo* prop = GetPropInfo(object, child->Name());
    if (!prop) return ChildResult::PassedOver;
    LastAppliedPropertyIndex = index;
    if (!child->HasAttribute(ValueAttr())) return ChildResult::Failed;
    return ApplyPropertyXmlValue(object, *prop, type, child->Attribute(ValueAttr())) ? ChildResult::Applied
                                                                                     : ChildResult::Failed;
}

QString Shortened(const QString& text) {
    constexpr qsizetype kShown = 40;
    return text.size() <= kShown ? text : text.left(kShown) + QStringLiteral("…");
}

}  // namespace

// ---- skeleton ----------------------------------------------------------------------

std::unique_ptr<TXmlDocument> LoadTemplateSkeleton() {
    const QString path = ProgramPath(QStringLiteral("kivo.xml"));
    QString reason;
    QFile file(path);
    if (!file.exists()) {
        reason = QStringLiteral("文件不存在");
    } else if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
    } else if (file.size() > kMaxSkeletonBytes) {
        reason = QStringLiteral("文件过大");
    } else {
        const QByteArray bytes = file.readAll();
        try {
            auto doc = TXmlDocument::ParseBytes(bytes);
            LastSkeletonProblem().clear();
            return doc;
        } catch (const TXmlParseError& e) {
            reason = QString::fromStdString(e.what());
        }
    }
    ReportSkeletonProblem(path, reason);
    return TXmlDocument::Parse(QString::fromLatin1(BuiltInTemplateSkeleton));
}

QString TemplateSkeletonText() { return LoadTemplateSkeleton()->XmlText(); }

// ---- writing -----------------------------------------------------------------------

QString BuildTemplateXml(const TPersistent& page, QObject*) {
    std::unique_ptr<TXmlDocument> doc = LoadTemplateSkeleton();
    TXmlNode* pageNode = doc->DocumentElement()->AppendElement(page.ClassName());
    pageNode->SetAttribute(TypeAttr(), ClassWord());
    // The designer's list whatever the designer flag says: it holds the page being saved.
    const TElementList& list = DesignElementList();
    for (int i = 0; i < list.Count(); ++i) {
        QWidget* control = list.Item(i);
        if (!control || IsExplicitlyHidden(control)) continue;
        auto* element = dynamic_cast<IKIVOElment*>(control);
        if (!element) continue;
        TXmlNode* elementNode = pageNode->AppendElement(ElementClassName(control));
        elementNode->SetAttribute(TypeAttr(), ClassWord());
        IKIVODesign* design = element->GetDesign();
        if (TPersistent* object = design ? design->GetObject() : nullptr) WritePropertyNodes(*object, *elementNode);
    }
    WritePropertyNodes(page, *pageNode);
    return doc->XmlText();
}

void WritePropertyNodes(const TPersistent& object, TXmlNode& parent) {
    for (const TPropInfo* prop : object.ClassType().Properties()) {
        if (!prop->IsWritable()) continue;
        std::optional<TPropertyXmlValue> v = PropertyXmlValue(object, *prop);
        if (!v) continue;
        TXmlNode* node = parent.AppendElement(prop->Name());
        node->SetAttribute(ValueAttr(), v->Value);
        node->SetAttribute(TypeAttr(), QString::fromLatin1(v->Type));
    }
}

std::optional<TPropertyXmlValue> PropertyXmlValue(const TPersistent& object, const TPropInfo& prop) {
    const TTypeInfo& type = prop.PropType();
    switch (type.Kind()) {
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkUString:
        if (auto s = GetStrProp(object, prop)) return TPropertyXmlValue{*s, "CHAR"};
        return std::nullopt;
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
        if (auto n = GetOrdProp(object, prop)) return TPropertyXmlValue{QString::number(*n), "CHAR"};
        return std::nullopt;
    case TTypeKind::tkEnumeration:
        if (auto s = GetEnumProp(object, prop)) return TPropertyXmlValue{*s, "ENUM"};
        return std::nullopt;
    case TTypeKind::tkInteger:
        if (auto n = GetOrdProp(object, prop)) return TPropertyXmlValue{QString::number(*n), "NUM"};
        return std::nullopt;
    case TTypeKind::tkInt64:
        if (auto n = GetInt64Prop(object, prop)) return TPropertyXmlValue{QString::number(*n), "NUM"};
        return std::nullopt;
    case TTypeKind::tkFloat:
        if (auto d = GetFloatProp(object, prop))
            return TPropertyXmlValue{FloatToXmlText(*d, type.FloatType() == TFloatType::ftSingle), "FLOAT"};
        return std::nullopt;
    default: return std::nullopt;
    }
}

// ---- reading -----------------------------------------------------------------------

std::unique_ptr<TXmlDocument> OpenXmlText(const QString& text, QObject*) { return TXmlDocument::Parse(text); }

bool ApplyPropertyXmlValue(TPersistent& object, const TPropInfo& prop, const QString& type, const QString& value) {
    try {
        const TTypeKind kind = prop.PropType().Kind();
        if (type == QLatin1String("CHAR")) {
            if (IsStringKind(kind)) return SetStrProp(object, prop, value);
            if (kind == TTypeKind::tkChar || kind == TTypeKind::tkWChar) return ApplyChar(object, prop, value);
            return false;
        }
        if (type == QLatin1String("ENUM")) return SetEnumProp(object, prop, value);
        if (type == QLatin1String("NUM")) return ApplyGeneric(object, prop, value);
        if (type == QLatin1String("FLOAT")) return kind == TTypeKind::tkFloat && ApplyFloat(object, prop, value);
        return false;
    } catch (...) {
        // A setter that fails leaves the property to itself; the caller reports it.
        return false;
    }
}

bool ApplyPropertyNode(const TXmlNode& node, int index, TPersistent& object, bool withControlId) {
    return ApplyChild(node, index, object, withControlId) != ChildResult::ControlIdPassedOver;
}

void ApplyPropertyNodes(const TXmlNode& node, TPersistent& object, bool withControlId) {
    struct LoadBracket {
        IPropertyLoad* face;
        explicit LoadBracket(IPropertyLoad* f) : face(f) {
            if (face) face->BeginPropertyLoad();
        }
        ~LoadBracket() {
            if (face) face->EndPropertyLoad();
        }
    } bracket(dynamic_cast<IPropertyLoad*>(&object));
    // Node order for every object, so that one element's load never depends on where
    // the previous element's list ended.
    QStringList failed;
    int failures = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (ApplyChild(node, i, object, withControlId) != ChildResult::Failed) continue;
        if (++failures <= 10) {
            const TXmlNode* child = node.Child(i);
            failed << child->Name() + QLatin1Char('=') + Shortened(child->Attribute(ValueAttr()));
        }
    }
    if (failures > 0)
        WriteErrorLog(QStringLiteral("模板属性未能应用（%1，共 %2 个）：%3")
                          .arg(object.ClassName())
                          .arg(failures)
                          .arg(failed.join(QStringLiteral("; "))));
}

QString ReadControlIdOfNode(const TXmlNode& node) {
    QString id;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const TXmlNode* child = node.Child(i);
        if (!child->IsElement() || child->Attribute(TypeAttr()) == ClassWord()) continue;
        if (IsControlIdName(child->Name())) id = child->Attribute(ValueAttr());
    }
    return id;
}

void ApplyControlIdOfNode(const TXmlNode& node, TPersistent& object) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        const TXmlNode* child = node.Child(i);
        if (!child->IsElement() || !IsControlIdName(child->Name())) continue;
        if (child->Attribute(TypeAttr()) != QLatin1String("CHAR")) continue;
        const TPropInfo* prop = GetPropInfo(object, child->Name());
        if (!prop) continue;
        if (!ApplyPropertyXmlValue(object, *prop, QStringLiteral("CHAR"), child->Attribute(ValueAttr())))
            WriteErrorLog(QStringLiteral("模板元素标识未能应用（%1）：%2")
                              .arg(object.ClassName(), Shortened(child->Attribute(ValueAttr()))));
    }
}

// ---- number texts ------------------------------------------------------------------

QString FloatToXmlText(double value, bool single) {
    char buf[64];
    const auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value))
                          : std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, r.ptr - buf);
}

std::optional<double> XmlTextToFloat(const QString& text) {
    QByteArray s = text.trimmed().toLatin1();
    if (s.isEmpty()) return std::nullopt;
    const bool comma = s.contains(',');
    if (comma) {
        if (s.contains('.') || s.count(',') > 1) return std::nullopt;
        s.replace(',', '.');
    }
    const char* begin = s.constData();
    const char* end = begin + s.size();
    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
        if (begin == end || *begin == '+' || *begin == '-') return std::nullopt;
    }
    double v = 0;
    const auto r = std::from_chars(begin, end, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return negative ? -v : v;
}

std::optional<qint64> XmlTextToInteger(const QString& text) {
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) negative = s[i++] == QLatin1Char('-');
    int base = 10;
    if (i < s.size() && s[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') &&
               (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    if (i >= s.size()) return std::nullopt;
    quint64 magnitude = 0;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        if (magnitude >
            (std::numeric_limits<quint64>::max() - static_cast<quint64>(digit)) / static_cast<quint64>(base))
            return std::nullopt;
        magnitude = magnitude * static_cast<quint64>(base) + static_cast<quint64>(digit);
    }
    constexpr quint64 kMaxPositive = static_cast<quint64>(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > kMaxPositive + 1) return std::nullopt;
        return magnitude == kMaxPositive + 1 ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(magnitude);
    }
    if (magnitude > kMaxPositive) return std::nullopt;
    return static_cast<qint64>(magnitude);
}
