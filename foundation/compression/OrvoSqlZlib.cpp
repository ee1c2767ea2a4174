/*
 * Offers the linked zlib functions through a table that can be filled and emptied like a loaded
 * library, and compresses whole buffers. LoadZlibDll looks up each listed name through ZlibProc
 * and stores the address at the same index, where ZlibEntry reads it. The table and its loaded
 * flag share one mutex. CompressBuffer calls zlib directly and does not depend on the table, so it
 * works whether or not the table is filled.
 */
#include "foundation/compression/OrvoSqlZlib.h"

#include "foundation/log/FileLog.h"

#include <zlib.h>

#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>

// The position of a name is its table index: ZlibEntry(0) is zlibVersion and ZlibEntry(31) is
// get_crc_table. Reordering the names changes what every index means.
const std::array<const char*, ZlibEntryPointCount> ZlibEntryPointNames = {
    "zlibVersion",
    "deflateInit_",
    "deflate",
    "deflateEnd",
    "inflateInit_",
    "inflate",
    "inflateEnd",
    "deflateInit2_",
    "deflateSetDictionary",
    "deflateCopy",
    "deflateReset",
    "deflateParams",
    "deflateBound",
    "deflatePrime",
    "inflateInit2_",
    "inflateSetDictionary",
    "inflateSync",
    "inflateCopy",
    "inflateReset",
    "inflateBackInit_",
    "inflateBack",
    "inflateBackEnd",
    "zlibCompileFlags",
    "compress",
    "compress2",
    "compressBound",
    "uncompress",
    "adler32",
    "crc32",
    "zError",
    "inflateSyncPoint",
    "get_crc_table",
};

namespace {

struct LinkedFunction {
    const char* name;
    ZlibEntryPoint address;
};

template <typename F>
ZlibEntryPoint Entry(F* function) {
    // C++ lets a function pointer be cast to another function type and back unchanged; calling it
    // through the wrong type is undefined.
    return reinterpret_cast<ZlibEntryPoint>(function);
}

// The functions of the linked library, by name.
const LinkedFunction kLinked[] = {
    {"zlibVersion", Entry(&zlibVersion)},
    {"deflateInit_", Entry(&deflateInit_)},
    {"deflate", Entry(&deflate)},
    {"deflateEnd", Entry(&deflateEnd)},
    {"inflateInit_", Entry(&inflateInit_)},
    {"inflate", Entry(&inflate)},
    {"inflateEnd", Entry(&inflateEnd)},
    {"deflateInit2_", Entry(&deflateInit2_)},
    {"deflateSetDictionary", Entry(&deflateSetDictionary)},
    {"deflateCopy", Entry(&deflateCopy)},
    {"deflateReset", Entry(&deflateReset)},
    {"deflateParams", Entry(&deflateParams)},
    {"deflateBound", Entry(&deflateBound)},
    {"deflatePrime", Entry(&deflatePrime)},
    {"inflateInit2_", Entry(&inflateInit2_)},
    {"inflateSetDictionary", Entry(&inflateSetDictionary)},
    {"inflateSync", Entry(&inflateSync)},
    {"inflateCopy", Entry(&inflateCopy)},
    {"inflateReset", Entry(&inflateReset)},
    {"inflateBackInit_", Entry(&inflateBackInit_)},
    {"inflateBack", Entry(&inflateBack)},
    {"inflateBackEnd", Entry(&inflateBackEnd)},
    {"zlibCompileFlags", Entry(&zlibCompileFlags)},
    {"compress", Entry(&compress)},
    {"compress2", Entry(&compress2)},
    {"compressBound", Entry(&compressBound)},
    {"uncompress", Entry(&uncompress)},
    {"adler32", Entry(&adler32)},
    {"crc32", Entry(&crc32)},
    {"zError", Entry(&zError)},
    {"inflateSyncPoint", Entry(&inflateSyncPoint)},
    {"get_crc_table", Entry(&get_crc_table)},
};

// Guards g_loaded and g_table. ZlibProc reads only constant data and needs no lock.
std::mutex g_tableMutex;
bool g_loaded = false;
std::array<ZlibEntryPoint, ZlibEntryPointCount> g_table{};

}  // namespace

ZlibEntryPoint ZlibProc(const char* name) {
    if (!name) return nullptr;
    for (const LinkedFunction& f : kLinked)
        if (std::strcmp(f.name, name) == 0) return f.address;
    return nullptr;
}

bool LoadZlibDll() {
    std::lock_guard lock(g_tableMutex);
    if (!g_loaded) {
        // A name without an entry in kLinked would leave a null slot here, and loading would still
        // answer true.
        for (int i = 0; i < ZlibEntryPointCount; ++i) g_table[i] = ZlibProc(ZlibEntryPointNames[i]);
        g_loaded = true;
    }
    return g_loaded;
}

bool IsZlibDllLoaded() {
    std::lock_guard lock(g_tableMutex);
    return g_loaded;
}

void FreeZlibDll() {
    std::lock_guard lock(g_tableMutex);
    // Only the stored addresses go; pointers handed out earlier still work, as the functions are
    // part of the program.
    g_table.fill(nullptr);
    g_loaded = false;
}

ZlibEntryPoint ZlibEntry(int index) {
    std::lock_guard lock(g_tableMutex);
    if (index < 0 || index >= ZlibEntryPointCount) return nullptr;
    return g_table[index];
}

bool CompressBuffer(const void* input, std::size_t size, std::vector<std::uint8_t>& output) {
    output.clear();
    // Tested before the pointer, so a null input with size 0 succeeds.
    if (size == 0) return true;
    try {
        if (!input) throw std::invalid_argument("no input buffer");
        // compressBound gives the worst-case size, so one call is enough. outSize goes in as the
        // room available and comes back as the bytes written.
        uLongf outSize = compressBound(static_cast<uLong>(size));
        output.resize(outSize);
        const int rc =
            compress2(output.data(), &outSize, static_cast<const Bytef*>(input), static_cast<uLong>(size), 5);
        // Thrown so that zlib errors take the same path as a failed allocation: logged, output
        // emptied, false returned.
        if (rc != Z_OK) throw std::runtime_error(std::string("zlib compression failed: ") + zError(rc));
        output.resize(outSize);
        // The buffer was sized for the worst case; this asks for the unused room back.
        output.shrink_to_fit();
        return true;
    } catch (const std::exception& e) {
        output.clear();
        output.shrink_to_fit();
        LogException(&e, QStringLiteral("Encode->DecodeBuf"));
        return false;
    }
}
