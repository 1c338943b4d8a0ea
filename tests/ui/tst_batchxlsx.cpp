// The batch window's table saved as an Excel workbook (.xlsx): read back by
// a real reader (openpyxl, through read_xlsx.py), it holds the rows the CSV
// holds, amounts as numbers equal to the CSV's figures, the employee's keys
// as their texts, the header frozen and the columns wide enough. The type of
// file follows the dialog's choice or the suffix typed; a save that fails
// leaves the old file as it was and says why.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "PayrollRows.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/batch/CsvText.h"
#include "core/payroll/Register.h"
#include "core/rules/IncomeTypes.h"
#include "panels/NumberText.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

#include <unistd.h>

using namespace expected;
using namespace fixture;
using payroll::KindRow;

namespace {

// A panel's type in place of a payroll kind.
constexpr int PanelType = -1;

// The width a sheet needs for `text`: two for a CJK or full-width character.
int NeededWidth(const QString &text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

// A workbook as read_xlsx.py prints it.
struct Workbook {
    QString freeze;
    QJsonArray widths;
    QJsonArray bold;
    QJsonArray rows;
    QString error; ///< why it could not be read
};

// The python3 that reads workbooks: the one the build found with openpyxl, or any.
QString Python()
{
    const QString found = QStringLiteral(QINGHE_XLSX_PYTHON);
    return found.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("python3")) : found;
}

Workbook ReadWorkbook(const QString &path)
{
    Workbook book;
    QProcess reader;
    reader.start(Python(), {QStringLiteral(QINGHE_READ_XLSX), path});
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0) {
        book.error = QString::fromUtf8(reader.readAllStandardError());
        return book;
    }
    const QJsonObject read = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    book.freeze = read.value(QStringLiteral("freeze")).toString();
    book.widths = read.value(QStringLiteral("widths")).toArray();
    book.bold = read.value(QStringLiteral("bold")).toArray();
    book.rows = read.value(QStringLiteral("rows")).toArray();
    return book;
}

QJsonObject CellAt(const Workbook &book, qsizetype row, qsizetype column)
{
    return book.rows.at(row).toArray().at(column).toObject();
}

// A cell's text as the CSV would hold it: a text as it is, a number empty.
QString TextOf(const QJsonObject &cell)
{
    return cell.value(QStringLiteral("s")).toString();
}

bool IsNumber(const QJsonObject &cell)
{
    return cell.contains(QStringLiteral("n"));
}

// The cents of an amount's text; nothing when it is none.
std::optional<qinghe::Cents> CentsOf(const QString &text, const QString &group,
                                     const QString &decimal = QStringLiteral("."))
{
    const qinghe::CentsReading read = qinghe::ParseGroupedCents(
            text.toStdString(), group.toStdString(), decimal.toStdString());
    if (read.outcome != qinghe::CentsReading::Read)
        return std::nullopt;
    return read.cents;
}

// A register interleaved over 2024: 工号 "007" with a leading zero, a 证件号码
// of eighteen digits, an amount with a thousands separator, a remark that
// looks like a formula, one with a control character and a text that is a
// workbook's escape of a character, and 008's March refused (its income is
// no amount).
const QByteArray Register2024
        = QByteArrayLiteral("工号,姓名,证件号码,月份,本期收入,五险一金,专项附加扣除,备注\n"
                            "007,张三,110101199001011234,1,\"20,000.50\",2000,1000,=1+1\n"
                            "008,李四,110101199202022345,1,12000,1200,0,_x0041_ \x01_x\n"
                            "007,张三,110101199001011234,2,20000,2000,1000,\n"
                            "008,李四,110101199202022345,2,一万,1200,0,\n"
                            "007,张三,110101199001011234,3,35000,2000,1000,\n");

} // namespace

class TestBatchXlsx : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void workbookHoldsTheCsvTable_data();
    void workbookHoldsTheCsvTable();
    void typeFollowsTheDialogAndTheSuffix();
    void failedSaveLeavesWhatWasThere_data();
    void failedSaveLeavesWhatWasThere();

private:
    QAbstractItemModel *model() const { return window->Model(); }
    void open(int kind, int year, const QByteArray &bytes);
    // Answers the next save dialog: `before` sets it up as a person would,
    // then `path` is chosen.
    void answerSave(const QString &path, const std::function<void(QFileDialog *)> &before = {});
    void save(const QString &path, const std::function<void(QFileDialog *)> &before = {});

    std::unique_ptr<TFrmBatch> window;
    QTemporaryDir folder;
    bool dialogAnswered = false;
};

void TestBatchXlsx::init()
{
    QVERIFY(folder.isValid());
    window = std::make_unique<TFrmBatch>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
}

void TestBatchXlsx::cleanup()
{
    window.reset();
}

void TestBatchXlsx::open(int kind, int year, const QByteArray &bytes)
{
    if (kind == PanelType) {
        Choice(window.get(), "CmbType")->setCurrentText(QStringLiteral("劳务报酬所得"));
    } else {
        Choice(window.get(), "CmbBatchYear")->setCurrentText(QStringLiteral("%1年").arg(year));
        Choice(window.get(), "CmbBatchKind")
                ->setCurrentIndex(KindRow(static_cast<qinghe::PayrollKind>(kind)));
    }
    const QString path = folder.filePath(QStringLiteral("输入.csv"));
    QVERIFY(WriteBytes(path, bytes));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnOpen");
    QVERIFY(dialogAnswered);
    QTRY_VERIFY(!window->Model()->IsBusy());
    QVERIFY(window->Model()->BatchRows() > 0);
}

void TestBatchXlsx::answerSave(const QString &path,
                               const std::function<void(QFileDialog *)> &before)
{
    dialogAnswered = false;
    QTimer::singleShot(0, this, [this, path, before] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (before)
            before(dialog);
        dialog->selectFile(path);
        // A file that is there is replaced, as asked.
        AnswerMessageBox(this, QMessageBox::Yes);
        static_cast<QDialog *>(dialog)->accept(); // as its OK button does
        dialogAnswered = true;
    });
}

void TestBatchXlsx::save(const QString &path, const std::function<void(QFileDialog *)> &before)
{
    answerSave(path, before);
    Click(window.get(), "BtnSave");
    QVERIFY(dialogAnswered);
}

void TestBatchXlsx::workbookHoldsTheCsvTable_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("decimal");     // the window's decimal separator
    QTest::addColumn<QString>("group");       // the thousands separator amounts are read with
    QTest::addColumn<QStringList>("texts");   // captions whose cells are all texts
    QTest::addColumn<QStringList>("amounts"); // captions whose amounts are numbers
    const auto kind = [](qinghe::PayrollKind k) { return static_cast<int>(k); };
    QTest::newRow("register, 2024: keys, a refused row, a formula-like remark, totals")
            << kind(qinghe::PayrollKind::Register) << 2024 << Register2024 << QStringLiteral(".")
            << QStringLiteral(",")
            << QStringList{"工号", "姓名", "证件号码", "备注", "税率", "提示"}
            << QStringList{"本期收入",   "五险一金",           "累计应纳税所得额",
                           "速算扣除数", "本期应预扣预缴税额", "税后工资"};
    QTest::newRow("bonus, 2023")
            << kind(qinghe::PayrollKind::Bonus) << 2023
            << QByteArrayLiteral("工号,姓名,年终奖\n007,张三,36001\n0123,李四,\"1,000,000\"\n")
            << QStringLiteral(".") << QStringLiteral(",")
            << QStringList{"工号", "姓名", "税率", "提示"}
            << QStringList{"年终奖", "应纳税额", "税后奖金"};
    // A panel's batch reads no thousands separator: "1,200" is refused and stays its text.
    QTest::newRow("labour, a panel's type")
            << PanelType << 0 << QByteArrayLiteral("收入金额\n800\n\"1,200\"\n62500\n")
            << QStringLiteral(".") << QString() << QStringList{} << QStringList{"收入金额"};
    // Where the comma is the decimal separator, CSV files are separated by
    // semicolons and "20000,50" is twenty thousand and a half.
    QTest::newRow("register, 2024, decimal comma")
            << kind(qinghe::PayrollKind::Register) << 2024
            << QByteArrayLiteral(
                       "工号;月份;本期收入;五险一金\n007;1;20000,50;2000\n007;2;20000;1999,99\n")
            << QStringLiteral(",") << QStringLiteral(",") << QStringList{"工号", "税率", "提示"}
            << QStringList{"本期收入", "五险一金", "本期应预扣预缴税额", "税后工资"};
}

void TestBatchXlsx::workbookHoldsTheCsvTable()
{
    QFETCH(QString, decimal);
    QFETCH(int, kind);
    QFETCH(int, year);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, group);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, amounts);
    if (Python().isEmpty())
        QSKIP("python3 is not installed: nothing reads the workbook back");
    window->SetDecimalSeparator(decimal);
    open(kind, year, bytes);

    const QString csvPath = folder.filePath(QStringLiteral("表.csv"));
    save(csvPath);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    const QString xlsxPath = folder.filePath(QStringLiteral("表.xlsx"));
    save(xlsxPath);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());

    const QByteArray csvBytes = ReadBytes(csvPath);
    QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF"));
    std::vector<qinghe::CsvRow> csv = qinghe::ParseCsv(csvBytes.mid(3).toStdString(),
                                                       decimal == QStringLiteral(",") ? ';' : ',');
    const Workbook book = ReadWorkbook(xlsxPath);
    QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
    QCOMPARE(book.freeze, QStringLiteral("A2"));
    QCOMPARE(book.rows.size(), static_cast<qsizetype>(csv.size()));

    // Cell for cell: a text is the CSV's text, a number the CSV's figure.
    const qsizetype columns = book.rows.at(0).toArray().size();
    std::vector<int> widest(static_cast<std::size_t>(columns), 0);
    for (qsizetype r = 0; r < book.rows.size(); ++r) {
        qinghe::CsvRow &row = csv[static_cast<std::size_t>(r)];
        QVERIFY(static_cast<qsizetype>(row.size()) <= columns);
        row.resize(static_cast<std::size_t>(columns));
        for (qsizetype c = 0; c < columns; ++c) {
            const QString text = QString::fromStdString(row[static_cast<std::size_t>(c)]);
            const QJsonObject cell = CellAt(book, r, c);
            const QByteArray where = QStringLiteral("row %1, column %2: \"%3\"")
                                             .arg(r + 1)
                                             .arg(c + 1)
                                             .arg(text)
                                             .toUtf8();
            if (IsNumber(cell)) {
                QVERIFY2(r > 0, where.constData());
                const std::optional<qinghe::Cents> shown = CentsOf(text, group, decimal);
                QVERIFY2(shown.has_value(), where.constData());
                const std::optional<qinghe::Cents> stored
                        = CentsOf(cell.value(QStringLiteral("n")).toString(), QString());
                QVERIFY2(stored.has_value(), where.constData());
                QCOMPARE(*stored, *shown);
            } else {
                QCOMPARE(TextOf(cell), text);
            }
            widest[static_cast<std::size_t>(c)]
                    = std::max(widest[static_cast<std::size_t>(c)], NeededWidth(text));
        }
    }
    // The header bold and every column as wide as its longest text.
    for (qsizetype c = 0; c < columns; ++c) {
        QVERIFY(book.bold.at(c).toBool());
        QVERIFY2(book.widths.at(c).toDouble() >= widest[static_cast<std::size_t>(c)],
                 qPrintable(QStringLiteral("column %1").arg(c + 1)));
    }

    // Each column holds what its caption says.
    const QJsonArray captions = book.rows.at(0).toArray();
    const auto columnOf = [&captions](const QString &caption) {
        for (qsizetype c = 0; c < captions.size(); ++c)
            if (TextOf(captions.at(c).toObject()) == caption)
                return c;
        return qsizetype{-1};
    };
    for (const QString &caption : texts) {
        const qsizetype c = columnOf(caption);
        QVERIFY2(c >= 0, qPrintable(caption));
        for (qsizetype r = 1; r < book.rows.size(); ++r)
            QVERIFY2(!IsNumber(CellAt(book, r, c)), qPrintable(caption));
    }
    for (const QString &caption : amounts) {
        const qsizetype c = columnOf(caption);
        QVERIFY2(c >= 0, qPrintable(caption));
        int numbers = 0;
        for (qsizetype r = 1; r < book.rows.size(); ++r) {
            const QJsonObject cell = CellAt(book, r, c);
            const QString text = QString::fromStdString(
                    csv[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            QCOMPARE(IsNumber(cell), CentsOf(text, group, decimal).has_value());
            if (IsNumber(cell)) {
                QCOMPARE(cell.value(QStringLiteral("f")).toString(), QStringLiteral("#,##0.00"));
                ++numbers;
            }
        }
        QVERIFY2(numbers > 0, qPrintable(caption));
    }
    if (kind != PanelType) {
        // The employee "007" keeps its zeros.
        QCOMPARE(TextOf(CellAt(book, 1, columnOf(QStringLiteral("工号")))), QStringLiteral("007"));
    }
}

void TestBatchXlsx::typeFollowsTheDialogAndTheSuffix()
{
    open(static_cast<int>(qinghe::PayrollKind::Register), 2024, Register2024);
    const auto isWorkbook
            = [](const QString &path) { return ReadBytes(path).startsWith("PK\x03\x04"); };
    const auto isCsv
            = [](const QString &path) { return ReadBytes(path).startsWith("\xEF\xBB\xBF工号,"); };

    // The workbook's type chosen in the dialog as a person chooses it: a name
    // without a suffix gets .xlsx.
    QString offered;
    save(folder.filePath(QStringLiteral("甲")), [&offered](QFileDialog *dialog) {
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->currentIndex(), 0); // CSV first
        offered = dialog->selectedFiles().value(0);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(types->currentIndex(), 1);
    });
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("批量计算.csv"));
    QVERIFY(isWorkbook(folder.filePath(QStringLiteral("甲.xlsx"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("甲"))));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());

    // The type saved last is offered next; a .csv typed is a CSV file all the same.
    save(folder.filePath(QStringLiteral("乙.csv")), [&offered](QFileDialog *dialog) {
        QVERIFY(dialog->selectedNameFilter().contains(QStringLiteral("*.xlsx")));
        offered = dialog->selectedFiles().value(0);
    });
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("批量计算.xlsx"));
    QVERIFY(isCsv(folder.filePath(QStringLiteral("乙.csv"))));

    // And .xlsx typed with the CSV type chosen is a workbook.
    save(folder.filePath(QStringLiteral("丙.XLSX")), [](QFileDialog *dialog) {
        QVERIFY(dialog->selectedNameFilter().contains(QStringLiteral("*.csv")));
    });
    QVERIFY(isWorkbook(folder.filePath(QStringLiteral("丙.XLSX"))));
    // The workbook's type offered again; the CSV type chosen back, a name
    // without a suffix is a CSV file.
    save(folder.filePath(QStringLiteral("丁")), [](QFileDialog *dialog) {
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->currentIndex(), 1);
        types->setFocus();
        QTest::keyClick(types, Qt::Key_Up);
    });
    QVERIFY(isCsv(folder.filePath(QStringLiteral("丁.csv"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("丁.xlsx"))));
}

void TestBatchXlsx::failedSaveLeavesWhatWasThere_data()
{
    QTest::addColumn<QString>("where");     // the folder saved into, under the test's
    QTest::addColumn<bool>("readOnly");     // the folder made read-only
    QTest::addColumn<QByteArray>("old");    // a file at the path before, or none
    QTest::addColumn<QByteArray>("remark"); // the register's 备注 of its first row
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that is not there") << QStringLiteral("没有的文件夹") << false
                                                << QByteArray() << QByteArray() << NoSuchFolder;
    // Root writes into a read-only folder all the same.
    if (geteuid() != 0)
        QTest::newRow("a read-only folder")
                << QStringLiteral("只读") << true << QByteArray() << QByteArray() << NoPermission;
    // libxlsxwriter refuses the cell: the workbook is never closed whole, and
    // the old file stays.
    QTest::newRow("a cell longer than a workbook's cell")
            << QStringLiteral("有旧文件") << false << QByteArrayLiteral("PK\x03\x04旧的工作簿")
            << QByteArray(32768, 'x')
            << QStringLiteral("第 2 行第 8 列的文字超过 .xlsx 单元格最多的 32767 个字符；请保存为 "
                              "CSV 文件。");
}

void TestBatchXlsx::failedSaveLeavesWhatWasThere()
{
    QFETCH(QString, where);
    QFETCH(bool, readOnly);
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, remark);
    QFETCH(QString, reason);
    QByteArray bytes = Register2024;
    if (!remark.isEmpty())
        bytes.replace("=1+1", remark);
    open(static_cast<int>(qinghe::PayrollKind::Register), 2024, bytes);

    const QString into = folder.filePath(where);
    if (readOnly || !old.isEmpty())
        QVERIFY(QDir().mkpath(into));
    const QString path = into + QStringLiteral("/工资表.xlsx");
    if (!old.isEmpty())
        QVERIFY(WriteBytes(path, old));
    if (readOnly)
        QVERIFY(QFile::setPermissions(into, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList before
            = QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    save(path);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             CannotSave(QStringLiteral("工资表.xlsx"), reason));
    QCOMPARE(QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    if (old.isEmpty())
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(ReadBytes(path), old);
    if (readOnly)
        QFile::setPermissions(
                into, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The next save that can be made is made, and the message goes.
    save(folder.filePath(QStringLiteral("可以的.csv")));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
}

QTEST_MAIN(TestBatchXlsx)
#include "tst_batchxlsx.moc"
