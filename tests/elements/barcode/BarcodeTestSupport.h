#pragma once
// Helpers of the barcode tests: element runs of a pattern, outside programs.
#include "elements/barcode/BarcodeEncoder.h"
#include "elements/barcode/KivoBarcodeTypes.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace barcode_test {

// One run of equal colour: 'b' bar, 's' space, 'h' short bar (PostNet), with its width.
struct ElementRun {
    char Kind;
    int Width;
    bool operator==(const ElementRun&) const = default;
};

// Runs of a pattern, adjacent elements of the same kind merged.
inline std::vector<ElementRun> PatternRuns(const std::string& pattern, const TBarcodeModules& m) {
    std::vector<ElementRun> runs;
    for (char c : pattern) {
        const char kind = (c >= '5' && c <= '8') ? 'b' : (c >= 'A' && c <= 'D') ? 'h' : 's';
        const int w = PatternElementWidth(c, m);
        if (!runs.empty() && runs.back().Kind == kind) {
            runs.back().Width += w;
        } else {
            runs.push_back({kind, w});
        }
    }
    return runs;
}

// Runs as text, e.g. "b1s1b2": easy to read in a failure message.
inline std::string RunsText(const std::vector<ElementRun>& runs) {
    std::string s;
    for (const ElementRun& r : runs) s += r.Kind + std::to_string(r.Width);
    return s;
}

struct ProcessResult {
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
};

inline ProcessResult RunProcess(const QString& program, const QStringList& args, int timeoutMs = 60000) {
    QProcess p;
    p.start(program, args);
    ProcessResult r;
    if (!p.waitForStarted(timeoutMs)) {
        r.Err = "cannot start " + program.toUtf8();
        return r;
    }
    p.waitForFinished(timeoutMs);
    r.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

inline TBarcodeEncoding Encode(TKivoBarcodeType type, const QString& text, bool checksum = false, double ratio = 2.0,
                               int modul = 1) {
    TKivoBarcodeSettings s;
    s.CodeType = type;
    s.Checksum = checksum;
    s.Ratio = ratio;
    s.Modul = modul;
    TBarcodeEncoding e;
    EncodeBarcode(text, s, e);
    return e;
}

}  // namespace barcode_test

#include "elements/barcode/KivoBarcode.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace barcode_test {

struct RenderCase {
    TKivoBarcodeType Type;
    QString Text;
    bool Checksum = false;
    int Modul = 1;
    int Angle = 0;
    bool ShowText = true;
    double PixelsPerModule = 3;  // at 300 dpi, 3 pixels are 0.25 mm
};

// The symbol on a white 300-dpi image with quiet zones of 12 modules on every side.
// Returns a null image when the text cannot be encoded (status says why).
inline QImage RenderToImage(const RenderCase& c, TBarcodeStatus* status = nullptr) {
    TKivoBarcode bc;
    bc.SetCodeType(c.Type);
    bc.SetText(c.Text);
    bc.SetChecksum(c.Checksum);
    bc.SetModul(c.Modul);
    bc.SetAngle(c.Angle);
    TBarcodeEncoding enc;
    const TBarcodeStatus st = bc.TryBuildPattern(enc);
    if (status) *status = st;
    if (!st.Ok()) return {};
    const double unit = c.PixelsPerModule / c.Modul;  // pixels per drawing unit
    const double w = enc.DataWidth;
    const double h = std::max(30.0 * c.Modul, w * 0.3) + (c.ShowText ? HumanTextHeight(9) + 2 : 0);
    const int along = int(std::lround(w * unit));
    const int across = int(std::lround(h * unit));
    const int quiet = int(std::lround(12 * c.PixelsPerModule));
    const bool vertical = c.Angle == 90 || c.Angle == 270;
    const int iw = (vertical ? across : along) + 2 * quiet;
    const int ih = (vertical ? along : across) + 2 * quiet;
    QImage img(iw, ih, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(11811);  // 300 dpi
    img.setDotsPerMeterY(11811);
    QPainter p(&img);
    const QRect rect(quiet, quiet, vertical ? across : along, vertical ? along : across);
    const TBarcodeStatus drawn = bc.TryDrawBarcode(p, rect, c.ShowText);
    p.end();
    if (status) *status = drawn;
    return drawn.Ok() ? img : QImage();
}

}  // namespace barcode_test
