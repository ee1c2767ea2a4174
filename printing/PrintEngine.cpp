#include "printing/PrintEngine.h"

#include "elements/text/TextMeasure.h"
#include "printing/render/BlockPainter.h"
#include "printing/render/BlockRenderer.h"
#include "printing/render/RenderHooks.h"
#include "printing/render/RendererFonts.h"

void InstallPrintEngine() {
    InstallDefaultRenderHooks();
    SetBlockPainter(RenderBlockOnDevice);
    // Elements measure their texts in the faces that are drawn, so lines break where
    // the printed text ends.
    SetDesignFontResolver([](const QFont& font) {
        QFont drawn = font;
        const TFontChoice choice = ChooseFontFamilies(font.family());
        if (!choice.Families.isEmpty()) drawn.setFamilies(choice.Families);
        return drawn;
    });
}
