#pragma once
// What the designer entry hands the designer from a template's settings text: the size
// and offset edits, the offset unit, the template type, the print layout, the formulas,
// the merge options and the paper size into its fields and controls, and each element's
// data binding into the designer's elements. A missing key gives its default.
#include <QString>

class QObject;
class TFrmDesign;

void FillDesignerFromSettings(TFrmDesign& form, const QString& settings);

// Every element of the designer's list with a binding face gets its four binding keys
// (no dictionary value is looked up here). An element that fails is passed over.
// Returns how many elements took a binding.
int ApplyDesignerBindings(const QString& settings, QObject* owner);
