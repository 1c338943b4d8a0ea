#pragma once
// The law of wages, period by period, as data: each row says from which day
// it holds, and the calculation of a tax year (TaxYear.h) only reads the row
// in force on the day a month's wages are paid. Every row cites its document.

#include "core/law/TaxBracket.h"
#include "panels/wage/BlindZone.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qinghe {

/// A day of the calendar, compared as year, month, day.
struct LawDate {
    int year;
    int month;
    int day;
};

constexpr bool operator<(const LawDate &a, const LawDate &b)
{
    if (a.year != b.year)
        return a.year < b.year;
    if (a.month != b.month)
        return a.month < b.month;
    return a.day < b.day;
}
constexpr bool operator<=(const LawDate &a, const LawDate &b)
{
    return !(b < a);
}

/// The monthly schedule of 2006-01-01 to 2011-08-31 (nine rows; 主席令第44号
/// and 第85号 left the 1993 table unchanged).
extern const TaxSchedule ScheduleA;
/// The monthly schedule of 2011-09-01 to 2018-09-30: the wages panel's `WageSchedule`.
extern const TaxSchedule ScheduleB;
/// The monthly schedule of 2018-10-01 on (seven rows, 3% to 45%), which from
/// 2019 is the annual table converted to months: used for the annual bonus
/// taxed on its own and for non-cumulative months.
extern const TaxSchedule ScheduleC;
/// The annual table of comprehensive income (2019 on), for cumulative withholding.
extern const TaxSchedule AnnualSchedule;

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
    double residentDeduction;   ///< a month's 减除费用 (yuan)
    double foreignDeduction;    ///< the same with the 附加减除费用
    const TaxSchedule *monthly; ///< the month's schedule (and the bonus's, by its twelfth)
    WithholdingMethod method;
    std::string_view source; ///< the documents of the row
};

/// Every period, oldest first (2006-01-01, 2008-03-01, 2011-09-01,
/// 2018-10-01, 2019-01-01).
const std::array<WageLawPeriod, 5> &WageLawPeriods();

/// The period in force on `day`; the first one for a day before it.
const WageLawPeriod &WageLawOn(LawDate day);

/// The first year the tax year's calculation offers (the last is the current one).
inline constexpr int FirstTaxYear = 2006;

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
std::string_view BonusTreatmentCaption(BonusTreatment treatment);

/// One period of the bonus rules, in force from `from` until the next row.
struct BonusLawPeriod {
    LawDate from;
    bool separateAllowed; ///< the bonus may be taxed on its own
    bool combinedAllowed; ///< the bonus may be taxed with the year's wages
    /// Before 2019: a wage below the deduction first reduces the bonus by
    /// the difference (国税发〔2005〕9号); from 2019 no such adjustment.
    bool shortfallReduces;
    std::string_view source;
};

/// Every bonus period, oldest first: 2006 (国税发〔2005〕9号, on its own
/// only), 2019 (财税〔2018〕164号: either), 2028 (only with the year's wages).
const std::array<BonusLawPeriod, 3> &BonusLawPeriods();

/// The bonus period in force on `day`.
const BonusLawPeriod &BonusLawOn(LawDate day);

/// Whether the bonus paid in `year` may be taxed as `treatment`.
bool BonusTreatmentAllowed(int year, BonusTreatment treatment);

/// The treatment used when none is chosen: on its own while the law allows it.
BonusTreatment DefaultBonusTreatment(int year);

/// Schedule A's and schedule C's blind zones of a bonus taxed on its own,
/// worded as the bonus panels word theirs (schedule B's are the panels' own
/// `BonusBlindZones`). Each lower bound is twelve times a bound of the
/// schedule; each upper bound, to the cent, the bonus taxed in the higher row
/// that leaves what the lower bound leaves.
extern const std::array<BlindZone, 8> ScheduleABlindZones;
extern const std::array<BlindZone, 6> ScheduleCBlindZones;

/// Some blind zones, in increasing order.
struct BlindZoneList {
    const BlindZone *zones;
    std::size_t size;
    const BlindZone *begin() const { return zones; }
    const BlindZone *end() const { return zones + size; }
};

/// The blind zones of a bonus taxed on its own by `schedule` (empty for the annual table).
BlindZoneList BlindZonesOf(const TaxSchedule &schedule);

/// The blind zone of `schedule` holding `bonus`, or nullptr.
const BlindZone *FindBlindZone(const TaxSchedule &schedule, double bonus);

/// The days two rules of cumulative withholding start from:
/// 公告2020年第13号 (first job in the year: the deduction counts from
/// January), in force from 2020-07-01, and 公告2020年第19号 (a full year at
/// the same employer last year with no more than 60000 yuan: 60000 deducted
/// from January), in force from 2021-01-01.
inline constexpr LawDate FirstJobRuleFrom{2020, 7, 1};
inline constexpr LawDate LowIncomeRuleFrom{2021, 1, 1};
/// The amount deducted at once under the 60000 rule.
inline constexpr double LowIncomeDeduction = 60000;

/// True when the first-job rule can apply to a month of `year` (2020 on).
bool FirstJobRuleExists(int year);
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

/// One amount of a category, in force from `from` until the next row of the
/// same category.
struct SpecialDeductionRate {
    SpecialDeductionKind kind;
    LawDate from;
    double amount; ///< monthly; for the certificate, once in the year
    std::string_view source;
};

/// Every rate, by category then date.
const std::array<SpecialDeductionRate, 14> &SpecialDeductionRates();

/// The amount of `kind` in force in `year` (its monthly amount, or the
/// certificate's once-a-year amount; a sibling's most for a shared elderly
/// support); 0 when the category does not exist that year.
double SpecialDeductionAmount(SpecialDeductionKind kind, int year);

/// The categories the helper offers in `year`, in the order of the list above;
/// empty before 2019.
std::size_t SpecialDeductionKinds(int year, std::array<SpecialDeductionKind, 10> &kinds);

/// The caption of a category ("子女教育").
std::string_view SpecialDeductionCaption(SpecialDeductionKind kind);

/// Personal pension contributions (个人养老金), deducted as an "other"
/// deduction up to 12000 a year from 2022 (财政部 税务总局公告2022年第34号).
inline constexpr LawDate PersonalPensionFrom{2022, 1, 1};
inline constexpr double PersonalPensionYearLimit = 12000;
/// The year's limit in `year`: 12000 from 2022, 0 before.
double PersonalPensionLimit(int year);

// ---- Labour, author's and royalty payments, and the annual settlement (2019 on) ----

/// The three kinds of payment that are comprehensive income with wages.
enum class PaymentKind {
    Labour,  ///< 劳务报酬
    Author,  ///< 稿酬
    Royalty, ///< 特许权使用费
};

/// How one payment is withheld in advance, in force from `from`.
struct AdvanceLawPeriod {
    LawDate from;
    double fixedExpense;       ///< 800, taken from a payment of at most…
    double fixedExpenseUpTo;   ///< …4000
    double expenseRate;        ///< otherwise 20% of the payment
    double authorShare;        ///< author's income amount: 70% of the rest
    const TaxSchedule *labour; ///< labour's rows by income amount
    double flatRate;           ///< author's and royalties: 20%
    std::string_view source;
};

/// The labour rows of advance withholding (预扣率表二): income amount up to
/// 20000 at 20%, up to 50000 at 30% less 2000, above at 40% less 7000.
extern const TaxSchedule LabourAdvanceSchedule;

/// Every period, oldest first (one so far: 2019-01-01).
const std::array<AdvanceLawPeriod, 1> &AdvanceLawPeriods();

/// The period in force in `year`; the first one for a year before it.
const AdvanceLawPeriod &AdvanceLawOf(int year);

/// The first year of the annual settlement of comprehensive income.
inline constexpr int FirstSettlementYear = 2019;

/// The settlement's own figures, in force from `from` (主席令第9号 and
/// 国发〔2018〕41号 unless a row says otherwise).
struct SettlementLawPeriod {
    LawDate from;
    double yearDeduction;     ///< 减除费用: 60000 a year
    double incomeShare;       ///< labour, author's and royalties count at 80%
    double authorShare;       ///< author's then at 70%
    double illnessFloor;      ///< serious illness: the costs beyond 15000…
    double illnessLimit;      ///< …up to 80000
    double donationShare;     ///< donations up to 30% of the taxable income
    double exemptIncomeUpTo;  ///< no settlement when paying and income ≤ 120000…
    double exemptBalanceUpTo; ///< …or the balance to pay ≤ 400
    std::string_view source;
};

/// Every period, oldest first (2019, 2021, 2024: the renewals of the
/// exemption from settling). The last holds on for later years.
const std::array<SettlementLawPeriod, 3> &SettlementLawPeriods();

/// The period in force in `year`; the first one for a year before it.
const SettlementLawPeriod &SettlementLawOf(int year);

} // namespace qinghe
