#pragma once
// What a template's settings text tells the run-time page and the main window: page
// geometry, the print layout, the formulas, and each element's data binding. Widget-free.
// Numbers that do not parse take their defaults.
#include <QString>

class QObject;
class QWidget;
class TEditPanels;

struct TTemplateRunSettings {
    int RealWidth = 1;
    int RealHeight = 1;
    int PrintLeft = 0;
    int PrintTop = 0;
    int RealType = -1;  // 1 millimetres, 0 pixels
    int DocType = -1;
    double PrintPaperWidth = 1;   // the real width without a key of its own
    double PrintPaperHeight = 1;  // the real height without a key of its own
    bool UserPrintLayout = false;
    int PrintXCount = 1;
    int PrintXWidth = 10;
    int PrintYCount = 1;
    int PrintYWidth = 10;
    QString ExprText;
    bool FormulasOn = false;
};

// The settings of the text; owner keeps the parsed document between lookups.
TTemplateRunSettings ReadTemplateRunSettings(const QString& settings, QObject* owner);

// Puts the page fields of the settings into the page.
void ApplyRunSettingsToPage(const TTemplateRunSettings& settings, TEditPanels& page);

// The settings key of one binding field of an element: "KIVODataBind_" + id + suffix.
QString DataBindKey(const QString& elementId, const QString& suffix);

// Gives every element of the run-time list that has a binding face its four binding
// keys; an element bound to a dictionary entry gets the entry's text (and it as hint)
// from PP_DictDetail. An element that fails is passed over. Returns how many elements
// took a binding.
int ApplyElementBindings(const QString& settings, QObject* owner);
