// The printed year's texts: the choices the year offers under its title,
// the totals carried into a year begun elsewhere, the year table as the
// window shows it, the bonus both ways where the year has both, and from
// 2019 the settlement calculated from the year, its deductions adding up to
// their sum; bad input shows no inf or nan.

#include "core/taxyear/Settlement.h"
#include "core/taxyear/YearReport.h"

#include <QTest>

using namespace qinghe;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(SettlementFields)

namespace {

QString Q(const char *text)
{
    return QString::fromUtf8(text);
}

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

/// A text in Chinese, as the tests compare it.
QString Q(const qinghe::text::Text &text)
{
    return QString::fromStdString(text.Chinese());
}

QString Q(qinghe::text::Source words)
{
    return Q(qinghe::text::Text(words));
}

TaxYearInput Year(int year, const std::string &wage, const std::string &insurance)
{
    TaxYearInput input;
    input.year = year;
    for (auto &row : input.cells)
        row = {wage, insurance, "", ""};
    return input;
}

/// A row of texts in Chinese.
QStringList Row(const TextRow &row)
{
    QStringList cells;
    for (const qinghe::text::Text &cell : row)
        cells << Q(cell);
    return cells;
}

QStringList Lines(const std::vector<ReportLine> &lines)
{
    QStringList texts;
    for (const ReportLine &line : lines)
        texts << Q(line.caption) + QStringLiteral("：") + Q(line.value);
    return texts;
}

QStringList Headings(const YearReport &report)
{
    QStringList headings;
    for (const ReportSection &section : report.sections)
        headings << Q(section.heading);
    return headings;
}

const ReportSection *Section(const YearReport &report, std::string_view heading)
{
    for (const ReportSection &section : report.sections) {
        if (section.heading.Chinese() == heading)
            return &section;
    }
    return nullptr;
}

YearReport Report(const TaxYearInput &input, const SettlementFields &fields = {})
{
    return MakeYearReport(input, CalculateTaxYear(input), fields);
}

/// Every text of the report, captions and cells included.
QStringList AllTexts(const YearReport &report)
{
    QStringList texts{Q(report.title)};
    texts << Lines(report.choices);
    for (const ReportSection &section : report.sections) {
        texts << Q(section.heading) << Lines(section.lines) << Q(section.working);
        texts << Row(section.table.captions);
        for (const TextRow &row : section.table.rows)
            texts << Row(row);
    }
    return texts;
}

} // namespace

class TestYearReport : public QObject
{
    Q_OBJECT

private slots:
    void titleAndChoices_data();
    void titleAndChoices();
    void sections_data();
    void sections();
    void yearTableAsTheWindowShowsIt();
    void carriedTotalsBeforeTheTable_data();
    void carriedTotalsBeforeTheTable();
    void bonusBothWays_data();
    void bonusBothWays();
    void nonResidentsBonusSpread();
    void settlementOfTheYear();
    void settlementAlone();
    void badInputShowsNoInfinity_data();
    void badInputShowsNoInfinity();
};

void TestYearReport::titleAndChoices_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<QStringList>("choices");

    const QString kind = QStringLiteral("减除费用：");
    const QString firstJob = Q(FirstJobCaption) + QStringLiteral("：");
    const QString lowIncome = Q(LowIncomeCaption()) + QStringLiteral("：");
    TaxYearInput foreign = Year(2010, "9000", "");
    foreign.thresholdKind = ThresholdKind::Foreign;
    QTest::newRow("2010, the deduction kind")
            << foreign << QStringList{kind + QStringLiteral("4800（外籍人员及境外工作）")};
    QTest::newRow("2018, residents' and foreigners' deductions differ to September")
            << Year(2018, "9000", "")
            << QStringList{kind + QStringLiteral("3500，10月起5000（中国公民）")};
    // From 2019 the residence and, to 2027, the choice of the allowances;
    // the rules a year does not have are not printed, even when set.
    const QString resident = QStringLiteral("居民身份：居民个人");
    const QString noAllowances = QStringLiteral("外籍个人选择享受免税补贴：否");
    TaxYearInput set = Year(2019, "9000", "");
    set.firstJob = true;
    set.lowIncomeLastYear = true;
    QTest::newRow("2019, the residence alone") << set << QStringList{resident, noAllowances};
    set.year = 2020;
    QTest::newRow("2020, the first job")
            << set << QStringList{resident, noAllowances, firstJob + QStringLiteral("是")};
    set.lowIncomeLastYear = false;
    set.year = 2024;
    QTest::newRow("2024, the first job and the low income")
            << set
            << QStringList{resident, noAllowances, firstJob + QStringLiteral("是"),
                           lowIncome + QStringLiteral("否")};
    set.year = 2028;
    QTest::newRow("2028, no allowances to choose")
            << set
            << QStringList{resident, firstJob + QStringLiteral("是"),
                           lowIncome + QStringLiteral("否")};
    // A non-resident: the residence and the allowances, and none of the
    // resident's rules of withholding, however they are set.
    TaxYearInput nonResident = Year(2024, "20000", "");
    nonResident.residence = Residence::NonResident;
    nonResident.firstJob = true;
    nonResident.lowIncomeLastYear = true;
    nonResident.taxFreeAllowances = true;
    QTest::newRow("2024, a non-resident with allowances")
            << nonResident
            << QStringList{QStringLiteral("居民身份：非居民个人"),
                           QStringLiteral("外籍个人选择享受免税补贴：是")};
}

void TestYearReport::titleAndChoices()
{
    QFETCH(TaxYearInput, input);
    const YearReport report = Report(input);
    QCOMPARE(Q(report.title), QStringLiteral("全年工资个税  %1年").arg(input.year));
    QTEST(Lines(report.choices), "choices");
}

void TestYearReport::sections_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<SettlementFields>("fields");
    QTest::addColumn<QStringList>("headings");

    const QString table = QStringLiteral("全年工资表");
    const QString bonus = QStringLiteral("年终奖");
    const QString settle = QStringLiteral("年度汇算");
    const QString payments = QStringLiteral("劳务报酬、稿酬、特许权使用费");
    const QString deductions = QStringLiteral("各项扣除");
    const QString outcome = QStringLiteral("汇算结果");
    SettlementFields labour;
    labour.payments = {{PaymentKind::Labour, "5000", 3}};

    TaxYearInput year = Year(2010, "9000", "900");
    QTest::newRow("2010 without a bonus") << year << labour << QStringList{table};
    year.bonus = "  ";
    QTest::newRow("2010, a bonus of spaces is none") << year << labour << QStringList{table};
    year.bonus = "24000";
    QTest::newRow("2010 with a bonus") << year << labour << QStringList{table, bonus};
    year.year = 2018;
    QTest::newRow("2018: no settlement") << year << labour << QStringList{table, bonus};

    year = Year(2024, "20000", "2200");
    QTest::newRow("2024 without bonus or payments")
            << year << SettlementFields{} << QStringList{table, settle, deductions, outcome};
    year.bonus = "36000元";
    QTest::newRow("2024, a bonus refused: no settlement")
            << year << labour << QStringList{table, bonus, settle, payments};
    year.bonus = "36000";
    QTest::newRow("2024, everything")
            << year << labour << QStringList{table, bonus, settle, payments, deductions, outcome};
    year.cells[4][0] = "abc";
    QTest::newRow("2024, a month refused: no settlement")
            << year << labour << QStringList{table, bonus, settle, payments};
}

void TestYearReport::sections()
{
    QFETCH(TaxYearInput, input);
    QFETCH(SettlementFields, fields);
    QTEST(Headings(Report(input, fields)), "headings");
}

void TestYearReport::yearTableAsTheWindowShowsIt()
{
    // The table's texts as the window copies them: months, bonus and totals,
    // with the columns the year has, and no row numbers.
    for (int yearNumber : {2010, 2024}) {
        TaxYearInput input = Year(yearNumber, "10000", "1000");
        input.bonus = "36000";
        input.cells[2][1] = "1,000"; // refused: its message in the last column
        const TaxYearResult result = CalculateTaxYear(input);
        const YearReport report = MakeYearReport(input, result, {});
        const ReportSection &section = report.sections.front();
        const std::vector<TextRow> texts = YearTableTexts(input, result);
        QVERIFY(section.table.captions == texts.front());
        QVERIFY(section.table.rows == std::vector<TextRow>(texts.begin() + 1, texts.end()));
        QVERIFY(section.table.totals);
        QCOMPARE(section.table.columns.size(), section.table.captions.size());
        QCOMPARE(section.table.columns.front(), ReportColumn::Words);
        QCOMPARE(section.table.columns.back(), ReportColumn::Message);
        QVERIFY(Lines(section.lines).contains(QStringLiteral("提示：") + Q(result.message)));
    }
}

void TestYearReport::carriedTotalsBeforeTheTable_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<QStringList>("lines");
    const auto begun = [](int through, const QStringList &carried, bool allowances = false) {
        TaxYearInput input = Year(2024, "20000", "2000");
        for (int m = 0; m < through; ++m)
            input.cells[static_cast<std::size_t>(m)] = {};
        input.taxFreeAllowances = allowances;
        input.carriedThrough = through;
        for (int k = 0; k < carried.size(); ++k)
            input.carried[static_cast<std::size_t>(k)] = carried[k].toStdString();
        return input;
    };
    // As taken, each total the year asks for.
    QTest::newRow("2024, to March")
            << begun(3, {"60000", "15000", "6000", "", "", "1170"})
            << QStringList{"上月累计收入：60000.00",    "上月累计减除费用：15000.00",
                           "上月累计专项扣除：6000.00", "上月累计专项附加扣除：0.00",
                           "上月累计其他扣除：0.00",    "上月累计已预扣预缴税额：1170.00"};
    QTest::newRow("2024, the tax-free income beside the allowances")
            << begun(1, {"20000", "5000", "", "", "", "", "3000"}, true)
            << QStringList{"上月累计收入：20000.00",   "上月累计减除费用：5000.00",
                           "上月累计专项扣除：0.00",   "上月累计专项附加扣除：0.00",
                           "上月累计其他扣除：0.00",   "上月累计已预扣预缴税额：0.00",
                           "上月累计免税收入：3000.00"};
    // Refused: as typed, and why.
    QTest::newRow("2024, a text refused")
            << begun(3, {"6万", "15000"})
            << QStringList{"上月累计收入：6万",           "上月累计减除费用：15000.00",
                           "上月累计专项扣除：0.00",      "上月累计专项附加扣除：0.00",
                           "上月累计其他扣除：0.00",      "上月累计已预扣预缴税额：0.00",
                           "提示：无效的金额，请重新输入"};
    QTest::newRow("2024, a deduction the months cannot have")
            << begun(3, {"60000", "12000"})
            << QStringList{"上月累计收入：60000.00",
                           "上月累计减除费用：12000",
                           "上月累计专项扣除：0.00",
                           "上月累计专项附加扣除：0.00",
                           "上月累计其他扣除：0.00",
                           "上月累计已预扣预缴税额：0.00",
                           "提示：上月累计减除费用应为每月减除费用5000.00的整数倍"};
}

void TestYearReport::carriedTotalsBeforeTheTable()
{
    // A section of their own before the table, whose totals count them as a
    // row: the table's rows stay the window's twelve months.
    QFETCH(TaxYearInput, input);
    const YearReport report = Report(input);
    QCOMPARE(Headings(report).mid(0, 2),
             (QStringList{QStringLiteral("上月累计（1至%1月）").arg(input.carriedThrough),
                          QStringLiteral("全年工资表")}));
    QTEST(Lines(report.sections.front().lines), "lines");
    QCOMPARE(report.sections[1].table.rows.size(), std::size_t(YearTotalsRow + 1));
    // None where the year takes none.
    input.residence = Residence::NonResident;
    QCOMPARE(Headings(Report(input)).front(), QStringLiteral("全年工资表"));
    input.residence = Residence::Resident;
    input.carriedThrough = 0;
    QCOMPARE(Headings(Report(input)).front(), QStringLiteral("全年工资表"));
}

void TestYearReport::bonusBothWays_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent"); ///< captions

    const QString separate = QStringLiteral("单独计税时全年应纳税额：");
    const QString combined = QStringLiteral("并入综合所得时全年应纳税额：");

    // 10000 a month less 1000 and 2000, 720 on the wages: 36000 on its own
    // 1080; with the income the year is 60000 × 10% − 2520 = 3480, of which
    // June withholds 1920 more.
    TaxYearInput year = Year(2024, "10000", "1000");
    for (auto &row : year.cells)
        row[2] = "2000";
    year.bonus = "36000";
    year.bonusMonth = 6;
    QTest::newRow("2024, on its own is better")
            << year
            << QStringList{QStringLiteral("年终奖金：36000.00"),
                           QStringLiteral("发放月份：6月"),
                           QStringLiteral("计税方式：单独计税"),
                           QStringLiteral("年终奖应纳税额：1080.00"),
                           QStringLiteral("税后年终奖：34920.00"),
                           separate + "1800.00（较优）",
                           combined + "3480.00"}
            << QStringList{QStringLiteral("奖盲区")};
    year.bonusTreatment = BonusTreatment::Combined;
    QTest::newRow("2024, taxed with the income, on its own still better")
            << year
            << QStringList{QStringLiteral("计税方式：并入综合所得"),
                           QStringLiteral("年终奖应纳税额：1920.00"), separate + "1800.00（较优）",
                           combined + "3480.00"}
            << QStringList{};
    // 5000 a month, nothing on the wages: 40000 with the income 40000 × 10%
    // − 2520 = 1480; on its own 3333.33 a month, 10% less 210: 3790.
    year = Year(2024, "5000", "");
    year.bonus = "40000";
    QTest::newRow("2024, with the income is better")
            << year << QStringList{separate + "3790.00", combined + "1480.00（较优）"}
            << QStringList{};
    // 6000 a month, 12000 taxable (360): 12000 more stays at 3% with the
    // income, and its twelfth, 1000, is at 3% on its own: 720 both ways.
    year = Year(2024, "6000", "");
    year.bonus = "12000";
    QTest::newRow("2024, both ways the same")
            << year << QStringList{separate + "720.00", combined + "720.00（两种方式税额相同）"}
            << QStringList{};
    // Just past 36000 on its own: its twelfth at 10%.
    year.bonus = "36001";
    QTest::newRow("2024, in a blind zone")
            << year << QStringList{QStringLiteral("奖盲区：进入奖盲区：( 36,000, 38,566.67 ]")}
            << QStringList{};
    year.bonus = "36000元";
    QTest::newRow("2024, refused") << year
                                   << QStringList{QStringLiteral("年终奖金：36000元"),
                                                  QStringLiteral("提示：无效的金额，请重新输入")}
                                   << QStringList{QStringLiteral("年终奖应纳税额"),
                                                  QStringLiteral("单独计税时全年应纳税额")};
    // Before 2019 and from 2028 the year has one way only.
    year = Year(2010, "3000", "");
    year.bonus = "12000";
    QTest::newRow("2010, on its own only")
            << year
            << QStringList{QStringLiteral("计税方式：单独计税"),
                           QStringLiteral("年终奖应纳税额：1175.00")}
            << QStringList{QStringLiteral("单独计税时全年应纳税额"),
                           QStringLiteral("并入综合所得时全年应纳税额")};
    year.year = 2028;
    QTest::newRow("2028, with the income only")
            << year << QStringList{QStringLiteral("计税方式：并入综合所得")}
            << QStringList{QStringLiteral("单独计税时全年应纳税额"),
                           QStringLiteral("并入综合所得时全年应纳税额")};
}

void TestYearReport::bonusBothWays()
{
    QFETCH(TaxYearInput, input);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const TaxYearResult result = CalculateTaxYear(input);
    const YearReport report = MakeYearReport(input, result, {});
    const ReportSection *bonus = Section(report, "年终奖");
    QVERIFY(bonus);
    const QStringList lines = Lines(bonus->lines);
    for (const QString &line : present)
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" in ") + lines.join('|')));
    for (const QString &caption : absent) {
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(caption + QStringLiteral("：")), qPrintable(line));
    }
    QCOMPARE(Q(bonus->working), Q(result.bonus.working));
}

// A non-resident's bonus of several months is taxed one way: the printout
// says which, not "taxed separately".
void TestYearReport::nonResidentsBonusSpread()
{
    TaxYearInput input = Year(2024, "20000", "1000");
    input.residence = Residence::NonResident;
    input.bonus = "60000";
    const YearReport report = Report(input);
    const ReportSection *bonus = Section(report, "年终奖");
    QVERIFY(bonus);
    const QStringList lines = Lines(bonus->lines);
    QVERIFY2(lines.contains(QStringLiteral("计税方式：按6个月分摊计税（非居民个人）")),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestYearReport::settlementOfTheYear()
{
    TaxYearInput input = Year(2024, "20000", "2200");
    input.bonus = "36000";
    SettlementFields fields;
    fields.illness = "30000";
    fields.donation = "50000";
    fields.pension = "20000"; // above its limit: 12000 taken
    fields.payments = {{PaymentKind::Labour, "5000", 3},
                       {PaymentKind::Author, "3000", 5},
                       {PaymentKind::Royalty, "", 7}, // an empty row, skipped
                       {PaymentKind::Labour, "800", 11}};
    const TaxYearResult result = CalculateTaxYear(input);
    const YearReport report = MakeYearReport(input, result, fields);
    const SettlementInput in = SettlementOfYear(input, result, fields);
    const SettlementResult settled = SettleYear(in, result);
    QVERIFY(settled.computed);

    // Its inputs: the year's totals and the tab's fields as typed.
    const QStringList inputs = Lines(Section(report, "年度汇算")->lines);
    for (const QString &line :
         {QStringLiteral("工资薪金（不含年终奖）：240000.00"),
          QStringLiteral("专项扣除（五险一金）：26400.00"), QStringLiteral("年终奖：36000.00"),
          QStringLiteral("已预扣税额（工资和年终奖）：") + Q(in.withheld),
          QStringLiteral("大病医疗（全年自付）：30000"), QStringLiteral("公益慈善捐赠：50000"),
          QStringLiteral("个人养老金：20000"), QStringLiteral("汇算时年终奖计税方式：单独计税")})
        QVERIFY2(inputs.contains(line), qPrintable(line));

    // Each payment with its withholding, the empty one kept empty, and their totals.
    const ReportTable &payments = Section(report, "劳务报酬、稿酬、特许权使用费")->table;
    QCOMPARE(payments.rows.size(), fields.payments.size() + 1);
    QCOMPARE(Row(payments.rows[0]),
             (QStringList{"劳务报酬", "5000", "3月", "4000.00", "20%", "0.00", "800.00", "4200.00",
                          ""}));
    QCOMPARE(Row(payments.rows[2]),
             (QStringList{"特许权使用费", "", "7月", "", "", "", "", "", ""}));
    // 5000: 800; 3000 (author's): 2200 × 70% × 20% = 308; 800: none.
    QCOMPARE(Row(payments.rows.back()),
             (QStringList{"合计", "8800.00", "", "", "", "", "1108.00", "7692.00", ""}));
    QVERIFY(payments.totals);

    // The deductions one by one add up to their sum.
    const QStringList deductions = Lines(Section(report, "各项扣除")->lines);
    Cents sum = 0;
    QString total;
    for (const ReportLine &line : Section(report, "各项扣除")->lines) {
        if (Q(line.caption) == QStringLiteral("各项扣除合计")) {
            total = Q(line.value);
        } else if (Q(line.caption) != QStringLiteral("其中个人养老金")) {
            const CentsReading reading = ParseCents(line.value.Chinese());
            QCOMPARE(reading.outcome, CentsReading::Read);
            sum += reading.cents;
        }
    }
    QCOMPARE(total, Q(settled.used.deductions));
    QCOMPARE(Q(FormatCents(sum)), total);
    QVERIFY(deductions.contains(QStringLiteral("减除费用：60000.00")));
    QVERIFY(deductions.contains(QStringLiteral("其中个人养老金：12000.00")));

    // The result of the treatment used, the verdict, both ways, the working.
    const ReportSection *outcome = Section(report, "汇算结果");
    const QStringList lines = Lines(outcome->lines);
    const SettlementWay &w = settled.used;
    for (const auto &[caption, value] : {std::pair{"综合所得收入", &w.grossIncome},
                                         {"收入额", &w.income},
                                         {"应纳税所得额", &w.taxableIncome},
                                         {"税率", &w.rate},
                                         {"应纳税额", &w.tax},
                                         {"年终奖单独计税税额", &w.bonusTax},
                                         {"全年应纳税额", &w.totalTax},
                                         {"已预缴税额", &w.withheld},
                                         {"应补（退）税额", &w.balance}})
        QVERIFY2(lines.contains(Q(caption) + QStringLiteral("：") + Q(*value)), caption);
    QVERIFY(lines.contains(QStringLiteral("结论：") + Q(w.verdict)));
    QVERIFY(settled.separate && settled.combined);
    QVERIFY(lines.filter(QStringLiteral("年终奖单独计税时应补（退）：")).size() == 1);
    QVERIFY(lines.filter(QStringLiteral("年终奖并入综合所得时应补（退）：")).size() == 1);
    QVERIFY(lines.filter(QStringLiteral("（较优）")).size()
                    + lines.filter(QStringLiteral("（两种方式税额相同）")).size()
            == 1);
    QCOMPARE(Q(outcome->working), Q(w.working));
    QVERIFY(!outcome->working.Empty());

    // A payment refused: no settlement, the payment's row says why.
    fields.payments[1].amount = "3000元";
    fields.payments[3].kindText = "特许权";
    const YearReport refused = MakeYearReport(input, result, fields);
    QVERIFY(!Section(refused, "汇算结果"));
    const ReportTable &rows = Section(refused, "劳务报酬、稿酬、特许权使用费")->table;
    QCOMPARE(rows.rows.size(), fields.payments.size()); // no totals
    QVERIFY(!rows.totals);
    QCOMPARE(Q(rows.rows[1].back()), QStringLiteral("无效的金额，请重新输入"));
    QCOMPARE(Q(rows.rows[3].front()), QStringLiteral("特许权"));
    QCOMPARE(Q(rows.rows[3].back()), Q(PaymentKindRefusal("特许权")));
    QVERIFY(Lines(Section(refused, "年度汇算")->lines)
                    .contains(QStringLiteral("提示：")
                              + Q(SettleYear(SettlementOfYear(input, result, fields), result)
                                          .message)));

    // A year it could not calculate: why, and no figures.
    input.cells[4][0] = "abc";
    const YearReport incomplete = Report(input, {});
    QVERIFY(!Section(incomplete, "各项扣除"));
    QCOMPARE(Lines(Section(incomplete, "年度汇算")->lines),
             (QStringList{QStringLiteral("提示：") + Q(YearIncomplete)}));
}

// The settlement's tab prints the settlement alone: the same sections as the
// whole year's report from the settlement on, under the year and the verdict.
void TestYearReport::settlementAlone()
{
    TaxYearInput input = Year(2024, "20000", "2200");
    input.bonus = "36000";
    SettlementFields fields;
    fields.illness = "30000";
    fields.payments = {{PaymentKind::Labour, "5000", 3}};
    const TaxYearResult result = CalculateTaxYear(input);
    const YearReport whole = MakeYearReport(input, result, fields);
    const YearReport alone = MakeSettlementReport(input, result, fields);
    const SettlementResult settled = SettleYear(SettlementOfYear(input, result, fields), result);
    QCOMPARE(Q(alone.title), QStringLiteral("年度汇算  2024年  ") + Q(settled.used.verdict));
    QVERIFY(alone.choices.empty());
    const QStringList headings = Headings(whole);
    QCOMPARE(Headings(alone), headings.mid(headings.indexOf(QStringLiteral("年度汇算"))));
    QCOMPARE(AllTexts(alone).mid(1),
             AllTexts(whole).mid(AllTexts(whole).indexOf(QStringLiteral("年度汇算"))));

    // Not calculated: the year alone in the title, and why.
    input.cells[4][0] = "abc";
    const YearReport incomplete = MakeSettlementReport(input, CalculateTaxYear(input), fields);
    QCOMPARE(Q(incomplete.title), QStringLiteral("年度汇算  2024年"));
    QCOMPARE(Headings(incomplete),
             (QStringList{QStringLiteral("年度汇算"),
                          QStringLiteral("劳务报酬、稿酬、特许权使用费")}));
    // Before 2019, no settlement.
    const TaxYearInput before = Year(2015, "9000", "900");
    QVERIFY(MakeSettlementReport(before, CalculateTaxYear(before), {}).sections.empty());
}

void TestYearReport::badInputShowsNoInfinity_data()
{
    QTest::addColumn<QString>("text");
    for (const char *text : {"1e400", "-1e400", "1e308", "99999999999999999", "999999999999999.99",
                             "-0", "0.001", "1,0", "\xEF\xBC\x99"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestYearReport::badInputShowsNoInfinity()
{
    QFETCH(QString, text);
    const std::string typed = text.toStdString();
    for (int yearNumber : {2010, 2024}) {
        TaxYearInput input = Year(yearNumber, typed, typed);
        input.cells[0] = {"999999999999999", "0", "", ""}; // the largest wage read
        input.bonus = typed;
        SettlementFields fields;
        fields.illness = fields.donation = fields.pension = typed;
        fields.payments = {{PaymentKind::Labour, typed, 1}, {PaymentKind::Royalty, typed, 0}};
        const YearReport report = Report(input, fields);
        for (const QString &shown : AllTexts(report)) {
            QVERIFY2(!shown.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                     qPrintable(shown));
            QVERIFY2(!shown.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
                     qPrintable(shown));
        }
    }
}

QTEST_APPLESS_MAIN(TestYearReport)
#include "tst_yearreport.moc"
