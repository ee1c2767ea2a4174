// Typing in the search bar over 100,000 records: each keystroke followed by Enter, as a
// user narrows a search, runs the bar's whole search (conditions on every text field,
// filter with pinyin initials, footer totals, the grid's view reset). Target: every
// keystroke under 50 ms. The counters give the mean, the 99th percentile and the slowest
// keystroke (wall clock), and the slowest in processor time of the main thread.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target searchedit_bench -j4
//   QT_QPA_PLATFORM=offscreen ./build-release/bench/searchedit_bench
//
// With KIVO_BENCH_VERBOSE set it also prints three rounds of the typing, keystroke by
// keystroke.
#include "bench/BenchHome.h"
#include "foundation/controls/edits/CustomDropEdit.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/lookup/OrvoSqlDbSearch.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kRows = 100000;

// A list form: goods with a name, an address and a code, 100,000 of them, the same
// every run.
struct ListForm {
    TOrvoDataSet ds;
    TOrvoDbGrid grid;
    TOrvoSqlDbSearch bar;

    ListForm() {
        static const QString pool = QStringLiteral(
            "张王李赵刘陈杨黄周吴徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程"
            "苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝"
            "明华国建文平志伟东海强晓生光林小民永杰军金健一忠洪江福祥中正振");
        static const QStringList cities = {"北京市朝阳区", "上海市浦东新区", "广州市天河区",   "深圳市南山区",
                                           "杭州市西湖区", "成都市武侯区",   "张家口市桥东区", "武汉市洪山区"};
        std::mt19937 random(20150627);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(pool.size()) - 1);
        std::uniform_int_distribution<int> length(2, 3);
        ds.SetFieldDefs({{"ID", ftInteger},
                         {"NAME", ftWideString, 20},
                         {"ADDR", ftString, 60},
                         {"CODE", ftString, 16},
                         {"QTY", ftInteger}});
        ds.Open();
        {
            TOrvoControlsLock lock(ds);
            for (int i = 0; i < kRows; ++i) {
                QString name;
                for (int n = length(random); n > 0; --n) name += pool[pick(random)];
                const QString addr =
                    cities[static_cast<int>(random() % cities.size())] + QString::number(random() % 999) + "号";
                ds.AppendRow(
                    {i, name, addr, QStringLiteral("G%1").arg(i, 6, 10, QChar('0')), static_cast<int>(random() % 100)});
            }
        }
        ds.First();
        grid.resize(900, 600);
        grid.SetShowFooter(true);
        grid.SetDataSet(&ds);
        grid.show();
        bar.SetDbGrid(&grid);
    }

    // Idle time: events are processed until the bar has prepared the next search (or a
    // second has passed). Answers the milliseconds it took.
    double Idle() {
        QElapsedTimer timer;
        timer.start();
        while (bar.PreparingSearch() && timer.elapsed() < 1000) QApplication::processEvents();
        QApplication::processEvents();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }

    // One keystroke: the edit's text becomes text, then Enter. Answers its wall-clock
    // milliseconds, and in *cpuMs the main thread's processor time (which leaves out the
    // moments a busy machine gave the processor to someone else).
    double Keystroke(const QString& text, double* cpuMs = nullptr) {
        const double cpuStart = ThreadCpuMs();
        QElapsedTimer timer;
        timer.start();
        bar.Edit()->setText(text);
        bar.SearchKeyDown(Qt::Key_Return);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (cpuMs) *cpuMs = ThreadCpuMs() - cpuStart;
        QApplication::processEvents();  // the grid repaints between keystrokes, untimed
        return ms;
    }

    static double ThreadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }
};

ListForm* form = nullptr;

// Narrowing by pinyin initials, backing out, then by characters, and a text that no
// record holds (every record then goes through every field's initials).
const QStringList kTyping = {"z", "zs", "z", "", "张", "张三", "张", "", "q", "qx", "qxy", ""};

void BM_SearchKeystrokes(benchmark::State& state) {
    std::vector<double> wall;
    double slowestCpu = 0;
    for (auto _ : state) {
        double sum = 0;
        for (const QString& text : kTyping) {
            double cpu = 0;
            const double ms = form->Keystroke(text, &cpu);
            wall.push_back(ms);
            slowestCpu = std::max(slowestCpu, cpu);
            sum += ms;
        }
        state.SetIterationTime(sum / 1000.0 / static_cast<double>(kTyping.size()));
    }
    if (wall.empty()) return;
    std::sort(wall.begin(), wall.end());
    double total = 0;
    for (double ms : wall) total += ms;
    state.counters["mean_ms"] = total / static_cast<double>(wall.size());
    state.counters["p99_ms"] = wall[wall.size() * 99 / 100];
    state.counters["max_ms"] = wall.back();
    state.counters["max_cpu_ms"] = slowestCpu;
}
BENCHMARK(BM_SearchKeystrokes)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!home.isValid()) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto owned = std::make_unique<ListForm>();
    form = owned.get();
    // The first keystroke after loading, once the bar had its idle moments to prepare
    // the initials, and (on a second form) straight after loading, when the search
    // computes them itself.
    const double idle = form->Idle();
    const double first = form->Keystroke("z");
    form->Keystroke("");
    {
        ListForm cold;
        const double coldFirst = cold.Keystroke("z");
        std::printf("first keystroke after loading: %.1f ms after %.0f ms of idle preparation; %.1f ms with none\n",
                    first, idle, coldFirst);
    }
    if (qEnvironmentVariableIsSet("KIVO_BENCH_VERBOSE"))
        for (int round = 0; round < 3; ++round)
            for (const QString& text : kTyping)
                std::printf("  [%s] %.1f ms\n", text.toUtf8().constData(), form->Keystroke(text));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form = nullptr;
    owned.reset();
    return 0;
}
