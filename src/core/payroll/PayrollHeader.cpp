#include "core/payroll/PayrollHeader.h"

#include "core/batch/CsvText.h"
#include "core/taxyear/YearEngine.h"

#include <algorithm>
#include <utility>

namespace qinghe {

// ---- Kinds, fields and captions ----

namespace {

constexpr std::array<PayrollKind, 5> Kinds{PayrollKind::Register, PayrollKind::Labour,
                                           PayrollKind::Author, PayrollKind::Royalty,
                                           PayrollKind::Bonus};

std::size_t Index(PayrollField field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

const std::array<PayrollKind, 5> &PayrollKinds()
{
    return Kinds;
}

std::string_view PayrollKindWord(PayrollKind kind)
{
    switch (kind) {
    case PayrollKind::Register:
        return "register";
    case PayrollKind::Labour:
        return "labour";
    case PayrollKind::Author:
        return "author";
    case PayrollKind::Royalty:
        return "royalty";
    case PayrollKind::Bonus:
        return "bonus";
    }
    return {};
}

std::optional<PayrollKind> PayrollKindOfWord(std::string_view word)
{
    for (PayrollKind kind : Kinds) {
        if (PayrollKindWord(kind) == word)
            return kind;
    }
    return std::nullopt;
}

text::Source PayrollFieldCaption(PayrollKind kind, PayrollField field)
{
    switch (field) {
    case PayrollField::EmployeeId:
        return QH_TR("Payroll", "工号");
    case PayrollField::Name:
        return QH_TR("Payroll", "姓名");
    case PayrollField::IdNumber:
        return QH_TR("Payroll", "证件号码");
    case PayrollField::Month:
        return QH_TR("Payroll", "月份");
    case PayrollField::Income:
        return kind == PayrollKind::Register ? QH_TR("Payroll", "本期收入")
                : kind == PayrollKind::Bonus ? QH_TR("Payroll", "年终奖")
                                             : QH_TR("Payroll", "收入");
    case PayrollField::Insurance:
        return QH_TR("Payroll", "五险一金");
    case PayrollField::Special:
        return QH_TR("Payroll", "专项附加扣除");
    case PayrollField::Other:
        return QH_TR("Payroll", "其他扣除");
    case PayrollField::FirstJob:
        return QH_TR("Payroll", "本年首次取得工资");
    case PayrollField::LowIncome:
        return QH_TR("Payroll", "上年收入不超过6万元");
    case PayrollField::Foreigner:
        return QH_TR("Payroll", "人员类型");
    case PayrollField::Wage:
        return QH_TR("Payroll", "当月工资");
    case PayrollField::CarriedIncome:
        return QH_TR("Payroll", "上月累计收入");
    case PayrollField::CarriedDeduction:
        return QH_TR("Payroll", "上月累计减除费用");
    case PayrollField::CarriedInsurance:
        return QH_TR("Payroll", "上月累计专项扣除");
    case PayrollField::CarriedSpecial:
        return QH_TR("Payroll", "上月累计专项附加扣除");
    case PayrollField::CarriedOther:
        return QH_TR("Payroll", "上月累计其他扣除");
    case PayrollField::CarriedWithheld:
        return QH_TR("Payroll", "上月累计已预扣预缴税额");
    case PayrollField::CarriedExempt:
        return QH_TR("Payroll", "上月累计免税收入");
    case PayrollField::Residence:
        return QH_TR("Payroll", "纳税人身份");
    case PayrollField::Housing:
        return AllowanceCaption(AllowanceKind::Housing);
    case PayrollField::Language:
        return AllowanceCaption(AllowanceKind::Language);
    case PayrollField::ChildEducation:
        return AllowanceCaption(AllowanceKind::ChildEducation);
    case PayrollField::Kept:
    case PayrollField::Saved:
        break;
    }
    return {};
}

namespace {

// The fields a kind has columns for (read or not in a given year).
bool KindHas(PayrollKind kind, PayrollField field)
{
    switch (field) {
    case PayrollField::EmployeeId:
    case PayrollField::Name:
    case PayrollField::IdNumber:
    case PayrollField::Month:
    case PayrollField::Income:
    case PayrollField::Residence:
        return true;
    case PayrollField::Insurance:
    case PayrollField::Foreigner:
        return kind == PayrollKind::Register || kind == PayrollKind::Bonus;
    case PayrollField::Wage:
        return kind == PayrollKind::Bonus;
    case PayrollField::Kept:
    case PayrollField::Saved:
        return false;
    default:
        return kind == PayrollKind::Register; // the deductions, the flags, the totals carried
    }
}

} // namespace

std::optional<YearField> YearFieldOf(PayrollField field)
{
    switch (field) {
    case PayrollField::Income:
        return YearField::Wage;
    case PayrollField::Insurance:
        return YearField::Insurance;
    case PayrollField::Special:
        return YearField::Special;
    case PayrollField::Other:
        return YearField::Other;
    case PayrollField::Foreigner:
        return YearField::Threshold;
    case PayrollField::Residence:
        return YearField::Residence;
    case PayrollField::Housing:
        return YearField::Housing;
    case PayrollField::Language:
        return YearField::Language;
    case PayrollField::ChildEducation:
        return YearField::ChildEducation;
    case PayrollField::CarriedIncome:
        return YearField::CarriedIncome;
    case PayrollField::CarriedDeduction:
        return YearField::CarriedDeduction;
    case PayrollField::CarriedInsurance:
        return YearField::CarriedInsurance;
    case PayrollField::CarriedSpecial:
        return YearField::CarriedSpecial;
    case PayrollField::CarriedOther:
        return YearField::CarriedOther;
    case PayrollField::CarriedWithheld:
        return YearField::CarriedWithheld;
    case PayrollField::CarriedExempt:
        return YearField::CarriedExempt;
    default:
        return std::nullopt;
    }
}

bool PayrollFieldRead(PayrollKind kind, int year, PayrollField field)
{
    if (!KindHas(kind, field))
        return false;
    // A bonus before 2019 is reduced by its month's shortfall; from 2019 not.
    if (kind == PayrollKind::Bonus
        && (field == PayrollField::Wage || field == PayrollField::Insurance))
        return BonusLawOn({year, 1, 1}).shortfallReduces;
    // The choices a year may not have are read in every year, so that the
    // year's law refuses them with its reason: a non-resident before 2019,
    // allowances in a year they are not tax-free.
    if (field == PayrollField::Residence || field == PayrollField::Housing
        || field == PayrollField::Language || field == PayrollField::ChildEducation)
        return true;
    const std::optional<YearField> used = YearFieldOf(field);
    return !used || YearFieldUsed(year, *used);
}

text::Text PayrollQuoted(std::string_view text)
{
    return ShortenedText(TrimText(text), 20);
}

const std::vector<text::Source> &PayrollResultCaptions(PayrollKind kind)
{
    static const std::vector<text::Source> wage{QH_TR("Payroll", "累计收入"),
                                                QH_TR("Payroll", "累计免税收入"),
                                                QH_TR("Payroll", "累计减除费用"),
                                                QH_TR("Payroll", "累计专项扣除"),
                                                QH_TR("Payroll", "累计专项附加扣除"),
                                                QH_TR("Payroll", "累计其他扣除"),
                                                QH_TR("Payroll", "累计应纳税所得额"),
                                                QH_TR("Payroll", "税率"),
                                                QH_TR("Payroll", "速算扣除数"),
                                                QH_TR("Payroll", "累计应纳税额"),
                                                QH_TR("Payroll", "累计已预扣预缴税额"),
                                                QH_TR("Payroll", "本期应预扣预缴税额"),
                                                QH_TR("Payroll", "税后工资")};
    static const std::vector<text::Source> payment{
            QH_TR("Payroll", "收入额"), QH_TR("Payroll", "税率"), QH_TR("Payroll", "速算扣除数"),
            QH_TR("Payroll", "应扣缴税额"), QH_TR("Payroll", "税后收入")};
    static const std::vector<text::Source> bonus{
            QH_TR("Payroll", "计税奖金"), QH_TR("Payroll", "税率"), QH_TR("Payroll", "速算扣除数"),
            QH_TR("Payroll", "应纳税额"), QH_TR("Payroll", "税后奖金")};
    return kind == PayrollKind::Register ? wage : kind == PayrollKind::Bonus ? bonus : payment;
}

// ---- The header ----

namespace {

// A caption as compared: trimmed, without blanks (the full-width one too)
// and without a unit in brackets at its end.
std::string NormalCaption(std::string_view text)
{
    std::string caption = TrimText(text);
    for (std::string_view blank : {std::string_view(" "), std::string_view("\xE3\x80\x80")}) {
        for (std::size_t at = caption.find(blank); at != std::string::npos;
             at = caption.find(blank, at))
            caption.erase(at, blank.size());
    }
    // "(元)", "（元）" and the like.
    for (const auto &[open, close] :
         {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}}) {
        if (caption.size() > close.size()
            && caption.compare(caption.size() - close.size(), close.size(), close) == 0) {
            const std::size_t at = caption.rfind(open);
            if (at != std::string::npos && at > 0)
                caption.resize(at);
        }
    }
    return caption;
}

struct Synonyms {
    PayrollField field;
    std::vector<std::string> captions;
};

// The captions a clerk's spreadsheet heads each field with, by kind.
const std::vector<Synonyms> &SynonymsOf(PayrollKind kind)
{
    static const std::vector<std::string> id{"工号",     "员工工号", "员工编号", "职工编号",
                                             "人员编号", "编号",     "员工号",   "职工号"};
    static const std::vector<std::string> name{"姓名", "员工姓名", "职工姓名", "名字",
                                               "纳税人姓名"};
    static const std::vector<std::string> idNumber{"证件号码",    "证件号", "身份证号",
                                                   "身份证号码",  "身份证", "身份证件号码",
                                                   "纳税人识别号"};
    static const std::vector<std::string> month{"月份",     "月",         "所属月份",
                                                "所属期",   "税款所属期", "工资月份",
                                                "发放月份", "支付月份",   "期间"};
    static const std::vector<std::string> insurance{"五险一金",    "专项扣除",       "三险一金",
                                                    "社保公积金",  "个人社保公积金", "社保及公积金",
                                                    "本期专项扣除"};
    static const std::vector<std::string> foreigner{"人员类型", "减除费用标准", "居民或外籍",
                                                    "是否外籍", "外籍"};
    static const auto common = [](PayrollKind k, std::vector<std::string> income) {
        std::vector<Synonyms> list{{PayrollField::EmployeeId, id},
                                   {PayrollField::Name, name},
                                   {PayrollField::IdNumber, idNumber},
                                   {PayrollField::Month, month},
                                   {PayrollField::Income, std::move(income)}};
        list.push_back({PayrollField::Residence,
                        {"纳税人身份", "居民身份", "身份", "居民个人或非居民个人", "是否居民个人",
                         "居民类型", "纳税人类型"}});
        if (k == PayrollKind::Register || k == PayrollKind::Bonus) {
            list.push_back({PayrollField::Insurance, insurance});
            list.push_back({PayrollField::Foreigner, foreigner});
        }
        return list;
    };
    static const std::vector<Synonyms> wage = [] {
        std::vector<Synonyms> list
                = common(PayrollKind::Register,
                         {"本期收入", "收入", "本月收入", "税前工资", "应发工资", "应发合计",
                          "工资", "工资薪金", "工资薪金所得", "本期工资", "应发金额", "税前收入"});
        list.push_back({PayrollField::Special, {"专项附加扣除", "本期专项附加扣除", "专项附加"}});
        list.push_back({PayrollField::Other, {"其他扣除", "本期其他扣除"}});
        // A foreigner's tax-free allowances (子女教育费, not the special
        // additional deduction 子女教育).
        list.push_back({PayrollField::Housing, {"住房补贴", "外籍住房补贴", "本期住房补贴"}});
        list.push_back(
                {PayrollField::Language, {"语言训练费", "外籍语言训练费", "本期语言训练费"}});
        list.push_back(
                {PayrollField::ChildEducation, {"子女教育费", "外籍子女教育费", "本期子女教育费"}});
        list.push_back({PayrollField::FirstJob,
                        {"本年首次取得工资", "首次取得工资", "首次取得工资薪金", "本年首次取得",
                         "首次就业", "首次入职"}});
        list.push_back({PayrollField::LowIncome,
                        {"上年收入不超过6万元", "上年收入不超过6万", "上年收入不超过60000元",
                         "上年全年收入不超过6万元", "上年不超过6万元", "上年不超过6万", "6万元",
                         "六万元"}});
        const std::pair<PayrollField, std::string_view> carried[] = {
                {PayrollField::CarriedIncome, "累计收入"},
                {PayrollField::CarriedDeduction, "累计减除费用"},
                {PayrollField::CarriedInsurance, "累计专项扣除"},
                {PayrollField::CarriedSpecial, "累计专项附加扣除"},
                {PayrollField::CarriedOther, "累计其他扣除"},
                {PayrollField::CarriedWithheld, "累计已预扣预缴税额"},
                {PayrollField::CarriedWithheld, "累计已预缴税额"},
                {PayrollField::CarriedWithheld, "累计已扣缴税额"},
                {PayrollField::CarriedWithheld, "累计已缴税额"},
                {PayrollField::CarriedExempt, "累计免税收入"},
        };
        // The running totals up to the month before: "上月累计收入", and the
        // same after 上期, 截至上月 or 截至上期.
        for (const auto &[field, base] : carried) {
            auto found = std::find_if(list.begin(), list.end(), [field = field](const Synonyms &s) {
                return s.field == field;
            });
            if (found == list.end())
                found = list.insert(list.end(), {field, {}});
            for (std::string_view before : {"上月", "上期", "截至上月", "截至上期"})
                found->captions.push_back(std::string(before) + std::string(base));
        }
        return list;
    }();
    static const std::vector<Synonyms> labour
            = common(PayrollKind::Labour,
                     {"收入", "本期收入", "收入金额", "金额", "支付金额", "本次收入", "报酬",
                      "税前收入", "劳务报酬", "劳务报酬所得"});
    static const std::vector<Synonyms> author
            = common(PayrollKind::Author,
                     {"收入", "本期收入", "收入金额", "金额", "支付金额", "本次收入", "报酬",
                      "税前收入", "稿酬", "稿酬所得"});
    static const std::vector<Synonyms> royalty
            = common(PayrollKind::Royalty,
                     {"收入", "本期收入", "收入金额", "金额", "支付金额", "本次收入", "报酬",
                      "税前收入", "特许权使用费", "特许权使用费所得"});
    static const std::vector<Synonyms> bonus = [] {
        std::vector<Synonyms> list = common(PayrollKind::Bonus,
                                            {"年终奖", "全年一次性奖金", "年终奖金", "奖金",
                                             "全年一次性奖金收入", "收入", "收入金额"});
        list.push_back(
                {PayrollField::Wage, {"当月工资", "当月税前工资", "当月收入", "税前工资", "工资"}});
        return list;
    }();
    switch (kind) {
    case PayrollKind::Register:
        return wage;
    case PayrollKind::Labour:
        return labour;
    case PayrollKind::Author:
        return author;
    case PayrollKind::Royalty:
        return royalty;
    case PayrollKind::Bonus:
        break;
    }
    return bonus;
}

PayrollField FieldOfCaption(PayrollKind kind, std::string_view text)
{
    const std::string caption = NormalCaption(text);
    if (caption.empty())
        return PayrollField::Kept;
    for (const Synonyms &synonyms : SynonymsOf(kind)) {
        for (const std::string &name : synonyms.captions) {
            if (caption == name)
                return synonyms.field;
        }
    }
    if (caption == PayrollMessageCaption.Chinese())
        return PayrollField::Saved;
    for (const text::Source &result : PayrollResultCaptions(kind)) {
        if (caption == result.Chinese())
            return PayrollField::Saved;
    }
    return PayrollField::Kept;
}

} // namespace

PayrollHeader ReadPayrollHeader(const PayrollSettings &settings,
                                const std::vector<std::string> &captions)
{
    const PayrollKind kind = settings.kind;
    PayrollHeader header;
    PayrollLayout layout;
    layout.where.fill(-1);
    for (std::size_t k = 0; k < captions.size(); ++k) {
        const PayrollField field = FieldOfCaption(kind, captions[k]);
        layout.columns.push_back(field);
        if (field == PayrollField::Kept || field == PayrollField::Saved)
            continue;
        int &where = layout.where[Index(field)];
        if (where >= 0) {
            header.refusal
                    = text::Format(QH_TR("Payroll", "表头“%1”和“%2”都是“%3”，请只留一列"),
                                   {PayrollQuoted(captions[static_cast<std::size_t>(where)]),
                                    PayrollQuoted(captions[k]), PayrollFieldCaption(kind, field)});
            return header;
        }
        where = static_cast<int>(k);
    }
    const auto caption = [kind](PayrollField field) { return PayrollFieldCaption(kind, field); };
    if (kind == PayrollKind::Bonus && !LawOfYear(settings.year).separateBonus) {
        header.refusal = text::Format(
                QH_TR("Payroll", "%1年的全年一次性奖金并入当年综合所得计税，不再单独计税（%2）"),
                {std::to_string(settings.year),
                 text::Text(BonusLawOn({settings.year, 1, 1}).source)});
        return header;
    }
    if (!layout.Has(PayrollField::EmployeeId)
        && !(layout.Has(PayrollField::Name) && layout.Has(PayrollField::IdNumber)))
        header.refusal
                = text::Format(QH_TR("Payroll", "表头须有“%1”一列，或“%2”和“%3”两列"),
                               {caption(PayrollField::EmployeeId), caption(PayrollField::Name),
                                caption(PayrollField::IdNumber)});
    else if (kind == PayrollKind::Register && !layout.Has(PayrollField::Month))
        header.refusal = text::Format(QH_TR("Payroll", "表头须有“%1”一列"),
                                      {caption(PayrollField::Month)});
    else if (!layout.Has(PayrollField::Income))
        header.refusal = text::Format(QH_TR("Payroll", "表头须有“%1”一列"),
                                      {caption(PayrollField::Income)});
    else if (kind == PayrollKind::Bonus && PayrollFieldRead(kind, settings.year, PayrollField::Wage)
             && !layout.Has(PayrollField::Wage))
        header.refusal = text::Format(
                QH_TR("Payroll",
                      "%1年的年终奖须先减除当月工资低于减除费用的差额（%2），表头须有“%3”"
                      "一列"),
                {std::to_string(settings.year),
                 text::Text(BonusLawOn({settings.year, 1, 1}).source),
                 caption(PayrollField::Wage)});
    // Social insurance and the housing fund in columns of their own: the
    // register reads their sum, and would otherwise deduct nothing.
    if (header.refusal.Empty() && PayrollFieldRead(kind, settings.year, PayrollField::Insurance)
        && !layout.Has(PayrollField::Insurance)) {
        for (const std::string &text : captions) {
            const std::string part = NormalCaption(text);
            for (std::string_view name : {"养老保险", "基本养老保险", "医疗保险", "基本医疗保险",
                                          "失业保险", "住房公积金", "公积金"}) {
                if (part == name && header.refusal.Empty())
                    header.refusal
                            = text::Format(QH_TR("Payroll", "表中“%1”等各项分列，请合计为“%2”一列"),
                                           {PayrollQuoted(text), caption(PayrollField::Insurance)});
            }
        }
    }
    if (header.refusal.Empty())
        header.layout = std::move(layout);
    return header;
}

} // namespace qinghe
