// The law of each period as data: the schedules at their bounds, the periods
// and their changes, the bonus rules by date, the blind zones and the special
// additional deductions.

#include "core/law/TaxYearLaw.h"
#include "core/rules/BonusRules.h"
#include "core/taxyear/TaxYear.h"

#include <QTest>

#include <cmath>

using namespace qinghe;

Q_DECLARE_METATYPE(const TaxSchedule *)
Q_DECLARE_METATYPE(SpecialDeductionChoices)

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
    void blindZonesAreTheBreakEven_data();
    void blindZonesAreTheBreakEven();
    void specialDeductions_data();
    void specialDeductions();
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
    // The new zones' texts are worded as the bonus panels word theirs.
    if (schedule == &ScheduleC) {
        QCOMPARE(QString::fromUtf8(ScheduleCBlindZones[0].text.data(),
                                   ScheduleCBlindZones[0].text.size()),
                 QStringLiteral("进入奖盲区：( 36,000, 38,566.67 ]"));
        QCOMPARE(QString::fromUtf8(ScheduleCBlindZones[5].text.data(),
                                   ScheduleCBlindZones[5].text.size()),
                 QStringLiteral("进入奖盲区：( 960,000, 1,120,000 ]"));
    }
}

void TestTaxYearLaw::specialDeductions_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<SpecialDeductionChoices>("choices");
    QTest::addColumn<double>("monthly");
    QTest::addColumn<double>("once");
    QTest::addColumn<bool>("problem");

    SpecialDeductionChoices twoChildrenHalf;
    twoChildrenHalf.children = 2;
    twoChildrenHalf.childrenHalf = true;
    QTest::newRow("2018: none yet") << 2018 << twoChildrenHalf << 0.0 << 0.0 << false;
    QTest::newRow("2019: 2 children 50%") << 2019 << twoChildrenHalf << 1000.0 << 0.0 << false;
    QTest::newRow("2023: 2 children 50%") << 2023 << twoChildrenHalf << 2000.0 << 0.0 << false;

    SpecialDeductionChoices infant;
    infant.infants = 1;
    QTest::newRow("2021: no infant care") << 2021 << infant << 0.0 << 0.0 << false;
    QTest::newRow("2022: infant care") << 2022 << infant << 1000.0 << 0.0 << false;
    QTest::newRow("2023: infant care") << 2023 << infant << 2000.0 << 0.0 << false;

    SpecialDeductionChoices study;
    study.degreeStudy = true;
    study.certificateYear = true;
    QTest::newRow("degree and certificate") << 2020 << study << 400.0 << 3600.0 << false;

    SpecialDeductionChoices loanAndRent;
    loanAndRent.housingLoan = true;
    loanAndRent.rentCityClass = 1;
    QTest::newRow("loan with rent: the loan, and the problem")
            << 2024 << loanAndRent << 1000.0 << 0.0 << true;
    for (int cityClass : {1, 2, 3}) {
        SpecialDeductionChoices rent;
        rent.rentCityClass = cityClass;
        const double amounts[] = {1500, 1100, 800};
        QTest::addRow("rent, class %d", cityClass)
                << 2024 << rent << amounts[cityClass - 1] << 0.0 << false;
    }

    SpecialDeductionChoices onlyChild;
    onlyChild.elderlyOnlyChild = true;
    QTest::newRow("2022: only child") << 2022 << onlyChild << 2000.0 << 0.0 << false;
    QTest::newRow("2023: only child") << 2023 << onlyChild << 3000.0 << 0.0 << false;
    SpecialDeductionChoices shared;
    shared.elderlySharedAmount = 2000;
    QTest::newRow("2022: shared, capped at 1000") << 2022 << shared << 1000.0 << 0.0 << false;
    QTest::newRow("2023: shared, capped at 1500") << 2023 << shared << 1500.0 << 0.0 << false;
    shared.elderlySharedAmount = 700;
    QTest::newRow("2023: shared below the cap") << 2023 << shared << 700.0 << 0.0 << false;

    SpecialDeductionChoices everything;
    everything.children = 1;
    everything.infants = 1;
    everything.infantsHalf = true;
    everything.degreeStudy = true;
    everything.rentCityClass = 3;
    everything.elderlyOnlyChild = true;
    QTest::newRow("2024: all of them")
            << 2024 << everything << 2000.0 + 1000 + 400 + 800 + 3000 << 0.0 << false;
}

void TestTaxYearLaw::specialDeductions()
{
    QFETCH(int, year);
    QFETCH(SpecialDeductionChoices, choices);
    const SpecialDeductionTotal total = SpecialDeductionTotalOf(year, choices);
    QTEST(total.monthly, "monthly");
    QTEST(total.once, "once");
    QTEST(!total.problem.empty(), "problem");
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
    const SettlementLawPeriod &law = SettlementLawOf(year);
    QTEST(QString::fromUtf8(law.source.data(), qsizetype(law.source.size())), "source");
    QCOMPARE(law.exemptIncomeUpTo, 120000.0);
    QCOMPARE(law.exemptBalanceUpTo, 400.0);
    // The advance withholding has one period, from 2019.
    QCOMPARE(AdvanceLawOf(year).labour->rows, LabourAdvanceSchedule.rows);
}

QTEST_APPLESS_MAIN(TestTaxYearLaw)
#include "tst_taxyearlaw.moc"
