// The bonus chart's axis ticks: round steps over ranges from tiny to huge, and
// never a zero or endless interval, whatever range a zoom leaves.

#include "core/chart/AxisTicks.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace qinghe;

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Largest = std::numeric_limits<double>::max();
constexpr double SmallestDenormal = std::numeric_limits<double>::denorm_min();
} // namespace

class TestAxisTicks : public QObject
{
    Q_OBJECT

private slots:
    void tickInterval_data();
    void tickInterval();
    void roundStepsAcrossMagnitudes_data();
    void roundStepsAcrossMagnitudes();
    void roundUpToTick_data();
    void roundUpToTick();
    void labelDecimals_data();
    void labelDecimals();
};

void TestAxisTicks::tickInterval_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("interval");
    // The ranges the chart offers, over its six ticks.
    QTest::newRow("25000: 5000") << 25000.0 << 6 << 5000.0;
    QTest::newRow("70000: 20000") << 70000.0 << 6 << 20000.0;
    QTest::newRow("1250000: 250000, a step of 2.5") << 1250000.0 << 6 << 250000.0;
    QTest::newRow("100 over 5: exactly 20") << 100.0 << 5 << 20.0;
    QTest::newRow("12 over 5: 2.5") << 12.0 << 5 << 2.5;
    QTest::newRow("9.5 over 1: 10, the next power") << 9.5 << 1 << 10.0;
    QTest::newRow("a zoom to a millionth") << 1e-6 << 6 << 2e-7;
    QTest::newRow("tiny, 1E-300") << 1e-300 << 5 << 2e-301;
    QTest::newRow("huge, 1E300") << 1e300 << 5 << 2e299;
    // Where no round step can be found, the whole span or 1: never 0, never endless.
    QTest::newRow("largest double: the span itself") << Largest << 1 << Largest;
    QTest::newRow("smallest denormal: the span itself")
            << SmallestDenormal << 6 << SmallestDenormal;
    QTest::newRow("no ticks asked for: the span itself") << 300.0 << 0 << 300.0;
    QTest::newRow("zero width") << 0.0 << 6 << 1.0;
    QTest::newRow("negative width") << -500.0 << 6 << 1.0;
    QTest::newRow("infinite width") << Infinity << 6 << 1.0;
    QTest::newRow("not a number") << NotANumber << 6 << 1.0;
}

void TestAxisTicks::tickInterval()
{
    QFETCH(double, span);
    QFETCH(int, ticks);
    QFETCH(double, interval);
    const double found = TickInterval(span, ticks);
    QCOMPARE(found, interval);
    QCOMPARE_GT(found, 0.0);
    QVERIFY(std::isfinite(found));
}

void TestAxisTicks::roundStepsAcrossMagnitudes_data()
{
    QTest::addColumn<double>("span");
    for (int exponent = -300; exponent <= 300; exponent += 25) {
        for (double mantissa : {1.0, 1.7, 3.3, 7.9}) {
            const double span = mantissa * std::pow(10.0, exponent);
            QTest::addRow("%ge%d", mantissa, exponent) << span;
        }
    }
}

void TestAxisTicks::roundStepsAcrossMagnitudes()
{
    // Between half the steps asked for and all of them, each 1, 2, 2.5 or 5
    // times a power of ten.
    QFETCH(double, span);
    const int ticks = 6;
    const double interval = TickInterval(span, ticks);
    QCOMPARE_GT(interval, 0.0);
    const double steps = span / interval;
    QVERIFY2(steps <= ticks * (1 + 1e-12) && steps > ticks / 2.0 * (1 - 1e-12),
             qPrintable(QString::number(steps)));
    const double mantissa = interval / std::pow(10.0, std::floor(std::log10(interval) + 1e-12));
    bool round = false;
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        round = round || std::abs(mantissa - step) < 1e-9;
    QVERIFY2(round, qPrintable(QString::number(interval, 'g', 17)));
}

void TestAxisTicks::roundUpToTick_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    // Over about five ticks, as the chart's ranges beyond the ones offered.
    QTest::newRow("a whole tick already") << 100.0 << 100.0;
    QTest::newRow("just past a tick") << 101.0 << 125.0;
    QTest::newRow("a bonus of 5000000 with its room") << 5000000 / 0.9 << 6000000.0;
    QTest::newRow("0 stays") << 0.0 << 0.0;
    QTest::newRow("tiny") << 3e-300 << 3e-300;
    QTest::newRow("huge, still finite") << 1e300 << 1e300;
    QTest::newRow("past the largest finite step: as it was") << 1.7e308 << 1.7e308;
    QTest::newRow("not a number: as it was") << NotANumber << NotANumber;
}

void TestAxisTicks::roundUpToTick()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(RoundUpToTick(value, 5), rounded);
}

void TestAxisTicks::labelDecimals_data()
{
    QTest::addColumn<double>("interval");
    QTest::addColumn<int>("decimals");
    QTest::newRow("whole yuan") << 5000.0 << 0;
    QTest::newRow("one yuan") << 1.0 << 0;
    QTest::newRow("half a yuan") << 0.5 << 2;
    QTest::newRow("a cent") << 0.01 << 2;
}

void TestAxisTicks::labelDecimals()
{
    QFETCH(double, interval);
    QFETCH(int, decimals);
    QCOMPARE(TickLabelDecimals(interval), decimals);
}

QTEST_APPLESS_MAIN(TestAxisTicks)
#include "tst_axisticks.moc"
