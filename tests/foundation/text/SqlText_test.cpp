/*
 * Pins the exact output of the SQL text helpers for awkward input, full-width replacements
 * included, and which names pass as identifiers.
 */
#include "foundation/text/SqlText.h"

#include <gtest/gtest.h>

TEST(SqlText, SafeTextTrimsReplacesAndQuotes) {
    EXPECT_EQ(SqlSafeText("  it's a,b;c 50%  ", true), "'it''s a，b；c 50％'");
    EXPECT_EQ(SqlSafeText("  it's a,b;c 50%  ", false), "it''s a，b；c 50％");
    EXPECT_EQ(SqlSafeValue("  it's a,b;c 50%  "), "it's a，b；c 50％");
    EXPECT_EQ(SqlSafeText("", true), "''");
}

TEST(SqlText, StrippedLiteralRemovesQuotesBracesSemicolonsAndCommentStarts) {
    EXPECT_EQ(SqlStrippedLiteral("a'b\"c{d}e;f/*g*/"), "'abcdefg*/'");
    // The slash and star meet only once the quote between them is gone, and the pair must still
    // vanish.
    EXPECT_EQ(SqlStrippedLiteral("/'*x"), "'x'");
    EXPECT_EQ(SqlQuotedStr(" it's "), "' it''s '");
}

TEST(SqlText, IdentifiersArePlainNamesOnly) {
    EXPECT_TRUE(IsSqlIdentifier("GEN_PP_APP_ID_10"));
    for (const char* bad : {"", "GEN X", "GEN;", "GEN-1", "\"GEN\"", "GEN_中"})
        EXPECT_FALSE(IsSqlIdentifier(bad)) << bad;
}
