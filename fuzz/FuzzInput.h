#pragma once
// Reading typed values out of a fuzzer's bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzz {

class Input
{
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) { }

    size_t remaining() const { return m_size; }

    uint8_t byte()
    {
        if (m_size == 0)
            return 0;
        --m_size;
        return *m_data++;
    }

    double rawDouble()
    {
        double value = 0;
        unsigned char bytes[sizeof value] = {};
        for (unsigned char &b : bytes)
            b = byte();
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
};

/// True when `back` is `value` rounded to 15 significant digits: they differ
/// by at most half a unit in the fifteenth digit.
inline bool SameTo15Digits(double back, double value)
{
    if (value == 0)
        return back == 0;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 14);
    // Half a unit of the fifteenth digit, and the rounding of `back` itself.
    return std::fabs(back - value) <= unit * 0.5 + std::fabs(value) * 4.5e-16;
}

[[noreturn]] inline void Fail(const char *what, const char *detail = "")
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, detail);
    std::abort();
}

} // namespace fuzz
