#pragma once
// The working (计算过程) of a person's year as the year's engine writes it:
// a month on its own, a month cumulated, a bonus on its own, and why a
// month has no figures. Used by YearEngine alone.

#include "core/taxyear/WorkingText.h"
#include "core/taxyear/YearEngine.h"

#include <string>
#include <vector>

namespace qinghe::working {

/// "3月".
text::Text MonthName(int month);

/// A month on its own: before 2019, and a non-resident's.
text::Text MonthlyWorking(const YearMonthFigures &f, bool allowances, bool nonResident,
                          const std::string &separator);

/// What a month's cumulative working says besides its figures.
struct CumulativeNotes {
    bool fromJanuary = false; ///< the first-job rule counts the deduction from January
    bool lowIncome = false;   ///< the 60000 rule
    bool allowances = false;
    /// The first month here of a year begun elsewhere: the totals it starts from.
    const TaxYearResult *carriedFrom = nullptr;
    int bonusMonth = 0;  ///< a bonus taxed with the income in this month or before (0: none)
    Cents bonus = 0;     ///< its amount
    Cents bonusAdds = 0; ///< in its month: what it adds to the month's withholding
};

/// A month of cumulative withholding (2019 on).
text::Text CumulativeWorking(const YearMonthFigures &f, const CumulativeNotes &notes,
                             const std::string &separator, int month);

/// The bonus on its own, its twelfth picking the row (`taxed` the amount
/// taxed, named "计税奖金" where the wage's shortfall came off it).
void SeparateBonusWorking(WorkingText &w, bool shortfallReduces, Cents taxed, const TaxBracket &row,
                          Cents tax);

/// Why `month` shows no figures: a choice or the carried totals not taken, a
/// figure of its own refused, or, from 2019, a month before it
/// (`firstUncomputed`) not calculated; or, from `bonusStops`, a bonus taxed
/// with the income that could not be read.
text::Text UncomputedWorking(const std::vector<YearRefusal> &refusals, int month,
                             int firstUncomputed, int bonusStops);

} // namespace qinghe::working
