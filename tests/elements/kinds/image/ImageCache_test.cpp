// The picture cache of the image element: file names from checked ids and template
// keys, the folder note, one folder per template so that equal element ids of two
// templates never meet, and a cache that cannot be written.
#include "ImageTestSupport.h"

#include "elements/kinds/image/ImageCache.h"
#include "elements/kinds/image/PImage.h"
#include "elements/kinds/image/PImageDesigned.h"
#include "elements/printitems/PrintItem.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

using namespace image_test;

namespace {

const QString kId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kTemplate = QStringLiteral("8C2F5A1E6B4D4F7390A3E1C5D7B9F246");

QString CachedColour(const QString& path) {
    const QImage img = DecodeJpeg(kivo_test::ReadFileBytes(path));
    return img.isNull() ? QStringLiteral("none") : QString(QChar::fromLatin1(ColourAt(img, 4, 4)));
}

QString PrintedColour(TPCostomImage& image) {
    auto item = image.GetPrintData()->GetPrintItem(0);
    return item ? QString(QChar::fromLatin1(ColourAt(PictureOfPayload(GetPrintItemText(*item)), 4, 4)))
                : QStringLiteral("none");
}

TEST(ImageCacheNames, IdsAndTemplateKeysBecomeFileNamesOnlyWhenTheyAreDigits) {
    struct Case {
        QString key, id;
        QString path;  // below the program folder; empty: refused
    };
    const QString root = QStringLiteral("Cache/Image/");
    const Case cases[] = {
        {QString(), kId, root + "Image_JPG_" + kId + ".jpg"},
        {kTemplate, kId, root + kTemplate + "/Image_JPG_" + kId + ".jpg"},
        {QStringLiteral(" 8c2f5a1e-6b4d-4f73-90a3-e1c5d7b9f246 "), QStringLiteral(" ") + kId + " ",
         root + kTemplate + "/Image_JPG_" + kId + ".jpg"},
        {kTemplate.toLower(), kId.toLower(), root + kTemplate + "/Image_JPG_" + kId.toLower() + ".jpg"},
        {QString(), kId.left(31), {}},
        {QString(), kId + "0", {}},
        {QString(), kId.left(31) + "G", {}},
        {QString(), QStringLiteral("../../../../etc/passwd0123456789a"), {}},
        {QString(), QStringLiteral("0123456789ABCDEF/123456789ABCDEF"), {}},
        {QStringLiteral("../x"), kId, {}},
        {QStringLiteral("8C2F5A1E/6B4D4F7390A3E1C5D7B9F246"), kId, {}},
        {QStringLiteral("模板"), kId, {}},
    };
    for (const Case& c : cases) {
        QString error;
        const QString path = ImageCacheFilePath(c.key, c.id, &error);
        if (c.path.isEmpty()) {
            EXPECT_TRUE(path.isEmpty()) << c.key.toStdString() << " " << c.id.toStdString() << " -> "
                                        << path.toStdString();
            EXPECT_FALSE(error.isEmpty());
        } else {
            EXPECT_EQ(path, kivo_test::Home() + "/" + c.path) << c.key.toStdString() << " " << c.id.toStdString();
        }
    }
}

struct ImageCache : ImageFixture {};

TEST_F(ImageCache, SwitchingPrintFromFileOnWritesTheCopyAndTheFolderNoteOnce) {
    TKIVOImage image(&page);
    ASSERT_TRUE(SetStrProp(*image.Design(), "ControlId", kId));
    image.SetPrintLoadFromFileFlag(false);
    ASSERT_TRUE(image.SetImageDataText(TextOf(Halves(8, 8, Qt::red, Qt::red))));
    const QString file = InHome("Cache/Image/Image_JPG_" + kId + ".jpg");
    EXPECT_FALSE(QFileInfo::exists(file));  // off: nothing written

    ASSERT_TRUE(SetEnumProp(*image.Design(), "BoPrintLoadFromFile", "True"));
    EXPECT_EQ(image.ImageCachePath(), file);
    EXPECT_EQ(kivo_test::ReadFileBytes(file), image.Graphic()->SaveToBytes());
    const QString note = InHome(QStringLiteral("Cache/Image/目录说明.txt"));
    EXPECT_EQ(kivo_test::ReadFileBytes(note),
              AnsiEncode(QStringLiteral("此目录为程序运行时的图片缓存目录\r\n程序运行时，不可删除文件\r\n")));

    // The note is written only when missing; a new picture rewrites the copy.
    ASSERT_TRUE(kivo_test::WriteFileBytes(note, "kept"));
    ASSERT_TRUE(image.SetImageDataText(TextOf(Halves(8, 8, Qt::blue, Qt::blue))));
    EXPECT_EQ(CachedColour(file), QStringLiteral("B"));
    EXPECT_EQ(kivo_test::ReadFileBytes(note), QByteArray("kept"));

    // A copy deleted behind the element's back is written again when the flag is set.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(SetEnumProp(*image.Design(), "BoPrintLoadFromFile", "True"));
    EXPECT_TRUE(QFileInfo::exists(file));

    // A new ID writes the copy under the new ID.
    const QString other = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
    ASSERT_TRUE(SetStrProp(*image.Design(), "ControlId", other));
    EXPECT_EQ(image.ImageCachePath(), InHome("Cache/Image/Image_JPG_" + other + ".jpg"));
    EXPECT_EQ(CachedColour(image.ImageCachePath()), QStringLiteral("B"));
}

TEST_F(ImageCache, AnIdThatIsNoFileNameWritesNothingAndThePictureStillPrints) {
    TKIVOImage image(&page);
    const QString id = QStringLiteral("..\\..\\KIVO_DATA3.FDB-older-form-id-of-72-chars");
    ASSERT_TRUE(SetStrProp(*image.Design(), "ControlId", id));
    ASSERT_EQ(image.GetID(), id);  // a valid element ID, but not a file name
    ASSERT_TRUE(image.SetImageDataText(TextOf(Halves(8, 8, Qt::red, Qt::red))));
    EXPECT_TRUE(image.ImageCachePath().isEmpty());
    EXPECT_TRUE(QDir(InHome(QStringLiteral("Cache/Image"))).isEmpty() ||
                !QDir(InHome(QStringLiteral("Cache"))).exists());
    EXPECT_EQ(ErrorLines(QStringLiteral("元素 ID 不是 32 位十六进制数字")).size(), 1);
    EXPECT_EQ(PrintedColour(image), QStringLiteral("R"));
}

TEST_F(ImageCache, TwoTemplatesWithTheSameElementIdKeepTheirOwnPictures) {
    // The designer's page and the run-time page are live together, each in its list.
    QWidget designPanel(&page), runPanel(&page);
    SetImageTemplateKey(&designPanel, kTemplate);
    SetImageTemplateKey(&runPanel, QStringLiteral("11111111-2222-3333-4444-555555555555"));
    DesignerModeFlag = true;
    TKIVOImage inDesigner(&designPanel);
    ASSERT_TRUE(SetStrProp(*inDesigner.Design(), "ControlId", kId));
    ASSERT_TRUE(inDesigner.SetImageDataText(TextOf(Halves(8, 8, Qt::red, Qt::red))));
    DesignerModeFlag = false;
    TKIVOImage atRunTime(&runPanel);
    ASSERT_TRUE(SetStrProp(*atRunTime.Design(), "ControlId", kId));
    ASSERT_TRUE(atRunTime.SetImageDataText(TextOf(Halves(8, 8, Qt::blue, Qt::blue))));

    const QString red = InHome("Cache/Image/" + kTemplate + "/Image_JPG_" + kId + ".jpg");
    const QString blue = InHome("Cache/Image/11111111222233334444555555555555/Image_JPG_" + kId + ".jpg");
    EXPECT_EQ(inDesigner.ImageCachePath(), red);
    EXPECT_EQ(atRunTime.ImageCachePath(), blue);
    EXPECT_EQ(CachedColour(red), QStringLiteral("R"));
    EXPECT_EQ(CachedColour(blue), QStringLiteral("B"));
    EXPECT_EQ(PrintedColour(inDesigner), QStringLiteral("R"));
    EXPECT_EQ(PrintedColour(atRunTime), QStringLiteral("B"));

    // Even one template open twice, whose copies are one file, prints each element's own
    // picture: the copy is never read back.
    SetImageTemplateKey(&runPanel, kTemplate);
    EXPECT_EQ(atRunTime.ImageCachePath(), red);
    EXPECT_EQ(CachedColour(red), QStringLiteral("B"));
    EXPECT_EQ(PrintedColour(inDesigner), QStringLiteral("R"));
}

TEST_F(ImageCache, ACopyMovesWhenThePageLearnsItsTemplate) {
    QWidget panel(&page);
    TKIVOImage image(&panel);
    ASSERT_TRUE(SetStrProp(*image.Design(), "ControlId", kId));
    ASSERT_TRUE(image.SetImageDataText(TinyJpegText()));
    EXPECT_EQ(image.ImageCachePath(), InHome("Cache/Image/Image_JPG_" + kId + ".jpg"));
    SetImageTemplateKey(&panel, kTemplate);  // a new template saved for the first time
    EXPECT_EQ(image.ImageCachePath(), InHome("Cache/Image/" + kTemplate + "/Image_JPG_" + kId + ".jpg"));
    EXPECT_TRUE(QFileInfo(image.ImageCachePath()).isFile());

    // A key that cannot be a folder name writes nothing.
    SetImageTemplateKey(&panel, QStringLiteral("../../elsewhere"));
    EXPECT_TRUE(image.ImageCachePath().isEmpty());
    EXPECT_EQ(ErrorLines(QStringLiteral("模板标识不能用作文件夹名")).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(InHome(QStringLiteral("elsewhere"))));
}

TEST_F(ImageCache, AFolderThatCannotBeWrittenIsSaidAndThePageStaysWhole) {
    // A file where the cache folder should be: no folder can be made there, not even by
    // a privileged user.
    ASSERT_TRUE(kivo_test::WriteFileBytes(InHome(QStringLiteral("Cache")), "in the way"));
    TKIVOImage image(&page);
    TKIVOImage other(&page);
    EXPECT_TRUE(image.SetImageDataText(TextOf(Halves(8, 8, Qt::red, Qt::red))));
    EXPECT_TRUE(other.SetImageDataText(TinyJpegText()));
    EXPECT_TRUE(image.ImageCachePath().isEmpty());
    EXPECT_TRUE(SetEnumProp(*image.Design(), "BoPrintLoadFromFile", "True"));
    EXPECT_GE(ErrorLines(QStringLiteral("缓存图片未写入")).size(), 2);
    EXPECT_EQ(PrintedColour(image), QStringLiteral("R"));
    EXPECT_EQ(other.Design()->ImageData(), TinyJpegText());
    EXPECT_NE(other.GetPrintData()->GetPrintItem(0), nullptr);
}

}  // namespace
