#pragma once
// The blind zones of the annual one-off bonus: the ranges just above a bracket
// boundary of the bonus in which, because the whole bonus is taxed at the
// higher rate, a larger bonus leaves no more after tax than the boundary.

#include "core/text/Text.h"

#include <array>
#include <string>
#include <string_view>

namespace qinghe {

struct BlindZone {
    double lower;    ///< exclusive: a bonus of exactly this amount is outside
    double upper;    ///< inclusive
    text::Text text; ///< shown beside the bonus field
};

/// The text of a zone: %1 its lower bound, %2 its upper one, as written.
inline constexpr text::Source BlindZoneText = QH_TR("BlindZone", "进入奖盲区：( %1, %2 ]");

/// Each lower bound is twelve times a bound of the monthly wage schedule; each
/// upper bound is the bonus that, taxed in the higher row, leaves the same
/// after-tax amount as the lower bound leaves in the lower row. The texts are
/// the ones the users know, separators and wording included (the first
/// without 奖).
inline const std::array<BlindZone, 6> BonusBlindZones{{
        {18000, 19283.33,
         text::Format(QH_TR("BlindZone", "进入盲区：( %1, %2 ]"),
                      {std::string("18,000"), std::string("19,283.33")})},
        {54000, 60187.5,
         text::Format(BlindZoneText, {std::string("54,000"), std::string("60187.50")})},
        {108000, 114600,
         text::Format(BlindZoneText, {std::string("108,000"), std::string("114,600")})},
        {420000, 447500,
         text::Format(BlindZoneText, {std::string("420,000"), std::string("447,500")})},
        {660000, 706538.46,
         text::Format(BlindZoneText, {std::string("660,000"), std::string("706,538.46")})},
        {960000, 1120000,
         text::Format(BlindZoneText, {std::string("960,000"), std::string("1,120,000")})},
}};

/// The blind zone holding `bonus`, or nullptr when it lies in none (0 and
/// negative amounts included).
const BlindZone *FindBonusBlindZone(double bonus);

/// The text of the warning shown when a bonus lies in a blind zone: two lines
/// joined by `lineBreak`, the second naming the customer-service `contact`.
text::Text BlindZoneWarning(std::string_view contact, std::string_view lineBreak = "\n");

/// The caption of that warning.
inline constexpr text::Source BlindZoneWarningCaption = QH_TR("BlindZone", "注意");

} // namespace qinghe
