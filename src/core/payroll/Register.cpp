#include "core/payroll/Register.h"

#include "core/batch/CsvText.h"
#include "core/law/CentsMath.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/YearFile.h"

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

std::optional<PaymentKind> PaymentOf(PayrollKind kind)
{
    switch (kind) {
    case PayrollKind::Labour:
        return PaymentKind::Labour;
    case PayrollKind::Author:
        return PaymentKind::Author;
    case PayrollKind::Royalty:
        return PaymentKind::Royalty;
    case PayrollKind::Register:
    case PayrollKind::Bonus:
        break;
    }
    return std::nullopt;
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

std::string_view PayrollFieldCaption(PayrollKind kind, PayrollField field)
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
    case PayrollField::Kept:
    case PayrollField::Saved:
        break;
    }
    return {};
}

namespace {

bool IsCarried(PayrollField field)
{
    return field >= PayrollField::CarriedIncome && field <= PayrollField::CarriedWithheld;
}

// The fields a kind has columns for (read or not in a given year).
bool KindHas(PayrollKind kind, PayrollField field)
{
    switch (field) {
    case PayrollField::EmployeeId:
    case PayrollField::Name:
    case PayrollField::IdNumber:
    case PayrollField::Month:
    case PayrollField::Income:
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
        return kind == PayrollKind::Register; // the deductions, the flags, the running totals
    }
}

} // namespace

bool PayrollFieldRead(PayrollKind kind, int year, PayrollField field)
{
    if (!KindHas(kind, field))
        return false;
    const YearLaw law = LawOfYear(year);
    switch (field) {
    case PayrollField::Special:
    case PayrollField::Other:
        return law.specialColumns;
    case PayrollField::Foreigner:
        return law.thresholdChoice;
    case PayrollField::Wage:
    case PayrollField::Insurance:
        // A bonus before 2019 is reduced by its month's shortfall; from 2019 not.
        return kind == PayrollKind::Register || BonusLawOn({year, 1, 1}).shortfallReduces;
    default:
        return !IsCarried(field) || law.cumulative;
    }
}

const std::vector<std::string_view> &PayrollResultCaptions(PayrollKind kind)
{
    static const std::vector<std::string_view> wage{QH_TR("Payroll", "累计收入"),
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
    static const std::vector<std::string_view> payment{
            QH_TR("Payroll", "收入额"), QH_TR("Payroll", "税率"), QH_TR("Payroll", "速算扣除数"),
            QH_TR("Payroll", "应扣缴税额"), QH_TR("Payroll", "税后收入")};
    static const std::vector<std::string_view> bonus{
            QH_TR("Payroll", "计税奖金"), QH_TR("Payroll", "税率"), QH_TR("Payroll", "速算扣除数"),
            QH_TR("Payroll", "应纳税额"), QH_TR("Payroll", "税后奖金")};
    return kind == PayrollKind::Register ? wage : kind == PayrollKind::Bonus ? bonus : payment;
}

void PayrollTotals::Add(const PayrollTotals &o)
{
    computedRows += o.computedRows;
    refusedRows += o.refusedRows;
    income += o.income;
    insurance += o.insurance;
    special += o.special;
    other += o.other;
    tax += o.tax;
    afterTax += o.afterTax;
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
    if (caption == PayrollMessageCaption)
        return PayrollField::Saved;
    for (std::string_view result : PayrollResultCaptions(kind)) {
        if (caption == result)
            return PayrollField::Saved;
    }
    return PayrollField::Kept;
}

// A cell's text as a message quotes it (between “”, which the message writes).
std::string Quoted(std::string_view text)
{
    return ShortenedText(TrimText(text), 20);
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
            header.refusal = text::Format(QH_TR("Payroll", "表头“%1”和“%2”都是“%3”，请只留一列"),
                                          {Quoted(captions[static_cast<std::size_t>(where)]),
                                           Quoted(captions[k]), PayrollFieldCaption(kind, field)});
            return header;
        }
        where = static_cast<int>(k);
    }
    const auto caption = [kind](PayrollField field) { return PayrollFieldCaption(kind, field); };
    if (kind == PayrollKind::Bonus && !LawOfYear(settings.year).separateBonus) {
        header.refusal = text::Format(
                QH_TR("Payroll", "%1年的全年一次性奖金并入当年综合所得计税，不再单独计税（%2）"),
                {std::to_string(settings.year), BonusLawOn({settings.year, 1, 1}).source});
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
                {std::to_string(settings.year), BonusLawOn({settings.year, 1, 1}).source,
                 caption(PayrollField::Wage)});
    // Social insurance and the housing fund in columns of their own: the
    // register reads their sum, and would otherwise deduct nothing.
    if (header.refusal.empty() && PayrollFieldRead(kind, settings.year, PayrollField::Insurance)
        && !layout.Has(PayrollField::Insurance)) {
        for (const std::string &text : captions) {
            const std::string part = NormalCaption(text);
            for (std::string_view name : {"养老保险", "基本养老保险", "医疗保险", "基本医疗保险",
                                          "失业保险", "住房公积金", "公积金"}) {
                if (part == name && header.refusal.empty())
                    header.refusal
                            = text::Format(QH_TR("Payroll", "表中“%1”等各项分列，请合计为“%2”一列"),
                                           {Quoted(text), caption(PayrollField::Insurance)});
            }
        }
    }
    if (header.refusal.empty())
        header.layout = std::move(layout);
    return header;
}

// ---- A row read ----

namespace {

// What a cell holds, trimmed; empty for a column the table has not.
std::string CellOf(const std::vector<std::string> &cells, int column)
{
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size())
        return {};
    return TrimText(cells[static_cast<std::size_t>(column)]);
}

bool IsTotalsWord(std::string_view text)
{
    return text == "合计" || text == "总计" || text == "小计";
}

// "3", "03", "3月", "2024-03", "2024/3", "2024.3", "2024年3月", "202403";
// 0 when the text is none of them, −1 when it names another year.
int MonthOfCell(const std::string &text, int year)
{
    if (const int month = MonthOfText(text))
        return month;
    std::string rest;
    const std::string yearText = std::to_string(year);
    if (text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos) {
        if (text.compare(0, 4, yearText) != 0)
            return -1;
        rest = text.substr(4);
    } else {
        std::size_t at = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at != 4)
            return 0;
        std::string_view after = std::string_view(text).substr(4);
        bool separated = false;
        for (std::string_view separator : {"-", "/", ".", "年"}) {
            if (after.substr(0, separator.size()) == separator) {
                after.remove_prefix(separator.size());
                separated = true;
                break;
            }
        }
        if (!separated)
            return 0;
        rest = std::string(after);
        if (!MonthOfText(rest))
            return 0;
        if (text.compare(0, 4, yearText) != 0)
            return -1;
    }
    return MonthOfText(rest);
}

// 是 / 否 and their spellings; nothing for another text.
std::optional<bool> YesNo(const std::string &text)
{
    static const std::string_view yes[]
            = {"是", "Y", "y", "yes", "Yes", "YES", "1", "√", "✓", "true", "TRUE", "True", "有"};
    static const std::string_view no[]
            = {"否", "N", "n", "no", "No", "NO", "0", "×", "false", "FALSE", "False", "无", "不是"};
    if (text.empty())
        return false;
    for (std::string_view word : yes) {
        if (text == word)
            return true;
    }
    for (std::string_view word : no) {
        if (text == word)
            return false;
    }
    return std::nullopt;
}

std::optional<ThresholdKind> KindOfPerson(const std::string &text)
{
    static const std::string_view foreign[]
            = {"外籍", "外籍人员", "外籍个人", "境外", "境外工作", "附加减除", "4800"};
    static const std::string_view resident[]
            = {"居民", "中国居民", "境内", "中国", "3500", "2000", "1600"};
    for (std::string_view word : foreign) {
        if (text == word)
            return ThresholdKind::Foreign;
    }
    for (std::string_view word : resident) {
        if (text == word)
            return ThresholdKind::Resident;
    }
    if (const std::optional<bool> yes = YesNo(text))
        return *yes ? ThresholdKind::Foreign : ThresholdKind::Resident; // 是否外籍
    return std::nullopt;
}

// The texts of the rules a flag names, from the law's rows.
std::string RuleStart(const DatedRule &rule)
{
    const std::string year = std::to_string(rule.from.year);
    if (rule.from.month == 1)
        return text::Format(QH_TR("Payroll", "%1年"), {year});
    return text::Format(QH_TR("Payroll", "%1年%2月"), {year, std::to_string(rule.from.month)});
}

} // namespace

struct PayrollRegister::RowReading {
    PayrollRowResult::Status status = PayrollRowResult::Status::Computed;
    std::string key; ///< empty: the row names no employee
    int month = 0;   ///< 0: not given or not read
    bool monthRefused = false;
    bool flagRefused = false;
    std::string refusal; ///< the row's first refusal
    YearMonthAmounts amounts;
    bool firstJob = false, lowIncome = false;
    ThresholdKind person = ThresholdKind::Resident;
    bool carried = false;
    CumulativeTotals carriedTotals;
    /// A payment's or bonus's texts, as the core reads them.
    std::string incomeText, wageText, insuranceText;
};

struct PayrollRegister::MonthSlot {
    enum State : std::uint8_t { Absent, Read, Refused, Twice, CarriedNotFirst, CarriedTooLarge };
    State state = Absent;
    bool carried = false;
    ThresholdKind person = ThresholdKind::Resident;
    YearMonthAmounts amounts;
};

struct PayrollRegister::Employee {
    std::array<MonthSlot, YearMonths> months{};
    CumulativeTotals carried; ///< of the earliest row that carries them
    int carriedMonth = 0;
    bool firstJob = false, lowIncome = false;
    bool unplaced = false;    ///< a row whose month could not be read
    bool flagUnknown = false; ///< a rule flag that could not be read
    bool bonusTaxed = false;
    // The second pass: the months 1 to `done` cumulated onto `running`.
    bool prepared = false;
    int firstStop = YearMonths + 1; ///< the first month refused
    CumulativeTotals start;
    CumulativeTotals running;
    int done = 0;
};

PayrollRegister::PayrollRegister(PayrollSettings settings, PayrollLayout layout)
    : m_settings(std::move(settings)), m_layout(std::move(layout)),
      m_cumulative(LawOfYear(m_settings.year).cumulative)
{ }

PayrollRegister::~PayrollRegister() = default;
PayrollRegister::PayrollRegister(PayrollRegister &&) noexcept = default;
PayrollRegister &PayrollRegister::operator=(PayrollRegister &&) noexcept = default;

PayrollRegister::RowReading PayrollRegister::Read(const std::vector<std::string> &cells) const
{
    using Status = PayrollRowResult::Status;
    RowReading row;
    const PayrollKind kind = m_settings.kind;
    const int year = m_settings.year;
    const auto cell = [&](PayrollField field) { return CellOf(cells, m_layout.Column(field)); };
    const auto caption
            = [&](PayrollField field) { return std::string(PayrollFieldCaption(kind, field)); };
    const auto refuse = [&row](std::string message) {
        if (row.refusal.empty())
            row.refusal = std::move(message);
    };

    bool blank = true;
    for (const std::string &text : cells)
        blank = blank && TrimText(text).empty();
    if (blank) {
        row.status = Status::Blank;
        return row;
    }
    // A totals row this register wrote (its message begins "合计："), and
    // the table's own totals rows.
    const std::string savedTotals = std::string(PayrollTotalsCaption) + "：";
    for (std::size_t k = 0; k < m_layout.columns.size() && k < cells.size(); ++k) {
        if (m_layout.columns[k] == PayrollField::Saved
            && TrimText(cells[k]).rfind(savedTotals, 0) == 0) {
            row.status = Status::SavedTotals;
            return row;
        }
    }
    const std::string id = cell(PayrollField::EmployeeId);
    const std::string name = cell(PayrollField::Name);
    if (IsTotalsWord(id) || IsTotalsWord(name)
        || (kind == PayrollKind::Register && IsTotalsWord(cell(PayrollField::Month)))) {
        row.status = Status::TotalsRow;
        return row;
    }

    // Cells after the header's columns: perhaps an amount split at a comma.
    for (std::size_t k = m_layout.columns.size(); k < cells.size(); ++k) {
        if (!TrimText(cells[k]).empty()) {
            refuse(text::Format(
                    QH_TR("Payroll", "单元格“%1”在表头各列之外，未读取（金额中有逗号时请加引号）"),
                    {Quoted(cells[k])}));
            break;
        }
    }

    // The employee.
    if (m_layout.Has(PayrollField::EmployeeId)) {
        if (id.empty())
            refuse(QH_TR("Payroll", "工号为空"));
        else
            row.key = id;
    } else {
        const std::string number = cell(PayrollField::IdNumber);
        if (name.empty())
            refuse(QH_TR("Payroll", "姓名为空"));
        else if (number.empty())
            refuse(QH_TR("Payroll", "证件号码为空"));
        else
            row.key = name + '\n' + number;
    }

    // The month.
    if (m_layout.Has(PayrollField::Month)) {
        const std::string text = cell(PayrollField::Month);
        if (text.empty()) {
            if (kind == PayrollKind::Register) {
                row.monthRefused = true;
                refuse(QH_TR("Payroll", "月份为空"));
            }
        } else {
            const int month = MonthOfCell(text, year);
            if (month > 0) {
                row.month = month;
            } else {
                row.monthRefused = true;
                refuse(month < 0 ? text::Format(QH_TR("Payroll", "月份“%1”不在%2年"),
                                                {Quoted(text), std::to_string(year)})
                                 : text::Format(QH_TR("Payroll", "月份“%1”不是1至12月中的一个月"),
                                                {Quoted(text)}));
            }
        }
    }
    const auto person = [&] {
        if (!PayrollFieldRead(kind, year, PayrollField::Foreigner))
            return;
        const std::string text = cell(PayrollField::Foreigner);
        if (text.empty())
            return;
        if (const std::optional<ThresholdKind> found = KindOfPerson(text))
            row.person = *found;
        else
            refuse(text::Format(QH_TR("Payroll", "%1：“%2”不是“居民”或“外籍”"),
                                {caption(PayrollField::Foreigner), Quoted(text)}));
    };
    if (kind != PayrollKind::Register) {
        row.incomeText = cell(PayrollField::Income);
        if (kind == PayrollKind::Bonus) {
            if (PayrollFieldRead(kind, year, PayrollField::Wage)) {
                row.wageText = cell(PayrollField::Wage);
                row.insuranceText = cell(PayrollField::Insurance);
            }
            person();
        }
        return row;
    }

    // The amounts, as the year reads its cells.
    const auto amount = [&](PayrollField field, std::string_view negative) -> Cents {
        if (!PayrollFieldRead(kind, year, field))
            return 0;
        const std::string text = cell(field);
        if (text.empty())
            return 0;
        const CentsReading read
                = ParseGroupedCents(text, m_settings.groupSeparator, m_settings.decimalSeparator);
        if (read.outcome != CentsReading::Read) {
            refuse(text::Format(QH_TR("Payroll", "%1：%2"),
                                {caption(field), messages::CentsRefusal(read.outcome)}));
            return 0;
        }
        if (read.cents < 0) {
            refuse(text::Format(QH_TR("Payroll", "%1：%2"), {caption(field), negative}));
            return 0;
        }
        return read.cents;
    };
    row.amounts.employed = !cell(PayrollField::Income).empty();
    row.amounts.wage = amount(PayrollField::Income, messages::WageNegative);
    row.amounts.insurance = amount(PayrollField::Insurance, messages::InsuranceNegative);
    row.amounts.special = amount(PayrollField::Special, messages::DeductionNegative);
    row.amounts.other = amount(PayrollField::Other, messages::DeductionNegative);

    // The rule flags, read in every year (a flag the year has not is noticed).
    const auto flag = [&](PayrollField field) {
        const std::string text = cell(field);
        const std::optional<bool> yes = YesNo(text);
        if (!yes) {
            row.flagRefused = true;
            refuse(text::Format(QH_TR("Payroll", "%1：“%2”不是“是”或“否”"),
                                {caption(field), Quoted(text)}));
        }
        return yes.value_or(false);
    };
    row.firstJob = flag(PayrollField::FirstJob);
    row.lowIncome = flag(PayrollField::LowIncome);
    person();

    // The running totals up to the month before.
    if (m_cumulative) {
        Cents *const carried[] = {&row.carriedTotals.income,    &row.carriedTotals.deduction,
                                  &row.carriedTotals.insurance, &row.carriedTotals.special,
                                  &row.carriedTotals.other,     &row.carriedTotals.withheld};
        for (std::size_t k = 0; k < std::size(carried); ++k) {
            const auto field = static_cast<PayrollField>(Index(PayrollField::CarriedIncome) + k);
            if (cell(field).empty())
                continue;
            row.carried = true;
            *carried[k]
                    = amount(field,
                             field == PayrollField::CarriedWithheld ? messages::WithheldNegative
                                                                    : messages::DeductionNegative);
        }
    }
    return row;
}

std::ptrdiff_t PayrollRegister::Find(const RowReading &row) const
{
    const auto found = m_index.find(row.key);
    return found == m_index.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

std::ptrdiff_t PayrollRegister::FindOrAdd(const RowReading &row,
                                          const std::vector<std::string> &cells)
{
    const auto [at, added] = m_index.emplace(row.key, m_employees.size());
    if (added) {
        PayrollEmployee employee;
        for (PayrollField field : m_layout.Has(PayrollField::EmployeeId)
                     ? std::vector<PayrollField>{PayrollField::EmployeeId}
                     : std::vector<PayrollField>{PayrollField::Name, PayrollField::IdNumber}) {
            const auto column = static_cast<std::size_t>(m_layout.Column(field));
            employee.keyTexts.push_back(column < cells.size() ? cells[column] : std::string());
        }
        m_employees.push_back(std::move(employee));
        m_details.emplace_back();
    }
    return static_cast<std::ptrdiff_t>(at->second);
}

void PayrollRegister::Plan(const std::vector<std::string> &cells)
{
    if (m_settings.kind != PayrollKind::Register)
        return;
    const RowReading row = Read(cells);
    if (row.status != PayrollRowResult::Status::Computed || row.key.empty())
        return;
    Employee &e = m_details[static_cast<std::size_t>(FindOrAdd(row, cells))];
    e.flagUnknown = e.flagUnknown || row.flagRefused;
    if (row.month == 0) {
        e.unplaced = true;
        return;
    }
    MonthSlot &slot = e.months[static_cast<std::size_t>(row.month - 1)];
    if (slot.state != MonthSlot::Absent) {
        slot.state = MonthSlot::Twice;
        return;
    }
    slot.state = row.refusal.empty() ? MonthSlot::Read : MonthSlot::Refused;
    slot.amounts = row.amounts;
    slot.person = row.person;
    slot.carried = row.carried;
    e.firstJob = e.firstJob || row.firstJob;
    e.lowIncome = e.lowIncome || row.lowIncome;
    if (row.carried && (e.carriedMonth == 0 || row.month < e.carriedMonth)) {
        e.carriedMonth = row.month;
        e.carried = row.carriedTotals;
    }
}

void PayrollRegister::Prepare(Employee &e)
{
    e.prepared = true;
    if (!m_cumulative)
        return;
    int first = 0;
    for (int month = YearMonths; month >= 1; --month) {
        if (e.months[static_cast<std::size_t>(month - 1)].state != MonthSlot::Absent)
            first = month;
    }
    // The running totals belong on the employee's first month, and cannot
    // hold more deduction than the months before it had (unless the 60000
    // rule gives it from January).
    const bool lowIncome = e.lowIncome && LowIncomeRuleExists(m_settings.year);
    const Cents monthly
            = LawCents(WageLawOn({m_settings.year, std::max(first, 1), 1}).residentDeduction);
    const Cents before = monthly * std::max(first - 1, 0);
    for (int month = 1; month <= YearMonths; ++month) {
        MonthSlot &slot = e.months[static_cast<std::size_t>(month - 1)];
        if (!slot.carried || slot.state != MonthSlot::Read)
            continue;
        if (month != first)
            slot.state = MonthSlot::CarriedNotFirst;
        else if (!lowIncome && e.carried.deduction > before)
            slot.state = MonthSlot::CarriedTooLarge;
    }
    e.start = {};
    if (first > 0 && e.carriedMonth == first
        && e.months[static_cast<std::size_t>(first - 1)].state == MonthSlot::Read) {
        e.start = e.carried;
        if (lowIncome)
            e.start.deduction = std::min(e.start.deduction, before);
    }
    for (int month = 1; month <= YearMonths; ++month) {
        const MonthSlot::State state = e.months[static_cast<std::size_t>(month - 1)].state;
        if (state != MonthSlot::Absent && state != MonthSlot::Read) {
            e.firstStop = month;
            break;
        }
    }
    e.running = e.start;
    e.done = 0;
}

namespace {

std::string MonthName(int month)
{
    return text::Format(QH_TR("Payroll", "%1月"), {std::to_string(month)});
}

} // namespace

PayrollRowResult PayrollRegister::CalculateRegister(RowReading &row, Employee &e)
{
    using Status = PayrollRowResult::Status;
    PayrollRowResult r;
    r.status = Status::Refused;
    r.month = row.month;
    const int year = m_settings.year;
    const int m = row.month;
    if (!e.prepared)
        Prepare(e);
    const MonthSlot &slot = e.months[static_cast<std::size_t>(m - 1)];
    const std::string deduction(
            PayrollFieldCaption(PayrollKind::Register, PayrollField::CarriedDeduction));
    if (slot.state == MonthSlot::Absent) {
        r.message = QH_TR("Payroll", "此行未经第一遍读取，不计算");
        return r;
    }
    if (slot.state == MonthSlot::Twice) {
        r.message = text::Format(QH_TR("Payroll", "该员工的%1有不止一行，无法确定取哪一行"),
                                 {MonthName(m)});
        return r;
    }
    if (slot.state == MonthSlot::CarriedNotFirst) {
        r.message = QH_TR("Payroll", "上月累计数只能填在该员工最早一个月的行上");
        return r;
    }
    if (slot.state == MonthSlot::CarriedTooLarge) {
        r.message = LowIncomeRuleExists(year)
                ? text::Format(QH_TR("Payroll",
                                     "%1超过%2个月的减除费用（上年收入不超过6万元的"
                                     "员工请标明）"),
                               {deduction, std::to_string(m - 1)})
                : text::Format(QH_TR("Payroll", "%1超过%2个月的减除费用"),
                               {deduction, std::to_string(m - 1)});
        return r;
    }
    if (m_cumulative && e.unplaced) {
        r.message = QH_TR("Payroll", "该员工有一行的月份未能读取，各月的累计数无从得出，不计算");
        return r;
    }
    if (m_cumulative && e.flagUnknown) {
        r.message = text::Format(
                QH_TR("Payroll", "该员工有一行的“%1”或“%2”未能读取，各月的累计数无从得出，不计算"),
                {PayrollFieldCaption(PayrollKind::Register, PayrollField::FirstJob),
                 PayrollFieldCaption(PayrollKind::Register, PayrollField::LowIncome)});
        return r;
    }
    if (m_cumulative && e.firstStop < m) {
        r.message
                = text::Format(QH_TR("Payroll", "%1未能计算，其后各月的累计数无从得出，本月不计算"),
                               {MonthName(e.firstStop)});
        return r;
    }

    // Notices: a flag the law of the month does not have.
    std::string notice;
    if (row.firstJob && !(FirstJobRuleFrom <= LawDate{year, m, 1}))
        notice = text::Format(
                QH_TR("Payroll", "“本年首次取得工资”的规定自%1起施行（%2），本月未按此计算"),
                {RuleStart(FirstJobRule), FirstJobRule.source});
    if (row.lowIncome && !LowIncomeRuleExists(year)) {
        const std::string low = text::Format(
                QH_TR("Payroll", "“上年收入不超过6万元”的规定自%1起施行（%2），未按此计算"),
                {RuleStart(LowIncomeRule), LowIncomeRule.source});
        notice = notice.empty() ? low : text::Format(QH_TR("Payroll", "%1；%2"), {notice, low});
    }

    r.status = Status::Computed;
    r.texts.assign(PayrollResultCaptions(PayrollKind::Register).size(), std::string());
    if (!slot.amounts.employed) {
        r.message = QH_TR("Payroll", "本期收入为空：未任职，不计算");
        return r;
    }
    YearMonthFigures f;
    if (m_cumulative) {
        if (e.done >= m) {
            // A month before one already calculated: from the start again.
            e.running = e.start;
            e.done = 0;
        }
        for (int month = e.done + 1; month < m; ++month)
            CumulateMonth(e.running, year, month,
                          e.months[static_cast<std::size_t>(month - 1)].amounts, e.firstJob,
                          e.lowIncome);
        f = CumulateMonth(e.running, year, m, slot.amounts, e.firstJob, e.lowIncome);
        e.done = m;
    } else {
        f = MonthOnItsOwn(year, m, slot.person, slot.amounts.wage, slot.amounts.insurance);
    }
    const std::string &sep = m_settings.decimalSeparator;
    const Cents shown[] = {f.income,    f.deduction,
                           f.insurance, f.special,
                           f.other,     f.taxed ? f.taxableIncome : 0,
                           0,           f.taxed ? f.quickDeduction : 0,
                           f.tax,       f.withheldBefore,
                           f.withheld,  f.afterTax};
    for (std::size_t k = 0; k < r.texts.size(); ++k)
        r.texts[k] = FormatCents(shown[k], sep);
    r.texts[6] = FormatRate(f.taxed ? f.rate : 0, sep);
    r.wage = f;
    r.message = std::move(notice);
    return r;
}

PayrollRowResult PayrollRegister::CalculatePaymentRow(const RowReading &row)
{
    PayrollRowResult r;
    const PaymentResult payment
            = CalculatePayment(*PaymentOf(m_settings.kind), row.incomeText, m_settings.year,
                               m_settings.decimalSeparator, m_settings.groupSeparator);
    if (!payment.computed) {
        r.message = text::Format(
                QH_TR("Payroll", "%1：%2"),
                {PayrollFieldCaption(m_settings.kind, PayrollField::Income), payment.message});
        return r;
    }
    r.status = PayrollRowResult::Status::Computed;
    r.texts = {payment.incomeAmount, payment.rate, payment.quickDeduction, payment.tax,
               payment.afterTax};
    r.payment = payment.figures;
    return r;
}

PayrollRowResult PayrollRegister::CalculateBonusRow(const RowReading &row, Employee &e)
{
    PayrollRowResult r;
    const PayrollKind kind = PayrollKind::Bonus;
    if (e.bonusTaxed) {
        // 国税发〔2005〕9号 第三条, kept by 财税〔2018〕164号.
        r.message = text::Format(
                QH_TR("Payroll",
                      "该员工的年终奖已在前面一行计税：一个纳税年度内，对每一个纳税人，"
                      "该计税办法只允许采用一次（%1）"),
                {BonusLawPeriods().front().source});
        return r;
    }
    TaxYearInput in;
    in.year = m_settings.year;
    in.thresholdKind = row.person;
    in.bonus = row.incomeText;
    in.bonusMonth = row.month > 0 ? row.month : YearMonths;
    in.bonusTreatment = BonusTreatment::Separate;
    auto &cells = in.cells[static_cast<std::size_t>(in.bonusMonth - 1)];
    cells[static_cast<std::size_t>(YearField::Wage)] = row.wageText;
    cells[static_cast<std::size_t>(YearField::Insurance)] = row.insuranceText;
    in.decimalSeparator = m_settings.decimalSeparator;
    in.groupSeparator = m_settings.groupSeparator;
    TaxYearResult year = CalculateTaxYear(in);
    if (!year.refusals.empty()) {
        const YearRefusal &first = year.refusals.front();
        const PayrollField field = first.field == YearField::Bonus ? PayrollField::Income
                : first.field == YearField::Wage                   ? PayrollField::Wage
                                                                   : PayrollField::Insurance;
        r.message = text::Format(QH_TR("Payroll", "%1：%2"),
                                 {PayrollFieldCaption(kind, field), first.message});
        return r;
    }
    YearBonusResult &b = year.bonus;
    if (!b.computed || b.treatment != BonusTreatment::Separate) {
        r.message = QH_TR("Payroll", "年终奖未能单独计税");
        return r;
    }
    r.status = PayrollRowResult::Status::Computed;
    r.texts = {b.taxableText, b.rateText, b.quickDeductionText, b.taxText, b.afterTaxText};
    r.message = b.blindZoneText;
    r.bonus = std::move(b);
    e.bonusTaxed = true;
    return r;
}

PayrollRowResult PayrollRegister::Calculate(const std::vector<std::string> &cells)
{
    using Status = PayrollRowResult::Status;
    RowReading row = Read(cells);
    PayrollRowResult r;
    if (row.status != Status::Computed) {
        r.status = row.status;
        r.texts.assign(PayrollResultCaptions(m_settings.kind).size(), std::string());
        if (row.status == Status::TotalsRow)
            r.message = QH_TR("Payroll", "合计行，不计算");
        return r;
    }
    if (row.key.empty()) {
        r.status = Status::Refused;
        r.message = row.refusal;
        Count(r);
        return r;
    }
    const std::ptrdiff_t index
            = m_settings.kind == PayrollKind::Register ? Find(row) : FindOrAdd(row, cells);
    if (index < 0) {
        r.status = Status::Refused;
        r.message = QH_TR("Payroll", "此行未经第一遍读取，不计算");
        Count(r);
        return r;
    }
    Employee &e = m_details[static_cast<std::size_t>(index)];
    if (!row.refusal.empty()) {
        r.status = Status::Refused;
        r.message = row.refusal;
    } else if (m_settings.kind == PayrollKind::Register) {
        r = CalculateRegister(row, e);
    } else if (m_settings.kind == PayrollKind::Bonus) {
        r = CalculateBonusRow(row, e);
    } else {
        r = CalculatePaymentRow(row);
    }
    r.employee = index;
    r.month = row.month;
    Count(r, row.amounts);
    return r;
}

void PayrollRegister::Count(PayrollRowResult &r, const YearMonthAmounts &a)
{
    if (r.texts.empty())
        r.texts.assign(PayrollResultCaptions(m_settings.kind).size(), std::string());
    PayrollTotals row;
    if (!r.Computed()) {
        row.refusedRows = 1;
    } else {
        row.computedRows = 1;
        switch (m_settings.kind) {
        case PayrollKind::Register:
            if (r.wage.employed) {
                // The month's own amounts as read (0 for a column the year does not read).
                row.income = a.wage;
                row.insurance = a.insurance;
                row.special = a.special;
                row.other = a.other;
                row.tax = r.wage.withheld;
                row.afterTax = r.wage.afterTax;
            }
            break;
        case PayrollKind::Bonus:
            row.income = r.bonus.amount;
            row.tax = r.bonus.tax;
            row.afterTax = r.bonus.afterTax;
            break;
        default:
            row.income = r.payment.payment;
            row.tax = r.payment.tax;
            row.afterTax = r.payment.afterTax;
            break;
        }
    }
    if (r.employee >= 0)
        m_employees[static_cast<std::size_t>(r.employee)].totals.Add(row);
    m_totals.Add(row);
}

PayrollTable CalculatePayroll(const PayrollSettings &settings,
                              const std::vector<std::vector<std::string>> &rows)
{
    PayrollTable table;
    if (rows.empty()) {
        table.header.refusal = QH_TR("Payroll", "表格为空");
        return table;
    }
    table.header = ReadPayrollHeader(settings, rows.front());
    if (!table.header.layout)
        return table;
    PayrollRegister payroll(settings, *table.header.layout);
    for (std::size_t k = 1; k < rows.size(); ++k)
        payroll.Plan(rows[k]);
    for (std::size_t k = 1; k < rows.size(); ++k)
        table.rows.push_back(payroll.Calculate(rows[k]));
    table.employees = payroll.Employees();
    table.totals = payroll.Totals();
    return table;
}

} // namespace qinghe
