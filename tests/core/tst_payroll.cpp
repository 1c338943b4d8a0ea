// The payroll register: tables of many employees against the tax year's own
// calculation (rows in any order, months missing or of 0, the rules of
// 2020 and 2021 in and out of their years, the running totals of a month
// before, refusals and what they stop), the payments and bonuses, the
// header's captions, and the table streamed as CSV and read back.

#include "ExpectedTexts.h"
#include "LanguageRows.h"
#include "core/batch/CsvText.h"
#include "core/payroll/PayrollStream.h"
#include "core/payroll/Register.h"
#include "core/taxyear/TaxYear.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace qinghe;

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Q(const std::string &text)
{
    return Q(std::string_view(text));
}

// A message in Chinese, as files keep it.
QString Q(const text::Text &text)
{
    return Q(text.Chinese());
}

PayrollTable Calculate(int year, const QString &csv, PayrollKind kind = PayrollKind::Register)
{
    PayrollSettings settings;
    settings.year = year;
    settings.kind = kind;
    return CalculatePayroll(settings, ParseCsv(csv.toStdString(), ','));
}

// The text of the result column `caption` in `row`.
QString Result(const PayrollRowResult &row, std::string_view caption)
{
    const std::vector<text::Source> &captions = PayrollResultCaptions(PayrollKind::Register);
    const auto at
            = std::find_if(captions.begin(), captions.end(),
                           [caption](const text::Source &s) { return s.Chinese() == caption; });
    return at == captions.end() ? QString() : Q(row.texts[std::size_t(at - captions.begin())]);
}

// The figures a month shows, to compare the register's with the year's.
QString Figures(const YearMonthFigures &f)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
            .arg(f.income)
            .arg(f.deduction)
            .arg(f.insurance)
            .arg(f.special)
            .arg(f.other)
            .arg(f.taxed ? f.taxableIncome : 0)
            .arg(f.tax)
            .arg(f.withheldBefore)
            .arg(f.withheld)
            .arg(f.afterTax);
}

} // namespace

class TestPayroll : public QObject
{
    Q_OBJECT

private slots:
    void registerCases_data();
    void registerCases();
    void othersUntouched();
    void sameAsTheYear();
    void hostileRegisters_data();
    void hostileRegisters();
    void usersTextsComeBackWhole_data();
    void usersTextsComeBackWhole();
    void paymentsAndBonuses();
    void header_data();
    void header();
    void captionsComeBackWhole_data();
    void captionsComeBackWhole();
    void streamedAndReadBack();
};

void TestPayroll::registerCases_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("csv");
    // Per row after the header: "累计减除费用|本期应预扣预缴税额|what 提示 holds".
    QTest::addColumn<QStringList>("expected");

    const QString head = "工号,月份,本期收入\n";
    QTest::newRow("months out of order, employees interleaved")
            << 2024 << head + "A,3,10000\nB,1,20000\nA,1,10000\nB,2,20000\nA,2,10000\n"
            << QStringList{"15000.00|150.00|", "5000.00|450.00|", "5000.00|150.00|",
                           "10000.00|450.00|", "10000.00|150.00|"};
    QTest::newRow("a month missing: not employed")
            << 2024 << head + "A,1,10000\nA,3,10000\n"
            << QStringList{"5000.00|150.00|", "10000.00|150.00|"};
    QTest::newRow("a month of 0: employed without pay")
            << 2024 << head + "A,1,10000\nA,2,0\nA,3,10000\n"
            << QStringList{"5000.00|150.00|", "10000.00|0.00|", "15000.00|0.00|"};
    QTest::newRow("an empty income: not employed, said so")
            << 2024 << head + "A,1,10000\nA,2,\nA,3,10000\n"
            << QStringList{"5000.00|150.00|", "||未任职", "10000.00|150.00|"};

    const QString flags = "工号,月份,本期收入,本年首次取得工资,上年收入不超过6万元\n";
    QTest::newRow("first job from July 2020, flagged on one row")
            << 2020 << flags + "A,7,10000,是,\nA,8,10000,,\n"
            << QStringList{"35000.00|0.00|", "40000.00|0.00|"};
    QTest::newRow("first job in June 2020: not yet")
            << 2020 << flags + "A,6,10000,是,\n"
            << QStringList{"5000.00|150.00|自2020年7月起施行"};
    QTest::newRow("first job in 2019: no such rule")
            << 2019 << flags + "A,7,10000,Y,\n"
            << QStringList{"5000.00|150.00|国家税务总局公告2020年第13号"};
    QTest::newRow("60000 from January, 2021") << 2021 << flags + "A,1,10000,,是\nA,2,10000,,\n"
                                              << QStringList{"60000.00|0.00|", "60000.00|0.00|"};
    QTest::newRow("60000 in 2020: no such rule") << 2020 << flags + "A,1,10000,,是\n"
                                                 << QStringList{"5000.00|150.00|自2021年起施行"};
    QTest::newRow("a flag that is neither 是 nor 否 stops the employee")
            << 2024 << flags + "A,1,10000,,\nA,2,10000,maybe,\n"
            << QStringList{"||未能读取，各月的累计数无从得出", "||“maybe”不是“是”或“否”"};

    QTest::newRow("a refused cell stops the later months")
            << 2024 << head + "A,1,10000\nA,2,abc\nA,3,10000\nA,4,10000\n"
            << QStringList{"5000.00|150.00|", "||本期收入：" + expected::InvalidAmount,
                           "||2月未能计算", "||2月未能计算"};
    QTest::newRow("a refused cell before 2019: the other months stand alone")
            << 2015 << head + "A,1,10000\nA,2,-1\nA,3,10000\n"
            << QStringList{"3500.00|745.00|", "||本期收入：" + expected::WageNegative,
                           "3500.00|745.00|"};
    QTest::newRow("a month given twice refuses both")
            << 2024 << head + "A,1,10000\nA,2,10000\nA,2,12000\nA,3,10000\n"
            << QStringList{"5000.00|150.00|", "||有不止一行", "||有不止一行", "||2月未能计算"};
    QTest::newRow("a month not read stops every month from 2019")
            << 2024 << head + "A,1,10000\nA,13,10000\n"
            << QStringList{"||月份未能读取", "||不是1至12月"};
    QTest::newRow("a month not read before 2019: the others stand")
            << 2015 << head + "A,1,10000\nA,2023-02,10000\n"
            << QStringList{"3500.00|745.00|", "||不在2015年"};
    QTest::newRow("months written as dates")
            << 2024 << head + "A,2024-01,10000\nA,2024年2月,10000\nA,202403,10000\nA,4月,10000\n"
            << QStringList{"5000.00|150.00|", "10000.00|150.00|", "15000.00|150.00|",
                           "20000.00|150.00|"};

    const QString person = "工号,月份,本期收入,人员类型\n";
    QTest::newRow("2018: September on the old table, October on the new")
            << 2018 << person + "A,9,10000,居民\nA,10,10000,居民\nB,9,10000,外籍\nB,10,10000,外籍\n"
            << QStringList{"3500.00|745.00|", "5000.00|290.00|", "4800.00|485.00|",
                           "5000.00|290.00|"};
    QTest::newRow("2008: 1600 to February, 2000 from March")
            << 2008 << head + "A,2,3000\nA,3,3000\n"
            << QStringList{"1600.00|115.00|", "2000.00|75.00|"};

    const QString carried = "工号,月份,本期收入,上月累计收入,上月累计减除费用,"
                            "上月累计已预扣预缴税额,上年收入不超过6万元\n";
    QTest::newRow("March from February's totals")
            << 2024 << carried + "A,3,10000,20000,10000,300,\nA,4,10000,,,,\n"
            << QStringList{"15000.00|150.00|", "20000.00|150.00|"};
    QTest::newRow("totals carried with the 60000 rule")
            << 2024 << carried + "A,3,10000,20000,60000,0,是\n"
            << QStringList{"60000.00|0.00|"};
    QTest::newRow("totals on a later row")
            << 2024 << carried + "A,1,10000,,,,\nA,3,10000,20000,10000,300,\n"
            << QStringList{"5000.00|150.00|", "||最早一个月"};
    QTest::newRow("a carried deduction beyond the months before")
            << 2024 << carried + "A,3,10000,20000,15000,300,\n"
            << QStringList{"||超过2个月的减除费用"};
    QTest::newRow("carried totals before 2019 are refused, not ignored")
            << 2015 << carried + "A,3,10000,20000,abc,300,\nB,3,10000,20000,10000,300,\n"
            << QStringList{"||上月累计减除费用：" + expected::InvalidAmount,
                           "||上月累计数用于2019年起的累计预扣法，2015年各月分别计税"};
}

void TestPayroll::registerCases()
{
    QFETCH(int, year);
    QFETCH(QString, csv);
    QFETCH(QStringList, expected);
    const PayrollTable table = Calculate(year, csv);
    QVERIFY2(table.header.layout, table.header.refusal.Chinese().c_str());
    QCOMPARE(table.rows.size(), std::size_t(expected.size()));
    for (std::size_t k = 0; k < table.rows.size(); ++k) {
        const PayrollRowResult &row = table.rows[k];
        const QStringList want = expected[qsizetype(k)].split(u'|');
        const QString got = Result(row, "累计减除费用") + "|" + Result(row, "本期应预扣预缴税额")
                + "|" + Q(row.message);
        QVERIFY2(Result(row, "累计减除费用") == want[0]
                         && Result(row, "本期应预扣预缴税额") == want[1]
                         && (want[2].isEmpty() ? row.message.Empty()
                                               : Q(row.message).contains(want[2])),
                 qPrintable(QStringLiteral("row %1: %2, expected %3")
                                    .arg(k + 1)
                                    .arg(got, expected[qsizetype(k)])));
        QCOMPARE(row.Computed(), !want[0].isEmpty() || Q(row.message).contains("未任职"));
    }
}

void TestPayroll::othersUntouched()
{
    // A refusal of one employee changes nothing of another's: the same
    // figures as the other employee alone, and the totals count only the
    // rows calculated.
    const QString head = "姓名,证件号码,月份,本期收入,五险一金\n";
    const QString other = "李四,110101199001010011,1,30000,3000\n"
                          "李四,110101199001010011,2,30000,3000\n"
                          "李四,110101199001010011,3,30000,3000\n";
    const PayrollTable alone = Calculate(2024, head + other);
    const PayrollTable mixed
            = Calculate(2024,
                        head + "张三,110101199001010022,1,x\n" + other.section('\n', 0, 0)
                                + "\n张三,110101199001010022,2,10000,\n" + other.section('\n', 1));
    QCOMPARE(mixed.employees.size(), std::size_t(2));
    QCOMPARE(Q(mixed.employees[0].keyTexts[0]), "张三");
    QCOMPARE(Q(mixed.employees[1].keyTexts[1]), "110101199001010011");
    std::vector<QString> lisi;
    for (const PayrollRowResult &row : mixed.rows) {
        if (row.employee == 1)
            lisi.push_back(Figures(row.wage));
        else
            QVERIFY(!row.Computed());
    }
    QCOMPARE(lisi.size(), std::size_t(3));
    for (std::size_t k = 0; k < 3; ++k)
        QCOMPARE(lisi[k], Figures(alone.rows[k].wage));
    QCOMPARE(mixed.totals.refusedRows, std::size_t(2));
    QCOMPARE(mixed.totals.income, alone.totals.income);
    QCOMPARE(mixed.totals.tax, alone.totals.tax);
    QCOMPARE(mixed.employees[1].totals.afterTax, alone.totals.afterTax);
    // A person of the same name but another number is another employee.
    QCOMPARE(Calculate(2024, head + "张三,1,1,100\n张三,2,1,100\n").employees.size(),
             std::size_t(2));
}

void TestPayroll::sameAsTheYear()
{
    // Random registers, 2006 to 2027, rows shuffled: every employee's months
    // are the tax year's for the same texts (figures, which months are
    // calculated), whether the months come as rows or, for some employees,
    // from the running totals of the months before a split; residents and,
    // from 2019, non-residents; some taking a foreigner's tax-free allowances.
    std::mt19937 random(20240301);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_real_distribution<double> exponent(0, 5.5);
    const auto amount
            = [&] { return FormatCents(static_cast<Cents>(std::pow(10, exponent(random) + 2))); };
    const std::vector<std::string> header{"工号",
                                          "月份",
                                          "本期收入",
                                          "五险一金",
                                          "专项附加扣除",
                                          "其他扣除",
                                          "本年首次取得工资",
                                          "上年收入不超过6万元",
                                          "人员类型",
                                          "纳税人身份",
                                          "住房补贴",
                                          "语言训练费",
                                          "子女教育费",
                                          "上月累计收入",
                                          "上月累计减除费用",
                                          "上月累计专项扣除",
                                          "上月累计专项附加扣除",
                                          "上月累计其他扣除",
                                          "上月累计已预扣预缴税额",
                                          "上月累计免税收入"};
    int compared = 0, carriedCompared = 0, refusedCompared = 0, nonResidents = 0, abroad = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int year = 2006 + trial % 22;
        const YearLaw law = LawOfYear(year);
        struct Person {
            TaxYearInput input;
            int split = 1; // months before it come as running totals
        };
        std::vector<Person> people(1 + std::size_t(trial % 4));
        std::vector<std::vector<std::string>> rows;
        for (std::size_t p = 0; p < people.size(); ++p) {
            Person &person = people[p];
            TaxYearInput &in = person.input;
            in.year = year;
            in.thresholdKind = percent(random) < 30 && law.thresholdChoice
                    ? ThresholdKind::Foreign
                    : ThresholdKind::Resident;
            const bool nonResident = law.nonResident && percent(random) < 25;
            in.residence = nonResident ? Residence::NonResident : Residence::Resident;
            in.taxFreeAllowances = AllowanceLawOf(year).exempt && percent(random) < 25;
            const bool cumulative = law.cumulative && !nonResident;
            in.firstJob = percent(random) < 20 && law.firstJobRule;
            in.lowIncomeLastYear = percent(random) < 20 && law.lowIncomeRule;
            in.groupSeparator = ",";
            for (std::size_t m = 0; m < YearMonths; ++m) {
                auto &cells = in.cells[m];
                const int k = percent(random);
                cells[0] = k < 15 ? "" : k < 20 ? "0" : k < 22 ? "abc" : amount();
                cells[1] = percent(random) < 50 ? amount() : "";
                // A non-resident has no special additional or other deductions;
                // beside the allowances a special deduction is refused, in
                // both alike.
                cells[2] = cumulative && percent(random) < (in.taxFreeAllowances ? 3 : 30)
                        ? amount()
                        : "";
                cells[3] = cumulative && percent(random) < 20 ? amount() : "";
                // Allowances in the months with a row (a month not employed has none).
                if (in.taxFreeAllowances && !cells[0].empty()) {
                    for (auto &allowance : in.allowances[m])
                        allowance = percent(random) < 30 ? amount() : "";
                }
            }
            if (cumulative && percent(random) < 40)
                person.split = 2 + percent(random) % 11;
            const TaxYearResult whole = CalculateTaxYear(in);
            // The running totals up to the month before the split, from the year's own figures.
            CumulativeTotals carried;
            bool carriedKnown = true;
            for (int m = 1; m < person.split; ++m) {
                const YearMonthResult &month = whole.months[std::size_t(m - 1)];
                carriedKnown = carriedKnown && month.computed;
                if (month.computed && month.figures.employed) {
                    const YearMonthFigures &f = month.figures;
                    carried = {f.income,  f.deduction, f.insurance,
                               f.special, f.other,     f.withheldBefore + f.withheld,
                               f.exempt};
                }
            }
            if (!carriedKnown)
                person.split = 1;
            nonResidents += nonResident ? 1 : 0;
            abroad += in.taxFreeAllowances ? 1 : 0;
            bool first = true;
            for (int m = person.split; m <= YearMonths; ++m) {
                const auto k = std::size_t(m - 1);
                const auto &cells = in.cells[k];
                if (cells[0].empty())
                    continue; // not employed: no row
                const auto allowance = [&](std::size_t kind) {
                    const std::string &text = in.allowances[k][kind];
                    return in.taxFreeAllowances && text.empty() ? std::string("0") : text;
                };
                // The residence on the first row, and on some of the others.
                const bool said = first || percent(random) < 50;
                std::vector<std::string> row{"E" + std::to_string(p),
                                             std::to_string(m),
                                             cells[0],
                                             cells[1],
                                             cells[2],
                                             cells[3],
                                             in.firstJob && first ? "是" : "",
                                             in.lowIncomeLastYear ? "是" : "",
                                             in.thresholdKind == ThresholdKind::Foreign ? "外籍"
                                                                                        : "",
                                             !said                 ? ""
                                                     : nonResident ? "非居民个人"
                                                                   : "居民个人",
                                             allowance(0),
                                             allowance(1),
                                             allowance(2)};
                if (person.split > 1 && first) {
                    for (Cents c :
                         {carried.income, carried.deduction, carried.insurance, carried.special,
                          carried.other, carried.withheld, carried.exempt})
                        row.push_back(FormatCents(c));
                }
                first = false;
                rows.push_back(std::move(row));
            }
        }
        std::shuffle(rows.begin(), rows.end(), random);
        rows.insert(rows.begin(), header);
        PayrollSettings settings;
        settings.year = year;
        const PayrollTable table = CalculatePayroll(settings, rows);
        QVERIFY(table.header.layout);
        for (std::size_t k = 0; k < table.rows.size(); ++k) {
            const PayrollRowResult &row = table.rows[k];
            const std::size_t p = std::stoul(rows[k + 1][0].substr(1));
            const Person &person = people[p];
            const TaxYearResult year = CalculateTaxYear(person.input);
            const YearMonthResult &month = year.months[std::size_t(row.month - 1)];
            const QString where = QStringLiteral("year %1 trial %2 %3 month %4")
                                          .arg(settings.year)
                                          .arg(trial)
                                          .arg(Q(rows[k + 1][0]))
                                          .arg(row.month);
            QVERIFY2(row.Computed() == month.computed, qPrintable(where + " " + Q(row.message)));
            if (!row.Computed()) {
                ++refusedCompared;
                continue;
            }
            QVERIFY2(
                    Figures(row.wage) == Figures(month.figures),
                    qPrintable(where + ": " + Figures(row.wage) + " vs " + Figures(month.figures)));
            QCOMPARE(Result(row, "税后工资"), Q(month.afterTax));
            QCOMPARE(Result(row, "本期应预扣预缴税额"), Q(month.withheld));
            QCOMPARE(Result(row, "累计应纳税所得额"), Q(month.taxableIncome));
            QCOMPARE(Result(row, "税率"), Q(month.rate));
            QCOMPARE(Result(row, "累计免税收入"), Q(FormatCents(month.figures.exempt)));
            ++compared;
            carriedCompared += person.split > 1 ? 1 : 0;
        }
    }
    // The property was tried, not skipped.
    QVERIFY(compared > 2000);
    QVERIFY(carriedCompared > 200);
    QVERIFY(refusedCompared > 100);
    QVERIFY(nonResidents > 50);
    QVERIFY(abroad > 50);
}

void TestPayroll::hostileRegisters_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("message"); // the first row's

    // Each table: the hostile rows of employee X first, then employee B's
    // three ordinary months, which keep the figures they have alone.
    const QString head = "姓名,证件号码,月份,本期收入,上月累计收入,上月累计减除费用,"
                         "上月累计已预扣预缴税额,上年收入不超过6万元\n";
    QTest::newRow("totals carried to a January row")
            << head + "X,1,1,30000,90000,15000,2000,\n"
            << "上月累计收入：1月之前本年没有月份，1月不能有上月累计数";
    QTest::newRow("carried income without its deduction")
            << head + "X,1,4,30000,90000,,2000,\nX,1,5,30000,,,,\n"
            << "上月累计减除费用：有上月累计收入，须有上月累计减除费用（任职的每月都有减除费用）";
    QTest::newRow("the 60000 rule's carried deduction of 70000")
            << head + "X,1,3,30000,60000,70000,0,是\n"
            << "上月累计减除费用：上月累计减除费用超过2个月的减除费用，按上年收入不超过6万元的规定"
               "应为"
               "60000.00";
    // The largest amount a cell takes, 10^15 yuan less a cent: 93 of them
    // pass what a count of cents holds. The row that would is refused.
    QString large = head;
    for (int k = 1; k <= 93; ++k)
        large += QStringLiteral("X%1,1,1,999999999999999.99,,,,\n").arg(k);
    QTest::newRow("totals that would overflow")
            << large << QString(); // the first 92 rows are calculated
    // Without 工号 the name and the number make the key: a line break in a
    // cell cannot make two people one.
    QTest::newRow("keys that would collide")
            << head + "\"张三\n1\",23,1,10000,,,,\n张三,\"1\n23\",1,20000,,,,\n"
            << QString();
}

void TestPayroll::hostileRegisters()
{
    QFETCH(QString, csv);
    QFETCH(QString, message);
    const QString others = "B,2,1,20000,,,,\nB,2,2,20000,,,,\nB,2,3,20000,,,,\n";
    const PayrollTable alone
            = Calculate(2024,
                        "姓名,证件号码,月份,本期收入,上月累计收入,上月累计减除费用,"
                        "上月累计已预扣预缴税额,上年收入不超过6万元\n"
                                + others);
    const PayrollTable table = Calculate(2024, csv + others);
    QVERIFY(table.header.layout);
    const std::size_t hostile = table.rows.size() - 3;
    if (!message.isEmpty()) {
        QVERIFY(!table.rows[0].Computed());
        QCOMPARE(Q(table.rows[0].message), message);
        for (std::size_t k = 1; k < hostile; ++k)
            QVERIFY(!table.rows[k].Computed());
    }
    for (std::size_t k = 0; k < 3; ++k) {
        QVERIFY(table.rows[hostile + k].Computed());
        QCOMPARE(Figures(table.rows[hostile + k].wage), Figures(alone.rows[k].wage));
    }
    if (QTest::currentDataTag() == QByteArray("totals that would overflow")) {
        for (std::size_t k = 0; k < 92; ++k)
            QVERIFY(table.rows[k].Computed());
        QVERIFY(!table.rows[92].Computed());
        QCOMPARE(Q(table.rows[92].message),
                 QStringLiteral("本期收入：与前面各行的合计过大，无法计算"));
        // B's rows after it are calculated, and every sum stays what it is.
        QCOMPARE(table.totals.computedRows, std::size_t(92 + 3));
        QCOMPARE(table.totals.refusedRows, std::size_t(1));
        QCOMPARE(table.totals.income, Cents(99'999'999'999'999'999) * 92 + 6'000'000);
    }
    if (QTest::currentDataTag() == QByteArray("keys that would collide")) {
        QCOMPARE(table.employees.size(), std::size_t(3));
        QCOMPARE(Result(table.rows[0], "累计收入"), QStringLiteral("10000.00"));
        QCOMPARE(Result(table.rows[1], "累计收入"), QStringLiteral("20000.00"));
    }
}

void TestPayroll::usersTextsComeBackWhole_data()
{
    // A user's cell in a message is an argument: never translated, never
    // read for a pattern's words or its %, and there once, whole.
    QTest::addColumn<QString>("where"); // the column the text is in
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chinese"); // the message, %0 for the text
    QTest::addColumn<QString>("english");
    QTest::addColumn<languages::Text>("message"); // its words, to say in each language
    QTest::addColumn<languages::Text>("without"); // the same of an empty text
    const std::pair<const char *, QString> texts[] = {
            {"an argument's mark", QStringLiteral("%1")},
            {"percents", QStringLiteral("%%2%")},
            {"a pattern's words", QStringLiteral("”不是“是”或“否”")},
            {"quotes", QStringLiteral("a\"b\"\"")},
            {"a line break", QStringLiteral("第一行\n第二行")},
            {"a caption of quotes", QStringLiteral("工号（A”和“B）")},
    };
    using languages::Users;
    using languages::Words;
    const languages::Text flag = Words("Payroll", "本年首次取得工资");
    for (const auto &[name, text] : texts) {
        QTest::addRow("month, %s", name)
                << "月份" << text << QStringLiteral("月份“%0”不是1至12月中的一个月")
                << QStringLiteral("Month “%0” is not a month from 1 to 12")
                << Words("Payroll", "月份“%1”不是1至12月中的一个月", {Users(text)})
                << Words("Payroll", "月份“%1”不是1至12月中的一个月", {Users({})});
        QTest::addRow("flag, %s", name)
                << "本年首次取得工资" << text
                << QStringLiteral("本年首次取得工资：“%0”不是“是”或“否”")
                << QStringLiteral("First wage this year: “%0” is not yes or no")
                << Words("Payroll", "%1：“%2”不是“是”或“否”", {flag, Users(text)})
                << Words("Payroll", "%1：“%2”不是“是”或“否”", {flag, Users({})});
        const char *beyond = "单元格“%1”在表头各列之外，未读取（金额中有逗号时请加引号）";
        QTest::addRow("beyond the header, %s", name)
                << "" << text
                << QStringLiteral("单元格“%0”在表头各列之外，未读取（金额中有逗号时请加引号）")
                << QStringLiteral("Cell “%0” is beyond the header's columns and was not read "
                                  "(quote amounts that hold a comma)")
                << Words("Payroll", beyond, {Users(text)}) << Words("Payroll", beyond, {Users({})});
    }
}

void TestPayroll::usersTextsComeBackWhole()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QFETCH(languages::Text, message);
    QFETCH(languages::Text, without);
    std::vector<std::string> header{"工号", "月份", "本期收入", "本年首次取得工资"};
    std::vector<std::string> row{"E1", "1", "10000", ""};
    if (where.isEmpty()) {
        row.push_back(text.toStdString());
    } else {
        const auto at = std::find(header.begin(), header.end(), where.toStdString());
        row[std::size_t(at - header.begin())] = text.toStdString();
    }
    PayrollSettings settings;
    settings.year = 2024;
    const PayrollTable table = CalculatePayroll(settings, {header, row});
    QVERIFY(table.header.layout);
    QCOMPARE(table.rows.size(), std::size_t(1));
    const text::Text &said = table.rows[0].message;
    QVERIFY(!table.rows[0].Computed());
    const QString inChinese = Q(said.Chinese());
    QCOMPARE(inChinese, QString(chinese).replace(QStringLiteral("%0"), text));
    QCOMPARE(languages::Said(QStringLiteral("en"), said),
             QString(english).replace(QStringLiteral("%0"), text));
    // In every language: its words, and the text once, as often as the words
    // alone have it and once more.
    for (const QString &code : languages::Codes()) {
        const QString in = languages::Said(code, said);
        QCOMPARE(in, languages::Said(code, message));
        QVERIFY2(in.count(text) == languages::Said(code, without).count(text) + 1,
                 qPrintable(code + QStringLiteral(": ") + in));
    }

    // The file keeps the Chinese, the user's text in it whole.
    CsvRow written;
    PayrollTableRow(*table.header.layout, row, table.rows[0], written);
    QVERIFY(std::find(written.begin(), written.end(), inChinese.toStdString()) != written.end());
}

void TestPayroll::paymentsAndBonuses()
{
    // A payment is the payment's own withholding; a bonus the year's bonus
    // taxed on its own, with its month's wage before 2019; a second bonus of
    // the same employee in the year is refused.
    std::mt19937 random(20190601);
    std::uniform_real_distribution<double> exponent(0, 6);
    for (int trial = 0; trial < 200; ++trial) {
        const int year = 2006 + trial % 21;
        const std::string pay = FormatCents(static_cast<Cents>(std::pow(10, exponent(random) + 2)));
        const std::string wage
                = FormatCents(static_cast<Cents>(std::pow(10, exponent(random) + 2)));
        const int month = 1 + trial % 12;
        for (PayrollKind kind : {PayrollKind::Labour, PayrollKind::Author, PayrollKind::Royalty}) {
            const PaymentKind payment = kind == PayrollKind::Labour ? PaymentKind::Labour
                    : kind == PayrollKind::Author                   ? PaymentKind::Author
                                                                    : PaymentKind::Royalty;
            const PayrollTable table
                    = Calculate(year, "姓名,身份证号,收入\n甲,1," + Q(pay) + "\n", kind);
            const PaymentResult alone = CalculatePayment(payment, pay, year);
            QVERIFY(table.rows.front().Computed());
            QCOMPARE(table.rows.front().texts,
                     (std::vector<std::string>{alone.incomeAmount, alone.rate, alone.quickDeduction,
                                               alone.tax, alone.afterTax}));
        }
        TaxYearInput in;
        in.year = year;
        in.bonus = pay;
        in.bonusMonth = month;
        in.bonusTreatment = BonusTreatment::Separate;
        in.cells[std::size_t(month - 1)][0] = wage;
        const YearBonusResult bonus = CalculateTaxYear(in).bonus;
        const PayrollTable table
                = Calculate(year,
                            QStringLiteral("工号,月份,年终奖,当月工资\nA,%1,%2,%3\nA,%1,%2,%3\n")
                                    .arg(month)
                                    .arg(Q(pay), Q(year < 2019 ? wage : std::string("garbage"))),
                            PayrollKind::Bonus);
        QVERIFY2(table.rows.front().Computed(), table.rows.front().message.Chinese().c_str());
        QCOMPARE(table.rows.front().texts,
                 (std::vector<std::string>{bonus.taxableText, bonus.rateText,
                                           bonus.quickDeductionText, bonus.taxText,
                                           bonus.afterTaxText}));
        QCOMPARE(Q(table.rows.front().message), Q(bonus.blindZoneText.Chinese()));
        QVERIFY(!table.rows.back().Computed());
        QVERIFY(Q(table.rows.back().message).contains("只允许采用一次"));
        QCOMPARE(table.employees.front().totals.tax, bonus.tax);
    }
    // A payment of 0 is refused as the payment's panel refuses it.
    const PayrollTable zero = Calculate(2024, "工号,劳务报酬\nA,0\n", PayrollKind::Labour);
    QCOMPARE(Q(zero.rows.front().message), "收入：" + expected::IncomeNotPositive);
}

void TestPayroll::header_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("captions");
    // The fields read, as "column:caption of the field" for each one read; or the refusal.
    QTest::addColumn<QString>("expected");

    const int reg = int(PayrollKind::Register);
    QTest::newRow("a clerk's captions")
            << reg << 2024 << " 员工编号 ,部门,所属期,应发工资（元）,社保公积金,专项附加扣除,备注"
            << "0:工号 2:月份 3:本期收入 4:五险一金 5:专项附加扣除";
    QTest::newRow("name and identity number, saved results left out")
            << reg << 2024 << "姓名,身份证号码,月份,本期收入,累计收入,提示"
            << "0:姓名 1:证件号码 2:月份 3:本期收入";
    QTest::newRow("running totals named as the month before")
            << reg << 2024 << "工号,月份,收入,上期累计收入,截至上月累计已缴税额"
            << "0:工号 1:月份 2:本期收入 3:上月累计收入 4:上月累计已预扣预缴税额";
    QTest::newRow("no employee") << reg << 2024 << "姓名,月份,本期收入"
                                 << "表头须有“工号”一列，或“姓名”和“证件号码”两列";
    QTest::newRow("a register without months") << reg << 2024 << "工号,本期收入"
                                               << "表头须有“月份”一列";
    QTest::newRow("no income") << reg << 2024 << "工号,月份,五险一金"
                               << "表头须有“本期收入”一列";
    QTest::newRow("one field twice") << reg << 2024 << "工号,月份,税前工资,应发工资"
                                     << "表头“税前工资”和“应发工资”都是“本期收入”，请只留一列";
    QTest::newRow("insurance in columns of its own")
            << reg << 2024 << "工号,月份,本期收入,养老保险,住房公积金"
            << "表中“养老保险”等各项分列，请合计为“五险一金”一列";
    QTest::newRow("a payment without month")
            << int(PayrollKind::Royalty) << 2024 << "工号,特许权使用费"
            << "0:工号 1:收入";
    QTest::newRow("a bonus before 2019 needs its month's wage")
            << int(PayrollKind::Bonus) << 2015 << "工号,年终奖"
            << "2015年的年终奖须先减除当月工资低于减除费用的差额（国税发〔2005〕9号），表头须有“当"
               "月工资”一列";
    QTest::newRow("a bonus from 2019 does not")
            << int(PayrollKind::Bonus) << 2019 << "工号,全年一次性奖金"
            << "0:工号 1:年终奖";
    QTest::newRow("bonuses are not taxed on their own from 2028")
            << int(PayrollKind::Bonus) << 2028 << "工号,年终奖"
            << "2028年的全年一次性奖金并入当年综合所得计税，不再单独计税（主席令第9号；公告2023年第"
               "30号）";
}

void TestPayroll::header()
{
    QFETCH(int, kind);
    QFETCH(int, year);
    QFETCH(QString, captions);
    QFETCH(QString, expected);
    PayrollSettings settings;
    settings.year = year;
    settings.kind = PayrollKind(kind);
    std::vector<std::string> cells;
    for (const QString &caption : captions.split(u','))
        cells.push_back(caption.toStdString());
    const PayrollHeader header = ReadPayrollHeader(settings, cells);
    if (!header.layout) {
        QCOMPARE(Q(header.refusal), expected);
        return;
    }
    QStringList read;
    for (std::size_t k = 0; k < header.layout->columns.size(); ++k) {
        const PayrollField field = header.layout->columns[k];
        if (field != PayrollField::Kept && field != PayrollField::Saved)
            read << QStringLiteral("%1:%2").arg(k).arg(
                    Q(PayrollFieldCaption(settings.kind, field).Chinese()));
    }
    QCOMPARE(read.join(u' '), expected);
}

void TestPayroll::captionsComeBackWhole_data()
{
    // The table's captions are quoted as they are, in every language, each
    // as the one caption it is.
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::addColumn<languages::Text>("refusal"); // its words, to say in each language
    using languages::Users;
    using languages::Words;
    const char *both = "表头“%1”和“%2”都是“%3”，请只留一列";
    QTest::newRow("a caption holding the pattern's quotes, beside the one it repeats")
            << QStringList{"工号（A”和“B）", "工号", "月份", "本期收入"}
            << "表头“工号（A”和“B）”和“工号”都是“工号”，请只留一列"
            << "Header columns “工号（A”和“B）” and “工号” are both “Employee ID”; keep only one"
            << Words("Payroll", both,
                     {Users(QStringLiteral("工号（A”和“B）")), Users(QStringLiteral("工号")),
                      Words("Payroll", "工号")});
    QTest::newRow("arguments' marks in a caption")
            << QStringList{"工号", "月份", "本期收入（%1”和“%2）", "应发工资"}
            << "表头“本期收入（%1”和“%2）”和“应发工资”都是“本期收入”，请只留一列"
            << "Header columns “本期收入（%1”和“%2）” and “应发工资” are both “Income this month”; "
               "keep only one"
            << Words("Payroll", both,
                     {Users(QStringLiteral("本期收入（%1”和“%2）")),
                      Users(QStringLiteral("应发工资")), Words("Payroll", "本期收入")});
    QTest::newRow("percents and a line break in a caption")
            << QStringList{"工号", "月份", "本期收入", "养老保险（%%\n）"}
            << "表中“养老保险（%%\n）”等各项分列，请合计为“五险一金”一列"
            << "“养老保险（%%\n）” and the other items are in columns of their own; add them up "
               "into "
               "one “Social insurance and housing fund” column"
            << Words("Payroll", "表中“%1”等各项分列，请合计为“%2”一列",
                     {Users(QStringLiteral("养老保险（%%\n）")), Words("Payroll", "五险一金")});
}

void TestPayroll::captionsComeBackWhole()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QFETCH(languages::Text, refusal);
    PayrollSettings settings;
    settings.year = 2024;
    std::vector<std::string> cells;
    for (const QString &caption : captions)
        cells.push_back(caption.toStdString());
    const PayrollHeader header = ReadPayrollHeader(settings, cells);
    QVERIFY(!header.layout);
    QCOMPARE(Q(header.refusal), chinese);
    QCOMPARE(languages::Said(QStringLiteral("en"), header.refusal), english);
    for (const QString &code : languages::Codes())
        QCOMPARE(languages::Said(code, header.refusal), languages::Said(code, refusal));
}

void TestPayroll::streamedAndReadBack()
{
    // Fed in pieces of any size, the stream writes the input's columns, the
    // results and 提示, then the totals; its output read again gives the same
    // output (the saved results and totals left out, and written again).
    const std::string table = "工号,部门,月份,本期收入,五险一金\r\n"
                              "A,研发,2,20000,\"2,200\"\r\n"
                              "B,=cmd(),1,8000,800\r\n"
                              "A,研发,1,20000,2200\r\n"
                              "\r\n"
                              "合计,,,48000,5200\r\n"
                              "C,销售,1,oops,,extra\r\n";
    const auto stream = [](const std::string &text, std::size_t piece) {
        PayrollSettings settings;
        settings.year = 2024;
        PayrollStream s(settings);
        for (std::size_t at = 0; at < text.size(); at += piece)
            s.Plan(std::string_view(text).substr(at, piece));
        s.FinishPlan();
        std::string out;
        for (std::size_t at = 0; at < text.size(); at += piece)
            s.Feed(std::string_view(text).substr(at, piece), out);
        s.Finish(out);
        return out;
    };
    const std::string whole = stream(table, table.size());
    for (std::size_t piece : {1, 3, 7})
        QCOMPARE(Q(stream(table, piece)), Q(whole));
    QVERIFY(whole.rfind(Utf8Bom, 0) == 0);
    const std::vector<CsvRow> rows = ParseCsv(std::string_view(whole).substr(Utf8Bom.size()), ',');
    QCOMPARE(rows.size(), std::size_t(1 + 6 + 3 + 1));
    QCOMPARE(rows[0].size(), std::size_t(5 + 13 + 1));
    QCOMPARE(Q(rows[0][5]), "累计收入");
    QCOMPARE(Q(rows[1][4]), "2,200"); // as it came
    QCOMPARE(Q(rows[1][5]), "40000.00");
    QCOMPARE(Q(rows[2][1]), "=cmd()"); // read back without the apostrophe written before it
    QVERIFY(whole.find("'=cmd()") != std::string::npos);
    QCOMPARE(rows[4], CsvRow(19)); // a blank row stays blank
    QCOMPARE(Q(rows[5].back()), "合计行，不计算");
    QCOMPARE(rows[6].size(), std::size_t(20)); // the cell after the header, after the message
    QVERIFY(Q(rows[6][18]).contains("“extra”在表头各列之外"));
    // The totals: A, B, C, then the table's.
    QCOMPARE(Q(rows[7][0]), "A");
    QCOMPARE(Q(rows[7][2]), "合计");
    QCOMPARE(Q(rows[7][3]), "40000.00");
    QCOMPARE(Q(rows[10][0]), "合计");
    QCOMPARE(Q(rows[10][3]), "48000.00");
    QVERIFY(Q(rows[10][18]).contains("3名员工，4行，其中1行未能计算"));

    const std::string again = stream(whole.substr(Utf8Bom.size()), 5);
    QCOMPARE(Q(again), Q(whole));
}

QTEST_GUILESS_MAIN(TestPayroll)
#include "tst_payroll.moc"
