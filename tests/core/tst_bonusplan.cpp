// Planning a bonus: the suggestion for a bonus in a blind zone and the
// after-tax curve the chart draws.

#include "core/chart/BonusPlan.h"
#include "core/law/TaxLaw.h"
#include "core/rules/BonusRules.h"
#include "panels/NumberText.h"
#include "panels/wage/BlindZone.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <limits>

using namespace qinghe;

class TestBonusPlan : public QObject
{
    Q_OBJECT

private slots:
    void suggestion_data();
    void suggestion();
    void noSuggestionOutsideTheZones_data();
    void noSuggestionOutsideTheZones();
    void curveFollowsTheBonusRule_data();
    void curveFollowsTheBonusRule();
    void curveOfNoRange();
    void tableOf2019_data();
    void tableOf2019();
};

void TestBonusPlan::suggestion_data()
{
    QTest::addColumn<double>("bonus");
    QTest::addColumn<int>("zone"); // 1 to 6
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("netBonus");
    QTest::addColumn<QString>("netGain");
    QTest::addColumn<QString>("payLess");

    QTest::newRow("zone 1, a cent above its bound") << 18000.01 << 1 << "18000.00"
                                                    << "17460.00"
                                                    << "1154.99"
                                                    << "0.01";
    QTest::newRow("zone 1, inside") << 19000.0 << 1 << "18000.00"
                                    << "17460.00"
                                    << "255.00"
                                    << "1000.00";
    QTest::newRow("zone 1, its upper bound") << 19283.33 << 1 << "18000.00"
                                             << "17460.00"
                                             << "0.00"
                                             << "1283.33";
    QTest::newRow("zone 2, a cent above its bound") << 54000.01 << 2 << "54000.00"
                                                    << "48705.00"
                                                    << "4949.99"
                                                    << "0.01";
    QTest::newRow("zone 2, inside") << 57000.0 << 2 << "54000.00"
                                    << "48705.00"
                                    << "2550.00"
                                    << "3000.00";
    QTest::newRow("zone 2, its upper bound") << 60187.5 << 2 << "54000.00"
                                             << "48705.00"
                                             << "0.00"
                                             << "6187.50";
    QTest::newRow("zone 3, a cent above its bound") << 108000.01 << 3 << "108000.00"
                                                    << "86955.00"
                                                    << "4949.99"
                                                    << "0.01";
    QTest::newRow("zone 3, inside") << 110000.0 << 3 << "108000.00"
                                    << "86955.00"
                                    << "3450.00"
                                    << "2000.00";
    QTest::newRow("zone 3, its upper bound") << 114600.0 << 3 << "108000.00"
                                             << "86955.00"
                                             << "0.00"
                                             << "6600.00";
    QTest::newRow("zone 4, a cent above its bound") << 420000.01 << 4 << "420000.00"
                                                    << "316005.00"
                                                    << "19249.99"
                                                    << "0.01";
    QTest::newRow("zone 4, inside") << 430000.0 << 4 << "420000.00"
                                    << "316005.00"
                                    << "12250.00"
                                    << "10000.00";
    QTest::newRow("zone 4, its upper bound") << 447500.0 << 4 << "420000.00"
                                             << "316005.00"
                                             << "0.00"
                                             << "27500.00";
    QTest::newRow("zone 5, a cent above its bound") << 660000.01 << 5 << "660000.00"
                                                    << "464755.00"
                                                    << "30249.99"
                                                    << "0.01";
    QTest::newRow("zone 5, inside") << 680000.0 << 5 << "660000.00"
                                    << "464755.00"
                                    << "17250.00"
                                    << "20000.00";
    QTest::newRow("zone 5, its upper bound") << 706538.46 << 5 << "660000.00"
                                             << "464755.00"
                                             << "0.00"
                                             << "46538.46";
    QTest::newRow("zone 6, a cent above its bound") << 960000.01 << 6 << "960000.00"
                                                    << "629505.00"
                                                    << "87999.99"
                                                    << "0.01";
    QTest::newRow("zone 6, inside") << 1000000.0 << 6 << "960000.00"
                                    << "629505.00"
                                    << "66000.00"
                                    << "40000.00";
    QTest::newRow("zone 6, its upper bound") << 1120000.0 << 6 << "960000.00"
                                             << "629505.00"
                                             << "0.00"
                                             << "160000.00";
}

void TestBonusPlan::suggestion()
{
    QFETCH(double, bonus);
    QFETCH(int, zone);
    QFETCH(QString, suggested);
    QFETCH(QString, netBonus);
    QFETCH(QString, netGain);
    QFETCH(QString, payLess);
    const std::optional<BonusSuggestion> suggestion = SuggestBonus(bonus);
    QVERIFY(suggestion);
    QCOMPARE(suggestion->zone, &BonusBlindZones[zone - 1]);
    QCOMPARE(QString::fromStdString(FormatAmount(suggestion->bonus)), suggested);
    QCOMPARE(QString::fromStdString(FormatAmount(suggestion->netBonus)), netBonus);
    QCOMPARE(QString::fromStdString(FormatAmount(suggestion->netGain)), netGain);
    QCOMPARE(QString::fromStdString(FormatAmount(suggestion->payLess)), payLess);
    // Paying the suggestion never leaves less after tax than the bonus given.
    QVERIFY(suggestion->netGain >= 0);
    QCOMPARE(suggestion->netBonus, CalculateBonus(suggestion->bonus)->netBonus);
}

void TestBonusPlan::noSuggestionOutsideTheZones_data()
{
    QTest::addColumn<double>("bonus");
    QTest::newRow("negative") << -19000.0;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("below every zone") << 10000.0;
    QTest::newRow("18000, a row bound") << 18000.0;
    QTest::newRow("19283.34, just above zone 1") << 19283.34;
    QTest::newRow("between zones 1 and 2") << 30000.0;
    QTest::newRow("54000") << 54000.0;
    QTest::newRow("60187.51") << 60187.51;
    QTest::newRow("108000") << 108000.0;
    QTest::newRow("114600.01") << 114600.01;
    QTest::newRow("420000") << 420000.0;
    QTest::newRow("447500.01") << 447500.01;
    QTest::newRow("660000") << 660000.0;
    QTest::newRow("706538.47") << 706538.47;
    QTest::newRow("960000") << 960000.0;
    QTest::newRow("1120000.01") << 1120000.01;
    QTest::newRow("far above every zone") << 1e12;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestBonusPlan::noSuggestionOutsideTheZones()
{
    QFETCH(double, bonus);
    QVERIFY(!SuggestBonus(bonus));
}

void TestBonusPlan::curveFollowsTheBonusRule_data()
{
    QTest::addColumn<double>("upTo");
    QTest::addColumn<int>("corners");
    QTest::newRow("within the first row") << 10000.0 << 2;
    QTest::newRow("ending on a row bound") << 18000.0 << 2;
    QTest::newRow("ending half a cent above a bound") << 18000.005 << 3;
    QTest::newRow("over the first zone") << 25000.0 << 4;
    QTest::newRow("over every zone") << 1250000.0 << 14;
}

void TestBonusPlan::curveFollowsTheBonusRule()
{
    QFETCH(double, upTo);
    QFETCH(int, corners);
    const std::vector<BonusPoint> curve = BonusNetCurve(upTo);
    QCOMPARE(int(curve.size()), corners);
    QCOMPARE(curve.front().bonus, 0.0);
    QCOMPARE(curve.back().bonus, upTo);
    for (std::size_t i = 0; i < curve.size(); ++i) {
        QCOMPARE(curve[i].netBonus, CalculateBonus(curve[i].bonus)->netBonus);
        if (i > 0)
            QVERIFY(curve[i].bonus > curve[i - 1].bonus);
    }
    // Each row bound inside the range is a corner, followed by the drop a cent above it.
    for (double bound : BonusRowBounds()) {
        if (!(bound < upTo))
            break;
        const auto at = std::find_if(curve.begin(), curve.end(),
                                     [bound](const BonusPoint &p) { return p.bonus == bound; });
        QVERIFY(at != curve.end() && at + 1 != curve.end());
        QVERIFY((at + 1)->netBonus < at->netBonus);
    }
}

void TestBonusPlan::curveOfNoRange()
{
    QVERIFY(BonusNetCurve(0).empty());
    QVERIFY(BonusNetCurve(-1).empty());
    QVERIFY(BonusNetCurve(std::numeric_limits<double>::infinity()).empty());
    QVERIFY(BonusNetCurve(std::numeric_limits<double>::quiet_NaN()).empty());
    const std::array<double, 6> bounds = BonusRowBounds();
    QCOMPARE(bounds, (std::array<double, 6>{18000, 54000, 108000, 420000, 660000, 960000}));
}

// The chart's second table: the monthly-converted one of 2019 on, with its
// own row bounds and blind zones. At each zone's upper bound the suggestion
// leaves the same after tax; a cent above it there is none.
void TestBonusPlan::tableOf2019_data()
{
    QTest::addColumn<int>("zone"); // 1 to 6
    for (int zone = 1; zone <= 6; ++zone)
        QTest::addRow("zone %d", zone) << zone;
}

void TestBonusPlan::tableOf2019()
{
    QFETCH(int, zone);
    const BlindZone &blind = BlindZonesOf(ScheduleC).zones[zone - 1];
    const std::optional<BonusSuggestion> top = SuggestBonus(blind.upper, ScheduleC);
    QVERIFY(top);
    QCOMPARE(top->zone, &blind);
    QCOMPARE(top->bonus, blind.lower);
    QCOMPARE(QString::fromStdString(FormatAmount(top->netGain)), QStringLiteral("0.00"));
    QCOMPARE(top->netBonus, CalculateBonus(blind.lower, ScheduleC)->netBonus);
    const std::optional<BonusSuggestion> inside = SuggestBonus(blind.lower + 0.01, ScheduleC);
    QVERIFY(inside && inside->netGain > 0);
    QVERIFY(!SuggestBonus(blind.lower, ScheduleC));
    QVERIFY(!SuggestBonus(blind.upper + 0.01, ScheduleC));

    const std::vector<double> bounds = BonusRowBounds(ScheduleC);
    QCOMPARE(bounds, (std::vector<double>{36000, 144000, 300000, 420000, 660000, 960000}));
    QCOMPARE(bounds[std::size_t(zone - 1)], blind.lower);
    // The curve drops at each bound, as it does on the wages panel's table.
    const std::vector<BonusPoint> curve = BonusNetCurve(1250000, ScheduleC);
    QCOMPARE(int(curve.size()), 14);
    const auto at = std::find_if(curve.begin(), curve.end(),
                                 [&blind](const BonusPoint &p) { return p.bonus == blind.lower; });
    QVERIFY(at != curve.end() && at + 1 != curve.end());
    QVERIFY((at + 1)->netBonus < at->netBonus);
}

QTEST_APPLESS_MAIN(TestBonusPlan)
#include "tst_bonusplan.moc"
