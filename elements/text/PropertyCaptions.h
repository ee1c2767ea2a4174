#pragma once
// The object inspector's vocabulary: a Chinese caption per published property name,
// help texts for some properties, the property names the inspector hides, and the
// properties hidden only for one class. Built once (InitCaptionLists) and never
// changed afterwards; every row is stored upper-cased as a whole, and every lookup by
// key ignores case.
#include <QString>
#include <QStringList>

// Builds the four lists. Safe to call more than once and from any thread: only the
// first call builds. Start-up calls it before the first window exists; the lookups
// call it too, so a lookup made earlier still sees complete lists.
void InitCaptionLists();

// The stored rows, in insertion order: "NAME=CAPTION", "NAME=HELP TEXT", "NAME" and
// "CLASSNAME=PROPERTYNAME". A key added twice keeps both rows; lookups use the first.
const QStringList& PropCaptionList();
const QStringList& PropHelpList();
const QStringList& HiddenPropList();
const QStringList& ClassHiddenPropList();

// The caption of a property name as stored (trimmed); the name itself, unchanged, when
// there is no caption or only blanks.
QString TranslatePropName(const QString& name);
// The help text of a property name as stored (trimmed); empty when there is none.
QString PropertyHelpText(const QString& name);
// Whether the name is in the hidden-name list.
bool IsListedPropName(const QString& name);
// Whether the class has a row whose property name equals the given one (both trimmed,
// ignoring case). A class without a row hides nothing.
bool IsClassPropListed(const QString& className, const QString& propName);
