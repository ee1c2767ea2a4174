#pragma once
// How a wrapped text entry cuts its printed text into lines. Widths are design pixels
// measured through DesignTextWidth (the 96-dpi reference, or the measurer installed in
// its place), compared with the entry's width.
//
// Word wrapping: the text is cut into words (SplitWrapWords); a line takes words while
// it and the next word fit; each word is followed by one blank, so a word that ended in
// a blank is followed by two. A word wider than the entry is broken by characters.
// Character wrapping: a line takes characters while they fit; from the second line on
// it may run wider by the allowance (the entry prints those lines shifted).
// Every line holds at least one character, so nothing but a single character wider than
// the entry ever reaches past its edge; surrogate pairs are never split. A last line that
// is blank is dropped; lines keep their trailing blanks.
#include <QFont>
#include <QString>
#include <QStringList>

struct TEditWrap {
    int Width = 0;          // the entry's width
    bool WordWrap = false;  // at word boundaries rather than after any character
    int Allowance = 0;      // character wrapping: extra width from the second line on

    friend bool operator==(const TEditWrap&, const TEditWrap&) = default;
};

// The words of a text: each ends after a blank, a carriage return, a line feed or a
// full-width comma (the separator stays with its word); words that are blank are left
// out.
QStringList SplitWrapWords(const QString& text);

// The lines of fullText (prefix, text and suffix joined) in font.
QStringList BuildPrintLines(const QString& fullText, const TEditWrap& wrap, const QFont& font);
