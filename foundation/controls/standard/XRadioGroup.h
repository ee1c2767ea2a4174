#pragma once
// A group box holding one exclusive radio button per item, arranged in columns.
#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TXRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TXRadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

    const QStringList& Items() const { return items_; }
    // Replaces the buttons; the selection is cleared.
    void SetItems(const QStringList& items);

    // The checked item, -1 when none is.
    int ItemIndex() const { return itemIndex_; }
    // Checks the item; -1 or an index outside the items checks none.
    void SetItemIndex(int index);

    int Columns() const { return columns_; }
    void SetColumns(int columns);

    QRadioButton* Button(int index) const;

signals:
    // The checked item changed, by a click or by SetItemIndex.
    void itemIndexChanged(int index);

private:
    void Arrange();

    QStringList items_;
    std::vector<QRadioButton*> buttons_;  // children of the group box
    QButtonGroup* group_;
    QGridLayout* layout_;
    int itemIndex_ = -1;
    int columns_ = 1;
};
