#pragma once
// Page control, image list, progress bar, month calendar and status bar under the
// names the forms use.
#include <QCalendarWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>

#include <vector>

class QLabel;

class TXPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TXPageControl(QWidget* parent = nullptr) : QTabWidget(parent) {}
    // A new empty page at the end; the page control owns it.
    QWidget* AddPage(const QString& caption);
    int PageCount() const { return count(); }
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index) { setCurrentIndex(index); }
};

// A list of same-sized pictures.
class TXImageList : public QObject {
    Q_OBJECT
public:
    explicit TXImageList(QObject* parent = nullptr) : QObject(parent) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changing the size empties the list.
    void SetSize(int width, int height);

    // Adds a picture scaled to the list's size and returns its index.
    int Add(const QPixmap& picture);
    int Count() const { return static_cast<int>(images_.size()); }
    // The picture at index; a null pixmap outside the list.
    QPixmap Image(int index) const;
    void Clear() { images_.clear(); }

private:
    int width_ = 16;
    int height_ = 16;
    std::vector<QPixmap> images_;
};

class TXProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TXProgressBar(QWidget* parent = nullptr) : QProgressBar(parent) {
        setRange(0, 100);
        setValue(0);
    }
};

class TXMonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TXMonthCalendar(QWidget* parent = nullptr) : QCalendarWidget(parent) {}
};

// A status bar with either one simple text or panels of fixed widths.
class TXStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TXStatusBar(QWidget* parent = nullptr) : QStatusBar(parent) {}

    // Adds a panel of the given width (0: it takes the remaining room); returns its index.
    int AddPanel(int width);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

    QString SimpleText() const { return currentMessage(); }
    void SetSimpleText(const QString& text) { showMessage(text); }

private:
    std::vector<QLabel*> panels_;  // children of the status bar
};
