#include "core/law/CentsMath.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace qinghe {

namespace {

using Wide = FineAmount;

// numerator ÷ denominator (> 0), halves away from zero.
Cents RoundHalfUp(Wide numerator, std::int64_t denominator)
{
    const bool negative = numerator < 0;
    const Wide magnitude = negative ? -numerator : numerator;
    Wide quotient = magnitude / denominator;
    if ((magnitude % denominator) * 2 >= denominator)
        ++quotient;
    return static_cast<Cents>(negative ? -quotient : quotient);
}

Share Reduced(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t divisor = std::gcd(numerator, denominator);
    return divisor > 1 ? Share{numerator / divisor, denominator / divisor}
                       : Share{numerator, denominator};
}

} // namespace

Share ShareOf(double fraction)
{
    return Reduced(std::llround(fraction * 10000), 10000);
}

Share operator*(Share a, Share b)
{
    return Reduced(a.numerator * b.numerator, a.denominator * b.denominator);
}

Cents LawCents(double yuan)
{
    return std::llround(yuan * 100);
}

Cents ShareOfCents(Cents amount, Share share)
{
    return RoundHalfUp(static_cast<Wide>(amount) * share.numerator, share.denominator);
}

Cents SumOfShares(std::initializer_list<std::pair<Cents, Share>> terms)
{
    std::int64_t denominator = 1;
    for (const auto &term : terms)
        denominator = std::lcm(denominator, term.second.denominator);
    Wide numerator = 0;
    for (const auto &[amount, share] : terms)
        numerator
                += static_cast<Wide>(amount) * share.numerator * (denominator / share.denominator);
    return RoundHalfUp(numerator, denominator);
}

const TaxBracket &FindRowOfCents(const TaxSchedule &schedule, Cents value, int divisor)
{
    std::size_t row = 0;
    while (row + 1 < schedule.size
           && static_cast<Wide>(value)
                   > static_cast<Wide>(LawCents(schedule.rows[row].upper)) * divisor)
        ++row;
    return schedule.rows[row];
}

Cents RowTax(const TaxBracket &row, Cents taxable)
{
    return ShareOfCents(taxable, ShareOf(row.rate)) - LawCents(row.quickDeduction);
}

FineAmount FineShare(FineAmount amount, double fraction)
{
    const Share share = ShareOf(fraction);
    return amount * share.numerator / share.denominator;
}

Cents RoundFine(FineAmount amount)
{
    return RoundHalfUp(amount, FinePerCent);
}

} // namespace qinghe
