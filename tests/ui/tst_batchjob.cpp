// The batch window's computing: a large payroll register computed in slices
// between window events, its two passes (every row planned, then every row
// calculated) on one progress bar; an edit while it runs starting it again
// cleanly; and only a change of what is computed (the rows, the year, the
// kind, a choice) computing again, never what the view alone does.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "PayrollRows.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"
#include "core/payroll/PayrollStream.h"
#include "core/payroll/Register.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace fixture;
using payroll::CoreRows;
using payroll::KindRow;

namespace {

// Rows a slice, so that a table of a few thousand rows goes by in many.
constexpr std::size_t SliceRows = 400;

const int RegisterRow = KindRow(qinghe::PayrollKind::Register);

// A register of `employees` employees, months 1 to 12, the employees
// interleaved month by month as a payroll export has them; every 97th
// employee's June cannot be read, which stops their later months.
QString LargeRegister(int employees)
{
    QString text = QStringLiteral("工号\t姓名\t月份\t本期收入\t五险一金\t专项附加扣除\n");
    for (int month = 1; month <= 12; ++month) {
        for (int e = 0; e < employees; ++e) {
            const QString income = e % 97 == 0 && month == 6
                    ? QStringLiteral("一万")
                    : QString::number(5000 + (e * 7919 + month * 131) % 60000);
            text += QStringLiteral("E%1\t员工%1\t%2\t%3\t%4\t%5\n")
                            .arg(e)
                            .arg(month)
                            .arg(income)
                            .arg(500 + (e * 31) % 3000)
                            .arg((e % 4) * 1000);
        }
    }
    return text;
}

// One report of the job's progress, with what the window showed then.
struct Report {
    int done = 0;
    int total = 0;
    int bar = 0;
    bool barShown = false;
    QString status;
};

} // namespace

class TestBatchJob : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void largeRegisterIsComputedInSlices();
    void editDuringTheJobStartsItAgain_data();
    void editDuringTheJobStartsItAgain();
    void onlyWhatIsComputedComputesAgain_data();
    void onlyWhatIsComputedComputesAgain();

private:
    QTableView *grid() const { return Child<QTableView>(window.get(), "GridBatch"); }
    void paste(const QString &text);
    void chooseYear(int year);

    std::unique_ptr<TFrmBatch> window;
};

void TestBatchJob::init()
{
    window = std::make_unique<TFrmBatch>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
}

void TestBatchJob::cleanup()
{
    window.reset();
}

void TestBatchJob::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(window.get(), "BtnPaste");
}

void TestBatchJob::chooseYear(int year)
{
    Choice(window.get(), "CmbBatchYear")->setCurrentText(QStringLiteral("%1年").arg(year));
}

void TestBatchJob::largeRegisterIsComputedInSlices()
{
    chooseYear(2024);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(RegisterRow);
    const QString text = LargeRegister(250);
    const std::vector<qinghe::CsvRow> table = qinghe::ParseCsv(text.toStdString(), '\t');
    const int rows = static_cast<int>(table.size()) - 1;

    BatchModel *model = window->Model();
    model->SetSliceRows(SliceRows);
    auto *bar = Child<QProgressBar>(window.get(), "ProgressBar");
    QLabel *status = Label(window.get(), "TxtStatus");
    std::vector<Report> reports;
    connect(model, &BatchModel::Progress, this, [&](int done, int total) {
        reports.push_back({done, total, bar->value(), bar->isVisible(), status->text()});
    });
    QSignalSpy computed(model, &BatchModel::Computed);
    // A window event that comes while the rows are computed is answered then.
    bool answeredWhileBusy = false;
    QTimer::singleShot(0, this, [&] { answeredWhileBusy = model->IsBusy(); });
    paste(text);

    QVERIFY(model->IsBusy());
    QVERIFY(bar->isVisible());
    QCOMPARE(model->rowCount(), 0); // the table before is let go at once
    QVERIFY(!Button(window.get(), "BtnSave")->isEnabled());
    QTRY_VERIFY(!model->IsBusy());
    QVERIFY(answeredWhileBusy);
    QCOMPARE(computed.count(), 1);

    // Both passes on one bar: the reports count every row twice, each more
    // than the one before, the bar where the report was, the status saying
    // which pass; the last has all of them, and the bar is gone.
    QCOMPARE_GE(reports.size(), 2 * static_cast<std::size_t>(rows) / SliceRows);
    bool firstPassSeen = false;
    bool secondPassSeen = false;
    for (std::size_t k = 0; k < reports.size(); ++k) {
        const Report &r = reports[k];
        QCOMPARE(r.total, 2 * rows);
        if (k > 0)
            QCOMPARE_GT(r.done, reports[k - 1].done);
        if (r.done >= r.total)
            continue;
        QVERIFY(r.barShown);
        QCOMPARE(r.bar, r.done);
        const bool second = r.done >= rows;
        QCOMPARE(r.status,
                 QStringLiteral("正在计算（第 %1 遍，共 2 遍）：%2 / %3 行")
                         .arg(second ? 2 : 1)
                         .arg(second ? r.done - rows : r.done)
                         .arg(rows));
        firstPassSeen = firstPassSeen || !second;
        secondPassSeen = secondPassSeen || (second && r.done > rows);
    }
    QVERIFY(firstPassSeen);
    QVERIFY(secondPassSeen);
    QCOMPARE(reports.back().done, 2 * rows);
    QVERIFY(!bar->isVisible());

    // The table is the core's, computed whole.
    QCOMPARE(model->TableTexts(), CoreRows(2024, qinghe::PayrollKind::Register, table));
    QCOMPARE(model->BatchRows(), rows);
    QCOMPARE(model->RefusedRows(), 3 * 7); // 3 employees' June to December
    QCOMPARE(status->text(),
             QStringLiteral("共 %1 行，其中 %2 行未能计算，未计入合计。").arg(rows).arg(3 * 7));
    QVERIFY(Button(window.get(), "BtnSave")->isEnabled());
}

void TestBatchJob::editDuringTheJobStartsItAgain_data()
{
    QTest::addColumn<int>("pass"); // the pass the edit comes in, from 0
    QTest::addColumn<bool>("newTable");
    QTest::newRow("another year, while planning") << 0 << false;
    QTest::newRow("another year, while calculating") << 1 << false;
    QTest::newRow("another table, while calculating") << 1 << true;
}

void TestBatchJob::editDuringTheJobStartsItAgain()
{
    QFETCH(int, pass);
    QFETCH(bool, newTable);
    chooseYear(2024);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(RegisterRow);
    const QString text = LargeRegister(250);
    const QString other = LargeRegister(25);
    BatchModel *model = window->Model();
    model->SetSliceRows(SliceRows);
    QSignalSpy started(model, &BatchModel::Started);
    QSignalSpy computed(model, &BatchModel::Computed);
    bool edited = false;
    connect(model, &BatchModel::Progress, this, [&] {
        const SlicedJob &job = model->Job();
        if (edited || job.CurrentPass() != pass || job.PassDone() == 0
            || job.PassDone() >= job.PassRows())
            return;
        edited = true;
        // As a person would, from the window's events while the job runs.
        QTimer::singleShot(0, this, [&] {
            if (newTable)
                paste(other);
            else
                chooseYear(2023);
        });
    });
    paste(text);
    QTRY_VERIFY(edited && !model->IsBusy());
    QCOMPARE(started.count(), 2);
    QCOMPARE(computed.count(), 1); // the job dropped is never heard of again
    const int year = newTable ? 2024 : 2023;
    const std::vector<qinghe::CsvRow> table
            = qinghe::ParseCsv((newTable ? other : text).toStdString(), '\t');
    QCOMPARE(model->TableTexts(), CoreRows(year, qinghe::PayrollKind::Register, table));
    const QString status = Label(window.get(), "TxtStatus")->text();
    QVERIFY2(status.startsWith(QStringLiteral("共 %1 行").arg(table.size() - 1)),
             qPrintable(status));
}

void TestBatchJob::onlyWhatIsComputedComputesAgain_data()
{
    QTest::addColumn<int>("kind"); // the row of CmbBatchKind
    QTest::addColumn<QString>("text");
    QTest::newRow("wages") << 0
                           << QStringLiteral("税前工资\t五险一金\n5000\t\n10000\t1000\nabc\t0\n");
    QTest::newRow("register") << RegisterRow << LargeRegister(40);
}

void TestBatchJob::onlyWhatIsComputedComputesAgain()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    chooseYear(2024);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind);
    paste(text);
    BatchModel *model = window->Model();
    QTRY_VERIFY(!model->IsBusy());
    const std::vector<qinghe::CsvRow> before = model->TableTexts();
    QSignalSpy started(model, &BatchModel::Started);

    // What the view alone does: scrolling, sizing the window and the
    // columns, selecting and copying cells, the language of the view.
    QTableView *view = grid();
    view->scrollToBottom();
    view->verticalScrollBar()->setValue(0);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    window->resize(window->width() + 120, window->height() + 80);
    view->horizontalHeader()->resizeSection(0, 240);
    view->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    view->selectionModel()->select(QItemSelection(model->index(0, 0), model->index(1, 2)),
                                   QItemSelectionModel::ClearAndSelect);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    {
        const english::InEnglishWithTools english;
        QCoreApplication::processEvents();
        QCOMPARE(model->headerData(model->columnCount() - 1, Qt::Horizontal).toString(),
                 QStringLiteral("Message"));
    }
    // Choosing again what is chosen.
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind);
    window->SetDecimalSeparator(QStringLiteral("."));
    QCoreApplication::processEvents();
    QCOMPARE(started.count(), 0);
    QVERIFY(!model->IsBusy());
    QCOMPARE(model->TableTexts(), before);

    // What is computed: the year (of a payroll table) or a choice (of a
    // type), the kind, the rows.
    if (kind == RegisterRow)
        chooseYear(2023);
    else
        Choice(window.get(), "CmbPoint")->setCurrentText(QStringLiteral("4800"));
    QTRY_VERIFY(!model->IsBusy());
    QCOMPARE(started.count(), 1);
    window->SetDecimalSeparator(QStringLiteral(","));
    QTRY_VERIFY(!model->IsBusy());
    QCOMPARE(started.count(), 2);
    paste(text);
    QTRY_VERIFY(!model->IsBusy());
    QCOMPARE(started.count(), 3);
    // Another kind shows another model; this one, let go, computes once shown again.
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind == 0 ? RegisterRow : 0);
    QVERIFY(window->Model() != model);
    QCOMPARE(started.count(), 3);
    QCOMPARE(model->rowCount(), 0); // only one table is held
    QSignalSpy otherStarted(window->Model(), &BatchModel::Started);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind);
    QCOMPARE(window->Model(), model);
    QCOMPARE(started.count(), 4);
    QCOMPARE(otherStarted.count(), 0); // the other, let go in its turn
}

QTEST_MAIN(TestBatchJob)
#include "tst_batchjob.moc"
