#pragma once
// The two plain controls a page can hold beside its elements: a multi-line edit and a
// radio button. They answer none of the element faces and never join the element
// lists, so nothing prints them and the template writer leaves them out.
#include "foundation/controls/standard/XStandard.h"

class TKIVOMemo final : public TXMemo {
    Q_OBJECT
public:
    static constexpr const char* RegisteredName = "TKIVOMemo";
    using TXMemo::TXMemo;
};

class TKIVORadioButton final : public TXRadioButton {
    Q_OBJECT
public:
    static constexpr const char* RegisteredName = "TKIVORadioButton";
    using TXRadioButton::TXRadioButton;
};
