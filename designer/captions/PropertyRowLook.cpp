/*
 * Decides how a new property row appears: hidden or shown, under which caption, with or without a
 * check box, and in which name colour. ApplyDesignerRowLook filters by property name, swaps that
 * name for its caption and then asks DesignerNameColor, which searches a fixed rule table by
 * caption.
 */
#include "designer/captions/PropertyRowLook.h"

#include "elements/text/PropertyCaptions.h"

#include <array>
#include <initializer_list>

namespace {

struct TNameColorRule {
    std::initializer_list<const char*> Names;
    TColor Color;
};

// Tested in this order; a caption shared by other names (ALeft is "左" too) is
// coloured with them, since the rule compares captions.
const std::array<TNameColorRule, 4>& NameColorRules() {
    static const std::array<TNameColorRule, 4> rules{{
        {{"PAutoSize", "BoPrintImage", "KIVOCurrencyLink", "KIVODateStyle", "KIVODateEditLink", "KIVOCurrencyEditLink",
          "KIVOEditLink"},
         static_cast<TColor>(0xFF0000)},
        {{"BoNum", "ShowMoneyFlag", "ShowKFlag", "ShowDigits", "MoneyFlagType"}, clHighlight},
        {{"AutoWrapble"}, static_cast<TColor>(0x0000FF)},
        {{"Left", "Top", "Height", "Width"}, static_cast<TColor>(0xB05924)},
    }};
    return rules;
}

}  // namespace

TColor DesignerNameColor(const QString& caption) {
    // Both sides of the comparison are captions, so the listed names are translated on the way;
    // the first hit ends the search.
    for (const TNameColorRule& rule : NameColorRules())
        for (const char* name : rule.Names)
            if (caption == TranslatePropName(QLatin1String(name))) return rule.Color;
    return clNone;
}

void ApplyDesignerRowLook(TPropertyRowLook& row, const QString& itemClassName, const QString& controlClassName) {
    row.Hidden = IsListedPropName(row.DisplayName);
    if (!row.Hidden && !controlClassName.isEmpty()) {
        row.Hidden = IsClassPropListed(controlClassName, row.DisplayName);
        row.AutoUpdate = true;
    }
    if (row.Hidden) return;
    // From here on DisplayName holds the caption. The two list checks above take the property
    // name, so they have to come first, and the colour lookup below has to come after.
    row.DisplayName = TranslatePropName(row.DisplayName);
    row.SortKind = 2;
    if (itemClassName.compare(QLatin1String(BooleanItemClassName), Qt::CaseInsensitive) == 0) row.ShowAsCheckbox = true;
    const TColor color = DesignerNameColor(row.DisplayName);
    if (color != clNone) {
        row.NameColor = color;
        row.UseNameColor = true;
    }
}
