// The designer's rules for rows of the property grid: hidden names, captions, check
// boxes and caption colours.
#include "designer/captions/PropertyRowLook.h"

#include <gtest/gtest.h>

namespace {

TEST(PropertyRowLook, CaptionsHidingAndColours) {
    struct Case {
        const char* name;
        const char* itemClass;
        const char* controlClass;
        bool hidden;
        const char* caption;
        bool checkbox;
        TColor color;  // clNone: no name colour
    };
    const Case cases[] = {
        {"Left", "TJvInspectorIntegerItem", "TKIVOLabel", false, "左", false, static_cast<TColor>(0xB05924)},
        // Shares the caption "左" with Left, so the colour rule takes it too.
        {"ALeft", "TJvInspectorIntegerItem", "", false, "左", false, static_cast<TColor>(0xB05924)},
        {"PAutoSize", "TJvInspectorBooleanItem", "", false, "自动放缩", true, static_cast<TColor>(0xFF0000)},
        {"BoNum", "TJvInspectorBooleanItem", "", false, "显示为数字", true, clHighlight},
        {"AutoWrapble", "tjvinspectorbooleanitem", "", false, "自动换行", true, static_cast<TColor>(0x0000FF)},
        {"ReadOnly", "TJvInspectorBooleanItem", "TKIVOEdit", false, "只读", true, clNone},
        // No caption: the programming name stays.
        {"NoSuchProperty", "TJvInspectorStringItem", "", false, "NoSuchProperty", false, clNone},
        // Other tools edit these; a colour rule never reaches a hidden row.
        {"FontName", "TJvInspectorStringItem", "TKIVOLabel", true, "FontName", false, clNone},
        {"DbStoreFlag", "TJvInspectorIntegerItem", "TKIVOEdit", true, "DbStoreFlag", false, clNone},
        {"asaddrpaser", "TJvInspectorBooleanItem", "TKivoCnMoneyEdit", true, "asaddrpaser", false, clNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPropertyRowLook row;
        row.DisplayName = QString::fromLatin1(c.name);
        ApplyDesignerRowLook(row, QString::fromLatin1(c.itemClass), QString::fromLatin1(c.controlClass));
        EXPECT_EQ(row.Hidden, c.hidden);
        EXPECT_EQ(row.DisplayName, QString::fromUtf8(c.caption));
        EXPECT_EQ(row.ShowAsCheckbox, c.checkbox);
        EXPECT_EQ(row.UseNameColor, c.color != clNone);
        if (c.color != clNone) {
            EXPECT_EQ(row.NameColor, c.color);
        }
        if (!c.hidden) {
            EXPECT_EQ(row.SortKind, 2);
        }
    }
}

TEST(PropertyRowLook, AutoUpdateOnlyWithASelectedControl) {
    TPropertyRowLook withControl;
    withControl.DisplayName = QStringLiteral("Width");
    ApplyDesignerRowLook(withControl, QStringLiteral("TJvInspectorIntegerItem"), QStringLiteral("TKIVOLabel"));
    EXPECT_TRUE(withControl.AutoUpdate);

    TPropertyRowLook without;
    without.DisplayName = QStringLiteral("Width");
    ApplyDesignerRowLook(without, QStringLiteral("TJvInspectorIntegerItem"), QString());
    EXPECT_FALSE(without.AutoUpdate);
    EXPECT_EQ(without.DisplayName, QStringLiteral("宽"));
}

}  // namespace
