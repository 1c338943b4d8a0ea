// The law of each period as data: every table's rows walked (no gap, no
// overlap, each cited), the schedules at their bounds, the periods and their
// changes, the bonus rules by date, the blind zones derived from the
// schedules, each rule at the first and last day it is offered, what each
// year offers, the law as written after the last document and what the
// program says of it, today as a test sets it, the special additional
// deductions' categories, and the calculator's own numbers held against the
// law they come from.

#include "core/law/CentsMath.h"
#include "core/law/TaxLaw.h"
#include "core/rules/BonusRules.h"
#include "core/rules/BusinessRules.h"
#include "core/rules/FlatRateRules.h"
#include "core/rules/IncomeTypes.h"
#include "core/rules/LabourRules.h"
#include "core/taxyear/TaxYear.h"
#include "panels/remuneration/ExpenseDeduction.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace qinghe;

Q_DECLARE_METATYPE(const TaxSchedule *)
Q_DECLARE_METATYPE(YearRule)

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString DayText(LawDate day)
{
    return Ends(day) ? Q(IsoDate(day)) : QStringLiteral("no end");
}

// The faults of one table's rows, oldest first: each row from a real day,
// ending on a real day after it or never, the next beginning the day after
// a row's end (or later when it has none), the last without an end, each
// cited. Empty when there are none.
template <typename Rows> QStringList RowFaults(const Rows &rows)
{
    QStringList faults;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const auto &row = rows[k];
        const QString at = QStringLiteral("row %1 (%2)").arg(k).arg(DayText(row.from));
        if (!IsRealDay(row.from))
            faults << at + ": no real first day";
        if (Ends(row.until) && !(IsRealDay(row.until) && row.from <= row.until))
            faults << at + ": ends on " + DayText(row.until);
        if (row.source.Chinese().empty())
            faults << at + ": no document";
        if (k + 1 == rows.size()) {
            if (Ends(row.until))
                faults << at + ": the last row ends, with nothing after it";
            continue;
        }
        const LawDate next = rows[k + 1].from;
        if (!(row.from < next))
            faults << at + ": the next row does not begin later";
        if (Ends(row.until) && next != DayAfter(row.until))
            faults << at + ": ends on " + DayText(row.until) + ", the next begins on "
                            + DayText(next);
    }
    return faults;
}

template <typename Row> QStringList RowFaults(const Row &row, int)
{
    return RowFaults(std::array<Row, 1>{row});
}

} // namespace

class TestTaxYearLaw : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowEachOther();
    void rulesTable();
    void ruleBounds_data();
    void ruleBounds();
    void periodChanges_data();
    void periodChanges();
    void lawAsWrittenAfterTheLastDocument();
    void endedPolicies_data();
    void endedPolicies();
    void citations();
    void todayAsSet();
    void scheduleBounds_data();
    void scheduleBounds();
    void periods_data();
    void periods();
    void bonusTreatments_data();
    void bonusTreatments();
    void scheduleCIsTheAnnualTableByMonth();
    void blindZonesAreTheBreakEven_data();
    void blindZonesAreTheBreakEven();
    void derivedBlindZones_data();
    void derivedBlindZones();
    void panelsBlindZonesAreScheduleBs();
    void whatEachYearOffers_data();
    void whatEachYearOffers();
    void offeredYears_data();
    void offeredYears();
    void panelsNumbersComeFromTheLaw();
    void personalPension();
    void settlementExemptionByYear_data();
    void settlementExemptionByYear();
};

void TestTaxYearLaw::rowsFollowEachOther()
{
    const std::pair<const char *, QStringList> tables[] = {
            {"wages", RowFaults(WageLaw)},
            {"bonus", RowFaults(BonusLaw)},
            {"payments", RowFaults(PaymentLaw)},
            {"non-residents", RowFaults(NonResidentLaw)},
            {"allowances", RowFaults(AllowanceLaw)},
            {"settlement", RowFaults(SettlementLawRows)},
            {"exemption", RowFaults(ExemptionLaw)},
            {"pension", RowFaults(PensionLaw)},
            {"first job", RowFaults(FirstJobRule, 0)},
            {"60000", RowFaults(LowIncomeRule, 0)},
            {"residence", RowFaults(ResidenceLaw, 0)},
    };
    for (const auto &[name, faults] : tables)
        QVERIFY2(faults.isEmpty(), qPrintable(QString(name) + ": " + faults.join("; ")));
    // The special additional deductions, category by category.
    for (std::size_t k = 0; k < SpecialDeductionKindCount; ++k) {
        std::vector<SpecialDeductionRate> rows;
        for (const SpecialDeductionRate &rate : SpecialDeductionRateRows) {
            if (rate.kind == SpecialDeductionKind(k))
                rows.push_back(rate);
        }
        QVERIFY(!rows.empty());
        const QStringList faults = RowFaults(rows);
        QVERIFY2(faults.isEmpty(),
                 qPrintable(Q(SpecialDeductionCaption(SpecialDeductionKind(k)).Chinese()) + ": "
                            + faults.join("; ")));
    }
    // Every figure is a row's: the names of the first rows are those rows,
    // the exemption's limits its periods', none where it does not apply.
    QCOMPARE(&SettlementLaw, &SettlementLawRows.front());
    QCOMPARE(&PersonalPension, &PensionLaw.front());
    for (const ExemptionPeriod &period : ExemptionLaw) {
        QCOMPARE(period.limits.incomeUpTo > 0, period.applies);
        QCOMPARE(period.limits.balanceUpTo > 0, period.applies);
        if (period.applies) {
            QCOMPARE(period.limits.incomeUpTo, Exemption.incomeUpTo);
            QCOMPARE(period.limits.balanceUpTo, Exemption.balanceUpTo);
        }
    }
}

void TestTaxYearLaw::rulesTable()
{
    // One span for each rule, from a real day to a later one or none, both
    // cited; the years offered are the span's.
    std::set<int> seen;
    for (const RuleSpan &span : OfferedRules()) {
        const int rule = int(span.rule);
        QVERIFY2(seen.insert(rule).second, qPrintable(QString("rule %1 twice").arg(rule)));
        QVERIFY2(IsRealDay(span.from), qPrintable(QString("rule %1").arg(rule)));
        QVERIFY(span.from <= span.until);
        QVERIFY(!Ends(span.until) || IsRealDay(span.until));
        QVERIFY(!span.source.Chinese().empty());
        QVERIFY(!span.endSource.Chinese().empty());
        QCOMPARE(&SpanOfRule(span.rule), &span);
        const YearSpan years = OfferedYears(span.rule);
        QCOMPARE(years.first, span.from.year);
        QCOMPARE(years.last, Ends(span.until) ? span.until.year : OpenEnded);
        QCOMPARE(RuleFrom(span.rule), span.from);
    }
    QCOMPARE(seen.size(), std::size_t(int(YearRule::SpecialDeductions) + 1));
    // The choice of the allowances ends with the allowances.
    QCOMPARE(SpanOfRule(YearRule::AllowanceChoice).until, SpanOfRule(YearRule::Allowances).until);
    // Every rule that ends, but the foreigners' deduction the law of 2018
    // replaced, ends with no later document: the program says so.
    for (const RuleSpan &span : OfferedRules()) {
        if (!Ends(span.until) || span.rule == YearRule::ThresholdChoice)
            continue;
        const std::vector<EndedPolicy> ended = EndedPolicies(span.until.year);
        QVERIFY2(std::any_of(
                         ended.begin(), ended.end(),
                         [&span](const EndedPolicy &policy) { return policy.until == span.until; }),
                 qPrintable(QString("rule %1 ends unannounced").arg(int(span.rule))));
    }
}

void TestTaxYearLaw::ruleBounds_data()
{
    // Each rule the day before its first day, on it, on its last day and the
    // day after.
    QTest::addColumn<YearRule>("rule");
    QTest::addColumn<QString>("day");
    QTest::addColumn<bool>("offered");
    const struct {
        const char *name;
        YearRule rule;
        const char *before, *first, *last, *after; // nullptr: none
    } spans[] = {
            {"cumulative", YearRule::Cumulative, "2018-12-31", "2019-01-01", nullptr, nullptr},
            {"special deductions", YearRule::SpecialDeductions, "2018-12-31", "2019-01-01", nullptr,
             nullptr},
            {"settlement", YearRule::Settlement, "2018-12-31", "2019-01-01", nullptr, nullptr},
            {"foreigners' deduction", YearRule::ThresholdChoice, nullptr, "2006-01-01",
             "2018-09-30", "2018-10-01"},
            {"first job", YearRule::FirstJob, "2020-06-30", "2020-07-01", nullptr, nullptr},
            {"60000", YearRule::LowIncome, "2020-12-31", "2021-01-01", nullptr, nullptr},
            {"bonus on its own", YearRule::SeparateBonus, nullptr, "2006-01-01", "2027-12-31",
             "2028-01-01"},
            {"bonus with the income", YearRule::CombinedBonus, "2018-12-31", "2019-01-01", nullptr,
             nullptr},
            {"personal pension", YearRule::PersonalPension, "2021-12-31", "2022-01-01", nullptr,
             nullptr},
            {"non-resident", YearRule::NonResident, "2018-12-31", "2019-01-01", nullptr, nullptr},
            {"allowances tax-free", YearRule::Allowances, nullptr, "2006-01-01", "2027-12-31",
             "2028-01-01"},
            {"allowances or deductions", YearRule::AllowanceChoice, "2018-12-31", "2019-01-01",
             "2027-12-31", "2028-01-01"},
            {"settlement exemption", YearRule::SettlementExemption, "2018-12-31", "2019-01-01",
             "2027-12-31", "2028-01-01"},
    };
    for (const auto &span : spans) {
        const std::pair<const char *, bool> days[] = {
                {span.before, false}, {span.first, true}, {span.last, true}, {span.after, false}};
        for (const auto &[day, offered] : days) {
            if (day)
                QTest::addRow("%s %s", span.name, day) << span.rule << day << offered;
        }
        if (!span.last) // no end: still offered long after
            QTest::addRow("%s 2100-06-30", span.name) << span.rule << "2100-06-30" << true;
    }
}

void TestTaxYearLaw::ruleBounds()
{
    QFETCH(YearRule, rule);
    QFETCH(QString, day);
    QFETCH(bool, offered);
    const LawDate date = *ReadIsoDate(day.toStdString());
    QCOMPARE(RuleOfferedOn(rule, date), offered);
    if (offered)
        QVERIFY(RuleOfferedIn(rule, date.year));
}

void TestTaxYearLaw::periodChanges_data()
{
    // The document in force on the last day of a period and the day after.
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("allowances");
    QTest::addColumn<QString>("exemption");
    QTest::addColumn<QString>("pension");
    const QString asWrittenBonus = "主席令第9号；公告2023年第30号";
    const QString asWrittenAllowances = "财税〔2018〕164号第七条；财政部 税务总局公告2023年第29号";
    const QString asWrittenExemption = "个人所得税法第十一条；实施条例第二十五条";
    const QString pilot = "财政部 税务总局公告2022年第34号";
    const QString everywhere = "财政部 税务总局公告2024年第21号";
    QTest::newRow("2021-12-31") << "2021-12-31"
                                << "财税〔2018〕164号"
                                << "财税〔2018〕164号第七条"
                                << "财政部 税务总局公告2021年第42号" << pilot;
    QTest::newRow("2022-01-01") << "2022-01-01"
                                << "财政部 税务总局公告2021年第42号"
                                << "财政部 税务总局公告2021年第43号"
                                << "财政部 税务总局公告2021年第42号" << pilot;
    QTest::newRow("2023-12-31") << "2023-12-31"
                                << "财政部 税务总局公告2021年第42号"
                                << "财政部 税务总局公告2021年第43号"
                                << "财政部 税务总局公告2021年第42号" << pilot;
    QTest::newRow("2024-01-01") << "2024-01-01"
                                << "财政部 税务总局公告2023年第30号"
                                << "财政部 税务总局公告2023年第29号"
                                << "财政部 税务总局公告2023年第32号" << everywhere;
    QTest::newRow("2027-12-31") << "2027-12-31"
                                << "财政部 税务总局公告2023年第30号"
                                << "财政部 税务总局公告2023年第29号"
                                << "财政部 税务总局公告2023年第32号" << everywhere;
    QTest::newRow("2028-01-01: the law as written")
            << "2028-01-01" << asWrittenBonus << asWrittenAllowances << asWrittenExemption
            << everywhere;
}

void TestTaxYearLaw::periodChanges()
{
    QFETCH(QString, day);
    const LawDate date = *ReadIsoDate(day.toStdString());
    QTEST(Q(BonusLawOn(date).source.Chinese()), "bonus");
    QTEST(Q(InForce(AllowanceLaw, date).source.Chinese()), "allowances");
    QTEST(Q(InForce(ExemptionLaw, date).source.Chinese()), "exemption");
    QTEST(Q(InForce(PensionLaw, date).source.Chinese()), "pension");
}

void TestTaxYearLaw::lawAsWrittenAfterTheLastDocument()
{
    // A year after the last document: today set to 2029-06-01.
    SetToday(LawDate{2029, 6, 1});
    const int year = Today().year;
    QCOMPARE(year, 2029);
    const YearLaw law = LawOfYear(year);
    QVERIFY(!law.separateBonus);
    QVERIFY(law.combinedBonus);
    QCOMPARE(law.defaultBonus, BonusTreatment::Combined);
    QVERIFY(!law.allowances);
    QVERIFY(!law.allowanceChoice);
    QVERIFY(!law.settlementExemption);
    QVERIFY(!ExemptionOf(year).applies);
    QVERIFY(!AllowanceLawOf(year).exempt);
    // What holds on without an end.
    QVERIFY(law.cumulative && law.settlement && law.personalPension && law.nonResident);
    QCOMPARE(EndedPolicies(year).size(), std::size_t(3));
    SetToday(std::nullopt);
}

void TestTaxYearLaw::endedPolicies_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("texts");
    const QStringList all{"全年一次性奖金单独计税政策执行至2027年12月31日，此后并入当年综合所得（"
                          "财政部 税务总局公告2023年第30号）",
                          "外籍个人住房补贴、语言训练费、子女教育费免税政策执行至2027年12月31日"
                          "，此后不再免税，可享受专项附加扣除（财政部 税务总局公告2023年第29号）",
                          "综合所得收入不超过120000元或应补税额不超过400元免予办理年度汇算的政"
                          "策执行至2027年12月31日，此后应补税即须办理年度汇算（财政部 "
                          "税务总局公告2023年第32号）"};
    QTest::newRow("2026: none ends yet") << 2026 << QStringList{};
    QTest::newRow("2019: none") << 2019 << QStringList{};
    QTest::newRow("2027: their last year") << 2027 << all;
    QTest::newRow("2028") << 2028 << all;
    QTest::newRow("2035") << 2035 << all;
}

void TestTaxYearLaw::endedPolicies()
{
    QFETCH(int, year);
    QFETCH(QStringList, texts);
    QStringList written;
    for (const EndedPolicy &policy : EndedPolicies(year)) {
        written << QString::fromStdString(policy.text.Chinese());
        QVERIFY(EndedPolicyOf(policy.rule, year).has_value());
        QCOMPARE(EndedPolicyOf(policy.rule, year)->text, policy.text);
    }
    QCOMPARE(written, texts);
    QVERIFY(!EndedPolicyOf(YearRule::Cumulative, year));
}

void TestTaxYearLaw::citations()
{
    // The payments' advance withholding (800 / 4000, 20%, 预扣率表二).
    QVERIFY(Q(PaymentLawOf(2019).source.Chinese()).contains("公告2018年第61号第八条"));
    // Serious illness and the donations' 30%.
    const QString settlement = Q(SettlementLawOf(2024).source.Chinese());
    QVERIFY(settlement.contains("国发〔2018〕41号第十一条"));
    QVERIFY(settlement.contains("个人所得税法第六条第三款"));
    QVERIFY(settlement.contains("财政部 税务总局公告2019年第99号"));
    QCOMPARE(SettlementLawOf(2024).illnessFloor, 15000.0);
    QCOMPARE(SettlementLawOf(2024).illnessLimit, 80000.0);
    QCOMPARE(SettlementLawOf(2024).donationShare, 0.30);
}

void TestTaxYearLaw::todayAsSet()
{
    // The clock's day when nothing is set, and when the variable is not a
    // real day.
    SetToday(std::nullopt);
    qunsetenv(TodayVariable);
    const LawDate clock = Today();
    QVERIFY(IsRealDay(clock));
    for (const char *bad : {"2029-02-30", "2029-6-1", "tomorrow", "", "20290601", "2029-06-01 "}) {
        qputenv(TodayVariable, bad);
        QVERIFY2(Today() == clock, bad);
    }
    qputenv(TodayVariable, "2028-02-29");
    QCOMPARE(Today(), (LawDate{2028, 2, 29}));
    // A test's day over the variable's, until it is taken back.
    SetToday(LawDate{2031, 1, 1});
    QCOMPARE(Today(), (LawDate{2031, 1, 1}));
    SetToday(std::nullopt);
    QCOMPARE(Today(), (LawDate{2028, 2, 29}));
    qunsetenv(TodayVariable);
}

void TestTaxYearLaw::scheduleBounds_data()
{
    // The tax at each bound is the sum of the bands below it, worked out band
    // by band (not with the quick deductions), and a cent above it the next
    // row's rate applies.
    QTest::addColumn<const TaxSchedule *>("schedule");
    QTest::addColumn<QList<double>>("bounds");
    QTest::addColumn<QList<double>>("taxAtBound");
    QTest::addColumn<QList<double>>("rates"); // of every row
    QTest::newRow("A (2006-01 to 2011-08)")
            << &ScheduleA << QList<double>{500, 2000, 5000, 20000, 40000, 60000, 80000, 100000}
            << QList<double>{25, 175, 625, 3625, 8625, 14625, 21625, 29625}
            << QList<double>{0.05, 0.10, 0.15, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45};
    QTest::newRow("B (2011-09 to 2018-09)")
            << &ScheduleB << QList<double>{1500, 4500, 9000, 35000, 55000, 80000}
            << QList<double>{45, 345, 1245, 7745, 13745, 22495}
            << QList<double>{0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
    QTest::newRow("C (2018-10 on, monthly)")
            << &ScheduleC << QList<double>{3000, 12000, 25000, 35000, 55000, 80000}
            << QList<double>{90, 990, 3590, 6090, 12090, 20840}
            << QList<double>{0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
    QTest::newRow("annual (2019 on)")
            << &AnnualSchedule << QList<double>{36000, 144000, 300000, 420000, 660000, 960000}
            << QList<double>{1080, 11880, 43080, 73080, 145080, 250080}
            << QList<double>{0.03, 0.10, 0.20, 0.25, 0.30, 0.35, 0.45};
}

void TestTaxYearLaw::scheduleBounds()
{
    QFETCH(const TaxSchedule *, schedule);
    QFETCH(QList<double>, bounds);
    QFETCH(QList<double>, taxAtBound);
    QFETCH(QList<double>, rates);
    QCOMPARE(schedule->size, static_cast<std::size_t>(rates.size()));
    const auto taxOf = [schedule](double value) {
        const TaxBracket &row = schedule->Find(value);
        return value * row.rate - row.quickDeduction;
    };
    for (qsizetype k = 0; k < bounds.size(); ++k) {
        QCOMPARE(schedule->Find(bounds[k]).rate, rates[k]);
        QCOMPARE(schedule->Find(bounds[k] + 0.01).rate, rates[k + 1]);
        QCOMPARE(taxOf(bounds[k]), taxAtBound[k]);
        // Continuous at the bound: a cent more costs the higher rate on that cent.
        QVERIFY(std::abs(taxOf(bounds[k] + 0.01) - (taxAtBound[k] + 0.01 * rates[k + 1])) < 1e-6);
    }
    QCOMPARE(schedule->Find(0).rate, rates.front());
    QCOMPARE(schedule->Find(1e300).rate, rates.back());
}

void TestTaxYearLaw::periods_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<double>("resident");
    QTest::addColumn<double>("foreign");
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<bool>("cumulative");
    QTest::newRow("2006-01") << 2006 << 1 << 1600.0 << 4800.0 << "A" << false;
    QTest::newRow("2008-02") << 2008 << 2 << 1600.0 << 4800.0 << "A" << false;
    QTest::newRow("2008-03") << 2008 << 3 << 2000.0 << 4800.0 << "A" << false;
    QTest::newRow("2011-08") << 2011 << 8 << 2000.0 << 4800.0 << "A" << false;
    QTest::newRow("2011-09") << 2011 << 9 << 3500.0 << 4800.0 << "B" << false;
    QTest::newRow("2018-09") << 2018 << 9 << 3500.0 << 4800.0 << "B" << false;
    QTest::newRow("2018-10") << 2018 << 10 << 5000.0 << 5000.0 << "C" << false;
    QTest::newRow("2018-12") << 2018 << 12 << 5000.0 << 5000.0 << "C" << false;
    QTest::newRow("2019-01") << 2019 << 1 << 5000.0 << 5000.0 << "C" << true;
    QTest::newRow("2030-06") << 2030 << 6 << 5000.0 << 5000.0 << "C" << true;
    QTest::newRow("before the first is the first") << 2005 << 6 << 1600.0 << 4800.0 << "A" << false;
}

void TestTaxYearLaw::periods()
{
    QFETCH(int, year);
    QFETCH(int, month);
    const WageLawPeriod &law = WageLawOn({year, month, 1});
    QTEST(law.residentDeduction, "resident");
    QTEST(law.foreignDeduction, "foreign");
    QTEST(QString::fromUtf8(law.monthly->name.data(), law.monthly->name.size()), "schedule");
    QTEST(law.method == WithholdingMethod::Cumulative, "cumulative");
    QVERIFY(!law.source.Chinese().empty());
    // The schedule B of those years is the wages panel's own.
    if (law.monthly == &ScheduleB)
        QCOMPARE(ScheduleB.rows, WageSchedule.data());
}

void TestTaxYearLaw::bonusTreatments_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<bool>("shortfallReduces");
    QTest::newRow("2006") << 2006 << true << false << true;
    QTest::newRow("2018") << 2018 << true << false << true;
    QTest::newRow("2019") << 2019 << true << true << false;
    QTest::newRow("2023 (extended by 公告2021年第42号)") << 2023 << true << true << false;
    QTest::newRow("2027 (公告2023年第30号)") << 2027 << true << true << false;
    QTest::newRow("2028") << 2028 << false << true << false;
}

void TestTaxYearLaw::bonusTreatments()
{
    QFETCH(int, year);
    QFETCH(bool, separate);
    QFETCH(bool, combined);
    QCOMPARE(BonusTreatmentAllowed(year, BonusTreatment::Separate), separate);
    QCOMPARE(BonusTreatmentAllowed(year, BonusTreatment::Combined), combined);
    QTEST(BonusLawOn({year, 6, 1}).shortfallReduces, "shortfallReduces");
    QCOMPARE(DefaultBonusTreatment(year),
             separate ? BonusTreatment::Separate : BonusTreatment::Combined);
}

void TestTaxYearLaw::blindZonesAreTheBreakEven_data()
{
    QTest::addColumn<const TaxSchedule *>("schedule");
    QTest::addColumn<std::size_t>("zones");
    QTest::newRow("A") << &ScheduleA << std::size_t(8);
    QTest::newRow("B") << &ScheduleB << std::size_t(6);
    QTest::newRow("C") << &ScheduleC << std::size_t(6);
    QTest::newRow("annual: none") << &AnnualSchedule << std::size_t(0);
}

void TestTaxYearLaw::blindZonesAreTheBreakEven()
{
    // Each zone starts at twelve times a bound and ends, to the cent, where
    // the bonus taxed in the higher row leaves what the bound leaves; just
    // past it a bonus leaves more; the texts name the bounds.
    QFETCH(const TaxSchedule *, schedule);
    QFETCH(std::size_t, zones);
    const BlindZoneList list = BlindZonesOf(*schedule);
    QCOMPARE(list.size, zones);
    const auto net
            = [schedule](double bonus) { return CalculateBonus(bonus, *schedule)->netBonus; };
    std::size_t k = 0;
    for (const BlindZone &zone : list) {
        QCOMPARE(zone.lower, 12 * schedule->rows[k].upper);
        QCOMPARE(FormatAmount(net(zone.upper)), FormatAmount(net(zone.lower)));
        QVERIFY(net(zone.upper - 0.01) < net(zone.lower));
        QVERIFY(net(zone.upper + 0.01) > net(zone.lower));
        QCOMPARE(FindBlindZone(*schedule, zone.lower), nullptr);
        QCOMPARE(FindBlindZone(*schedule, zone.lower + 0.01), &zone);
        QCOMPARE(FindBlindZone(*schedule, zone.upper), &zone);
        QCOMPARE(FindBlindZone(*schedule, zone.upper + 0.01), nullptr);
        ++k;
    }
}

void TestTaxYearLaw::scheduleCIsTheAnnualTableByMonth()
{
    // 财税〔2018〕98号 附件 as it is printed: monthly bounds and quick deductions.
    const double bounds[] = {3000, 12000, 25000, 35000, 55000, 80000};
    const double quick[] = {0, 210, 1410, 2660, 4410, 7160, 15160};
    QCOMPARE(ScheduleC.size, std::size_t(7));
    for (std::size_t k = 0; k < 7; ++k) {
        if (k < 6)
            QCOMPARE(ScheduleC.rows[k].upper, bounds[k]);
        QCOMPARE(ScheduleC.rows[k].quickDeduction, quick[k]);
        QCOMPARE(ScheduleC.rows[k].rate, AnnualSchedule.rows[k].rate);
    }
}

void TestTaxYearLaw::derivedBlindZones_data()
{
    // Worked by hand: the lower bound's after-tax amount, and the bonus of the
    // higher row that leaves it, rounded to the cent.
    QTest::addColumn<const TaxSchedule *>("schedule");
    QTest::addColumn<QList<double>>("lower");
    QTest::addColumn<QList<double>>("upper");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("A (2006 to 2011-08)")
            << &ScheduleA
            << QList<double>{6000, 24000, 60000, 240000, 480000, 720000, 960000, 1200000}
            << QList<double>{6305.56,   25294.12,  63437.5,    254666.67,
                             511428.57, 770769.23, 1033333.33, 1300000}
            << QStringList{"进入奖盲区：( 6,000, 6,305.56 ]",
                           "进入奖盲区：( 24,000, 25,294.12 ]",
                           "进入奖盲区：( 60,000, 63,437.50 ]",
                           "进入奖盲区：( 240,000, 254,666.67 ]",
                           "进入奖盲区：( 480,000, 511,428.57 ]",
                           "进入奖盲区：( 720,000, 770,769.23 ]",
                           "进入奖盲区：( 960,000, 1,033,333.33 ]",
                           "进入奖盲区：( 1,200,000, 1,300,000 ]"};
    // 36000 leaves 34920; 34920 − 210 = 34710 is 90% of 38566.666…
    QTest::newRow("C (2018-10 on)")
            << &ScheduleC << QList<double>{36000, 144000, 300000, 420000, 660000, 960000}
            << QList<double>{38566.67, 160500, 318333.33, 447500, 706538.46, 1120000}
            << QStringList{
                       "进入奖盲区：( 36,000, 38,566.67 ]",   "进入奖盲区：( 144,000, 160,500 ]",
                       "进入奖盲区：( 300,000, 318,333.33 ]", "进入奖盲区：( 420,000, 447,500 ]",
                       "进入奖盲区：( 660,000, 706,538.46 ]", "进入奖盲区：( 960,000, 1,120,000 ]"};
}

void TestTaxYearLaw::derivedBlindZones()
{
    QFETCH(const TaxSchedule *, schedule);
    QFETCH(QList<double>, lower);
    QFETCH(QList<double>, upper);
    QFETCH(QStringList, texts);
    const BlindZoneList zones = BlindZonesOf(*schedule);
    QCOMPARE(zones.size, std::size_t(lower.size()));
    for (std::size_t k = 0; k < zones.size; ++k) {
        const BlindZone &zone = zones.zones[k];
        QCOMPARE(zone.lower, lower[qsizetype(k)]);
        QCOMPARE(zone.upper, upper[qsizetype(k)]);
        QCOMPARE(QString::fromStdString(zone.text.Chinese()), texts[qsizetype(k)]);
    }
}

void TestTaxYearLaw::panelsBlindZonesAreScheduleBs()
{
    // The bonus panels write their zones as the calculator always has (one
    // says 盲区, one has no thousands separator): the same bounds as the
    // zones derived from schedule B.
    const std::vector<BlindZone> &derived = DerivedBlindZones(ScheduleB);
    QCOMPARE(derived.size(), BonusBlindZones.size());
    for (std::size_t k = 0; k < derived.size(); ++k) {
        QCOMPARE(BonusBlindZones[k].lower, derived[k].lower);
        QCOMPARE(BonusBlindZones[k].upper, derived[k].upper);
    }
    QCOMPARE(BlindZonesOf(ScheduleB).zones, BonusBlindZones.data());
}

void TestTaxYearLaw::whatEachYearOffers_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<bool>("thresholdChoice");
    QTest::addColumn<bool>("firstJob");
    QTest::addColumn<bool>("lowIncome");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<bool>("pension");
    // At every change of period and either side of it.
    QTest::newRow("2006") << 2006 << false << true << false << false << true << false << false;
    QTest::newRow("2018: foreigners' 4800 to September")
            << 2018 << false << true << false << false << true << false << false;
    QTest::newRow("2019: cumulative, both bonus ways")
            << 2019 << true << false << false << false << true << true << false;
    QTest::newRow("2020: first job from July")
            << 2020 << true << false << true << false << true << true << false;
    QTest::newRow("2021: the 60000 rule")
            << 2021 << true << false << true << true << true << true << false;
    QTest::newRow("2022: personal pension")
            << 2022 << true << false << true << true << true << true << true;
    QTest::newRow("2027: the bonus's last year on its own")
            << 2027 << true << false << true << true << true << true << true;
    QTest::newRow("2028: with the income only")
            << 2028 << true << false << true << true << false << true << true;
}

void TestTaxYearLaw::whatEachYearOffers()
{
    QFETCH(int, year);
    const YearLaw law = LawOfYear(year);
    QTEST(law.cumulative, "cumulative");
    QCOMPARE(law.specialColumns, law.cumulative);
    QCOMPARE(law.settlement, law.cumulative);
    QTEST(law.thresholdChoice, "thresholdChoice");
    QTEST(law.firstJobRule, "firstJob");
    QTEST(law.lowIncomeRule, "lowIncome");
    QTEST(law.separateBonus, "separate");
    QTEST(law.combinedBonus, "combined");
    QTEST(law.personalPension, "pension");
    QCOMPARE(law.defaultBonus,
             law.separateBonus ? BonusTreatment::Separate : BonusTreatment::Combined);
    QCOMPARE(YearFieldUsed(year, YearField::Special), law.specialColumns);
}

void TestTaxYearLaw::offeredYears_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("from"); // the day the rule holds from
    QTest::newRow("cumulative") << int(YearRule::Cumulative) << 2019 << OpenEnded << "2019-1-1";
    QTest::newRow("the foreigners' deduction")
            << int(YearRule::ThresholdChoice) << 2006 << 2018 << "2006-1-1";
    QTest::newRow("first job") << int(YearRule::FirstJob) << 2020 << OpenEnded << "2020-7-1";
    QTest::newRow("60000") << int(YearRule::LowIncome) << 2021 << OpenEnded << "2021-1-1";
    QTest::newRow("bonus on its own") << int(YearRule::SeparateBonus) << 2006 << 2027 << "2006-1-1";
    QTest::newRow("bonus with the income")
            << int(YearRule::CombinedBonus) << 2019 << OpenEnded << "2019-1-1";
    QTest::newRow("personal pension")
            << int(YearRule::PersonalPension) << 2022 << OpenEnded << "2022-1-1";
    QTest::newRow("non-resident") << int(YearRule::NonResident) << 2019 << OpenEnded << "2019-1-1";
    QTest::newRow("allowances or deductions")
            << int(YearRule::AllowanceChoice) << 2019 << 2027 << "2019-1-1";
    QTest::newRow("allowances tax-free") << int(YearRule::Allowances) << 2006 << 2027 << "2006-1-1";
    QTest::newRow("settlement") << int(YearRule::Settlement) << 2019 << OpenEnded << "2019-1-1";
    QTest::newRow("settlement exemption")
            << int(YearRule::SettlementExemption) << 2019 << 2027 << "2019-1-1";
    QTest::newRow("special deductions")
            << int(YearRule::SpecialDeductions) << 2019 << OpenEnded << "2019-1-1";
}

void TestTaxYearLaw::offeredYears()
{
    QFETCH(int, rule);
    const YearSpan span = OfferedYears(static_cast<YearRule>(rule));
    QTEST(span.first, "first");
    QTEST(span.last, "last");
    const LawDate from = RuleFrom(static_cast<YearRule>(rule));
    QTEST(QStringLiteral("%1-%2-%3").arg(from.year).arg(from.month).arg(from.day), "from");
    QCOMPARE(FirstSettlementYear, OfferedYears(YearRule::Cumulative).first);
}

void TestTaxYearLaw::panelsNumbersComeFromTheLaw()
{
    // What the panels take from the law of 2011-09 to 2018-09.
    QCOMPARE(WageThresholds[0], 3500.0);
    QCOMPARE(WageThresholds[1], 4800.0);
    QCOMPARE(ContractDeductionPerMonth, 3500);
    QCOMPARE(FixedDeduction, 800.0);
    QCOMPARE(UntaxedPaymentLimit, 800.0);
    QCOMPARE(FixedDeductionLimit, 4000.0);
    QCOMPARE(DeductedShare, 0.2);
    QCOMPARE(FlatRate, 0.2);
    QCOMPARE(LabourSchedule.data(), LabourTable.rows);
    QCOMPARE(PanelsPaymentLaw().labour,
             PaymentLawOf(2019).labour); // the same rows withhold from 2019
    // The numbers the calculator writes as it always has, held against the
    // law they come from, exactly: 14% is 20% of 70%; the reverse of labour
    // divides by 1 − 80% × rate.
    const Share author
            = ShareOf(PanelsPaymentLaw().flatRate) * ShareOf(PanelsPaymentLaw().authorShare);
    QCOMPARE(ShareOf(AuthorRemunerationRate).numerator * author.denominator,
             author.numerator * ShareOf(AuthorRemunerationRate).denominator);
    const double netShares[] = {0.84, 0.76, 0.68};
    QCOMPARE(LabourRows.size(), std::size(netShares));
    for (std::size_t row = 0; row < std::size(netShares); ++row) {
        const Share kept = ShareOf(1 - DeductedShare) * ShareOf(LabourRows[row].rate);
        QCOMPARE(std::llround(netShares[row] * 10000),
                 10000 - 10000 * kept.numerator / kept.denominator);
    }
    // The reverse bounds of the wages panel and of labour: the tax and the
    // after-tax amount at each bound of the rows.
    for (std::size_t row = 0; row + 1 < WageSchedule.size(); ++row) {
        const Cents bound = LawCents(WageSchedule[row].upper);
        const Cents tax = RowTax(WageSchedule[row], bound);
        QCOMPARE(LawCents(WageTaxBounds[row]), tax);
        QCOMPARE(LawCents(WageNetBounds[row]), bound - tax);
        QCOMPARE(LawCents(BonusNetBounds[row]), 12 * bound - RowTax(WageSchedule[row], 12 * bound));
    }
    for (std::size_t row = 0; row + 1 < LabourRows.size(); ++row) {
        const Cents taxable = LawCents(LabourRows[row].upper);
        const Cents payment = ShareOfCents(taxable, {5, 4}); // taxable ÷ 80%
        QCOMPARE(LawCents(LabourNetBounds[row]), payment - RowTax(LabourRows[row], taxable));
    }
    const Cents limit = LawCents(FixedDeductionLimit);
    QCOMPARE(LawCents(LabourFixedDeductionNetLimit),
             limit - RowTax(LabourRows[0], limit - LawCents(FixedDeduction)));
}

void TestTaxYearLaw::personalPension()
{
    // The pilot cities in 2022 and 2023, everywhere from 2024; 12000 a year.
    QCOMPARE(PersonalPensionLimit(2021), 0.0);
    QCOMPARE(PersonalPensionLimit(2022), 12000.0);
    QVERIFY(PensionLawOf(2023).pilotCitiesOnly);
    QCOMPARE(Q(PensionLawOf(2023).source.Chinese()), "财政部 税务总局公告2022年第34号");
    QCOMPARE(PersonalPensionLimit(2024), 12000.0);
    QVERIFY(!PensionLawOf(2024).pilotCitiesOnly);
    QCOMPARE(Q(PensionLawOf(2024).source.Chinese()), "财政部 税务总局公告2024年第21号");
    std::array<SpecialDeductionKind, 10> kinds{};
    QCOMPARE(SpecialDeductionKinds(2018, kinds), std::size_t(0));
    QCOMPARE(SpecialDeductionKinds(2021, kinds), std::size_t(9)); // all but infant care
    QCOMPARE(SpecialDeductionKinds(2022, kinds), std::size_t(10));
}

void TestTaxYearLaw::settlementExemptionByYear_data()
{
    // The notice in force for each year's settlement, at the renewals; after
    // the last, the law as written.
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("applies");
    const QString first = "财政部 税务总局公告2019年第94号";
    const QString second = "财政部 税务总局公告2021年第42号";
    const QString third = "财政部 税务总局公告2023年第32号";
    const QString written = "个人所得税法第十一条；实施条例第二十五条";
    QTest::newRow("2019") << 2019 << first << true;
    QTest::newRow("2020") << 2020 << first << true;
    QTest::newRow("2021") << 2021 << second << true;
    QTest::newRow("2023") << 2023 << second << true;
    QTest::newRow("2024") << 2024 << third << true;
    QTest::newRow("2027") << 2027 << third << true;
    QTest::newRow("2028: the law as written") << 2028 << written << false;
    QTest::newRow("2031") << 2031 << written << false;
}

void TestTaxYearLaw::settlementExemptionByYear()
{
    QFETCH(int, year);
    const ExemptionPeriod &law = ExemptionOf(year);
    QTEST(Q(law.source.Chinese()), "source");
    QTEST(law.applies, "applies");
    QCOMPARE(LawOfYear(year).settlementExemption, law.applies);
    if (law.applies) {
        QCOMPARE(law.limits.incomeUpTo, 120000.0);
        QCOMPARE(law.limits.balanceUpTo, 400.0);
    }
    // Payments are withheld in advance by the period from 2019, the year's
    // deduction is twelve months'.
    QCOMPARE(PaymentLawOf(year).from.year, 2019);
    QCOMPARE(YearDeduction(WageLawOn({year, 12, 31})), 60000.0);
}

QTEST_APPLESS_MAIN(TestTaxYearLaw)
#include "tst_taxyearlaw.moc"
