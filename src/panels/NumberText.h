#pragma once
// The texts that amounts are typed as and shown as. Standard C++ only: the
// decimal separator comes in as a parameter, so the rules never read a locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

/// The separator used when the user's settings name none.
inline constexpr std::string_view DefaultDecimalSeparator = ".";

/// Drops every leading and trailing byte whose code is 32 or less (blanks,
/// tabs, line breaks, other control characters). Inner characters stay, and so
/// do other blanks such as the full-width space.
std::string TrimText(std::string_view text);

/// The same on UTF-16 text, so that a window can trim what the user typed
/// without converting (and so altering) characters it cannot read.
std::u16string TrimText(std::u16string_view text);

/// Reads an amount: optional sign, ASCII digits, one decimal separator with
/// digits, an optional exponent ("E" or "e", optional sign, digits taken only
/// while the exponent stays below 500), blanks around it. Nothing else.
/// Gives the nearest double, or nothing when the text is not an amount or its
/// value lies beyond the range of a double.
std::optional<double> ParseAmount(std::string_view text,
                                  std::string_view decimalSeparator = DefaultDecimalSeparator);

/// An amount of money counted in whole cents (分), as the tax bureau counts it.
using Cents = std::int64_t;

/// The most digits a count of cents may have when read from a text: amounts
/// below 10^15 yuan, so that the sums and products of a year's figures never
/// pass what 64 bits hold.
inline constexpr int MaxCentsDigits = 17;

/// An amount read exactly as whole cents.
struct CentsReading {
    enum Outcome {
        Read,           ///< `cents` holds the amount
        NotAnAmount,    ///< the text is not an amount as ParseAmount reads one
        FinerThanCents, ///< an amount, but not a whole number of cents ("1.005")
        TooLarge,       ///< an amount of 10^15 yuan or more
    };
    Outcome outcome;
    Cents cents;
};

/// Reads the texts ParseAmount reads, but exactly, never through a binary
/// double: "1000.25" is 100025 cents, "1.5E2" 15000. Trailing zeros do not
/// count as decimals ("12.300" is 1230 cents); zero comes back without a sign.
CentsReading ParseCents(std::string_view text,
                        std::string_view decimalSeparator = DefaultDecimalSeparator);

/// The thousands separator of amounts in files: "20,000".
inline constexpr std::string_view DefaultGroupSeparator = ",";

/// `text` without its thousands separators when it carries them as an amount
/// does: "20,000.50" → "20000.50", "-1,234,567" → "-1234567" (with
/// `groupSeparator` ","); a text without any is given back as it is. Nothing
/// when they stand anywhere else ("2,0000", "1,00", ",100", "1,000,", a
/// separator after the decimal separator or in the exponent), so that such a
/// text is refused rather than read as some other amount. An empty
/// `groupSeparator`, or one equal to the decimal separator, reads none.
std::optional<std::string>
WithoutThousandsSeparators(std::string_view text, std::string_view groupSeparator,
                           std::string_view decimalSeparator = DefaultDecimalSeparator);

/// ParseCents of the text WithoutThousandsSeparators gives; NotAnAmount when
/// it gives none.
CentsReading ParseGroupedCents(std::string_view text, std::string_view groupSeparator,
                               std::string_view decimalSeparator = DefaultDecimalSeparator);

/// A count of cents with two decimals ("-1234.56"), exact at every size.
std::string FormatCents(Cents value, std::string_view decimalSeparator = DefaultDecimalSeparator);

/// Two decimals ("%.2f"): the value is first rounded to 18 significant digits
/// (halves to even), then to two decimals (halves away from zero). Zero never
/// carries a sign; magnitudes of 1E18 and more use the exponent form with up
/// to 18 significant digits.
std::string FormatAmount(double value, std::string_view decimalSeparator = DefaultDecimalSeparator);

/// The general number format: 15 significant digits, trailing zeros dropped,
/// plain between 1E-4 and 1E15, otherwise the exponent form ("1.5E-5").
std::string FormatGeneral(double value,
                          std::string_view decimalSeparator = DefaultDecimalSeparator);

/// True when the text FormatGeneral gives for `value` reads back with
/// ParseAmount: the value is finite and its 15 digits do not round past the
/// largest double (1.79769313486232E308 does).
bool ReadsBackInGeneralFormat(double value);

/// A schedule's rate as a percentage: FormatGeneral(rate × 100) and "%".
std::string FormatRate(double rate, std::string_view decimalSeparator = DefaultDecimalSeparator);

} // namespace qinghe
