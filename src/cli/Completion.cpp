#include "cli/Completion.h"

#include "cli/Options.h"

#include <vector>

namespace qinghe::cli {

namespace {

bool TakesValue(const Option &option)
{
    return option.kind == ValueKind::Value || option.kind == ValueKind::List;
}

// The names of the options `keep` keeps, an alias after its option.
template <typename Keep> std::string Names(Keep keep)
{
    std::string names;
    for (const Option &option : Options()) {
        if (!keep(option))
            continue;
        names += (names.empty() ? "" : " ") + std::string(option.name);
        if (!option.alias.empty())
            names += " " + std::string(option.alias);
    }
    return names;
}

// The choices of a value written as a list of words ("separate|combined"),
// blank-separated; empty for a value of another kind ("A[,A...]", "FILE|-").
std::string Choices(const std::string &value)
{
    if (value.empty()
        || value.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789|") != std::string::npos)
        return {};
    std::string choices = value;
    for (char &c : choices) {
        if (c == '|')
            c = ' ';
    }
    return choices;
}

// One arm of a bash case: `patterns`) `body` ;;
std::string Arm(const std::string &patterns, const std::string &body)
{
    return "    " + patterns + ") " + body + " ;;\n";
}

std::string Words(const std::string &words)
{
    return "COMPREPLY=($(compgen -W \"" + words + "\" -- \"$cur\")); return";
}

} // namespace

std::string BashCompletion()
{
    // The options that take a value, whose value the next word is.
    std::string valuedPattern;
    for (const Option &option : Options()) {
        if (TakesValue(option)
            && valuedPattern.find(std::string(option.name) + "|") == std::string::npos)
            valuedPattern += std::string(option.name) + "|";
    }
    valuedPattern.pop_back();

    std::string script
            = "# Bash completion of qinghe-cli, written from its option table when it is built.\n"
              "_qinghe_cli()\n"
              "{\n"
              "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
              "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n"
              "    # The command (or the income type): the first word not an option nor an\n"
              "    # option's value.\n"
              "    local i command=\n"
              "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
              "        case ${COMP_WORDS[i]} in\n"
              "        --) break ;;\n"
              "        "
            + valuedPattern
            + ") ((i++)) ;;\n"
              "        -*) ;;\n"
              "        *) command=${COMP_WORDS[i]}; break ;;\n"
              "        esac\n"
              "    done\n"
              "    # An option's value: its choices, a file, or nothing to offer.\n"
              "    case $prev in\n";
    // The arms of the values: the choices of each option that has them, then
    // the files, then the values there is nothing to offer for.
    std::string files;
    std::string others;
    std::vector<std::string> written;
    for (const Option &option : Options()) {
        const std::string name(option.name);
        bool seen = false;
        for (const std::string &done : written)
            seen = seen || done == name;
        if (!TakesValue(option) || seen)
            continue;
        written.push_back(name);
        const std::string value = OptionValue(option);
        if (const std::string choices = Choices(value); !choices.empty())
            script += Arm(name, Words(choices));
        else {
            std::string &arm = value.rfind("FILE", 0) == 0 ? files : others;
            arm += (arm.empty() ? "" : "|") + name;
        }
    }
    script += Arm(files, "COMPREPLY=($(compgen -f -- \"$cur\")); return");
    script += Arm(others, "COMPREPLY=(); return");
    script += "    esac\n"
              "    local options\n"
              "    case $command in\n";
    // Before the command: the commands, the types and what every command takes.
    std::string first;
    for (const CommandWord &command : Commands())
        first += std::string(command.word) + " ";
    for (const IncomeType &type : IncomeTypes())
        first += std::string(type.command) + " ";
    first += Names([](const Option &option) {
        return option.kind == ValueKind::Answer || option.general;
    });
    script += Arm("''", Words(first));
    for (const CommandWord &command : Commands()) {
        script += Arm(std::string(command.word),
                      "options=\"" + Names([&command](const Option &option) {
                          return BelongsTo(option, command.command);
                      }) + "\"");
    }
    for (const IncomeType &type : IncomeTypes()) {
        script += Arm(std::string(type.command),
                      "options=\"" + Names([&type](const Option &option) {
                          return BelongsTo(option, Command::Case)
                                  && (!option.offers || option.offers(type));
                      }) + "\"");
    }
    script += Arm("*", "options=\"" + Names([](const Option &option) {
                           return option.kind == ValueKind::Answer || option.general;
                       }) + "\"");
    script += "    esac\n"
              "    # The table of payroll, and a batch's or a year's file, are files.\n"
              "    if [[ $cur != -* && $command == payroll ]]; then\n"
              "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
              "        return\n"
              "    fi\n"
              "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
              "}\n"
              "complete -F _qinghe_cli qinghe-cli\n";
    return script;
}

} // namespace qinghe::cli
