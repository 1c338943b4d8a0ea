#pragma once
// Whether an individual without a domicile in China (无住所个人) is a resident
// of a tax year: the days spent in China counted from the days of entry and
// exit of each trip, as the law of 2019 counts them (ResidenceLaw).

#include "core/law/TaxLaw.h"
#include "core/text/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// One stay in China: the day of entry and the day of exit (the same day or later).
struct Trip {
    LawDate entry;
    LawDate exit;
};

/// What the days in China give for a tax year.
struct ResidenceResult {
    int year = 0;
    bool computed = false; ///< the trips were read: the figures below hold
    text::Text message;    ///< why not (empty when computed)
    /// The days of each trip that count in the year, in the order given: the
    /// whole days between entry and exit that fall in the year.
    std::vector<int> tripDays;
    int days = 0; ///< their sum
    Residence residence = Residence::NonResident;
    text::Text verdict; ///< "居民个人" or "非居民个人"
    text::Text rule;    ///< the rule applied, in words, with its sources
};

/// The days in China in `year` (2019 on) from `trips` (in any order, none
/// overlapping another: a trip may begin on the day the one before it
/// ended, and a trip in and out on one day may stand on the day another
/// begins or ends, but not inside it), and the residence they give: a
/// resident from ResidenceLaw's 183 days. A day counts only when all its 24
/// hours are spent in China, so the days of entry and exit never count
/// (公告2019年第34号 第二条), a trip in and out on one day counts none, and
/// a trip across the year's end counts each year's whole days in that year.
/// Refused for a year before the rule, a trip ending before it begins, or
/// trips that overlap. The days, the verdict and whether the trips are
/// refused do not depend on the order the trips are given in.
ResidenceResult CountResidence(int year, const std::vector<Trip> &trips);

} // namespace qinghe
