#pragma once
// The arithmetic of whole cents: the law's fractions taken exactly, each
// product rounded half up (四舍五入) to the cent once, where the law fixes
// it. The tax year, the settlement and each payment count with these; the
// calculator panels keep their own rounding.

#include "core/law/TaxBracket.h"
#include "panels/NumberText.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace qinghe {

/// A fraction of the law, exactly: 3% is 3/100, the author's 70% of 80% is 56/100.
struct Share {
    std::int64_t numerator;
    std::int64_t denominator; ///< > 0
};

/// The law's fraction written as a double (0.03, 0.7), exactly as the
/// fraction it stands for, in ten-thousandths.
Share ShareOf(double fraction);

/// `a` of `b`: the product of two shares.
Share operator*(Share a, Share b);

/// The amount of a law's row or constant in cents (1500 yuan is 150000).
Cents LawCents(double yuan);

/// `amount` × `share`, rounded half up to the cent (halves away from zero).
Cents ShareOfCents(Cents amount, Share share);

/// The sum of each amount × its share, rounded half up to the cent once.
Cents SumOfShares(std::initializer_list<std::pair<Cents, Share>> terms);

/// The row of `schedule` holding `value` ÷ `divisor`, compared exactly
/// (a bonus's twelfth: divisor 12). A value equal to a bound belongs to the lower row.
const TaxBracket &FindRowOfCents(const TaxSchedule &schedule, Cents value, int divisor = 1);

/// The tax of `taxable` (> 0) on `row`: taxable × rate, rounded half up to
/// the cent, less the row's quick deduction.
Cents RowTax(const TaxBracket &row, Cents taxable);

/// An amount in ten-thousandths of a cent: fine enough that the law's
/// fractions of one payment (20% off, then 70% of the rest) stay exact until
/// the figure is rounded to the cent. Wide enough for any amount read.
__extension__ typedef __int128 FineAmount;
inline constexpr std::int64_t FinePerCent = 10000;

constexpr FineAmount Fine(Cents cents)
{
    return static_cast<FineAmount>(cents) * FinePerCent;
}

/// `amount` × the law's `fraction` (exact for a fine amount made of cents).
FineAmount FineShare(FineAmount amount, double fraction);

/// A fine amount rounded half up to the cent.
Cents RoundFine(FineAmount amount);

} // namespace qinghe
