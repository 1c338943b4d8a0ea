#include "core/taxyear/SpecialDeductions.h"

#include "core/law/CentsMath.h"

#include <algorithm>

namespace qinghe {

namespace {

using Kind = SpecialDeductionKind;

Cents AmountOf(Kind kind, int year)
{
    return LawCents(SpecialDeductionAmount(kind, year));
}

/// Per child: the whole amount, or half of it for each parent (the law's
/// amounts are whole yuan, so the half is whole cents).
Cents PerChildren(int count, bool half, Kind kind, int year)
{
    return std::max(count, 0) * AmountOf(kind, year) / (half ? 2 : 1);
}

} // namespace

Cents ElderlySupportAmount(int year, ElderlySupport support, Cents share)
{
    switch (support) {
    case ElderlySupport::None:
        break;
    case ElderlySupport::OnlyChild:
        return AmountOf(Kind::ElderlyOnlyChild, year);
    case ElderlySupport::Shared:
        return std::clamp(share, Cents(0), AmountOf(Kind::ElderlyShared, year));
    }
    return 0;
}

SpecialDeductionYear SpecialDeductionMonths(int year, const SpecialDeductionChoices &choices)
{
    SpecialDeductionYear result;
    const Cents children
            = PerChildren(choices.children, choices.childrenHalf, Kind::ChildEducation, year);
    const Cents infants = PerChildren(choices.infants, choices.infantsHalf, Kind::InfantCare, year);
    const Cents degree = choices.degreeStudy ? AmountOf(Kind::DegreeEducation, year) : 0;
    const Cents certificate
            = choices.certificateYear ? AmountOf(Kind::CertificateEducation, year) : 0;
    const Cents loan = choices.housingLoan ? AmountOf(Kind::HousingLoan, year) : 0;
    Cents rent = 0;
    if (choices.housingLoan) {
        if (choices.rentCityClass != 0)
            result.problem = LoanWithRentProblem;
    } else if (choices.rentCityClass >= 1 && choices.rentCityClass <= 3) {
        rent = AmountOf(static_cast<Kind>(static_cast<int>(Kind::RentFirstClass)
                                          + choices.rentCityClass - 1),
                        year);
    }
    const Cents elderly = ElderlySupportAmount(year, choices.elderly, choices.elderlyShare);
    const ClaimMonths elderlyMonths{choices.elderlyFirstMonth, 12};

    for (int month = 1; month <= 12; ++month) {
        Cents &sum = result.months[static_cast<std::size_t>(month - 1)];
        const auto add = [&sum, month](Cents amount, ClaimMonths months) {
            if (months.Holds(month))
                sum += amount;
        };
        add(children, choices.childrenMonths);
        add(infants, choices.infantsMonths);
        add(degree, choices.degreeMonths);
        add(certificate, {choices.certificateMonth, choices.certificateMonth});
        add(loan, choices.loanMonths);
        add(rent, choices.rentMonths);
        add(elderly, elderlyMonths);
    }
    return result;
}

} // namespace qinghe
