#include "printing/render/RendererFonts.h"

#include "elements/values/ColorValue.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

namespace {

struct FaceSubstitute {
    const char* Names;     // '|'-separated, lower case
    const char* Families;  // '|'-separated, in order of preference
    double AscentEm;
    double DescentEm;
};

// Cell metrics are those Windows reports for the face (ascent and descent of the text
// cell over the em height).
const FaceSubstitute kSubstitutes[] = {
    {"宋体|simsun|新宋体|nsimsun|黑体|simhei|仿宋|fangsong|仿宋_gb2312|fangsong_gb2312|楷体|kaiti|楷体_gb2312|kaiti_"
     "gb2312",
     "Noto Sans Mono CJK SC|Noto Sans CJK SC|Noto Serif CJK SC", 0.859, 0.141},
    {"微软雅黑|microsoft yahei", "Noto Sans CJK SC|Noto Sans Mono CJK SC", 1.058, 0.262},
    {"arial", "Liberation Sans|Arimo|Nimbus Sans|DejaVu Sans", 0.905, 0.212},
    {"times new roman", "Liberation Serif|Tinos|Nimbus Roman|DejaVu Serif", 0.891, 0.216},
    {"courier new", "Liberation Mono|Cousine|Nimbus Mono PS|DejaVu Sans Mono", 0.833, 0.300},
    {"tahoma", "DejaVu Sans|Nimbus Sans", 1.000, 0.207},
    {"verdana", "DejaVu Sans|Nimbus Sans", 1.005, 0.210},
    {"ms sans serif|ms shell dlg|ms shell dlg 2", "DejaVu Sans|Nimbus Sans", 0, 0},
};

// Behind every choice, for the glyphs the chosen family lacks.
const char* const kCjkFallback[] = {"Noto Sans CJK SC", "Noto Sans Mono CJK SC", "Noto Serif CJK SC"};

QStringList Split(const char* list) { return QString::fromUtf8(list).split(QLatin1Char('|')); }

void AddInstalled(QStringList& families, const QString& family) {
    if (!families.contains(family, Qt::CaseInsensitive) && QFontDatabase::hasFamily(family)) families << family;
}

TFontChoice Choose(const QString& faceName) {
    TFontChoice choice;
    const QString name = faceName.trimmed();
    if (!name.isEmpty() && QFontDatabase::hasFamily(name)) {
        choice.Families << name;
    } else {
        choice.Substituted = true;
        const QString key = name.toLower();
        for (const FaceSubstitute& s : kSubstitutes) {
            if (!Split(s.Names).contains(key)) continue;
            for (const QString& family : Split(s.Families)) AddInstalled(choice.Families, family);
            // Cell metrics only stand in when a family was found to carry them.
            if (!choice.Families.isEmpty()) {
                choice.AscentEm = s.AscentEm;
                choice.DescentEm = s.DescentEm;
            }
            break;
        }
    }
    for (const char* family : kCjkFallback) AddInstalled(choice.Families, QString::fromUtf8(family));
    return choice;
}

}  // namespace

TFontChoice ChooseFontFamilies(const QString& faceName) {
    static std::mutex mutex;
    static std::map<QString, TFontChoice> chosen;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = chosen.find(faceName);
    if (it == chosen.end()) it = chosen.emplace(faceName, Choose(faceName)).first;
    return it->second;
}

int FontPixelHeight(int pointSize, int dpi) {
    const long long size = pointSize == 0 ? 9 : std::llabs(static_cast<long long>(pointSize));
    // MulDiv: rounded to the nearest, halves away from zero.
    const long long px = (size * dpi + 36) / 72;
    return static_cast<int>(px < 1 ? 1 : px);
}

namespace {

QFont BuildFont(const TPrintItem& item, bool styled, const TFontChoice& choice) {
    QFont font;
    if (!choice.Families.isEmpty()) font.setFamilies(choice.Families);
    font.setPixelSize(FontPixelHeight(item.FontSize(), TItemTextFont::ReferenceDpi));
    // Windows lays text out glyph by glyph without kerning, at outline advances.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    if (styled) {
        font.setBold(item.FontBold());
        font.setItalic(item.FontItalic());
        font.setUnderline(item.FontUnderline());
        font.setStrikeOut(item.FontStrikeOut());
    }
    return font;
}

}  // namespace

TItemTextFont::TItemTextFont(const TPrintItem& item, bool styled, double itemDpi)
    : font_(BuildFont(item, styled, ChooseFontFamilies(item.FontName()))), metrics_(font_) {
    const TFontChoice choice = ChooseFontFamilies(item.FontName());
    const double em = font_.pixelSize();
    if (choice.AscentEm > 0) {
        ascent_ = choice.AscentEm * em;
        descent_ = choice.DescentEm * em;
    } else {
        ascent_ = metrics_.ascent();
        descent_ = metrics_.descent();
    }
    scale_ = itemDpi > 0 ? itemDpi / ReferenceDpi : 1.0;
    color_ = QColorOfColor(item.FontColor());
}

std::vector<QString> TextCharacters(const QString& text) {
    std::vector<QString> chars;
    chars.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        chars.push_back(text.mid(i, n));
        i += n - 1;
    }
    return chars;
}

int TItemTextFont::CharAdvanceRef(const QString& character) const {
    auto it = advances_.constFind(character);
    if (it != advances_.constEnd()) return *it;
    const int advance = static_cast<int>(std::nearbyint(metrics_.horizontalAdvance(character)));
    advances_.insert(character, advance);
    return advance;
}

qint64 TItemTextFont::TextWidthRef(const QString& text) const {
    qint64 width = 0;
    for (const QString& c : TextCharacters(text)) width += CharAdvanceRef(c);
    return width;
}

int TItemTextFont::TextWidth(const QString& text) const {
    if (text.isEmpty()) return 0;
    // Kept well inside int so that positions built from it cannot overflow.
    const double w = std::nearbyint(double(TextWidthRef(text)) * scale_);
    return static_cast<int>(std::clamp(w, -1073741824.0, 1073741824.0));
}

int TItemTextFont::TextHeight() const { return static_cast<int>(std::nearbyint((ascent_ + descent_) * scale_)); }

void TItemTextFont::Draw(QPainter& painter, const QString& text) const {
    const std::vector<QString> chars = TextCharacters(text);
    std::vector<double> xs;
    xs.reserve(chars.size());
    qint64 x = 0;
    for (const QString& c : chars) {
        xs.push_back(double(x));
        x += CharAdvanceRef(c);
    }
    DrawAt(painter, text, chars, xs);
}

void TItemTextFont::DrawAt(QPainter& painter, const QString& text, const std::vector<QString>& chars,
                           const std::vector<double>& xs) const {
    if (text.isEmpty()) return;
    painter.setFont(font_);
    painter.setPen(color_);
    // Qt shapes the text (choosing a fallback family per character); its glyphs are
    // then moved to the places measured here. Text whose glyphs do not map one to one
    // onto its characters (combining marks, control characters) is drawn as Qt lays
    // it out.
    QTextLayout layout(text, font_);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    struct Place {
        double X;
        qsizetype Run;
        qsizetype Glyph;
    };
    std::vector<Place> places;
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QList<QPointF> positions = runs[r].positions();
        for (qsizetype g = 0; g < positions.size(); ++g) places.push_back({positions[g].x(), r, g});
    }
    if (!line.isValid() || places.size() != chars.size() || xs.size() != chars.size()) {
        painter.drawText(QPointF(0, ascent_), text);
        return;
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.X < b.X; });
    std::vector<QList<QPointF>> moved(static_cast<std::size_t>(runs.size()));
    for (qsizetype r = 0; r < runs.size(); ++r) moved[std::size_t(r)] = runs[r].positions();
    for (std::size_t i = 0; i < places.size(); ++i)
        moved[std::size_t(places[i].Run)][places[i].Glyph] = QPointF(xs[i], ascent_);
    for (qsizetype r = 0; r < runs.size(); ++r) {
        runs[r].setPositions(moved[std::size_t(r)]);
        // Qt would place a run's decoration by the glyphs' old places.
        runs[r].setUnderline(false);
        runs[r].setStrikeOut(false);
        runs[r].setOverline(false);
        painter.drawGlyphRun(QPointF(0, 0), runs[r]);
    }
    // Underline and strike-out run across the whole text, from the first character to
    // the end of the last.
    if (font_.underline() || font_.strikeOut()) {
        const double from = xs.front();
        const double to = xs.back() + CharAdvanceRef(chars.back());
        const double thickness = std::max(metrics_.lineWidth(), 1.0);
        auto rule = [&](double centre) {
            painter.fillRect(QRectF(from, centre - thickness / 2, to - from, thickness), color_);
        };
        if (font_.underline()) rule(ascent_ + metrics_.underlinePos());
        if (font_.strikeOut()) rule(ascent_ - metrics_.strikeOutPos());
    }
}
