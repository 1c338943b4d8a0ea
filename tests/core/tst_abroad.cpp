// Individuals from abroad: a non-resident's wages, payments and bonus of
// several months at the bounds of the monthly table, the residence counted
// from the days of entry and exit, the foreigners' tax-free allowances in
// and out of their years, and the settlement that a non-resident does not make.

#include "core/taxyear/Residence.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"

#include <QDate>
#include <QTest>

#include <algorithm>
#include <random>

using namespace qinghe;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(SettlementInput)
Q_DECLARE_METATYPE(PaymentKind)
Q_DECLARE_METATYPE(YearField)

namespace {

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

/// A text in Chinese, as the tests compare it.
QString Q(const qinghe::text::Text &text)
{
    return QString::fromStdString(text.Chinese());
}

// A year of the same wage (and insurance) every month.
TaxYearInput Year(int year, const std::string &wage, const std::string &insurance = {})
{
    TaxYearInput input;
    input.year = year;
    for (auto &month : input.cells) {
        month[static_cast<std::size_t>(YearField::Wage)] = wage;
        month[static_cast<std::size_t>(YearField::Insurance)] = insurance;
    }
    return input;
}

TaxYearInput NonResident(int year, const std::string &wage, const std::string &insurance = {})
{
    TaxYearInput input = Year(year, wage, insurance);
    input.residence = Residence::NonResident;
    return input;
}

// The same allowance of `kind` every month, the allowances taken.
void Allow(TaxYearInput &input, AllowanceKind kind, const std::string &amount)
{
    input.taxFreeAllowances = true;
    for (auto &month : input.allowances)
        month[static_cast<std::size_t>(kind)] = amount;
}

LawDate Day(const char *text)
{
    const std::optional<LawDate> day = ReadIsoDate(text);
    if (!day)
        qFatal("not a day: %s", text);
    return *day;
}

// Trips from their dates, entry and exit in turn.
std::vector<Trip> Trips(const QStringList &dates)
{
    std::vector<Trip> trips;
    for (qsizetype k = 0; k + 1 < dates.size(); k += 2)
        trips.push_back({Day(qPrintable(dates[k])), Day(qPrintable(dates[k + 1]))});
    return trips;
}

QString Describe(const std::vector<Trip> &trips)
{
    QStringList dates;
    for (const Trip &trip : trips)
        dates << Q(IsoDate(trip.entry) + "→" + IsoDate(trip.exit));
    return dates.join(' ');
}

// Whether `a` and `b` give the same figures: the same days, verdict and
// refusal, each trip's days going with the trip.
bool SameFigures(const std::vector<Trip> &tripsA, const ResidenceResult &a,
                 const std::vector<Trip> &tripsB, const ResidenceResult &b)
{
    if (a.computed != b.computed)
        return false;
    if (!a.computed)
        return true;
    auto each = [](const std::vector<Trip> &trips, const ResidenceResult &r) {
        std::vector<std::pair<QString, int>> days;
        for (std::size_t k = 0; k < trips.size(); ++k)
            days.emplace_back(Describe({trips[k]}), r.tripDays[k]);
        std::sort(days.begin(), days.end());
        return days;
    };
    return a.days == b.days && a.residence == b.residence && a.verdict == b.verdict
            && a.rule == b.rule && each(tripsA, a) == each(tripsB, b);
}

} // namespace

class TestAbroad : public QObject
{
    Q_OBJECT

private slots:
    void lawYears();
    void nonResidentWages_data();
    void nonResidentWages();
    void nonResidentIsNotCumulative();
    void nonResidentPayments_data();
    void nonResidentPayments();
    void bonusOfSeveralMonths_data();
    void bonusOfSeveralMonths();
    void nonResidentBefore2019Refused();
    void residence_data();
    void residence();
    void residenceRefused_data();
    void residenceRefused();
    void residenceInAnyOrder_data();
    void residenceInAnyOrder();
    void residenceOfRandomTrips();
    void isoDates_data();
    void isoDates();
    void allowances_data();
    void allowances();
    void allowancesRefused_data();
    void allowancesRefused();
    void modelFollowsTheChoices();
    void settlement_data();
    void settlement();
};

void TestAbroad::lawYears()
{
    // The years each rule is offered in, as the rows' dates give them: the
    // choice of the allowances from 财税〔2018〕164号 to the end of 2027
    // (公告2023年第29号), the non-residents' rules from 2019 on.
    const YearSpan choice = OfferedYears(YearRule::AllowanceChoice);
    QCOMPARE(choice.first, 2019);
    QCOMPARE(choice.last, 2027);
    const YearSpan nonResident = OfferedYears(YearRule::NonResident);
    QCOMPARE(nonResident.first, 2019);
    QCOMPARE(nonResident.last, OpenEnded);
    QVERIFY(AllowanceLawOf(2018).exempt && !AllowanceLawOf(2018).choice);
    QVERIFY(!AllowanceLawOf(2028).exempt);
    // The non-residents' table is the annual one by months.
    const TaxSchedule &monthly = *NonResidentLawOf(2024).monthly;
    QCOMPARE(monthly.size, AnnualSchedule.size);
    for (std::size_t k = 0; k + 1 < monthly.size; ++k) {
        QCOMPARE(monthly.rows[k].upper * 12, AnnualSchedule.rows[k].upper);
        QCOMPARE(monthly.rows[k].quickDeduction * 12, AnnualSchedule.rows[k].quickDeduction);
    }
}

void TestAbroad::nonResidentWages_data()
{
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<QString>("taxable");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("afterTax");

    // Income − 5000 on the monthly table (the annual table ÷ 12), at each
    // bound and a cent above it: the higher row's quick deduction takes back
    // what its rate adds, so the cent costs its rate only.
    QTest::newRow("below the deduction") << "4000"
                                         << ""
                                         << "0.00"
                                         << "0%"
                                         << "0.00"
                                         << "4000.00";
    QTest::newRow("the deduction") << "5000"
                                   << ""
                                   << "0.00"
                                   << "0%"
                                   << "0.00"
                                   << "5000.00";
    QTest::newRow("3000") << "8000"
                          << ""
                          << "3000.00"
                          << "3%"
                          << "90.00"
                          << "7910.00";
    QTest::newRow("3000.01") << "8000.01"
                             << ""
                             << "3000.01"
                             << "10%"
                             << "90.00"
                             << "7910.01";
    QTest::newRow("12000") << "17000"
                           << ""
                           << "12000.00"
                           << "10%"
                           << "990.00"
                           << "16010.00";
    QTest::newRow("12000.01") << "17000.01"
                              << ""
                              << "12000.01"
                              << "20%"
                              << "990.00"
                              << "16010.01";
    QTest::newRow("25000") << "30000"
                           << ""
                           << "25000.00"
                           << "20%"
                           << "3590.00"
                           << "26410.00";
    QTest::newRow("35000") << "40000"
                           << ""
                           << "35000.00"
                           << "25%"
                           << "6090.00"
                           << "33910.00";
    QTest::newRow("55000") << "60000"
                           << ""
                           << "55000.00"
                           << "30%"
                           << "12090.00"
                           << "47910.00";
    QTest::newRow("80000") << "85000"
                           << ""
                           << "80000.00"
                           << "35%"
                           << "20840.00"
                           << "64160.00";
    QTest::newRow("80000.01") << "85000.01"
                              << ""
                              << "80000.01"
                              << "45%"
                              << "20840.00"
                              << "64160.01";
    // A published example: 30000 a month with 5500 of social insurance, of
    // which a non-resident deducts nothing: (30000 − 5000) × 20% − 1410.
    QTest::newRow("insurance not deducted") << "30000"
                                            << "5500"
                                            << "25000.00"
                                            << "20%"
                                            << "3590.00"
                                            << "20910.00";
}

void TestAbroad::nonResidentWages()
{
    QFETCH(QString, wage);
    QFETCH(QString, insurance);
    QFETCH(QString, taxable);
    QFETCH(QString, rate);
    QFETCH(QString, tax);
    QFETCH(QString, afterTax);
    const TaxYearResult r
            = CalculateTaxYear(NonResident(2024, wage.toStdString(), insurance.toStdString()));
    QVERIFY(r.complete);
    QVERIFY(!r.cumulative);
    // Every month the same: each on its own.
    for (const YearMonthResult &m : r.months) {
        QCOMPARE(Q(m.taxableIncome), taxable);
        QCOMPARE(Q(m.rate), rate);
        QCOMPARE(Q(m.withheld), tax);
        QCOMPARE(Q(m.afterTax), afterTax);
    }
    QCOMPARE(r.totalWithheld, r.months[0].figures.withheld * 12);
    QVERIFY(Q(r.months[0].working).contains("非居民个人"));
}

void TestAbroad::nonResidentIsNotCumulative()
{
    // A resident's withholding catches up a low month with a high one; a
    // non-resident's months stand alone, and the special and other
    // deductions, the first-job and 60000 rules are not read.
    TaxYearInput input = NonResident(2024, "6000");
    input.cells[11][static_cast<std::size_t>(YearField::Wage)] = "20000";
    for (auto &month : input.cells)
        month[static_cast<std::size_t>(YearField::Special)] = "3000";
    input.firstJob = true;
    input.lowIncomeLastYear = true;
    const TaxYearResult r = CalculateTaxYear(input);
    QVERIFY(r.complete);
    QCOMPARE(Q(r.months[0].withheld), "30.00");    // 1000 × 3%
    QCOMPARE(Q(r.months[11].withheld), "1590.00"); // 15000 × 20% − 1410
    QCOMPARE(Q(r.totalWithheldText), "1920.00");   // 11 × 30 + 1590
    QVERIFY(!YearFieldUsed(2024, Residence::NonResident, YearField::Special));
    QVERIFY(YearFieldUsed(2024, Residence::Resident, YearField::Special));
}

void TestAbroad::nonResidentPayments_data()
{
    QTest::addColumn<PaymentKind>("kind");
    QTest::addColumn<QString>("payment");
    QTest::addColumn<QString>("incomeAmount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    // The same payment withheld from a resident, to show the 800/4000 rule
    // that a non-resident does not have.
    QTest::addColumn<QString>("residentTax");

    const PaymentKind labour = PaymentKind::Labour;
    const PaymentKind author = PaymentKind::Author;
    const PaymentKind royalty = PaymentKind::Royalty;
    // 80% of every payment, however small; the author's then × 70%.
    QTest::newRow("labour 800") << labour << "800"
                                << "640.00"
                                << "3%"
                                << "19.20"
                                << "0.00";
    QTest::newRow("labour 800.01") << labour << "800.01"
                                   << "640.01"
                                   << "3%"
                                   << "19.20"
                                   << "0.00";
    QTest::newRow("labour 3750: 3000") << labour << "3750"
                                       << "3000.00"
                                       << "3%"
                                       << "90.00"
                                       << "590.00";
    QTest::newRow("labour 3750.01") << labour << "3750.01"
                                    << "3000.01"
                                    << "10%"
                                    << "90.00"
                                    << "590.00";
    QTest::newRow("labour 4000") << labour << "4000"
                                 << "3200.00"
                                 << "10%"
                                 << "110.00"
                                 << "640.00";
    QTest::newRow("labour 4000.01") << labour << "4000.01"
                                    << "3200.01"
                                    << "10%"
                                    << "110.00"
                                    << "640.00";
    QTest::newRow("labour 15000: 12000") << labour << "15000"
                                         << "12000.00"
                                         << "10%"
                                         << "990.00"
                                         << "2400.00";
    QTest::newRow("labour 100000: 80000") << labour << "100000"
                                          << "80000.00"
                                          << "35%"
                                          << "20840.00"
                                          << "25000.00";
    QTest::newRow("author 800") << author << "800"
                                << "448.00"
                                << "3%"
                                << "13.44"
                                << "0.00";
    QTest::newRow("author 4000") << author << "4000"
                                 << "2240.00"
                                 << "3%"
                                 << "67.20"
                                 << "448.00";
    QTest::newRow("author 4000.01") << author << "4000.01"
                                    << "2240.01"
                                    << "3%"
                                    << "67.20"
                                    << "448.00";
    QTest::newRow("royalty 800") << royalty << "800"
                                 << "640.00"
                                 << "3%"
                                 << "19.20"
                                 << "0.00";
    QTest::newRow("royalty 4000") << royalty << "4000"
                                  << "3200.00"
                                  << "10%"
                                  << "110.00"
                                  << "640.00";
}

void TestAbroad::nonResidentPayments()
{
    QFETCH(PaymentKind, kind);
    QFETCH(QString, payment);
    QFETCH(QString, incomeAmount);
    QFETCH(QString, rate);
    QFETCH(QString, tax);
    QFETCH(QString, residentTax);
    const PaymentResult r
            = CalculatePayment(kind, payment.toStdString(), 2024, ".", {}, Residence::NonResident);
    QVERIFY(r.computed);
    QVERIFY(r.residence == Residence::NonResident);
    QCOMPARE(Q(r.incomeAmount), incomeAmount);
    QCOMPARE(Q(r.rate), rate);
    QCOMPARE(Q(r.tax), tax);
    QCOMPARE(r.figures.afterTax, r.figures.payment - r.figures.tax);
    QCOMPARE(Q(CalculatePayment(kind, payment.toStdString(), 2024).tax), residentTax);
}

void TestAbroad::bonusOfSeveralMonths_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");

    // [(bonus ÷ 6) × rate − quick deduction] × 6, nothing deducted: the
    // sixth at each bound of the monthly table and six cents above it.
    QTest::newRow("sixth 3000") << "18000"
                                << "3%"
                                << "540.00";
    QTest::newRow("sixth 3000.01") << "18000.06"
                                   << "10%"
                                   << "540.01";
    QTest::newRow("sixth 12000") << "72000"
                                 << "10%"
                                 << "5940.00";
    QTest::newRow("sixth 12000.01") << "72000.06"
                                    << "20%"
                                    << "5940.01";
    QTest::newRow("sixth 20000") << "120000"
                                 << "20%"
                                 << "15540.00";
    QTest::newRow("sixth 80000") << "480000"
                                 << "35%"
                                 << "125040.00";
    QTest::newRow("sixth 80000.01") << "480000.06"
                                    << "45%"
                                    << "125040.03";
    // A sixth that is no whole cent: the tax still rounds once.
    QTest::newRow("one cent") << "0.01"
                              << "3%"
                              << "0.00";
    QTest::newRow("sixth 0.1666…") << "1"
                                   << "3%"
                                   << "0.03";
}

void TestAbroad::bonusOfSeveralMonths()
{
    QFETCH(QString, bonus);
    QFETCH(QString, rate);
    QFETCH(QString, tax);
    TaxYearInput input = NonResident(2024, "10000");
    input.bonus = bonus.toStdString();
    input.bonusMonth = 3;
    input.bonusTreatment = BonusTreatment::Combined; // not read for a non-resident
    const TaxYearResult r = CalculateTaxYear(input);
    QVERIFY(r.complete);
    const YearBonusResult &b = r.bonus;
    QVERIFY(b.treatment == BonusTreatment::Separate);
    QCOMPARE(Q(b.rateText), rate);
    QCOMPARE(Q(b.taxText), tax);
    QVERIFY(!b.taxCombined);
    QVERIFY(!b.blindZone);
    QVERIFY(Q(b.working).contains("÷ 6"));
    // Not added to its month's wages: March is taxed as the others.
    QCOMPARE(r.months[2].figures.withheld, r.months[0].figures.withheld);
    QCOMPARE(r.totalTax, r.totalWithheld + b.tax);
}

void TestAbroad::nonResidentBefore2019Refused()
{
    // Before 2019 the law had foreigners take the larger deduction instead.
    TaxYearInput input = NonResident(2018, "10000");
    input.bonus = "20000";
    const TaxYearResult r = CalculateTaxYear(input);
    QVERIFY(!r.complete);
    QCOMPARE(r.refusals.size(), std::size_t{1});
    QVERIFY(r.refusals.front().field == YearField::Residence);
    QCOMPARE(Q(r.message), Q(NonResidentRefusal(2018)));
    QVERIFY(Q(r.message).contains("2019"));
    for (const YearMonthResult &m : r.months) {
        QVERIFY(!m.computed);
        QVERIFY(Q(m.working).contains(Q(r.message)));
    }
    QVERIFY(!r.bonus.computed);
    // 2019 is the first year with the rule.
    QVERIFY(CalculateTaxYear(NonResident(2019, "10000")).complete);
}

void TestAbroad::residence_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QList<int>>("tripDays");
    QTest::addColumn<bool>("resident");

    // From 1 January: the entry day does not count, so the days run 2
    // January to the day before exit. 2023 has 28 days in February.
    QTest::newRow("182") << 2023 << QStringList{"2023-01-01", "2023-07-03"} << QList<int>{182}
                         << false;
    QTest::newRow("183") << 2023 << QStringList{"2023-01-01", "2023-07-04"} << QList<int>{183}
                         << true;
    QTest::newRow("184") << 2023 << QStringList{"2023-01-01", "2023-07-05"} << QList<int>{184}
                         << true;
    QTest::newRow("leap year: 29 February counts")
            << 2024 << QStringList{"2024-01-01", "2024-07-03"} << QList<int>{183} << true;
    // Across the year's end: 21–31 December in 2023, 1 January to the day
    // before exit in 2024.
    QTest::newRow("across the end, 2023")
            << 2023 << QStringList{"2023-12-20", "2024-07-02"} << QList<int>{11} << false;
    QTest::newRow("across the end, 2024: 182")
            << 2024 << QStringList{"2023-12-20", "2024-07-01"} << QList<int>{182} << false;
    QTest::newRow("across the end, 2024: 183")
            << 2024 << QStringList{"2023-12-20", "2024-07-02"} << QList<int>{183} << true;
    QTest::newRow("the whole year")
            << 2023 << QStringList{"2022-12-31", "2024-01-01"} << QList<int>{365} << true;
    QTest::newRow("in and out the same day")
            << 2023 << QStringList{"2023-05-01", "2023-05-01"} << QList<int>{0} << false;
    QTest::newRow("a night") << 2023 << QStringList{"2023-05-01", "2023-05-02"} << QList<int>{0}
                             << false;
    QTest::newRow("a trip of another year")
            << 2023 << QStringList{"2022-03-01", "2022-12-31"} << QList<int>{0} << false;
    // A published exercise: in 7 July, out 20 September, back 4 October, out
    // 11 November 2020: 24 + 31 + 19 and 27 + 10, 111 days.
    QTest::newRow("two trips, 111 days")
            << 2020 << QStringList{"2020-07-07", "2020-09-20", "2020-10-04", "2020-11-11"}
            << QList<int>{74, 37} << false;
    // Out and back the same day: neither part of that day counts; the trips
    // in any order.
    QTest::newRow("back the day of exit, given last first")
            << 2023 << QStringList{"2023-07-04", "2023-12-31", "2023-01-01", "2023-07-04"}
            << QList<int>{179, 183} << true;
}

void TestAbroad::residence()
{
    QFETCH(int, year);
    QFETCH(QStringList, dates);
    QFETCH(QList<int>, tripDays);
    QFETCH(bool, resident);
    std::vector<Trip> trips;
    for (qsizetype k = 0; k + 1 < dates.size(); k += 2)
        trips.push_back({Day(qPrintable(dates[k])), Day(qPrintable(dates[k + 1]))});
    const ResidenceResult r = CountResidence(year, trips);
    QVERIFY2(r.computed, r.message.Chinese().c_str());
    QCOMPARE(QList<int>(r.tripDays.begin(), r.tripDays.end()), tripDays);
    int days = 0;
    for (int d : tripDays)
        days += d;
    QCOMPARE(r.days, days);
    QCOMPARE(r.residence == Residence::Resident, resident);
    QCOMPARE(Q(r.verdict), resident ? QString("居民个人") : QString("非居民个人"));
    QVERIFY(Q(r.rule).contains(QString::number(days) + "天"));
    QVERIFY(Q(r.rule).contains("公告2019年第34号"));
}

void TestAbroad::residenceRefused_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("said");

    QTest::newRow("before 2019") << 2018 << QStringList{"2018-01-01", "2018-12-31"} << "2019";
    QTest::newRow("exit before entry")
            << 2023 << QStringList{"2023-05-02", "2023-05-01"} << "早于入境日期";
    QTest::newRow("trips overlap")
            << 2023 << QStringList{"2023-01-01", "2023-03-10", "2023-03-09", "2023-04-01"}
            << "重叠";
}

void TestAbroad::residenceRefused()
{
    QFETCH(int, year);
    QFETCH(QStringList, dates);
    QFETCH(QString, said);
    std::vector<Trip> trips;
    for (qsizetype k = 0; k + 1 < dates.size(); k += 2)
        trips.push_back({Day(qPrintable(dates[k])), Day(qPrintable(dates[k + 1]))});
    const ResidenceResult r = CountResidence(year, trips);
    QVERIFY(!r.computed);
    QVERIFY2(Q(r.message).contains(said), r.message.Chinese().c_str());
}

void TestAbroad::residenceInAnyOrder_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("given");   // the trips as typed
    QTest::addColumn<QStringList>("ordered"); // the same trips in the order they were made
    QTest::addColumn<int>("days");            // -1: refused

    // In on 1 March, out and back in the same day, out on 5 March: the days
    // of 2 to 4 March count, whichever trip is typed first.
    QTest::newRow("a day trip on the day of entry")
            << 2024 << QStringList{"2024-03-01", "2024-03-05", "2024-03-01", "2024-03-01"}
            << QStringList{"2024-03-01", "2024-03-01", "2024-03-01", "2024-03-05"} << 3;
    QTest::newRow("a day trip on the day of exit")
            << 2024 << QStringList{"2024-03-05", "2024-03-05", "2024-03-01", "2024-03-05"}
            << QStringList{"2024-03-01", "2024-03-05", "2024-03-05", "2024-03-05"} << 3;
    QTest::newRow("two day trips between two stays")
            << 2024 << QStringList{"2024-05-10", "2024-05-20", "2024-05-10", "2024-05-10",
                                   "2024-05-01", "2024-05-10", "2024-05-10", "2024-05-10"}
            << QStringList{"2024-05-01", "2024-05-10", "2024-05-10", "2024-05-10",
                           "2024-05-10", "2024-05-10", "2024-05-10", "2024-05-20"}
            << 8 + 9;
    QTest::newRow("touching stays across the year's end, shuffled")
            << 2024 << QStringList{"2024-06-01", "2024-12-31", "2023-12-20",
                                   "2024-03-01", "2024-03-01", "2024-06-01"}
            << QStringList{"2023-12-20", "2024-03-01", "2024-03-01",
                           "2024-06-01", "2024-06-01", "2024-12-31"}
            << 60 + 91 + 212;
    QTest::newRow("overlapping stays, later first")
            << 2023 << QStringList{"2023-03-09", "2023-04-01", "2023-01-01", "2023-03-10"}
            << QStringList{"2023-01-01", "2023-03-10", "2023-03-09", "2023-04-01"} << -1;
    QTest::newRow("a day trip inside a stay")
            << 2023 << QStringList{"2023-03-05", "2023-03-05", "2023-03-01", "2023-03-10"}
            << QStringList{"2023-03-01", "2023-03-10", "2023-03-05", "2023-03-05"} << -1;
    QTest::newRow("a stay typed twice")
            << 2023 << QStringList{"2023-03-01", "2023-03-10", "2023-03-01", "2023-03-10"}
            << QStringList{"2023-03-01", "2023-03-10", "2023-03-01", "2023-03-10"} << -1;
}

void TestAbroad::residenceInAnyOrder()
{
    QFETCH(int, year);
    QFETCH(QStringList, given);
    QFETCH(QStringList, ordered);
    QFETCH(int, days);
    const std::vector<Trip> givenTrips = Trips(given);
    const std::vector<Trip> orderedTrips = Trips(ordered);
    const ResidenceResult inOrder = CountResidence(year, orderedTrips);
    const ResidenceResult asGiven = CountResidence(year, givenTrips);
    QCOMPARE(inOrder.computed, days >= 0);
    if (inOrder.computed)
        QCOMPARE(inOrder.days, days);
    else
        QVERIFY2(Q(inOrder.message).contains("重叠"), inOrder.message.Chinese().c_str());
    QVERIFY2(SameFigures(givenTrips, asGiven, orderedTrips, inOrder),
             qPrintable(Q(asGiven.message.Chinese() + " " + std::to_string(asGiven.days))));
}

// Random trips, many of them touching, in and out on one day, or
// overlapping, near the end of a year: in every order they give the same
// figures, and they are taken exactly when some order of them lets each
// trip end no later than the next begins.
void TestAbroad::residenceOfRandomTrips()
{
    std::mt19937 random(20240301);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const QDate start(2023, 12, 20);
    auto lawDate = [&start](int offset) {
        const QDate day = start.addDays(offset);
        return LawDate{day.year(), day.month(), day.day()};
    };
    int taken = 0;
    for (int round = 0; round < 2000; ++round) {
        const int count = below(6);
        std::vector<Trip> trips;
        int at = below(4);
        for (int k = 0; k < count; ++k) {
            // Mostly one after another, sometimes back before the last exit.
            const int entry = below(3) == 0 ? std::max(0, at - below(4)) : at + below(3);
            const int exit = entry + (below(3) == 0 ? 0 : below(8));
            trips.push_back({lawDate(entry), lawDate(exit)});
            at = exit;
        }
        std::shuffle(trips.begin(), trips.end(), random);
        const int year = below(2) == 0 ? 2023 : 2024;
        const ResidenceResult first = CountResidence(year, trips);

        std::vector<std::size_t> order(trips.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            order[k] = k;
        bool chains = false;
        do {
            bool ok = true;
            for (std::size_t k = 1; k < order.size(); ++k)
                ok = ok && trips[order[k - 1]].exit <= trips[order[k]].entry;
            chains = chains || ok;
        } while (!chains && std::next_permutation(order.begin(), order.end()));
        QVERIFY2(first.computed == chains, qPrintable(Describe(trips) + " " + Q(first.message)));
        taken += first.computed ? 1 : 0;

        for (int shuffle = 0; shuffle < 8; ++shuffle) {
            std::vector<Trip> shuffled = trips;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            const ResidenceResult again = CountResidence(year, shuffled);
            QVERIFY2(SameFigures(trips, first, shuffled, again),
                     qPrintable(Describe(trips) + " / " + Describe(shuffled)));
        }
    }
    // Both kinds came up often.
    QVERIFY2(taken > 400 && taken < 1600, qPrintable(QString::number(taken)));
}

void TestAbroad::isoDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::newRow("a day") << "2024-03-15" << true;
    QTest::newRow("29 February, leap") << "2024-02-29" << true;
    QTest::newRow("29 February, 2100") << "2100-02-29" << false;
    QTest::newRow("29 February, 2000") << "2000-02-29" << true;
    QTest::newRow("31 April") << "2024-04-31" << false;
    QTest::newRow("month 13") << "2024-13-01" << false;
    QTest::newRow("day 0") << "2024-01-00" << false;
    QTest::newRow("short") << "2024-1-5" << false;
    QTest::newRow("slashes") << "2024/01/05" << false;
    QTest::newRow("a sign") << "2024-+1-05" << false;
    QTest::newRow("empty") << "" << false;
}

void TestAbroad::isoDates()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    const std::optional<LawDate> day = ReadIsoDate(text.toStdString());
    QCOMPARE(day.has_value(), read);
    if (day)
        QCOMPARE(Q(IsoDate(*day)), text);
}

void TestAbroad::allowances_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<QString>("firstTaxable");
    QTest::addColumn<QString>("totalWithheld");

    // 2024, a resident: 50000 a month with 8000 housing and 6000 children's
    // education tax-free: 12 × (50000 − 14000 − 5000) = 372000, 25% − 31920.
    TaxYearInput resident = Year(2024, "50000");
    Allow(resident, AllowanceKind::Housing, "8000");
    Allow(resident, AllowanceKind::ChildEducation, "6000");
    QTest::newRow("2024 resident") << resident << "31000.00"
                                   << "61080.00";
    TaxYearInput last = resident;
    last.year = 2027;
    QTest::newRow("2027, the last year") << last << "31000.00"
                                         << "61080.00";
    TaxYearInput first = resident;
    first.year = 2019;
    QTest::newRow("2019, the first year") << first << "31000.00"
                                          << "61080.00";
    // A non-resident takes them too (there is no special deduction to choose
    // against): (30000 − 5000 − 5000) × 20% − 1410 each month.
    TaxYearInput nonResident = NonResident(2024, "30000");
    Allow(nonResident, AllowanceKind::Housing, "5000");
    QTest::newRow("2024 non-resident") << nonResident << "20000.00"
                                       << "31080.00";
    // Before 2019 they are tax-free without a choice (财税字〔1994〕20号):
    // 2017, 20000 − 5000 − 3500 = 11500, 25% − 1005.
    TaxYearInput old = Year(2017, "20000");
    Allow(old, AllowanceKind::Language, "5000");
    QTest::newRow("2017") << old << "11500.00"
                          << "22440.00";
    // The choice with no amount: nothing taken off.
    TaxYearInput none = Year(2024, "10000");
    none.taxFreeAllowances = true;
    QTest::newRow("chosen, none typed") << none << "5000.00"
                                        << "3480.00";
    // Allowances equal to the wage: nothing taxable.
    TaxYearInput all = Year(2024, "8000");
    Allow(all, AllowanceKind::Housing, "8000");
    QTest::newRow("equal to the wage") << all << "-5000.00"
                                       << "0.00";
}

void TestAbroad::allowances()
{
    QFETCH(TaxYearInput, input);
    QFETCH(QString, firstTaxable);
    QFETCH(QString, totalWithheld);
    const TaxYearResult r = CalculateTaxYear(input);
    QVERIFY2(r.complete, r.message.Chinese().c_str());
    QCOMPARE(Q(FormatCents(r.months[0].figures.taxableIncome)), firstTaxable);
    QCOMPARE(Q(r.totalWithheldText), totalWithheld);
    Cents exempt = 0;
    for (const auto &kind : input.allowances[0])
        exempt += kind.empty() ? 0 : ParseCents(kind, ".").cents;
    QCOMPARE(r.totalAllowances, exempt * 12);
    if (exempt > 0)
        QVERIFY(Q(r.months[0].working).contains("免税收入"));
    // The after-tax pay keeps the allowances: they were paid.
    QCOMPARE(r.months[0].figures.afterTax,
             r.months[0].figures.income - r.months[0].figures.withheld);
}

void TestAbroad::allowancesRefused_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<int>("month");
    QTest::addColumn<YearField>("field");
    QTest::addColumn<QString>("message");

    TaxYearInput late = Year(2028, "30000");
    Allow(late, AllowanceKind::Housing, "5000");
    QTest::newRow("2028") << late << 0 << YearField::Allowances
                          << "外籍个人住房补贴、语言训练费、子女教育费免税执行至2027年12月31日（"
                             "财税〔2018〕164号第七条；财政部 税务总局公告2023年第29号），"
                             "2028年度请享受专项附加扣除";
    // From 2019 to 2027 one or the other for the whole year.
    TaxYearInput both = Year(2024, "30000");
    Allow(both, AllowanceKind::Housing, "5000");
    both.cells[5][static_cast<std::size_t>(YearField::Special)] = "1000";
    QTest::newRow("with a special deduction") << both << 6 << YearField::Special
                                              << Q(std::string(AllowancesExcludeSpecial.Chinese()));
    TaxYearInput over = Year(2024, "8000");
    Allow(over, AllowanceKind::Housing, "5000");
    Allow(over, AllowanceKind::Language, "3000.01");
    QTest::newRow("more than the wage")
            << over << 1 << YearField::Language << Q(std::string(AllowancesPassWage.Chinese()));
    TaxYearInput unemployed = Year(2024, "8000");
    unemployed.cells[2][static_cast<std::size_t>(YearField::Wage)].clear();
    Allow(unemployed, AllowanceKind::Housing, "10");
    unemployed.allowances[0][0].clear();
    unemployed.allowances[1][0].clear();
    QTest::newRow("a month without wage") << unemployed << 3 << YearField::Housing
                                          << Q(std::string(AllowancesPassWage.Chinese()));
    TaxYearInput text = Year(2024, "8000");
    Allow(text, AllowanceKind::ChildEducation, "abc");
    QTest::newRow("not an amount")
            << text << 1 << YearField::ChildEducation << "无效的金额，请重新输入";
    TaxYearInput negative = Year(2024, "8000");
    Allow(negative, AllowanceKind::ChildEducation, "-1");
    QTest::newRow("negative") << negative << 1 << YearField::ChildEducation
                              << "扣除金额不能小于0，请重新输入";
}

void TestAbroad::allowancesRefused()
{
    QFETCH(TaxYearInput, input);
    QFETCH(int, month);
    QFETCH(YearField, field);
    QFETCH(QString, message);
    const TaxYearResult r = CalculateTaxYear(input);
    QVERIFY(!r.complete);
    QVERIFY(!r.refusals.empty());
    QCOMPARE(r.refusals.front().month, month);
    QVERIFY(r.refusals.front().field == field);
    QCOMPARE(Q(r.refusals.front().message), message);
    QCOMPARE(Q(r.message), message);
    // Without the choice the same texts are not read: the year is calculated
    // (but for a special deduction refused only beside the allowances).
    TaxYearInput without = input;
    without.taxFreeAllowances = false;
    if (input.year <= 2027)
        QVERIFY(CalculateTaxYear(without).complete);
}

void TestAbroad::modelFollowsTheChoices()
{
    // The window's model, changed a choice and a text at a time, gives what
    // the whole input gives.
    YearWithholding model(Year(2024, "30000"));
    model.SetResidence(Residence::NonResident, true);
    model.SetAllowance(1, AllowanceKind::Housing, "5000");
    TaxYearInput expected = NonResident(2024, "30000");
    expected.taxFreeAllowances = true;
    expected.allowances[0][0] = "5000";
    QCOMPARE(Q(model.Result().totalWithheldText), Q(CalculateTaxYear(expected).totalWithheldText));
    QCOMPARE(Q(model.Result().months[0].withheld), "2590.00"); // 20000 × 20% − 1410

    // A special deduction read for a resident is refused once the
    // allowances are taken, and read again when they are not.
    model.SetResidence(Residence::Resident, false);
    model.SetCell(2, YearField::Special, "1000");
    QVERIFY(model.Result().complete);
    model.SetResidence(Residence::Resident, true);
    QVERIFY(!model.Result().complete);
    QCOMPARE(model.Result().refusals.front().month, 2);
    model.SetResidence(Residence::Resident, false);
    QVERIFY(model.Result().complete);

    // A year without the choice refuses it; moving back reads it again.
    model.SetResidence(Residence::Resident, true);
    model.SetCell(2, YearField::Special, "");
    model.SetYear(2028, ThresholdKind::Resident, false, false);
    QVERIFY(model.Result().refusals.front().field == YearField::Allowances);
    model.SetYear(2026, ThresholdKind::Resident, false, false);
    QVERIFY(model.Result().complete);
    QCOMPARE(model.Result().totalAllowances, Cents{500000});
}

void TestAbroad::settlement_data()
{
    QTest::addColumn<SettlementInput>("input");
    QTest::addColumn<QString>("taxable");
    QTest::addColumn<QString>("message");

    SettlementInput base;
    base.year = 2024;
    base.wage = "600000";
    QTest::newRow("resident") << base << "540000.00"
                              << "";
    SettlementInput nonResident = base;
    nonResident.residence = Residence::NonResident;
    QTest::newRow("non-resident refused") << nonResident << "" << Q(NonResidentSettlementRefusal());
    // 600000 − 168000 tax-free − 60000 = 372000.
    SettlementInput allowed = base;
    allowed.taxFreeAllowances = true;
    allowed.allowances = "168000";
    QTest::newRow("allowances") << allowed << "372000.00"
                                << "";
    SettlementInput both = allowed;
    both.special = "12000";
    QTest::newRow("allowances and special deductions")
            << both << "" << Q(std::string(AllowancesExcludeSpecial.Chinese()));
    SettlementInput zeroSpecial = allowed;
    zeroSpecial.special = "0";
    QTest::newRow("allowances and a special deduction of 0") << zeroSpecial << "372000.00"
                                                             << "";
    SettlementInput over = allowed;
    over.allowances = "600000.01";
    QTest::newRow("allowances over the wages") << over << ""
                                               << "免税津补贴合计不能大于工资薪金";
    SettlementInput late = allowed;
    late.year = 2028;
    QTest::newRow("allowances in 2028") << late << "" << Q(AllowancesRefusal(2028));
}

void TestAbroad::settlement()
{
    QFETCH(SettlementInput, input);
    QFETCH(QString, taxable);
    QFETCH(QString, message);
    const SettlementResult r = CalculateSettlement(input);
    QCOMPARE(r.computed, message.isEmpty());
    QCOMPARE(Q(r.message), message);
    // The payments under the year's residence, settled or not: 800 of
    // labour is taxed for a non-resident, not for a resident.
    SettlementInput withPayment = input;
    withPayment.payments.push_back({PaymentKind::Labour, "800", 5});
    const SettlementResult paid = CalculateSettlement(withPayment);
    QCOMPARE(paid.payments.size(), std::size_t(1));
    const PaymentResult &payment = paid.payments.front();
    QVERIFY(payment.computed);
    QCOMPARE(Q(payment.tax), input.residence == Residence::NonResident ? "19.20" : "0.00");
    if (r.computed) {
        QCOMPARE(Q(r.used.taxableIncome), taxable);
        // The deductions shown, the tax-free income among them, give the taxable income.
        const SettlementFigures &f = r.used.figures;
        QCOMPARE(f.income - ParseCents(r.used.deductions, ".").cents, f.taxableIncome);
    }
}

QTEST_GUILESS_MAIN(TestAbroad)
#include "tst_abroad.moc"
