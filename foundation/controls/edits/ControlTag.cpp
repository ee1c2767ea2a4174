/*
 * Keeps an integer in a Qt dynamic property, reading 0 for a null object, an unset property or a
 * non-numeric value.
 */
#include "foundation/controls/edits/ControlTag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr const char* kTagProperty = "Tag";
}

int ControlTag(const QObject* object) {
    if (!object) return 0;
    bool ok = false;
    const int tag = object->property(kTagProperty).toInt(&ok);
    return ok ? tag : 0;
}

void SetControlTag(QObject* object, int tag) {
    if (object) object->setProperty(kTagProperty, tag);
}
