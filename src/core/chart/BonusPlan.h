#pragma once
// Planning an annual one-off bonus: the after-tax bonus as a curve over the
// bonus, and the amount to pay instead of a bonus that lies in a blind zone.

#include "panels/wage/BlindZone.h"
#include "panels/wage/WageSchedule.h"

#include <array>
#include <optional>
#include <vector>

namespace qinghe {

/// The bonus amounts at which the one-off rule moves to the next row: twelve
/// times the upper bounds of the monthly wage schedule. A bonus equal to one
/// of them stays in the lower row.
std::array<double, 6> BonusRowBounds();
/// The same for a bonus looked up in another monthly schedule (the one of
/// 2019 on, say): one bound for each row but the last.
std::vector<double> BonusRowBounds(const TaxSchedule &schedule);

struct BonusPoint {
    double bonus;
    double netBonus; ///< the bonus after tax
};

/// The after-tax bonus from 0 up to `upTo`, as the corners of a polyline.
/// Within a row the after-tax bonus is a straight line, so the polyline is
/// exact between its corners; at each row bound it drops from the bound
/// (lower row) to one cent above it (higher row). Empty when `upTo` is not
/// a finite amount above 0 or a figure would not be finite. The bonus is
/// looked up in the wages panel's schedule or in `schedule`.
std::vector<BonusPoint> BonusNetCurve(double upTo, const TaxSchedule &schedule = WageRows);

/// What to pay instead of a bonus in a blind zone.
struct BonusSuggestion {
    const BlindZone *zone; ///< the blind zone the bonus lies in
    double bonus;          ///< the amount to pay: the zone's lower bound
    double netBonus;       ///< that amount after tax
    double netGain; ///< how much more it leaves after tax than the bonus given (never below 0)
    double payLess; ///< how much less it pays out than the bonus given
};

/// The suggestion for a bonus in a blind zone: the zone's lower bound, which
/// leaves at least as much after tax as any bonus inside the zone. Nothing
/// when the bonus lies in no zone (a bound itself, 0, negative and amounts
/// that are not finite included). The zones are those of `schedule`
/// (BlindZonesOf), the wages panel's by default.
std::optional<BonusSuggestion> SuggestBonus(double bonus, const TaxSchedule &schedule = WageRows);

} // namespace qinghe
