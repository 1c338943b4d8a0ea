// The batch window in English: each kind of table it computes, pasted with a
// refused row among the computed ones, and the red message of a file that
// could not be read. The names and IDs of the tables are ASCII, so that only
// the program's own texts are judged.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "PayrollRows.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/batch/BatchRules.h"
#include "core/payroll/Register.h"
#include "core/rules/Calculation.h"
#include "widgets/ShownText.h"
#include "widgets/TableFile.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace fixture;
using payroll::KindRow;

namespace {

// The income types' names and captions, which the panels' rules write and
// translate, as the window shows them while they have no English yet: they
// are the panels' to translate, not this window's.
QSet<QString> RulesTextsWithoutEnglish()
{
    QSet<QString> texts;
    const auto add = [&texts](const auto &text) {
        const QString shown = Shown(text);
        if (english::HasChinese(shown))
            texts.insert(shown);
    };
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes()) {
        add(type.name);
        for (const auto &amount : type.amounts)
            add(amount.caption);
        for (const auto &result : type.results)
            add(result.caption);
    }
    return texts;
}

// The faults of `window` in English but those of the texts above and of
// `rulesMessages`, the panels' messages the rows were computed with.
QStringList Faults(QWidget *window, const QSet<QString> &rulesMessages = {})
{
    static const QSet<QString> types = RulesTextsWithoutEnglish();
    const QSet<QString> pending = types + rulesMessages;
    static const QString hasChinese = QStringLiteral(" has Chinese: ");
    QStringList faults;
    for (const QString &fault : english::Faults(window)) {
        const qsizetype at = fault.indexOf(hasChinese);
        if (at < 0 || !pending.contains(fault.mid(at + hasChinese.size())))
            faults << fault;
    }
    return faults;
}

} // namespace

#define EXPECT_ENGLISH(window, ...) \
    do { \
        const QStringList faults_ = Faults(window, ##__VA_ARGS__); \
        QVERIFY2(faults_.isEmpty(), qPrintable(faults_.join(QLatin1Char('\n')))); \
    } while (false)

class TestEnglishBatch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void incomeTypes_data();
    void incomeTypes();
    void payrollKinds_data();
    void payrollKinds();
    void openErrors_data();
    void openErrors();
    void saveError();

private:
    void paste(const QString &text);
    int messageColumn() const;

    std::unique_ptr<english::InEnglishWithTools> english;
    std::unique_ptr<TFrmBatch> window;
    QTemporaryDir folder;
};

void TestEnglishBatch::init()
{
    QVERIFY(folder.isValid());
    english = std::make_unique<english::InEnglishWithTools>();
    window = std::make_unique<TFrmBatch>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
}

void TestEnglishBatch::cleanup()
{
    window.reset();
    english.reset();
}

void TestEnglishBatch::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    Click(window.get(), "BtnPaste");
    // The rows' numbers are laid out once the window has seen the new rows.
    const QHeaderView *rows = Child<QTableView>(window.get(), "GridBatch")->verticalHeader();
    QTRY_VERIFY(rows->width() >= rows->sizeHint().width());
}

int TestEnglishBatch::messageColumn() const
{
    const QAbstractItemModel *model = window->Model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Message"))
            return c;
    }
    return -1;
}

void TestEnglishBatch::incomeTypes_data()
{
    QTest::addColumn<int>("type");
    const auto &types = qinghe::IncomeTypes();
    for (std::size_t k = 0; k < types.size(); ++k)
        QTest::newRow(types[k].command.data()) << static_cast<int>(k);
}

void TestEnglishBatch::incomeTypes()
{
    QFETCH(int, type);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(type);
    // Before any table: the status says what to do.
    EXPECT_ENGLISH(window.get());
    // A computed row, and the same row refused for a cell after its amounts.
    const std::size_t amounts
            = qinghe::IncomeTypes()[static_cast<std::size_t>(type)].amounts.size();
    const QString row
            = QStringList{QStringLiteral("10000"), QStringLiteral("8000"), QStringLiteral("0")}
                      .mid(0, static_cast<qsizetype>(amounts))
                      .join(QLatin1Char('\t'));
    paste(row + QLatin1Char('\n') + row + QStringLiteral("\tX\n"));
    QTRY_COMPARE(window->Model()->BatchRows(), 2);
    QCOMPARE(window->Model()->RefusedRows(), 1);
    const int message = messageColumn();
    const QString refused = window->Model()->index(1, message).data().toString();
    QVERIFY2(refused.startsWith(QStringLiteral("Cell “")), qPrintable(refused));
    // The computed row's message is the panel's (no tax, say).
    QSet<QString> rulesMessages;
    const QString computed = window->Model()->index(0, message).data().toString();
    if (english::HasChinese(computed))
        rulesMessages.insert(computed);
    EXPECT_ENGLISH(window.get(), rulesMessages);
}

void TestEnglishBatch::payrollKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refusal");
    using qinghe::PayrollKind;
    QTest::newRow("register") << static_cast<int>(PayrollKind::Register)
                              << QStringLiteral("工号\t月份\t本期收入\t五险一金\t专项附加扣除\n"
                                                "E1\t1\t20000\t2000\t1000\n"
                                                "E2\t13\t20000\t2000\t1000\n")
                              << QStringLiteral("Month “13” is not a month from 1 to 12");
    QTest::newRow("labour") << static_cast<int>(PayrollKind::Labour)
                            << QStringLiteral("工号\t收入\nE1\t5000\n\t3000\n")
                            << QStringLiteral("Employee ID is empty");
    QTest::newRow("author") << static_cast<int>(PayrollKind::Author)
                            << QStringLiteral("姓名\t证件号码\t收入\nAnn\t110\t5000\nAnn\t\t800\n")
                            << QStringLiteral("ID number is empty");
    QTest::newRow("royalty") << static_cast<int>(PayrollKind::Royalty)
                             << QStringLiteral("工号\t收入\nE1\t5000\nE2\t1\t2\n")
                             << QStringLiteral("Cell “2” is beyond the header's columns and was "
                                               "not read (quote amounts that hold a comma)");
    QTest::newRow("bonus") << static_cast<int>(PayrollKind::Bonus)
                           << QStringLiteral("工号\t年终奖\nE1\t36000\n\t1000\n")
                           << QStringLiteral("Employee ID is empty");
}

void TestEnglishBatch::payrollKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(QString, refusal);
    Choice(window.get(), "CmbBatchKind")
            ->setCurrentIndex(KindRow(static_cast<qinghe::PayrollKind>(kind)));
    Choice(window.get(), "CmbBatchYear")->setCurrentIndex(2024 - qinghe::FirstTaxYear);
    EXPECT_ENGLISH(window.get());
    paste(table);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    QCOMPARE(window->Model()->BatchRows(), 2);
    QCOMPARE(window->Model()->RefusedRows(), 1);
    const int message = messageColumn();
    QVERIFY(message > 0);
    QVERIFY(window->Model()->index(1, message).data().toString().startsWith(refusal));
    // Files and copies keep the rules' Chinese captions and messages; the
    // printed table is the one shown.
    const std::vector<qinghe::CsvRow> kept = window->Model()->TableTexts();
    QCOMPARE(kept.front().back(), std::string(qinghe::PayrollMessageCaption.Chinese()));
    QCOMPARE(kept.back().front(), std::string(qinghe::PayrollTotalsCaption.Chinese()));
    const std::vector<qinghe::CsvRow> printed = window->Model()->ShownTableTexts();
    QCOMPARE(printed.front().back(), std::string("Message"));
    QCOMPARE(printed.back().front(), std::string("Total"));
    QVERIFY(QString::fromStdString(printed[2][static_cast<std::size_t>(message)])
                    .startsWith(refusal));
    EXPECT_ENGLISH(window.get());
}

void TestEnglishBatch::openErrors_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no amounts") << 0 << QByteArray("name,note\n")
                                << QStringLiteral("File “table.csv” holds no amounts to compute.");
    QTest::newRow("payroll header without a month")
            << KindRow(qinghe::PayrollKind::Register) << QByteArray("工号,本期收入\nE1,10000\n")
            << QStringLiteral("File “table.csv”: The header needs a “Month” column");
}

void TestEnglishBatch::openErrors()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    Choice(window.get(), "CmbBatchKind")->setCurrentIndex(kind);
    const QString path = folder.filePath(QStringLiteral("table.csv"));
    QVERIFY(WriteBytes(path, bytes));
    // The file dialog speaks English too.
    QString title;
    QStringList filters;
    bool answered = false;
    AnswerFileDialog(this, path, &answered, [&title, &filters] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
    });
    Click(window.get(), "BtnOpen");
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("Open CSV file"));
    QVERIFY(!english::HasChinese(filters.join(QLatin1Char(';'))));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), expected);
    EXPECT_ENGLISH(window.get());
}

// A file that cannot be saved: why, in English too, though the system's
// own words for it are in its language.
void TestEnglishBatch::saveError()
{
    const QString nowhere = folder.filePath(QStringLiteral("nowhere/table.csv"));
    QCOMPARE(WriteTableFile(nowhere, {{"5000"}}),
             QStringLiteral("Cannot save the file \"table.csv\": The folder does not exist."));
    QVERIFY(!QFile::exists(nowhere));
}

QTEST_MAIN(TestEnglishBatch)
#include "tst_englishbatch.moc"
