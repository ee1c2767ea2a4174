#pragma once
// The About box: title and version, facts about the open database and a link to the
// maker's information page.
#include <QDialog>
#include <QImage>

class QTabWidget;
class TMylinkEx;
class TScrollText;
class TXBitBtn;
class TXImage;
class TXLabel;
class TXMemo;

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);

    // The banner drawn for the program; logo.jpg in the program folder replaces it.
    static QImage DesignedBanner();

    void WebLink_1Click();
    void XOk1Click();

    TXImage* XImage1;  // the banner, 663 x 121
    TXLabel* ResolutionLabel;
    TMylinkEx* WebLink_1;
    TXBitBtn* cyBitBtn1;  // 确定
    QTabWidget* PageControl1;
    TXLabel* Lbl_App_info;
    TXLabel* Lbl_App_Ver;
    TXMemo* XMemo1;
    TScrollText* ScrollText;
    TXMemo* MemoInfo;
};

// The About box, modal; freed when it closes.
void ShowAboutBox(QWidget* parent);
