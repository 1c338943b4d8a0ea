// The completion of qinghe-cli in bash, as built from the option table: run
// in bash with COMP_WORDS and COMP_CWORD set as bash sets them, it offers the
// commands and types first, then each one's options (those the table gives
// it, and no other), and an option's values from its list.

#include "cli/Options.h"

#include <QProcess>
#include <QSet>
#include <QTest>

namespace table = qinghe::cli;

namespace {

// What the completion offers for `words` (the program's name first), the
// last word being completed.
QStringList Offered(const QStringList &words)
{
    QProcess bash;
    const QString script = QStringLiteral(
            "source \"$1\"; shift; COMP_CWORD=$1; shift; COMP_WORDS=(\"$@\"); _qinghe_cli; "
            "printf '%s\\n' \"${COMPREPLY[@]}\"");
    bash.start(QStringLiteral("bash"),
               QStringList{"-c", script, "bash", QStringLiteral(QINGHE_CLI_COMPLETION),
                           QString::number(words.size() - 1)}
                       + words);
    if (!bash.waitForFinished(30000) || bash.exitCode() != 0) {
        qWarning("bash: %s", bash.readAllStandardError().constData());
        return {};
    }
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n');
    offered.removeAll(QString());
    offered.sort();
    return offered;
}

QString Name(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The names (and aliases) of the table's options that `keep` keeps, sorted, each once.
template <typename Keep> QStringList TableNames(Keep keep)
{
    QStringList names;
    for (const table::Option &option : table::Options()) {
        if (!keep(option))
            continue;
        names << Name(option.name);
        if (!option.alias.empty())
            names << Name(option.alias);
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

} // namespace

class TestCliCompletion : public QObject
{
    Q_OBJECT

private slots:
    void firstWord();
    void optionsOfEachCommand_data();
    void optionsOfEachCommand();
    void values_data();
    void values();
};

// The first word: every command and every type, and what every command takes.
void TestCliCompletion::firstWord()
{
    const QStringList offered = Offered({"qinghe-cli", ""});
    QStringList expected = TableNames([](const table::Option &option) {
        return option.kind == table::ValueKind::Answer || option.general;
    });
    for (const table::CommandWord &command : table::Commands())
        expected << Name(command.word);
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes())
        expected << Name(type.command);
    expected.sort();
    QCOMPARE(offered, expected);
    // Completing a word: only those it begins.
    QCOMPARE(Offered({"qinghe-cli", "resi"}), QStringList{"residence"});
}

void TestCliCompletion::optionsOfEachCommand_data()
{
    QTest::addColumn<QStringList>("before"); // the words between the program and the one completed
    QTest::addColumn<QString>("topic");      // whose options they are

    for (const table::CommandWord &command : table::Commands())
        QTest::newRow(command.word.data()) << QStringList{Name(command.word)} << Name(command.word);
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes())
        QTest::newRow(type.command.data()) << QStringList{Name(type.command)} << Name(type.command);
    // The command after options and their values, and after its own.
    QTest::newRow("after --language en") << QStringList{"--language", "en", "year"} << "year";
    QTest::newRow("after a value") << QStringList{"year", "2024", "--wage", "1000"} << "year";
    QTest::newRow("after an amount") << QStringList{"wage", "10000"} << "wage";
}

void TestCliCompletion::optionsOfEachCommand()
{
    QFETCH(QStringList, before);
    QFETCH(QString, topic);
    const std::string word = topic.toStdString();
    const table::CommandWord *command = table::FindCommandWord(word);
    const qinghe::IncomeType *type = command ? nullptr : qinghe::FindIncomeType(word);
    QVERIFY(command || type);
    const QStringList expected = TableNames([&](const table::Option &option) {
        if (command)
            return table::BelongsTo(option, command->command);
        return table::BelongsTo(option, table::Command::Case)
                && (!option.offers || option.offers(*type));
    });
    QCOMPARE(Offered(QStringList{"qinghe-cli"} + before + QStringList{"-"}), expected);
}

void TestCliCompletion::values_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("--kind") << QStringList{"payroll", "--kind", ""}
                            << QStringList{"author", "bonus", "labour", "register", "royalty"};
    QTest::newRow("--kind, begun")
            << QStringList{"payroll", "--kind", "r"} << QStringList{"register", "royalty"};
    QTest::newRow("--bonus-method") << QStringList{"year", "2024", "--bonus-method", ""}
                                    << QStringList{"combined", "separate"};
    QTest::newRow("--threshold") << QStringList{"wage", "10000", "--threshold", ""}
                                 << QStringList{"3500", "4800"};
    // An amount: nothing to offer, not the options.
    QTest::newRow("--wage") << QStringList{"year", "2024", "--wage", ""} << QStringList{};
}

void TestCliCompletion::values()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QCOMPARE(Offered(QStringList{"qinghe-cli"} + words), offered);
}

QTEST_GUILESS_MAIN(TestCliCompletion)
#include "tst_clicompletion.moc"
