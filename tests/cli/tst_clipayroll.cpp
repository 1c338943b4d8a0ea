// qinghe-cli payroll: its exit statuses and messages, and its CSV against the
// core's payroll stream for the same table, from a file or a pipe, in each
// encoding a table comes in, long and out of order.

#include "CliRun.h"
#include "core/payroll/PayrollStream.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace qinghe;

namespace {

QByteArray Encoded(const QString &text, const char *encoding, bool mark)
{
    QStringEncoder encoder(
            encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// The table as the core writes it, read whole.
QByteArray CoreTable(const QString &text, int year, PayrollKind kind)
{
    PayrollSettings settings;
    settings.year = year;
    settings.kind = kind;
    PayrollStream stream(settings);
    const std::string utf8 = text.toStdString();
    stream.Plan(utf8);
    stream.FinishPlan();
    std::string out;
    stream.Feed(utf8, out);
    stream.Finish(out);
    return QByteArray::fromStdString(out);
}

// A register of `employees` × 12 months, the months of each employee in
// an order of their own and the employees interleaved.
QString LongRegister(int employees)
{
    QString text = QStringLiteral("工号,姓名,月份,本期收入,五险一金,专项附加扣除\n");
    for (int m = 0; m < 12; ++m) {
        for (int e = 0; e < employees; ++e) {
            const int month = 1 + (m * 5 + e) % 12;
            text += QStringLiteral("E%1,员工%1,%2,%3.%4,%5,%6\n")
                            .arg(e)
                            .arg(month)
                            .arg(5000 + (e * 7919 + month * 131) % 60000)
                            .arg(e % 100, 2, 10, QChar(u'0'))
                            .arg(e % 3000)
                            .arg(e % 4 ? "" : "3000");
        }
    }
    return text;
}

} // namespace

class TestCliPayroll : public QObject
{
    Q_OBJECT

private slots:
    void exitStatus_data();
    void exitStatus();
    void writesWhatTheCoreWrites_data();
    void writesWhatTheCoreWrites();
};

void TestCliPayroll::exitStatus_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input"); // standard input
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error
    QTest::addColumn<bool>("written"); // anything on standard output

    const QByteArray good = "工号,月份,本期收入\nA,1,10000\n";
    QTest::newRow("calculated") << QStringList{"payroll", "--year", "2024", "-"} << good << 0 << ""
                                << true;
    QTest::newRow("a refused row is a row, counted on standard error")
            << QStringList{"payroll", "--year=2024", "-"}
            << QByteArray("工号,月份,本期收入\nA,1,x\nB,1,10000\n") << 0
            << "qinghe-cli: note: 1 of 2 rows refused" << true;
    QTest::newRow("no year") << QStringList{"payroll", "-"} << good << 2
                             << "qinghe-cli: payroll needs --year" << false;
    QTest::newRow("a year before the law's first")
            << QStringList{"payroll", "--year", "2005", "-"} << good << 2
            << "--year takes a year from 2006 to" << false;
    QTest::newRow("an unknown kind")
            << QStringList{"payroll", "--year", "2024", "--kind", "weekly", "-"} << good << 2
            << "--kind takes one of register, labour, author, royalty, bonus, not 'weekly'"
            << false;
    QTest::newRow("no table") << QStringList{"payroll", "--year", "2024"} << good << 2
                              << "payroll needs a table file, or - for standard input" << false;
    QTest::newRow("two tables") << QStringList{"payroll", "--year", "2024", "a", "b"} << good << 2
                                << "payroll takes one table file, not 2" << false;
    QTest::newRow("no JSON") << QStringList{"payroll", "--year", "2024", "--json", "-"} << good << 2
                             << "unknown option '--json' for payroll" << false;
    QTest::newRow("a file that is not there")
            << QStringList{"payroll", "--year", "2024", "/nonexistent/table.csv"} << good << 2
            << "cannot open '/nonexistent/table.csv'" << false;
    QTest::newRow("a header without months: refused, nothing written")
            << QStringList{"payroll", "--year", "2024", "-"}
            << QByteArray("工号,本期收入\nA,10000\n") << 1
            << "qinghe-cli: 标准输入：表头须有“月份”一列" << false;
    QTest::newRow("an empty table") << QStringList{"payroll", "--year", "2024", "-"} << QByteArray()
                                    << 1 << "表格为空" << false;
    QTest::newRow("bytes that are no text")
            << QStringList{"payroll", "--year", "2024", "-"} << QByteArray("\xEF\xBB\xBF工号\xFF\n")
            << 2 << "is not text in UTF-8" << false;
}

void TestCliPayroll::exitStatus()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(bool, written);
    const cli::Run run
            = cli::Start(args, input, status == 2 || said.startsWith("qinghe-cli: note"));
    QCOMPARE(run.status, status);
    QVERIFY2(said.isEmpty() ? run.err.isEmpty() : QString::fromUtf8(run.err).contains(said),
             run.err.constData());
    QCOMPARE(!run.out.isEmpty(), written);
}

void TestCliPayroll::writesWhatTheCoreWrites_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("piped");

    const QString table = QStringLiteral(
            "工号,姓名,月份,应发工资,社保公积金,专项附加扣除,本年首次取得工资,备注\r\n"
            "E2,\"王, 五\",3,\"12,000.00\",1200,,,\r\n"
            "E1,张三,1,20000,2200,3000,,=1+1\r\n"
            "E1,张三,2,abc,2200,3000,,\r\n"
            "E2,\"王, 五\",2,12000,1200,,是,\"多\n行\"\r\n"
            "E1,张三,3,20000,2200,3000,,\r\n"
            "合计,,,,,,,\r\n");
    QTest::newRow("UTF-8 file") << 2024 << "register" << table << "UTF-8" << false << false;
    QTest::newRow("UTF-8 with mark, piped")
            << 2024 << "register" << table << "UTF-8" << true << true;
    QTest::newRow("GB18030 file") << 2024 << "register" << table << "GB18030" << false << false;
    QTest::newRow("GB18030 piped") << 2024 << "register" << table << "GB18030" << false << true;
    QString tabs = table;
    tabs.replace(u',', u'\t');
    tabs.replace(QStringLiteral("12\t000.00"), QStringLiteral("12000.00"));
    QTest::newRow("UTF-16LE, tabs") << 2020 << "register" << tabs << "UTF-16LE" << true << false;
    QTest::newRow("a year before 2019")
            << 2015 << "register"
            << QStringLiteral(
                       "工号,月份,本期收入,五险一金,人员类型\nA,2,8000,800,外籍\nA,1,8000,800,\n")
            << "UTF-8" << false << false;
    QTest::newRow("labour payments")
            << 2024 << "labour"
            << QStringLiteral("姓名,证件号码,劳务报酬\n甲,1,3000\n乙,2,30000\n甲,1,0\n") << "UTF-8"
            << false << true;
    QTest::newRow("bonuses of 2018")
            << 2018 << "bonus"
            << QStringLiteral(
                       "工号,月份,年终奖,当月工资\nA,2,36001,8000\nB,12,5000,3000\nA,3,1,1\n")
            << "UTF-8" << false << false;
    QTest::newRow("long, out of order, piped")
            << 2024 << "register" << LongRegister(700) << "UTF-8" << false << true;
    QTest::newRow("long, out of order, GB18030 file")
            << 2024 << "register" << LongRegister(700) << "GB18030" << false << false;
}

void TestCliPayroll::writesWhatTheCoreWrites()
{
    QFETCH(int, year);
    QFETCH(QString, kind);
    QFETCH(QString, table);
    QFETCH(QString, encoding);
    QFETCH(bool, mark);
    QFETCH(bool, piped);
    const QByteArray bytes = Encoded(table, encoding.toLatin1().constData(), mark);
    QStringList args{"payroll", "--year", QString::number(year), "--kind", kind};
    cli::Run run;
    QTemporaryDir dir;
    if (piped) {
        run = cli::Start(args << "-", bytes);
    } else {
        QFile file(dir.filePath("table.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        run = cli::Start(args << file.fileName());
    }
    QCOMPARE(run.status, 0);
    const QByteArray expected = CoreTable(table, year, *PayrollKindOfWord(kind.toStdString()));
    QCOMPARE(run.out.size(), expected.size());
    QVERIFY(run.out == expected);
}

QTEST_GUILESS_MAIN(TestCliPayroll)
#include "tst_clipayroll.moc"
