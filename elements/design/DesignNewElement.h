#pragma once
// What a control placed by the design surface gets before it is shown: a name that no
// other component near it has, and, for the entry kinds, an empty starting text.
#include <QString>

class QObject;
class QWidget;

// True when no object owned by the container, or by any owner above it, has that name,
// and no live element of the active registry list has it (letter case ignored).
bool DesignNameIsFree(const QObject* container, const QString& name);
// The class name without its first letter followed by the first number from 1 on that
// gives a free name: TKIVOEdit -> KIVOEdit1, KIVOEdit2 ...
QString DesignUniqueName(const QObject* container, const QString& className);

// Resets the starting text of a new element by its class name (letter case ignored):
// Text empty for TKIVOEdit, TProductSerial, TOpSerial, TKivoLetterSN and TKivoGoodsSN,
// Caption "  " for TKivoPaperSN, Text "  " for TKivoAreaEdit; only where the class
// publishes the property. Errors of the assignments are swallowed.
void InitElementText(QWidget* control);
