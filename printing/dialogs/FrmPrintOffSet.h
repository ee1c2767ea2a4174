#pragma once
// Edits the main window's print offsets (unit and the two offsets) through a copy:
// the form takes them at creation and hands them back, then has them saved, only when
// "确定" is pressed. The main window's routines reach the form as callbacks.
#include <QDialog>

#include <functional>

class QLabel;
class QPaintDevice;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The offset controls of the main window.
struct TPrintOffsetValues {
    bool Pixels = true;        // OffSetRd1 "像素(更精确)"
    bool Millimetres = false;  // OffSetRd2 "毫米"
    int Horizontal = 0;        // XEdit3; negative moves left
    int Vertical = 0;          // XEdit4; negative moves up
    bool operator==(const TPrintOffsetValues&) const = default;
};

struct TPrintOffsetHandlers {
    std::function<TPrintOffsetValues()> ReadOffsets;              // the main window's controls
    std::function<void(const TPrintOffsetValues&)> WriteOffsets;  // back into them
    std::function<void()> SaveSettings;                           // stores offsets, unit and paper of the template
    std::function<void()> ShowConversion;                         // asks for a printer and shows its factors
};

class TFrmPrintOffSet : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrintOffSet(TPrintOffsetHandlers handlers, QWidget* parent = nullptr);

    void XOk1Click();
    void cySpeedButton6Click();

    TPrintOffsetValues Values() const;

    // The shift in device units of an offset on dc's axis (AxisHorizontal or
    // AxisVertical): pixels as they are, millimetres through centimetres at the
    // device's dots per inch.
    static int DeviceOffset(const QPaintDevice* dc, int axis, int offset, bool millimetres);

    QLabel* XLabel1;  // the example text
    QRadioButton* OffSetRd1;
    QRadioButton* OffSetRd2;
    QSpinBox* XEdit3;
    QSpinBox* XEdit4;
    QPushButton* cySpeedButton6;
    QPushButton* XOk1;

private:
    TPrintOffsetHandlers handlers_;
};
