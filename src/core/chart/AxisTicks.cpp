#include "core/chart/AxisTicks.h"

#include <cmath>
#include <initializer_list>

namespace qinghe {

double NiceCeil(double value)
{
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

double TickInterval(double span, int ticks)
{
    const double interval = span > 0 && ticks > 0 ? NiceCeil(span / ticks) : 0;
    // A zoom may come close enough to 0 that the division gives nothing.
    if (interval > 0 && std::isfinite(interval))
        return interval;
    return span > 0 && std::isfinite(span) ? span : 1.0;
}

double RoundUpToTick(double value, int ticks)
{
    const double tick = TickInterval(value, ticks);
    const double rounded = std::ceil(value / tick) * tick;
    return std::isfinite(rounded) ? rounded : value;
}

int TickLabelDecimals(double interval)
{
    return interval >= 1 ? 0 : 2;
}

} // namespace qinghe
