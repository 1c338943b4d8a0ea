#pragma once
// A figure and its floor, timed in the same run. Each iteration times one
// batch of the subject and one of the floor, in alternating order, so that
// both see the same load on a shared machine. The benchmark's own time is the
// subject's (manual time); the counters give both per item and the ratio.
//
// Register with ->UseManualTime().

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench {

using Clock = std::chrono::steady_clock;

/// The unit of the per-item counters.
struct PairedUnit {
    const char *subjectName;
    const char *floorName;
    double perSecond;
};
inline constexpr PairedUnit Nanoseconds{"subject_ns", "floor_ns", 1e9};
inline constexpr PairedUnit Milliseconds{"subject_ms", "floor_ms", 1e3};

/// Runs `subject` and `floor` once per iteration, in alternating order; each
/// does one batch of `items` operations and returns the seconds it measured
/// (so that it can leave set-up and clean-up out). Counters per item:
/// `subject_ns` and `floor_ns` (or `_ms`), and `ratio` = subject / floor over
/// the whole run.
template <typename Subject, typename Floor>
void RunPairedTimed(benchmark::State &state, std::int64_t items, Subject &&subject, Floor &&floor,
                    const PairedUnit &unit = Nanoseconds)
{
    double subjectSeconds = 0;
    double floorSeconds = 0;
    bool floorFirst = false;
    for (auto _ : state) {
        double subjectTime = 0;
        if (floorFirst) {
            floorSeconds += floor();
            subjectTime = subject();
        } else {
            subjectTime = subject();
            floorSeconds += floor();
        }
        floorFirst = !floorFirst;
        subjectSeconds += subjectTime;
        state.SetIterationTime(subjectTime);
    }
    const double count = static_cast<double>(state.iterations()) * static_cast<double>(items);
    state.SetItemsProcessed(static_cast<std::int64_t>(count));
    if (count > 0 && floorSeconds > 0) {
        state.counters[unit.subjectName] = subjectSeconds / count * unit.perSecond;
        state.counters[unit.floorName] = floorSeconds / count * unit.perSecond;
        state.counters["ratio"] = subjectSeconds / floorSeconds;
    }
}

/// Seconds that `work` takes.
template <typename Work> double Timed(Work &&work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// RunPairedTimed on callables that are timed whole.
template <typename Subject, typename Floor>
void RunPaired(benchmark::State &state, std::int64_t items, Subject &&subject, Floor &&floor,
               const PairedUnit &unit = Nanoseconds)
{
    RunPairedTimed(
            state, items, [&] { return Timed(subject); }, [&] { return Timed(floor); }, unit);
}

} // namespace bench
