#pragma once
// The template's default printer: whether the template prints on a printer of its own
// without asking, and which one. The installed printers are listed; the stored one is
// marked with its own picture.
#include <QDialog>
#include <QIcon>
#include <QString>

#include <array>
#include <optional>

class PrinterObject;
class QCheckBox;
class QComboBox;
class QPushButton;

class TDefaultPrintFrm : public QDialog {
    Q_OBJECT
public:
    // The item role that holds an item's picture number in ImageList1.
    static constexpr int kImageRole = Qt::UserRole + 1;

    // On the program's shared printer object.
    explicit TDefaultPrintFrm(QWidget* parent = nullptr);
    explicit TDefaultPrintFrm(PrinterObject& printers, QWidget* parent = nullptr);

    // Gives the first item named exactly `printerName` (letter case counts) the marked
    // picture and selects it; with no such item nothing changes.
    void MarkPrinter(const QString& printerName);
    void XButton1Click();

    // Set by "确定". A caller that would store the choice into the template stores it
    // only when it is set: a form closed otherwise is a cancel.
    bool Confirmed = false;

    QCheckBox* XCheckBox1;
    QComboBox* PrintList;  // no item selected until one is marked or chosen
    QPushButton* XButton1;
    // 0 an ordinary printer, 1 the template's default printer.
    std::array<QIcon, 2> ImageList1;
};

// The page's default-printer properties.
struct TTemplateDefaultPrinter {
    bool BoUseDocDefaultPrint = false;
    QString DefaultPrinterName;  // empty when none is chosen or the option is off
    bool operator==(const TTemplateDefaultPrinter&) const = default;
};

// The caller protocol: the form filled from `current`, shown, and the properties it
// gives afterwards; none when the form was not confirmed.
std::optional<TTemplateDefaultPrinter> ChooseTemplateDefaultPrinter(PrinterObject& printers,
                                                                    const TTemplateDefaultPrinter& current,
                                                                    QWidget* parent = nullptr);
