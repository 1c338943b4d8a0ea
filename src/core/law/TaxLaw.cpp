#include "core/law/TaxLaw.h"

#include "core/law/CentsMath.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qinghe {

int LastTaxYear()
{
    return std::max(Today().year, FirstTaxYear);
}

text::Source BonusTreatmentCaption(BonusTreatment treatment)
{
    return treatment == BonusTreatment::Separate ? QH_TR("TaxLaw", "单独计税")
                                                 : QH_TR("TaxLaw", "并入综合所得");
}

bool BonusTreatmentAllowed(int year, BonusTreatment treatment)
{
    // Both treatments are decided for the whole year's bonus: the law of its
    // first day holds (no period changes within a year of the bonus rules).
    return RuleOfferedOn(treatment == BonusTreatment::Separate ? YearRule::SeparateBonus
                                                               : YearRule::CombinedBonus,
                         {year, 1, 1});
}

BonusTreatment DefaultBonusTreatment(int year)
{
    return BonusTreatmentAllowed(year, BonusTreatment::Separate) ? BonusTreatment::Separate
                                                                 : BonusTreatment::Combined;
}

LawSpan MonthlyScheduleSpan(const TaxSchedule &schedule)
{
    LawSpan span{NoEnd, NoEnd};
    bool in = false;
    for (const WageLawPeriod &period : WageLaw) {
        const bool holds = period.monthly->rows == schedule.rows;
        if (holds && !in && span.from == NoEnd)
            span.from = period.from;
        if (!holds && in)
            span.until = DayBefore(period.from);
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

// The zones of a monthly schedule, with the texts they show.
std::vector<BlindZone> Derive(const TaxSchedule &schedule)
{
    std::vector<BlindZone> derived;
    derived.reserve(schedule.size);
    for (std::size_t k = 0; k + 1 < schedule.size; ++k) {
        const TaxBracket &lowerRow = schedule.rows[k];
        const TaxBracket &higherRow = schedule.rows[k + 1];
        const Cents lower = LawCents(lowerRow.upper) * 12;
        const Cents leaves = lower - RowTax(lowerRow, lower);
        // B × (1 − rate) + quick deduction = what the lower bound leaves.
        const Share kept = ShareOf(1 - higherRow.rate);
        const Cents upper = ShareOfCents(leaves - LawCents(higherRow.quickDeduction),
                                         {kept.denominator, kept.numerator});
        derived.push_back({static_cast<double>(lower) / 100, static_cast<double>(upper) / 100,
                           text::Format(BlindZoneText, {Grouped(lower), Grouped(upper)})});
    }
    return derived;
}

} // namespace

const std::vector<BlindZone> &DerivedBlindZones(const TaxSchedule &schedule)
{
    static const std::vector<BlindZone> a = Derive(ScheduleA), b = Derive(ScheduleB),
                                        c = Derive(ScheduleC);
    static const std::vector<BlindZone> none;
    if (schedule.rows == ScheduleA.rows)
        return a;
    if (schedule.rows == ScheduleB.rows)
        return b;
    if (schedule.rows == ScheduleC.rows)
        return c;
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

bool LowIncomeRuleExists(int year)
{
    return RuleOfferedIn(YearRule::LowIncome, year);
}

double SpecialDeductionAmount(SpecialDeductionKind kind, int year)
{
    double amount = 0;
    const LawDate day{year, 12, 31};
    for (const SpecialDeductionRate &rate : SpecialDeductionRateRows) {
        if (rate.kind == kind && rate.from <= day)
            amount = rate.amount;
    }
    return amount;
}

std::size_t
SpecialDeductionKinds(int year, std::array<SpecialDeductionKind, SpecialDeductionKindCount> &kinds)
{
    std::size_t count = 0;
    for (std::size_t k = 0; k < SpecialDeductionKindCount; ++k) {
        const auto kind = static_cast<SpecialDeductionKind>(k);
        if (SpecialDeductionAmount(kind, year) > 0)
            kinds[count++] = kind;
    }
    return count;
}

text::Source SpecialDeductionCaption(SpecialDeductionKind kind)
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
    return RuleOfferedIn(YearRule::PersonalPension, year) ? PensionLawOf(year).yearLimit : 0;
}

text::Source AllowanceCaption(AllowanceKind kind)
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

namespace {

// A rule's span over a table: from the first row that has it to the last row
// of the run that follows, that row's end, or else the day before the next
// row, which ends it.
template <typename Row, std::size_t N, typename Has>
constexpr RuleSpan SpanOver(YearRule rule, const std::array<Row, N> &rows, Has has)
{
    RuleSpan span{rule, NoEnd, NoEnd, {}, {}};
    for (const Row &row : rows) {
        if (has(row)) {
            if (span.from == NoEnd) {
                span.from = row.from;
                span.source = row.source;
            }
            span.until = row.until;
            span.endSource = row.source;
        } else if (span.from != NoEnd) {
            if (!Ends(span.until)) {
                span.until = DayBefore(row.from);
                span.endSource = row.source;
            }
            break;
        }
    }
    return span;
}

// A rule of one row.
template <typename Row> constexpr RuleSpan SpanOfRow(YearRule rule, const Row &row)
{
    return {rule, row.from, row.until, row.source, row.source};
}

constexpr bool IsCumulative(const WageLawPeriod &period)
{
    return period.method == WithholdingMethod::Cumulative;
}

// The settlement of comprehensive income: from the first year withheld
// cumulatively as a whole.
constexpr RuleSpan SettlementSpan()
{
    RuleSpan span = SpanOver(YearRule::Settlement, WageLaw, IsCumulative);
    span.from = {FirstSettlementYear, 1, 1};
    return span;
}

// The special additional deductions: from the first day any category has an
// amount.
constexpr RuleSpan SpecialDeductionsSpan()
{
    RuleSpan span{YearRule::SpecialDeductions, NoEnd, NoEnd, {}, {}};
    for (const SpecialDeductionRate &rate : SpecialDeductionRateRows) {
        if (rate.amount > 0 && rate.from < span.from) {
            span.from = rate.from;
            span.source = rate.source;
            span.endSource = rate.source;
        }
    }
    return span;
}

constexpr std::array Rules{
        SpanOver(YearRule::Cumulative, WageLaw, IsCumulative),
        SpanOver(YearRule::ThresholdChoice, WageLaw,
                 [](const WageLawPeriod &period) {
                     return period.foreignDeduction != period.residentDeduction;
                 }),
        SpanOfRow(YearRule::FirstJob, FirstJobRule),
        SpanOfRow(YearRule::LowIncome, LowIncomeRule),
        SpanOver(YearRule::SeparateBonus, BonusLaw,
                 [](const BonusLawPeriod &period) { return period.separateAllowed; }),
        SpanOver(YearRule::CombinedBonus, BonusLaw,
                 [](const BonusLawPeriod &period) { return period.combinedAllowed; }),
        SpanOver(YearRule::PersonalPension, PensionLaw,
                 [](const PensionRule &rule) { return rule.yearLimit > 0; }),
        SpanOver(YearRule::NonResident, NonResidentLaw,
                 [](const NonResidentLawPeriod &) { return true; }),
        SpanOver(YearRule::AllowanceChoice, AllowanceLaw,
                 [](const AllowanceLawPeriod &period) { return period.choice; }),
        SettlementSpan(),
        SpanOver(YearRule::SettlementExemption, ExemptionLaw,
                 [](const ExemptionPeriod &period) { return period.applies; }),
        SpanOver(YearRule::Allowances, AllowanceLaw,
                 [](const AllowanceLawPeriod &period) { return period.exempt; }),
        SpecialDeductionsSpan(),
};

// The temporary policies that end with no later document, and what the
// program takes after their end: %1 the last day, %2 its document.
struct Ending {
    YearRule rule;
    text::Source wording;
};
constexpr Ending Endings[] = {
        {YearRule::SeparateBonus,
         QH_TR("TaxLaw", "全年一次性奖金单独计税政策执行至%1，此后并入当年综合所得（%2）")},
        {YearRule::Allowances,
         QH_TR("TaxLaw",
               "外籍个人住房补贴、语言训练费、子女教育费免税政策执行至%1，此后不再免税，"
               "可享受专项附加扣除（%2）")},
        // %3 and %4: the exemption's limits.
        {YearRule::SettlementExemption,
         QH_TR("TaxLaw",
               "综合所得收入不超过%3元或应补税额不超过%4元免予办理年度汇算的政策执行至%1，"
               "此后应补税即须办理年度汇算（%2）")},
};

} // namespace

RuleSpanList OfferedRules()
{
    return {Rules.data(), Rules.size()};
}

const RuleSpan &SpanOfRule(YearRule rule)
{
    for (const RuleSpan &span : Rules) {
        if (span.rule == rule)
            return span;
    }
    static constexpr RuleSpan none{YearRule::Cumulative, NoEnd, NoEnd, {}, {}};
    return none;
}

bool RuleOfferedOn(YearRule rule, LawDate day)
{
    const RuleSpan &span = SpanOfRule(rule);
    return span.from <= day && day <= span.until;
}

bool RuleOfferedIn(YearRule rule, int year)
{
    const RuleSpan &span = SpanOfRule(rule);
    return span.from <= LawDate{year, 12, 31} && LawDate{year, 1, 1} <= span.until;
}

YearLaw LawOfYear(int year)
{
    YearLaw law;
    law.year = year;
    law.cumulative = RuleOfferedOn(YearRule::Cumulative, {year, 1, 1});
    law.specialColumns = RuleOfferedOn(YearRule::SpecialDeductions, {year, 12, 31});
    law.thresholdChoice = RuleOfferedIn(YearRule::ThresholdChoice, year);
    law.firstJobRule = RuleOfferedIn(YearRule::FirstJob, year);
    law.lowIncomeRule = RuleOfferedIn(YearRule::LowIncome, year);
    law.separateBonus = BonusTreatmentAllowed(year, BonusTreatment::Separate);
    law.combinedBonus = BonusTreatmentAllowed(year, BonusTreatment::Combined);
    law.defaultBonus = DefaultBonusTreatment(year);
    law.settlement = RuleOfferedIn(YearRule::Settlement, year);
    law.personalPension = RuleOfferedIn(YearRule::PersonalPension, year);
    law.nonResident = RuleOfferedIn(YearRule::NonResident, year);
    // The allowances are chosen for the whole year: by the law of its first day.
    law.allowanceChoice = RuleOfferedOn(YearRule::AllowanceChoice, {year, 1, 1});
    law.allowances = RuleOfferedOn(YearRule::Allowances, {year, 1, 1});
    law.settlementExemption = RuleOfferedIn(YearRule::SettlementExemption, year);
    return law;
}

YearSpan OfferedYears(YearRule rule)
{
    const RuleSpan &span = SpanOfRule(rule);
    if (span.from == NoEnd)
        return {OpenEnded, OpenEnded};
    return {std::max(span.from.year, FirstTaxYear), Ends(span.until) ? span.until.year : OpenEnded};
}

LawDate RuleFrom(YearRule rule)
{
    const RuleSpan &span = SpanOfRule(rule);
    return span.from == NoEnd ? LawDate{OpenEnded, 1, 1} : span.from;
}

namespace {

// A day as the notices write it: "2027年12月31日".
text::Text LawDayText(LawDate day)
{
    return text::Format(
            QH_TR("TaxLaw", "%1年%2月%3日"),
            {std::to_string(day.year), std::to_string(day.month), std::to_string(day.day)});
}

} // namespace

std::optional<EndedPolicy> EndedPolicyOf(YearRule rule, int year)
{
    for (const Ending &ending : Endings) {
        const RuleSpan &span = SpanOfRule(ending.rule);
        if (ending.rule != rule || !Ends(span.until) || year < span.until.year)
            continue;
        const SettlementExemption &limits = Exemption;
        return EndedPolicy{rule, span.until, span.endSource,
                           text::Format(ending.wording,
                                        {LawDayText(span.until), span.endSource,
                                         FormatGeneral(limits.incomeUpTo),
                                         FormatGeneral(limits.balanceUpTo)})};
    }
    return std::nullopt;
}

std::vector<EndedPolicy> EndedPolicies(int year)
{
    std::vector<EndedPolicy> ended;
    for (const Ending &ending : Endings) {
        if (std::optional<EndedPolicy> policy = EndedPolicyOf(ending.rule, year))
            ended.push_back(std::move(*policy));
    }
    return ended;
}

} // namespace qinghe
