#pragma once
// The handler kind that buttons and alerts call back: one sender argument, like the
// click events of the forms.
#include <functional>

class QObject;

using TNotifyEvent = std::function<void(QObject* sender)>;
