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

// Everything BuildFont and the cell metrics read of an item.
struct FaceKey {
    QString Name;
    int PixelSize;
    int Style;  // bold 1, italic 2, underline 4, strike-out 8; 0 when not styled

    bool operator==(const FaceKey&) const = default;
};

size_t qHash(const FaceKey& key, size_t seed = 0) { return qHashMulti(seed, key.Name, key.PixelSize, key.Style); }

std::shared_ptr<TItemTextFont::Face> MakeFace(const TPrintItem& item, bool styled, const QString& name) {
    const TFontChoice choice = ChooseFontFamilies(name);
    auto face = std::make_shared<TItemTextFont::Face>(BuildFont(item, styled, choice));
    const double em = face->Font.pixelSize();
    if (choice.AscentEm > 0) {
        face->Ascent = choice.AscentEm * em;
        face->Descent = choice.DescentEm * em;
    } else {
        face->Ascent = face->Metrics.ascent();
        face->Descent = face->Metrics.descent();
    }
    return face;
}

// Faces of this thread's items. A run names a few faces; a long one with ever new
// faces starts over rather than grow (items still drawing keep theirs).
std::shared_ptr<TItemTextFont::Face> SharedFace(const TPrintItem& item, bool styled) {
    constexpr qsizetype kMaxFaces = 256;
    thread_local QHash<FaceKey, std::shared_ptr<TItemTextFont::Face>> faces;
    const int style = !styled ? 0
                              : (item.FontBold() ? 1 : 0) | (item.FontItalic() ? 2 : 0) |
                                    (item.FontUnderline() ? 4 : 0) | (item.FontStrikeOut() ? 8 : 0);
    FaceKey key{item.FontName(), FontPixelHeight(item.FontSize(), TItemTextFont::ReferenceDpi), style};
    auto it = faces.constFind(key);
    if (it != faces.constEnd()) return *it;
    if (faces.size() >= kMaxFaces) faces.clear();
    auto face = MakeFace(item, styled, key.Name);
    faces.insert(std::move(key), face);
    return face;
}

}  // namespace

TItemTextFont::TItemTextFont(const TPrintItem& item, bool styled, double itemDpi) : face_(SharedFace(item, styled)) {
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
    auto it = face_->Advances.constFind(character);
    if (it != face_->Advances.constEnd()) return *it;
    const int advance = static_cast<int>(std::nearbyint(face_->Metrics.horizontalAdvance(character)));
    face_->Advances.insert(character, advance);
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

int TItemTextFont::TextHeight() const {
    return static_cast<int>(std::nearbyint((face_->Ascent + face_->Descent) * scale_));
}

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

namespace {

// Characters whose glyph does not depend on its neighbours or on the direction of the
// text: no marks, controls, format or separator characters and nothing right-to-left,
// so that Qt (without shaping) maps each of them to the same glyph and puts them in
// their logical order.
bool StandsAlone(const QString& character) {
    const char32_t c =
        character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned: return false;
    default: break;
    }
    switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirWS:
    case QChar::DirON: return true;
    default: return false;
    }
}

}  // namespace

TItemTextFont::Glyph TItemTextFont::GlyphOf(const QString& character) const {
    if (auto it = face_->Glyphs.constFind(character); it != face_->Glyphs.constEnd()) return *it;
    Glyph glyph;
    if (StandsAlone(character)) {
        QTextLayout layout(character, face_->Font);
        layout.setCacheEnabled(false);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (line.isValid() && runs.size() == 1 && runs[0].glyphIndexes().size() == 1) {
            const QRawFont raw = runs[0].rawFont();
            auto known = std::find(face_->RawFonts.begin(), face_->RawFonts.end(), raw);
            if (known == face_->RawFonts.end()) known = face_->RawFonts.insert(known, raw);
            glyph.Font = static_cast<int>(known - face_->RawFonts.begin());
            glyph.Index = runs[0].glyphIndexes()[0];
        }
    }
    face_->Glyphs.insert(character, glyph);
    return glyph;
}

void TItemTextFont::DrawAt(QPainter& painter, const QString& text, const std::vector<QString>& chars,
                           const std::vector<double>& xs) const {
    if (text.isEmpty()) return;
    painter.setFont(face_->Font);
    painter.setPen(color_);
    std::vector<Glyph> glyphs;  // copies: the table may grow meanwhile
    glyphs.reserve(chars.size());
    for (const QString& c : chars) {
        const Glyph g = GlyphOf(c);
        if (g.Font < 0) break;
        glyphs.push_back(g);
    }
    if (!chars.empty() && glyphs.size() == chars.size() && xs.size() == chars.size()) {
        // Every character has its own glyph: the glyphs Qt's layout would give, at the
        // places measured here, one run per font they come from.
        for (std::size_t from = 0; from < glyphs.size();) {
            std::size_t to = from;
            QList<quint32> indexes;
            QList<QPointF> positions;
            while (to < glyphs.size() && glyphs[to].Font == glyphs[from].Font) {
                indexes.push_back(glyphs[to].Index);
                positions.push_back(QPointF(xs[to], face_->Ascent));
                ++to;
            }
            QGlyphRun run;
            run.setRawFont(face_->RawFonts[std::size_t(glyphs[from].Font)]);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
            from = to;
        }
    } else {
        DrawLaidOut(painter, text, chars, xs);
        return;
    }
    DrawRules(painter, chars, xs);
}

void TItemTextFont::DrawLaidOut(QPainter& painter, const QString& text, const std::vector<QString>& chars,
                                const std::vector<double>& xs) const {
    if (text.isEmpty()) return;
    painter.setFont(face_->Font);
    painter.setPen(color_);
    // Qt shapes the text (choosing a fallback family per character); its glyphs are
    // then moved to the places measured here. Text whose glyphs do not map one to one
    // onto its characters (combining marks, control characters) is drawn as Qt lays
    // it out.
    QTextLayout layout(text, face_->Font);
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
        painter.drawText(QPointF(0, face_->Ascent), text);
        return;
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.X < b.X; });
    std::vector<QList<QPointF>> moved(static_cast<std::size_t>(runs.size()));
    for (qsizetype r = 0; r < runs.size(); ++r) moved[std::size_t(r)] = runs[r].positions();
    for (std::size_t i = 0; i < places.size(); ++i)
        moved[std::size_t(places[i].Run)][places[i].Glyph] = QPointF(xs[i], face_->Ascent);
    for (qsizetype r = 0; r < runs.size(); ++r) {
        runs[r].setPositions(moved[std::size_t(r)]);
        // Qt would place a run's decoration by the glyphs' old places.
        runs[r].setUnderline(false);
        runs[r].setStrikeOut(false);
        runs[r].setOverline(false);
        painter.drawGlyphRun(QPointF(0, 0), runs[r]);
    }
    DrawRules(painter, chars, xs);
}

void TItemTextFont::DrawRules(QPainter& painter, const std::vector<QString>& chars,
                              const std::vector<double>& xs) const {
    // Underline and strike-out run across the whole text, from the first character to
    // the end of the last.
    if (face_->Font.underline() || face_->Font.strikeOut()) {
        const double from = xs.front();
        const double to = xs.back() + CharAdvanceRef(chars.back());
        const double thickness = std::max(face_->Metrics.lineWidth(), 1.0);
        auto rule = [&](double centre) {
            painter.fillRect(QRectF(from, centre - thickness / 2, to - from, thickness), color_);
        };
        if (face_->Font.underline()) rule(face_->Ascent + face_->Metrics.underlinePos());
        if (face_->Font.strikeOut()) rule(face_->Ascent - face_->Metrics.strikeOutPos());
    }
}
