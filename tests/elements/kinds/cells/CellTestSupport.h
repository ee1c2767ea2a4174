#pragma once
// What the cell edit tests share: the three registered classes by name, a page to put
// them on, the expected bytes of a text item written field by field, and a loader that
// reads cell edits from template XML the way the program's pages do.
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/kinds/cells/PPassWordEdit.h"
#include "elements/kinds/cells/PPersonCardCode.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/kinds/cells/PZipCodeEditDesigned.h"
#include "elements/printitems/PrintItem.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/controls/standard/XStandard.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace cells_test {

struct CellKind {
    const char* className;
    std::function<std::unique_ptr<TPCustomZipCodeEdit>(QWidget*)> make;
};

inline const std::vector<CellKind>& CellKinds() {
    static const std::vector<CellKind> kinds = {
        {"TKIVOZipCodeEdit", [](QWidget* p) { return std::make_unique<TKIVOZipCodeEdit>(p); }},
        {"TPersonCardCodeEdit", [](QWidget* p) { return std::make_unique<TPersonCardCodeEdit>(p); }},
        {"TPassWordEdit", [](QWidget* p) { return std::make_unique<TPassWordEdit>(p); }},
    };
    return kinds;
}

inline TPZipCodeEditDesigned* DesignOf(TPCustomZipCodeEdit& edit) {
    return dynamic_cast<TPZipCodeEditDesigned*>(edit.DesignObject());
}

// A page in the run-time list, emptied around each test.
struct CellPageFixture : ::testing::Test {
    test_doubles::RegistryGuard guard;
    QWidget page;
    void SetUp() override { page.resize(600, 400); }
};

// The expected stored bytes of a text item: the 213-byte fixed part, then the text as
// UTF-16 little-endian; HeaderSize, DataSize, the format and TextLength are set.
struct TextItemBytes {
    QByteArray b;
    explicit TextItemBytes(const QString& text) : b(213 + 2 * text.size(), '\0') {
        I32(0, 213);
        I32(4, static_cast<std::int32_t>(2 * text.size()));
        b[8] = 1;
        I32(121, static_cast<std::int32_t>(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) {
            b[213 + 2 * i] = char(text.at(i).unicode() & 0xFF);
            b[213 + 2 * i + 1] = char(text.at(i).unicode() >> 8);
        }
    }
    void I32(int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    void Rect(int off, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t bt) {
        I32(off, l);
        I32(off + 4, t);
        I32(off + 8, r);
        I32(off + 12, bt);
    }
    void Str(int off, const char* s) {
        b[off] = char(std::strlen(s));
        for (size_t i = 0; s[i]; ++i) b[off + 1 + int(i)] = s[i];
    }
};

inline QString ItemText(const std::unique_ptr<TPrintItem>& item) {
    return item ? GetPrintItemText(*item) : QStringLiteral("<none>");
}

// Loads the cell edits of a template as the program's pages do: page properties, each
// edit of a known class created with its stored ID, then each edit's properties. Each
// node stays paired with the edit made for it, so a refused ID loses nothing else.
inline std::vector<std::unique_ptr<TPCustomZipCodeEdit>> LoadCellEdits(const QString& xml,
                                                                       template_test::TestPage& page, QWidget* parent) {
    std::vector<std::unique_ptr<TPCustomZipCodeEdit>> edits;
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    if (!pageNode) return edits;
    ApplyPropertyNodes(*pageNode, page, true);
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* n = pageNode->Child(i);
        if (!n->IsElement() || n->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
        for (const CellKind& kind : CellKinds()) {
            if (n->Name().compare(QLatin1String(kind.className), Qt::CaseInsensitive) != 0) continue;
            edits.push_back(kind.make(parent));
            nodes.push_back(n);
            ApplyControlIdOfNode(*n, *edits.back()->DesignObject());
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) ApplyPropertyNodes(*nodes[i], *edits[i]->DesignObject(), false);
    return edits;
}

}  // namespace cells_test
