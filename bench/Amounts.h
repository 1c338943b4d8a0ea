#pragma once
// A realistic mix of amounts, the same in every run: wages, bonuses and
// payments as people type them (whole yuan, yuan and fen) and the results the
// rules work out (taxes and net pay with long fractions), from a few yuan to
// a few million, a tenth of them zero or negative.

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace bench {

inline const std::vector<double> &AmountMix()
{
    static const std::vector<double> amounts = [] {
        std::mt19937 random(20240517);
        std::uniform_real_distribution<double> logMagnitude(0.5, 6.7); // ~3 to ~5,000,000
        std::uniform_int_distribution<int> kind(0, 9);
        std::vector<double> mix;
        mix.reserve(1024);
        while (mix.size() < 1024) {
            const double raw = std::pow(10.0, logMagnitude(random));
            switch (kind(random)) {
            case 0:
            case 1:
            case 2:
                mix.push_back(std::round(raw));
                break; // typed, whole yuan
            case 3:
            case 4:
            case 5:
                mix.push_back(std::round(raw * 100) / 100);
                break; // typed, yuan and fen
            case 6:
            case 7:
            case 8:
                mix.push_back(raw * 0.2 * 0.7 - 105.0 / 3);
                break; // worked out
            default:
                mix.push_back(mix.size() % 2 ? 0.0 : -std::round(raw));
                break;
            }
        }
        return mix;
    }();
    return amounts;
}

/// The same amounts as typed: whole yuan or two decimals.
inline const std::vector<std::string> &AmountTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (double amount : AmountMix()) {
            char buffer[64];
            if (amount == std::round(amount))
                std::snprintf(buffer, sizeof buffer, "%.0f", amount);
            else
                std::snprintf(buffer, sizeof buffer, "%.2f", amount);
            all.emplace_back(buffer);
        }
        return all;
    }();
    return texts;
}

} // namespace bench
