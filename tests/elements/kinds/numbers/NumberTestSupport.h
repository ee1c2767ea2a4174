#pragma once
// What the waybill and page number tests share: a page in the run-time list, the
// expected bytes of a text print item written field by field, a template loader over a
// table of element classes, and the error log of the tests' own day.
#include "../../ElementTestDoubles.h"
#include "../KindTemplateSupport.h"

#include "elements/printitems/PrintItem.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace number_test {

// The expected stored bytes of a text item: the 213-byte fixed part, then the text as
// UTF-16 little-endian; HeaderSize, DataSize, the format and TextLength are set.
struct TextItemBytes {
    QByteArray b;
    explicit TextItemBytes(const QString& text) : b(213 + 2 * text.size(), '\0') {
        I32(0, 213);
        I32(4, static_cast<std::int32_t>(2 * text.size()));
        I16(8, 1);
        I32(121, static_cast<std::int32_t>(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            b[213 + 2 * i] = char(text.at(i).unicode() & 0xFF);
            b[213 + 2 * i + 1] = char(text.at(i).unicode() >> 8);
        }
    }
    void I32(int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void I16(int off, std::int16_t v) {
        b[off] = char(v & 0xFF);
        b[off + 1] = char((v >> 8) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    void Rect(int off, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t bt) {
        I32(off, l), I32(off + 4, t), I32(off + 8, r), I32(off + 12, bt);
    }
    void Str(int off, const char* s) {
        b[off] = char(std::strlen(s));
        for (size_t i = 0; s[i]; ++i) b[off + 1 + int(i)] = s[i];
    }
};

inline QString ItemText(const std::unique_ptr<TPrintItem>& item) {
    return item ? GetPrintItemText(*item) : QStringLiteral("<none>");
}

// A page of 500 x 800 in the run-time list, emptied around each test.
struct NumberPageFixture : ::testing::Test {
    test_doubles::RegistryGuard guard;
    QWidget page;
    void SetUp() override { page.resize(500, 800); }
};

// ---- Templates ----------------------------------------------------------------------

using kind_test::DayLog;
using kind_test::DesignOf;
using kind_test::LoadPage;
using kind_test::Page;
using kind_test::ReadSeed;
using kind_test::TElementFactory;

}  // namespace number_test
