// The tax year's texts in English: every caption, working line, settlement
// line, verdict, residence rule, refusal and report text the rules give a
// person translates, through the program's catalogue, into English with no
// Chinese left; a few translations word for word.

#include "core/law/TaxLaw.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/Residence.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"
#include "core/taxyear/WorkingText.h"
#include "core/taxyear/YearFile.h"
#include "core/taxyear/YearReport.h"
#include "core/text/Catalogue.h"
#include "core/text/Text.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace qinghe;
using qinghe::text::Text;

Q_DECLARE_METATYPE(qinghe::TaxYearInput)
Q_DECLARE_METATYPE(qinghe::SettlementFields)

namespace {

const QRegularExpression
        chinese(QStringLiteral("[\\x{3000}-\\x{303F}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));

std::string English(const Text &text)
{
    return qinghe::text::Rendered(text, qinghe::text::CatalogueOf("en"));
}

/// Texts of the law and of the panels' rules, which their own translators'
/// file translates: a message of this year's rules may quote them.
std::vector<std::string> QuotedTexts()
{
    std::vector<std::string> texts{std::string(ResidenceLaw.source.Chinese()),
                                   std::string(NonResidentSettlementSource.Chinese())};
    for (const AllowanceLawPeriod &period : AllowanceLaw)
        texts.emplace_back(period.source.Chinese());
    for (int kind = 0; kind < AllowanceKinds; ++kind)
        texts.emplace_back(AllowanceCaption(static_cast<AllowanceKind>(kind)).Chinese());
    for (BonusTreatment treatment : {BonusTreatment::Separate, BonusTreatment::Combined})
        texts.emplace_back(BonusTreatmentCaption(treatment).Chinese());
    for (qinghe::text::Source message :
         {messages::InvalidAmount, messages::IncomeNotPositive, messages::WageNegative,
          messages::DeductionNegative, messages::InsuranceNegative, messages::WithheldNegative,
          messages::FinerThanCents, messages::AmountTooLarge})
        texts.emplace_back(English(message));
    // The longest first: a list of documents before the documents in it.
    std::sort(texts.begin(), texts.end(),
              [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    return texts;
}

/// The texts a person reads of a year: the table and its captions, the
/// working of every month, the bonus and the totals, the messages, the
/// choices' captions, the settlement and the printed report.
std::vector<Text> YearTexts(const TaxYearInput &input, const SettlementFields &fields)
{
    const TaxYearResult result = CalculateTaxYear(input);
    std::vector<Text> texts;
    const auto add = [&texts](const Text &text) {
        if (!text.Empty())
            texts.push_back(text);
    };
    for (int field = 0; field <= static_cast<int>(YearField::Allowances); ++field)
        add(YearFieldCaption(static_cast<YearField>(field)));
    for (const TextRow &row : YearTableTexts(input, result))
        for (const Text &cell : row)
            add(cell);
    for (const YearMonthResult &month : result.months)
        add(month.working);
    add(result.bonus.working);
    add(result.totalsWorking);
    add(result.message);
    for (const YearRefusal &refusal : result.refusals)
        add(refusal.message);
    for (ThresholdKind kind : {ThresholdKind::Resident, ThresholdKind::Foreign})
        add(ThresholdKindLabel(input.year, kind));
    for (qinghe::text::Source caption :
         {FirstJobCaption, BonusCaption, BonusMonthCaption, BonusMethodCaption,
          ResidenceKindCaption, AllowancesChoiceCaption, YearIncomplete})
        add(caption);
    add(LowIncomeCaption());
    add(ResidenceCaption(input.residence));
    if (LawOfYear(input.year).settlement) {
        const SettlementInput in = SettlementOfYear(input, result, fields);
        const SettlementResult settled = SettleYear(in, result);
        add(settled.message);
        for (const SettlementRefusal &refusal : settled.refusals)
            add(refusal.message);
        for (const PaymentResult &payment : settled.payments) {
            add(payment.working);
            add(payment.message);
        }
        for (const SettlementWay *way :
             {&settled.used, settled.separate ? &*settled.separate : nullptr,
              settled.combined ? &*settled.combined : nullptr}) {
            if (way) {
                add(way->verdict);
                add(way->working);
            }
        }
        for (int field = 0; field <= static_cast<int>(SettlementField::Allowances); ++field) {
            add(SettlementFieldCaption(static_cast<SettlementField>(field)));
            add(SettlementYearCaption(static_cast<SettlementField>(field)));
        }
    }
    const YearReport report = MakeYearReport(input, result, fields);
    add(report.title);
    for (const ReportLine &line : report.choices)
        add(line.caption), add(line.value);
    for (const ReportSection &section : report.sections) {
        add(section.heading);
        for (const Text &caption : section.table.captions)
            add(caption);
        for (const TextRow &row : section.table.rows)
            for (const Text &cell : row)
                add(cell);
        for (const ReportLine &line : section.lines)
            add(line.caption), add(line.value);
        add(section.working);
    }
    return texts;
}

TaxYearInput Year(int year, const char *wage, const char *insurance, const char *special = "")
{
    TaxYearInput input;
    input.year = year;
    for (auto &month : input.cells)
        month = {wage, insurance, special, ""};
    return input;
}

} // namespace

class TestYearRulesEnglish : public QObject
{
    Q_OBJECT

private slots:
    void yearInEnglish_data();
    void yearInEnglish();
    void residenceInEnglish_data();
    void residenceInEnglish();
    void wordForWord_data();
    void wordForWord();
    void monthsWithheldList();
};

void TestYearRulesEnglish::yearInEnglish_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<SettlementFields>("fields");

    TaxYearInput foreign = Year(2011, "9000", "800");
    foreign.thresholdKind = ThresholdKind::Foreign;
    foreign.cells[2][0] = "3000"; // a wage below the deduction: the bonus's shortfall
    foreign.bonus = "24000";
    foreign.bonusMonth = 3;
    QTest::newRow("2011, foreign, bonus with a shortfall") << foreign << SettlementFields{};

    TaxYearInput before = Year(2018, "12000", "1500");
    before.cells[5][0] = "";
    before.bonus = "36000";
    QTest::newRow("2018, a month not employed") << before << SettlementFields{};

    TaxYearInput resident = Year(2019, "20000", "2000", "1000");
    resident.cells[0][0] = "1000"; // January's cumulative tax below zero
    resident.bonus = "60000";
    resident.bonusTreatment = BonusTreatment::Combined;
    SettlementFields payments;
    payments.payments = {{PaymentKind::Labour, "3000", 5, {}, {}},
                         {PaymentKind::Author, "600", 6, {}, {}},
                         {PaymentKind::Royalty, "50000", 7, {}, {}}};
    payments.illness = "30000";
    payments.donation = "5000";
    QTest::newRow("2019 resident, bonus combined, payments: tax to pay") << resident << payments;

    TaxYearInput allowances = Year(2024, "30000", "3000");
    allowances.residence = Residence::Resident;
    allowances.taxFreeAllowances = true;
    SpreadAllowances(allowances, {"5000", "1000", "2000"});
    allowances.firstJob = true;
    allowances.bonus = "36000";
    SettlementFields pension;
    pension.pension = "12000";
    QTest::newRow("2024 with allowances, first job, bonus separate") << allowances << pension;

    TaxYearInput low = Year(2024, "4000", "500");
    low.lowIncomeLastYear = true;
    QTest::newRow("2024, the 60000 rule, no tax") << low << SettlementFields{};

    TaxYearInput refund = Year(2024, "10000", "1000");
    refund.cells[11][0] = ""; // December unpaid: withheld more than due
    refund.cells[0][0] = "40000";
    refund.bonus = "12000";
    refund.bonusMonth = 11;
    refund.bonusTreatment = BonusTreatment::Combined;
    SettlementFields illness;
    illness.illness = "80000"; // taken only in the settlement
    QTest::newRow("2024, tax to refund") << refund << illness;

    TaxYearInput nonResident = Year(2024, "20000", "1000");
    nonResident.residence = Residence::NonResident;
    nonResident.bonus = "60000";
    QTest::newRow("2024 non-resident") << nonResident << SettlementFields{};

    TaxYearInput refused = Year(2024, "20000", "1000");
    refused.cells[3][0] = "12.345";
    refused.cells[4][2] = "-5";
    refused.taxFreeAllowances = true;
    refused.cells[6][2] = "100"; // a special additional deduction beside the allowances
    QTest::newRow("2024, amounts refused") << refused << SettlementFields{};

    TaxYearInput early = Year(2018, "9000", "800");
    early.residence = Residence::NonResident;
    QTest::newRow("2018, a non-resident refused") << early << SettlementFields{};

    TaxYearInput late = Year(2028, "9000", "800");
    late.taxFreeAllowances = true;
    QTest::newRow("2028, the allowances refused") << late << SettlementFields{};

    SettlementFields badPayments;
    badPayments.payments = {{PaymentKind::Labour, "3000", 0, "Consulting", {}},
                            {PaymentKind::Author, "600", 0, {}, "13"}};
    QTest::newRow("2024, payments refused") << Year(2024, "9000", "800") << badPayments;
}

void TestYearRulesEnglish::yearInEnglish()
{
    QFETCH(TaxYearInput, input);
    QFETCH(SettlementFields, fields);
    const std::vector<std::string> quoted = QuotedTexts();
    QStringList left; // every text with Chinese left, to see them at once
    for (const Text &text : YearTexts(input, fields)) {
        std::string english = English(text);
        for (const std::string &other : quoted)
            for (std::size_t at; (at = english.find(other)) != std::string::npos;)
                english.erase(at, other.size());
        const QString shown = QString::fromStdString(english);
        if (shown.contains(chinese))
            left << QStringLiteral("%1\n  → %2").arg(QString::fromStdString(text.Chinese()), shown);
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

void TestYearRulesEnglish::residenceInEnglish_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("trips");
    QTest::newRow("resident") << 2024 << QStringLiteral("2024-01-01 2024-12-31");
    QTest::newRow("non-resident") << 2024 << QStringLiteral("2024-03-01 2024-05-01");
    QTest::newRow("before the law") << 2018 << QStringLiteral("2018-01-01 2018-12-31");
    QTest::newRow("exit before entry") << 2024 << QStringLiteral("2024-05-01 2024-03-01");
    QTest::newRow("overlapping") << 2024
                                 << QStringLiteral("2024-01-01 2024-05-01 2024-04-01 2024-06-01");
}

void TestYearRulesEnglish::residenceInEnglish()
{
    QFETCH(int, year);
    QFETCH(QString, trips);
    const QStringList days = trips.split(QLatin1Char(' '));
    std::vector<Trip> list;
    for (int k = 0; k + 1 < days.size(); k += 2)
        list.push_back(
                {*ReadIsoDate(days[k].toStdString()), *ReadIsoDate(days[k + 1].toStdString())});
    const ResidenceResult r = CountResidence(year, list);
    for (const Text &text : {r.message, r.verdict, r.rule}) {
        std::string english = English(text);
        const std::string source(ResidenceLaw.source.Chinese());
        if (const std::size_t at = english.find(source); at != std::string::npos)
            english.erase(at, source.size());
        QVERIFY2(!QString::fromStdString(english).contains(chinese), english.c_str());
    }
}

void TestYearRulesEnglish::wordForWord_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const Text &text, const std::string &en) {
        QTest::newRow(name) << QString::fromStdString(English(text)) << QString::fromStdString(en);
    };
    row("column caption", YearColumnCaption(2024, YearColumn::Withheld),
        "Tax to withhold this month");
    row("field caption", YearFieldCaption(YearField::Wage), "Pre-tax wage");

    TaxYearInput separate = Year(2024, "10000", "1000");
    separate.bonus = "36000";
    const TaxYearResult year = CalculateTaxYear(separate);
    row("bonus taxed separately", YearCellText(separate, year, YearBonusRow, YearColumn::Message),
        "Taxed separately");
    separate.bonusTreatment = BonusTreatment::Combined;
    row("bonus combined",
        YearCellText(separate, CalculateTaxYear(separate), YearBonusRow, YearColumn::Message),
        "With comprehensive income in Month 12, its tax within that month's withholding");
    row("the deduction changing in the year", ThresholdKindLabel(2011, ThresholdKind::Resident),
        "2000; from Month 9: 3500 (Chinese citizens)");
    row("a month's working", year.months[0].working,
        "Cumulative income 10000.00 − cumulative standard deduction 5000.00 − cumulative "
        "special deductions 1000.00 − cumulative special additional deductions 0.00 − "
        "cumulative other deductions 0.00 = cumulative taxable income 4000.00\n"
        "Cumulative taxable income 4000.00 × tax rate 3% − quick deduction 0.00 = cumulative "
        "tax payable 120.00\n"
        "Cumulative tax payable 120.00 − withheld before 0.00 = tax to withhold this month "
        "120.00");

    const ResidenceResult resident
            = CountResidence(2024, {{{2024, 1, 1}, {2024, 7, 1}}, {{2024, 8, 1}, {2024, 12, 31}}});
    row("residence verdict", resident.verdict, "Resident individual");
    row("residence rule", resident.rule,
        "332 days in China in 2024, at least 183 in total: a resident individual (an individual "
        "without domicile; the days of entry and exit, under 24 hours, are not counted. "
                + English(qinghe::text::Text(ResidenceLaw.source)) + ")");
    SettlementInput settle;
    settle.year = 2024;
    settle.wage = "200000";
    settle.withheld = "10000";
    row("tax to pay", CalculateSettlement(settle).used.verdict,
        "Tax to pay 1480.00; an annual settlement is needed");
    settle.withheld = "30000";
    row("tax to refund", CalculateSettlement(settle).used.verdict,
        "Tax to refund 18520.00: claim it in an annual settlement");
    row("a refusal", PaymentMonthRefusal("13"),
        "\"13\" is not a month from 1 to 12; please choose a month");
}

void TestYearRulesEnglish::wordForWord()
{
    QFETCH(QString, english);
    QFETCH(QString, expected);
    QCOMPARE(english, expected);
}

void TestYearRulesEnglish::monthsWithheldList()
{
    // A bonus taxed with the income of January: its working, January's,
    // which holds it, and every month's after it, each in English.
    TaxYearInput input = Year(2024, "10000", "1000");
    input.bonus = "12000";
    input.bonusMonth = 1;
    input.bonusTreatment = BonusTreatment::Combined;
    const TaxYearResult result = CalculateTaxYear(input);
    QVERIFY(result.bonus.working.Chinese().find("1月") != std::string::npos);
    QVERIFY(!QString::fromStdString(English(result.bonus.working)).contains(chinese));
    for (const YearMonthResult &month : result.months)
        QVERIFY2(!QString::fromStdString(English(month.working)).contains(chinese),
                 month.working.Chinese().c_str());
    QVERIFY(!QString::fromStdString(English(result.totalsWorking)).contains(chinese));
}

QTEST_GUILESS_MAIN(TestYearRulesEnglish)
#include "tst_yearrulesenglish.moc"
