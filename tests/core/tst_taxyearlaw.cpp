// The law of each period as data: the schedules at their bounds, the periods
// and their changes, the bonus rules by date, the blind zones derived from
// the schedules, what each year offers, the special additional deductions'
// categories, and the calculator's own numbers held against the law they
// come from.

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

using namespace qinghe;

Q_DECLARE_METATYPE(const TaxSchedule *)

class TestTaxYearLaw : public QObject
{
    Q_OBJECT

private slots:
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
    QVERIFY(!law.source.empty());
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
        QCOMPARE(QString::fromUtf8(zone.text.data(), qsizetype(zone.text.size())),
                 texts[qsizetype(k)]);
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
    QCOMPARE(PersonalPensionLimit(2021), 0.0);
    QCOMPARE(PersonalPensionLimit(2022), 12000.0);
    std::array<SpecialDeductionKind, 10> kinds{};
    QCOMPARE(SpecialDeductionKinds(2018, kinds), std::size_t(0));
    QCOMPARE(SpecialDeductionKinds(2021, kinds), std::size_t(9)); // all but infant care
    QCOMPARE(SpecialDeductionKinds(2022, kinds), std::size_t(10));
}

void TestTaxYearLaw::settlementExemptionByYear_data()
{
    // The notice in force for each year's settlement, at the renewals.
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("source");
    const QString first = "财政部 税务总局公告2019年第94号";
    const QString second = "财政部 税务总局公告2021年第42号";
    const QString third = "财政部 税务总局公告2023年第32号";
    QTest::newRow("2019") << 2019 << first;
    QTest::newRow("2020") << 2020 << first;
    QTest::newRow("2021") << 2021 << second;
    QTest::newRow("2023") << 2023 << second;
    QTest::newRow("2024") << 2024 << third;
    QTest::newRow("2027") << 2027 << third;
    QTest::newRow("after 2027: the last holds on") << 2031 << third;
}

void TestTaxYearLaw::settlementExemptionByYear()
{
    QFETCH(int, year);
    const ExemptionPeriod &law = ExemptionOf(year);
    QTEST(QString::fromUtf8(law.source.data(), qsizetype(law.source.size())), "source");
    QCOMPARE(Exemption.incomeUpTo, 120000.0);
    QCOMPARE(Exemption.balanceUpTo, 400.0);
    // Payments are withheld in advance by the period from 2019, the year's
    // deduction is twelve months'.
    QCOMPARE(PaymentLawOf(year).from.year, 2019);
    QCOMPARE(YearDeduction(WageLawOn({year, 12, 31})), 60000.0);
}

QTEST_APPLESS_MAIN(TestTaxYearLaw)
#include "tst_taxyearlaw.moc"
