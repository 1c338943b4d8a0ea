// qinghe-cli: the calculator's income types from the command line, one case
// or a whole batch, with the panels' own figures and messages.

#include "cli/Arguments.h"
#include "cli/BatchRun.h"
#include "cli/CaseOutput.h"
#include "cli/Echo.h"
#include "cli/PayrollRun.h"
#include "cli/Speech.h"
#include "cli/TextFile.h"
#include "core/taxyear/Residence.h"
#include "core/taxyear/YearFile.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace qinghe;
using cli::Shown;
using cli::Told;

enum ExitStatus {
    Computed = 0,
    Refused = 1,
    UsageError = 2,
};

void Print(std::FILE *stream, const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// A message of the core on standard error, in the language chosen, without
// the panels' request to type again.
template <typename Message> void Refuse(const Message &message)
{
    Print(stderr, Told(message) + "\n");
}

int RunCase(const cli::Arguments &args)
{
    const IncomeType &type = *args.type;
    Calculation calc;
    if (args.reverse) {
        // The income's own field is not read; the amounts given follow it.
        std::vector<std::string> amounts{std::string()};
        amounts.insert(amounts.end(), args.amounts.begin(), args.amounts.end());
        ReverseCalculation reverse = CalculateReverse(type.kind, *args.reverse, args.reverseText,
                                                      amounts, args.choices);
        if (!reverse.forward) {
            Refuse(reverse.message);
            return Refused;
        }
        calc = std::move(*reverse.forward);
    } else {
        calc = Calculate(type.kind, args.amounts, args.choices);
    }
    if (!calc.Computed()) {
        Refuse(calc.message);
        return Refused;
    }
    Print(stdout, args.json ? cli::CaseJson(calc) : cli::CaseTable(calc));
    return Computed;
}

// The year of a file the window saved; a usage error when it cannot be
// read, refused (the line and the cell on standard error) when the window
// would refuse it; what it holds and the year does not read said there too.
std::optional<YearFile> OpenYear(const std::string &name, int &status)
{
    text::Text error;
    const std::optional<std::string> text = cli::ReadTextFile(name, error);
    if (!text) {
        Print(stderr, "qinghe-cli: " + cli::Shown(error) + "\n");
        status = UsageError;
        return std::nullopt;
    }
    YearFileReading reading
            = ReadYearFile(*text, DetectSeparator(*text, DefaultDecimalSeparator), LastTaxYear());
    // The refusal may quote a cell of the file.
    if (!reading.file) {
        Print(stderr, cli::Escaped(name) + ": " + cli::Escaped(Shown(reading.refusal)) + "\n");
        status = Refused;
        return std::nullopt;
    }
    if (!cli::Chinese(reading.notTaken).empty())
        Print(stderr, cli::Escaped(name) + ": " + Shown(reading.notTaken) + "\n");
    return std::move(reading.file);
}

// What a year's file is read with: as the window writes it, an amount may
// carry thousands separators there ("20,000"), which a list on the command
// line cannot.
TaxYearInput FileYear()
{
    TaxYearInput input;
    input.groupSeparator = std::string(DefaultGroupSeparator);
    return input;
}

// A year: its table or JSON, or each text refused on standard error.
int RunYear(const cli::Arguments &args)
{
    TaxYearInput input = args.year;
    if (!args.yearFile.empty()) {
        int status = Computed;
        const std::optional<YearFile> file = OpenYear(args.yearFile, status);
        if (!file)
            return status;
        input = YearOfFile(*file, FileYear());
    }
    const TaxYearResult result = CalculateTaxYear(input);
    if (!result.refusals.empty()) {
        Print(stderr, cli::YearRefusals(result));
        return Refused;
    }
    Print(stdout, args.json ? cli::YearJson(result) : cli::YearTable(result));
    return Computed;
}

// A settlement: its figures or JSON, or each text refused on standard error.
int RunSettle(const cli::Arguments &args)
{
    SettlementInput input = args.settlement;
    SettlementResult result;
    if (!args.yearFile.empty()) {
        // Settled from the year, as the window's settlement tab settles it.
        int status = Computed;
        const std::optional<YearFile> file = OpenYear(args.yearFile, status);
        if (!file)
            return status;
        const TaxYearInput year = YearOfFile(*file, FileYear());
        const TaxYearResult months = CalculateTaxYear(year);
        input = SettlementOfYear(year, months, file->settlement);
        result = SettleYear(input, months);
        if (!months.complete) {
            Print(stderr, cli::YearRefusals(months));
            return Refused;
        }
    } else {
        result = CalculateSettlement(input);
    }
    if (!result.computed) {
        Print(stderr, cli::SettlementRefusals(input, result));
        return Refused;
    }
    Print(stdout, args.json ? cli::SettlementJson(result) : cli::SettlementTable(result));
    return Computed;
}

// One payment's advance withholding under the law of 2019.
int RunPayment(const cli::Arguments &args)
{
    const PaymentResult payment
            = CalculatePayment(args.paymentKind, args.paymentText, FirstSettlementYear,
                               DefaultDecimalSeparator, {}, args.paymentResidence);
    if (!payment.computed) {
        Refuse(payment.message);
        return Refused;
    }
    Print(stdout,
          args.json ? cli::PaymentJson(cli::PaymentCommandName(args.paymentKind), payment)
                    : cli::PaymentTable(payment));
    return Computed;
}

// The days in China of a tax year from its trips, and the residence they give.
int RunResidence(const cli::Arguments &args)
{
    std::vector<Trip> trips;
    std::string refused;
    for (std::size_t k = 0; k + 1 < args.tripDates.size(); k += 2) {
        const std::optional<LawDate> entry = ReadIsoDate(args.tripDates[k]);
        const std::optional<LawDate> exit = ReadIsoDate(args.tripDates[k + 1]);
        for (const auto &[date, text] :
             {std::pair{entry, &args.tripDates[k]}, std::pair{exit, &args.tripDates[k + 1]}}) {
            if (!date)
                refused += cli::Shown(text::Format(
                                   QH_TR("Cli", "第%1次行程：%2不是日期，请按YYYY-MM-DD填写"),
                                   {std::to_string(k / 2 + 1), cli::Quoted(*text)}))
                        + "\n";
        }
        if (entry && exit)
            trips.push_back({*entry, *exit});
    }
    if (!refused.empty()) {
        Print(stderr, refused);
        return Refused;
    }
    const ResidenceResult result = CountResidence(args.residenceYear, trips);
    if (!result.computed) {
        Refuse(result.message);
        return Refused;
    }
    Print(stdout,
          args.json ? cli::ResidenceJson(result, trips) : cli::ResidenceTable(result, trips));
    return Computed;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> argList(argv + 1, argv + argc);
    // The messages' language, by --language or else the locale: chosen once,
    // before anything is said.
    const std::optional<std::string> language = cli::LanguageGiven(argList);
    cli::ChooseLanguage(language ? &*language : nullptr);
    text::Text error;
    const std::optional<cli::Arguments> args = cli::ParseArguments(argList, error);
    if (!args) {
        Print(stderr,
              "qinghe-cli: "
                      + cli::Shown(
                              text::Format(QH_TR("Cli", "%1；参见 qinghe-cli --help"), {error}))
                      + "\n");
        return UsageError;
    }
    switch (args->action) {
    case cli::Action::Help:
        Print(stdout, cli::HelpText(args->helpTopic));
        return Computed;
    case cli::Action::Version:
        Print(stdout,
              cli::Shown(text::Format(QH_TR("Cli", "qinghe-cli %1"), {std::string(QINGHE_VERSION)}))
                      + "\n");
        return Computed;
    case cli::Action::Batch: {
        const text::Text failure = cli::RunBatch(*args, stdout, stderr);
        if (!failure.Empty()) {
            Print(stderr, "qinghe-cli: " + cli::Shown(failure) + "\n");
            return UsageError;
        }
        return Computed;
    }
    case cli::Action::Year: {
        const int status = RunYear(*args);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Settle: {
        const int status = RunSettle(*args);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Payment: {
        const int status = RunPayment(*args);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Residence: {
        const int status = RunResidence(*args);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Payroll:
        return cli::RunPayroll(*args, stdout, stderr);
    case cli::Action::Calculate:
        break;
    }
    const int status = RunCase(*args);
    return std::fflush(stdout) == 0 ? status : UsageError;
}
