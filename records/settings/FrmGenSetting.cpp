/*
 * Shows the value of a chosen serial counter and restarts the counter at a number the user types.
 * Choosing an entry reads the counter into the edit; saving reads it again, asks before going
 * backwards and then calls RestartSerialCounter. The position in the combo box is itself the
 * counter number, so the entries must stay in counting order.
 */
#include "records/settings/FrmGenSetting.h"

#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "records/settings/SerialCounters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TFrmGenSetting::TFrmGenSetting(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmGenSetting");
    setWindowTitle("流水号设置");
    auto* grid = new QGridLayout(this);

    CB_SerialCreator = new QComboBox(this);
    for (int i = 0; i < SerialCounterCount; ++i)
        CB_SerialCreator->addItem(i == 0 ? QStringLiteral("第0个流水号计数器")
                                         : QStringLiteral("第%1个流水号计数器 ").arg(i));
    // addItem on an empty combo box selects the first entry, so the selection is cleared. The
    // signal is connected further down, which keeps these changes from reading a counter.
    CB_SerialCreator->setCurrentIndex(-1);
    grid->addWidget(new QLabel("选择流水号计数器", this), 0, 0);
    grid->addWidget(CB_SerialCreator, 0, 1);

    EdSerial = new QLineEdit(this);
    // Eighteen digits always fit a qint64, whose largest value has 19. The pattern also lets
    // through an empty text and a lone minus sign, so saving still has to check the conversion.
    EdSerial->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,18}")), EdSerial));
    EdSerial->setEnabled(false);
    grid->addWidget(new QLabel("计数器的值", this), 1, 0);
    grid->addWidget(EdSerial, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    PNGButton2 = new QPushButton("保存设置", this);
    XButton1 = new QPushButton("关闭", this);
    buttons->addWidget(PNGButton2);
    buttons->addWidget(XButton1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnMinimumWidth(1, 220);

    connect(CB_SerialCreator, &QComboBox::currentIndexChanged, this, [this] { CB_SerialCreatorChange(); });
    connect(PNGButton2, &QPushButton::clicked, this, [this] { PNGButton2Click(); });
    connect(XButton1, &QPushButton::clicked, this, [this] { XButton1Click(); });
}

void TFrmGenSetting::CB_SerialCreatorChange() {
    const int index = CB_SerialCreator->currentIndex();
    EdSerial->setEnabled(index >= 0);
    if (index < 0) return;
    qint64 value = 0;
    QString error;
    if (!ReadSerialCounter(index, value, &error)) {
        // Removes the previous counter's number, which would otherwise stand beside the new
        // choice. Saving then stops at the number check, as the text is empty.
        EdSerial->clear();
        EdSerial->setEnabled(false);
        ShowErrorBox(error, true);
        return;
    }
    EdSerial->setText(QString::number(value));
}

void TFrmGenSetting::PNGButton2Click() {
    const int index = CB_SerialCreator->currentIndex();
    if (index < 0) return;
    bool isNumber = false;
    const qint64 newValue = EdSerial->text().trimmed().toLongLong(&isNumber);
    if (!isNumber) {
        ShowWarningBox(QStringLiteral("请输入计数器的值(整数)"));
        return;
    }
    qint64 current = 0;
    QString error;
    // Read anew because the counter may have moved on since its value was shown; the comparison
    // and the restart both use this fresh value.
    if (!ReadSerialCounter(index, current, &error)) {
        ShowErrorBox(error, true);
        return;
    }
    // With the counter at 500, entering 300 asks first, because 301 to 500 would come round again;
    // 500 or 800 goes straight through.
    if (newValue < current &&
        !AskConfirmQuestion(
            QStringLiteral("新值 %1 小于计数器的当前值 %2，已经打印过的流水号会再次出现。\r\n确定要重置吗?")
                .arg(newValue)
                .arg(current)))
        return;
    // The window stays open after a success too, so another counter can be set.
    if (!RestartSerialCounter(index, current, newValue, &error)) ShowErrorBox(error, true);
}

void TFrmGenSetting::XButton1Click() { close(); }

void ShowSerialCounterSettings(QWidget* parent) {
    TFrmGenSetting form(parent);
    ExecModalDialog(form);
}
