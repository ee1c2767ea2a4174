#pragma once
// The choice dialog: a prompt, one radio item per choice and "确定".
#include <QDialog>
#include <QStringList>

class TXLabel;
class TXOk;
class TXRadioGroup;

class TSelFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSelFrm(QWidget* parent = nullptr);

    void XOk1Click();

    TXLabel* XLabel1;  // children of the form
    TXRadioGroup* XRadioGroup1;
    TXOk* XOk1;
};

// Asks for one of the items, the given index selected at first, and answers the radio
// group's selection at the end however the dialog was closed (-1 when none is
// selected). confirmed, when given, tells whether "确定" closed it; a caller whose
// choice leads to a destructive step treats an unconfirmed dialog as a cancel.
int ShowChoiceDialog(const QString& caption, const QString& prompt, int selectedIndex, const QStringList& items,
                     bool* confirmed = nullptr);
