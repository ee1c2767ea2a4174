#pragma once
// The preview of a print layout: one white 32 x 32 cell per copy, across and down,
// separated by 5 px grid lines. It shows no selection and takes no focus.
#include <QWidget>

class TPreviewGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellSize = 32;
    static constexpr int kLineWidth = 5;

    explicit TPreviewGrid(QWidget* parent = nullptr);

    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }
    // Counts below 1 show one cell.
    void setCounts(int columns, int rows);

    // The cell's rectangle in the widget.
    static QRect cellRect(int column, int row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int columns_ = 1;
    int rows_ = 1;
};
