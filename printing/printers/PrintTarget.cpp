/*
 * Adapts a QPrinter to the print target interface, with one painter standing for the one open
 * document. BeginDoc creates the painter, and EndDoc or AbortDoc destroys it, so a new document
 * can be tried afterwards whatever the outcome.
 */
#include "printing/printers/PrintTarget.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>

TQPrinterTarget::TQPrinterTarget(QPrinter& printer) : printer_(printer) {}

TQPrinterTarget::~TQPrinterTarget() {
    if (painter_ && painter_->isActive()) AbortDoc();
}

void TQPrinterTarget::SetTitle(const QString& title) { printer_.setDocName(title); }

bool TQPrinterTarget::SetCustomPaperSize(int widthTenthsMm, int lengthTenthsMm) {
    // Sizes are tenths of a millimetre: 1000 by 1500 becomes 100.0 by 150.0 mm. A side outside 1
    // to 32767 is refused before the printer is touched.
    if (widthTenthsMm < 1 || lengthTenthsMm < 1 || widthTenthsMm > 32767 || lengthTenthsMm > 32767) return false;
    const QPageLayout::Orientation orientation = printer_.pageLayout().orientation();
    const QPageSize size(QSizeF(widthTenthsMm / 10.0, lengthTenthsMm / 10.0), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    if (!printer_.setPageSize(size)) return false;
    printer_.setPageOrientation(orientation);
    return true;
}

QPainter* TQPrinterTarget::BeginDoc(QString* error) {
    if (painter_ && painter_->isActive()) {
        if (error) *error = QStringLiteral("a document is open already");
        return nullptr;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&printer_)) {
        painter_.reset();
        if (error) *error = QStringLiteral("the printer \"%1\" did not start a document").arg(printer_.printerName());
        return nullptr;
    }
    return painter_.get();
}

bool TQPrinterTarget::EndDoc(QString* error) {
    if (!painter_) {
        if (error) *error = QStringLiteral("no document is open");
        return false;
    }
    // The painter is ended before the state is read, since a failure may show only when the
    // document is closed.
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended || printer_.printerState() == QPrinter::Error || printer_.printerState() == QPrinter::Aborted) {
        if (error) *error = QStringLiteral("the printer \"%1\" did not take the document").arg(printer_.printerName());
        return false;
    }
    return true;
}

void TQPrinterTarget::AbortDoc() {
    if (!painter_) return;
    // Aborted while the painter is still active, because end() is the normal way to complete a
    // document.
    printer_.abort();
    if (painter_->isActive()) painter_->end();
    painter_.reset();
}
