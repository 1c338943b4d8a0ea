#include "core/taxyear/YearEngine.h"

#include "core/law/CentsMath.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/WorkingText.h"
#include "core/taxyear/YearFile.h"
#include "core/taxyear/YearWorking.h"
#include "core/text/Text.h"

#include <algorithm>
#include <utility>

namespace qinghe {

using namespace working;

// ---- The arithmetic of a month ----

namespace {

// The tax of `f`'s taxable income on `schedule`, when there is any.
void TaxOnSchedule(YearMonthFigures &f, const TaxSchedule &schedule)
{
    f.taxed = f.taxableIncome > 0;
    if (!f.taxed)
        return;
    const TaxBracket &row = FindRowOfCents(schedule, f.taxableIncome);
    f.rate = row.rate;
    f.quickDeduction = LawCents(row.quickDeduction);
    f.tax = RowTax(row, f.taxableIncome);
}

// A month on its own: before 2019 wage − insurance − the deduction, for a
// non-resident from 2019 wage − the deduction alone (`insuranceDeducted`
// false), on the month's schedule; the tax-free allowances off the wage first.
YearMonthFigures MonthOnSchedule(const YearMonthAmounts &a, Cents deduction,
                                 const TaxSchedule &schedule, bool insuranceDeducted)
{
    YearMonthFigures f;
    f.employed = true;
    f.income = a.wage;
    f.exempt = a.exempt;
    f.deduction = deduction;
    f.insurance = insuranceDeducted ? a.insurance : 0;
    f.taxableIncome = a.wage - a.exempt - f.insurance - deduction;
    TaxOnSchedule(f, schedule);
    f.withheld = f.tax;
    f.afterTax = a.wage - a.insurance - f.tax;
    return f;
}

// Cumulates `month` of `year` (2019 on) onto `totals` and gives its figures:
// the year to date less the deduction (from July 2020 with `firstJob` the
// month's deduction times the month, 公告2020年第13号; from 2021 with
// `lowIncome` at least 60000, 公告2020年第19号), taxed on the annual table,
// less what was withheld before, never below 0. `bonus` (0 for none) is
// wages of the month. A month not employed and without a bonus leaves
// `totals` as they are and gives empty figures.
YearMonthFigures CumulateMonth(CumulativeTotals &totals, int year, int month,
                               const YearMonthAmounts &a, bool firstJob, bool lowIncome,
                               Cents bonus)
{
    YearMonthFigures f;
    f.employed = a.employed;
    const bool bonusHere = bonus > 0;
    const Cents monthly = LawCents(WageLawOn({year, month, 1}).residentDeduction);
    if (a.employed) {
        totals.income += a.wage;
        totals.exempt += a.exempt;
        totals.deduction += monthly;
        totals.insurance += a.insurance;
        totals.special += a.special;
        totals.other += a.other;
    }
    if (!a.employed && !bonusHere)
        return f;
    totals.income += bonus;
    Cents deduction = totals.deduction;
    if (firstJob && FirstJobRuleFrom <= LawDate{year, month, 1})
        deduction = monthly * month;
    if (lowIncome && LowIncomeRuleExists(year))
        deduction = std::max(deduction, LawCents(LowIncomeDeduction));
    f.income = totals.income;
    f.exempt = totals.exempt;
    f.deduction = deduction;
    f.insurance = totals.insurance;
    f.special = totals.special;
    f.other = totals.other;
    f.taxableIncome = f.income - (f.exempt + deduction + f.insurance + f.special + f.other);
    TaxOnSchedule(f, AnnualSchedule);
    f.withheldBefore = totals.withheld;
    f.withheld = std::max<Cents>(0, f.tax - totals.withheld);
    totals.withheld += f.withheld;
    f.bonus = bonus;
    f.afterTax = (a.employed ? a.wage - a.insurance : 0) + bonus - f.withheld;
    return f;
}

using Amounts = std::array<YearMonthAmounts, YearMonths>;

// Cumulative withholding over months 1 to `last` from `start` (公告2018年第
// 61号), the bonus (0 for none) wages of `bonusMonth`.
struct Pass {
    std::array<YearMonthFigures, YearMonths> months{};
    Cents withheld = 0; ///< over months 1 to `last`, the totals carried included
};

Pass Cumulate(const YearCase &in, const CumulativeTotals &start, const Amounts &amounts, int last,
              Cents bonus, int bonusMonth)
{
    Pass pass;
    CumulativeTotals totals = start;
    for (int month = 1; month <= last; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        pass.months[k] = CumulateMonth(totals, in.year, month, amounts[k], in.firstJob,
                                       in.lowIncomeLastYear, month == bonusMonth ? bonus : 0);
    }
    pass.withheld = totals.withheld;
    return pass;
}

double Yuan(Cents cents)
{
    return static_cast<double>(cents) / 100;
}

// The order refusals are read in: the year's choices, the carried totals,
// the months with their fields left to right, then the bonus.
int RefusalRank(const YearRefusal &refusal)
{
    if (refusal.month == 0 && IsYearChoice(refusal.field))
        return 0;
    if (refusal.month == 0 && IsCarriedField(refusal.field))
        return 100 + static_cast<int>(refusal.field);
    if (refusal.month == 0)
        return 10000;
    int column = static_cast<int>(refusal.field);
    if (IsAllowanceField(refusal.field))
        column = YearColumns + static_cast<int>(refusal.field)
                - static_cast<int>(YearField::Housing);
    return 1000 + refusal.month * 20 + column;
}

// ---- The steps of a year ----

// What the steps of a year's calculation hand on to each other.
struct YearSteps {
    const YearCase &in;
    const YearOptions &options;
    TaxYearResult &r;
    bool cumulative = false;
    bool nonResident = false; ///< a non-resident's year under the law of 2019 on
    int bonusMonth = YearMonths;
    Amounts amounts{};
    std::array<bool, YearMonths> refused{};
    bool bonusRead = false;
    std::array<YearMonthFigures, YearMonths> shown{};
    std::array<bool, YearMonths> computed{};
    bool allMonths = true;
    bool choiceRefused = false; ///< the residence, the allowances or the carried totals refused
    /// From 2019: the first month not calculated (the months after it cannot
    /// be cumulated).
    int firstUncomputed = YearMonths + 1;
    int bonusStops = 0; ///< a bonus taxed with the income, not read: its month
    /// From 2019: the totals the first month here is cumulated onto.
    CumulativeTotals start{};
    /// From 2019: the year withheld without the bonus and with it in its month.
    Pass without{}, with{};
    bool combinedPass = false; ///< `with` holds

    bool Combined() const { return r.bonus.treatment == BonusTreatment::Combined; }
    void Refuse(int month, YearField field, text::Text message)
    {
        r.refusals.push_back({month, field, std::move(message), true});
    }
};

// The year's choices the law of the year does not have refuse every month.
void Choices(YearSteps &s)
{
    const YearLaw law = LawOfYear(s.in.year);
    if (s.in.residence == Residence::NonResident && !law.nonResident)
        s.Refuse(0, YearField::Residence, NonResidentRefusal(s.in.year));
    if (s.in.taxFreeAllowances && !AllowanceLawOf(s.in.year).exempt)
        s.Refuse(0, YearField::Allowances, AllowancesRefusal(s.in.year));
}

// The totals carried from before, held against what the months before the
// first month here can hold: each refusal stops every month.
void Carried(YearSteps &s)
{
    const YearCase &in = s.in;
    const CumulativeTotals &c = in.carried;
    const int through = in.carriedThrough;
    // The first total carried, which a refusal of them all names.
    std::optional<YearField> given;
    for (int k = CarriedFields - 1; k >= 0; --k) {
        if (CarriedTotal(c, CarriedField(k)) != 0)
            given = CarriedField(k);
    }
    // Nothing carried: a month to start from counts only where months cumulate.
    if (!given && (through == 0 || !s.cumulative))
        return;
    const YearField named = given.value_or(YearField::CarriedIncome);
    const auto refuse
            = [&s](YearField field, text::Text message) { s.Refuse(0, field, std::move(message)); };
    const int firstYear = RuleFrom(YearRule::Cumulative).year;
    if (s.nonResident) {
        refuse(named, QH_TR("TaxYear", "非居民个人按月计税，没有上月累计数"));
        return;
    }
    if (!s.cumulative) {
        refuse(named,
               text::Format(QH_TR("TaxYear", "上月累计数用于%1年起的累计预扣法，%2年各月分别计税"),
                            {std::to_string(firstYear), std::to_string(in.year)}));
        return;
    }
    if (through < 0 || through >= YearMonths) {
        refuse(YearField::CarriedIncome, QH_TR("TaxYear", "上月累计数须截至1月至11月中的一个月"));
        return;
    }
    if (through == 0) {
        refuse(named, QH_TR("TaxYear", "1月之前本年没有月份，1月不能有上月累计数"));
        return;
    }
    const Cents monthly = LawCents(WageLawOn({in.year, through, 1}).residentDeduction);
    const Cents most = monthly * through;
    const bool lowIncome = in.lowIncomeLastYear && LowIncomeRuleExists(in.year);
    const Cents lowIncomeDeduction = LawCents(LowIncomeDeduction);
    const std::string months = std::to_string(through);
    if (c.income > 0 && c.deduction == 0)
        refuse(YearField::CarriedDeduction,
               QH_TR("TaxYear", "有上月累计收入，须有上月累计减除费用（任职的每月都有减除费用）"));
    else if (lowIncome && c.deduction != lowIncomeDeduction && c.deduction > most)
        refuse(YearField::CarriedDeduction,
               text::Format(QH_TR("TaxYear",
                                  "上月累计减除费用超过%1个月的减除费用，按上年收入不超过%2的规定"
                                  "应为%3"),
                            {months, YuanInWords(LowIncomeDeduction),
                             FormatCents(lowIncomeDeduction, s.options.decimalSeparator)}));
    else if (!(lowIncome && c.deduction == lowIncomeDeduction) && c.deduction > most)
        refuse(YearField::CarriedDeduction,
               LowIncomeRuleExists(in.year)
                       ? text::Format(QH_TR("TaxYear",
                                            "上月累计减除费用超过%1个月的减除费用%2（上年收入不超过"
                                            "%3的，请选择该项）"),
                                      {months, FormatCents(most, s.options.decimalSeparator),
                                       YuanInWords(LowIncomeDeduction)})
                       : text::Format(QH_TR("TaxYear", "上月累计减除费用超过%1个月的减除费用%2"),
                                      {months, FormatCents(most, s.options.decimalSeparator)}));
    else if (!(lowIncome && c.deduction == lowIncomeDeduction) && c.deduction % monthly != 0)
        refuse(YearField::CarriedDeduction,
               text::Format(QH_TR("TaxYear", "上月累计减除费用应为每月减除费用%1的整数倍"),
                            {FormatCents(monthly, s.options.decimalSeparator)}));
    if (c.withheld > 0 && c.income == 0)
        refuse(YearField::CarriedWithheld,
               QH_TR("TaxYear", "没有上月累计收入，不能有上月累计已预扣预缴税额"));
    if (c.exempt > 0 && !in.taxFreeAllowances)
        refuse(YearField::CarriedExempt,
               QH_TR("TaxYear", "未选择外籍个人津补贴免税，不能有上月累计免税收入"));
    else if (c.exempt > c.income)
        refuse(YearField::CarriedExempt, QH_TR("TaxYear", "上月累计免税收入不能大于上月累计收入"));
    if (c.special > 0 && in.taxFreeAllowances && AllowanceLawOf(in.year).choice)
        refuse(YearField::CarriedSpecial, AllowancesExcludeSpecial);
    s.start = c;
    // The months counted, as the year's own counting would have them: the
    // 60000 rule takes the larger of the two month by month.
    s.start.deduction = std::min(c.deduction, most);
    s.r.carriedThrough = through;
    s.r.carried = c;
    s.r.carriedAfterTax = c.income - c.insurance - c.withheld;
}

// Each month's amounts, and the rules the law holds them to: months already
// in the carried totals, the allowances beside the special deductions and
// against the wage.
void Months(YearSteps &s)
{
    const YearCase &in = s.in;
    for (const YearRefusal &refusal : in.refusals) {
        if (refusal.month >= 1 && refusal.month <= YearMonths)
            s.refused[static_cast<std::size_t>(refusal.month - 1)] = true;
    }
    const bool choice = AllowanceLawOf(in.year).choice;
    for (int month = 1; month <= YearMonths; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        s.r.periods[k] = &WageLawOn({in.year, month, 1});
        if (s.refused[k])
            continue;
        YearMonthAmounts a = in.months[k];
        if (a.employed && month <= s.r.carriedThrough) {
            s.Refuse(month, YearField::Wage,
                     text::Format(QH_TR("TaxYear", "上月累计数已包括%1月，本月不再填写"),
                                  {std::to_string(month)}));
            s.refused[k] = true;
            continue;
        }
        if (a.special > 0 && in.taxFreeAllowances && choice) {
            s.Refuse(month, YearField::Special, AllowancesExcludeSpecial);
            s.refused[k] = true;
            continue;
        }
        if (in.taxFreeAllowances && !s.choiceRefused) {
            // Together no more than the month's wage.
            Cents exempt = 0;
            for (int kind = 0; kind < AllowanceKinds && !s.refused[k]; ++kind) {
                exempt += in.allowances[k][static_cast<std::size_t>(kind)];
                if (exempt > (a.employed ? a.wage : 0)) {
                    s.Refuse(month, AllowanceField(static_cast<AllowanceKind>(kind)),
                             AllowancesPassWage);
                    s.refused[k] = true;
                }
            }
            a.exempt = exempt;
        }
        if (!s.refused[k])
            s.amounts[k] = a;
    }
    if (s.choiceRefused)
        s.refused.fill(true);
}

// From 2019: the months cumulated up to the first one refused, from the
// totals carried. Taxed with the income, the bonus is wages of its month:
// its month's row and the ones after show the figures with it.
void CumulativeMonths(YearSteps &s)
{
    YearBonusResult &b = s.r.bonus;
    int firstRefused = YearMonths + 1;
    for (int month = 1; month <= YearMonths; ++month) {
        if (s.refused[static_cast<std::size_t>(month - 1)]) {
            firstRefused = month;
            break;
        }
    }
    const bool combinedAllowed = BonusTreatmentAllowed(s.in.year, BonusTreatment::Combined);
    if (s.Combined() && s.in.bonusGiven && !s.bonusRead && s.bonusMonth < firstRefused) {
        firstRefused = s.bonusMonth;
        s.bonusStops = s.bonusMonth;
    }
    const int last = std::min(firstRefused - 1, s.options.lastMonth);
    s.without = Cumulate(s.in, s.start, s.amounts, last, 0, s.bonusMonth);
    if (b.present && combinedAllowed && s.bonusMonth <= last) {
        s.with = Cumulate(s.in, s.start, s.amounts, last, b.amount, s.bonusMonth);
        s.combinedPass = true;
        const auto k = static_cast<std::size_t>(s.bonusMonth - 1);
        b.taxCombined = s.with.months[k].withheld - s.without.months[k].withheld;
    }
    const Pass &shown = s.Combined() && s.combinedPass ? s.with : s.without;
    for (int month = 1; month <= last; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        s.shown[k] = shown.months[k];
        s.computed[k] = true;
    }
    s.allMonths = last == YearMonths;
    s.firstUncomputed = firstRefused;
    if (b.present && s.allMonths && s.combinedPass)
        b.yearTaxCombined = s.with.withheld;
}

// Before 2019, and a non-resident's year: each month on its own under the
// law of its period.
void MonthsOnTheirOwn(YearSteps &s)
{
    for (int month = 1; month <= YearMonths; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        if (s.refused[k] || month > s.options.lastMonth) {
            s.allMonths = false;
            continue;
        }
        s.computed[k] = true;
        if (!s.amounts[k].employed)
            continue;
        if (s.nonResident) {
            // 主席令第9号 第六条: the month's income less 5000, nothing else.
            const NonResidentLawPeriod &law = NonResidentLawOf(s.in.year);
            s.shown[k] = MonthOnSchedule(s.amounts[k], LawCents(law.monthlyDeduction), *law.monthly,
                                         false);
            continue;
        }
        const WageLawPeriod &law = *s.r.periods[k];
        const double deduction = s.in.thresholdKind == ThresholdKind::Foreign
                ? law.foreignDeduction
                : law.residentDeduction;
        s.shown[k] = MonthOnSchedule(s.amounts[k], LawCents(deduction), *law.monthly, true);
    }
}

// A non-resident's bonus of several months paid at once (财政部 税务总局公告
// 2019年第35号 第三条 (二)): on its own, nothing deducted, its sixth picking
// the row of the monthly table, the tax six times that sixth's.
void BonusOfSeveralMonths(const BonusCase &c, const YearOptions &options, YearBonusResult &b)
{
    const NonResidentLawPeriod &law = NonResidentLawOf(c.year);
    const TaxBracket &row = FindRowOfCents(*law.monthly, c.bonus, law.bonusMonths);
    const Cents tax = NonResidentBonusTax(c.bonus, c.year);
    b.taxSeparate = tax;
    b.taxable = c.bonus;
    if (!options.texts)
        return;
    const std::string &sep = options.decimalSeparator;
    b.taxableText = FormatCents(b.taxable, sep);
    b.rateText = FormatRate(row.rate, sep);
    b.quickDeductionText = FormatCents(LawCents(row.quickDeduction), sep);
    const std::string months = std::to_string(law.bonusMonths);
    WorkingText w{sep, {}};
    const std::string amount = w.Amount(c.bonus), rate = w.Rate(row.rate),
                      quick = w.Amount(LawCents(row.quickDeduction));
    w.Line(QH_TR("TaxYear",
                 "数月奖金 %1 ÷ %2 = %3，适用税率 %4，速算扣除数 "
                 "%5（非居民个人，按%6个月分摊，不减除费用）"),
           {amount, months, w.Amount(ShareOfCents(c.bonus, {1, law.bonusMonths})), rate, quick,
            months})
            .Line(QH_TR("TaxYear", "(数月奖金 %1 ÷ %2 × %3 − %4) × %5 = 应纳税额 %6"),
                  {amount, months, rate, quick, months, w.Amount(tax)});
    b.working = w.Text();
}

// The bonus's tax by the treatment used, the year's tax by each, the better
// one, the blind zone and the working.
void BonusFigures(YearSteps &s)
{
    YearBonusResult &b = s.r.bonus;
    if (!b.present)
        return;
    const std::string &sep = s.options.decimalSeparator;
    const std::optional<Cents> &tax = s.Combined() ? b.taxCombined : b.taxSeparate;
    if (tax) {
        b.computed = true;
        b.tax = *tax;
        b.afterTax = b.amount - b.tax;
        b.inMonth = s.Combined();
    }
    if (b.taxSeparate && s.allMonths) {
        // The months without the bonus (from the totals carried), and the bonus.
        Cents months = s.without.withheld;
        if (!s.cumulative) {
            for (const YearMonthFigures &f : s.shown)
                months += f.withheld;
        }
        b.yearTaxSeparate = months + *b.taxSeparate;
    }
    if (b.yearTaxSeparate && b.yearTaxCombined)
        b.better = *b.yearTaxCombined < *b.yearTaxSeparate ? BonusComparison::Combined
                : *b.yearTaxSeparate < *b.yearTaxCombined  ? BonusComparison::Separate
                                                           : BonusComparison::Equal;
    if (s.Combined())
        b.blindZone = false, b.blindZoneText = {};
    if (!s.options.texts)
        return;
    if (b.computed) {
        b.taxText = FormatCents(b.tax, sep);
        b.afterTaxText = FormatCents(b.afterTax, sep);
    }
    if (b.taxSeparate)
        b.taxSeparateText = FormatCents(*b.taxSeparate, sep);
    if (b.taxCombined)
        b.taxCombinedText = FormatCents(*b.taxCombined, sep);
    if (b.yearTaxSeparate)
        b.yearTaxSeparateText = FormatCents(*b.yearTaxSeparate, sep);
    if (b.yearTaxCombined)
        b.yearTaxCombinedText = FormatCents(*b.yearTaxCombined, sep);
    if (s.Combined()) {
        b.taxableText.clear(), b.rateText.clear(), b.quickDeductionText.clear();
        b.working = {};
        if (b.taxCombined) {
            const auto k = static_cast<std::size_t>(s.bonusMonth - 1);
            const YearMonthFigures &with = s.with.months[k], &without = s.without.months[k];
            const text::Text month = MonthName(s.bonusMonth);
            WorkingText w{sep, {}};
            w.Line(QH_TR("TaxYear", "年终奖 %1 并入%2收入，%2起各月的累计数含年终奖"),
                   {w.Amount(b.amount), month})
                    .Line(QH_TR("TaxYear",
                                "%1应预扣（含年终奖） %2 − %1应预扣（不含年终奖） %3 = "
                                "年终奖使%1多预扣 %4"),
                          {month, w.Amount(with.withheld), w.Amount(without.withheld),
                           w.Amount(*b.taxCombined)})
                    .Line(QH_TR("TaxYear", "年终奖的税款含在%1的预扣税额中"), {month});
            if (b.yearTaxCombined && b.yearTaxSeparate)
                w.Line(QH_TR("TaxYear", "全年应纳税额：并入综合所得 %1，单独计税 %2"),
                       {w.Amount(*b.yearTaxCombined), w.Amount(*b.yearTaxSeparate)});
            b.working = w.Text();
        }
    } else if (b.yearTaxCombined && b.yearTaxSeparate) {
        WorkingText w{sep, {}};
        w.Line(b.working);
        w.Line(QH_TR("TaxYear", "全年应纳税额：单独计税 %1，并入综合所得 %2"),
               {w.Amount(*b.yearTaxSeparate), w.Amount(*b.yearTaxCombined)});
        b.working = w.Text();
    }
}

} // namespace

YearBonusResult BonusOnItsOwn(const BonusCase &c, const YearOptions &options)
{
    YearBonusResult b;
    b.present = c.bonus > 0;
    b.amount = c.bonus;
    b.month = std::clamp(c.month, 1, YearMonths);
    b.treatment = BonusTreatment::Separate;
    if (!b.present)
        return b;
    if (TaxedAsNonResident(c.residence, c.year)) {
        BonusOfSeveralMonths(c, options, b);
    } else {
        if (!BonusTreatmentAllowed(c.year, BonusTreatment::Separate))
            return b;
        const WageLawPeriod &law = WageLawOn({c.year, b.month, 1});
        const bool shortfallReduces = BonusLawOn({c.year, b.month, 1}).shortfallReduces;
        Cents shortfall = 0;
        if (shortfallReduces) {
            const Cents deduction
                    = LawCents(c.thresholdKind == ThresholdKind::Foreign ? law.foreignDeduction
                                                                         : law.residentDeduction);
            const YearMonthAmounts &a = c.wageMonth;
            const Cents wageLessInsurance = a.employed ? a.wage - a.insurance : 0;
            shortfall = wageLessInsurance >= deduction ? 0 : deduction - wageLessInsurance;
        }
        const Cents taxable = c.bonus - shortfall;
        const TaxBracket &row = FindRowOfCents(*law.monthly, taxable, YearMonths);
        const Cents tax = taxable > 0 ? RowTax(row, taxable) : 0;
        b.taxSeparate = tax;
        b.taxable = std::max<Cents>(taxable, 0);
        if (const BlindZone *zone = FindBlindZone(*law.monthly, Yuan(taxable))) {
            b.blindZone = true;
            b.blindZoneText = zone->text;
        }
        if (options.texts) {
            const std::string &sep = options.decimalSeparator;
            b.taxableText = FormatCents(b.taxable, sep);
            b.rateText = FormatRate(taxable > 0 ? row.rate : 0, sep);
            b.quickDeductionText = FormatCents(taxable > 0 ? LawCents(row.quickDeduction) : 0, sep);
            WorkingText w{sep, {}};
            if (shortfallReduces && taxable != c.bonus)
                w.Line(QH_TR("TaxYear", "年终奖 %1 − 当月工资低于减除费用的差额 %2 = 计税奖金 %3"),
                       {w.Amount(c.bonus), w.Amount(shortfall), w.Amount(taxable)});
            else if (shortfallReduces)
                w.Line(QH_TR("TaxYear", "年终奖 %1 = 计税奖金 %2"),
                       {w.Amount(c.bonus), w.Amount(taxable)});
            if (taxable > 0)
                SeparateBonusWorking(w, shortfallReduces, taxable, row, tax);
            else
                w.Line(QH_TR("TaxYear", "计税奖金不大于0，应纳税额 %1"), {w.Amount(0)});
            b.working = w.Text();
        }
    }
    b.computed = true;
    b.tax = *b.taxSeparate;
    b.afterTax = b.amount - b.tax;
    if (options.texts) {
        b.taxText = FormatCents(b.tax, options.decimalSeparator);
        b.afterTaxText = FormatCents(b.afterTax, options.decimalSeparator);
        b.taxSeparateText = b.taxText;
    }
    return b;
}

namespace {

// The bonus on its own, as its year has it: after its month's wage's
// shortfall before 2019, which a month refused leaves unknown.
void SeparateBonus(YearSteps &s)
{
    YearBonusResult &b = s.r.bonus;
    if (!b.present || s.choiceRefused)
        return;
    const auto k = static_cast<std::size_t>(s.bonusMonth - 1);
    if (BonusLawOn({s.in.year, s.bonusMonth, 1}).shortfallReduces && s.refused[k] && !s.nonResident)
        return;
    BonusCase c;
    c.year = s.in.year;
    c.residence = s.in.residence;
    c.thresholdKind = s.in.thresholdKind;
    c.bonus = b.amount;
    c.month = s.bonusMonth;
    c.wageMonth = s.amounts[k];
    const YearBonusResult alone = BonusOnItsOwn(c, s.options);
    if (!alone.taxSeparate)
        return;
    b.taxSeparate = alone.taxSeparate;
    b.taxable = alone.taxable;
    b.taxableText = alone.taxableText;
    b.rateText = alone.rateText;
    b.quickDeductionText = alone.quickDeductionText;
    b.blindZone = alone.blindZone;
    b.blindZoneText = alone.blindZoneText;
    b.working = alone.working;
}

// Each month's texts: its figures and working, or why it has none.
void MonthTexts(YearSteps &s)
{
    const YearCase &in = s.in;
    const std::string &sep = s.options.decimalSeparator;
    const bool lowIncome = in.lowIncomeLastYear && LowIncomeRuleExists(in.year);
    const YearBonusResult &b = s.r.bonus;
    for (int month = 1; month <= YearMonths; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        YearMonthResult &m = s.r.months[k];
        m.month = month;
        m.computed = s.computed[k];
        m.carried = month <= s.r.carriedThrough;
        if (month > s.options.lastMonth)
            continue;
        if (!m.computed) {
            m.working = UncomputedWorking(s.r.refusals, month,
                                          s.cumulative ? s.firstUncomputed : month, s.bonusStops);
            continue;
        }
        const YearMonthFigures &f = s.shown[k];
        m.figures = f;
        if (!s.options.texts)
            continue;
        if (!f.employed && f.bonus == 0) {
            m.working = m.carried ? QH_TR("TaxYear", "已计入上月累计数")
                                  : QH_TR("TaxYear", "未任职，不计算");
            continue;
        }
        m.taxableIncome = FormatCents(f.taxed ? f.taxableIncome : 0, sep);
        m.rate = FormatRate(f.taxed ? f.rate : 0, sep);
        m.quickDeduction = FormatCents(f.taxed ? f.quickDeduction : 0, sep);
        m.withheld = FormatCents(f.withheld, sep);
        m.afterTax = FormatCents(f.afterTax, sep);
        if (s.cumulative) {
            CumulativeNotes notes;
            notes.fromJanuary = in.firstJob && FirstJobRuleFrom <= LawDate{in.year, month, 1};
            notes.lowIncome = lowIncome;
            notes.allowances = in.taxFreeAllowances;
            if (s.r.carriedThrough > 0 && month == s.r.carriedThrough + 1)
                notes.carriedFrom = &s.r;
            if (b.inMonth && month >= s.bonusMonth) {
                notes.bonusMonth = s.bonusMonth;
                notes.bonus = b.amount;
                notes.bonusAdds = b.tax;
            }
            m.working = CumulativeWorking(f, notes, sep, month);
        } else {
            m.working = MonthlyWorking(f, in.taxFreeAllowances, s.nonResident, sep);
        }
    }
}

// The totals, once everything is calculated: each the sum of the figures
// shown, the totals carried counted as a row, the bonus's row counted where
// its figures are not already in its month's.
void Totals(YearSteps &s)
{
    TaxYearResult &r = s.r;
    const YearBonusResult &b = r.bonus;
    r.complete = s.allMonths && r.refusals.empty() && (!s.in.bonusGiven || b.computed);
    if (!r.complete)
        return;
    const CumulativeTotals &c = r.carried;
    r.totalWage = c.income;
    r.totalInsurance = c.insurance;
    r.totalAllowances = c.exempt;
    r.totalWithheld = c.withheld;
    r.totalAfterTax = r.carriedAfterTax;
    for (std::size_t k = 0; k < YearMonths; ++k) {
        if (s.amounts[k].employed) {
            r.totalWage += s.amounts[k].wage;
            r.totalInsurance += s.amounts[k].insurance;
            r.totalAllowances += s.amounts[k].exempt;
        }
        r.totalWithheld += s.shown[k].withheld;
        r.totalAfterTax += s.shown[k].afterTax;
    }
    r.totalIncome = r.totalWage + b.amount;
    r.totalTax = r.totalWithheld + (b.inMonth ? 0 : b.tax);
    r.yearAfterTax = r.totalAfterTax + (b.inMonth ? 0 : b.afterTax);
    if (!s.options.texts)
        return;
    const std::string &sep = s.options.decimalSeparator;
    r.totalWageText = FormatCents(r.totalWage, sep);
    r.totalIncomeText = FormatCents(r.totalIncome, sep);
    r.totalInsuranceText = FormatCents(r.totalInsurance, sep);
    r.totalWithheldText = FormatCents(r.totalWithheld, sep);
    r.totalAfterTaxText = FormatCents(r.totalAfterTax, sep);
    r.yearAfterTaxText = FormatCents(r.yearAfterTax, sep);
    r.totalTaxText = FormatCents(r.totalTax, sep);

    WorkingText w{sep, {}};
    if (r.carriedThrough > 0)
        w.Line(QH_TR("TaxYear", "上月累计收入 %1 + %2月至12月工资 %3 = 工资 %4"),
               {w.Amount(c.income), std::to_string(r.carriedThrough + 1),
                w.Amount(r.totalWage - c.income), w.Amount(r.totalWage)})
                .Line(QH_TR("TaxYear", "上月累计已预扣 %1 + %2月至12月预扣 %3 = 预扣税额 %4"),
                      {w.Amount(c.withheld), std::to_string(r.carriedThrough + 1),
                       w.Amount(r.totalWithheld - c.withheld), w.Amount(r.totalWithheld)});
    if (s.in.bonusGiven) {
        w.Line(QH_TR("TaxYear", "工资 %1 + 年终奖 %2 = 全年收入 %3"),
               {w.Amount(r.totalWage), w.Amount(b.amount), w.Amount(r.totalIncome)});
        if (b.inMonth)
            w.Line(QH_TR("TaxYear", "各月预扣税额 %1（其中年终奖使%2多预扣 %3） = 全年应纳税额 %4"),
                   {w.Amount(r.totalWithheld), MonthName(b.month), w.Amount(b.tax),
                    w.Amount(r.totalTax)});
        else
            w.Line(QH_TR("TaxYear", "工资预扣税额 %1 + 年终奖应纳税额 %2 = 全年应纳税额 %3"),
                   {w.Amount(r.totalWithheld), w.Amount(b.tax), w.Amount(r.totalTax)});
    }
    w.Line(QH_TR("TaxYear", "全年收入 %1 − 五险一金 %2 − 全年应纳税额 %3 = 全年税后收入 %4"),
           {w.Amount(r.totalIncome), w.Amount(r.totalInsurance), w.Amount(r.totalTax),
            w.Amount(r.yearAfterTax)});
    for (const text::Text &notice : r.notices)
        w.Line(notice);
    r.totalsWorking = w.Text();
}

} // namespace

TaxYearResult CalculateYear(const YearCase &in, const YearOptions &options)
{
    TaxYearResult r;
    r.year = in.year;
    r.residence = in.residence;
    r.taxFreeAllowances = in.taxFreeAllowances;
    const YearLaw law = LawOfYear(in.year);
    const bool nonResident = TaxedAsNonResident(in.residence, in.year);
    YearSteps s{in, options, r};
    s.cumulative = law.cumulative && !nonResident;
    s.nonResident = nonResident;
    s.bonusMonth = std::clamp(in.bonusMonth, 1, YearMonths);
    r.cumulative = s.cumulative;

    // The policies the year takes as ended: their documents end before it
    // and no later one renews them (after the last document the law as
    // written applies).
    if (options.texts) {
        for (const EndedPolicy &policy : EndedPolicies(in.year)) {
            if ((policy.rule == YearRule::SeparateBonus || policy.rule == YearRule::Allowances)
                && policy.until < LawDate{in.year, 1, 1})
                r.notices.emplace_back(policy.text);
        }
    }
    Choices(s);
    s.choiceRefused = !r.refusals.empty();
    if (!s.choiceRefused)
        Carried(s);
    s.choiceRefused = !r.refusals.empty();
    for (const YearRefusal &refusal : in.refusals) {
        r.refusals.push_back(refusal);
        // A total carried that cannot be read leaves every month unknown.
        s.choiceRefused = s.choiceRefused || (refusal.month == 0 && IsCarriedField(refusal.field));
    }
    Months(s);

    YearBonusResult &b = r.bonus;
    s.bonusRead = in.bonusGiven && in.bonus > 0;
    for (const YearRefusal &refusal : in.refusals)
        s.bonusRead = s.bonusRead && refusal.field != YearField::Bonus;
    // A non-resident's bonus of several months is always taxed on its own.
    b.treatment = nonResident                                   ? BonusTreatment::Separate
            : BonusTreatmentAllowed(in.year, in.bonusTreatment) ? in.bonusTreatment
                                                                : DefaultBonusTreatment(in.year);
    b.month = s.bonusMonth;
    if (s.bonusRead && s.bonusMonth <= r.carriedThrough) {
        s.Refuse(0, YearField::Bonus,
                 text::Format(QH_TR("TaxYear", "年终奖在%1月发放，已在上月累计数之内"),
                              {std::to_string(s.bonusMonth)}));
        s.bonusRead = false;
    }
    b.present = s.bonusRead;
    b.amount = s.bonusRead ? in.bonus : 0;

    if (s.cumulative)
        CumulativeMonths(s);
    else
        MonthsOnTheirOwn(s);
    SeparateBonus(s);
    BonusFigures(s);
    std::stable_sort(r.refusals.begin(), r.refusals.end(),
                     [](const YearRefusal &a, const YearRefusal &b) {
                         return RefusalRank(a) < RefusalRank(b);
                     });
    MonthTexts(s);
    Totals(s);
    if (!r.refusals.empty())
        r.message = r.refusals.front().message;
    else if (b.blindZone)
        r.message = b.blindZoneText;
    return r;
}

Cents SeparateBonusTax(Cents bonus, int year)
{
    const TaxSchedule &schedule = *WageLawOn({year, 12, 1}).monthly;
    return RowTax(FindRowOfCents(schedule, bonus, YearMonths), bonus);
}

Cents NonResidentBonusTax(Cents bonus, int year)
{
    const NonResidentLawPeriod &law = NonResidentLawOf(year);
    const TaxBracket &row = FindRowOfCents(*law.monthly, bonus, law.bonusMonths);
    return ShareOfCents(bonus, ShareOf(row.rate)) - LawCents(row.quickDeduction) * law.bonusMonths;
}

Cents AnnualTableTax(Cents taxableIncome)
{
    if (!(taxableIncome > 0))
        return 0;
    return RowTax(FindRowOfCents(AnnualSchedule, taxableIncome), taxableIncome);
}

} // namespace qinghe
