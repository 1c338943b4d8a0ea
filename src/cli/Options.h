#pragma once
// Every option of the command line in one table: its name, the value it
// takes, the usage lines (and so the commands) it belongs to, its line of
// help, and how it is stored into the Arguments. The one scanner reads the
// arguments by it, each command's --help is written from it, and a test holds
// the manual page to it.

#include "cli/Arguments.h"
#include "core/text/Text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qinghe::cli {

/// The commands: a case of an income type (named by its type), `year`,
/// `settle`, one payment's advance withholding (`labour-2019` and the like),
/// and the residence of a tax year from the days in China (`residence`).
enum class Command {
    Case,
    Year,
    Settle,
    Payment,
    Residence,
    Payroll,
};

/// The usage lines, one bit each; a command has one or more of them.
using Forms = unsigned;
namespace form {
inline constexpr Forms Forward = 1U << 0;   ///< TYPE AMOUNT...
inline constexpr Forms Reverse = 1U << 1;   ///< TYPE --from-tax X | --from-after-tax X [AMOUNT...]
inline constexpr Forms Batch = 1U << 2;     ///< TYPE --batch FILE|-
inline constexpr Forms Year = 1U << 3;      ///< year YEAR --wage A[,A...] ...
inline constexpr Forms Settle = 1U << 4;    ///< settle YEAR ...
inline constexpr Forms Payment = 1U << 5;   ///< labour-2019 A ...
inline constexpr Forms YearFile = 1U << 6;  ///< year --file FILE | settle --file FILE
inline constexpr Forms Residence = 1U << 7; ///< residence YEAR ENTRY EXIT [ENTRY EXIT...]
inline constexpr Forms Payroll = 1U << 8;   ///< payroll --year YEAR FILE|-
inline constexpr Forms Case = Forward | Reverse | Batch;
inline constexpr Forms Every = Case | Year | Settle | Payment | YearFile | Residence | Payroll;
} // namespace form

/// The usage lines of `command`.
Forms FormsOf(Command command);

enum class ValueKind : unsigned char {
    Flag,   ///< no value
    Value,  ///< one value: "--name value" or "--name=value"
    List,   ///< one value of items separated by commas
    Answer, ///< answered before anything else is read, whatever else is given
};

/// A figure of the law the help and the hints write, read from the table of
/// the rules' days (OfferedRules) or the law's rows: never typed in a text.
enum class Law : unsigned char {
    None,
    Cumulative,           ///< the first year withheld cumulatively
    Special,              ///< the first year of the special additional deductions
    AfterForeign,         ///< the first year without the foreigners' larger deduction
    SeparateLast,         ///< the last year a bonus may be taxed on its own
    CombinedFirst,        ///< the first year a bonus may be taxed with the income
    FirstJob,             ///< when the rule of the first job begins ("July 2020")
    LowIncome,            ///< the first year of the rule of a low income last year
    Pension,              ///< the first year of personal pensions
    Thresholds,           ///< the wage thresholds in words ("3500 or 4800")
    ThresholdValues,      ///< the same as a value's choices ("3500|4800")
    Foreign,              ///< the foreigners' deduction ("4800")
    YearDeduction,        ///< the deduction of a low income last year
    IllnessFloor,         ///< serious-illness costs counted beyond it
    IllnessLimit,         ///< and up to it
    DonationShare,        ///< the share of the taxable income donations take
    NonResident,          ///< the first year of non-residents' rules
    NonResidentDeduction, ///< a non-resident's monthly deduction
    BonusMonths,          ///< the months a non-resident's bonus is spread over
    AllowancesFirst,      ///< the first year of the choice of the foreigners' allowances
    AllowancesLast,       ///< and its last
    TaxFreeLast,          ///< the last year the allowances are tax-free
    ResidentDays,         ///< the days in China that make a resident
    FirstYear,            ///< the first year of the tax year's law
};

/// `figure` as the help and the hints write it.
text::Text LawFigure(Law figure);

/// When the law has an option: the test of a year and the words for its
/// years. The one place an option's law years are written, for its usage
/// hint and its help alike.
struct LawSpan {
    bool (*has)(int year) = nullptr;  ///< nullptr: every year its command takes
    text::Text (*period)() = nullptr; ///< the years in words: "from 2019 on"
    /// The usage hint for a year without it: %1 the option, %2 the period,
    /// %3 the year, %4 `figure`.
    text::Source hint = QH_TR("Cli", "%1 %2适用，%3年不适用");
    Law figure = Law::None;
};

/// An option another excludes, with why.
struct Conflict {
    /// The options it does not go with, by name, separated by blanks.
    std::string_view names;
    /// And every option of these usage lines that its own lines do not have.
    Forms lines = 0;
    text::Source why;
};

struct Option;

/// Stores an option's value (empty for a flag or an answer) into `args`, or
/// says in `error` why the value is refused.
using Store = bool (*)(const Option &option, const std::string &value, Arguments &args,
                       text::Text &error);

/// The option that makes the individual a non-resident, which every option
/// for residents only excludes.
inline constexpr std::string_view NonResidentOption = "--non-resident";

/// The option that chooses the language of the messages and the help.
inline constexpr std::string_view LanguageOption = "--language";

struct Option {
    // The texts and pointers first, the small fields after them: no padding between.
    std::string_view name;  ///< "--wage"
    std::string_view value; ///< the value as the help writes it: "A[,A...]"
    text::Source help;
    std::string_view alias;        ///< a second name ("-h")
    std::string_view with;         ///< the option it goes with; refused without it
    std::string_view defaultValue; ///< stored when not given (and `with` is)
    /// Must be given: what the hint says it takes when it is not.
    text::Source missing;
    /// For residents only, why (empty: for everyone): refused with --non-resident.
    text::Source residentsOnly;
    Store store = nullptr;
    /// For a case: the types that offer it (nullptr: every type).
    bool (*offers)(const IncomeType &type) = nullptr;
    LawSpan law;
    /// What it does not go with.
    Conflict conflicts;
    Forms forms = 0; ///< the usage lines it belongs to
    /// The usage lines it is written unbracketed in, as their key (or one of
    /// their keys, as alternatives).
    Forms keyIn = 0;
    ValueKind kind = ValueKind::Flag;
    Law valueFigure = Law::None;             ///< the value is a figure of the law instead
    Law figures[2] = {Law::None, Law::None}; ///< %1 and %2 of its help
    /// Taken alike by every command, and so written in no usage line.
    bool general = false;

    constexpr Option Key(Forms lines) const
    {
        Option option = *this;
        option.keyIn = lines;
        return option;
    }
    constexpr Option Alias(std::string_view other) const
    {
        Option option = *this;
        option.alias = other;
        return option;
    }
    constexpr Option With(std::string_view other) const
    {
        Option option = *this;
        option.with = other;
        return option;
    }
    constexpr Option Default(std::string_view text) const
    {
        Option option = *this;
        option.defaultValue = text;
        return option;
    }
    constexpr Option Required(text::Source hint) const
    {
        Option option = *this;
        option.missing = hint;
        return option;
    }
    constexpr Option InForce(LawSpan span) const
    {
        Option option = *this;
        option.law = span;
        return option;
    }
    constexpr Option OfferedBy(bool (*types)(const IncomeType &)) const
    {
        Option option = *this;
        option.offers = types;
        return option;
    }
    constexpr Option Figures(Law first, Law second = Law::None) const
    {
        Option option = *this;
        option.figures[0] = first;
        option.figures[1] = second;
        return option;
    }
    constexpr Option ValueOf(Law figure) const
    {
        Option option = *this;
        option.valueFigure = figure;
        return option;
    }
    constexpr Option Excludes(Conflict conflict) const
    {
        Option option = *this;
        option.conflicts = conflict;
        return option;
    }
    constexpr Option General() const
    {
        Option option = *this;
        option.general = true;
        return option;
    }
    constexpr Option ForResidents(text::Source why) const
    {
        Option option = *this;
        option.residentsOnly = why;
        return option;
    }
};

/// Whether `option` does not go with `other`, by either's entry.
bool Excludes(const Option &option, const Option &other);

/// Why `option` does not go with `other` (Excludes).
text::Text ConflictHint(const Option &option, const Option &other);

/// Every option, in the order a command reads them (so the order of its
/// hints when several apply) and its help lists them.
struct OptionTable {
    const Option *first;
    std::size_t size;
    const Option *begin() const { return first; }
    const Option *end() const { return first + size; }
};
OptionTable Options();

/// True when `option` belongs to `command`.
bool BelongsTo(const Option &option, Command command);

/// The option of `command` named `name`, or nullptr.
const Option *FindOption(Command command, std::string_view name);

/// The help of `option`, its figures of the law written in.
text::Text OptionHelp(const Option &option);

/// The value of `option` as the help writes it ("A[,A...]", "3500|4800").
std::string OptionValue(const Option &option);

/// The years the law has `option` in, in words; empty for every year.
text::Text LawPeriod(const Option &option);

/// The hint for `option` given in `year`, a year the law does not have it in.
text::Text LawHint(const Option &option, int year);

/// A command with a word of its own: `year`, `settle`, `residence`, `payroll`
/// and the payments.
struct CommandWord {
    std::string_view word;
    Command command;
    PaymentKind paymentKind; ///< for a payment
};

/// The command named `word`, or nullptr (a case names its type instead).
const CommandWord *FindCommandWord(std::string_view word);

/// Every command's word, in order: the payments' last.
struct CommandWords {
    const CommandWord *first;
    std::size_t size;
    const CommandWord *begin() const { return first; }
    const CommandWord *end() const { return first + size; }
};
CommandWords Commands();

/// The words of the payments, in order.
struct PaymentWords {
    const CommandWord *first;
    std::size_t size;
    const CommandWord *begin() const { return first; }
    const CommandWord *end() const { return first + size; }
};
PaymentWords PaymentCommands();

/// The first year `year` (FirstTaxYear), `settle` (FirstSettlementYear) or
/// `residence` (ResidenceLaw) takes.
int FirstYearOf(Command command);

/// The types that offer `offers` (nullptr: every type), by their command
/// names: "wage, wage-bonus".
std::string TypesWith(bool (*offers)(const IncomeType &));

/// A whole number of at most `digits` digits, or nothing.
std::optional<int> WholeNumber(const std::string &text, std::size_t digits);

/// The year whose law the options of `year` and `settle` are read by (for a
/// payment, FirstSettlementYear, whose law it computes).
int LawYearOf(const Arguments &args);

} // namespace qinghe::cli
