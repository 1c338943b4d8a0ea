#include "panels/wage/UFrmBonusChart.h"

#include "core/chart/AxisTicks.h"
#include "core/chart/BonusPlan.h"
#include "core/law/TaxLaw.h"
#include "core/rules/BonusRules.h"
#include "panels/wage/BonusChartOverlay.h"
#include "panels/wage/BonusChartStyle.h"
#include "widgets/Colours.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSignalBlocker>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t RangeCount = 6;

// A bonus is drawn with some room to its right: it must not lie in the last
// tenth of the range.
constexpr double RoomRight = 0.9;

// Beyond this the axes' figures would no longer fit; the figures are still given.
constexpr double LargestRangeEnd = 1e10;

// Steps along each axis, about.
constexpr int BonusTicks = 6;
constexpr int NetBonusTicks = 5;
// A range beyond the ones offered ends on a whole step of about this many.
constexpr int RangeEndSteps = 5;

// Room above the curve for the texts along the top of the plot.
constexpr double Headroom = 1.2;

QString BonusNetLabel(double upTo)
{
    return QCoreApplication::translate("TFrmBonusChart", "0 至 %1 元")
            .arg(QString::number(upTo, 'f', 0));
}

} // namespace

namespace bonuschart {

// A table the chart draws.
struct ChartTable {
    /// Its name, in the interface's language.
    QString (*name)();
    const qinghe::TaxSchedule *schedule;
    /// The ranges offered, each reaching a little past one more blind zone.
    std::array<double, RangeCount> rangeEnds;
    /// The range shown while no bonus is: the lower three zones, which most bonuses meet.
    std::size_t firstView;
};

} // namespace bonuschart

namespace {

const std::array<bonuschart::ChartTable, 2> &Tables()
{
    static const std::array<bonuschart::ChartTable, 2> tables{{
            {[] {
                 const qinghe::LawSpan span = qinghe::MonthlyScheduleSpan(qinghe::ScheduleB);
                 return QCoreApplication::translate("TFrmBonusChart", "%1年%2月至%3年%4月的税率表")
                         .arg(span.from.year)
                         .arg(span.from.month)
                         .arg(span.until.year)
                         .arg(span.until.month);
             },
             &qinghe::ScheduleB,
             {25000, 70000, 130000, 500000, 800000, 1250000},
             2},
            {[] {
                 return QCoreApplication::translate("TFrmBonusChart",
                                                    "%1年起按月换算后的综合所得税率表")
                         .arg(qinghe::FirstCumulativeYear());
             },
             &qinghe::ScheduleC,
             {50000, 200000, 400000, 500000, 800000, 1250000},
             2},
    }};
    return tables;
}

// The table a bonus paid today is taxed on: the month's table of the wage law
// in force today.
int TableInForceToday()
{
    const qinghe::TaxSchedule &monthly = *qinghe::WageLawOn(qinghe::Today()).monthly;
    const auto &tables = Tables();
    const auto found = std::find_if(tables.begin(), tables.end(), [&monthly](const auto &table) {
        return table.schedule->rows == monthly.rows;
    });
    return found == tables.end() ? int(tables.size()) - 1 : int(found - tables.begin());
}

} // namespace

TFrmBonusChart::TFrmBonusChart(QWidget *owner, std::optional<double> startBonus)
    : CalcPanel(owner, qinghe::IncomeKind::Bonus, 760, 580)
{
    setObjectName(QStringLiteral("FrmBonusChart"));
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("年终奖筹划图"));
    setFont(PixelFont(font(), 11, false));
    setMinimumSize(600, 460);
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, Cream);
    setPalette(cream);

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("年终奖金"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    BtnCalc = AddButton("BtnCalc", {256, 8, 75, 25}, tr("开始计算"));
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {340, 12, 49, 17});
    SetText(TxtInfo_1, QString());
    AddCaption("StaticText2", {40, 48, 56, 17}, tr("显示范围"));
    CmbRange = AddChoice("CmbRange", {125, 44, 206, 24}, {});
    AddCaption("StaticText5", {360, 48, 42, 17}, tr("税率表"));
    QStringList tables;
    for (const bonuschart::ChartTable &table : Tables())
        tables << table.name();
    CmbTable = AddChoice("CmbTable", {410, 44, 300, 24}, tables);
    // A bonus is planned for paying it now; the older table stays a choice.
    CmbTable->setCurrentIndex(TableInForceToday());
    AddCaption("StaticText3", {40, 84, 56, 17}, tr("应纳税额"));
    TxtTax = AddResultLabel("TxtTax", {125, 84, 25, 17});
    AddCaption("StaticText4", {256, 84, 56, 17}, tr("税后奖金"));
    TxtRealIncome = AddResultLabel("TxtRealIncome", {340, 84, 25, 17});
    // A translated caption of the after-tax bonus may be wider: its figure moves right of it.
    if (ShowsTranslation()) {
        const QLabel *caption = findChild<QLabel *>(QStringLiteral("StaticText4"));
        TxtRealIncome->move(qMax(TxtRealIncome->x(), caption->geometry().right() + 7),
                            TxtRealIncome->y());
    }
    TxtZone = AddPlainLabel("TxtZone", {40, 112, 0, 18}, QString());
    TxtZone->setFont(PixelFont(font(), 13, true));
    TxtAdvice = AddPlainLabel("TxtAdvice", {40, 134, 0, 18}, QString());
    TxtAdvice->setFont(PixelFont(font(), 13, true));
    SetTextColour(TxtAdvice, bonuschart::SuggestionColour);

    m_chart = new QChart;
    bonuschart::StyleChart(m_chart);
    m_axisX = new QValueAxis(m_chart);
    m_axisX->setObjectName(QStringLiteral("AxisBonus"));
    m_axisX->setTitleText(tr("年终奖金（元）"));
    m_axisY = new QValueAxis(m_chart);
    m_axisY->setObjectName(QStringLiteral("AxisNetBonus"));
    m_axisY->setTitleText(tr("税后奖金（元）"));
    for (QValueAxis *axis : {m_axisX, m_axisY})
        bonuschart::StyleAxis(axis, font());
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    m_curve = new QLineSeries(m_chart);
    m_curve->setObjectName(QStringLiteral("SeriesNetBonus"));
    bonuschart::StyleCurve(m_curve);
    m_point = new QScatterSeries(m_chart);
    m_point->setObjectName(QStringLiteral("SeriesBonus"));
    bonuschart::StyleMarker(m_point, bonuschart::PointColour);
    m_suggestion = new QScatterSeries(m_chart);
    m_suggestion->setObjectName(QStringLiteral("SeriesSuggestion"));
    bonuschart::StyleMarker(m_suggestion, bonuschart::SuggestionColour);
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_curve, m_suggestion, m_point}) {
        m_chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }

    m_overlay = std::make_unique<bonuschart::BonusChartOverlay>(
            m_chart, font(), *ChosenTable().schedule, RowRates());

    ChartBonus = new QChartView(m_chart, this);
    ChartBonus->setObjectName(QStringLiteral("ChartBonus"));
    bonuschart::StyleChartView(ChartBonus);
    ChartBonus->setRubberBand(QChartView::RectangleRubberBand);
    ChartBonus->setToolTip(tr("拖动鼠标框选放大，右键缩小"));

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, CmbRange);
    setTabOrder(CmbRange, CmbTable);
    setTabOrder(CmbTable, ChartBonus);

    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmBonusChart::EditIncomeChange);
    RunOnEnter(EditIncome, &TFrmBonusChart::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmBonusChart::BtnCalcClick);
    // Activation too, so that choosing the range shown again undoes a zoom.
    connect(CmbRange, &QComboBox::currentIndexChanged, this, &TFrmBonusChart::CmbRangeChange);
    connect(CmbRange, &QComboBox::activated, this, &TFrmBonusChart::CmbRangeChange);
    connect(CmbTable, &QComboBox::currentIndexChanged, this, &TFrmBonusChart::CmbTableChange);
    connect(m_chart, &QChart::plotAreaChanged, this, &TFrmBonusChart::PlaceOverlay);
    connect(m_axisX, &QValueAxis::rangeChanged, this, &TFrmBonusChart::AxisRangeChange);
    connect(m_axisY, &QValueAxis::rangeChanged, this, &TFrmBonusChart::AxisRangeChange);

    FillRanges();
    ChartBonus->setGeometry(0, 160, width(), height() - 160);
    EditIncome->setFocus();

    if (startBonus) {
        SetText(EditIncome, General(*startBonus));
        BtnCalcClick();
    }
}

TFrmBonusChart::~TFrmBonusChart() = default;

void TFrmBonusChart::ShowBeside(const QWidget *mainWindow)
{
    if (!isVisible()) {
        // To the right of the main window, or to its left when the screen
        // has no room there; never off the screen.
        const QRect main = mainWindow->frameGeometry();
        const QScreen *screen
                = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
        const QRect free = screen ? screen->availableGeometry() : QRect(main.topLeft(), size());
        const int margin = 8;
        // Before it is shown the window's frame is not known: take the main window's.
        const QSize outer = size() + main.size() - mainWindow->geometry().size();
        int left = main.right() + 1 + margin;
        if (left + outer.width() > free.right() + 1)
            left = main.left() - margin - outer.width();
        left = std::clamp(left, free.left(),
                          std::max(free.left(), free.right() + 1 - outer.width()));
        const int top = std::clamp(main.top(), free.top(),
                                   std::max(free.top(), free.bottom() + 1 - outer.height()));
        move(left, top);
        show();
    } else {
        if (isMinimized())
            showNormal();
        raise();
    }
    activateWindow();
}

void TFrmBonusChart::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    ChartBonus->setGeometry(0, 160, width(), height() - 160);
}

void TFrmBonusChart::EditIncomeChange()
{
    SetText(TxtInfo_1, QString());
}

void TFrmBonusChart::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void TFrmBonusChart::CmbRangeChange(int index)
{
    const QVariant end = CmbRange->itemData(index);
    if (index >= 0)
        ShowRange(end.isValid() ? end.toDouble() : ChosenTable().rangeEnds[std::size_t(index)]);
}

const bonuschart::ChartTable &TFrmBonusChart::ChosenTable() const
{
    return Tables()[std::size_t(std::clamp(CmbTable->currentIndex(), 0, int(Tables().size()) - 1))];
}

QStringList TFrmBonusChart::RowRates() const
{
    // The rate of each row of the one-off rule, from its first cent.
    QStringList rowRates;
    const qinghe::TaxSchedule &schedule = *ChosenTable().schedule;
    const std::vector<double> bounds = qinghe::BonusRowBounds(schedule);
    for (std::size_t i = 0; i <= bounds.size(); ++i) {
        const double start = i == 0 ? 0 : bounds[i - 1] + 0.01;
        rowRates << tr("税率 %1").arg(Rate(qinghe::CalculateBonus(start, schedule)->rate));
    }
    return rowRates;
}

void TFrmBonusChart::FillRanges()
{
    const bonuschart::ChartTable &table = ChosenTable();
    const QSignalBlocker quiet(CmbRange);
    CmbRange->clear();
    for (double end : table.rangeEnds)
        CmbRange->addItem(BonusNetLabel(end));
    CmbRange->setCurrentIndex(int(table.firstView));
    ShowRange(table.rangeEnds[table.firstView]);
}

// Another table: its zones and bounds, its ranges, and the bonus shown again on it.
void TFrmBonusChart::CmbTableChange(int)
{
    m_overlay->SetTable(*ChosenTable().schedule, RowRates());
    FillRanges();
    if (m_point->count() > 0)
        BtnCalcClick();
    else
        PlaceOverlay();
}

void TFrmBonusChart::ClearResults()
{
    SetText(TxtInfo_1, QString());
    SetText(TxtTax, Zero());
    SetText(TxtRealIncome, Zero());
    SetText(TxtZone, QString());
    SetText(TxtAdvice, QString());
    m_point->clear();
    m_suggestion->clear();
    PlaceOverlay();
}

void TFrmBonusChart::BtnCalcClick()
{
    ClearResults();
    // The bonus panel's calculation reads the bonus and gives its texts; the
    // chart shows a blind zone its own way, beside the advice.
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    const std::optional<double> bonus = PeekAmount(0);
    const qinghe::TaxSchedule &schedule = *ChosenTable().schedule;
    const std::optional<qinghe::BonusResult> result
            = qinghe::CalculateBonus(bonus.value(), schedule);
    if (!result)
        return;
    if (schedule.rows == qinghe::WageRows.rows) { // the bonus panel's own table and texts
        SetText(TxtTax, PanelText(calc.Result("EditTax")));
        SetText(TxtRealIncome, PanelText(calc.Result("EditRealIncome")));
    } else {
        SetText(TxtTax, Amount(result->tax));
        SetText(TxtRealIncome, Amount(result->netBonus));
    }

    const std::optional<qinghe::BonusSuggestion> suggestion
            = qinghe::SuggestBonus(*bonus, schedule);
    if (suggestion) {
        SetTextColour(TxtZone, Qt::red);
        SetText(TxtZone, Shown(suggestion->zone->text));
        const QString gain = Amount(suggestion->netGain);
        SetText(TxtAdvice,
                gain == Zero()
                        ? tr("建议发放 %1 元：少发 %2 元，税后一分不少。")
                                  .arg(Amount(suggestion->bonus), Amount(suggestion->payLess))
                        : tr("建议发放 %1 元：少发 %2 元，税后反而多得 %3 元。")
                                  .arg(Amount(suggestion->bonus), Amount(suggestion->payLess),
                                       gain));
    } else {
        SetTextColour(TxtZone, bonuschart::SuggestionColour);
        SetText(TxtZone, tr("未进入盲区，按此金额发放即可。"));
    }

    ChooseRangeFor(*bonus);
    if (*bonus <= m_axisX->max()) {
        m_point->append(*bonus, result->netBonus);
        if (suggestion)
            m_suggestion->append(suggestion->bonus, suggestion->netBonus);
    }
    m_overlay->SetBonusNote(
            tr("年终奖金 %1 元\n应纳税额 %2 元\n税后奖金 %3 元")
                    .arg(Amount(*bonus), Amount(result->tax), Amount(result->netBonus)));
    if (suggestion) {
        m_overlay->SetSuggestionNote(
                tr("建议发放 %1 元\n税后奖金 %2 元")
                        .arg(Amount(suggestion->bonus), Amount(suggestion->netBonus)));
    }
    PlaceOverlay();
    FocusAndSelect(EditIncome);
}

// The smallest range offered that leaves room to the right of the bonus; a
// range of its own for a bonus beyond them all.
void TFrmBonusChart::ChooseRangeFor(double bonus)
{
    const std::array<double, RangeCount> &ends = ChosenTable().rangeEnds;
    const auto fits = std::find_if(ends.begin(), ends.end(),
                                   [bonus](double end) { return bonus <= end * RoomRight; });
    int index = int(ends.size()) - 1;
    double end = ends.back();
    if (fits != ends.end()) {
        index = int(fits - ends.begin());
        end = *fits;
    } else if (bonus / RoomRight <= LargestRangeEnd) {
        end = qinghe::RoundUpToTick(bonus / RoomRight, RangeEndSteps);
        index = int(ends.size());
        if (CmbRange->count() == index)
            CmbRange->addItem(QString());
        CmbRange->setItemText(index, BonusNetLabel(end));
        CmbRange->setItemData(index, end);
    }
    const QSignalBlocker quiet(CmbRange);
    CmbRange->setCurrentIndex(index);
    ShowRange(end);
}

void TFrmBonusChart::ShowRange(double upTo)
{
    const std::vector<qinghe::BonusPoint> corners
            = qinghe::BonusNetCurve(upTo, *ChosenTable().schedule);
    QList<QPointF> points;
    double highest = 0;
    for (const qinghe::BonusPoint &corner : corners) {
        points.append({corner.bonus, corner.netBonus});
        highest = std::max(highest, corner.netBonus);
    }
    m_curve->replace(points);
    // Headroom above the curve for the notes along the top, up to a whole tick.
    m_axisX->setRange(0, upTo);
    m_axisY->setRange(0, qinghe::RoundUpToTick(std::max(highest, 1.0) * Headroom, NetBonusTicks));
}

void TFrmBonusChart::AxisRangeChange()
{
    bonuschart::FitTicks(m_axisX, BonusTicks);
    bonuschart::FitTicks(m_axisY, NetBonusTicks);
    PlaceOverlay();
}

// Keeps what is drawn over the chart at its place for the plot area and the
// ranges now shown.
void TFrmBonusChart::PlaceOverlay()
{
    bonuschart::ChartState state;
    state.plot = m_chart->plotArea();
    state.xMin = m_axisX->min();
    state.xMax = m_axisX->max();
    state.yMin = m_axisY->min();
    state.yMax = m_axisY->max();
    state.curve = m_curve->points();
    if (m_point->count() == 1)
        state.bonus = m_point->at(0);
    if (m_suggestion->count() == 1)
        state.suggestion = m_suggestion->at(0);
    m_overlay->Place(state);
}
