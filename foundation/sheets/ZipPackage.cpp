/*
 * Serves the parts of a zip archive by letting minizip read from a QIODevice instead of a named
 * file. open() ties the callbacks to the device and hands its ownership to the package; the other
 * methods then look parts up by name. readPart() is streamPart() with a sink that appends, so both
 * pass the same size, ratio, password and checksum tests. Calls share the device position and
 * minizip's single current part, so a sink must not call back into the same package.
 */
#include "foundation/sheets/ZipPackage.h"

#include <minizip/unzip.h>

#include <vector>

namespace {

// minizip reads through these: the opaque pointer is the package's QIODevice.
voidpf ZipOpen(voidpf opaque, const void*, int) { return opaque; }

// A failed device read becomes zero bytes, since the unsigned result cannot carry -1; minizip then
// sees fewer bytes than it asked for.
uLong ZipRead(voidpf, voidpf stream, void* buf, uLong size) {
    const qint64 n = static_cast<QIODevice*>(stream)->read(static_cast<char*>(buf), qint64(size));
    return n < 0 ? 0 : uLong(n);
}

uLong ZipWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZipTell(voidpf, voidpf stream) { return ZPOS64_T(static_cast<QIODevice*>(stream)->pos()); }

long ZipSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* device = static_cast<QIODevice*>(stream);
    qint64 base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = device->pos();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = device->size();
    const qint64 target = base + qint64(offset);
    // A target equal to the size is accepted: minizip seeks to the end with offset 0 to learn the
    // archive's length.
    if (offset > ZPOS64_T(INT64_MAX / 2) || target < 0 || target > device->size()) return -1;
    return device->seek(target) ? 0 : -1;
}

// The device belongs to the package, so closing the archive leaves it open.
int ZipClose(voidpf, voidpf) { return 0; }
int ZipError(voidpf, voidpf) { return 0; }

unzFile Zip(void* p) { return static_cast<unzFile>(p); }

QString TooLarge(const QString& name) {
    return QStringLiteral("工作簿的部件 %1 解压后太大 (可能是恶意的压缩文件)").arg(name);
}

}  // namespace

std::unique_ptr<ZipPackage> ZipPackage::open(std::unique_ptr<QIODevice> device, QString* error) {
    if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("无法读取文件: %1").arg(device->errorString());
        return nullptr;
    }
    std::unique_ptr<ZipPackage> package(new ZipPackage);
    package->device_ = std::move(device);
    zlib_filefunc64_def funcs{};
    funcs.zopen64_file = ZipOpen;
    funcs.zread_file = ZipRead;
    funcs.zwrite_file = ZipWrite;
    funcs.ztell64_file = ZipTell;
    funcs.zseek64_file = ZipSeek;
    funcs.zclose_file = ZipClose;
    funcs.zerror_file = ZipError;
    // A raw pointer, valid because the package owns the device for as long as the archive handle
    // exists.
    funcs.opaque = package->device_.get();
    package->zip_ = unzOpen2_64("package", &funcs);
    if (!package->zip_) {
        if (error) *error = QStringLiteral("文件不是有效的xlsx工作簿 (压缩包结构损坏)");
        return nullptr;
    }
    return package;
}

ZipPackage::~ZipPackage() {
    // The destructor body runs before device_ is destroyed, so the callbacks still have their
    // device here. zip_ is null when open() failed.
    if (zip_) unzClose(Zip(zip_));
}

bool ZipPackage::contains(const QString& name) {
    // A successful lookup also changes minizip's current part.
    return unzLocateFile(Zip(zip_), name.toUtf8().constData(), 2) == UNZ_OK;
}

bool ZipPackage::readPart(const QString& name, qint64 maxBytes, const SheetReadLimits& limits, QByteArray* out,
                          QString* error) {
    // After a failure out may still hold the chunks that came before it.
    out->clear();
    return streamPart(
        name, maxBytes, limits,
        [out](const char* data, qsizetype size) {
            out->append(data, size);
            return true;
        },
        error);
}

bool ZipPackage::streamPart(const QString& name, qint64 maxBytes, const SheetReadLimits& limits, const Sink& sink,
                            QString* error) {
    auto fail = [&](const QString& message) {
        if (error) *error = message;
        return false;
    };
    unzFile zip = Zip(zip_);
    if (unzLocateFile(zip, name.toUtf8().constData(), 2) != UNZ_OK)
        return fail(QStringLiteral("工作簿缺少部件 %1").arg(name));
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return fail(QStringLiteral("工作簿的部件 %1 损坏").arg(name));
    if (info.flag & 1) return fail(QStringLiteral("文件有密码保护, 请先在Excel中取消密码再导入"));
    // At least 1, because the ratio divides by it.
    const qint64 stored = qint64(std::max<ZPOS64_T>(info.compressed_size, 1));
    // The division rounds down: with 1000 stored bytes and a maxRatio of 100, 100999 bytes pass
    // and 101000 do not. Sizes up to ratioFloorBytes are exempt.
    const auto overRatio = [&](qint64 inflated) {
        return inflated > limits.ratioFloorBytes && inflated / stored > limits.maxRatio;
    };
    // The stated size bounds what minizip inflates, so a part cannot outgrow it.
    if (info.uncompressed_size > ZPOS64_T(maxBytes) || overRatio(qint64(info.uncompressed_size)))
        return fail(TooLarge(name));
    if (unzOpenCurrentFile(zip) != UNZ_OK) return fail(QStringLiteral("工作簿的部件 %1 无法解压").arg(name));

    std::vector<char> buffer(256 * 1024);
    qint64 total = 0;
    bool ok = true;
    bool stopped = false;
    for (;;) {
        const int n = unzReadCurrentFile(zip, buffer.data(), unsigned(buffer.size()));
        if (n == 0) break;
        if (n < 0) {
            ok = fail(QStringLiteral("工作簿的部件 %1 数据损坏, 无法解压").arg(name));
            break;
        }
        total += n;
        // Tested before the sink runs, so it never receives the chunk that crosses a limit.
        if (total > maxBytes || overRatio(total)) {
            ok = fail(TooLarge(name));
            break;
        }
        if (!sink(buffer.data(), n)) {
            stopped = true;
            break;
        }
    }
    // minizip reports a CRC mismatch on closing, once the part is read to its end. By then the
    // sink has had all the data, so only a true result confirms it.
    const int closed = unzCloseCurrentFile(zip);
    if (ok && !stopped && closed == UNZ_CRCERROR)
        return fail(QStringLiteral("工作簿的部件 %1 校验失败, 文件已损坏").arg(name));
    return ok;
}
