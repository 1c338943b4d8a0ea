// qinghe-cli given what a hostile tester gives it: arguments with control
// characters and escape sequences, amounts and sums past what an amount
// holds, and batch files that stop being text halfway, hold a row beyond
// what a batch row may hold, or a quote never closed. For each: the exit
// status, the message and the field or line it names, nothing on standard
// output when it fails, and nothing on standard error that a terminal obeys.
// And arguments, cells and captions that read as messages, placeholders or
// the program's own words, said back whole and once in every language.

#include "CliRun.h"
#include "LanguageCharacters.h"
#include "cli/Echo.h"
#include "core/batch/BatchStream.h"
#include "core/batch/CsvText.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace echo = qinghe::cli;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QByteArray Rows(int rows)
{
    QByteArray text;
    for (int k = 0; k < rows; ++k)
        text += QByteArray::number(3000 + k % 5000) + ",100\n";
    return text;
}

QByteArray Utf16LE(const QByteArray &utf8)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

QString Escaped(const QString &text)
{
    return QString::fromStdString(echo::Escaped(text.toStdString()));
}

// A byte a terminal would obey: a C0 control but the line feed that ends a
// message, DEL, or a C1 control in UTF-8.
qsizetype ControlAt(const QByteArray &said)
{
    for (qsizetype i = 0; i < said.size(); ++i) {
        const auto c = static_cast<unsigned char>(said[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F
            || (c == 0xC2 && i + 1 < said.size() && static_cast<unsigned char>(said[i + 1]) <= 0x9F
                && static_cast<unsigned char>(said[i + 1]) >= 0x80))
            return i;
    }
    return -1;
}

// The run ended with `status` and said each of `said` on standard error:
// exactly them, one a line, when refused (1); on one line starting with the
// program's name for a usage error (2). Nothing on standard output unless
// computed, and nothing on standard error a terminal obeys.
void CheckRun(const cli::Run &run, int status, const QStringList &said)
{
    QCOMPARE(run.status, status);
    if (status != 0)
        QCOMPARE(run.out, QByteArray());
    QVERIFY2(ControlAt(run.err) < 0, run.err.constData());
    const QString err = QString::fromUtf8(run.err);
    if (status == 1)
        QCOMPARE(err, said.join(u'\n') + u'\n');
    for (const QString &text : said)
        QVERIFY2(err.contains(text), qPrintable(err));
    if (status == 2) {
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY(err.startsWith("qinghe-cli: "));
    }
}

} // namespace

class TestCliHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void echoedTextIsEscaped_data();
    void echoedTextIsEscaped();
    void hostileArguments_data();
    void hostileArguments();
    void hostileFiles_data();
    void hostileFiles();
    void userTextInMessages_data();
    void userTextInMessages();
    void userCellsInMessages_data();
    void userCellsInMessages();

private:
    QTemporaryDir folder;
};

void TestCliHostile::initTestCase()
{
    QVERIFY(folder.isValid());
}

void TestCliHostile::echoedTextIsEscaped_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("ASCII kept") << QByteArray("wage 5000 --x='a b'")
                                << QByteArray("wage 5000 --x='a b'");
    QTest::newRow("Chinese kept") << QByteArray("工资、薪金所得") << QByteArray("工资、薪金所得");
    QTest::newRow("no-break space kept") << QByteArray("\xC2\xA0") << QByteArray("\xC2\xA0");
    QTest::newRow("escape sequence")
            << QByteArray("\x1B[2J\x1B]0;x\x07") << QByteArray("\\x1b[2J\\x1b]0;x\\x07");
    QTest::newRow("tab, line feed, carriage return")
            << QByteArray("a\tb\nc\rd") << QByteArray("a\\tb\\nc\\rd");
    QTest::newRow("other C0 controls and DEL")
            << QByteArray("\x01\x08\x1F\x7F") << QByteArray("\\x01\\x08\\x1f\\x7f");
    QTest::newRow("C1 control in UTF-8, by its code")
            << QByteArray("\xC2\x9B") + "31m\xC2\x80" << QByteArray("\\x9b31m\\x80");
    QTest::newRow("bytes outside UTF-8")
            << QByteArray("\xFF\xC3(\xC0\xAF") << QByteArray("\\xff\\xc3(\\xc0\\xaf");
    QTest::newRow("character cut at the end")
            << QByteArray("工\xE8\xB5") << QByteArray("工\\xe8\\xb5");
}

void TestCliHostile::echoedTextIsEscaped()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, shown);
    QCOMPARE(QByteArray::fromStdString(echo::Escaped(text.toStdString())), shown);
    QCOMPARE(QByteArray::fromStdString(echo::Quoted(text.toStdString())), "'" + shown + "'");
}

void TestCliHostile::hostileArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said");

    // Usage errors quoting what was typed: its controls escaped.
    QTest::newRow("type with an escape sequence")
            << QStringList{"\x1b[31mwage", "1"} << 2
            << QStringList{"unknown income type '\\x1b[31mwage'"};
    QTest::newRow("option setting the terminal's title")
            << QStringList{"wage", "1", "--\x1b]0;pwned\x07"} << 2
            << QStringList{"unknown option '--\\x1b]0;pwned\\x07'"};
    QTest::newRow("threshold with a tab")
            << QStringList{"wage", "1", "--threshold", "48\t00"} << 2
            << QStringList{"--threshold takes 3500 or 4800, not '48\\t00'"};
    QTest::newRow("months with a line feed")
            << QStringList{"contract", "1", "--months", "1\n2"} << 2
            << QStringList{"--months takes a whole number from 1 to 12, not '1\\n2'"};
    QTest::newRow("year with a carriage return")
            << QStringList{"year", "20\r24", "--wage", "5000"} << 2
            << QStringList{"year takes a year from", ", not '20\\r24'"};
    QTest::newRow("settle's year with DEL")
            << QStringList{"settle", "2024\x7f"} << 2 << QStringList{", not '2024\\x7f'"};
    QTest::newRow("payments, one empty, one clearing the screen")
            << QStringList{"settle", "2024", "--labour", "5000,,\x1b[2J"} << 2
            << QStringList{"--labour takes amounts", "an empty one in '5000,,\\x1b[2J'"};
    QTest::newRow("bonus method, a C1 control")
            << QStringList{"year",    "2024", "--wage",         "5000",
                           "--bonus", "1",    "--bonus-method", QStringLiteral("\u009b31m")}
            << 2 << QStringList{"--bonus-method takes separate or combined, not '\\x9b31m'"};
    QTest::newRow("year --file and a year with a bell")
            << QStringList{"year", "--file", "y.csv", "2024\x07"} << 2
            << QStringList{"year --file takes the year from the file, not '2024\\x07'"};
    QTest::newRow("batch file not there, its name clearing the screen")
            << QStringList{"wage", "--batch", "/nonexistent/\x1b[2J.csv"} << 2
            << QStringList{"cannot open '/nonexistent/\\x1b[2J.csv'"};
    QTest::newRow("year file not there, its name clearing the screen")
            << QStringList{"settle", "--file", "/nonexistent/\x1b[2J.csv"} << 2
            << QStringList{"cannot open '/nonexistent/\\x1b[2J.csv'"};

    // Refusals: the panel's message, which quotes nothing typed.
    QTest::newRow("amount with an escape sequence")
            << QStringList{"wage", "\x1b[31m5000"} << 1 << QStringList{"无效的金额"};
    QTest::newRow("year's wage with an escape sequence")
            << QStringList{"year", "2024", "--wage", "\x1b[31m5000,1,2,3,4,5,6,7,8,9,10,11"} << 1
            << QStringList{"1月 税前工资：无效的金额"};

    // Amounts and sums past what an amount holds (whole cents below 10^15
    // yuan): the field, or the payment, that goes past it.
    const QString tooLarge = QStringLiteral("金额过大（整数部分最多15位）");
    QTest::newRow("two payments, each past an amount")
            << QStringList{"settle", "2024", "--labour", "1e308,1e308"} << 1
            << QStringList{"劳务报酬 第1笔：" + tooLarge, "劳务报酬 第2笔：" + tooLarge};
    const QString sumTooLarge = QStringLiteral("与前面各笔的合计过大，无法计算");
    QTest::newRow("each payment that takes the sum past an amount")
            << QStringList{"settle", "2024",     "--author",
                           "100",    "--labour", "999999999999999,999999999999999"}
            << 1 << QStringList{"劳务报酬 第2笔：" + sumTooLarge, "稿酬 第1笔：" + sumTooLarge};
    QStringList everyMonth;
    for (int month = 1; month <= 12; ++month)
        everyMonth << QStringLiteral("%1月 五险一金：").arg(month) + tooLarge;
    QTest::newRow("insurance past an amount, every month")
            << QStringList{"year", "2024", "--wage", "5000", "--insurance", "1e308"} << 1
            << everyMonth;
    QTest::newRow("one month's wage past an amount")
            << QStringList{"year", "2024", "--wage", "1,2,3,4,5,6,7,8,1e16,10,11,12"} << 1
            << QStringList{"9月 税前工资：" + tooLarge};
}

void TestCliHostile::hostileArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    CheckRun(cli::Start(args, {}, status == 2), status, said);
}

void TestCliHostile::hostileFiles_data()
{
    // `args` names the file {file}; `said` its name as '{path}' (or
    // {path}), standard input when a batch reads the same bytes from a pipe.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("lines"); // of standard output when computed

    const QStringList batch{"wage", "--batch", "{file}"};
    const QString notText = QStringLiteral("'{path}' is not text in UTF-8, UTF-16 or GB18030");
    // Enough rows ahead of the bad byte to have filled the output's buffer.
    const QByteArray ahead = Rows(200000);
    QTest::newRow("UTF-8, then a byte no encoding has")
            << batch << "wages.csv" << ahead + "\xFF\xFE\xFF\n" + Rows(3) << 2
            << QStringList{notText} << 0;
    QTest::newRow("byte-order mark, then bytes that are not UTF-8")
            << batch << "wages.csv" << Bom + ahead + "\xC3(\n" + Rows(3) << 2
            << QStringList{notText} << 0;
    QTest::newRow("UTF-16, a lone surrogate halfway")
            << batch << "wages.csv"
            << Utf16LE(ahead) + QByteArray("\x00\xD8\x31\x00", 4) + Utf16LE(Rows(3)).mid(2) << 2
            << QStringList{notText} << 0;
    QTest::newRow("UTF-16, cut inside a character at the end")
            << batch << "wages.csv" << Utf16LE(ahead) + "\x31" << 2 << QStringList{notText} << 0;
    QStringEncoder gb18030("GB18030");
    QTest::newRow("GB18030, then a byte it does not have")
            << batch << "wages.csv"
            << gb18030.encode(QStringLiteral("税前工资,五险一金\n")) + ahead + "\xFF\n" + Rows(3)
            << 2 << QStringList{notText} << 0;

    // Rows beyond what a batch row holds: refused before any row is written.
    const int cell = int(qinghe::CsvLookBackBytes) - 8; // a quoted cell that is closed
    const QString bounds = QStringLiteral(" (a row of a batch holds at most 16 MiB of text and "
                                          "16384 cells)");
    QTest::newRow("a line longer than 16 MiB")
            << batch << "wages.csv"
            << "5000\n" + QByteArray(qsizetype(qinghe::MaxBatchRowBytes) + 1, 'x') + "\n6000\n"
            << 2 << QStringList{"'{path}', line 2: the row is longer than 16 MiB" + bounds} << 0;
    QByteArray joined;
    while (joined.size() <= qsizetype(qinghe::MaxBatchRowBytes))
        joined += "\"" + QByteArray(cell, 'x') + "\n\",";
    QTest::newRow("lines joined by quoted cells into a row longer than 16 MiB")
            << batch << "wages.csv"
            << "5000\n6000\n" + joined + "\n7000\n"
            << 2 << QStringList{"'{path}', line 3: the row is longer than 16 MiB"} << 0;
    QTest::newRow("a row of more cells than a batch row holds")
            << batch << "wages.csv"
            << "5000\n6000\n1" + QByteArray(qsizetype(qinghe::MaxBatchCells), ',') + "\n"
            << 2 << QStringList{"'{path}', line 3: the row has more than 16384 cells" + bounds}
            << 0;
    QTest::newRow("a row of as many cells as a batch row holds")
            << batch << "wages.csv"
            << "1" + QByteArray(qsizetype(qinghe::MaxBatchCells) - 1, ',') + "\n"
            << 0 << QStringList{} << 3;

    // A quote never closed: the rows after it are still calculated, and the
    // warning names the file as it is echoed.
    QTest::newRow("a quote not closed within 256 KiB, rows after it")
            << batch << "wages.csv"
            << "5000\n\"6000\n" + Rows(200000) << 0
            << QStringList{"qinghe-cli: warning: '{path}', line 2: a quote is not closed within "
                           "256 KiB of text; it and the quotes after it were read as characters"}
            << 200004;
    QTest::newRow("a quote never closed, the file's name clearing the screen")
            << batch << "来稿\x1b[2J.csv" << QByteArray("5000\n\"6000\n7000\n") << 0
            << QStringList{"warning: '{path}', line 2: a quote is never closed"} << 5;

    // A year's file quoting a cell of its own in the refusal.
    QTest::newRow("year file: its name and a cell with controls")
            << QStringList{"year", "--file", "{file}"} << "年\t度.csv"
            << QByteArray("年度,2024\n\x1b[31m,1\n") << 1
            << QStringList{"{path}: 第2行“\\x1b[31m”不是全年工资表的一行"} << 0;
}

void TestCliHostile::hostileFiles()
{
    QFETCH(QStringList, args);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(int, lines);
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const auto check = [&](const QStringList &given, const QString &shown) {
        QStringList expected = said;
        expected.replaceInStrings(QStringLiteral("'{path}'"), shown);
        expected.replaceInStrings(QStringLiteral("{path}"), Escaped(path));
        // What the command line says of the file itself, in English.
        const bool english = status == 2 || said.join(u' ').contains(QStringLiteral("warning"));
        const cli::Run run = cli::Start(given, given.contains("-") ? bytes : QByteArray(), english);
        CheckRun(run, status, expected);
        if (status == 0)
            QCOMPARE(run.out.count('\n'), lines);
    };
    QStringList fromFile = args;
    fromFile.replaceInStrings(QStringLiteral("{file}"), path);
    check(fromFile, QString::fromStdString(echo::Quoted(path.toStdString())));
    if (args.contains("--batch")) {
        // The same bytes through a pipe, which cannot be read twice.
        QStringList fromPipe = args;
        fromPipe.replaceInStrings(QStringLiteral("{file}"), QStringLiteral("-"));
        check(fromPipe, QStringLiteral("standard input"));
    }
}

void TestCliHostile::userTextInMessages_data()
{
    QTest::addColumn<QString>("code"); // the language, given by --language
    QTest::addColumn<QString>("given");

    const std::pair<const char *, QString> texts[] = {
            {"a placeholder", QStringLiteral("%1")},
            {"two", QStringLiteral("%2%1")},
            {"a percent sign twice", QStringLiteral("%%")},
            {"quotes", QStringLiteral("'\"'")},
            {"a pattern's words", QStringLiteral("年终奖（含在%1）")},
            {"a caption the catalogue has", QStringLiteral("税率")},
            {"a line break", QStringLiteral("a\nb%1")},
    };
    for (const QString &code : languages::Codes()) {
        for (const auto &[name, text] : texts)
            QTest::addRow("%s, %s", code.toUtf8().constData(), name) << code << text;
    }
}

// A user's text in a message comes back whole and once, as given (escaped),
// in every language: never read for placeholders nor translated. The rest
// of the message has no other language's characters; the message is the
// one a plain text gets, that text's place taken; that one is this
// language's own, said by no other; and a refusal is its words in the
// language.
void TestCliHostile::userTextInMessages()
{
    QFETCH(QString, code);
    QFETCH(QString, given);
    const QString quoted = u'\'' + Escaped(given) + u'\'';
    const QString plain = QStringLiteral("X");
    const auto runs = [](const QString &text) {
        return QList<std::pair<QStringList, int>>{
                {{"wage", "1", "--threshold", text}, 2},
                {{text, "1"}, 2},
                {{"year", text, "--wage", "1"}, 2},
                {{"payroll", "--year", "2024", "--kind", text, "-"}, 2},
                {{"residence", "2024", text, "2024-02-01"}, 1},
        };
    };
    const auto said = [](const QString &language, const QStringList &args, int status) {
        const cli::Run run = cli::Start(QStringList{"--language", language} + args);
        [&] {
            QCOMPARE(run.status, status);
            QVERIFY2(ControlAt(run.err) < 0, run.err.constData());
        }();
        return QString::fromUtf8(run.err);
    };
    const auto hostile = runs(given);
    const auto plainRuns = runs(plain);
    for (qsizetype k = 0; k < hostile.size(); ++k) {
        const auto &[args, status] = hostile[k];
        const QString err = said(code, args, status);
        QVERIFY2(err.count(quoted) == 1, qPrintable(err));
        QCOMPARE(err.count(u'\n'), 1);
        const QString foreign = languages::ForeignCharacters(code, QString(err).remove(quoted));
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign + QStringLiteral(" in ") + err));
        const QString asPlain = said(code, plainRuns[k].first, status);
        QCOMPARE(asPlain.count(QStringLiteral("'X'")), 1);
        QCOMPARE(err, QString(asPlain).replace(QStringLiteral("'X'"), quoted));
        for (const QString &other : languages::Codes()) {
            if (other != code)
                QVERIFY2(said(other, plainRuns[k].first, status) != asPlain, qPrintable(other));
        }
    }
    const QString refusal
            = languages::Said(code,
                              languages::Words("Cli", "第%1次行程：%2不是日期，请按YYYY-MM-DD填写",
                                               {std::string("1"), languages::Users(quoted)}));
    QCOMPARE(said(code, hostile.back().first, 1), refusal + u'\n');
}

void TestCliHostile::userCellsInMessages_data()
{
    QTest::addColumn<QString>("code");     // the language, given by --language
    QTest::addColumn<QStringList>("args"); // {file} for the file
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("cells"); // the user's in the message, the hostile one first
    QTest::addColumn<languages::Text>("message");
    QTest::addColumn<bool>("inTable"); // the row's message, in the table's Chinese; else refused

    using languages::Users;
    using languages::Words;
    const QStringList year{"year", "--file", "{file}"};
    const QStringList payroll{"payroll", "--year", "2024", "{file}"};
    const QString residence = QStringLiteral("%1”不是居民个人或非居民个人，第1行“");
    const QString lines = QStringLiteral("第%1行\n第%%行");
    const QString caption = QStringLiteral("工号（A”和“B）");
    const QString month = QStringLiteral("13”不是1至12月中的一个月；x“");
    for (const QString &code : languages::Codes()) {
        const QByteArray in = code.toUtf8();
        QTest::addRow("%s, a year's residence that reads as a refusal", in.constData())
                << code << year << "年度,2024,居民身份," + residence.toUtf8() + "\n1月,10000\n"
                << QStringList{residence}
                << languages::YearLineRefused(1, "%1不是居民个人或非居民个人", residence) << false;
        QTest::addRow("%s, a year's row named across lines with %%1 and %%%%", in.constData())
                << code << year << "年度,2024\n\"" + lines.toUtf8() + "\",5000\n"
                << QStringList{lines}
                << languages::YearLineRefused(2, "%1不是全年工资表的一行", lines) << false;
        QTest::addRow("%s, a payroll's caption beside the one it repeats", in.constData())
                << code << payroll << caption.toUtf8() + ",工号,月份,本期收入\nE1,E1,1,10000\n"
                << QStringList{caption, QStringLiteral("工号")}
                << Words("Payroll", "表头“%1”和“%2”都是“%3”，请只留一列",
                         {Users(caption), Users(QStringLiteral("工号")), Words("Payroll", "工号")})
                << false;
        QTest::addRow("%s, a payroll's month that reads as a refusal", in.constData())
                << code << payroll << "工号,月份,本期收入\nE1," + month.toUtf8() + ",10000\n"
                << QStringList{month}
                << Words("Payroll", "月份“%1”不是1至12月中的一个月", {Users(month)}) << true;
    }
}

// A cell of a file, or a table's caption, in a message comes back whole and
// once in every language: in the refusal, the language's words around it
// and nothing of another language's; in the table, the row's message in
// its Chinese, the same in every language.
void TestCliHostile::userCellsInMessages()
{
    QFETCH(QString, code);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, cells);
    QFETCH(languages::Text, message);
    QFETCH(bool, inTable);
    const QString path = folder.filePath(QStringLiteral("cells.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    args.replaceInStrings(QStringLiteral("{file}"), path);
    const cli::Run run = cli::Start(QStringList{"--language", code} + args);
    QVERIFY2(ControlAt(run.err) < 0, run.err.constData());
    if (inTable) {
        const QString table = QString::fromUtf8(run.out);
        const QString chinese = QString::fromStdString(message.Chinese());
        QVERIFY2(table.count(chinese) == 1, qPrintable(table));
        QCOMPARE(chinese.count(cells.front()), 1);
        QCOMPARE(run.out, cli::Start(QStringList{"--language", "zh_CN"} + args).out);
        return;
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    const QString said = Escaped(languages::Said(code, message));
    QVERIFY2(err.count(said) == 1, qPrintable(err));
    QVERIFY2(err.count(Escaped(cells.front())) == 1, qPrintable(err));
    QString words = err;
    for (const QString &cell : cells)
        words.remove(Escaped(cell));
    const QString foreign = languages::ForeignCharacters(code, words);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign + QStringLiteral(" in ") + err));
}

QTEST_MAIN(TestCliHostile)
#include "tst_clihostile.moc"
