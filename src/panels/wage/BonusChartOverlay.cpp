#include "panels/wage/BonusChartOverlay.h"

#include "core/chart/BonusPlan.h"
#include "core/law/TaxLaw.h"
#include "core/rules/BonusRules.h"
#include "panels/wage/BonusChartStyle.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

namespace bonuschart {

namespace {

// Stacking over the chart's own layers (plot area 0, shades 1, grid 2, axes 3,
// series 4, legend 5).
constexpr qreal ZoneBandZ = 1.5; // over the plot area, under the grid
constexpr qreal RowBoundZ = 3.5; // over the grid, under the curve
constexpr qreal RateTextZ = 19;  // over everything the chart draws
constexpr qreal ZoneNoteZ = 20;  // over the rates
constexpr qreal PointNoteZ = 21; // the notes of the two points, on top

// The costs a place for a note is weighed by; the cheapest place is taken.
// Hiding the curve costs the note's area (a zone's text: four times that),
// hiding another text or a point four times the area hidden, standing off
// from the point 20 a pixel, and each side further down the note's list of
// preferred sides 600.
constexpr double CurveWeight = 1;
constexpr double ZoneTextCurveWeight = 4;
constexpr double OverlapWeight = 4;
constexpr double DistanceWeight = 20;
constexpr double SideWeight = 600;
// A point's note tries its sides at this many distances from the point, each
// further off by this part of its height.
constexpr int NoteSteps = 6;
constexpr qreal NoteStep = 0.6;

// Half the side of the square a marked point keeps free of notes.
constexpr qreal PointClearance = 9;
// The narrowest a zone's band is drawn, so that a narrow zone still shows.
constexpr qreal NarrowestBand = 2;
// Room between the plot area's edge and what is drawn along it.
constexpr qreal EdgeRoom = 4;
// A zone's text stands this far into its band.
constexpr qreal ZoneTextIndent = 3;
// A zone's text lines are its font's height and this much apart.
constexpr qreal ZoneLineSpacing = 10;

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

} // namespace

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
        setBrush(NoteBackground);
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

private:
    static constexpr qreal Gap = 8;     // between the point and its note
    static constexpr qreal Padding = 4; // around the text in its box
    QGraphicsSimpleTextItem *m_text;
    QGraphicsLineItem *m_leader;
};

BonusChartOverlay::BonusChartOverlay(QChart *chart, const QFont &font,
                                     const qinghe::TaxSchedule &schedule,
                                     const QStringList &rowRates)
    : m_chart(chart), m_font(PixelFont(font, TextPixels, false))
{
    SetTable(schedule, rowRates);
    m_bonusNote = new ChartNote(chart, Qt::black, PointColour, PointNoteZ);
    m_suggestionNote = new ChartNote(chart, Qt::black, SuggestionColour, PointNoteZ);
}

// The chart owns what is drawn on it.
BonusChartOverlay::~BonusChartOverlay() = default;

void BonusChartOverlay::SetTable(const qinghe::TaxSchedule &schedule, const QStringList &rowRates)
{
    for (QGraphicsItem *item : m_zoneBands)
        delete item;
    for (QGraphicsItem *item : m_zoneNotes)
        delete item;
    for (QGraphicsItem *item : m_boundLines)
        delete item;
    for (QGraphicsItem *item : m_rateTexts)
        delete item;
    m_zoneBands.clear();
    m_zoneNotes.clear();
    m_boundLines.clear();
    m_rateTexts.clear();

    m_schedule = &schedule;
    const qinghe::BlindZoneList zones = qinghe::BlindZonesOf(schedule);
    m_zones.assign(zones.begin(), zones.end());
    m_bounds = qinghe::BonusRowBounds(schedule);
    for (const qinghe::BlindZone &zone : m_zones) {
        auto *band = new QGraphicsRectItem(m_chart);
        band->setBrush(ZoneFill);
        band->setPen(Qt::NoPen);
        band->setZValue(ZoneBandZ);
        m_zoneBands.push_back(band);
        auto *note = new ChartNote(m_chart, ZoneText, QColor(), ZoneNoteZ);
        note->SetText(Shown(zone.text), m_font);
        m_zoneNotes.push_back(note);
    }
    for (std::size_t i = 0; i <= m_bounds.size(); ++i) {
        auto *rate = new QGraphicsSimpleTextItem(m_chart);
        rate->setText(rowRates.value(qsizetype(i)));
        rate->setFont(m_font);
        rate->setBrush(BoundColour);
        rate->setZValue(RateTextZ);
        m_rateTexts.push_back(rate);
        if (i < m_bounds.size()) {
            auto *line = new QGraphicsLineItem(m_chart);
            line->setPen(QPen(BoundColour, 1, Qt::DashLine));
            line->setZValue(RowBoundZ);
            m_boundLines.push_back(line);
        }
    }
}

void BonusChartOverlay::SetBonusNote(const QString &text)
{
    m_bonusNote->SetText(text, m_font);
}

void BonusChartOverlay::SetSuggestionNote(const QString &text)
{
    m_suggestionNote->SetText(text, m_font);
}

void BonusChartOverlay::Place(const ChartState &state)
{
    const QRectF plot = state.plot;
    if (plot.isEmpty())
        return;
    const auto toX = [&](double bonus) {
        return plot.left() + (bonus - state.xMin) / (state.xMax - state.xMin) * plot.width();
    };
    const auto toY = [&](double net) {
        return plot.bottom() - (net - state.yMin) / (state.yMax - state.yMin) * plot.height();
    };
    const auto toPlot
            = [&](QPointF amounts) { return QPointF(toX(amounts.x()), toY(amounts.y())); };
    const auto inside = [&](double x) { return x >= plot.left() && x <= plot.right(); };

    // Row bounds, and the rate of each row just right of its start.
    const std::vector<double> &bounds = m_bounds;
    for (std::size_t i = 0; i < m_rateTexts.size(); ++i) {
        const double start = i == 0 ? 0 : bounds[i - 1];
        const double end = i < bounds.size() ? bounds[i] : state.xMax;
        QGraphicsSimpleTextItem *rate = m_rateTexts[i];
        const qreal left = std::max(toX(start), plot.left());
        const qreal right = std::min(toX(end), plot.right());
        rate->setVisible(right - left > rate->boundingRect().width() + 2 * EdgeRoom);
        rate->setPos(left + EdgeRoom, plot.top() + EdgeRoom);
        if (i < bounds.size()) {
            const qreal x = toX(bounds[i]);
            m_boundLines[i]->setVisible(inside(x));
            m_boundLines[i]->setLine(x, plot.top(), x, plot.bottom());
        }
    }

    // Zone bands, never narrower than can be seen.
    for (std::size_t i = 0; i < m_zones.size(); ++i) {
        const qinghe::BlindZone &zone = m_zones[i];
        QGraphicsRectItem *band = m_zoneBands[i];
        const qreal left = std::max(toX(zone.lower), plot.left());
        const qreal right = std::min(toX(zone.upper), plot.right());
        band->setVisible(right > plot.left() && left < plot.right());
        band->setRect(QRectF(left, plot.top(), std::max<qreal>(right - left, NarrowestBand),
                             plot.height()));
    }

    QList<QPointF> curve;
    for (const QPointF &corner : state.curve)
        curve.append(toPlot(corner));
    QList<QRectF> taken;
    for (const QGraphicsSimpleTextItem *rate : m_rateTexts) {
        if (rate->isVisible())
            taken.append(rate->mapRectToParent(rate->boundingRect()));
    }
    for (const std::optional<QPointF> &point : {state.bonus, state.suggestion}) {
        if (point) {
            const QPointF clearance(PointClearance, PointClearance);
            taken.append(QRectF(toPlot(*point) - clearance, toPlot(*point) + clearance));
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
    const auto placeNote = [&](ChartNote *note, const std::optional<QPointF> &point,
                               std::initializer_list<std::pair<bool, bool>> sides) {
        note->setVisible(point.has_value());
        if (!point)
            return;
        const QPointF anchor = toPlot(*point);
        QRectF best;
        double bestCost = std::numeric_limits<double>::infinity();
        for (int step = 0; step < NoteSteps; ++step) {
            int preference = 0;
            for (const auto &[right, below] : sides) {
                const qreal away = step * note->rect().height() * NoteStep;
                const QRectF box = note->BoxBeside(anchor, right, below, away, plot);
                const double area = box.width() * box.height();
                const double cost = (CurveCrosses(curve, box) ? CurveWeight * area : 0)
                        + OverlapWeight * overlap(box) + DistanceWeight * away
                        + SideWeight * preference++;
                if (cost < bestCost) {
                    bestCost = cost;
                    best = box;
                }
            }
        }
        note->PlaceAt(best, anchor);
        taken.append(best);
    };
    placeNote(m_suggestionNote, state.suggestion,
              {{false, false}, {true, false}, {false, true}, {true, true}});
    placeNote(m_bonusNote, state.bonus,
              {{true, true}, {false, true}, {true, false}, {false, false}});

    // Each zone's text at the left of its band, on the first free line: from
    // the top down where the curve runs low over the zone, from the bottom up
    // where it runs high; where no line is free, on the line it hides least.
    const qreal line = QFontMetricsF(m_font).height() + ZoneLineSpacing;
    const int lines = std::max(1, int((plot.height() - 2 * EdgeRoom) / line));
    for (std::size_t i = 0; i < m_zones.size(); ++i) {
        const qinghe::BlindZone &zone = m_zones[i];
        ChartNote *note = m_zoneNotes[i];
        note->setVisible(m_zoneBands[i]->isVisible());
        if (!note->isVisible())
            continue;
        const QSizeF size = note->rect().size();
        // Inside the plot; at its left edge where the plot is narrower than the text.
        const qreal leftmost = plot.left() + ZoneTextIndent;
        const qreal x = std::clamp<qreal>(
                std::max(toX(zone.lower), plot.left()) + ZoneTextIndent, leftmost,
                std::max(leftmost, plot.right() - ZoneTextIndent - size.width()));
        const bool curveLow = toY(qinghe::CalculateBonus(zone.lower, *m_schedule)->netBonus)
                > plot.center().y();
        QRectF best;
        double bestCost = std::numeric_limits<double>::infinity();
        for (int n = 0; n < lines; ++n) {
            const qreal fromTop = plot.top() + EdgeRoom + line * n;
            const qreal fromBottom = plot.bottom() - EdgeRoom - size.height() - line * n;
            const QRectF box({x, curveLow ? fromTop : fromBottom}, size);
            const double cost
                    = (CurveCrosses(curve, box) ? ZoneTextCurveWeight * size.width() * size.height()
                                                : 0)
                    + OverlapWeight * overlap(box);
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

} // namespace bonuschart
