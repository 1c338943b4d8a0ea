// qinghe-cli: the calculator's income types from the command line, one case
// or a whole batch, with the panels' own figures and messages.

#include "cli/Arguments.h"
#include "cli/BatchRun.h"
#include "cli/CaseOutput.h"
#include "cli/Echo.h"
#include "cli/PayrollRun.h"
#include "cli/TextFile.h"
#include "core/taxyear/Residence.h"
#include "core/taxyear/YearFile.h"
#include "core/text/Language.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace qinghe;
using text::Language;

enum ExitStatus {
    Computed = 0,
    Refused = 1,
    UsageError = 2,
};

void Print(std::FILE *stream, const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// A message of the core, in `language`.
std::string Said(std::string_view message, Language language)
{
    return text::Translated(message, language);
}

int RunCase(const cli::Arguments &args, Language language)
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
            Print(stderr, Said(reverse.message.Chinese(), language) + "\n");
            return Refused;
        }
        calc = std::move(*reverse.forward);
    } else {
        calc = Calculate(type.kind, args.amounts, args.choices);
    }
    if (!calc.Computed()) {
        Print(stderr, Said(calc.message.Chinese(), language) + "\n");
        return Refused;
    }
    Print(stdout, args.json ? cli::CaseJson(calc) : cli::CaseTable(calc, language));
    return Computed;
}

// The year of a file the window saved; a usage error when it cannot be
// read, refused (the line and the cell on standard error) when the window
// would refuse it; what it holds and the year does not read said there too.
std::optional<YearFile> OpenYear(const std::string &name, int &status, Language language)
{
    std::string error;
    const std::optional<std::string> text = cli::ReadTextFile(name, error);
    if (!text) {
        Print(stderr, "qinghe-cli: " + error + "\n");
        status = UsageError;
        return std::nullopt;
    }
    YearFileReading reading
            = ReadYearFile(*text, DetectSeparator(*text, DefaultDecimalSeparator), LastTaxYear());
    // The refusal may quote a cell of the file.
    if (!reading.file) {
        Print(stderr,
              cli::Escaped(name) + ": " + cli::Escaped(Said(reading.refusal.Chinese(), language))
                      + "\n");
        status = Refused;
        return std::nullopt;
    }
    if (!reading.notTaken.Empty())
        Print(stderr,
              cli::Escaped(name) + ": " + Said(reading.notTaken.Chinese(), language) + "\n");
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
int RunYear(const cli::Arguments &args, Language language)
{
    TaxYearInput input = args.year;
    if (!args.yearFile.empty()) {
        int status = Computed;
        const std::optional<YearFile> file = OpenYear(args.yearFile, status, language);
        if (!file)
            return status;
        input = YearOfFile(*file, FileYear());
    }
    const TaxYearResult result = CalculateTaxYear(input);
    if (!result.refusals.empty()) {
        Print(stderr, cli::YearRefusals(result, language));
        return Refused;
    }
    Print(stdout, args.json ? cli::YearJson(result) : cli::YearTable(result, language));
    return Computed;
}

// A settlement: its figures or JSON, or each text refused on standard error.
int RunSettle(const cli::Arguments &args, Language language)
{
    SettlementInput input = args.settlement;
    SettlementResult result;
    if (!args.yearFile.empty()) {
        // Settled from the year, as the window's settlement tab settles it.
        int status = Computed;
        const std::optional<YearFile> file = OpenYear(args.yearFile, status, language);
        if (!file)
            return status;
        const TaxYearInput year = YearOfFile(*file, FileYear());
        const TaxYearResult months = CalculateTaxYear(year);
        input = SettlementOfYear(year, months, file->settlement);
        result = SettleYear(input, months);
        if (!months.complete) {
            Print(stderr, cli::YearRefusals(months, language));
            return Refused;
        }
    } else {
        result = CalculateSettlement(input);
    }
    if (!result.computed) {
        Print(stderr, cli::SettlementRefusals(input, result, language));
        return Refused;
    }
    Print(stdout, args.json ? cli::SettlementJson(result) : cli::SettlementTable(result, language));
    return Computed;
}

// One payment's advance withholding under the law of 2019.
int RunPayment(const cli::Arguments &args, Language language)
{
    const PaymentResult payment
            = CalculatePayment(args.paymentKind, args.paymentText, FirstSettlementYear,
                               DefaultDecimalSeparator, {}, args.paymentResidence);
    if (!payment.computed) {
        Print(stderr, Said(payment.message.Chinese(), language) + "\n");
        return Refused;
    }
    Print(stdout,
          args.json ? cli::PaymentJson(cli::PaymentCommandName(args.paymentKind), payment)
                    : cli::PaymentTable(payment, language));
    return Computed;
}

// The days in China of a tax year from its trips, and the residence they give.
int RunResidence(const cli::Arguments &args, Language language)
{
    std::vector<Trip> trips;
    std::string refused;
    for (std::size_t k = 0; k + 1 < args.tripDates.size(); k += 2) {
        const std::optional<LawDate> entry = ReadIsoDate(args.tripDates[k]);
        const std::optional<LawDate> exit = ReadIsoDate(args.tripDates[k + 1]);
        for (const auto &[date, text] :
             {std::pair{entry, &args.tripDates[k]}, std::pair{exit, &args.tripDates[k + 1]}}) {
            if (!date)
                refused += text::Format(Said(QH_TR("Cli",
                                                   "第%1次行程：%2不是日期，"
                                                   "请按YYYY-MM-DD填写"),
                                             language),
                                        {std::to_string(k / 2 + 1), cli::Quoted(*text)})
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
        Print(stderr, Said(result.message.Chinese(), language) + "\n");
        return Refused;
    }
    Print(stdout,
          args.json ? cli::ResidenceJson(result, trips)
                    : cli::ResidenceTable(result, trips, language));
    return Computed;
}

} // namespace

int main(int argc, char **argv)
{
    // The messages' language, by the locale: decided once, passed to what writes them.
    const Language language = text::LanguageOfEnvironment();
    const std::vector<std::string> argList(argv + 1, argv + argc);
    std::string error;
    const std::optional<cli::Arguments> args = cli::ParseArguments(argList, error, language);
    if (!args) {
        Print(stderr, "qinghe-cli: " + error + "; see qinghe-cli --help\n");
        return UsageError;
    }
    switch (args->action) {
    case cli::Action::Help:
        Print(stdout, cli::HelpText(args->helpTopic, language));
        return Computed;
    case cli::Action::Version:
        Print(stdout, "qinghe-cli " QINGHE_VERSION "\n");
        return Computed;
    case cli::Action::Batch: {
        const std::string failure = cli::RunBatch(*args, stdout, stderr);
        if (!failure.empty()) {
            Print(stderr, "qinghe-cli: " + failure + "\n");
            return UsageError;
        }
        return Computed;
    }
    case cli::Action::Year: {
        const int status = RunYear(*args, language);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Settle: {
        const int status = RunSettle(*args, language);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Payment: {
        const int status = RunPayment(*args, language);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Residence: {
        const int status = RunResidence(*args, language);
        return std::fflush(stdout) == 0 ? status : UsageError;
    }
    case cli::Action::Payroll:
        return cli::RunPayroll(*args, stdout, stderr, language);
    case cli::Action::Calculate:
        break;
    }
    const int status = RunCase(*args, language);
    return std::fflush(stdout) == 0 ? status : UsageError;
}
