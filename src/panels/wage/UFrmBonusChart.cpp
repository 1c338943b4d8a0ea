#include "panels/wage/UFrmBonusChart.h"
#include "shell/TextAndFont.h"

#include "panels/PanelMessages.h"
#include "panels/wage/BlindZone.h"
#include "panels/wage/BonusPlan.h"
#include "panels/wage/BonusRules.h"
#include "shell/Colours.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPen>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSignalBlocker>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);

// The ranges offered, each reaching a little past one more blind zone.
constexpr std::array<double, 6> RangeEnds{25000, 70000, 130000, 500000, 800000, 1250000};

// A bonus is drawn with some room to its right: it must not lie in the last
// tenth of the range.
constexpr double RoomRight = 0.9;

// Beyond this the axes' figures would no longer fit; the figures are still given.
constexpr double LargestRangeEnd = 1e10;

const QColor CurveColour(31, 111, 178);
const QColor ZoneFill(231, 76, 60, 40);
const QColor ZoneText(170, 30, 20);
const QColor BoundColour(120, 120, 120);
const QColor PointColour(220, 60, 30);
const QColor SuggestionColour(30, 130, 70);

void SetColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// 1, 2, 2.5 or 5 times a power of ten, at least `value`.
double NiceCeil(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

// A tick interval giving about `ticks` steps over `span`.
double TickInterval(double span, int ticks)
{
    const double interval = span > 0 ? NiceCeil(span / ticks) : 0;
    // Never 0: an axis would draw ticks without end. A zoom may get that close.
    if (interval > 0 && std::isfinite(interval))
        return interval;
    return span > 0 && std::isfinite(span) ? span : 1.0;
}

// `value` rounded up to a whole tick of an axis of about `ticks` steps.
double RoundUpToTick(double value, int ticks)
{
    const double tick = TickInterval(value, ticks);
    return std::ceil(value / tick) * tick;
}

QString BonusNetLabel(double upTo)
{
    return QStringLiteral("0 至 %1 元").arg(QString::number(upTo, 'f', 0));
}

// Whether the polyline through `corners` (in chart coordinates, left to
// right) passes through `box`.
bool CurveCrosses(const QList<QPointF> &corners, const QRectF &box)
{
    for (qsizetype i = 1; i < corners.size(); ++i) {
        const QPointF a = corners[i - 1], b = corners[i];
        const qreal left = std::max(a.x(), box.left()), right = std::min(b.x(), box.right());
        if (left > right)
            continue;
        const auto yAt = [&](qreal x) {
            return b.x() == a.x() ? a.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
        };
        const qreal y1 = yAt(left), y2 = yAt(right);
        if (std::max(y1, y2) >= box.top() && std::min(y1, y2) <= box.bottom())
            return true;
    }
    return false;
}

// A short text in a pale box, drawn over the chart.
class ChartNote : public QGraphicsRectItem
{
public:
    ChartNote(QGraphicsItem *parent, const QColor &textColour, const QColor &border, qreal z)
        : QGraphicsRectItem(parent), m_text(new QGraphicsSimpleTextItem(this)),
          m_leader(new QGraphicsLineItem(this))
    {
        m_leader->setPen(QPen(border, 1));
        m_leader->hide();
        m_text->setBrush(textColour);
        setBrush(QColor(255, 255, 255, 225));
        setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
        setZValue(z);
        hide();
    }

    void SetText(const QString &text, const QFont &font)
    {
        m_text->setFont(font);
        m_text->setText(text);
        const QRectF box = m_text->boundingRect();
        setRect(0, 0, box.width() + 2 * Padding, box.height() + 2 * Padding);
        m_text->setPos(Padding, Padding);
    }

    // The box beside `anchor` on one of its four corners, `away` pixels
    // further off vertically, kept inside `area`.
    QRectF BoxBeside(QPointF anchor, bool right, bool below, qreal away, const QRectF &area) const
    {
        const QSizeF size = rect().size();
        QPointF at(right ? anchor.x() + Gap : anchor.x() - Gap - size.width(),
                   below ? anchor.y() + Gap + away : anchor.y() - Gap - away - size.height());
        at.setX(std::clamp(at.x(), area.left(),
                           std::max(area.left(), area.right() - size.width())));
        at.setY(std::clamp(at.y(), area.top(),
                           std::max(area.top(), area.bottom() - size.height())));
        return {at, size};
    }

    // Puts the box at `box`, with a line to `anchor` when it stands off from it.
    void PlaceAt(const QRectF &box, QPointF anchor)
    {
        setPos(box.topLeft());
        const QPointF from = anchor - box.topLeft();
        const QPointF to(std::clamp(from.x(), 0.0, box.width()),
                         std::clamp(from.y(), 0.0, box.height()));
        m_leader->setLine(QLineF(from, to));
        m_leader->setVisible(QLineF(from, to).length() > 2 * Gap);
    }

    static constexpr qreal Gap = 8;

private:
    static constexpr qreal Padding = 4;
    QGraphicsSimpleTextItem *m_text;
    QGraphicsLineItem *m_leader;
};

} // namespace

struct TFrmBonusChart::Overlay {
    std::array<QGraphicsRectItem *, qinghe::BonusBlindZones.size()> zoneBands{};
    std::array<ChartNote *, qinghe::BonusBlindZones.size()> zoneNotes{};
    std::array<QGraphicsLineItem *, 6> boundLines{};
    std::array<QGraphicsSimpleTextItem *, 7> rateTexts{}; // one per row: 0 and each row bound
    ChartNote *pointNote = nullptr;
    ChartNote *suggestionNote = nullptr;
};

TFrmBonusChart::TFrmBonusChart(QWidget *owner, std::optional<double> startBonus)
    : CalcPanel(owner, 760, 580), m_overlay(std::make_unique<Overlay>())
{
    setObjectName(QStringLiteral("FrmBonusChart"));
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("年终奖筹划图"));
    setFont(PixelFont(font(), 11, false));
    setMinimumSize(600, 460);
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, Cream);
    setPalette(cream);

    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("年终奖金"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    BtnCalc = AddButton("BtnCalc", {256, 8, 75, 25}, QStringLiteral("开始计算"));
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {340, 12, 49, 17});
    SetText(TxtInfo_1, QString());
    AddCaption("StaticText2", {40, 48, 56, 17}, QStringLiteral("显示范围"));
    QStringList ranges;
    for (double end : RangeEnds)
        ranges << BonusNetLabel(end);
    CmbRange = AddChoice("CmbRange", {125, 44, 206, 24}, ranges);
    AddCaption("StaticText3", {40, 84, 56, 17}, QStringLiteral("应纳税额"));
    TxtTax = AddResultLabel("TxtTax", {125, 84, 25, 17});
    AddCaption("StaticText4", {256, 84, 56, 17}, QStringLiteral("税后奖金"));
    TxtRealIncome = AddResultLabel("TxtRealIncome", {340, 84, 25, 17});
    TxtZone = AddPlainLabel("TxtZone", {40, 112, 0, 18}, QString());
    TxtZone->setFont(PixelFont(font(), 13, true));
    TxtAdvice = AddPlainLabel("TxtAdvice", {40, 134, 0, 18}, QString());
    TxtAdvice->setFont(PixelFont(font(), 13, true));
    SetColour(TxtAdvice, SuggestionColour);

    m_chart = new QChart;
    m_chart->legend()->hide();
    m_chart->setBackgroundBrush(Cream);
    m_chart->setBackgroundRoundness(0);
    m_chart->setPlotAreaBackgroundBrush(Qt::white);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->setMargins(QMargins(8, 4, 16, 8));

    m_axisX = new QValueAxis(m_chart);
    m_axisX->setObjectName(QStringLiteral("AxisBonus"));
    m_axisX->setTitleText(QStringLiteral("年终奖金（元）"));
    m_axisY = new QValueAxis(m_chart);
    m_axisY->setObjectName(QStringLiteral("AxisNetBonus"));
    m_axisY->setTitleText(QStringLiteral("税后奖金（元）"));
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        axis->setLabelFormat(QStringLiteral("%.0f"));
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
        axis->setMinorTickCount(1);
        axis->setTitleFont(PixelFont(font(), 12, false));
        axis->setLabelsFont(PixelFont(font(), 11, false));
        axis->setMinorGridLinePen(QPen(QColor(238, 238, 238), 1));
    }
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    m_curve = new QLineSeries(m_chart);
    m_curve->setObjectName(QStringLiteral("SeriesNetBonus"));
    m_curve->setPen(QPen(CurveColour, 2.5));
    m_point = new QScatterSeries(m_chart);
    m_point->setObjectName(QStringLiteral("SeriesBonus"));
    m_point->setColor(PointColour);
    m_point->setBorderColor(Qt::white);
    m_point->setMarkerSize(13);
    m_suggestion = new QScatterSeries(m_chart);
    m_suggestion->setObjectName(QStringLiteral("SeriesSuggestion"));
    m_suggestion->setColor(SuggestionColour);
    m_suggestion->setBorderColor(Qt::white);
    m_suggestion->setMarkerSize(13);
    for (QXYSeries *series : std::initializer_list<QXYSeries *>{m_curve, m_suggestion, m_point}) {
        m_chart->addSeries(series);
        series->attachAxis(m_axisX);
        series->attachAxis(m_axisY);
    }

    // Blind zones behind the grid, row bounds and notes over the curve.
    const QFont noteFont = PixelFont(font(), 11, false);
    for (std::size_t i = 0; i < qinghe::BonusBlindZones.size(); ++i) {
        const qinghe::BlindZone &zone = qinghe::BonusBlindZones[i];
        auto *band = new QGraphicsRectItem(m_chart);
        band->setBrush(ZoneFill);
        band->setPen(Qt::NoPen);
        band->setZValue(1.5);
        m_overlay->zoneBands[i] = band;
        auto *note = new ChartNote(m_chart, ZoneText, QColor(), 20);
        note->SetText(QString::fromUtf8(zone.text.data(), int(zone.text.size())), noteFont);
        m_overlay->zoneNotes[i] = note;
    }
    const std::array<double, 6> bounds = qinghe::BonusRowBounds();
    for (std::size_t i = 0; i < m_overlay->rateTexts.size(); ++i) {
        auto *rate = new QGraphicsSimpleTextItem(m_chart);
        const double start = i == 0 ? 0 : bounds[i - 1] + 0.01;
        rate->setText(QStringLiteral("税率 %1").arg(Rate(qinghe::CalculateBonus(start)->rate)));
        rate->setFont(PixelFont(font(), 11, false));
        rate->setBrush(BoundColour);
        rate->setZValue(19);
        m_overlay->rateTexts[i] = rate;
        if (i < bounds.size()) {
            auto *line = new QGraphicsLineItem(m_chart);
            line->setPen(QPen(BoundColour, 1, Qt::DashLine));
            line->setZValue(3.5);
            m_overlay->boundLines[i] = line;
        }
    }
    m_overlay->pointNote = new ChartNote(m_chart, Qt::black, PointColour, 21);
    m_overlay->suggestionNote = new ChartNote(m_chart, Qt::black, SuggestionColour, 21);

    ChartBonus = new QChartView(m_chart, this);
    ChartBonus->setObjectName(QStringLiteral("ChartBonus"));
    ChartBonus->setRenderHint(QPainter::Antialiasing);
    ChartBonus->setRubberBand(QChartView::RectangleRubberBand);
    ChartBonus->setFrameShape(QFrame::NoFrame);
    ChartBonus->setToolTip(QStringLiteral("拖动鼠标框选放大，右键缩小"));

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, CmbRange);
    setTabOrder(CmbRange, ChartBonus);

    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmBonusChart::EditIncomeChange);
    OnKeyDown(EditIncome, &TFrmBonusChart::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmBonusChart::BtnCalcClick);
    // Activation too, so that choosing the range shown again undoes a zoom.
    connect(CmbRange, &QComboBox::currentIndexChanged, this, &TFrmBonusChart::CmbRangeChange);
    connect(CmbRange, &QComboBox::activated, this, &TFrmBonusChart::CmbRangeChange);
    connect(m_chart, &QChart::plotAreaChanged, this, &TFrmBonusChart::PlaceOverlay);
    connect(m_axisX, &QValueAxis::rangeChanged, this, &TFrmBonusChart::AxisRangeChange);
    connect(m_axisY, &QValueAxis::rangeChanged, this, &TFrmBonusChart::AxisRangeChange);

    {
        const QSignalBlocker quiet(CmbRange);
        CmbRange->setCurrentIndex(int(RangeEnds.size()) - 1);
    }
    ShowRange(RangeEnds.back());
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

void TFrmBonusChart::EditIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void TFrmBonusChart::CmbRangeChange(int index)
{
    const QVariant end = CmbRange->itemData(index);
    ShowRange(end.isValid() ? end.toDouble() : RangeEnds[std::size_t(index)]);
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

std::optional<double> TFrmBonusChart::ReadIncome()
{
    return ReadAmount(EditIncome, TxtInfo_1, InvalidAmount, Positive, IncomeNotPositive);
}

void TFrmBonusChart::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> bonus = ReadIncome();
    if (!bonus)
        return;
    const std::optional<qinghe::BonusResult> result = qinghe::CalculateBonus(*bonus);
    if (!result) {
        Refuse(EditIncome, TxtInfo_1, InvalidAmount);
        return;
    }
    SetText(TxtTax, Amount(result->tax));
    SetText(TxtRealIncome, Amount(result->netBonus));

    const std::optional<qinghe::BonusSuggestion> suggestion = qinghe::SuggestBonus(*bonus);
    if (suggestion) {
        SetColour(TxtZone, Qt::red);
        SetText(TxtZone,
                QString::fromUtf8(suggestion->zone->text.data(),
                                  int(suggestion->zone->text.size())));
        const QString gain = Amount(suggestion->netGain);
        SetText(TxtAdvice,
                gain == Zero()
                        ? QStringLiteral("建议发放 %1 元：少发 %2 元，税后一分不少。")
                                  .arg(Amount(suggestion->bonus), Amount(suggestion->payLess))
                        : QStringLiteral("建议发放 %1 元：少发 %2 元，税后反而多得 %3 元。")
                                  .arg(Amount(suggestion->bonus), Amount(suggestion->payLess),
                                       gain));
    } else {
        SetColour(TxtZone, SuggestionColour);
        SetText(TxtZone, QStringLiteral("未进入盲区，按此金额发放即可。"));
    }

    ChooseRangeFor(*bonus);
    if (*bonus <= m_axisX->max()) {
        m_point->append(*bonus, result->netBonus);
        if (suggestion)
            m_suggestion->append(suggestion->bonus, suggestion->netBonus);
    }
    const QFont noteFont = PixelFont(font(), 11, false);
    m_overlay->pointNote->SetText(
            QStringLiteral("年终奖金 %1 元\n应纳税额 %2 元\n税后奖金 %3 元")
                    .arg(Amount(*bonus), Amount(result->tax), Amount(result->netBonus)),
            noteFont);
    if (suggestion) {
        m_overlay->suggestionNote->SetText(
                QStringLiteral("建议发放 %1 元\n税后奖金 %2 元")
                        .arg(Amount(suggestion->bonus), Amount(suggestion->netBonus)),
                noteFont);
    }
    PlaceOverlay();
    FocusAndSelect(EditIncome);
}

// The smallest range offered that leaves room to the right of the bonus; a
// range of its own for a bonus beyond them all.
void TFrmBonusChart::ChooseRangeFor(double bonus)
{
    const auto fits = std::find_if(RangeEnds.begin(), RangeEnds.end(),
                                   [bonus](double end) { return bonus <= end * RoomRight; });
    int index = int(RangeEnds.size()) - 1;
    double end = RangeEnds.back();
    if (fits != RangeEnds.end()) {
        index = int(fits - RangeEnds.begin());
        end = *fits;
    } else if (bonus / RoomRight <= LargestRangeEnd) {
        end = RoundUpToTick(bonus / RoomRight, 5);
        index = int(RangeEnds.size());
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
    const std::vector<qinghe::BonusPoint> corners = qinghe::BonusNetCurve(upTo);
    QList<QPointF> points;
    double highest = 0;
    for (const qinghe::BonusPoint &corner : corners) {
        points.append({corner.bonus, corner.netBonus});
        highest = std::max(highest, corner.netBonus);
    }
    m_curve->replace(points);
    // Headroom above the curve for the notes along the top, up to a whole tick.
    m_axisX->setRange(0, upTo);
    m_axisY->setRange(0, RoundUpToTick(std::max(highest, 1.0) * 1.2, 5));
}

void TFrmBonusChart::AxisRangeChange()
{
    for (QValueAxis *axis : {m_axisX, m_axisY}) {
        const double interval = TickInterval(axis->max() - axis->min(), axis == m_axisX ? 6 : 5);
        axis->setTickInterval(interval);
        axis->setLabelFormat(interval >= 1 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    }
    PlaceOverlay();
}

// Keeps what is drawn over the chart at its place for the plot area and the
// ranges now shown: the zone bands with their texts, the row bounds with the
// rate of each row, and the notes beside the two points.
void TFrmBonusChart::PlaceOverlay()
{
    const QRectF plot = m_chart->plotArea();
    if (plot.isEmpty())
        return;
    const double xMin = m_axisX->min(), xMax = m_axisX->max();
    const double yMin = m_axisY->min(), yMax = m_axisY->max();
    const auto toX = [&](double bonus) {
        return plot.left() + (bonus - xMin) / (xMax - xMin) * plot.width();
    };
    const auto toY = [&](double net) {
        return plot.bottom() - (net - yMin) / (yMax - yMin) * plot.height();
    };
    const auto inside = [&](double x) { return x >= plot.left() && x <= plot.right(); };

    // Row bounds, and the rate of each row just right of its start.
    const std::array<double, 6> bounds = qinghe::BonusRowBounds();
    for (std::size_t i = 0; i < m_overlay->rateTexts.size(); ++i) {
        const double start = i == 0 ? 0 : bounds[i - 1];
        const double end = i < bounds.size() ? bounds[i] : xMax;
        QGraphicsSimpleTextItem *rate = m_overlay->rateTexts[i];
        const qreal left = std::max(toX(start), plot.left());
        const qreal right = std::min(toX(end), plot.right());
        rate->setVisible(right - left > rate->boundingRect().width() + 8);
        rate->setPos(left + 4, plot.top() + 4);
        if (i < bounds.size()) {
            const qreal x = toX(bounds[i]);
            m_overlay->boundLines[i]->setVisible(inside(x));
            m_overlay->boundLines[i]->setLine(x, plot.top(), x, plot.bottom());
        }
    }

    // Zone bands, at least two pixels wide so that a narrow zone still shows.
    for (std::size_t i = 0; i < qinghe::BonusBlindZones.size(); ++i) {
        const qinghe::BlindZone &zone = qinghe::BonusBlindZones[i];
        QGraphicsRectItem *band = m_overlay->zoneBands[i];
        const qreal left = std::max(toX(zone.lower), plot.left());
        const qreal right = std::min(toX(zone.upper), plot.right());
        band->setVisible(right > plot.left() && left < plot.right());
        band->setRect(QRectF(left, plot.top(), std::max<qreal>(right - left, 2), plot.height()));
    }

    QList<QPointF> curve;
    for (const QPointF &corner : m_curve->points())
        curve.append({toX(corner.x()), toY(corner.y())});
    QList<QRectF> taken;
    for (const QGraphicsSimpleTextItem *rate : m_overlay->rateTexts) {
        if (rate->isVisible())
            taken.append(rate->mapRectToParent(rate->boundingRect()));
    }
    for (const QScatterSeries *series : {m_point, m_suggestion}) {
        if (series->count() == 1) {
            const QPointF at(toX(series->at(0).x()), toY(series->at(0).y()));
            taken.append(QRectF(at - QPointF(9, 9), QSizeF(18, 18)));
        }
    }
    const auto overlap = [&taken](const QRectF &box) {
        double area = 0;
        for (const QRectF &other : taken)
            area += (box & other).width() * (box & other).height();
        return area;
    };

    // Notes beside the points, where they hide neither the curve nor another
    // text, as near to their point as that allows: the suggestion preferably
    // above left (the curve rises to its right), the bonus below right.
    const auto placeNote = [&](ChartNote *note, const QScatterSeries *series,
                               std::initializer_list<std::pair<bool, bool>> sides) {
        const bool shown = series->count() == 1;
        note->setVisible(shown);
        if (!shown)
            return;
        const QPointF anchor(toX(series->at(0).x()), toY(series->at(0).y()));
        QRectF best;
        double bestCost = std::numeric_limits<double>::infinity();
        for (int step = 0; step < 6; ++step) {
            int preference = 0;
            for (const auto &[right, below] : sides) {
                const qreal away = step * note->rect().height() * 0.6;
                const QRectF box = note->BoxBeside(anchor, right, below, away, plot);
                const double area = box.width() * box.height();
                const double cost = (CurveCrosses(curve, box) ? area : 0) + 4 * overlap(box)
                        + 20 * away + 600 * preference++;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = box;
                }
            }
        }
        note->PlaceAt(best, anchor);
        taken.append(best);
    };
    placeNote(m_overlay->suggestionNote, m_suggestion,
              {{false, false}, {true, false}, {false, true}, {true, true}});
    placeNote(m_overlay->pointNote, m_point,
              {{true, true}, {false, true}, {true, false}, {false, false}});

    // Each zone's text at the left of its band, on the first free line: from
    // the top down where the curve runs low over the zone, from the bottom up
    // where it runs high; where no line is free, on the line it hides least.
    const qreal line = QFontMetricsF(PixelFont(font(), 11, false)).height() + 10;
    const int lines = std::max(1, int((plot.height() - 8) / line));
    for (std::size_t i = 0; i < qinghe::BonusBlindZones.size(); ++i) {
        const qinghe::BlindZone &zone = qinghe::BonusBlindZones[i];
        ChartNote *note = m_overlay->zoneNotes[i];
        note->setVisible(m_overlay->zoneBands[i]->isVisible());
        if (!note->isVisible())
            continue;
        const QSizeF size = note->rect().size();
        const qreal x = std::clamp<qreal>(std::max(toX(zone.lower), plot.left()) + 3,
                                          plot.left() + 3, plot.right() - 3 - size.width());
        const bool curveLow = toY(qinghe::CalculateBonus(zone.lower)->netBonus) > plot.center().y();
        QRectF best;
        double bestCost = std::numeric_limits<double>::infinity();
        for (int n = 0; n < lines; ++n) {
            const qreal fromTop = plot.top() + 4 + line * n;
            const qreal fromBottom = plot.bottom() - 4 - size.height() - line * n;
            const QRectF box({x, curveLow ? fromTop : fromBottom}, size);
            const double cost = (CurveCrosses(curve, box) ? 4 * size.width() * size.height() : 0)
                    + 4 * overlap(box);
            if (cost < bestCost) {
                bestCost = cost;
                best = box;
            }
            if (cost == 0)
                break;
        }
        note->setPos(best.topLeft());
        taken.append(best);
    }
}
