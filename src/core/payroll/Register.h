#pragma once
// A payroll register: many employees, month by month, under the law of one
// year (2006 to today), as a table of texts with one row per employee and
// month, or per payment or bonus. It reads the table; the calculation is
// the core's: each employee's months are one person's year of the year's
// engine (CalculateYear, the same as the tax year window's for the same
// inputs), payments are CalculatePayment's and bonuses BonusOnItsOwn's. No
// rule is written here.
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
// the column and why); so does a figure the year's law does not take (a
// non-resident before 2019, totals carried that the months before cannot
// hold, allowances beside special additional deductions …). In a year
// withheld cumulatively (2019 on) the employee's later months are then
// refused too, in the year's words: their running totals cannot be known.
// Months before it keep their figures. Before 2019 each month stands alone.
// A month given twice for one employee refuses both rows (which one holds
// cannot be told), and a row whose month cannot be read, or whose rule flag
// (首次取得工资, 上年收入不超过6万元) or 纳税人身份 cannot be read or disagrees
// with another row's, stops every month of its employee in a cumulative
// year, since it may belong to any of them. Totals that would pass what a
// count of cents holds refuse the row that would make them. Other employees
// are never touched.

#include "core/payroll/PayrollHeader.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/YearEngine.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qinghe {

/// Sums over computed rows, in whole cents, each the sum of the figures shown.
struct PayrollTotals {
    std::size_t computedRows = 0;
    std::size_t refusedRows = 0;
    Cents income = 0;    ///< the income column (本期收入, the payments, the bonuses)
    Cents insurance = 0; ///< 五险一金 (register)
    Cents special = 0;   ///< 专项附加扣除 (register, 2019 on)
    Cents other = 0;     ///< 其他扣除 (register, 2019 on)
    Cents exempt = 0;    ///< the tax-free allowances (register)
    Cents tax = 0;       ///< 本期应预扣预缴税额, 应扣缴税额 or 应纳税额
    Cents afterTax = 0;  ///< 税后工资, 税后收入 or 税后奖金

    /// Adds `other`; false, changing nothing, when a sum would pass what a
    /// count of cents holds.
    bool Add(const PayrollTotals &other);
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
    text::Text message;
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
    struct YearOfEmployee;

    RowReading Read(const std::vector<std::string> &cells) const;
    std::ptrdiff_t Find(const RowReading &row) const;
    std::ptrdiff_t FindOrAdd(const RowReading &row, const std::vector<std::string> &cells);
    const TaxYearResult &YearOf(std::size_t index, ThresholdKind person, int month);
    PayrollRowResult CalculateRegister(const RowReading &row, std::size_t index);
    PayrollRowResult CalculatePaymentRow(const RowReading &row);
    PayrollRowResult CalculateBonusRow(const RowReading &row, Employee &employee);
    void Count(PayrollRowResult &result, const RowReading &row);

    /// The year reads `field` (PayrollFieldRead, asked once).
    bool Reads(PayrollField field) const { return m_read[static_cast<std::size_t>(field)]; }

    PayrollSettings m_settings;
    PayrollLayout m_layout;
    bool m_cumulative = false;
    std::array<bool, PayrollFieldCount> m_read{};
    std::unordered_map<std::string, std::size_t> m_index;
    std::vector<Employee> m_details;
    std::vector<PayrollEmployee> m_employees;
    /// The allowances of the few employees who take them, by employee and month.
    std::unordered_map<std::size_t, std::array<std::array<Cents, AllowanceKinds>, YearMonths>>
            m_allowances;
    PayrollTotals m_totals;
    /// The year of the employee calculated last, kept while their rows come.
    std::unique_ptr<YearOfEmployee> m_year;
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
