// qinghe-cli as a script calls it: its usage errors and exit statuses, what it
// prints on each stream, reverse calculations, and its help and manual page.

#include "CliRun.h"
#include "core/rules/Calculation.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace qinghe;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(SettlementInput)

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void exitStatus_data();
    void exitStatus();
    void tableAlignsCaptionsAndTexts();
    void reverseGivesTheForwardCase_data();
    void reverseGivesTheForwardCase();
    void helpAndManualNameEveryType();
    void yearExitStatus_data();
    void yearExitStatus();
    void yearJsonIsTheYearCalculation_data();
    void yearJsonIsTheYearCalculation();
    void yearTable();
    void settleExitStatus_data();
    void settleExitStatus();
    void settleJsonIsTheSettlement_data();
    void settleJsonIsTheSettlement();
    void settleTable();
    void paymentJsonIsThePayment();
    void countedInCents_data();
    void countedInCents();
    void yearFromAFile_data();
    void yearFromAFile();
    void lawYearsAtTheirEdges_data();
    void lawYearsAtTheirEdges();
    void todayFromTheEnvironment();
};

void TestCli::exitStatus_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    // A text the hint on standard error holds, or the refusal's message.
    QTest::addColumn<QString>("said");

    // Computed: 0, whatever the form of the options.
    QTest::newRow("wage") << QStringList{"wage", "10000"} << 0 << "";
    QTest::newRow("optional amount given") << QStringList{"wage", "10000", "1000"} << 0 << "";
    QTest::newRow("type by its list text") << QStringList{"工资、薪金所得", "10000"} << 0 << "";
    QTest::newRow("options before the type")
            << QStringList{"--threshold", "4800", "wage", "10000"} << 0 << "";
    QTest::newRow("option=value") << QStringList{"wage", "10000", "--threshold=4800"} << 0 << "";
    QTest::newRow("threshold written 4800.00")
            << QStringList{"wage-bonus", "20000", "8000", "--threshold", "4800.00"} << 0 << "";
    QTest::newRow("months") << QStringList{"contract", "50000", "--months", "1"} << 0 << "";
    QTest::newRow("amounts after --") << QStringList{"wage", "--", "10000"} << 0 << "";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "";
    QTest::newRow("help beside an error") << QStringList{"nosuchtype", "-h"} << 0 << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "";
    QTest::newRow("reverse") << QStringList{"wage", "--from-tax", "345"} << 0 << "";

    // Refused amounts: 1, the panel's message.
    QTest::newRow("not an amount") << QStringList{"wage", "abc"} << 1 << "无效的金额";
    QTest::newRow("negative income") << QStringList{"labour", "-5"} << 1 << "收入金额需大于零";
    QTest::newRow("negative insurance")
            << QStringList{"wage", "10000", "-1"} << 1 << "五险一金需大于零";
    QTest::newRow("empty income") << QStringList{"bonus", ""} << 1 << "无效的金额";
    QTest::newRow("refused with --json") << QStringList{"wage", "x", "--json"} << 1 << "无效的金额";
    QTest::newRow("reverse from nothing")
            << QStringList{"wage", "--from-tax", "0"} << 1 << "应纳税额应大于0。";
    QTest::newRow("reverse from a word")
            << QStringList{"labour", "--from-after-tax", "abc"} << 1 << "金额无效";
    QTest::newRow("reverse with bad insurance")
            << QStringList{"wage", "--from-after-tax", "8000", "x"} << 1 << "无效的金额";

    // Usage errors: 2, a hint.
    QTest::newRow("nothing") << QStringList{} << 2 << "no income type";
    QTest::newRow("unknown type") << QStringList{"salary", "1"} << 2 << "unknown income type";
    QTest::newRow("missing amount") << QStringList{"wage"} << 2 << "missing amount";
    QTest::newRow("missing wage of wage-bonus")
            << QStringList{"wage-bonus", "20000"} << 2 << "missing amount";
    QTest::newRow("extra amount") << QStringList{"bonus", "1", "2"} << 2 << "too many amounts";
    QTest::newRow("amount with reverse")
            << QStringList{"labour", "5000", "--from-after-tax", "3000"} << 2 << "too many amounts";
    QTest::newRow("unknown option")
            << QStringList{"wage", "1", "--thresh", "4800"} << 2 << "unknown option";
    QTest::newRow("bad threshold")
            << QStringList{"wage", "1", "--threshold", "5000"} << 2 << "--threshold takes";
    QTest::newRow("threshold not offered")
            << QStringList{"bonus", "1", "--threshold", "4800"} << 2 << "not offered";
    QTest::newRow("months 0") << QStringList{"contract", "1", "--months", "0"} << 2
                              << "--months takes";
    QTest::newRow("months 13") << QStringList{"contract", "1", "--months", "13"} << 2
                               << "--months takes";
    QTest::newRow("months 6.5") << QStringList{"contract", "1", "--months", "6.5"} << 2
                                << "--months takes";
    QTest::newRow("months not offered")
            << QStringList{"business", "1", "--months", "6"} << 2 << "not offered";
    QTest::newRow("option without value")
            << QStringList{"wage", "1", "--threshold"} << 2 << "needs a value";
    QTest::newRow("option twice") << QStringList{"wage", "1",           "--threshold",
                                                 "3500", "--threshold", "4800"}
                                  << 2 << "given twice";
    QTest::newRow("--from-tax not offered")
            << QStringList{"bonus", "--from-tax", "100"} << 2 << "not offered";
    QTest::newRow("--from-after-tax not offered")
            << QStringList{"author", "--from-after-tax", "100"} << 2 << "not offered";
    QTest::newRow("both reverse options")
            << QStringList{"wage", "--from-tax", "1", "--from-after-tax", "2"} << 2
            << "--from-tax does not go with --from-after-tax";
    QTest::newRow("--json with a value")
            << QStringList{"wage", "1", "--json=yes"} << 2 << "takes no value";
    QTest::newRow("batch with amounts")
            << QStringList{"wage", "1", "--batch", "-"} << 2 << "--batch takes its amounts";
    QTest::newRow("batch with --json") << QStringList{"wage", "--batch", "-", "--json"} << 2
                                       << "--batch does not go with --json";
    QTest::newRow("batch with reverse")
            << QStringList{"wage", "--batch", "-", "--from-tax", "1"} << 2
            << "--batch does not go with --from-tax (a batch calculates forwards only";
    QTest::newRow("batch file missing")
            << QStringList{"wage", "--batch", "/nonexistent/wages.csv"} << 2 << "cannot open";
}

void TestCli::exitStatus()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    const cli::Run run = cli::Start(args, {}, status == 2);
    QCOMPARE(run.status, status);
    const QString err = QString::fromUtf8(run.err);
    switch (status) {
    case 0:
        QVERIFY(!run.out.isEmpty());
        QCOMPARE(err, QString());
        break;
    case 1:
        // Only the message, on standard error.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(err, said + "\n");
        break;
    default:
        // One line naming the problem and where to look.
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(err.contains(said), qPrintable(err));
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY(err.startsWith("qinghe-cli: "));
    }
}

void TestCli::tableAlignsCaptionsAndTexts()
{
    // Chinese captions take two columns each: the texts end in one column.
    const cli::Run run = cli::Start({"royalty", "500"});
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("收入金额         500\n"
                            "减除费用        0.00\n"
                            "应纳税所得额    0.00\n"
                            "税率            0.00\n"
                            "应纳税额        0.00\n"
                            "税后收入      500.00\n"
                            "收入金额小于800元，无需纳税。\n"));
}

void TestCli::reverseGivesTheForwardCase_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("reverseText");
    QTest::addColumn<QStringList>("amounts"); // after the income
    QTest::addColumn<double>("threshold");

    const int tax = int(ReverseFrom::Tax);
    const int afterTax = int(ReverseFrom::AfterTax);
    QTest::newRow("wage from tax")
            << QStringList{"wage", "--from-tax", "345"} << int(IncomeKind::Salary) << tax << "345"
            << QStringList{} << 3500.0;
    QTest::newRow("wage from tax, insurance, 4800")
            << QStringList{"wage", "--from-tax", " 1000.5 ", "800", "--threshold", "4800"}
            << int(IncomeKind::Salary) << tax << " 1000.5 " << QStringList{"800"} << 4800.0;
    QTest::newRow("wage from take-home pay")
            << QStringList{"wage", "--from-after-tax", "8000", "1000"} << int(IncomeKind::Salary)
            << afterTax << "8000" << QStringList{"1000"} << 3500.0;
    QTest::newRow("bonus from after tax")
            << QStringList{"bonus", "--from-after-tax", "50000"} << int(IncomeKind::Bonus)
            << afterTax << "50000" << QStringList{} << 3500.0;
    QTest::newRow("bonus from after tax, blind zone")
            << QStringList{"bonus", "--from-after-tax", "17510"} << int(IncomeKind::Bonus)
            << afterTax << "17510" << QStringList{} << 3500.0;
    QTest::newRow("labour from after tax")
            << QStringList{"labour", "--from-after-tax=3000"} << int(IncomeKind::Labour) << afterTax
            << "3000" << QStringList{} << 3500.0;
}

void TestCli::reverseGivesTheForwardCase()
{
    QFETCH(QStringList, args);
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(QString, reverseText);
    QFETCH(QStringList, amounts);
    QFETCH(double, threshold);

    std::vector<std::string> texts{std::string()};
    for (const QString &amount : amounts)
        texts.push_back(amount.toStdString());
    const ReverseCalculation reverse
            = CalculateReverse(IncomeKind(kind), ReverseFrom(from), reverseText.toStdString(),
                               texts, CalculationChoices{threshold, MonthsPerYear, "."});
    QVERIFY(reverse.forward);
    const Calculation &calc = *reverse.forward;

    const cli::Run run = cli::Start(args + QStringList{"--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const QJsonObject inputs = json["inputs"].toObject();
    const QJsonObject results = json["results"].toObject();
    QCOMPARE(inputs.size(), qsizetype(calc.type->amounts.size()));
    QCOMPARE(calc.amounts.front(), *reverse.income);
    for (std::size_t k = 0; k < calc.type->amounts.size(); ++k) {
        const std::string_view control = calc.type->amounts[k].control;
        QCOMPARE(inputs[QString::fromUtf8(control.data(), qsizetype(control.size()))].toString(),
                 QString::fromStdString(calc.amounts[k]));
    }
    for (std::size_t k = 0; k < calc.type->results.size(); ++k) {
        const std::string_view control = calc.type->results[k].control;
        QCOMPARE(results[QString::fromUtf8(control.data(), qsizetype(control.size()))].toString(),
                 QString::fromStdString(calc.results[k]));
    }
    QCOMPARE(json["message"].toString(), QString::fromStdString(calc.message.Chinese()));
}

void TestCli::helpAndManualNameEveryType()
{
    const QString help = QString::fromUtf8(cli::Start({"--help"}).out);
    QFile page(QStringLiteral(QINGHE_CLI_MAN_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    for (const IncomeType &type : IncomeTypes()) {
        const QString command
                = QString::fromUtf8(type.command.data(), qsizetype(type.command.size()));
        QVERIFY2(help.contains("  " + command + " "), qPrintable(command));
        // The type's entry names its amounts and results.
        const qsizetype start
                = manual.indexOf(".TP\n\\fB" + QString(command).replace("-", "\\-") + "\\fR");
        QVERIFY2(start >= 0, qPrintable(command));
        const QString entry = manual.mid(start, manual.indexOf(".TP", start + 1) - start);
        std::vector<std::string_view> controls;
        for (const AmountField &amount : type.amounts)
            controls.push_back(amount.control);
        for (const ResultField &result : type.results)
            controls.push_back(result.control);
        for (std::string_view control : controls) {
            const QString name = QString::fromUtf8(control.data(), qsizetype(control.size()));
            QVERIFY2(entry.contains("(" + name), qPrintable(command + " " + name));
        }
    }
    QCOMPARE(QString::fromUtf8(cli::Start({"--version"}).out), "qinghe-cli " QINGHE_VERSION "\n");
    // The year command and each of its options.
    QVERIFY(help.contains("qinghe-cli year YEAR"));
    const qsizetype year = manual.indexOf(".SH YEAR");
    QVERIFY(year >= 0);
    for (const char *option :
         {"--wage", "--insurance", "--special", "--other", "--bonus", "--bonus-month",
          "--bonus-method", "--foreign", "--first-job", "--low-income-last-year"}) {
        QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY2(manual.indexOf(QString::fromLatin1(option).replace("-", "\\-"), year) > 0, option);
    }
    for (const char *key : {"taxable_income", "quick_deduction", "withheld", "after_tax",
                            "tax_separate", "tax_combined", "better", "total_tax"})
        QVERIFY2(manual.indexOf(QLatin1String(key), year) > 0, key);
    // The settlement and the payments.
    QVERIFY(help.contains("qinghe-cli settle YEAR"));
    QVERIFY(help.contains("labour-2019|author-2019|royalty-2019"));
    const qsizetype settle = manual.indexOf(".SH SETTLEMENT");
    QVERIFY(settle >= 0);
    for (const char *option :
         {"--wage-total", "--insurance-total", "--special-total", "--other-total", "--pension",
          "--illness", "--donation", "--labour", "--author", "--royalty", "--withheld",
          "--bonus-method", "labour-2019", "author-2019", "royalty-2019"}) {
        QVERIFY2(help.contains(QLatin1String(option)), option);
        QVERIFY2(manual.indexOf(QString::fromLatin1(option).replace("-", "\\-"), settle) > 0,
                 option);
    }
    for (const char *key : {"\"income\"", "\"taxable_income\"", "\"balance\"", "\"exempt\"",
                            "\"income_amount\"", "\"after_tax\"", "\"balance_separate\""})
        QVERIFY2(manual.indexOf(QLatin1String(key), settle) > 0, key);
}

void TestCli::yearExitStatus_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error

    QTest::newRow("one wage for the year")
            << QStringList{"year", "2024", "--wage", "10000"} << 0 << "";
    QTest::newRow("twelve, some empty")
            << QStringList{"year", "2024", "--wage=,,0,8000,8000,8000,8000,8000,8000,8000,8000,"}
            << 0 << "";
    QTest::newRow("everything") << QStringList{
            "year",          "2023",        "--wage",
            "20000",         "--insurance", "2000",
            "--special",     "3000",        "--other",
            "500",           "--bonus",     "60000",
            "--bonus-month", "1",           "--bonus-method",
            "combined",      "--first-job", "--low-income-last-year",
            "--json"} << 0 << "";
    QTest::newRow("options before year")
            << QStringList{"--json", "year", "2010", "--foreign", "--wage", "6000"} << 0 << "";

    QTest::newRow("a wage not an amount") << QStringList{"year", "2024", "--wage", "abc,,,,,,,,,,,"}
                                          << 1 << "1月 税前工资：无效的金额";
    QTest::newRow("one month's insurance negative")
            << QStringList{"year", "2016",        "--wage",
                           "9000", "--insurance", "0,0,-1,0,0,0,0,0,0,0,0,0"}
            << 1 << "3月 五险一金：五险一金不能小于0";
    QTest::newRow("bonus zero") << QStringList{"year",    "2024", "--wage",        "9000",
                                               "--bonus", "0",    "--bonus-month", "1"}
                                << 1 << "年终奖：收入金额需大于零";

    QTest::newRow("no year") << QStringList{"year", "--wage", "1"} << 2 << "needs the year";
    QTest::newRow("2005") << QStringList{"year", "2005", "--wage", "1"} << 2 << "takes a year";
    QTest::newRow("next century") << QStringList{"year", "2100", "--wage", "1"} << 2
                                  << "takes a year";
    QTest::newRow("no wage") << QStringList{"year", "2024"} << 2 << "needs --wage";
    QTest::newRow("five wages") << QStringList{"year", "2024", "--wage", "1,2,3,4,5"} << 2
                                << "not 5";
    QTest::newRow("special before 2019")
            << QStringList{"year", "2018", "--wage", "1", "--special", "1"} << 2 << "from 2019";
    QTest::newRow("foreign from 2019")
            << QStringList{"year", "2019", "--wage", "1", "--foreign"} << 2 << "before 2019";
    QTest::newRow("first job in 2019")
            << QStringList{"year", "2019", "--wage", "1", "--first-job"} << 2 << "July 2020";
    QTest::newRow("60000 rule in 2020")
            << QStringList{"year", "2020", "--wage", "1", "--low-income-last-year"} << 2
            << "from 2021";
    QTest::newRow("bonus without its month: December")
            << QStringList{"year", "2024", "--wage", "1", "--bonus", "1"} << 0 << "";
    QTest::newRow("bonus month alone")
            << QStringList{"year", "2024", "--wage", "1", "--bonus-month", "1"} << 2
            << "goes with --bonus";
    QTest::newRow("bonus month 13")
            << QStringList{"year", "2024", "--wage", "1", "--bonus", "1", "--bonus-month", "13"}
            << 2 << "--bonus-month takes";
    QTest::newRow("combined before 2019")
            << QStringList{"year",          "2018", "--wage",         "1",       "--bonus", "1",
                           "--bonus-month", "1",    "--bonus-method", "combined"}
            << 2 << "not allowed in 2018";
    QTest::newRow("unknown method")
            << QStringList{"year",          "2024", "--wage",         "1",   "--bonus", "1",
                           "--bonus-month", "1",    "--bonus-method", "both"}
            << 2 << "separate or combined";
    QTest::newRow("a wage option's option")
            << QStringList{"year", "2024", "--wage", "1", "--threshold", "4800"} << 2
            << "unknown option";
    QTest::newRow("flag twice") << QStringList{"year", "2024", "--wage", "1", "--json", "--json"}
                                << 2 << "given twice";
    QTest::newRow("two years") << QStringList{"year", "2023", "2024", "--wage", "1"} << 2
                               << "takes one year";
}

void TestCli::yearExitStatus()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    const cli::Run run = cli::Start(args, {}, status == 2);
    QCOMPARE(run.status, status);
    const QString err = QString::fromUtf8(run.err);
    if (status == 0) {
        QVERIFY(!run.out.isEmpty());
        QCOMPARE(err, QString());
        return;
    }
    QCOMPARE(run.out, QByteArray());
    if (status == 1) {
        QCOMPARE(err, said + "\n");
    } else {
        QVERIFY2(err.contains(said), qPrintable(err));
        QCOMPARE(err.count(u'\n'), 1);
    }
}

void TestCli::yearJsonIsTheYearCalculation_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<TaxYearInput>("input");

    TaxYearInput year2024;
    year2024.year = 2024;
    for (std::size_t m = 0; m < 12; ++m) {
        year2024.cells[m][0] = m < 2 ? "" : m == 5 ? "0" : "18000";
        year2024.cells[m][1] = "1800";
        year2024.cells[m][2] = "2000";
    }
    year2024.bonus = "38000";
    year2024.bonusMonth = 3;
    QTest::newRow("2024, the bonus on its own by default") << QStringList{
            "year",          "2024",
            "--wage",        ",,18000,18000,18000,0,18000,18000,18000,18000,18000,18000",
            "--insurance",   "1800",
            "--special",     "2000",
            "--bonus",       "38000",
            "--bonus-month", "3"} << year2024;
    year2024.bonusTreatment = BonusTreatment::Combined;
    QTest::newRow("2024, combined")
            << QStringList{"year",
                           "2024",
                           "--wage",
                           ",,18000,18000,18000,0,18000,18000,18000,18000,18000,18000",
                           "--insurance",
                           "1800",
                           "--special",
                           "2000",
                           "--bonus",
                           "38000",
                           "--bonus-month",
                           "3",
                           "--bonus-method",
                           "combined"}
            << year2024;

    TaxYearInput december = year2024;
    december.bonusMonth = 12;
    december.bonusTreatment = BonusTreatment::Separate;
    QTest::newRow("2024, the bonus paid in December when no month is given") << QStringList{
            "year",        "2024",
            "--wage",      ",,18000,18000,18000,0,18000,18000,18000,18000,18000,18000",
            "--insurance", "1800",
            "--special",   "2000",
            "--bonus",     "38000"} << december;

    // Wages of 30000 and a bonus of 200000 in March taxed with the income:
    // March withholds 35600 and every month after it carries the bonus.
    TaxYearInput march;
    march.year = 2026;
    for (auto &cells : march.cells)
        cells[0] = "30000";
    march.bonus = "200000";
    march.bonusMonth = 3;
    march.bonusTreatment = BonusTreatment::Combined;
    QTest::newRow("2026, a combined bonus in March")
            << QStringList{"year",   "2026",          "--wage", "30000",          "--bonus",
                           "200000", "--bonus-month", "3",      "--bonus-method", "combined"}
            << march;
    // A combined bonus in each month, with the first-job and the 60000 rules,
    // and a month without pay before and after it.
    for (int month = 1; month <= 12; ++month) {
        TaxYearInput each;
        each.year = 2025;
        QStringList wages;
        for (int m = 1; m <= 12; ++m) {
            const QString wage = m == month - 1 || m == month + 1 ? "0"
                    : m < 3 && month % 2                          ? ""
                                                                  : "16000";
            each.cells[std::size_t(m - 1)] = {wage.toStdString(), "1600", "", ""};
            wages << wage;
        }
        each.bonus = "60000";
        each.bonusMonth = month;
        each.bonusTreatment = BonusTreatment::Combined;
        QStringList args{
                "year",           "2025",    "--wage", wages.join(u','), "--insurance",
                "1600",           "--bonus", "60000",  "--bonus-month",  QString::number(month),
                "--bonus-method", "combined"};
        if (month % 3 == 1) {
            each.firstJob = true;
            args << "--first-job";
        } else if (month % 3 == 2) {
            each.lowIncomeLastYear = true;
            args << "--low-income-last-year";
        }
        QTest::addRow("2025, a combined bonus in month %d", month) << args << each;
    }
    // Begun elsewhere: the totals to April carried, one wage for the months after.
    TaxYearInput carried;
    carried.year = 2025;
    for (std::size_t m = 4; m < 12; ++m)
        carried.cells[m] = {"25000", "2500", "", ""};
    carried.carriedThrough = 4;
    carried.carried = {"100000", "20000", "10000", "", "", "1920"};
    carried.bonus = "50000";
    carried.bonusMonth = 7;
    carried.bonusTreatment = BonusTreatment::Combined;
    QTest::newRow("2025, begun elsewhere in May") << QStringList{"year",
                                                                 "2025",
                                                                 "--wage",
                                                                 "25000",
                                                                 "--insurance",
                                                                 "2500",
                                                                 "--carried-through",
                                                                 "4",
                                                                 "--carried-income",
                                                                 "100000",
                                                                 "--carried-deduction",
                                                                 "20000",
                                                                 "--carried-insurance",
                                                                 "10000",
                                                                 "--carried-withheld",
                                                                 "1920",
                                                                 "--bonus",
                                                                 "50000",
                                                                 "--bonus-month",
                                                                 "7",
                                                                 "--bonus-method",
                                                                 "combined"}
                                                  << carried;

    TaxYearInput year2011;
    year2011.year = 2011;
    year2011.thresholdKind = ThresholdKind::Foreign;
    for (std::size_t m = 0; m < 12; ++m)
        year2011.cells[m][0] = "12000";
    year2011.bonus = "100000";
    year2011.bonusMonth = 12;
    QTest::newRow("2011, foreign, across the change")
            << QStringList{"year",    "2011",   "--foreign",     "--wage", "12000",
                           "--bonus", "100000", "--bonus-month", "12"}
            << year2011;
}

void TestCli::yearJsonIsTheYearCalculation()
{
    // The figures the window shows for the same inputs, key by key.
    QFETCH(QStringList, args);
    QFETCH(TaxYearInput, input);
    const TaxYearResult result = CalculateTaxYear(input);
    const cli::Run run = cli::Start(args + QStringList{"--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const auto text = [](const std::string &t) { return QString::fromStdString(t); };
    QCOMPARE(json["year"].toInt(), input.year);
    const QJsonArray months = json["months"].toArray();
    QCOMPARE(months.size(), 12);
    for (int m = 0; m < 12; ++m) {
        const QJsonObject month = months[m].toObject();
        const YearMonthResult &shown = result.months[std::size_t(m)];
        QCOMPARE(month["month"].toInt(), m + 1);
        QCOMPARE(month["employed"].toBool(), shown.figures.employed);
        QCOMPARE(month["taxable_income"].toString(), text(shown.taxableIncome));
        QCOMPARE(month["rate"].toString(), text(shown.rate));
        QCOMPARE(month["quick_deduction"].toString(), text(shown.quickDeduction));
        QCOMPARE(month["withheld"].toString(), text(shown.withheld));
        QCOMPARE(month["after_tax"].toString(), text(shown.afterTax));
    }
    const QJsonObject bonus = json["bonus"].toObject();
    QCOMPARE(bonus["tax"].toString(), text(result.bonus.taxText));
    QCOMPARE(bonus["method"].toString(),
             result.bonus.treatment == BonusTreatment::Separate ? "separate" : "combined");
    QCOMPARE(bonus["month"].toInt(), result.bonus.month);
    QCOMPARE(bonus["in_month"].toBool(), result.bonus.inMonth);
    for (int m = 0; m < 12; ++m) {
        const YearMonthFigures &f = result.months[std::size_t(m)].figures;
        QCOMPARE(months[m].toObject()["bonus"].toString(),
                 f.bonus > 0 ? text(FormatCents(f.bonus)) : QString());
    }
    if (input.carriedThrough > 0)
        QCOMPARE(json["carried"].toObject()["through"].toInt(), input.carriedThrough);
    else
        QVERIFY(json["carried"].isNull());
    if (input.year >= 2019) {
        QCOMPARE(bonus["tax_separate"].toString(), text(result.bonus.taxSeparateText));
        QCOMPARE(bonus["tax_combined"].toString(), text(result.bonus.taxCombinedText));
        QCOMPARE(bonus["year_tax_separate"].toString(), text(result.bonus.yearTaxSeparateText));
        QCOMPARE(bonus["year_tax_combined"].toString(), text(result.bonus.yearTaxCombinedText));
        QCOMPARE(bonus["better"].toString(),
                 *result.bonus.better == BonusComparison::Separate           ? "separate"
                         : *result.bonus.better == BonusComparison::Combined ? "combined"
                                                                             : "equal");
    } else {
        QVERIFY(!bonus.contains("tax_combined") && !bonus.contains("better"));
    }
    QCOMPARE(bonus["blind_zone"].toString(), text(result.bonus.blindZoneText.Chinese()));
    QCOMPARE(json["total_tax"].toString(), text(result.totalTaxText));
    QCOMPARE(json["total_after_tax"].toString(), text(result.yearAfterTaxText));
    QVERIFY(!json["total_tax"].toString().isEmpty());
    QCOMPARE(json["message"].toString(), text(result.message.Chinese()));
}

void TestCli::yearTable()
{
    // One row a month (an empty month "-"), the bonus's row, the totals (the
    // bonus's row counted) and the bonus both ways.
    const QString fromFebruary = QStringLiteral(",10000").repeated(11);
    const cli::Run run = cli::Start({"year", "2024", "--wage", fromFebruary, "--insurance", "1000",
                                     "--bonus", "36000", "--bonus-month", "12"});
    QCOMPARE(run.status, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    QCOMPARE(lines.value(1),
             QStringLiteral("   1月                 -     -           -           -          -"));
    QCOMPARE(lines.value(2),
             QStringLiteral("   2月           4000.00    3%        0.00      120.00    8880.00"));
    QCOMPARE(lines.value(13),
             QStringLiteral("年终奖          36000.00    3%        0.00     1080.00   34920.00"));
    QCOMPARE(lines.value(14),
             QStringLiteral("  合计                                         2960.00  132040.00"));
    QVERIFY2(lines.contains(QStringLiteral("单独计税时全年应纳税额（较优）  2960.00")),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.contains(QStringLiteral("并入综合所得时全年应纳税额      5480.00")));
    QVERIFY(lines.contains(QStringLiteral("纳税总额  2960.00")));
}

void TestCli::settleExitStatus_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error

    QTest::newRow("nothing but the year") << QStringList{"settle", "2019"} << 0 << "";
    QTest::newRow("everything") << QStringList{"settle",
                                               "2024",
                                               "--wage-total",
                                               "200000",
                                               "--insurance-total=24000",
                                               "--special-total",
                                               "24000",
                                               "--other-total",
                                               "2400",
                                               "--pension",
                                               "12000",
                                               "--illness",
                                               "30000",
                                               "--donation",
                                               "500",
                                               "--labour",
                                               "3000,30000",
                                               "--author",
                                               "5000",
                                               "--royalty",
                                               "800",
                                               "--withheld",
                                               "8000",
                                               "--bonus",
                                               "36000",
                                               "--bonus-method",
                                               "combined",
                                               "--json"}
                                << 0 << "";
    QTest::newRow("a negative amount is an amount")
            << QStringList{"settle", "2024", "--illness", "-5"} << 1
            << "大病医疗：扣除金额不能小于0";
    QTest::newRow("every refusal, a payment by its place")
            << QStringList{"settle", "2024",     "--wage-total", "x",        "--withheld",
                           "-1",     "--labour", "100,0",        "--author", "1e999"}
            << 1
            << "工资薪金：无效的金额\n工资已预扣税额：已预缴税额不能小于0\n"
               "劳务报酬 第2笔：收入金额需大于零\n"
               "稿酬 第1笔：金额过大（整数部分最多15位）";
    QTest::newRow("a payment refused")
            << QStringList{"labour-2019", "0"} << 1 << "收入金额需大于零";
    QTest::newRow("a payment not an amount")
            << QStringList{"royalty-2019", "abc", "--json"} << 1 << "无效的金额";

    QTest::newRow("no year") << QStringList{"settle", "--wage-total", "1"} << 2
                             << "settle needs the year, from 2019";
    QTest::newRow("before 2019") << QStringList{"settle", "2018"} << 2
                                 << "settle takes a year from 2019";
    QTest::newRow("after this year") << QStringList{"settle", "9999"} << 2 << "not '9999'";
    QTest::newRow("a month's option of year") << QStringList{"settle", "2024", "--wage", "1"} << 2
                                              << "unknown option '--wage' for settle";
    QTest::newRow("an empty payment")
            << QStringList{"settle", "2024", "--labour", "100,,200"} << 2 << "an empty one";
    QTest::newRow("pension before 2022") << QStringList{"settle", "2021", "--pension", "1"} << 2
                                         << "--pension applies from 2022 on";
    QTest::newRow("method without a bonus")
            << QStringList{"settle", "2024", "--bonus-method", "separate"} << 2
            << "--bonus-method goes with --bonus";
    QTest::newRow("an unknown method")
            << QStringList{"settle", "2019", "--bonus", "1", "--bonus-method", "apart"} << 2
            << "separate or combined";
    QTest::newRow("payment without its amount")
            << QStringList{"author-2019"} << 2 << "missing amount";
    QTest::newRow("payment with two")
            << QStringList{"author-2019", "1", "2"} << 2 << "too many amounts";
    QTest::newRow("payment with an option of settle")
            << QStringList{"labour-2019", "1", "--withheld", "2"} << 2 << "unknown option";
}

void TestCli::settleExitStatus()
{
    yearExitStatus(); // the same checks on what each stream says
}

void TestCli::settleJsonIsTheSettlement_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<SettlementInput>("input");

    SettlementInput refund;
    refund.year = 2024;
    refund.wage = "200000";
    refund.insurance = "24000";
    refund.special = "24000";
    refund.illness = "20000";
    refund.donation = "1000";
    refund.withheld = "8000";
    refund.bonus = "36000";
    refund.payments = {{PaymentKind::Labour, "3000", 12},
                       {PaymentKind::Labour, "30000", 12},
                       {PaymentKind::Author, "5000", 12}};
    QTest::newRow("a refund, the bonus on its own") << QStringList{
            "settle",          "2024",  "--wage-total", "200000", "--insurance-total", "24000",
            "--special-total", "24000", "--illness",    "20000",  "--donation",        "1000",
            "--withheld",      "8000",  "--bonus",      "36000",  "--labour",          "3000,30000",
            "--author",        "5000"} << refund;
    SettlementInput pay;
    pay.year = 2021;
    pay.wage = "300000";
    pay.other = "2400";
    pay.withheld = "20000";
    pay.payments = {{PaymentKind::Royalty, "80000", 12}};
    QTest::newRow("to pay") << QStringList{"settle",        "2021", "--wage-total", "300000",
                                           "--other-total", "2400", "--withheld",   "20000",
                                           "--royalty",     "80000"}
                            << pay;
    SettlementInput small = pay;
    small.withheld = "30380"; // 43480 due against 30380 + 12800: 300 to pay
    QTest::newRow("exempt") << QStringList{"settle",        "2021", "--wage-total", "300000",
                                           "--other-total", "2400", "--withheld",   "30380",
                                           "--royalty",     "80000"}
                            << small;
}

void TestCli::settleJsonIsTheSettlement()
{
    // The figures the settlement gives for the same inputs, key by key.
    QFETCH(QStringList, args);
    QFETCH(SettlementInput, input);
    const SettlementResult result = CalculateSettlement(input);
    QVERIFY(result.computed);
    QCOMPARE(result.used.exempt, QByteArray(QTest::currentDataTag()) == "exempt");
    const cli::Run run = cli::Start(args + QStringList{"--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const auto text = [](const std::string &t) { return QString::fromStdString(t); };
    const SettlementWay &w = result.used;
    QCOMPARE(json["year"].toInt(), input.year);
    const std::pair<const char *, const std::string *> keys[]
            = {{"gross_income", &w.grossIncome},
               {"income", &w.income},
               {"deductions", &w.deductions},
               {"taxable_income", &w.taxableIncome},
               {"rate", &w.rate},
               {"quick_deduction", &w.quickDeduction},
               {"tax", &w.tax},
               {"bonus_tax", &w.bonusTax},
               {"total_tax", &w.totalTax},
               {"withheld", &w.withheld},
               {"balance", &w.balance}};
    for (const auto &[key, shown] : keys)
        QCOMPARE(json[QLatin1String(key)].toString(), text(*shown));
    QCOMPARE(json["verdict"].toString(), text(w.verdict.Chinese()));
    QCOMPARE(json["exempt"].toBool(), w.exempt);
    const QJsonArray payments = json["payments"].toArray();
    QCOMPARE(payments.size(), qsizetype(input.payments.size()));
    for (qsizetype k = 0; k < payments.size(); ++k) {
        const QJsonObject payment = payments[k].toObject();
        const PaymentResult &shown = result.payments[std::size_t(k)];
        QCOMPARE(payment["income_amount"].toString(), text(shown.incomeAmount));
        QCOMPARE(payment["tax"].toString(), text(shown.tax));
        QCOMPARE(payment["after_tax"].toString(), text(shown.afterTax));
    }
    if (result.bonusGiven) {
        const QJsonObject bonus = json["bonus"].toObject();
        QCOMPARE(bonus["balance_separate"].toString(), text(result.separate->balance));
        QCOMPARE(bonus["balance_combined"].toString(), text(result.combined->balance));
    } else {
        QVERIFY(json["bonus"].isNull());
    }
}

void TestCli::settleTable()
{
    // Each step's figure, the signed balance and its verdict, the bonus both ways.
    const cli::Run run
            = cli::Start({"settle", "2024", "--wage-total", "180000", "--insurance-total", "18000",
                          "--special-total", "24000", "--withheld", "7080", "--bonus", "36000"});
    QCOMPARE(run.status, 0);
    const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("应纳税所得额     78000.00")),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.contains(QStringLiteral("年终奖单独计税    1080.00")));
    QVERIFY(lines.contains(QStringLiteral("应补（退）税额    -720.00")));
    QVERIFY(lines.contains(QStringLiteral("应退税 720.00：办理年度汇算可申请退税")));
    QVERIFY(lines.contains(QStringLiteral("年终奖单独计税（较优）  -720.00")));
}

void TestCli::paymentJsonIsThePayment()
{
    for (const auto &[command, kind] : {std::pair{"labour-2019", PaymentKind::Labour},
                                        std::pair{"author-2019", PaymentKind::Author},
                                        std::pair{"royalty-2019", PaymentKind::Royalty}}) {
        for (const char *amount : {"800", "4000", "25000.01", "62500"}) {
            const PaymentResult payment = CalculatePayment(kind, amount, 2019);
            const cli::Run run = cli::Start({command, amount, "--json"});
            QCOMPARE(run.status, 0);
            const QJsonObject json = QJsonDocument::fromJson(run.out).object();
            QCOMPARE(json["type"].toString(), QLatin1String(command));
            QCOMPARE(json["income_amount"].toString(),
                     QString::fromStdString(payment.incomeAmount));
            QCOMPARE(json["rate"].toString(), QString::fromStdString(payment.rate));
            QCOMPARE(json["quick_deduction"].toString(),
                     QString::fromStdString(payment.quickDeduction));
            QCOMPARE(json["tax"].toString(), QString::fromStdString(payment.tax));
            QCOMPARE(json["after_tax"].toString(), QString::fromStdString(payment.afterTax));
        }
    }
    const cli::Run table = cli::Start({"labour-2019", "62500"});
    QCOMPARE(QString::fromUtf8(table.out),
             QStringLiteral("收入额      50000.00\n"
                            "预扣率           30%\n"
                            "速算扣除数   2000.00\n"
                            "预扣税额    13000.00\n"
                            "税后收入    49500.00\n"));
}

void TestCli::countedInCents_data()
{
    // The figures of the law to the cent, as a script reads them: a key of
    // the JSON ("months/2/withheld": March's), and its value.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("2011 foreign: the rows' sum")
            << QStringList{"year", "2011", "--wage", "84799.99", "--foreign"} << "total_tax"
            << "262980.00";
    QTest::newRow("2008: after tax less the tax shown")
            << QStringList{"year", "2008", "--wage", "2501", "--insurance", "250.1"}
            << "months/2/after_tax"
            << "2238.35";
    QTest::newRow("2024: March less what was withheld")
            << QStringList{"year", "2024", "--wage", "12000.07"} << "months/2/withheld"
            << "210.01";
    QTest::newRow("2024: the months' sum")
            << QStringList{"year", "2024", "--wage", "12000.07"} << "total_tax"
            << "5880.08";
    QTest::newRow("a half cent up: income amount")
            << QStringList{"author-2019", "1000.25"} << "income_amount"
            << "140.18";
    QTest::newRow("a half cent up: tax") << QStringList{"author-2019", "1000.25"} << "tax"
                                         << "28.04";
    QTest::newRow("payments' withholding as shown")
            << QStringList{"settle", "2024", "--royalty", "4000.03,4000.03"} << "withheld"
            << "1280.00";
    const QStringList due{"settle",
                          "2024",
                          "--wage-total",
                          "89269.18",
                          "--insurance-total",
                          "17853.84",
                          "--special-total",
                          "24000",
                          "--other-total",
                          "2400",
                          "--pension",
                          "1751",
                          "--illness",
                          "95000",
                          "--donation",
                          "3817",
                          "--withheld",
                          "47701.83",
                          "--royalty",
                          "4000",
                          "--bonus",
                          "420000",
                          "--bonus-method",
                          "combined"};
    QTest::newRow("400.01: due") << due << "balance"
                                 << "400.01";
    QTest::newRow("400.01: not exempt") << due << "exempt"
                                        << "false";
    const QStringList notDue{"settle",     "2024",     "--wage-total", "200000",
                             "--withheld", "11107.97", "--author",     "1000.25"};
    QTest::newRow("400.00: not due") << notDue << "balance"
                                     << "400.00";
    QTest::newRow("400.00: exempt") << notDue << "exempt"
                                    << "true";
    const QStringList equal{"year",    "2025",  "--wage",        "5000",
                            "--bonus", "36000", "--bonus-month", "12"};
    QTest::newRow("both ways equal") << equal << "bonus/better"
                                     << "equal";
    QTest::newRow("after tax with the bonus on its own") << equal << "total_after_tax"
                                                         << "94920.00";
    QTest::newRow("after tax with the bonus combined")
            << equal + QStringList{"--bonus-method", "combined"} << "total_after_tax"
            << "94920.00";
    QTest::newRow("settled both ways equal")
            << QStringList{"settle", "2025", "--wage-total", "60000", "--bonus", "36000"}
            << "bonus/better"
            << "equal";
}

void TestCli::countedInCents()
{
    QFETCH(QStringList, args);
    QFETCH(QString, key);
    const cli::Run run = cli::Start(args + QStringList{"--json"});
    QCOMPARE(run.status, 0);
    QJsonValue value = QJsonDocument::fromJson(run.out).object();
    for (const QString &step : key.split(u'/')) {
        bool index = false;
        const int k = step.toInt(&index);
        value = index ? value.toArray().at(k) : value.toObject().value(step);
    }
    QTEST(value.isBool() ? QString(value.toBool() ? "true" : "false") : value.toString(), "value");
}

void TestCli::lawYearsAtTheirEdges_data()
{
    // An option the law has only in some years: its first (or last) year
    // taken, the year beside it refused with the hint word for word.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("hint"); // empty: taken

    const QString thisYear = QString::number(QDate::currentDate().year());
    const QStringList wage{"--wage", "1"};
    QTest::newRow("--special in 2019")
            << QStringList{"year", "2019", "--special", "1"} + wage << "";
    QTest::newRow("--special in 2018") << QStringList{"year", "2018", "--special", "1"} + wage
                                       << "--special is taken from 2019 on, not in 2018";
    QTest::newRow("--other in 2018") << QStringList{"year", "2018", "--other", "1"} + wage
                                     << "--other is taken from 2019 on, not in 2018";
    QTest::newRow("--foreign in 2018") << QStringList{"year", "2018", "--foreign"} + wage << "";
    QTest::newRow("--foreign in 2019")
            << QStringList{"year", "2019", "--foreign"} + wage
            << "--foreign (the 4800 deduction) applies to the years before 2019, not 2019";
    QTest::newRow("--first-job in 2020") << QStringList{"year", "2020", "--first-job"} + wage << "";
    QTest::newRow("--first-job in 2019") << QStringList{"year", "2019", "--first-job"} + wage
                                         << "--first-job applies from July 2020 on, not in 2019";
    QTest::newRow("--low-income-last-year in 2021")
            << QStringList{"year", "2021", "--low-income-last-year"} + wage << "";
    QTest::newRow("--low-income-last-year in 2020")
            << QStringList{"year", "2020", "--low-income-last-year"} + wage
            << "--low-income-last-year applies from 2021 on, not in 2020";
    QTest::newRow("--pension in 2022") << QStringList{"settle", "2022", "--pension", "1"} << "";
    QTest::newRow("--pension in 2021") << QStringList{"settle", "2021", "--pension", "1"}
                                       << "--pension applies from 2022 on, not in 2021";
    const QStringList combined{"--bonus", "1", "--bonus-method", "combined"};
    QTest::newRow("combined in 2019") << QStringList{"year", "2019"} + wage + combined << "";
    QTest::newRow("combined in 2018")
            << QStringList{"year", "2018"} + wage + combined
            << "--bonus-method combined is not allowed in 2018 (a bonus is taxed on its own "
               "before 2019)";
    QTest::newRow("combined settled in 2019") << QStringList{"settle", "2019"} + combined << "";
    QTest::newRow("year 2006") << QStringList{"year", "2006"} + wage << "";
    QTest::newRow("year 2005") << QStringList{"year", "2005"} + wage
                               << "year takes a year from 2006 to " + thisYear + ", not '2005'";
    QTest::newRow("settle 2019") << QStringList{"settle", "2019"} << "";
    QTest::newRow("settle 2018") << QStringList{"settle", "2018"}
                                 << "settle takes a year from 2019 to " + thisYear + ", not '2018'";
}

void TestCli::lawYearsAtTheirEdges()
{
    QFETCH(QStringList, args);
    QFETCH(QString, hint);
    const cli::Run run = cli::StartEnglish(args);
    QCOMPARE(QString::fromUtf8(run.err),
             hint.isEmpty() ? QString() : "qinghe-cli: " + hint + "; see qinghe-cli --help\n");
    QCOMPARE(run.status, hint.isEmpty() ? 0 : 2);
}

void TestCli::todayFromTheEnvironment()
{
    // QINGHE_TODAY moves the last year taken; a value that is no real day is
    // not read, and the clock's year stays the last.
    qputenv("QINGHE_TODAY", "2029-06-01");
    const cli::Run later
            = cli::Start({"settle", "2028", "--wage-total", "100000", "--withheld", "1180"});
    QCOMPARE(later.status, 0);
    // No exemption after 2027, and the settlement says why.
    const QString out = QString::fromUtf8(later.out);
    QVERIFY2(out.contains("应补税 300.00，需办理年度汇算\n"
                          "综合所得收入不超过120000元或应补税额不超过400元免予办理年度汇算的政策"
                          "执行至2027年12月31日"),
             qPrintable(out));
    QCOMPARE(cli::Start({"year", "2029", "--wage", "10000"}).status, 0);
    // A year after the documents: the law as written, and the policies the
    // year took as ended, said in its output.
    const cli::Run year
            = cli::Start({"year", "2028", "--wage", "20000", "--bonus", "30000", "--json"});
    QCOMPARE(year.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(year.out).object();
    QCOMPARE(json["bonus"].toObject()["method"].toString(), QStringLiteral("combined"));
    const QJsonArray notices = json["notices"].toArray();
    QCOMPARE(notices.size(), 2);
    QVERIFY(notices[0].toString().startsWith(
            "全年一次性奖金单独计税政策执行至2027年12月31日，此后并入当年综合所得"));
    QVERIFY(QString::fromUtf8(cli::Start({"year", "2028", "--wage", "20000"}).out)
                    .contains(notices[1].toString() + "\n"));
    qputenv("QINGHE_TODAY", "9999-12-31");
    QCOMPARE(cli::Start({"year", "9999", "--wage", "10000"}).status, 0);
    for (const char *bad : {"9999-12-32", "9999-1-1", "soon", ""}) {
        qputenv("QINGHE_TODAY", bad);
        const cli::Run run = cli::StartEnglish({"year", "9999", "--wage", "10000"});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("not '9999'"), run.err.constData());
    }
    qunsetenv("QINGHE_TODAY");
}

void TestCli::yearFromAFile_data()
{
    // A year as the window saves it, then as others might hand it over.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("args"); // "FILE" for the file's path
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error, a part of it
    QTest::addColumn<QString>("key");  // of the JSON on standard output
    QTest::addColumn<QString>("value");

    const QByteArray saved = "\xEF\xBB\xBF年度,2024\r\n月份,税前工资,五险一金\r\n"
                             "1月,12000.07,\r\n2月,12000.07,\r\n3月,12000.07,\r\n"
                             "年终奖金,36000,发放月份,12月,计税方式,单独计税\r\n"
                             "大病医疗,,公益慈善捐赠,,个人养老金,,汇算时年终奖计税方式,单独计税\r\n"
                             "劳务报酬,4000.03,月份,3月\r\n";
    QTest::newRow("year") << saved << QStringList{"year", "--file", "FILE", "--json"} << 0 << ""
                          << "months/2/withheld"
                          << "210.01";
    QTest::newRow("settled from it")
            << saved << QStringList{"settle", "--file=FILE", "--json"} << 0 << ""
            << "payments/0/tax"
            << "640.00";
    QStringEncoder gb18030("GB18030");
    const QByteArray legacy = gb18030.encode(QString::fromUtf8(saved.mid(3)));
    QTest::newRow("in GB18030") << legacy << QStringList{"year", "--file", "FILE", "--json"} << 0
                                << ""
                                << "total_tax"
                                << "1710.01";
    QTest::newRow("thousands separators, as a spreadsheet writes them")
            << QByteArray("年度,2024\n1月,\"12,000.07\"\n2月,\"12,000.07\"\n3月,12000.07\n")
            << QStringList{"year", "--file", "FILE", "--json"} << 0 << ""
            << "months/2/withheld"
            << "210.01";
    QTest::newRow("refused: a thousands separator out of place")
            << QByteArray("年度,2024\n1月,\"1,20,00\"\n") << QStringList{"year", "--file", "FILE"}
            << 1 << "1月 税前工资：无效的金额"
            << ""
            << "";
    QTest::newRow("refused: 13月")
            << QByteArray("年度,2024\n13月,5000\n") << QStringList{"year", "--file", "FILE"} << 1
            << "第2行“13月”不是1至12月中的一个月"
            << ""
            << "";
    QTest::newRow("a year before 2019 reads no settlement")
            << QByteArray("年度,2015\n1月,8000\n劳务报酬,5000\n")
            << QStringList{"year", "--file", "FILE", "--json"} << 0 << "自第3行起的汇算各行未读取"
            << "total_tax"
            << "345.00";
    QTest::newRow("not settled: a month not calculated")
            << QByteArray("年度,2024\n1月,abc\n") << QStringList{"settle", "--file", "FILE"} << 1
            << "1月 税前工资：无效的金额"
            << ""
            << "";
    QTest::newRow("no such file") << QByteArray() << QStringList{"year", "--file", "nowhere.csv"}
                                  << 2 << "cannot open 'nowhere.csv'"
                                  << ""
                                  << "";
    QTest::newRow("with the year") << saved << QStringList{"year", "2024", "--file", "FILE"} << 2
                                   << "year --file takes the year from the file, not '2024'"
                                   << ""
                                   << "";
    QTest::newRow("with the amounts")
            << saved << QStringList{"year", "--file", "FILE", "--wage", "1"} << 2
            << "--file does not go with --wage (the file holds the year)"
            << ""
            << "";
}

void TestCli::yearFromAFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, args);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("year.csv"));
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    }
    args.replaceInStrings(QStringLiteral("FILE"), path);
    QFETCH(int, status);
    const cli::Run run = cli::Start(args, {}, status == 2);
    QCOMPARE(run.status, status);
    QFETCH(QString, said);
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
    QFETCH(QString, key);
    if (key.isEmpty()) {
        QVERIFY(run.status != 0 || run.out.isEmpty() || run.out.startsWith(" 1月"));
        return;
    }
    QJsonValue value = QJsonDocument::fromJson(run.out).object();
    for (const QString &step : key.split(u'/')) {
        bool index = false;
        const int k = step.toInt(&index);
        value = index ? value.toArray().at(k) : value.toObject().value(step);
    }
    QTEST(value.toString(), "value");
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
