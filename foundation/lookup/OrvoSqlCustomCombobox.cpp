#include "foundation/lookup/OrvoSqlCustomCombobox.h"

#include "foundation/log/FileLog.h"
#include "foundation/lookup/OrvoSqlPopupForm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <exception>

namespace {

QSize FormSize(int width, int height) { return QSize(std::max(1, width), std::max(1, height)); }

}  // namespace

TOrvoSqlCustomCombobox::TOrvoSqlCustomCombobox(QWidget* owner) : TJvValidateEdit(owner) {
    popupWidth_ = width();
    setMouseTracking(true);
    focusConnection_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

TOrvoSqlCustomCombobox::~TOrvoSqlCustomCombobox() { BeginDestroy(); }

void TOrvoSqlCustomCombobox::BeginDestroy() {
    destroying_ = true;
    disconnect(focusConnection_);
    popup_.reset();
}

// ---- popup geometry ----

void TOrvoSqlCustomCombobox::SetPopupWidth(int width) {
    popupWidth_ = std::max(0, width);
    if (!popup_) return;
    popup_->resize(FormSize(popupWidth_, popupHeight_));
    PopupSizeChanged();
}

void TOrvoSqlCustomCombobox::SetPopupHeight(int height) {
    popupHeight_ = std::max(0, height);
    if (!popup_) return;
    popup_->resize(FormSize(popupWidth_, popupHeight_));
    PopupSizeChanged();
}

QPoint TOrvoSqlCustomCombobox::PopupPosition(const QSize& popupSize) const {
    const QScreen* screen = this->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    int left = popupLeft_ ? origin.x() : origin.x() + width() - popupSize.width();
    if (left + popupSize.width() > area.x() + area.width()) left = area.x() + area.width() - popupSize.width();
    int top = origin.y() + height();
    if (top + popupSize.height() > area.y() + area.height()) top = origin.y() - popupSize.height();
    return QPoint(left, top);
}

void TOrvoSqlCustomCombobox::PlacePopup() {
    TOrvoSqlPopupForm* form = PopupForm();
    form->move(PopupPosition(form->size()));
}

// ---- drop button ----

void TOrvoSqlCustomCombobox::SetButtonVisible(bool visible) {
    if (buttonVisible_ == visible) return;
    buttonVisible_ = visible;
    if (!visible) hot_ = pressed_ = capturing_ = false;
    UpdateMargins();
    update();
}

QRect TOrvoSqlCustomCombobox::ButtonRect() const {
    if (!buttonVisible_) return {};
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const int bw = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int x = rtl ? frame : width() - frame - bw;
    return QRect(x, frame, bw, std::max(0, height() - 2 * frame));
}

bool TOrvoSqlCustomCombobox::OnButton(const QPoint& point) const {
    return buttonVisible_ && ButtonRect().contains(point);
}

void TOrvoSqlCustomCombobox::UpdateMargins() {
    const int bw = buttonVisible_ ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    if (layoutDirection() == Qt::RightToLeft)
        setTextMargins(bw, 0, 0, 0);
    else
        setTextMargins(0, 0, bw, 0);
}

void TOrvoSqlCustomCombobox::PaintButton(QPainter& painter) {
    const QRect r = ButtonRect();
    if (r.isEmpty()) return;
    painter.fillRect(r, palette().color(QPalette::Base));
    QStyleOptionButton option;
    option.initFrom(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    option.rect = r.adjusted(rtl ? -1 : 1, -1, rtl ? -1 : 1, 1).intersected(rect());
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Raised);
    if (!isEnabled())
        option.state &= ~QStyle::State_Enabled;
    else if (pressed_)
        option.state |= QStyle::State_Sunken;
    else if (hot_)
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    else
        option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    QStyleOption arrow = option;
    const int inset = std::max(2, r.width() / 4);
    arrow.rect = option.rect.adjusted(inset, inset, -inset, -inset);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void TOrvoSqlCustomCombobox::paintEvent(QPaintEvent* event) {
    TJvValidateEdit::paintEvent(event);
    if (!buttonVisible_) return;
    QPainter painter(this);
    PaintButton(painter);
}

void TOrvoSqlCustomCombobox::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !designing_ && OnButton(pos)) {
        pressed_ = capturing_ = true;
        // Taking the focus for the button must not count as a click on the text.
        focusFromButton_ = true;
        setFocus(Qt::MouseFocusReason);
        focusFromButton_ = false;
        update();
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && !designing_ && PopupShown()) ClosePopup();
    TJvValidateEdit::mousePressEvent(event);
}

void TOrvoSqlCustomCombobox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a quick double click on the button is a press like the first.
    if (event->button() == Qt::LeftButton && !designing_ && OnButton(event->position().toPoint())) {
        mousePressEvent(event);
        return;
    }
    TJvValidateEdit::mouseDoubleClickEvent(event);
}

void TOrvoSqlCustomCombobox::mouseMoveEvent(QMouseEvent* event) {
    const bool on = !designing_ && OnButton(event->position().toPoint());
    if (on != hot_) {
        hot_ = on;
        update();
    }
    if (buttonVisible_) setCursor(on ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (capturing_) {
        if (on != pressed_) {
            pressed_ = on;
            update();
        }
        event->accept();
        return;
    }
    TJvValidateEdit::mouseMoveEvent(event);
}

void TOrvoSqlCustomCombobox::mouseReleaseEvent(QMouseEvent* event) {
    if (capturing_ && event->button() == Qt::LeftButton) {
        capturing_ = false;
        pressed_ = false;
        update();
        event->accept();
        if (OnButton(event->position().toPoint())) TogglePopup();
        return;
    }
    TJvValidateEdit::mouseReleaseEvent(event);
}

void TOrvoSqlCustomCombobox::leaveEvent(QEvent* event) {
    TJvValidateEdit::leaveEvent(event);
    if (hot_) {
        hot_ = false;
        update();
    }
}

void TOrvoSqlCustomCombobox::changeEvent(QEvent* event) {
    TJvValidateEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange) UpdateMargins();
    if (event->type() == QEvent::EnabledChange && !destroying_) update();
}

// ---- closing ----

void TOrvoSqlCustomCombobox::focusInEvent(QFocusEvent* event) {
    TJvValidateEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!focusFromButton_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ClosePopup();
}

void TOrvoSqlCustomCombobox::FocusChanged(QWidget* now) {
    if (!now || now == this || !PopupShown()) return;
    if (now == popup_.get() || popup_->isAncestorOf(now)) return;
    ClosePopup();
}

void TOrvoSqlCustomCombobox::moveEvent(QMoveEvent* event) {
    TJvValidateEdit::moveEvent(event);
    if (!designing_) ClosePopup();
}

void TOrvoSqlCustomCombobox::resizeEvent(QResizeEvent* event) {
    TJvValidateEdit::resizeEvent(event);
    if (!designing_) ClosePopup();
}

void TOrvoSqlCustomCombobox::hideEvent(QHideEvent* event) {
    TJvValidateEdit::hideEvent(event);
    ClosePopup();
}

void TOrvoSqlCustomCombobox::ClosePopup() {
    if (destroying_ || !popup_) return;
    popup_->SetShown(false);
    popup_->close();
}

bool TOrvoSqlCustomCombobox::PopupShown() const { return popup_ && popup_->Shown(); }

std::unique_ptr<TOrvoSqlPopupForm> TOrvoSqlCustomCombobox::CreatePopupForm(QObject* /*owner*/) {
    return std::make_unique<TOrvoSqlPopupForm>();
}

TOrvoSqlPopupForm* TOrvoSqlCustomCombobox::PopupForm() {
    if (!popup_) {
        popup_ = CreatePopupForm(this);
        if (!popup_) popup_ = std::make_unique<TOrvoSqlPopupForm>();
        popup_->resize(FormSize(popupWidth_, popupHeight_));
    }
    return popup_.get();
}

void TOrvoSqlCustomCombobox::TogglePopup() {
    if (destroying_) return;
    if (OnBeforePopup) {
        try {
            OnBeforePopup(this);
        } catch (const std::exception& e) {
            // A handler that failed to prepare the data leaves the popup as it was.
            LogException(&e, QStringLiteral("SqlCombobox-->OnBeforePopup"));
            return;
        } catch (...) {
            LogException(nullptr, QStringLiteral("SqlCombobox-->OnBeforePopup"));
            return;
        }
    }
    if (!CanPopup()) return;
    TOrvoSqlPopupForm* form = PopupForm();
    if (form->Shown()) {
        ClosePopup();
        return;
    }
    form->SetShown(true);
    form->SetModalResult(TOrvoSqlPopupForm::mrNone);
    PlacePopup();
    if (popup_ && popup_->Shown()) popup_->ShowPopup();
}
