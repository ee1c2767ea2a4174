#include "printing/render/RendererStatus.h"

#include <QStringList>

TItemStatus TItemStatus::FromBarcode(const TBarcodeStatus& status) {
    if (status.Ok()) return {};
    return {TRenderError::Barcode, status.Message, status.Error};
}

TRenderStatus TRenderStatus::Refused(TRenderError error, const QString& message) {
    TRenderStatus status;
    status.Add(-1, -1, TItemStatus::Fail(error, message));
    return status;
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
