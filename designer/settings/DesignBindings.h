#pragma once
// The data bindings of the designer's page, as the settings text keeps them: one entry
// per visible element of the designer's list whose design object can be bound.
#include "designer/settings/DesignSettingsXml.h"

#include <vector>

class QWidget;

// An element of the designer's list that is still on the page: a deleted one is only
// hidden.
bool IsOnDesignPage(const QWidget* control);

// In list order; an element whose values cannot be read is left out (said in the error
// log) and the others still come.
std::vector<TDesignBindingValues> CollectDesignBindings();
