#pragma once
// Buttons with glyphs, the scroll box, splitter, static text and the application's
// activation events, under the names the forms use.
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>

// A push button with a picture beside its caption.
class TXBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TXBitBtn(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    const QPixmap& Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);

private:
    QPixmap glyph_;
};

class TXSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TXSpeedButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    const QPixmap& Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& glyph);

    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }

    // Stored only.
    bool BoFlash = false;

private:
    QPixmap glyph_;
};

// A scroll box: child controls go on Content(), whose size follows the children so
// that the scroll bars reach every one of them.
class TXScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TXScrollBox(QWidget* parent = nullptr);

    QWidget* Content() const { return widget(); }
    // Sizes the content to hold every visible child (at least the viewport's size).
    void UpdateRange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool updating_ = false;
};

class TXSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit TXSplitter(QWidget* parent = nullptr) : QSplitter(parent) {}
};

class TXStaticText : public QLabel {
    Q_OBJECT
public:
    explicit TXStaticText(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
};

// The application's activation changes as signals of a component that a form owns.
class TXApplicationEvents : public QObject {
    Q_OBJECT
public:
    explicit TXApplicationEvents(QObject* parent = nullptr);

signals:
    void activate();
    void deactivate();
};
