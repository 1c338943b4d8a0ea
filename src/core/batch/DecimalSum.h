#pragma once
// The exact sum of amounts as their texts show them ("1234.56",
// "1.23456789012345678E20"): every digit kept, at any size, so that a total
// is the sum of the column a clerk adds up and never a binary double's
// approximation of it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

class DecimalSum
{
public:
    /// Adds the amount `text` reads as (ParseAmount's texts: a sign, digits,
    /// one decimal separator, an exponent); false, adding nothing, for any
    /// other text.
    bool Add(std::string_view text, std::string_view decimalSeparator);

    /// The sum with two decimals, rounded half away from zero, every digit
    /// written ("1000000000000000000.00"); zero without a sign.
    std::string Text(std::string_view decimalSeparator) const;

private:
    /// A count of units of 10^−scale, in limbs of nine decimal digits, the lowest first.
    using Magnitude = std::vector<std::uint32_t>;

    void Rescale(int scale);

    int m_scale = 2;
    Magnitude m_positive; ///< the sum of the amounts above zero
    Magnitude m_negative; ///< and of those below
};

} // namespace qinghe
