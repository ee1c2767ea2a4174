#pragma once
// The drop-down list of the template search: a border-only pop-up under the search
// edit with the found node titles, an "X" and an "确定" button. Closing it by a button,
// a double click or Enter runs OnClose.
#include <QWidget>

#include <functional>

class QListWidget;
class QToolButton;

class TFrmSearch : public QWidget {
    Q_OBJECT
public:
    explicit TFrmSearch(QWidget* parent = nullptr);

    QListWidget* XListBox1;
    QToolButton* cySpeedButton12;  // X
    QToolButton* cySpeedButton9;   // 确定
    bool Showing = false;
    std::function<void()> OnClose;

    // Clears the showing flag, hides the list and runs OnClose.
    void CloseList();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
