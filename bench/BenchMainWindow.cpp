// The main window's redraw, the list switch and opening the preview, on real widgets (the offscreen platform unless one
// is set), with the full offer list in memory. The "+paint" figures include the paint that the redraw causes.

#include "bench/support/BenchFiles.h"
#include "bench/support/FullOfferList.h"
#include "model/ListFile.h"
#include "model/ListFileReader.h"
#include "tests/support/Seams.h"
#include "ui/dialogs/PreviewWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/qt/Look.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <array>
#include <benchmark/benchmark.h>
#include <memory>

namespace pkw::bench {
namespace {

// Counts the paint events that reach the window's widgets, to show that the painted figures really paint.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    long paints = 0;
};

// Lists 1 and 2 on disk, both full, list 1 in memory, and the main window shown.
struct ShownWindow {
    Model model;
    test::QuietMessages messages;
    test::FixedPicker picker{""};
    RememberingPicker remembering{picker};
    Environment env;
    std::unique_ptr<MainWindow> window;
    PaintCounter counter;

    ShownWindow() {
        env.ProgramDir = WorkDirectory("window");
        for (int n : {1, 2}) {
            WriteOfferList(ListFilePath(env.ProgramDir, n), FullOfferList(env.ProgramDir + "mirc.ini", n));
        }
        model.List = ReadOfferList(ListFilePath(env.ProgramDir, 1), model.List.Settings).list;
        model.StoredList = model.List; // as start-up leaves it: nothing to save before a switch
        window = std::make_unique<MainWindow>(model, env, messages, remembering);
        window->ResetToListOne();
        window->show();
        QCoreApplication::processEvents();
        qApp->installEventFilter(&counter);
    }

    // The Offer List menu's item n, as a click on it would trigger it.
    QAction* ListItem(int n) {
        QAction*& item = listItems[static_cast<std::size_t>(n)];
        if (item == nullptr) {
            item = window->findChild<QAction*>(QStringLiteral("PkwCheck") + QString::number(n));
        }
        return item;
    }
    std::array<QAction*, kListCount + 1> listItems{};
};

// Made on first use and taken down in main, while the application still exists.
std::unique_ptr<ShownWindow> shownWindow;

ShownWindow& Shown() {
    if (!shownWindow) {
        shownWindow = std::make_unique<ShownWindow>();
    }
    return *shownWindow;
}

void ReportPaints(benchmark::State& state, long paintsBefore) {
    state.counters["paints_per_iteration"] = benchmark::Counter(
        static_cast<double>(Shown().counter.paints - paintsBefore) / static_cast<double>(state.iterations()));
}

// What selecting a pack does: the current pack changes and the whole window is redrawn from the model. Each
// redraw shows another pack's 22 files.
void RefreshView(benchmark::State& state, bool paint) {
    ShownWindow& shown = Shown();
    const long paintsBefore = shown.counter.paints;
    int pack = 1;
    for (auto _ : state) {
        pack = pack % kPackCount + 1;
        shown.model.CurrentPack = pack;
        shown.window->RefreshView();
        if (paint) {
            QCoreApplication::processEvents();
        }
    }
    ReportPaints(state, paintsBefore);
}

// The Offer List menu between lists 1 and 2: reads the list file, redraws, and shows "Loaded..." (answered).
void SwitchList(benchmark::State& state, bool paint) {
    ShownWindow& shown = Shown();
    const long paintsBefore = shown.counter.paints;
    int list = 1;
    for (auto _ : state) {
        list = list == 1 ? 2 : 1;
        shown.ListItem(list)->trigger();
        if (paint) {
            QCoreApplication::processEvents();
        }
        if (shown.model.CurrentList != list) {
            state.SkipWithError("the list was not switched");
            break;
        }
    }
    ReportPaints(state, paintsBefore);
}

// Preview What Other Users Receive for the full list, as the menu item opens it: every line measured and each part's
// verdicts for the four server kinds, the window made, shown and painted, then closed.
void OpenPreview(benchmark::State& state) {
    ShownWindow& shown = Shown();
    for (auto _ : state) {
        PreviewWindow preview(shown.model.List, shown.env, shown.window.get());
        preview.show();
        QCoreApplication::processEvents();
        preview.close();
    }
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("window/open-preview", OpenPreview)->UseRealTime()->Unit(benchmark::kMillisecond);
    for (bool paint : {false, true}) {
        const std::string suffix = paint ? "+paint" : "";
        benchmark::RegisterBenchmark(("window/refresh-view" + suffix).c_str(),
                                     [paint](benchmark::State& state) { RefreshView(state, paint); })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("window/switch-list" + suffix).c_str(),
                                     [paint](benchmark::State& state) { SwitchList(state, paint); })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace

void CloseShownWindow() {
    shownWindow.reset();
}

} // namespace pkw::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    pkw::qt::ApplyLook(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pkw::bench::CloseShownWindow();
    return 0;
}
