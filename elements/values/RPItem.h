#pragma once
// TRPItem: the node record of the template tree (a category row of PP_List or a
// template row of PP_Items), held by the main window's tree nodes.
#include "foundation/encoding/AnsiCodec.h"

#include <QString>

#include <cstdint>

inline constexpr std::int32_t rpkCategory = 1;
inline constexpr std::int32_t rpkTemplate = 2;

struct TRPItem {
    // The three keys are short strings of up to 72 ANSI bytes.
    static constexpr int KeyCapacity = 72;

    std::int32_t Kind = 0;      // rpkCategory or rpkTemplate
    std::int32_t ItemType = 0;  // ITEMTYPE of a template row; 0 for categories
    QString InnerID;            // INNERID of the row
    QString ParaID;             // INNERID of the parent category; "RPNULL" for a root
    QString Md5;                // MD5 of a template row
    std::int32_t Id = 0;        // ID of the row
    QString Title;              // trimmed TITLE, also the node text

    // A key as the short string keeps it: cut to 72 bytes on a character boundary.
    static QString Key(const QString& text) { return AnsiCut(text, KeyCapacity); }
};
