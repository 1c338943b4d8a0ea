#include "cli/Arguments.h"

#include "panels/NumberText.h"

#include <algorithm>
#include <ctime>
#include <initializer_list>
#include <map>

namespace qinghe::cli {

namespace {

// An argument that starts with a minus sign is an option, unless it reads as
// the start of a (negative) amount: "-5", "-.5". "-" alone is an amount text.
bool IsOption(const std::string &arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return false;
    const char next = arg[1];
    return !((next >= '0' && next <= '9') || next == '.');
}

std::string TypeNames()
{
    std::string names;
    for (const IncomeType &type : IncomeTypes()) {
        if (!names.empty())
            names += ", ";
        names += type.command;
    }
    return names;
}

std::string TypesWith(bool (*offers)(const IncomeType &))
{
    std::string names;
    for (const IncomeType &type : IncomeTypes()) {
        if (!offers(type))
            continue;
        if (!names.empty())
            names += ", ";
        names += type.command;
    }
    return names;
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

bool OffersTax(const IncomeType &type)
{
    return OffersReverse(type.kind, ReverseFrom::Tax);
}

bool OffersAfterTax(const IncomeType &type)
{
    return OffersReverse(type.kind, ReverseFrom::AfterTax);
}

bool UsesThreshold(const IncomeType &type)
{
    return type.usesThreshold;
}

bool UsesMonths(const IncomeType &type)
{
    return type.usesMonths;
}

const std::vector<std::string> ValueOptions{"--threshold", "--months", "--from-tax",
                                            "--from-after-tax", "--batch"};

bool TakesValue(const std::string &name)
{
    for (const std::string &option : ValueOptions) {
        if (option == name)
            return true;
    }
    return false;
}

// A whole number of at most `digits` digits, or nothing.
std::optional<int> WholeNumber(const std::string &text, std::size_t digits)
{
    if (text.empty() || text.size() > digits
        || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(text);
}

// The month columns of `year`, each an option taking one text for every
// month or a comma-separated list of twelve.
struct YearColumnOption {
    const char *option;
    YearField field;
};
constexpr YearColumnOption YearColumnOptions[] = {
        {"--wage", YearField::Wage},
        {"--insurance", YearField::Insurance},
        {"--special", YearField::Special},
        {"--other", YearField::Other},
};

std::vector<std::string> SplitList(const std::string &text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

// The options of a command with options of its own: its flags, its options
// taking a value ("--name value" or "--name=value"), and the other arguments.
struct OptionScan {
    std::vector<std::string> positional;
    std::map<std::string, std::string> values;
    std::map<std::string, bool> flags;
};

std::optional<OptionScan> ScanOptions(const std::vector<std::string> &args,
                                      std::initializer_list<const char *> flagNames,
                                      std::initializer_list<const char *> valueNames,
                                      const std::string &command, std::string &error)
{
    OptionScan scan;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(arg)) {
            scan.positional.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        bool isFlag = false;
        for (const char *flag : flagNames)
            isFlag = isFlag || name == flag;
        if (isFlag) {
            if (equals != std::string::npos) {
                error = name + " takes no value";
                return std::nullopt;
            }
            if (!scan.flags.emplace(name, true).second) {
                error = name + " given twice";
                return std::nullopt;
            }
            continue;
        }
        bool takesValue = false;
        for (const char *option : valueNames)
            takesValue = takesValue || name == option;
        if (!takesValue) {
            error = "unknown option " + Quoted(name) + " for " + command;
            return std::nullopt;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = name + " needs a value";
            return std::nullopt;
        }
        if (!scan.values.emplace(name, value).second) {
            error = name + " given twice";
            return std::nullopt;
        }
    }
    return scan;
}

// The year of `year` or `settle`: one whole number from `first` to this year.
std::optional<int> ReadYear(const std::vector<std::string> &positional, int first,
                            const std::string &command, const std::string &amountsGo,
                            std::string &error)
{
    const std::string years
            = "from " + std::to_string(first) + " to " + std::to_string(LastTaxYear());
    if (positional.empty()) {
        error = command + " needs the year, " + years;
        return std::nullopt;
    }
    if (positional.size() > 1) {
        error = command + " takes one year; the amounts go with " + amountsGo;
        return std::nullopt;
    }
    const std::optional<int> year = WholeNumber(positional.front(), 4);
    if (!year || *year < first || *year > LastTaxYear()) {
        error = command + " takes a year " + years + ", not " + Quoted(positional.front());
        return std::nullopt;
    }
    return year;
}

// --bonus-method's treatment, when the year allows it.
std::optional<BonusTreatment> ReadBonusMethod(const std::string &method, int year,
                                              std::string &error)
{
    BonusTreatment treatment;
    if (method == "separate")
        treatment = BonusTreatment::Separate;
    else if (method == "combined")
        treatment = BonusTreatment::Combined;
    else {
        error = "--bonus-method takes separate or combined, not " + Quoted(method);
        return std::nullopt;
    }
    if (!BonusTreatmentAllowed(year, treatment)) {
        error = "--bonus-method " + method + " is not allowed in " + std::to_string(year)
                + (treatment == BonusTreatment::Combined
                           ? " (a bonus is taxed on its own before 2019)"
                           : " (from 2028 a bonus is taxed with the year's income)");
        return std::nullopt;
    }
    return treatment;
}

// `year YEAR --wage … …`: the arguments after "year".
std::optional<Arguments> ParseYearArguments(const std::vector<std::string> &args,
                                            std::string &error)
{
    const std::optional<OptionScan> scan
            = ScanOptions(args, {"--json", "--foreign", "--first-job", "--low-income-last-year"},
                          {"--wage", "--insurance", "--special", "--other", "--bonus",
                           "--bonus-month", "--bonus-method"},
                          "year", error);
    if (!scan)
        return std::nullopt;
    const auto &[positional, values, flags] = *scan;

    Arguments result;
    result.action = Action::Year;
    result.json = flags.count("--json") > 0;
    TaxYearInput &in = result.year;
    const std::optional<int> year
            = ReadYear(positional, FirstTaxYear, "year", "--wage and the other options", error);
    if (!year)
        return std::nullopt;
    in.year = *year;
    const std::string yearText = std::to_string(in.year);

    for (const auto &[option, field] : YearColumnOptions) {
        const auto it = values.find(option);
        if (it == values.end()) {
            if (field == YearField::Wage) {
                error = "year needs --wage (one amount for every month, or twelve separated by "
                        "commas)";
                return std::nullopt;
            }
            continue;
        }
        if (!YearFieldUsed(in.year, field)) {
            error = std::string(option) + " is taken from 2019 on, not in " + yearText;
            return std::nullopt;
        }
        const std::vector<std::string> items = SplitList(it->second);
        if (items.size() != 1 && items.size() != YearMonths) {
            error = std::string(option) + " takes one amount or twelve separated by commas, not "
                    + std::to_string(items.size());
            return std::nullopt;
        }
        for (std::size_t month = 0; month < YearMonths; ++month)
            in.cells[month][static_cast<std::size_t>(field)]
                    = items.size() == 1 ? items.front() : items[month];
    }

    if (flags.count("--foreign")) {
        if (YearFieldUsed(in.year, YearField::Special)) {
            error = "--foreign (the 4800 deduction) applies to the years before 2019, not "
                    + yearText;
            return std::nullopt;
        }
        in.thresholdKind = ThresholdKind::Foreign;
    }
    if (flags.count("--first-job")) {
        if (!FirstJobRuleExists(in.year)) {
            error = "--first-job applies from July 2020 on, not in " + yearText;
            return std::nullopt;
        }
        in.firstJob = true;
    }
    if (flags.count("--low-income-last-year")) {
        if (!LowIncomeRuleExists(in.year)) {
            error = "--low-income-last-year applies from 2021 on, not in " + yearText;
            return std::nullopt;
        }
        in.lowIncomeLastYear = true;
    }

    const auto bonus = values.find("--bonus");
    const auto month = values.find("--bonus-month");
    const auto method = values.find("--bonus-method");
    if (bonus == values.end()) {
        if (month != values.end() || method != values.end()) {
            error = std::string(month != values.end() ? "--bonus-month" : "--bonus-method")
                    + " goes with --bonus";
            return std::nullopt;
        }
    } else {
        // Paid in December unless told otherwise, as the year window takes it.
        std::optional<int> bonusMonth = YearMonths;
        if (month != values.end()) {
            bonusMonth = WholeNumber(month->second, 2);
            if (!bonusMonth || *bonusMonth < 1 || *bonusMonth > YearMonths) {
                error = "--bonus-month takes a whole number from 1 to 12, not "
                        + Quoted(month->second);
                return std::nullopt;
            }
        }
        in.bonus = bonus->second;
        in.bonusMonth = *bonusMonth;
        in.bonusTreatment = DefaultBonusTreatment(in.year);
        if (method != values.end()) {
            const std::optional<BonusTreatment> treatment
                    = ReadBonusMethod(method->second, in.year, error);
            if (!treatment)
                return std::nullopt;
            in.bonusTreatment = *treatment;
            result.bonusTreatmentGiven = true;
        }
    }
    return result;
}

// `settle YEAR [--wage-total A] …`: the arguments after "settle".
std::optional<Arguments> ParseSettleArguments(const std::vector<std::string> &args,
                                              std::string &error)
{
    const std::optional<OptionScan> scan
            = ScanOptions(args, {"--json"},
                          {"--wage-total", "--insurance-total", "--special-total", "--other-total",
                           "--pension", "--illness", "--donation", "--labour", "--author",
                           "--royalty", "--withheld", "--bonus", "--bonus-method"},
                          "settle", error);
    if (!scan)
        return std::nullopt;
    const auto &[positional, values, flags] = *scan;
    Arguments result;
    result.action = Action::Settle;
    result.json = flags.count("--json") > 0;
    SettlementInput &in = result.settlement;
    const std::optional<int> year = ReadYear(positional, FirstSettlementYear, "settle",
                                             "--wage-total and the other options", error);
    if (!year)
        return std::nullopt;
    in.year = *year;

    const std::pair<const char *, std::string SettlementInput::*> fields[] = {
            {"--wage-total", &SettlementInput::wage},
            {"--insurance-total", &SettlementInput::insurance},
            {"--special-total", &SettlementInput::special},
            {"--other-total", &SettlementInput::other},
            {"--pension", &SettlementInput::pension},
            {"--illness", &SettlementInput::illness},
            {"--donation", &SettlementInput::donation},
            {"--withheld", &SettlementInput::withheld},
            {"--bonus", &SettlementInput::bonus},
    };
    for (const auto &[option, field] : fields) {
        if (const auto it = values.find(option); it != values.end())
            in.*field = it->second;
    }
    if (values.count("--pension") && PersonalPensionLimit(in.year) <= 0) {
        error = "--pension applies from " + std::to_string(PersonalPensionFrom.year)
                + " on, not in " + std::to_string(in.year);
        return std::nullopt;
    }
    for (const auto &[option, kind] :
         {std::pair{"--labour", PaymentKind::Labour}, std::pair{"--author", PaymentKind::Author},
          std::pair{"--royalty", PaymentKind::Royalty}}) {
        const auto it = values.find(option);
        if (it == values.end())
            continue;
        for (std::string &item : SplitList(it->second)) {
            if (TrimText(item).empty()) {
                error = std::string(option) + " takes amounts separated by commas, one a payment; "
                        + "an empty one in " + Quoted(it->second);
                return std::nullopt;
            }
            in.payments.push_back({kind, std::move(item), 12});
        }
    }

    in.bonusTreatment = DefaultBonusTreatment(in.year);
    const auto method = values.find("--bonus-method");
    if (method != values.end()) {
        if (!values.count("--bonus")) {
            error = "--bonus-method goes with --bonus";
            return std::nullopt;
        }
        const std::optional<BonusTreatment> treatment
                = ReadBonusMethod(method->second, in.year, error);
        if (!treatment)
            return std::nullopt;
        in.bonusTreatment = *treatment;
        result.bonusTreatmentGiven = true;
    }
    return result;
}

// The commands of one payment's advance withholding.
struct PaymentCommand {
    const char *command;
    PaymentKind kind;
};
constexpr PaymentCommand PaymentCommands[] = {
        {"labour-2019", PaymentKind::Labour},
        {"author-2019", PaymentKind::Author},
        {"royalty-2019", PaymentKind::Royalty},
};

// `labour-2019 A [--json]` and the like: the arguments after the command.
std::optional<Arguments> ParsePaymentArguments(const PaymentCommand &command,
                                               const std::vector<std::string> &args,
                                               std::string &error)
{
    const std::optional<OptionScan> scan
            = ScanOptions(args, {"--json"}, {}, command.command, error);
    if (!scan)
        return std::nullopt;
    if (scan->positional.size() != 1) {
        error = std::string(scan->positional.empty() ? "missing amount: " : "too many amounts: ")
                + command.command + " takes the amount of one payment";
        return std::nullopt;
    }
    Arguments result;
    result.action = Action::Payment;
    result.json = scan->flags.count("--json") > 0;
    result.paymentKind = command.kind;
    result.paymentText = scan->positional.front();
    return result;
}

} // namespace

std::string_view PaymentCommandName(PaymentKind kind)
{
    for (const PaymentCommand &command : PaymentCommands) {
        if (command.kind == kind)
            return command.command;
    }
    return {};
}

int LastTaxYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return std::max(local.tm_year + 1900, FirstTaxYear);
}

std::optional<Arguments> ParseArguments(const std::vector<std::string> &args, std::string &error)
{
    // --help and --version answer whatever else is given.
    for (const std::string &arg : args) {
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            Arguments help;
            help.action = Action::Help;
            return help;
        }
        if (arg == "--version") {
            Arguments version;
            version.action = Action::Version;
            return version;
        }
    }

    // `year`, `settle` and the payments have options of their own.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--" || IsOption(args[i]))
            continue;
        std::vector<std::string> rest(args.begin(), args.begin() + static_cast<long>(i));
        rest.insert(rest.end(), args.begin() + static_cast<long>(i) + 1, args.end());
        if (args[i] == "year")
            return ParseYearArguments(rest, error);
        if (args[i] == "settle")
            return ParseSettleArguments(rest, error);
        for (const PaymentCommand &command : PaymentCommands) {
            if (args[i] == command.command)
                return ParsePaymentArguments(command, rest, error);
        }
        break;
    }

    std::vector<std::string> positional;
    std::map<std::string, std::string> values; // option → its value
    bool json = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !IsOption(arg)) {
            positional.push_back(arg);
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name == "--json") {
            if (equals != std::string::npos) {
                error = "--json takes no value";
                return std::nullopt;
            }
            if (json) {
                error = "--json given twice";
                return std::nullopt;
            }
            json = true;
            continue;
        }
        if (!TakesValue(name)) {
            error = "unknown option " + Quoted(name);
            return std::nullopt;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = name + " needs a value";
            return std::nullopt;
        }
        if (!values.emplace(name, value).second) {
            error = name + " given twice";
            return std::nullopt;
        }
    }

    Arguments result;
    result.json = json;
    if (positional.empty()) {
        error = "no income type given (one of " + TypeNames() + ")";
        return std::nullopt;
    }
    result.type = FindIncomeType(positional.front());
    if (!result.type) {
        error = "unknown income type " + Quoted(positional.front()) + " (one of " + TypeNames()
                + ")";
        return std::nullopt;
    }
    const IncomeType &type = *result.type;
    const std::string command(type.command);
    result.amounts.assign(positional.begin() + 1, positional.end());

    if (auto it = values.find("--threshold"); it != values.end()) {
        if (!type.usesThreshold) {
            error = "--threshold is not offered by " + command + " (only by "
                    + TypesWith(UsesThreshold) + ")";
            return std::nullopt;
        }
        const std::optional<double> threshold = ParseAmount(it->second);
        bool known = false;
        for (double offered : WageThresholds)
            known = known || (threshold && *threshold == offered);
        if (!known) {
            error = "--threshold takes 3500 or 4800, not " + Quoted(it->second);
            return std::nullopt;
        }
        result.choices.threshold = *threshold;
    }
    if (auto it = values.find("--months"); it != values.end()) {
        if (!type.usesMonths) {
            error = "--months is not offered by " + command + " (only by " + TypesWith(UsesMonths)
                    + ")";
            return std::nullopt;
        }
        const std::string &text = it->second;
        const bool digits = !text.empty() && text.size() <= 2
                && text.find_first_not_of("0123456789") == std::string::npos;
        const int months = digits ? std::stoi(text) : 0;
        if (months < 1 || months > MonthsPerYear) {
            error = "--months takes a whole number from 1 to 12, not " + Quoted(text);
            return std::nullopt;
        }
        result.choices.months = months;
    }
    struct ReverseOption {
        const char *option;
        ReverseFrom from;
        bool (*offers)(const IncomeType &);
    };
    for (const auto &[option, from, offers] :
         {ReverseOption{"--from-tax", ReverseFrom::Tax, &OffersTax},
          ReverseOption{"--from-after-tax", ReverseFrom::AfterTax, &OffersAfterTax}}) {
        const auto it = values.find(option);
        if (it == values.end())
            continue;
        if (!OffersReverse(type.kind, from)) {
            error = std::string(option) + " is not offered by " + command + " (only by "
                    + TypesWith(offers) + ")";
            return std::nullopt;
        }
        if (result.reverse) {
            error = "--from-tax and --from-after-tax exclude each other";
            return std::nullopt;
        }
        result.reverse = from;
        result.reverseText = it->second;
    }

    if (auto it = values.find("--batch"); it != values.end()) {
        result.action = Action::Batch;
        result.batchFile = it->second;
        if (result.batchFile.empty()) {
            error = "--batch needs a file name, or - for standard input";
            return std::nullopt;
        }
        if (!result.amounts.empty()) {
            error = "--batch takes its amounts from the file, not from the command line";
            return std::nullopt;
        }
        if (result.reverse) {
            error = "--batch calculates forwards only, without --from-tax or --from-after-tax";
            return std::nullopt;
        }
        if (json) {
            error = "--batch writes CSV; --json is for one case";
            return std::nullopt;
        }
        return result;
    }

    // The amounts: a reverse case reads every field but the income.
    const std::size_t first = result.reverse ? 1 : 0;
    std::size_t required = 0;
    std::size_t offered = 0;
    std::string names;
    for (std::size_t k = first; k < type.amounts.size(); ++k) {
        ++offered;
        if (!type.amounts[k].optional)
            ++required;
        names += names.empty() ? "" : ", ";
        names += std::string(type.amounts[k].caption)
                + (type.amounts[k].optional ? " (optional)" : "");
    }
    const std::string expected = offered == 0
            ? std::string("no amount")
            : (offered == 1 ? "the amount " : "the amounts ") + names;
    if (result.amounts.size() < required) {
        error = "missing amount: " + command + (result.reverse ? " worked back" : "") + " takes "
                + expected;
        return std::nullopt;
    }
    if (result.amounts.size() > offered) {
        error = "too many amounts: " + command + (result.reverse ? " worked back" : "") + " takes "
                + expected;
        return std::nullopt;
    }
    return result;
}

std::string UsageText()
{
    std::string text
            = "Usage: qinghe-cli TYPE AMOUNT... [--threshold 3500|4800] [--months 1-12] [--json]\n"
              "       qinghe-cli TYPE --from-tax X | --from-after-tax X [AMOUNT...] [--json]\n"
              "       qinghe-cli TYPE --batch FILE|- [--threshold 3500|4800] [--months 1-12]\n"
              "       qinghe-cli year YEAR --wage A[,A...] [--insurance ...] [--special ...]\n"
              "                 [--other ...] [--bonus B [--bonus-month M]\n"
              "                 [--bonus-method separate|combined]] [--foreign] [--first-job]\n"
              "                 [--low-income-last-year] [--json]\n"
              "       qinghe-cli settle YEAR [--wage-total A] [--insurance-total A]\n"
              "                 [--special-total A] [--other-total A] [--pension A]\n"
              "                 [--illness A] [--donation A] [--labour A[,A...]]\n"
              "                 [--author A[,A...]] [--royalty A[,A...]] [--withheld A]\n"
              "                 [--bonus B [--bonus-method separate|combined]] [--json]\n"
              "       qinghe-cli labour-2019|author-2019|royalty-2019 A [--json]\n"
              "\n"
              "Calculates Chinese individual income tax as the calculator's panels do.\n"
              "Amounts are written with a full stop as decimal separator.\n"
              "\n"
              "Types and their amounts:\n";
    for (const IncomeType &type : IncomeTypes()) {
        std::string line = "  " + std::string(type.command);
        line.resize(14, ' ');
        for (std::size_t k = 0; k < type.amounts.size(); ++k) {
            line += k ? " " : "";
            line += std::string(type.amounts[k].optional ? "[" : "")
                    + std::string(type.amounts[k].caption) + (type.amounts[k].optional ? "]" : "");
        }
        if (type.usesThreshold)
            line += "  --threshold";
        if (type.usesMonths)
            line += "  --months";
        if (OffersReverse(type.kind, ReverseFrom::Tax))
            line += "  --from-tax";
        if (OffersReverse(type.kind, ReverseFrom::AfterTax))
            line += "  --from-after-tax";
        text += line + "\n";
    }
    text += "\n"
            "Options:\n"
            "  --threshold 3500|4800  monthly threshold of wages (default 3500)\n"
            "  --months N             months of operation of a contract, 1 to 12 (default 12)\n"
            "  --from-tax X           work the income back from the tax X\n"
            "  --from-after-tax X     work the income back from the after-tax amount X\n"
            "  --json                 one JSON object: type, inputs, results, message\n"
            "  --batch FILE|-         a CSV or tab-separated table of amounts (- for standard\n"
            "                         input); its rows out as CSV on standard output\n"
            "  --help, --version\n"
            "\n"
            "year: a year's wages at one employer, month by month, under the law of each\n"
            "month (2006 to this year; cumulative withholding from 2019):\n"
            "  --wage, --insurance    wage and social insurance and housing fund: one amount\n"
            "                         for every month, or twelve separated by commas (an\n"
            "                         empty wage: not employed that month; 0: without pay)\n"
            "  --special, --other     special additional and other deductions (2019 on)\n"
            "  --bonus B [--bonus-month M]   the annual bonus and the month it is paid in\n"
            "                         (default 12, December)\n"
            "  --bonus-method separate|combined   on its own (the default while allowed,\n"
            "                         to 2027) or with the year's income (2019 on)\n"
            "  --foreign              the 4800 deduction of foreigners (before 2019)\n"
            "  --first-job            first wages of the year (from July 2020)\n"
            "  --low-income-last-year 60000 deducted from January (2021 on)\n"
            "\n"
            "settle: the annual settlement of comprehensive income (2019 to this year);\n"
            "every amount left out counts as 0:\n"
            "  --wage-total, --insurance-total, --special-total, --other-total\n"
            "                         the year's wages and deductions (the year table's sums)\n"
            "  --pension A            personal pension contributions, up to the year's limit\n"
            "  --illness A            serious-illness costs paid (beyond 15000, up to 80000)\n"
            "  --donation A           donations, up to 30% of the taxable income\n"
            "  --labour, --author, --royalty A[,A...]   payments, one amount each; their\n"
            "                         advance withholding is added to --withheld\n"
            "  --withheld A           tax withheld on the wages and the bonus\n"
            "  --bonus B              the annual bonus, on its own (default to 2027) or\n"
            "                         with --bonus-method combined; the balance both ways\n"
            "  --json                 income, taxable_income, rate, quick_deduction, tax,\n"
            "                         withheld, balance (signed), exempt, and more\n"
            "\n"
            "labour-2019, author-2019, royalty-2019: one payment's advance withholding\n"
            "from 2019 (--json: income_amount, rate, quick_deduction, tax, after_tax).\n"
            "\n"
            "Exit status: 0 calculated, 1 an amount refused (the message on standard error),\n"
            "2 usage error or unreadable batch file.\n";
    return text;
}

} // namespace qinghe::cli
