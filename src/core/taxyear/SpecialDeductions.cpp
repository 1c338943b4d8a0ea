#include "core/taxyear/SpecialDeductions.h"

#include "core/law/CentsMath.h"

#include <algorithm>
#include <tuple>

namespace qinghe {

namespace {

using Kind = SpecialDeductionKind;

Cents AmountOf(Kind kind, int year)
{
    return LawCents(SpecialDeductionAmount(kind, year));
}

/// A row of one category, captioned by it.
ClaimRow OneCategory(Claim claim, ClaimForm form, ClaimSpan span, Kind kind)
{
    return {claim,
            form,
            span,
            {kind, kind, kind},
            1,
            false,
            text::Text(SpecialDeductionCaption(kind))};
}

} // namespace

const std::array<ClaimRow, ClaimCount> &ClaimRows()
{
    static const std::array<ClaimRow, ClaimCount> rows{{
            OneCategory(Claim::Children, ClaimForm::PerChild, ClaimSpan::Months,
                        Kind::ChildEducation),
            OneCategory(Claim::Infants, ClaimForm::PerChild, ClaimSpan::Months, Kind::InfantCare),
            OneCategory(Claim::Degree, ClaimForm::Claimed, ClaimSpan::Months,
                        Kind::DegreeEducation),
            OneCategory(Claim::Certificate, ClaimForm::Claimed, ClaimSpan::OneMonth,
                        Kind::CertificateEducation),
            OneCategory(Claim::Loan, ClaimForm::Claimed, ClaimSpan::Months, Kind::HousingLoan),
            // By the city of work.
            {Claim::Rent,
             ClaimForm::OneKind,
             ClaimSpan::Months,
             {Kind::RentFirstClass, Kind::RentSecondClass, Kind::RentThirdClass},
             3,
             false,
             QH_TR("SpecialDeductions", "住房租金")},
            // From the month a parent turns 60: an only child's whole amount or a sibling's share.
            {Claim::Elderly,
             ClaimForm::OneKind,
             ClaimSpan::ToDecember,
             {Kind::ElderlyOnlyChild, Kind::ElderlyShared, Kind::ElderlyShared},
             2,
             true,
             QH_TR("SpecialDeductions", "赡养老人")},
    }};
    return rows;
}

const ClaimRow &RowOf(Claim claim)
{
    return ClaimRows()[static_cast<std::size_t>(claim)];
}

bool SpecialDeductionChoices::Empty() const
{
    return !pension && std::all_of(claims.begin(), claims.end(), [](const ClaimChoice &choice) {
        return choice.count == 0;
    });
}

bool operator==(const ClaimMonths &a, const ClaimMonths &b)
{
    return a.first == b.first && a.last == b.last;
}

bool operator==(const ClaimChoice &a, const ClaimChoice &b)
{
    return std::tie(a.count, a.half, a.share, a.months)
            == std::tie(b.count, b.half, b.share, b.months);
}

bool operator==(const SpecialDeductionChoices &a, const SpecialDeductionChoices &b)
{
    return a.claims == b.claims && a.pension == b.pension;
}

Cents ClaimAmount(int year, const ClaimRow &row, const ClaimChoice &choice)
{
    if (choice.count <= 0)
        return 0;
    switch (row.form) {
    case ClaimForm::PerChild:
        // Per child: the whole amount, or half of it for each parent (the
        // law's amounts are whole yuan, so the half is whole cents).
        return choice.count * AmountOf(row.kinds[0], year) / (choice.half ? 2 : 1);
    case ClaimForm::Claimed:
        return AmountOf(row.kinds[0], year);
    case ClaimForm::OneKind: {
        if (static_cast<std::size_t>(choice.count) > row.kindCount)
            return 0;
        const Cents amount = AmountOf(row.kinds[static_cast<std::size_t>(choice.count - 1)], year);
        if (row.lastIsShare && static_cast<std::size_t>(choice.count) == row.kindCount)
            return std::clamp(choice.share, Cents(0), amount);
        return amount;
    }
    }
    return 0;
}

ClaimMonths ClaimedMonths(const ClaimRow &row, const ClaimChoice &choice)
{
    switch (row.span) {
    case ClaimSpan::Months:
        break;
    case ClaimSpan::ToDecember:
        return {choice.months.first, 12};
    case ClaimSpan::OneMonth:
        return {choice.months.first, choice.months.first};
    }
    return choice.months;
}

Cents ElderlySupportAmount(int year, ElderlySupport support, Cents share)
{
    ClaimChoice choice;
    choice.count = static_cast<int>(support);
    choice.share = share;
    return ClaimAmount(year, RowOf(Claim::Elderly), choice);
}

SpecialDeductionYear SpecialDeductionMonths(int year, const SpecialDeductionChoices &choices)
{
    SpecialDeductionYear result;
    // Rent is not deducted in a year with a housing loan.
    const bool loanAndRent = choices[Claim::Loan].count > 0 && choices[Claim::Rent].count > 0;
    if (loanAndRent)
        result.problem = LoanWithRentProblem;
    for (const ClaimRow &row : ClaimRows()) {
        const ClaimChoice &choice = choices[row.claim];
        if (loanAndRent && row.claim == Claim::Rent)
            continue;
        const Cents amount = ClaimAmount(year, row, choice);
        const ClaimMonths months = ClaimedMonths(row, choice);
        for (int month = 1; month <= 12; ++month) {
            if (months.Holds(month))
                result.months[static_cast<std::size_t>(month - 1)] += amount;
        }
    }
    return result;
}

} // namespace qinghe
