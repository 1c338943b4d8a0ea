#pragma once
// What is drawn over the bonus chart, and where: the blind zones as shaded
// bands with their texts, the row bounds as dashed lines with the rate of each
// row, and the notes beside the bonus marked and the amount suggested, each
// put where it hides neither the curve nor another text.

#include "panels/wage/BlindZone.h"
#include "panels/wage/BonusPlan.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <tuple>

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
    /// Made over `chart`, which owns what is drawn. `rowRates` holds the
    /// text of each row of the one-off rule, 0 and each row bound.
    BonusChartOverlay(QChart *chart, const QFont &font, const QStringList &rowRates);
    ~BonusChartOverlay();

    BonusChartOverlay(const BonusChartOverlay &) = delete;
    BonusChartOverlay &operator=(const BonusChartOverlay &) = delete;

    void SetBonusNote(const QString &text);
    void SetSuggestionNote(const QString &text);

    /// Puts everything at its place for `state`; nothing moves while the
    /// plot area is empty.
    void Place(const ChartState &state);

private:
    static constexpr std::size_t ZoneCount = qinghe::BonusBlindZones.size();
    static constexpr std::size_t RowBoundCount
            = std::tuple_size_v<decltype(qinghe::BonusRowBounds())>;

    QFont m_font; ///< the notes' and rates' font
    std::array<QGraphicsRectItem *, ZoneCount> m_zoneBands{};
    std::array<ChartNote *, ZoneCount> m_zoneNotes{};
    std::array<QGraphicsLineItem *, RowBoundCount> m_boundLines{};
    std::array<QGraphicsSimpleTextItem *, RowBoundCount + 1> m_rateTexts{};
    ChartNote *m_bonusNote = nullptr;
    ChartNote *m_suggestionNote = nullptr;
};

} // namespace bonuschart
