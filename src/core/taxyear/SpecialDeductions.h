#pragma once
// The special additional deductions a person claims at the employer, as the
// tax year window's helper asks them, and what each month of the year
// deducts for them: the amounts of the year (TaxLaw.h), each category in the
// months it is claimed. The helper fills the monthly column (专项附加扣除)
// with them.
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
#include "core/text/Language.h"
#include "panels/NumberText.h"

#include <array>
#include <string_view>

namespace qinghe {

/// The months of the year a category is claimed in: `first` to `last`, both
/// counted (1 to 12). A first month after the last claims no month.
struct ClaimMonths {
    int first = 1;
    int last = 12;

    bool Holds(int month) const { return first <= month && month <= last; }
};

/// How elderly support (赡养老人) is claimed (国发〔2018〕41号 第二十二条,
/// the amounts raised from 2023 by 国发〔2023〕13号).
enum class ElderlySupport {
    None,
    OnlyChild, ///< 独生子女: the year's whole amount (2000, 3000 from 2023)
    Shared,    ///< 非独生子女: the share agreed, at most the year's cap (1000, 1500 from 2023)
};

/// What a person claims at the employer, as the helper asks it.
struct SpecialDeductionChoices {
    int children = 0;          ///< 子女教育: children claimed for
    bool childrenHalf = false; ///< each parent 50% (otherwise 100%)
    ClaimMonths childrenMonths;
    int infants = 0; ///< 婴幼儿照护: children under three (2022 on)
    bool infantsHalf = false;
    ClaimMonths infantsMonths;
    bool degreeStudy = false; ///< 继续教育（学历）
    ClaimMonths degreeMonths;
    bool certificateYear = false; ///< a vocational certificate obtained this year
    int certificateMonth = 1;     ///< the month it is obtained in, when its amount is claimed
    bool housingLoan = false;     ///< 住房贷款利息
    ClaimMonths loanMonths;
    /// 住房租金: 0 none, 1/2/3 the city class (not in a year with a housing loan).
    int rentCityClass = 0;
    ClaimMonths rentMonths;
    ElderlySupport elderly = ElderlySupport::None;
    /// Shared: this person's monthly share as agreed, the same all year;
    /// what passes the year's cap is not deducted.
    Cents elderlyShare = 0;
    /// The month the support starts (a parent turning 60 this year, else 1);
    /// it runs to December.
    int elderlyFirstMonth = 1;
};

/// What the helper fills in for a year.
struct SpecialDeductionYear {
    /// months[m − 1]: the sum of what is claimed in month m, the certificate
    /// once in its month; 0 in a month nothing is claimed.
    std::array<Cents, 12> months{};
    /// Why the choices cannot be claimed together (a housing loan and rent in
    /// one year, 国发〔2018〕41号 第二十条), empty when they can; the months
    /// then hold the loan and not the rent.
    std::string_view problem;
};

SpecialDeductionYear SpecialDeductionMonths(int year, const SpecialDeductionChoices &choices);

/// The monthly amount of elderly support claimed in `year`: the whole
/// amount for an only child, the share up to the year's cap (never below 0)
/// when shared, 0 when none.
Cents ElderlySupportAmount(int year, ElderlySupport support, Cents share);

/// The problem text of a housing loan claimed with rent.
inline constexpr std::string_view LoanWithRentProblem
        = QH_TR("SpecialDeductions", "住房贷款利息和住房租金不能同时扣除");

} // namespace qinghe
