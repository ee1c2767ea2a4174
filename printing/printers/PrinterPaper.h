#pragma once
// Paper of the print job: a user-defined paper size, and the template's size offered
// as a named paper form.
#include <QString>

class PrinterObject;

// Gives the printer object's job a user-defined paper of PaperWidth × PaperLength in
// tenths of a millimetre (portrait sense); the orientation stays as it was. Does
// nothing and returns false when no printer is selected or a side is outside 1..32767.
bool SetCustomPaperSize(PrinterObject& printer, int paperWidth, int paperLength);

// A paper form's size and printable rectangle, in thousandths of a millimetre.
struct FormSize {
    int width = 0;
    int height = 0;
};
struct FormArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// CUPS keeps no table of named paper forms. The form is therefore applied to the
// selected printer's job as a custom paper named FormName, with the printable
// rectangle as its margins; the caller keeps the size with its template. True when the
// printer is installed and its job has that paper afterwards; false when no printer is
// installed or selected, the printer is gone, the name is blank, or the size or area
// is empty or does not fit (nothing changes then).
bool AddOrUpdatePrinterForm(PrinterObject& printer, const QString& formName, FormSize size, FormArea area);
// The same on the application's printer object.
bool AddOrUpdatePrinterForm(const QString& formName, FormSize size, FormArea area);
