#include "foundation/controls/edits/NumEdit.h"

#include "foundation/messages/AppMessageBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr QChar kBackspace(8);
constexpr QChar kEnter(13);

// The character a key event types, or a null character for keys that type nothing
// (movement, Delete, function keys) and for shortcuts, which the edit handles as
// usual.
QChar TypedChar(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) return kBackspace;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return kEnter;
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier)) return {};
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return {};
    return text.at(0);
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

void Refuse(QKeyEvent* event) {
    QApplication::beep();
    event->accept();
}

}  // namespace

TIntEdit::TIntEdit(QWidget* parent) : THintEdit(parent) {
    // Numbers need no input method; keys arrive as they are typed.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setText(QStringLiteral("0"));
    resize(33, height());
    SetMaxLength(9);
}

qint64 TIntEdit::Value() const {
    const QString t = text();
    bool ok = false;
    const qint64 value = t.toLongLong(&ok, 10);
    if (!ok) return 0;
    if (value > std::numeric_limits<qint32>::max()) {
        AppMessageBox(const_cast<TIntEdit*>(this), QStringLiteral("输入的数值超过整数范围\r\n") + t,
                      QStringLiteral("错误"), MB_ICONERROR | MB_OK);
        return 0;
    }
    if (value < std::numeric_limits<qint32>::min()) {
        AppMessageBox(const_cast<TIntEdit*>(this),
                      QStringLiteral("输入的数值不是有效整数\r\n") + "EConvertError\r" +
                          QStringLiteral("'%1' is not a valid integer value").arg(t),
                      QStringLiteral("错误"), MB_ICONERROR | MB_OK);
        return 0;
    }
    return value;
}

void TIntEdit::SetValue(qint64 value) { setText(QString::number(value)); }

bool TIntEdit::Admit(QChar c) {
    const bool wanted = c == kBackspace || c == kEnter || IsDigit(c) || (acceptMinus_ && c == u'-');
    if (!wanted) return false;
    if (text() == QStringLiteral("0")) clear();
    // Once a sign stands before the last character nothing more is typed; deleting
    // stays possible so that a negative value set by the program can be corrected.
    if (c != kBackspace && text().chopped(text().isEmpty() ? 0 : 1).contains(u'-')) return false;
    return true;
}

void TIntEdit::keyPressEvent(QKeyEvent* event) {
    const QChar c = TypedChar(event);
    if (c.isNull()) {
        THintEdit::keyPressEvent(event);
        return;
    }
    if (!Admit(c)) {
        Refuse(event);
        return;
    }
    THintEdit::keyPressEvent(event);
}

void TIntEdit::inputMethodEvent(QInputMethodEvent* event) {
    // A stray composition is typed character by character under the same rules.
    for (QChar c : event->commitString()) {
        if (c.isPrint() && Admit(c))
            InsertLimited(QString(c));
        else
            QApplication::beep();
    }
    event->accept();
}

TFloatEdit::TFloatEdit(QWidget* parent) : THintEdit(parent) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setText(QStringLiteral("0"));
    resize(33, height());
}

double TFloatEdit::Value() {
    if (text().isEmpty()) setText(QStringLiteral("0"));
    const QString t = text();
    QString number = t.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value)) {
        AppMessageBox(this,
                      QStringLiteral("转换数值出错") + "EConvertError\r" +
                          QStringLiteral("'%1' is not a valid floating point value").arg(t),
                      QGuiApplication::applicationDisplayName(), MB_OK);
        return 0;
    }
    return value;
}

QString TFloatEdit::FormatValue(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    const double units = std::nearbyint(value * 10000.0);
    // Beyond the fixed-point range the value is written as a plain number.
    if (std::fabs(units) >= 9.2e18) return QString::number(value, 'g', 17);
    const auto scaled = static_cast<std::int64_t>(units);
    const std::uint64_t magnitude =
        scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    QString result = QString::number(magnitude / 10000);
    const std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0')) digits.chop(1);
        result += u'.' + digits;
    }
    if (scaled < 0) result.prepend(u'-');
    return result;
}

void TFloatEdit::SetValue(double value) { setText(FormatValue(value)); }

bool TFloatEdit::Admit(QChar c) const {
    if (c == kBackspace || IsDigit(c)) return true;
    return c == u'.' && !text().contains(u'.');
}

void TFloatEdit::keyPressEvent(QKeyEvent* event) {
    const QChar c = TypedChar(event);
    if (c.isNull()) {
        THintEdit::keyPressEvent(event);
        return;
    }
    if (c == kEnter) {
        // Not the edit's key: it goes on to the form (its default button).
        event->ignore();
        return;
    }
    if (!Admit(c)) {
        Refuse(event);
        return;
    }
    THintEdit::keyPressEvent(event);
}

void TFloatEdit::inputMethodEvent(QInputMethodEvent* event) {
    for (QChar c : event->commitString()) {
        if (c.isPrint() && Admit(c))
            InsertLimited(QString(c));
        else
            QApplication::beep();
    }
    event->accept();
}
