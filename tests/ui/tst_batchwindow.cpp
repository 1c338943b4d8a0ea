// The batch window through its controls: the menu item, pasting cells from a
// spreadsheet, bad rows, totals, copying, saving, opening files in their
// encodings, and a large batch that is computed between window events.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "shell/UMainForm.h"
#include "widgets/TableFile.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QProgressBar>
#include <QStringEncoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace expected;
using namespace fixture;

using Table = QList<QStringList>;
Q_DECLARE_METATYPE(Table)

namespace {

const QString Bom = QString(QChar(0xFEFF));

// The table as the view shows it: the column captions, every row with its
// row caption in front.
Table Shown(const QAbstractItemModel *model)
{
    Table table;
    QStringList captions{QString()};
    for (int c = 0; c < model->columnCount(); ++c)
        captions << model->headerData(c, Qt::Horizontal).toString();
    table << captions;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells{model->headerData(r, Qt::Vertical).toString()};
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        table << cells;
    }
    return table;
}

} // namespace

class TestBatchWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuOpensOneWindow();
    void choicesFollowTheType();
    void pasteComputesEveryRow();
    void changingAChoiceRecomputes();
    void nothingToPasteChangesNothing();
    void copyGivesSpreadsheetCells();
    void saveAndOpenAgain();
    void openEachEncodingAndSeparator_data();
    void openEachEncodingAndSeparator();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void exportPdf();
    void largeBatchIsComputedInSlices();

private:
    QAbstractItemModel *model() const { return window->Model(); }
    void paste(const QString &text);
    /// Answers the next file dialog with `path`; anything else that comes up
    /// is closed and fails the test.

    std::unique_ptr<TFrmBatch> window;
    QTemporaryDir folder;
    bool dialogAnswered = false;
};

void TestBatchWindow::init()
{
    QVERIFY(folder.isValid());
    window = std::make_unique<TFrmBatch>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
    dialogAnswered = false;
}

void TestBatchWindow::cleanup()
{
    window.reset();
}

void TestBatchWindow::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(window.get(), "BtnPaste");
    QTRY_VERIFY(!window->Model()->IsBusy());
}

void TestBatchWindow::menuOpensOneWindow()
{
    TFrmMain main;
    QVERIFY(ShowActive(&main));
    QAction *batch = Child<QAction>(&main, "Menu_Tool_Batch");
    QCOMPARE(batch->text(), QStringLiteral("批量计算(&P)..."));
    const QList<QAction *> tools = Child<QMenu>(&main, "Menu_Tool")->actions();
    QCOMPARE(tools.last(), batch);
    QVERIFY(tools[tools.size() - 2]->isSeparator());
    QCOMPARE(tools.first(), Child<QAction>(&main, "Menu_Tool_Top"));
    QVERIFY(!main.findChild<TFrmBatch *>());

    batch->trigger();
    TFrmBatch *first = main.findChild<TFrmBatch *>();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(first->isWindow());
    QVERIFY(!first->isModal());
    QCOMPARE(first->windowTitle(), QStringLiteral("批量计算"));
    QVERIFY(QTest::qWaitForWindowActive(first));

    // The main window still takes input; a second choice shows the same window.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    first->close();
    batch->trigger();
    QCOMPARE(main.findChildren<TFrmBatch *>().size(), 1);
    QCOMPARE(main.findChild<TFrmBatch *>(), first);
    QVERIFY(first->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(first));
}

void TestBatchWindow::choicesFollowTheType()
{
    QComboBox *type = Choice(window.get(), "CmbType");
    QCOMPARE(type->count(), 13);
    QCOMPARE(type->currentText(), QStringLiteral("工资、薪金所得"));
    QCOMPARE(Choice(window.get(), "CmbPoint")->currentText(), QStringLiteral("3500"));
    QCOMPARE(Choice(window.get(), "CmbMonth")->currentText(), QStringLiteral("12"));
    const QStringList withThreshold{"工资、薪金所得", "工资、年终奖所得"};
    for (int row = 0; row < type->count(); ++row) {
        type->setCurrentIndex(row);
        QCOMPARE(Choice(window.get(), "CmbPoint")->isEnabled(),
                 withThreshold.contains(type->currentText()));
        QCOMPARE(Choice(window.get(), "CmbMonth")->isEnabled(),
                 type->currentText() == QStringLiteral("对企事业单位的承包经营、承租经营所得"));
    }
    QVERIFY(!Button(window.get(), "BtnCopy")->isEnabled()); // nothing to copy yet
}

void TestBatchWindow::pasteComputesEveryRow()
{
    // Copied from a spreadsheet: a header, a bad amount, a missing social
    // insurance amount, blanks, and the line break after the last row.
    paste(QStringLiteral(
            "税前工资\t五险一金\n5000\t\nabc\t0\n 10000 \t1000\n100\t200\n3500\t-1\n"));
    const Table table{
            {"", "税前工资", "五险一金", "应纳税所得额", "税率", "速算扣除数", "应纳税额",
             "实发工资", "提示"},
            {"1", "5000", "0.00", "1500.00", "3%", "0.00", "45.00", "4955.00", ""},
            {"2", "abc", "0", "", "", "", "", "", InvalidAmount},
            {"3", "10000", "1000", "5500.00", "20%", "555.00", "545.00", "8455.00", ""},
            {"4", "100", "200", "0.00", "0.00", "0.00", "0.00", "-100.00", ""},
            {"5", "3500", "-1", "", "", "", "", "", InsuranceNegative},
            {"合计", "", "", "", "", "", "590.00", "13310.00", "2 行金额有误，未计入合计"}};
    QCOMPARE(Shown(model()), table);
    // The refused amount and the message are red; good amounts are not.
    QVERIFY(IsRed(model(), 1, 0));
    QVERIFY(IsRed(model(), 1, 7));
    QVERIFY(IsRed(model(), 4, 1));
    QVERIFY(!IsRed(model(), 4, 0));
    QVERIFY(!IsRed(model(), 0, 6));
    QCOMPARE(Label(window.get(), "TxtStatus")->text(),
             QStringLiteral("共 5 行，其中 2 行金额有误，未计入合计（首行是标题，未计算）。"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    QVERIFY(Button(window.get(), "BtnCopy")->isEnabled());
}

void TestBatchWindow::changingAChoiceRecomputes()
{
    paste(QStringLiteral("24000\t8000\t1000\n20000\t3000\t500\n"));
    // Pasted under wages, which read two amounts: the third cell is named, not computed.
    QCOMPARE(model()->columnCount(), 8);
    QCOMPARE(model()->index(0, 6).data().toString(), QString());
    QCOMPARE(model()->index(0, 7).data().toString(),
             QStringLiteral(
                     "单元格“1000”未读取：此类收入每行只有 2 个金额（金额中有逗号时请加引号）"));
    QCOMPARE(model()->index(2, 7).data().toString(), QStringLiteral("2 行金额有误，未计入合计"));

    Choice(window.get(), "CmbType")->setCurrentText(QStringLiteral("工资、年终奖所得"));
    QTRY_VERIFY(!window->Model()->IsBusy());
    QCOMPARE(model()->columnCount(), 10);
    QCOMPARE(model()->index(0, 7).data().toString(), QStringLiteral("2540.00"));
    QCOMPARE(model()->index(1, 9).data().toString(), Zone1);
    QCOMPARE(model()->index(2, 7).data().toString(), QStringLiteral("4335.00"));

    Choice(window.get(), "CmbPoint")->setCurrentText(QStringLiteral("4800"));
    QTRY_VERIFY(!window->Model()->IsBusy());
    QCOMPARE(model()->index(0, 7).data().toString(), QStringLiteral("2410.00"));
}

void TestBatchWindow::nothingToPasteChangesNothing()
{
    paste(QStringLiteral("5000\n"));
    const Table before = Shown(model());
    paste(QStringLiteral("\n\t\n"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QStringLiteral("剪贴板中没有可计算的金额。"));
    QCOMPARE(Shown(model()), before);
    paste(QStringLiteral("6000\n"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
}

void TestBatchWindow::copyGivesSpreadsheetCells()
{
    Choice(window.get(), "CmbType")->setCurrentText(QStringLiteral("年终奖所得"));
    paste(QStringLiteral("18000.01\nx\n"));
    Click(window.get(), "BtnCopy");
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("收入金额\t平均每月\t税率\t速算扣除数\t应纳税额\t税后收入\t提示\n"
                            "18000.01\t1500.00\t10%\t105.00\t1695.00\t16305.01\t进入盲区：( "
                            "18,000, 19,283.33 ]\n"
                            "x\t\t\t\t\t\t无效的金额，请重新输入\n"
                            "合计\t\t\t\t1695.00\t16305.01\t1 行金额有误，未计入合计\n"));

    // Ctrl+C in the table copies the cells selected.
    auto *grid = Child<QTableView>(window.get(), "GridBatch");
    grid->setFocus();
    grid->selectionModel()->select(QItemSelection(model()->index(0, 4), model()->index(1, 5)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1695.00\t16305.01\n\t\n"));

    // Cells apart: the rectangle around them, with the cells not selected
    // empty and the row between them, where none is selected, left out.
    grid->selectionModel()->select(model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    grid->selectionModel()->select(model()->index(2, 4), QItemSelectionModel::Select);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("18000.01\t\t\t\t\n\t\t\t\t1695.00\n"));

    // Nothing selected: the clipboard keeps what it had.
    grid->selectionModel()->clearSelection();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("18000.01\t\t\t\t\n\t\t\t\t1695.00\n"));
}

void TestBatchWindow::saveAndOpenAgain()
{
    Choice(window.get(), "CmbType")->setCurrentText(QStringLiteral("劳务报酬所得"));
    paste(QStringLiteral("收入金额\n800\n\"1,200\"\n62500\n"));
    const Table before = Shown(model());

    const QString path = folder.filePath(QStringLiteral("工资表"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnSave");
    QVERIFY(dialogAnswered);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    const QByteArray bytes = ReadBytes(path + QStringLiteral(".csv")); // the suffix added
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "收入金额,减除费用,"));
    QVERIFY(bytes.contains("\r\n\"1,200\",,,,,,,无效的金额，请重新输入\r\n"));
    QVERIFY(bytes.endsWith("合计,,,,,13000.00,50300.00,1 行金额有误，未计入合计\r\n"));

    // Opening it again gives the same table: header and totals are recognised.
    paste(QStringLiteral("1\n"));
    AnswerFileDialog(this, path + QStringLiteral(".csv"), &dialogAnswered);
    Click(window.get(), "BtnOpen");
    QVERIFY(dialogAnswered);
    QTRY_VERIFY(!window->Model()->IsBusy());
    QCOMPARE(Shown(model()), before);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());

    // A file that cannot be written says so, and nothing is left behind.
    const QString nowhere = folder.filePath(QStringLiteral("没有的文件夹/工资表.csv"));
    QCOMPARE(WriteTableFile(nowhere, {{"5000"}}),
             CannotSave(QStringLiteral("工资表.csv"), NoSuchFolder));
    QVERIFY(!QFile::exists(nowhere));
}

void TestBatchWindow::openEachEncodingAndSeparator_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text
            = QStringLiteral("税前工资%1五险一金\r\n5000%1\r\n\"10000\"%1\"1000\"\r\n坏%1-0\r\n");
    QTest::newRow("UTF-8, comma") << text.arg(',').toUtf8();
    QTest::newRow("UTF-8 with mark, tab") << (Bom + text.arg('\t')).toUtf8();
    QTest::newRow("GB18030, semicolon") << Gb18030(text.arg(';'));
    QTest::newRow("GB18030, comma") << Gb18030(text.arg(','));
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with mark, tab") << QByteArray(utf16.encode(text.arg('\t')));
}

void TestBatchWindow::openEachEncodingAndSeparator()
{
    QFETCH(QByteArray, bytes);
    const QString path = folder.filePath(QStringLiteral("in.csv"));
    QVERIFY(WriteBytes(path, bytes));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnOpen");
    QVERIFY(dialogAnswered);
    QTRY_VERIFY(!window->Model()->IsBusy());
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    QCOMPARE(model()->rowCount(), 4);
    QCOMPARE(model()->index(0, 6).data().toString(), QStringLiteral("4955.00"));
    QCOMPARE(model()->index(1, 6).data().toString(), QStringLiteral("8455.00"));
    QCOMPARE(model()->index(2, 0).data().toString(), QStringLiteral("坏"));
    QCOMPARE(model()->index(2, 1).data().toString(), QStringLiteral("-0"));
    QCOMPARE(model()->index(2, 7).data().toString(), InvalidAmount);
    QCOMPARE(model()->index(3, 6).data().toString(), QStringLiteral("13410.00"));
}

void TestBatchWindow::unreadableFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty file") << QByteArray() << "文件“bad.csv”中没有可计算的金额。";
    QTest::newRow("header only") << QByteArray("税前工资\r\n")
                                 << "文件“bad.csv”中没有可计算的金额。";
    QTest::newRow("neither UTF-8 nor GB18030")
            << QByteArray("5000\x80\xFF\xFE\x80\n")
            << "文件“bad.csv”不是有效的 UTF-8、UTF-16 或 GB18030 编码的文本，无法读取。";
}

void TestBatchWindow::unreadableFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    paste(QStringLiteral("5000\nabc\n"));
    const Table before = Shown(model());
    const QString path = folder.filePath(QStringLiteral("bad.csv"));
    QVERIFY(WriteBytes(path, bytes));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnOpen");
    QVERIFY(dialogAnswered);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), message);
    QCOMPARE(Shown(model()), before);

    // A file that cannot be opened at all.
    QVERIFY(QFile::remove(path));
    QCOMPARE(ReadTableFile(path, QStringLiteral(".")).error,
             QStringLiteral("无法打开文件“bad.csv”。"));
}

void TestBatchWindow::exportPdf()
{
    paste(QStringLiteral("5000\nabc\n10000\t1000\n"));
    const QString path = folder.filePath(QStringLiteral("批量.pdf"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnPdf");
    QVERIFY(dialogAnswered);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    QVERIFY(ReadBytes(path).startsWith("%PDF"));
}

void TestBatchWindow::largeBatchIsComputedInSlices()
{
    paste(QStringLiteral("1\n"));
    QString text;
    for (int row = 1; row <= 100000; ++row)
        text += QString::number(3000 + row) + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
    int progressReports = 0;
    connect(window->Model(), &BatchModel::Progress, this, [&] { ++progressReports; });
    Click(window.get(), "BtnPaste");
    // The window goes on taking events while the rows are computed; the
    // earlier batch is let go at once, so that two are never held.
    QVERIFY(window->Model()->IsBusy());
    QVERIFY(Child<QProgressBar>(window.get(), "ProgressBar")->isVisible());
    QCOMPARE(model()->rowCount(), 0);
    QVERIFY(!Button(window.get(), "BtnSave")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window->Model()->IsBusy(), 120000);
    QCOMPARE_GT(progressReports, 1);
    QVERIFY(!Child<QProgressBar>(window.get(), "ProgressBar")->isVisible());
    QCOMPARE(model()->rowCount(), 100001);
    QVERIFY(Button(window.get(), "BtnSave")->isEnabled());
    QCOMPARE(model()->index(99999, 0).data().toString(), QStringLiteral("103000"));
    QCOMPARE(model()->headerData(100000, Qt::Vertical).toString(), QStringLiteral("合计"));
    QCOMPARE(Label(window.get(), "TxtStatus")->text(), QStringLiteral("共 100000 行。"));
}

QTEST_MAIN(TestBatchWindow)
#include "tst_batchwindow.moc"
