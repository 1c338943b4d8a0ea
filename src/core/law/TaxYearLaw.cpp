#include "core/law/TaxYearLaw.h"

#include "panels/wage/WageSchedule.h"

namespace qinghe {

namespace {

// 个人所得税法 (1993 amendment, 主席令第12号) schedule 1, the wage table, kept
// by the amendments of 2005 (主席令第44号) and 2007 (主席令第85号), which
// changed only the deduction. Monthly taxable income up to: rate, quick deduction.
constexpr std::array<TaxBracket, 9> ScheduleARows{{
        {-NoBound, 500, 0.05, 0},
        {500, 2000, 0.10, 25},
        {2000, 5000, 0.15, 125},
        {5000, 20000, 0.20, 375},
        {20000, 40000, 0.25, 1375},
        {40000, 60000, 0.30, 3375},
        {60000, 80000, 0.35, 6375},
        {80000, 100000, 0.40, 10375},
        {100000, NoBound, 0.45, 15375},
}};

// 财税〔2018〕98号 附件 (from 2018-10-01), and from 2019 the annual table of
// 个人所得税法 (主席令第9号) converted to months (财税〔2018〕164号 附件,
// 按月换算后的综合所得税率表).
constexpr std::array<TaxBracket, 7> ScheduleCRows{{
        {-NoBound, 3000, 0.03, 0},
        {3000, 12000, 0.10, 210},
        {12000, 25000, 0.20, 1410},
        {25000, 35000, 0.25, 2660},
        {35000, 55000, 0.30, 4410},
        {55000, 80000, 0.35, 7160},
        {80000, NoBound, 0.45, 15160},
}};

// 个人所得税法 (主席令第9号, from 2019-01-01), 税率表一 (综合所得), with the quick
// deductions of 公告2018年第61号 附件 (个人所得税预扣率表一).
constexpr std::array<TaxBracket, 7> AnnualRows{{
        {-NoBound, 36000, 0.03, 0},
        {36000, 144000, 0.10, 2520},
        {144000, 300000, 0.20, 16920},
        {300000, 420000, 0.25, 31920},
        {420000, 660000, 0.30, 52920},
        {660000, 960000, 0.35, 85920},
        {960000, NoBound, 0.45, 181920},
}};

// 公告2018年第61号 附件 个人所得税预扣率表二 (居民个人劳务报酬所得预扣预缴适用),
// from 2019-01-01, by the payment's income amount (预扣预缴应纳税所得额).
constexpr std::array<TaxBracket, 3> LabourAdvanceRows{{
        {-NoBound, 20000, 0.20, 0},
        {20000, 50000, 0.30, 2000},
        {50000, NoBound, 0.40, 7000},
}};

// The row of `periods` (oldest first) in force on `day`; the first one for a
// day before it.
template <typename Period, std::size_t N>
const Period &InForce(const std::array<Period, N> &periods, LawDate day)
{
    const Period *found = &periods.front();
    for (const Period &period : periods) {
        if (period.from <= day)
            found = &period;
    }
    return *found;
}

} // namespace

const TaxSchedule LabourAdvanceSchedule{LabourAdvanceRows, "劳务报酬预扣"};

const TaxSchedule ScheduleA{ScheduleARows, "A"};
const TaxSchedule ScheduleB = WageRows;
const TaxSchedule ScheduleC{ScheduleCRows, "C"};
const TaxSchedule AnnualSchedule{AnnualRows, "年度"};

const std::array<WageLawPeriod, 5> &WageLawPeriods()
{
    static const std::array<WageLawPeriod, 5> periods{{
            // 主席令第44号 (2005-10-27): 1600 from 2006-01-01; 国务院令第452号
            // (实施条例): 附加减除费用 3200, so 4800 for foreigners and abroad.
            {{2006, 1, 1},
             1600,
             4800,
             &ScheduleA,
             WithholdingMethod::Monthly,
             "主席令第44号；国务院令第452号"},
            // 主席令第85号 (2007-12-29): 2000 from 2008-03-01; 国务院令第519号:
            // 附加减除费用 2800, still 4800 in all.
            {{2008, 3, 1},
             2000,
             4800,
             &ScheduleA,
             WithholdingMethod::Monthly,
             "主席令第85号；国务院令第519号"},
            // 主席令第48号 (2011-06-30): 3500 and the seven-row table from
            // 2011-09-01; 国务院令第600号: 附加减除费用 1300, 4800 in all.
            {{2011, 9, 1},
             3500,
             4800,
             &ScheduleB,
             WithholdingMethod::Monthly,
             "主席令第48号；国务院令第600号"},
            // 财税〔2018〕98号: from 2018-10-01 to 2018-12-31, 5000 for everyone
            // (no 附加减除费用) and the new table converted to months.
            {{2018, 10, 1},
             5000,
             5000,
             &ScheduleC,
             WithholdingMethod::Monthly,
             "主席令第9号；财税〔2018〕98号"},
            // 主席令第9号 and 国务院令第707号 (实施条例), from 2019-01-01: 60000 a
            // year; residents' wages withheld cumulatively (公告2018年第61号).
            {{2019, 1, 1},
             5000,
             5000,
             &ScheduleC,
             WithholdingMethod::Cumulative,
             "主席令第9号；国务院令第707号；公告2018年第61号"},
    }};
    return periods;
}

const WageLawPeriod &WageLawOn(LawDate day)
{
    return InForce(WageLawPeriods(), day);
}

const std::array<BonusLawPeriod, 3> &BonusLawPeriods()
{
    static const std::array<BonusLawPeriod, 3> periods{{
            // 国税发〔2005〕9号, from 2005-01-01: the bonus on its own, its
            // twelfth picking the month's row, after the wage's shortfall.
            {{2006, 1, 1}, true, false, true, "国税发〔2005〕9号"},
            // 财税〔2018〕164号: on its own (schedule C, no shortfall) or with
            // the year's income, to 2021-12-31; extended to 2023-12-31 by
            // 公告2021年第42号 and to 2027-12-31 by 公告2023年第30号.
            {{2019, 1, 1},
             true,
             true,
             false,
             "财税〔2018〕164号；公告2021年第42号；公告2023年第30号"},
            // From 2028-01-01 (公告2023年第30号 ends): with the year's income only.
            {{2028, 1, 1}, false, true, false, "主席令第9号；公告2023年第30号"},
    }};
    return periods;
}

const BonusLawPeriod &BonusLawOn(LawDate day)
{
    return InForce(BonusLawPeriods(), day);
}

bool BonusTreatmentAllowed(int year, BonusTreatment treatment)
{
    // Both treatments are decided for the whole year's bonus: the law of its
    // first day holds (no period changes within a year of the bonus rules).
    const BonusLawPeriod &law = BonusLawOn({year, 1, 1});
    return treatment == BonusTreatment::Separate ? law.separateAllowed : law.combinedAllowed;
}

std::string_view BonusTreatmentCaption(BonusTreatment treatment)
{
    return treatment == BonusTreatment::Separate ? "单独计税" : "并入综合所得";
}

BonusTreatment DefaultBonusTreatment(int year)
{
    return BonusTreatmentAllowed(year, BonusTreatment::Separate) ? BonusTreatment::Separate
                                                                 : BonusTreatment::Combined;
}

// Lower bound: twelve times a bound of schedule A; upper bound: the bonus in
// the next row whose after-tax amount equals the lower bound's, to the cent.
const std::array<BlindZone, 8> ScheduleABlindZones{{
        {6000, 6305.56, "进入奖盲区：( 6,000, 6,305.56 ]"},
        {24000, 25294.12, "进入奖盲区：( 24,000, 25,294.12 ]"},
        {60000, 63437.5, "进入奖盲区：( 60,000, 63,437.50 ]"},
        {240000, 254666.67, "进入奖盲区：( 240,000, 254,666.67 ]"},
        {480000, 511428.57, "进入奖盲区：( 480,000, 511,428.57 ]"},
        {720000, 770769.23, "进入奖盲区：( 720,000, 770,769.23 ]"},
        {960000, 1033333.33, "进入奖盲区：( 960,000, 1,033,333.33 ]"},
        {1200000, 1300000, "进入奖盲区：( 1,200,000, 1,300,000 ]"},
}};

// The same for schedule C (财税〔2018〕164号's bonus taxed on its own).
const std::array<BlindZone, 6> ScheduleCBlindZones{{
        {36000, 38566.67, "进入奖盲区：( 36,000, 38,566.67 ]"},
        {144000, 160500, "进入奖盲区：( 144,000, 160,500 ]"},
        {300000, 318333.33, "进入奖盲区：( 300,000, 318,333.33 ]"},
        {420000, 447500, "进入奖盲区：( 420,000, 447,500 ]"},
        {660000, 706538.46, "进入奖盲区：( 660,000, 706,538.46 ]"},
        {960000, 1120000, "进入奖盲区：( 960,000, 1,120,000 ]"},
}};

BlindZoneList BlindZonesOf(const TaxSchedule &schedule)
{
    if (schedule.rows == ScheduleA.rows)
        return {ScheduleABlindZones.data(), ScheduleABlindZones.size()};
    if (schedule.rows == ScheduleB.rows)
        return {BonusBlindZones.data(), BonusBlindZones.size()};
    if (schedule.rows == ScheduleC.rows)
        return {ScheduleCBlindZones.data(), ScheduleCBlindZones.size()};
    return {nullptr, 0};
}

const BlindZone *FindBlindZone(const TaxSchedule &schedule, double bonus)
{
    for (const BlindZone &zone : BlindZonesOf(schedule)) {
        if (zone.lower < bonus && bonus <= zone.upper)
            return &zone;
    }
    return nullptr;
}

bool FirstJobRuleExists(int year)
{
    return FirstJobRuleFrom.year <= year;
}

bool LowIncomeRuleExists(int year)
{
    return LowIncomeRuleFrom.year <= year;
}

const std::array<SpecialDeductionRate, 14> &SpecialDeductionRates()
{
    using Kind = SpecialDeductionKind;
    static const std::array<SpecialDeductionRate, 14> rates{{
            // 国发〔2018〕41号, raised from 2023-01-01 by 国发〔2023〕13号.
            {Kind::ChildEducation, {2019, 1, 1}, 1000, "国发〔2018〕41号"},
            {Kind::ChildEducation, {2023, 1, 1}, 2000, "国发〔2023〕13号"},
            // 国发〔2022〕8号 from 2022-01-01, raised by 国发〔2023〕13号.
            {Kind::InfantCare, {2022, 1, 1}, 1000, "国发〔2022〕8号"},
            {Kind::InfantCare, {2023, 1, 1}, 2000, "国发〔2023〕13号"},
            // 国发〔2018〕41号: 400 a month for degree study (at most 48
            // months), 3600 in the year a vocational certificate is obtained.
            {Kind::DegreeEducation, {2019, 1, 1}, 400, "国发〔2018〕41号"},
            {Kind::CertificateEducation, {2019, 1, 1}, 3600, "国发〔2018〕41号"},
            {Kind::HousingLoan, {2019, 1, 1}, 1000, "国发〔2018〕41号"},
            // 国发〔2018〕41号: by the city of work.
            {Kind::RentFirstClass, {2019, 1, 1}, 1500, "国发〔2018〕41号"},
            {Kind::RentSecondClass, {2019, 1, 1}, 1100, "国发〔2018〕41号"},
            {Kind::RentThirdClass, {2019, 1, 1}, 800, "国发〔2018〕41号"},
            // 国发〔2018〕41号, raised from 2023-01-01 by 国发〔2023〕13号.
            {Kind::ElderlyOnlyChild, {2019, 1, 1}, 2000, "国发〔2018〕41号"},
            {Kind::ElderlyOnlyChild, {2023, 1, 1}, 3000, "国发〔2023〕13号"},
            {Kind::ElderlyShared, {2019, 1, 1}, 1000, "国发〔2018〕41号"},
            {Kind::ElderlyShared, {2023, 1, 1}, 1500, "国发〔2023〕13号"},
    }};
    return rates;
}

double SpecialDeductionAmount(SpecialDeductionKind kind, int year)
{
    double amount = 0;
    const LawDate day{year, 12, 31};
    for (const SpecialDeductionRate &rate : SpecialDeductionRates()) {
        if (rate.kind == kind && rate.from <= day)
            amount = rate.amount;
    }
    return amount;
}

std::size_t SpecialDeductionKinds(int year, std::array<SpecialDeductionKind, 10> &kinds)
{
    std::size_t count = 0;
    for (int k = 0; k < 10; ++k) {
        const auto kind = static_cast<SpecialDeductionKind>(k);
        if (SpecialDeductionAmount(kind, year) > 0)
            kinds[count++] = kind;
    }
    return count;
}

std::string_view SpecialDeductionCaption(SpecialDeductionKind kind)
{
    switch (kind) {
    case SpecialDeductionKind::ChildEducation:
        return "子女教育";
    case SpecialDeductionKind::InfantCare:
        return "3岁以下婴幼儿照护";
    case SpecialDeductionKind::DegreeEducation:
        return "继续教育（学历）";
    case SpecialDeductionKind::CertificateEducation:
        return "继续教育（职业资格）";
    case SpecialDeductionKind::HousingLoan:
        return "住房贷款利息";
    case SpecialDeductionKind::RentFirstClass:
        return "住房租金（直辖市、省会、计划单列市等）";
    case SpecialDeductionKind::RentSecondClass:
        return "住房租金（户籍人口超过100万的城市）";
    case SpecialDeductionKind::RentThirdClass:
        return "住房租金（户籍人口不超过100万的城市）";
    case SpecialDeductionKind::ElderlyOnlyChild:
        return "赡养老人（独生子女）";
    case SpecialDeductionKind::ElderlyShared:
        return "赡养老人（非独生子女分摊）";
    }
    return {};
}

const std::array<AdvanceLawPeriod, 1> &AdvanceLawPeriods()
{
    static const std::array<AdvanceLawPeriod, 1> periods{{
            // 公告2018年第61号 第六条, from 2019-01-01: 800 taken from a payment
            // of at most 4000, otherwise 20%; author's income amount at 70%;
            // labour by 预扣率表二, author's and royalties at 20%.
            {{2019, 1, 1}, 800, 4000, 0.20, 0.70, &LabourAdvanceSchedule, 0.20, "公告2018年第61号"},
    }};
    return periods;
}

const AdvanceLawPeriod &AdvanceLawOf(int year)
{
    return InForce(AdvanceLawPeriods(), LawDate{year, 12, 31});
}

const std::array<SettlementLawPeriod, 3> &SettlementLawPeriods()
{
    // The income amounts, the 60000 and the donations' 30%: 个人所得税法
    // (主席令第9号) 第六条 and 实施条例 (国务院令第707号) 第十九条; serious
    // illness: 国发〔2018〕41号 第十一条. The exemption from settling (a
    // payment with the year's comprehensive income at most 120000, or a
    // payment of at most 400) is a temporary rule, renewed period by period;
    // each year's own settlement notice of 国家税务总局 repeats it.
    static const std::array<SettlementLawPeriod, 3> periods{{
            // 财政部 税务总局公告2019年第94号: 2019-01-01 to 2020-12-31.
            {{2019, 1, 1},
             60000,
             0.80,
             0.70,
             15000,
             80000,
             0.30,
             120000,
             400,
             "财政部 税务总局公告2019年第94号"},
            // 财政部 税务总局公告2021年第42号: renewed to 2023-12-31.
            {{2021, 1, 1},
             60000,
             0.80,
             0.70,
             15000,
             80000,
             0.30,
             120000,
             400,
             "财政部 税务总局公告2021年第42号"},
            // 财政部 税务总局公告2023年第32号: 2024-01-01 to 2027-12-31. No
            // later renewal is known: the row holds on after 2027.
            {{2024, 1, 1},
             60000,
             0.80,
             0.70,
             15000,
             80000,
             0.30,
             120000,
             400,
             "财政部 税务总局公告2023年第32号"},
    }};
    return periods;
}

const SettlementLawPeriod &SettlementLawOf(int year)
{
    return InForce(SettlementLawPeriods(), LawDate{year, 12, 31});
}

double PersonalPensionLimit(int year)
{
    return PersonalPensionFrom.year <= year ? PersonalPensionYearLimit : 0;
}

} // namespace qinghe
