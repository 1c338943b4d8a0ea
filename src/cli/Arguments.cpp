#include "cli/Arguments.h"

#include "panels/NumberText.h"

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

} // namespace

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
            "Exit status: 0 calculated, 1 an amount refused (the message on standard error),\n"
            "2 usage error or unreadable batch file.\n";
    return text;
}

} // namespace qinghe::cli
