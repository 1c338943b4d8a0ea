#include "core/law/TaxLaw.h"

#include "core/law/CentsMath.h"
#include "core/text/Language.h"

#include <string>

namespace qinghe {

std::string_view BonusTreatmentCaption(BonusTreatment treatment)
{
    return treatment == BonusTreatment::Separate ? QH_TR("TaxLaw", "单独计税")
                                                 : QH_TR("TaxLaw", "并入综合所得");
}

bool BonusTreatmentAllowed(int year, BonusTreatment treatment)
{
    // Both treatments are decided for the whole year's bonus: the law of its
    // first day holds (no period changes within a year of the bonus rules).
    const BonusLawPeriod &law = BonusLawOn({year, 1, 1});
    return treatment == BonusTreatment::Separate ? law.separateAllowed : law.combinedAllowed;
}

BonusTreatment DefaultBonusTreatment(int year)
{
    return BonusTreatmentAllowed(year, BonusTreatment::Separate) ? BonusTreatment::Separate
                                                                 : BonusTreatment::Combined;
}

LawSpan MonthlyScheduleSpan(const TaxSchedule &schedule)
{
    LawSpan span{{OpenEnded, 12, 31}, {OpenEnded, 12, 31}};
    bool in = false;
    for (const WageLawPeriod &period : WageLaw) {
        const bool holds = period.monthly->rows == schedule.rows;
        if (holds && !in && span.from.year == OpenEnded)
            span.from = period.from;
        if (!holds && in) {
            // The day before this period: the last of the month before.
            const int month = period.from.month == 1 ? 12 : period.from.month - 1;
            const int year = period.from.month == 1 ? period.from.year - 1 : period.from.year;
            span.until = {year, month, 31};
        }
        in = holds;
    }
    return span;
}

namespace {

// A bound in yuan as the bonus panels write it: thousands separated by
// commas, the cents only when there are any ("1,033,333.33", "160,500").
std::string Grouped(Cents cents)
{
    std::string yuan = std::to_string(cents / 100);
    for (int at = static_cast<int>(yuan.size()) - 3; at > 0; at -= 3)
        yuan.insert(static_cast<std::size_t>(at), ",");
    if (cents % 100 != 0) {
        const std::string fraction = FormatCents(cents % 100);
        yuan += fraction.substr(fraction.size() - 3);
    }
    return yuan;
}

// The zones of a monthly schedule, and the texts they show.
struct Zones {
    std::vector<std::string> texts;
    std::vector<BlindZone> zones;
};

Zones Derive(const TaxSchedule &schedule)
{
    Zones derived;
    derived.texts.reserve(schedule.size);
    for (std::size_t k = 0; k + 1 < schedule.size; ++k) {
        const TaxBracket &lowerRow = schedule.rows[k];
        const TaxBracket &higherRow = schedule.rows[k + 1];
        const Cents lower = LawCents(lowerRow.upper) * 12;
        const Cents leaves = lower - RowTax(lowerRow, lower);
        // B × (1 − rate) + quick deduction = what the lower bound leaves.
        const Share kept = ShareOf(1 - higherRow.rate);
        const Cents upper = ShareOfCents(leaves - LawCents(higherRow.quickDeduction),
                                         {kept.denominator, kept.numerator});
        derived.texts.push_back(text::Format(QH_TR("TaxLaw", "进入奖盲区：( %1, %2 ]"),
                                             {Grouped(lower), Grouped(upper)}));
        derived.zones.push_back({static_cast<double>(lower) / 100, static_cast<double>(upper) / 100,
                                 derived.texts.back()});
    }
    return derived;
}

} // namespace

const std::vector<BlindZone> &DerivedBlindZones(const TaxSchedule &schedule)
{
    static const Zones a = Derive(ScheduleA), b = Derive(ScheduleB), c = Derive(ScheduleC);
    static const std::vector<BlindZone> none;
    if (schedule.rows == ScheduleA.rows)
        return a.zones;
    if (schedule.rows == ScheduleB.rows)
        return b.zones;
    if (schedule.rows == ScheduleC.rows)
        return c.zones;
    return none;
}

BlindZoneList BlindZonesOf(const TaxSchedule &schedule)
{
    if (schedule.rows == ScheduleB.rows)
        return {BonusBlindZones.data(), BonusBlindZones.size()};
    const std::vector<BlindZone> &zones = DerivedBlindZones(schedule);
    return {zones.data(), zones.size()};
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
    return FirstJobRule.from.year <= year;
}

bool LowIncomeRuleExists(int year)
{
    return LowIncomeRule.from.year <= year;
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
        return QH_TR("TaxLaw", "子女教育");
    case SpecialDeductionKind::InfantCare:
        return QH_TR("TaxLaw", "3岁以下婴幼儿照护");
    case SpecialDeductionKind::DegreeEducation:
        return QH_TR("TaxLaw", "继续教育（学历）");
    case SpecialDeductionKind::CertificateEducation:
        return QH_TR("TaxLaw", "继续教育（职业资格）");
    case SpecialDeductionKind::HousingLoan:
        return QH_TR("TaxLaw", "住房贷款利息");
    case SpecialDeductionKind::RentFirstClass:
        return QH_TR("TaxLaw", "住房租金（直辖市、省会、计划单列市等）");
    case SpecialDeductionKind::RentSecondClass:
        return QH_TR("TaxLaw", "住房租金（户籍人口超过100万的城市）");
    case SpecialDeductionKind::RentThirdClass:
        return QH_TR("TaxLaw", "住房租金（户籍人口不超过100万的城市）");
    case SpecialDeductionKind::ElderlyOnlyChild:
        return QH_TR("TaxLaw", "赡养老人（独生子女）");
    case SpecialDeductionKind::ElderlyShared:
        return QH_TR("TaxLaw", "赡养老人（非独生子女分摊）");
    }
    return {};
}

double PersonalPensionLimit(int year)
{
    return PersonalPension.from.year <= year ? PersonalPension.yearLimit : 0;
}

std::string_view AllowanceCaption(AllowanceKind kind)
{
    switch (kind) {
    case AllowanceKind::Housing:
        return QH_TR("TaxLaw", "住房补贴");
    case AllowanceKind::Language:
        return QH_TR("TaxLaw", "语言训练费");
    case AllowanceKind::ChildEducation:
        return QH_TR("TaxLaw", "子女教育费");
    }
    return {};
}

YearLaw LawOfYear(int year)
{
    YearLaw law;
    law.year = year;
    law.cumulative = WageLawOn({year, 1, 1}).method == WithholdingMethod::Cumulative;
    law.specialColumns = WageLawOn({year, 12, 31}).method == WithholdingMethod::Cumulative;
    for (int month = 1; month <= 12; ++month) {
        const WageLawPeriod &period = WageLawOn({year, month, 1});
        law.thresholdChoice
                = law.thresholdChoice || period.foreignDeduction != period.residentDeduction;
    }
    law.firstJobRule = FirstJobRuleExists(year);
    law.lowIncomeRule = LowIncomeRuleExists(year);
    law.separateBonus = BonusTreatmentAllowed(year, BonusTreatment::Separate);
    law.combinedBonus = BonusTreatmentAllowed(year, BonusTreatment::Combined);
    law.defaultBonus = DefaultBonusTreatment(year);
    law.settlement = FirstSettlementYear <= year;
    law.personalPension = PersonalPensionLimit(year) > 0;
    law.nonResident = NonResidentRuleExists(year);
    law.allowanceChoice = AllowanceLawOf(year).choice;
    return law;
}

namespace {

bool Offered(YearRule rule, const YearLaw &law)
{
    switch (rule) {
    case YearRule::Cumulative:
        return law.cumulative;
    case YearRule::ThresholdChoice:
        return law.thresholdChoice;
    case YearRule::FirstJob:
        return law.firstJobRule;
    case YearRule::LowIncome:
        return law.lowIncomeRule;
    case YearRule::SeparateBonus:
        return law.separateBonus;
    case YearRule::CombinedBonus:
        return law.combinedBonus;
    case YearRule::PersonalPension:
        return law.personalPension;
    case YearRule::NonResident:
        return law.nonResident;
    case YearRule::AllowanceChoice:
        return law.allowanceChoice;
    }
    return false;
}

// Beyond the last row of every table: the law found there holds on.
constexpr int SettledYear = 2200;

} // namespace

YearSpan OfferedYears(YearRule rule)
{
    YearSpan span{OpenEnded, OpenEnded};
    for (int year = FirstTaxYear; year <= SettledYear; ++year) {
        if (!Offered(rule, LawOfYear(year)))
            continue;
        if (span.first == OpenEnded)
            span.first = year;
        span.last = year == SettledYear ? OpenEnded : year;
    }
    return span;
}

LawDate RuleFrom(YearRule rule)
{
    switch (rule) {
    case YearRule::FirstJob:
        return FirstJobRule.from;
    case YearRule::LowIncome:
        return LowIncomeRule.from;
    case YearRule::PersonalPension:
        return PersonalPension.from;
    case YearRule::NonResident:
        return NonResidentLaw.front().from;
    case YearRule::AllowanceChoice:
        for (const AllowanceLawPeriod &period : AllowanceLaw) {
            if (period.choice)
                return period.from;
        }
        break;
    case YearRule::Cumulative:
        for (const WageLawPeriod &period : WageLaw) {
            if (period.method == WithholdingMethod::Cumulative)
                return period.from;
        }
        break;
    case YearRule::ThresholdChoice:
        for (const WageLawPeriod &period : WageLaw) {
            if (period.foreignDeduction != period.residentDeduction)
                return period.from;
        }
        break;
    case YearRule::SeparateBonus:
    case YearRule::CombinedBonus:
        for (const BonusLawPeriod &period : BonusLaw) {
            if (rule == YearRule::SeparateBonus ? period.separateAllowed : period.combinedAllowed)
                return period.from;
        }
        break;
    }
    return {OpenEnded, 1, 1};
}

} // namespace qinghe
