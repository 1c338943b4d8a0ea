#pragma once
// The five-row schedule for the production and operation income of an
// individual business, shared by the business and contract calculators.

#include "core/law/TaxBracket.h"

#include <array>

namespace qinghe {

/// Rows by taxable income (yuan). The quick deductions are whole numbers of
/// yuan that keep the tax continuous at every bound.
inline constexpr std::array<TaxBracket, 5> BusinessSchedule{{
        {-NoBound, 15000, 0.05, 0},
        {15000, 30000, 0.1, 750},
        {30000, 60000, 0.2, 3750},
        {60000, 100000, 0.3, 9750},
        {100000, NoBound, 0.35, 14750},
}};

/// The row of a taxable income; a bound belongs to the lower row.
const TaxBracket &FindBusinessBracket(double taxableIncome);

} // namespace qinghe
