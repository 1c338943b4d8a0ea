// qinghe-cli for individuals from abroad: --non-resident in a year and for a
// payment, the foreigners' allowances, the settlement a non-resident does not
// make, and the residence command; the JSON the core's figures, with the
// keys it had and the new ones.

#include "CliRun.h"
#include "core/taxyear/Residence.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace qinghe;

namespace {

QJsonObject Json(const cli::Run &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestCliAbroad : public QObject
{
    Q_OBJECT

private slots:
    void nonResidentYear_data();
    void nonResidentYear();
    void nonResidentPayment_data();
    void nonResidentPayment();
    void allowances();
    void refusedAndUsage_data();
    void refusedAndUsage();
    void residence_data();
    void residence();
    void residenceTable();
};

void TestCliAbroad::nonResidentYear_data()
{
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("withheld"); // each month's
    QTest::addColumn<QString>("bonusTax");

    // The monthly table at its bounds (income − 5000), and the bonus of
    // several months by its sixth.
    QTest::newRow("taxable 3000") << "8000"
                                  << "18000"
                                  << "90.00"
                                  << "540.00";
    QTest::newRow("taxable 3000.01") << "8000.01"
                                     << "18000.06"
                                     << "90.00"
                                     << "540.01";
    QTest::newRow("taxable 12000") << "17000"
                                   << "72000"
                                   << "990.00"
                                   << "5940.00";
    QTest::newRow("taxable 12000.01") << "17000.01"
                                      << "72000.06"
                                      << "990.00"
                                      << "5940.01";
    QTest::newRow("taxable 80000.01") << "85000.01"
                                      << "480000.06"
                                      << "20840.00"
                                      << "125040.03";
}

void TestCliAbroad::nonResidentYear()
{
    QFETCH(QString, wage);
    QFETCH(QString, bonus);
    QFETCH(QString, withheld);
    QFETCH(QString, bonusTax);
    const cli::Run run
            = cli::Start({"year", "2024", "--wage", wage, "--insurance", "1000", "--non-resident",
                          "--bonus", bonus, "--bonus-month", "6", "--json"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    const QJsonObject json = Json(run);
    QCOMPARE(json["residence"].toString(), "non-resident");
    QCOMPARE(json["cumulative"].toBool(true), false);
    const QJsonArray months = json["months"].toArray();
    QCOMPARE(months.size(), 12);
    for (qsizetype k = 0; k < months.size(); ++k) {
        const QJsonObject month = months.at(k).toObject();
        QCOMPARE(month["withheld"].toString(), withheld);
        QVERIFY(month.contains("taxable_income"));
    }
    const QJsonObject b = json["bonus"].toObject();
    QCOMPARE(b["method"].toString(), "separate");
    QCOMPARE(b["tax"].toString(), bonusTax);
    QVERIFY(b["tax_combined"].isNull());

    // The core's figures, to the character.
    TaxYearInput input;
    input.year = 2024;
    input.residence = Residence::NonResident;
    for (auto &month : input.cells) {
        month[0] = wage.toStdString();
        month[1] = "1000";
    }
    input.bonus = bonus.toStdString();
    input.bonusMonth = 6;
    const TaxYearResult r = CalculateTaxYear(input);
    QCOMPARE(json["total_tax"].toString(), Q(r.totalTaxText));
    QCOMPARE(json["total_after_tax"].toString(), Q(r.yearAfterTaxText));
}

void TestCliAbroad::nonResidentPayment_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("incomeAmount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("residentTax");

    // No 800 below 4000 for a non-resident: 80% of each payment, the monthly table.
    QTest::newRow("labour 800") << "labour-2019"
                                << "800"
                                << "640.00"
                                << "19.20"
                                << "0.00";
    QTest::newRow("labour 4000") << "labour-2019"
                                 << "4000"
                                 << "3200.00"
                                 << "110.00"
                                 << "640.00";
    QTest::newRow("labour 4000.01") << "labour-2019"
                                    << "4000.01"
                                    << "3200.01"
                                    << "110.00"
                                    << "640.00";
    QTest::newRow("author 800") << "author-2019"
                                << "800"
                                << "448.00"
                                << "13.44"
                                << "0.00";
    QTest::newRow("royalty 15000") << "royalty-2019"
                                   << "15000"
                                   << "12000.00"
                                   << "990.00"
                                   << "2400.00";
}

void TestCliAbroad::nonResidentPayment()
{
    QFETCH(QString, command);
    QFETCH(QString, amount);
    QFETCH(QString, incomeAmount);
    QFETCH(QString, tax);
    QFETCH(QString, residentTax);
    const std::vector<cli::Run> runs = cli::StartAll(
            {{command, amount, "--non-resident", "--json"}, {command, amount, "--json"}});
    QCOMPARE(runs[0].status, 0);
    const QJsonObject nonResident = Json(runs[0]);
    QCOMPARE(nonResident["residence"].toString(), "non-resident");
    QCOMPARE(nonResident["income_amount"].toString(), incomeAmount);
    QCOMPARE(nonResident["tax"].toString(), tax);
    QCOMPARE(runs[1].status, 0);
    const QJsonObject resident = Json(runs[1]);
    QCOMPARE(resident["residence"].toString(), "resident");
    QCOMPARE(resident["tax"].toString(), residentTax);
    // The keys it always had.
    for (const char *key : {"type", "income_amount", "rate", "quick_deduction", "tax", "after_tax"})
        QVERIFY2(resident.contains(key), key);
}

void TestCliAbroad::allowances()
{
    // 2024, the allowances instead of the special deductions: 12 × (50000 −
    // 14000 − 5000) = 372000 on the annual table.
    const std::vector<cli::Run> runs = cli::StartAll(
            {{"year", "2024", "--wage", "50000", "--housing-allowance", "8000",
              "--education-allowance", "6000", "--json"},
             {"settle", "2024", "--wage-total", "600000", "--allowances-total", "168000",
              "--withheld", "61080", "--json"},
             {"year", "2019", "--wage", "50000", "--language-allowance",
              "1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000,1000", "--json"}});
    QCOMPARE(runs[0].status, 0);
    const QJsonObject year = Json(runs[0]);
    QCOMPARE(year["tax_free_allowances"].toBool(), true);
    QCOMPARE(year["residence"].toString(), "resident");
    QCOMPARE(year["total_withheld"].toString(), "61080.00");
    QCOMPARE(year["total_allowances"].toString(), "168000.00");
    QCOMPARE(year["months"].toArray().at(0)["exempt_income"].toString(), "14000.00");
    QCOMPARE(runs[1].status, 0);
    const QJsonObject settle = Json(runs[1]);
    QCOMPARE(settle["taxable_income"].toString(), "372000.00");
    QCOMPARE(settle["exempt_income"].toString(), "168000.00");
    QCOMPARE(settle["balance"].toString(), "0.00");
    QCOMPARE(runs[2].status, 0);
    QCOMPARE(Json(runs[2])["total_allowances"].toString(), "12000.00");
}

void TestCliAbroad::refusedAndUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");

    // Refused by the law of the year: 1, the message.
    QTest::newRow("settle a non-resident")
            << QStringList{"settle", "2024", "--wage-total", "100000", "--non-resident"} << 1
            << "非居民个人不办理年度汇算";
    QTest::newRow("allowances and special deductions")
            << QStringList{"year", "2024",      "--wage", "30000", "--housing-allowance",
                           "5000", "--special", "1000"}
            << 1 << "1月 专项附加扣除：" + Q(std::string(AllowancesExcludeSpecial.Chinese()));
    QTest::newRow("settle: allowances and special deductions")
            << QStringList{"settle",
                           "2024",
                           "--wage-total",
                           "300000",
                           "--allowances-total",
                           "60000",
                           "--special-total",
                           "12000"}
            << 1 << "专项附加扣除：" + Q(std::string(AllowancesExcludeSpecial.Chinese()));
    QTest::newRow("allowances above the wage")
            << QStringList{"year", "2024", "--wage", "3000", "--housing-allowance", "3000.01"} << 1
            << "1月 住房补贴：免税津补贴合计不能大于当月税前工资";

    // Options a year does not have, or that do not go together: 2.
    QTest::newRow("non-resident before 2019")
            << QStringList{"year", "2018", "--wage", "30000", "--non-resident"} << 2
            << "--non-resident applies from 2019 on";
    QTest::newRow("allowances-total before 2019: no settlement")
            << QStringList{"settle", "2018", "--allowances-total", "1"} << 2
            << "settle takes a year";
    QTest::newRow("non-resident with special deductions")
            << QStringList{"year", "2024", "--wage", "30000", "--non-resident", "--special", "1"}
            << 2 << "--special does not go with --non-resident";
    QTest::newRow("non-resident with a bonus method")
            << QStringList{"year",    "2024", "--wage",         "30000",   "--non-resident",
                           "--bonus", "1",    "--bonus-method", "separate"}
            << 2 << "--bonus-method does not go with --non-resident";
    QTest::newRow("non-resident with the first-job rule")
            << QStringList{"year", "2024", "--wage", "30000", "--non-resident", "--first-job"} << 2
            << "--first-job does not go with --non-resident";
    QTest::newRow("foreign deduction from 2019")
            << QStringList{"year", "2024", "--wage", "30000", "--foreign"} << 2
            << "--foreign (the 4800 deduction)";
    QTest::newRow("allowances: twelve or one")
            << QStringList{"year", "2024", "--wage", "30000", "--housing-allowance", "1,2"} << 2
            << "--housing-allowance takes one amount or twelve";
}

void TestCliAbroad::refusedAndUsage()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, said);
    const cli::Run run = cli::Start(args, {}, status == 2);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
}

void TestCliAbroad::residence_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("residence");
    QTest::addColumn<QString>("said"); // on standard error

    QTest::newRow("182") << QStringList{"2023", "2023-01-01", "2023-07-03"} << 0 << 182
                         << "non-resident"
                         << "";
    QTest::newRow("183") << QStringList{"2023", "2023-01-01", "2023-07-04"} << 0 << 183
                         << "resident"
                         << "";
    QTest::newRow("184") << QStringList{"2023", "2023-01-01", "2023-07-05"} << 0 << 184
                         << "resident"
                         << "";
    QTest::newRow("across the year's end")
            << QStringList{"2024", "2023-12-20", "2024-07-02"} << 0 << 183 << "resident"
            << "";
    QTest::newRow("two trips, 111 days")
            << QStringList{"2020", "2020-07-07", "2020-09-20", "2020-10-04", "2020-11-11"} << 0
            << 111 << "non-resident"
            << "";
    // In and out on the day of entry of a stay: taken in either order.
    QTest::newRow("a day trip on the day of entry, given second")
            << QStringList{"2024", "2024-03-01", "2024-03-05", "2024-03-01", "2024-03-01"} << 0 << 3
            << "non-resident"
            << "";
    QTest::newRow("a day trip on the day of entry, given first")
            << QStringList{"2024", "2024-03-01", "2024-03-01", "2024-03-01", "2024-03-05"} << 0 << 3
            << "non-resident"
            << "";
    QTest::newRow("not a date") << QStringList{"2023", "2023-02-30", "2023-07-05"} << 1 << 0 << ""
                                << "第1次行程：'2023-02-30'不是日期";
    QTest::newRow("overlapping trips")
            << QStringList{"2023", "2023-01-01", "2023-03-10", "2023-03-09", "2023-04-01"} << 1 << 0
            << ""
            << "重叠";
    QTest::newRow("exit before entry")
            << QStringList{"2023", "2023-05-02", "2023-05-01"} << 1 << 0 << ""
            << "早于入境日期";
    QTest::newRow("a date alone") << QStringList{"2023", "2023-01-01"} << 2 << 0 << ""
                                  << "a date alone";
    QTest::newRow("no dates") << QStringList{"2023"} << 2 << 0 << ""
                              << "missing dates";
    QTest::newRow("before 2019") << QStringList{"2018", "2018-01-01", "2018-12-31"} << 2 << 0 << ""
                                 << "residence takes a year from 2019";
}

void TestCliAbroad::residence()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(int, days);
    QFETCH(QString, residence);
    QFETCH(QString, said);
    const cli::Run run
            = cli::Start(QStringList{"residence"} + args + QStringList{"--json"}, {}, status == 2);
    QCOMPARE(run.status, status);
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
    if (status != 0) {
        QCOMPARE(run.out, QByteArray());
        return;
    }
    QCOMPARE(run.err, QByteArray());
    const QJsonObject json = Json(run);
    QCOMPARE(json["days"].toInt(), days);
    QCOMPARE(json["residence"].toString(), residence);
    QCOMPARE(json["resident_days"].toInt(), ResidenceLaw.residentDays);
    QCOMPARE(json["trips"].toArray().size(), (args.size() - 1) / 2);
    QCOMPARE(json["trips"].toArray().at(0)["entry"].toString(), args[1]);
    QVERIFY(json["rule"].toString().contains("公告2019年第34号"));
}

void TestCliAbroad::residenceTable()
{
    const cli::Run run = cli::Start({"residence", "2023", "2023-01-01", "2023-07-04"});
    QCOMPARE(run.status, 0);
    QStringList lines;
    for (const QString &line : QString::fromUtf8(run.out).split('\n'))
        lines << line.simplified();
    QVERIFY2(lines.contains("1 2023-01-01 2023-07-04 183"), qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("居住天数 183"));
    QVERIFY(lines.contains("判定 居民个人"));
    QVERIFY(lines.last().isEmpty() && lines[lines.size() - 2].contains("累计满183天"));
}

QTEST_GUILESS_MAIN(TestCliAbroad)
#include "tst_cliabroad.moc"
