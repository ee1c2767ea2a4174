#pragma once
// The standard controls under the names every form and element uses. They add
// nothing to the Qt widgets unless noted. None of them swallows input-method events:
// a committed composition (typed Chinese) always reaches the text.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

// A plain-text label placed at the top left of its box. It keeps the size it is given
// (no automatic sizing) unless SetAutoSize(true) is asked for.
class TXLabel : public QLabel {
    Q_OBJECT
public:
    explicit TXLabel(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    // Sets the text; with automatic sizing on, the label then fits its text.
    void SetCaption(const QString& caption);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // A transparent label leaves its background to the parent; otherwise it fills it
    // with the palette's window colour.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool on) { setAutoFillBackground(!on); }

private:
    bool autoSize_ = false;
};

class TXEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TXEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

class TXMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TXMemo(QWidget* parent = nullptr) : QPlainTextEdit(parent) {}
};

class TXButton : public QPushButton {
    Q_OBJECT
public:
    explicit TXButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};

class TXCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TXCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
};

class TXRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TXRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
};

class TXListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TXListBox(QWidget* parent = nullptr) : QListWidget(parent) {}
};

class TXComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TXComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
};

class TXGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TXGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
};

class TXPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TXPopupMenu(QWidget* parent = nullptr) : QMenu(parent) {}
    // Shows the menu at a screen position without waiting for it to close.
    void Popup(int x, int y) { popup(QPoint(x, y)); }
};
