#pragma once
// What the frame, line and shape tests share: the three registered classes by name, a
// picture of what a control paints, the expected bytes of an item written field by
// field, and a loader that reads these elements from template XML the way the
// program's pages do.
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/kinds/graphics/KivoGrid.h"
#include "elements/kinds/graphics/KivoLine.h"
#include "elements/kinds/graphics/KivoShape.h"
#include "elements/xml/TemplateXml.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace graphics_test {

struct GraphicKind {
    const char* className;
    std::function<std::unique_ptr<QWidget>(QWidget*)> make;
};

inline const std::vector<GraphicKind>& GraphicKinds() {
    static const std::vector<GraphicKind> kinds = {
        {"TKIVOGrid", [](QWidget* p) { return std::make_unique<TKIVOGrid>(p); }},
        {"TKivoLine", [](QWidget* p) { return std::make_unique<TKivoLine>(p); }},
        {"TKivoShape", [](QWidget* p) { return std::make_unique<TKivoShape>(p); }},
    };
    return kinds;
}

inline TKivoBaseDesigned* DesignOf(QWidget* control) {
    auto* element = dynamic_cast<TKivoElementCore*>(control);
    return element ? element->DesignObject() : nullptr;
}

// What the control paints by itself (no background of its own, no children) on white.
inline QImage Painted(QWidget& control) {
    QImage image(control.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Darker than a light anti-aliased fringe.
inline bool Inked(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 200;
}

inline int InkedCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += Inked(image, x, y) ? 1 : 0;
    return n;
}

// The expected stored bytes of an item: the 213-byte fixed part (HeaderSize, DataSize
// and the format set), then the payload.
struct ItemBytes {
    QByteArray b;
    explicit ItemBytes(qsizetype payloadSize) : b(213 + payloadSize, '\0') {
        I32(0, 213);
        I32(4, static_cast<std::int32_t>(payloadSize));
        b[8] = 1;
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
        I32(off, l);
        I32(off + 4, t);
        I32(off + 8, r);
        I32(off + 12, bt);
    }
};

// Loads the frames, lines and shapes of a template as the program's pages do: page
// properties, each element of a known class created with its stored ID, then each
// element's properties. Each node stays paired with the element made for it, so a
// refused ID loses nothing else.
inline std::vector<std::unique_ptr<QWidget>> LoadGraphics(const QString& xml, template_test::TestPage& page,
                                                          QWidget* parent) {
    std::vector<std::unique_ptr<QWidget>> elements;
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    if (!pageNode) return elements;
    ApplyPropertyNodes(*pageNode, page, true);
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* n = pageNode->Child(i);
        if (!n->IsElement() || n->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
        for (const GraphicKind& kind : GraphicKinds()) {
            if (n->Name().compare(QLatin1String(kind.className), Qt::CaseInsensitive) != 0) continue;
            elements.push_back(kind.make(parent));
            nodes.push_back(n);
            ApplyControlIdOfNode(*n, *DesignOf(elements.back().get()));
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) ApplyPropertyNodes(*nodes[i], *DesignOf(elements[i].get()), false);
    return elements;
}

}  // namespace graphics_test
