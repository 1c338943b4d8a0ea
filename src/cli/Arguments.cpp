#include "cli/Arguments.h"

#include "cli/Echo.h"
#include "cli/Options.h"
#include "cli/Speech.h"

#include <algorithm>
#include <utility>

namespace qinghe::cli {

namespace {

constexpr text::Source MissingAmount = QH_TR("Cli", "缺少金额：%1");
constexpr text::Source TooManyAmounts = QH_TR("Cli", "金额过多：%1");
constexpr text::Source NeedsTable = QH_TR("Cli", "%1需要表格文件，或以-表示标准输入");

// An argument that starts with a minus sign is an option, unless it reads as
// the start of a (negative) amount: "-5", "-.5". "-" alone is an amount text.
bool IsOption(const std::string &arg)
{
    if (arg.size() < 2 || arg[0] != '-')
        return false;
    const char next = arg[1];
    return !((next >= '0' && next <= '9') || next == '.');
}

// The first argument that is neither an option nor "--": the word of a
// command, or else a case's type or amount (or an option's value).
const std::string *FirstWord(const std::vector<std::string> &args, std::size_t *at = nullptr)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == LanguageOption) {
            ++i; // its value
            continue;
        }
        if (args[i] == "--" || IsOption(args[i]))
            continue;
        if (at)
            *at = i;
        return &args[i];
    }
    return nullptr;
}

// What the scanner read: the options given with their values (empty for a
// flag), and the other arguments in order.
struct Scan {
    std::vector<std::string> positional;
    std::vector<std::pair<const Option *, std::string>> given;

    const std::string *Value(const Option &option) const
    {
        for (const auto &[which, value] : given) {
            if (which == &option)
                return &value;
        }
        return nullptr;
    }
    bool Given(std::string_view name) const
    {
        return std::any_of(given.begin(), given.end(),
                           [name](const auto &entry) { return entry.first->name == name; });
    }
};

// Every two options given of which one's entry excludes the other: the
// first, in the table's order, refused.
bool CheckConflicts(const Scan &scan, text::Text &error)
{
    for (const Option &option : Options()) {
        if (!scan.Value(option))
            continue;
        for (const auto &[other, value] : scan.given) {
            if (Excludes(option, *other)) {
                error = ConflictHint(option, *other);
                return false;
            }
        }
    }
    return true;
}

// The command being read, as its hints name it: "year", "labour-2019", or a
// case's type ("wage").
struct Reading {
    Command command;
    std::string word;
};

// The one scanner: the options of the command ("--name value",
// "--name=value", or a flag "--name") up to a "--"; every other argument is
// positional. Each option at most once.
std::optional<Scan> ScanArguments(const std::vector<std::string> &args, const Reading &reading,
                                  text::Text &error)
{
    Scan scan;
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
        const Option *option = FindOption(reading.command, name);
        if (!option || option->kind == ValueKind::Answer) {
            // A case's command is not known until its type is read.
            error = reading.command == Command::Case
                    ? text::Format(QH_TR("Cli", "未知的选项%1"), {Quoted(name)})
                    : text::Format(QH_TR("Cli", "%2没有选项%1"), {Quoted(name), reading.word});
            return std::nullopt;
        }
        std::string value;
        if (option->kind == ValueKind::Flag) {
            if (equals != std::string::npos) {
                error = text::Format(QH_TR("Cli", "%1不带值"), {name});
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            error = text::Format(QH_TR("Cli", "%1需要一个值"), {name});
            return std::nullopt;
        }
        if (scan.Value(*option)) {
            error = text::Format(QH_TR("Cli", "%1给了两次"), {name});
            return std::nullopt;
        }
        scan.given.emplace_back(option, std::move(value));
    }
    return scan;
}

// Stores the options of the command in the table's order, each checked by
// its entry first: given when required, with the option it goes with,
// offered by the case's type, in force in the year. An option not given
// stores its default, if it has one.
bool StoreOptions(const Reading &reading, const Scan &scan, Arguments &args, text::Text &error)
{
    for (const Option &option : Options()) {
        if (!BelongsTo(option, reading.command) || option.kind == ValueKind::Answer)
            continue;
        const bool offered = !option.offers || option.offers(*args.type);
        const std::string *given = scan.Value(option);
        std::string value;
        if (given) {
            const std::string name(option.name);
            if (!option.with.empty() && !scan.Given(option.with)) {
                error = text::Format(QH_TR("Cli", "%1须与%2一起使用"),
                                     {name, std::string(option.with)});
                return false;
            }
            if (!offered) {
                error = text::Format(QH_TR("Cli", "%2不提供%1（只有%3提供）"),
                                     {name, reading.word, TypesWith(option.offers)});
                return false;
            }
            const int year = LawYearOf(args);
            if (option.law.has && !option.law.has(year)) {
                error = LawHint(option, year);
                return false;
            }
            value = *given;
        } else if (!option.missing.Chinese().empty()) {
            error = text::Format(QH_TR("Cli", "%1需要%2（%3）"),
                                 {reading.word, std::string(option.name), option.missing});
            return false;
        } else if (option.defaultValue.empty() || !offered
                   || (!option.with.empty() && !scan.Given(option.with))) {
            continue;
        } else {
            value = option.defaultValue;
        }
        if (!option.store(option, value, args, error))
            return false;
    }
    return true;
}

// The year of `year` or `settle`: one whole number from its first year to
// this year. A second number is pointed to the command's first option that
// takes a value (the amounts).
std::optional<int> ReadYear(const std::vector<std::string> &positional, const Reading &reading,
                            text::Text &error)
{
    const int first = FirstYearOf(reading.command);
    const text::Text years = text::Format(QH_TR("Cli", "%1年至%2年"),
                                          {std::to_string(first), std::to_string(LastTaxYear())});
    if (positional.empty()) {
        error = text::Format(QH_TR("Cli", "%1需要年度，%2"), {reading.word, years});
        return std::nullopt;
    }
    if (positional.size() > 1) {
        std::string_view amounts;
        for (const Option &option : Options()) {
            if (amounts.empty() && BelongsTo(option, reading.command)
                && (option.kind == ValueKind::Value || option.kind == ValueKind::List))
                amounts = option.name;
        }
        error = text::Format(QH_TR("Cli", "%1只取一个年度；金额跟在%2和其他选项之后"),
                             {reading.word, std::string(amounts)});
        return std::nullopt;
    }
    const std::optional<int> year = WholeNumber(positional.front(), 4);
    if (!year || *year < first || *year > LastTaxYear()) {
        error = text::Format(QH_TR("Cli", "%1应为%2的年度，不能是%3"),
                             {reading.word, years, Quoted(positional.front())});
        return std::nullopt;
    }
    return year;
}

// A case: the type, its amounts and the options it offers.
std::optional<Arguments> ReadCase(const std::vector<std::string> &args, text::Text &error)
{
    Reading reading{Command::Case, {}};
    const std::optional<Scan> scan = ScanArguments(args, reading, error);
    if (!scan)
        return std::nullopt;
    const std::vector<std::string> &positional = scan->positional;
    if (positional.empty()) {
        error = text::Format(QH_TR("Cli", "未给出所得类型（可选：%1）"), {TypesWith(nullptr)});
        return std::nullopt;
    }
    Arguments result;
    result.type = FindIncomeType(positional.front());
    if (!result.type) {
        error = text::Format(QH_TR("Cli", "未知的所得类型%1（可选：%2）"),
                             {Quoted(positional.front()), TypesWith(nullptr)});
        return std::nullopt;
    }
    const IncomeType &type = *result.type;
    reading.word = type.command;
    result.amounts.assign(positional.begin() + 1, positional.end());
    if (!StoreOptions(reading, *scan, result, error) || !CheckConflicts(*scan, error))
        return std::nullopt;

    if (result.action == Action::Batch) {
        if (!result.amounts.empty()) {
            error = text::Format(QH_TR("Cli", "%1从文件读取金额，不从命令行读取"),
                                 {std::string("--batch")});
            return std::nullopt;
        }
        return result;
    }

    // The amounts: a reverse case reads every field but the income.
    const std::size_t first = result.reverse ? 1 : 0;
    std::size_t required = 0;
    std::size_t offered = 0;
    std::vector<text::Text> names;
    for (std::size_t k = first; k < type.amounts.size(); ++k) {
        ++offered;
        if (!type.amounts[k].optional)
            ++required;
        const text::Text caption = text::Text(type.amounts[k].caption);
        names.push_back(type.amounts[k].optional
                                ? text::Format(QH_TR("Cli", "%1（可选）"), {caption})
                                : caption);
    }
    const text::Text list = text::Text::Joined(names, QH_TR("Cli", "、"));
    const text::Text expected = offered == 0
            ? text::Text(QH_TR("Cli", "无金额"))
            : text::Format(offered == 1 ? QH_TR("Cli", "金额%1") : QH_TR("Cli", "各项金额%1"),
                           {list});
    const text::Text takes = text::Format(result.reverse ? QH_TR("Cli", "%1倒推时需要%2")
                                                         : QH_TR("Cli", "%1需要%2"),
                                          {reading.word, expected});
    if (result.amounts.size() < required) {
        error = text::Format(MissingAmount, {takes});
        return std::nullopt;
    }
    if (result.amounts.size() > offered) {
        error = text::Format(TooManyAmounts, {takes});
        return std::nullopt;
    }
    return result;
}

// `year`, `settle` or a payment: the arguments without the command's word.
std::optional<Arguments> ReadCommand(const CommandWord &command,
                                     const std::vector<std::string> &args, text::Text &error)
{
    const Reading reading{command.command, std::string(command.word)};
    const std::optional<Scan> scan = ScanArguments(args, reading, error);
    if (!scan)
        return std::nullopt;
    Arguments result;
    if (const Option *file = FindOption(command.command, "--file"); file && scan->Value(*file)) {
        // A year saved by the window: the file holds the year and its amounts.
        if (!CheckConflicts(*scan, error))
            return std::nullopt;
        if (!scan->positional.empty()) {
            error = text::Format(QH_TR("Cli", "%1 --file从文件读取年度，不能再给%2"),
                                 {reading.word, Quoted(scan->positional.front())});
            return std::nullopt;
        }
        result.action = command.command == Command::Settle ? Action::Settle : Action::Year;
        for (const auto &[option, value] : scan->given) {
            if (!option->store(*option, value, result, error))
                return std::nullopt;
        }
        return result;
    }
    switch (command.command) {
    case Command::Year:
    case Command::Settle: {
        const bool settle = command.command == Command::Settle;
        result.action = settle ? Action::Settle : Action::Year;
        const std::optional<int> year = ReadYear(scan->positional, reading, error);
        if (!year)
            return std::nullopt;
        (settle ? result.settlement.year : result.year.year) = *year;
        (settle ? result.settlement.bonusTreatment : result.year.bonusTreatment)
                = DefaultBonusTreatment(*year);
        break;
    }
    case Command::Residence: {
        result.action = Action::Residence;
        const std::vector<std::string> &positional = scan->positional;
        const std::optional<int> year
                = ReadYear({positional.begin(), positional.begin() + (positional.empty() ? 0 : 1)},
                           reading, error);
        if (!year)
            return std::nullopt;
        result.residenceYear = *year;
        result.tripDates.assign(positional.begin() + 1, positional.end());
        if (result.tripDates.empty() || result.tripDates.size() % 2 != 0) {
            error = text::Format(result.tripDates.empty() ? QH_TR("Cli", "缺少日期：%1")
                                                          : QH_TR("Cli", "日期不成对：%1"),
                                 {text::Format(QH_TR("Cli",
                                                     "%1需要每次行程的入境日和离境日，"
                                                     "YYYY-MM-DD YYYY-MM-DD"),
                                               {reading.word})});
            return std::nullopt;
        }
        break;
    }
    case Command::Payment:
        if (scan->positional.size() != 1) {
            error = text::Format(
                    scan->positional.empty() ? MissingAmount : TooManyAmounts,
                    {text::Format(QH_TR("Cli", "%1需要一笔收入的金额"), {reading.word})});
            return std::nullopt;
        }
        result.action = Action::Payment;
        result.paymentKind = command.paymentKind;
        result.paymentText = scan->positional.front();
        break;
    case Command::Payroll:
        if (scan->positional.size() != 1) {
            error = scan->positional.empty()
                    ? text::Format(NeedsTable, {reading.word})
                    : text::Format(QH_TR("Cli", "%1只取一个表格文件，不能是%2个"),
                                   {reading.word, std::to_string(scan->positional.size())});
            return std::nullopt;
        }
        result.action = Action::Payroll;
        result.batchFile = scan->positional.front();
        if (result.batchFile.empty()) {
            error = text::Format(NeedsTable, {reading.word});
            return std::nullopt;
        }
        break;
    case Command::Case:
        break;
    }
    if (!StoreOptions(reading, *scan, result, error) || !CheckConflicts(*scan, error))
        return std::nullopt;
    if (result.action == Action::Year) {
        // One amount for every month fills the months after the totals carried.
        TaxYearInput &year = result.year;
        for (YearField field : result.spreadColumns) {
            for (int month = 1; month <= year.carriedThrough; ++month)
                MonthText(year, month, field).clear();
        }
    }
    if (result.action == Action::Payroll && result.payrollKind == PayrollKind::Bonus
        && !LawOfYear(result.payrollYear).separateBonus) {
        error = text::Format(
                QH_TR("Cli", "--kind bonus将年终奖单独计税，法律允许至%1年，%2年不允许"),
                {LawFigure(Law::SeparateLast), std::to_string(result.payrollYear)});
        return std::nullopt;
    }
    return result;
}

} // namespace

std::optional<std::string> LanguageGiven(const std::vector<std::string> &args)
{
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        const std::string &arg = args[i];
        if (arg.compare(0, LanguageOption.size(), LanguageOption) != 0)
            continue;
        if (arg.size() == LanguageOption.size())
            return i + 1 < args.size() ? std::optional<std::string>(args[i + 1]) : std::nullopt;
        if (arg[LanguageOption.size()] == '=')
            return arg.substr(LanguageOption.size() + 1);
    }
    return std::nullopt;
}

std::optional<Arguments> ParseArguments(const std::vector<std::string> &args, text::Text &error)
{
    // --help and --version answer whatever else is given; --help about the
    // command or type named first.
    for (const std::string &arg : args) {
        if (arg == "--")
            break;
        for (const Option &option : Options()) {
            if (option.kind != ValueKind::Answer
                || (arg != option.name && (option.alias.empty() || arg != option.alias)))
                continue;
            Arguments answer;
            if (!option.store(option, arg, answer, error))
                return std::nullopt;
            if (const std::string *word = FirstWord(args)) {
                if (FindCommandWord(*word))
                    answer.helpTopic = *word;
                else if (const IncomeType *type = FindIncomeType(*word))
                    answer.helpTopic = type->command;
            }
            return answer;
        }
    }

    // A command is named by its first word; a case by its type.
    std::size_t at = 0;
    const std::string *word = FirstWord(args, &at);
    const CommandWord *command = word ? FindCommandWord(*word) : nullptr;
    if (!command)
        return ReadCase(args, error);
    std::vector<std::string> rest(args.begin(), args.begin() + static_cast<long>(at));
    rest.insert(rest.end(), args.begin() + static_cast<long>(at) + 1, args.end());
    return ReadCommand(*command, rest, error);
}

} // namespace qinghe::cli
