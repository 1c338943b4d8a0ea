// Every income type: a row of the batch, the type's own panel, driven
// through its controls, and qinghe-cli --json show the same texts for the
// same amounts: the amount fields after reading, every result, and the red
// message (which the command line gives alone on standard error when it
// refuses an amount).

#include "../cli/CliRun.h"
#include "PanelFixture.h"
#include "WarningBoxCatcher.h"
#include "core/batch/BatchRules.h"
#include "panels/CalcPanel.h"
#include "panels/NumberText.h"
#include "shell/UMainForm.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <vector>

using namespace fixture;
using qinghe::IncomeKind;

namespace {

// The panel's controls that hold what a batch row holds, in the row's order.
struct PanelFields {
    std::vector<const char *> amounts;
    std::vector<const char *> results;
    std::vector<const char *> infos; // the message label of each amount field first
};

PanelFields FieldsOf(IncomeKind kind)
{
    const std::vector<const char *> income{"EditIncome"};
    switch (kind) {
    case IncomeKind::Salary:
        return {{"EditIncome", "EditSafe"},
                {"TxtTaxIncome", "TxtRate", "TxtQuick", "EditTax", "EditRealIncome"},
                {"TxtInfo_1", "TxtInfo_2", "TxtInfo_3", "TxtInfo_4"}};
    case IncomeKind::Bonus:
        return {income,
                {"TxtAverage", "TxtRate", "TxtQuick", "EditTax", "EditRealIncome"},
                {"TxtInfo_1", "TxtInfo_2"}};
    case IncomeKind::Award:
        return {{"EditYear", "EditSalary", "EditSafe"},
                {"TxtTax1", "TxtRealIncome1", "TxtTax2", "TxtRealIncome2", "TxtTaxTotal",
                 "TxtRealIncomeAll"},
                {"TxtInfo_1", "TxtInfo_2", "TxtInfo_3"}};
    case IncomeKind::Labour:
        return {income,
                {"TxtDeduct", "TxtTaxIncome", "TxtRate", "TxtQuick", "EditTax", "EditRealIncome"},
                {"TxtInfo", "TxtInfo_2"}};
    case IncomeKind::Writing:
    case IncomeKind::Rent:
    case IncomeKind::Licence:
        return {income,
                {"TxtDeduct", "TxtTaxIncome", "TxtRate", "EditTax", "EditRealIncome"},
                {"TxtInfo"}};
    case IncomeKind::Company:
    case IncomeKind::Contract:
        return {income,
                {"TxtTaxIncome", "TxtRate", "TxtDeduct", "EditTax", "EditRealIncome"},
                {"TxtInfo"}};
    case IncomeKind::Property:
    case IncomeKind::Interest:
    case IncomeKind::Chance:
    case IncomeKind::Other:
        return {income, {"TxtTaxIncome", "TxtRate", "EditTax", "EditRealIncome"}, {"TxtInfo"}};
    }
    return {};
}

// Bad texts, bounds of every schedule, deduction, threshold and blind zone.
const QStringList Incomes{"",          "abc",       "0",       "-1",       ".",        "-0",
                          " 1200 ",    "1,200",     "1200元",  "1e400",    "5e",       "0.01",
                          "1",         "500",       "800",     "800.01",   "1000",     "1500",
                          "3500",      "3500.01",   "4000",    "4000.01",  "5000",     "5000.01",
                          "15000",     "15000.01",  "18000",   "18000.01", "19283.33", "19283.34",
                          "24000",     "25000",     "38500",   "38500.01", "42000",    "42000.01",
                          "54000",     "54000.01",  "60187.5", "62500",    "83500.01", "100000",
                          "100000.01", "142000.01", "200000",  "960000",   "1120000",  "1200000",
                          "1e15",      "1e18",      "1.7e308"};

// What goes with each income in the panels with more than one amount.
const QList<QStringList> SalaryExtras{{""}, {"0"}, {"1000"}, {" 500 "}, {"-1"}, {"x"}, {"1e308"}};
const QList<QStringList> AwardExtras{{"8000", "1000"}, {"3000", "500"}, {"0", ""},
                                     {"4000", "500"},  {"-1", "0"},     {"abc", "0"},
                                     {"8000", "-1"},   {"8000", "1,0"}, {"1e308", "0"}};

std::vector<std::string> Utf8(const QStringList &texts)
{
    std::vector<std::string> list;
    for (const QString &text : texts)
        list.push_back(text.toStdString());
    return list;
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// What the command line says for the same amounts and choices.
struct CommandLineCase {
    int status = -1;
    QJsonObject json;
    QString err;
};

std::vector<CommandLineCase> RunCommandLine(const qinghe::IncomeType &type,
                                            const QList<QStringList> &cases, int threshold,
                                            int months)
{
    QList<QStringList> argLists;
    for (const QStringList &amounts : cases) {
        QStringList args{Text(type.command)};
        args << "--json" << amounts;
        if (type.usesThreshold)
            args << "--threshold" << QString::number(threshold);
        if (type.usesMonths)
            args << "--months" << QString::number(months);
        argLists << args;
    }
    std::vector<CommandLineCase> results;
    for (const cli::Run &run : cli::StartAll(argLists)) {
        CommandLineCase result;
        result.status = run.status;
        result.err = QString::fromUtf8(run.err);
        if (run.status == 0)
            result.json = QJsonDocument::fromJson(run.out).object();
        else if (!run.out.isEmpty())
            result.status = -2; // nothing may go to standard output with a refusal
        results.push_back(result);
    }
    return results;
}

} // namespace

class TestBatchPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void typesAreTheCalculatorRows();
    void rowShowsWhatThePanelShows_data();
    void rowShowsWhatThePanelShows();

private:
    std::unique_ptr<TFrmMain> mainWindow; // for its income-type list
};

void TestBatchPanels::initTestCase()
{
    mainWindow = std::make_unique<TFrmMain>();
}

void TestBatchPanels::typesAreTheCalculatorRows()
{
    QStringList calculators;
    const QComboBox *list = Choice(mainWindow.get(), "CmbType");
    for (int row = 0; row < list->count(); ++row) {
        if (!list->itemText(row).startsWith(QLatin1Char('-')))
            calculators << list->itemText(row);
    }
    QStringList batch;
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes())
        batch << Text(std::string(type.name.Chinese()));
    QCOMPARE(batch, calculators);
}

void TestBatchPanels::rowShowsWhatThePanelShows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("separator");
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes()) {
        const QByteArray name = QByteArray(type.name.text);
        if (type.usesThreshold) {
            for (int threshold : {3500, 4800})
                QTest::addRow("%s, threshold %d", name.constData(), threshold)
                        << int(type.kind) << threshold << 12 << ".";
        } else if (type.usesMonths) {
            for (int months : {1, 6, 12})
                QTest::addRow("%s, %d months", name.constData(), months)
                        << int(type.kind) << 3500 << months << ".";
        } else {
            QTest::addRow("%s", name.constData()) << int(type.kind) << 3500 << 12 << ".";
        }
    }
    QTest::newRow("工资、薪金所得, decimal comma") << int(IncomeKind::Salary) << 3500 << 12 << ",";
    QTest::newRow("工资、年终奖所得, decimal comma") << int(IncomeKind::Award) << 3500 << 12 << ",";
    QTest::newRow("劳务报酬所得, decimal comma") << int(IncomeKind::Labour) << 3500 << 12 << ",";
}

void TestBatchPanels::rowShowsWhatThePanelShows()
{
    QFETCH(int, kind);
    QFETCH(int, threshold);
    QFETCH(int, months);
    QFETCH(QString, separator);
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(IncomeKind(kind));
    const PanelFields fields = FieldsOf(type.kind);
    QCOMPARE(fields.amounts.size(), type.amounts.size());
    QCOMPARE(fields.results.size(), type.results.size());

    const int listRow
            = Choice(mainWindow.get(), "CmbType")->findText(Text(std::string(type.name.Chinese())));
    QVERIFY(listRow >= 0);
    QWidget host;
    host.resize(700, 500);
    auto *panel = qobject_cast<CalcPanel *>(TFrmMain::PanelForRow(listRow)(&host));
    QVERIFY(panel);
    WarningBoxCatcher boxes(panel);
    QVERIFY(ShowActive(&host));
    panel->SetDecimalSeparator(separator);
    if (type.usesThreshold)
        Choice(panel, "CmbPoint")->setCurrentText(QString::number(threshold));
    if (type.usesMonths)
        Choice(panel, "CmbMonth")->setCurrentIndex(months - 1);
    const qinghe::CalculationChoices settings{double(threshold), months, separator.toStdString()};

    QList<QStringList> cases;
    const QList<QStringList> extras = type.amounts.size() == 1 ? QList<QStringList>{{}}
            : type.amounts.size() == 2                         ? SalaryExtras
                                                               : AwardExtras;
    for (const QString &income : Incomes) {
        for (const QStringList &extra : extras)
            cases << (QStringList{income} + extra);
    }

    // The command line reads amounts with a full stop only.
    const bool commandLine = separator == ".";
    const std::vector<CommandLineCase> commandLineCases = commandLine
            ? RunCommandLine(type, cases, threshold, months)
            : std::vector<CommandLineCase>();
    for (qsizetype c = 0; c < cases.size(); ++c) {
        const QStringList &amounts = cases[c];
        const QByteArray label = amounts.join(QStringLiteral(" | ")).toUtf8();
        const CommandLineCase cli
                = commandLine ? commandLineCases[std::size_t(c)] : CommandLineCase();
        for (std::size_t k = 0; k < fields.amounts.size(); ++k)
            Type(panel, fields.amounts[k], amounts[qsizetype(k)]);
        Click(panel, "BtnCalc");
        boxes.Take(); // the blind-zone warning, where the amount lies in one

        const qinghe::BatchRow row = qinghe::CalculateBatchRow(type.kind, Utf8(amounts), settings);
        for (std::size_t k = 0; k < fields.amounts.size(); ++k)
            QVERIFY2(fixture::Text(panel, fields.amounts[k]) == Text(row.amounts[k]), label);

        QStringList messages;
        for (const char *info : fields.infos) {
            if (!fixture::Text(panel, info).isEmpty())
                messages << fixture::Text(panel, info);
        }
        QVERIFY2(messages.join(QLatin1Char('/')) == Text(row.message.Chinese()), label);
        if (commandLine) {
            QVERIFY2(cli.status == (row.Computed() ? 0 : 1), label);
            if (row.Computed()) {
                QVERIFY2(cli.json["message"].toString() == messages.join(QLatin1Char('/')), label);
                const QJsonObject inputs = cli.json["inputs"].toObject();
                QVERIFY2(inputs.size() == qsizetype(fields.amounts.size()), label);
                for (const char *control : fields.amounts)
                    QVERIFY2(inputs[control].toString() == fixture::Text(panel, control),
                             label + " " + control);
                const QJsonObject results = cli.json["results"].toObject();
                QVERIFY2(results.size() == qsizetype(fields.results.size()), label);
                for (const char *control : fields.results)
                    QVERIFY2(results[control].toString() == fixture::Text(panel, control),
                             label + " " + control);
            } else {
                // The command line says the panels' messages without their
                // request to type the amount again.
                QString said = messages.join(QLatin1Char('/'));
                said.remove(QStringLiteral("，请重新输入"));
                QVERIFY2(cli.err == said + "\n", label);
            }
        }
        if (row.Computed()) {
            for (std::size_t k = 0; k < fields.results.size(); ++k)
                QVERIFY2(fixture::Text(panel, fields.results[k]) == Text(row.results[k]),
                         label + " " + fields.results[k]);
        } else {
            // Refused beside the field whose text the row refused; the
            // panel's figures are cleared and the row shows none.
            QVERIFY2(fixture::Text(panel, fields.infos[std::size_t(row.refusedColumn)])
                             == Text(row.message.Chinese()),
                     label);
            for (std::size_t k = 0; k < fields.results.size(); ++k) {
                const QString shown = fixture::Text(panel, fields.results[k]);
                QVERIFY2(
                        shown.isEmpty()
                                || shown
                                        == Text(qinghe::FormatAmount(0, settings.decimalSeparator)),
                        label);
                QVERIFY2(row.results[k].empty(), label);
            }
        }
    }
}

QTEST_MAIN(TestBatchPanels)
#include "tst_batchpanels.moc"
