#include "printing/PrintEngine.h"

#include "printing/BlockPainter.h"
#include "printing/BlockRenderer.h"
#include "printing/RenderHooks.h"

void InstallPrintEngine() {
    InstallDefaultRenderHooks();
    SetBlockPainter(RenderBlockOnDevice);
}
