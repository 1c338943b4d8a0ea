// The command line's option table against what is written from it: each
// command's --help lists the options the table gives the command, and the
// manual pages, in English and in Chinese, name them in the command's usage
// lines and section.

#include "CliRun.h"
#include "cli/Options.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>

namespace table = qinghe::cli;

namespace {

// The option names a text writes, plain ("--bonus-month") or in roff
// ("\-\-bonus\-month"), sorted and each once.
QStringList OptionNames(QString text)
{
    text.replace(QLatin1String("\\-"), QLatin1String("-"));
    static const QRegularExpression name(QStringLiteral("--[a-z0-9]+(-[a-z0-9]+)*"));
    QStringList names;
    for (const QRegularExpressionMatch &match : name.globalMatch(text))
        names << match.captured();
    names.removeDuplicates();
    names.sort();
    return names;
}

// The names of the table's options that `keep` keeps, sorted and each once.
template <typename Keep> QStringList TableNames(Keep keep)
{
    QStringList names;
    for (const table::Option &option : table::Options()) {
        if (keep(option))
            names << QString::fromLatin1(option.name.data(), qsizetype(option.name.size()));
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// --help and --version, and the options every command takes alike (--language).
bool IsAnswer(const table::Option &option)
{
    return option.kind == table::ValueKind::Answer || option.general;
}

// What the manual names where `place` is, against what the table gives it.
QByteArray Mismatch(const char *place, const QStringList &manual, const QStringList &options)
{
    return QStringLiteral("%1: the manual names %2; the table %3")
            .arg(QLatin1String(place), manual.join(u' '), options.join(u' '))
            .toUtf8();
}

} // namespace

class TestCliOptions : public QObject
{
    Q_OBJECT

private slots:
    void helpOfEachCommand_data();
    void helpOfEachCommand();
    void manualFollowsTheTable_data();
    void manualFollowsTheTable();
    void pagesInEachLanguage_data();
    void pagesInEachLanguage();
};

void TestCliOptions::helpOfEachCommand_data()
{
    QTest::addColumn<QStringList>("args");
    // The command or type whose help it is ("" for the overview), and how its usage begins.
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("usage");

    QTest::newRow("overview") << QStringList{"--help"} << ""
                              << "qinghe-cli TYPE AMOUNT...";
    QTest::newRow("an unknown type: the overview") << QStringList{"nosuchtype", "-h"} << ""
                                                   << "qinghe-cli TYPE AMOUNT...";
    QTest::newRow("year") << QStringList{"year", "--help"} << "year"
                          << "qinghe-cli year YEAR --wage A[,A...] [--insurance";
    QTest::newRow("year, after its year") << QStringList{"year", "2026", "--help"} << "year"
                                          << "qinghe-cli year YEAR --wage";
    QTest::newRow("year, -h first") << QStringList{"-h", "year", "--wage", "1"} << "year"
                                    << "qinghe-cli year YEAR --wage";
    QTest::newRow("settle") << QStringList{"settle", "--help"} << "settle"
                            << "qinghe-cli settle YEAR [--wage-total A]";
    QTest::newRow("a payment") << QStringList{"author-2019", "--help"} << "author-2019"
                               << "qinghe-cli author-2019 A [--non-resident] [--json]\n";
    QTest::newRow("residence") << QStringList{"residence", "--help"} << "residence"
                               << "qinghe-cli residence YEAR ENTRY EXIT [ENTRY EXIT...] [--json]\n";
    QTest::newRow("payroll") << QStringList{"payroll", "--year", "2024", "--help"} << "payroll"
                             << "qinghe-cli payroll --year YEAR FILE|-\n"
                                "                [--kind register|labour|author|royalty|bonus]\n";
    QTest::newRow("wage")
            << QStringList{"wage", "--help"} << "wage"
            << "qinghe-cli wage 税前工资 [五险一金] [--threshold 3500|4800] [--json]\n"
               "      qinghe-cli wage --from-tax X | --from-after-tax X [五险一金]";
    QTest::newRow("bonus, by its list text, after an amount")
            << QStringList{"年终奖所得", "5000", "--help"} << "bonus"
            << "qinghe-cli bonus 收入金额 [--json]\n"
               "      qinghe-cli bonus --from-after-tax X [--json]\n"
               "      qinghe-cli bonus --batch FILE|-\n";
    QTest::newRow("contract") << QStringList{"contract", "--help"} << "contract"
                              << "qinghe-cli contract 收入金额 [--months 1-12] [--json]\n"
                                 "      qinghe-cli contract --batch FILE|- [--months 1-12]\n";
}

void TestCliOptions::helpOfEachCommand()
{
    // Its usage lines, and every option of the table that the command (or
    // the type) takes, and no other.
    QFETCH(QStringList, args);
    QFETCH(QString, topic);
    QFETCH(QString, usage);
    const cli::Run run = cli::Start(args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    const QString help = QString::fromUtf8(run.out);
    // In Chinese, as the environment of the tests has it: "用法：", six columns wide.
    QVERIFY2(help.startsWith("用法：" + usage), qPrintable(help));

    const std::string word = topic.toStdString();
    const table::CommandWord *command = table::FindCommandWord(word);
    const qinghe::IncomeType *type = command ? nullptr : qinghe::FindIncomeType(word);
    QCOMPARE(OptionNames(help), TableNames([&](const table::Option &option) {
                 if (command)
                     return table::BelongsTo(option, command->command);
                 if (type)
                     return table::BelongsTo(option, table::Command::Case)
                             && (!option.offers || option.offers(*type));
                 return true; // the overview: every command's
             }));
}

namespace {

// A manual page's text, its fonts and break points left out, its minus
// signs hyphens; its other characters stay as roff writes them ("\[u4E2D]").
QString Plain(QString roff)
{
    static const QRegularExpression escapes(QStringLiteral(R"(\\f[BIR]|\\:|\\&)"));
    return roff.remove(escapes).replace(QLatin1String("\\-"), QLatin1String("-"));
}

// The sections of a manual page, each from its ".SH" on, in order.
QStringList Sections(const QString &manual)
{
    QStringList sections = manual.split(QStringLiteral("\n.SH "));
    sections.removeFirst(); // the title
    return sections;
}

QString ReadPage(const char *path)
{
    QFile page(QString::fromLocal8Bit(path));
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

} // namespace

void TestCliOptions::manualFollowsTheTable_data()
{
    QTest::addColumn<QString>("manual");
    QTest::newRow("en") << ReadPage(QINGHE_CLI_MAN_PAGE);
    QTest::newRow("zh_CN") << ReadPage(QINGHE_CLI_MAN_PAGE_ZH_CN);
}

void TestCliOptions::manualFollowsTheTable()
{
    // Each command's section names the options the table gives the command,
    // and no other; the usage lines of the synopsis each name their own.
    // --help and --version answer alike after every command and are
    // described once, under OPTIONS. The pages have the same sections in
    // the same order, known by the English page's headings.
    QFETCH(QString, manual);
    QVERIFY(!manual.isEmpty());
    const QStringList english = Sections(ReadPage(QINGHE_CLI_MAN_PAGE));
    const QStringList sections = Sections(manual);
    QCOMPARE(sections.size(), english.size());
    const auto section = [&](const char *heading) {
        for (qsizetype i = 0; i < english.size(); ++i) {
            if (english[i].startsWith(QLatin1String(heading) + "\n"))
                return Plain(sections[i]);
        }
        return QString();
    };

    const std::pair<table::Command, const char *> commands[]
            = {{table::Command::Case, "OPTIONS"},        {table::Command::Year, "YEAR"},
               {table::Command::Settle, "SETTLEMENT"},   {table::Command::Payment, "PAYMENTS"},
               {table::Command::Residence, "RESIDENCE"}, {table::Command::Payroll, "PAYROLL"}};
    for (const auto &[command, name] : commands) {
        const QStringList named = OptionNames(section(name));
        const QStringList options = TableNames([command = command](const table::Option &option) {
            return table::BelongsTo(option, command)
                    && (!IsAnswer(option) || command == table::Command::Case);
        });
        QVERIFY2(named == options, Mismatch(name, named, options).constData());
    }

    // Each usage line of the synopsis, known by words only it has; a line
    // with none of them is the answers'.
    const std::pair<table::Forms, const char *> forms[]
            = {{table::form::Forward, "qinghe-cli TYPE AMOUNT"},
               {table::form::Reverse, "--from-tax"},
               {table::form::Batch, "--batch"},
               {table::form::Year, "qinghe-cli year YEAR"},
               {table::form::Settle, "qinghe-cli settle YEAR"},
               {table::form::YearFile, "--file"},
               {table::form::Payment, "labour-2019"},
               {table::form::Residence, "qinghe-cli residence"},
               {table::form::Payroll, "qinghe-cli payroll"}};
    std::map<table::Forms, QString> lines; // 0: the answers'
    QStringList synopsis = section("SYNOPSIS").split(QStringLiteral("\n.br\n"));
    synopsis.front().remove(0, synopsis.front().indexOf('\n') + 1); // the heading
    for (const QString &line : synopsis) {
        table::Forms form = 0;
        for (const auto &[which, words] : forms) {
            if (line.contains(QLatin1String(words))) {
                QVERIFY2(form == 0, qPrintable(line));
                form = which;
            }
        }
        lines[form] += line + "\n";
    }
    for (const auto &[form, words] : forms) {
        const QStringList named = OptionNames(lines[form]);
        const QStringList options = TableNames([form = form](const table::Option &option) {
            return (option.forms & form) && !IsAnswer(option);
        });
        QVERIFY2(named == options, Mismatch(words, named, options).constData());
    }
    const QStringList answers = OptionNames(lines[0]);
    QVERIFY2(answers == TableNames(IsAnswer),
             Mismatch("--help", answers, TableNames(IsAnswer)).constData());
}

// Both pages, as installed: the same number of sections, every option of
// the table named, in ASCII (each other character as roff's escape of it,
// so that no reader guesses the encoding), and rendered by groff with every
// warning on and none given.
void TestCliOptions::pagesInEachLanguage_data()
{
    manualFollowsTheTable_data();
}

void TestCliOptions::pagesInEachLanguage()
{
    QFETCH(QString, manual);
    QVERIFY2(manual.startsWith(QStringLiteral(".TH QINGHE-CLI 1 ")), qPrintable(manual.left(80)));
    QCOMPARE(manual.count(QStringLiteral("\n.SH ")),
             ReadPage(QINGHE_CLI_MAN_PAGE).count(QStringLiteral("\n.SH ")));
    QCOMPARE(OptionNames(Plain(manual)), TableNames([](const table::Option &) { return true; }));
    for (const QChar c : manual)
        QVERIFY2(c.unicode() < 0x80, qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16)));
    if (QString() == QStandardPaths::findExecutable(QStringLiteral("groff")))
        QSKIP("groff is not installed");
    QProcess groff;
    groff.start(QStringLiteral("groff"), {"-man", "-Tutf8", "-ww", "-z"});
    QVERIFY(groff.waitForStarted());
    groff.write(manual.toUtf8());
    groff.closeWriteChannel();
    QVERIFY(groff.waitForFinished());
    QCOMPARE(QString::fromUtf8(groff.readAllStandardError()), QString());
    QCOMPARE(groff.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_clioptions.moc"
