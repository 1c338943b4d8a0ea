#pragma once
// One calculated case as the command line prints it: an aligned table of the
// captions and texts, or one JSON object keyed by the panel's control names.
// The tables and the refusals are written in the language chosen (their
// captions and the core's messages translated, the figures as they are); the
// JSON is the same in every language. Each result is one list of fields that
// both read (Fields.h).

#include "core/rules/Calculation.h"
#include "core/taxyear/Residence.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"

#include <string>
#include <string_view>

namespace qinghe::cli {

/// The amounts as read back and the results, one caption and text a line,
/// the texts right-aligned in one column; then the message, if any.
std::string CaseTable(const Calculation &calc);

/// {"type": …, "inputs": {control: text…}, "results": {control: text…},
/// "message": …} on one line.
std::string CaseJson(const Calculation &calc);

/// A calculated year: one row a month (taxable income, rate, quick deduction,
/// withheld, after-tax pay; an empty month shows "-"), the totals, the bonus,
/// and the message if any.
std::string YearTable(const TaxYearResult &result);

/// {"year": …, "residence" ("resident" or "non-resident"), "cumulative",
/// "tax_free_allowances", "months": [{"month", "employed", "taxable_income",
/// "rate", "quick_deduction", "withheld", "after_tax", "exempt_income"}…],
/// "bonus": null or {"method", "tax", and from 2019 "tax_separate",
/// "tax_combined", "better", "blind_zone"}, "total_withheld",
/// "total_after_tax", "total_tax", "total_allowances", "message"} on one
/// line; every figure a text as the window shows it.
std::string YearJson(const TaxYearResult &result);

/// The refusals of a year, one a line: "3月 税前工资：无效的金额，请重新输入".
std::string YearRefusals(const TaxYearResult &result);

/// One payment's advance withholding: income amount, rate, quick deduction,
/// tax and after-tax amount, one caption and text a line.
std::string PaymentTable(const PaymentResult &payment);

/// {"type", "income_amount", "rate", "quick_deduction", "tax", "after_tax",
/// "residence"} on one line.
std::string PaymentJson(std::string_view command, const PaymentResult &payment);

/// A calculated settlement: each payment's withholding, then each step's
/// figure, the balance and its verdict, the year's notices of policies that
/// ended, and with a bonus both ways.
std::string SettlementTable(const SettlementResult &result);

/// {"year", "payments": [{"kind", "amount", "income_amount", "rate",
/// "quick_deduction", "tax", "after_tax"}…], "gross_income", "income",
/// "deductions", "taxable_income", "rate", "quick_deduction", "tax",
/// "bonus_tax", "total_tax", "withheld", "balance", "exempt", "verdict",
/// "exempt_income" (the foreigner's tax-free allowances), "notices" (the
/// policies of the year that ended with no later document), "bonus": null or {"method", "balance_separate", "balance_combined",
/// "better"}} on one line; every figure a text as the window shows it.
std::string SettlementJson(const SettlementResult &result);

/// The refusals of a settlement, one a line: "大病医疗：无效的金额，请重新输入",
/// a payment's with its kind and place: "劳务报酬 第2笔：…".
std::string SettlementRefusals(const SettlementInput &input, const SettlementResult &result);

/// A tax year's days in China: each trip's dates and the days it counts, the
/// days, the verdict and the rule in words.
std::string ResidenceTable(const ResidenceResult &result, const std::vector<Trip> &trips);

/// {"year", "trips": [{"entry", "exit", "days"}…], "days", "resident_days"
/// (the days that make a resident), "residence" ("resident" or
/// "non-resident"), "verdict", "rule"} on one line.
std::string ResidenceJson(const ResidenceResult &result, const std::vector<Trip> &trips);

/// `text` as a JSON string, in quotes.
std::string JsonString(std::string_view text);

/// `texts` as a JSON array of strings.
std::string JsonStrings(const std::vector<std::string> &texts);

} // namespace qinghe::cli
