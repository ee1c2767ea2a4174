#include "foundation/db/FireBirdSqlScript.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList Texts(const TScriptSplit& s) {
    QStringList t;
    for (const TScriptItem& i : s.Items) t << i.Text;
    return t;
}

}  // namespace

TEST(FireBirdSqlScript, SplitsAtTerminatorsOutsideTextsAndComments) {
    const TScriptSplit s = SplitFireBirdScript(
        "-- a comment; with a terminator\n"
        "insert into T values ('a;b', \"x;y\", 'it''s; fine'); /* c; */ select 1 from rdb$database;\n"
        "select q'{a;'b}' from rdb$database;\n"
        "\n"
        "update T set A = 1 -- trailing; comment\n"
        "  where B = 2;\n"
        "select 2 from rdb$database");
    ASSERT_TRUE(s.Error.isEmpty());
    EXPECT_EQ(Texts(s),
              QStringList({"insert into T values ('a;b', \"x;y\", 'it''s; fine')", "select 1 from rdb$database",
                           "select q'{a;'b}' from rdb$database",
                           "update T set A = 1 -- trailing; comment\n  where B = 2", "select 2 from rdb$database"}));
    EXPECT_EQ(s.Items.at(0).Line, 2);
    EXPECT_EQ(s.Items.at(3).Line, 5);
    EXPECT_EQ(s.Items.at(4).Line, 7);
}

TEST(FireBirdSqlScript, BodiesKeepTheirSemicolons) {
    const QString block =
        "execute block as declare variable n integer; begin n = 1; if (n = 1) then begin n = 2; end "
        "n = case when n = 2 then 3 else 4 end; end";
    const QString proc =
        "CREATE OR ALTER PROCEDURE P (A INTEGER) RETURNS (B INTEGER) AS\nBEGIN\n  B = A;\n  SUSPEND;\nEND";
    const QString trig = "create trigger T for X active before insert position 0 as begin new.A = 'end;'; end";
    const TScriptSplit s = SplitFireBirdScript(block + ";\n" + proc + ";\n" + trig +
                                               ";\n"
                                               "alter trigger T inactive;\ncreate table END_TABLE (A integer);");
    ASSERT_TRUE(s.Error.isEmpty());
    EXPECT_EQ(Texts(s),
              QStringList({block, proc, trig, "alter trigger T inactive", "create table END_TABLE (A integer)"}));
}

TEST(FireBirdSqlScript, SetTermChangesTheTerminatorAndClientCommandsAreMarked) {
    const TScriptSplit s = SplitFireBirdScript(
        "SET SQL DIALECT 3;\nSET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXIT; END^\nSET TERM ; ^\n"
        "COMMIT WORK;\nset generator G to 5;\nrollback;");
    ASSERT_TRUE(s.Error.isEmpty());
    ASSERT_EQ(s.Items.size(), 7u);
    EXPECT_EQ(s.Items[0].Kind, TScriptItemKind::ClientSet);
    EXPECT_EQ(s.Items[1].Kind, TScriptItemKind::ClientSet);
    EXPECT_EQ(s.Items[2].Text, "CREATE PROCEDURE P AS BEGIN EXIT; END");
    EXPECT_EQ(s.Items[2].Kind, TScriptItemKind::Sql);
    EXPECT_EQ(s.Items[3].Kind, TScriptItemKind::ClientSet);
    EXPECT_EQ(s.Items[4].Kind, TScriptItemKind::Commit);
    EXPECT_EQ(s.Items[5].Kind, TScriptItemKind::Sql);
    EXPECT_EQ(s.Items[6].Kind, TScriptItemKind::Rollback);
}

TEST(FireBirdSqlScript, OpenTextsAndCommentsAreErrorsWithTheirLine) {
    struct Case {
        const char* script;
        int line;
    };
    for (const Case& c :
         {Case{"select 1 from rdb$database;\nselect 'open from x;", 2}, Case{"select 1;\n\n/* never closed", 3},
          Case{"select \"open;\n", 1}, Case{"select q'(x", 1}}) {
        const TScriptSplit s = SplitFireBirdScript(QString::fromUtf8(c.script));
        EXPECT_FALSE(s.Error.isEmpty()) << c.script;
        EXPECT_EQ(s.ErrorLine, c.line) << c.script;
    }
    EXPECT_TRUE(SplitFireBirdScript("").Items.empty());
    EXPECT_TRUE(SplitFireBirdScript(" ;;\n-- only a comment\n").Items.empty());
}
