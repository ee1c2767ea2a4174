#pragma once
// The parts a DB grid paints through: its title row, its indicator column, the
// top-left cell, the footer band and the cell delegate. Each only hands the painting
// to the grid.
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QWidget>

class TCustomORvoDbGrid;

class TOrvoGridHeader : public QHeaderView {
    Q_OBJECT
public:
    TOrvoGridHeader(Qt::Orientation orientation, TCustomORvoDbGrid* grid);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    TCustomORvoDbGrid* grid_;
};

class TOrvoGridCorner : public QWidget {
    Q_OBJECT
public:
    explicit TOrvoGridCorner(TCustomORvoDbGrid* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCustomORvoDbGrid* grid_;
};

class TOrvoGridFooter : public QWidget {
    Q_OBJECT
public:
    explicit TOrvoGridFooter(TCustomORvoDbGrid* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCustomORvoDbGrid* grid_;
};

class TOrvoGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TOrvoGridCellDelegate(TCustomORvoDbGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TCustomORvoDbGrid* grid_;
};
