#pragma once
// The Tag of a control: a free integer that forms and panels put on their children
// (the design panel of the designer carries 1, the parts of a lookup popup carry their
// numbers). It is kept as the widget's dynamic property "Tag", so any QObject can carry
// one without a class of its own; an object without one reads 0.
class QObject;

int ControlTag(const QObject* object);
void SetControlTag(QObject* object, int tag);
