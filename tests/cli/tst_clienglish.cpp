// qinghe-cli in the locale's language: English messages, help and tables
// where the locale's language is English (whether or not the machine has
// the locale), each language of the list chosen by each of its locales and
// by --language, its JSON and CSV the same in every language, and LC_ALL=C
// Chinese whatever LANG says.

#include "CliRun.h"
#include "LanguageCharacters.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The variables that choose the language, all cleared before a run sets its own.
const QStringList LanguageVariables{"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Runs qinghe-cli with `args` in an environment whose language variables
// are only `settings` ("LANG=en_US.UTF-8").
cli::Run RunWith(const QStringList &settings, const QStringList &args)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : LanguageVariables)
        environment.remove(name);
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QINGHE_CLI), args);
    cli::Run run;
    if (!process.waitForStarted()) {
        qWarning("qinghe-cli did not start: %s", qPrintable(process.errorString()));
        return run;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("qinghe-cli %s did not end normally", qPrintable(args.join(u' ')));
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

const QStringList English{"LANG=en_US.UTF-8"};
const QStringList Chinese{"LANG=zh_CN.UTF-8"};
const QStringList CLocale{"LC_ALL=C"};

// The environment of a locale of the language of `code`: its first.
QStringList LocaleOf(const QString &code)
{
    const std::string_view locales = qinghe::text::LanguageOfCode(code.toStdString())->locales;
    const QString first
            = QString::fromUtf8(locales.data(), qsizetype(locales.size())).section(u' ', 0, 0);
    return {QStringLiteral("LANG=") + first};
}

// A refusal of the command line's own, with the date it was given.
const QStringList Refusal{"residence", "2024", "2024-13-01", "2024-02-01"};
// The refusal as the language of `code` says it.
QByteArray RefusalIn(const QString &code)
{
    return languages::Said(code,
                           languages::Words("Cli", "第%1次行程：%2不是日期，请按YYYY-MM-DD填写",
                                            {std::string("1"),
                                             languages::Users(QStringLiteral("'2024-13-01'"))}))
                   .toUtf8()
            + '\n';
}

} // namespace

class TestCliEnglish : public QObject
{
    Q_OBJECT

private slots:
    void speaksItsLanguage_data();
    void speaksItsLanguage();
    void dataAlike_data();
    void dataAlike();
    void localeChosen_data();
    void localeChosen();
    void helpInChinese_data();
    void helpInChinese();
    void languageOption_data();
    void languageOption();

private:
    QTemporaryDir m_dir;
    QString File(const QString &name, const QByteArray &bytes);
};

QString TestCliEnglish::File(const QString &name, const QByteArray &bytes)
{
    QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

void TestCliEnglish::speaksItsLanguage_data()
{
    QTest::addColumn<QString>("code"); // of the language, chosen by its locale
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");

    const std::tuple<const char *, QStringList, int> runs[] = {
            // The help: the overview names each type's amounts, a type's help
            // its name, amounts and results.
            {"help", {"--help"}, 0},
            {"help of a command", {"year", "--help"}, 0},
            {"help of a type", {"wage", "--help"}, 0},
            // Usage errors: one naming the amounts the type takes.
            {"usage: no year", {"year"}, 2},
            {"usage: amount missing", {"wage"}, 2},
            // Refusals, the core's message and the command line's own.
            {"refused amount", {"wage", "abc"}, 1},
            {"refused month", {"year", "2024", "--wage", "abc"}, 1},
            {"refused payment",
             {"settle", "2024", "--wage-total", "240000", "--labour", "3000,x"},
             1},
            {"refused date", {"residence", "2024", "2024-13-01", "2024-02-01"}, 1},
            // Text results.
            {"case", {"wage", "10000", "1000"}, 0},
            {"payment", {"labour-2019", "30000"}, 0},
            {"non-resident payment", {"labour-2019", "30000", "--non-resident"}, 0},
            {"year with bonus", {"year", "2024", "--wage", "20000", "--bonus", "36000"}, 0},
            {"non-resident year", {"year", "2024", "--wage", "40000", "--non-resident"}, 0},
            {"settlement",
             {"settle", "2024", "--wage-total", "240000", "--withheld", "11592", "--bonus", "36000",
              "--labour", "3000,30000"},
             0},
            {"residence", {"residence", "2024", "2024-01-10", "2024-05-01"}, 0},
    };
    for (const QString &code : languages::Codes()) {
        for (const auto &[name, args, status] : runs)
            QTest::addRow("%s, %s", qPrintable(code), name) << code << args << status;
    }
}

// In each language nothing on standard output or standard error is another
// language's.
void TestCliEnglish::speaksItsLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, args);
    QFETCH(int, status);
    const cli::Run run = RunWith(LocaleOf(code), args);
    QCOMPARE(run.status, status);
    QVERIFY(!(run.out + run.err).isEmpty());
    QStringList foreign;
    for (const QString &line : QString::fromUtf8(run.out + run.err).split(u'\n')) {
        const QString characters = languages::ForeignCharacters(code, line);
        if (!characters.isEmpty())
            foreign << characters + QStringLiteral(" in ") + line;
    }
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
}

void TestCliEnglish::dataAlike_data()
{
    QTest::addColumn<QStringList>("args");

    QTest::newRow("case") << QStringList{"wage", "10000", "1000", "--json"};
    QTest::newRow("reverse case") << QStringList{"labour", "--from-after-tax", "3000", "--json"};
    QTest::newRow("case with a message") << QStringList{"wage", "3000", "--json"};
    QTest::newRow("year") << QStringList{"year",  "2024",      "--wage", "20000", "--bonus",
                                         "36000", "--special", "3000",   "--json"};
    QTest::newRow("non-resident year")
            << QStringList{"year", "2024", "--wage", "40000", "--non-resident", "--json"};
    QTest::newRow("settlement") << QStringList{"settle",     "2024",       "--wage-total", "240000",
                                               "--withheld", "11592",      "--bonus",      "36000",
                                               "--labour",   "3000,30000", "--json"};
    QTest::newRow("payment") << QStringList{"royalty-2019", "30000", "--json"};
    QTest::newRow("residence") << QStringList{"residence", "2024", "2024-01-10", "2024-09-01",
                                              "--json"};
    // A refusal gives no JSON: its status and nothing on standard output.
    QTest::newRow("refused") << QStringList{"wage", "abc", "--json"};
    // The CSV of a batch (the messages of its rows among it) and of a payroll.
    QTest::newRow("batch") << QStringList{"wage", "--batch",
                                          File("batch.csv", "10000,1000\nabc\n3000\n")};
    QTest::newRow("payroll") << QStringList{
            "payroll", "--year", "2024",
            File("payroll.csv", "工号,月份,本期收入,五险一金\nE1,1,20000,2200\nE1,2,abc,0\n")};
}

// The JSON and the CSV are byte for byte the same in every language as in
// the C locale's Chinese: by the environment's locale, and by --language
// over another language's locale.
void TestCliEnglish::dataAlike()
{
    QFETCH(QStringList, args);
    const cli::Run chinese = RunWith(CLocale, args);
    QVERIFY(chinese.status >= 0);
    QVERIFY(chinese.status != 0 || !chinese.out.isEmpty());
    QList<std::pair<QStringList, QStringList>> ways{
            {English, {}},
            {Chinese, {}},
            {{"LANG=zh_TW.UTF-8"}, {}},
            {{"LANG=zh_HK.UTF-8"}, {}},
    };
    for (const QString &code : languages::Codes()) {
        ways.append({English, {"--language", code}});
        ways.append({Chinese, {"--language=" + code}});
    }
    for (const auto &[settings, given] : ways) {
        const cli::Run run = RunWith(settings, given + args);
        QCOMPARE(run.status, chinese.status);
        QVERIFY2(run.out == chinese.out, qPrintable((settings + given).join(u' ')));
    }
}

void TestCliEnglish::localeChosen_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("code"); // of the language chosen

    const QString chinese = languages::CodeOf(qinghe::text::SourceLanguage());
    QTest::newRow("nothing set") << QStringList{} << chinese;
    QTest::newRow("C") << CLocale << chinese;
    QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << chinese;
    QTest::newRow("en_US") << English << "en";
    QTest::newRow("en alone") << QStringList{"LANG=en"} << "en";
    for (const char *locale : {"zh_TW", "zh_HK", "zh_MO", "zh_TW.UTF-8", "zh_Hant_HK"})
        QTest::newRow(locale) << QStringList{QStringLiteral("LANG=") + locale} << "zh_TW";
    QTest::newRow("LC_ALL=C wins over LANG")
            << QStringList{"LC_ALL=C", "LANG=en_US.UTF-8"} << chinese;
    QTest::newRow("LC_ALL wins over LANG")
            << QStringList{"LC_ALL=zh_CN.UTF-8", "LANG=en_US.UTF-8"} << chinese;
    QTest::newRow("LC_ALL zh_HK wins over LANG")
            << QStringList{"LC_ALL=zh_HK.UTF-8", "LANG=zh_CN.UTF-8"} << "zh_TW";
    QTest::newRow("LC_MESSAGES wins over LANG")
            << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=zh_CN.UTF-8"} << "en";
    QTest::newRow("LANGUAGE before the locale")
            << QStringList{"LANG=zh_CN.UTF-8", "LANGUAGE=en_US:zh_CN"} << "en";
    QTest::newRow("LANGUAGE zh_TW before the locale")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=zh_TW:en"} << "zh_TW";
    QTest::newRow("LANGUAGE not in the C locale")
            << QStringList{"LC_ALL=C", "LANGUAGE=en"} << chinese;
    // Each language by its first locale.
    for (const QString &code : languages::Codes())
        QTest::addRow("the first locale of %s", qPrintable(code)) << LocaleOf(code) << code;
}

// The first of LC_ALL, LC_MESSAGES and LANG set chooses (LANGUAGE before it
// unless it is C); the language whose locales take it, else Chinese, exactly
// as without any of them: its refusal is that language's words, its table
// and help the ones --language gives, and no other language's.
void TestCliEnglish::localeChosen()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, code);
    const cli::Run refused = RunWith(settings, Refusal);
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, RefusalIn(code));
    const QStringList table{"labour-2019", "30000"};
    const QStringList help{"settle", "--help"};
    for (const QStringList &args : {table, help}) {
        const cli::Run shown = RunWith(settings, args);
        QCOMPARE(shown.status, 0);
        for (const QString &other : languages::Codes()) {
            const cli::Run by = RunWith(CLocale, QStringList{"--language", other} + args);
            QVERIFY2((shown.out == by.out) == (other == code), qPrintable(other));
        }
    }
}

void TestCliEnglish::helpInChinese_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("words"); // words of the command line's own only Chinese has

    QTest::newRow("overview") << QStringList{"--help"} << "所得类型及其金额";
    QTest::newRow("a command") << QStringList{"settle", "--help"} << "综合所得的年度汇算";
    QTest::newRow("a type") << QStringList{"wage", "--help"} << "金额，依次为";
    QTest::newRow("payroll") << QStringList{"payroll", "--help"} << "第一行为各列的表头";
}

// In a Chinese locale the help is Chinese: its words, the options' help and
// the exit statuses, lines broken between Chinese words within 80 columns.
void TestCliEnglish::helpInChinese()
{
    QFETCH(QStringList, args);
    QFETCH(QString, words);
    const cli::Run run = RunWith(Chinese, args);
    QCOMPARE(run.status, 0);
    const QString help = QString::fromUtf8(run.out);
    QVERIFY2(help.startsWith(QStringLiteral("用法：qinghe-cli ")), qPrintable(help));
    QVERIFY2(help.contains(words), qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("退出状态：")), qPrintable(help));
    for (const char *english : {"Usage:", "Options", "Exit status", "the year's", "given as"})
        QVERIFY2(!help.contains(QLatin1String(english)), english);
    for (const QString &line : help.split(u'\n')) {
        int columns = 0;
        for (const QChar c : line)
            columns += c.unicode() >= 0x2E80 ? 2 : 1;
        QVERIFY2(columns <= 80 || !line.contains(u' '), qPrintable(line));
    }
}

void TestCliEnglish::languageOption_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("without"); // the same arguments without --language
    QTest::addColumn<QString>("code");        // of the language chosen

    const QStringList table{"labour-2019", "30000"};
    QTest::newRow("en over a Chinese locale")
            << Chinese << QStringList{"--language", "en"} + table << table << "en";
    QTest::newRow("en= over the C locale")
            << CLocale << QStringList{"--language=en_GB.UTF-8"} + table << table << "en";
    QTest::newRow("zh_CN over an English locale")
            << English << table + QStringList{"--language", "zh_CN"} << table << "zh_CN";
    QTest::newRow("zh_HK= over an English locale")
            << English << QStringList{"--language=zh_HK"} + table << table << "zh_TW";
    QTest::newRow("a usage error in English")
            << Chinese << QStringList{"year", "--language=en"} << QStringList{"year"} << "en";
    QTest::newRow("a usage error in Traditional Chinese")
            << English << QStringList{"year", "--language=zh_TW"} << QStringList{"year"} << "zh_TW";
    QTest::newRow("the help in English")
            << Chinese << QStringList{"--language=en", "-h"} << QStringList{"-h"} << "en";
    QTest::newRow("the help of a command in Chinese")
            << English << QStringList{"--language", "zh_CN", "year", "--help"}
            << QStringList{"year", "--help"} << "zh_CN";
    // Each language by its code, over each language's locale.
    for (const QString &code : languages::Codes()) {
        for (const QString &over : languages::Codes()) {
            QTest::addRow("%s over %s, the help", qPrintable(code), qPrintable(over))
                    << LocaleOf(over) << QStringList{"--language", code, "--help"}
                    << QStringList{"--help"} << code;
            QTest::addRow("%s over %s, a refusal", qPrintable(code), qPrintable(over))
                    << LocaleOf(over) << QStringList{"--language", code} + Refusal << Refusal
                    << code;
        }
    }
}

// --language chooses the language of the messages, the help and the tables
// over the environment, wherever it is given before a "--": they are what
// that language's own locale gives.
void TestCliEnglish::languageOption()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, args);
    QFETCH(QStringList, without);
    QFETCH(QString, code);
    const cli::Run run = RunWith(settings, args);
    QVERIFY(run.status >= 0 && run.status <= 2);
    QVERIFY(!(run.out + run.err).isEmpty());
    const cli::Run byLocale = RunWith(LocaleOf(code), without);
    QCOMPARE(run.status, byLocale.status);
    QCOMPARE(run.out, byLocale.out);
    QCOMPARE(run.err, byLocale.err);
    if (run.status == 1)
        QCOMPARE(run.err, RefusalIn(code));
}

QTEST_GUILESS_MAIN(TestCliEnglish)
#include "tst_clienglish.moc"
