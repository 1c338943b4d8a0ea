// The tax year window in English: its table, choices, bonus and working in
// the years of each law (before the cumulative method, the first cumulative
// year, a foreigner's allowances, a non-resident's year), its settlement tab
// with a payment and a refused field, the deduction helper, the days in China,
// the totals carried into a year begun elsewhere, the question about unsaved
// changes, a file refused and the printed year.
// Back in Chinese, the window reads as it always has.

#include "EnglishCheck.h"
#include "LanguageRows.h"
#include "PanelFixture.h"
#include "core/taxyear/YearReport.h"
#include "taxyear/PaymentsModel.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearDeductionDialog.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"
#include "taxyear/YearPrinting.h"
#include "widgets/ShownText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace fixture;

namespace {

using Column = TaxYearModel::Column;

/// Lets the layouts follow what changed, as they do before a person sees it:
/// a few turns, since a scroll area lays out what it holds on the next one.
void Settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

/// The faults of a window seen while a modal dialog of it is open.
QStringList FaultsOfModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    Settle();
    return modal ? english::Faults(modal) : QStringList{QStringLiteral("no dialog came up")};
}

} // namespace

class TestEnglishTaxYear : public QObject
{
    Q_OBJECT

private slots:
    void yearWindow_data();
    void yearWindow();
    void deductionHelper_data();
    void deductionHelper();
    void daysInChina_data();
    void daysInChina();
    void unsavedChangesAndFileRefused();
    void carriedTotals();
    void printedYear();
    void chineseAsBefore_data();
    void chineseAsBefore();
    void hostileTextsComeBackWhole_data();
    void hostileTextsComeBackWhole();

private:
    /// Opens the window on `year`; it stays in `window` for the test.
    void openYear(int year);
    /// Types `text` into a cell of the table as a person does.
    void typeInto(int month, int column, const QString &text);
    /// Runs `look` on the modal dialog that `open` brings up, then closes it.
    void whileModal(const std::function<void()> &open, const std::function<void()> &look);

    std::unique_ptr<TaxYearWindow> window;
};

void TestEnglishTaxYear::openYear(int year)
{
    window = std::make_unique<TaxYearWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QComboBox *years = Choice(window.get(), "CmbYear");
    years->setCurrentIndex(year - qinghe::FirstTaxYear);
    QCOMPARE(window->Model()->Input().year, year);
}

void TestEnglishTaxYear::typeInto(int month, int column, const QString &text)
{
    auto *view = Child<QTableView>(window.get(), "GridYear");
    view->setFocus();
    view->setCurrentIndex(view->model()->index(month, column));
    QTest::keyClicks(view, text.left(1));
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor != view);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(view->model()->index(month, column).data(Qt::EditRole).toString(), text);
    view->setCurrentIndex(view->model()->index(month, column));
}

void TestEnglishTaxYear::whileModal(const std::function<void()> &open,
                                    const std::function<void()> &look)
{
    bool looked = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        look();
        looked = true;
        modal->close();
    });
    open();
    QVERIFY(looked);
}

void TestEnglishTaxYear::yearWindow_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("foreign");     // 2018: a foreigner's deduction
    QTest::addColumn<bool>("allowances");  // a foreigner's tax-free allowances
    QTest::addColumn<bool>("nonResident"); // a non-resident's year
    QTest::newRow("2018, before the cumulative method") << 2018 << true << false << false;
    QTest::newRow("2019, the first cumulative year") << 2019 << false << false << false;
    QTest::newRow("2024, a foreigner's allowances") << 2024 << false << true << false;
    QTest::newRow("2024, a non-resident") << 2024 << false << false << true;
}

void TestEnglishTaxYear::yearWindow()
{
    QFETCH(int, year);
    QFETCH(bool, foreign);
    QFETCH(bool, allowances);
    QFETCH(bool, nonResident);
    english::InEnglishWithTools english;
    openYear(year);
    if (foreign)
        Choice(window.get(), "CmbKind")->setCurrentIndex(1);
    if (nonResident)
        Choice(window.get(), "CmbResidence")->setCurrentIndex(1);
    if (allowances) {
        Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
        Type(window.get(), "EditHousingAllowance", QStringLiteral("3000"));
        // Refused: red, its message as the field's tooltip.
        Type(window.get(), "EditLanguageAllowance", QStringLiteral("abc"));
    }
    // A month typed, filled down the year, a month refused, and a bonus.
    typeInto(0, Column::Wage, QStringLiteral("30000"));
    Click(window.get(), "BtnFillDown");
    typeInto(0, Column::Insurance, QStringLiteral("3000"));
    Click(window.get(), "BtnFillDown");
    typeInto(5, Column::Wage, QStringLiteral("abc"));
    Type(window.get(), "EditBonus", QStringLiteral("60000"));
    auto *view = Child<QTableView>(window.get(), "GridYear");
    // The working of a month, of the bonus and of the year.
    for (int row : {0, 5, TaxYearModel::BonusRow, TaxYearModel::TotalsRow}) {
        view->setCurrentIndex(view->model()->index(row, Column::Wage));
        Settle();
        QH_EXPECT_ENGLISH(window.get());
    }
    typeInto(5, Column::Wage, QStringLiteral("30000"));
    view->setCurrentIndex(view->model()->index(TaxYearModel::TotalsRow, Column::Wage));
    Settle();
    QH_EXPECT_ENGLISH(window.get());

    // The settlement: a payment, a deduction refused.
    Child<QTabWidget>(window.get(), "TabsYear")->setCurrentIndex(1);
    if (!Child<QWidget>(window.get(), "PaneSettle")->isEnabled()) {
        // No settlement in the year: the tab says why.
        Settle();
        QH_EXPECT_ENGLISH(window.get());
        return;
    }
    Click(window.get(), "BtnAddPayment");
    auto *payments = Child<QTableView>(window.get(), "GridPayments");
    payments->model()->setData(payments->model()->index(0, 1), QStringLiteral("20000"));
    Type(window.get(), "EditIllness", QStringLiteral("abc"));
    Settle();
    QH_EXPECT_ENGLISH(window.get());
    Type(window.get(), "EditIllness", QStringLiteral("80000"));
    Type(window.get(), "EditDonation", QStringLiteral("1000"));
    Settle();
    QH_EXPECT_ENGLISH(window.get());
}

void TestEnglishTaxYear::deductionHelper_data()
{
    QTest::addColumn<int>("year");
    QTest::newRow("2019") << 2019;
    QTest::newRow("2023: infants, higher amounts") << 2023;
    QTest::newRow("2024: the personal pension") << 2024;
}

void TestEnglishTaxYear::deductionHelper()
{
    QFETCH(int, year);
    english::InEnglishWithTools english;
    openYear(year);
    QStringList faults;
    whileModal([this] { Click(window.get(), "BtnHelper"); },
               [&faults] {
                   QWidget *helper = QApplication::activeModalWidget();
                   faults << FaultsOfModal();
                   Child<QSpinBox>(helper, "SpinChildren")->setValue(2);
                   Choice(helper, "CmbChildShare")->setCurrentIndex(1);
                   Child<QCheckBox>(helper, "ChkDegree")->setChecked(true);
                   Choice(helper, "CmbDegreeFrom")->setCurrentIndex(8);
                   Choice(helper, "CmbRent")->setCurrentIndex(1);
                   Choice(helper, "CmbElderly")->setCurrentIndex(2);
                   faults << FaultsOfModal();
                   // Rent and a housing loan together: the helper's problem in red.
                   Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
                   faults << FaultsOfModal();
               });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEnglishTaxYear::daysInChina_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("exit");
    QTest::newRow("2019, a resident") << 2019 << QDate(2019, 12, 31);
    QTest::newRow("2024, a non-resident") << 2024 << QDate(2024, 3, 31);
    QTest::newRow("2024, exit before entry") << 2024 << QDate(2023, 12, 1);
}

void TestEnglishTaxYear::daysInChina()
{
    QFETCH(int, year);
    QFETCH(QDate, exit);
    english::InEnglishWithTools english;
    openYear(year);
    QStringList faults;
    whileModal([this] { Click(window.get(), "BtnResidence"); },
               [&] {
                   QWidget *dialog = QApplication::activeModalWidget();
                   Child<QDateEdit>(dialog, "EditExit1")->setDate(exit);
                   Click(dialog, "BtnAddTrip");
                   faults << FaultsOfModal();
               });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEnglishTaxYear::unsavedChangesAndFileRefused()
{
    english::InEnglishWithTools english;
    openYear(2024);
    typeInto(0, Column::Wage, QStringLiteral("20000"));
    window->RecordEdit();
    // Leaving the changes: the question, in English, cancelled.
    QStringList faults;
    whileModal([this] { QVERIFY(!window->MayLeaveChanges()); },
               [&faults] {
                   auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                   QVERIFY(box);
                   faults << english::Faults(box);
                   box->button(QMessageBox::Cancel)->click();
               });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // A file that is no year's: refused, and the window says why.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("year.csv"));
    QVERIFY(WriteBytes(path, QByteArrayLiteral("a,b,c\n1,2,3\n")));
    window->OpenFile(path);
    QVERIFY(!Label(window.get(), "TxtInfo")->text().isEmpty());
    Settle();
    QH_EXPECT_ENGLISH(window.get());
}

void TestEnglishTaxYear::carriedTotals()
{
    english::InEnglishWithTools english;
    openYear(2024);
    Click(window.get(), "BtnCarried");
    auto *dialog = Child<QDialog>(window.get(), "DlgCarried");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    Choice(window.get(), "CmbCarriedThrough")->setCurrentIndex(3);
    Type(window.get(), "EditCarriedIncome", QStringLiteral("60000"));
    // Refused: red, its message as the field's tooltip and under the totals.
    Type(window.get(), "EditCarriedDeduction", QStringLiteral("12000"));
    QVERIFY(!Label(window.get(), "TxtCarriedInfo")->text().isEmpty());
    Settle();
    QH_EXPECT_ENGLISH(window.get());
    Type(window.get(), "EditCarriedDeduction", QStringLiteral("15000"));
    Click(window.get(), "BtnCarriedClose");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A month inside them typed again, and the working of one inside and the first after.
    typeInto(1, Column::Wage, QStringLiteral("20000"));
    typeInto(3, Column::Wage, QStringLiteral("20000"));
    auto *view = Child<QTableView>(window.get(), "GridYear");
    for (int row : {0, 1, 3}) {
        view->setCurrentIndex(view->model()->index(row, Column::Wage));
        Settle();
        QH_EXPECT_ENGLISH(window.get());
    }
    // Printed: the totals' section in English too.
    const qinghe::YearReport report = qinghe::MakeYearReport(
            window->Model()->Input(), window->Model()->Result(), window->Settlement()->Fields());
    QStringList chinese;
    for (const qinghe::ReportSection &section : report.sections) {
        for (const QString &text : {Shown(section.heading), Shown(section.working)})
            if (english::HasChinese(text))
                chinese << text;
        for (const qinghe::ReportLine &line : section.lines) {
            for (const QString &text : {Shown(line.caption), Shown(line.value)})
                if (english::HasChinese(text))
                    chinese << text;
        }
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    QCOMPARE(Shown(report.sections.front().heading), QStringLiteral("Carried (months 1 to 3)"));
}

void TestEnglishTaxYear::printedYear()
{
    english::InEnglishWithTools english;
    openYear(2024);
    typeInto(0, Column::Wage, QStringLiteral("30000"));
    Click(window.get(), "BtnFillDown");
    Type(window.get(), "EditBonus", QStringLiteral("60000"));
    window->Settlement()->SetFields([] {
        qinghe::SettlementFields fields;
        fields.payments = {{qinghe::PaymentKind::Author, "10000", 3}};
        return fields;
    }());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("year.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);
    const YearPrintout printout(qinghe::MakeYearReport(window->Model()->Input(),
                                                       window->Model()->Result(),
                                                       window->Settlement()->Fields()),
                                &printer);
    QStringList chinese;
    for (int page = 0; page < printout.PageCount(); ++page) {
        for (const QString &text : printout.PageTexts(page))
            if (english::HasChinese(text))
                chinese << text;
    }
    QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
    QVERIFY(printout.PageTexts(0).last().startsWith(QStringLiteral("Page 1 of ")));
}

void TestEnglishTaxYear::chineseAsBefore_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en"
                        << "Wage tax for the year[*]";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "全年工資個稅[*]";
}

void TestEnglishTaxYear::chineseAsBefore()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    {
        english::InLanguageWithTools language(code);
        openYear(2024);
        QCOMPARE(window->windowTitle(), title);
        window.reset();
    }
    openYear(2024);
    QCOMPARE(window->windowTitle(), QStringLiteral("全年工资个税[*]"));
    QCOMPARE(window->Model()->headerData(Column::Wage, Qt::Horizontal).toString(),
             QStringLiteral("税前工资"));
    QCOMPARE(Choice(window.get(), "CmbYear")->currentText(), QStringLiteral("2024年"));
    QCOMPARE(Child<QTabWidget>(window.get(), "TabsYear")->tabText(1), QStringLiteral("年度汇算"));
}

// What a person typed or a file held is put into the window's messages as
// it is, in every language: never translated, never read as a pattern, and
// said once, however much it looks like a message or a caption itself; the
// rest of the message is its words in the window's language.
void TestEnglishTaxYear::hostileTextsComeBackWhole_data()
{
    QTest::addColumn<QString>("code"); // the language
    QTest::addColumn<bool>("pasted");  // a payment's line pasted; else a year's file opened
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("hostile");
    QTest::addColumn<languages::Text>("message"); // the window's, to say in each language

    using languages::Users;
    using languages::Words;
    // The file year.csv refused at line `line` by `words`.
    const auto notOpened = [](int line, const char *words, const QString &cell) {
        return Words(
                "YearDocument", "文件“%1”未打开：%2。",
                {Users(QStringLiteral("year.csv")), languages::YearLineRefused(line, words, cell)});
    };
    const auto month = [](const QString &text) {
        return Words("Settlement", "“%1”不是1至12月中的一个月，请选择月份", {Users(text)});
    };
    const auto kind = [](const QString &text) {
        return Words("Settlement", "“%1”不是劳务报酬、稿酬或特许权使用费，请选择类别",
                     {Users(text)});
    };
    for (const QString &code : languages::Codes()) {
        const QByteArray in = code.toUtf8();
        const auto file = [&](const char *name, const QByteArray &bytes, const QString &hostile,
                              const char *words, int line) {
            QTest::addRow("%s, %s", in.constData(), name)
                    << code << false << bytes << hostile << notOpened(line, words, hostile);
        };
        file("a residence that reads as a refusal",
             QByteArrayLiteral(
                     "年度,2024,居民身份,%1”不是居民个人或非居民个人，第1行“\n1月,10000\n"),
             QStringLiteral("%1”不是居民个人或非居民个人，第1行“"), "%1不是居民个人或非居民个人",
             1);
        file("a row named by a payroll's caption", QByteArrayLiteral("年度,2024\n本期收入,5000\n"),
             QStringLiteral("本期收入"), "%1不是全年工资表的一行", 2);
        file("a row named %1", QByteArrayLiteral("年度,2024\n%1,5000\n"), QStringLiteral("%1"),
             "%1不是全年工资表的一行", 2);
        file("a row named %%", QByteArrayLiteral("年度,2024\n%%,5000\n"), QStringLiteral("%%"),
             "%1不是全年工资表的一行", 2);
        file("a row named in quotes", QByteArrayLiteral("年度,2024\n\"他说\"\"%2\"\"\",5000\n"),
             QStringLiteral("他说\"%2\""), "%1不是全年工资表的一行", 2);
        file("a row named across lines", QByteArrayLiteral("年度,2024\n\"第%1行\n第2行\",5000\n"),
             QStringLiteral("第%1行\n第2行"), "%1不是全年工资表的一行", 2);
        const auto paste = [&](const char *name, const QByteArray &line, const QString &hostile,
                               const languages::Text &message) {
            QTest::addRow("%s, %s", in.constData(), name)
                    << code << true << line << hostile << message;
        };
        const QString refusal = QStringLiteral("13”不是1至12月中的一个月；x“");
        paste("a pasted month that reads as a refusal",
              QByteArrayLiteral("劳务报酬\t3000\t13”不是1至12月中的一个月；x“"), refusal,
              month(refusal));
        paste("a pasted kind reading 本期收入", QByteArrayLiteral("本期收入\t3000\t3月"),
              QStringLiteral("本期收入"), kind(QStringLiteral("本期收入")));
        paste("a pasted month of %1 and %%", QByteArrayLiteral("稿酬\t600\t%1%%"),
              QStringLiteral("%1%%"), month(QStringLiteral("%1%%")));
    }
}

void TestEnglishTaxYear::hostileTextsComeBackWhole()
{
    QFETCH(QString, code);
    QFETCH(bool, pasted);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, hostile);
    QFETCH(languages::Text, message);
    english::InLanguageWithTools language(code);
    openYear(2024);
    QString said;
    if (pasted) {
        typeInto(0, Column::Wage, QStringLiteral("20000"));
        Child<QTabWidget>(window.get(), "TabsYear")->setCurrentIndex(1);
        auto *payments = Child<QTableView>(window.get(), "GridPayments");
        QApplication::clipboard()->setText(QString::fromUtf8(bytes));
        payments->setFocus();
        QTest::keySequence(payments, QKeySequence::Paste);
        QCOMPARE(window->Settlement()->Input().payments.size(), std::size_t(1));
        said = Label(window.get(), "TxtSettleInfo")->text();
        // The cell marked red says the same in its tip.
        const QAbstractItemModel *model = payments->model();
        const int column = window->Settlement()->Input().payments.front().kindText.empty()
                ? PaymentsModel::Month
                : PaymentsModel::Kind;
        QCOMPARE(model->index(0, column).data(Qt::ToolTipRole).toString(), said);
    } else {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("year.csv"));
        QVERIFY(WriteBytes(path, bytes));
        window->OpenFile(path);
        said = Label(window.get(), "TxtInfo")->text();
    }
    QCOMPARE(said, languages::Said(code, message));
    QVERIFY2(said.count(hostile) == 1, qPrintable(said));
    window.reset();
}

QTEST_MAIN(TestEnglishTaxYear)
#include "tst_englishtaxyear.moc"
