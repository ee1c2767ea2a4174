// Speed of the barcode engine.
//
//   barcode_bench                      Google Benchmark: encoding and drawing
//   barcode_bench --png-batch=IN --out=DIR
//                                      one 300-dpi PNG per line of IN (Code 128 B, 4 pixels
//                                      per module, 50 modules high, human-readable line),
//                                      named DIR/00001.png ..., as `zint --batch` does;
//                                      bench/barcode_compare.sh times both side by side.
#include "elements/barcode/BarcodeDrawing.h"
#include "elements/barcode/BarcodeEncoder.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

std::vector<QString> Texts(int count, int length, bool digits) {
    std::vector<QString> texts;
    uint32_t x = 12345;
    for (int i = 0; i < count; ++i) {
        QString t;
        for (int k = 0; k < length; ++k) {
            x = x * 1103515245u + 12345u;
            const uint32_t r = (x >> 16) % (digits ? 10 : 36);
            t += QChar(r < 10 ? '0' + r : 'A' + r - 10);
        }
        texts.push_back(t);
    }
    return texts;
}

void Encode(benchmark::State& state, TKivoBarcodeType type, int length, bool digits) {
    const std::vector<QString> texts = Texts(1024, length, digits);
    TKivoBarcodeSettings s;
    s.CodeType = type;
    s.Checksum = true;
    TBarcodeEncoding enc;
    size_t i = 0;
    for (auto _ : state) {
        EncodeBarcode(texts[i++ & 1023], s, enc);
        benchmark::DoNotOptimize(enc.Pattern.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_EncodeEan13(benchmark::State& state) { Encode(state, bcCodeEAN13, 12, true); }
void BM_EncodeCode128B(benchmark::State& state) { Encode(state, bcCode128B, 12, false); }
void BM_EncodeCode128C(benchmark::State& state) { Encode(state, bcCode128C, 12, true); }
BENCHMARK(BM_EncodeEan13);
BENCHMARK(BM_EncodeCode128B);
BENCHMARK(BM_EncodeCode128C);

constexpr int kPixelsPerModule = 4;  // 0.34 mm at 300 dpi
constexpr int kBarModules = 50;

// Encodes and draws one Code 128 B symbol as a 300-dpi grey image. enc and the image
// are reused: a fresh image this size would be mapped and faulted in for every symbol.
const QImage& RenderCode128(const QString& text, TBarcodeEncoding& enc, QImage& img) {
    TKivoBarcodeSettings s;
    s.CodeType = bcCode128B;
    const TBarcodeStatus st = EncodeBarcode(text, s, enc);
    if (!st.Ok()) throw EKivoBarcodeError(st);
    const int w = enc.DataWidth * kPixelsPerModule;
    const int h = (kBarModules + HumanTextHeight(9) + 2) * kPixelsPerModule;
    if (img.width() != w || img.height() != h) img = QImage(w, h, QImage::Format_Grayscale8);
    img.fill(0xFF);
    QPainter p(&img);
    TBarcodeLook look;
    look.CodeType = bcCode128B;
    PaintBarcode(p, QRect(0, 0, w, h), enc, look, true);
    return img;
}

// PNG files of 1 bit per pixel, as zint writes them. A repeated row (every row of the
// bars) is stored with the "Up" filter, so it deflates to almost nothing; the deflate
// state is reset, not rebuilt, between files.
class MonoPngWriter {
public:
    // Run-length deflate with a small window: the rows are runs and zeros, and a small
    // state is cheap to reset.
    MonoPngWriter() { deflateInit2(&z_, 1, Z_DEFLATED, 10, 2, Z_RLE); }
    ~MonoPngWriter() { deflateEnd(&z_); }
    MonoPngWriter(const MonoPngWriter&) = delete;
    MonoPngWriter& operator=(const MonoPngWriter&) = delete;

    bool Write(const QImage& gray, const QString& path) {
        const int w = gray.width(), h = gray.height();
        const size_t stride = size_t(w + 7) / 8 + 1;
        raw_.resize(stride * size_t(h));
        for (int y = 0; y < h; ++y) {
            const uchar* src = gray.constScanLine(y);
            uint8_t* row = raw_.data() + stride * size_t(y);
            if (y > 0 && std::memcmp(src, gray.constScanLine(y - 1), size_t(w)) == 0) {
                row[0] = 2;  // Up: the same as the row above
                std::memset(row + 1, 0, stride - 1);
                continue;
            }
            row[0] = 0;
            for (int x = 0; x < w; x += 8) {
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k) byte = uint8_t((byte << 1) | (x + k < w && src[x + k] >= 128 ? 1 : 0));
                row[1 + (x >> 3)] = byte;
            }
        }
        deflateReset(&z_);
        idat_.resize(deflateBound(&z_, uLong(raw_.size())));
        z_.next_in = raw_.data();
        z_.avail_in = uInt(raw_.size());
        z_.next_out = idat_.data();
        z_.avail_out = uInt(idat_.size());
        if (deflate(&z_, Z_FINISH) != Z_STREAM_END) return false;
        idat_.resize(z_.total_out);

        out_.assign({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
        uint8_t ihdr[13] = {};
        Put32(ihdr, uint32_t(w));
        Put32(ihdr + 4, uint32_t(h));
        ihdr[8] = 1;  // bit depth; colour type 0 (grey), deflate, no interlace
        Chunk("IHDR", ihdr, sizeof ihdr);
        uint8_t phys[9] = {};
        Put32(phys, 11811);  // 300 dpi in pixels per metre
        Put32(phys + 4, 11811);
        phys[8] = 1;
        Chunk("pHYs", phys, sizeof phys);
        Chunk("IDAT", idat_.data(), idat_.size());
        Chunk("IEND", nullptr, 0);

        std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
        if (!f) return false;
        const bool ok = std::fwrite(out_.data(), 1, out_.size(), f) == out_.size();
        return std::fclose(f) == 0 && ok;
    }

private:
    static void Put32(uint8_t* p, uint32_t v) {
        p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
    }
    void Chunk(const char* type, const uint8_t* data, size_t size) {
        const size_t at = out_.size();
        out_.resize(at + 12 + size);
        Put32(out_.data() + at, uint32_t(size));
        std::memcpy(out_.data() + at + 4, type, 4);
        if (size) std::memcpy(out_.data() + at + 8, data, size);
        Put32(out_.data() + at + 8 + size, uint32_t(crc32(0, out_.data() + at + 4, uInt(size + 4))));
    }

    z_stream z_{};
    std::vector<uint8_t> raw_, idat_, out_;
};

void BM_RenderCode128Image(benchmark::State& state) {
    const std::vector<QString> texts = Texts(256, 12, false);
    TBarcodeEncoding enc;
    QImage img;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RenderCode128(texts[i++ & 255], enc, img).constBits());
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_RenderCode128Image);

void BM_RenderCode128Png(benchmark::State& state) {
    const std::vector<QString> texts = Texts(256, 12, false);
    const QString path = QStringLiteral("/tmp/kivo-barcode-bench-%1.png").arg(getpid());
    TBarcodeEncoding enc;
    QImage img;
    MonoPngWriter png;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(png.Write(RenderCode128(texts[i++ & 255], enc, img), path));
    QFile::remove(path);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_RenderCode128Png);

int PngBatch(const QString& input, const QString& outDir) {
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(input));
        return 2;
    }
    int n = 0;
    TBarcodeEncoding enc;
    QImage img;
    MonoPngWriter png;
    while (!in.atEnd()) {
        const QString line = QString::fromUtf8(in.readLine()).trimmed();
        if (line.isEmpty()) continue;
        ++n;
        try {
            if (!png.Write(RenderCode128(line, enc, img),
                           QStringLiteral("%1/%2.png").arg(outDir).arg(n, 5, 10, QLatin1Char('0')))) {
                std::fprintf(stderr, "cannot write symbol %d\n", n);
                return 1;
            }
        } catch (const EKivoBarcodeError& e) {
            std::fprintf(stderr, "line %d: %s\n", n, e.what());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QString batch, out = QStringLiteral(".");
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--png-batch=", 12) == 0) batch = QString::fromLocal8Bit(argv[i] + 12);
        if (std::strncmp(argv[i], "--out=", 6) == 0) out = QString::fromLocal8Bit(argv[i] + 6);
    }
    if (!batch.isEmpty()) return PngBatch(batch, out);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
