#pragma once
// The command line read into what to do: one case of an income type (forwards
// or worked back from a tax), or a batch file. Every usage error becomes a
// one-line hint; nothing here calculates.

#include "core/payroll/Register.h"
#include "core/rules/Calculation.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"
#include "core/text/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::cli {

enum class Action {
    Calculate, ///< one case, from its amounts
    Batch,     ///< a table of cases, from a file or standard input
    Year,      ///< a year of wages month by month (`year`)
    Settle,    ///< the annual settlement of comprehensive income (`settle`)
    Payment,   ///< one payment's advance withholding (`labour-2019` and the like)
    Residence, ///< the days in China of a tax year and the residence they give (`residence`)
    Payroll,   ///< a register of many employees from a table (`payroll`)
    Help,
    Version,
};

struct Arguments {
    Action action = Action::Calculate;
    const IncomeType *type = nullptr;
    /// The amount texts as given: for a forward case the type's fields in
    /// reading order, the optional ones at the end possibly left out; for a
    /// reverse case the fields after the income.
    std::vector<std::string> amounts;
    CalculationChoices choices;
    std::optional<ReverseFrom> reverse;
    std::string reverseText;
    bool json = false;
    std::string batchFile; ///< "-" for standard input (also the table of `payroll`)
    /// For `year`: the year's texts, as the year window takes them.
    TaxYearInput year;
    /// The month columns given as one amount for every month: with
    /// --carried-through they fill only the months after it.
    std::vector<YearField> spreadColumns;
    bool bonusTreatmentGiven = false; ///< --bonus-method was given
    /// For `settle`: the settlement's texts, as the settlement window takes them.
    SettlementInput settlement;
    /// For `year` and `settle` with --file: the year's file, read when run.
    std::string yearFile;
    /// For `labour-2019`, `author-2019`, `royalty-2019`: the kind and the amount text.
    PaymentKind paymentKind = PaymentKind::Labour;
    std::string paymentText;
    Residence paymentResidence = Residence::Resident; ///< --non-resident
    /// For `residence`: the tax year, and the trips' dates as given, entry
    /// then exit for each trip.
    int residenceYear = 0;
    std::vector<std::string> tripDates;
    /// For `payroll`: the year whose law the table is calculated under, and its kind.
    int payrollYear = 0;
    PayrollKind payrollKind = PayrollKind::Register;
    /// For --help: the command or type it was given with ("year", "wage"),
    /// empty for the overview.
    std::string helpTopic;
};

/// What the arguments (without the program's name) ask for, or the hint of
/// a usage error in `error`.
std::optional<Arguments> ParseArguments(const std::vector<std::string> &args, text::Text &error);

/// The value of --language among the arguments (before a "--"), if given.
std::optional<std::string> LanguageGiven(const std::vector<std::string> &args);

/// The command of one payment's advance withholding ("labour-2019").
std::string_view PaymentCommandName(PaymentKind kind);

/// The text of --help: the overview for an empty `topic`, otherwise the usage
/// and options of the command or income type it names, in the language
/// chosen (a payroll table's captions, which the file is written with, stay
/// as they are).
std::string HelpText(std::string_view topic);

/// The manual page of the command line in the language chosen, in roff (in
/// ASCII: every other character as its code point): the same sections in
/// the same order in every language, its paragraphs texts translated as
/// every other, its usage lines, types and options' names from the tables.
std::string ManualPage(std::string_view version);

} // namespace qinghe::cli
