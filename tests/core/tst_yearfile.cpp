// A tax year as a file and as the settlement's inputs: what is saved reads
// back the same, texts refused included, and so do the deduction helper's
// choices; columns are found by their captions; a file is taken whole or
// refused with the line and the cell, hostile files included; the
// settlement takes the year's totals, or refuses a year it could not
// calculate.

#include "LanguageRows.h"
#include "core/batch/CsvText.h"
#include "core/taxyear/YearFile.h"

#include <QTest>

using namespace qinghe;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(SettlementFields)
Q_DECLARE_METATYPE(SpecialDeductionChoices)
Q_DECLARE_METATYPE(CarriedTexts)
Q_DECLARE_METATYPE(Residence)

namespace {

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

/// A text in Chinese, as the tests compare it.
QString Q(const qinghe::text::Text &text)
{
    return QString::fromStdString(text.Chinese());
}

TaxYearInput Year(int year, const std::string &wage, const std::string &insurance)
{
    TaxYearInput input;
    input.year = year;
    for (auto &row : input.cells)
        row = {wage, insurance, "", ""};
    return input;
}

CarriedTexts Carried(int through, const QStringList &texts)
{
    CarriedTexts carried;
    carried.through = through;
    for (int k = 0; k < texts.size(); ++k)
        carried.texts[static_cast<std::size_t>(k)] = texts[k].toStdString();
    return carried;
}

QStringList Texts(const std::array<std::string, CarriedFields> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << Q(text);
    return list;
}

} // namespace

class TestYearFile : public QObject
{
    Q_OBJECT

private slots:
    void cellsSaidAsTheyAre_data();
    void cellsSaidAsTheyAre();
    void savedReadsBack_data();
    void savedReadsBack();
    void helperChoicesReadBack_data();
    void helperChoicesReadBack();
    void columnsByTheirCaptions();
    void hostileFiles_data();
    void hostileFiles();
    void whatAYearDoesNotRead_data();
    void whatAYearDoesNotRead();
    void blankLinesAndLongCellsStayBounded();
    void settlementOfAYear();
    void bonusHasItsOwnRow_data();
    void bonusHasItsOwnRow();
    void carriedTotalsKeptAsTyped_data();
    void carriedTotalsKeptAsTyped();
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

    TaxYearInput abroad = Year(2024, "30000", "5500");
    abroad.cells[10][0].clear(); // not employed in November: no allowances
    abroad.residence = Residence::NonResident;
    abroad.taxFreeAllowances = true;
    SpreadAllowances(abroad, {"3000", "", "1,5"}); // a refused one kept
    QTest::newRow("2024, a non-resident's allowances") << abroad << SettlementFields{};
    TaxYearInput typedOnly = Year(2026, "8000", "800");
    typedOnly.cells[0][0] = "2000";
    SpreadAllowances(typedOnly, {"", "500", ""}); // typed, not chosen
    QTest::newRow("2026, allowances not chosen") << typedOnly << SettlementFields{};
}

void TestYearFile::savedReadsBack()
{
    QFETCH(TaxYearInput, input);
    QFETCH(SettlementFields, settlement);
    const TaxYearResult result = CalculateTaxYear(input);
    // Through the CSV text, as the file holds it.
    const std::string csv = WriteCsv(YearFileRows(input, result, settlement), ',', "\r\n");
    const YearFileReading reading = ReadYearFile(csv, ',', 2026);
    QVERIFY2(reading.file, reading.refusal.Chinese().c_str());
    QCOMPARE(Q(reading.notTaken), QString());
    const std::optional<YearFile> &file = reading.file;
    const TaxYearInput back = YearOfFile(*file, TaxYearInput{});
    QCOMPARE(back.year, input.year);
    QCOMPARE(back.thresholdKind, input.thresholdKind);
    QCOMPARE(back.firstJob, input.firstJob);
    QCOMPARE(back.lowIncomeLastYear, input.lowIncomeLastYear);
    QCOMPARE(back.residence, input.residence);
    QCOMPARE(back.taxFreeAllowances, input.taxFreeAllowances);
    QVERIFY(back.allowances == input.allowances);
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

void TestYearFile::helperChoicesReadBack_data()
{
    QTest::addColumn<SpecialDeductionChoices>("helper");
    QTest::addColumn<QStringList>("rows"); // the helper's rows as the file holds them

    // Every row of the helper, each form and kind of months. A loan and rent
    // together are kept as chosen: the helper says they are not claimed together.
    SpecialDeductionChoices every;
    every[Claim::Children] = {2, true, 0, {1, 6}};
    every[Claim::Infants] = {1, false, 0, {6, 12}};
    every[Claim::Degree] = {1, false, 0, {2, 7}};
    every[Claim::Certificate] = {1, false, 0, {10, 10}};
    every[Claim::Loan] = {1, false, 0, {1, 3}};
    every[Claim::Rent] = {3, false, 0, {9, 12}};
    every[Claim::Elderly] = {int(ElderlySupport::Shared), false, 120050, {4, 12}};
    every.pension = 100000;
    // A row a line.
    QTest::newRow("every row") << every
                               << QStringLiteral(
                                          "子女教育,2,扣除比例,50%,起始月份,1月,终止月份,6月\n"
                                          "3岁以下婴幼儿照护,1,扣除比例,100%,起始月份,6月,"
                                          "终止月份,12月\n"
                                          "继续教育（学历）,是,起始月份,2月,终止月份,7月\n"
                                          "继续教育（职业资格）,是,月份,10月\n"
                                          "住房贷款利息,是,起始月份,1月,终止月份,3月\n"
                                          "住房租金,住房租金（户籍人口不超过100万的城市）,"
                                          "起始月份,9月,终止月份,12月\n"
                                          "赡养老人,赡养老人（非独生子女分摊）,每月分摊金额,"
                                          "1200.50,起始月份,4月\n"
                                          "个人养老金每月缴费,1000.00")
                                          .split(QLatin1Char('\n'));
    SpecialDeductionChoices onlyChild;
    onlyChild[Claim::Elderly] = {int(ElderlySupport::OnlyChild), false, 0, {1, 12}};
    QTest::newRow("an only child's elderly support")
            << onlyChild << QStringList{"赡养老人,赡养老人（独生子女）,起始月份,1月"};
    QTest::newRow("nothing claimed") << SpecialDeductionChoices{} << QStringList{};
}

void TestYearFile::helperChoicesReadBack()
{
    QFETCH(SpecialDeductionChoices, helper);
    const TaxYearInput input = Year(2024, "20000", "2200");
    const TaxYearResult result = CalculateTaxYear(input);
    const std::vector<CsvRow> rows = YearFileRows(input, result, {}, nullptr, &helper);
    QStringList written;
    for (const CsvRow &row : rows) {
        for (const ClaimRow &claim : ClaimRows()) {
            if (row.front() == claim.caption.Chinese() || row.front() == "个人养老金每月缴费") {
                written << Q(WriteCsv({row}, ',', ""));
                break;
            }
        }
    }
    QTEST(written, "rows");
    const YearFileReading reading = ReadYearFile(WriteCsv(rows, ',', "\r\n"), ',', 2026);
    QVERIFY2(reading.file, reading.refusal.Chinese().c_str());
    QCOMPARE(Q(reading.notTaken), QString());
    QVERIFY(reading.file->helper == helper);
    // A file of before, without them: nothing claimed.
    const YearFileReading old = ReadYearFile("年度,2024\n1月,20000\n", ',', 2026);
    QVERIFY(old.file && old.file->helper.Empty());
}

void TestYearFile::columnsByTheirCaptions()
{
    // A table made elsewhere: the columns in another order, the table's
    // figure columns among them, months as numbers, blank lines.
    const YearFileReading reading = ReadYearFile("年度,2024\n"
                                                 "月份,税率,五险一金,税前工资\n"
                                                 "\n"
                                                 "1,3%,1000,10000\n"
                                                 "2月,,1000,12000\n\n\n",
                                                 ',', 2026);
    QVERIFY2(reading.file, reading.refusal.Chinese().c_str());
    const YearFile &file = *reading.file;
    QCOMPARE(file.year, 2024);
    QCOMPARE(Q(file.cells[0][0]), QStringLiteral("10000"));
    QCOMPARE(Q(file.cells[0][1]), QStringLiteral("1000"));
    QCOMPARE(Q(file.cells[1][0]), QStringLiteral("12000"));
    QCOMPARE(Q(file.cells[0][2]), QString());
    QCOMPARE(Q(file.cells[2][0]), QString());
}

void TestYearFile::hostileFiles_data()
{
    // Each refused whole, with the line and the cell.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal");
    const QByteArray year = "年度,2024\n";
    QTest::newRow("an unknown column") << year + "月份,备注,税前工资\n1月,x,5000\n"
                                       << "第2行“备注”不是全年工资表的一列";
    QTest::newRow("a column twice") << year + "月份,税前工资,税前工资\n1月,1,2\n"
                                    << "第2行“税前工资”这一列出现了两次";
    QTest::newRow("no year") << QByteArray("月份,税前工资\n1月,5000\n") << "文件中没有年度";
    QTest::newRow("a year before the first")
            << QByteArray("年度,1900\n1月,5000\n") << "第1行年度1900不在2006至2026年之间";
    QTest::newRow("a year to come")
            << QByteArray("年度,2027年\n1月,5000\n") << "第1行年度2027不在2006至2026年之间";
    QTest::newRow("a year not a number")
            << QByteArray("年度,abc\n1月,5000\n") << "第1行年度“abc”不是年份";
    QTest::newRow("a month twice") << year + "1月,5000\n1月,6000\n"
                                   << "第3行1月已在第2行给出";
    // A key twice in a row of keys and values would take one of them unsaid.
    QTest::newRow("a key twice in the bonus's row")
            << year + "1月,5000\n年终奖金,1000,发放月份,12月,年终奖金,2000\n"
            << "第3行“年终奖金”在这一行出现了两次";
    QTest::newRow("13月") << year + "13月,5000\n"
                          << "第2行“13月”不是1至12月中的一个月";
    QTest::newRow("0") << year + "0,5000\n"
                       << "第2行“0”不是1至12月中的一个月";
    QTest::newRow("a full-width month") << year + "９月,5000\n"
                                        << "第2行“９月”不是1至12月中的一个月";
    QTest::newRow("7.0月") << year + "7.0月,5000\n"
                           << "第2行“7.0月”不是1至12月中的一个月";
    QTest::newRow("a cell longer than any amount") << year + "1月," + QByteArray(101, '1') + "\n"
                                                   << "第2行“税前工资”长度超过100个字符，不是金额";
    QTest::newRow("a 10 MB cell") << year + "1月," + QByteArray(10 << 20, '9') + "\n"
                                  << "第2行“税前工资”长度超过100个字符，不是金额";
    QTest::newRow("a cell past the header") << year + "月份,税前工资\n1月,5000,,x\n"
                                            << "第3行第4列“x”在表头之外，无法读取";
    QTest::newRow("an unknown row") << year + "1月,5000\n备注,x\n"
                                    << "第3行“备注”不是全年工资表的一行";
    QTest::newRow("an unknown payment kind") << year + "1月,5000\n特许权,7000,月份,1月\n"
                                             << "第3行“特许权”不是全年工资表的一行";
    QTest::newRow("a payment in month 13") << year + "1月,5000\n劳务报酬,7000,月份,13月\n"
                                           << "第3行月份“13月”不是1至12月中的一个月";
    QTest::newRow("a payment's amount too long")
            << year + "1月,5000\n稿酬," + QByteArray(200, '5') + "\n"
            << "第3行“稿酬”长度超过100个字符，不是金额";
    QTest::newRow("an unknown key") << year + "1月,5000\n年终奖金,1000,备注,x\n"
                                    << "第3行“备注”不是这一行的项目";
    QTest::newRow("a bonus month 0") << year + "1月,5000\n年终奖金,1000,发放月份,0月\n"
                                     << "第3行发放月份“0月”不是1至12月中的一个月";
    QTest::newRow("an unknown treatment") << year + "1月,5000\n年终奖金,1000,计税方式,平均\n"
                                          << "第3行“平均”不是年终奖的计税方式";
    QTest::newRow("an unknown deduction kind") << QByteArray("年度,2015,减除费用,外国人\n1月,1\n")
                                               << "第1行“外国人”不是减除费用的一种";
    QTest::newRow("a flag neither yes nor no")
            << QByteArray("年度,2024,本年首次取得工资,对\n1月,1\n") << "第1行“对”应为“是”或“否”";
    QTest::newRow("an unknown residence") << QByteArray("年度,2024,居民身份,外国人\n1月,1\n")
                                          << "第1行“外国人”不是居民个人或非居民个人";
    QTest::newRow("the allowances twice") << year + "住房补贴,1\n1月,5000\n住房补贴,2\n"
                                          << "第4行免税补贴已在第2行给出";
    QTest::newRow("the year twice") << year + year + "1月,1\n"
                                    << "第2行年度已在第1行给出";
    QTest::newRow("8 MiB of commas") << year + "1月," + QByteArray(8 << 20, ',') + "\n"
                                     << "第2行单元格多于32个，不是全年工资表的一行";
    QByteArray payments = year + "1月,5000\n";
    for (int k = 0; k <= 10000; ++k)
        payments += "劳务报酬,100,月份,1月\n";
    QTest::newRow("more than 10000 payments")
            << payments << "第10003行劳务报酬、稿酬、特许权使用费超过10000笔，无法读取";
    // The helper's rows: each cell read as its form asks, or the line refused.
    const QByteArray month = year + "1月,5000\n";
    QTest::newRow("children not a number") << month + "子女教育,两个\n"
                                           << "第3行子女教育的人数“两个”不是0至9之间的整数";
    QTest::newRow("ten children") << month + "子女教育,10\n"
                                  << "第3行子女教育的人数“10”不是0至9之间的整数";
    QTest::newRow("a share of 30%") << month + "子女教育,1,扣除比例,30%\n"
                                    << "第3行扣除比例“30%”应为100%或50%";
    QTest::newRow("a loan neither yes nor no") << month + "住房贷款利息,有\n"
                                               << "第3行“有”应为“是”或“否”";
    QTest::newRow("an unknown city class") << month + "住房租金,四类城市\n"
                                           << "第3行“四类城市”不是住房租金的一种";
    QTest::newRow("a share not an amount")
            << month + "赡养老人,赡养老人（非独生子女分摊）,每月分摊金额,abc\n"
            << "第3行每月分摊金额“abc”不是金额";
    QTest::newRow("a share below zero")
            << month + "赡养老人,赡养老人（非独生子女分摊）,每月分摊金额,-1\n"
            << "第3行每月分摊金额“-1”不是金额";
    QTest::newRow("a first month after the last")
            << month + "住房贷款利息,是,起始月份,9月,终止月份,3月\n"
            << "第3行起始月份9月在终止月份3月之后";
    QTest::newRow("a last month 13") << month + "继续教育（学历）,是,终止月份,13月\n"
                                     << "第3行终止月份“13月”不是1至12月中的一个月";
    QTest::newRow("a certificate in month 0") << month + "继续教育（职业资格）,是,月份,0月\n"
                                              << "第3行月份“0月”不是1至12月中的一个月";
    QTest::newRow("a helper's row twice") << month + "住房贷款利息,是\n住房贷款利息,否\n"
                                          << "第4行住房贷款利息已在第3行给出";
    QTest::newRow("a key the row has not") << month + "住房贷款利息,是,扣除比例,50%\n"
                                           << "第3行“扣除比例”不是这一行的项目";
    QTest::newRow("a pension not an amount") << month + "个人养老金每月缴费,1000元\n"
                                             << "第3行个人养老金每月缴费“1000元”不是金额";
    // The totals carried: a month of the eleven, each key once, amounts' lengths.
    QTest::newRow("a carried total unknown") << month + "上月累计,截至月份,3月,上月累计奖金,1\n"
                                             << "第3行“上月累计奖金”不是这一行的项目";
    QTest::newRow("a value without its key") << month + "上月累计,3月\n"
                                             << "第3行“3月”不是这一行的项目";
    QTest::newRow("carried to December") << month + "上月累计,截至月份,12月\n"
                                         << "第3行截至月份“12月”不是1至11月中的一个月";
    QTest::newRow("carried to month 0") << month + "上月累计,截至月份,0\n"
                                        << "第3行截至月份“0”不是1至11月中的一个月";
    QTest::newRow("carried to no month") << month + "上月累计,截至月份,三月\n"
                                         << "第3行截至月份“三月”不是1至11月中的一个月";
    QTest::newRow("a carried total longer than any amount")
            << month + "上月累计,截至月份,3月,上月累计收入," + QByteArray(101, '1') + "\n"
            << "第3行“上月累计收入”长度超过100个字符，不是金额";
    QTest::newRow("a carried total twice")
            << month + "上月累计,截至月份,3月,上月累计收入,1,上月累计收入,2\n"
            << "第3行“上月累计收入”在这一行出现了两次";
    QTest::newRow("the month carried to twice") << month + "上月累计,截至月份,3月,截至月份,3月\n"
                                                << "第3行“截至月份”在这一行出现了两次";
    QTest::newRow("the totals carried twice")
            << month + "上月累计,截至月份,3月\n上月累计,截至月份,4月\n"
            << "第4行上月累计数已在第3行给出";
    QTest::newRow("no month") << year + "年终奖金,36000\n"
                              << "文件中没有可读取的月份";
    QTest::newRow("nothing") << QByteArray() << "文件中没有年度";
}

void TestYearFile::hostileFiles()
{
    QFETCH(QByteArray, text);
    const YearFileReading reading
            = ReadYearFile(std::string_view(text.constData(), std::size_t(text.size())), ',', 2026);
    QVERIFY(!reading.file);
    QTEST(Q(reading.refusal), "refusal");
}

void TestYearFile::whatAYearDoesNotRead_data()
{
    // A usable file whose year does not read everything in it: read, and said.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("notTaken");
    QTest::newRow("special deductions before 2019")
            << QByteArray("年度,2015\n月份,税前工资,专项附加扣除\n1月,8000,1000\n")
            << "2019年之前没有专项附加扣除和其他扣除，其金额未读取";
    QTest::newRow("a settlement before 2019")
            << QByteArray("年度,2015\n1月,8000\n大病医疗,20000\n劳务报酬,5000\n")
            << "2019年度之前不办理年度汇算，自第3行起的汇算各行未读取";
    QTest::newRow("a non-resident and allowances before 2019")
            << QByteArray("年度,2015,居民身份,非居民个人,外籍个人选择享受免税补贴,是\n1月,8000\n"
                          "住房补贴,3000\n")
            << "2019年之前不分居民个人与非居民个人，居民身份未读取；"
               "2015年没有外籍个人免税补贴的选择，免税补贴未读取";
    QTest::newRow("the helper's choices before 2019")
            << QByteArray("年度,2015\n1月,8000\n住房贷款利息,是\n子女教育,1\n")
            << "2019年之前没有专项附加扣除，自第3行起的专项附加扣除各行未读取";
    QTest::newRow("totals carried before 2019")
            << QByteArray("年度,2018\n1月,8000\n上月累计,截至月份,3月,上月累计收入,30000\n")
            << "2019年之前各月分别计税，没有上月累计数，第3行的上月累计数未读取";
}

void TestYearFile::whatAYearDoesNotRead()
{
    QFETCH(QByteArray, text);
    const YearFileReading reading
            = ReadYearFile(std::string_view(text.constData(), std::size_t(text.size())), ',', 2026);
    QVERIFY2(reading.file, reading.refusal.Chinese().c_str());
    QTEST(Q(reading.notTaken), "notTaken");
    QCOMPARE(Q(reading.file->cells[0][0]), QStringLiteral("8000"));
    QCOMPARE(Q(reading.file->cells[0][2]), QString());
    QVERIFY(reading.file->settlement.payments.empty());
    QVERIFY(!reading.file->residence);
    QVERIFY(!reading.file->taxFreeAllowances);
    QCOMPARE(Q(reading.file->allowances[0]), QString());
    QVERIFY(reading.file->helper.Empty());
    QVERIFY(reading.file->carried.Empty());
    QCOMPARE(YearOfFile(*reading.file, TaxYearInput{}).carriedThrough, 0);
}

void TestYearFile::blankLinesAndLongCellsStayBounded()
{
    // 8 MiB of blank lines between the months: counted, not kept (the benchmark
    // measures 64 MiB).
    std::string text = "年度,2024\n1月,5000\n" + std::string(8 << 20, '\n') + "2月,6000\n";
    const YearFileReading reading = ReadYearFile(text, ',', 2026);
    QVERIFY2(reading.file, reading.refusal.Chinese().c_str());
    QCOMPARE(Q(reading.file->cells[1][0]), QStringLiteral("6000"));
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
    QCOMPARE(Q(in.bonus), QStringLiteral("36000.00"));
    QCOMPARE(Q(in.illness), QStringLiteral("20000"));
    QCOMPARE(in.payments.size(), std::size_t(1));
    QVERIFY(SettleYear(in, result).computed);

    // A month it could not calculate: no settlement, and why.
    input.cells[4][0] = "abc";
    const TaxYearResult broken = CalculateTaxYear(input);
    const SettlementResult settled = SettleYear(SettlementOfYear(input, broken, fields), broken);
    QVERIFY(!settled.computed);
    QCOMPARE(settled.message, qinghe::text::Text(YearIncomplete));
}

void TestYearFile::bonusHasItsOwnRow_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<QStringList>("december");
    QTest::addColumn<QStringList>("bonus");
    QTest::addColumn<QStringList>("totals");

    // 2024: 10000 a month less 1000 and 2000, 2000 taxable a month, 720 for
    // the wages' year; 36000 on its own 1080, with the income 60000 × 10%
    // − 2520 − 720 = 2760.
    TaxYearInput year = Year(2024, "10000", "1000");
    for (auto &row : year.cells)
        row[2] = "2000";
    year.bonus = "36000";
    const QStringList december{"12月", "10000", "1000",  "2000",    "", "24000.00",
                               "3%",   "0.00",  "60.00", "8940.00", ""};
    QTest::newRow("2024, on its own")
            << year << december
            << QStringList{"年终奖", "36000", "",        "",         "",        "36000.00",
                           "3%",     "0.00",  "1080.00", "34920.00", "单独计税"}
            << QStringList{"合计", "156000.00", "12000.00", "",          "", "",
                           "",     "",          "1800.00",  "142200.00", ""};
    // With the income the bonus is December's wages: December withholds it
    // (60000 × 10% − 2520 − 660 = 2820), its row shows the 2760 it adds.
    year.bonusTreatment = BonusTreatment::Combined;
    QTest::newRow("2024, with the income")
            << year << QStringList{"12月", "10000",   "1000",    "2000",     "", "60000.00",
                                   "10%",  "2520.00", "2820.00", "42180.00", ""}
            << QStringList{"年终奖",
                           "36000",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "2760.00",
                           "33240.00",
                           "并入12月综合所得，税款含在该月预扣中"}
            << QStringList{"合计", "156000.00", "12000.00", "",          "", "",
                           "",     "",          "3480.00",  "140520.00", ""};
    // Refused, it leaves December unknown.
    year.bonus = "36000元";
    QTest::newRow("2024, refused")
            << year << QStringList{"12月", "10000", "1000", "2000", "", "", "", "", "", "", ""}
            << QStringList{"年终奖",
                           "36000元",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "无效的金额，请重新输入"}
            << QStringList{"合计", "", "", "", "", "", "", "", "", "", ""};

    // 2010: 3000 a month, 1000 taxable at 10% less 25; 12000 on its own,
    // 1000 a month: 10% less 25.
    TaxYearInput before = Year(2010, "3000", "");
    before.bonus = "12000";
    QTest::newRow("2010") << before << QStringList{"12月",  "3000",  "",        "1000.00", "10%",
                                                   "25.00", "75.00", "2925.00", ""}
                          << QStringList{"年终奖", "12000",   "",         "12000.00", "10%",
                                         "25.00",  "1175.00", "10825.00", "单独计税"}
                          << QStringList{"合计", "48000.00", "0.00",     "", "",
                                         "",     "2075.00",  "45925.00", ""};
}

void TestYearFile::bonusHasItsOwnRow()
{
    QFETCH(TaxYearInput, input);
    const std::vector<TextRow> table = YearTableTexts(input, CalculateTaxYear(input));
    QCOMPARE(table.size(), std::size_t(1 + YearTotalsRow + 1));
    const auto texts = [&](int row) {
        QStringList cells;
        for (const qinghe::text::Text &cell : table[static_cast<std::size_t>(row) + 1])
            cells << Q(cell);
        return cells;
    };
    QTEST(texts(YearMonths - 1), "december");
    QTEST(texts(YearBonusRow), "bonus");
    QTEST(texts(YearTotalsRow), "totals");
}

void TestYearFile::carriedTotalsKeptAsTyped_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<Residence>("residence");
    QTest::addColumn<bool>("allowances");
    QTest::addColumn<CarriedTexts>("carried"); // as typed
    QTest::addColumn<QString>("row");          // as written; empty: none
    QTest::addColumn<int>("through");          // what the year takes of them
    QTest::addColumn<QStringList>("taken");

    const QString none = QStringLiteral(",,,,,,");
    QTest::newRow("2024, begun in April")
            << 2024 << Residence::Resident << false
            << Carried(3, {"60000", "15000", "6000", "", "", "1170", ""})
            << "上月累计,截至月份,3月,上月累计收入,60000,上月累计减除费用,15000,"
               "上月累计专项扣除,6000,上月累计专项附加扣除,,上月累计其他扣除,,"
               "上月累计已预扣预缴税额,1170,上月累计免税收入,"
            << 3 << QStringList{"60000", "15000", "6000", "", "", "1170", ""};
    // A text refused is kept as typed, for the year to refuse it again.
    QTest::newRow("2024, a total refused")
            << 2024 << Residence::Resident << false << Carried(11, {"6万", "50,000"})
            << "上月累计,截至月份,11月,上月累计收入,6万,上月累计减除费用,\"50,000\","
               "上月累计专项扣除,,上月累计专项附加扣除,,上月累计其他扣除,,"
               "上月累计已预扣预缴税额,,上月累计免税收入,"
            << 11 << QStringList{"6万", "50,000", "", "", "", "", ""};
    QTest::newRow("2024, typed, no month chosen")
            << 2024 << Residence::Resident << false << Carried(0, {"60000"})
            << "上月累计,截至月份,,上月累计收入,60000,上月累计减除费用,,上月累计专项扣除,,"
               "上月累计专项附加扣除,,上月累计其他扣除,,上月累计已预扣预缴税额,,"
               "上月累计免税收入,"
            << 0 << none.split(',');
    QTest::newRow("2024, a non-resident's kept, not taken")
            << 2024 << Residence::NonResident << false << Carried(2, {"30000", "10000"})
            << "上月累计,截至月份,2月,上月累计收入,30000,上月累计减除费用,10000,上月累计专项扣除,,"
               "上月累计专项附加扣除,,上月累计其他扣除,,上月累计已预扣预缴税额,,"
               "上月累计免税收入,"
            << 0 << none.split(',');
    QTest::newRow("2024, tax-free income beside the allowances")
            << 2024 << Residence::Resident << true
            << Carried(2, {"30000", "10000", "", "", "", "", "4000"})
            << "上月累计,截至月份,2月,上月累计收入,30000,上月累计减除费用,10000,上月累计专项扣除,,"
               "上月累计专项附加扣除,,上月累计其他扣除,,上月累计已预扣预缴税额,,"
               "上月累计免税收入,4000"
            << 2 << QStringList{"30000", "10000", "", "", "", "", "4000"};
    QTest::newRow("2024, tax-free income kept without them")
            << 2024 << Residence::Resident << false
            << Carried(2, {"30000", "10000", "", "", "", "", "4000"})
            << "上月累计,截至月份,2月,上月累计收入,30000,上月累计减除费用,10000,上月累计专项扣除,,"
               "上月累计专项附加扣除,,上月累计其他扣除,,上月累计已预扣预缴税额,,"
               "上月累计免税收入,4000"
            << 2 << QStringList{"30000", "10000", "", "", "", "", ""};
    QTest::newRow("2018: not written")
            << 2018 << Residence::Resident << false << Carried(3, {"30000", "10500"}) << QString()
            << 0 << none.split(',');
    QTest::newRow("2024, nothing carried: no row")
            << 2024 << Residence::Resident << false << CarriedTexts{} << QString() << 0
            << none.split(',');
}

void TestYearFile::carriedTotalsKeptAsTyped()
{
    QFETCH(int, year);
    QFETCH(Residence, residence);
    QFETCH(bool, allowances);
    QFETCH(CarriedTexts, carried);
    QFETCH(QString, row);
    TaxYearInput input = Year(year, "20000", "2000");
    input.residence = residence;
    input.taxFreeAllowances = allowances;
    for (int m = 0; m < carried.through; ++m)
        input.cells[static_cast<std::size_t>(m)] = {};
    PutCarried(input, carried);
    const TaxYearResult result = CalculateTaxYear(input);
    const std::vector<CsvRow> rows
            = YearFileRows(input, result, SettlementFields{}, nullptr, nullptr, &carried);
    // One row of its own, before the table.
    QStringList written;
    for (const CsvRow &line : rows) {
        if (!line.empty() && line.front() == "上月累计")
            written << Q(WriteCsv({line}, ',', ""));
    }
    QCOMPARE(written, row.isEmpty() ? QStringList{} : QStringList{row});

    const std::string csv = WriteCsv(rows, ',', "\r\n");
    const YearFileReading reading = ReadYearFile(csv, ',', 2026);
    QVERIFY2(reading.file, reading.refusal.Chinese().c_str());
    QCOMPARE(Q(reading.notTaken), QString());
    QVERIFY(reading.file->carried == (row.isEmpty() ? CarriedTexts{} : carried));
    // What the year takes of them, as the window passes them on.
    const TaxYearInput back = YearOfFile(*reading.file, TaxYearInput{});
    QTEST(back.carriedThrough, "through");
    QTEST(Texts(back.carried), "taken");
    QCOMPARE(back.carriedThrough, input.carriedThrough);
    QVERIFY(back.carried == input.carried);
    const TaxYearResult again = CalculateTaxYear(back);
    QCOMPARE(Q(again.message), Q(result.message));
    QCOMPARE(YearTableTexts(back, again), YearTableTexts(input, result));
}

// A file's cell in the refusal is the cell as it is, in Chinese and in
// English: never translated, never read as a pattern, said once.
void TestYearFile::cellsSaidAsTheyAre_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::addColumn<languages::Text>("refusal"); // its words, to say in each language
    const QString hostile = QStringLiteral("%1”不是居民个人或非居民个人，第1行“");
    QTest::newRow("a residence that reads as a refusal")
            << QStringLiteral("年度,2024,居民身份,") + hostile + QStringLiteral("\n1月,10000\n")
            << hostile << QStringLiteral("第1行“%1”不是居民个人或非居民个人").arg(hostile)
            << QStringLiteral("Line 1: “%1” is neither a resident nor a non-resident individual")
                       .arg(hostile)
            << languages::YearLineRefused(1, "%1不是居民个人或非居民个人", hostile);
    QTest::newRow("a row that is a payroll's caption")
            << QStringLiteral("年度,2024\n本期收入,5000\n") << QStringLiteral("本期收入")
            << QStringLiteral("第2行“本期收入”不是全年工资表的一行")
            << QStringLiteral("Line 2: “本期收入” is not a row of the year's wage table")
            << languages::YearLineRefused(2, "%1不是全年工资表的一行", QStringLiteral("本期收入"));
    QTest::newRow("a month of %1 and %%")
            << QStringLiteral("年度,2024\n1月,10000\n年终奖金,100,发放月份,%1%%\n")
            << QStringLiteral("%1%%") << QStringLiteral("第3行发放月份“%1%%”不是1至12月中的一个月")
            << QString()
            << languages::YearLineRefused(3, "发放月份%1不是1至12月中的一个月",
                                          QStringLiteral("%1%%"));
    QTest::newRow("a kind in quotes across lines")
            << QStringLiteral("年度,2010,减除费用,\"“外籍”\n%2\"\n1月,10000\n")
            << QStringLiteral("“外籍”\n%2") << QStringLiteral("第1行““外籍”\n%2”不是减除费用的一种")
            << QString()
            << languages::YearLineRefused(1, "%1不是减除费用的一种", QStringLiteral("“外籍”\n%2"));
}

// In every language the refusal is its words in that language, the cell
// quoted in it whole and once.
void TestYearFile::cellsSaidAsTheyAre()
{
    QFETCH(QString, file);
    QFETCH(QString, cell);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QFETCH(languages::Text, refusal);
    const YearFileReading reading = ReadYearFile(file.toStdString(), ',', 2026);
    QVERIFY(!reading.file);
    QCOMPARE(Q(reading.refusal), chinese);
    for (const QString &code : languages::Codes()) {
        const QString said = languages::Said(code, reading.refusal);
        QCOMPARE(said, languages::Said(code, refusal));
        QVERIFY2(said.count(cell) == 1, qPrintable(code + QStringLiteral(": ") + said));
    }
    if (!english.isEmpty())
        QCOMPARE(languages::Said(QStringLiteral("en"), reading.refusal), english);
}

QTEST_APPLESS_MAIN(TestYearFile)
#include "tst_yearfile.moc"
