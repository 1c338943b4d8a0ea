// The bonus planning chart, opened from the main window's Tools menu and
// driven through its controls.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/wage/UFrmBonusChart.h"
#include "shell/UMainForm.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QMenu>
#include <QScatterSeries>
#include <QValueAxis>

#include <memory>

using namespace expected;
using namespace fixture;

namespace {
const QString OutsideZones = QStringLiteral("未进入盲区，按此金额发放即可。");
// The tables CmbTable offers, in its order.
constexpr int Table2011 = 0; // September 2011 to September 2018
constexpr int Table2019 = 1; // the monthly-converted table of 2019 on
} // namespace

class TestBonusChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuItemFollowsStayOnTop();
    void menuOpensOneWindowBesideTheMainWindow();
    void opensOnTodaysTable();
    void closedWindowIsMadeAfresh();
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
    void bonus_data();
    void bonus();
    void badAmount_data();
    void badAmount();
    void badAmountClearsTheMarkedBonus();
    void typingBlanksTheMessage();
    void rangeChooser();
    void changingTheTableRedrawsTheBonus();
    void notesStayClearOfThePoints_data();
    void notesStayClearOfThePoints();
    void startsAtThePanelsBonus_data();
    void startsAtThePanelsBonus();

private:
    TFrmBonusChart *openChart();
    void calculate(const QString &bonus);
    QList<QPointF> points(const char *series) const;
    QValueAxis *axis(Qt::Orientation orientation) const;
    QRectF noteBeginning(const QString &text) const;

    std::unique_ptr<TFrmMain> window;
    TFrmBonusChart *chart = nullptr;
};

void TestBonusChart::init()
{
    window = std::make_unique<TFrmMain>();
    QVERIFY(ShowActive(window.get()));
}

void TestBonusChart::cleanup()
{
    window.reset(); // and with it the chart window it owns
    chart = nullptr;
}

TFrmBonusChart *TestBonusChart::openChart()
{
    Child<QAction>(window.get(), "Menu_Tool_BonusChart")->trigger();
    const QList<TFrmBonusChart *> charts = window->findChildren<TFrmBonusChart *>();
    if (charts.size() != 1)
        qFatal("%d chart windows", int(charts.size()));
    // Waiting for the window itself: an owned window counts as active
    // while its owner is.
    if (!QTest::qWaitFor([&charts] { return QApplication::activeWindow() == charts.first(); }))
        qFatal("the chart window did not become active");
    return charts.first();
}

void TestBonusChart::calculate(const QString &bonus)
{
    Type(chart, "EditIncome", bonus);
    Click(chart, "BtnCalc");
}

QList<QPointF> TestBonusChart::points(const char *series) const
{
    QChart *plot = Child<QChartView>(chart, "ChartBonus")->chart();
    for (QAbstractSeries *each : plot->series()) {
        if (each->objectName() == QLatin1String(series))
            return static_cast<QXYSeries *>(each)->points();
    }
    qFatal("no series named %s", series);
    return {};
}

QValueAxis *TestBonusChart::axis(Qt::Orientation orientation) const
{
    QChart *plot = Child<QChartView>(chart, "ChartBonus")->chart();
    return qobject_cast<QValueAxis *>(plot->axes(orientation).first());
}

// The box, in chart coordinates, of the note over the chart whose text
// begins with `text`; an empty box when none is shown.
QRectF TestBonusChart::noteBeginning(const QString &text) const
{
    QChart *plot = Child<QChartView>(chart, "ChartBonus")->chart();
    for (QGraphicsItem *item : plot->childItems()) {
        auto *box = dynamic_cast<QGraphicsRectItem *>(item);
        if (!box || !box->isVisible())
            continue;
        for (QGraphicsItem *inside : box->childItems()) {
            auto *words = dynamic_cast<QGraphicsSimpleTextItem *>(inside);
            if (words && words->text().startsWith(text))
                return box->mapRectToParent(box->rect());
        }
    }
    return {};
}

void TestBonusChart::menuItemFollowsStayOnTop()
{
    auto *tools = Child<QMenu>(window.get(), "Menu_Tool");
    const QList<QAction *> items = tools->actions();
    QCOMPARE_GE(items.size(), 3);
    QCOMPARE(items[0]->objectName(), QStringLiteral("Menu_Tool_Top"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->objectName(), QStringLiteral("Menu_Tool_BonusChart"));
    QCOMPARE(items[2]->text(), QStringLiteral("年终奖筹划图(&B)..."));
    QVERIFY(!items[2]->isCheckable());
    // Nothing is made before the item is chosen.
    QVERIFY(window->findChildren<TFrmBonusChart *>().isEmpty());
}

void TestBonusChart::menuOpensOneWindowBesideTheMainWindow()
{
    chart = openChart();
    QVERIFY(chart->isWindow());
    QVERIFY(!chart->isModal());
    QCOMPARE(chart->windowTitle(), QStringLiteral("年终奖筹划图"));
    QVERIFY(window->screen()->availableGeometry().contains(chart->frameGeometry()));
    QVERIFY(HasFocusWithAllSelected(chart, "EditIncome"));
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("0.00"));
    QCOMPARE(Text(chart, "TxtRealIncome"), QStringLiteral("0.00"));
    QCOMPARE(Text(chart, "TxtInfo_1"), QString());
    QVERIFY(points("SeriesBonus").isEmpty());
    QCOMPARE_GT(points("SeriesNetBonus").size(), 2);
    // At first the lower three blind zones, the ones most bonuses meet.
    QCOMPARE(axis(Qt::Horizontal)->max(), 400000.0);

    // Back in the main window, the item brings back the same window as it was left.
    Choice(chart, "CmbTable")->setCurrentIndex(Table2011);
    calculate(QStringLiteral("19000"));
    const QPoint placed = chart->pos();
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    QCOMPARE(openChart(), chart); // and active again
    QCOMPARE(chart->pos(), placed);
    QCOMPARE(Text(chart, "EditIncome"), QStringLiteral("19000"));
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("1795.00"));
}

// A bonus planned today is paid under today's table; the table the bonus
// panels compute with stays a choice.
void TestBonusChart::opensOnTodaysTable()
{
    chart = openChart();
    QComboBox *tables = Choice(chart, "CmbTable");
    QCOMPARE(tables->currentIndex(), Table2019);
    QCOMPARE(tables->currentText(), QStringLiteral("2019年起按月换算后的综合所得税率表"));
    QCOMPARE(tables->itemText(Table2011), QStringLiteral("2011年9月至2018年9月的税率表"));
    QCOMPARE(tables->count(), 2);
    // What is drawn and computed is that table's: its first bound at 36000,
    // its ranges, and 3% of a bonus below it.
    QCOMPARE(points("SeriesNetBonus").at(1), QPointF(36000, 34920));
    QCOMPARE(Choice(chart, "CmbRange")->itemText(0), QStringLiteral("0 至 50000 元"));
    calculate(QStringLiteral("19000"));
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("570.00"));
    QCOMPARE(Text(chart, "TxtZone"), OutsideZones);
    calculate(QStringLiteral("37000"));
    QCOMPARE(Text(chart, "TxtZone"), QStringLiteral("进入奖盲区：( 36,000, 38,566.67 ]"));

    // Made afresh, and started at a panel's bonus, it is on today's table again.
    tables->setCurrentIndex(Table2011);
    chart->close();
    QTRY_VERIFY(window->findChildren<TFrmBonusChart *>().isEmpty());
    Choice(window.get(), "CmbType")->setCurrentIndex(1);
    Type(window->CurrentFrame(), "EditIncome", "19000");
    chart = openChart();
    QCOMPARE(Choice(chart, "CmbTable")->currentIndex(), Table2019);
    QCOMPARE(Text(chart, "EditIncome"), QStringLiteral("19000"));
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("570.00"));
}

void TestBonusChart::closedWindowIsMadeAfresh()
{
    chart = openChart();
    calculate(QStringLiteral("19000"));
    QPointer<TFrmBonusChart> closed(chart);
    chart->close();
    QTRY_VERIFY(!closed);
    chart = openChart();
    QVERIFY(chart->isVisible());
    QCOMPARE(Text(chart, "EditIncome"), QString());
}

void TestBonusChart::placedBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QString>("side"); // where the chart window goes
    QTest::newRow("room on the right") << QRect(0, 50, 100, 100) << "right";
    QTest::newRow("room only on the left") << QRect(650, 50, 150, 100) << "left";
    QTest::newRow("room on neither side") << QRect(100, 50, 400, 100) << "screen edge";
}

void TestBonusChart::placedBesideTheMainWindow()
{
    // The offscreen screen is 800 pixels wide; the chart window is made narrower.
    QFETCH(QRect, main);
    QFETCH(QString, side);
    const QRect screen = window->screen()->availableGeometry();
    QCOMPARE_GE(screen.width(), 800);
    QWidget stand;
    stand.setGeometry(main);
    stand.show();
    TFrmBonusChart beside(nullptr);
    beside.resize(beside.minimumSize());
    beside.ShowBeside(&stand);
    const QRect owner = stand.frameGeometry(), placed = beside.frameGeometry();
    if (side == QLatin1String("right"))
        QCOMPARE(placed.left(), owner.right() + 1 + 8);
    else if (side == QLatin1String("left"))
        QCOMPARE(placed.right() + 1 + 8, owner.left());
    else
        QCOMPARE(placed.left(), screen.left());
    QCOMPARE(placed.top(), owner.top());
    QVERIFY(screen.contains(placed));
}

void TestBonusChart::bonus_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("netBonus");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<double>("suggested"); // 0 for none
    QTest::addColumn<double>("rangeEnd");
    QTest::addColumn<int>("table");

    QTest::newRow("zone 1") << "19000"
                            << "1795.00"
                            << "17205.00" << Zone1
                            << "建议发放 18000.00 元：少发 1000.00 元，税后反而多得 255.00 元。"
                            << 18000.0 << 25000.0 << Table2011;
    QTest::newRow("zone 2, typed with blanks")
            << "  57000 "
            << "10845.00"
            << "46155.00" << Zone2
            << "建议发放 54000.00 元：少发 3000.00 元，税后反而多得 2550.00 元。" << 54000.0
            << 70000.0 << Table2011;
    QTest::newRow("top of zone 6 leaves the same")
            << "1120000"
            << "490495.00"
            << "629505.00" << Zone6 << "建议发放 960000.00 元：少发 160000.00 元，税后一分不少。"
            << 960000.0 << 1250000.0 << Table2011;
    QTest::newRow("18000, a row bound")
            << "18000"
            << "540.00"
            << "17460.00" << OutsideZones << QString() << 0.0 << 25000.0 << Table2011;
    QTest::newRow("between zones")
            << "30000"
            << "2895.00"
            << "27105.00" << OutsideZones << QString() << 0.0 << 70000.0 << Table2011;
    QTest::newRow("beyond every range offered")
            << "5000000"
            << "2236495.00"
            << "2763505.00" << OutsideZones << QString() << 0.0 << 6000000.0 << Table2011;
    // The bonus's twelfth on the monthly-converted table: 3% to 3000, 10% less 210 above.
    QTest::newRow("2019 on: 36000, a row bound")
            << "36000"
            << "1080.00"
            << "34920.00" << OutsideZones << QString() << 0.0 << 50000.0 << Table2019;
    QTest::newRow("2019 on: zone 1")
            << "37000"
            << "3490.00"
            << "33510.00"
            << "进入奖盲区：( 36,000, 38,566.67 ]"
            << "建议发放 36000.00 元：少发 1000.00 元，税后反而多得 1410.00 元。" << 36000.0
            << 50000.0 << Table2019;
    QTest::newRow("2019 on: zone 2")
            << "150000"
            << "28590.00"
            << "121410.00"
            << "进入奖盲区：( 144,000, 160,500 ]"
            << "建议发放 144000.00 元：少发 6000.00 元，税后反而多得 8400.00 元。" << 144000.0
            << 200000.0 << Table2019;
    QTest::newRow("2019 on: top of zone 6 leaves the same")
            << "1120000"
            << "488840.00"
            << "631160.00"
            << "进入奖盲区：( 960,000, 1,120,000 ]"
            << "建议发放 960000.00 元：少发 160000.00 元，税后一分不少。" << 960000.0 << 1250000.0
            << Table2019;
}

void TestBonusChart::bonus()
{
    QFETCH(QString, bonus);
    QFETCH(QString, tax);
    QFETCH(QString, netBonus);
    QFETCH(QString, zone);
    QFETCH(QString, advice);
    QFETCH(double, suggested);
    QFETCH(double, rangeEnd);
    QFETCH(int, table);

    chart = openChart();
    Choice(chart, "CmbTable")->setCurrentIndex(table);
    Type(chart, "EditIncome", bonus);
    PressEnter(chart, "EditIncome");
    const double amount = bonus.trimmed().toDouble();
    QCOMPARE(Text(chart, "EditIncome"), bonus.trimmed());
    QCOMPARE(Text(chart, "TxtInfo_1"), QString());
    QCOMPARE(Text(chart, "TxtTax"), tax);
    QCOMPARE(Text(chart, "TxtRealIncome"), netBonus);
    QCOMPARE(Text(chart, "TxtZone"), zone);
    QCOMPARE(Text(chart, "TxtAdvice"), advice);
    QVERIFY(HasFocusWithAllSelected(chart, "EditIncome"));

    // The point sits on the curve, and the range shown leaves room to its right.
    const QList<QPointF> point = points("SeriesBonus");
    QCOMPARE(point.size(), 1);
    QCOMPARE(point[0].x(), amount);
    QCOMPARE(QString::number(point[0].y(), 'f', 2), netBonus);
    QCOMPARE(axis(Qt::Horizontal)->max(), rangeEnd);
    QCOMPARE(Choice(chart, "CmbRange")->currentText(),
             QStringLiteral("0 至 %1 元").arg(QString::number(rangeEnd, 'f', 0)));
    QCOMPARE_GT(axis(Qt::Vertical)->max(), point[0].y());

    const QList<QPointF> suggestion = points("SeriesSuggestion");
    if (suggested == 0) {
        QVERIFY(suggestion.isEmpty());
    } else {
        QCOMPARE(suggestion.size(), 1);
        QCOMPARE(suggestion[0].x(), suggested);
        QCOMPARE_GE(suggestion[0].y(), point[0].y());
    }
}

void TestBonusChart::badAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "" << InvalidAmount;
    QTest::newRow("letters") << "abc"
                             << "abc" << InvalidAmount;
    QTest::newRow("thousands separator") << "19,000"
                                         << "19,000" << InvalidAmount;
    QTest::newRow("yuan sign after it") << "19000元"
                                        << "19000元" << InvalidAmount;
    QTest::newRow("too large for a number") << "1e400"
                                            << "1e400" << InvalidAmount;
    QTest::newRow("zero, with blanks") << " 0 "
                                       << "0" << IncomeNotPositive;
    QTest::newRow("a separator alone") << "."
                                       << "." << IncomeNotPositive;
    QTest::newRow("negative") << "-19000"
                              << "-19000" << IncomeNotPositive;
}

void TestBonusChart::badAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    chart = openChart();
    calculate(typed);
    QCOMPARE(Text(chart, "TxtInfo_1"), message);
    QCOMPARE(Text(chart, "EditIncome"), kept);
    QVERIFY(HasFocusWithAllSelected(chart, "EditIncome"));
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("0.00"));
    QCOMPARE(Text(chart, "TxtRealIncome"), QStringLiteral("0.00"));
    QCOMPARE(Text(chart, "TxtZone"), QString());
    QCOMPARE(Text(chart, "TxtAdvice"), QString());
    QVERIFY(points("SeriesBonus").isEmpty());
}

void TestBonusChart::badAmountClearsTheMarkedBonus()
{
    chart = openChart();
    calculate(QStringLiteral("37000"));
    QCOMPARE(points("SeriesSuggestion").size(), 1);
    calculate(QStringLiteral("abc"));
    QCOMPARE(Text(chart, "TxtInfo_1"), InvalidAmount);
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("0.00"));
    QCOMPARE(Text(chart, "TxtZone"), QString());
    QVERIFY(points("SeriesBonus").isEmpty());
    QVERIFY(points("SeriesSuggestion").isEmpty());
}

void TestBonusChart::typingBlanksTheMessage()
{
    chart = openChart();
    calculate(QStringLiteral("0"));
    QCOMPARE(Text(chart, "TxtInfo_1"), IncomeNotPositive);
    QTest::keyClick(Edit(chart, "EditIncome"), Qt::Key_1);
    QCOMPARE(Text(chart, "TxtInfo_1"), QString());
}

void TestBonusChart::rangeChooser()
{
    // The table of 2019 on: at first the lower three of its zones.
    chart = openChart();
    QComboBox *ranges = Choice(chart, "CmbRange");
    QCOMPARE(ranges->count(), 6);
    QCOMPARE(ranges->itemText(0), QStringLiteral("0 至 50000 元"));
    QCOMPARE(ranges->currentText(), QStringLiteral("0 至 400000 元"));
    QCOMPARE(ranges->itemText(5), QStringLiteral("0 至 1250000 元"));
    QCOMPARE(axis(Qt::Horizontal)->max(), 400000.0);
    // Its curve drops at its first bound, one cent above 36000.
    const QList<QPointF> curve = points("SeriesNetBonus");
    QCOMPARE(curve.at(1), QPointF(36000, 34920));
    QCOMPARE(QString::number(curve.at(2).y(), 'f', 3), QStringLiteral("32610.009"));

    // The table of 2011 to 2018: its own ranges.
    Choice(chart, "CmbTable")->setCurrentIndex(Table2011);
    QCOMPARE(ranges->count(), 6);
    QCOMPARE(ranges->itemText(0), QStringLiteral("0 至 25000 元"));
    QCOMPARE(ranges->currentText(), QStringLiteral("0 至 130000 元"));
    QCOMPARE(ranges->itemText(5), QStringLiteral("0 至 1250000 元"));
    ranges->setCurrentIndex(0);
    QCOMPARE(axis(Qt::Horizontal)->min(), 0.0);
    QCOMPARE(axis(Qt::Horizontal)->max(), 25000.0);
    // Choosing the range shown again undoes a zoom.
    Child<QChartView>(chart, "ChartBonus")->chart()->zoomIn();
    QCOMPARE_LT(axis(Qt::Horizontal)->max(), 25000.0);
    emit ranges->activated(0);
    QCOMPARE(axis(Qt::Horizontal)->max(), 25000.0);
}

void TestBonusChart::changingTheTableRedrawsTheBonus()
{
    chart = openChart();
    calculate(QStringLiteral("19000"));
    // 19000 lies in no zone of the table of 2019 on: 3% of it.
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("570.00"));
    QCOMPARE(Text(chart, "TxtZone"), OutsideZones);
    QVERIFY(points("SeriesSuggestion").isEmpty());
    QCOMPARE(axis(Qt::Horizontal)->max(), 50000.0);
    QCOMPARE(noteBeginning(QStringLiteral("进入奖盲区：( 36,000")).isEmpty(), false);
    QVERIFY(noteBeginning(QStringLiteral("进入盲区：( 18,000")).isEmpty());
    Choice(chart, "CmbTable")->setCurrentIndex(Table2011);
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("1795.00"));
    QCOMPARE(Text(chart, "TxtZone"), Zone1);
    QCOMPARE(points("SeriesSuggestion").size(), 1);
    QCOMPARE(axis(Qt::Horizontal)->max(), 25000.0);
    QCOMPARE(noteBeginning(QStringLiteral("进入盲区：( 18,000")).isEmpty(), false);
    Choice(chart, "CmbTable")->setCurrentIndex(Table2019);
    QCOMPARE(Text(chart, "TxtTax"), QStringLiteral("570.00"));
    QCOMPARE(axis(Qt::Horizontal)->max(), 50000.0);
}

void TestBonusChart::notesStayClearOfThePoints_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<bool>("suggested");
    QTest::newRow("zone 1, near the left edge") << "37000" << true;
    QTest::newRow("zone 6, near the top right") << "1120000" << true;
    QTest::newRow("outside the zones") << "30000" << false;
}

void TestBonusChart::notesStayClearOfThePoints()
{
    // Each point's note stands inside the plot, beside its point and not on
    // it, and the two notes do not cover each other.
    QFETCH(QString, bonus);
    QFETCH(bool, suggested);
    chart = openChart();
    calculate(bonus);
    QChart *plot = Child<QChartView>(chart, "ChartBonus")->chart();
    const QRectF area = plot->plotArea();
    QList<QPointF> marks;
    for (const char *name : {"SeriesBonus", "SeriesSuggestion"}) {
        for (QAbstractSeries *series : plot->series()) {
            if (series->objectName() == QLatin1String(name) && !points(name).isEmpty())
                marks << plot->mapToPosition(points(name).first(), series);
        }
    }
    QCOMPARE(marks.size(), suggested ? 2 : 1);

    const QRectF bonusNote = noteBeginning(QStringLiteral("年终奖金 "));
    const QRectF suggestionNote = noteBeginning(QStringLiteral("建议发放 "));
    QVERIFY(!bonusNote.isEmpty());
    QCOMPARE(suggestionNote.isEmpty(), !suggested);
    for (const QRectF &note : {bonusNote, suggestionNote}) {
        if (note.isEmpty())
            continue;
        QVERIFY(area.contains(note));
        for (const QPointF &mark : marks)
            QVERIFY(!note.contains(mark));
    }
    if (suggested)
        QVERIFY(!bonusNote.intersects(suggestionNote));
}

void TestBonusChart::startsAtThePanelsBonus_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start"); // what the chart starts with
    QTest::newRow("bonus panel") << 1 << QByteArray("EditIncome") << "19000"
                                 << "19000";
    QTest::newRow("bonus panel, blanks around it") << 1 << QByteArray("EditIncome") << " 57000.5 "
                                                   << "57000.5";
    QTest::newRow("bonus panel, not an amount") << 1 << QByteArray("EditIncome") << "abc"
                                                << "";
    QTest::newRow("bonus panel, zero") << 1 << QByteArray("EditIncome") << "0"
                                       << "";
    QTest::newRow("wage-and-bonus panel") << 2 << QByteArray("EditYear") << "1e5"
                                          << "100000";
    QTest::newRow("wage-and-bonus panel, negative") << 2 << QByteArray("EditYear") << "-5"
                                                    << "";
    QTest::newRow("wages panel") << 0 << QByteArray("EditIncome") << "19000"
                                 << "";
}

void TestBonusChart::startsAtThePanelsBonus()
{
    QFETCH(int, row);
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QString, start);
    Choice(window.get(), "CmbType")->setCurrentIndex(row);
    QWidget *panel = window->CurrentFrame();
    Type(panel, field.constData(), typed);
    QTest::keyClick(Edit(panel, field.constData()),
                    Qt::Key_Home); // no selection, to see that none is made
    const QString messages = Text(panel, "TxtInfo_1");

    chart = openChart();
    QCOMPARE(Text(chart, "EditIncome"), start);
    QCOMPARE(points("SeriesBonus").size(), start.isEmpty() ? 0 : 1);
    QCOMPARE(Text(chart, "TxtInfo_1"), QString());
    // The panel is only looked at.
    QCOMPARE(Text(panel, field.constData()), typed);
    QCOMPARE(Text(panel, "TxtInfo_1"), messages);
    QVERIFY(!Edit(panel, field.constData())->hasSelectedText());
}

QTEST_MAIN(TestBonusChart)
#include "tst_bonuschart.moc"
