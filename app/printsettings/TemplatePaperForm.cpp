/*
 * Turns a template's paper size in millimetres into the whole-number size and area of a printer
 * form, with its name and question text.
 */
#include "app/printsettings/TemplatePaperForm.h"

#include "app/library/TemplateTreeRows.h"

#include <cmath>
#include <limits>

namespace {

int Thousandths(double mm) {
    if (!std::isfinite(mm) || mm <= 0) return 0;
    const double value = std::trunc(mm * 1000);
    // The range is tested on the double, since converting an out-of-range double to int is
    // undefined. 209.9996 mm gives 209999; 0.0004 mm gives 0.
    if (value > static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(value);
}

}  // namespace

QString TemplateFormName(const TRPItem& node) {
    return node.Title.trimmed() + QLatin1Char('_') + QString::number(node.Id);
}

FormSize TemplateFormSize(double widthMm, double heightMm) { return {Thousandths(widthMm), Thousandths(heightMm)}; }

FormArea TemplateFormArea(FormSize size) { return {0, 0, size.width, size.height}; }

QString TemplateFormQuestion(double widthMm, double heightMm, const QString& name) {
    return QString::asprintf("创建自定义纸张\r\n     水平[%f]毫米 垂直[%f]毫米 \r\n名称: ", widthMm, heightMm) + name;
}
