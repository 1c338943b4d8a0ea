#include "cli/Options.h"

#include "cli/Echo.h"
#include "panels/NumberText.h"

#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace qinghe::cli {

namespace {

std::vector<std::string> SplitList(const std::string &text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

bool UsesThreshold(const IncomeType &type)
{
    return type.usesThreshold;
}

bool UsesMonths(const IncomeType &type)
{
    return type.usesMonths;
}

bool OffersTax(const IncomeType &type)
{
    return OffersReverse(type.kind, ReverseFrom::Tax);
}

bool OffersAfterTax(const IncomeType &type)
{
    return OffersReverse(type.kind, ReverseFrom::AfterTax);
}

// "--months takes a whole number from 1 to 12, not '13'".
text::Text Takes(const Option &option, const text::Text &what, const std::string &value)
{
    return text::Format(QH_TR("Cli", "%1应为%2，不能是%3"),
                        {std::string(option.name), what, Quoted(value)});
}

// ---- How each option is stored ----

bool SetJson(const Option &, const std::string &, Arguments &args, text::Text &)
{
    args.json = true;
    return true;
}

// The language is chosen before the arguments are read (LanguageGiven).
bool SetLanguage(const Option &, const std::string &, Arguments &, text::Text &)
{
    return true;
}

bool AnswerHelp(const Option &, const std::string &, Arguments &args, text::Text &)
{
    args.action = Action::Help;
    return true;
}

bool AnswerVersion(const Option &, const std::string &, Arguments &args, text::Text &)
{
    args.action = Action::Version;
    return true;
}

bool SetThreshold(const Option &option, const std::string &value, Arguments &args,
                  text::Text &error)
{
    const std::optional<double> threshold = ParseAmount(value);
    bool known = false;
    for (double offered : WageThresholds)
        known = known || (threshold && *threshold == offered);
    if (!known) {
        error = Takes(option, LawFigure(Law::Thresholds), value);
        return false;
    }
    args.choices.threshold = *threshold;
    return true;
}

// A month, or a number of months: a whole number from 1 to 12.
std::optional<int> OneToTwelve(const Option &option, const std::string &value, text::Text &error)
{
    const std::optional<int> month = WholeNumber(value, 2);
    if (!month || *month < 1 || *month > MonthsPerYear) {
        error = Takes(option, QH_TR("Cli", "1至12的整数"), value);
        return std::nullopt;
    }
    return month;
}

bool SetMonths(const Option &option, const std::string &value, Arguments &args, text::Text &error)
{
    const std::optional<int> months = OneToTwelve(option, value, error);
    if (months)
        args.choices.months = *months;
    return months.has_value();
}

template <ReverseFrom From>
bool SetReverse(const Option &, const std::string &value, Arguments &args, text::Text &)
{
    args.reverse = From;
    args.reverseText = value;
    return true;
}

bool SetBatch(const Option &option, const std::string &value, Arguments &args, text::Text &error)
{
    args.action = Action::Batch;
    args.batchFile = value;
    if (value.empty()) {
        error = text::Format(QH_TR("Cli", "%1需要文件名，或以-表示标准输入"),
                             {std::string(option.name)});
        return false;
    }
    return true;
}

// A month column of `year`: one text for every month, or a list of twelve.
// A foreigner's allowance takes the allowances for the whole year.
template <YearField Field>
bool SetColumn(const Option &option, const std::string &value, Arguments &args, text::Text &error)
{
    const std::vector<std::string> items = SplitList(value);
    if (items.size() != 1 && items.size() != YearMonths) {
        error = text::Format(QH_TR("Cli", "%1应为一个金额或以逗号分隔的十二个金额，不能是%2个"),
                             {std::string(option.name), std::to_string(items.size())});
        return false;
    }
    for (std::size_t month = 0; month < YearMonths; ++month)
        MonthText(args.year, static_cast<int>(month) + 1, Field)
                = items.size() == 1 ? items.front() : items[month];
    if (items.size() == 1)
        args.spreadColumns.push_back(Field);
    if (IsAllowanceField(Field))
        args.year.taxFreeAllowances = true;
    return true;
}

template <bool TaxYearInput::*Flag>
bool SetYearFlag(const Option &, const std::string &, Arguments &args, text::Text &)
{
    args.year.*Flag = true;
    return true;
}

bool SetForeign(const Option &, const std::string &, Arguments &args, text::Text &)
{
    args.year.thresholdKind = ThresholdKind::Foreign;
    return true;
}

bool SetNonResident(const Option &, const std::string &, Arguments &args, text::Text &)
{
    switch (args.action) {
    case Action::Settle:
        args.settlement.residence = Residence::NonResident;
        break;
    case Action::Payment:
        args.paymentResidence = Residence::NonResident;
        break;
    default:
        args.year.residence = Residence::NonResident;
        break;
    }
    return true;
}

// The month the totals carried from elsewhere run to.
bool SetCarriedThrough(const Option &option, const std::string &value, Arguments &args,
                       text::Text &error)
{
    const std::optional<int> month = WholeNumber(value, 2);
    if (!month || *month < 1 || *month >= YearMonths) {
        error = Takes(option, QH_TR("Cli", "1至11的整数"), value);
        return false;
    }
    args.year.carriedThrough = *month;
    return true;
}

// One of the totals carried, in the order of YearField::CarriedIncome on.
template <YearField Field>
bool SetCarried(const Option &, const std::string &value, Arguments &args, text::Text &)
{
    args.year.carried[static_cast<std::size_t>(static_cast<int>(Field)
                                               - static_cast<int>(YearField::CarriedIncome))]
            = value;
    return true;
}

bool SetAllowancesTotal(const Option &, const std::string &value, Arguments &args, text::Text &)
{
    args.settlement.taxFreeAllowances = true;
    args.settlement.allowances = value;
    return true;
}

template <std::string SettlementInput::*Field>
bool SetSettlementText(const Option &, const std::string &value, Arguments &args, text::Text &)
{
    args.settlement.*Field = value;
    return true;
}

// The payments of one kind at the settlement, one amount each.
template <PaymentKind Kind>
bool AddPayments(const Option &option, const std::string &value, Arguments &args, text::Text &error)
{
    for (std::string &item : SplitList(value)) {
        if (TrimText(item).empty()) {
            error = text::Format(QH_TR("Cli", "%1应为以逗号分隔的金额，每笔一个；%2中有空的一笔"),
                                 {std::string(option.name), Quoted(value)});
            return false;
        }
        args.settlement.payments.push_back({Kind, std::move(item), 12});
    }
    return true;
}

bool SetYearFile(const Option &option, const std::string &value, Arguments &args, text::Text &error)
{
    if (value.empty()) {
        error = text::Format(QH_TR("Cli", "%1需要文件名"), {std::string(option.name)});
        return false;
    }
    args.yearFile = value;
    return true;
}

bool SetPayrollYear(const Option &option, const std::string &value, Arguments &args,
                    text::Text &error)
{
    const std::optional<int> year = WholeNumber(value, 4);
    if (!year || *year < FirstTaxYear || *year > LastTaxYear()) {
        error = Takes(option,
                      text::Format(QH_TR("Cli", "%1至%2年的年份"),
                                   {std::to_string(FirstTaxYear), std::to_string(LastTaxYear())}),
                      value);
        return false;
    }
    args.payrollYear = *year;
    return true;
}

bool SetPayrollKind(const Option &option, const std::string &value, Arguments &args,
                    text::Text &error)
{
    const std::optional<PayrollKind> kind = PayrollKindOfWord(value);
    if (!kind) {
        std::string words;
        for (PayrollKind offered : PayrollKinds())
            words += (words.empty() ? "" : ", ") + std::string(PayrollKindWord(offered));
        error = Takes(option, text::Format(QH_TR("Cli", "%1之一"), {words}), value);
        return false;
    }
    args.payrollKind = *kind;
    return true;
}

bool SetBonus(const Option &, const std::string &value, Arguments &args, text::Text &)
{
    (args.action == Action::Settle ? args.settlement.bonus : args.year.bonus) = value;
    return true;
}

bool SetBonusMonth(const Option &option, const std::string &value, Arguments &args,
                   text::Text &error)
{
    const std::optional<int> month = OneToTwelve(option, value, error);
    if (month)
        args.year.bonusMonth = *month;
    return month.has_value();
}

// The values of --bonus-method, each with why the law refuses it in a year.
struct BonusMethod {
    std::string_view word;
    BonusTreatment treatment;
    text::Source notAllowed; ///< why not, %1 its law's year
    Law year;                ///< the one place its law years are written
};
constexpr BonusMethod BonusMethods[] = {
        {"separate", BonusTreatment::Separate, QH_TR("Cli", "%1年以后年终奖并入综合所得计税"),
         Law::SeparateLast},
        {"combined", BonusTreatment::Combined, QH_TR("Cli", "%1年以前年终奖单独计税"),
         Law::CombinedFirst},
};

bool SetBonusMethod(const Option &option, const std::string &value, Arguments &args,
                    text::Text &error)
{
    const BonusMethod *method = nullptr;
    for (const BonusMethod &offered : BonusMethods) {
        if (offered.word == value)
            method = &offered;
    }
    if (!method) {
        error = Takes(option,
                      text::Format(QH_TR("Cli", "%1或%2"),
                                   {std::string(BonusMethods[0].word),
                                    std::string(BonusMethods[1].word)}),
                      value);
        return false;
    }
    const int year = LawYearOf(args);
    if (!BonusTreatmentAllowed(year, method->treatment)) {
        error = text::Format(QH_TR("Cli", "%3年不允许%1 %2（%4）"),
                             {std::string(option.name), value, std::to_string(year),
                              text::Format(method->notAllowed, {LawFigure(method->year)})});
        return false;
    }
    (args.action == Action::Settle ? args.settlement.bonusTreatment : args.year.bonusTreatment)
            = method->treatment;
    args.bonusTreatmentGiven = true;
    return true;
}

// ---- When the law has an option ----

// Whether the law offers `Rule` in a year, as the table of the rules' days says.
template <YearRule Rule> bool OfferedIn(int year)
{
    return RuleOfferedIn(Rule, year);
}

// The years of a span of the law in words.
text::Text FromYear(Law year)
{
    return text::Format(QH_TR("Cli", "%1年起"), {LawFigure(year)});
}

constexpr LawSpan DeductionColumns{&OfferedIn<YearRule::SpecialDeductions>,
                                   [] { return FromYear(Law::Special); },
                                   QH_TR("Cli", "%1 %2可填，%3年不可填")};
constexpr LawSpan ForeignDeduction{
        &OfferedIn<YearRule::ThresholdChoice>,
        [] { return text::Format(QH_TR("Cli", "%1年以前"), {LawFigure(Law::AfterForeign)}); },
        QH_TR("Cli", "%1（%4元的减除费用）适用于%2的年份，不适用于%3年"), Law::Foreign};
constexpr LawSpan Carried{&OfferedIn<YearRule::Cumulative>,
                          [] { return FromYear(Law::Cumulative); },
                          QH_TR("Cli", "%1（带入累计预扣年度的累计数）%2适用，%3年不适用")};
constexpr LawSpan FirstJob{
        &OfferedIn<YearRule::FirstJob>,
        [] { return text::Format(QH_TR("Cli", "%1起"), {LawFigure(Law::FirstJob)}); }};
constexpr LawSpan LowIncome{&OfferedIn<YearRule::LowIncome>,
                            [] { return FromYear(Law::LowIncome); }};
constexpr LawSpan Pension{&OfferedIn<YearRule::PersonalPension>,
                          [] { return FromYear(Law::Pension); }};
constexpr LawSpan NonResidentYears{
        &OfferedIn<YearRule::NonResident>, [] { return FromYear(Law::NonResident); },
        QH_TR("Cli", "%1 %2适用（此前外籍人员适用较高的减除费用：--foreign），%3年不适用")};
constexpr LawSpan AllowanceYears{
        &OfferedIn<YearRule::Allowances>,
        [] { return text::Format(QH_TR("Cli", "至%1年"), {LawFigure(Law::TaxFreeLast)}); },
        QH_TR("Cli", "%1（外籍个人免税补贴）适用于%2的年份，不适用于%3年")};
constexpr LawSpan AllowanceChoiceYears{
        &OfferedIn<YearRule::AllowanceChoice>,
        [] {
            return text::Format(QH_TR("Cli", "%1至%2年"),
                                {LawFigure(Law::AllowancesFirst), LawFigure(Law::AllowancesLast)});
        },
        QH_TR("Cli", "%1（外籍个人免税补贴）%2适用，%3年不适用")};

// ---- The table ----

constexpr Option Make(std::string_view name, ValueKind kind, std::string_view value, Forms forms,
                      text::Source help, Store store)
{
    Option option;
    option.name = name;
    option.kind = kind;
    option.value = value;
    option.forms = forms;
    option.help = help;
    option.store = store;
    return option;
}

using form::Batch;
using form::Case;
using form::Forward;
using form::Reverse;
using form::Settle;
using form::Year;
constexpr ValueKind Flag = ValueKind::Flag;
constexpr ValueKind Value = ValueKind::Value;
constexpr ValueKind List = ValueKind::List;
constexpr ValueKind Answer = ValueKind::Answer;

// What the options of the usage lines exclude, each with why.
constexpr Conflict OneWayBack{"--from-after-tax", 0, QH_TR("Cli", "一个个案只能由一种金额倒推")};
constexpr Conflict BatchForwards{"--from-tax --from-after-tax --json", 0,
                                 QH_TR("Cli", "批量计算只正向计算，结果写成CSV")};
constexpr Conflict FileHoldsTheYear{"", form::Year | form::Settle,
                                    QH_TR("Cli", "文件中已有年度及其金额")};
constexpr text::Source CumulativeRule = QH_TR("Cli", "这是居民个人累计预扣的规则");

constexpr Option Table[] = {
        // A case of an income type.
        Make("--threshold", Value, "", Case, QH_TR("Cli", "工资每月的减除费用标准"), SetThreshold)
                .ValueOf(Law::ThresholdValues)
                .Default("3500")
                .OfferedBy(UsesThreshold),
        Make("--months", Value, "1-12", Forward | Batch, QH_TR("Cli", "承包经营的月份数"),
             SetMonths)
                .Default("12")
                .OfferedBy(UsesMonths),
        Make("--from-tax", Value, "X", Reverse, QH_TR("Cli", "由税额X倒推收入"),
             SetReverse<ReverseFrom::Tax>)
                .Key(Reverse)
                .OfferedBy(OffersTax)
                .Excludes(OneWayBack),
        Make("--from-after-tax", Value, "X", Reverse, QH_TR("Cli", "由税后金额X倒推收入"),
             SetReverse<ReverseFrom::AfterTax>)
                .Key(Reverse)
                .OfferedBy(OffersAfterTax),
        Make("--batch", Value, "FILE|-", Batch,
             QH_TR("Cli", "以逗号或制表符分隔的金额表（-表示标准输入）；各行结果以CSV写到标准输出"),
             SetBatch)
                .Key(Batch)
                .Excludes(BatchForwards),

        // `year`: the month columns, then the rules of the year.
        Make("--wage", List, "A[,A...]", Year,
             QH_TR("Cli",
                   "当月工资：一个金额用于每个月，或以逗号分隔的十二个金额（工资为空：当月未任职；"
                   "0：无薪）"),
             SetColumn<YearField::Wage>)
                .Key(Year)
                .Required(QH_TR("Cli", "一个金额用于每个月，或以逗号分隔的十二个金额")),
        Make("--insurance", List, "A[,A...]", Year, QH_TR("Cli", "五险一金，写法同--wage"),
             SetColumn<YearField::Insurance>),
        Make("--special", List, "A[,A...]", Year, QH_TR("Cli", "专项附加扣除，写法同--wage"),
             SetColumn<YearField::Special>)
                .InForce(DeductionColumns)
                .ForResidents(QH_TR("Cli", "非居民个人不享受专项附加扣除")),
        Make("--other", List, "A[,A...]", Year,
             QH_TR("Cli", "其他扣除（如个人养老金缴费），写法同--wage"),
             SetColumn<YearField::Other>)
                .InForce(DeductionColumns)
                .ForResidents(QH_TR("Cli", "非居民个人不享受其他扣除")),
        Make("--foreign", Flag, "", Year, QH_TR("Cli", "外籍人员和境外工作人员的%1元减除费用"),
             SetForeign)
                .Figures(Law::Foreign)
                .InForce(ForeignDeduction),
        Make("--housing-allowance", List, "A[,A...]", Year,
             QH_TR("Cli",
                   "外籍个人免税住房补贴，写法同--wage；三项补贴中有任何一项，该年即以补贴代替"
                   "专项附加扣除"),
             SetColumn<YearField::Housing>)
                .InForce(AllowanceYears),
        Make("--language-allowance", List, "A[,A...]", Year,
             QH_TR("Cli", "外籍个人免税语言训练费，写法同--wage"), SetColumn<YearField::Language>)
                .InForce(AllowanceYears),
        Make("--education-allowance", List, "A[,A...]", Year,
             QH_TR("Cli", "外籍个人免税子女教育费，写法同--wage"),
             SetColumn<YearField::ChildEducation>)
                .InForce(AllowanceYears),
        Make("--first-job", Flag, "", Year, QH_TR("Cli", "本年首次取得工资：减除费用自1月起计算"),
             SetYearFlag<&TaxYearInput::firstJob>)
                .InForce(FirstJob)
                .ForResidents(CumulativeRule),
        Make("--low-income-last-year", Flag, "", Year,
             QH_TR("Cli", "上年在同一单位全年任职且收入不超过%1元：自1月起减除%1元"),
             SetYearFlag<&TaxYearInput::lowIncomeLastYear>)
                .Figures(Law::YearDeduction)
                .InForce(LowIncome)
                .ForResidents(CumulativeRule),
        // A year begun elsewhere: the totals up to a month, the months after it given.
        Make("--carried-through", Value, "M", Year,
             QH_TR("Cli",
                   "在别处开始的年度：下列带入的累计数截至的月份（1至11）；此时每月一个金额只填"
                   "其后的月份"),
             SetCarriedThrough)
                .InForce(Carried)
                .ForResidents(QH_TR("Cli", "非居民个人各月单独计税")),
        Make("--carried-income", Value, "A", Year, QH_TR("Cli", "截至--carried-through的累计收入"),
             SetCarried<YearField::CarriedIncome>)
                .With("--carried-through")
                .InForce(Carried),
        Make("--carried-deduction", Value, "A", Year, QH_TR("Cli", "截至该月的累计减除费用"),
             SetCarried<YearField::CarriedDeduction>)
                .With("--carried-through")
                .InForce(Carried),
        Make("--carried-insurance", Value, "A", Year, QH_TR("Cli", "截至该月的累计五险一金"),
             SetCarried<YearField::CarriedInsurance>)
                .With("--carried-through")
                .InForce(Carried),
        Make("--carried-special", Value, "A", Year, QH_TR("Cli", "截至该月的累计专项附加扣除"),
             SetCarried<YearField::CarriedSpecial>)
                .With("--carried-through")
                .InForce(Carried),
        Make("--carried-other", Value, "A", Year, QH_TR("Cli", "截至该月的累计其他扣除"),
             SetCarried<YearField::CarriedOther>)
                .With("--carried-through")
                .InForce(Carried),
        Make("--carried-withheld", Value, "A", Year, QH_TR("Cli", "截至该月已预扣的税额"),
             SetCarried<YearField::CarriedWithheld>)
                .With("--carried-through")
                .InForce(Carried),
        Make("--carried-exempt", Value, "A", Year, QH_TR("Cli", "截至该月的外籍个人免税补贴"),
             SetCarried<YearField::CarriedExempt>)
                .With("--carried-through")
                .InForce(Carried),

        // `settle`: the year's totals, the deductions claimed at the settlement, the payments.
        Make("--wage-total", Value, "A", Settle, QH_TR("Cli", "全年工资（年度表的合计）"),
             SetSettlementText<&SettlementInput::wage>),
        Make("--insurance-total", Value, "A", Settle, QH_TR("Cli", "全年五险一金"),
             SetSettlementText<&SettlementInput::insurance>),
        Make("--special-total", Value, "A", Settle,
             QH_TR("Cli", "全年专项附加扣除（不含大病医疗）"),
             SetSettlementText<&SettlementInput::special>),
        Make("--other-total", Value, "A", Settle, QH_TR("Cli", "全年其他扣除"),
             SetSettlementText<&SettlementInput::other>),
        Make("--pension", Value, "A", Settle, QH_TR("Cli", "个人养老金缴费，以当年限额为限"),
             SetSettlementText<&SettlementInput::pension>)
                .InForce(Pension),
        Make("--illness", Value, "A", Settle,
             QH_TR("Cli", "支付的大病医疗费用（超过%1的部分，最多%2）"),
             SetSettlementText<&SettlementInput::illness>)
                .Figures(Law::IllnessFloor, Law::IllnessLimit),
        Make("--donation", Value, "A", Settle, QH_TR("Cli", "捐赠，最多为应纳税所得额的%1"),
             SetSettlementText<&SettlementInput::donation>)
                .Figures(Law::DonationShare),
        Make("--labour", List, "A[,A...]", Settle,
             QH_TR("Cli", "劳务报酬，每笔一个金额；每笔的预扣税额计入--withheld"),
             AddPayments<PaymentKind::Labour>),
        Make("--author", List, "A[,A...]", Settle, QH_TR("Cli", "稿酬所得，写法同--labour"),
             AddPayments<PaymentKind::Author>),
        Make("--royalty", List, "A[,A...]", Settle, QH_TR("Cli", "特许权使用费，写法同--labour"),
             AddPayments<PaymentKind::Royalty>),
        Make("--withheld", Value, "A", Settle, QH_TR("Cli", "工资和年终奖已预扣的税额"),
             SetSettlementText<&SettlementInput::withheld>),
        Make("--allowances-total", Value, "A", Settle,
             QH_TR("Cli", "外籍个人全年的免税补贴（含在--wage-total内），代替专项附加扣除"),
             SetAllowancesTotal)
                .InForce(AllowanceChoiceYears),

        // A non-resident's year, payment and (refused) settlement.
        Make(NonResidentOption, Flag, "", Year | Settle | form::Payment,
             QH_TR("Cli",
                   "非居民个人：工资按月计税，以每月收入减除%1元；劳务等所得以收入额（80%，"
                   "不减800）全额计税；均适用按月换算的税率表；数月奖金按%2个月分摊；不办理汇算"
                   "（settle拒绝）"),
             SetNonResident)
                .Figures(Law::NonResidentDeduction, Law::BonusMonths)
                .InForce(NonResidentYears),

        // The annual bonus, in a year and at the settlement.
        Make("--bonus", Value, "B", Year | Settle, QH_TR("Cli", "全年一次性奖金"), SetBonus),
        Make("--bonus-month", Value, "M", Year, QH_TR("Cli", "发放年终奖的月份，1至12"),
             SetBonusMonth)
                .With("--bonus")
                .Default("12"),
        Make("--bonus-method", Value, "separate|combined", Year | Settle,
             QH_TR("Cli",
                   "年终奖单独计税（法律允许时的默认方式，至%1年）或并入综合所得计税（%2年起）"),
             SetBonusMethod)
                .Figures(Law::SeparateLast, Law::CombinedFirst)
                .With("--bonus")
                .ForResidents(QH_TR("Cli", "非居民个人的数月奖金单独计税")),

        // `year` and `settle` of a year saved by the window.
        Make("--file", Value, "FILE", form::YearFile,
             QH_TR("Cli",
                   "全年工资窗口保存的年度（其CSV文件）：年度、各项选择（含居民身份和补贴）、"
                   "各月与年终奖，settle时还有汇算的各项和各笔收入，代替YEAR和上述选项"),
             SetYearFile)
                .Key(form::YearFile)
                .Excludes(FileHoldsTheYear),

        // `payroll`: a table of many employees.
        Make("--year", Value, "YEAR", form::Payroll,
             QH_TR("Cli", "按其法律计算该表的年度，%1年至今年"), SetPayrollYear)
                .Figures(Law::FirstYear)
                .Key(form::Payroll)
                .Required(QH_TR("Cli", "按其法律计算该表的年度")),
        Make("--kind", Value, "register|labour|author|royalty|bonus", form::Payroll,
             QH_TR("Cli",
                   "表的种类：逐月工资（register），劳务报酬、稿酬或特许权使用费的各笔收入，"
                   "或单独计税的年终奖"),
             SetPayrollKind)
                .Default("register"),

        // Every command.
        Make("--json", Flag, "", form::Every & ~(Batch | form::Payroll),
             QH_TR("Cli", "输出一行JSON对象，代替表格"), SetJson),
        Make(LanguageOption, Value, "LANG", form::Every,
             QH_TR("Cli", "消息和帮助的语言（如en、zh_CN），代替环境所定的语言；JSON和CSV不变"),
             SetLanguage)
                .General(),
        Make("--help", Answer, "", form::Every,
             QH_TR("Cli", "用法：跟在命令或类型之后为其用法，否则为此概览"), AnswerHelp)
                .Alias("-h"),
        Make("--version", Answer, "", form::Every, QH_TR("Cli", "程序的版本"), AnswerVersion),
};

constexpr CommandWord Words[] = {
        {"year", Command::Year, PaymentKind::Labour},
        {"settle", Command::Settle, PaymentKind::Labour},
        {"residence", Command::Residence, PaymentKind::Labour},
        {"payroll", Command::Payroll, PaymentKind::Labour},
        {"labour-2019", Command::Payment, PaymentKind::Labour},
        {"author-2019", Command::Payment, PaymentKind::Author},
        {"royalty-2019", Command::Payment, PaymentKind::Royalty},
};
constexpr std::size_t FirstPaymentWord = 4;
static_assert(Words[FirstPaymentWord].command == Command::Payment
                      && Words[FirstPaymentWord - 1].command != Command::Payment,
              "the payments' words come after the other commands'");

} // namespace

Forms FormsOf(Command command)
{
    switch (command) {
    case Command::Case:
        return form::Case;
    case Command::Year:
        return form::Year | form::YearFile;
    case Command::Settle:
        return form::Settle | form::YearFile;
    case Command::Payment:
        return form::Payment;
    case Command::Residence:
        return form::Residence;
    case Command::Payroll:
        return form::Payroll;
    }
    return 0;
}

OptionTable Options()
{
    return {Table, std::size(Table)};
}

bool BelongsTo(const Option &option, Command command)
{
    return (option.forms & FormsOf(command)) != 0;
}

const Option *FindOption(Command command, std::string_view name)
{
    for (const Option &option : Table) {
        if (option.name == name && BelongsTo(option, command))
            return &option;
    }
    return nullptr;
}

text::Text LawFigure(Law figure)
{
    static constexpr text::Source MonthNames[]
            = {QH_TR("Cli", "一月"), QH_TR("Cli", "二月"),   QH_TR("Cli", "三月"),
               QH_TR("Cli", "四月"), QH_TR("Cli", "五月"),   QH_TR("Cli", "六月"),
               QH_TR("Cli", "七月"), QH_TR("Cli", "八月"),   QH_TR("Cli", "九月"),
               QH_TR("Cli", "十月"), QH_TR("Cli", "十一月"), QH_TR("Cli", "十二月")};
    // Every year from the table of the rules' days.
    const auto year = [](YearRule rule) { return std::to_string(OfferedYears(rule).first); };
    const auto last = [](YearRule rule) { return std::to_string(OfferedYears(rule).last); };
    const auto yuan = [](double amount) { return FormatGeneral(amount); };
    switch (figure) {
    case Law::None:
        break;
    case Law::Cumulative:
        return year(YearRule::Cumulative);
    case Law::Special:
        return year(YearRule::SpecialDeductions);
    case Law::AfterForeign:
        return std::to_string(OfferedYears(YearRule::ThresholdChoice).last + 1);
    case Law::SeparateLast:
        return last(YearRule::SeparateBonus);
    case Law::CombinedFirst:
        return year(YearRule::CombinedBonus);
    case Law::FirstJob: {
        const LawDate from = RuleFrom(YearRule::FirstJob);
        if (from.month == 1)
            return std::to_string(from.year);
        return text::Format(QH_TR("Cli", "%1年%2"),
                            {std::to_string(from.year), MonthNames[from.month - 1]});
    }
    case Law::LowIncome:
        return year(YearRule::LowIncome);
    case Law::Pension:
        return year(YearRule::PersonalPension);
    case Law::Thresholds:
        return text::Format(QH_TR("Cli", "%1或%2"),
                            {yuan(WageThresholds[0]), yuan(WageThresholds[1])});
    case Law::ThresholdValues:
        return yuan(WageThresholds[0]) + "|" + yuan(WageThresholds[1]);
    case Law::Foreign:
        return yuan(WageLawOn(PanelsLawDay).foreignDeduction);
    case Law::YearDeduction:
        return yuan(LowIncomeDeduction);
    case Law::IllnessFloor:
        return yuan(SettlementLaw.illnessFloor);
    case Law::IllnessLimit:
        return yuan(SettlementLaw.illnessLimit);
    case Law::DonationShare:
        return FormatRate(SettlementLaw.donationShare);
    case Law::NonResident:
        return year(YearRule::NonResident);
    case Law::NonResidentDeduction:
        return yuan(NonResidentLaw.front().monthlyDeduction);
    case Law::BonusMonths:
        return std::to_string(NonResidentLaw.front().bonusMonths);
    case Law::AllowancesFirst:
        return year(YearRule::AllowanceChoice);
    case Law::AllowancesLast:
        return last(YearRule::AllowanceChoice);
    case Law::TaxFreeLast:
        return last(YearRule::Allowances);
    case Law::ResidentDays:
        return std::to_string(ResidenceLaw.residentDays);
    case Law::FirstYear:
        return std::to_string(FirstTaxYear);
    }
    return {};
}

text::Text OptionHelp(const Option &option)
{
    return text::Format(option.help, {LawFigure(option.figures[0]), LawFigure(option.figures[1])});
}

std::string OptionValue(const Option &option)
{
    return option.valueFigure == Law::None ? std::string(option.value)
                                           : LawFigure(option.valueFigure).Chinese();
}

text::Text LawPeriod(const Option &option)
{
    return option.law.period ? option.law.period() : text::Text();
}

text::Text LawHint(const Option &option, int year)
{
    return text::Format(option.law.hint,
                        {std::string(option.name), LawPeriod(option), std::to_string(year),
                         LawFigure(option.law.figure)});
}

bool Excludes(const Option &option, const Option &other)
{
    if (&option == &other)
        return false;
    if (!option.residentsOnly.Chinese().empty() && other.name == NonResidentOption)
        return true;
    const Conflict &conflict = option.conflicts;
    if ((other.forms & conflict.lines) && !(other.forms & option.forms))
        return true;
    for (std::size_t start = 0; start < conflict.names.size();) {
        std::size_t end = conflict.names.find(' ', start);
        end = end == std::string_view::npos ? conflict.names.size() : end;
        if (conflict.names.substr(start, end - start) == other.name)
            return true;
        start = end + 1;
    }
    return false;
}

text::Text ConflictHint(const Option &option, const Option &other)
{
    const bool resident
            = !option.residentsOnly.Chinese().empty() && other.name == NonResidentOption;
    return text::Format(QH_TR("Cli", "%1不能与%2同时使用（%3）"),
                        {std::string(option.name), std::string(other.name),
                         resident ? option.residentsOnly : option.conflicts.why});
}

const CommandWord *FindCommandWord(std::string_view word)
{
    for (const CommandWord &command : Words) {
        if (command.word == word)
            return &command;
    }
    return nullptr;
}

CommandWords Commands()
{
    return {Words, std::size(Words)};
}

PaymentWords PaymentCommands()
{
    return {Words + FirstPaymentWord, std::size(Words) - FirstPaymentWord};
}

std::string_view PaymentCommandName(PaymentKind kind)
{
    for (const CommandWord &command : PaymentCommands()) {
        if (command.paymentKind == kind)
            return command.word;
    }
    return {};
}

int FirstYearOf(Command command)
{
    if (command == Command::Residence)
        return ResidenceLaw.from.year;
    return command == Command::Settle ? FirstSettlementYear : FirstTaxYear;
}

std::string TypesWith(bool (*offers)(const IncomeType &))
{
    std::string names;
    for (const IncomeType &type : IncomeTypes()) {
        if (offers && !offers(type))
            continue;
        if (!names.empty())
            names += ", ";
        names += type.command;
    }
    return names;
}

std::optional<int> WholeNumber(const std::string &text, std::size_t digits)
{
    if (text.empty() || text.size() > digits
        || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

int LawYearOf(const Arguments &args)
{
    if (args.action == Action::Payment)
        return FirstSettlementYear;
    return args.action == Action::Settle ? args.settlement.year : args.year.year;
}

} // namespace qinghe::cli
