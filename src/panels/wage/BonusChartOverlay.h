#pragma once
// What is drawn over the bonus chart, and where: the blind zones as shaded
// bands with their texts, the row bounds as dashed lines with the rate of each
// row, and the notes beside the bonus marked and the amount suggested, each
// put where it hides neither the curve nor another text.

#include "core/law/TaxBracket.h"
#include "panels/wage/BlindZone.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QChart;
class QGraphicsLineItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;

namespace bonuschart {

class ChartNote;

/// What the chart shows now, for placing what goes over it.
struct ChartState {
    QRectF plot;                                   ///< the plot area, in chart coordinates
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1; ///< the ranges the axes show
    QList<QPointF> curve;                          ///< the after-tax curve's corners, in yuan
    std::optional<QPointF> bonus;                  ///< the bonus marked, in yuan
    std::optional<QPointF> suggestion;             ///< the amount suggested instead, in yuan
};

class BonusChartOverlay
{
public:
    /// Made over `chart`, which owns what is drawn, for the table `schedule`
    /// (its blind zones and row bounds); `rowRates` holds the text of each
    /// row of the one-off rule, from 0 and each row bound.
    BonusChartOverlay(QChart *chart, const QFont &font, const qinghe::TaxSchedule &schedule,
                      const QStringList &rowRates);
    ~BonusChartOverlay();

    /// Draws the zones and row bounds of another table from now on.
    void SetTable(const qinghe::TaxSchedule &schedule, const QStringList &rowRates);

    BonusChartOverlay(const BonusChartOverlay &) = delete;
    BonusChartOverlay &operator=(const BonusChartOverlay &) = delete;

    void SetBonusNote(const QString &text);
    void SetSuggestionNote(const QString &text);

    /// Puts everything at its place for `state`; nothing moves while the
    /// plot area is empty.
    void Place(const ChartState &state);

private:
    QChart *m_chart;
    QFont m_font; ///< the notes' and rates' font
    const qinghe::TaxSchedule *m_schedule = nullptr;
    std::vector<qinghe::BlindZone> m_zones;
    std::vector<double> m_bounds; ///< the row bounds of the bonus
    std::vector<QGraphicsRectItem *> m_zoneBands;
    std::vector<ChartNote *> m_zoneNotes;
    std::vector<QGraphicsLineItem *> m_boundLines;
    std::vector<QGraphicsSimpleTextItem *> m_rateTexts; ///< one more than the bounds
    ChartNote *m_bonusNote = nullptr;
    ChartNote *m_suggestionNote = nullptr;
};

} // namespace bonuschart
