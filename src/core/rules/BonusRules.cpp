#include "core/rules/BonusRules.h"

#include "core/law/TaxBracket.h"
#include "core/rules/PanelMessages.h"
#include "panels/NumberText.h"
#include "panels/wage/BlindZone.h"
#include "panels/wage/WageSchedule.h"

#include <cmath>
#include <initializer_list>

namespace qinghe {

namespace {

bool AllFinite(std::initializer_list<double> values)
{
    for (double value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

} // namespace

std::optional<BonusResult> CalculateBonus(double bonus, const TaxSchedule &schedule)
{
    BonusResult result{};
    result.monthlyAverage = bonus / MonthsPerYear;
    const TaxBracket &bracket = schedule.Find(result.monthlyAverage);
    result.rate = bracket.rate;
    result.quickDeduction = bracket.quickDeduction;
    result.tax = bonus * bracket.rate - bracket.quickDeduction;
    result.netBonus = bonus - result.tax;
    if (!AllFinite({result.monthlyAverage, result.tax, result.netBonus}))
        return std::nullopt;
    return result;
}

std::optional<double> BonusFromNet(double netBonus)
{
    // The row comes from the after-tax amounts of the bonus itself: one
    // twelfth of an after-tax bonus compared with the monthly after-tax bounds
    // can pick a lower row than the bonus it leads to is taxed in.
    const TaxBracket &bracket = WageSchedule[FindRow(BonusNetBounds, netBonus)];
    const double bonus = (netBonus - bracket.quickDeduction) / (1 - bracket.rate);
    if (!std::isfinite(bonus))
        return std::nullopt;
    return bonus;
}

double CalcWageTax(double wage, double insurance, double threshold, const TaxSchedule &schedule)
{
    const double taxable = wage - insurance - threshold;
    if (!(taxable > 0))
        return 0;
    const TaxBracket &bracket = schedule.Find(taxable);
    return taxable * bracket.rate - bracket.quickDeduction;
}

double TaxableBonus(double bonus, double wage, double insurance, double threshold)
{
    const double wageLessInsurance = wage - insurance;
    const double shortfall = wageLessInsurance >= threshold ? 0 : threshold - wageLessInsurance;
    return bonus - shortfall;
}

double CalcBonusTax(double bonus, double wage, double insurance, double threshold,
                    const TaxSchedule &schedule)
{
    const double taxable = TaxableBonus(bonus, wage, insurance, threshold);
    if (!(taxable > 0))
        return 0;
    const TaxBracket &bracket = schedule.Find(taxable / MonthsPerYear);
    return taxable * bracket.rate - bracket.quickDeduction;
}

std::optional<AwardResult> CalculateAward(double bonus, double wage, double insurance,
                                          double threshold)
{
    AwardResult result{};
    result.wageTax = CalcWageTax(wage, insurance, threshold);
    result.wageNet = wage - insurance - result.wageTax;
    result.taxableBonus = TaxableBonus(bonus, wage, insurance, threshold);
    result.bonusTax = CalcBonusTax(bonus, wage, insurance, threshold);
    result.bonusNet = bonus - result.bonusTax;
    result.totalTax = result.wageTax + result.bonusTax;
    result.totalNet = wage + bonus - result.bonusTax - result.wageTax;
    if (!AllFinite({result.wageTax, result.wageNet, result.taxableBonus, result.bonusTax,
                    result.bonusNet, result.totalTax, result.totalNet}))
        return std::nullopt;
    return result;
}

namespace {

// A bonus in a blind zone: its text as the message beside the bonus, and the warning.
void CheckBlindZone(Calculation &calc, double bonus)
{
    if (const BlindZone *zone = FindBonusBlindZone(bonus)) {
        calculation::Notice(calc, 0, zone->text);
        calc.blindZone = true;
    }
}

} // namespace

Calculation CalculateBonusTexts(const std::vector<std::string> &amountTexts,
                                const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(IncomeKind::Bonus), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const double bonus = (*amounts)[0];
    const auto result = CalculateBonus(bonus);
    if (!result) {
        calculation::Refuse(calc, 0, messages::InvalidAmount);
        return calc;
    }
    const std::string &separator = choices.decimalSeparator;
    calculation::SetResult(calc, "TxtAverage", FormatAmount(result->monthlyAverage, separator));
    calculation::SetResult(calc, "TxtRate", FormatRate(result->rate, separator));
    calculation::SetResult(calc, "TxtQuick", FormatAmount(result->quickDeduction, separator));
    calculation::SetResult(calc, "EditTax", FormatAmount(result->tax, separator));
    calculation::SetResult(calc, "EditRealIncome", FormatAmount(result->netBonus, separator));
    CheckBlindZone(calc, bonus);
    return calc;
}

Calculation CalculateAwardTexts(const std::vector<std::string> &amountTexts,
                                const CalculationChoices &choices)
{
    Calculation calc = calculation::Begin(IncomeTypeOf(IncomeKind::Award), amountTexts, choices);
    const auto amounts = calculation::ReadAmounts(calc, choices);
    if (!amounts)
        return calc;
    const auto result
            = CalculateAward((*amounts)[0], (*amounts)[1], (*amounts)[2], choices.threshold);
    if (!result) {
        // Wage and bonus together beyond any amount that can be held.
        calculation::Refuse(calc, 0, messages::InvalidAmount);
        return calc;
    }
    const std::string &separator = choices.decimalSeparator;
    calculation::SetResult(calc, "TxtTax1", FormatAmount(result->wageTax, separator));
    calculation::SetResult(calc, "TxtRealIncome1", FormatAmount(result->wageNet, separator));
    calculation::SetResult(calc, "TxtTax2", FormatAmount(result->bonusTax, separator));
    calculation::SetResult(calc, "TxtRealIncome2", FormatAmount(result->bonusNet, separator));
    calculation::SetResult(calc, "TxtTaxTotal", FormatAmount(result->totalTax, separator));
    calculation::SetResult(calc, "TxtRealIncomeAll", FormatAmount(result->totalNet, separator));
    CheckBlindZone(calc, result->taxableBonus);
    return calc;
}

} // namespace qinghe
