// ParseAmount on arbitrary bytes, with a full stop or a comma as separator:
// whatever it accepts must be a finite number equal to the correctly rounded
// value of the text, and the general format of it must read back. ParseCents
// reads the same texts: a count of cents it reads is the double's value to
// the cent and is written back as the same count.

#include "FuzzInput.h"
#include "panels/NumberText.h"

#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    fuzz::Input input(data, size);
    const std::string separator = (input.byte() & 1) ? "," : ".";
    const std::string text(reinterpret_cast<const char *>(data) + (size ? 1 : 0),
                           input.remaining());

    const std::optional<double> amount = qinghe::ParseAmount(text, separator);
    const qinghe::CentsReading cents = qinghe::ParseCents(text, separator);
    if ((cents.outcome == qinghe::CentsReading::NotAnAmount) != !amount
        && !(cents.outcome == qinghe::CentsReading::TooLarge && !amount))
        fuzz::Fail("ParseCents and ParseAmount disagree on whether this is an amount:",
                   text.c_str());
    if (cents.outcome == qinghe::CentsReading::Read) {
        if (std::fabs(static_cast<double>(cents.cents) / 100 - *amount)
            > 1e-15 * std::fabs(*amount) + 1e-300)
            fuzz::Fail("ParseCents reads another value than ParseAmount:", text.c_str());
        const qinghe::CentsReading back
                = qinghe::ParseCents(qinghe::FormatCents(cents.cents, separator), separator);
        if (back.outcome != qinghe::CentsReading::Read || back.cents != cents.cents)
            fuzz::Fail("FormatCents text does not read back:", text.c_str());
    }
    if (!amount)
        return 0;
    if (!std::isfinite(*amount))
        fuzz::Fail("ParseAmount gave a non-finite value for", text.c_str());

    // The same text as the C library reads it, with a full stop as separator.
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            i += separator.size() - 1;
        } else {
            plain += text[i];
        }
    }
    const double expected = strtod_l(plain.c_str(), nullptr, cLocale);
    if (std::isfinite(expected) && expected != *amount
        && std::fabs(expected) >= 2.2250738585072014e-308)
        fuzz::Fail("ParseAmount differs from strtod for", text.c_str());

    const std::string general = qinghe::FormatGeneral(*amount, separator);
    const std::optional<double> back = qinghe::ParseAmount(general, separator);
    if (std::fabs(*amount) < 1.79769313486231e308) {
        if (!back)
            fuzz::Fail("FormatGeneral text does not read back:", general.c_str());
        if (!fuzz::SameTo15Digits(*back, *amount))
            fuzz::Fail("FormatGeneral text reads back as another value:", general.c_str());
    }
    return 0;
}
