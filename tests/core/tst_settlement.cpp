// The year's settlement from its texts: each payment's advance withholding at
// its bounds, hand-worked settlements (refund, payment, the exemptions at
// their bounds, serious illness, donations, pension, the bonus both ways),
// the properties a settlement keeps, and odd texts in every field.

#include "ExpectedTexts.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"

#include <QTest>

#include <cmath>
#include <random>

using namespace qinghe;

Q_DECLARE_METATYPE(BonusComparison)
Q_DECLARE_METATYPE(PaymentKind)
Q_DECLARE_METATYPE(SettlementField)
Q_DECLARE_METATYPE(SettlementInput)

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

QString Q(qinghe::text::Source words)
{
    return Q(qinghe::text::Text(words));
}

SettlementInput Settle(int year, std::string wage, std::string withheld = {})
{
    SettlementInput input;
    input.year = year;
    input.wage = std::move(wage);
    input.withheld = std::move(withheld);
    return input;
}

SettlementInput With(SettlementInput input, std::string SettlementInput::*field, std::string text)
{
    input.*field = std::move(text);
    return input;
}

SettlementInput Paid(SettlementInput input, PaymentKind kind, const QStringList &amounts)
{
    for (const QString &amount : amounts)
        input.payments.push_back({kind, amount.toStdString(), 12});
    return input;
}

} // namespace

class TestSettlement : public QObject
{
    Q_OBJECT

private slots:
    void paymentAtItsBounds_data();
    void paymentAtItsBounds();
    void settlement_data();
    void settlement();
    void countedInCents_data();
    void countedInCents();
    void exemptionEnds_data();
    void exemptionEnds();
    void bonusBothWays_data();
    void bonusBothWays();
    void pensionInThePilotYears();
    void workingNamesEachStep();
    void equalWagesSettleToNothing();
    void labourSplitChangesOnlyTheWithholding();
    void figuresAddUp();
    void oddTexts_data();
    void oddTexts();
    void largestAmountsCountExactly();
};

void TestSettlement::paymentAtItsBounds_data()
{
    QTest::addColumn<PaymentKind>("kind");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("incomeAmount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("quick");
    QTest::addColumn<QString>("tax");

    const auto L = PaymentKind::Labour, A = PaymentKind::Author, R = PaymentKind::Royalty;
    // 800 taken up to 4000 (nothing left at 800), then 20% off.
    QTest::newRow("labour 800") << L << "800"
                                << "0.00"
                                << "20%"
                                << "0.00"
                                << "0.00";
    QTest::newRow("labour 800.01") << L << "800.01"
                                   << "0.01"
                                   << "20%"
                                   << "0.00"
                                   << "0.00";
    QTest::newRow("labour 4000") << L << "4000"
                                 << "3200.00"
                                 << "20%"
                                 << "0.00"
                                 << "640.00";
    QTest::newRow("labour 4000.01") << L << "4000.01"
                                    << "3200.01"
                                    << "20%"
                                    << "0.00"
                                    << "640.00";
    // Income amount 20000 is the first row's last; 50000 the second's.
    QTest::newRow("labour 20000 of income amount") << L << "25000"
                                                   << "20000.00"
                                                   << "20%"
                                                   << "0.00"
                                                   << "4000.00";
    QTest::newRow("labour just above 20000") << L << "25000.01"
                                             << "20000.01"
                                             << "30%"
                                             << "2000.00"
                                             << "4000.00";
    QTest::newRow("labour 50000 of income amount") << L << "62500"
                                                   << "50000.00"
                                                   << "30%"
                                                   << "2000.00"
                                                   << "13000.00";
    QTest::newRow("labour just above 50000") << L << "62500.01"
                                             << "50000.01"
                                             << "40%"
                                             << "7000.00"
                                             << "13000.00";
    QTest::newRow("labour far above") << L << "100000"
                                      << "80000.00"
                                      << "40%"
                                      << "7000.00"
                                      << "25000.00";
    // Author's: the income amount × 70%, then a flat 20%.
    QTest::newRow("author 800") << A << "800"
                                << "0.00"
                                << "20%"
                                << "0.00"
                                << "0.00";
    QTest::newRow("author 4000") << A << "4000"
                                 << "2240.00"
                                 << "20%"
                                 << "0.00"
                                 << "448.00";
    QTest::newRow("author 5000") << A << "5000"
                                 << "2800.00"
                                 << "20%"
                                 << "0.00"
                                 << "560.00";
    QTest::newRow("author, no progression") << A << "1000000"
                                            << "560000.00"
                                            << "20%"
                                            << "0.00"
                                            << "112000.00";
    // Each figure rounded half up to the cent once, the tax from the income
    // amount shown: 140.175 is 140.18, and 140.18 × 20% = 28.036 is 28.04.
    QTest::newRow("author 1000.25: a half cent up") << A << "1000.25"
                                                    << "140.18"
                                                    << "20%"
                                                    << "0.00"
                                                    << "28.04";
    // 25000.06 × 80% = 20000.048, shown 20000.05; × 30% = 6000.015, 6000.02.
    QTest::newRow("labour 25000.06: the tax of the income amount shown") << L << "25000.06"
                                                                         << "20000.05"
                                                                         << "30%"
                                                                         << "2000.00"
                                                                         << "4000.02";
    QTest::newRow("royalty 4000.03") << R << "4000.03"
                                     << "3200.02"
                                     << "20%"
                                     << "0.00"
                                     << "640.00";
    QTest::newRow("royalty 4000") << R << "4000"
                                  << "3200.00"
                                  << "20%"
                                  << "0.00"
                                  << "640.00";
    QTest::newRow("royalty, no progression") << R << "100000"
                                             << "80000.00"
                                             << "20%"
                                             << "0.00"
                                             << "16000.00";
}

void TestSettlement::paymentAtItsBounds()
{
    QFETCH(PaymentKind, kind);
    QFETCH(QString, amount);
    for (int year : {2019, 2025}) {
        const PaymentResult p = CalculatePayment(kind, amount.toStdString(), year);
        QVERIFY(p.computed);
        QTEST(Q(p.incomeAmount), "incomeAmount");
        QTEST(Q(p.rate), "rate");
        QTEST(Q(p.quickDeduction), "quick");
        QTEST(Q(p.tax), "tax");
        QCOMPARE(p.figures.afterTax, p.figures.payment - p.figures.tax);
    }
}

void TestSettlement::settlement_data()
{
    QTest::addColumn<SettlementInput>("input");
    QTest::addColumn<QString>("taxable");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("withheld");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<bool>("exempt");

    using S = SettlementInput;
    const auto L = PaymentKind::Labour;
    // 180000 − 60000 − 18000 − 24000 = 78000: 7800 − 2520 = 5280 against 6000.
    QTest::newRow("wages only, a refund") << With(
            With(Settle(2024, "180000", "6000"), &S::insurance, "18000"), &S::special, "24000")
                                          << "78000.00"
                                          << "10%"
                                          << "5280.00"
                                          << "6000.00"
                                          << "-720.00" << false;
    // One payment of 50000: 10000 withheld, all of it refunded (40000 < 60000).
    QTest::newRow("labour only") << Paid(Settle(2019, ""), L, {"50000"}) << "-20000.00"
                                 << "0%"
                                 << "0.00"
                                 << "10000.00"
                                 << "-10000.00" << false;
    // 200000 + 33000 × 80% + 5000 × 56% = 229200; − 60000 − 24000 − 24000 −
    // (20000 − 15000) − 1000 donated = 115200: 11520 − 2520 = 9000, with the
    // bonus's 1080 on its own 10080, against 8000 + 440 + 5200 + 560.
    QTest::newRow("a mix") << Paid(
            Paid(With(With(With(With(With(Settle(2024, "200000", "8000"), &S::insurance, "24000"),
                                     &S::special, "24000"),
                                &S::illness, "20000"),
                           &S::donation, "1000"),
                      &S::bonus, "36000"),
                 L, {"3000", "30000"}),
            PaymentKind::Author, {"5000"})
                           << "115200.00"
                           << "10%"
                           << "9000.00"
                           << "14200.00"
                           << "-4120.00" << false;
    QTest::newRow("royalties at 80%")
            << Paid(Settle(2022, "100000"), PaymentKind::Royalty, {"2000", "8000"}) << "48000.00"
            << "10%"
            << "2280.00"
            << "1520.00"
            << "760.00" << true;
    QTest::newRow("a payment") << Settle(2024, "300000", "20000") << "240000.00"
                               << "20%"
                               << "31080.00"
                               << "20000.00"
                               << "11080.00" << false;
    // No settlement: paying, with the comprehensive income at most 120000…
    QTest::newRow("income at 120000") << Settle(2024, "120000") << "60000.00"
                                      << "10%"
                                      << "3480.00"
                                      << "0.00"
                                      << "3480.00" << true;
    QTest::newRow("income above 120000") << Settle(2024, "120000.01") << "60000.01"
                                         << "10%"
                                         << "3480.00"
                                         << "0.00"
                                         << "3480.00" << false;
    // The income counts the payments whole, not their 80%: 122500 here.
    QTest::newRow("income amount 120000, income above")
            << Paid(Settle(2020, "110000"), L, {"12500"}) << "60000.00"
            << "10%"
            << "3480.00"
            << "2000.00"
            << "1480.00" << false;
    // …or at most 400 to pay.
    QTest::newRow("400 to pay") << Settle(2021, "200000", "11080") << "140000.00"
                                << "10%"
                                << "11480.00"
                                << "11080.00"
                                << "400.00" << true;
    QTest::newRow("400.01 to pay") << Settle(2023, "200000", "11079.99") << "140000.00"
                                   << "10%"
                                   << "11480.00"
                                   << "11079.99"
                                   << "400.01" << false;
    QTest::newRow("nothing to pay") << Settle(2024, "200000", "11480") << "140000.00"
                                    << "10%"
                                    << "11480.00"
                                    << "11480.00"
                                    << "0.00" << true;
    // Serious illness: what was paid beyond 15000, up to 80000.
    QTest::newRow("illness 15000")
            << With(Settle(2024, "300000"), &S::illness, "15000") << "240000.00"
            << "20%"
            << "31080.00"
            << "0.00"
            << "31080.00" << false;
    QTest::newRow("illness 15000.01")
            << With(Settle(2024, "300000"), &S::illness, "15000.01") << "239999.99"
            << "20%"
            << "31080.00"
            << "0.00"
            << "31080.00" << false;
    QTest::newRow("illness 95000")
            << With(Settle(2024, "300000"), &S::illness, "95000") << "160000.00"
            << "20%"
            << "15080.00"
            << "0.00"
            << "15080.00" << false;
    QTest::newRow("illness beyond 95000")
            << With(Settle(2024, "300000"), &S::illness, "500000") << "160000.00"
            << "20%"
            << "15080.00"
            << "0.00"
            << "15080.00" << false;
    // Donations up to 30% of the taxable income before them.
    QTest::newRow("donation capped")
            << With(Settle(2024, "200000"), &S::donation, "100000") << "98000.00"
            << "10%"
            << "7280.00"
            << "0.00"
            << "7280.00" << false;
    QTest::newRow("donation with nothing taxable")
            << With(Settle(2024, "50000"), &S::donation, "100") << "-10000.00"
            << "0%"
            << "0.00"
            << "0.00"
            << "0.00" << true;
    // Personal pension up to 12000, from 2022.
    QTest::newRow("pension capped")
            << With(Settle(2024, "200000"), &S::pension, "20000") << "128000.00"
            << "10%"
            << "10280.00"
            << "0.00"
            << "10280.00" << false;
    QTest::newRow("pension before 2022")
            << With(Settle(2021, "200000"), &S::pension, "20000") << "140000.00"
            << "10%"
            << "11480.00"
            << "0.00"
            << "11480.00" << false;
}

void TestSettlement::settlement()
{
    QFETCH(SettlementInput, input);
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY2(r.computed, r.message.Chinese().c_str());
    QCOMPARE(r.refusals.size(), std::size_t(0));
    const SettlementWay &w = r.used;
    QTEST(Q(FormatCents(w.figures.taxableIncome)), "taxable");
    QTEST(Q(w.rate), "rate");
    QTEST(Q(w.tax), "tax");
    QTEST(Q(w.withheld), "withheld");
    QTEST(Q(w.balance), "balance");
    QTEST(w.exempt, "exempt");
    // The verdict says which way and, when none is needed, why.
    const QString verdict = Q(w.verdict);
    if (w.figures.balance < 0)
        QVERIFY2(verdict.startsWith("应退税"), qPrintable(verdict));
    else if (w.figures.balance > 0)
        QVERIFY2(verdict.startsWith("应补税"), qPrintable(verdict));
    QCOMPARE(verdict.contains("无需办理年度汇算"), w.exempt);
}

void TestSettlement::countedInCents_data()
{
    QTest::addColumn<SettlementInput>("input");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("withheld");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("verdict");

    using S = SettlementInput;
    // 322647.34 taxable × 25% = 80661.835, 80661.84 − 31920 = 48741.84; withheld
    // 47701.83 + 640 for the royalty: 400.01 to pay, so the settlement is due.
    SettlementInput due
            = Paid(With(With(With(With(With(With(With(With(Settle(2024, "89269.18", "47701.83"),
                                                           &S::insurance, "17853.84"),
                                                      &S::special, "24000"),
                                                 &S::other, "2400"),
                                            &S::pension, "1751"),
                                       &S::illness, "95000"),
                                  &S::donation, "3817"),
                             &S::bonus, "420000"),
                        &S::wage, "89269.18"),
                   PaymentKind::Royalty, {"4000"});
    due.bonusTreatment = BonusTreatment::Combined;
    QTest::newRow("400.01 to pay by the cent: due") << due << "48741.84"
                                                    << "48341.83"
                                                    << "400.01"
                                                    << "应补税 400.01，需办理年度汇算";
    // 200560.14 income, 140560.14 taxable: 11536.01 tax; the author's 1000.25
    // withheld 28.04, so 400.00 to pay: not due.
    const SettlementInput author
            = Paid(Settle(2024, "200000", "11107.97"), PaymentKind::Author, {"1000.25"});
    QTest::newRow("400.00 to pay by the cent: not due")
            << author << "11536.01"
            << "11136.01"
            << "400.00"
            << "应补税 400.00：应补税额不超过400元，无需办理年度汇算";
    QTest::newRow("0.01 to pay is not nothing")
            << With(author, &S::withheld, "11507.96") << "11536.01"
            << "11536.00"
            << "0.01"
            << "应补税 0.01：应补税额不超过400元，无需办理年度汇算";
    // Each payment withheld 640.00 (3200.024 × 20%): 1280.00 in all; the
    // income counts 6400.048 of them, 206400.05 in all: 12360.01 of tax.
    QTest::newRow("two royalties of 4000.03: the withholding shown, added")
            << Paid(Settle(2024, "200000", "11080"), PaymentKind::Royalty, {"4000.03", "4000.03"})
            << "12360.01"
            << "12360.00"
            << "0.01"
            << "应补税 0.01：应补税额不超过400元，无需办理年度汇算";
}

void TestSettlement::countedInCents()
{
    QFETCH(SettlementInput, input);
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY2(r.computed, r.message.Chinese().c_str());
    QTEST(Q(r.used.totalTax), "tax");
    QTEST(Q(r.used.withheld), "withheld");
    QTEST(Q(r.used.balance), "balance");
    QTEST(Q(r.used.verdict), "verdict");
}

void TestSettlement::exemptionEnds_data()
{
    // 100000 − 60000 = 40000: 4000 − 2520 = 1480 against 1180, so 300 to pay.
    // To 2027 neither that income nor that balance needs a settlement; from
    // 2028 the exemption has ended and the working says so.
    QTest::addColumn<SettlementInput>("input");
    QTest::addColumn<bool>("exempt");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("saysWhy");
    QTest::addColumn<bool>("notice");
    QTest::newRow("2026: exempt") << Settle(2026, "100000", "1180") << true
                                  << "应补税 300.00：综合所得收入不超过120000元，无需办理年度汇算"
                                  << false << false;
    QTest::newRow("2027: its last year") << Settle(2027, "100000", "1180") << true
                                         << "应补税 300.00：综合所得收入不超过120000元，"
                                            "无需办理年度汇算"
                                         << false << true;
    QTest::newRow("2028: settled") << Settle(2028, "100000", "1180") << false
                                   << "应补税 300.00，需办理年度汇算" << true << true;
    QTest::newRow("2029: a balance of 0.01 settled")
            << Settle(2029, "100000", "1479.99") << false << "应补税 0.01，需办理年度汇算" << true
            << true;
    QTest::newRow("2028: a refund, nothing to exempt")
            << Settle(2028, "100000", "2000") << false << "应退税 520.00：办理年度汇算可申请退税"
            << false << true;
}

void TestSettlement::exemptionEnds()
{
    QFETCH(SettlementInput, input);
    QFETCH(bool, saysWhy);
    QFETCH(bool, notice);
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY2(r.computed, r.message.Chinese().c_str());
    QTEST(r.used.exempt, "exempt");
    QTEST(Q(r.used.verdict), "verdict");
    const QString why = "综合所得收入不超过120000元或应补税额不超过400元免予办理年度汇算的政策执行"
                        "至2027年12月31日，此后应补税即须办理年度汇算（财政部 "
                        "税务总局公告2023年第32号）";
    QCOMPARE(Q(r.used.working).split('\n').contains(why), saysWhy);
    QCOMPARE(ChineseTexts(r.notices),
             notice ? std::vector<std::string>{why.toStdString()} : std::vector<std::string>{});
}

void TestSettlement::bonusBothWays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("wage");
    QTest::addColumn<BonusTreatment>("chosen");
    QTest::addColumn<QString>("separate"); // the balance with the bonus on its own
    QTest::addColumn<QString>("combined"); // and with the wages
    QTest::addColumn<BonusComparison>("better");

    const auto S = BonusTreatment::Separate, C = BonusTreatment::Combined;
    const auto betterS = BonusComparison::Separate, betterC = BonusComparison::Combined;
    // 140000 taxable: 11480 + 1080 on its own; 176000 taxable: 35200 − 16920.
    QTest::newRow("high wages, on its own") << 2024 << "200000" << S << "12560.00"
                                            << "18280.00" << betterS;
    QTest::newRow("high wages, combined") << 2024 << "200000" << C << "12560.00"
                                          << "18280.00" << betterS;
    // 26000 taxable with the bonus: 780 rather than 1080.
    QTest::newRow("low wages, combined better") << 2019 << "50000" << S << "1080.00"
                                                << "780.00" << betterC;
    QTest::newRow("equal: neither better") << 2027 << "60000" << C << "1080.00"
                                           << "1080.00" << BonusComparison::Equal;
}

void TestSettlement::bonusBothWays()
{
    QFETCH(int, year);
    QFETCH(QString, wage);
    QFETCH(BonusTreatment, chosen);
    SettlementInput input = Settle(year, wage.toStdString());
    input.bonus = "36000";
    input.bonusTreatment = chosen;
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY(r.computed && r.separate && r.combined && r.better);
    QTEST(Q(r.separate->balance), "separate");
    QTEST(Q(r.combined->balance), "combined");
    QTEST(*r.better, "better");
    QCOMPARE(r.used.figures.treatment, chosen);
    QCOMPARE(Q(r.used.balance),
             Q((chosen == BonusTreatment::Separate ? r.separate : r.combined)->balance));
    // The separate way's bonus tax is the bonus chart's.
    QCOMPARE(Q(r.separate->bonusTax), "1080.00");
    QCOMPARE(Q(r.combined->bonusTax), "0.00");

    // From 2028 the bonus goes with the wages only: one way, whatever is chosen.
    input.year = 2028;
    input.bonusTreatment = BonusTreatment::Separate;
    const SettlementResult later = CalculateSettlement(input);
    QVERIFY(later.computed && !later.separate && !later.combined);
    QCOMPARE(later.used.figures.treatment, BonusTreatment::Combined);
    QTEST(Q(later.used.balance), "combined");
}

void TestSettlement::pensionInThePilotYears()
{
    // 2022 and 2023: the personal pension deducted in the pilot cities alone
    // (公告2022年第34号), which the settlement says; from 2024 everywhere.
    for (int year : {2022, 2023, 2024, 2026}) {
        const SettlementResult r = CalculateSettlement(
                With(Settle(year, "200000", "10000"), &SettlementInput::pension, "12000"));
        QVERIFY(r.computed);
        const QString notice
                = QStringLiteral("%1年度的个人养老金扣除仅适用于个人养老金先行城市（地区）的缴费"
                                 "（财政部 税务总局公告2022年第34号）")
                          .arg(year);
        const bool pilot = year < 2024;
        QCOMPARE(r.notices.size(), std::size_t(pilot ? 1 : 0));
        QCOMPARE(QString::fromStdString(r.used.working.Chinese()).contains(notice), pilot);
        if (pilot)
            QCOMPARE(Q(r.notices[0]), notice);
    }
    // Without a pension, nothing is said.
    QVERIFY(CalculateSettlement(Settle(2023, "200000", "10000")).notices.empty());
}

void TestSettlement::workingNamesEachStep()
{
    SettlementInput input = Paid(Settle(2024, "200000", "8000"), PaymentKind::Labour, {"30000"});
    input.illness = "20000";
    input.bonus = "36000";
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY(r.computed);
    const QStringList lines = Q(r.used.working).split('\n');
    QCOMPARE(lines.value(0),
             "工资薪金 200000.00 + 劳务报酬 30000.00 × 80% + 稿酬 0.00 × 80% × 70% "
             "+ 特许权使用费 0.00 × 80% = 收入额 224000.00");
    QVERIFY(lines.contains(
            "大病医疗支出 20000.00，超过 15000.00 的部分在 80000.00 以内扣除：5000.00"));
    QVERIFY(lines.contains(
            "应纳税所得额 159000.00 × 税率 20% − 速算扣除数 16920.00 = 应纳税额 14880.00"));
    QVERIFY(lines.contains("应纳税额 14880.00 + 年终奖单独计税 1080.00 = 全年应纳税额 15960.00"));
    QCOMPARE(lines.last(), Q(r.used.verdict));
    // A payment's own working, and a decimal comma throughout.
    const PaymentResult p = CalculatePayment(PaymentKind::Author, "3000,5", 2019, ",");
    QCOMPARE(Q(p.working),
             "稿酬 3000,50 − 800,00，再 × 70% = 收入额 1540,35\n"
             "收入额 1540,35 × 预扣率 20% = 预扣税额 308,07");
}

void TestSettlement::equalWagesSettleToNothing()
{
    // Twelve equal months withheld cumulatively leave nothing to settle.
    for (int year = 2019; year <= 2027; ++year) {
        for (const char *wage : {"3000", "9000", "20000", "47123.45", "150000"}) {
            TaxYearInput months;
            months.year = year;
            for (auto &row : months.cells)
                row = {wage, "1000", "1500", ""};
            const TaxYearResult withheld = CalculateTaxYear(months);
            QVERIFY(withheld.complete);
            SettlementInput input = Settle(year, FormatGeneral(12 * std::stod(wage)));
            input.insurance = "12000";
            input.special = "18000";
            input.withheld = withheld.totalTaxText;
            const SettlementResult r = CalculateSettlement(input);
            QVERIFY(r.computed);
            QCOMPARE(r.used.figures.balance, Cents(0));
            QCOMPARE(Q(r.used.balance), "0.00");
            QVERIFY(r.used.exempt);
        }
    }
}

void TestSettlement::labourSplitChangesOnlyTheWithholding()
{
    // The same labour total in different payments: the year's tax is the same,
    // and the balance differs only by what the payments withheld.
    std::mt19937 random(18);
    for (double total : {600.0, 3999.0, 12000.0, 80000.0, 450000.0}) {
        std::optional<Cents> taxPlusNothing;
        for (int split = 1; split <= 6; ++split) {
            SettlementInput input = Settle(2024, "150000", "4000");
            double left = total;
            for (int k = 1; k < split; ++k) {
                const double part
                        = std::floor(left * std::uniform_real_distribution<>(0.1, 0.6)(random));
                input.payments.push_back({PaymentKind::Labour, FormatGeneral(part), k});
                left -= part;
            }
            input.payments.push_back({PaymentKind::Labour, FormatGeneral(left), 12});
            const SettlementResult r = CalculateSettlement(input);
            QVERIFY(r.computed);
            Cents advance = 0;
            for (const PaymentResult &p : r.payments)
                advance += p.figures.tax;
            const Cents withoutPayments = r.used.figures.balance + advance;
            if (!taxPlusNothing)
                taxPlusNothing = withoutPayments;
            QCOMPARE(withoutPayments, *taxPlusNothing);
            QCOMPARE(r.used.figures.withheld, 400000 + advance);
        }
    }
}

void TestSettlement::oddTexts_data()
{
    QTest::addColumn<SettlementInput>("input");
    QTest::addColumn<SettlementField>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");

    using S = SettlementInput;
    const QString invalid = Q(messages::InvalidAmount);
    const QString negative = Q(messages::DeductionNegative);
    const SettlementInput base = Settle(2024, "100000", "1000");
    struct Field {
        const char *name;
        std::string S::*text;
        SettlementField field;
        QString negative;
    };
    const Field fields[] = {
            {"wage", &S::wage, SettlementField::Wage, Q(messages::WageNegative)},
            {"insurance", &S::insurance, SettlementField::Insurance,
             expected::YearInsuranceNegative},
            {"special", &S::special, SettlementField::Special, Q(messages::DeductionNegative)},
            {"other", &S::other, SettlementField::Other, Q(messages::DeductionNegative)},
            {"pension", &S::pension, SettlementField::Pension, Q(messages::DeductionNegative)},
            {"illness", &S::illness, SettlementField::Illness, Q(messages::DeductionNegative)},
            {"donation", &S::donation, SettlementField::Donation, Q(messages::DeductionNegative)},
            {"withheld", &S::withheld, SettlementField::Withheld, Q(messages::WithheldNegative)},
            {"bonus", &S::bonus, SettlementField::Bonus, Q(messages::IncomeNotPositive)},
    };
    for (const Field &f : fields) {
        for (const char *odd : {"abc", "1,000", "12元", "--5", "１２", "nan", "0x10"})
            QTest::addRow("%s %s", f.name, odd)
                    << With(base, f.text, odd) << f.field << -1 << invalid;
        // Amounts that cannot be counted in whole cents below 10^15 yuan.
        for (const char *odd : {"1e999", "1e15", "1000000000000000"})
            QTest::addRow("%s %s", f.name, odd)
                    << With(base, f.text, odd) << f.field << -1 << expected::AmountTooLarge;
        for (const char *odd : {"0.001", "12.345", "1.5e-3"})
            QTest::addRow("%s %s", f.name, odd)
                    << With(base, f.text, odd) << f.field << -1 << expected::FinerThanCents;
        QTest::addRow("%s -1", f.name) << With(base, f.text, "-1") << f.field << -1 << f.negative;
    }
    QTest::newRow("bonus 0") << With(base, &S::bonus, "0") << SettlementField::Bonus << -1
                             << Q(messages::IncomeNotPositive);
    QTest::newRow("a payment 0") << Paid(base, PaymentKind::Author, {"100", "0"})
                                 << SettlementField::Payment << 1 << Q(messages::IncomeNotPositive);
    QTest::newRow("a payment not an amount")
            << Paid(base, PaymentKind::Royalty, {"x"}) << SettlementField::Payment << 0 << invalid;
    QTest::newRow("a payment negative")
            << Paid(base, PaymentKind::Labour, {"-800"}) << SettlementField::Payment << 0
            << Q(messages::IncomeNotPositive);
    QTest::newRow("a payment finer than cents")
            << Paid(base, PaymentKind::Labour, {"100", "800.005"}) << SettlementField::Payment << 1
            << expected::FinerThanCents;
    // Payments that each read but whose sum reaches 10^15: the one that does.
    QTest::newRow("payments summed beyond any amount") << Paid(
            Paid(Settle(2024, "999999999999999.99"), PaymentKind::Labour, {"999999999999999.99"}),
            PaymentKind::Author, {"0.01"}) << SettlementField::Payment
                                                       << 1 << expected::SumTooLarge;
    QTest::newRow("before 2019") << Settle(2018, "100000") << SettlementField::Year << -1
                                 << "年度汇算自2019年度起办理";
}

void TestSettlement::oddTexts()
{
    QFETCH(SettlementInput, input);
    QFETCH(SettlementField, field);
    QFETCH(int, index);
    const SettlementInput typed = input;
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY(!r.computed);
    QCOMPARE(r.refusals.size(), std::size_t(1));
    QCOMPARE(r.refusals.front().field, field);
    QCOMPARE(r.refusals.front().index, index);
    QTEST(Q(r.refusals.front().message), "message");
    QCOMPARE(Q(r.message), Q(r.refusals.front().message));
    // The other payments are still shown; nothing typed is lost.
    QCOMPARE(r.payments.size(), input.payments.size());
    for (std::size_t k = 0; k < r.payments.size(); ++k)
        QCOMPARE(r.payments[k].computed, int(k) != index);
    QCOMPARE(Q(input.wage), Q(typed.wage));

    // Blanks around a text, and empty fields, are fine.
    SettlementInput blank = Settle(2024, " 100000\t", "");
    blank.payments.push_back({PaymentKind::Labour, "  ", 3});
    const SettlementResult fine = CalculateSettlement(blank);
    QVERIFY(fine.computed);
    QVERIFY(!fine.payments.front().computed && fine.payments.front().message.Empty());
}

void TestSettlement::largestAmountsCountExactly()
{
    // The largest amount in every field, a payment as large: every figure
    // exact to the cent, none past what a count holds.
    const std::string largest = "999999999999999.99";
    SettlementInput input = Paid(Settle(2028, largest, largest), PaymentKind::Labour,
                                 {QString::fromStdString(largest)});
    for (std::string *field : {&input.insurance, &input.special, &input.other, &input.pension,
                               &input.illness, &input.donation, &input.bonus})
        *field = largest;
    const SettlementResult r = CalculateSettlement(input);
    QVERIFY2(r.computed, r.message.Chinese().c_str());
    // 999999999999999.99 × 2 + 799999999999999.99 less the deductions: 60000,
    // four largest amounts, 80000 of illness and the pension's 12000.
    QCOMPARE(Q(r.used.grossIncome), "2999999999999999.97");
    QCOMPARE(Q(r.used.income), "2799999999999999.97");
    QCOMPARE(r.used.figures.balance, r.used.figures.totalTax - r.used.figures.withheld);
    // 799999999999999.992 shown as …99.99; × 40% = …99.996, 320000000000000.00 − 7000.
    QCOMPARE(Q(r.payments.front().tax), "319999999993000.00");
    QVERIFY2(!Q(r.used.working).contains("E", Qt::CaseSensitive), r.used.working.Chinese().c_str());
}

void TestSettlement::figuresAddUp()
{
    // Random settlements: the year's tax is the annual table's and the
    // bonus's, what was withheld is the wages' and each payment's as shown,
    // the balance is the one less the other, and each payment's after-tax
    // amount is the payment less its tax.
    std::mt19937 random(20241231);
    std::uniform_int_distribution<qint64> cents(0, 50'000'000);
    std::uniform_int_distribution<int> count(0, 5);
    const auto amount = [&] { return FormatCents(cents(random)); };
    for (int trial = 0; trial < 300; ++trial) {
        SettlementInput input = Settle(2019 + trial % 12, amount(), amount());
        input.insurance = amount();
        input.special = amount();
        input.illness = trial % 3 ? "" : amount();
        input.donation = trial % 4 ? "" : amount();
        input.bonus = trial % 2 ? "" : FormatCents(1 + cents(random));
        input.bonusTreatment = trial % 5 ? BonusTreatment::Separate : BonusTreatment::Combined;
        for (int k = count(random); k > 0; --k)
            input.payments.push_back(
                    {static_cast<PaymentKind>(k % 3), FormatCents(1 + cents(random)), k});
        const SettlementResult r = CalculateSettlement(input);
        QVERIFY(r.computed);
        Cents advance = 0;
        for (const PaymentResult &p : r.payments) {
            QCOMPARE(p.figures.afterTax, p.figures.payment - p.figures.tax);
            advance += p.figures.tax;
        }
        for (const SettlementWay *w : {&r.used, r.separate ? &*r.separate : nullptr}) {
            if (!w)
                continue;
            const SettlementFigures &f = w->figures;
            QCOMPARE(f.tax, AnnualTableTax(f.taxableIncome));
            QCOMPARE(f.totalTax, f.tax + f.bonusTax);
            QCOMPARE(f.withheld, ParseCents(input.withheld).cents + advance);
            QCOMPARE(f.balance, f.totalTax - f.withheld);
            QCOMPARE(Q(w->balance), Q(FormatCents(f.balance)));
        }
    }
}

QTEST_APPLESS_MAIN(TestSettlement)
#include "tst_settlement.moc"
