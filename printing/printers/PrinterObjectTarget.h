#pragma once
// The printer object as a target of the stored-page print: its job title and paper,
// one document on its canvas, and the spooler's answer when the document ends.
#include "printing/printers/PrintJob.h"
#include "printing/printers/PrintTarget.h"

class PrinterObject;

class TPrinterObjectTarget : public TPrintTarget {
public:
    explicit TPrinterObjectTarget(PrinterObject& printer);
    // A document still open is dropped: nothing of it is printed.
    ~TPrinterObjectTarget() override;
    TPrinterObjectTarget(const TPrinterObjectTarget&) = delete;
    TPrinterObjectTarget& operator=(const TPrinterObjectTarget&) = delete;

    void SetTitle(const QString& title) override;
    bool SetCustomPaperSize(int widthTenthsMm, int lengthTenthsMm) override;
    QPainter* BeginDoc(QString* error) override;
    bool EndDoc(QString* error) override;
    void AbortDoc() override;

    // What the printer object said about the last document begun or ended (the
    // spooler's job id once it took one); default after an abort.
    const PrintJobStatus& JobStatus() const { return status_; }

private:
    PrinterObject& printer_;
    PrintJobStatus status_;
    bool open_ = false;
};
