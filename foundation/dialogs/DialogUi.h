#pragma once
// The message dialog with a link: a header, a message, and a link that opens a web
// page or a help file of the program.
#include <QColor>
#include <QDialog>

class QFrame;
class TMylinkEx;
class TXImage;
class TXLabel;
class TXPanel;
class TXSpeedButton;

class TDialogUiFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDialogUiFrm(QWidget* parent = nullptr);

    // Caption, header "提示：" + caption, the message in its colour and the link text in
    // the link colour (also while hovered and after).
    void Setup(const QString& caption, const QString& message, const QString& linkText, const QColor& linkColor,
               const QColor& messageColor, const QString& address);

    QString Address() const { return address_; }

    // Opens the address (when it is allowed; a refused address is reported) and
    // closes the dialog.
    void WebLink_1Click();
    void cySpeedButton9Click();

    TXPanel* Panel1;  // children of the form
    TXImage* Image1;
    TXLabel* XLabel10;
    TXLabel* XLabel11;
    QFrame* Bevel1;
    TMylinkEx* WebLink_1;
    TXSpeedButton* cySpeedButton9;

private:
    QString address_;
};

// Shows the link dialog modally (see TDialogUiFrm::Setup) and frees it.
void ShowLinkDialog(const QString& caption, const QString& message, const QString& linkText, const QColor& linkColor,
                    const QColor& messageColor, const QString& address);
