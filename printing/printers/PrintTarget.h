#pragma once
// The printer as the stored-page print sees it: a document title, a user-defined
// paper, and one document whose canvas the page is drawn on and whose end says whether
// the printer took it. The printer services adapt their printer object to it; a plain
// QPrinter (a PDF file, a native queue) is adapted by TQPrinterTarget.
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

class TPrintTarget {
public:
    virtual ~TPrintTarget() = default;
    virtual void SetTitle(const QString& title) = 0;
    // Paper of widthTenthsMm x lengthTenthsMm (portrait sense), orientation kept;
    // false when the printer refuses it (it keeps its paper then).
    virtual bool SetCustomPaperSize(int widthTenthsMm, int lengthTenthsMm) = 0;
    // Starts the document; its canvas, or nullptr (reason in error) when none started.
    virtual QPainter* BeginDoc(QString* error) = 0;
    // Ends the document; false (reason in error) when the printer did not take it.
    virtual bool EndDoc(QString* error) = 0;
    // Drops the document so that nothing of it is printed.
    virtual void AbortDoc() = 0;
};

class TQPrinterTarget : public TPrintTarget {
public:
    explicit TQPrinterTarget(QPrinter& printer);
    ~TQPrinterTarget() override;

    void SetTitle(const QString& title) override;
    bool SetCustomPaperSize(int widthTenthsMm, int lengthTenthsMm) override;
    QPainter* BeginDoc(QString* error) override;
    bool EndDoc(QString* error) override;
    void AbortDoc() override;

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
};
