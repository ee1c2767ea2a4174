#pragma once
// The hover links of the lookup popup ("新建", "关闭"): a link label that stays
// underlined, turns Entercolor (blue) under the mouse and Leavecolor (black) otherwise,
// and with Zoom grows by 2 points while the mouse is over it. It does not react while
// being designed.
#include "foundation/controls/look/MyLinkEx.h"

class TPopupLinkLabel : public TMylinkEx {
    Q_OBJECT
public:
    explicit TPopupLinkLabel(QWidget* parent = nullptr);

    bool Designing() const { return designing_; }
    void SetDesigning(bool on) { designing_ = on; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool designing_ = false;
};
