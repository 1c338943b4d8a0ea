#pragma once
// The captions of a payroll table: its kinds, what each column holds, which
// columns a year reads, the result columns written, and a header row read
// into its layout (Chinese captions and the usual synonyms of a clerk's
// spreadsheet).

#include "core/law/TaxLaw.h"
#include "core/taxyear/YearEngine.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The kinds of table.
enum class PayrollKind {
    Register, ///< wages, one row per employee and month (工资薪金)
    Labour,   ///< 劳务报酬, one row per payment
    Author,   ///< 稿酬, one row per payment
    Royalty,  ///< 特许权使用费, one row per payment
    Bonus,    ///< 全年一次性奖金, one row per employee, taxed on its own
};

/// The word of a kind on the command line ("register", "labour", "author",
/// "royalty", "bonus"), and the kind of a word.
std::string_view PayrollKindWord(PayrollKind kind);
std::optional<PayrollKind> PayrollKindOfWord(std::string_view word);
/// Every kind, in the order above.
const std::array<PayrollKind, 5> &PayrollKinds();

/// What a column holds.
enum class PayrollField {
    EmployeeId, ///< 工号
    Name,       ///< 姓名
    IdNumber,   ///< 证件号码
    Month,      ///< 月份, 1 to 12 ("3", "3月", "2024-03", "2024年3月"); the register needs it
    /// 本期收入 (register), the payment (labour, author's, royalty), 年终奖 (bonus)
    Income,
    Insurance, ///< 五险一金 (专项扣除); in a bonus table the bonus month's (before 2019)
    Special,   ///< 专项附加扣除 (2019 on)
    Other,     ///< 其他扣除 (2019 on)
    FirstJob,  ///< 本年首次取得工资: 是 or 否 (公告2020年第13号, from 2020-07)
    LowIncome, ///< 上年收入不超过6万元: 是 or 否 (公告2020年第19号, from 2021)
    /// 人员类型 before 2019: 居民 (resident deduction) or 外籍 (the larger
    /// one of foreigners and residents working abroad)
    Foreigner,
    Wage, ///< 当月工资 in a bonus table (before 2019, for the shortfall)
    /// The running totals up to the month before, on an employee's first row
    /// (2019 on): 上月累计收入 … 上月累计已预扣预缴税额
    CarriedIncome,
    CarriedDeduction,
    CarriedInsurance,
    CarriedSpecial,
    CarriedOther,
    CarriedWithheld,
    CarriedExempt, ///< 上月累计免税收入: a foreigner's tax-free allowances (2019 on)
    /// 纳税人身份 (2019 on, every kind): 居民个人 or 非居民个人; refused before 2019
    Residence,
    /// A foreigner's tax-free allowances of the month (register): 住房补贴,
    /// 语言训练费, 子女教育费. An amount in any month takes them for the
    /// employee's year, instead of the special additional deductions.
    Housing,
    Language,
    ChildEducation,
    Kept, ///< a column not read (部门, 备注 …): written back as it came
    Saved, ///< a result or message column of a table this register wrote: not read, not written again
};
inline constexpr std::size_t PayrollFieldCount = static_cast<std::size_t>(PayrollField::Saved) + 1;

/// The caption a field is written with in `kind` ("本期收入", "年终奖").
text::Source PayrollFieldCaption(PayrollKind kind, PayrollField field);

/// True when a table of `kind` in `year` reads `field`: the year's own fields
/// as the year reads them (YearFieldUsed); a column the year does not read
/// (专项附加扣除 before 2019, 人员类型 from 2019, the running totals before
/// 2019 …) is written back as it came and never refuses a row. 纳税人身份 and
/// the allowances are read in every year, for the year's law to refuse them
/// where it has them not.
bool PayrollFieldRead(PayrollKind kind, int year, PayrollField field);

/// The field of a person's year a column holds, when it is one.
std::optional<YearField> YearFieldOf(PayrollField field);

/// A cell's text as a message quotes it (trimmed, shortened; between the
/// “” the message writes): the user's own text, shown as it is in every language.
text::Text PayrollQuoted(std::string_view text);

/// The result columns of `kind`, in order, then the message's (提示):
///   register: 累计收入, 累计免税收入, 累计减除费用, 累计专项扣除, 累计专项附加扣除, 累计其他扣除,
///             累计应纳税所得额, 税率, 速算扣除数, 累计应纳税额, 累计已预扣预缴税额,
///             本期应预扣预缴税额, 税后工资 — before 2019 the month's own
///             figures under the same captions (累计 over one month, nothing
///             withheld before, no special or other deductions);
///   labour, author, royalty: 收入额, 税率, 速算扣除数, 应扣缴税额, 税后收入;
///   bonus: 计税奖金, 税率, 速算扣除数, 应纳税额, 税后奖金.
const std::vector<text::Source> &PayrollResultCaptions(PayrollKind kind);

/// The caption of the message column.
inline constexpr text::Source PayrollMessageCaption = QH_TR("Payroll", "提示");
/// The caption a totals row carries in its month column (or first column).
inline constexpr text::Source PayrollTotalsCaption = QH_TR("Payroll", "合计");

/// What a table is read with.
struct PayrollSettings {
    int year = FirstTaxYear;
    PayrollKind kind = PayrollKind::Register;
    std::string decimalSeparator = std::string(DefaultDecimalSeparator);
    /// The thousands separator an amount may carry ("20,000"); empty: none.
    std::string groupSeparator = std::string(DefaultGroupSeparator);
};

/// What each column of a table holds, from its header row.
struct PayrollLayout {
    std::vector<PayrollField> columns; ///< one per column of the header
    /// The column of each field read, or −1 (Kept and Saved: −1).
    std::array<int, PayrollFieldCount> where{};

    int Column(PayrollField field) const { return where[static_cast<std::size_t>(field)]; }
    bool Has(PayrollField field) const { return Column(field) >= 0; }
};

/// A header row read: its layout, or why the table cannot be read.
struct PayrollHeader {
    std::optional<PayrollLayout> layout;
    text::Text refusal; ///< empty when read
};

/// The layout of `captions`, the table's first row. Refused: a table without
/// its employee (工号, or 姓名 and 证件号码), a register without 月份, any
/// table without its income column, a bonus table before 2019 without 当月工资
/// (国税发〔2005〕9号 takes the wage's shortfall off the bonus), and two
/// columns of one field. A caption is matched trimmed, without blanks and
/// without a unit in brackets ("收入（元）").
PayrollHeader ReadPayrollHeader(const PayrollSettings &settings,
                                const std::vector<std::string> &captions);

} // namespace qinghe
