#pragma once
// The print-layout dialog: whether the template prints several copies across and down a
// sheet, how many, and the size of one copy in millimetres, with a preview of the cells.
#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class TPreviewGrid;

// The layout as the template's settings keep it, one field per settings key.
struct TPrintLayoutSettings {
    bool BoUserPrintSetting = false;
    int PrintXCount = 1;
    int PrintXWidth = 10;  // mm
    int PrintYCount = 1;
    int PrintYWidth = 10;  // mm
    bool operator==(const TPrintLayoutSettings&) const = default;
};

class TFrmPrintSettings : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrintSettings(QWidget* parent = nullptr);

    // The caller's side: the controls from the template's settings, and back. Counts
    // outside their spin ranges are brought into them.
    void SetSettings(const TPrintLayoutSettings& settings);
    TPrintLayoutSettings Settings() const;

    void EdPrintXCountChange();
    void UpdatePreviewGrid();
    void cyBitBtn1Click();

    // Set by "确定". A caller that would store the layout into the template stores it
    // only when it is set: a form closed otherwise is a cancel.
    bool Confirmed = false;

    QLabel* XLabel3;
    QCheckBox* CBBoUserPrintSetting;
    QSpinBox* EdPrintXWidth;
    QSpinBox* EdPrintYWidth;
    QSpinBox* EdPrintXCount;  // 1 to 30
    QSpinBox* EdPrintYCount;  // 1 to 99
    TPreviewGrid* JvDrawGrid1;
    QScrollArea* PreviewArea;  // holds the preview grid
    QPlainTextEdit* XMemo1;
    QPushButton* cyBitBtn1;
};

// The caller protocol: the form filled from `settings`, shown, and the layout it holds
// afterwards; none when the form was not confirmed.
std::optional<TPrintLayoutSettings> EditPrintLayout(const TPrintLayoutSettings& settings, QWidget* parent = nullptr);
