// The headline run: 快速连续打印 in the main window over 10,000 bound rows of a CSV file,
// a 100 x 60 mm label a page (two text entries and a Code 128 barcode with its text, all
// three bound to columns), on the tests' private CUPS PDF queue, from the click until
// the spooler holds the job and every page's print record and history row is stored.
// The operator's go-ahead before each row is answered at once. Reports the run's time
// and the peak resident memory (VmHWM) of the process before and after the run.
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_SANITIZE=OFF -DKIVO_BENCH=ON
//   cmake --build build-rel --target continuousrun_bench && build-rel/bench/continuousrun_bench
// --rows=N changes the number of rows.
#include "bench/BenchHome.h"
#include "bench/BenchStatus.h"
#include "printing/support/CupsFixture.h"

#include "app/library/LibraryTestDb.h"

#include "app/bounddata/BoundDataControls.h"
#include "app/bounddata/BoundDataPanel.h"
#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"

#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/HeapTuning.h"
#include "printing/PrintEngine.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/options/PrintEngineOptions.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRadioButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

int g_rows = 10000;
std::unique_ptr<kivo_test::CupsFixture> g_cups;

using bench_status::StatusKb;

// Answers every box with its default button (the go-ahead is Yes) without keeping what
// was asked, and confirms the print-range dialog from the first row.
class GoAheadBoxes : public TRecordingMessageBoxBackend {
public:
    int MessageBox(QWidget*, const QString& text, const QString&, unsigned flags) override {
        // Anything but the go-ahead is worth seeing.
        if ((flags & MB_TYPEMASK) != MB_YESNO) std::fprintf(stderr, "box: %s\n", text.toLocal8Bit().constData());
        return MessageBoxDefaultAnswer(flags);
    }
    int ExecDialog(QDialog& dialog) override {
        if (auto* range = dynamic_cast<TFrmPrintType*>(&dialog)) {
            range->XRadioButton1->setChecked(true);
            range->cySpeedButton1->click();
            return range->result();
        }
        return TRecordingMessageBoxBackend::ExecDialog(dialog);
    }
};

struct LabelTexts {
    QString Xml;
    QString NameId, AddressId, BarcodeId;
};

// The label as the designer makes it: 100 x 60 mm at 96 dpi.
LabelTexts LabelXml() {
    DesignerModeFlag = true;
    LabelTexts out;
    {
        QScrollArea host;
        TEditPanels page(&host);
        page.SetTitle(QStringLiteral("快递标签"));
        auto make = [&](const char* cls, QRect r) {
            QWidget* w = CreateElementByClassName(QString::fromLatin1(cls), page.DesignPanel());
            w->setGeometry(r);
            return w;
        };
        auto* name = static_cast<TKIVOEdit*>(make("TKIVOEdit", QRect(12, 10, 340, 26)));
        queryFace<IKIVODBStore>(name->GetDesign())->SetDbStoreFlag(1);
        auto* address = static_cast<TKIVOEdit*>(make("TKIVOEdit", QRect(12, 42, 340, 26)));
        queryFace<IKIVODBStore>(address->GetDesign())->SetDbStoreFlag(2);
        auto* barcode = static_cast<TKivo1dCode*>(make("TKivo1dCode", QRect(30, 90, 300, 110)));
        dynamic_cast<TPBarCodeDesigned*>(barcode->DesignObject())->SetBarCode1DType(bcCode128B);
        out.Xml = BuildTemplateXml(page);
        out.NameId = name->GetID();
        out.AddressId = address->GetID();
        out.BarcodeId = barcode->GetID();
    }
    DesignerModeFlag = false;
    return out;
}

// The rows, the source definition, the template bound to it, and the window showing it.
std::unique_ptr<TFrmMain> OpenLabelWindow(const QString& folder) {
    QByteArray csv = "单号,收件人,地址\r\n";
    for (int i = 1; i <= g_rows; ++i)
        csv += QStringLiteral("KV%1,收件人: 张三 第%2号,上海市浦东新区世纪大道%2号\r\n")
                   .arg(i, 10, 10, QChar('0'))
                   .arg(i)
                   .toUtf8();
    const QString file = folder + QStringLiteral("/orders.csv");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(csv) != csv.size()) return nullptr;
    out.close();

    auto window = std::make_unique<TFrmMain>();
    if (!window->FormCreate()) {
        std::fprintf(stderr, "the main window did not start\n");
        return nullptr;
    }
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData", "PP_PrintHistory", "PP_EXT_BARCODE",
                              "PP_PrintDataChache", "PP_DataBind"})
        if (!RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table)))) return nullptr;
    QString source;
    if (AddDataBind(QStringLiteral("订单"), file, dbtCsv, &source) != TDataBindResult::Done) return nullptr;
    const LabelTexts texts = LabelXml();
    QList<QPair<QString, QString>> pairs = {{"REALWIDTH", "100"},      {"REALHEIGHT", "60"}, {"PRINTLEFT", "0"},
                                            {"PRINTTOP", "0"},         {"REALTYPE", "1"},    {"PrintPaperWidth", "100"},
                                            {"PrintPaperHeight", "60"}};
    const QList<QPair<QString, QString>> columns = {{texts.NameId, QStringLiteral("收件人")},
                                                    {texts.AddressId, QStringLiteral("地址")},
                                                    {texts.BarcodeId, QStringLiteral("单号")}};
    for (const auto& [id, column] : columns) {
        pairs.append({DataBindKey(id, "DataBindType"), "2"});
        pairs.append({DataBindKey(id, "DataBindName"), source});
        pairs.append({DataBindKey(id, "DataBindTable"), "orders"});
        pairs.append({DataBindKey(id, "DataBindHelpName"), column});
    }
    library_test::AddCategory(1, "R1", "RPNULL", "全部模板");
    library_test::AddTemplate(2, "00112233445566778899AABBCCDDEEFF", "R1", "快递标签", texts.Xml,
                              library_test::SettingsXml(pairs));
    window->LoadTemplateTree();
    TCustomOrvoMemoryData* data = window->BoundDataControls->Panel().OpenData();
    if (!window->Opener->CurrentPage || !data || data->VisibleRecordCount() != g_rows) {
        std::fprintf(stderr, "%s\n", window->XMemo1->toPlainText().toLocal8Bit().constData());
        return nullptr;
    }
    return window;
}

qint64 Rows(const char* table) {
    auto q = NewFireBirdQuery();
    qint64 n = -1;
    if (OpenSqlText(q.get(), QStringLiteral("select count(*) from %1").arg(QLatin1StringView(table))))
        n = q->Field(0).AsString().toLongLong();
    FreeFireBirdQuery(q);
    return n;
}

void BM_ContinuousRunOfBoundRows(benchmark::State& state) {
    QTemporaryDir folder;
    auto window = OpenLabelWindow(folder.path());
    if (!window) {
        state.SkipWithError("the bound label could not be opened");
        return;
    }
    InstallPrintEngine();
    AutoPaperFeed = true;
    double seconds = 0, hwmBefore = 0, hwmAfter = 0;
    qint64 history = 0, records = 0;
    for (auto _ : state) {
        hwmBefore = StatusKb("VmHWM");
        QElapsedTimer clock;
        clock.start();
        window->SpeedButton2->click();
        seconds = clock.elapsed() / 1000.0;
        hwmAfter = StatusKb("VmHWM");
        history = Rows("PP_PrintHistory");
        records = Rows("PP_EXT_BARCODE");
    }
    if (history != g_rows || records != g_rows) state.SkipWithError("not every page has its rows");
    state.counters["rows"] = g_rows;
    state.counters["run_s"] = seconds;
    state.counters["ms_per_row"] = seconds * 1000 / g_rows;
    state.counters["VmHWM_before_MB"] = hwmBefore / 1024;
    state.counters["VmHWM_after_MB"] = hwmAfter / 1024;
    state.counters["history_rows"] = double(history);
}
BENCHMARK(BM_ContinuousRunOfBoundRows)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    TuneHeapForPrintRuns();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--rows=", 7) == 0) g_rows = std::max(1, std::atoi(argv[i] + 7));
    TBenchHome home;
    setenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit().constData(), 1);
    setenv("TZ", ":/etc/localtime", 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    SetMessageBoxBackend(std::make_unique<GoAheadBoxes>());
    QString error;
    g_cups = kivo_test::CupsFixture::Start(&error);
    if (!g_cups) {
        std::fprintf(stderr, "no spooler: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    g_cups.reset();
    return 0;
}
