// Through the real widgets: the main window up to its first frame, a change of
// income type, and one calculation on each panel, each up to the repaint it
// causes. The window benchmark's floor is the least a Qt Widgets program
// shows; a change of type is paired with a change to the blank panel, a
// calculation with writing its amount into the field. `frames` is the
// subject's time in frames of 16 ms.

#include "Paired.h"
#include "shell/UMainForm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr double FrameSeconds = 0.016;

// Counts the paint events that reach the widgets of one window, so that each
// measured step provably ends with its repaint.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    /// Starts counting afresh, in `window` only.
    void watch(const QWidget *window)
    {
        target = window;
        paints = 0;
    }
    int count() const { return paints; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == target)
            ++paints;
        return false;
    }

private:
    const QWidget *target = nullptr;
    int paints = 0;
};

// Processes events until the watched window has painted (at most a second).
bool ProcessUntilPainted(const PaintCounter &counter)
{
    const auto deadline = bench::Clock::now() + std::chrono::seconds(1);
    while (counter.count() == 0) {
        if (bench::Clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

void ReportFrames(benchmark::State &state)
{
    if (state.counters.count("subject_ms"))
        state.counters["frames"] = state.counters["subject_ms"] / (FrameSeconds * 1e3);
}

// ---- The main window, from construction to its first frame ------------------

void MainWindow_vs_bare_window(benchmark::State &state)
{
    PaintCounter counter;
    bool painted = true;
    // Closing a window is not part of showing it: it is left out of the time.
    const auto showAndPaint = [&](auto makeWindow) {
        return [&, makeWindow] {
            const auto start = bench::Clock::now();
            std::unique_ptr<QWidget> window = makeWindow();
            counter.watch(window.get());
            window->show();
            painted = ProcessUntilPainted(counter) && painted;
            const auto seconds = std::chrono::duration<double>(bench::Clock::now() - start).count();
            window.reset();
            QCoreApplication::processEvents();
            return seconds;
        };
    };
    const auto mainWindow = showAndPaint([] { return std::unique_ptr<QWidget>(new TFrmMain); });
    const auto bareWindow = showAndPaint([] {
        auto window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("qt_floor 0"), window.get()));
        window->resize(472, 546);
        return std::unique_ptr<QWidget>(std::move(window));
    });
    // The first window of a process also loads the fonts, the style and the
    // platform's resources; that belongs to the start-up measurement, not here.
    mainWindow();
    bareWindow();
    bench::RunPairedTimed(state, 1, mainWindow, bareWindow, bench::Milliseconds);
    if (!painted)
        state.SkipWithError("a window was not painted within a second");
    ReportFrames(state);
}
BENCHMARK(MainWindow_vs_bare_window)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- One change of income type ---------------------------------------------

constexpr int RowCount = 16;
constexpr int BlankRow = 3; // a separator: the blank panel
constexpr int OtherBlankRow = 8;

struct ShownWindow {
    ShownWindow()
    {
        counter.watch(&window);
        window.show();
        ProcessUntilPainted(counter);
        types = window.findChild<QComboBox *>(QStringLiteral("CmbType"));
    }
    // Chooses `row` and lets the window repaint; false when it did not.
    bool choose(int row)
    {
        counter.watch(&window);
        types->setCurrentIndex(row);
        return ProcessUntilPainted(counter);
    }

    PaintCounter counter;
    TFrmMain window;
    QComboBox *types = nullptr;
};

// From the wage panel (the first row, or the second for the first) to `row`,
// against from the same panel to the blank one. Going back is not timed.
void RowSwitch_vs_blank(benchmark::State &state)
{
    const int row = static_cast<int>(state.range(0));
    const int from = row == 0 ? 1 : 0;
    const int blank = row == BlankRow ? OtherBlankRow : BlankRow;
    ShownWindow shown;
    bool painted = true;
    const auto timedSwitch = [&](int target) {
        return [&, target] {
            painted = shown.choose(from) && painted;
            return bench::Timed([&] { painted = shown.choose(target) && painted; });
        };
    };
    bench::RunPairedTimed(state, 1, timedSwitch(row), timedSwitch(blank), bench::Milliseconds);
    if (!painted)
        state.SkipWithError("the window was not repainted within a second");
    ReportFrames(state);
}
BENCHMARK(RowSwitch_vs_blank)
        ->DenseRange(0, RowCount - 1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

// ---- One calculation on each panel -----------------------------------------

struct Input {
    const char *edit;
    const char *first; // amounts typed in turn, so that every result changes
    const char *second;
};

struct Calculation {
    int row;
    std::vector<Input> inputs;
};

// Amounts away from the bonus blind zones: the calculation shows no warning box.
const std::vector<Calculation> &Calculations()
{
    static const std::vector<Calculation> all = {
            {0, {{"EditIncome", "10000", "12345.67"}}},
            {1, {{"EditIncome", "12000", "30000"}}},
            {2, {{"EditYear", "12000", "30000"}, {"EditSalary", "8000", "8000"}}},
            {4, {{"EditIncome", "5000", "30000.5"}}},
            {5, {{"EditIncome", "5000", "30000.5"}}},
            {6, {{"EditIncome", "5000", "30000.5"}}},
            {7, {{"EditIncome", "5000", "30000.5"}}},
            {9, {{"EditIncome", "5000", "30000.5"}}},
            {10, {{"EditIncome", "50000", "300000.5"}}},
            {11, {{"EditIncome", "50000", "300000.5"}}},
            {13, {{"EditIncome", "5000", "30000.5"}}},
            {14, {{"EditIncome", "5000", "30000.5"}}},
            {15, {{"EditIncome", "5000", "30000.5"}}},
    };
    return all;
}

// Types the amounts in turn (the change handlers run), then, for the subject
// only, presses 开始计算; either way up to the repaint.
void Calculation_vs_typing(benchmark::State &state)
{
    const int row = static_cast<int>(state.range(0));
    const auto found = std::find_if(Calculations().begin(), Calculations().end(),
                                    [row](const Calculation &c) { return c.row == row; });
    if (found == Calculations().end()) {
        state.SkipWithError("no calculator on this row");
        return;
    }
    const Calculation &calculation = *found;
    ShownWindow shown;
    bool painted = shown.choose(calculation.row);
    QWidget *panel = shown.window.CurrentFrame();
    auto *button = panel->findChild<QPushButton *>(QStringLiteral("BtnCalc"));
    std::vector<std::pair<QLineEdit *, const Input *>> edits;
    for (const Input &input : calculation.inputs)
        edits.emplace_back(panel->findChild<QLineEdit *>(QString::fromLatin1(input.edit)), &input);
    for (const auto &edit : edits) {
        if (!edit.first || !button) {
            state.SkipWithError("the panel lacks a field or its button");
            return;
        }
    }
    bool second = false;
    const auto step = [&](bool calculate) {
        return [&, calculate] {
            second = !second;
            shown.counter.watch(&shown.window);
            for (const auto &[edit, input] : edits)
                edit->setText(QString::fromLatin1(second ? input->second : input->first));
            if (calculate)
                button->click();
            painted = ProcessUntilPainted(shown.counter) && painted;
        };
    };
    bench::RunPaired(state, 1, step(true), step(false), bench::Milliseconds);
    if (!painted)
        state.SkipWithError("the window was not repainted within a second");
    ReportFrames(state);
}
BENCHMARK(Calculation_vs_typing)
        ->ArgsProduct({{0, 1, 2, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15}})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

} // namespace
