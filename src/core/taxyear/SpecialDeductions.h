#pragma once
// The special additional deductions a person claims at the employer, as the
// tax year window's helper asks them, and what each month of the year
// deducts for them: the amounts of the year (TaxLaw.h), each category in the
// months it is claimed. The helper fills the monthly column (专项附加扣除)
// with them. Its rows are a table (ClaimRows): the helper's controls, the
// year's file and the months are all made from it.
//
// The months follow the times the deductions are counted from and to
// (个人所得税专项附加扣除操作办法（试行）, 国家税务总局公告2018年第60号,
// as revised by 国家税务总局公告2022年第7号, 第四条): children's education
// from the month a child turns three or starts school to the month the
// schooling ends; degree study from the month it starts to the month it
// ends; the vocational certificate in the year it is obtained; a housing
// loan from the month its repayment starts to the month it is repaid; rent
// from the month the lease starts to the month it ends; elderly support
// from the month the parent turns 60 to the end of the year its obligation
// ends; infant care from the month the child is born to the month before
// the third birthday.

#include "core/law/TaxLaw.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <array>
#include <optional>
#include <string_view>

namespace qinghe {

/// The months of the year a category is claimed in: `first` to `last`, both
/// counted (1 to 12). A first month after the last claims no month.
struct ClaimMonths {
    int first = 1;
    int last = 12;

    bool Holds(int month) const { return first <= month && month <= last; }
};

/// The rows of the helper, in the order it shows them.
enum class Claim { Children, Infants, Degree, Certificate, Loan, Rent, Elderly };
inline constexpr std::size_t ClaimCount = 7;

/// What a person chooses on a row.
enum class ClaimForm {
    PerChild, ///< how many children, and whether each parent claims 50% (else one 100%)
    Claimed,  ///< claimed or not
    OneKind,  ///< none, or one of the row's kinds
};

/// The months a row is claimed in.
enum class ClaimSpan {
    Months,     ///< from a first month to a last one
    ToDecember, ///< from a first month to the end of the year
    OneMonth,   ///< once, in the month chosen (its amount is the year's, not a month's)
};

/// One row of the helper: the categories of the law it claims and how.
struct ClaimRow {
    Claim claim;
    ClaimForm form;
    ClaimSpan span;
    /// The categories: one, or (OneKind) those to choose among, in the order listed.
    std::array<SpecialDeductionKind, 3> kinds;
    std::size_t kindCount;
    /// OneKind: the last kind's amount is the most of a share the person
    /// types (a sibling's share of elderly support, 国发〔2018〕41号 第二十二条).
    bool lastIsShare;
    /// The row's caption, as the helper shows it and the year's file keys it:
    /// its one category's, else its own ("住房租金").
    text::Text caption;
};

/// Every row, in the order of Claim.
const std::array<ClaimRow, ClaimCount> &ClaimRows();
const ClaimRow &RowOf(Claim claim);

/// What a person chooses on one row.
struct ClaimChoice {
    /// PerChild: the children claimed for; Claimed: 1 when claimed; OneKind:
    /// 1 + the index of the kind chosen among the row's. 0: not claimed.
    int count = 0;
    bool half = false; ///< PerChild: each parent claims 50%
    /// OneKind, its last kind a share: this person's monthly share as
    /// agreed, the same all year; what passes the kind's amount is not deducted.
    Cents share = 0;
    /// The months: ToDecember claims from `first`, OneMonth in `first` alone.
    ClaimMonths months;
};

/// What a person claims at the employer, as the helper asks it.
struct SpecialDeductionChoices {
    std::array<ClaimChoice, ClaimCount> claims{};
    /// From 2022: the personal pension's monthly contribution, which the
    /// helper writes into the other deductions (其他扣除); none when not paid.
    std::optional<Cents> pension;

    ClaimChoice &operator[](Claim claim) { return claims[static_cast<std::size_t>(claim)]; }
    const ClaimChoice &operator[](Claim claim) const
    {
        return claims[static_cast<std::size_t>(claim)];
    }
    /// Nothing claimed and no pension.
    bool Empty() const;
};

bool operator==(const ClaimMonths &a, const ClaimMonths &b);
bool operator==(const ClaimChoice &a, const ClaimChoice &b);
bool operator==(const SpecialDeductionChoices &a, const SpecialDeductionChoices &b);
inline bool operator!=(const SpecialDeductionChoices &a, const SpecialDeductionChoices &b)
{
    return !(a == b);
}

/// The most children a row counts.
inline constexpr int MaxClaimedChildren = 9;

/// The amount `choice` claims on `row` in `year`: a month's, or for a row of
/// one month the year's; 0 when nothing is claimed or the category does not
/// exist that year.
Cents ClaimAmount(int year, const ClaimRow &row, const ClaimChoice &choice);

/// The months a choice on `row` claims in.
ClaimMonths ClaimedMonths(const ClaimRow &row, const ClaimChoice &choice);

/// What the helper fills in for a year.
struct SpecialDeductionYear {
    /// months[m − 1]: the sum of what is claimed in month m, the certificate
    /// once in its month; 0 in a month nothing is claimed.
    std::array<Cents, 12> months{};
    /// Why the choices cannot be claimed together (a housing loan and rent in
    /// one year, 国发〔2018〕41号 第二十条), empty when they can; the months
    /// then hold the loan and not the rent.
    text::Text problem;
};

SpecialDeductionYear SpecialDeductionMonths(int year, const SpecialDeductionChoices &choices);

/// How elderly support (赡养老人) is claimed (国发〔2018〕41号 第二十二条,
/// the amounts raised from 2023 by 国发〔2023〕13号): the choice's count on
/// its row.
enum class ElderlySupport {
    None,
    OnlyChild, ///< 独生子女: the year's whole amount (2000, 3000 from 2023)
    Shared,    ///< 非独生子女: the share agreed, at most the year's cap (1000, 1500 from 2023)
};

/// The monthly amount of elderly support claimed in `year`: the whole
/// amount for an only child, the share up to the year's cap (never below 0)
/// when shared, 0 when none.
Cents ElderlySupportAmount(int year, ElderlySupport support, Cents share);

/// The problem text of a housing loan claimed with rent.
inline constexpr text::Source LoanWithRentProblem
        = QH_TR("SpecialDeductions", "住房贷款利息和住房租金不能同时扣除");

} // namespace qinghe
