/*
 * Turns barcode results into item statuses, and searches or prints the issues collected in a
 * render status; a search returns the first match in list order, and the text joins the messages
 * with line breaks.
 */
#include "printing/RendererStatus.h"

#include <QStringList>

TItemStatus TItemStatus::FromBarcode(const TBarcodeStatus& status) {
    if (status.Ok()) return {};
    return {TRenderError::Barcode, status.Message, status.Error};
}

bool TRenderStatus::HasError(TRenderError error) const { return FirstIssue(error) != nullptr; }

const TRenderIssue* TRenderStatus::FirstIssue(TRenderError error) const {
    for (const TRenderIssue& issue : Issues)
        if (issue.Status.Error == error) return &issue;
    return nullptr;
}

QString TRenderStatus::ErrorText() const {
    QStringList lines;
    for (const TRenderIssue& issue : Issues) {
        // A negative index marks an issue tied to no item, so its message goes out without the
        // item prefix.
        if (issue.ItemIndex < 0)
            lines << issue.Status.Message;
        else
            lines << QStringLiteral("item %1 (kind %2): %3")
                         .arg(issue.ItemIndex)
                         .arg(issue.Kind)
                         .arg(issue.Status.Message);
    }
    return lines.join(QLatin1Char('\n'));
}
