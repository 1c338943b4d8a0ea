#include "core/taxyear/TaxYear.h"

#include "core/law/CentsMath.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/WorkingText.h"
#include "core/taxyear/YearFile.h"
#include "core/text/Language.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qinghe {

std::string_view YearFieldCaption(YearField field)
{
    switch (field) {
    case YearField::Wage:
        return QH_TR("TaxYear", "税前工资");
    case YearField::Insurance:
        return QH_TR("TaxYear", "五险一金");
    case YearField::Special:
        return QH_TR("TaxYear", "专项附加扣除");
    case YearField::Other:
        return QH_TR("TaxYear", "其他扣除");
    case YearField::Bonus:
        return QH_TR("TaxYear", "年终奖");
    case YearField::Housing:
        return AllowanceCaption(AllowanceKind::Housing);
    case YearField::Language:
        return AllowanceCaption(AllowanceKind::Language);
    case YearField::ChildEducation:
        return AllowanceCaption(AllowanceKind::ChildEducation);
    case YearField::Residence:
        return QH_TR("TaxYear", "非居民个人");
    case YearField::Allowances:
        return QH_TR("TaxYear", "外籍个人津补贴免税");
    }
    return {};
}

namespace {

int ClampMonth(int month)
{
    return std::clamp(month, 1, YearMonths);
}

} // namespace

bool YearFieldUsed(int year, YearField field)
{
    if (field == YearField::Special || field == YearField::Other)
        return LawOfYear(year).specialColumns;
    if (field == YearField::Housing || field == YearField::Language
        || field == YearField::ChildEducation)
        return AllowanceLawOf(year).exempt;
    return true;
}

bool YearFieldUsed(int year, Residence residence, YearField field)
{
    if (residence == Residence::NonResident && LawOfYear(year).nonResident
        && (field == YearField::Special || field == YearField::Other))
        return false;
    return YearFieldUsed(year, field);
}

std::string NonResidentRefusal(int year)
{
    return text::Format(
            QH_TR("TaxYear",
                  "居民个人与非居民个人自%1年起分别计税，%2年外籍人员请选择附加减除费用"),
            {std::to_string(NonResidentLaw.front().from.year), std::to_string(year)});
}

std::string AllowancesRefusal(int year)
{
    // The period that ends the allowances, `year` falling in it or after
    // it: they were tax-free to the day before it began.
    for (const AllowanceLawPeriod &period : AllowanceLaw) {
        if (!period.exempt && period.from.year <= year)
            return text::Format(
                    QH_TR("TaxYear",
                          "外籍个人住房补贴、语言训练费、子女教育费免税执行至%1年12月31日（%2），%"
                          "3年度请享受专项附加扣除"),
                    {std::to_string(period.from.year - 1), period.source, std::to_string(year)});
    }
    return text::Format(QH_TR("TaxYear", "外籍个人住房补贴、语言训练费、子女教育费%1年度不免税"),
                        {std::to_string(year)});
}

YearWithholding::YearWithholding(TaxYearInput input)
{
    SetInput(std::move(input));
}

void YearWithholding::SetInput(TaxYearInput input)
{
    m_input = std::move(input);
    for (int month = 1; month <= YearMonths; ++month) {
        for (int column = 0; column < YearColumns; ++column)
            ReadCell(month, column);
    }
    for (int month = 1; month <= YearMonths; ++month) {
        for (int kind = 0; kind < AllowanceKinds; ++kind)
            ReadAllowance(month, kind);
    }
    ReadBonus();
    Calculate();
}

void YearWithholding::SetResidence(Residence residence, bool taxFreeAllowances)
{
    TaxYearInput input = std::move(m_input);
    input.residence = residence;
    input.taxFreeAllowances = taxFreeAllowances;
    SetInput(std::move(input));
}

void YearWithholding::SetAllowance(int month, AllowanceKind kind, std::string text)
{
    const int k = static_cast<int>(kind);
    if (month < 1 || month > YearMonths || k < 0 || k >= AllowanceKinds)
        return;
    m_input.allowances[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(k)]
            = std::move(text);
    ReadAllowance(month, k);
    Calculate();
}

void YearWithholding::SetCell(int month, YearField column, std::string text)
{
    const int col = static_cast<int>(column);
    if (month < 1 || month > YearMonths || col < 0 || col >= YearColumns)
        return;
    m_input.cells[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(col)]
            = std::move(text);
    ReadCell(month, col);
    Calculate();
}

void YearWithholding::SetBonus(std::string text, int month, BonusTreatment treatment)
{
    m_input.bonus = std::move(text);
    m_input.bonusMonth = month;
    m_input.bonusTreatment = treatment;
    ReadBonus();
    Calculate();
}

void YearWithholding::SetYear(int year, ThresholdKind kind, bool firstJob, bool lowIncomeLastYear)
{
    const bool columnsChange = YearFieldUsed(year, YearField::Special)
            != YearFieldUsed(m_input.year, YearField::Special);
    const bool allowancesChange = YearFieldUsed(year, YearField::Housing)
            != YearFieldUsed(m_input.year, YearField::Housing);
    const bool choiceChanges = AllowanceLawOf(year).choice != AllowanceLawOf(m_input.year).choice
            || LawOfYear(year).nonResident != LawOfYear(m_input.year).nonResident;
    m_input.year = year;
    m_input.thresholdKind = kind;
    m_input.firstJob = firstJob;
    m_input.lowIncomeLastYear = lowIncomeLastYear;
    if (columnsChange || choiceChanges) {
        for (int month = 1; month <= YearMonths; ++month) {
            ReadCell(month, static_cast<int>(YearField::Special));
            ReadCell(month, static_cast<int>(YearField::Other));
        }
    }
    if (allowancesChange) {
        for (int month = 1; month <= YearMonths; ++month) {
            for (int k = 0; k < AllowanceKinds; ++k)
                ReadAllowance(month, k);
        }
    }
    Calculate();
}

void YearWithholding::SetDecimalSeparator(std::string separator)
{
    TaxYearInput input = std::move(m_input);
    input.decimalSeparator = std::move(separator);
    SetInput(std::move(input));
}

void YearWithholding::SetGroupSeparator(std::string separator)
{
    TaxYearInput input = std::move(m_input);
    input.groupSeparator = std::move(separator);
    SetInput(std::move(input));
}

YearWithholding::Cell YearWithholding::ReadAmount(std::string_view raw, bool used,
                                                  std::string_view negative) const
{
    Cell cell;
    const std::string text = TrimText(raw);
    if (!used || text.empty()) {
        cell.read = true;
        return cell;
    }
    cell.empty = false;
    const CentsReading amount
            = ParseGroupedCents(text, m_input.groupSeparator, m_input.decimalSeparator);
    if (amount.outcome != CentsReading::Read)
        cell.message = messages::CentsRefusal(amount.outcome);
    else if (amount.cents < 0)
        cell.message = negative;
    else {
        cell.read = true;
        cell.value = amount.cents;
    }
    return cell;
}

void YearWithholding::ReadCell(int month, int column)
{
    const auto m = static_cast<std::size_t>(month - 1);
    const auto c = static_cast<std::size_t>(column);
    const auto field = static_cast<YearField>(column);
    Cell &cell = m_cells[m][c];
    cell = ReadAmount(m_input.cells[m][c], YearFieldUsed(m_input.year, m_input.residence, field),
                      field == YearField::Wage                ? messages::WageNegative
                              : field == YearField::Insurance ? messages::InsuranceNegative
                                                              : messages::DeductionNegative);
    // The allowances are taken instead of the special additional deductions
    // for the whole year (财税〔2018〕164号 第七条).
    if (field == YearField::Special && cell.read && cell.value > 0 && m_input.taxFreeAllowances
        && AllowanceLawOf(m_input.year).choice) {
        cell.read = false;
        cell.value = 0;
        cell.message = AllowancesExcludeSpecial;
    }
}

void YearWithholding::ReadAllowance(int month, int kind)
{
    const auto m = static_cast<std::size_t>(month - 1);
    const auto k = static_cast<std::size_t>(kind);
    m_allowances[m][k]
            = ReadAmount(m_input.allowances[m][k], YearFieldUsed(m_input.year, YearField::Housing),
                         messages::DeductionNegative);
}

void YearWithholding::ReadBonus()
{
    m_bonus = Cell{};
    const std::string text = TrimText(m_input.bonus);
    if (text.empty()) {
        m_bonus.read = true;
        return;
    }
    m_bonus.empty = false;
    const CentsReading amount
            = ParseGroupedCents(text, m_input.groupSeparator, m_input.decimalSeparator);
    if (amount.outcome != CentsReading::Read)
        m_bonus.message = messages::CentsRefusal(amount.outcome);
    else if (!(amount.cents > 0))
        m_bonus.message = messages::IncomeNotPositive;
    else {
        m_bonus.read = true;
        m_bonus.value = amount.cents;
    }
}

namespace {

// A month on its own: before 2019 wage − insurance − the deduction, for a
// non-resident from 2019 wage − the deduction alone (`insuranceDeducted`
// false), on the month's schedule; the tax-free allowances off the wage first.
YearMonthFigures MonthOnSchedule(const YearMonthAmounts &a, Cents deduction,
                                 const TaxSchedule &schedule, bool insuranceDeducted = true)
{
    YearMonthFigures f;
    f.employed = true;
    f.income = a.wage;
    f.exempt = a.exempt;
    f.deduction = deduction;
    f.insurance = insuranceDeducted ? a.insurance : 0;
    f.taxableIncome = a.wage - a.exempt - f.insurance - deduction;
    f.taxed = f.taxableIncome > 0;
    if (f.taxed) {
        const TaxBracket &row = FindRowOfCents(schedule, f.taxableIncome);
        f.rate = row.rate;
        f.quickDeduction = LawCents(row.quickDeduction);
        f.tax = RowTax(row, f.taxableIncome);
    }
    f.withheld = f.tax;
    f.afterTax = a.wage - a.insurance - f.tax;
    return f;
}

} // namespace

YearMonthFigures CumulateMonth(CumulativeTotals &totals, int year, int month,
                               const YearMonthAmounts &a, bool firstJob, bool lowIncomeLastYear,
                               Cents bonus)
{
    YearMonthFigures f;
    f.employed = a.employed;
    const bool bonusHere = bonus > 0;
    const WageLawPeriod &law = WageLawOn({year, month, 1});
    const Cents monthly = LawCents(law.residentDeduction);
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
    Cents deduction = totals.deduction;
    if (firstJob && FirstJobRuleFrom <= LawDate{year, month, 1})
        deduction = monthly * month;
    if (lowIncomeLastYear && LowIncomeRuleExists(year))
        deduction = std::max(deduction, LawCents(LowIncomeDeduction));
    f.income = totals.income + (bonusHere ? bonus : 0);
    f.exempt = totals.exempt;
    f.deduction = deduction;
    f.insurance = totals.insurance;
    f.special = totals.special;
    f.other = totals.other;
    f.taxableIncome = f.income - (f.exempt + deduction + f.insurance + f.special + f.other);
    f.taxed = f.taxableIncome > 0;
    if (f.taxed) {
        const TaxBracket &row = FindRowOfCents(AnnualSchedule, f.taxableIncome);
        f.rate = row.rate;
        f.quickDeduction = LawCents(row.quickDeduction);
        f.tax = RowTax(row, f.taxableIncome);
    }
    f.withheldBefore = totals.withheld;
    f.withheld = std::max<Cents>(0, f.tax - totals.withheld);
    totals.withheld += f.withheld;
    if (bonusHere)
        totals.income += bonus;
    f.afterTax = (a.employed ? a.wage - a.insurance : 0) + bonus - f.withheld;
    return f;
}

YearMonthFigures MonthOnItsOwn(int year, int month, ThresholdKind kind, Cents wage, Cents insurance)
{
    // Wage − insurance − the deduction on the month's schedule.
    const WageLawPeriod &law = WageLawOn({year, month, 1});
    YearMonthAmounts a;
    a.employed = true;
    a.wage = wage;
    a.insurance = insurance;
    return MonthOnSchedule(
            a,
            LawCents(kind == ThresholdKind::Foreign ? law.foreignDeduction : law.residentDeduction),
            *law.monthly);
}

namespace {

using Amounts = std::array<YearMonthAmounts, YearMonths>;

// Cumulative withholding over months 1 to `last` (公告2018年第61号), the bonus
// (0 for none) added to the income of `bonusMonth`: each month the
// cumulative tax, rounded to the cent, less what the months before withheld.
struct Pass {
    std::array<YearMonthFigures, YearMonths> months{};
    Cents withheld = 0; ///< the year's, over months 1 to `last`
};

Pass Cumulate(const TaxYearInput &input, const Amounts &amounts, int last, Cents bonus,
              int bonusMonth)
{
    Pass pass;
    CumulativeTotals totals;
    for (int month = 1; month <= last; ++month) {
        pass.months[static_cast<std::size_t>(month - 1)] = CumulateMonth(
                totals, input.year, month, amounts[static_cast<std::size_t>(month - 1)],
                input.firstJob, input.lowIncomeLastYear, month == bonusMonth ? bonus : 0);
    }
    pass.withheld = totals.withheld;
    return pass;
}

std::string MonthName(int month)
{
    return text::Format(QH_TR("TaxYear", "%1月"), {std::to_string(month)});
}

double Yuan(Cents cents)
{
    return static_cast<double>(cents) / 100;
}

std::string MonthlyWorking(const YearMonthFigures &f, bool allowances, bool nonResident,
                           const std::string &separator)
{
    WorkingText w{separator, {}};
    const std::string income = w.Amount(f.income), exempt = w.Amount(f.exempt),
                      insurance = w.Amount(f.insurance), deduction = w.Amount(f.deduction),
                      taxable = w.Amount(f.taxableIncome);
    if (nonResident && allowances)
        w.Line(QH_TR("TaxYear",
                     "收入 %1 − 免税收入 %2 − 减除费用 %3（非居民个人） = 应纳税所得额 %4"),
               {income, exempt, deduction, taxable});
    else if (nonResident)
        w.Line(QH_TR("TaxYear", "收入 %1 − 减除费用 %2（非居民个人） = 应纳税所得额 %3"),
               {income, deduction, taxable});
    else if (allowances)
        w.Line(QH_TR("TaxYear",
                     "收入 %1 − 免税收入 %2 − 五险一金 %3 − 减除费用 %4 = 应纳税所得额 %5"),
               {income, exempt, insurance, deduction, taxable});
    else
        w.Line(QH_TR("TaxYear", "收入 %1 − 五险一金 %2 − 减除费用 %3 = 应纳税所得额 %4"),
               {income, insurance, deduction, taxable});
    if (f.taxed)
        w.Line(QH_TR("TaxYear", "应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4"),
               {taxable, w.Rate(f.rate), w.Amount(f.quickDeduction), w.Amount(f.tax)});
    else
        w.Line(QH_TR("TaxYear", "应纳税所得额不大于0，应纳税额 %1"), {w.Amount(0)});
    return std::move(w.text);
}

std::string CumulativeWorking(const YearMonthFigures &f, bool fromJanuary, bool lowIncome,
                              bool allowances, const std::string &separator)
{
    WorkingText w{separator, {}};
    // The deduction, and why it counts from January.
    std::string deduction = w.Amount(f.deduction);
    if (lowIncome)
        deduction = text::Format(
                QH_TR("TaxYear", "%1（上年收入不超过%2，自1月起按%3）"),
                {deduction, YuanInWords(LowIncomeDeduction), YuanInWords(LowIncomeDeduction)});
    else if (fromJanuary)
        deduction = text::Format(QH_TR("TaxYear", "%1（本年首次取得工资，自1月起计算）"),
                                 {deduction});
    const std::string income = w.Amount(f.income), taxable = w.Amount(f.taxableIncome);
    if (allowances)
        w.Line(QH_TR("TaxYear",
                     "累计收入 %1 − 累计免税收入 %2 − 累计减除费用 %3 − 累计专项扣除 %4 − "
                     "累计专项附加扣除 %5 − 累计其他扣除 %6 = 累计应纳税所得额 %7"),
               {income, w.Amount(f.exempt), deduction, w.Amount(f.insurance), w.Amount(f.special),
                w.Amount(f.other), taxable});
    else
        w.Line(QH_TR("TaxYear",
                     "累计收入 %1 − 累计减除费用 %2 − 累计专项扣除 %3 − "
                     "累计专项附加扣除 %4 − 累计其他扣除 %5 = 累计应纳税所得额 %6"),
               {income, deduction, w.Amount(f.insurance), w.Amount(f.special), w.Amount(f.other),
                taxable});
    if (f.taxed)
        w.Line(QH_TR("TaxYear", "累计应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 累计应纳税额 %4"),
               {taxable, w.Rate(f.rate), w.Amount(f.quickDeduction), w.Amount(f.tax)});
    else
        w.Line(QH_TR("TaxYear", "累计应纳税所得额不大于0，累计应纳税额 %1"), {w.Amount(0)});
    const Cents due = f.tax - f.withheldBefore;
    if (due < 0)
        w.Line(QH_TR("TaxYear", "累计应纳税额 %1 − 已预扣 %2 = %3，小于0，不退税：本月应预扣 %4"),
               {w.Amount(f.tax), w.Amount(f.withheldBefore), w.Amount(due), w.Amount(0)});
    else
        w.Line(QH_TR("TaxYear", "累计应纳税额 %1 − 已预扣 %2 = 本月应预扣 %3"),
               {w.Amount(f.tax), w.Amount(f.withheldBefore), w.Amount(f.withheld)});
    return std::move(w.text);
}

// The bonus on its own, its twelfth picking the row: "年终奖 ÷ 12 = …，适用
// 税率 …" then the tax; the amount taxed named "计税奖金" where the wage's
// shortfall came off it (`shortfallReduces`), else "年终奖".
void SeparateBonusWorking(WorkingText &w, bool shortfallReduces, Cents taxed, const TaxBracket &row,
                          Cents tax)
{
    const std::string amount = w.Amount(taxed),
                      twelfth = w.Amount(ShareOfCents(taxed, {1, YearMonths})),
                      rate = w.Rate(row.rate), quick = w.Amount(LawCents(row.quickDeduction));
    if (shortfallReduces)
        w.Line(QH_TR("TaxYear", "计税奖金 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4"),
               {amount, twelfth, rate, quick})
                .Line(QH_TR("TaxYear", "计税奖金 %1 × %2 − %3 = 应纳税额 %4"),
                      {amount, rate, quick, w.Amount(tax)});
    else
        w.Line(QH_TR("TaxYear", "年终奖 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4"),
               {amount, twelfth, rate, quick})
                .Line(QH_TR("TaxYear", "年终奖 %1 × %2 − %3 = 应纳税额 %4"),
                      {amount, rate, quick, w.Amount(tax)});
}

// Why `month` shows no figures: a text of its own refused, or, from 2019, a
// month before it (`firstUncomputed`) not calculated, since each month's
// withholding is cumulated from the ones before it.
std::string UncomputedWorking(const std::vector<YearRefusal> &refusals, int month,
                              int firstUncomputed)
{
    for (const YearRefusal &refusal : refusals) {
        if (refusal.month == 0
            && (refusal.field == YearField::Residence || refusal.field == YearField::Allowances))
            return text::Format(QH_TR("TaxYear", "本年的“%1”未能采用（%2），不计算"),
                                {YearFieldCaption(refusal.field), refusal.message});
    }
    for (const YearRefusal &refusal : refusals) {
        if (refusal.month == month)
            return text::Format(QH_TR("TaxYear", "本月的“%1”未能读取（%2），不计算"),
                                {YearFieldCaption(refusal.field), refusal.message});
    }
    if (month > firstUncomputed)
        return text::Format(QH_TR("TaxYear", "%1月未能计算，其后各月的累计数无从得出，本月不计算"),
                            {std::to_string(firstUncomputed)});
    return QH_TR("TaxYear", "本月未能计算");
}

// What the steps of a year's calculation hand on to each other.
struct YearSteps {
    const TaxYearInput &in;
    TaxYearResult &r;
    bool cumulative;
    bool nonResident; ///< a non-resident's year under the law of 2019 on
    int bonusMonth;
    Amounts amounts{};
    std::array<bool, YearMonths> refused{};
    bool bonusGiven = false; ///< a bonus text was typed, read or not
    bool bonusRead = false;
    Cents bonus = 0;
    std::array<YearMonthFigures, YearMonths> shown{};
    std::array<bool, YearMonths> computed{};
    bool allMonths = true;
    bool choiceRefused = false; ///< the residence or the allowances refused: no month calculated
    /// From 2019: the first month not calculated (the months after it cannot
    /// be cumulated).
    int firstUncomputed = YearMonths + 1;
    /// From 2019, once every month is calculated: the year withheld without
    /// the bonus (the months shown) and with it in its month.
    Pass without{}, with{};

    bool Combined() const { return r.bonus.treatment == BonusTreatment::Combined; }
};

// From 2019: the months cumulated up to the first one refused, without the
// bonus, whichever way it is taxed: its tax has a row of its own, so that no
// month's figures hold it unseen. Taxed with the income, its tax is what the
// year withholds with it in its month less what it withholds without it.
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
    const int last = firstRefused - 1;
    s.without = Cumulate(s.in, s.amounts, last, 0, s.bonusMonth);
    for (int month = 1; month < firstRefused; ++month) {
        s.shown[static_cast<std::size_t>(month - 1)]
                = s.without.months[static_cast<std::size_t>(month - 1)];
        s.computed[static_cast<std::size_t>(month - 1)] = true;
    }
    s.allMonths = firstRefused > YearMonths;
    s.firstUncomputed = firstRefused;
    if (b.present && s.allMonths) {
        s.with = Cumulate(s.in, s.amounts, last, s.bonus, s.bonusMonth);
        b.taxCombined = s.with.withheld - s.without.withheld;
    }
}

// Before 2019: each month on its own under the law of its period.
void MonthsOnTheirOwn(YearSteps &s)
{
    for (int month = 1; month <= YearMonths; ++month) {
        const std::size_t k = static_cast<std::size_t>(month - 1);
        if (s.refused[k]) {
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
        s.shown[k] = MonthOnSchedule(s.amounts[k], LawCents(deduction), *law.monthly);
    }
}

// The bonus on its own, by the schedule of its month, its twelfth picking
// the row (财税〔2018〕164号; before 2019 国税发〔2005〕9号, which first takes
// off the shortfall of its month's wage below the deduction, an empty month
// counting as no wage).
void BonusOfSeveralMonths(YearSteps &s);

void BonusOnItsOwn(YearSteps &s)
{
    YearBonusResult &b = s.r.bonus;
    if (s.choiceRefused)
        return;
    if (b.present && s.nonResident) {
        BonusOfSeveralMonths(s);
        return;
    }
    if (!b.present || !BonusTreatmentAllowed(s.in.year, BonusTreatment::Separate))
        return;
    const std::size_t k = static_cast<std::size_t>(s.bonusMonth - 1);
    const WageLawPeriod &law = *s.r.periods[k];
    const bool shortfallReduces = BonusLawOn({s.in.year, s.bonusMonth, 1}).shortfallReduces;
    Cents shortfall = 0;
    if (shortfallReduces) {
        if (s.refused[k])
            return;
        const Cents deduction
                = LawCents(s.in.thresholdKind == ThresholdKind::Foreign ? law.foreignDeduction
                                                                        : law.residentDeduction);
        const YearMonthAmounts &a = s.amounts[k];
        const Cents wageLessInsurance = a.employed ? a.wage - a.insurance : 0;
        shortfall = wageLessInsurance >= deduction ? 0 : deduction - wageLessInsurance;
    }
    const Cents taxable = s.bonus - shortfall;
    const TaxBracket &row = FindRowOfCents(*law.monthly, taxable, YearMonths);
    const Cents tax = taxable > 0 ? RowTax(row, taxable) : 0;
    b.taxSeparate = tax;
    if (const BlindZone *zone = FindBlindZone(*law.monthly, Yuan(taxable))) {
        b.blindZone = true;
        b.blindZoneText = std::string(zone->text);
    }
    if (s.Combined())
        return;
    const std::string &sep = s.in.decimalSeparator;
    b.taxable = std::max<Cents>(taxable, 0);
    b.taxableText = FormatCents(b.taxable, sep);
    b.rateText = FormatRate(taxable > 0 ? row.rate : 0, sep);
    b.quickDeductionText = FormatCents(taxable > 0 ? LawCents(row.quickDeduction) : 0, sep);
    WorkingText w{sep, {}};
    if (shortfallReduces && taxable != s.bonus)
        w.Line(QH_TR("TaxYear", "年终奖 %1 − 当月工资低于减除费用的差额 %2 = 计税奖金 %3"),
               {w.Amount(s.bonus), w.Amount(shortfall), w.Amount(taxable)});
    else if (shortfallReduces)
        w.Line(QH_TR("TaxYear", "年终奖 %1 = 计税奖金 %2"), {w.Amount(s.bonus), w.Amount(taxable)});
    if (taxable > 0)
        SeparateBonusWorking(w, shortfallReduces, taxable, row, tax);
    else
        w.Line(QH_TR("TaxYear", "计税奖金不大于0，应纳税额 %1"), {w.Amount(0)});
    b.working = std::move(w.text);
}

// A non-resident's bonus of several months paid at once (财政部 税务总局公告
// 2019年第35号 第三条 (二)): on its own, nothing deducted, its sixth picking
// the row of the monthly table, the tax six times that sixth's.
void BonusOfSeveralMonths(YearSteps &s)
{
    YearBonusResult &b = s.r.bonus;
    const NonResidentLawPeriod &law = NonResidentLawOf(s.in.year);
    const TaxBracket &row = FindRowOfCents(*law.monthly, s.bonus, law.bonusMonths);
    const Cents tax = NonResidentBonusTax(s.bonus, s.in.year);
    b.taxSeparate = tax;
    const std::string &sep = s.in.decimalSeparator;
    b.taxable = s.bonus;
    b.taxableText = FormatCents(b.taxable, sep);
    b.rateText = FormatRate(row.rate, sep);
    b.quickDeductionText = FormatCents(LawCents(row.quickDeduction), sep);
    const std::string months = std::to_string(law.bonusMonths);
    WorkingText w{sep, {}};
    const std::string amount = w.Amount(s.bonus), rate = w.Rate(row.rate),
                      quick = w.Amount(LawCents(row.quickDeduction));
    w.Line(QH_TR("TaxYear",
                 "数月奖金 %1 ÷ %2 = %3，适用税率 %4，速算扣除数 "
                 "%5（非居民个人，按%6个月分摊，不减除费用）"),
           {amount, months, w.Amount(ShareOfCents(s.bonus, {1, law.bonusMonths})), rate, quick,
            months})
            .Line(QH_TR("TaxYear", "(数月奖金 %1 ÷ %2 × %3 − %4) × %5 = 应纳税额 %6"),
                  {amount, months, rate, quick, months, w.Amount(tax)});
    b.working = std::move(w.text);
}

// The bonus's tax by the treatment used, the better one, the blind zone and the working.
void BonusFigures(YearSteps &s)
{
    YearBonusResult &b = s.r.bonus;
    if (!b.present)
        return;
    const std::string &sep = s.in.decimalSeparator;
    const std::optional<Cents> &tax = s.Combined() ? b.taxCombined : b.taxSeparate;
    if (tax) {
        b.computed = true;
        b.tax = *tax;
        b.afterTax = b.amount - b.tax;
        b.taxText = FormatCents(b.tax, sep);
        b.afterTaxText = FormatCents(b.afterTax, sep);
    }
    if (b.taxSeparate)
        b.taxSeparateText = FormatCents(*b.taxSeparate, sep);
    if (b.taxCombined)
        b.taxCombinedText = FormatCents(*b.taxCombined, sep);
    if (b.taxSeparate && b.taxCombined)
        b.better = *b.taxCombined < *b.taxSeparate ? BonusComparison::Combined
                : *b.taxSeparate < *b.taxCombined  ? BonusComparison::Separate
                                                   : BonusComparison::Equal;
    if (s.Combined() && b.taxCombined) {
        WorkingText w{sep, {}};
        w.Line(QH_TR("TaxYear",
                     "全年预扣（含年终奖） %1 − 全年预扣（不含年终奖） %2 = 年终奖应纳税额 %3"),
               {w.Amount(s.with.withheld), w.Amount(s.without.withheld), w.Amount(*b.taxCombined)});
        // The months' withholding with the bonus, from its month on.
        std::string months;
        for (int month = s.bonusMonth; month <= YearMonths; ++month) {
            const YearMonthFigures &f = s.with.months[static_cast<std::size_t>(month - 1)];
            if (!f.employed && month != s.bonusMonth)
                continue;
            const std::string item = text::Format(QH_TR("TaxYear", "%1月 %2"),
                                                  {std::to_string(month), w.Amount(f.withheld)});
            months = months.empty() ? item
                                    : text::Format(QH_TR("TaxYear", "%1，%2"), {months, item});
        }
        w.Line(QH_TR("TaxYear", "年终奖并入%1收入，含年终奖时实际预扣：%2"),
               {MonthName(s.bonusMonth), months});
        b.working = std::move(w.text);
    }
    if (s.Combined())
        b.blindZone = false, b.blindZoneText.clear();
}

// Each month's texts: its figures and working, or why it has none.
void MonthTexts(YearSteps &s)
{
    const TaxYearInput &in = s.in;
    const std::string &sep = in.decimalSeparator;
    const bool lowIncome = in.lowIncomeLastYear && LowIncomeRuleExists(in.year);
    for (int month = 1; month <= YearMonths; ++month) {
        const std::size_t k = static_cast<std::size_t>(month - 1);
        YearMonthResult &m = s.r.months[k];
        if (!s.computed[k] && s.choiceRefused) {
            m.month = month;
            m.working = UncomputedWorking(s.r.refusals, month, month);
            continue;
        }
        m.month = month;
        m.computed = s.computed[k];
        if (!m.computed) {
            m.working = UncomputedWorking(s.r.refusals, month,
                                          s.cumulative ? s.firstUncomputed : month);
            continue;
        }
        const YearMonthFigures &f = s.shown[k];
        m.figures = f;
        if (!f.employed) {
            m.working = QH_TR("TaxYear", "未任职，不计算");
            continue;
        }
        m.taxableIncome = FormatCents(f.taxed ? f.taxableIncome : 0, sep);
        m.rate = FormatRate(f.taxed ? f.rate : 0, sep);
        m.quickDeduction = FormatCents(f.taxed ? f.quickDeduction : 0, sep);
        m.withheld = FormatCents(f.withheld, sep);
        m.afterTax = FormatCents(f.afterTax, sep);
        if (s.cumulative) {
            const bool fromJanuary = in.firstJob && FirstJobRuleFrom <= LawDate{in.year, month, 1};
            m.working = CumulativeWorking(f, fromJanuary, lowIncome, in.taxFreeAllowances, sep);
        } else {
            m.working = MonthlyWorking(f, in.taxFreeAllowances, s.nonResident, sep);
        }
    }
}

// The totals, once everything is calculated: each the sum of the figures
// shown, the bonus's row counted in whichever way it is taxed.
void Totals(YearSteps &s)
{
    TaxYearResult &r = s.r;
    const YearBonusResult &b = r.bonus;
    r.complete = s.allMonths && r.refusals.empty() && (!s.bonusGiven || b.computed);
    if (!r.complete)
        return;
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
    r.totalTax = r.totalWithheld + b.tax;
    r.yearAfterTax = r.totalAfterTax + b.afterTax;
    const std::string &sep = s.in.decimalSeparator;
    r.totalWageText = FormatCents(r.totalWage, sep);
    r.totalIncomeText = FormatCents(r.totalIncome, sep);
    r.totalInsuranceText = FormatCents(r.totalInsurance, sep);
    r.totalWithheldText = FormatCents(r.totalWithheld, sep);
    r.totalAfterTaxText = FormatCents(r.totalAfterTax, sep);
    r.yearAfterTaxText = FormatCents(r.yearAfterTax, sep);
    r.totalTaxText = FormatCents(r.totalTax, sep);

    WorkingText w{sep, {}};
    if (s.bonusGiven)
        w.Line(QH_TR("TaxYear", "工资 %1 + 年终奖 %2 = 全年收入 %3"),
               {w.Amount(r.totalWage), w.Amount(b.amount), w.Amount(r.totalIncome)})
                .Line(QH_TR("TaxYear", "工资预扣税额 %1 + 年终奖应纳税额 %2 = 全年应纳税额 %3"),
                      {w.Amount(r.totalWithheld), w.Amount(b.tax), w.Amount(r.totalTax)});
    w.Line(QH_TR("TaxYear", "全年收入 %1 − 五险一金 %2 − 全年应纳税额 %3 = 全年税后收入 %4"),
           {w.Amount(r.totalIncome), w.Amount(r.totalInsurance), w.Amount(r.totalTax),
            w.Amount(r.yearAfterTax)});
    r.totalsWorking = std::move(w.text);
}

} // namespace

void YearWithholding::Calculate()
{
    const TaxYearInput &in = m_input;
    TaxYearResult r;
    r.year = in.year;
    r.residence = in.residence;
    r.taxFreeAllowances = in.taxFreeAllowances;
    const YearLaw law = LawOfYear(in.year);
    const bool nonResident = in.residence == Residence::NonResident && law.nonResident;
    YearSteps s{in, r, law.cumulative && !nonResident, nonResident, ClampMonth(in.bonusMonth)};
    r.cumulative = s.cumulative;

    // The choices the year does not have refuse every month.
    if (in.residence == Residence::NonResident && !law.nonResident)
        r.refusals.push_back({0, YearField::Residence, NonResidentRefusal(in.year)});
    if (in.taxFreeAllowances && !AllowanceLawOf(in.year).exempt)
        r.refusals.push_back({0, YearField::Allowances, AllowancesRefusal(in.year)});
    s.choiceRefused = !r.refusals.empty();
    s.refused.fill(s.choiceRefused);

    // The texts refused, and the amounts read.
    for (int month = 1; month <= YearMonths; ++month) {
        const std::size_t k = static_cast<std::size_t>(month - 1);
        const auto &cells = m_cells[k];
        for (int column = 0; column < YearColumns; ++column) {
            const Cell &cell = cells[static_cast<std::size_t>(column)];
            if (!cell.read) {
                r.refusals.push_back(
                        {month, static_cast<YearField>(column), std::string(cell.message)});
                s.refused[k] = true;
            }
        }
        s.amounts[k] = {!cells[0].empty, cells[0].value, cells[1].value,
                        cells[2].value,  cells[3].value, 0};
        if (in.taxFreeAllowances && !s.choiceRefused) {
            // Each allowance read; together no more than the month's wage.
            Cents exempt = 0;
            for (int kind = 0; kind < AllowanceKinds; ++kind) {
                const Cell &cell = m_allowances[k][static_cast<std::size_t>(kind)];
                const YearField field = AllowanceField(static_cast<AllowanceKind>(kind));
                if (!cell.read) {
                    r.refusals.push_back({month, field, std::string(cell.message)});
                    s.refused[k] = true;
                } else if (!cell.empty && !s.refused[k]) {
                    exempt += cell.value;
                    if (exempt > s.amounts[k].wage) {
                        r.refusals.push_back({month, field, std::string(AllowancesPassWage)});
                        s.refused[k] = true;
                    }
                }
            }
            s.amounts[k].exempt = s.refused[k] ? 0 : exempt;
        }
        r.periods[k] = &WageLawOn({in.year, month, 1});
    }
    if (!m_bonus.read)
        r.refusals.push_back({0, YearField::Bonus, std::string(m_bonus.message)});
    s.bonusGiven = !m_bonus.empty;
    s.bonusRead = m_bonus.read;
    s.bonus = m_bonus.read ? m_bonus.value : 0;

    YearBonusResult &b = r.bonus;
    b.present = s.bonusGiven && s.bonusRead;
    b.amount = s.bonus;
    // A non-resident's bonus of several months is always taxed on its own.
    b.treatment = nonResident                                   ? BonusTreatment::Separate
            : BonusTreatmentAllowed(in.year, in.bonusTreatment) ? in.bonusTreatment
                                                                : DefaultBonusTreatment(in.year);

    if (s.cumulative)
        CumulativeMonths(s);
    else
        MonthsOnTheirOwn(s);
    BonusOnItsOwn(s);
    BonusFigures(s);
    MonthTexts(s);
    Totals(s);
    if (!r.refusals.empty())
        r.message = r.refusals.front().message;
    else if (b.blindZone)
        r.message = b.blindZoneText;
    m_result = std::move(r);
}

TaxYearResult CalculateTaxYear(const TaxYearInput &input)
{
    return YearWithholding(input).Result();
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
