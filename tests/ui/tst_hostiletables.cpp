// Tables from strangers, each opened in the batch window through its buttons
// and given to qinghe-cli --batch: formula-like cells, cells split at a
// comma, a quote never closed, a wrong encoding behind a byte-order mark, odd
// line breaks and a very long cell. Nothing runs in a spreadsheet, nothing
// disappears, and a table saved by the window reads back the same.

#include "../cli/CliRun.h"
#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/batch/CsvText.h"
#include "widgets/TableFile.h"

#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace fixture;

namespace {

const QByteArray Bom("\xEF\xBB\xBF");
const QString BadRowNote = QStringLiteral("（金额中有逗号时请加引号）");

QList<QStringList> Shown(const QAbstractItemModel *model)
{
    QList<QStringList> table;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data(Qt::EditRole).toString();
        table << cells;
    }
    return table;
}

// The cells of a saved CSV that a spreadsheet would run as a formula.
QStringList FormulaCells(const QByteArray &saved, char separator)
{
    QStringList found;
    const std::string text = saved.mid(Bom.size()).toStdString();
    // Split without taking the guarding apostrophes off, as a spreadsheet reads it.
    std::string cell;
    bool quoted = false;
    const auto end = [&] {
        if (!cell.empty() && std::string("=+-@\t\r").find(cell.front()) != std::string::npos
            && qinghe::LooksLikeFormula(cell))
            found << QString::fromStdString(cell);
        cell.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && (c == separator || c == '\n')) {
            end();
        } else if (!quoted && c == '\r') {
            continue;
        } else {
            cell += c;
        }
    }
    end();
    return found;
}

} // namespace

class TestHostileTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void strangeTables_data();
    void strangeTables();
    void failedPdfLeavesTheOldFile();

private:
    QTemporaryDir folder;
    bool dialogAnswered = false;
    int savedFiles = 0;
};

void TestHostileTables::initTestCase()
{
    QVERIFY(folder.isValid());
}

void TestHostileTables::strangeTables_data()
{
    QTest::addColumn<QString>("type");    // the command line's name
    QTest::addColumn<QString>("decimal"); // the window's decimal separator
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("info");          // what the window says; "*" for any refusal
    QTest::addColumn<QStringList>("rows");      // the saved rows after the captions, totals last
    QTest::addColumn<bool>("cli");              // the command line reads it as the window does
    QTest::addColumn<QByteArray>("cliWarning"); // on standard error; exit 2 when "not text"

    const QString invalid = QStringLiteral("无效的金额，请重新输入");
    QTest::newRow("formula cells")
            << "wage"
            << "."
            << QByteArray("=1+1\t100\n=HYPERLINK(\"http://x\",\"y\")\t0\n5000\t=1+1\n@SUM(A1)\t1\n"
                          "\"\t=2+2\"\t-5\n+x\t\n")
            << QString()
            << QStringList{"'=1+1,100,,,,,," + invalid,
                           "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",0,,,,,," + invalid,
                           "5000,'=1+1,,,,,," + invalid,
                           "'@SUM(A1),1,,,,,," + invalid,
                           "'=2+2,-5,,,,,," + invalid,
                           "'+x,,,,,,," + invalid,
                           "合计,,,,,0.00,0.00,6 行金额有误，未计入合计"}
            << true << QByteArray();
    QTest::newRow("12,000 on a one-amount type")
            << "bonus"
            << "." << QByteArray("12,000\n24000\n") << QString()
            << QStringList{"12,,,,,,单元格“000”未读取：此类收入每行只有 1 个金额" + BadRowNote
                                   + ",000",
                           "24000,2000.00,10%,105.00,2295.00,21705.00,",
                           "合计,,,,2295.00,21705.00,1 行金额有误，未计入合计"}
            << true << QByteArray();
    QTest::newRow("decimal comma, comma-separated: refused")
            << "wage"
            << "," << QByteArray("5000,50\n6000,100\n") << QStringLiteral("*") << QStringList{}
            << false << QByteArray();
    QTest::newRow("decimal comma, semicolons")
            << "wage"
            << "," << QByteArray("5000,50;100\n") << QString()
            << QStringList{"5000,50;100;1400,50;3%;0,00;42,02;4858,48;", "合计;;;;;42,02;4858,48;"}
            << false << QByteArray();
    QTest::newRow("decimal comma, quoted amounts")
            << "bonus"
            << "," << QByteArray("\"24000,50\",\n") << QString()
            << QStringList{"24000,50;2000,04;10%;105,00;2295,05;21705,45;",
                           "合计;;;;2295,05;21705,45;"}
            << false << QByteArray();
    QTest::newRow("unclosed quote swallows nothing")
            << "bonus"
            << "." << QByteArray("5000\n\"6000\n7000\n8000\n9000\n")
            << QStringLiteral("第 2 行的引号没有配对，已按普通字符读取，其后各行照常计算。")
            << QStringList{"5000,416.67,3%,0.00,150.00,4850.00,",
                           "\"\"\"6000\",,,,,," + invalid,
                           "7000,583.33,3%,0.00,210.00,6790.00,",
                           "8000,666.67,3%,0.00,240.00,7760.00,",
                           "9000,750.00,3%,0.00,270.00,8730.00,",
                           "合计,,,,870.00,28130.00,1 行金额有误，未计入合计"}
            << true << QByteArray("line 2: a quote is never closed");
    QTest::newRow("byte-order mark, then GB18030")
            << "wage"
            << "." << Bom + Gb18030(QStringLiteral("税前工资\n5000\n")) << QStringLiteral("*")
            << QStringList{} << true << QByteArray("is not text");
    QTest::newRow("odd line breaks are one")
            << "bonus"
            << "." << QByteArray("5000\n\r6000\r\r\n7000\n\r") << QString()
            << QStringList{"5000,416.67,3%,0.00,150.00,4850.00,",
                           "6000,500.00,3%,0.00,180.00,5820.00,",
                           "7000,583.33,3%,0.00,210.00,6790.00,", "合计,,,,540.00,17460.00,"}
            << true << QByteArray();
    const QByteArray longCell(qsizetype{10} * 1024 * 1024, 'x');
    QTest::newRow("10 MB cell") << "bonus"
                                << "." << QByteArray("5000\n") + longCell + "\n"
                                << QString()
                                << QStringList{"5000,416.67,3%,0.00,150.00,4850.00,",
                                               QString::fromLatin1(longCell) + ",,,,,," + invalid,
                                               "合计,,,,150.00,4850.00,1 行金额有误，未计入合计"}
                                << true << QByteArray();
}

void TestHostileTables::strangeTables()
{
    QFETCH(QString, type);
    QFETCH(QString, decimal);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, info);
    QFETCH(QStringList, rows);
    QFETCH(bool, cli);
    QFETCH(QByteArray, cliWarning);
    const qinghe::IncomeType *incomeType = qinghe::FindIncomeType(type.toStdString());
    QVERIFY(incomeType);
    const QString path = folder.filePath(QStringLiteral("来稿.csv"));
    QVERIFY(WriteBytes(path, bytes));

    // The window, as a person opens the file and saves the table.
    TFrmBatch window;
    window.SetDecimalSeparator(decimal);
    QVERIFY(ShowActive(&window));
    Choice(&window, "CmbType")->setCurrentText(QString::fromUtf8(incomeType->name.text));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(&window, "BtnOpen");
    QVERIFY(dialogAnswered);
    QTRY_VERIFY_WITH_TIMEOUT(!window.Model()->IsBusy(), 60000);
    const QString said = Label(&window, "TxtInfo")->text();
    if (info == QStringLiteral("*")) {
        QVERIFY2(said.startsWith(QStringLiteral("文件“来稿.csv”")), qPrintable(said));
        QCOMPARE(window.Model()->BatchRows(), 0); // nothing read
    } else {
        QCOMPARE(said, info);
    }
    // A long cell is shown shortened, and whole where it is copied or saved.
    auto *grid = Child<QTableView>(&window, "GridBatch");
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QModelIndex cell = grid->model()->index(r, 0);
        QCOMPARE_LE(cell.data().toString().size(), 201);
        if (cell.data(Qt::EditRole).toString().size() > 201) {
            QVERIFY(cell.data().toString().endsWith(QStringLiteral("…")));
            QCOMPARE_LE(cell.data(Qt::ToolTipRole).toString().size(), 4001);
        }
    }
    QByteArray saved;
    if (!rows.isEmpty()) {
        const QString savedPath
                = folder.filePath(QStringLiteral("结果%1.csv").arg(++savedFiles)); // each new
        AnswerFileDialog(this, savedPath, &dialogAnswered);
        Click(&window, "BtnSave");
        QVERIFY(dialogAnswered);
        saved = ReadBytes(savedPath);
        const char separator = SavedSeparator(decimal);
        const QList<QByteArray> lines = saved.split('\n');
        QCOMPARE(lines.size(), rows.size() + 2); // captions, rows, nothing after the last break
        for (qsizetype k = 0; k < rows.size(); ++k)
            QCOMPARE(QString::fromUtf8(lines[k + 1].chopped(1)), rows[k]);
        QCOMPARE(FormulaCells(saved, separator), QStringList());

        // Read back, it is the same table.
        const QList<QStringList> before = Shown(grid->model());
        AnswerFileDialog(this, savedPath, &dialogAnswered);
        Click(&window, "BtnOpen");
        QTRY_VERIFY_WITH_TIMEOUT(!window.Model()->IsBusy(), 60000);
        QCOMPARE(Label(&window, "TxtInfo")->text(), QString());
        QCOMPARE(Shown(grid->model()), before);
    }

    // The command line, on the same file.
    if (!cli)
        return;
    const cli::Run run = cli::StartEnglish({type, "--batch", path}); // its warnings in English
    if (cliWarning.contains("not text")) {
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(cliWarning), run.err.constData());
        return;
    }
    QCOMPARE(run.status, 0);
    if (cliWarning.isEmpty())
        QCOMPARE(run.err, QByteArray());
    else
        QVERIFY2(run.err.contains(cliWarning), run.err.constData());
    QCOMPARE(run.out, saved);
}

void TestHostileTables::failedPdfLeavesTheOldFile()
{
    QTemporaryDir pdfFolder;
    QVERIFY(pdfFolder.isValid());
    const QString path = pdfFolder.filePath(QStringLiteral("表.pdf"));
    QVERIFY(WriteBytes(path, "%PDF old"));
    // The making fails after writing part of a file: the old one stays whole.
    const QString message = WriteFileThrough(
            path, [](const QString &made) { return WriteBytes(made, "%PDF half") && false; });
    QCOMPARE(message, expected::CannotSave(QStringLiteral("表.pdf"), expected::MadeNotWhole));
    QCOMPARE(ReadBytes(path), QByteArray("%PDF old"));
    QVERIFY(WriteFileThrough(path, [](const QString &made) {
                return WriteBytes(made, "%PDF new");
            }).isEmpty());
    QCOMPARE(ReadBytes(path), QByteArray("%PDF new"));
    QCOMPARE(QDir(pdfFolder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

QTEST_MAIN(TestHostileTables)
#include "tst_hostiletables.moc"
