// qinghe-cli as a script calls it: its usage errors and exit statuses, what it
// prints on each stream, reverse calculations, and its help and manual page.

#include "CliRun.h"
#include "panels/Calculation.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace qinghe;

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
    QTest::newRow("not an amount") << QStringList{"wage", "abc"} << 1 << "无效的金额，请重新输入";
    QTest::newRow("negative income")
            << QStringList{"labour", "-5"} << 1 << "收入金额需大于零，请重新输入";
    QTest::newRow("negative insurance")
            << QStringList{"wage", "10000", "-1"} << 1 << "五险一金需大于零，请重新输入";
    QTest::newRow("empty income") << QStringList{"bonus", ""} << 1 << "无效的金额，请重新输入";
    QTest::newRow("refused with --json")
            << QStringList{"wage", "x", "--json"} << 1 << "无效的金额，请重新输入";
    QTest::newRow("reverse from nothing")
            << QStringList{"wage", "--from-tax", "0"} << 1 << "应纳税额应大于0。";
    QTest::newRow("reverse from a word")
            << QStringList{"labour", "--from-after-tax", "abc"} << 1 << "金额无效，请重新输入";
    QTest::newRow("reverse with bad insurance")
            << QStringList{"wage", "--from-after-tax", "8000", "x"} << 1
            << "无效的金额，请重新输入";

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
            << "exclude each other";
    QTest::newRow("--json with a value")
            << QStringList{"wage", "1", "--json=yes"} << 2 << "takes no value";
    QTest::newRow("batch with amounts")
            << QStringList{"wage", "1", "--batch", "-"} << 2 << "--batch takes its amounts";
    QTest::newRow("batch with --json")
            << QStringList{"wage", "--batch", "-", "--json"} << 2 << "--json is for one case";
    QTest::newRow("batch with reverse")
            << QStringList{"wage", "--batch", "-", "--from-tax", "1"} << 2 << "forwards only";
    QTest::newRow("batch file missing")
            << QStringList{"wage", "--batch", "/nonexistent/wages.csv"} << 2 << "cannot open";
}

void TestCli::exitStatus()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    const cli::Run run = cli::Start(args);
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
    QCOMPARE(json["message"].toString(), QString::fromStdString(calc.message));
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
        const qsizetype start = manual.indexOf(".BR " + command + " \"");
        QVERIFY2(start >= 0, qPrintable(command));
        const QString entry = manual.mid(start, manual.indexOf(".TP", start) - start);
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
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
