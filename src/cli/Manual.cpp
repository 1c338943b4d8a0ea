// The manual page of qinghe-cli in roff, in the language chosen: one text of
// each paragraph, written in Chinese and translated as every other text is,
// around what the option table and the income types give (the usage lines,
// the types with their amounts and results, each option's name and value).
// The names a reader types or finds in a file (captions, the law's
// documents) stay Chinese in every language, as arguments of the texts.

#include "cli/Arguments.h"
#include "cli/HelpParts.h"
#include "cli/Options.h"
#include "cli/Speech.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace qinghe::cli {

namespace {

using text::Text;

// A name that stays Chinese in every language.
Text Z(std::string_view chinese)
{
    return Text(chinese);
}

// Names that stay Chinese, as a list in the language chosen ("A、B" or "A, B").
Text Names(std::initializer_list<std::string_view> chinese)
{
    // Each name goes through Z and stays as written; the separator alone is a translated text. The
    // same "、" source is used for the amounts and results of the income types, so lists look alike
    // in the whole page.
    std::vector<Text> names;
    for (std::string_view name : chinese)
        names.push_back(Z(name));
    return Text::Joined(names, QH_TR("Cli", "、"));
}

// An empty language code stands for Chinese, the language the texts are written in. Roff asks this
// for each text, so the language has to be chosen before the page is built and must not change
// while it is.
bool InChinese()
{
    return LanguageCode().empty();
}

// Plain ASCII ranges, so the answer does not depend on the locale and a byte of a UTF-8 sequence
// is never a letter. A hyphen beside a Chinese character is therefore not inside a word.
bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Tells Roff where an option's name ends: the first character that is not a lower-case letter, a
// digit or a hyphen. In "--special、--other" the first name stops at the first byte of "、".
bool IsNamePart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// One character as groff reads it from a page of ASCII: anything else as
// its code point ("\[u4E2D]"), so that no reader needs to guess the encoding.
std::string Character(std::string_view utf8)
{
    // A single byte is ASCII and goes through as it is, except the backslash. That begins an
    // escape in roff, so it is written "\e", which prints one.
    if (utf8.size() == 1) {
        if (utf8 == "\\")
            return "\\e";
        return std::string(utf8);
    }
    // Masks that keep the payload bits of the lead byte, indexed by the length of the sequence:
    // five bits for two bytes, four for three, three for four. Slots 0 and 1 are fillers, as one
    // byte has returned above. The caller must not pass an empty or longer sequence.
    static constexpr unsigned char Lead[] = {0, 0, 0x1F, 0x0F, 0x07};
    // For "中", the bytes E4 B8 AD: E4 & 0F gives 4, then 4 << 6 | 38 gives 138, and 138 << 6 | 2D
    // gives 4E2D (all hexadecimal), so the result is "\[u4E2D]".
    unsigned long point = static_cast<unsigned char>(utf8[0]) & Lead[utf8.size()];
    for (std::size_t i = 1; i < utf8.size(); ++i)
        point = (point << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3FU);
    // Four bytes carry at most 21 bits, which is six hexadecimal digits, so the longest escape
    // takes eleven characters with its end and fits. Shorter code points are padded to four
    // digits, the form groff expects.
    char escaped[16];
    std::snprintf(escaped, sizeof escaped, "\\[u%04lX]", point);
    return escaped;
}

// The ways a text is written into the page.
enum class Kind {
    Prose,   // a paragraph: options in bold, a Chinese line breaking between characters
    Name,    // a heading or a name: kept whole
    // Unlike in the other two kinds, a hyphen between letters becomes a minus sign here as well,
    // so a command copied from the page keeps the character the shell needs.
    Literal, // an example, as typed
};

// `text` in roff. A hyphen between two letters stays a hyphen ("non-resident"),
// any other is a minus sign ("-5", "--json", "labour-2019").
std::string Roff(std::string_view text, Kind kind = Kind::Prose)
{
    // Break marks are for running Chinese text alone. Headings and examples get none, and neither
    // does a page in another language, even around the Chinese names inside it, since such a line
    // breaks at its blanks.
    const bool breaks = kind == Kind::Prose && InChinese();
    std::string roff;
    bool opening = true;    // at the start or after an opening mark: no break before
    bool afterWide = false; // after a wide character: a break before a Latin one too
    bool quoted = false;    // inside "…"
    // The loop has no step of its own: the branch for options moves i to the end of the name, the
    // rest moves it by one UTF-8 sequence. SequenceLength must therefore never give 0, or the loop
    // would not end.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        const std::string_view character = text.substr(i, length);
        // A full stop or an apostrophe at the start of a line would be read as a roff request and
        // the text would vanish. "\&" is an empty character that prevents this. Only the start of
        // the text is looked at, so a text must be a single line.
        if (i == 0 && (character == "." || character == "'"))
            roff += "\\&";
        // An option's name in running text is "--" followed by a lower-case letter. The bare “--”
        // in the paragraph about negative amounts does not match and comes out as two ordinary
        // minus signs.
        if (kind == Kind::Prose && text.compare(i, 2, "--") == 0 && i + 2 < text.size()
            && text[i + 2] >= 'a' && text[i + 2] <= 'z') {
            // The name was already recognised by its first letter at i + 2, so the scan starts
            // there and end always lies beyond i.
            std::size_t end = i + 2;
            while (end < text.size() && IsNamePart(text[end]))
                ++end;
            // In "写法同--wage" the line may break before the option, because a wide character stands
            // before it. After a blank no mark is needed, and after an opening bracket a break
            // would leave the bracket alone at the end of the line.
            if (breaks && !opening && afterWide)
                roff += "\\:";
            roff += "\\fB";
            // The hyphens within the name must also be minus signs: "--from-tax" becomes
            // "\-\-from\-tax", so that searching the page for the name as typed finds it. These
            // characters do not reach the hyphen rule further down.
            for (std::size_t k = i; k < end; ++k)
                roff += text[k] == '-' ? std::string("\\-") : std::string(1, text[k]);
            roff += "\\fR";
            i = end;
            // The continue skips the updates at the end of the loop, so the state is set here as
            // after a Latin character. The quoted flag can stay, since a name holds no quotation
            // mark.
            opening = false;
            afterWide = false;
            continue;
        }
        // A Latin character after a wide one may begin a line, unless it
        // closes what is before it (a quotation, a clause).
        const bool closing = character == "\""
                ? quoted
                : std::string_view(",.;:)]!?").find(character) != std::string_view::npos;
        // A blank is left out because a line can break there anyway, and a closing mark because it
        // must stay with what it closes.
        const bool latin = length == 1 && character != " " && !closing;
        // In "由CSV文件" a break is allowed before C, which follows a wide character, and before "文",
        // but not before S or V, whose predecessor is Latin. The word CSV stays whole. "\:" lets
        // the line break without printing a hyphen.
        if (breaks && !opening && (BreaksBefore(character) || (afterWide && latin)))
            roff += "\\:";
        // The order matters: closing, above, needs the state before this mark and opening, below,
        // the state after it. The first mark of a pair then counts as opening and the second as
        // closing. Straight quotation marks in a text must come in pairs, or the marks after a
        // stray one are taken the wrong way round.
        if (character == "\"")
            quoted = !quoted;
        opening = character == "（" || character == "“" || character == "「"
                || (character == "\"" && quoted);
        // Any character of more than one byte counts as wide, punctuation included. After an
        // opening mark this is true as well, but the opening flag still forbids the break.
        afterWide = length > 1;
        if (character == "-") {
            // In prose "non-resident" keeps its hyphen, while "labour-2019" gets a minus sign
            // because a digit follows, and so does "-5". The checks on i come before the
            // neighbours are read, which keeps both reads inside the text.
            const bool inWord = i > 0 && IsLetter(text[i - 1]) && i + 1 < text.size()
                    && IsLetter(text[i + 1]) && kind != Kind::Literal;
            roff += inWord ? "-" : "\\-";
        } else {
            roff += Character(character);
        }
        i += length;
    }
    return roff;
}

// A value or a word of the usage: bold, or italic for what is replaced.
std::string Bold(std::string_view words)
{
    // Literal, so that hyphens are minus signs and no break mark gets into a name. "\fR" goes back
    // to the roman font and not to the one before, so bold and italic text cannot be nested.
    return "\\fB" + Roff(words, Kind::Literal) + "\\fR";
}

std::string Italic(std::string_view words)
{
    return "\\fI" + Roff(words, Kind::Literal) + "\\fR";
}

// Finds the option by its long name, dashes included, and gives the first that matches. The result
// refers into what Options() returns, which therefore has to outlive the call.
const Option &OptionNamed(std::string_view name)
{
    for (const Option &option : Options()) {
        if (option.name == name)
            return option;
    }
    // A string_view need not end in a null character, so the length is passed as the precision,
    // which printf takes as an int.
    std::fprintf(stderr, "qinghe-cli-manual: no option %.*s\n", static_cast<int>(name.size()),
                 name.data());
    // The names come from the calls in ManualPage and not from a user. One that the table does not
    // have, after a renaming for example, stops the run here, so no page is written with a wrong
    // tag.
    std::abort();
}

// "--name, -n" in bold and the value in italics.
std::string OptionTag(const Option &option, bool withValue)
{
    std::string tag = Bold(option.name);
    if (!option.alias.empty())
        tag += ", " + Bold(option.alias);
    // Empty for an option that takes no value; the tag then ends after the names.
    const std::string value = OptionValue(option);
    if (withValue && !value.empty())
        tag += " " + Italic(value);
    return tag;
}

// The tag of options described together, the value written once after the
// last, then an option that goes with them in brackets.
std::string Tag(std::initializer_list<std::string_view> names, std::string_view inner = {})
{
    std::string tag;
    // Counts down as the names are written, so that the value is asked for with the last one only.
    // For "--insurance", "--special", "--other" it goes 2, 1, 0 and the value follows "--other".
    // Options described together should thus take the same kind of value.
    std::size_t left = names.size();
    for (std::string_view name : names)
        tag += (tag.empty() ? "" : ", ") + OptionTag(OptionNamed(name), --left == 0);
    if (!inner.empty())
        tag += " [" + OptionTag(OptionNamed(inner), true) + "]";
    return tag;
}

// A word of a usage line: an option and the command in bold, what is
// replaced (upper case) in italics, brackets and choices as they are.
std::string UsageWord(std::string_view word, bool command)
{
    // Brackets are taken off both ends first, however many there are, so that they stay roman and
    // do not hide what the word is: "[--threshold" is still seen as an option.
    std::string before;
    std::string after;
    while (!word.empty() && word.front() == '[') {
        before += '[';
        word.remove_prefix(1);
    }
    while (!word.empty() && word.back() == ']') {
        after += ']';
        word.remove_suffix(1);
    }
    // Notes whether the word has upper-case and lower-case letters. Digits, dots and bars count as
    // neither, so "AMOUNT..." is upper case and "3500|4800" is without case.
    bool upper = false;
    bool lower = false;
    for (char c : word) {
        upper = upper || (c >= 'A' && c <= 'Z');
        lower = lower || (c >= 'a' && c <= 'z');
    }
    std::string shown;
    // The first word of a line is a command only if it has a lower-case letter: "year" is bold,
    // but "TYPE" and "COMMAND" fall through to italics as words to replace. "3500|4800" reaches
    // the last branch and is printed as it is.
    if (word.substr(0, 2) == "--" || (command && lower))
        shown = Bold(word);
    else if (upper && !lower)
        shown = Italic(word);
    else
        shown = Roff(word, Kind::Literal);
    return before + shown + after;
}

// Puts the program's name, which UsageLines() leaves out, before the line and marks up each word
// by itself. The result ends in a newline, so the caller can follow it with a request such as
// ".br".
std::string UsageLine(std::string_view line)
{
    std::string roff = Bold("qinghe-cli");
    bool first = true;
    // The bound includes line.size() because start is set one past each blank; after the last word
    // it is size() + 1 and the loop ends.
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            end = line.size();
        // Two blanks in a row give an empty word, which is skipped and does not use up the place
        // of the command.
        if (end > start) {
            roff += " " + UsageWord(line.substr(start, end - start), first);
            first = false;
        }
        start = end + 1;
    }
    return roff + "\n";
}

// The page, section by section.
class Page
{
public:
    // Starts a section and marks it fresh, so the next Paragraph knows that it comes directly
    // after the heading.
    void Section(const Text &heading)
    {
        roff_ += ".SH " + Roff(Shown(heading), Kind::Name) + "\n";
        fresh_ = true;
    }

    // A paragraph of one or more texts.
    void Paragraph(std::initializer_list<Text> texts)
    {
        // The heading already begins a paragraph, so ".PP" is left out there. After a list entry
        // it is needed, as it also ends the indentation that ".TP" set.
        roff_ += fresh_ ? "" : ".PP\n";
        roff_ += Roff(Joined(texts)) + "\n";
        fresh_ = false;
    }

    // An entry of a list: its tag (roff already), then its text.
    void Item(const std::string &tag, std::initializer_list<Text> texts)
    {
        // ".TP" takes the next input line as the tag and what follows as the indented text, so the
        // tag must be one line without a newline of its own.
        roff_ += ".TP\n" + tag + "\n" + Roff(Joined(texts)) + "\n";
        fresh_ = false;
    }

    // For what is roff already: nothing is escaped. The string has to end in a newline, or the
    // request written next would not stand at the start of a line and would be printed as text.
    void Raw(const std::string &roff)
    {
        roff_ += roff;
        fresh_ = false;
    }

    // Refers to the page's own string, so it is valid only while the Page exists and changes with
    // each later call.
    const std::string &Roffed() const { return roff_; }

private:
    // Sentences one after another: a blank between them after a full stop
    // of Latin script, none after a Chinese one.
    static std::string Joined(std::initializer_list<Text> texts)
    {
        std::string joined;
        for (const Text &text : texts) {
            const std::string shown = Shown(text);
            // The last byte decides: "." is below 0x80 and gets a blank, "。" ends in the byte 0x82
            // and gets none. The cast is needed because char may be signed, which would make that
            // byte negative and so smaller than 0x80.
            if (!joined.empty() && static_cast<unsigned char>(joined.back()) < 0x80)
                joined += ' ';
            joined += shown;
        }
        return joined;
    }

    // The page so far. Each method adds whole lines, so the next piece starts at the beginning of
    // a line, where roff requests are recognised.
    std::string roff_;
    bool fresh_ = true; // nothing written in the section yet
};

// Arguments belong to the numbers in the pattern, not to the order in which these appear: a text
// may name %2 before %1 or use one number twice. A percent sign meant as such must not stand
// before a digit, where it would look like a placeholder.
Text F(text::Source pattern, std::initializer_list<Text> args)
{
    return text::Format(pattern, args);
}

} // namespace

// Builds the page in memory, section after section in the order a reader sees them, and returns it
// as one string. The usage lines, option tags and income types are read from the program's tables,
// but the dates, rates and limits within the paragraphs are typed, so a change to a calculation
// has to be made in these texts too.
std::string ManualPage(std::string_view version)
{
    Page page;
    // The arguments of ".TH" are the title, the section, the date, the source and the name of the
    // manual. The version is put between quotation marks without Roff, so it must hold neither a
    // quotation mark nor a backslash.
    page.Raw(".TH QINGHE-CLI 1 \"2026\" \"qinghe " + std::string(version) + "\" \""
             + Roff(Shown(QH_TR("CliManual", "用户命令")), Kind::Name)
             + "\"\n"
               // Left-aligned (a line of Chinese has few blanks to stretch) and
               // no word hyphenated (option and control names stay whole).
               ".ad l\n.nh\n");

    page.Section(QH_TR("CliManual", "名称"));
    // Name, "\-" and a short description on one line is the form from which whatis and apropos
    // take their entry, so it has to keep this shape.
    page.Raw("qinghe-cli \\- " + Roff(Shown(QH_TR("CliManual", "命令行上的个人所得税计算")))
             + "\n");

    // The usage lines of the help, and the answers every command gives.
    page.Section(QH_TR("CliManual", "概要"));
    const std::vector<std::string> usage = UsageLines();
    std::string synopsis;
    // ".br" goes between the lines and not before the first; without it roff would fill them into
    // one paragraph.
    for (const std::string &line : usage)
        synopsis += (synopsis.empty() ? "" : ".br\n") + UsageLine(line);
    for (const Option &option : Options()) {
        // A search for the name anywhere in the last usage line, so UsageLines() must not be empty
        // and its last line must stay the one that shows "--help".
        if (usage.back().find(option.name) != std::string::npos)
            continue; // --help, which the usage lines end with
        if (option.kind == ValueKind::Answer || option.general) {
            // A general option with a value becomes "COMMAND --name VALUE [...]", an answer just
            // its name. UsageLine then sets COMMAND and an upper-case VALUE in italics, while
            // "[...]" has no letters and stays roman.
            const std::string label = std::string(option.name)
                    + (OptionValue(option).empty() ? "" : " " + OptionValue(option));
            synopsis += ".br\n" + UsageLine(option.general ? "COMMAND " + label + " [...]" : label);
        }
    }
    page.Raw(synopsis);

    page.Section(QH_TR("CliManual", "描述"));
    page.Paragraph({QH_TR("CliManual",
                          "qinghe-cli按计算器各面板的算法计算一种所得的税款，数字和消息与面板"
                          "一字不差：可以由命令行上的金额算一笔，也可以由CSV文件算一整张表。")});
    // The bare “--” at the end is followed by a closing mark and not by a letter, so Roff does not
    // take it for an option. The quotation marks around 1e5 and -5 are in pairs, as Roff's
    // tracking of quotations needs.
    page.Paragraph({QH_TR("CliManual",
                          "金额的读写一律以英文句点作小数点，与区域设置无关。金额前后的空白去掉；"
                          "指数形式（\"1e5\"）也能读。可省略的金额不写时按0.00计。以减号开头的"
                          "金额按金额读，不当作选项（\"-5\"）；以减号开头而又不是数字的金额，"
                          "前面要加“--”。")});

    // Every type, its amounts and results, from the list of income types.
    page.Section(QH_TR("CliManual", "所得类型"));
    page.Paragraph({QH_TR("CliManual",
                          "每种所得可用其命令行名称，或计算器所得类型列表中的中文名称指定。金额"
                          "按下列顺序给出；结果连同其名称打印，在JSON中则以括号内的名称为键"
                          "（即面板上显示该项的控件名）。")});
    // Driven by the table: a type added there gets its entry, amounts and results here without a
    // change to this function.
    for (const IncomeType &type : IncomeTypes()) {
        std::vector<Text> amounts;
        for (const AmountField &amount : type.amounts) {
            const Text control = Z(amount.control);
            // Two whole patterns, and not one with a piece added, so that a translation can
            // arrange the words of each freely.
            amounts.push_back(
                    amount.optional ? F(QH_TR("CliManual", "%1（%2，可省略，省略时为0.00）"),
                                        {amount.caption, control})
                                    : F(QH_TR("CliManual", "%1（%2）"), {amount.caption, control}));
        }
        std::vector<Text> results;
        for (const ResultField &result : type.results)
            results.push_back(
                    F(QH_TR("CliManual", "%1（%2）"), {result.caption, Z(result.control)}));
        // The Chinese name is taken out of the type's text and wrapped again as a fixed name,
        // because it can be typed as the type on the command line. The English page has to show
        // that very spelling.
        const std::string tag = Bold(type.command)
                + Roff(Shown(F(QH_TR("CliManual", "（%1）"), {Z(Text(type.name).Chinese())})),
                       Kind::Name);
        // Written with Raw because Item would run the amounts and the results together as one
        // text, and here ".br" puts them on lines of their own. Each call of Roff starts a new
        // line, where its guard for a leading full stop counts.
        page.Raw(".TP\n" + tag + "\n"
                 + Roff(Shown(F(QH_TR("CliManual", "金额：%1。"),
                                {Text::Joined(amounts, QH_TR("Cli", "、"))})))
                 + "\n.br\n"
                 + Roff(Shown(F(QH_TR("CliManual", "结果：%1。"),
                                {Text::Joined(results, QH_TR("Cli", "、"))})))
                 + "\n");
    }

    page.Section(QH_TR("CliManual", "选项"));
    page.Item(Tag({"--threshold"}),
              {QH_TR("CliManual", "wage和wage-bonus每月的减除费用标准；不给出时为3500。")});
    page.Item(
            Tag({"--months"}),
            {QH_TR("CliManual", "contract（承包、承租经营）的经营月份数，1至12；不给出时为12。")});
    page.Item(Tag({"--from-tax"}),
              {QH_TR("CliManual",
                     "由税额X倒推收入（仅限wage），再像面板一样，按求得的收入打印正向计算的结果。"
                     "所给的金额是收入之后的各项（wage为可省略的五险一金）。")});
    page.Item(Tag({"--from-after-tax"}),
              {QH_TR("CliManual", "同上，由税后金额倒推（wage、bonus、labour）。")});
    page.Item(Tag({"--json"}),
              {QH_TR("CliManual",
                     "不打印表格，而在一行上打印一个JSON对象：\"type\"（命令行名称）、"
                     "\"inputs\"（读回的各金额文本，以金额字段名为键，如\"EditIncome\"；倒推时为"
                     "求得的收入）、\"results\"（以上面的结果名称为键，每项与面板显示的文本完全"
                     "相同）和\"message\"（面板上的红字：提示或年终奖盲区警告，没有时为\"\"）。")});
    // Two patterns, one for reading and one for writing, each with its own numbering. In the
    // second, %2 appears before %1, so the arguments follow the numbers: the total row first, the
    // hint column second.
    page.Item(Tag({"--batch"}),
              {F(QH_TR("CliManual",
                       "从FILE（为 - 时从标准输入）读入一张金额表，读法与计算器的批量窗口打开"
                       "文件相同：以逗号、分号或制表符分隔（由第一行决定），编码为带或不带字节"
                       "顺序标记的UTF-8、带字节顺序标记的UTF-16或GB18030。表头行跳过，末尾的"
                       "合计行（\"%1\"）和空行不计。每行按上面的顺序写该类型的各金额。某行在该"
                       "类型所读的金额之后还有单元格（如未加引号的\"12,000\"中的\"000\"），该行"
                       "被拒绝，消息中引出这个单元格，单元格写在提示列之后。连续的换行按换行符"
                       "计行数（CR LF、LF CR和CR CR LF各算一个）；始终没有闭合的引号按普通字符"
                       "读，并在标准错误上警告，指出所在行，其后各行仍照常为行；引号内的单元格"
                       "超过256 KiB仍未闭合的，自超出时起也这样处理，其后的引号也都如此。一行最多"
                       "16 MiB文本（一行，或引号内的单元格连起来的几行）、16384个单元格；有一行"
                       "超出任一限度的表被拒绝，指出该行的第一行，且不写出任何内容。本程序或批量"
                       "窗口写出的表（表头、结果列和提示列）读回后仍是同一张表。"),
                 {Z("合计")}),
               F(QH_TR("CliManual",
                       "向标准输出写出批量窗口所保存的表：带字节顺序标记的UTF-8，逗号分隔，行尾"
                       "为CR LF；先是表头，然后每行依次为读入的金额、结果和提示列（\"%2\"），最后"
                       "是合计行（\"%1\"），含税额列和税后列的合计。写出的文本若会被电子表格当作"
                       "公式（以=、+、-、@、制表符或回车开头，又不是-5这样的普通数字），前面加"
                       "一个撇号，打开文件时就不会执行它。金额被拒绝的行连同面板的消息写出，不影响"
                       "退出状态。各行边读边算边写，表再长内存也不增加：这里没有行数限制，而批量"
                       "窗口一次最多容纳1,000,000行。写出任何一行之前先把全部输入读一遍，以便在"
                       "没有字节顺序标记时区分UTF-8和GB18030，并检查全部内容都是该编码的文本、"
                       "没有一行超出上述限度：被拒绝的输入不向标准输出写任何内容。标准输入不是"
                       "文件时，为此先存入一个临时文件。"),
                 {Z("合计"), Z("提示")})});
    page.Item(Tag({"--help"}),
              {QH_TR("CliManual",
                     "打印用法后退出：跟在命令或所得类型之后（qinghe-cli year --help、"
                     "qinghe-cli wage --help）时打印该命令的用法和选项，否则打印全部的概览。")});
    page.Item(Tag({"--version"}), {QH_TR("CliManual", "打印版本后退出。")});
    page.Item(Tag({"--language"}),
              {QH_TR("CliManual",
                     "各命令均可用：消息和帮助的语言（en、zh_CN），代替环境给出的语言（见"
                     "“环境”一节）。JSON和CSV不变。")});

    page.Section(QH_TR("CliManual", "全年工资"));
    // The amounts deducted are a series with starting months, for instance 3500 from September
    // 2011 and 5000 from October 2018. They are typed here, and again more briefly at payroll's
    // --year, so both places have to agree.
    page.Paragraph(
            {QH_TR("CliManual",
                   "qinghe-cli year与计算器的全年工资窗口一样，逐月按当月施行的法律计算同一"
                   "单位一年的工资：2006年至今年。2019年以前每月单独计税（工资减五险一金，再减"
                   "当期的减除费用：2006年起1600，2008年3月起2000，2011年9月起3500，2018年10月"
                   "起5000；加--foreign时至2018年9月为4800）；2019年起按年度税率表全年累计预扣，"
                   "税额不为负数。")});
    page.Paragraph(
            {QH_TR("CliManual",
                   "全年工资、年度汇算和各笔收入都像税务机关一样以分计钱：金额最多两位小数"
                   "（有第三位小数的被拒绝，10^15元及以上的金额也被拒绝），每笔税额四舍五入到"
                   "分，2019年起每月减去以前各月所显示的已预扣税额，每个合计都是所显示数字"
                   "之和。")});
    page.Item(Tag({"--file"}),
              {F(QH_TR("CliManual",
                       "全年工资窗口保存的年度（其CSV文件），代替YEAR和下列选项：年度、其选择"
                       "（2019年起的身份，%1为%2或%3；2019年至2027年外籍个人的免税补贴（%4），"
                       "每月的%5、%6和%7在每个有工资的月份扣除）、十二个月和年终奖，都按窗口打开"
                       "文件的方式从中读出；没有身份的文件按无补贴的居民个人计。窗口会拒绝的文件"
                       "（未知的行或列、某月出现两次或十二个月一个也没有、单元格比任何金额都长、"
                       "年度超出窗口的范围）被拒绝，在标准错误上指出其行和单元格，退出状态为1；"
                       "文件中有而本年度不读的内容也在那里说明。文件中的金额可以像电子表格那样"
                       "带千位分隔符（\"20,000.50\"）；位置不对的（\"2,0000\"）被拒绝。下列选项的"
                       "列表不能带千位分隔符，其中的逗号用来分隔各月。"),
                 {Z("居民身份"), Z("居民个人"), Z("非居民个人"), Z("外籍个人选择享受免税补贴"),
                  Z("住房补贴"), Z("语言训练费"), Z("子女教育费")})});
    page.Item(Tag({"--wage"}),
              {F(QH_TR("CliManual",
                       "当月的%1：一个金额用于每个月，或用逗号分隔的十二个金额。空项为未任职的"
                       "月份（不减除费用）；0为任职而未发工资的月份。"),
                 {Z("税前工资")})});
    // Three options with one text: %1 to %3 stand in the order of the names in the tag, and the
    // value is shown once, after --other.
    page.Item(Tag({"--insurance", "--special", "--other"}),
              {F(QH_TR("CliManual",
                       "%1、%2（2019年起）和%3（2019年起，如个人养老金缴费），写法同--wage；"
                       "空项按0计。"),
                 {Z("五险一金"), Z("专项附加扣除"), Z("其他扣除")})});
    page.Item(Tag({"--bonus"}), {QH_TR("CliManual", "全年一次性奖金。")});
    page.Item(Tag({"--bonus-month"}),
              {QH_TR("CliManual",
                     "发放年终奖的月份（1至12）；不给出时为12（十二月），与全年工资窗口相同。")});
    page.Item(Tag({"--bonus-method"}),
              {QH_TR("CliManual",
                     "年终奖单独计税（法律允许时为默认：2019年以前及2019年至2027年），或并入"
                     "全年收入计税（2019年起；2028年起只能如此）。")});
    page.Item(
            Tag({"--foreign"}),
            {QH_TR("CliManual", "外籍人员和在境外工作的中国居民的4800元减除费用（2019年以前）。")});
    // By the formula in the text, a bonus of 60000 gives 60000 ÷ 6 = 10000, which is in the 10%
    // step with 210 to subtract: 10000 × 10% − 210 = 790, and 790 × 6 = 4740 is the tax.
    page.Item(Tag({"--non-resident"}),
              {F(QH_TR("CliManual",
                       "非居民个人的年度（2019年起；见residence）：每月按月度税率表（年度税率表"
                       "除以12）单独计税，应纳税所得额为工资减5000，别无其他扣除（不扣五险一金、"
                       "专项附加扣除和其他扣除，但五险一金仍从税后工资中扣除；%1）；年终奖视为"
                       "一次取得的数月奖金，单独计税，不减除任何费用：以其六分之一确定适用的"
                       "税率，税额为[(奖金÷6)×税率−速算扣除数]×6（%2）。--special、--other、"
                       "--first-job、--low-income-last-year、--carried-through和--bonus-method"
                       "不能与之同用。非居民个人的年度不汇算。"),
                 {Z("主席令第9号 第六条"), Z("财政部 税务总局公告2019年第35号")})});
    // Eight arguments: %1 to %3 are the three allowances in the order of the tag, %4 the exempt
    // income they count as, and the rest the documents that the text cites.
    page.Item(Tag({"--housing-allowance", "--language-allowance", "--education-allowance"}),
              {F(QH_TR("CliManual",
                       "外籍个人的免税补贴（%1、%2、%3），写法同--wage，每月的补贴作为%4从当月"
                       "工资中减除；合计不超过当月工资。给出其中任何一项，即全年享受补贴而不享受"
                       "专项附加扣除：2019年至2027年居民个人二者只能选其一（%5，由%6和%7延长），"
                       "所以任何一个月有专项附加扣除都被拒绝。2019年以前同样免税（%8），2028年"
                       "起不再免税。"),
                 {Z("住房补贴"), Z("语言训练费"), Z("子女教育费"), Z("免税收入"),
                  Z("财税〔2018〕164号 第七条"), Z("财政部 税务总局公告2021年第43号"),
                  Z("2023年第29号"), Z("财税字〔1994〕20号")})});
    page.Item(Tag({"--first-job"}),
              {QH_TR("CliManual", "本年首次取得工资：2020年7月起减除费用自1月起计算。")});
    page.Item(Tag({"--low-income-last-year"}),
              {QH_TR("CliManual",
                     "上一年全年在同一单位任职且收入不超过60000元：自1月起减除60000元（2021年"
                     "起）。")});
    page.Item(Tag({"--carried-through"}),
              {F(QH_TR("CliManual",
                       "在别处开始的年度（2019年起）：下列累计数截至的月份，1至11（%1，即扣缴"
                       "客户端月末显示的数）。截至该月的各月不在本单位任职；一个金额用于每个月时，"
                       "只填该月之后的各月。累计数要与以前各月可能有的数核对，每项拒绝都说明原因"
                       "（退出状态1）：1月不能有累计数；有累计收入须有累计减除费用；减除费用须为"
                       "整月数的5000，不多于以前各月应有的，在--low-income-last-year下为60000；"
                       "没有收入就不能有已预扣税额；没有补贴就不能有免税收入。"),
                 {Z("上月累计")})});
    // The seven names in the tag and the arguments %1 to %7 are in the same order, income first
    // and exempt income last. The reader matches them by position, so an option added or moved has
    // to be added or moved in both lists.
    page.Item(
            Tag({"--carried-income", "--carried-deduction", "--carried-insurance",
                 "--carried-special", "--carried-other", "--carried-withheld", "--carried-exempt"}),
            {F(QH_TR("CliManual",
                     "截至--carried-through的累计数：%1、%2、%3、%4、%5、%6和外籍个人的%7"
                     "（空项为0）。"),
               {Z("累计收入"), Z("累计减除费用"), Z("累计专项扣除"), Z("累计专项附加扣除"),
                Z("累计其他扣除"), Z("累计已预扣预缴税额"), Z("累计免税收入")})});
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "表格每月一行（应纳税所得额，2019年起为累计数；税率；速算扣除数；预扣税额；"
                     "税后工资；未任职的月份为\"-\"），结转的累计数单列一行，在1月之前；然后是"
                     "年终奖一行和合计。年终奖单独计税时，年终奖一行为其税额和税后金额，各月只是"
                     "工资。并入收入计税时（2019年起），年终奖为发放当月的工资（%1）：该月一行"
                     "（标注“%2”）及其后各行连同年终奖累计，预扣单位应预扣的税款，年终奖一行显示"
                     "它使当月预扣增加的税额，只在那里计入，合计中不再重复。两种计税方法按全年"
                     "税款总额比较。"),
               {Z("公告2018年第61号"), Z("含年终奖")})});
    // The JSON keys and their fixed values are part of the translated text and not arguments, so a
    // translation has to repeat them letter for letter. In "non-resident" the hyphen stands
    // between letters and stays a hyphen.
    page.Paragraph(
            {QH_TR("CliManual",
                   "加--json时输出一个对象：\"year\"；\"residence\"（\"resident\"或"
                   "\"non-resident\"）；\"cumulative\"（2019年起居民个人的年度为true）；"
                   "\"tax_free_allowances\"（享受补贴时为true）；\"carried\"，为null或含"
                   "\"through\"和七项累计数；\"months\"，十二个对象，各含\"month\"、"
                   "\"employed\"、\"carried\"（计入结转的累计数）、\"taxable_income\"、\"rate\"、"
                   "\"quick_deduction\"、\"withheld\"、\"after_tax\"、\"exempt_income\"（当月的"
                   "免税补贴）和\"bonus\"（本月并入收入计税的年终奖；未任职月份的文本为空）；"
                   "\"bonus\"，没有年终奖时为null，否则含\"method\"（\"separate\"或"
                   "\"combined\"）、\"month\"、\"in_month\"（其税额计入当月预扣时为true）、"
                   "\"amount\"、\"taxable_income\"、\"rate\"和\"quick_deduction\"（单独计税时；"
                   "并入收入时为空）、\"tax\"（单独计税时为其税额；并入收入时为它使当月预扣增加"
                   "的税额）、\"after_tax\"，2019年起还有\"tax_separate\"、\"tax_combined\"、"
                   "\"year_tax_separate\"和\"year_tax_combined\"（每种方法下全年的税款总额；"
                   "法律没有该方法时为null）以及\"better\"（\"separate\"、\"combined\"，两者"
                   "相同时为\"equal\"），和\"blind_zone\"（单独计税的年终奖落在盲区时的盲区"
                   "文本）；\"total_income\"（工资、结转的累计数和年终奖）、\"total_withheld\""
                   "（各月预扣和结转的累计数）、\"total_after_tax\"、\"total_tax\"（全年税款"
                   "总额）、\"total_allowances\"（全年的免税补贴）、\"notices\"（本年度视为已"
                   "结束的政策）和\"message\"。每个数字都是窗口所显示的文本。"),
             F(QH_TR("CliManual",
                     "不是金额的文本或负数被拒绝：每项在标准错误上写成\"%1\"加面板的消息，退出"
                     "状态为1。"),
               {Z("3月 税前工资：")})});

    page.Section(QH_TR("CliManual", "年度汇算"));
    // With the shares in the text, a labour payment of 10000 adds 8000 to the income, an author's
    // payment of 10000 adds 10000 × 80% × 70% = 5600, and a royalty of 10000 adds 8000. Wages
    // count in full.
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "qinghe-cli settle与计算器的年度汇算一样，计算%1，2019年至今年。%2为工资，"
                     "加劳务报酬×80%、稿酬×80%×70%和特许权使用费×80%，全年合计。从中减去60000、"
                     "五险一金、专项附加扣除、大病医疗支出（一年内超过15000的部分，最多80000）、"
                     "其他扣除连同个人养老金缴费（每年最多12000，2022年起）和捐赠（最多为捐赠前"
                     "应纳税所得额的30%）。按年度税率表算出的税额，加上单独计税的年终奖的税额，"
                     "减去全部已缴税款，即为差额：正数为%3，负数为%4。"),
               {Z("综合所得年度汇算"), Z("收入额"), Z("应补"), Z("应退")})});
    page.Item(Tag({"--file"}),
              {QH_TR("CliManual",
                     "像全年工资窗口的年度汇算页一样，汇算该窗口保存的年度：年度表的工资、五险"
                     "一金、各项扣除、年终奖和全部税款，以及汇算本身的各栏和各笔收入，都从文件"
                     "读出（见year），代替YEAR和下列选项。年度表中有无法计算的月份的，不汇算："
                     "其拒绝写到标准错误，退出状态为1。")});
    page.Item(Tag({"--wage-total", "--insurance-total", "--special-total", "--other-total"}),
              {QH_TR("CliManual",
                     "全年的工资、五险一金、专项附加扣除（不含大病医疗）和其他扣除：即年度表的"
                     "合计。settle未给出的金额都按0计。")});
    page.Item(
            Tag({"--pension"}),
            {F(QH_TR("CliManual", "%1缴费（2022年起），以当年限额为限扣除。"), {Z("个人养老金")})});
    page.Item(Tag({"--illness"}),
              {F(QH_TR("CliManual", "本人当年负担的%1支出。"), {Z("大病医疗")})});
    page.Item(Tag({"--donation"}),
              {F(QH_TR("CliManual",
                       "%1，最多扣除捐赠前应纳税所得额的30%。可全额扣除的捐赠不另行区分。"),
                 {Z("公益慈善捐赠")})});
    page.Item(Tag({"--labour", "--author", "--royalty"}),
              {QH_TR("CliManual",
                     "劳务报酬、稿酬和特许权使用费的各笔收入，每笔一个金额，以逗号分隔。每笔的"
                     "预扣预缴税款（见下文）都会算出，计入已缴税款。")});
    page.Item(Tag({"--withheld"}),
              {QH_TR("CliManual", "全年工资和年终奖已预扣的税款（年度表的全部税款）。")});
    // The tag with a second option in brackets: --bonus with its value, then [--bonus-method with
    // its value], since the method means something only together with a bonus.
    page.Item(Tag({"--bonus"}, "--bonus-method"),
              {QH_TR("CliManual",
                     "全年一次性奖金：单独计税（其税额加到全年税额上；法律允许时为默认，至2027"
                     "年）或并入工资。两种方法都允许时，两种差额都给出。")});
    page.Item(Tag({"--allowances-total"}),
              {QH_TR("CliManual",
                     "外籍个人全年的免税补贴（2019年至2027年，见year），包含在--wage-total中："
                     "作为免税收入从收入中减去，代替专项附加扣除，此时专项附加扣除须为0。")});
    // Tags are looked up by name alone, so this one is the same as under year and under the
    // payments. What the option does for settle, namely that it is refused, is told by the text.
    page.Item(Tag({"--non-resident"}),
              {F(QH_TR("CliManual",
                       "被拒绝，退出状态为1：非居民个人的税款按月、按次全额代扣，不汇算（%1）。"
                       "按非居民个人扣缴、而当年实为居民个人的，按居民个人汇算。"),
                 {Z("个人所得税法 第十一条")})});
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "输出先列出每笔收入的预扣税款，然后是综合所得（减除20%费用前的%1）、收入额、"
                     "各项扣除、应纳税所得额、税率、速算扣除数、税额、单独计税的年终奖的税额、"
                     "全部税款、已缴税款和差额，最后一行说明是否需要汇算：应补税额不超过400或"
                     "综合所得收入不超过120000（或既不补也不退）时无需汇算；退税须经汇算申请。"),
               {Z("收入")})});
    // In "-120.00" the character before the sign is a quotation mark and not a letter, so it is
    // printed as a minus sign, as JSON has it.
    page.Paragraph(
            {QH_TR("CliManual",
                   "加--json时输出一个对象：\"year\"、\"payments\"（每笔含\"kind\"、\"amount\"、"
                   "\"income_amount\"、\"rate\"、\"quick_deduction\"、\"tax\"、\"after_tax\"）、"
                   "\"gross_income\"、\"income\"、\"deductions\"、\"taxable_income\"、\"rate\"、"
                   "\"quick_deduction\"、\"tax\"（按年度税率表）、\"bonus_tax\"、\"total_tax\"、"
                   "\"withheld\"、\"balance\"（带符号，如退税为\"-120.00\"）、\"exempt\"（无需"
                   "汇算时为true）、\"verdict\"、\"exempt_income\"（所享受的免税补贴），以及"
                   "\"bonus\"：没有年终奖时为null，否则含\"method\"、\"balance_separate\"、"
                   "\"balance_combined\"和\"better\"（同year）。"),
             F(QH_TR("CliManual",
                     "被拒绝的文本在标准错误上写成\"%1\"或\"%2\"加面板的消息，退出状态为1。"),
               {Z("大病医疗："), Z("劳务报酬 第2笔：")})});

    page.Section(QH_TR("CliManual", "预扣预缴"));
    // Two payments by these rules: 3000 gives an income of 3000 − 800 = 2200 and 20% of it, 440. A
    // labour payment of 30000 gives 30000 × 80% = 24000, which is over 20000, so the tax is 24000
    // × 30% − 2000 = 5200.
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "labour-2019、author-2019、royalty-2019给出2019年起一笔收入的预扣预缴税款"
                     "（%1）：收入不超过4000的，收入额为收入减800，否则为收入的80%，稿酬再按其"
                     "70%计；劳务报酬的收入额不超过20000的预扣率为20%，超过20000至50000的为30%"
                     "减2000，超过50000的为40%减7000；稿酬和特许权使用费为20%。"),
               {Z("公告2018年第61号")})});
    // No 800 here, whatever the amount. 10000 for labour gives 8000 and a tax of 8000 × 10% − 210
    // = 590; for an author it gives 5600 and 5600 × 10% − 210 = 350.
    page.Item(Tag({"--non-resident"}),
              {F(QH_TR("CliManual",
                       "非居民个人一笔收入全额代扣的税款：不论多少，收入额都为收入减除20%（不减"
                       "800，那只用于居民个人的预扣预缴），稿酬再按其70%计，然后全额按月度税率表"
                       "计税（年度税率表除以12：不超过3000的3%，超过3000至12000的10%减210，……；"
                       "%1）。"),
                 {Z("主席令第9号 第六条")})});
    page.Paragraph({QH_TR("CliManual",
                          "加--json时的键为\"type\"、\"income_amount\"、\"rate\"、"
                          "\"quick_deduction\"、\"tax\"、\"after_tax\"和\"residence\""
                          "（\"resident\"或\"non-resident\"）。")});

    page.Section(QH_TR("CliManual", "居住天数"));
    // The trips in the example near the end show the count: 10 January to 1 May 2024 has 111 whole
    // days between the two dates and 1 June to 15 September has 105. Together that is 216, at
    // least 183, so the person is a resident.
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "qinghe-cli residence由每次行程的入境日和离境日（YYYY-MM-DD，每次行程一对，"
                     "顺序不限），计算%1在纳税年度YEAR（公历年度，2019年起）内在中国境内居住的"
                     "天数。只有全天24小时都在境内才算一天，所以入境日和离境日都不计入（%2）；"
                     "跨年度的行程，每年的整天计入当年。满183天的，为当年的%3，否则为非居民个人"
                     "（%4）。行程不得重叠（一次行程可以在上一次结束的当天开始）；日历上没有的"
                     "日期、结束早于开始的行程和互相重叠的行程都被拒绝，退出状态为1。"),
               {Z("无住所个人"), Z("财政部 税务总局公告2019年第34号 第二条"), Z("居民个人"),
                Z("个人所得税法 第一条")})});
    page.Paragraph({QH_TR("CliManual",
                          "表格列出每次行程及其计入的天数，然后是天数、结论和以文字写出的规则。"
                          "加--json时输出一个对象：\"year\"、\"trips\"（每项含\"entry\"、"
                          "\"exit\"和\"days\"）、\"days\"、\"resident_days\"（183）、"
                          "\"residence\"（\"resident\"或\"non-resident\"）、\"verdict\"和"
                          "\"rule\"。")});

    page.Section(QH_TR("CliManual", "工资表"));
    page.Paragraph({QH_TR(
            "CliManual",
            "qinghe-cli payroll计算工资表：按2006年至今年中某一年度的法律，逐月计算多名员工，"
            "或者计算各笔收入或年终奖的表。其数字与year对相同金额的计算相同（同样的累计预扣"
            "步骤，2019年以前同样每月单独计税），也与上面的各笔收入以及单独计税的年终奖相同。"
            "表格从FILE或标准输入（-）读取，编码、分隔符、引号和行的限度与批量计算的表相同"
            "（见“选项”一节），并读两遍：一遍检查表格、了解每名员工有哪些月份，一遍计算并"
            "写出。")});
    page.Item(Tag({"--year"}),
              {F(QH_TR("CliManual",
                       "计算表格所依据的法律的年度：2019年起每名员工的各月累计预扣（%1）；此前"
                       "每月按当期的减除费用和税率表单独计税（2006年起1600，2008年3月起2000，"
                       "2011年9月起3500和七级税率表，2018年10月起5000和由年度税率表换算的月度"
                       "税率表）。"),
                 {Z("公告2018年第61号")})});
    page.Item(Tag({"--kind"}),
              {F(QH_TR("CliManual",
                       "表格的种类：工资，每名员工每月一行（register，默认）；劳务报酬、稿酬或"
                       "特许权使用费的各笔收入，每笔一行，与labour-2019等命令一样各自预扣（2019"
                       "年以前按同样的费用和税率计算该笔收入本身的税款）；或全年一次性奖金，每名"
                       "员工一行，各按其年度和月份的税率表单独计税（2019年以前先减去当月工资低于"
                       "减除费用的差额，%1；同一员工的第二笔年终奖被拒绝，因为这一计税办法一年只"
                       "能用一次）。法律规定年终奖只能并入收入计税的年度（2028年起），年终奖表"
                       "被拒绝。"),
                 {Z("国税发〔2005〕9号")})});
    // One paragraph of several patterns, and the numbers start again at %1 in each. Adjacent
    // string literals are joined before anything reads them, so the "%" that ends one line and the
    // "6" that begins the next are the placeholder %6.
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "第一行以中文表头说明各列；空白和括号中的单位（\"%1\"）不计，常见的其他表头"
                     "也认（%2或%3即%4，%5即%6，%7即%8，等等）。"),
               {Z("收入（元）"), Z("应发工资"), Z("税前工资"), Z("本期收入"), Z("身份证号"),
                Z("证件号码"), Z("社保公积金"), Z("五险一金")}),
             F(QH_TR("CliManual",
                     "员工以%1区分，表中没有%1时以%2加%3区分；比较时不计前后空白，写回时保持"
                     "原样。"),
               {Z("工号"), Z("姓名"), Z("证件号码")}),
             F(QH_TR("CliManual",
                     "工资表读取%1（1至12、\"%2\"、\"2024-03\"、\"%3\"、\"202403\"；其他年度被"
                     "拒绝）、%4（空：当月未任职，与表中缺少该月相同；0：任职而未发工资）、%5"
                     "（%6），以及%7和%8（2019年起）。"),
               {Z("月份"), Z("3月"), Z("2024年3月"), Z("本期收入"), Z("五险一金"), Z("专项扣除"),
                Z("专项附加扣除"), Z("其他扣除")}),
             F(QH_TR("CliManual",
                     "还读取%1（%2或%3；2020年7月起减除费用自1月起计算，%4）和%5（%2或%3；"
                     "2021年起自1月起减除60000，%6），员工只要有一行写%2即适用该规则（在没有该"
                     "规则的年度或月份写%2的行，不按该规则计算，并加以说明）。"),
               {Z("本年首次取得工资"), Z("是"), Z("否"), Z("公告2020年第13号"),
                Z("上年收入不超过6万元"), Z("公告2020年第19号")}),
             F(QH_TR("CliManual",
                     "还读取%1（%2或%3，2019年起；员工各行中给出的须一致；非居民个人各月单独"
                     "计税，没有专项附加扣除和其他扣除，也不结转累计数）、外籍个人的免税补贴%4、"
                     "%5、%"
                     "6三列（任何一个月有金额，即该员工全年享受补贴而不享受专项附加扣除，至2027"
                     "年；2028年起被拒绝并说明原因），以及2019年以前的%7（%8或%9：外籍人员和在"
                     "境外工作的中国居民的4800元减除费用）。"),
               {Z("纳税人身份"), Z("居民个人"), Z("非居民个人"), Z("住房补贴"), Z("语言训练费"),
                Z("子女教育费"), Z("人员类型"), Z("居民"), Z("外籍")}),
             F(QH_TR("CliManual",
                     "各种表都读取%1：非居民个人的一笔收入按其收入额计税，非居民个人的年终奖"
                     "分摊到六个月；2019年以前非居民个人被拒绝。每名员工的各月就是该纳税年度"
                     "本身的各月，与qinghe-cli year对相同金额的计算相同。各笔收入的表读取%2；"
                     "年终奖表读取%3、%4（不给出时为12），2019年以前还读取%5和%6，表中必须有"
                     "这两列。"),
               {Z("纳税人身份"), Z("收入"), Z("年终奖"), Z("月份"), Z("当月工资"), Z("五险一金")}),
             F(QH_TR("CliManual",
                     "表的种类或年度不读的列（%1、%2，2019年以前的%3）原样写回。五险一金分为"
                     "各项各占一列（%4、%5……）而没有%6列的表被拒绝：工资表读的是它们的合计，"
                     "否则就什么也不扣除了。"),
               {Z("部门"), Z("备注"), Z("专项附加扣除"), Z("养老保险"), Z("住房公积金"),
                Z("五险一金")})});
    // The seven columns of carried amounts are named in the same order as the --carried options of
    // year, though under headings of their own that begin with "上月".
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "工资表各行顺序不限，各员工可以交错：每名员工的各行按月份先后处理。在员工的"
                     "第一个月，%1、%2、%3、%4、%5、%6和%7各列可以给出截至上月的累计数，代替"
                     "前面的各行：会计可以凭2月的累计数计算3月。这些累计数与全年工资结转的累计数"
                     "一样，要与以前各月可能有的数核对：累计数写在后面的行上或1月的行上、有累计"
                     "收入而没有累计减除费用、减除费用多于以前各月应有的或不是整月数（按60000"
                     "规则时为60000），都使该行和该员工的各月被拒绝。"),
               {Z("上月累计收入"), Z("上月累计减除费用"), Z("上月累计专项扣除"),
                Z("上月累计专项附加扣除"), Z("上月累计其他扣除"), Z("上月累计已预扣预缴税额"),
                Z("上月累计免税收入")})});
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "无法读取的单元格使其所在行被拒绝，在%1中写明列和原因。2019年起该员工以后"
                     "的各月也随之被拒绝，各自指出是哪个月使其停下，因为它们的累计数无从得知；"
                     "以前各月保留其数字，2019年以前其他各月照常计算。某月出现两次，两行都被"
                     "拒绝；月份、规则标记或%2无法读取的行（或%2不一致的两行）使该员工的所有"
                     "月份被拒绝。会使某项合计超出以分计数所能容纳范围的行被拒绝，指出该列，不计入"
                     "合计。"
                     "没有%3时，%4和%5各连同其长度组成键，这样单元格中的换行不会把两个人当成"
                     "一个人。其他员工不受影响，被拒绝的行也不会中止运行。"),
               {Z("提示"), Z("纳税人身份"), Z("工号"), Z("姓名"), Z("证件号码")})});
    // The result columns are passed as whole lists built by Names: the headings stay Chinese, as
    // they are in the CSV, while the mark between them follows the language. %1 is the hint column
    // and is used twice, as it is left out on reading and written last.
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "输出为带字节顺序标记的UTF-8，逗号分隔，行尾为CR LF，会被电子表格当作公式"
                     "的文本与批量计算一样加以防护：先是输入的各列（本命令写出的表中的结果列和"
                     "%1列不计，所以输出读回后仍是同一张表），然后是结果——工资表为%2（以前各月"
                     "已预扣的）、%3和%4（2019年以前为当月本身的数字，表头相同）；各笔收入为%5；"
                     "年终奖为%6——最后是%1，各行顺序与输入相同。"),
               {Z("提示"),
                Names({"累计收入", "累计免税收入", "累计减除费用", "累计专项扣除",
                       "累计专项附加扣除", "累计其他扣除", "累计应纳税所得额", "税率", "速算扣除数",
                       "累计应纳税额", "累计已预扣预缴税额"}),
                Z("本期应预扣预缴税额"), Z("税后工资"),
                Names({"收入额", "税率", "速算扣除数", "应扣缴税额", "税后收入"}),
                Names({"计税奖金", "税率", "速算扣除数", "应纳税额", "税后奖金"})}),
             F(QH_TR("CliManual",
                     "空行仍为空行；员工一栏写%1、%2或%3的行原样写回，不计算。各行之后，每名"
                     "员工一行%1，按表中首次出现的顺序，全表再一行：已计算各行的收入、扣除、税额"
                     "和税后各列的合计，以及未计入的行数。标准错误上的说明给出被拒绝的行数。"
                     "内存随员工人数增长，不随行数增长。"),
               {Z("合计"), Z("总计"), Z("小计")})});

    page.Section(QH_TR("CliManual", "输出"));
    page.Paragraph({QH_TR("CliManual",
                          "不加--json时，每个金额和结果一行：先是名称，后是文本，各文本右对齐，"
                          "最后是消息（如有）。")});

    page.Section(QH_TR("CliManual", "退出状态"));
    // Item expects its tag as roff, so the plain status number goes through Bold first.
    page.Item(Bold("0"),
              {QH_TR("CliManual", "已计算（批量计算或工资表中有被拒绝的行时也是如此）。")});
    page.Item(Bold("1"),
              {QH_TR("CliManual",
                     "金额被拒绝：面板的消息写到标准错误，标准输出上什么也没有（无论是否加"
                     "--json）。")});
    page.Item(Bold("2"),
              {QH_TR("CliManual",
                     "用法错误——未知的类型或选项、金额缺少或过多、选项的值不对、该类型没有的"
                     "选项、互相排斥的选项——在标准错误上给出一行提示；或者批量计算或工资表的输入"
                     "无法打开、读取或解码（有不符合其编码的字节，UTF-8字节顺序标记之后也算），"
                     "或者有一行超过16 MiB或16384个单元格。这样结束的批量计算不向标准输出写任何"
                     "内容。")});
    page.Paragraph(
            {F(QH_TR("CliManual",
                     "工资表第一行缺少所需的列（员工、工资表的%1、收入，2019年以前年终奖表的"
                     "%2）、某列出现两次、或把%3拆成各项的，被拒绝，退出状态为1，标准输出上不写"
                     "任何内容。"),
               {Z("月份"), Z("当月工资"), Z("五险一金")})});
    // Each "\\" is one backslash in the text, and Character writes it as "\e". Otherwise roff
    // would take "\x" or "\n" for an escape of its own and the examples would not be printed as
    // shown.
    page.Paragraph({QH_TR("CliManual",
                          "标准错误上的消息引用所给的内容（参数、文件名、文件中的单元格）时，"
                          "其中的控制字符写成\\x1b、\\t、\\n这样的转义，终端不会执行其中任何"
                          "一个。")});

    page.Section(QH_TR("CliManual", "环境"));
    // The order of the names is the order of precedence that the text refers to with the first of
    // the three, so it must not be changed.
    page.Item(Bold("LC_ALL") + ", " + Bold("LC_MESSAGES") + ", " + Bold("LANG"),
              {QH_TR("CliManual", "三者中第一个已设置且非空的，给出消息所用语言的区域设置。")});
    page.Item(
            Bold("LANGUAGE"),
            {QH_TR("CliManual", "其中第一种语言优先于该区域设置的语言，除非区域设置为C或POSIX。")});
    page.Item(Bold("QINGHE_TODAY"),
              {QH_TR("CliManual",
                     "以YYYY-MM-DD写的一天，代替时钟的今天：其年份即各命令所接受的最后一年。不是"
                     "日历上真实日期的值不读。")});
    page.Paragraph(
            {QH_TR("CliManual",
                   "语言为英语时（\"en\"、\"en_US.UTF-8\"、\"en_GB\"；该区域设置不必已安装），"
                   "标准错误上的消息（拒绝、警告、用法提示）和帮助都用英语，包括其中的名称和"
                   "计算器的消息，标准输出上表格的名称、结论和消息也用英语。其他语言、C区域设置"
                   "以及没有这些变量的环境都用中文，所以不论LANG是什么，LC_ALL=C都给出中文。"
                   "JSON、批量计算和工资表的CSV、数字和退出状态在各语言中相同；工资表的表头用来"
                   "指明各列，在帮助中也保持中文。")});

    page.Section(QH_TR("CliManual", "示例"));
    // A line indented goes on the command of the line before it.
    std::string examples = ".nf\n";
    // Typed as a reader would type them, with Kind::Literal so that hyphens are minus signs. A
    // backslash at the end of a line becomes "\e"; left as it is, roff would join the next line to
    // it. The "\n" in the printf example is kept in the same way.
    for (const char *line : {
                 "qinghe-cli wage 10000 1000",
                 "qinghe-cli wage-bonus 36000 8000 --threshold 4800 --json",
                 "qinghe-cli labour --from-after-tax 3000",
                 "qinghe-cli contract 50000 --months 6",
                 "qinghe-cli wage --batch wages.csv > taxes.csv",
                 "printf '10000\\n12000\\n' | qinghe-cli wage --batch - --threshold 4800",
                 "qinghe-cli year 2024 --wage 20000 --insurance 2200 --special 3000 \\",
                 "      --bonus 36000 --bonus-month 1 --json",
                 "qinghe-cli year 2010 --wage ,,,6000,6000,6000,6000,6000,6000,6000,6000,6000",
                 "qinghe-cli settle 2024 --wage-total 240000 --insurance-total 26400 \\",
                 "      --special-total 36000 --withheld 11592 --labour 3000,30000 --json",
                 "qinghe-cli labour-2019 30000 --json",
                 "qinghe-cli year 2024 --wage 40000 --non-resident --bonus 120000 --json",
                 "qinghe-cli year 2024 --wage 50000 --housing-allowance 8000 \\",
                 "      --education-allowance 6000",
                 "qinghe-cli residence 2024 2024-01-10 2024-05-01 2024-06-01 2024-09-15",
                 "qinghe-cli payroll --year 2024 wages-2024.csv > register-2024.csv",
                 "qinghe-cli payroll --year 2024 --kind bonus bonuses.csv",
         })
        examples += (line[0] == ' ' ? "" : "$ ") + Roff(line, Kind::Literal) + "\n";
    // ".fi" ends the unfilled text begun with ".nf". Without it the section that follows would
    // keep its input lines as they are.
    page.Raw(examples + ".fi\n");

    page.Section(QH_TR("CliManual", "参见"));
    // ".BR" sets its arguments in bold and roman by turns and without a blank between them, which
    // gives the usual form of a reference, the name in bold and "(1)" plain.
    page.Raw(".BR qinghe (1)\n");
    // The function returns by value, so the string is copied out before the Page and its text are
    // gone.
    return page.Roffed();
}

} // namespace qinghe::cli
