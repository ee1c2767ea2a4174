#pragma once
// Start-up setting of glibc's allocator for print runs. A page allocates and frees
// several megabytes (layouts, page streams, barcode pictures); with the defaults glibc
// hands the freed top of the heap and every large block back to the kernel after each
// page and faults the same memory in again on the next one. Fixed thresholds keep that
// memory in the process between pages; what a run holds stays bounded by one page's
// working set plus the trim threshold.

// Sets the trim and mmap thresholds. Call once at start, before the first print run;
// calling it again does no harm. False when the allocator refused a setting (another
// allocator, such as a sanitizer's, is in place).
bool TuneHeapForPrintRuns();
