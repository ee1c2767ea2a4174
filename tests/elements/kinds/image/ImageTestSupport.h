#pragma once
// What the image element tests share: a small JPEG kept as the Base64 text a template
// stores, pictures of known colours, a JPEG whose header claims another size, a page in
// the run-time list with a clean program folder (no cache, no default picture), the
// traces the element reports and the error log of the tests' own day.
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/base/ElementHooks.h"
#include "elements/pictures/JpegImage.h"
#include "elements/pictures/PictureBase64.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace image_test {

// A 4 x 2 JPEG of quality 100 (left half red, right half blue) as a template stores it:
// the "_" alphabet with a line break after every 76 characters.
inline const QString& TinyJpegText() {
    static const QString text = QStringLiteral(
        "_9j_4AAQSkZJRgABAQAAAQABAAD_2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB\r\n"
        "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH_2wBDAQEBAQEBAQEBAQEBAQEBAQEBAQEB\r\n"
        "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQH_wAARCAACAAQDASIA\r\n"
        "AhEBAxEB_8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL_8QAtRAAAgEDAwIEAwUFBAQA\r\n"
        "AAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3\r\n"
        "ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWm\r\n"
        "p6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6_8QAHwEA\r\n"
        "AwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL_8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSEx\r\n"
        "BhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElK\r\n"
        "U1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3\r\n"
        "uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq8vP09fb3+Pn6_9oADAMBAAIRAxEAPwD+UX48\r\n"
        "_wDJV_FX_cD_APUb0eiiiv8AtO+gn_yhD9Df_tFX6PP_AK6PhA8v6Zv_ACmD9K7_ALSU8dP_AF6H\r\n"
        "FJ__2Q==");
    return text;
}
inline QByteArray TinyJpegBytes() { return Base64TextToMemory(TinyJpegText()); }

// A picture of w x h in one colour, or with its left half in one colour and its right
// half in another.
inline QImage Halves(int w, int h, QColor left, QColor right) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixelColor(x, y, x < w / 2 ? left : right);
    return img;
}
inline QByteArray JpegOf(const QImage& image) { return EncodeJpeg(image, 100); }
inline QString TextOf(const QByteArray& jpeg) { return MemoryToBase64Text(jpeg.constData(), jpeg.size()); }
inline QString TextOf(const QImage& image) { return TextOf(JpegOf(image)); }

// The JPEG with the size in its frame header replaced: a tiny file that claims a huge
// picture.
inline QByteArray WithClaimedSize(QByteArray jpeg, int width, int height) {
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    if (sof < 0 || sof + 9 > jpeg.size()) return {};
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xFF);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xFF);
    return jpeg;
}

// The colour of the picture in a payload at a point, and whether it is mostly red or
// blue (JPEG blurs the edge, not the middle of a half).
inline QImage PictureOfPayload(const QString& payload) { return DecodeJpeg(Base64TextToMemory(payload)); }
inline char ColourAt(const QImage& img, int x, int y) {
    const QColor c = img.pixelColor(x, y);
    if (c.red() > 180 && c.blue() < 80) return 'R';
    if (c.blue() > 180 && c.red() < 80) return 'B';
    return '?';
}

inline QString InHome(const QString& relative) { return kivo_test::Home() + QLatin1Char('/') + relative; }
inline bool WriteInHome(const QString& relative, const QByteArray& bytes) {
    const QString path = InHome(relative);
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    return kivo_test::WriteFileBytes(path, bytes);
}

// A page of 500 x 800 in the run-time list; the program folder holds no cache folder
// and no default picture around each test; traces are collected; the error log is the
// one of a day no other test writes.
struct ImageFixture : ::testing::Test {
    static inline const QDate kLogDay{2023, 8, 15};
    test_doubles::RegistryGuard guard;
    QWidget page;
    QStringList traces;

    void SetUp() override {
        page.resize(500, 800);
        CleanHome();
        ImageTraceHook = [this](const QString& t) { traces << t; };
        SetLogClock([] { return QDateTime(kLogDay, QTime(9, 0)); });
        StopLogThread();
        QFile::remove(ErrorLogPath());
    }
    void TearDown() override {
        ImageTraceHook = {};
        StopLogThread();
        SetLogClock({});
        CleanHome();
    }
    static void CleanHome() {
        QFile::remove(InHome(QStringLiteral("Cache")));  // a file put in the folder's way
        QDir(InHome(QStringLiteral("Cache"))).removeRecursively();
        QDir(InHome(QStringLiteral("res"))).removeRecursively();
        QDir(InHome(QStringLiteral("pics"))).removeRecursively();
    }
    static QString ErrorLogPath() {
        return kivo_test::Home() + kLogDay.toString(QStringLiteral("/'log'/yyyy/MM/yyyy_MM_dd_'Error.log'"));
    }
    // The error log lines that contain the word.
    static QStringList ErrorLines(const QString& word) {
        StopLogThread();
        QFile f(ErrorLogPath());
        QStringList lines;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : AnsiDecode(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
                if (line.contains(word)) lines << line;
        return lines;
    }
};

}  // namespace image_test
