#include "printing/stored/PrintPreviewForm.h"

#include "foundation/log/FileLog.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "printing/block/PrintBlockRoutines.h"

#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

const QString PreviewNoteText =
    QStringLiteral(" 预览所显示的数据和打印出的数据会略有差异，如流水号...\r\n 调整位置请以打印机打印为准");

namespace {

// The largest preview page drawn: sides and area a bitmap can hold without trouble.
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPixels = qint64(64) << 20;

QLabel* GreyLabel(const QString& objectName, int height, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setFixedHeight(height);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

bool Fail(TStoredPageStatus* status, TStoredPageError error, const QString& message) {
    if (status) {
        status->Error = error;
        status->Message = message;
    }
    return false;
}

}  // namespace

std::unique_ptr<QDialog> CreatePrintPreviewForm(const QList<QImage>& pages, bool maximized, QWidget* parent) {
    auto form = std::make_unique<QDialog>(parent);
    form->setWindowTitle(QString());
    form->resize(800, 600);
    auto* layout = new QVBoxLayout(form.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QLabel* note = GreyLabel(QStringLiteral("PreviewNote"), 35, form.get());
    // The label breaks lines at LF; the CR of the text would show as a stray glyph.
    note->setText(QString(PreviewNoteText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    note->setTextFormat(Qt::PlainText);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(note);

    auto* scroll = new QScrollArea(form.get());
    scroll->setObjectName(QStringLiteral("PreviewScroll"));
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    for (const QImage& page : pages) {
        column->addWidget(GreyLabel(QStringLiteral("PreviewBar"), 30, content));
        auto* image = new QLabel(content);
        image->setObjectName(QStringLiteral("PreviewImage"));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        image->setPixmap(QPixmap::fromImage(page));
        image->setFixedHeight(page.height());
        column->addWidget(image);
    }
    column->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    if (maximized) form->setWindowState(form->windowState() | Qt::WindowMaximized);
    return form;
}

void ShowPrintPreview(const QList<QImage>& pages, bool maximized) {
    try {
        const auto form = CreatePrintPreviewForm(pages, maximized);
        ExecModalDialog(*form);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("ShowPrintPreview"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("ShowPrintPreview"));
    }
}

QImage PreviewPageImage(const TPrintPage& page, TStoredPageStatus* status, const TBlockPainter& painter) {
    const int width = page.Head().DesignWidthPx();
    const int height = page.Head().DesignHeightPx();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || qint64(width) * height > kMaxPixels) {
        Fail(status, TStoredPageError::BadPage,
             QStringLiteral("preview page: no drawable size (%1 x %2)").arg(width).arg(height));
        return {};
    }
    auto block = CopyPrintBlock(&page.Block());
    if (!block || !PrepareBlockForView(block.get(), false, QString())) {
        QString reason;
        page.Block().IsConsistent(&reason);
        Fail(status, TStoredPageError::BadPage, reason);
        return {};
    }
    const TBlockPainter& draw = painter ? painter : BlockPainter();
    if (!draw) {
        Fail(status, TStoredPageError::NoPainter, QStringLiteral("no renderer is installed"));
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // the 96-dpi design scale
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    bool drawn = false;
    try {
        QPainter canvas(&image);
        drawn = draw(canvas, *block, 0, QPoint(0, 0));
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("PreviewPageImage"));
    }
    if (!drawn) {
        Fail(status, TStoredPageError::DrawFailed, QStringLiteral("preview page: the page could not be drawn"));
        return {};
    }
    if (status) *status = TStoredPageStatus();
    return image;
}
