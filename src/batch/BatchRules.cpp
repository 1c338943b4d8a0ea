#include "batch/BatchRules.h"

#include "batch/CsvText.h"
#include "panels/NumberText.h"
#include "panels/PanelMessages.h"
#include "panels/business/BusinessRules.h"
#include "panels/remuneration/ExpenseDeduction.h"
#include "panels/remuneration/FlatRateRules.h"
#include "panels/remuneration/LabourRules.h"
#include "panels/wage/BlindZone.h"
#include "panels/wage/BonusRules.h"
#include "panels/wage/SalaryRules.h"

#include <cmath>
#include <optional>
#include <utility>

namespace qinghe {

namespace {

using namespace messages; // the panels' red texts

bool Positive(double amount)
{
    return amount > 0;
}
bool NotNegative(double amount)
{
    return amount >= 0;
}

// Builds one row as a panel's calculation does: reading the amount fields in
// order, stopping at the first refusal, then writing the results.
class RowBuilder
{
public:
    RowBuilder(const BatchType &type, const std::vector<std::string> &texts,
               const BatchSettings &settings)
        : m_settings(settings)
    {
        m_row.amounts.resize(type.amounts.size());
        for (std::size_t k = 0; k < m_row.amounts.size() && k < texts.size(); ++k)
            m_row.amounts[k] = texts[k];
        m_resultCount = type.results.size();
    }

    // The amount reader: trim and keep the trimmed text, "0.00" for an empty
    // text where that is allowed, parse, test the range.
    std::optional<double> Read(int column, bool (*inRange)(double), std::string_view rangeMessage,
                               bool emptyAsZero = false)
    {
        std::string &text = m_row.amounts[static_cast<std::size_t>(column)];
        text = TrimText(text);
        if (emptyAsZero && text.empty())
            text = Zero();
        const std::optional<double> amount = ParseAmount(text, m_settings.decimalSeparator);
        if (!amount) {
            Refuse(column, InvalidAmount);
            return std::nullopt;
        }
        if (!inRange(*amount)) {
            Refuse(column, rangeMessage);
            return std::nullopt;
        }
        return amount;
    }

    void Refuse(int column, std::string_view message)
    {
        m_row.refusedColumn = column;
        m_row.message = std::string(message);
    }

    void Results(std::vector<std::string> texts) { m_row.results = std::move(texts); }

    void Message(std::string_view message) { m_row.message = std::string(message); }

    std::string Amount(double value) const
    {
        return FormatAmount(value, m_settings.decimalSeparator);
    }
    std::string General(double value) const
    {
        return FormatGeneral(value, m_settings.decimalSeparator);
    }
    std::string Rate(double rate) const { return FormatRate(rate, m_settings.decimalSeparator); }
    std::string Zero() const { return Amount(0); }

    BatchRow Finish()
    {
        if (!m_row.computed())
            m_row.results.assign(m_resultCount, std::string());
        return std::move(m_row);
    }

private:
    const BatchSettings &m_settings;
    BatchRow m_row;
    std::size_t m_resultCount = 0;
};

void Salary(RowBuilder &row, const BatchSettings &settings)
{
    const auto income = row.Read(0, Positive, IncomeNotPositive);
    if (!income)
        return;
    const auto insurance = row.Read(1, NotNegative, InsuranceNegative, /*emptyAsZero=*/true);
    if (!insurance)
        return;
    const auto result = CalculateSalary(*income, *insurance, settings.threshold);
    if (!result)
        return row.Refuse(0, InvalidAmount);
    if (result->taxed)
        row.Results({row.Amount(result->taxableIncome), row.Rate(result->rate),
                     row.Amount(result->quickDeduction), row.Amount(result->tax),
                     row.Amount(result->netIncome)});
    else
        row.Results(
                {row.Zero(), row.Zero(), row.Zero(), row.Zero(), row.Amount(result->netIncome)});
}

void BlindZoneMessage(RowBuilder &row, double bonus)
{
    if (const BlindZone *zone = FindBonusBlindZone(bonus))
        row.Message(zone->text);
}

void Bonus(RowBuilder &row)
{
    const auto bonus = row.Read(0, Positive, IncomeNotPositive);
    if (!bonus)
        return;
    const auto result = CalculateBonus(*bonus);
    if (!result)
        return row.Refuse(0, InvalidAmount);
    row.Results({row.Amount(result->monthlyAverage), row.Rate(result->rate),
                 row.Amount(result->quickDeduction), row.Amount(result->tax),
                 row.Amount(result->netBonus)});
    BlindZoneMessage(row, *bonus);
}

void Award(RowBuilder &row, const BatchSettings &settings)
{
    const auto bonus = row.Read(0, Positive, IncomeNotPositive);
    if (!bonus)
        return;
    const auto wage = row.Read(1, NotNegative, WageNegative);
    if (!wage)
        return;
    const auto insurance = row.Read(2, NotNegative, InsuranceNegative, /*emptyAsZero=*/true);
    if (!insurance)
        return;
    const auto result = CalculateAward(*bonus, *wage, *insurance, settings.threshold);
    if (!result)
        return row.Refuse(0, InvalidAmount);
    row.Results({row.Amount(result->wageTax), row.Amount(result->wageNet),
                 row.Amount(result->bonusTax), row.Amount(result->bonusNet),
                 row.Amount(result->totalTax), row.Amount(result->totalNet)});
    BlindZoneMessage(row, result->taxableBonus);
}

void Labour(RowBuilder &row)
{
    const auto income = row.Read(0, Positive, IncomeNotPositive);
    if (!income)
        return;
    const LabourResult result = CalculateLabour(*income);
    if (!result.taxed)
        return row.Results({row.Zero(), row.Zero(), row.Zero(), row.Zero(), row.Zero(),
                            row.Amount(result.netIncome)});
    row.Results({row.Amount(result.deduction), row.Amount(result.taxableIncome),
                 row.Rate(result.rate), row.Amount(result.quickDeduction), row.Amount(result.tax),
                 row.Amount(result.netIncome)});
}

void DeductedIncome(RowBuilder &row, double rate, std::string_view rateText, bool notice)
{
    const auto income = row.Read(0, Positive, IncomeNotPositive);
    if (!income)
        return;
    const DeductedIncomeResult result = CalculateDeductedIncome(*income, rate);
    if (!result.taxed) {
        if (notice)
            row.Message(UntaxedNotice);
        return row.Results(
                {row.Zero(), row.Zero(), row.Zero(), row.Zero(), row.Amount(result.netIncome)});
    }
    row.Results({row.Amount(result.deduction), row.Amount(result.taxableIncome),
                 std::string(rateText), row.Amount(result.tax), row.Amount(result.netIncome)});
}

void FlatRateIncome(RowBuilder &row)
{
    const auto income = row.Read(0, Positive, IncomeNotPositive);
    if (!income)
        return;
    const auto result = CalculateFlatRate(*income);
    if (!result)
        return row.Refuse(0, InvalidAmount);
    row.Results({row.Amount(result->taxableIncome), "20%", row.Amount(result->tax),
                 row.Amount(result->netIncome)});
}

void Business(RowBuilder &row, std::optional<int> months)
{
    const auto income = row.Read(0, Positive, IncomeNotPositive);
    if (!income)
        return;
    const auto result = months ? CalculateContract(*income, *months) : CalculateBusiness(*income);
    if (!result)
        return row.Refuse(0, InvalidAmount);
    if (!result->taxed) {
        row.Message(NoTaxDue);
        return row.Results(
                {row.Zero(), row.Zero(), row.Zero(), row.Zero(), row.Amount(result->afterTax)});
    }
    // Quick deductions are whole yuan, written without decimals.
    row.Results({row.Amount(result->taxableIncome), row.Rate(result->rate),
                 row.General(result->quickDeduction), row.Amount(result->tax),
                 row.Amount(result->afterTax)});
}

std::vector<BatchType> MakeTypes()
{
    const std::vector<std::string_view> income{"收入金额"};
    const std::vector<BatchColumn> deducted{{"减除费用", false},
                                            {"应纳税所得额", false},
                                            {"税率", false},
                                            {"应纳税额", true},
                                            {"税后收入", true}};
    const std::vector<BatchColumn> flat{
            {"应纳税所得额", false}, {"税率", false}, {"应纳税额", true}, {"税后收入", true}};
    const std::vector<BatchColumn> business{{"应纳税所得额", false},
                                            {"税率", false},
                                            {"速算扣除数", false},
                                            {"应纳税额", true},
                                            {"税后收入", true}};
    return {
            {BatchKind::Salary,
             "工资、薪金所得",
             {"税前工资", "五险一金"},
             {{"应纳税所得额", false},
              {"税率", false},
              {"速算扣除数", false},
              {"应纳税额", true},
              {"实发工资", true}},
             true,
             false},
            {BatchKind::Bonus,
             "年终奖所得",
             income,
             {{"平均每月", false},
              {"税率", false},
              {"速算扣除数", false},
              {"应纳税额", true},
              {"税后收入", true}},
             false,
             false},
            {BatchKind::Award,
             "工资、年终奖所得",
             {"年终奖金", "税前工资", "五险一金"},
             {{"工资应纳税额", true},
              {"税后工资", true},
              {"年终奖应纳税额", true},
              {"税后奖金", true},
              {"纳税总额", true},
              {"税后总额", true}},
             true,
             false},
            {BatchKind::Labour,
             "劳务报酬所得",
             income,
             {{"减除费用", false},
              {"应纳税所得额", false},
              {"税率", false},
              {"速算扣除数", false},
              {"应纳税额", true},
              {"税后收入", true}},
             false,
             false},
            {BatchKind::Writing, "稿酬所得", income, deducted, false, false},
            {BatchKind::Rent, "财产租赁所得", income, deducted, false, false},
            {BatchKind::Property, "财产转让所得", income, flat, false, false},
            {BatchKind::Licence, "特许权使用费所得", income, deducted, false, false},
            {BatchKind::Company, "个体工商户生产、经营所得", income, business, false, false},
            {BatchKind::Contract, "对企事业单位的承包经营、承租经营所得", income, business, false,
             true},
            {BatchKind::Interest, "利息、股息、红利所得", income, flat, false, false},
            {BatchKind::Chance, "偶然所得（如中奖、中彩）", income, flat, false, false},
            {BatchKind::Other, "被确定征税的其他部分", income, flat, false, false},
    };
}

} // namespace

const std::vector<BatchType> &BatchTypes()
{
    static const std::vector<BatchType> types = MakeTypes();
    return types;
}

const BatchType &BatchTypeOf(BatchKind kind)
{
    return BatchTypes()[static_cast<std::size_t>(kind)];
}

BatchRow CalculateBatchRow(BatchKind kind, const std::vector<std::string> &amountTexts,
                           const BatchSettings &settings)
{
    RowBuilder row(BatchTypeOf(kind), amountTexts, settings);
    switch (kind) {
    case BatchKind::Salary:
        Salary(row, settings);
        break;
    case BatchKind::Bonus:
        Bonus(row);
        break;
    case BatchKind::Award:
        Award(row, settings);
        break;
    case BatchKind::Labour:
        Labour(row);
        break;
    case BatchKind::Writing:
        DeductedIncome(row, AuthorRemunerationRate, "14%", false);
        break;
    case BatchKind::Rent:
        DeductedIncome(row, PropertyLeaseRate, "20%", false);
        break;
    case BatchKind::Licence:
        DeductedIncome(row, RoyaltyRate, "20%", true);
        break;
    case BatchKind::Property:
    case BatchKind::Interest:
    case BatchKind::Chance:
    case BatchKind::Other:
        FlatRateIncome(row);
        break;
    case BatchKind::Company:
        Business(row, std::nullopt);
        break;
    case BatchKind::Contract:
        Business(row, settings.months);
        break;
    }
    return row.Finish();
}

BatchInput BatchInputRows(std::vector<std::vector<std::string>> table)
{
    auto blank = [](const std::vector<std::string> &row) {
        for (const std::string &cell : row) {
            if (!TrimText(cell).empty())
                return false;
        }
        return true;
    };
    while (!table.empty() && blank(table.back()))
        table.pop_back();
    if (!table.empty() && !table.back().empty()
        && TrimText(table.back().front()) == BatchTotalsCaption)
        table.pop_back();

    BatchInput input;
    std::size_t first = 0;
    if (!table.empty() && IsHeaderRow(table.front())) {
        input.headerSkipped = true;
        first = 1;
    }
    input.rows.reserve(table.size() - first);
    for (std::size_t r = first; r < table.size(); ++r) {
        std::vector<std::string> &row = table[r];
        if (row.size() > MaxBatchAmounts)
            row.resize(MaxBatchAmounts);
        input.rows.push_back(std::move(row));
    }
    return input;
}

BatchTotals::BatchTotals(BatchKind kind, std::string decimalSeparator)
    : m_type(BatchTypeOf(kind)), m_separator(std::move(decimalSeparator)),
      m_sums(m_type.results.size(), 0.0L)
{ }

void BatchTotals::Add(const BatchRow &row)
{
    if (!row.computed()) {
        ++m_refused;
        return;
    }
    ++m_computed;
    for (std::size_t k = 0; k < m_sums.size() && k < row.results.size(); ++k) {
        if (!m_type.results[k].summed)
            continue;
        // The figure as shown, so that the total is the sum of the column's texts.
        if (const auto shown = ParseAmount(row.results[k], m_separator))
            m_sums[k] += *shown;
    }
}

bool BatchTotals::overflowed() const
{
    for (long double sum : m_sums) {
        if (!std::isfinite(static_cast<double>(sum)))
            return true;
    }
    return false;
}

std::vector<std::string> BatchTotals::Texts() const
{
    std::vector<std::string> texts(m_sums.size());
    for (std::size_t k = 0; k < m_sums.size(); ++k) {
        const double sum = static_cast<double>(m_sums[k]);
        if (m_type.results[k].summed && std::isfinite(sum))
            texts[k] = FormatAmount(sum, m_separator);
    }
    return texts;
}

} // namespace qinghe
