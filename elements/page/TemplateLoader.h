#pragma once
// Loads template XML onto a page, in the one order templates rely on: the page node's
// properties to the page; then every element node created by class name on the page's
// design panel, renamed, and given its stored ControlId; then, node by node with the
// element made for it, every other property. A bad template loads what it can: text
// that is no XML, unknown class names, elements nested in elements and refused ids are
// each said in the error log and skipped, never thrown.
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TEditPanels;
class TXmlNode;

// Called for each element made, after its name and ControlId, before its other
// properties (the designer resets texts there, the main window binds handlers later).
using TTemplateElementMade = std::function<void(QWidget* element, const TXmlNode& node)>;

struct TTemplateLoadResult {
    // False when the text is no XML or its root's first element is no page node of
    // TYPE "CLASS": nothing was applied.
    bool PageFound = false;
    // The controls made, in node order; the design panel owns them.
    std::vector<QWidget*> Elements;
    // Element nodes passed over (unknown class, nested).
    int Skipped = 0;
};

// The root's first element is a node of TYPE "CLASS" (the callers make a page only then).
bool HasTemplatePageNode(const QString& xml);

TTemplateLoadResult LoadTemplateIntoPage(TEditPanels& page, const QString& xml,
                                         const TTemplateElementMade& elementMade = {});
