#pragma once
// Start-up of the print engine: the barcode and bitmap drawers go into their hook
// slots and the block renderer becomes the painter that the stored-page print and the
// preview draw with. Called once by the program after the foundation's services have
// started, before any window exists; calling it again does no harm.
void InstallPrintEngine();
