// A tax year as a file and as the settlement's inputs: what is saved reads
// back the same, texts refused included; columns are found by their
// captions; a file without months is none; the settlement takes the year's
// totals, or refuses a year it could not calculate.

#include "core/batch/CsvText.h"
#include "core/taxyear/YearFile.h"

#include <QTest>

using namespace qinghe;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(SettlementFields)

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

TaxYearInput Year(int year, const std::string &wage, const std::string &insurance)
{
    TaxYearInput input;
    input.year = year;
    for (auto &row : input.cells)
        row = {wage, insurance, "", ""};
    return input;
}

} // namespace

class TestYearFile : public QObject
{
    Q_OBJECT

private slots:
    void savedReadsBack_data();
    void savedReadsBack();
    void columnsByTheirCaptions();
    void withoutMonthsIsNoYear();
    void settlementOfAYear();
};

void TestYearFile::savedReadsBack_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<SettlementFields>("settlement");

    TaxYearInput foreign = Year(2010, "9000", "900");
    foreign.thresholdKind = ThresholdKind::Foreign;
    foreign.cells[3] = {"", "", "", ""}; // not employed in April
    foreign.cells[5][0] = "1,000";       // refused, kept as typed
    foreign.bonus = "24500";
    foreign.bonusMonth = 6;
    QTest::newRow("2010, foreign, a refused wage") << foreign << SettlementFields{};

    TaxYearInput rules = Year(2021, "8000", "800");
    rules.firstJob = true;
    rules.lowIncomeLastYear = true;
    rules.cells[0][2] = "1000";
    rules.cells[11][3] = "=1+1"; // a formula's text, written guarded and read back
    QTest::newRow("2021, both rules") << rules << SettlementFields{};

    TaxYearInput year = Year(2024, "20000", "2200");
    year.bonus = "36000";
    year.bonusMonth = 3;
    year.bonusTreatment = BonusTreatment::Combined;
    SettlementFields fields;
    fields.illness = "20000";
    fields.donation = "abc"; // refused, kept
    fields.pension = "12000";
    fields.treatment = BonusTreatment::Combined;
    fields.payments = {{PaymentKind::Labour, "5000", 3},
                       {PaymentKind::Author, "1,000", 12},
                       {PaymentKind::Royalty, "", 7}};
    QTest::newRow("2024, the settlement's fields and payments") << year << fields;
}

void TestYearFile::savedReadsBack()
{
    QFETCH(TaxYearInput, input);
    QFETCH(SettlementFields, settlement);
    const TaxYearResult result = CalculateTaxYear(input);
    // Through the CSV text, as the file holds it.
    const std::string csv = WriteCsv(YearFileRows(input, result, settlement), ',', "\r\n");
    const std::optional<YearFile> file = ReadYearFile(ParseCsv(csv, ','));
    QVERIFY(file);
    const TaxYearInput back = YearOfFile(*file, TaxYearInput{});
    QCOMPARE(back.year, input.year);
    QCOMPARE(back.thresholdKind, input.thresholdKind);
    QCOMPARE(back.firstJob, input.firstJob);
    QCOMPARE(back.lowIncomeLastYear, input.lowIncomeLastYear);
    for (std::size_t m = 0; m < back.cells.size(); ++m) {
        for (std::size_t c = 0; c < back.cells[m].size(); ++c) {
            const bool used = YearFieldUsed(input.year, YearField(c));
            QCOMPARE(Q(back.cells[m][c]), used ? Q(input.cells[m][c]) : QString());
        }
    }
    QCOMPARE(Q(back.bonus), Q(input.bonus));
    QCOMPARE(back.bonusMonth, input.bonus.empty() ? 12 : input.bonusMonth);
    QCOMPARE(back.bonusTreatment, result.bonus.treatment);
    QCOMPARE(Q(file->settlement.illness), Q(settlement.illness));
    QCOMPARE(Q(file->settlement.donation), Q(settlement.donation));
    QCOMPARE(Q(file->settlement.pension), Q(settlement.pension));
    QCOMPARE(file->settlement.treatment, settlement.treatment);
    QCOMPARE(file->settlement.payments.size(), settlement.payments.size());
    for (std::size_t k = 0; k < settlement.payments.size(); ++k) {
        QCOMPARE(file->settlement.payments[k].kind, settlement.payments[k].kind);
        QCOMPARE(Q(file->settlement.payments[k].amount), Q(settlement.payments[k].amount));
        QCOMPARE(file->settlement.payments[k].month, settlement.payments[k].month);
    }
    // The same year again, every figure.
    const TaxYearResult again = CalculateTaxYear(back);
    QCOMPARE(Q(again.totalTaxText), Q(result.totalTaxText));
    QCOMPARE(YearTableTexts(back, again), YearTableTexts(input, result));
}

void TestYearFile::columnsByTheirCaptions()
{
    // A table made elsewhere: the columns in another order, an unknown one
    // among them, months as numbers, a month given twice (the first holds).
    const std::vector<CsvRow> rows = ParseCsv("年度,2024\n"
                                              "月份,备注,五险一金,税前工资\n"
                                              "1,x,1000,10000\n"
                                              "2月,,1000,12000\n"
                                              "2,,0,99999\n",
                                              ',');
    const std::optional<YearFile> file = ReadYearFile(rows);
    QVERIFY(file);
    QCOMPARE(file->year, 2024);
    QCOMPARE(Q(file->cells[0][0]), QStringLiteral("10000"));
    QCOMPARE(Q(file->cells[0][1]), QStringLiteral("1000"));
    QCOMPARE(Q(file->cells[1][0]), QStringLiteral("12000"));
    QCOMPARE(Q(file->cells[0][2]), QString());
    QCOMPARE(Q(file->cells[2][0]), QString());
}

void TestYearFile::withoutMonthsIsNoYear()
{
    QVERIFY(!ReadYearFile({}));
    QVERIFY(!ReadYearFile(ParseCsv("年度,2024\n年终奖金,36000,发放月份,12月\n", ',')));
    QVERIFY(!ReadYearFile(ParseCsv("13月,5000\n0,5000\n7.0月,5000\n", ',')));
}

void TestYearFile::settlementOfAYear()
{
    // 20000 a month less 2200: the year's totals and its withholding carried over.
    TaxYearInput input = Year(2024, "20000", "2200");
    input.cells[11][2] = "3000";
    input.bonus = "36000";
    SettlementFields fields;
    fields.illness = "20000";
    fields.payments = {{PaymentKind::Labour, "5000", 3}};
    const TaxYearResult result = CalculateTaxYear(input);
    const SettlementInput in = SettlementOfYear(input, result, fields);
    QCOMPARE(Q(in.wage), QStringLiteral("240000.00"));
    QCOMPARE(Q(in.insurance), QStringLiteral("26400.00"));
    QCOMPARE(Q(in.special), QStringLiteral("3000.00"));
    QCOMPARE(Q(in.withheld), Q(result.totalTaxText));
    QCOMPARE(Q(in.bonus), QStringLiteral("36000"));
    QCOMPARE(Q(in.illness), QStringLiteral("20000"));
    QCOMPARE(in.payments.size(), std::size_t(1));
    QVERIFY(SettleYear(in, result).computed);

    // A month it could not calculate: no settlement, and why.
    input.cells[4][0] = "abc";
    const TaxYearResult broken = CalculateTaxYear(input);
    const SettlementResult settled = SettleYear(SettlementOfYear(input, broken, fields), broken);
    QVERIFY(!settled.computed);
    QCOMPARE(Q(settled.message), Q(YearIncomplete));
}

QTEST_APPLESS_MAIN(TestYearFile)
#include "tst_yearfile.moc"
