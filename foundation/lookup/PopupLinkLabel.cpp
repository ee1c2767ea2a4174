/*
 * Sends mouse enter and leave events to the hover handling of TMylinkEx, or straight to QLabel
 * while designing_ is set, which leaves the link's look alone.
 */
#include "foundation/lookup/PopupLinkLabel.h"

TPopupLinkLabel::TPopupLinkLabel(QWidget* parent) : TMylinkEx(parent) {
    // The link keeps its underline when the mouse leaves.
    SetKeepUnderline(true);
}

void TPopupLinkLabel::enterEvent(QEnterEvent* event) {
    if (designing_) {
        QLabel::enterEvent(event);
        return;
    }
    TMylinkEx::enterEvent(event);
}

void TPopupLinkLabel::leaveEvent(QEvent* event) {
    if (designing_) {
        QLabel::leaveEvent(event);
        return;
    }
    TMylinkEx::leaveEvent(event);
}
