// Peak resident memory and time of the tax year window on hostile files and
// pastes, stage by stage: the year's file reader on 64 MiB of blank lines,
// of commas and of one cell; the window opening such a file; a year with
// 10000 payments (the most) opened and one with 100000 refused; 5000 payment
// lines pasted into the settlement tab, beside the floor of any paste
// (reading the same text from the clipboard and splitting it into cells).
// Each stage's own peak is shown beside the empty window's, and the budget
// of 256 MiB.
// Not a test: run it by hand,
//
//   build/bench/qinghe_year_memory

#include "core/batch/CsvText.h"
#include "core/taxyear/YearFile.h"
#include "taxyear/PaymentsModel.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr double BudgetMiB = 256.0;

// The process's peak resident memory so far, in MiB (VmHWM).
double PeakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

void Report(const char *stage, double baseMiB, double seconds, const QString &said = {})
{
    const double peak = PeakMiB();
    std::printf("%-48s %8.1f MiB  %5.2f× budget  %5.1f× empty window  %7.3f s  %s\n", stage, peak,
                peak / BudgetMiB, peak / baseMiB, seconds, said.left(60).toUtf8().constData());
    std::fflush(stdout);
}

// Lets the next stage's peak be its own (Linux: 5 in clear_refs resets VmHWM).
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Seconds(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

bool Write(const QString &path, const std::string &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
            && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

std::string Payments(int count)
{
    std::string text = "年度,2024\n1月,20000\n";
    for (int k = 0; k < count; ++k)
        text += "劳务报酬," + std::to_string(1000 + k) + ",月份,3月\n";
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    TaxYearWindow window;
    window.show();
    QCoreApplication::processEvents();
    const double base = PeakMiB();
    std::printf("%-48s %8.1f MiB\n", "the empty window", base);
    const auto info
            = [&window] { return window.findChild<QLabel *>(QStringLiteral("TxtInfo"))->text(); };

    // The reader alone, on texts of 64 MiB made here (the text itself counts
    // in each peak).
    const std::size_t big = (std::size_t{64} << 20) - 64;
    const std::pair<const char *, char> texts[] = {
            {"reader: 64 MiB of blank lines", '\n'},
            {"reader: 64 MiB of commas", ','},
            {"reader: a 64 MiB cell", '9'},
    };
    for (const auto &[stage, filler] : texts) {
        const std::string text = "年度,2024\n1月,5000" + std::string(big, filler) + "\n";
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        const qinghe::YearFileReading reading = qinghe::ReadYearFile(text, ',', 2026);
        Report(stage, base, Seconds(clock),
               QString::fromStdString(reading.file ? std::string("read")
                                                   : reading.refusal.Chinese()));
    }

    // Through the window: a file of 64 MiB of blank lines, decoded and read.
    const QString blank = folder.filePath(QStringLiteral("blank.csv"));
    if (!Write(blank, "年度,2024\n1月,5000" + std::string(big, '\n')))
        return 1;
    {
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        window.OpenFile(blank);
        Report("window: a file of 64 MiB of blank lines", base, Seconds(clock), info());
    }

    // The settlement's payments: the most the year holds, then ten times more.
    const QString most = folder.filePath(QStringLiteral("most.csv"));
    const QString tooMany = folder.filePath(QStringLiteral("too-many.csv"));
    if (!Write(most, Payments(int(qinghe::MaxPayments))) || !Write(tooMany, Payments(100000)))
        return 1;
    window.findChild<QTabWidget *>(QStringLiteral("TabsYear"))->setCurrentIndex(1);
    for (const auto &[stage, path] : {std::pair{"window: 10000 payments opened", most},
                                      std::pair{"window: 100000 payments refused", tooMany}}) {
        ResetPeak();
        QElapsedTimer clock;
        clock.start();
        window.OpenFile(path);
        QCoreApplication::processEvents(); // shown
        Report(stage, base, Seconds(clock), info());
    }

    // 5000 lines pasted into an empty list, beside the floor of any paste.
    window.OpenFile(folder.filePath(QStringLiteral("none.csv"))); // nothing: the list stays
    window.Settlement()->Payments()->SetPayments({});
    QString lines;
    for (int k = 0; k < 5000; ++k)
        lines += QStringLiteral("稿酬\t%1\t%2月\n").arg(1000 + k).arg(k % 12 + 1);
    QApplication::clipboard()->setText(lines);
    QElapsedTimer floorClock;
    floorClock.start();
    const std::string text = QApplication::clipboard()->text().toStdString();
    const std::size_t cells = qinghe::ParseCsv(text, '\t').size();
    const double floor = Seconds(floorClock);
    auto *grid = window.findChild<QTableView *>(QStringLiteral("GridPayments"));
    grid->setFocus();
    ResetPeak();
    QElapsedTimer clock;
    clock.start();
    QTest::keySequence(grid, QKeySequence::Paste);
    QCoreApplication::processEvents(); // shown
    const double pasted = Seconds(clock);
    Report("settlement: 5000 payment lines pasted", base, pasted,
           QStringLiteral("%1 rows, %2× the floor of reading %3 lines (%4 s)")
                   .arg(window.Settlement()->Payments()->rowCount())
                   .arg(pasted / floor, 0, 'f', 1)
                   .arg(cells)
                   .arg(floor, 0, 'f', 4));
    return 0;
}
