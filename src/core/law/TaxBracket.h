#pragma once
// One row of a progressive schedule, and the lookup that every schedule uses.

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

namespace qinghe {

/// A value belongs to the row when it exceeds `lower` and does not exceed
/// `upper`: a value equal to a bound belongs to the lower row.
struct TaxBracket {
    double lower;          ///< exclusive; -infinity for the first row
    double upper;          ///< inclusive; +infinity for the last row
    double rate;           ///< a fraction: 0.03 for 3%
    double quickDeduction; ///< yuan
};

inline constexpr double NoBound = std::numeric_limits<double>::infinity();

/// The first row whose upper bound `value` does not exceed; the last row
/// takes everything above it, and 0 or less falls in the first row.
template <std::size_t Rows>
const TaxBracket &FindBracket(const std::array<TaxBracket, Rows> &schedule, double value)
{
    std::size_t row = 0;
    while (row + 1 < Rows && !(value <= schedule[row].upper))
        ++row;
    return schedule[row];
}

/// The same lookup on another column of bounds: the index of the first row
/// whose bound in `upperBounds` (all rows but the last) `value` does not exceed.
template <std::size_t Bounds>
std::size_t FindRow(const std::array<double, Bounds> &upperBounds, double value)
{
    std::size_t row = 0;
    while (row < Bounds && !(value <= upperBounds[row]))
        ++row;
    return row;
}

/// `rows` with every bound and quick deduction divided by `divisor`, the
/// rates kept: an annual table converted to months (divisor 12).
template <std::size_t Rows>
constexpr std::array<TaxBracket, Rows> Divided(const std::array<TaxBracket, Rows> &rows,
                                               double divisor)
{
    std::array<TaxBracket, Rows> divided{};
    for (std::size_t k = 0; k < Rows; ++k)
        divided[k] = {rows[k].lower / divisor, rows[k].upper / divisor, rows[k].rate,
                      rows[k].quickDeduction / divisor};
    return divided;
}

/// The rows of a progressive schedule, whatever their number: what the
/// calculations that serve several schedules are given.
struct TaxSchedule {
    const TaxBracket *rows;
    std::size_t size;
    std::string_view name; ///< how the schedule is called where one is chosen

    template <std::size_t Rows>
    constexpr TaxSchedule(const std::array<TaxBracket, Rows> &schedule, std::string_view name)
        : rows(schedule.data()), size(Rows), name(name)
    { }

    /// The row of `value`, as FindBracket finds it.
    const TaxBracket &Find(double value) const
    {
        std::size_t row = 0;
        while (row + 1 < size && !(value <= rows[row].upper))
            ++row;
        return rows[row];
    }
};

} // namespace qinghe
