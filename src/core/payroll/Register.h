#pragma once
// A payroll register: many employees, month by month, under the law of one
// year (2006 to today), as a table of texts with one row per employee and
// month, or per payment or bonus. Each row gets the figures the tax-year
// core gives for the same inputs: the months are cumulated with the year's
// own step (CumulateMonth, 公告2018年第61号) or, before 2019, each taxed on
// its own (MonthOnItsOwn); payments by CalculatePayment, bonuses by
// CalculateTaxYear. No rule is written here.
//
// How a table is read (the command line's `payroll` and a window alike):
//   1. ReadPayrollHeader(settings, header) decides what each column holds
//      from its caption (Chinese captions and the usual synonyms).
//   2. For the register kind, every row is first given to Plan(), in table
//      order: this keeps each employee's months (amounts in cents, a dozen
//      at most), so that rows may come in any order and interleaved.
//   3. Every row is then given to Calculate(), in the same order: its
//      result, as soon as it is given. Memory grows with the employees, not
//      with the rows: nothing of a row is kept but its employee's month.
//   4. Employees() and Totals() give each employee's and the table's sums.
// CalculatePayroll() does the three steps on a table held whole.
//
// A row's employee is its 工号 when the table has that column, else its 姓名
// and 证件号码 together; the texts are compared trimmed and written back as
// they came.
//
// Refusals. A cell that cannot be read refuses its row (the message names
// the column and why). In a year withheld cumulatively (2019 on) the
// employee's later months are then refused too, each saying which month
// stopped them: their running totals cannot be known, and a month computed
// as if the refused one were absent would show a withholding that looks
// right and is not. Months before it keep their figures. Before 2019 each
// month stands alone and the other months are computed. A month given twice
// for one employee refuses both rows (which one holds cannot be told), and a
// row whose month cannot be read, or whose rule flag (首次取得工资, 上年收入不超过
// 6万元) cannot be read, stops every month of its employee in a cumulative
// year, since it may belong to any of them. Other employees are never
// touched.

#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"
#include "core/text/Language.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
    Kept, ///< a column not read (部门, 备注 …): written back as it came
    Saved, ///< a result or message column of a table this register wrote: not read, not written again
};
inline constexpr std::size_t PayrollFieldCount = static_cast<std::size_t>(PayrollField::Saved) + 1;

/// The caption a field is written with in `kind` ("本期收入", "年终奖").
std::string_view PayrollFieldCaption(PayrollKind kind, PayrollField field);

/// True when a table of `kind` in `year` reads `field`: a column the year
/// does not read (专项附加扣除 before 2019, 人员类型 from 2019, the running
/// totals before 2019 …) is written back as it came and never refuses a row.
bool PayrollFieldRead(PayrollKind kind, int year, PayrollField field);

/// The result columns of `kind`, in order, then the message's (提示):
///   register: 累计收入, 累计减除费用, 累计专项扣除, 累计专项附加扣除, 累计其他扣除,
///             累计应纳税所得额, 税率, 速算扣除数, 累计应纳税额, 累计已预扣预缴税额,
///             本期应预扣预缴税额, 税后工资 — before 2019 the month's own
///             figures under the same captions (累计 over one month, nothing
///             withheld before, no special or other deductions);
///   labour, author, royalty: 收入额, 税率, 速算扣除数, 应扣缴税额, 税后收入;
///   bonus: 计税奖金, 税率, 速算扣除数, 应纳税额, 税后奖金.
const std::vector<std::string_view> &PayrollResultCaptions(PayrollKind kind);

/// The caption of the message column.
inline constexpr std::string_view PayrollMessageCaption = QH_TR("Payroll", "提示");
/// The caption a totals row carries in its month column (or first column).
inline constexpr std::string_view PayrollTotalsCaption = QH_TR("Payroll", "合计");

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
    std::string refusal; ///< empty when read
};

/// The layout of `captions`, the table's first row. Refused: a table without
/// its employee (工号, or 姓名 and 证件号码), a register without 月份, any
/// table without its income column, a bonus table before 2019 without 当月工资
/// (国税发〔2005〕9号 takes the wage's shortfall off the bonus), and two
/// columns of one field. A caption is matched trimmed, without blanks and
/// without a unit in brackets ("收入（元）").
PayrollHeader ReadPayrollHeader(const PayrollSettings &settings,
                                const std::vector<std::string> &captions);

/// Sums over computed rows, in whole cents, each the sum of the figures shown.
struct PayrollTotals {
    std::size_t computedRows = 0;
    std::size_t refusedRows = 0;
    Cents income = 0;    ///< the income column (本期收入, the payments, the bonuses)
    Cents insurance = 0; ///< 五险一金 (register)
    Cents special = 0;   ///< 专项附加扣除 (register, 2019 on)
    Cents other = 0;     ///< 其他扣除 (register, 2019 on)
    Cents tax = 0;       ///< 本期应预扣预缴税额, 应扣缴税额 or 应纳税额
    Cents afterTax = 0;  ///< 税后工资, 税后收入 or 税后奖金

    void Add(const PayrollTotals &other);
};

/// One employee, as the table first names them.
struct PayrollEmployee {
    /// The employee's cells as their first row gives them: the 工号, or the
    /// 姓名 and the 证件号码 (in that order).
    std::vector<std::string> keyTexts;
    PayrollTotals totals;
};

/// What a row gives.
struct PayrollRowResult {
    enum class Status {
        Computed, ///< the result texts hold
        Refused,  ///< `message` says why; the result texts are empty
        Blank,    ///< a row without any text: written back blank, not counted
        /// A totals row of the table (合计, 总计 or 小计 as the employee):
        /// written back with a notice, not calculated and not counted.
        TotalsRow,
        /// A totals row this register wrote (its 提示 begins with "合计："):
        /// left out, for the totals are written again.
        SavedTotals,
    };
    Status status = Status::Refused;
    /// One text per result caption (the message's not among them); all
    /// empty unless computed.
    std::vector<std::string> texts;
    /// A refusal's message, or a computed row's notice (a bonus in a blind
    /// zone, a rule flag the year does not have); empty otherwise.
    std::string message;
    /// The employee's index in Employees(); −1 when the row names none.
    std::ptrdiff_t employee = -1;
    int month = 0; ///< the row's month when read, else 0
    /// The figures in cents, by kind: the register's month (as the year's
    /// calculation gives them), a payment, a bonus (from the year's calculation).
    YearMonthFigures wage;
    PaymentFigures payment;
    YearBonusResult bonus;

    bool Computed() const { return status == Status::Computed; }
};

/// A table of one kind under the law of one year; see the top of this file.
class PayrollRegister
{
public:
    PayrollRegister(PayrollSettings settings, PayrollLayout layout);
    ~PayrollRegister();
    PayrollRegister(PayrollRegister &&) noexcept;
    PayrollRegister &operator=(PayrollRegister &&) noexcept;

    const PayrollSettings &Settings() const { return m_settings; }
    const PayrollLayout &Layout() const { return m_layout; }

    /// The first pass (the register kind only; the others need none): takes
    /// a row's employee, month and amounts. Every row goes through Plan()
    /// before the first goes through Calculate().
    void Plan(const std::vector<std::string> &cells);

    /// The second pass: the row's result. Rows are given in the order Plan()
    /// had them; each is calculated as it comes.
    PayrollRowResult Calculate(const std::vector<std::string> &cells);

    /// The employees in the order the table first names them, with their sums so far.
    const std::vector<PayrollEmployee> &Employees() const { return m_employees; }
    /// The table's sums so far (a row of no employee counted among the refused).
    const PayrollTotals &Totals() const { return m_totals; }

private:
    struct MonthSlot;
    struct Employee;
    struct RowReading;

    RowReading Read(const std::vector<std::string> &cells) const;
    std::ptrdiff_t Find(const RowReading &row) const;
    std::ptrdiff_t FindOrAdd(const RowReading &row, const std::vector<std::string> &cells);
    void Prepare(Employee &employee);
    PayrollRowResult CalculateRegister(RowReading &row, Employee &employee);
    PayrollRowResult CalculatePaymentRow(const RowReading &row);
    PayrollRowResult CalculateBonusRow(const RowReading &row, Employee &employee);
    void Count(PayrollRowResult &result, const YearMonthAmounts &amounts = {});

    PayrollSettings m_settings;
    PayrollLayout m_layout;
    bool m_cumulative = false;
    std::unordered_map<std::string, std::size_t> m_index;
    std::vector<Employee> m_details;
    std::vector<PayrollEmployee> m_employees;
    PayrollTotals m_totals;
};

/// A table held whole, calculated.
struct PayrollTable {
    PayrollHeader header;
    std::vector<PayrollRowResult> rows; ///< one per row after the header
    std::vector<PayrollEmployee> employees;
    PayrollTotals totals;
};

/// The table `rows` (its header first) under `settings`: both passes.
PayrollTable CalculatePayroll(const PayrollSettings &settings,
                              const std::vector<std::vector<std::string>> &rows);

} // namespace qinghe
