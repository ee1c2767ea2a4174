#include "foundation/controls/standard/XRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

TXRadioGroup::TXRadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
    group_->setExclusive(true);
    layout_->setContentsMargins(8, 4, 8, 4);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == itemIndex_) return;
        itemIndex_ = id;
        emit itemIndexChanged(id);
    });
}

void TXRadioGroup::SetItems(const QStringList& items) {
    for (QRadioButton* button : buttons_) {
        group_->removeButton(button);
        delete button;
    }
    buttons_.clear();
    items_ = items;
    const bool hadSelection = itemIndex_ != -1;
    itemIndex_ = -1;
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        group_->addButton(button, i);
        buttons_.push_back(button);
    }
    Arrange();
    if (hadSelection) emit itemIndexChanged(-1);
}

void TXRadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) index = -1;
    if (index == itemIndex_) return;
    if (index == -1) {
        // An exclusive group cannot uncheck its last button by itself.
        group_->setExclusive(false);
        buttons_[itemIndex_]->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[index]->setChecked(true);
    }
    itemIndex_ = index;
    emit itemIndexChanged(index);
}

void TXRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    Arrange();
}

QRadioButton* TXRadioGroup::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[index];
}

void TXRadioGroup::Arrange() {
    for (QRadioButton* button : buttons_) layout_->removeWidget(button);
    const int count = static_cast<int>(buttons_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    // Filled column by column, top to bottom.
    for (int i = 0; i < count; ++i) layout_->addWidget(buttons_[i], i % perColumn, i / perColumn);
}
