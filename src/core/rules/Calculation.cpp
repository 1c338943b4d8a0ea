#include "core/rules/Calculation.h"

#include "core/rules/BonusRules.h"
#include "core/rules/BusinessRules.h"
#include "core/rules/FlatRateRules.h"
#include "core/rules/LabourRules.h"
#include "core/rules/PanelMessages.h"
#include "core/rules/SalaryRules.h"
#include "panels/NumberText.h"
#include "panels/remuneration/ExpenseDeduction.h"

#include <stdexcept>
#include <utility>

namespace qinghe {

std::string_view Calculation::Result(std::string_view control) const
{
    const int index = type ? ResultIndex(*type, control) : -1;
    return index < 0 ? std::string_view() : std::string_view(results[index]);
}

namespace calculation {

namespace {

bool InRange(AmountRange range, double amount)
{
    return range == AmountRange::Positive ? amount > 0 : amount >= 0;
}

} // namespace

Calculation Begin(const IncomeType &type, const std::vector<std::string> &amountTexts,
                  const CalculationChoices &choices)
{
    Calculation calc;
    calc.type = &type;
    calc.amounts.resize(type.amounts.size());
    for (std::size_t k = 0; k < calc.amounts.size() && k < amountTexts.size(); ++k)
        calc.amounts[k] = amountTexts[k];
    calc.results.reserve(type.results.size());
    for (const ResultField &result : type.results)
        calc.results.push_back(ClearedResult(result.control, choices.decimalSeparator));
    return calc;
}

std::optional<double> ReadAmount(Calculation &calc, int field, const CalculationChoices &choices,
                                 text::Source invalidMessage)
{
    const AmountField &amountField = calc.type->amounts[static_cast<std::size_t>(field)];
    std::string &text = calc.amounts[static_cast<std::size_t>(field)];
    text = TrimText(text);
    if (amountField.optional && text.empty())
        text = FormatAmount(0, choices.decimalSeparator);
    const std::optional<double> amount = ParseAmount(text, choices.decimalSeparator);
    if (!amount) {
        Refuse(calc, field, invalidMessage);
        return std::nullopt;
    }
    if (!InRange(amountField.range, *amount)) {
        Refuse(calc, field, amountField.rangeMessage);
        return std::nullopt;
    }
    return amount;
}

std::optional<std::vector<double>> ReadAmounts(Calculation &calc, const CalculationChoices &choices)
{
    std::vector<double> amounts;
    amounts.reserve(calc.amounts.size());
    for (std::size_t k = 0; k < calc.amounts.size(); ++k) {
        const auto amount = ReadAmount(calc, static_cast<int>(k), choices, messages::InvalidAmount);
        if (!amount)
            return std::nullopt;
        amounts.push_back(*amount);
    }
    return amounts;
}

void Refuse(Calculation &calc, int field, text::Text message)
{
    calc.refusedField = field;
    Notice(calc, field, std::move(message));
    calc.taxed = false;
    calc.blindZone = false;
}

void SetResult(Calculation &calc, std::string_view control, std::string text)
{
    const int index = ResultIndex(*calc.type, control);
    if (index < 0)
        throw std::logic_error("calculation::SetResult: " + std::string(calc.type->command)
                               + " shows no result " + std::string(control));
    calc.results[static_cast<std::size_t>(index)] = std::move(text);
}

void Notice(Calculation &calc, int field, text::Text message)
{
    calc.message = std::move(message);
    calc.messageLabel = calc.type->amounts[static_cast<std::size_t>(field)].info;
}

std::string ClearedResult(std::string_view control, std::string_view separator)
{
    return control.substr(0, 4) == "Edit" ? std::string() : FormatAmount(0, separator);
}

} // namespace calculation

namespace {

// What each reverse calculation reads, and how it refuses.
struct ReverseRule {
    IncomeKind kind;
    ReverseFrom from;
    std::string_view control;    ///< the reverse field
    std::string_view info;       ///< its red label
    text::Source invalidMessage; ///< for a text that is not an amount, or no income found
    text::Source rangeMessage;   ///< for an amount of zero or less
};

using namespace messages;

constexpr ReverseRule ReverseRules[] = {
        {IncomeKind::Salary, ReverseFrom::Tax, "EditTax", "TxtInfo_3", InvalidReverseAmount,
         ReverseNotPositive},
        {IncomeKind::Salary, ReverseFrom::AfterTax, "EditRealIncome", "TxtInfo_4",
         InvalidReverseAmount, ReverseNotPositive},
        {IncomeKind::Bonus, ReverseFrom::AfterTax, "EditRealIncome", "TxtInfo_2", InvalidAmount,
         IncomeNotPositive},
        {IncomeKind::Labour, ReverseFrom::AfterTax, "EditRealIncome", "TxtInfo_2",
         InvalidReverseAmount, ReverseNotPositive},
};

const ReverseRule *FindReverse(IncomeKind kind, ReverseFrom from)
{
    for (const ReverseRule &rule : ReverseRules) {
        if (rule.kind == kind && rule.from == from)
            return &rule;
    }
    return nullptr;
}

// The income worked back from `amount` (the reverse field's figure) and the
// other amounts read (all but the income), as the income field takes it.
std::optional<std::string> WorkBack(IncomeKind kind, ReverseFrom from, double amount,
                                    const std::vector<double> &others,
                                    const CalculationChoices &choices)
{
    std::optional<double> income;
    switch (kind) {
    case IncomeKind::Salary:
        income = from == ReverseFrom::Tax ? SalaryFromTax(amount, others.at(0), choices.threshold)
                                          : SalaryFromNet(amount, others.at(0), choices.threshold);
        break;
    case IncomeKind::Bonus:
        // A bonus found is written to the cent.
        if (const auto bonus = BonusFromNet(amount))
            return FormatAmount(*bonus, choices.decimalSeparator);
        return std::nullopt;
    case IncomeKind::Labour:
        income = LabourFromNet(amount);
        break;
    default:
        break;
    }
    if (!income)
        return std::nullopt;
    return FormatGeneral(*income, choices.decimalSeparator);
}

} // namespace

Calculation Calculate(IncomeKind kind, const std::vector<std::string> &amountTexts,
                      const CalculationChoices &choices)
{
    switch (kind) {
    case IncomeKind::Salary:
        return CalculateSalaryTexts(amountTexts, choices);
    case IncomeKind::Bonus:
        return CalculateBonusTexts(amountTexts, choices);
    case IncomeKind::Award:
        return CalculateAwardTexts(amountTexts, choices);
    case IncomeKind::Labour:
        return CalculateLabourTexts(amountTexts, choices);
    case IncomeKind::Writing:
    case IncomeKind::Rent:
    case IncomeKind::Licence:
        return CalculateDeductedIncomeTexts(kind, amountTexts, choices);
    case IncomeKind::Property:
    case IncomeKind::Interest:
    case IncomeKind::Chance:
    case IncomeKind::Other:
        return CalculateFlatRateTexts(kind, amountTexts, choices);
    case IncomeKind::Company:
    case IncomeKind::Contract:
        return CalculateBusinessTexts(kind, amountTexts, choices);
    }
    return CalculateFlatRateTexts(IncomeKind::Other, amountTexts, choices);
}

bool OffersReverse(IncomeKind kind, ReverseFrom from)
{
    return FindReverse(kind, from) != nullptr;
}

std::string_view ReverseControl(IncomeKind kind, ReverseFrom from)
{
    const ReverseRule *rule = FindReverse(kind, from);
    return rule ? rule->control : std::string_view();
}

ReverseCalculation CalculateReverse(IncomeKind kind, ReverseFrom from,
                                    const std::string &reverseText,
                                    const std::vector<std::string> &amountTexts,
                                    const CalculationChoices &choices)
{
    const IncomeType &type = IncomeTypeOf(kind);
    ReverseCalculation reverse;
    reverse.reverseText = TrimText(reverseText);
    const ReverseRule *rule = FindReverse(kind, from);
    const auto refuse
            = [&reverse](std::string_view control, std::string_view info, text::Text message) {
                  reverse.refusedControl = control;
                  reverse.messageLabel = info;
                  reverse.message = std::move(message);
              };

    // The reverse field first, then the amounts other than the income.
    Calculation others = calculation::Begin(type, amountTexts, choices);
    if (!rule) {
        reverse.amounts = others.amounts;
        refuse(type.amounts.front().control, type.amounts.front().info, InvalidAmount);
        return reverse;
    }
    const std::optional<double> amount = ParseAmount(reverse.reverseText, choices.decimalSeparator);
    if (!amount || !(*amount > 0)) {
        reverse.amounts = others.amounts;
        refuse(rule->control, rule->info, amount ? rule->rangeMessage : rule->invalidMessage);
        return reverse;
    }
    std::vector<double> otherAmounts;
    for (std::size_t k = 1; k < type.amounts.size(); ++k) {
        const auto other
                = calculation::ReadAmount(others, static_cast<int>(k), choices, InvalidAmount);
        if (!other) {
            reverse.amounts = others.amounts;
            refuse(type.amounts[k].control, others.messageLabel, others.message);
            return reverse;
        }
        otherAmounts.push_back(*other);
    }
    reverse.amounts = others.amounts;

    reverse.income = WorkBack(kind, from, *amount, otherAmounts, choices);
    if (!reverse.income) {
        refuse(rule->control, rule->info, rule->invalidMessage);
        return reverse;
    }
    reverse.amounts.front() = *reverse.income;
    reverse.forward = Calculate(kind, reverse.amounts, choices);
    return reverse;
}

} // namespace qinghe
