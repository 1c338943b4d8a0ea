#pragma once
// The law of individual income tax, period by period, as data: each row says
// from which day it holds and, where its document sets one, the day it ends
// (`until`), and cites its document; one template (InForce) finds the row in
// force on a day. A temporary policy whose last row ends with no later
// document is followed by the law as written, from the day after that end
// (ThenAsWritten). The calculator panels, the tax year, the settlement, the
// windows and the command line read these rows; none holds a copy of them.
// What follows from a table is derived here, not typed: schedule C from the
// annual table, the year's deduction from the month's, the blind zones of a
// bonus taxed on its own, from which day to which each rule is offered
// (OfferedRules) and so what a year offers (LawOfYear, OfferedYears), and
// the notices of the policies that ended (EndedPolicies).

#include "core/law/LawDate.h"
#include "core/law/TaxBracket.h"
#include "core/text/Text.h"
#include "panels/wage/BlindZone.h"
#include "panels/wage/WageSchedule.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The row of `periods` (oldest first, each with a `from` day) in force on
/// `day`; the first one for a day before it.
template <typename Period, std::size_t N>
constexpr const Period &InForce(const std::array<Period, N> &periods, LawDate day)
{
    const Period *found = &periods.front();
    for (const Period &period : periods) {
        if (period.from <= day)
            found = &period;
    }
    return *found;
}

/// The `from` of a row of the law as written that follows a temporary
/// policy: ThenAsWritten puts in the day after the policy's last row ends.
inline constexpr LawDate AsWritten{0, 0, 0};

/// The rows of a temporary policy (oldest first, the last one ending on the
/// day its document sets), then `written`, the law as written, from the day
/// after that end.
template <typename Row, std::size_t N>
constexpr std::array<Row, N + 1> ThenAsWritten(const std::array<Row, N> &temporary, Row written)
{
    std::array<Row, N + 1> rows{};
    for (std::size_t k = 0; k < N; ++k)
        rows[k] = temporary[k];
    written.from = DayAfter(temporary.back().until);
    rows[N] = written;
    return rows;
}

// ---- The schedules ----

/// 个人所得税法 (1993 amendment, 主席令第12号) 税率表一, the wage table, kept by
/// the amendments of 2005 (主席令第44号) and 2007 (主席令第85号), which changed
/// only the deduction. Monthly taxable income up to: rate, quick deduction.
inline constexpr std::array<TaxBracket, 9> ScheduleARows{{
        {-NoBound, 500, 0.05, 0},
        {500, 2000, 0.10, 25},
        {2000, 5000, 0.15, 125},
        {5000, 20000, 0.20, 375},
        {20000, 40000, 0.25, 1375},
        {40000, 60000, 0.30, 3375},
        {60000, 80000, 0.35, 6375},
        {80000, 100000, 0.40, 10375},
        {100000, NoBound, 0.45, 15375},
}};

/// 个人所得税法 (主席令第9号, from 2019-01-01) 税率表一 (综合所得), with the quick
/// deductions of 公告2018年第61号 附件 (个人所得税预扣率表一).
inline constexpr std::array<TaxBracket, 7> AnnualRows{{
        {-NoBound, 36000, 0.03, 0},
        {36000, 144000, 0.10, 2520},
        {144000, 300000, 0.20, 16920},
        {300000, 420000, 0.25, 31920},
        {420000, 660000, 0.30, 52920},
        {660000, 960000, 0.35, 85920},
        {960000, NoBound, 0.45, 181920},
}};

/// The annual table converted to months (财税〔2018〕98号 附件, from
/// 2018-10-01; 财税〔2018〕164号 附件, 按月换算后的综合所得税率表).
inline constexpr std::array<TaxBracket, 7> ScheduleCRows = Divided(AnnualRows, 12);

/// Labour remuneration by the taxable income of one payment: 20%, and a
/// surcharge above 20000 and 50000 that the quick deductions take back
/// (个人所得税法实施条例 第十一条, 国务院令第452/519/600号); from 2019 the same rows
/// withhold each payment in advance (公告2018年第61号 第八条, 附件 预扣率表二).
inline constexpr std::array<TaxBracket, 3> LabourRows{{
        {-NoBound, 20000, 0.20, 0},
        {20000, 50000, 0.30, 2000},
        {50000, NoBound, 0.40, 7000},
}};

/// The monthly schedule of 2006-01-01 to 2011-08-31.
inline constexpr TaxSchedule ScheduleA{ScheduleARows, "A"};
/// The monthly schedule of 2011-09-01 to 2018-09-30: the wages panel's `WageSchedule`.
inline constexpr TaxSchedule ScheduleB = WageRows;
/// The monthly schedule of 2018-10-01 on: for the annual bonus taxed on its
/// own and, to 2018-12, for each month.
inline constexpr TaxSchedule ScheduleC{ScheduleCRows, "C"};
/// The annual table of comprehensive income (2019 on), for cumulative withholding.
inline constexpr TaxSchedule AnnualSchedule{AnnualRows, "年度"};
/// Labour remuneration's rows, by one payment's taxable income.
inline constexpr TaxSchedule LabourTable{LabourRows, "劳务报酬"};

// ---- Wages, month by month ----

/// How the wages of a month are withheld.
enum class WithholdingMethod {
    Monthly,    ///< each month on its own: wage − insurance − deduction
    Cumulative, ///< over the year to date, at one employer (from 2019)
};

/// The deduction taken: before 2019 the resident one, or the larger one of
/// foreigners and residents working abroad (减除费用 + 附加减除费用).
enum class ThresholdKind {
    Resident,
    Foreign,
};

/// One period of the wage law, in force from `from` until the next row.
struct WageLawPeriod {
    LawDate from;
    LawDate until;              ///< the last day its document sets; NoEnd: until the next row
    double residentDeduction;   ///< a month's 减除费用 (yuan)
    double foreignDeduction;    ///< the same with the 附加减除费用
    const TaxSchedule *monthly; ///< the month's schedule (and the bonus's, by its twelfth)
    WithholdingMethod method;
    text::Source source; ///< the documents of the row
};

inline constexpr std::array WageLaw{
        // 主席令第44号 (2005-10-27): 1600 from 2006-01-01; 国务院令第452号
        // (实施条例): 附加减除费用 3200, so 4800 for foreigners and abroad.
        WageLawPeriod{{2006, 1, 1},
                      NoEnd,
                      1600,
                      4800,
                      &ScheduleA,
                      WithholdingMethod::Monthly,
                      QH_TR("TaxLaw", "主席令第44号；国务院令第452号")},
        // 主席令第85号 (2007-12-29): 2000 from 2008-03-01; 国务院令第519号:
        // 附加减除费用 2800, still 4800 in all.
        WageLawPeriod{{2008, 3, 1},
                      NoEnd,
                      2000,
                      4800,
                      &ScheduleA,
                      WithholdingMethod::Monthly,
                      QH_TR("TaxLaw", "主席令第85号；国务院令第519号")},
        // 主席令第48号 (2011-06-30): 3500 and the seven-row table from
        // 2011-09-01; 国务院令第600号: 附加减除费用 1300, 4800 in all.
        WageLawPeriod{{2011, 9, 1},
                      NoEnd,
                      3500,
                      4800,
                      &ScheduleB,
                      WithholdingMethod::Monthly,
                      QH_TR("TaxLaw", "主席令第48号；国务院令第600号")},
        // 财税〔2018〕98号: from 2018-10-01 to 2018-12-31, 5000 for everyone
        // (no 附加减除费用) and the new table converted to months.
        WageLawPeriod{{2018, 10, 1},
                      {2018, 12, 31},
                      5000,
                      5000,
                      &ScheduleC,
                      WithholdingMethod::Monthly,
                      QH_TR("TaxLaw", "主席令第9号；财税〔2018〕98号")},
        // 主席令第9号 and 国务院令第707号 (实施条例), from 2019-01-01: 60000 a
        // year, 5000 a month; residents' wages withheld cumulatively
        // (公告2018年第61号).
        WageLawPeriod{{2019, 1, 1},
                      NoEnd,
                      5000,
                      5000,
                      &ScheduleC,
                      WithholdingMethod::Cumulative,
                      QH_TR("TaxLaw", "主席令第9号；国务院令第707号；公告2018年第61号")},
};

/// The period in force on `day`; the first one for a day before it.
constexpr const WageLawPeriod &WageLawOn(LawDate day)
{
    return InForce(WageLaw, day);
}

/// The first and the last day a schedule is the month's schedule of wages
/// (`until` {OpenEnded, 12, 31} while it still is).
struct LawSpan {
    LawDate from;
    LawDate until;
};
LawSpan MonthlyScheduleSpan(const TaxSchedule &schedule);

/// The first year the tax year's calculation offers (the last is the current one).
inline constexpr int FirstTaxYear = WageLaw.front().from.year;
/// The last year the tax year's calculation offers: the year of Today().
int LastTaxYear();

/// The day whose law the calculator panels compute: the wage schedule, the
/// 3500 and 4800 deductions and the payments' rules of 2011-09 to 2018-09.
inline constexpr LawDate PanelsLawDay{2011, 9, 1};

/// The year's deduction of comprehensive income: twelve months' (60000 from
/// 2019, 主席令第9号 第六条).
constexpr double YearDeduction(const WageLawPeriod &law)
{
    return 12 * law.residentDeduction;
}

// ---- The annual one-off bonus ----

/// How the annual one-off bonus is taxed.
enum class BonusTreatment {
    Separate, ///< on its own: its twelfth picks the row of the month's schedule
    Combined, ///< with the year's wages: added to the income of its month
};

/// Which of the bonus's two treatments costs less, or that they cost the same.
enum class BonusComparison {
    Separate,
    Combined,
    Equal,
};

/// The treatment's caption: "单独计税" or "并入综合所得".
text::Source BonusTreatmentCaption(BonusTreatment treatment);

/// One period of the bonus rules, in force from `from` until the next row.
struct BonusLawPeriod {
    LawDate from;
    LawDate until;        ///< the last day its document sets; NoEnd: until the next row
    bool separateAllowed; ///< the bonus may be taxed on its own
    bool combinedAllowed; ///< the bonus may be taxed with the year's wages
    /// Taxed on its own, the bonus is first reduced by the shortfall of its
    /// month's wage below the deduction (国税发〔2005〕9号); from 2019 not.
    bool shortfallReduces;
    text::Source source;
};

inline constexpr std::array BonusLaw = ThenAsWritten(
        std::array{
                // 国税发〔2005〕9号, from 2005-01-01: the bonus on its own, its
                // twelfth picking the month's row, after the wage's shortfall.
                BonusLawPeriod{{2006, 1, 1},
                               NoEnd,
                               true,
                               false,
                               true,
                               QH_TR("TaxLaw", "国税发〔2005〕9号")},
                // 财税〔2018〕164号 第一条: on its own (schedule C, no
                // shortfall) or with the year's income, to 2021-12-31.
                BonusLawPeriod{{2019, 1, 1},
                               {2021, 12, 31},
                               true,
                               true,
                               false,
                               QH_TR("TaxLaw", "财税〔2018〕164号")},
                // Extended to 2023-12-31.
                BonusLawPeriod{{2022, 1, 1},
                               {2023, 12, 31},
                               true,
                               true,
                               false,
                               QH_TR("TaxLaw", "财政部 税务总局公告2021年第42号")},
                // Extended to 2027-12-31.
                BonusLawPeriod{{2024, 1, 1},
                               {2027, 12, 31},
                               true,
                               true,
                               false,
                               QH_TR("TaxLaw", "财政部 税务总局公告2023年第30号")},
        },
        // Then the law as written: the bonus is wages of its year, taxed
        // with the year's income only (主席令第9号 第六条).
        BonusLawPeriod{AsWritten, NoEnd, false, true, false,
                       QH_TR("TaxLaw", "主席令第9号；公告2023年第30号")});

/// Every bonus period, oldest first.
constexpr const decltype(BonusLaw) &BonusLawPeriods()
{
    return BonusLaw;
}

/// The bonus period in force on `day`.
constexpr const BonusLawPeriod &BonusLawOn(LawDate day)
{
    return InForce(BonusLaw, day);
}

/// Whether the bonus paid in `year` may be taxed as `treatment`.
bool BonusTreatmentAllowed(int year, BonusTreatment treatment);

/// The treatment used when none is chosen: on its own while the law allows it.
BonusTreatment DefaultBonusTreatment(int year);

/// Some blind zones, in increasing order.
struct BlindZoneList {
    const BlindZone *zones;
    std::size_t size;
    const BlindZone *begin() const { return zones; }
    const BlindZone *end() const { return zones + size; }
};

/// The blind zones of a bonus taxed on its own by the monthly `schedule`:
/// each lower bound twelve times a bound of the schedule, each upper bound,
/// rounded half up to the cent, the bonus taxed in the higher row that
/// leaves what the lower bound leaves; the texts worded as the bonus panels
/// word theirs ("进入奖盲区：( 36,000, 38,566.67 ]"). Schedule B's are the
/// panels' own `BonusBlindZones`, written as they show them; the annual
/// table has none.
BlindZoneList BlindZonesOf(const TaxSchedule &schedule);

/// The zones derived from `schedule` as BlindZonesOf derives them, for
/// schedule B too (to hold the panels' written ones against).
const std::vector<BlindZone> &DerivedBlindZones(const TaxSchedule &schedule);

/// The blind zone of `schedule` holding `bonus`, or nullptr.
const BlindZone *FindBlindZone(const TaxSchedule &schedule, double bonus);

// ---- Rules of cumulative withholding ----

/// A rule that holds from a day, with its document.
struct DatedRule {
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: none
    text::Source source;
};

/// 本年首次取得工资: the deduction counts from January (国家税务总局公告2020年第13号).
inline constexpr DatedRule FirstJobRule{
        {2020, 7, 1}, NoEnd, QH_TR("TaxLaw", "国家税务总局公告2020年第13号")};
/// A full year at the same employer last year with no more than 60000 yuan:
/// 60000 deducted from January (国家税务总局公告2020年第19号).
inline constexpr DatedRule LowIncomeRule{
        {2021, 1, 1}, NoEnd, QH_TR("TaxLaw", "国家税务总局公告2020年第19号")};
inline constexpr LawDate FirstJobRuleFrom = FirstJobRule.from;
/// The amount deducted at once under the 60000 rule: a year's deduction.
inline constexpr double LowIncomeDeduction = YearDeduction(WageLaw.back());

/// True when the 60000 rule applies in `year` (2021 on).
bool LowIncomeRuleExists(int year);

// ---- Special additional deductions (专项附加扣除), from 2019 ----

/// The categories of the special additional deductions claimed month by
/// month at the employer (serious-illness costs are claimed only at the
/// annual settlement and are not here).
enum class SpecialDeductionKind {
    ChildEducation,       ///< 子女教育: per child, a share of 100% or 50%
    InfantCare,           ///< 3岁以下婴幼儿照护: per child, 100% or 50% (2022 on)
    DegreeEducation,      ///< 继续教育（学历）: monthly
    CertificateEducation, ///< 继续教育（职业资格）: once in the certificate's year
    HousingLoan,          ///< 住房贷款利息: monthly (not with rent)
    RentFirstClass,       ///< 住房租金: 直辖市、省会（首府）、计划单列市等
    RentSecondClass,      ///< 住房租金: 市辖区户籍人口超过100万的城市
    RentThirdClass,       ///< 住房租金: 市辖区户籍人口不超过100万的城市
    ElderlyOnlyChild,     ///< 赡养老人: an only child, the whole amount
    ElderlyShared,        ///< 赡养老人: a sibling's share, up to its limit
};
/// The number of categories above.
inline constexpr std::size_t SpecialDeductionKindCount
        = static_cast<std::size_t>(SpecialDeductionKind::ElderlyShared) + 1;

/// One amount of a category, in force from `from` until the next row of the
/// same category.
struct SpecialDeductionRate {
    SpecialDeductionKind kind;
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: until the next row
    double amount; ///< monthly; for the certificate, once in the year
    text::Source source;
};

/// Every rate, by category then date.
inline constexpr std::array SpecialDeductionRateRows{
        // 国发〔2018〕41号, raised from 2023-01-01 by 国发〔2023〕13号.
        SpecialDeductionRate{SpecialDeductionKind::ChildEducation,
                             {2019, 1, 1},
                             NoEnd,
                             1000,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::ChildEducation,
                             {2023, 1, 1},
                             NoEnd,
                             2000,
                             QH_TR("TaxLaw", "国发〔2023〕13号")},
        // 国发〔2022〕8号 from 2022-01-01, raised by 国发〔2023〕13号.
        SpecialDeductionRate{SpecialDeductionKind::InfantCare,
                             {2022, 1, 1},
                             NoEnd,
                             1000,
                             QH_TR("TaxLaw", "国发〔2022〕8号")},
        SpecialDeductionRate{SpecialDeductionKind::InfantCare,
                             {2023, 1, 1},
                             NoEnd,
                             2000,
                             QH_TR("TaxLaw", "国发〔2023〕13号")},
        // 国发〔2018〕41号: 400 a month for degree study (at most 48 months),
        // 3600 in the year a vocational certificate is obtained.
        SpecialDeductionRate{SpecialDeductionKind::DegreeEducation,
                             {2019, 1, 1},
                             NoEnd,
                             400,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::CertificateEducation,
                             {2019, 1, 1},
                             NoEnd,
                             3600,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::HousingLoan,
                             {2019, 1, 1},
                             NoEnd,
                             1000,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        // 国发〔2018〕41号: by the city of work.
        SpecialDeductionRate{SpecialDeductionKind::RentFirstClass,
                             {2019, 1, 1},
                             NoEnd,
                             1500,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::RentSecondClass,
                             {2019, 1, 1},
                             NoEnd,
                             1100,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::RentThirdClass,
                             {2019, 1, 1},
                             NoEnd,
                             800,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        // 国发〔2018〕41号, raised from 2023-01-01 by 国发〔2023〕13号.
        SpecialDeductionRate{SpecialDeductionKind::ElderlyOnlyChild,
                             {2019, 1, 1},
                             NoEnd,
                             2000,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::ElderlyOnlyChild,
                             {2023, 1, 1},
                             NoEnd,
                             3000,
                             QH_TR("TaxLaw", "国发〔2023〕13号")},
        SpecialDeductionRate{SpecialDeductionKind::ElderlyShared,
                             {2019, 1, 1},
                             NoEnd,
                             1000,
                             QH_TR("TaxLaw", "国发〔2018〕41号")},
        SpecialDeductionRate{SpecialDeductionKind::ElderlyShared,
                             {2023, 1, 1},
                             NoEnd,
                             1500,
                             QH_TR("TaxLaw", "国发〔2023〕13号")},
};

/// The amount of `kind` in force in `year` (its monthly amount, or the
/// certificate's once-a-year amount; a sibling's most for a shared elderly
/// support); 0 when the category does not exist that year.
double SpecialDeductionAmount(SpecialDeductionKind kind, int year);

/// The categories the helper offers in `year`, in the order of the list above;
/// empty before 2019.
std::size_t
SpecialDeductionKinds(int year, std::array<SpecialDeductionKind, SpecialDeductionKindCount> &kinds);

/// The caption of a category ("子女教育").
text::Source SpecialDeductionCaption(SpecialDeductionKind kind);

/// Personal pension contributions (个人养老金), deducted as an "other"
/// deduction up to a limit a year.
struct PensionRule {
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: until the next row
    double yearLimit;
    bool pilotCitiesOnly; ///< only in the pilot cities (先行城市)
    text::Source source;
};
/// 12000 a year (财政部 税务总局公告2022年第34号), kept by 2024年第21号.
inline constexpr double PensionYearLimit = 12000;
inline constexpr std::array PensionLaw{
        // 财政部 税务总局公告2022年第34号: from 2022-01-01 in the pilot cities.
        PensionRule{{2022, 1, 1},
                    NoEnd,
                    PensionYearLimit,
                    true,
                    QH_TR("TaxLaw", "财政部 税务总局公告2022年第34号")},
        // 财政部 税务总局公告2024年第21号 (published 2024-12-12): everywhere
        // from 2024-01-01.
        PensionRule{{2024, 1, 1},
                    NoEnd,
                    PensionYearLimit,
                    false,
                    QH_TR("TaxLaw", "财政部 税务总局公告2024年第21号")},
};
/// The first row: the day the deduction begins and its limit.
inline constexpr const PensionRule &PersonalPension = PensionLaw.front();
/// The pension's row in force in `year`; the first one for a year before it.
constexpr const PensionRule &PensionLawOf(int year)
{
    return InForce(PensionLaw, LawDate{year, 12, 31});
}
/// The year's limit in `year`: 12000 from 2022, 0 before.
double PersonalPensionLimit(int year);

// ---- Labour, author's and royalty payments ----

/// The three kinds of payment that are comprehensive income with wages.
enum class PaymentKind {
    Labour,  ///< 劳务报酬
    Author,  ///< 稿酬
    Royalty, ///< 特许权使用费
};

/// How one payment of labour, author's remuneration, lease or royalties is
/// taxed, in force from `from`: before 2019 the payment's own tax, from 2019
/// its advance withholding (and, for the settlement, its income amount).
struct PaymentLawPeriod {
    LawDate from;
    LawDate until;             ///< the last day its document sets; NoEnd: until the next row
    double fixedExpense;       ///< 800, taken from a payment of at most…
    double fixedExpenseUpTo;   ///< …4000; no tax on a payment of 800 or less
    double expenseRate;        ///< otherwise 20% of the payment
    double authorShare;        ///< author's remuneration counts at 70%
    const TaxSchedule *labour; ///< labour's rows by one payment's taxable income
    /// The proportional rate (比例税率, 20%): author's remuneration (before
    /// 2019 then reduced by 30%), leases, royalties and the incomes taxed
    /// whole (transfers, interest, incidental and other income).
    double flatRate;
    text::Source source;
};

inline constexpr std::array PaymentLaw{
        // 个人所得税法 (主席令第44/85/48号) 第三条 (20%, author's remuneration
        // reduced by 30%) and 第六条 (800 up to 4000, otherwise 20%); 实施条例
        // 第十一条 (labour's surcharge).
        PaymentLawPeriod{{2006, 1, 1},
                         NoEnd,
                         800,
                         4000,
                         0.20,
                         0.70,
                         &LabourTable,
                         0.20,
                         QH_TR("TaxLaw", "个人所得税法第三条、第六条；实施条例第十一条")},
        // 公告2018年第61号 第八条, from 2019-01-01: the same expenses withheld
        // in advance (800 from a payment of at most 4000, else 20%), labour by
        // 预扣率表二, the others at 20%; the income amount of the settlement
        // (主席令第9号 第六条第二款): the payment less 20%, author's at 70% of it.
        PaymentLawPeriod{{2019, 1, 1},
                         NoEnd,
                         800,
                         4000,
                         0.20,
                         0.70,
                         &LabourTable,
                         0.20,
                         QH_TR("TaxLaw", "主席令第9号第六条；公告2018年第61号第八条")},
};

/// The period in force in `year`; the first one for a year before it.
constexpr const PaymentLawPeriod &PaymentLawOf(int year)
{
    return InForce(PaymentLaw, LawDate{year, 12, 31});
}

/// The payments' law the calculator panels compute.
constexpr const PaymentLawPeriod &PanelsPaymentLaw()
{
    return InForce(PaymentLaw, PanelsLawDay);
}

/// The expenses taken from one payment before it is taxed (减除费用): the
/// fixed amount up to the limit, otherwise the share of the payment.
/// `Amount` is how the caller counts money, `ToAmount` makes one of yuan, and
/// `Share` takes a fraction of an amount (an exact double product for the
/// panels, a rounded count of cents for the year).
template <typename Amount, typename ToAmount, typename Share>
constexpr Amount PaymentExpense(Amount payment, const PaymentLawPeriod &law, ToAmount toAmount,
                                Share share)
{
    return payment <= toAmount(law.fixedExpenseUpTo) ? toAmount(law.fixedExpense)
                                                     : share(payment, law.expenseRate);
}

// ---- Individuals from abroad (2019 on) ----

/// Whether a person is taxed as a resident individual (居民个人) or a
/// non-resident one (非居民个人) in a tax year.
enum class Residence {
    Resident,
    NonResident,
};

/// How a non-resident individual's wages, labour, author's and royalty
/// payments are taxed, in force from `from`: each month's wages and each
/// payment on its own, withheld in full (代扣代缴), never settled.
struct NonResidentLawPeriod {
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: until the next row
    /// Deducted from a month's wages (and nothing else: no social insurance,
    /// no special additional or other deductions).
    double monthlyDeduction;
    /// 月度税率表: the annual table converted to months, for the wages, each
    /// payment's income amount and the bonus of several months.
    const TaxSchedule *monthly;
    /// A payment's income amount is the payment less this share of it, with
    /// no fixed 800 for a small payment; the author's then at `authorShare`.
    double expenseRate;
    double authorShare;
    /// A bonus of several months paid at once is spread over this many months
    /// (its part picks the row; the tax is that part's tax times the months)…
    int bonusMonths;
    /// …and so taxed once in a calendar year at most.
    int bonusTimesAYear;
    text::Source source;
};

inline constexpr std::array NonResidentLaw{
        // 个人所得税法 (主席令第9号) 第六条第一款第二项: wages, each month's
        // income less 5000; labour, author's and royalty payments, each
        // payment's income amount. 第六条第二款: the income amount is the
        // payment less 20% (no 800 rule, which is only the residents'
        // advance withholding, 公告2018年第61号), the author's at 70% of it.
        // 公告2018年第61号 (个人所得税扣缴申报管理办法) and 财政部 税务总局公告
        // 2019年第35号 第三条 (二): each on the table converted to months
        // (附件, the annual table ÷ 12, schedule C); a bonus of several months
        // paid at once: [(bonus ÷ 6) × rate − quick deduction] × 6, nothing
        // deducted, once a calendar year (公式五).
        NonResidentLawPeriod{
                {2019, 1, 1},
                NoEnd,
                5000,
                &ScheduleC,
                0.20,
                0.70,
                6,
                1,
                QH_TR("TaxLaw",
                      "主席令第9号第六条；公告2018年第61号；财政部 税务总局公告2019年第35号")},
};

/// The non-residents' law of `year` (2019 on; the first row before).
constexpr const NonResidentLawPeriod &NonResidentLawOf(int year)
{
    return InForce(NonResidentLaw, LawDate{year, 12, 31});
}

/// True when `year` tells residents from non-residents as the law of 2019
/// does (before 2019 foreigners took the larger deduction instead).
constexpr bool NonResidentRuleExists(int year)
{
    return NonResidentLaw.front().from.year <= year;
}

/// How residence is decided for an individual without a domicile in China
/// (无住所个人): resident in a tax year of `residentDays` days in China or
/// more, a day counting only when the whole 24 hours were spent in China.
struct ResidenceRule {
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: none
    int residentDays;
    text::Source source;
};
/// 个人所得税法 (主席令第9号) 第一条: 183 days in a tax year (a calendar
/// year); 财政部 税务总局公告2019年第34号 第二条: a day in China counts only
/// when the stay that day is a full 24 hours, so neither the day of entry nor
/// the day of exit counts. From 2019-01-01 (34号 第三条).
inline constexpr ResidenceRule ResidenceLaw{
        {2019, 1, 1},
        NoEnd,
        183,
        QH_TR("TaxLaw", "主席令第9号第一条；财政部 税务总局公告2019年第34号第二条")};

/// No settlement for a non-resident individual: the tax withheld each month
/// and each payment is final (个人所得税法 (主席令第9号) 第十一条第三款).
inline constexpr text::Source NonResidentSettlementSource = QH_TR("TaxLaw", "个人所得税法第十一条");

/// The tax-free allowances of foreigners (外籍个人): housing, language
/// training and children's education, exempt when reimbursed or paid in kind
/// at a reasonable amount.
enum class AllowanceKind {
    Housing,        ///< 住房补贴
    Language,       ///< 语言训练费
    ChildEducation, ///< 子女教育费
};
inline constexpr int AllowanceKinds = 3;

/// The caption of an allowance ("住房补贴").
text::Source AllowanceCaption(AllowanceKind kind);

/// One period of the foreigners' allowances, in force from `from`.
struct AllowanceLawPeriod {
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: until the next row
    bool exempt;   ///< the allowances are tax-free
    /// A resident foreigner chooses, for the whole year, the allowances or
    /// the special additional deductions, never both.
    bool choice;
    text::Source source;
};

inline constexpr std::array AllowanceLaw = ThenAsWritten(
        std::array{
                // 财税字〔1994〕20号 第二条, 国税发〔1997〕54号, 财税〔2004〕29号:
                // exempt; before 2019 there are no special additional
                // deductions to choose against.
                AllowanceLawPeriod{{2006, 1, 1},
                                   NoEnd,
                                   true,
                                   false,
                                   QH_TR("TaxLaw", "财税字〔1994〕20号；国税发〔1997〕54号")},
                // 财税〔2018〕164号 第七条: 2019-01-01 to 2021-12-31, a
                // resident foreigner chooses the allowances or the special
                // additional deductions, not both, unchanged within the year.
                AllowanceLawPeriod{{2019, 1, 1},
                                   {2021, 12, 31},
                                   true,
                                   true,
                                   QH_TR("TaxLaw", "财税〔2018〕164号第七条")},
                // Extended to 2023-12-31.
                AllowanceLawPeriod{{2022, 1, 1},
                                   {2023, 12, 31},
                                   true,
                                   true,
                                   QH_TR("TaxLaw", "财政部 税务总局公告2021年第43号")},
                // Extended to 2027-12-31.
                AllowanceLawPeriod{{2024, 1, 1},
                                   {2027, 12, 31},
                                   true,
                                   true,
                                   QH_TR("TaxLaw", "财政部 税务总局公告2023年第29号")},
        },
        // Then the law as written: the allowances are wages, and the special
        // additional deductions the only choice.
        AllowanceLawPeriod{
                AsWritten, NoEnd, false, false,
                QH_TR("TaxLaw", "财税〔2018〕164号第七条；财政部 税务总局公告2023年第29号")});

/// The allowances' period in force in `year`.
constexpr const AllowanceLawPeriod &AllowanceLawOf(int year)
{
    return InForce(AllowanceLaw, LawDate{year, 1, 1});
}

// ---- The annual settlement (2019 on) ----

/// The settlement's own figures, in force from `from`. The year's
/// deduction, the income amounts of payments and the annual table come from
/// the rows above.
struct SettlementRules {
    LawDate from;
    LawDate until;        ///< the last day its document sets; NoEnd: until the next row
    double illnessFloor;  ///< serious illness: the costs beyond 15000…
    double illnessLimit;  ///< …up to 80000
    double donationShare; ///< donations up to 30% of the taxable income
    text::Source source;
};
inline constexpr std::array SettlementLawRows{
        // 国发〔2018〕41号 第十一条: serious illness, the costs beyond 15000
        // up to 80000, claimed at the settlement; 个人所得税法 (主席令第9号)
        // 第六条第三款 with 财政部 税务总局公告2019年第99号: donations up to
        // 30% of the taxable income declared.
        SettlementRules{{2019, 1, 1},
                        NoEnd,
                        15000,
                        80000,
                        0.30,
                        QH_TR("TaxLaw",
                              "国发〔2018〕41号第十一条；个人所得税法第六条第三款；财政部 "
                              "税务总局公告2019年第99号")},
};

/// The settlement's figures of `year`; the first row for a year before it.
constexpr const SettlementRules &SettlementLawOf(int year)
{
    return InForce(SettlementLawRows, LawDate{year, 12, 31});
}

/// The figures of the first row (the only one so far); SettlementLawOf(year)
/// reads a year's.
inline constexpr const SettlementRules &SettlementLaw = SettlementLawRows.front();

/// No settlement is required when the balance is to pay and the year's
/// comprehensive income is at most `incomeUpTo`, or the balance at most
/// `balanceUpTo`.
struct SettlementExemption {
    double incomeUpTo;
    double balanceUpTo;
};

/// The limits of 财政部 税务总局公告2019年第94号, kept by each renewal.
inline constexpr SettlementExemption ExemptionLimits{120000, 400};

/// One period of the exemption, for the comprehensive income of the years
/// from `from` to `until`.
struct ExemptionPeriod {
    LawDate from;
    LawDate until; ///< the last day its document sets; NoEnd: until the next row
    bool applies;  ///< a balance to pay under the limits needs no settlement
    SettlementExemption limits;
    text::Source source;
};
inline constexpr std::array ExemptionLaw = ThenAsWritten(
        std::array{
                // 2019-01-01 to 2020-12-31.
                ExemptionPeriod{{2019, 1, 1},
                                {2020, 12, 31},
                                true,
                                ExemptionLimits,
                                QH_TR("TaxLaw", "财政部 税务总局公告2019年第94号")},
                // Renewed to 2023-12-31.
                ExemptionPeriod{{2021, 1, 1},
                                {2023, 12, 31},
                                true,
                                ExemptionLimits,
                                QH_TR("TaxLaw", "财政部 税务总局公告2021年第42号")},
                // Renewed to 2027-12-31.
                ExemptionPeriod{{2024, 1, 1},
                                {2027, 12, 31},
                                true,
                                ExemptionLimits,
                                QH_TR("TaxLaw", "财政部 税务总局公告2023年第32号")},
        },
        // Then the law as written: a balance to pay is settled (实施条例
        // 第二十五条 (三), 预缴税额低于应纳税额).
        ExemptionPeriod{AsWritten,
                        NoEnd,
                        false,
                        {0, 0},
                        QH_TR("TaxLaw", "个人所得税法第十一条；实施条例第二十五条")});

/// The exemption's period of `year`'s income; the first one for a year
/// before it. From 2028 the law as written: `applies` is false.
constexpr const ExemptionPeriod &ExemptionOf(int year)
{
    return InForce(ExemptionLaw, LawDate{year, 12, 31});
}

/// The limits of the periods that have them; ExemptionOf(year) says
/// whether a year has them.
inline constexpr SettlementExemption Exemption = ExemptionLimits;

/// The first year withheld cumulatively, and so the first year of the annual
/// settlement of comprehensive income.
constexpr int FirstCumulativeYear()
{
    for (const WageLawPeriod &period : WageLaw) {
        if (period.method == WithholdingMethod::Cumulative)
            return period.from.month == 1 && period.from.day == 1 ? period.from.year
                                                                  : period.from.year + 1;
    }
    return OpenEnded;
}
inline constexpr int FirstSettlementYear = FirstCumulativeYear();

// ---- What a year offers ----

/// What the law of a tax year offers, as the calculation, the windows and
/// the command line ask it: one answer for each, read from OfferedRules.
struct YearLaw {
    int year = FirstTaxYear;
    bool cumulative = false;      ///< wages withheld cumulatively over the year
    bool specialColumns = false;  ///< 专项附加扣除 and 其他扣除 are read
    bool thresholdChoice = false; ///< residents' and foreigners' deductions differ in a month
    bool firstJobRule = false;
    bool lowIncomeRule = false;
    bool separateBonus = false; ///< the bonus may be taxed on its own
    bool combinedBonus = false; ///< the bonus may be taxed with the year's income
    BonusTreatment defaultBonus = BonusTreatment::Separate;
    bool settlement = false;          ///< the year is settled (2019 on)
    bool personalPension = false;     ///< personal pension contributions deducted
    bool nonResident = false;         ///< residents and non-residents taxed apart (2019 on)
    bool allowanceChoice = false;     ///< the foreigners' allowances or the special deductions
    bool allowances = false;          ///< the foreigners' allowances are tax-free
    bool settlementExemption = false; ///< a small balance to pay needs no settlement
};

/// What `year` offers.
YearLaw LawOfYear(int year);

/// A rule the law offers from one day, and to another where its rows end.
enum class YearRule {
    Cumulative,      ///< cumulative withholding of residents' wages (2019 on)
    ThresholdChoice, ///< the foreigners' larger deduction
    FirstJob,
    LowIncome,
    SeparateBonus,
    CombinedBonus,
    PersonalPension,
    NonResident,         ///< a non-resident's year, month by month (2019 on)
    AllowanceChoice,     ///< the foreigners' tax-free allowances instead of the special deductions
    Settlement,          ///< the annual settlement of comprehensive income
    SettlementExemption, ///< no settlement for a small balance or a low income
    Allowances,          ///< the foreigners' housing, language and education allowances tax-free
    SpecialDeductions,   ///< the special additional (and other) deductions
};

/// From which day a rule is offered, and until which: the first and last
/// day of the run of rows that has it, with their documents. `from` is
/// NoEnd for a rule no row has.
struct RuleSpan {
    YearRule rule;
    LawDate from;
    LawDate until;          ///< NoEnd while no row ends it
    text::Source source;    ///< the document of its first row
    text::Source endSource; ///< the document that ends it: its last row's, or the next row's
};

/// The rules' spans, one for each YearRule.
struct RuleSpanList {
    const RuleSpan *first;
    std::size_t size;
    const RuleSpan *begin() const { return first; }
    const RuleSpan *end() const { return first + size; }
};

/// The one table of the days each rule is offered, derived from the rows
/// above; everything that asks whether a rule is offered reads it.
RuleSpanList OfferedRules();

/// The span of `rule`.
const RuleSpan &SpanOfRule(YearRule rule);

/// True when `rule` is offered on `day`.
bool RuleOfferedOn(YearRule rule, LawDate day);

/// True when `rule` is offered on some day of `year`.
bool RuleOfferedIn(YearRule rule, int year);

/// The years from `first` to `last` (OpenEnded: every year since).
struct YearSpan {
    int first;
    int last;
};

/// The years `rule` is offered in, from FirstTaxYear on.
YearSpan OfferedYears(YearRule rule);

/// The day `rule` holds from.
LawDate RuleFrom(YearRule rule);

/// A temporary policy whose last row ends with no later document known,
/// the law as written following it.
struct EndedPolicy {
    YearRule rule;
    LawDate until;       ///< its last day
    text::Source source; ///< the document that set that day
    /// What the program takes: "全年一次性奖金单独计税政策执行至2027年12月31日，
    /// 此后并入当年综合所得（财政部 税务总局公告2023年第30号）".
    text::Text text;
};

/// The policies that end before or in `year` with no later document: the
/// separate bonus, the foreigners' tax-free allowances, the settlement's
/// exemption; none before their end's year.
std::vector<EndedPolicy> EndedPolicies(int year);

/// The one of `rule`, when it ends before or in `year`.
std::optional<EndedPolicy> EndedPolicyOf(YearRule rule, int year);

} // namespace qinghe
