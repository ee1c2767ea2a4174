#include "printing/HeapTuning.h"

#include <malloc.h>

namespace {

// Free memory at the top of the heap that is kept rather than trimmed after a page.
constexpr int kTrimThreshold = 64 * 1024 * 1024;
// Blocks below this come from the heap and are reused; only larger ones (a decoded
// poster-sized picture) get their own mapping and go back at once. Setting it also
// stops glibc from moving the threshold on its own.
constexpr int kMmapThreshold = 32 * 1024 * 1024;

}  // namespace

bool TuneHeapForPrintRuns() {
    const bool trim = mallopt(M_TRIM_THRESHOLD, kTrimThreshold) == 1;
    const bool mmap = mallopt(M_MMAP_THRESHOLD, kMmapThreshold) == 1;
    return trim && mmap;
}
