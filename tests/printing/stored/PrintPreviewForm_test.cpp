#include "../PrintTestSupport.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/stored/PrintPreviewForm.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <gtest/gtest.h>

using namespace print_test;

namespace {

QImage Filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The bars and images below the note, top to bottom.
std::vector<QLabel*> Column(QDialog& form) {
    auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("PreviewScroll"));
    std::vector<QLabel*> labels;
    if (!scroll || !scroll->widget()) return labels;
    for (QObject* child : scroll->widget()->children())
        if (auto* label = qobject_cast<QLabel*>(child)) labels.push_back(label);
    std::stable_sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    return labels;
}

}  // namespace

TEST(PrintPreview, ShowsEachPageUnderAGreyBarInListOrder) {
    const QList<QImage> pages = {Filled(300, 120, Qt::red), Filled(200, 80, Qt::green), Filled(250, 60, Qt::blue)};
    const auto form = CreatePrintPreviewForm(pages, false);
    form->show();
    form->layout()->activate();
    Column(*form);  // lay out the content

    EXPECT_TRUE(form->windowTitle().isEmpty());
    EXPECT_EQ(form->size(), QSize(800, 600));
    auto* note = form->findChild<QLabel*>(QStringLiteral("PreviewNote"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->height(), 35);
    EXPECT_EQ(note->text(), QString(PreviewNoteText).replace("\r\n", "\n"));
    EXPECT_EQ(note->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(Qt::white));

    const std::vector<QLabel*> column = Column(*form);
    ASSERT_EQ(column.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QLabel* bar = column[2 * i];
        QLabel* image = column[2 * i + 1];
        EXPECT_EQ(bar->objectName(), QStringLiteral("PreviewBar"));
        EXPECT_EQ(bar->height(), 30);
        EXPECT_TRUE(bar->text().isEmpty());
        EXPECT_EQ(image->objectName(), QStringLiteral("PreviewImage"));
        EXPECT_EQ(image->height(), pages[i].height());
        EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32), pages[i]);
        EXPECT_EQ(image->y(), bar->y() + 30);
    }
}

TEST(PrintPreview, AnEmptyListShowsTheNoteOnlyAndMaximizedIsHonoured) {
    const auto form = CreatePrintPreviewForm({}, true);
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("PreviewNote")));
    EXPECT_TRUE(Column(*form).empty());
}

TEST(PrintPreview, ShowRunsTheWindowModallyThroughTheBackend) {
    auto backend = std::make_unique<TRecordingMessageBoxBackend>();
    auto* recording = backend.get();
    int images = -1;
    recording->QueueDialog([&](QDialog& dialog) {
        images = static_cast<int>(dialog.findChildren<QLabel*>(QStringLiteral("PreviewImage")).size());
        dialog.reject();
    });
    auto previous = SetMessageBoxBackend(std::move(backend));
    ShowPrintPreview({Filled(10, 10, Qt::red), Filled(10, 10, Qt::blue)}, true);
    SetMessageBoxBackend(std::move(previous));
    EXPECT_EQ(images, 2);
}

TEST(PrintPreview, APageImageIsDrawnFromAPreparedCopyAtDesignSize) {
    auto text = Text(QStringLiteral("t"), {100, 100, 150, 120});
    text->SetControlRect({10, 20, 60, 40});
    text->SetAngle(900);
    const auto block = Block(List(std::move(text)));
    TPrintPage page = Page(*block);
    page.Head().SetDesignWidthPx(320);
    page.Head().SetDesignHeightPx(200);

    TRect drawnRect;
    QPoint drawnAt(-1, -1);
    int drawnLayer = -1;
    const TBlockPainter painter = [&](QPainter& p, const TPrintBlock& b, int layer, QPoint offset) {
        drawnRect = b.Items()[0]->PlacedRect();
        drawnAt = offset;
        drawnLayer = layer;
        p.fillRect(QRect(0, 0, 5, 5), Qt::black);
        return true;
    };
    TStoredPageStatus status;
    const QImage image = PreviewPageImage(page, &status, painter);
    ASSERT_FALSE(image.isNull()) << status.Message.toStdString();
    EXPECT_EQ(image.size(), QSize(320, 200));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(300, 150), QColor(Qt::white));
    EXPECT_EQ(drawnRect, (TRect{10, 20, 60, 40}));
    EXPECT_EQ(drawnAt, QPoint(0, 0));
    EXPECT_EQ(drawnLayer, 0);
    EXPECT_EQ(page.Block().Bytes(), block->Bytes());  // the page itself is unchanged

    page.Head().SetDesignWidthPx(0);
    EXPECT_TRUE(PreviewPageImage(page, &status, painter).isNull());
    EXPECT_EQ(status.Error, TStoredPageError::BadPage);
    page.Head().SetDesignWidthPx(100000);
    EXPECT_TRUE(PreviewPageImage(page, &status, painter).isNull());

    page.Head().SetDesignWidthPx(320);
    const TBlockPainter failing = [](QPainter&, const TPrintBlock&, int, QPoint) { return false; };
    EXPECT_TRUE(PreviewPageImage(page, &status, failing).isNull());
    EXPECT_EQ(status.Error, TStoredPageError::DrawFailed);
}
