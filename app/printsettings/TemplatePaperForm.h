#pragma once
// A printer paper form of the open template's paper size: its name (title and node id),
// its size in thousandths of a millimetre and the question that confirms it.
// Widget-free.
#include "printing/printers/PrinterPaper.h"

#include <QString>

struct TRPItem;

// The trimmed title, "_" and the node's id.
QString TemplateFormName(const TRPItem& node);
// Trunc(mm × 1000) of each side; a side that is not a positive number or does not fit
// an int in thousandths gives 0, which no printer takes.
FormSize TemplateFormSize(double widthMm, double heightMm);
// The printable area of the whole form.
FormArea TemplateFormArea(FormSize size);
QString TemplateFormQuestion(double widthMm, double heightMm, const QString& name);
