#include "core/taxyear/Residence.h"

#include "core/text/Text.h"

#include <algorithm>
#include <numeric>

namespace qinghe {

namespace {

// The number of the day counted from 0000-03-01 (the proleptic Gregorian
// calendar): consecutive days have consecutive numbers.
long DayNumber(LawDate day)
{
    const long year = day.month <= 2 ? day.year - 1 : day.year;
    const long month = day.month <= 2 ? day.month + 9 : day.month - 3;
    return 365 * year + year / 4 - year / 100 + year / 400 + (153 * month + 2) / 5 + day.day - 1;
}

text::Text TripName(std::size_t index)
{
    return text::Format(QH_TR("Residence", "第%1次行程"), {std::to_string(index + 1)});
}

} // namespace

ResidenceResult CountResidence(int year, const std::vector<Trip> &trips)
{
    ResidenceResult r;
    r.year = year;
    if (year < ResidenceLaw.from.year) {
        r.message = text::Format(QH_TR("Residence", "居住天数按%1天判定自%2年起施行，%3年不适用"),
                                 {std::to_string(ResidenceLaw.residentDays),
                                  std::to_string(ResidenceLaw.from.year), std::to_string(year)});
        return r;
    }
    for (std::size_t k = 0; k < trips.size(); ++k) {
        if (trips[k].exit < trips[k].entry) {
            r.message
                    = text::Format(QH_TR("Residence", "%1的离境日期 %2 早于入境日期 %3"),
                                   {TripName(k), IsoDate(trips[k].exit), IsoDate(trips[k].entry)});
            return r;
        }
    }
    // In order of entry, and of exit among trips entered on one day, each
    // trip must end no later than the next begins. Trips that can follow one
    // another in some order follow one another in this one (of trips entered
    // on one day, all but the last are in and out that day), so the verdict
    // does not depend on the order they are given in.
    std::vector<std::size_t> order(trips.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&trips](std::size_t a, std::size_t b) {
        const Trip &x = trips[a];
        const Trip &y = trips[b];
        if (x.entry != y.entry)
            return x.entry < y.entry;
        return x.exit < y.exit;
    });
    for (std::size_t k = 1; k < order.size(); ++k) {
        const Trip &before = trips[order[k - 1]];
        const Trip &after = trips[order[k]];
        if (after.entry < before.exit) {
            r.message = text::Format(
                    QH_TR("Residence", "%1（%2 入境）与%3（%4 离境）重叠，请检查日期"),
                    {TripName(order[k]), IsoDate(after.entry), TripName(order[k - 1]),
                     IsoDate(before.exit)});
            return r;
        }
    }
    // The whole days of a trip: from the day after entry to the day before
    // exit, those of them in the year.
    const long first = DayNumber({year, 1, 1});
    const long last = DayNumber({year, 12, 31});
    for (const Trip &trip : trips) {
        const long from = std::max(DayNumber(trip.entry) + 1, first);
        const long to = std::min(DayNumber(trip.exit) - 1, last);
        const int days = to >= from ? static_cast<int>(to - from + 1) : 0;
        r.tripDays.push_back(days);
        r.days += days;
    }
    r.computed = true;
    const int threshold = ResidenceLaw.residentDays;
    const bool resident = r.days >= threshold;
    r.residence = resident ? Residence::Resident : Residence::NonResident;
    r.verdict = resident ? QH_TR("Residence", "居民个人") : QH_TR("Residence", "非居民个人");
    r.rule = text::Format(
            resident ? QH_TR("Residence",
                             "%1年在中国境内居住%2天，累计满%3天，为居民个人（无住所个人；"
                             "入境、离境当天不足24小时，不计入居住天数。%4）")
                     : QH_TR("Residence",
                             "%1年在中国境内居住%2天，累计不满%3天，为非居民个人（无住所"
                             "个人；入境、离境当天不足24小时，不计入居住天数。%4）"),
            {std::to_string(year), std::to_string(r.days), std::to_string(threshold),
             text::Text(ResidenceLaw.source)});
    return r;
}

} // namespace qinghe
