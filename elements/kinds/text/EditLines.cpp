#include "elements/kinds/text/EditLines.h"

#include "elements/text/TextMeasure.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

bool IsWordEnd(QChar c) { return c == u' ' || c == u'\r' || c == u'\n' || c == QChar(0xFF0C); }

bool IsTrailingBlank(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A rough width of a text from the font's size alone: wide (CJK) characters an em, the
// others a little over half. Only the first guess of what a line holds comes from it;
// what a line takes is always measured.
class WidthEstimate {
public:
    explicit WidthEstimate(const QFont& font)
        : em_(font.pixelSize() > 0 ? font.pixelSize() : std::max(1.0, font.pointSizeF() * DesignDpi / 72.0)) {}
    double Of(QChar c) const {
        const char16_t u = c.unicode();
        if (u < 0x80) return 0.55 * em_;
        if (u >= 0x1100 && !c.isSurrogate()) return em_;
        return 0.6 * em_;
    }
    double Of(const QString& text) const {
        double w = 0;
        for (const QChar c : text) w += Of(c);
        return w;
    }

private:
    double em_;
};

// The largest k in 1 .. rest for which fits(k) holds while fits(k + 1) does not (or k is
// rest); 0 when fits(1) does not hold. Searched outwards from a guess, so that a good
// guess costs two measurements.
template <class Fits>
qsizetype LongestFit(qsizetype rest, qsizetype guess, Fits fits) {
    if (rest <= 0) return 0;
    guess = std::clamp<qsizetype>(guess, 1, rest);
    qsizetype fit = 0;   // longest length known to fit (0: none known)
    qsizetype over = 0;  // shortest length known not to fit (0: none known)
    if (fits(guess)) {
        fit = guess;
        for (qsizetype step = 1; fit < rest; step *= 2) {
            const qsizetype probe = std::min(rest, fit + step);
            if (!fits(probe)) {
                over = probe;
                break;
            }
            fit = probe;
        }
        if (!over) return fit;  // everything left fits
    } else {
        over = guess;
        for (qsizetype step = 1; over > 1; step *= 2) {
            const qsizetype probe = std::max<qsizetype>(1, over - step);
            if (fits(probe)) {
                fit = probe;
                break;
            }
            over = probe;
        }
        if (!fit) return 0;
    }
    while (over - fit > 1) {
        const qsizetype mid = fit + (over - fit) / 2;
        (fits(mid) ? fit : over) = mid;
    }
    return fit;
}

// How many of the items from `from` on an estimated width of `room` holds (at least 1).
template <class EstimateOf>
qsizetype GuessCount(qsizetype from, qsizetype count, double room, EstimateOf estimate) {
    qsizetype k = 0;
    for (double w = 0; from + k < count; ++k) {
        w += estimate(from + k);
        if (w > room) break;
    }
    return std::max<qsizetype>(1, k);
}

// Appends the lines of text broken by characters (UTF-16 positions where no low
// surrogate of a pair starts); the last line is returned instead of appended. allowance
// applies from the second line of `lines` on.
QString BreakByCharacters(const QString& text, int width, int allowance, const QFont& font, QStringList& lines) {
    std::vector<qsizetype> starts;
    starts.reserve(text.size() + 1);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) starts.push_back(i);
    starts.push_back(text.size());
    const qsizetype count = static_cast<qsizetype>(starts.size()) - 1;
    auto run = [&](qsizetype from, qsizetype k) { return text.mid(starts[from], starts[from + k] - starts[from]); };
    const WidthEstimate estimate(font);

    qsizetype from = 0;
    while (from < count) {
        const int limit = Saturated(std::int64_t(width) + (lines.isEmpty() ? 0 : allowance));
        const qsizetype guess =
            GuessCount(from, count, limit, [&](qsizetype i) { return estimate.Of(text.at(starts[i])); });
        auto fits = [&](qsizetype n) { return DesignTextWidth(font, run(from, n)) <= limit; };
        // Not even one character fitting: it stands alone.
        const qsizetype k = std::max<qsizetype>(1, LongestFit(count - from, guess, fits));
        const QString line = run(from, k);
        from += k;
        if (from >= count) return line;
        lines << line;
    }
    return QString();
}

void AddLastLine(QStringList& lines, const QString& line) {
    if (!line.trimmed().isEmpty()) lines << line;
}

QStringList WrapWords(const QString& fullText, int width, const QFont& font) {
    const QStringList words = SplitWrapWords(fullText);
    const qsizetype count = words.size();
    const WidthEstimate estimate(font);
    QStringList lines;
    QString line;  // what the current line holds so far, each word followed by a blank
    // The current line with the next n words, as the fit test measures it: the last
    // word without the blank that would follow it.
    auto with = [&](qsizetype from, qsizetype n) {
        QString s = line;
        for (qsizetype k = 0; k < n; ++k) {
            if (k > 0) s += u' ';
            s += words[from + k];
        }
        return s;
    };
    qsizetype from = 0;
    while (from < count) {
        const double room = width - estimate.Of(line);
        const qsizetype guess =
            GuessCount(from, count, room, [&](qsizetype i) { return estimate.Of(words[i]) + estimate.Of(u' '); });
        const qsizetype n =
            LongestFit(count - from, guess, [&](qsizetype k) { return DesignTextWidth(font, with(from, k)) <= width; });
        if (n > 0) {
            for (qsizetype k = 0; k < n; ++k) line += words[from + k] + u' ';
            from += n;
            if (from < count) {
                lines << line;
                line.clear();
            }
            continue;
        }
        if (!line.isEmpty()) {
            // The next word does not fit beside what the line holds: it starts a new one.
            lines << line;
            line.clear();
            continue;
        }
        // A word that does not fit on a line of its own. Its trailing blank or line
        // break, which shows nothing, does not make it wide; a word wider than the entry
        // is broken by characters.
        const QString& word = words[from++];
        qsizetype visible = word.size();
        while (visible > 0 && IsTrailingBlank(word.at(visible - 1))) --visible;
        const QString shown = word.left(visible);
        if (DesignTextWidth(font, shown) > width)
            line = BreakByCharacters(shown, width, 0, font, lines) + word.mid(visible) + u' ';
        else
            line = word + u' ';
    }
    AddLastLine(lines, line);
    return lines;
}

}  // namespace

QStringList SplitWrapWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text) {
        word += c;
        if (IsWordEnd(c)) {
            words << word;
            word.clear();
        }
    }
    if (!word.trimmed().isEmpty()) words << word;
    words.removeIf([](const QString& w) { return w.trimmed().isEmpty(); });
    return words;
}

QStringList BuildPrintLines(const QString& fullText, const TEditWrap& wrap, const QFont& font) {
    if (wrap.WordWrap) return WrapWords(fullText, wrap.Width, font);
    QStringList lines;
    const int allowance = Saturated(std::abs(std::int64_t(wrap.Allowance)));
    AddLastLine(lines, BreakByCharacters(fullText, wrap.Width, allowance, font, lines));
    return lines;
}
