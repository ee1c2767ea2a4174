#pragma once
// The option area at the right edge of the designer: the save-to group and the page
// control whose pages edit what the selected element's kind has (serial parts,
// barcode, line, shape, picture library). It shows the page that fits the selection
// and fills it from the element; what the pages write back is added with them.
#include "elements/values/ColorValue.h"

#include <QWidget>

#include <array>

class IKIVODBStore;
class IKivo1dBarCodeDesign;
class IKivoLineDesign;
class IKivoShapeDesign;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TXRadioGroup;

class TDesignOptionArea : public QWidget {
    Q_OBJECT
public:
    explicit TDesignOptionArea(QWidget* parent = nullptr);

    // Hides the splitter, the area, every page and the page control; the serial part
    // shown becomes -1.
    void HideOptionPages();
    // Shows the area with the page holding the panel, and only that page's tab.
    void ShowOptionPage(QWidget* panel);
    void FillBarcodePage(IKivo1dBarCodeDesign& barcode);
    void FillLinePage(IKivoLineDesign& line);
    void FillShapePage(IKivoShapeDesign& shape);
    // Shows the save-to group (80 px high) selecting the element's store flag.
    void FillStorePage(IKIVODBStore& store);
    void HideStoreGroup();
    // The list's choice to the element (0 "字段1", -1 none), unless the pages are being
    // filled. Runs on every change of the list.
    void ApplySaveToField();
    // The element the save-to list writes to; nullptr when none is selected.
    void SetStoreTarget(IKIVODBStore* store) { storeTarget_ = store; }
    // Writes type, check digit, text and partial-data values, in that order, into the
    // barcode the page shows; nothing while no type is chosen. Every barcode control's
    // change runs it.
    void ApplyBarcodePage();
    // The barcode the barcode page writes to; nullptr when none is selected.
    void SetBarcodeTarget(IKivo1dBarCodeDesign* barcode) { barcodeTarget_ = barcode; }

    // On while pages are filled: the page handlers change nothing meanwhile.
    bool FillingPages = false;
    int CurrentSegment = -1;

    QFrame* Splitter2;
    QWidget* Extpanel;
    QGroupBox* Extpanel2;
    QComboBox* SaveToCombobox;
    QTabWidget* ExtDesignedPage;
    QWidget* ExtSerialDesignedPanel;
    QWidget* Ext1DBarCodeDesignedPanel;
    QWidget* ExtDesignedLinePanel;
    QWidget* ExtShapeDesignedPanel;
    QWidget* ExtImageDesignedPanel;

    TXRadioGroup* Rg_1DBarCode;
    QCheckBox* CB_1DBarCodeCheckSum;
    QCheckBox* CB_1DBarCodePrintText;
    QCheckBox* CB_1DBarCodePrintAllText;
    QCheckBox* CB_1DBarCodePrintSubText;
    QSpinBox* CB_1DBarCodePrintSubTextEditMin;
    QSpinBox* CB_1DBarCodePrintSubTextEditMax;

    TXRadioGroup* RG_Line1;
    std::array<QToolButton*, 5> LinePenButtons{};  // solid, dash, dot, dash-dot, dash-dot-dot
    QSpinBox* Ed_LineWidth;
    QFrame* LineColor;

    TXRadioGroup* Rg_Shape1;
    std::array<QToolButton*, 5> ShapePenButtons{};
    QSpinBox* Ed_ShapeWidth;
    TXRadioGroup* Rg_Shape2;
    QFrame* ShapeColor;

    // The colour a colour panel shows.
    static TColor PanelColor(const QFrame* panel);

private:
    QWidget* AddPage(const QString& caption, QWidget* panel);
    static void PressPenButton(std::array<QToolButton*, 5>& buttons, int style);
    static void SetPanelColor(QFrame* panel, TColor color);

    IKIVODBStore* storeTarget_ = nullptr;
    IKivo1dBarCodeDesign* barcodeTarget_ = nullptr;
};
