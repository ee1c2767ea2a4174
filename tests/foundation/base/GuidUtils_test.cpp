#include "foundation/base/GuidUtils.h"

#include "foundation/base/OrvoCriticalSection.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <thread>

TEST(GuidUtils, GuidTextIsBracedUpperCase) {
    const QUuid guid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    EXPECT_EQ(GuidToText(guid), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    QUuid fresh;
    NewGuid(fresh);
    EXPECT_FALSE(fresh.isNull());
    EXPECT_EQ(GuidToText(fresh).size(), 38);
}

TEST(GuidUtils, DigestIdIsLowerHexOfTheWholeUtf16Text) {
    const QUuid guid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    const QString text = GuidToText(guid);
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(GuidDigestId(guid).toStdString(),
              QCryptographicHash::hash(utf16, QCryptographicHash::Md5).toHex().toStdString());

    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{32}$"));
    const QString a = NewGuidDigestId();
    const QString b = NewGuidDigestId();
    EXPECT_TRUE(re.match(a).hasMatch()) << a.toStdString();
    EXPECT_TRUE(re.match(b).hasMatch()) << b.toStdString();
    EXPECT_NE(a.toStdString(), b.toStdString());
}

TEST(OrvoCriticalSection, OneThreadMayTakeTheLockAgain) {
    OrvoLock.Acquire();
    OrvoLock.Acquire();
    bool otherGotIt = true;
    std::thread([&] { otherGotIt = OrvoLock.TryAcquire(); }).join();
    EXPECT_FALSE(otherGotIt);
    OrvoLock.Release();
    std::thread([&] { otherGotIt = OrvoLock.TryAcquire(); }).join();
    EXPECT_FALSE(otherGotIt);  // still held once
    OrvoLock.Release();
    std::thread([&] {
        otherGotIt = OrvoLock.TryAcquire();
        if (otherGotIt) OrvoLock.Release();
    }).join();
    EXPECT_TRUE(otherGotIt);
}
