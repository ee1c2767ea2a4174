#include "printing/PrintEngine.h"

#include "elements/text/TextMeasure.h"
#include "printing/BlockPainter.h"
#include "printing/BlockRenderer.h"
#include "printing/RenderHooks.h"
#include "printing/RendererFonts.h"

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
