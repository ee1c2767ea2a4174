#pragma once
// The printer object of the print runs: the list of installed printers, the selected
// one (by index, -1 meaning the default printer), the job's title, paper and
// orientation, and one document at a time drawn on its canvas.
//
// Pages are drawn into a PDF at the printer's own resolution and handed to the spooler
// when the document ends, so that the paper size is exactly the one set and a job the
// spooler refuses is reported as failed instead of being lost silently.
#include "printing/printers/PrintJob.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;

class PrinterObject {
public:
    // Resolution used for a printer that reports none (a raw queue).
    static constexpr int kFallbackDpi = 300;

    // Reads the installed printers and selects the default one.
    PrinterObject();
    ~PrinterObject();
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    // The installed printers as read at creation or by the last refresh().
    const QStringList& printers() const { return printers_; }
    // Reads the list again; the selected printer stays selected while it is listed.
    void refresh();

    // The index of the selected printer in printers(); -1 when none is selected.
    int printerIndex() const { return index_; }
    // -1 selects the default printer (none when there is no default). Another index
    // outside the list, or any change while a document is open, is refused (false) and
    // leaves the selection as it was. Selecting a printer gives the job that printer's
    // default paper, portrait, and its resolution.
    bool setPrinterIndex(int index);
    // The selected printer's name; empty when none is selected.
    QString printerName() const;

    // The job's name in the spooler.
    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    QPageLayout::Orientation orientation() const;
    void setOrientation(QPageLayout::Orientation orientation);

    // The device pages are drawn on: paper, orientation and resolution of the job,
    // origin at the paper's corner.
    QPrinter& device() { return device_; }
    const QPrinter& device() const { return device_; }

    // Dots per inch of the canvas, and device pixels per millimetre.
    int dpiX() const { return device_.logicalDpiX(); }
    int dpiY() const { return device_.logicalDpiY(); }
    double pixelsPerMmX() const { return dpiX() / 25.4; }
    double pixelsPerMmY() const { return dpiY() / 25.4; }
    // The paper in device pixels (orientation applied).
    int pageWidth() const { return device_.width(); }
    int pageHeight() const { return device_.height(); }

    // Opens a document on the selected printer. False (with the reason in `status`)
    // when a document is open already, no printer is selected, or the printer is no
    // longer installed.
    bool beginDoc(PrintJobStatus* status = nullptr);
    bool printing() const { return painter_ != nullptr; }
    // The canvas of the open document; null when none is open.
    QPainter* canvas() { return painter_.get(); }
    bool newPage();
    // Closes the document and hands it to the spooler; the status says whether the
    // spooler took it. Failures are also written to the error log.
    PrintJobStatus endDoc();
    // Closes the document without printing anything.
    void abortDoc();

private:
    void applyPrinterDefaults();
    void dropSpoolFile();

    QStringList printers_;
    int index_ = -1;
    QString title_;
    QPrinter device_{QPrinter::HighResolution};
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QTemporaryFile> spool_;
};

// The program's one shared printer object (main thread only).
PrinterObject& ApplicationPrinter();
