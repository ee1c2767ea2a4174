/*
 * Asks for a repeat count and an interval, keeping the interval in an ini file between uses. The
 * constructor loads the interval, XOk1Click stores it, and AskRepeatPrint decides whether the form
 * is shown at all.
 */
#include "printing/dialogs/FrmRePrintCommUtils.h"

#include "foundation/base/AppPaths.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/IniFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString kSection = QStringLiteral("Animal");
const QString kKey = QStringLiteral("RePrintTick");

QSpinBox* NewCountEdit(QWidget* parent) {
    auto* edit = new QSpinBox(parent);
    edit->setRange(1, 999);
    return edit;
}

}  // namespace

TFrmRePrintComm::TFrmRePrintComm(QWidget* parent)
    : QDialog(parent), ini_(std::make_unique<TIniFile>(ProgramPath(QStringLiteral("Config.ini")))) {
    setObjectName("FrmRePrintComm");
    setWindowTitle("重复打印");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(296, 245);

    auto* grid = new QGridLayout(this);
    RP_edit1 = NewCountEdit(this);
    RP_edit1->setValue(1);
    RP_edit2 = NewCountEdit(this);
    grid->addWidget(new QLabel("打印次数", this), 0, 0);
    grid->addWidget(RP_edit1, 0, 1);
    grid->addWidget(new QLabel("打印间隔", this), 1, 0);
    grid->addWidget(RP_edit2, 1, 1);
    grid->addWidget(new QLabel("秒", this), 1, 2);
    grid->addWidget(new QLabel("提示: 只打印前次内容", this), 2, 0, 1, 3);
    grid->addWidget(new QLabel("提示: 只使用默认打印机打印", this), 3, 0, 1, 3);
    XOk1 = new QPushButton("确定", this);
    XOk1->setToolTip("保存并关闭");
    XOk1->setDefault(true);
    grid->addWidget(XOk1, 4, 1, 1, 2);
    grid->setRowStretch(5, 1);

    // 10 is the default passed for the interval. The spin range then applies, so a stored 0
    // becomes 1.
    RP_edit2->setValue(ini_->ReadInteger(kSection, kKey, 10));
    connect(XOk1, &QPushButton::clicked, this, [this] { XOk1Click(); });
}

// Defined here, where TIniFile is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TFrmRePrintComm::~TFrmRePrintComm() = default;

void TFrmRePrintComm::XOk1Click() {
    // A failed write is in the error log; the choice still holds for this run.
    ini_->WriteInteger(kSection, kKey, RP_edit2->value());
    Confirmed = true;
    accept();
}

std::optional<TRepeatPrintChoice> AskRepeatPrint(int count, QWidget* parent) {
    TFrmRePrintComm form(parent);
    // The form is built in both cases, because its constructor is what reads the stored interval.
    if (count == 0) {
        ExecModalDialog(form);
        if (!form.Confirmed) return std::nullopt;
    } else {
        // The count passes through the spin box and its range: 5 stays 5, 1500 comes back as 999.
        form.RP_edit1->setValue(count);
    }
    return TRepeatPrintChoice{form.RP_edit1->value(), form.RP_edit2->value()};
}
