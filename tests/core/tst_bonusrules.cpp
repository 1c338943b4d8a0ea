// The annual-bonus rules: the one-off tax and its reverse, the month of wage
// and bonus together, and the blind zones.

#include "ExpectedTexts.h"
#include "core/rules/BonusRules.h"
#include "panels/NumberText.h"
#include "panels/wage/BlindZone.h"
#include "panels/wage/WageSchedule.h"

#include <QTest>

#include <limits>

using namespace qinghe;

class TestBonusRules : public QObject
{
    Q_OBJECT

private slots:
    void blindZone_data();
    void blindZone();
    void blindZoneBoundsAreTheBreakEven();
    void warningText();
    void calculateBonus_data();
    void calculateBonus();
    void bonusFromNet_data();
    void bonusFromNet();
    void netBoundsAreTheBonusBoundsAfterTax();
    void reverseThenForwardGivesTheTypedAmount();
    void bonusBeyondRange();
    void calculateAward_data();
    void calculateAward();
    void awardBeyondRange();
};

void TestBonusRules::blindZone_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<int>("zone"); // 1 to 6, 0 for none
    QTest::newRow("negative") << -19000.0 << 0;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("18000 is outside") << 18000.0 << 0;
    QTest::newRow("18000.01") << 18000.01 << 1;
    QTest::newRow("19283.33 is inside") << 19283.33 << 1;
    QTest::newRow("19283.34") << 19283.34 << 0;
    QTest::newRow("54000 is outside") << 54000.0 << 0;
    QTest::newRow("54000.01") << 54000.01 << 2;
    QTest::newRow("60187.50 is inside") << 60187.50 << 2;
    QTest::newRow("60187.51") << 60187.51 << 0;
    QTest::newRow("108000") << 108000.0 << 0;
    QTest::newRow("108000.01") << 108000.01 << 3;
    QTest::newRow("114600") << 114600.0 << 3;
    QTest::newRow("114600.01") << 114600.01 << 0;
    QTest::newRow("420000") << 420000.0 << 0;
    QTest::newRow("420000.01") << 420000.01 << 4;
    QTest::newRow("447500") << 447500.0 << 4;
    QTest::newRow("447500.01") << 447500.01 << 0;
    QTest::newRow("660000") << 660000.0 << 0;
    QTest::newRow("660000.01") << 660000.01 << 5;
    QTest::newRow("706538.46 is inside") << 706538.46 << 5;
    QTest::newRow("706538.47") << 706538.47 << 0;
    QTest::newRow("960000") << 960000.0 << 0;
    QTest::newRow("960000.01") << 960000.01 << 6;
    QTest::newRow("1120000") << 1120000.0 << 6;
    QTest::newRow("1120000.01") << 1120000.01 << 0;
    QTest::newRow("far above") << 1e300 << 0;
}

void TestBonusRules::blindZone()
{
    QFETCH(double, bonus);
    QFETCH(int, zone);
    const BlindZone *found = FindBonusBlindZone(bonus);
    QCOMPARE(found ? int(found - BonusBlindZones.data()) + 1 : 0, zone);
}

void TestBonusRules::blindZoneBoundsAreTheBreakEven()
{
    // Each zone starts where the bonus moves up a row and ends where the
    // higher row catches up with the after-tax amount at that start.
    const QString texts[] = {expected::Zone1, expected::Zone2, expected::Zone3,
                             expected::Zone4, expected::Zone5, expected::Zone6};
    for (std::size_t row = 0; row < BonusBlindZones.size(); ++row) {
        const BlindZone &zone = BonusBlindZones[row];
        QCOMPARE(QString::fromStdString(zone.text.Chinese()), texts[row]);
        QCOMPARE(zone.lower, 12 * WageSchedule[row].upper);
        const double atStart = CalculateBonus(zone.lower)->netBonus;
        QCOMPARE(FormatAmount(CalculateBonus(zone.upper)->netBonus), FormatAmount(atStart));
        QVERIFY(CalculateBonus(zone.upper + 0.01)->netBonus > atStart);
    }
}

void TestBonusRules::warningText()
{
    QCOMPARE(QString::fromStdString(BlindZoneWarning("10000", "\r\n").Chinese()),
             QStringLiteral("年终奖发放不合理，个税盲区致年终奖严重缩水。\r\n"
                            "联系客服 QQ：10000，帮你筹划，为您节税。"));
    // Its caption is checked where the box shows it (tst_awardpanel, tst_yearpanel).
}

void TestBonusRules::calculateBonus_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<QStringList>("shown"); // average, rate, quick, tax, after tax
    QTest::newRow("18000 stays at 3%")
            << 18000.0 << QStringList{"1500.00", "3%", "0.00", "540.00", "17460.00"};
    QTest::newRow("18000.01 moves to 10%")
            << 18000.01 << QStringList{"1500.00", "10%", "105.00", "1695.00", "16305.01"};
    QTest::newRow("quick deduction once")
            << 24000.0 << QStringList{"2000.00", "10%", "105.00", "2295.00", "21705.00"};
    QTest::newRow("54000 stays at 10%")
            << 54000.0 << QStringList{"4500.00", "10%", "105.00", "5295.00", "48705.00"};
    QTest::newRow("60187.50 at 20%")
            << 60187.5 << QStringList{"5015.63", "20%", "555.00", "11482.50", "48705.00"};
    QTest::newRow("960000 stays at 35%")
            << 960000.0 << QStringList{"80000.00", "35%", "5505.00", "330495.00", "629505.00"};
    QTest::newRow("1200000 at 45%")
            << 1200000.0 << QStringList{"100000.00", "45%", "13505.00", "526495.00", "673505.00"};
}

void TestBonusRules::calculateBonus()
{
    QFETCH(double, bonus);
    QFETCH(QStringList, shown);
    const std::optional<BonusResult> result = CalculateBonus(bonus);
    QVERIFY(result);
    const QStringList got{QString::fromStdString(FormatAmount(result->monthlyAverage)),
                          QString::fromStdString(FormatRate(result->rate)),
                          QString::fromStdString(FormatAmount(result->quickDeduction)),
                          QString::fromStdString(FormatAmount(result->tax)),
                          QString::fromStdString(FormatAmount(result->netBonus))};
    QCOMPARE(got, shown);
}

void TestBonusRules::bonusFromNet_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("bonus"); // two decimals, as written back
    QTest::newRow("10000 at 3%") << 10000.0 << "10309.28";
    QTest::newRow("17460 stays at 3%") << 17460.0 << "18000.00";
    QTest::newRow("17460.01 moves to 10%") << 17460.01 << "19283.34";
    QTest::newRow("48705 stays at 10%") << 48705.0 << "54000.00";
    QTest::newRow("49000 at 20%, not 10%") << 49000.0 << "60556.25";
    QTest::newRow("86955 stays at 20%") << 86955.0 << "108000.00";
    QTest::newRow("360000 at 30%") << 360000.0 << "510350.00";
    QTest::newRow("629505 stays at 35%") << 629505.0 << "960000.00";
    QTest::newRow("629505.01 moves to 45%") << 629505.01 << "1120000.02";
}

void TestBonusRules::bonusFromNet()
{
    QFETCH(double, net);
    QFETCH(QString, bonus);
    const std::optional<double> found = BonusFromNet(net);
    QVERIFY(found);
    QCOMPARE(QString::fromStdString(FormatAmount(*found)), bonus);
}

void TestBonusRules::netBoundsAreTheBonusBoundsAfterTax()
{
    for (std::size_t row = 0; row < BonusNetBounds.size(); ++row)
        QCOMPARE(CalculateBonus(12 * WageSchedule[row].upper)->netBonus, BonusNetBounds[row]);
}

void TestBonusRules::reverseThenForwardGivesTheTypedAmount()
{
    // After-tax bonuses in cents across every row and on both sides of each
    // row bound: the bonus found, written with two decimals and read back,
    // leaves the typed amount after tax, and never lies in a blind zone.
    QList<double> nets{0.01, 1, 9999.99, 1e6, 123456789.01, 1e12};
    for (double bound : BonusNetBounds) {
        for (double step : {-1.0, -0.02, -0.01, 0.0, 0.01, 0.02, 1.0, 777.77})
            nets << bound + step;
    }
    for (double cents = 1; cents < 2e8; cents = cents * 1.1 + 13)
        nets << std::round(cents) / 100;
    for (double net : nets) {
        const std::string typed = FormatAmount(net);
        const std::optional<double> bonus = BonusFromNet(*ParseAmount(typed));
        QVERIFY(bonus);
        const std::optional<double> written = ParseAmount(FormatAmount(*bonus));
        QVERIFY(written);
        const std::optional<BonusResult> forward = CalculateBonus(*written);
        QVERIFY(forward);
        QCOMPARE(FormatAmount(forward->netBonus), typed);
        QVERIFY2(!FindBonusBlindZone(*written), typed.c_str());
    }
}

void TestBonusRules::bonusBeyondRange()
{
    const double largest = std::numeric_limits<double>::max();
    QVERIFY(!BonusFromNet(largest));
    QVERIFY(BonusFromNet(largest / 2));
    QVERIFY(CalculateBonus(largest));
}

void TestBonusRules::calculateAward_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<double>("wage");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("taxableBonus");
    // wage tax, wage after tax, bonus tax, bonus after tax, total tax, total after tax
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no shortfall") << 24000.0 << 8000.0 << 1000.0 << 3500.0 << 24000.0
                                  << QStringList{"245.00",   "6755.00", "2295.00",
                                                 "21705.00", "2540.00", "29460.00"};
    QTest::newRow("threshold 4800")
            << 24000.0 << 8000.0 << 1000.0 << 4800.0 << 24000.0
            << QStringList{"115.00", "6885.00", "2295.00", "21705.00", "2410.00", "29590.00"};
    QTest::newRow("shortfall 1000")
            << 20000.0 << 3000.0 << 500.0 << 3500.0 << 19000.0
            << QStringList{"0.00", "2500.00", "1795.00", "18205.00", "1795.00", "21205.00"};
    QTest::newRow("shortfall into the first zone")
            << 19500.0 << 3000.0 << 500.0 << 3500.0 << 18500.0
            << QStringList{"0.00", "2500.00", "1745.00", "17755.00", "1745.00", "20755.00"};
    QTest::newRow("taxable wage exactly 0")
            << 36000.0 << 4000.0 << 500.0 << 3500.0 << 36000.0
            << QStringList{"0.00", "3500.00", "3495.00", "32505.00", "3495.00", "36505.00"};
    QTest::newRow("taxable bonus below 0")
            << 1000.0 << 0.0 << 0.0 << 3500.0 << -2500.0
            << QStringList{"0.00", "0.00", "0.00", "1000.00", "0.00", "1000.00"};
    QTest::newRow("insurance above the wage")
            << 10000.0 << 1000.0 << 2000.0 << 3500.0 << 5500.0
            << QStringList{"0.00", "-1000.00", "165.00", "9835.00", "165.00", "10835.00"};
}

void TestBonusRules::calculateAward()
{
    QFETCH(double, bonus);
    QFETCH(double, wage);
    QFETCH(double, insurance);
    QFETCH(double, threshold);
    QFETCH(double, taxableBonus);
    QFETCH(QStringList, shown);
    const std::optional<AwardResult> result = CalculateAward(bonus, wage, insurance, threshold);
    QVERIFY(result);
    QCOMPARE(result->taxableBonus, taxableBonus);
    QStringList got;
    for (double figure : {result->wageTax, result->wageNet, result->bonusTax, result->bonusNet,
                          result->totalTax, result->totalNet})
        got << QString::fromStdString(FormatAmount(figure));
    QCOMPARE(got, shown);
}

void TestBonusRules::awardBeyondRange()
{
    // Wage plus bonus past the largest double would make the total infinite.
    const double huge = 1.7e308;
    QVERIFY(!CalculateAward(huge, huge, 0, 3500));
    QVERIFY(CalculateAward(huge, 0, 0, 3500));
    QVERIFY(CalculateAward(1, huge, 0, 3500));
    QVERIFY(CalculateAward(1, 0, huge, 3500)); // a shortfall as large as the insurance
    QVERIFY(CalculateAward(huge, 0, huge, 3500));
}

QTEST_APPLESS_MAIN(TestBonusRules)
#include "tst_bonusrules.moc"
