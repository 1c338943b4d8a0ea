#include "core/chart/BonusPlan.h"

#include "core/law/TaxLaw.h"
#include "core/rules/BonusRules.h"
#include "panels/wage/WageSchedule.h"

#include <algorithm>
#include <cmath>

namespace qinghe {

namespace {

constexpr double Cent = 0.01;

} // namespace

std::array<double, 6> BonusRowBounds()
{
    std::array<double, 6> bounds{};
    for (std::size_t row = 0; row < bounds.size(); ++row)
        bounds[row] = WageSchedule[row].upper * MonthsPerYear;
    return bounds;
}

std::vector<double> BonusRowBounds(const TaxSchedule &schedule)
{
    std::vector<double> bounds;
    for (std::size_t row = 0; row + 1 < schedule.size; ++row)
        bounds.push_back(schedule.rows[row].upper * MonthsPerYear);
    return bounds;
}

std::vector<BonusPoint> BonusNetCurve(double upTo, const TaxSchedule &schedule)
{
    if (!(upTo > 0) || !std::isfinite(upTo))
        return {};
    std::vector<BonusPoint> corners;
    const auto add = [&corners, &schedule](double bonus) {
        const std::optional<BonusResult> result = CalculateBonus(bonus, schedule);
        if (!result)
            return false;
        corners.push_back({bonus, result->netBonus});
        return true;
    };
    if (!add(0))
        return {};
    for (double bound : BonusRowBounds(schedule)) {
        if (!(bound < upTo))
            break;
        // The smallest amount paid above the bound is taxed in the next row.
        if (!add(bound) || !add(std::min(bound + Cent, upTo)))
            return {};
    }
    if (corners.back().bonus < upTo && !add(upTo))
        return {};
    return corners;
}

std::optional<BonusSuggestion> SuggestBonus(double bonus, const TaxSchedule &schedule)
{
    const BlindZone *zone = FindBlindZone(schedule, bonus);
    if (!zone)
        return std::nullopt;
    const std::optional<BonusResult> given = CalculateBonus(bonus, schedule);
    const std::optional<BonusResult> suggested = CalculateBonus(zone->lower, schedule);
    if (!given || !suggested)
        return std::nullopt;
    BonusSuggestion suggestion{};
    suggestion.zone = zone;
    suggestion.bonus = zone->lower;
    suggestion.netBonus = suggested->netBonus;
    // At a zone's upper bound both leave the same amount; rounding of the
    // rates must not turn that into a loss of a fraction of a cent.
    suggestion.netGain = std::max(0.0, suggested->netBonus - given->netBonus);
    suggestion.payLess = bonus - zone->lower;
    return suggestion;
}

} // namespace qinghe
