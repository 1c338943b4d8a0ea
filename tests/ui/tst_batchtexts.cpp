// The batch window's messages with a user's own text in them, in Chinese and
// in English: a cell or a caption holding an argument's mark, percents, a
// pattern's words, quotes, a line break or the quotes of a message comes
// back whole and once, in the table, its tooltip, the printed table and the
// window's message, and files keep the Chinese.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "PayrollRows.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/batch/BatchRules.h"
#include "core/payroll/Register.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

using namespace fixture;
using payroll::KindRow;

namespace {

// `text` as one cell of tab-separated lines: quoted, its quotes doubled.
QString Cell(QString text)
{
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\""))
            + QLatin1Char('"');
}

// The hostile texts, by name.
const std::pair<const char *, QString> Hostile[] = {
        {"an argument's mark", QStringLiteral("%1")},
        {"percents", QStringLiteral("%%2%")},
        {"a pattern's words", QStringLiteral("未读取：此类收入")},
        {"quotes", QStringLiteral("a\"b\"\"")},
        {"a line break", QStringLiteral("第一行\n第二行")},
        {"a caption of quotes", QStringLiteral("工号（A”和“B）")},
};

} // namespace

class TestBatchTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowMessages_data();
    void rowMessages();
    void headerRefusal_data();
    void headerRefusal();
    void payrollTooLong();

private:
    void paste(const QString &text);

    std::unique_ptr<english::InEnglishWithTools> english;
    std::unique_ptr<TFrmBatch> window;
};

void TestBatchTexts::init()
{
    if (QByteArray(QTest::currentDataTag()).startsWith("English"))
        english = std::make_unique<english::InEnglishWithTools>();
    window = std::make_unique<TFrmBatch>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
}

void TestBatchTexts::cleanup()
{
    window.reset();
    english.reset();
}

void TestBatchTexts::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(window.get(), "BtnPaste");
    QTRY_VERIFY(!window->Model()->IsBusy());
}

void TestBatchTexts::rowMessages_data()
{
    QTest::addColumn<int>("kind"); // the row of CmbBatchKind
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // the first row's, %0 for the text
    const int wages = 0;
    const int payroll = KindRow(qinghe::PayrollKind::Register);
    for (const bool inEnglish : {false, true}) {
        const char *language = inEnglish ? "English" : "Chinese";
        for (const auto &[name, text] : Hostile) {
            QTest::addRow("%s, a cell after the amounts, %s", language, name)
                    << wages << QStringLiteral("10000\t1000\t") + Cell(text) + QLatin1Char('\n')
                    << text
                    << (inEnglish ? QStringLiteral("Cell “%0” not read: amounts a row of this "
                                                   "income type: 2 (quote amounts that hold a "
                                                   "comma)")
                                  : QStringLiteral("单元格“%0”未读取：此类收入每行只有 2 "
                                                   "个金额（金额中有逗号时请加引号）"));
            QTest::addRow("%s, a register's month, %s", language, name)
                    << payroll
                    << QStringLiteral("工号\t月份\t本期收入\nE1\t") + Cell(text)
                            + QStringLiteral("\t10000\n")
                    << text
                    << (inEnglish ? QStringLiteral("Month “%0” is not a month from 1 to 12")
                                  : QStringLiteral("月份“%0”不是1至12月中的一个月"));
        }
    }
}

void TestBatchTexts::rowMessages()
{
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(QString, message);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind);
    if (kind != 0)
        Choice(window.get(), "CmbBatchYear")->setCurrentIndex(2024 - qinghe::FirstTaxYear);
    paste(table);
    const QAbstractItemModel *model = window->Model();
    QCOMPARE(window->Model()->BatchRows(), 1);
    QCOMPARE(window->Model()->RefusedRows(), 1);
    const int column = model->columnCount() - 1; // the message
    const QString expected = QString(message).replace(QStringLiteral("%0"), text);
    const QModelIndex cell = model->index(0, column);
    QCOMPARE(cell.data().toString(), expected);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), expected);
    const qsizetype times = QString(message).remove(QStringLiteral("%0")).count(text) + 1;
    QCOMPARE(cell.data().toString().count(text), times);
    // Printed as shown; files keep the Chinese.
    const std::vector<qinghe::CsvRow> printed = window->Model()->ShownTableTexts();
    QCOMPARE(QString::fromStdString(printed[1][static_cast<std::size_t>(column)]), expected);
    const std::vector<qinghe::CsvRow> kept = window->Model()->TableTexts();
    const QString chinese = QString::fromStdString(kept[1][static_cast<std::size_t>(column)]);
    QVERIFY2(chinese.contains(text), qPrintable(chinese));
    QVERIFY2(english::HasChinese(QString(chinese).remove(text)), qPrintable(chinese));
}

void TestBatchTexts::headerRefusal_data()
{
    QTest::addColumn<QString>("caption"); // beside 工号, read as 工号
    QTest::addColumn<QString>("message"); // %0 for the caption
    for (const bool inEnglish : {false, true}) {
        const char *language = inEnglish ? "English" : "Chinese";
        const std::pair<const char *, QString> captions[] = {
                {"the message's quotes", QStringLiteral("工号（A”和“B）")},
                {"an argument's mark", QStringLiteral("工号（%1）")},
                {"percents, a quote and a line break", QStringLiteral("工号（%%\"\n）")},
                {"a pattern's words", QStringLiteral("工号（”都是“）")},
        };
        for (const auto &[name, caption] : captions) {
            QTest::addRow("%s, %s", language, name)
                    << caption
                    << (inEnglish ? QStringLiteral("Header columns “%0” and “工号” are both "
                                                   "“Employee ID”; keep only one")
                                  : QStringLiteral("表头“%0”和“工号”都是“工号”，请只留一列"));
        }
    }
}

void TestBatchTexts::headerRefusal()
{
    QFETCH(QString, caption);
    QFETCH(QString, message);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(KindRow(qinghe::PayrollKind::Register));
    paste(Cell(caption) + QStringLiteral("\t工号\t月份\t本期收入\nE1\tE1\t1\t10000\n"));
    const QString expected = QString(message).replace(QStringLiteral("%0"), caption);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), expected);
    // Another year reads the same table again, and says the same.
    Choice(window.get(), "CmbBatchYear")->setCurrentIndex(2020 - qinghe::FirstTaxYear);
    QTRY_VERIFY(!window->Model()->IsBusy());
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), expected);
}

// A payroll pasted with more rows than the window holds is pointed to the
// command line's payroll, which streams it, not to an income type's batch.
void TestBatchTexts::payrollTooLong()
{
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(KindRow(qinghe::PayrollKind::Register));
    QString table = QStringLiteral("工号\t月份\t本期收入\n");
    table.reserve(table.size() + 8 * (qsizetype(qinghe::MaxBatchRows) + 1));
    for (std::size_t k = 0; k <= qinghe::MaxBatchRows; ++k)
        table += QStringLiteral("E\t1\t1\n");
    paste(table);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             QStringLiteral("表格超过 %1 行，无法一次计算。请分成几个表格，或用命令行 qinghe-cli "
                            "payroll 计算。")
                     .arg(qinghe::MaxBatchRows));
    QCOMPARE(window->Model()->BatchRows(), 0);
}

QTEST_MAIN(TestBatchTexts)
#include "tst_batchtexts.moc"
