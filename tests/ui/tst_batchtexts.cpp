// The batch window's messages with a user's own text in them, in every
// language of the list: a cell or a caption holding an argument's mark,
// percents, a pattern's words, quotes, a line break or the quotes of a
// message comes back whole and once, in the table, its tooltip, the printed
// table and the window's message, the rest of the message the words in the
// window's language; and files keep the Chinese.

#include "EnglishCheck.h"
#include "LanguageRows.h"
#include "PanelFixture.h"
#include "PayrollRows.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/batch/BatchRules.h"
#include "core/payroll/Register.h"
#include "widgets/ShownLanguage.h"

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

    QString code; // of the row's language
    std::unique_ptr<english::InLanguageWithTools> language;
    std::unique_ptr<TFrmBatch> window;
};

void TestBatchTexts::init()
{
    // A row's tag begins with its language's code.
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    if (!tag.isEmpty()) {
        code = tag.section(QStringLiteral(", "), 0, 0);
        language = std::make_unique<english::InLanguageWithTools>(code);
        QCOMPARE(InterfaceLanguageCode(), code);
    }
    window = std::make_unique<TFrmBatch>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
}

void TestBatchTexts::cleanup()
{
    window.reset();
    language.reset();
    code.clear();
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
    QTest::addColumn<languages::Text>("message"); // the first row's
    QTest::addColumn<languages::Text>("without"); // the same of an empty text
    const int wages = 0;
    const int payroll = KindRow(qinghe::PayrollKind::Register);
    using languages::Users;
    using languages::Words;
    const auto unread = [](const QString &text) {
        return Words("BatchRules",
                     "单元格“%1”未读取：此类收入每行只有 %2 个金额（金额中有逗号时请加引号）",
                     {Users(text), std::string("2")});
    };
    const auto month = [](const QString &text) {
        return Words("Payroll", "月份“%1”不是1至12月中的一个月", {Users(text)});
    };
    for (const QString &code : languages::Codes()) {
        const QByteArray language = code.toUtf8();
        for (const auto &[name, text] : Hostile) {
            QTest::addRow("%s, a cell after the amounts, %s", language.constData(), name)
                    << wages << QStringLiteral("10000\t1000\t") + Cell(text) + QLatin1Char('\n')
                    << text << unread(text) << unread({});
            QTest::addRow("%s, a register's month, %s", language.constData(), name)
                    << payroll
                    << QStringLiteral("工号\t月份\t本期收入\nE1\t") + Cell(text)
                            + QStringLiteral("\t10000\n")
                    << text << month(text) << month({});
        }
    }
}

void TestBatchTexts::rowMessages()
{
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(languages::Text, message);
    QFETCH(languages::Text, without);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind);
    if (kind != 0)
        Choice(window.get(), "CmbBatchYear")->setCurrentIndex(2024 - qinghe::FirstTaxYear);
    paste(table);
    const QAbstractItemModel *model = window->Model();
    QCOMPARE(window->Model()->BatchRows(), 1);
    QCOMPARE(window->Model()->RefusedRows(), 1);
    const int column = model->columnCount() - 1; // the message
    const QString expected = languages::Said(code, message);
    const QModelIndex cell = model->index(0, column);
    QCOMPARE(cell.data().toString(), expected);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), expected);
    QCOMPARE(cell.data().toString().count(text), languages::Said(code, without).count(text) + 1);
    // Printed as shown; files keep the Chinese.
    const std::vector<qinghe::CsvRow> printed = window->Model()->ShownTableTexts();
    QCOMPARE(QString::fromStdString(printed[1][static_cast<std::size_t>(column)]), expected);
    const std::vector<qinghe::CsvRow> kept = window->Model()->TableTexts();
    QCOMPARE(QString::fromStdString(kept[1][static_cast<std::size_t>(column)]),
             QString::fromStdString(message.Chinese()));
}

void TestBatchTexts::headerRefusal_data()
{
    QTest::addColumn<QString>("caption"); // beside 工号, read as 工号
    const std::pair<const char *, QString> captions[] = {
            {"the message's quotes", QStringLiteral("工号（A”和“B）")},
            {"an argument's mark", QStringLiteral("工号（%1）")},
            {"percents, a quote and a line break", QStringLiteral("工号（%%\"\n）")},
            {"a pattern's words", QStringLiteral("工号（”都是“）")},
    };
    for (const QString &code : languages::Codes()) {
        for (const auto &[name, caption] : captions)
            QTest::addRow("%s, %s", code.toUtf8().constData(), name) << caption;
    }
}

void TestBatchTexts::headerRefusal()
{
    QFETCH(QString, caption);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(KindRow(qinghe::PayrollKind::Register));
    paste(Cell(caption) + QStringLiteral("\t工号\t月份\t本期收入\nE1\tE1\t1\t10000\n"));
    const QString expected = languages::Said(
            code,
            languages::Words("Payroll", "表头“%1”和“%2”都是“%3”，请只留一列",
                             {languages::Users(caption), languages::Users(QStringLiteral("工号")),
                              languages::Words("Payroll", "工号")}));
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
