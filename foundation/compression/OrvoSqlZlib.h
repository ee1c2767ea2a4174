#pragma once
// The zlib binding of the data framework. zlib is linked into the program, so the
// library is always present: "loading" fills the table of 32 entry points, by name,
// from the linked library's own functions.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr int ZlibEntryPointCount = 32;

// Any zlib function; cast back to its own type before calling.
using ZlibEntryPoint = void (*)();

// The entry-point names, in table order ("zlibVersion", "deflateInit_", ... "get_crc_table").
extern const std::array<const char*, ZlibEntryPointCount> ZlibEntryPointNames;

// Fills the entry-point table when it is empty; answers whether the library is bound
// (always True here).
bool LoadZlibDll();
// Whether the table is filled, without filling it.
bool IsZlibDllLoaded();
// Empties the table.
void FreeZlibDll();

// The linked function of that name, or nullptr for a name zlib does not have.
ZlibEntryPoint ZlibProc(const char* name);
// Entry point i of the table (nullptr while the table is empty or i is out of range).
ZlibEntryPoint ZlibEntry(int index);

// Compresses size bytes at input into a zlib stream (compression level 5) in output,
// which is replaced. Empty input gives empty output. On failure the error is written to
// the error log with the context "Encode->DecodeBuf", output is left empty and the
// answer is false. Safe on any thread.
bool CompressBuffer(const void* input, std::size_t size, std::vector<std::uint8_t>& output);
