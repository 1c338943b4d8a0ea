#pragma once
// The seven-row monthly wage schedule and its three lookups, shared by the
// wage, annual-bonus and wage-with-bonus calculators.

#include "core/law/TaxBracket.h"

#include <array>

namespace qinghe {

/// Rows by monthly taxable income A (yuan).
inline constexpr std::array<TaxBracket, 7> WageSchedule{{
        {-NoBound, 1500, 0.03, 0},
        {1500, 4500, 0.10, 105},
        {4500, 9000, 0.20, 555},
        {9000, 35000, 0.25, 1005},
        {35000, 55000, 0.30, 2755},
        {55000, 80000, 0.35, 5505},
        {80000, NoBound, 0.45, 13505},
}};

/// The same rows, for the calculations that take a schedule.
inline constexpr TaxSchedule WageRows{WageSchedule, "B"};

/// The tax at each taxable upper bound (bound × rate − quick deduction).
inline constexpr std::array<double, 6> WageTaxBounds{45, 345, 1245, 7745, 13745, 22495};

/// Each taxable upper bound less its tax: the after-tax amount above the threshold.
inline constexpr std::array<double, 6> WageNetBounds{1455, 4155, 7755, 27255, 41255, 57505};

/// The row of a taxable income.
const TaxBracket &FindWageBracket(double taxableIncome);

/// The row whose tax range holds `tax`.
const TaxBracket &FindWageBracketByTax(double tax);

/// The row whose range of after-tax amounts above the threshold holds `net`.
const TaxBracket &FindWageBracketByNet(double net);

} // namespace qinghe
