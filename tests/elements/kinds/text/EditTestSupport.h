#pragma once
// Shared pieces of the text entry tests: fixed text widths, a page with entries on it,
// and expected print-item bytes written field by field.
// Also gives QStrings a readable form in failure messages.
#include "../../TemplateTestDesigns.h"

#include "elements/kinds/text/KivoAreaEdit.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/kinds/text/PAreaEditDesigned.h"
#include "elements/kinds/text/PEditDesigned.h"
#include "elements/printitems/PrintItem.h"
#include "elements/text/TextMeasure.h"

#include <QByteArray>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace edit_test {

// Every character is 10 pixels wide, except those outside ASCII (20) and "W" (30).
inline int FixedWidth(const QFont&, const QString& text) {
    int w = 0;
    for (const QChar c : text) w += c == u'W' ? 30 : c.unicode() < 128 ? 10 : 20;
    return w;
}

// Installs the fixed widths for its lifetime.
class FixedWidths {
public:
    FixedWidths() : previous_(SetTextWidthMeasurer(FixedWidth)) {}
    ~FixedWidths() { SetTextWidthMeasurer(previous_); }

private:
    TTextWidthMeasurer previous_;
};

struct EditFixture : ::testing::Test {
    test_doubles::RegistryGuard guard;
    FixedWidths widths;
    QWidget page;

    void SetUp() override { page.resize(600, 800); }

    TKIVOEdit* NewEdit() { return new TKIVOEdit(&page); }
    TKivoAreaEdit* NewAreaEdit() { return new TKivoAreaEdit(&page); }
    static TPEditDesigned* DesignOf(TPCostomEdit* e) { return e->Design(); }
    static std::unique_ptr<TPrintItem> Item(TPCostomEdit* e, int index = 0) {
        return e->GetPrintData()->GetPrintItem(index);
    }
    static int Count(TPCostomEdit* e) { return e->GetPrintData()->GetCount(); }
};

// The expected bytes of an item.
struct ItemBytes {
    QByteArray b;
    explicit ItemBytes(const QByteArray& payload) : b(213, '\0') { b += payload; }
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

// UTF-16LE bytes of a text.
inline QByteArray Utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

}  // namespace edit_test
