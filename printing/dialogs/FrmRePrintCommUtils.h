#pragma once
// Asks how often the last print is repeated and how many seconds lie between two
// prints. The interval is kept in Config.ini ([Animal] RePrintTick) when "确定" is
// pressed; the count is asked anew each time.
#include <QDialog>

#include <memory>
#include <optional>

class QPushButton;
class QSpinBox;
class TIniFile;

class TFrmRePrintComm : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRePrintComm(QWidget* parent = nullptr);
    ~TFrmRePrintComm() override;

    void XOk1Click();

    // Set by "确定". A caller that prints after showing the form prints only when it is
    // set: a form closed otherwise is a cancel.
    bool Confirmed = false;

    QSpinBox* RP_edit1;  // number of prints, 1 to 999
    QSpinBox* RP_edit2;  // interval in seconds, 1 to 999
    QPushButton* XOk1;

private:
    std::unique_ptr<TIniFile> ini_;  // Config.ini in the program folder
};

struct TRepeatPrintChoice {
    int Count = 1;
    int IntervalSeconds = 10;
};

// The caller protocol: a count of 0 shows the form and takes the user's choice (none
// when the form was not confirmed); another count is used as it is, with the stored
// interval, and nothing is shown.
std::optional<TRepeatPrintChoice> AskRepeatPrint(int count, QWidget* parent = nullptr);
