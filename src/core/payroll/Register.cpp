#include "core/payroll/Register.h"

#include "core/batch/CsvText.h"
#include "core/law/CentsMath.h"
#include "core/rules/AmountEntry.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/YearFile.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace qinghe {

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
text::Text RuleStart(const DatedRule &rule)
{
    const std::string year = std::to_string(rule.from.year);
    if (rule.from.month == 1)
        return text::Format(QH_TR("Payroll", "%1年"), {year});
    return text::Format(QH_TR("Payroll", "%1年%2月"), {year, std::to_string(rule.from.month)});
}

// 居民个人 / 非居民个人 and their spellings; nothing for another text.
std::optional<Residence> ResidenceOf(const std::string &text)
{
    static const std::string_view resident[] = {"居民个人", "居民", "居民纳税人"};
    static const std::string_view nonResident[] = {"非居民个人", "非居民", "非居民纳税人"};
    for (std::string_view word : resident) {
        if (text == word)
            return Residence::Resident;
    }
    for (std::string_view word : nonResident) {
        if (text == word)
            return Residence::NonResident;
    }
    return std::nullopt;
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

// The caption of the column that holds a field of the year.
text::Text CaptionOf(PayrollKind kind, YearField field)
{
    for (std::size_t k = 0; k < PayrollFieldCount; ++k) {
        const auto column = static_cast<PayrollField>(k);
        if (YearFieldOf(column) == field && column != PayrollField::Foreigner)
            return PayrollFieldCaption(kind, column);
    }
    return YearFieldCaption(field); // a field of no column: 年终奖, 外籍个人津补贴免税
}

} // namespace

struct PayrollRegister::RowReading {
    PayrollRowResult::Status status = PayrollRowResult::Status::Computed;
    std::string key; ///< empty: the row names no employee
    int month = 0;   ///< 0: not given or not read
    bool flagRefused = false;
    bool residenceRefused = false;
    text::Text refusal; ///< the row's first refusal
    YearMonthAmounts amounts;
    std::array<Cents, AllowanceKinds> allowances{};
    bool allowancesGiven = false;
    bool firstJob = false, lowIncome = false;
    ThresholdKind person = ThresholdKind::Resident;
    std::optional<Residence> residence;
    bool carried = false;
    CumulativeTotals carriedTotals;
    /// A payment's text, as the payment's calculation reads it; a bonus read.
    std::string incomeText;
    Cents bonus = 0;
};

struct PayrollRegister::MonthSlot {
    enum State : std::uint8_t { Absent, Read, Refused, Twice };
    State state = Absent;
    bool carried = false;
    bool foreign = false; ///< 人员类型 外籍 (before 2019)
    YearMonthAmounts amounts;

    ThresholdKind Person() const
    {
        return foreign ? ThresholdKind::Foreign : ThresholdKind::Resident;
    }
};

struct PayrollRegister::Employee {
    std::array<MonthSlot, YearMonths> months{};
    CumulativeTotals carried; ///< of the earliest row that carries them
    int carriedMonth = 0;
    std::optional<Residence> residence;
    bool residenceUnknown = false; ///< a 纳税人身份 not read, or two that disagree
    bool allowances = false;       ///< an allowance given in any month
    bool firstJob = false, lowIncome = false;
    bool unplaced = false;    ///< a row whose month could not be read
    bool flagUnknown = false; ///< a rule flag that could not be read
    bool bonusTaxed = false;

    int FirstMonth() const
    {
        for (int month = 1; month <= YearMonths; ++month) {
            if (months[static_cast<std::size_t>(month - 1)].state != MonthSlot::Absent)
                return month;
        }
        return 0;
    }
};

struct PayrollRegister::YearOfEmployee {
    std::size_t index = 0;
    ThresholdKind person = ThresholdKind::Resident;
    int lastMonth = 0;
    TaxYearResult result;
};

PayrollRegister::PayrollRegister(PayrollSettings settings, PayrollLayout layout)
    : m_settings(std::move(settings)), m_layout(std::move(layout)),
      m_cumulative(LawOfYear(m_settings.year).cumulative)
{
    for (std::size_t k = 0; k < PayrollFieldCount; ++k)
        m_read[k]
                = PayrollFieldRead(m_settings.kind, m_settings.year, static_cast<PayrollField>(k));
}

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
    const auto caption = [&](PayrollField field) { return PayrollFieldCaption(kind, field); };
    const auto refuse = [&row](text::Text message) {
        if (row.refusal.Empty())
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
    const std::string savedTotals = std::string(PayrollTotalsCaption.Chinese()) + "：";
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
                    {PayrollQuoted(cells[k])}));
            break;
        }
    }

    // The employee: the 工号, or the name and the number, each with its
    // length first, so that no two pairs of cells make one key.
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
            row.key = std::to_string(name.size()) + ':' + name + number;
    }

    // The month.
    if (m_layout.Has(PayrollField::Month)) {
        const std::string text = cell(PayrollField::Month);
        if (text.empty()) {
            if (kind == PayrollKind::Register)
                refuse(QH_TR("Payroll", "月份为空"));
        } else {
            const int month = MonthOfCell(text, year);
            if (month > 0)
                row.month = month;
            else
                refuse(month < 0 ? text::Format(QH_TR("Payroll", "月份“%1”不在%2年"),
                                                {PayrollQuoted(text), std::to_string(year)})
                                 : text::Format(QH_TR("Payroll", "月份“%1”不是1至12月中的一个月"),
                                                {PayrollQuoted(text)}));
        }
    }

    // 纳税人身份, read in every year: a non-resident before 2019 is refused by
    // the year's law.
    if (const std::string text = cell(PayrollField::Residence); !text.empty()) {
        row.residence = ResidenceOf(text);
        if (!row.residence) {
            row.residenceRefused = true;
            refuse(text::Format(QH_TR("Payroll", "%1：“%2”不是“居民个人”或“非居民个人”"),
                                {caption(PayrollField::Residence), PayrollQuoted(text)}));
        } else if (*row.residence == Residence::NonResident && !NonResidentRuleExists(year)) {
            refuse(text::Format(QH_TR("Payroll", "%1：%2"),
                                {caption(PayrollField::Residence), NonResidentRefusal(year)}));
        }
    }
    if (Reads(PayrollField::Foreigner)) {
        if (const std::string text = cell(PayrollField::Foreigner); !text.empty()) {
            if (const std::optional<ThresholdKind> found = KindOfPerson(text))
                row.person = *found;
            else
                refuse(text::Format(QH_TR("Payroll", "%1：“%2”不是“居民”或“外籍”"),
                                    {caption(PayrollField::Foreigner), PayrollQuoted(text)}));
        }
    }

    // The amounts, as the year reads its fields.
    const auto amount = [&](PayrollField field, AmountSign sign = AmountSign::NotNegative) {
        if (!Reads(field))
            return AmountEntry{};
        const std::optional<YearField> of
                = field == PayrollField::Wage ? YearField::Wage : YearFieldOf(field);
        const AmountEntry read = ReadAmountEntry(
                cell(field), {m_settings.decimalSeparator, m_settings.groupSeparator}, sign,
                sign == AmountSign::Positive ? text::Source(messages::IncomeNotPositive)
                                             : NegativeMessage(of.value_or(YearField::Special)));
        if (read.state == AmountEntry::Refused)
            refuse(text::Format(QH_TR("Payroll", "%1：%2"), {caption(field), read.message}));
        return read;
    };
    if (kind == PayrollKind::Labour || kind == PayrollKind::Author
        || kind == PayrollKind::Royalty) {
        row.incomeText = cell(PayrollField::Income);
        return row;
    }
    if (kind == PayrollKind::Bonus) {
        row.bonus = amount(PayrollField::Income, AmountSign::Positive).cents;
        const AmountEntry wage = amount(PayrollField::Wage);
        row.amounts.employed = wage.Given();
        row.amounts.wage = wage.cents;
        row.amounts.insurance = amount(PayrollField::Insurance).cents;
        return row;
    }

    const AmountEntry wage = amount(PayrollField::Income);
    row.amounts.employed = wage.Given();
    row.amounts.wage = wage.cents;
    row.amounts.insurance = amount(PayrollField::Insurance).cents;
    row.amounts.special = amount(PayrollField::Special).cents;
    row.amounts.other = amount(PayrollField::Other).cents;
    const PayrollField allowances[]
            = {PayrollField::Housing, PayrollField::Language, PayrollField::ChildEducation};
    for (std::size_t k = 0; k < std::size(allowances); ++k) {
        const AmountEntry read = amount(allowances[k]);
        row.allowancesGiven = row.allowancesGiven || read.Given();
        row.allowances[k] = read.cents;
    }

    // The rule flags, read in every year (a flag the year has not is noticed).
    const auto flag = [&](PayrollField field) {
        const std::string text = cell(field);
        const std::optional<bool> yes = YesNo(text);
        if (!yes) {
            row.flagRefused = true;
            refuse(text::Format(QH_TR("Payroll", "%1：“%2”不是“是”或“否”"),
                                {caption(field), PayrollQuoted(text)}));
        }
        return yes.value_or(false);
    };
    row.firstJob = flag(PayrollField::FirstJob);
    row.lowIncome = flag(PayrollField::LowIncome);

    // The totals up to the month before.
    for (int k = 0; k < CarriedFields; ++k) {
        const auto field
                = static_cast<PayrollField>(static_cast<int>(PayrollField::CarriedIncome) + k);
        const AmountEntry read = amount(field);
        row.carried = row.carried || read.Given();
        CarriedTotal(row.carriedTotals, CarriedField(k)) = read.cents;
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
    const auto index = static_cast<std::size_t>(FindOrAdd(row, cells));
    Employee &e = m_details[index];
    e.flagUnknown = e.flagUnknown || row.flagRefused;
    if (row.residenceRefused || (row.residence && e.residence && *row.residence != *e.residence))
        e.residenceUnknown = true;
    else if (row.residence)
        e.residence = row.residence;
    if (row.month == 0) {
        e.unplaced = true;
        return;
    }
    MonthSlot &slot = e.months[static_cast<std::size_t>(row.month - 1)];
    if (slot.state != MonthSlot::Absent) {
        slot.state = MonthSlot::Twice;
        return;
    }
    slot.state = row.refusal.Empty() ? MonthSlot::Read : MonthSlot::Refused;
    slot.amounts = row.amounts;
    slot.foreign = row.person == ThresholdKind::Foreign;
    if (row.allowancesGiven)
        m_allowances[index][static_cast<std::size_t>(row.month - 1)] = row.allowances;
    slot.carried = row.carried;
    e.allowances = e.allowances || row.allowancesGiven;
    e.firstJob = e.firstJob || row.firstJob;
    e.lowIncome = e.lowIncome || row.lowIncome;
    if (row.carried && (e.carriedMonth == 0 || row.month < e.carriedMonth)) {
        e.carriedMonth = row.month;
        e.carried = row.carriedTotals;
    }
}

const TaxYearResult &PayrollRegister::YearOf(std::size_t index, ThresholdKind person, int month)
{
    // The employee's year to `month`, kept while their later months come.
    if (m_year && m_year->index == index && m_year->person == person && m_year->lastMonth >= month)
        return m_year->result;
    const Employee &e = m_details[index];
    YearCase year;
    year.year = m_settings.year;
    year.residence = e.residence.value_or(Residence::Resident);
    year.thresholdKind = person;
    year.firstJob = e.firstJob;
    year.lowIncomeLastYear = e.lowIncome;
    year.taxFreeAllowances = e.allowances;
    if (e.allowances) {
        const auto found = m_allowances.find(index);
        if (found != m_allowances.end())
            year.allowances = found->second;
    }
    const int first = e.FirstMonth();
    if (first > 0 && e.carriedMonth == first) {
        year.carriedThrough = first - 1;
        year.carried = e.carried;
    }
    for (int month = 1; month <= YearMonths; ++month) {
        const auto k = static_cast<std::size_t>(month - 1);
        const MonthSlot &slot = e.months[k];
        // A month refused, given twice or carrying totals after the first
        // stops the year there; its own row says why.
        if (slot.state == MonthSlot::Refused || slot.state == MonthSlot::Twice
            || (slot.carried && month != first))
            year.refusals.push_back({month, YearField::Wage, {}});
        else if (slot.state == MonthSlot::Read)
            year.months[k] = slot.amounts;
    }
    if (!m_year)
        m_year = std::make_unique<YearOfEmployee>();
    m_year->index = index;
    m_year->person = person;
    // A month comes before the later ones of its employee as often as not
    // (a payroll export month by month): the year up to it is enough.
    m_year->lastMonth = month;
    m_year->result = CalculateYear(year, {m_settings.decimalSeparator, false, month});
    return m_year->result;
}

PayrollRowResult PayrollRegister::CalculateRegister(const RowReading &row, std::size_t index)
{
    using Status = PayrollRowResult::Status;
    PayrollRowResult r;
    r.status = Status::Refused;
    r.month = row.month;
    const int year = m_settings.year;
    const int m = row.month;
    const Employee &e = m_details[index];
    const MonthSlot &slot = e.months[static_cast<std::size_t>(m - 1)];
    const text::Text monthName = text::Format(QH_TR("Payroll", "%1月"), {std::to_string(m)});
    if (slot.state == MonthSlot::Absent) {
        r.message = QH_TR("Payroll", "此行未经第一遍读取，不计算");
        return r;
    }
    if (slot.state == MonthSlot::Twice) {
        r.message = text::Format(QH_TR("Payroll", "该员工的%1有不止一行，无法确定取哪一行"),
                                 {monthName});
        return r;
    }
    if (slot.carried && m != e.FirstMonth()) {
        r.message = QH_TR("Payroll", "上月累计数只能填在该员工最早一个月的行上");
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
    if (e.residenceUnknown) {
        r.message = text::Format(
                QH_TR("Payroll",
                      "该员工各行的“%1”未能读取或不一致，无法确定按哪种身份计税，不计算"),
                {PayrollFieldCaption(PayrollKind::Register, PayrollField::Residence)});
        return r;
    }

    const TaxYearResult &y = YearOf(index, slot.Person(), m);
    const YearMonthResult &month = y.months[static_cast<std::size_t>(m - 1)];
    if (!month.computed) {
        // The year's own words, the figure refused named by its column.
        r.message = month.working;
        for (const YearRefusal &refusal : y.refusals) {
            const bool here = refusal.month == m
                    || (refusal.month == 0 && refusal.field != YearField::Bonus
                        && (!IsCarriedField(refusal.field) || m == e.FirstMonth()));
            if (here && !refusal.message.Empty()) {
                r.message = text::Format(
                        QH_TR("Payroll", "%1：%2"),
                        {CaptionOf(PayrollKind::Register, refusal.field), refusal.message});
                break;
            }
        }
        return r;
    }

    // Notices: a flag the law of the month does not have.
    text::Text notice;
    if (row.firstJob && !(FirstJobRuleFrom <= LawDate{year, m, 1}))
        notice = text::Format(
                QH_TR("Payroll", "“本年首次取得工资”的规定自%1起施行（%2），本月未按此计算"),
                {RuleStart(FirstJobRule), FirstJobRule.source});
    if (row.lowIncome && !LowIncomeRuleExists(year)) {
        text::Text low = text::Format(
                QH_TR("Payroll", "“上年收入不超过6万元”的规定自%1起施行（%2），未按此计算"),
                {RuleStart(LowIncomeRule), LowIncomeRule.source});
        notice = notice.Empty() ? std::move(low)
                                : text::Format(QH_TR("Payroll", "%1；%2"), {notice, low});
    }

    r.status = Status::Computed;
    r.texts.assign(PayrollResultCaptions(PayrollKind::Register).size(), std::string());
    if (!slot.amounts.employed) {
        r.message = QH_TR("Payroll", "本期收入为空：未任职，不计算");
        return r;
    }
    const YearMonthFigures &f = month.figures;
    const std::string &sep = m_settings.decimalSeparator;
    const Cents shown[] = {f.income,
                           f.exempt,
                           f.deduction,
                           f.insurance,
                           f.special,
                           f.other,
                           f.taxed ? f.taxableIncome : 0,
                           0,
                           f.taxed ? f.quickDeduction : 0,
                           f.tax,
                           f.withheldBefore,
                           f.withheld,
                           f.afterTax};
    for (std::size_t k = 0; k < r.texts.size(); ++k)
        r.texts[k] = FormatCents(shown[k], sep);
    r.texts[7] = FormatRate(f.taxed ? f.rate : 0, sep);
    r.wage = f;
    r.message = std::move(notice);
    return r;
}

PayrollRowResult PayrollRegister::CalculatePaymentRow(const RowReading &row)
{
    PayrollRowResult r;
    const PaymentResult payment
            = CalculatePayment(*PaymentOf(m_settings.kind), row.incomeText, m_settings.year,
                               m_settings.decimalSeparator, m_settings.groupSeparator,
                               row.residence.value_or(Residence::Resident));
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
    if (e.bonusTaxed) {
        // 国税发〔2005〕9号 第三条, kept by 财税〔2018〕164号; a non-resident's
        // bonus of several months once a year too (公告2019年第35号).
        r.message = text::Format(
                QH_TR("Payroll",
                      "该员工的年终奖已在前面一行计税：一个纳税年度内，对每一个纳税人，"
                      "该计税办法只允许采用一次（%1）"),
                {BonusLawPeriods().front().source});
        return r;
    }
    BonusCase bonus;
    bonus.year = m_settings.year;
    bonus.residence = row.residence.value_or(Residence::Resident);
    bonus.thresholdKind = row.person;
    bonus.bonus = row.bonus;
    bonus.month = row.month > 0 ? row.month : YearMonths;
    bonus.wageMonth = row.amounts;
    YearBonusResult b = BonusOnItsOwn(bonus, {m_settings.decimalSeparator, true});
    if (!b.computed) {
        r.message = QH_TR("Payroll", "年终奖未能单独计税");
        return r;
    }
    r.status = PayrollRowResult::Status::Computed;
    r.texts = {b.taxableText, b.rateText, b.quickDeductionText, b.taxText, b.afterTaxText};
    r.message = text::Text(b.blindZoneText);
    r.bonus = std::move(b);
    e.bonusTaxed = true;
    return r;
}

PayrollRowResult PayrollRegister::Calculate(const std::vector<std::string> &cells)
{
    using Status = PayrollRowResult::Status;
    const RowReading row = Read(cells);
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
        Count(r, row);
        return r;
    }
    const std::ptrdiff_t index
            = m_settings.kind == PayrollKind::Register ? Find(row) : FindOrAdd(row, cells);
    if (index < 0) {
        r.status = Status::Refused;
        r.message = QH_TR("Payroll", "此行未经第一遍读取，不计算");
        Count(r, row);
        return r;
    }
    Employee &e = m_details[static_cast<std::size_t>(index)];
    if (!row.refusal.Empty()) {
        r.status = Status::Refused;
        r.message = row.refusal;
    } else if (m_settings.kind == PayrollKind::Register) {
        r = CalculateRegister(row, static_cast<std::size_t>(index));
    } else if (m_settings.kind == PayrollKind::Bonus) {
        r = CalculateBonusRow(row, e);
    } else {
        r = CalculatePaymentRow(row);
    }
    r.employee = index;
    r.month = row.month;
    Count(r, row);
    return r;
}

namespace {

// The sums of a totals row and the columns they are written under.
constexpr std::pair<Cents PayrollTotals::*, PayrollField> TotalsAmounts[] = {
        {&PayrollTotals::income, PayrollField::Income},
        {&PayrollTotals::insurance, PayrollField::Insurance},
        {&PayrollTotals::special, PayrollField::Special},
        {&PayrollTotals::other, PayrollField::Other},
        {&PayrollTotals::exempt, PayrollField::Housing},
        {&PayrollTotals::tax, PayrollField::Kept},
        {&PayrollTotals::afterTax, PayrollField::Kept},
};

// The first sum of `a` and `b` that would pass what a count of cents holds.
const std::pair<Cents PayrollTotals::*, PayrollField> *Overflow(const PayrollTotals &a,
                                                                const PayrollTotals &b)
{
    for (const auto &amount : TotalsAmounts) {
        Cents sum = 0;
        if (__builtin_add_overflow(a.*amount.first, b.*amount.first, &sum))
            return &amount;
    }
    return nullptr;
}

} // namespace

bool PayrollTotals::Add(const PayrollTotals &o)
{
    if (Overflow(*this, o))
        return false;
    for (const auto &amount : TotalsAmounts)
        this->*amount.first += o.*amount.first;
    computedRows += o.computedRows;
    refusedRows += o.refusedRows;
    return true;
}

void PayrollRegister::Count(PayrollRowResult &r, const RowReading &reading)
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
                const YearMonthAmounts &a = reading.amounts;
                row.income = a.wage;
                row.insurance = a.insurance;
                row.special = a.special;
                row.other = a.other;
                for (Cents allowance : reading.allowances)
                    row.exempt += allowance;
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
    PayrollTotals *employee
            = r.employee >= 0 ? &m_employees[static_cast<std::size_t>(r.employee)].totals : nullptr;
    // Both sums or neither: a row that would make one pass what a count of
    // cents holds is refused, naming the column, and counted as refused.
    const auto *over = Overflow(m_totals, row);
    if (!over && employee)
        over = Overflow(*employee, row);
    if (over) {
        const std::size_t result = over->first == &PayrollTotals::tax ? 1 : 0;
        const std::vector<text::Source> &captions = PayrollResultCaptions(m_settings.kind);
        const text::Source caption = over->second != PayrollField::Kept
                ? PayrollFieldCaption(m_settings.kind, over->second)
                : captions[captions.size() - 2 + (1 - result)];
        r.status = PayrollRowResult::Status::Refused;
        std::fill(r.texts.begin(), r.texts.end(), std::string());
        r.message = text::Format(QH_TR("Payroll", "%1：与前面各行的合计过大，无法计算"), {caption});
        row = PayrollTotals{};
        row.refusedRows = 1;
    }
    m_totals.Add(row);
    if (employee)
        employee->Add(row);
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
