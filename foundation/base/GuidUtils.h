#pragma once
// New GUIDs, their text, and the lower-case id the grids give themselves.
#include <QString>
#include <QUuid>

// Sets guid to a new random GUID (zero first, so a failure leaves the null GUID).
void NewGuid(QUuid& guid);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}": 38 characters, upper case.
QString GuidToText(const QUuid& guid);

// 32 lower-case hex digits: the MD5 digest of all UTF-16LE bytes of a new GUID's text.
// Empty on any error.
QString NewGuidDigestId();
// The same id for a given GUID.
QString GuidDigestId(const QUuid& guid);
