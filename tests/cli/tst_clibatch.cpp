// qinghe-cli --batch against the batch window: for the same file (or the same
// bytes on standard input) the command line writes byte for byte what the
// window saves after opening it: its encodings, separators, header row,
// totals row and blank lines at the end, bad rows, and tables long enough to
// be read in many pieces.

#include "CliRun.h"
#include "batch/TypeBatchModel.h"
#include "widgets/TableFile.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace qinghe;

namespace {

QByteArray Encoded(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

QByteArray Gb18030(const QString &text)
{
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// A long table: Chinese, quoted line breaks and refused rows throughout, so
// that the pieces it is read in end inside characters and fields.
QString LongTable(int rows)
{
    QString text = QStringLiteral("税前工资,五险一金,姓名\n");
    for (int r = 0; r < rows; ++r) {
        if (r % 97 == 0)
            text += QStringLiteral("\"%1\",\"多\n行\",张三\n").arg(r);
        else if (r % 89 == 0)
            text += QStringLiteral("工资,,\n");
        else
            text += QStringLiteral("%1.%2,%3,李四%4\n")
                            .arg(3000 + r * 7)
                            .arg(r % 100)
                            .arg(r % 1500)
                            .arg(r);
    }
    return text + QStringLiteral("合计,,\n\n");
}

} // namespace

class TestCliBatch : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatTheWindowSaves_data();
    void writesWhatTheWindowSaves();
    void inputThatIsNotText_data();
    void inputThatIsNotText();
};

void TestCliBatch::writesWhatTheWindowSaves_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("bytes");

    const QString table = QStringLiteral("税前工资,五险一金\r\n"
                                         "10000,1000\r\n"
                                         " 8000 ,\r\n"
                                         "abc,0\r\n"
                                         ",\r\n"
                                         "1e4,-1\r\n"
                                         "007000,500\r\n"
                                         "合计,,1290.00\r\n"
                                         "\r\n"
                                         "\r\n");
    QTest::newRow("UTF-8, header, totals, blank lines")
            << "wage" << QStringList{} << table.toUtf8();
    QTest::newRow("UTF-8 with byte-order mark, threshold 4800")
            << "wage" << QStringList{"--threshold", "4800"}
            << Encoded(table, QStringConverter::Utf8);
    QTest::newRow("GB18030") << "wage" << QStringList{} << Gb18030(table);
    QTest::newRow("UTF-16LE, tabs")
            << "wage" << QStringList{}
            << Encoded(QString(table).replace(u',', u'\t'), QStringConverter::Utf16LE);
    QTest::newRow("UTF-16BE, semicolons")
            << "wage" << QStringList{}
            << Encoded(QString(table).replace(u',', u';'), QStringConverter::Utf16BE);
    QTest::newRow("no header, CR line ends, no last line break")
            << "labour" << QStringList{} << QByteArray("500\r800.01\r4000\r-3\r20000");
    QTest::newRow("blank line before the totals row stays")
            << "bonus" << QStringList{} << QByteArray("36000\n\n合计\n\n");
    QTest::newRow("totals row not at the end is a row")
            << "bonus" << QStringList{} << QByteArray("合计\n36000\n");
    QTest::newRow("quoted fields, extra cells")
            << "wage-bonus" << QStringList{"--threshold", "4800"}
            << QByteArray("\"年终奖金\",\"税前工资\",\"五险一金\",\"备注\"\n"
                          "\"36,000\",8000,1000,x\n"
                          "36000,\"8000\",\"\",\"a\"\"b\nc\"\n"
                          "18001,3000,,,\n");
    QTest::newRow("contract, 6 months")
            << "contract" << QStringList{"--months", "6"} << QByteArray("50000\n0\n1e308\n");
    QTest::newRow("sum too large to show")
            << "interest" << QStringList{} << QByteArray("1e307\n1.7e308\n1.7e308\n");
    QTest::newRow("only a header") << "wage" << QStringList{} << QByteArray("税前工资,五险一金\n");
    QTest::newRow("only a totals row") << "wage" << QStringList{} << QByteArray("合计,,\n");
    QTest::newRow("empty") << "author" << QStringList{} << QByteArray();
    QTest::newRow("long, UTF-8") << "wage" << QStringList{} << LongTable(20000).toUtf8();
    QTest::newRow("long, GB18030") << "wage" << QStringList{} << Gb18030(LongTable(20000));
    QTest::newRow("long, UTF-16LE")
            << "wage" << QStringList{} << Encoded(LongTable(20000), QStringConverter::Utf16LE);
}

void TestCliBatch::writesWhatTheWindowSaves()
{
    QFETCH(QString, type);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, bytes);
    const IncomeType *incomeType = FindIncomeType(type.toStdString());
    QVERIFY(incomeType);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("table.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    // The window: the file opened, its amount rows computed, the table saved.
    const TableFileResult opened = ReadTableFile(path, ".");
    QCOMPARE(opened.error, QString());
    TypeBatchModel model;
    model.SetDecimalSeparator(".");
    model.SetKind(incomeType->kind);
    if (const qsizetype at = options.indexOf("--threshold"); at >= 0)
        model.SetThreshold(options[at + 1].toDouble());
    if (const qsizetype at = options.indexOf("--months"); at >= 0)
        model.SetMonths(options[at + 1].toInt());
    model.SetInput(BatchInputRows(opened.rows).rows);
    QTRY_VERIFY_WITH_TIMEOUT(!model.IsBusy(), 60000);
    const std::string saved = std::string(Utf8Bom) + WriteCsv(model.TableTexts(), ',', "\r\n");

    const cli::Run fromFile = cli::Start(QStringList{type, "--batch", path} + options);
    QCOMPARE(fromFile.err, QByteArray());
    QCOMPARE(fromFile.status, 0);
    QCOMPARE(fromFile.out.toStdString(), saved);
    // Standard input through a pipe, which cannot be read twice.
    const cli::Run fromPipe = cli::Start(QStringList{type, "--batch", "-"} + options, bytes);
    QCOMPARE(fromPipe.status, 0);
    QCOMPARE(fromPipe.out.toStdString(), saved);
}

void TestCliBatch::inputThatIsNotText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not GB18030 either") << QByteArray("10000\n\xFF\xFF\n");
    QTest::newRow("UTF-16 cut in a character") << QByteArray("\xFF\xFE\x31\x00\x32", 5);
}

void TestCliBatch::inputThatIsNotText()
{
    QFETCH(QByteArray, bytes);
    const cli::Run run = cli::StartEnglish({"wage", "--batch", "-"}, bytes);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("is not text"), run.err.constData());
}

QTEST_MAIN(TestCliBatch)
#include "tst_clibatch.moc"
