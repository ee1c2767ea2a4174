#include "elements/design/DesignScrollBox.h"

TJvDesignScrollBox::TJvDesignScrollBox(QWidget* parent) : QScrollArea(parent) {}

bool TJvDesignScrollBox::focusNextPrevChild(bool next) {
    // The scroll area's own version scrolls the newly focused widget into view.
    return QWidget::focusNextPrevChild(next);
}
