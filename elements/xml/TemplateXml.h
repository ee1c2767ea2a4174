#pragma once
// Template XML: a page and its elements as property names and values, read and written
// through the reflection table only.
//
//   <?xml version="1.0" encoding="gb2312"?>
//   <Root ver="1.0" MakeType="Stand" ID="...">           (the skeleton, kivo.xml)
//     <TEditPanels TYPE="CLASS">                           (the page, by class name)
//       <TKIVOLabel TYPE="CLASS">                          (each visible element)
//         <ControlId VALUE="..." TYPE="CHAR"/>             (its design object's properties)
//         ...
//       </TKIVOLabel>
//       <Name VALUE="..." TYPE="CHAR"/>                    (the page's own properties)
//       ...
//
// Property kinds and their TYPE words: strings "CHAR" (the text); single characters
// "CHAR" (the character code in decimal); enumerations and Booleans "ENUM" (the
// identifier); integers and Int64 "NUM" (decimal); floats "FLOAT" (C locale, the
// shortest text that reads back to the same value). Sets, objects, events, variants
// and the other kinds are not written.
//
// Loading (the callers' part): OpenXmlText; ApplyPropertyNodes(page node, page, true);
// then for each child of the page node of TYPE "CLASS" whose name is not the page
// node's, create the element by class name and ApplyControlIdOfNode(element node, its
// design object); in a second walk find each element by ReadControlIdOfNode and
// ApplyPropertyNodes(element node, its design object, false).
#include "elements/xml/XmlDocument.h"

#include <QString>

#include <memory>
#include <optional>

class QObject;
class TPersistent;
class TPropInfo;

using TKIVOXMLDocument = TXmlDocument;

// The skeleton every template starts from, as shipped in kivo.xml beside the program.
extern const char BuiltInTemplateSkeleton[];

// kivo.xml from the program folder; the built-in skeleton when the file is missing,
// unreadable or not XML with a root element (said once in the error log, not again
// for the same reason). Never fails.
std::unique_ptr<TXmlDocument> LoadTemplateSkeleton();
// The same as text.
QString TemplateSkeletonText();

// The child position of the last property node that ApplyPropertyNode found
// published; -1 at start, never reset.
extern int LastAppliedPropertyIndex;

// The template XML of the page: the page node with a node for every visible entry of
// the designer's element list that is an element (its design object's properties),
// then the page's own properties. The owner is not needed here (documents are values).
QString BuildTemplateXml(const TPersistent& page, QObject* owner = nullptr);

// Appends one property node per writable published property of a stored kind, in the
// order of the class's property list.
void WritePropertyNodes(const TPersistent& object, TXmlNode& parent);

// A document holding the text; throws TXmlParseError when the text is not well-formed
// XML with a root element. The owner is not needed here.
std::unique_ptr<TXmlDocument> OpenXmlText(const QString& text, QObject* owner = nullptr);

// Applies every property child of the node to the object, in node order. A child of
// TYPE "CLASS", a ControlId child when withControlId is false, and a name the object
// does not publish are passed over; a value that cannot be applied (wrong kind, no
// number, unknown identifier, out of range, a failing setter, no VALUE) leaves that
// property as it was and the rest still loads. Such failures are summed up in one line
// of the error log per call. An object that offers IPropertyLoad (PropertyLoad.h) is
// told where the node's properties begin and end.
void ApplyPropertyNodes(const TXmlNode& node, TPersistent& object, bool withControlId);

// Applies the child at index; False only when it passed over a ControlId child.
bool ApplyPropertyNode(const TXmlNode& node, int index, TPersistent& object, bool withControlId);

// The VALUE of the last child named ControlId (letter case ignored) whose TYPE is not
// "CLASS"; empty when there is none.
QString ReadControlIdOfNode(const TXmlNode& node);

// Each ControlId child of TYPE "CHAR" sets the object's property of that name, when
// it publishes one.
void ApplyControlIdOfNode(const TXmlNode& node, TPersistent& object);

// ---- values ------------------------------------------------------------------------

struct TPropertyXmlValue {
    QString Value;
    const char* Type;  // "CHAR", "ENUM", "NUM", "FLOAT"
};

// The stored form of a property's value; nothing for kinds that are not stored.
std::optional<TPropertyXmlValue> PropertyXmlValue(const TPersistent& object, const TPropInfo& prop);

// Sets the property from a stored value of that TYPE; false when nothing was set.
// Never throws.
bool ApplyPropertyXmlValue(TPersistent& object, const TPropInfo& prop, const QString& type, const QString& value);

// Floats as the template writes them: C locale, shortest exact text.
QString FloatToXmlText(double value, bool single = false);
// Reads "." or "," as the decimal point (not both), an exponent and a sign;
// blanks around the number are ignored.
std::optional<double> XmlTextToFloat(const QString& text);
// Decimal with a sign, or hexadecimal after "$" or "0x"; blanks around ignored.
std::optional<qint64> XmlTextToInteger(const QString& text);
