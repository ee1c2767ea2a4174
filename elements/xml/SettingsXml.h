#pragma once
// Settings XML: flat key and value pairs as children of the root element,
//   <KEY VALUE="..."/>
// named by the upper-cased key; keys are compared ignoring letter case and the first
// child of a name counts. Two-level settings put <KEY VALUE="..." TYPE="..."/> into a
// section child of the root (the template XML's page node, for instance).
//
// None of these routines throws: writers return the input text unchanged, readers the
// empty text, when the text is not XML, has no root, the key is not an XML name, or
// there is no owner (all but the last said in the error log). The owner is the window the caller works for; the document kept
// by GetXmlSetting is forgotten when its owner is destroyed. Everything runs on the
// user-interface thread.
#include <QString>

class QObject;

// The text with a new last root child for the key whose VALUE is the value
// (upper-cased when upperValue is set).
QString AddXmlSetting(const QString& xml, const QString& key, const QString& value, bool upperValue, QObject* owner);

// The VALUE of the first root child named like the key; empty when there is none.
// The parsed document of the last text is kept for the next call with the same text.
QString GetXmlSetting(const QString& xml, const QString& key, QObject* owner);

// The text with the VALUE of the first root child named like the key replaced, or
// with a new child as AddXmlSetting when there is none.
QString SetXmlSetting(const QString& xml, const QString& key, const QString& value, bool upperValue, QObject* owner);

// In the first root child named like the section, the first child named like the key
// gets VALUE := value and TYPE := the upper-cased type word, or such a child (named by
// the upper-cased key) is appended. Without such a section the text is unchanged.
QString SetXmlSectionValue(const QString& xml, const QString& section, const QString& key, const QString& value,
                           const QString& type, QObject* owner);

// Indexes the root children of the text (first child of each upper-cased name).
// Nothing without an owner. A text that is not XML leaves an empty index.
void IndexXmlSettings(const QString& xml, QObject* owner);

// The key's value from the index when the index was built from this same text;
// otherwise, and for a key the index lacks, GetXmlSetting.
QString GetXmlSettingIndexed(const QString& xml, const QString& key, QObject* owner);

// Forgets the document GetXmlSetting keeps for this owner, so that the next lookup
// parses again.
void ReleaseXmlSettingDocument(QObject* owner);

// The same routines with the owner before the upper-case flag (and before the value of
// a section setting), as some callers write them.
inline QString AddXmlSetting(const QString& xml, const QString& key, const QString& value, QObject* owner,
                             bool upperValue) {
    return AddXmlSetting(xml, key, value, upperValue, owner);
}
inline QString SetXmlSetting(const QString& xml, const QString& key, const QString& value, QObject* owner,
                             bool upperValue) {
    return SetXmlSetting(xml, key, value, upperValue, owner);
}
inline QString SetXmlSectionValue(const QString& xml, const QString& section, const QString& key, QObject* owner,
                                  const QString& value, const QString& type) {
    return SetXmlSectionValue(xml, section, key, value, type, owner);
}
