// The image element: defaults, faces and property tables, the default picture, its
// print item (bytes, the four rotations, the print flag), bound pictures, the picture
// chooser, and bad pictures from every way in.
#include "ImageTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/image/PImage.h"
#include "elements/kinds/image/PImageDesigned.h"
#include "elements/kinds/image/PImagePrintData.h"
#include "elements/kinds/image/PictureFiles.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

using namespace image_test;

namespace {

// Keeps the order in which Properties() yields the entries, so comparing the result with a list
// checks the order of a table as well as its members.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// Writes each UTF-16 unit low byte first, as the print item stores its payload: 'A' (0x41) becomes
// 41 00. The result has two bytes for each unit of the text.
QByteArray Utf16(const QString& s) {
    QByteArray out;
    for (QChar c : s) out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

// The element is built on the base fixture's page after that fixture has cleaned the program
// folder, so it starts without a default picture. `design` is borrowed from `image` and dangles
// once `image` is reset.
struct ImageElement : ImageFixture {
    std::unique_ptr<TKIVOImage> image;
    TPImageDesigned* design = nullptr;

    void SetUp() override {
        ImageFixture::SetUp();
        image = std::make_unique<TKIVOImage>(&page);
        design = image->Design();
    }
    void TearDown() override {
        // The element goes first, while the trace hook, the log clock and the page are still in
        // place; the base TearDown takes the hook and the clock away. A test may already have
        // reset it, which makes this a no-op.
        image.reset();
        ImageFixture::TearDown();
    }
    // Asks the adapter anew on each call, so an item shows the element as it is at that moment.
    // The result is null when there is nothing to print, and the call can leave traces and put a
    // removed picture back.
    std::unique_ptr<TPrintItem> Item() { return image->GetPrintData()->GetPrintItem(0); }
};

// ---- Creation, faces, property tables ------------------------------------------------------------

TEST_F(ImageElement, NewElementHasItsDefaultsFacesAndNoPicture) {
    EXPECT_FALSE(image->HasPicture());
    EXPECT_TRUE(image->Stretch());
    EXPECT_TRUE(image->PrintFlag());
    EXPECT_TRUE(image->BoPrintLoadFromFile());
    EXPECT_FALSE(image->LoadedFromFile());
    EXPECT_EQ(image->TextStyle(), 0);
    EXPECT_EQ(image->Hint(), QStringLiteral("双击选择图片"));
    EXPECT_TRUE(image->ShowHint());
    EXPECT_EQ(image->GetID().size(), 32);
    EXPECT_NE(image->GetID(), image->GetInstanceId());
    EXPECT_EQ(FindElementById(image->GetID()), image.get());
    EXPECT_EQ(ElementClassName(image.get()), QStringLiteral("TKIVOImage"));
    EXPECT_EQ(design->GetBindKind(), 0);
    EXPECT_EQ(design->GetFontExtStyle(), 0);
    EXPECT_TRUE(design->ImageData().isEmpty());

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Image));
    EXPECT_EQ(image->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetLinkObject(), design);
    EXPECT_EQ(design->CanRotate(), 1);
    image->setObjectName(QStringLiteral("KIVOImage2"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("图片显示控件2"));

    // No picture: nothing to print, and the adapter tries to put the picture back.
    EXPECT_EQ(image->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(Item(), nullptr);
    // The whole list is compared, so creating the element, reading its properties and calling
    // GetCount() must have traced nothing; the one line comes from Item().
    EXPECT_EQ(traces, QStringList({QStringLiteral("未能生成打印图片--> 3")}));

    image.reset();
    // The element leaves the run-time list when it is destroyed, and a count of 0 also shows that
    // it had been registered just once.
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(ImageElement, PropertyTablesInTheirOrder) {
    EXPECT_EQ(PropertyNames(TPImageDesigned::StaticClassType()),
              QStringList({"Top", "Left", "Height", "Width", "ImageData", "ControlName", "ControlId", "PAutoSize",
                           "FontExtStyle", "BoPrintImage", "BoPrintLoadFromFile"}));
    EXPECT_EQ(PropertyNames(TKIVOImage::StaticClassType()),
              QStringList({"Hint", "ShowHint", "Stretch", "TextStyle", "ID", "PaperIndex"}));
    // Writing PaperIndex succeeds but has no effect: the set returns true and the value read back
    // is still 0.
    ASSERT_TRUE(SetOrdProp(*image, "PaperIndex", 3));
    EXPECT_EQ(GetOrdProp(*image, "PaperIndex"), 0);
    // PAutoSize belongs to the design object but is the same state as the element's Stretch, so a
    // write on one side shows on the other.
    ASSERT_TRUE(SetEnumProp(*design, "PAutoSize", "False"));
    EXPECT_FALSE(image->Stretch());
}

TEST_F(ImageElement, DefaultPictureOfTheProgramFolderIsTheFirstPicture) {
    // The file has to exist before the constructor runs, since the picture is read there. The
    // fixture's own `image` was built earlier, in SetUp, and so has none.
    ASSERT_TRUE(WriteInHome(QStringLiteral("res/Default.jpg"), TinyJpegBytes()));
    TKIVOImage withDefault(&page);
    ASSERT_TRUE(withDefault.HasPicture());
    EXPECT_EQ(withDefault.Design()->ImageData(), TinyJpegText());  // its own bytes
    EXPECT_EQ(withDefault.GetPrintData()->GetCount(), 1);
    EXPECT_FALSE(QDir(InHome(QStringLiteral("Cache"))).exists());  // nothing cached at creation

    // A default picture that cannot be read leaves the element empty and says so.
    ASSERT_TRUE(WriteInHome(QStringLiteral("res/Default.jpg"), QByteArray("not a picture at all")));
    TKIVOImage withBroken(&page);
    EXPECT_FALSE(withBroken.HasPicture());
    EXPECT_EQ(ErrorLines(QStringLiteral("默认图片无法读取")).size(), 1);
}

// ---- Print item --------------------------------------------------------------------------------

TEST_F(ImageElement, PrintItemBytes) {
    // Width 120 and height 60 differ, as do left and top, so a swapped field in the bytes below
    // cannot go unnoticed.
    image->setGeometry(10, 20, 120, 60);
    design->SetImageData(TinyJpegText());
    design->SetPAutoSize(false);
    image->SetTextStyle(3);  // stored only: a picture has no alignment

    const QByteArray payload = Utf16(TinyJpegText());
    // The fixed part starts as 213 zero bytes and only the fields set below differ, so a stray
    // non-zero byte anywhere else in the item fails the comparison too.
    QByteArray want(213, '\0');
    // Stores a value least significant byte first at a byte offset: 213 becomes D5 00 00 00. The
    // cast to unsigned keeps the shifts well defined for negative values.
    auto i32 = [&](int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) want[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    };
    i32(0, 213);
    // This length counts bytes while the one at offset 121 counts characters, so for a text of n
    // characters the two fields hold 2n and n.
    i32(4, static_cast<std::int32_t>(payload.size()));
    want[8] = 1;  // FormatMajor
    i32(101, pikPicture);
    // Rectangles are stored as left, top, right, bottom rather than as a size: 10 + 120 = 130 and
    // 20 + 60 = 80. Without a rotation PlacedRect and ControlRect are equal.
    i32(105, 10), i32(109, 20), i32(113, 130), i32(117, 80);  // PlacedRect
    i32(121, static_cast<std::int32_t>(TinyJpegText().size()));
    i32(169, 10), i32(173, 20), i32(177, 130), i32(181, 80);  // ControlRect
    // Appended last, because the offsets used above count within the fixed part, which the payload
    // follows directly.
    want += payload;

    auto item = Item();
    ASSERT_NE(item, nullptr);
    // Compared as spaced hex, so a failure shows which bytes differ.
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.toHex(' '));
    EXPECT_EQ(traces.last(), QStringLiteral("图片数据长度--> %1").arg(TinyJpegText().size()));

    design->SetPAutoSize(true);
    EXPECT_TRUE(Item()->Stretch());
}

TEST_F(ImageElement, TheFourRotationsTurnThePictureWithThePage) {
    // 40 x 20: red on the left, blue on the right. The page rectangle of 900 is the
    // page turned counter-clockwise, of 2700 turned clockwise.
    image->setGeometry(10, 20, 40, 20);
    design->SetImageData(TextOf(Halves(40, 20, Qt::red, Qt::blue)));
    struct Case {
        int tenths;
        QSize size;
        char topLeft, other;  // colours at (10, 10) and at the far end of the long side
        TRect placed;
    };
    // The element covers 10,20 to 50,40 on a page of 500 x 800. At 900 the new top is 500 - 50 =
    // 450 and the bottom 500 - 10 = 490, while left and right take the old 20 and 40. At 1800 only
    // the vertical edges move: 800 - 40 = 760 and 800 - 20 = 780. At 2700 left and right become
    // 760 and 780, and top and bottom take the old 10 and 50.
    const Case cases[] = {
        {0, {40, 20}, 'R', 'B', {10, 20, 50, 40}},      {900, {20, 40}, 'B', 'R', {20, 450, 40, 490}},
        {1800, {40, 20}, 'B', 'R', {10, 760, 50, 780}}, {2700, {20, 40}, 'R', 'B', {760, 10, 780, 50}},
        {450, {40, 20}, 'R', 'B', {10, 20, 50, 40}},  // not a quarter turn: as drawn
    };
    for (const Case& c : cases) {
        design->SetFontExtStyle(c.tenths);
        auto item = Item();
        ASSERT_NE(item, nullptr) << c.tenths;
        const QImage printed = PictureOfPayload(GetPrintItemText(*item));
        ASSERT_EQ(printed.size(), c.size) << c.tenths;
        EXPECT_EQ(ColourAt(printed, 10, 10), c.topLeft) << c.tenths;
        // The second probe lies at (10, 30) in a tall picture and at (30, 10) in a wide one. Both
        // probes are 10 pixels away from the colour edge at 20, out of reach of the JPEG blur.
        const bool tall = c.size.height() > c.size.width();
        EXPECT_EQ(ColourAt(printed, tall ? 10 : 30, tall ? 30 : 10), c.other) << c.tenths;
        EXPECT_EQ(item->PlacedRect(), c.placed) << c.tenths;
        // Stays the unturned rectangle for every rotation; only PlacedRect follows the page. The
        // extra parentheses keep the commas in the braces from splitting the macro's arguments.
        EXPECT_EQ(item->ControlRect(), (TRect{10, 20, 50, 40}));
        EXPECT_FALSE(item->Rotated());  // the pixels are turned; the renderer turns nothing
        EXPECT_EQ(item->Angle(), 0);
    }
    // Unturned, the payload is the picture's own bytes.
    design->SetFontExtStyle(0);
    // The loop ended at 450, hence the reset to 0. Equal text means that the stored picture went
    // out without being decoded and encoded again.
    EXPECT_EQ(GetPrintItemText(*Item()), design->ImageData());
}

// Works on raw pixels, with no fixture and no JPEG in between, so it can ask for exact values
// where the element tests must allow for blur.
TEST(ImageTurns, QuarterTurnsMovePixelsExactly) {
    // 3 x 2, pixel values 0..5 row by row.
    QImage src(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) src.setPixel(x, y, qRgb(0, 0, y * 3 + x));
    // Writes the blue channel row by row with a bar after each row. The values are single digits,
    // so the text shows both the contents and the new shape: three bars mean three rows.
    auto values = [](const QImage& img) {
        QString s;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) s += QString::number(qBlue(img.pixel(x, y)));
            s += QLatin1Char('|');
        }
        return s;
    };
    EXPECT_EQ(values(TurnClockwise(src, 0)), QStringLiteral("012|345|"));
    // One clockwise turn makes 2 x 3 out of 3 x 2, and the left column read upwards (3, then 0)
    // becomes the first row.
    EXPECT_EQ(values(TurnClockwise(src, 1)), QStringLiteral("30|41|52|"));
    EXPECT_EQ(values(TurnClockwise(src, 2)), QStringLiteral("543|210|"));
    EXPECT_EQ(values(TurnClockwise(src, 3)), QStringLiteral("25|14|03|"));
    // Negative counts wrap round: -1 is one turn counter-clockwise, the same as three clockwise.
    EXPECT_EQ(values(TurnClockwise(src, -1)), values(TurnClockwise(src, 3)));
}

TEST_F(ImageElement, PrintFlagDecidesWhetherThereIsAnItem) {
    design->SetImageData(TinyJpegText());
    EXPECT_NE(image->GetPrintData()->GetPrintItem(7), nullptr);  // the index is not asked
    // The picture is still loaded at this point, so the missing item below can only come from the
    // flag.
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintImage", "False"));
    EXPECT_EQ(image->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(Item(), nullptr);
}

// ---- Bound pictures ------------------------------------------------------------------------------

TEST_F(ImageElement, BoundValuesNamePictureFiles) {
    const QByteArray red = JpegOf(Halves(8, 8, Qt::red, Qt::red));
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/a.jpg"), red));
    // Holds a valid JPEG under a .png name, so its refusal below rests on the extension and not on
    // the contents.
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/b.png"), red));
    struct Case {
        const char* what;
        QString value;
        bool found, picture;
        QString path;  // ImageCachePath afterwards
    };
    const QString a = InHome(QStringLiteral("pics/a.jpg"));
    // The relative name uses a backslash and the wrong case, yet the path expected afterwards is
    // the one on disk, in its own spelling.
    const Case cases[] = {
        {"absolute name", a, true, true, a},
        {"leading backslash: below the program folder", QStringLiteral("\\pics\\a.jpg"), true, true, a},
        {"relative name", QStringLiteral("pics\\A.JPG"), true, true, a},
        {"not a .jpg or .bmp", InHome(QStringLiteral("pics/b.png")), false, false, {}},
        {"missing file", QStringLiteral("\\pics\\none.jpg"), false, false, {}},
        {"empty value", QString(), false, false, {}},
    };
    for (const Case& c : cases) {
        // Every case starts with a picture loaded. A value that names no usable file must
        // therefore remove it, not merely fail to replace it.
        design->SetImageData(TinyJpegText());
        ASSERT_TRUE(image->HasPicture());
        EXPECT_EQ(image->LoadBoundPicture(c.value), c.found) << c.what;
        EXPECT_EQ(image->HasPicture(), c.picture) << c.what;
        EXPECT_EQ(image->ImageCachePath(), c.path) << c.what;
        EXPECT_EQ(image->LoadedFromFile(), c.found) << c.what;
        if (c.picture) {
            // The file's bytes are taken over as they are, so the stored text equals the text of
            // the bytes written above.
            EXPECT_EQ(design->ImageData(), TextOf(red)) << c.what;
            EXPECT_EQ(image->PictureSource(), 1) << c.what;
            EXPECT_TRUE(image->CachePathIsBoundFile()) << c.what;
        }
    }
}

TEST_F(ImageElement, BoundToADataSourceItPrintsTheFileOfTheRow) {
    design->SetBindKind(2);
    design->SetBindValue(QStringLiteral("\\pics\\row.jpg"));
    EXPECT_EQ(Item(), nullptr);  // no such file: nothing prints
    EXPECT_EQ(ErrorLines(QStringLiteral("绑定的图片文件不存在")).size(), 1);

    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/row.jpg"), JpegOf(Halves(20, 20, Qt::red, Qt::red))));
    // The same value is set again on purpose: setting it is what loads the file, even when the
    // value has not changed. The picture is there before any item is asked for.
    design->SetBindValue(QStringLiteral("\\pics\\row.jpg"));
    ASSERT_TRUE(image->HasPicture());
    auto item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ColourAt(PictureOfPayload(GetPrintItemText(*item)), 10, 10), 'R');

    // The file as it is on disk when printing.
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/row.jpg"), JpegOf(Halves(20, 20, Qt::blue, Qt::blue))));
    // No bind value is set between the two prints, so the new colour shows that printing reads the
    // file again by itself.
    item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ColourAt(PictureOfPayload(GetPrintItemText(*item)), 10, 10), 'B');

    // A file that went bad since the row was loaded: the picture already loaded prints,
    // and the error is said.
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/row.jpg"), QByteArray("garbage, no longer a picture")));
    item = Item();
    ASSERT_NE(item, nullptr);
    // Red, not the blue printed last: printing from the file leaves the picture loaded with the
    // row untouched, and that one is the fallback.
    EXPECT_EQ(ColourAt(PictureOfPayload(GetPrintItemText(*item)), 10, 10), 'R');
    EXPECT_TRUE(traces.filter(QStringLiteral("生成打印图片产生错误:")).size() == 1);

    // A row whose file is no picture: no picture, nothing printed.
    design->SetBindValue(QStringLiteral("\\pics\\row.jpg"));
    // The same bad file has the opposite effect here. Setting the row's value drops the old
    // picture, so that a row never shows the picture of the row before it.
    EXPECT_FALSE(image->HasPicture());
    EXPECT_EQ(image->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(Item(), nullptr);
    EXPECT_EQ(traces.filter(QStringLiteral(":未能生成打印图片--> A3 \\pics\\row.jpg")).size(), 1);
    // A failed load does not clear the bound value.
    EXPECT_EQ(design->GetBindValue(), QStringLiteral("\\pics\\row.jpg"));
}

// The template's picture survives a failed bound load even though the element shows none. Item()
// finds nothing to print, returns null and restores the picture on the way, so it is the following
// print that has it.
TEST_F(ImageElement, PictureRemovedByARowComesBackFromTheTemplateForTheNextPrint) {
    design->SetImageData(TinyJpegText());
    image->LoadBoundPicture(QStringLiteral("\\pics\\none.jpg"));
    ASSERT_FALSE(image->HasPicture());
    EXPECT_EQ(Item(), nullptr);
    EXPECT_TRUE(image->HasPicture());
    EXPECT_EQ(design->ImageData(), TinyJpegText());
}

// ---- Choosing a picture --------------------------------------------------------------------------

struct RecordingBoxes {
    // Borrowed: the backend is owned by the message box code from SetMessageBoxBackend() on, and
    // this pointer is valid until the destructor replaces it.
    TRecordingMessageBoxBackend* boxes;
    RecordingBoxes() {
        auto b = std::make_unique<TRecordingMessageBoxBackend>();
        // Taken before the move, which leaves `b` null.
        boxes = b.get();
        SetMessageBoxBackend(std::move(b));
    }
    // Runs on an early return from a failed ASSERT as well, so the recording backend does not leak
    // into the next test.
    ~RecordingBoxes() { SetMessageBoxBackend(nullptr); }
};

TEST_F(ImageElement, DoubleClickChoosesAPictureFile) {
    RecordingBoxes rec;
    design->SetImageData(TinyJpegText());
    const QString before = design->ImageData();
    // sendEvent() returns only after the event is handled, so the file dialog and its consequences
    // are complete when the lambda ends.
    auto doubleClick = [&] {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(image.get(), &e);
    };

    doubleClick();  // cancelled: nothing changes
    ASSERT_EQ(rec.boxes->Requests.size(), 1u);
    EXPECT_EQ(rec.boxes->Requests[0].FileOptions.Filter, QStringLiteral("图像文件(JPEG,BMP)|*.jpg;*.bmp"));
    EXPECT_EQ(design->ImageData(), before);
    EXPECT_FALSE(image->LoadedFromFile());

    // A bitmap is taken as a JPEG of quality 100 and cached.
    ASSERT_TRUE(QDir().mkpath(InHome(QStringLiteral("pics"))));
    ASSERT_TRUE(Halves(16, 8, Qt::blue, Qt::blue).save(InHome(QStringLiteral("pics/p.bmp")), "BMP"));
    // Queued before the click, because the answer must be waiting when the dialog asks for it;
    // with an empty queue the dialog counts as cancelled, as above.
    rec.boxes->QueueFile({true, {InHome(QStringLiteral("pics/p.bmp"))}, 1});
    doubleClick();
    ASSERT_TRUE(image->HasPicture());
    EXPECT_EQ(image->Graphic()->Width(), 16);
    EXPECT_TRUE(image->LoadedFromFile());
    EXPECT_TRUE(QFileInfo(image->ImageCachePath()).isFile());

    // A file that is no picture: said to the user, the picture stays.
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/q.jpg"), QByteArray("plain text, not a JPEG")));
    const QString chosen = design->ImageData();
    rec.boxes->QueueFile({true, {InHome(QStringLiteral("pics/q.jpg"))}, 1});
    doubleClick();
    EXPECT_EQ(design->ImageData(), chosen);
    // Three file dialogs (cancelled, bitmap, bad file) and then the error message, which is why
    // the message is at index 3.
    ASSERT_EQ(rec.boxes->Requests.size(), 4u);
    EXPECT_TRUE(rec.boxes->Requests[3].Text.startsWith(QStringLiteral("图片无法读取")));
    EXPECT_EQ(ErrorLines(QStringLiteral("选择的图片无法读取")).size(), 1);
}

// ---- Bad pictures --------------------------------------------------------------------------------

TEST_F(ImageElement, BadPicturesAreRefusedAndThePictureKept) {
    design->SetImageData(TinyJpegText());
    const QByteArray huge = WithClaimedSize(TinyJpegBytes(), 20000, 20000);
    // WithClaimedSize() returns nothing when it finds no frame header, and the cases below would
    // then be refused for the wrong reason.
    ASSERT_FALSE(huge.isEmpty());
    // A BMP header that claims 20000 x 20000 pixels of 24 bits, with no pixels behind it.
    QByteArray bmp(54, '\0');
    auto put32 = [&](int off, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[off + i] = char((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B', bmp[1] = 'M';
    // File size and pixel offset are both 54, the 14-byte file header plus the 40-byte info
    // header, so the file ends where its pixels should begin. At 3 bytes each, the claimed pixels
    // would need 1.2 billion bytes.
    put32(2, 54), put32(10, 54), put32(14, 40), put32(18, 20000), put32(22, 20000);
    bmp[26] = 1, bmp[28] = 24;
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/huge.jpg"), huge));
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/huge.bmp"), bmp));
    ASSERT_TRUE(WriteInHome(QStringLiteral("pics/text.jpg"), QByteArray("this is not a JPEG file")));
    {
        QFile big(InHome(QStringLiteral("pics/big.jpg")));  // sparse: costs no disk
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // One byte above the limit, the smallest size that must be refused.
        ASSERT_TRUE(big.resize(MaxPictureFileBytes + 1));
    }

    struct Case {
        const char* what;
        std::function<bool()> apply;
        const char* logged;
    };
    // The functions capture by reference and run in the loop below. They cover both ways in,
    // stored text and file, against the same three checks.
    const Case cases[] = {
        {"payload that is no JPEG",
         [&] { return image->SetImageDataText(TextOf(QByteArray("GIF89a not a jpeg, but long enough"))); },
         "not a JPEG picture"},
        {"payload of 20000 x 20000 pixels", [&] { return image->SetImageDataText(TextOf(huge)); },
         "20000 x 20000 pixels refused"},
        {"file of 20000 x 20000 pixels", [&] { return image->LoadImageFile(InHome(QStringLiteral("pics/huge.jpg"))); },
         "20000 x 20000 pixels refused"},
        {"bitmap of 20000 x 20000 pixels",
         [&] { return image->LoadImageFile(InHome(QStringLiteral("pics/huge.bmp"))); }, "20000 x 20000 pixels refused"},
        {"file that is no JPEG", [&] { return image->LoadImageFile(InHome(QStringLiteral("pics/text.jpg"))); },
         "not a JPEG picture"},
        {"file above the size limit", [&] { return image->LoadImageFile(InHome(QStringLiteral("pics/big.jpg"))); },
         "bytes refused"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.apply()) << c.what;
        EXPECT_EQ(design->ImageData(), TinyJpegText()) << c.what;
        // At least one and not exactly one, since the log grows over the loop and three of the
        // cases write the same words.
        EXPECT_GE(ErrorLines(QString::fromLatin1(c.logged)).size(), 1) << c.what;
    }
    // Text with fewer than 8 bytes of data is no picture and changes nothing, silently.
    EXPECT_FALSE(image->SetImageDataText(QStringLiteral("AAAA")));
    EXPECT_EQ(design->ImageData(), TinyJpegText());
    ASSERT_NE(Item(), nullptr);

    // Bound to a row whose file claims a huge picture: no picture, nothing printed.
    design->SetBindKind(2);
    design->SetBindValue(InHome(QStringLiteral("pics/huge.jpg")));
    // Unlike the direct loads above, which keep the old picture, a refused file of a bound row
    // leaves the element empty.
    EXPECT_FALSE(image->HasPicture());
    EXPECT_EQ(Item(), nullptr);
    EXPECT_EQ(traces.filter(QStringLiteral("未能生成打印图片--> A1")).size(), 1);
}

}  // namespace
