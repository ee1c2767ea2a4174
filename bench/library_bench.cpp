// Speed of the template library: loading the tree and opening a template.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target library_bench
//   build-release/bench/library_bench
//
// BM_LoadTemplateTree: 5,000 templates in 200 categories read from the database, built
// into nodes and put into a tree widget (target under 300 ms). BM_OpenTemplatePage: a
// template of 200 elements read from its rows, decoded, loaded onto a new page, its
// settings and its elements' bindings applied (target under 150 ms).
#include "app/library/TemplateRunSettings.h"
#include "app/library/TemplateTreeItems.h"
#include "app/library/TemplateTreeRows.h"
#include "bench/BenchHome.h"

#include "elements/page/EditPanels.h"
#include "elements/page/TemplateLoader.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/settings/CommonState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdlib>

namespace {

// With 5,000 templates spread by remainder, each of the 200 categories gets exactly 25.
constexpr int kCategories = 200;
constexpr int kTemplates = 5000;
constexpr int kElements = 200;

// Pads n with zeros to 30 digits, so a two-letter prefix gives a 32-character id: Id("CA", 7) is
// CA, 29 zeros and a 7. FillLibrary's SQL builds the same form with lpad; the two must stay alike,
// or templates would name parents that don't exist.
QString Id(const char* prefix, int n) {
    return QStringLiteral("%1%2").arg(QLatin1StringView(prefix)).arg(n, 30, 10, QLatin1Char('0'));
}

void FillLibrary() {
    RunSqlCommitted("delete from PP_List");
    RunSqlCommitted("delete from PP_Items");
    // The root takes ID 1, so the categories below start at c + 2 and run from 2 to 201.
    RunSqlCommitted(
        "insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) values (1, 'ROOT', 'RPNULL', '全部模板', ?)", {AppId});
    for (int c = 0; c < kCategories; ++c)
        RunSqlCommitted("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) values (?, ?, 'ROOT', ?, ?)",
                        {c + 2, Id("CA", c), QStringLiteral("快递分类%1").arg(c), AppId});
    // One block loops inside the database engine, which spares 5,000 separate statements and
    // commits. Template i goes under category i mod 200: i = 437 becomes ID 438 with category 37
    // as its parent.
    RunSqlCommitted(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                   "insert into PP_Items (ID, MD5, INNERID, PARAID, TITLE, ITEMTYPE, APPID) values "
                                   "(:i + 1, 'M', 'TP' || lpad(:i, 30, '0'), 'CA' || lpad(mod(:i, %2), 30, '0'), "
                                   "'韵达快递面单' || :i, 0, %3); i = i + 1; end end")
                        .arg(kTemplates)
                        .arg(kCategories)
                        .arg(AppId));
}

// Must run after FillLibrary, which empties PP_Items and would delete the row added here. The
// row's ID, 999999, stays clear of the 1 to 5000 used there.
void FillTemplate() {
    QString elements;
    QString settings =
        QStringLiteral("<?xml version=\"1.0\"?><Root><REALWIDTH VALUE=\"100\"/><REALHEIGHT VALUE=\"150\"/>");
    for (int i = 0; i < kElements; ++i) {
        // The index as 32 upper-case hex digits: i = 171 ends in AB. The same id goes into the
        // element's ControlId and into the name of its binding setting, which ties the two
        // together.
        const QString id = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper();
        // Odd indexes make edits and even ones labels, 100 of each. The parentheses let both arg
        // calls apply to whichever text was chosen.
        elements +=
            (i % 2 ? QStringLiteral("<TKIVOEdit TYPE=\"CLASS\"><ControlId VALUE=\"%1\" TYPE=\"CHAR\"/><Left "
                                    "VALUE=\"%2\" TYPE=\"NUM\"/></TKIVOEdit>")
                   : QStringLiteral("<TKIVOLabel TYPE=\"CLASS\"><ControlId VALUE=\"%1\" TYPE=\"CHAR\"/><LableCaption "
                                    "VALUE=\"收件人\" TYPE=\"CHAR\"/><Left VALUE=\"%2\" TYPE=\"NUM\"/></TKIVOLabel>"))
                .arg(id)
                .arg(i % 400);
        settings += QStringLiteral("<KIVODATABIND_%1DATABINDTYPE VALUE=\"-1\"/>").arg(id);
    }
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><Root><TEditPanels TYPE=\"CLASS\">") + elements +
                        QStringLiteral("</TEditPanels></Root>");
    settings += QStringLiteral("</Root>");
    RunSqlCommitted("delete from PP_CustomData");
    // Both texts are stored Base64-encoded because BM_OpenTemplatePage decodes them after reading;
    // the INNERID BIG is the key it looks up in both tables.
    RunSqlCommitted(
        "insert into PP_Items (ID, MD5, INNERID, PARAID, TITLE, ITEMTYPE, APPID, RPDATA) values "
        "(999999, 'M', 'BIG', 'ROOT', 'big', 0, ?, ?)",
        {AppId, SafeBase64EncodeText(xml)});
    RunSqlCommitted("insert into PP_CustomData (ID, INNERID, CUSTOMDATA) values (1, 'BIG', ?)",
                    {SafeBase64EncodeText(settings)});
}

// The widget is built and destroyed inside the timed loop, so its teardown counts too. It is never
// shown, so no painting is measured.
void BM_LoadTemplateTree(benchmark::State& state) {
    for (auto _ : state) {
        QTreeWidget widget;
        const TTemplateTree tree = BuildTemplateTree(ReadTemplateTreeRows());
        const auto items = FillTemplateTreeWidget(widget, tree);
        widget.expandAll();
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_LoadTemplateTree)->Unit(benchmark::kMillisecond);

void BM_OpenTemplatePage(benchmark::State& state) {
    QScrollArea host;
    QObject owner;
    for (auto _ : state) {
        // Firebird folds unquoted names to upper case, so the column selected as RPData is found
        // as RPDATA.
        OpenSqlText(TemplateStoreQuery.get(),
                    "select ID, InnerID, RPData, ITEMTYPE, APPID from PP_Items where InnerID = ?",
                    {QStringLiteral("BIG")});
        const QString xml = SafeBase64DecodeText(TemplateStoreQuery->FieldByName("RPDATA").AsString());
        auto page = std::make_unique<TEditPanels>(&host);
        const TTemplateLoadResult loaded = LoadTemplateIntoPage(*page, xml);
        OpenSqlText(TemplateReadQuery.get(), "select  InnerID, CustomData from PP_CustomData where InnerID = ?",
                    {QStringLiteral("BIG")});
        const QString settings = SafeBase64DecodeText(TemplateReadQuery->FieldByName("CUSTOMDATA").AsString());
        ApplyRunSettingsToPage(ReadTemplateRunSettings(settings, &owner), *page);
        benchmark::DoNotOptimize(ApplyElementBindings(settings, &owner));
        // Guards the figure: a page that loaded fewer elements would look faster than it is.
        if (loaded.Elements.size() != kElements) state.SkipWithError("elements missing");
        // Destroying the page is left out of the time, and doing it every round keeps old pages
        // from piling up under host.
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTemplatePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that it is destroyed last, after the database inside its directory has
    // been closed.
    TBenchHome home;
    // The final 0 keeps a platform the caller has already set. This has to precede QApplication,
    // which picks its platform plugin when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    OpenFireBirdDb(home.path() + QStringLiteral("/KIVO_DATA3.FDB"));
    FillLibrary();
    FillTemplate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
