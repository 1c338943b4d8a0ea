#pragma once
// A year of wages at one employer, month by month, under the law of each
// month (TaxYearLaw.h): from the texts typed into the twelve rows to every
// text the year window and `qinghe-cli year` show. Before 2019 each month is
// taxed on its own; from 2019 by cumulative withholding (公告2018年第61号).
// The annual one-off bonus is taxed on its own or, from 2019, with the year's
// income, and from 2019 to 2027 both ways are given and the better marked.
// From 2019 a non-resident individual's year is taxed month by month instead
// (NonResidentLaw), and a foreigner may take the tax-free allowances in place
// of the special additional deductions (AllowanceLaw).

#include "core/law/TaxLaw.h"
#include "core/text/Language.h"
#include "panels/NumberText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The columns of a month's row, in the table's order, and the bonus field.
enum class YearField {
    Wage,      ///< 税前工资: empty = not employed that month; 0 = employed without pay
    Insurance, ///< 五险一金 (专项扣除)
    Special,   ///< 专项附加扣除 (2019 on)
    Other,     ///< 其他扣除 (2019 on)
    Bonus,     ///< the annual bonus's amount (not a column)
    /// A foreigner's tax-free allowance of a month (TaxYearInput::allowances),
    /// in AllowanceKind order.
    Housing,
    Language,
    ChildEducation,
    Residence,  ///< the choice of a non-resident's year (refused before 2019)
    Allowances, ///< the choice of the tax-free allowances (refused in a year without them)
};

/// The field of an allowance's kind.
constexpr YearField AllowanceField(AllowanceKind kind)
{
    return static_cast<YearField>(static_cast<int>(YearField::Housing) + static_cast<int>(kind));
}

inline constexpr int YearColumns = 4; ///< Wage to Other
inline constexpr int YearMonths = 12;

/// The column captions, as the table heads them ("税前工资").
std::string_view YearFieldCaption(YearField field);

/// True when `field` is read in `year`: wage and insurance always, the special
/// additional and other deductions from 2019, the bonus always; the
/// allowances in the years they are tax-free (AllowanceLaw).
bool YearFieldUsed(int year, YearField field);

/// True when `field` is read for `residence` in `year`: as above, and for a
/// non-resident neither the special additional nor the other deductions,
/// which only residents take (主席令第9号 第六条).
bool YearFieldUsed(int year, Residence residence, YearField field);

/// Everything a tax year is calculated from, as typed.
struct TaxYearInput {
    int year = FirstTaxYear;
    /// Before 2019 (to 2018-09 in effect): the resident deduction or the
    /// larger one of foreigners and residents working abroad. Not read from 2019.
    ThresholdKind thresholdKind = ThresholdKind::Resident;
    /// cells[month − 1][column]: the texts of the twelve rows, columns in YearField order.
    std::array<std::array<std::string, YearColumns>, YearMonths> cells;
    bool firstJob = false; ///< 本年首次取得工资 (公告2020年第13号; from 2020-07)
    bool lowIncomeLastYear = false; ///< 上年在本单位全年任职且收入不超过6万元 (2021 on)
    /// From 2019: a resident individual, withheld cumulatively, or a
    /// non-resident, each month on its own on the monthly table (income −
    /// 5000: no insurance, special or other deduction is taken, though the
    /// insurance still comes off the after-tax wage) and the bonus spread
    /// over six months; the first-job and 60000 rules and the bonus's
    /// treatment are not read for a non-resident. Before 2019 a non-resident
    /// is refused (YearField::Residence): foreigners then took the larger
    /// deduction (thresholdKind).
    Residence residence = Residence::Resident;
    /// A foreigner's tax-free allowances (housing, language training,
    /// children's education) taken for the whole year: each month's are
    /// taken off its wage as tax-free income (免税收入). From 2019 to 2027 a
    /// resident takes them instead of the special additional deductions, so
    /// a special additional deduction in any month is refused; in a year
    /// where they are not tax-free (from 2028) the choice is refused
    /// (YearField::Allowances).
    bool taxFreeAllowances = false;
    /// allowances[month − 1][kind]: the texts of each month's allowances, in
    /// AllowanceKind order; read only with taxFreeAllowances. Empty is 0; a
    /// month's allowances may not exceed its wage.
    std::array<std::array<std::string, AllowanceKinds>, YearMonths> allowances;
    std::string bonus;   ///< empty: no bonus
    int bonusMonth = 12; ///< 1 to 12, the month it is paid in
    /// How the bonus is taxed; a treatment the year does not allow is replaced
    /// by the one it does (before 2019 on its own, from 2028 with the income).
    BonusTreatment bonusTreatment = BonusTreatment::Separate;
    std::string decimalSeparator = std::string(DefaultDecimalSeparator);
    /// The thousands separator an amount may carry ("20,000"); empty: none
    /// (the command line's lists, where commas separate the items).
    std::string groupSeparator;
};

/// A text refused: where, and the red text the panels give for that kind of field.
struct YearRefusal {
    int month;       ///< 1 to 12; 0 for the bonus
    YearField field; ///< the column, or YearField::Bonus
    std::string message;
};

/// The figures of one month in whole cents (for tests, the fuzzers and the
/// chart). Amounts are read below 10^15 yuan, so no sum of a year can pass
/// what a count of cents holds.
struct YearMonthFigures {
    bool employed = false; ///< the wage cell was not empty
    /// The income counted: the month's wage; from 2019 summed over the year
    /// to date. The bonus is never in it: it has its own row (YearBonusResult).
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
    Cents afterTax = 0;       ///< wage − insurance − withheld
};

/// One month as the table shows it. An empty month (not employed) and a month
/// not calculated (a text refused in it or, from 2019, before it) show empty
/// figures.
struct YearMonthResult {
    int month = 0;         ///< 1 to 12
    bool computed = false; ///< the figures below hold
    YearMonthFigures figures;
    std::string taxableIncome; ///< 应纳税所得额 (累计 from 2019); "0.00" when not taxed
    std::string rate;          ///< "20%" (FormatRate); "0%" when not taxed
    std::string quickDeduction;
    std::string withheld; ///< 本月应预扣 (2019 on) or the month's tax
    std::string afterTax; ///< 税后工资
    /// 计算过程: the month's working in words and numbers, lines joined by "\n";
    /// for a month not calculated, why (its text refused, or an earlier month
    /// not calculated from 2019).
    std::string working;
};

/// The bonus's figures: the year table's row after December. Taxed with the
/// income it still has its own row, its tax the difference it makes to the
/// year's withholding, so that the months show the wages alone under both
/// treatments and the totals add up the same way.
struct YearBonusResult {
    bool present = false;                                ///< a bonus amount was given and read
    bool computed = false;                               ///< its tax by the treatment used holds
    BonusTreatment treatment = BonusTreatment::Separate; ///< the one used
    Cents amount = 0;                                    ///< the bonus read
    Cents tax = 0;                                       ///< by the treatment used
    Cents afterTax = 0;                                  ///< amount − tax
    /// On its own (2019 to 2027: schedule C by its twelfth; before 2019 the
    /// month's schedule after the wage's shortfall; for a non-resident the
    /// monthly table by its sixth, the tax six times that sixth's): the tax;
    /// nothing when the law has no such treatment that year or it was not
    /// calculated.
    std::optional<Cents> taxSeparate;
    /// With the income (2019 on): the year's withholding with the bonus in its
    /// month less the year's withholding without it.
    std::optional<Cents> taxCombined;
    /// The better of the two when both hold: the lower tax, or neither when equal.
    std::optional<BonusComparison> better;
    std::string taxText;         ///< FormatAmount(tax)
    std::string taxSeparateText; ///< empty when nothing
    std::string taxCombinedText; ///< empty when nothing
    std::string afterTaxText;    ///< bonus − tax
    /// Taxed on its own: the amount taxed (before 2019 less the wage's
    /// shortfall), its rate and quick deduction; empty texts otherwise.
    Cents taxable = 0;
    std::string taxableText, rateText, quickDeductionText;
    /// Only when the bonus is taxed on its own: it lies in a blind zone of
    /// the schedule its twelfth is looked up in (checked, before 2019, on the
    /// bonus less the wage's shortfall, as the wage-and-bonus panel checks
    /// it), and the zone's text, worded as the bonus panels word theirs.
    bool blindZone = false;
    std::string blindZoneText;
    std::string working; ///< 计算过程 of the bonus's tax by the treatment used
};

/// What a tax year gives back.
struct TaxYearResult {
    int year = FirstTaxYear;
    Residence residence = Residence::Resident; ///< as given
    bool cumulative = false;        ///< the months withheld cumulatively (a resident from 2019)
    bool taxFreeAllowances = false; ///< as given
    /// Once complete: the tax-free allowances of the year (for the settlement).
    Cents totalAllowances = 0;
    /// The periods of the law the months fall in (a year can hold two: 2008,
    /// 2011, 2018); month m's is periods[m − 1].
    std::array<const WageLawPeriod *, YearMonths> periods{};
    std::array<YearMonthResult, YearMonths> months;
    YearBonusResult bonus;
    /// Texts refused, in reading order (month by month, columns left to right,
    /// then the bonus). Refused texts are never read as zero.
    std::vector<YearRefusal> refusals;
    bool complete = false; ///< every month and the bonus calculated: the totals hold
    /// The year's totals (0 and empty texts unless complete), each the sum of
    /// the figures shown. The twelve months: the wages, the insurance, the
    /// withheld and the after-tax columns. With the bonus's row, whichever way
    /// it is taxed (the table's totals row): the income (wages and bonus), the
    /// whole tax and the year's after-tax income, so that income − insurance
    /// − tax = after-tax income and the two treatments compare.
    Cents totalWage = 0, totalInsurance = 0, totalWithheld = 0, totalAfterTax = 0;
    Cents totalIncome = 0, totalTax = 0, yearAfterTax = 0;
    std::string totalWageText, totalInsuranceText, totalWithheldText, totalAfterTaxText;
    std::string totalIncomeText, totalTaxText, yearAfterTaxText;
    /// 计算过程 of the totals row: how the income, the tax and the after-tax
    /// income of the year add up (with a bonus, its part in each).
    std::string totalsWorking;
    /// The red text of the window: the first refusal's message, else the
    /// blind-zone warning of the bonus, else empty.
    std::string message;
};

/// Calculates a year from its texts.
TaxYearResult CalculateTaxYear(const TaxYearInput &input);

/// A year kept for editing: the window's model. Each change reads only the
/// text changed and calculates again; the result is always the one
/// CalculateTaxYear gives for Input().
class YearWithholding
{
public:
    explicit YearWithholding(TaxYearInput input = {});

    const TaxYearInput &Input() const { return m_input; }
    const TaxYearResult &Result() const { return m_result; }

    /// Replaces the text of `month` (1 to 12) in `column` (Wage to Other).
    void SetCell(int month, YearField column, std::string text);
    /// Replaces the bonus's amount text, its month and its treatment.
    void SetBonus(std::string text, int month, BonusTreatment treatment);
    /// Replaces everything but the cells and the bonus.
    void SetYear(int year, ThresholdKind kind, bool firstJob, bool lowIncomeLastYear);
    /// Replaces the residence and the choice of the tax-free allowances.
    void SetResidence(Residence residence, bool taxFreeAllowances);
    /// Replaces the text of `month`'s allowance of `kind`.
    void SetAllowance(int month, AllowanceKind kind, std::string text);
    void SetDecimalSeparator(std::string separator);
    void SetGroupSeparator(std::string separator);
    /// Replaces everything.
    void SetInput(TaxYearInput input);

private:
    struct Cell {
        bool read = false; ///< the text is an amount in range
        bool empty = true; ///< the text is empty (after trimming)
        Cents value = 0;
        std::string_view message; ///< why it was refused
    };
    /// An amount's cell read from its text: nothing when unused or empty; an
    /// amount; or the refusal of its text, or `negative` for one below 0.
    Cell ReadAmount(std::string_view raw, bool used, std::string_view negative) const;
    void ReadCell(int month, int column);
    void ReadAllowance(int month, int kind);
    void ReadBonus();
    void Calculate();

    TaxYearInput m_input;
    std::array<std::array<Cell, YearColumns>, YearMonths> m_cells{};
    std::array<std::array<Cell, AllowanceKinds>, YearMonths> m_allowances{};
    Cell m_bonus;
    TaxYearResult m_result;
};

/// One month's amounts as read, in whole cents.
struct YearMonthAmounts {
    bool employed = false; ///< a wage was given (0: employed without pay)
    Cents wage = 0, insurance = 0, special = 0, other = 0;
    Cents exempt = 0; ///< the month's tax-free allowances (a foreigner's, 财税〔2018〕164号)
};

/// The year to date of cumulative withholding (公告2018年第61号): what the
/// next month is cumulated onto. The year's calculation and the payroll
/// register both cumulate month by month with CumulateMonth, so that one
/// rule gives the figures of each.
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

/// Cumulates `month` (1 to 12) of `year` (2019 on) onto `totals` and gives
/// its figures: the year to date less the deduction (from July 2020 with
/// `firstJob` the month's deduction times the month, 公告2020年第13号; from
/// 2021 with `lowIncomeLastYear` at least 60000, 公告2020年第19号), taxed on
/// the annual table, less what was withheld before, never below 0. `bonus`
/// (0 for none) is added to the month's income. A month not employed and
/// without a bonus leaves `totals` as they are and gives empty figures.
YearMonthFigures CumulateMonth(CumulativeTotals &totals, int year, int month,
                               const YearMonthAmounts &amounts, bool firstJob,
                               bool lowIncomeLastYear, Cents bonus = 0);

/// A month before 2019 (to 2018-12) on its own: wage − insurance − the
/// deduction of its period (`kind`'s), taxed on its period's monthly schedule.
YearMonthFigures MonthOnItsOwn(int year, int month, ThresholdKind kind, Cents wage,
                               Cents insurance);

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

/// Why the choice of a non-resident's year is refused in `year` (before 2019).
std::string NonResidentRefusal(int year);
/// Why the choice of the tax-free allowances is refused in `year`.
std::string AllowancesRefusal(int year);
/// Why a special additional deduction is refused beside the allowances.
inline constexpr std::string_view AllowancesExcludeSpecial = QH_TR(
        "TaxYear",
        "已选择外籍个人住房补贴、语言训练费、子女教育费免税，本年度不得同时享受专项附加扣除");
/// Why a month's allowances are refused when they pass its wage.
inline constexpr std::string_view AllowancesPassWage
        = QH_TR("TaxYear", "免税津补贴合计不能大于当月税前工资");

} // namespace qinghe
