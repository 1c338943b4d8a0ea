#pragma once
// One person's year of wages at one employer, month by month, under the law
// of each month: the one calculation behind the tax year (its window and
// `qinghe-cli year`) and the payroll register (its window and `qinghe-cli
// payroll`). It takes amounts already read (each front end reads its own
// texts or cells with ReadAmountField and hands on what it refused) and
// gives every figure, text, working and message of the year.
//
// Before 2019 each month is taxed on its own; from 2019 a resident's wages
// are withheld cumulatively (公告2018年第61号), from the months carried from
// elsewhere (上月累计) when the year was begun there. The annual one-off bonus
// is taxed on its own or, from 2019, with the year's income: then it is wages
// of the month it is paid, and from that month on every cumulative figure
// carries it. A non-resident's year is taxed month by month (NonResidentLaw),
// and a foreigner may take the tax-free allowances in place of the special
// additional deductions (AllowanceLaw).

#include "core/law/TaxLaw.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// What a year is calculated from, field by field: the columns of a month's
/// row in the table's order, the bonus, a foreigner's allowances, the year's
/// choices and the totals carried from the months before.
enum class YearField {
    Wage,      ///< 税前工资: empty = not employed that month; 0 = employed without pay
    Insurance, ///< 五险一金 (专项扣除)
    Special,   ///< 专项附加扣除 (2019 on)
    Other,     ///< 其他扣除 (2019 on)
    Bonus,     ///< the annual bonus's amount (not a column)
    /// A foreigner's tax-free allowance of a month, in AllowanceKind order.
    Housing,
    Language,
    ChildEducation,
    Residence,  ///< the choice of a non-resident's year (refused before 2019)
    Allowances, ///< the choice of the tax-free allowances (refused in a year without them)
    /// The totals up to the month before the first month of the year here
    /// (上月累计), in the withholding's order.
    CarriedIncome,
    CarriedDeduction,
    CarriedInsurance,
    CarriedSpecial,
    CarriedOther,
    CarriedWithheld,
    CarriedExempt,
    /// Before 2019: the resident deduction or the foreigners' larger one.
    Threshold,
};

/// The field of an allowance's kind.
constexpr YearField AllowanceField(AllowanceKind kind)
{
    return static_cast<YearField>(static_cast<int>(YearField::Housing) + static_cast<int>(kind));
}

inline constexpr int YearColumns = 4; ///< Wage to Other
inline constexpr int YearMonths = 12;
inline constexpr int CarriedFields = static_cast<int>(YearField::CarriedExempt)
        - static_cast<int>(YearField::CarriedIncome) + 1;

/// The field of the `k`-th carried total (0: CarriedIncome).
constexpr YearField CarriedField(int k)
{
    return static_cast<YearField>(static_cast<int>(YearField::CarriedIncome) + k);
}

/// The kinds of field: a total carried, a foreigner's allowance, a choice of the year.
bool IsCarriedField(YearField field);
bool IsAllowanceField(YearField field);
bool IsYearChoice(YearField field);

/// The captions of the fields ("税前工资", "上月累计收入").
text::Text YearFieldCaption(YearField field);

/// The red text of a field's amount below 0.
text::Source NegativeMessage(YearField field);

/// True when `field` is read in `year`: wage and insurance always, the special
/// additional and other deductions from 2019, the bonus always; the
/// allowances in the years they are tax-free (AllowanceLaw); the totals
/// carried from before always, for the year's law to refuse them where
/// months do not cumulate.
bool YearFieldUsed(int year, YearField field);

/// True when `field` is read for `residence` in `year`: as above, and for a
/// non-resident neither the special additional nor the other deductions,
/// which only residents take (主席令第9号 第六条).
bool YearFieldUsed(int year, Residence residence, YearField field);

/// A text refused, or a choice or figure the law does not take: where, and why.
struct YearRefusal {
    int month;       ///< 1 to 12; 0 for the bonus, the year's choices and the carried totals
    YearField field; ///< the field
    text::Text message;
    /// The law does not take the figure (rather than its text not being an amount).
    bool byRule = false;
};

/// One month's amounts as read, in whole cents.
struct YearMonthAmounts {
    bool employed = false; ///< a wage was given (0: employed without pay)
    Cents wage = 0, insurance = 0, special = 0, other = 0;
    Cents exempt = 0; ///< the month's tax-free allowances (a foreigner's, 财税〔2018〕164号)
};

/// The year to date of cumulative withholding (公告2018年第61号): what the
/// next month is cumulated onto, and what a year begun elsewhere carries.
struct CumulativeTotals {
    Cents income = 0; ///< 累计收入: the wages, and a bonus taxed with them
    /// 累计减除费用 by the months employed, the month's deduction each; the
    /// first-job and 60000 rules are applied over it, month by month.
    Cents deduction = 0;
    Cents insurance = 0; ///< 累计专项扣除
    Cents special = 0;   ///< 累计专项附加扣除
    Cents other = 0;     ///< 累计其他扣除
    Cents withheld = 0;  ///< 累计已预扣预缴税额, the months' withholding as shown
    Cents exempt = 0;    ///< 累计免税收入: the tax-free allowances
};

/// The carried total of `field` (CarriedIncome to CarriedExempt).
Cents &CarriedTotal(CumulativeTotals &totals, YearField field);
Cents CarriedTotal(const CumulativeTotals &totals, YearField field);

/// A person's year as read: the one input of CalculateYear.
struct YearCase {
    int year = FirstTaxYear;
    /// From 2019: a resident individual, withheld cumulatively, or a
    /// non-resident, each month on its own on the monthly table (income −
    /// 5000: no insurance, special or other deduction is taken, though the
    /// insurance still comes off the after-tax wage) and the bonus spread
    /// over six months. Before 2019 a non-resident is refused: foreigners
    /// then took the larger deduction (thresholdKind).
    Residence residence = Residence::Resident;
    /// Before 2019: the resident deduction or the larger one of foreigners
    /// and residents working abroad. Not read from 2019.
    ThresholdKind thresholdKind = ThresholdKind::Resident;
    bool firstJob = false; ///< 本年首次取得工资 (公告2020年第13号; from 2020-07)
    bool lowIncomeLastYear = false; ///< 上年在本单位全年任职且收入不超过6万元 (2021 on)
    /// A foreigner's tax-free allowances taken for the whole year: each
    /// month's come off its wage as tax-free income; from 2019 to 2027 a
    /// resident takes them instead of the special additional deductions.
    bool taxFreeAllowances = false;
    /// The totals up to month `carriedThrough` (1 to 11; 0: none), taken
    /// from wherever the year was begun: the months up to it are not
    /// employed here.
    int carriedThrough = 0;
    CumulativeTotals carried;
    /// The months' amounts: `employed` false for a month not employed or
    /// refused.
    std::array<YearMonthAmounts, YearMonths> months{};
    /// allowances[month − 1][kind]: each month's allowances, read only with
    /// taxFreeAllowances; together no more than the month's wage.
    std::array<std::array<Cents, AllowanceKinds>, YearMonths> allowances{};
    bool bonusGiven = false; ///< a bonus was typed, read or refused
    Cents bonus = 0;         ///< the bonus read (> 0), when given and not refused
    int bonusMonth = 12;     ///< 1 to 12, the month it is paid in
    /// How the bonus is taxed; a treatment the year does not allow is replaced
    /// by the one it does (before 2019 on its own, from 2028 with the income).
    BonusTreatment bonusTreatment = BonusTreatment::Separate;
    /// What the reader refused, in reading order: each stops its month, or
    /// the bonus (month 0, YearField::Bonus), or the carried totals (month 0).
    std::vector<YearRefusal> refusals;
};

/// How much of a year's result is wanted.
struct YearOptions {
    std::string decimalSeparator = std::string(DefaultDecimalSeparator);
    /// False: the figures, the refusals and why a month is not calculated,
    /// but no texts of figures nor working (a register's rows, many at once).
    bool texts = true;
    /// The last month wanted: the months after it are left uncalculated and
    /// without a word, and the year incomplete (a register's row of that month).
    int lastMonth = YearMonths;
};

/// The figures of one month in whole cents (for tests, the fuzzers and the
/// chart). Amounts are read below 10^15 yuan, so no sum of a year can pass
/// what a count of cents holds.
struct YearMonthFigures {
    bool employed = false; ///< the wage cell was not empty
    /// The income counted: the month's wage; from 2019 summed over the year
    /// to date, with a bonus taxed with the income from its month on.
    Cents income = 0;
    /// 免税收入: the tax-free allowances taken (cumulative for a resident from 2019).
    Cents exempt = 0;
    Cents deduction = 0;     ///< 减除费用 (cumulative from 2019)
    Cents insurance = 0;     ///< 专项扣除 (cumulative from 2019; 0 for a non-resident)
    Cents special = 0;       ///< 专项附加扣除 (cumulative; 0 before 2019)
    Cents other = 0;         ///< 其他扣除 (cumulative; 0 before 2019)
    Cents taxableIncome = 0; ///< income less all of the above; may be 0 or less
    bool taxed = false;      ///< taxableIncome > 0
    double rate = 0;
    Cents quickDeduction = 0;
    /// Before 2019 the month's tax; from 2019 the cumulative tax: taxable
    /// income × rate rounded half up to the cent, less the quick deduction.
    Cents tax = 0;
    Cents withheldBefore = 0; ///< from 2019: the months before withheld this year, as shown
    Cents withheld = 0;       ///< withheld this month: never negative
    /// Paid out this month after tax: wage − insurance − withheld, and a
    /// bonus taxed with the income in its month.
    Cents afterTax = 0;
    Cents bonus = 0; ///< a bonus taxed with the income in this month (0: none)
};

/// One month as the table shows it. An empty month (not employed) and a month
/// not calculated (a text refused in it or, from 2019, before it) show empty
/// figures.
struct YearMonthResult {
    int month = 0;         ///< 1 to 12
    bool computed = false; ///< the figures below hold
    /// Before the first month of the year here: in the totals carried.
    bool carried = false;
    YearMonthFigures figures;
    std::string taxableIncome; ///< 应纳税所得额 (累计 from 2019); "0.00" when not taxed
    std::string rate;          ///< "20%" (FormatRate); "0%" when not taxed
    std::string quickDeduction;
    std::string withheld; ///< 本月应预扣 (2019 on) or the month's tax
    std::string afterTax; ///< 税后工资 (with a bonus taxed with the income in its month)
    /// 计算过程: the month's working in words and numbers, a line at a time
    /// (joined by "\n"); for a month not calculated, why (its text refused,
    /// or an earlier month not calculated from 2019), whatever the options.
    text::Text working;
};

/// The bonus's figures: the year table's row after December. Taxed on its
/// own, its tax is its own row's. Taxed with the income, it is wages of its
/// month: its month's row withholds it, and its row shows what it adds to
/// that month's withholding (the tax in its month with it less without it),
/// so that its month's row and the months after withhold what the employer
/// withholds.
struct YearBonusResult {
    bool present = false;                                ///< a bonus amount was given and read
    bool computed = false;                               ///< its tax by the treatment used holds
    BonusTreatment treatment = BonusTreatment::Separate; ///< the one used
    int month = 12;                                      ///< the month it is paid in
    Cents amount = 0;                                    ///< the bonus read
    Cents tax = 0;                                       ///< by the treatment used
    Cents afterTax = 0;                                  ///< amount − tax
    /// Taxed with the income: its tax and after-tax amount are in its
    /// month's row, and the year's totals count them there, not here.
    bool inMonth = false;
    /// On its own (2019 to 2027: schedule C by its twelfth; before 2019 the
    /// month's schedule after the wage's shortfall; for a non-resident the
    /// monthly table by its sixth, the tax six times that sixth's): the tax;
    /// nothing when the law has no such treatment that year or it was not
    /// calculated.
    std::optional<Cents> taxSeparate;
    /// With the income (2019 on): what it adds to its month's withholding.
    std::optional<Cents> taxCombined;
    /// The year's whole tax by each treatment, once every month is
    /// calculated: what the two treatments are compared by.
    std::optional<Cents> yearTaxSeparate, yearTaxCombined;
    /// The better of the two when both hold: the lower year's tax, or neither when equal.
    std::optional<BonusComparison> better;
    std::string taxText;                                  ///< FormatAmount(tax)
    std::string taxSeparateText;                          ///< empty when nothing
    std::string taxCombinedText;                          ///< empty when nothing
    std::string yearTaxSeparateText, yearTaxCombinedText; ///< empty when nothing
    std::string afterTaxText;                             ///< bonus − tax
    /// Taxed on its own: the amount taxed (before 2019 less the wage's
    /// shortfall), its rate and quick deduction; empty texts otherwise.
    Cents taxable = 0;
    std::string taxableText, rateText, quickDeductionText;
    /// Only when the bonus is taxed on its own: it lies in a blind zone of
    /// the schedule its twelfth is looked up in (checked, before 2019, on the
    /// bonus less the wage's shortfall, as the wage-and-bonus panel checks
    /// it), and the zone's text, worded as the bonus panels word theirs.
    bool blindZone = false;
    text::Text blindZoneText;
    text::Text working; ///< 计算过程 of the bonus's tax by the treatment used, its lines joined
};

/// What a year gives back.
struct TaxYearResult {
    int year = FirstTaxYear;
    Residence residence = Residence::Resident; ///< as given
    bool cumulative = false;        ///< the months withheld cumulatively (a resident from 2019)
    bool taxFreeAllowances = false; ///< as given
    /// The totals carried from before, as taken (carriedThrough 0: none).
    int carriedThrough = 0;
    CumulativeTotals carried;
    /// What the totals carried paid out after tax: income − insurance − withheld.
    Cents carriedAfterTax = 0;
    /// Once complete: the tax-free allowances of the year (for the settlement).
    Cents totalAllowances = 0;
    /// The periods of the law the months fall in (a year can hold two: 2008,
    /// 2011, 2018); month m's is periods[m − 1].
    std::array<const WageLawPeriod *, YearMonths> periods{};
    std::array<YearMonthResult, YearMonths> months;
    YearBonusResult bonus;
    /// Refused texts and figures, in reading order (the year's choices, the
    /// carried totals, month by month with columns left to right, then the
    /// bonus). Refused texts are never read as zero.
    std::vector<YearRefusal> refusals;
    bool complete = false; ///< every month and the bonus calculated: the totals hold
    /// The year's totals (0 and empty texts unless complete), each the sum of
    /// the figures shown, the totals carried from before counted as a row.
    /// The months: the wages, the insurance, the withheld and the after-tax
    /// columns. With the bonus's row, whichever way it is taxed (the table's
    /// totals row): the income (wages and bonus), the whole tax and the
    /// year's after-tax income, so that income − insurance − tax =
    /// after-tax income and the two treatments compare.
    Cents totalWage = 0, totalInsurance = 0, totalWithheld = 0, totalAfterTax = 0;
    Cents totalIncome = 0, totalTax = 0, yearAfterTax = 0;
    std::string totalWageText, totalInsuranceText, totalWithheldText, totalAfterTaxText;
    std::string totalIncomeText, totalTaxText, yearAfterTaxText;
    /// 计算过程 of the totals row: how the income, the tax and the after-tax
    /// income of the year add up (with a bonus, its part in each), then the
    /// policies the year took as ended.
    text::Text totalsWorking;
    /// The policies whose documents end before the year, as the year takes
    /// them ("全年一次性奖金单独计税政策执行至2027年12月31日，此后并入当年综合所得").
    std::vector<text::Text> notices;
    /// The red text of the window: the first refusal's message, else the
    /// blind-zone warning of the bonus, else empty.
    text::Text message;
};

/// `texts` in Chinese, as files and JSON keep them.
inline std::vector<std::string> ChineseTexts(const std::vector<text::Text> &texts)
{
    std::vector<std::string> chinese;
    chinese.reserve(texts.size());
    for (const text::Text &text : texts)
        chinese.push_back(text.Chinese());
    return chinese;
}

/// Calculates a person's year.
TaxYearResult CalculateYear(const YearCase &year, const YearOptions &options = {});

/// A bonus taxed on its own, without the rest of its year: the tax of a
/// payroll's bonus row. `wageMonth` is the bonus month's wage, read before
/// 2019 for its shortfall below the deduction.
struct BonusCase {
    int year = FirstTaxYear;
    Residence residence = Residence::Resident;
    ThresholdKind thresholdKind = ThresholdKind::Resident;
    Cents bonus = 0; ///< > 0
    int month = 12;
    YearMonthAmounts wageMonth;
};
/// The bonus's figures and texts, `computed` false when the year has no such
/// treatment (from 2028).
YearBonusResult BonusOnItsOwn(const BonusCase &bonus, const YearOptions &options = {});

/// The tax of an annual bonus (> 0) taxed on its own in `year` with nothing
/// taken off it (财税〔2018〕164号 from 2019): its twelfth picks the row of the
/// month's schedule, bonus × rate rounded half up to the cent less the quick
/// deduction.
Cents SeparateBonusTax(Cents bonus, int year);

/// The annual-table tax of a year's cumulative taxable income, rounded half
/// up to the cent (0 when the income is 0 or less).
Cents AnnualTableTax(Cents taxableIncome);

/// The tax of a non-resident's bonus of several months (> 0) paid in `year`
/// (2019 on, 公告2019年第35号): its sixth picks the row of the monthly
/// table, [(bonus ÷ 6) × rate − quick deduction] × 6, which is bonus × rate
/// rounded half up to the cent less six quick deductions.
Cents NonResidentBonusTax(Cents bonus, int year);

/// True when `residence` is taxed as a non-resident's in `year`: from 2019;
/// before, residents and non-residents were not told apart.
bool TaxedAsNonResident(Residence residence, int year);

/// Why the choice of a non-resident's year is refused in `year` (before 2019).
text::Text NonResidentRefusal(int year);
/// Why the choice of the tax-free allowances is refused in `year`.
text::Text AllowancesRefusal(int year);
/// Why a special additional deduction is refused beside the allowances.
inline constexpr text::Source AllowancesExcludeSpecial = QH_TR(
        "TaxYear",
        "已选择外籍个人住房补贴、语言训练费、子女教育费免税，本年度不得同时享受专项附加扣除");
/// Why a month's allowances are refused when they pass its wage.
inline constexpr text::Source AllowancesPassWage
        = QH_TR("TaxYear", "免税津补贴合计不能大于当月税前工资");

} // namespace qinghe
