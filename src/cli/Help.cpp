// The texts of --help, written from the option table: the overview, and the
// usage and options of each command and income type.

#include "cli/Arguments.h"
#include "cli/CaseOutput.h"
#include "cli/Fields.h"
#include "cli/HelpParts.h"
#include "cli/Options.h"
#include "cli/Speech.h"

#include <utility>
#include <vector>

namespace qinghe::cli {

namespace {

constexpr std::size_t Width = 80;      // columns of a line at most
constexpr std::size_t TextColumn = 25; // where an option's text starts
constexpr std::string_view Program = "qinghe-cli ";

} // namespace

std::size_t SequenceLength(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

bool BreaksBefore(std::string_view character)
{
    static constexpr std::string_view Closing[]
            = {"，", "。", "、", "；", "：", "）", "」", "！", "？"};
    if (DisplayWidth(character) < 2)
        return false;
    for (std::string_view closing : Closing) {
        if (character == closing)
            return false;
    }
    return true;
}

namespace {

// `text` broken into lines of at most Width columns, its first line going on
// from `column`, the others indented to `indent`. A line breaks at a blank or
// before a wide character (Chinese has no blanks), or in a usage line only
// before an option in brackets.
std::string Wrap(std::string_view text, std::size_t column, std::size_t indent, bool usage = false)
{
    // The pieces a line may break between, each with the blank before it.
    std::vector<std::string_view> pieces;
    const bool chinese = LanguageCode().empty();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        const std::string_view character = text.substr(i, length);
        // In Chinese a line breaks between its characters too; in another
        // language the Chinese in it are names (a payroll's captions), kept whole.
        const bool breaks = usage ? text.compare(i, 2, " [") == 0
                                  : character == " " || (chinese && BreaksBefore(character));
        if (breaks && i > start) {
            pieces.push_back(text.substr(start, i - start));
            start = i;
        }
        i += length;
    }
    if (start < text.size())
        pieces.push_back(text.substr(start));
    std::string wrapped;
    std::size_t at = column;
    for (std::string_view piece : pieces) {
        if (!wrapped.empty() && at + DisplayWidth(piece) > Width) {
            if (piece.front() == ' ')
                piece.remove_prefix(1); // the blank the line breaks at
            wrapped += "\n" + std::string(indent, ' ');
            at = indent;
        }
        wrapped += piece;
        at += DisplayWidth(piece);
    }
    return wrapped;
}

// One entry of a list: its label, then its text from TextColumn on (from
// the next line when the label reaches that far).
std::string Entry(std::string label, const std::string &text)
{
    if (label.size() + 2 <= TextColumn)
        label.resize(TextColumn, ' ');
    else
        label += "\n" + std::string(TextColumn, ' ');
    return label + Wrap(text, TextColumn, TextColumn) + "\n";
}

// "--name VALUE", as a usage line writes it.
std::string Label(const Option &option)
{
    const std::string value = OptionValue(option);
    return std::string(option.name) + (value.empty() ? "" : " " + value);
}

bool Offered(const Option &option, const IncomeType *type)
{
    return !type || !option.offers || option.offers(*type);
}

// One usage line: the words before the options, its keys (alternatives
// joined by " | "), the words after them, then every other option of the
// line in brackets, an option going with another inside the other's brackets.
std::string Synopsis(Forms line, const std::string &words, const std::string &afterKeys,
                     const IncomeType *type = nullptr)
{
    std::string keys;
    for (const Option &option : Options()) {
        if ((option.keyIn & line) && Offered(option, type))
            keys += (keys.empty() ? "" : " | ") + Label(option);
    }
    std::string text
            = words + (keys.empty() ? "" : " " + keys) + (afterKeys.empty() ? "" : " " + afterKeys);
    for (const Option &option : Options()) {
        if (!(option.forms & line) || (option.keyIn & line) || !option.with.empty()
            || option.kind == ValueKind::Answer || option.general || !Offered(option, type))
            continue;
        text += " [" + Label(option);
        for (const Option &inner : Options()) {
            if ((inner.forms & line) && inner.with == option.name && Offered(inner, type))
                text += " [" + Label(inner) + "]";
        }
        text += "]";
    }
    return text;
}

// Usage lines, the first one headed "Usage:".
std::string Usage(const std::vector<std::string> &lines)
{
    const std::string head = Shown(text::Format(QH_TR("Cli", "用法：%1"), {std::string()}));
    const std::string indent(DisplayWidth(head), ' ');
    std::string text;
    for (const std::string &line : lines) {
        text += text.empty() ? head : indent;
        text += std::string(Program)
                + Wrap(line, indent.size() + Program.size(), indent.size() + 10, true) + "\n";
    }
    return text;
}

// "the help (the years)".
constexpr text::Source InParentheses = QH_TR("Cli", "%1（%2）");

} // namespace

std::string OptionLabel(const Option &option)
{
    const std::string value = OptionValue(option);
    return std::string(option.name) + (option.alias.empty() ? "" : ", " + std::string(option.alias))
            + (value.empty() ? "" : " " + value);
}

namespace {

// The help of an option, the years the law has it and its default.
text::Text OptionText(const Option &option)
{
    text::Text help = OptionHelp(option);
    if (const text::Text period = LawPeriod(option); !period.Empty())
        help = text::Format(InParentheses, {help, period});
    if (!option.defaultValue.empty())
        help = text::Format(QH_TR("Cli", "%1（默认%2）"), {help, std::string(option.defaultValue)});
    return help;
}

// The options of `command` (those `type` offers), one an entry: the name and
// value, then the help, the years the law has it and its default.
std::string OptionLines(Command command, const IncomeType *type = nullptr)
{
    std::string text;
    for (const Option &option : Options()) {
        if (BelongsTo(option, command) && Offered(option, type))
            text += Entry("  " + OptionLabel(option), Shown(OptionText(option)));
    }
    return text;
}

// What `year`, `settle` and the payments calculate, as one paragraph.
text::Text About(Command command)
{
    const std::string first = std::to_string(FirstYearOf(command));
    switch (command) {
    case Command::Year:
        return text::Format(QH_TR("Cli",
                                  "同一单位一年的工资，逐月按当月的法律计算（%1年至今年；"
                                  "%2年起累计预扣）"),
                            {first, LawFigure(Law::Cumulative)});
    case Command::Settle:
        return text::Format(QH_TR("Cli", "综合所得的年度汇算（%1年至今年）；未给出的金额按0计"),
                            {first});
    case Command::Payment:
        return text::Format(QH_TR("Cli",
                                  "%1年起一笔收入的预扣预缴，或加--non-resident时全额代扣的"
                                  "税款"),
                            {LawFigure(Law::Cumulative)});
    case Command::Residence:
        return text::Format(QH_TR("Cli",
                                  "无住所个人一个纳税年度在中国境内的居住天数（%1年起），由每次"
                                  "行程的入境日和离境日算出，两日均不计入，以及由此而定的身份："
                                  "满%2天为居民个人"),
                            {LawFigure(Law::NonResident), LawFigure(Law::ResidentDays)});
    case Command::Payroll:
        return text::Format(QH_TR("Cli",
                                  "工资表：由带中文表头的CSV表逐月计算多名员工（或各笔收入、"
                                  "年终奖），按一个年度的法律（%1年至今年）；表格连同结果以CSV"
                                  "写到标准输出"),
                            {first});
    case Command::Case:
        break;
    }
    return QH_TR("Cli", "按计算器各面板的方式计算中国个人所得税。");
}

// What --json writes for `command`.
text::Text JsonKeys(Command command)
{
    switch (command) {
    case Command::Case:
        return QH_TR("Cli", "type、inputs和results（以括号中的名称为键）、message");
    case Command::Year:
        return std::string("year, residence, cumulative, tax_free_allowances, carried, months "
                           "(taxable_income, rate, quick_deduction, withheld, after_tax, "
                           "exempt_income, bonus), bonus, total_withheld, total_after_tax, "
                           "total_tax, total_allowances, notices, message");
    case Command::Settle:
        return QH_TR("Cli",
                     "income、taxable_income、rate、quick_deduction、tax、withheld、"
                     "balance（带符号）、exempt等");
    case Command::Payment:
        return std::string("income_amount, rate, quick_deduction, tax, after_tax, residence");
    case Command::Residence:
        return std::string(
                "year, trips (entry, exit, days), days, resident_days, residence, verdict, rule");
    case Command::Payroll:
        break;
    }
    return {};
}

// A paragraph: its sentence ended, its first letter a capital.
std::string Paragraph(const text::Text &words)
{
    std::string text = Shown(text::Format(QH_TR("Cli", "%1。"), {words}));
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return Wrap(text, 0, 0) + "\n";
}

std::string PaymentWordList(std::string_view separator)
{
    std::string words;
    for (const CommandWord &payment : PaymentCommands())
        words += (words.empty() ? "" : std::string(separator)) + std::string(payment.word);
    return words;
}

// The exit statuses of `command`.
text::Text ExitStatus(Command command)
{
    if (command == Command::Residence)
        return QH_TR("Cli",
                     "退出状态：0 已计算，1 日期被拒绝或行程重叠（消息在标准错误上），"
                     "2 用法错误。");
    if (command == Command::Payroll)
        return text::Format(QH_TR("Cli",
                                  "退出状态：0 已计算（被拒绝的行在%1列中有其消息），"
                                  "1 表格被拒绝（其表头），2 用法错误或表格无法读取。"),
                            {PayrollMessageCaption.Chinese()});
    return command == Command::Case
            ? QH_TR("Cli",
                    "退出状态：0 已计算，1 金额被拒绝（消息在标准错误上），"
                    "2 用法错误或批量文件无法读取。")
            : QH_TR("Cli", "退出状态：0 已计算，1 金额被拒绝（消息在标准错误上），2 用法错误。");
}

// The amounts of `type` from field `first` on, as a usage line writes them,
// an optional one in brackets.
std::string AmountWords(const IncomeType &type, std::size_t first)
{
    std::string words;
    for (std::size_t k = first; k < type.amounts.size(); ++k) {
        const AmountField &amount = type.amounts[k];
        words += (words.empty() ? "" : " ") + std::string(amount.optional ? "[" : "")
                + Shown(amount.caption) + (amount.optional ? "]" : "");
    }
    return words;
}

// What a payroll table holds and gives, written from the core's captions,
// which stay as the file is written.
text::Text PayrollColumns()
{
    const auto caption = [](PayrollKind kind, PayrollField field) -> text::Text {
        return std::string(PayrollFieldCaption(kind, field).Chinese());
    };
    const PayrollKind reg = PayrollKind::Register;
    std::vector<text::Text> columns{caption(reg, PayrollField::Income)};
    for (PayrollField field :
         {PayrollField::Insurance, PayrollField::Special, PayrollField::Other,
          PayrollField::FirstJob, PayrollField::LowIncome, PayrollField::Residence,
          PayrollField::Housing, PayrollField::Language, PayrollField::ChildEducation,
          PayrollField::Foreigner, PayrollField::CarriedIncome})
        columns.push_back(caption(reg, field));
    const text::Text heads = text::Format(
            QH_TR("Cli",
                  "第一行为各列的表头：%1（或%2和%3）、%4（1-12、%6、2024-03；工资表的），"
                  "然后工资表（register）为%5……（除第一项外均可省略）"),
            {caption(reg, PayrollField::EmployeeId), caption(reg, PayrollField::Name),
             caption(reg, PayrollField::IdNumber), caption(reg, PayrollField::Month),
             text::Text::Joined(columns, QH_TR("Cli", "、")), std::string("3月")});
    const text::Text kinds = text::Format(
            QH_TR("Cli",
                  "劳务报酬、稿酬和特许权使用费（labour、author、royalty）为%1；各种表均可有%2；"
                  "年终奖（bonus）为%3，%4年以前还有%5"),
            {caption(PayrollKind::Labour, PayrollField::Income),
             caption(reg, PayrollField::Residence),
             caption(PayrollKind::Bonus, PayrollField::Income), LawFigure(Law::Cumulative),
             caption(PayrollKind::Bonus, PayrollField::Wage)});
    const text::Text rows
            = text::Format(QH_TR("Cli", "每行连同结果和%1写回；然后每名员工一行%2，全表一行。"),
                           {PayrollMessageCaption.Chinese(), PayrollTotalsCaption.Chinese()});
    return text::Format(QH_TR("Cli", "%1；%2。%3"), {heads, kinds, rows});
}

// "--json writes …" and the exit statuses, which end every help.
std::string Ending(Command command)
{
    std::string text;
    if (command == Command::Payroll)
        text += Wrap(Shown(PayrollColumns()), 0, 0);
    else
        text += Wrap(Shown(text::Format(QH_TR("Cli", "--json输出%1。"), {JsonKeys(command)})), 0,
                     0);
    return text + "\n\n" + Wrap(Shown(ExitStatus(command)), 0, 0) + "\n";
}

} // namespace

std::vector<std::string> UsageLines()
{
    return {Synopsis(form::Forward, "TYPE AMOUNT...", ""),
            Synopsis(form::Reverse, "TYPE", "[AMOUNT...]"),
            Synopsis(form::Batch, "TYPE", ""),
            Synopsis(form::Year, "year YEAR", ""),
            Synopsis(form::Settle, "settle YEAR", ""),
            Synopsis(form::YearFile, "year|settle", ""),
            Synopsis(form::Payment, PaymentWordList("|") + " A", ""),
            Synopsis(form::Residence, "residence YEAR ENTRY EXIT [ENTRY EXIT...]", ""),
            Synopsis(form::Payroll, "payroll", "FILE|-"),
            "COMMAND --help"};
}

namespace {

// The commands with words of their own, as the overview lists them.
std::vector<std::pair<std::string, Command>> CommandList()
{
    return {{"year", Command::Year},
            {"settle", Command::Settle},
            {PaymentWordList(", "), Command::Payment},
            {"residence", Command::Residence},
            {"payroll", Command::Payroll}};
}

std::string Overview()
{
    std::string text = Usage(UsageLines());
    text += "\n" + Shown(About(Command::Case)) + "\n"
            + Shown(QH_TR("Cli", "金额以英文句点作小数点。")) + "\n\n"
            + Shown(QH_TR("Cli", "所得类型及其金额：")) + "\n";
    for (const IncomeType &type : IncomeTypes()) {
        std::string line = "  " + std::string(type.command);
        line.resize(14, ' ');
        line += AmountWords(type, 0);
        for (const Option &option : Options()) {
            if (BelongsTo(option, Command::Case) && option.offers && option.offers(type))
                line += "  " + std::string(option.name);
        }
        // In English the captions may take a line beyond the width.
        text += Wrap(line, 0, 14) + "\n";
    }
    text += "\n" + Shown(QH_TR("Cli", "所得类型的选项：")) + "\n" + OptionLines(Command::Case);
    text += "\n" + Shown(QH_TR("Cli", "命令：")) + "\n";
    for (const auto &[words, command] : CommandList())
        text += Entry("  " + words, Shown(About(command)));
    text += "\n"
            + Wrap(Shown(QH_TR(
                           "Cli",
                           "COMMAND --help给出一个命令的选项（qinghe-cli year --help）或一个"
                           "所得类型的选项（qinghe-cli wage --help）；man qinghe-cli说明全部。")),
                   0, 0)
            + "\n\n";
    return text + Wrap(Shown(ExitStatus(Command::Case)), 0, 0) + "\n";
}

std::string CaseHelp(const IncomeType &type)
{
    const std::string command(type.command);
    std::vector<std::string> lines{
            Synopsis(form::Forward, command + " " + AmountWords(type, 0), "", &type)};
    const std::string reverse = Synopsis(form::Reverse, command, AmountWords(type, 1), &type);
    if (OffersReverse(type.kind, ReverseFrom::Tax)
        || OffersReverse(type.kind, ReverseFrom::AfterTax))
        lines.push_back(reverse);
    lines.push_back(Synopsis(form::Batch, command, "", &type));
    std::string text = Usage(lines) + "\n" + Shown(Labelled(command, text::Text(type.name))) + "\n";
    text += "\n" + Shown(QH_TR("Cli", "金额，依次为：")) + "\n";
    for (const AmountField &amount : type.amounts) {
        const std::vector<text::Text> args{text::Text(amount.caption), std::string(amount.control)};
        text += "  "
                + Shown(amount.optional
                                ? text::Format(QH_TR("Cli", "%1（%2），可省略：省略时为0.00"), args)
                                : text::Format(InParentheses, args))
                + "\n";
    }
    text += Shown(QH_TR("Cli", "结果：")) + "\n";
    for (const ResultField &result : type.results)
        text += "  "
                + Shown(text::Format(InParentheses,
                                     {text::Text(result.caption), std::string(result.control)}))
                + "\n";
    text += "\n" + Shown(QH_TR("Cli", "选项：")) + "\n" + OptionLines(Command::Case, &type);
    return text + "\n" + Ending(Command::Case);
}

std::string CommandHelp(const CommandWord &word)
{
    const Command command = word.command;
    std::vector<std::string> lines;
    switch (command) {
    case Command::Year:
        lines = {Synopsis(form::Year, "year YEAR", ""), Synopsis(form::YearFile, "year", "")};
        break;
    case Command::Settle:
        lines = {Synopsis(form::Settle, "settle YEAR", ""), Synopsis(form::YearFile, "settle", "")};
        break;
    case Command::Residence:
        lines = {Synopsis(form::Residence, "residence YEAR ENTRY EXIT [ENTRY EXIT...]", "")};
        break;
    case Command::Payroll:
        lines = {Synopsis(form::Payroll, "payroll", "FILE|-")};
        break;
    default:
        lines = {Synopsis(form::Payment, std::string(word.word) + " A", "")};
        break;
    }
    std::string text = Usage(lines) + "\n" + Paragraph(About(command)) + "\n";
    text += Shown(QH_TR("Cli", "选项：")) + "\n" + OptionLines(command);
    return text + "\n" + Ending(command);
}

} // namespace

std::string HelpText(std::string_view topic)
{
    if (const CommandWord *command = FindCommandWord(topic))
        return CommandHelp(*command);
    if (const IncomeType *type = FindIncomeType(topic))
        return CaseHelp(*type);
    return Overview();
}

} // namespace qinghe::cli
