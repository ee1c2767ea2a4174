#include "foundation/dialogs/SelFrmUtils.h"

#include "foundation/controls/standard/XBitBtn.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QGuiApplication>
#include <QScreen>

TSelFrm::TSelFrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      XLabel1(new TXLabel(this)),
      XRadioGroup1(new TXRadioGroup(this)),
      XOk1(new TXOk(this)) {
    setObjectName(QStringLiteral("SelFrm"));
    setFixedSize(373, 241);
    XLabel1->setObjectName(QStringLiteral("XLabel1"));
    XLabel1->setGeometry(18, 12, 337, 25);
    XRadioGroup1->setObjectName(QStringLiteral("XRadioGroup1"));
    XRadioGroup1->setGeometry(8, 44, 357, 130);
    XRadioGroup1->SetCaption(QStringLiteral("请选择"));
    XOk1->setObjectName(QStringLiteral("XOk1"));
    XOk1->move((width() - XOk1->width()) / 2, 190);
    connect(XOk1, &QPushButton::clicked, this, &TSelFrm::XOk1Click);
    // Escape and the window button reject the dialog, as QDialog does by itself.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSelFrm::XOk1Click() { accept(); }

int ShowChoiceDialog(const QString& caption, const QString& prompt, int selectedIndex, const QStringList& items,
                     bool* confirmed) {
    TSelFrm form;
    form.setWindowTitle(caption);
    form.XLabel1->SetCaption(prompt);
    form.XRadioGroup1->SetItems(items);
    form.XRadioGroup1->SetItemIndex(selectedIndex);
    const int result = ExecModalDialog(form);
    if (confirmed) *confirmed = result == QDialog::Accepted;
    return form.XRadioGroup1->ItemIndex();
}
