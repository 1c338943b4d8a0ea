#include "core/taxyear/TaxYear.h"

#include "core/rules/PanelMessages.h"

#include <algorithm>
#include <utility>

namespace qinghe {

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
        for (int kind = 0; kind < AllowanceKinds; ++kind)
            ReadAllowance(month, kind);
    }
    ReadCarried();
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

void YearWithholding::SetCarried(int through, std::array<std::string, CarriedFields> texts)
{
    m_input.carriedThrough = through;
    m_input.carried = std::move(texts);
    ReadCarried();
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
    // Which fields are read follows the year: read them all again.
    TaxYearInput input = std::move(m_input);
    input.year = year;
    input.thresholdKind = kind;
    input.firstJob = firstJob;
    input.lowIncomeLastYear = lowIncomeLastYear;
    SetInput(std::move(input));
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

AmountEntry YearWithholding::Read(std::string_view text, YearField field) const
{
    if (!YearFieldUsed(m_input.year, m_input.residence, field))
        return {};
    return ReadAmountEntry(text, {m_input.decimalSeparator, m_input.groupSeparator},
                           AmountSign::NotNegative, NegativeMessage(field));
}

void YearWithholding::ReadCell(int month, int column)
{
    const auto m = static_cast<std::size_t>(month - 1);
    const auto c = static_cast<std::size_t>(column);
    m_cells[m][c] = Read(m_input.cells[m][c], static_cast<YearField>(column));
}

void YearWithholding::ReadAllowance(int month, int kind)
{
    const auto m = static_cast<std::size_t>(month - 1);
    const auto k = static_cast<std::size_t>(kind);
    m_allowances[m][k]
            = Read(m_input.allowances[m][k], AllowanceField(static_cast<AllowanceKind>(kind)));
}

void YearWithholding::ReadCarried()
{
    for (int k = 0; k < CarriedFields; ++k)
        m_carried[static_cast<std::size_t>(k)]
                = Read(m_input.carried[static_cast<std::size_t>(k)], CarriedField(k));
}

void YearWithholding::ReadBonus()
{
    m_bonus = ReadAmountEntry(m_input.bonus, {m_input.decimalSeparator, m_input.groupSeparator},
                              AmountSign::Positive, messages::IncomeNotPositive);
}

void YearWithholding::Calculate()
{
    const TaxYearInput &in = m_input;
    YearCase year;
    year.year = in.year;
    year.residence = in.residence;
    year.thresholdKind = in.thresholdKind;
    year.firstJob = in.firstJob;
    year.lowIncomeLastYear = in.lowIncomeLastYear;
    year.taxFreeAllowances = in.taxFreeAllowances;
    const auto refuse = [&year](int month, YearField field, const AmountEntry &amount) {
        year.refusals.push_back({month, field, amount.message});
    };
    // The totals carried, then the months with their columns left to right,
    // then the bonus: the order the refusals are read in.
    year.carriedThrough = in.carriedThrough;
    for (int k = 0; k < CarriedFields; ++k) {
        const AmountEntry &amount = m_carried[static_cast<std::size_t>(k)];
        if (amount.state == AmountEntry::Refused)
            refuse(0, CarriedField(k), amount);
        CarriedTotal(year.carried, CarriedField(k)) = amount.cents;
    }
    for (int month = 1; month <= YearMonths; ++month) {
        const auto m = static_cast<std::size_t>(month - 1);
        const auto &cells = m_cells[m];
        for (int column = 0; column < YearColumns; ++column) {
            if (cells[static_cast<std::size_t>(column)].state == AmountEntry::Refused)
                refuse(month, static_cast<YearField>(column),
                       cells[static_cast<std::size_t>(column)]);
        }
        YearMonthAmounts &a = year.months[m];
        a.employed = cells[0].Given();
        a.wage = cells[0].cents;
        a.insurance = cells[1].cents;
        a.special = cells[2].cents;
        a.other = cells[3].cents;
        if (in.taxFreeAllowances) {
            for (int kind = 0; kind < AllowanceKinds; ++kind) {
                const AmountEntry &amount = m_allowances[m][static_cast<std::size_t>(kind)];
                if (amount.state == AmountEntry::Refused)
                    refuse(month, AllowanceField(static_cast<AllowanceKind>(kind)), amount);
                year.allowances[m][static_cast<std::size_t>(kind)] = amount.cents;
            }
        }
    }
    year.bonusGiven = m_bonus.Given();
    year.bonus = m_bonus.cents;
    if (m_bonus.state == AmountEntry::Refused)
        refuse(0, YearField::Bonus, m_bonus);
    year.bonusMonth = in.bonusMonth;
    year.bonusTreatment = in.bonusTreatment;
    m_result = CalculateYear(year, {in.decimalSeparator, true});
}

std::string &MonthText(TaxYearInput &input, int month, YearField field)
{
    const auto m = static_cast<std::size_t>(std::clamp(month, 1, YearMonths) - 1);
    if (IsAllowanceField(field))
        return input.allowances[m][static_cast<std::size_t>(field)
                                   - static_cast<std::size_t>(YearField::Housing)];
    return input.cells[m][std::min(static_cast<std::size_t>(field),
                                   static_cast<std::size_t>(YearColumns - 1))];
}

TaxYearResult CalculateTaxYear(const TaxYearInput &input)
{
    return YearWithholding(input).Result();
}

} // namespace qinghe
