#pragma once
// The designer's host of the template page: a scroll box that never scrolls by itself to
// show a focused child, so that clicking into an element or tabbing through the page
// leaves the view where the user put it.
#include <QScrollArea>

class TJvDesignScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TJvDesignScrollBox(QWidget* parent = nullptr);

    bool focusNextPrevChild(bool next) override;
};
