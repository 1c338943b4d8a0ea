// The fields of a person's year: their captions, which a year reads, the
// words of an amount refused, and the refusals of a choice the year has not.

#include "core/taxyear/YearEngine.h"

#include "core/rules/PanelMessages.h"

namespace qinghe {

text::Text YearFieldCaption(YearField field)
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
        return text::Text(AllowanceCaption(AllowanceKind::Housing));
    case YearField::Language:
        return text::Text(AllowanceCaption(AllowanceKind::Language));
    case YearField::ChildEducation:
        return text::Text(AllowanceCaption(AllowanceKind::ChildEducation));
    case YearField::Residence:
        return QH_TR("TaxYear", "非居民个人");
    case YearField::Allowances:
        return QH_TR("TaxYear", "外籍个人津补贴免税");
    case YearField::CarriedIncome:
        return QH_TR("TaxYear", "上月累计收入");
    case YearField::CarriedDeduction:
        return QH_TR("TaxYear", "上月累计减除费用");
    case YearField::CarriedInsurance:
        return QH_TR("TaxYear", "上月累计专项扣除");
    case YearField::CarriedSpecial:
        return QH_TR("TaxYear", "上月累计专项附加扣除");
    case YearField::CarriedOther:
        return QH_TR("TaxYear", "上月累计其他扣除");
    case YearField::CarriedWithheld:
        return QH_TR("TaxYear", "上月累计已预扣预缴税额");
    case YearField::CarriedExempt:
        return QH_TR("TaxYear", "上月累计免税收入");
    case YearField::Threshold:
        return QH_TR("TaxYear", "人员类型");
    }
    // Reached for a value outside the enum; the caption is then empty.
    return {};
}

// Wage, insurance, carried income and carried tax have their own words. The other fields, the
// remaining carried totals and the bonus among them, fall to the deductions' message, so a new
// field that is no deduction needs its own case.
text::Source NegativeMessage(YearField field)
{
    switch (field) {
    case YearField::Wage:
        return messages::WageNegative;
    case YearField::Insurance:
        return messages::InsuranceBelowZero;
    case YearField::CarriedIncome:
        return messages::CarriedIncomeNegative;
    case YearField::CarriedWithheld:
        return messages::WithheldNegative;
    default:
        return messages::DeductionNegative;
    }
}

bool IsCarriedField(YearField field)
{
    // A range test on the enum's order: a field inserted between CarriedIncome and CarriedExempt
    // counts as carried, and CarriedFields grows with it.
    return field >= YearField::CarriedIncome && field <= YearField::CarriedExempt;
}

bool IsAllowanceField(YearField field)
{
    return field == YearField::Housing || field == YearField::Language
            || field == YearField::ChildEducation;
}

bool IsYearChoice(YearField field)
{
    return field == YearField::Residence || field == YearField::Allowances;
}

// The rules are asked on different days of the year: the special columns on 31 December, so a rule
// that starts during the year counts, and the allowances on 1 January, so they must be on offer
// from the first day.
bool YearFieldUsed(int year, YearField field)
{
    // From the table of the days each rule is offered on.
    if (field == YearField::Special || field == YearField::Other)
        return RuleOfferedOn(YearRule::SpecialDeductions, {year, 12, 31});
    if (IsAllowanceField(field))
        return RuleOfferedOn(YearRule::Allowances, {year, 1, 1});
    if (field == YearField::Threshold)
        return RuleOfferedIn(YearRule::ThresholdChoice, year);
    return true;
}

bool YearFieldUsed(int year, Residence residence, YearField field)
{
    // The rule's year is tested as well as the residence, so a non-resident in a year before the
    // rule falls through to what the year alone reads.
    if (residence == Residence::NonResident && RuleOfferedIn(YearRule::NonResident, year)
        && (field == YearField::Special || field == YearField::Other))
        return false;
    return YearFieldUsed(year, field);
}

// The returned reference writes straight into `totals`. A field that is not a carried total lands
// on the income through the default, so test with IsCarriedField first where the field is not
// known to be one.
Cents &CarriedTotal(CumulativeTotals &totals, YearField field)
{
    switch (field) {
    case YearField::CarriedDeduction:
        return totals.deduction;
    case YearField::CarriedInsurance:
        return totals.insurance;
    case YearField::CarriedSpecial:
        return totals.special;
    case YearField::CarriedOther:
        return totals.other;
    case YearField::CarriedWithheld:
        return totals.withheld;
    case YearField::CarriedExempt:
        return totals.exempt;
    default:
        return totals.income;
    }
}

Cents CarriedTotal(const CumulativeTotals &totals, YearField field)
{
    // The cast shares the one switch; nothing is written through the reference, and the total is
    // returned by value.
    return CarriedTotal(const_cast<CumulativeTotals &>(totals), field);
}

bool TaxedAsNonResident(Residence residence, int year)
{
    return residence == Residence::NonResident && NonResidentRuleExists(year);
}

text::Text NonResidentRefusal(int year)
{
    return text::Format(
            QH_TR("TaxYear",
                  "居民个人与非居民个人自%1年起分别计税，%2年外籍人员请选择附加减除费用"),
            {std::to_string(RuleFrom(YearRule::NonResident).year), std::to_string(year)});
}

text::Text AllowancesRefusal(int year)
{
    // The period that ends the allowances, `year` falling in it or after
    // it: they were tax-free to the day before it began.
    for (const AllowanceLawPeriod &period : AllowanceLaw) {
        // The first period without the exemption that has begun by `year` gives the end date. One
        // that begins in 2028 yields 2027年12月31日, which supposes that the period begins on 1
        // January.
        if (!period.exempt && period.from.year <= year)
            return text::Format(
                    QH_TR("TaxYear",
                          "外籍个人住房补贴、语言训练费、子女教育费免税执行至%1年12月31日（%2），%"
                          "3年度请享受专项附加扣除"),
                    {std::to_string(period.from.year - 1), text::Text(period.source),
                     std::to_string(year)});
    }
    // No such period has begun by `year`, so there is no end date to name.
    return text::Format(QH_TR("TaxYear", "外籍个人住房补贴、语言训练费、子女教育费%1年度不免税"),
                        {std::to_string(year)});
}

} // namespace qinghe
