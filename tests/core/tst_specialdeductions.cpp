// The special-deduction helper's months: each category at the year's amount
// in the months it is claimed (a child from June, a loan to March, rent from
// September, the certificate once in its month, elderly support to the end
// of the year, all of them together), a housing loan with rent in one year,
// and elderly support as an only child or a sibling's share below, at and
// above the year's cap, before and after the amounts were raised in 2023.

#include "core/taxyear/SpecialDeductions.h"

#include <QTest>

using namespace qinghe;

Q_DECLARE_METATYPE(SpecialDeductionChoices)
Q_DECLARE_METATYPE(ElderlySupport)

namespace {

/// Twelve months in yuan: `yuan` from `first` to `last`, 0 in the others.
QList<qint64> Months(int first, int last, qint64 yuan)
{
    QList<qint64> months(12, 0);
    for (int month = first; month <= last; ++month)
        months[month - 1] = yuan;
    return months;
}

} // namespace

class TestSpecialDeductions : public QObject
{
    Q_OBJECT

private slots:
    void months_data();
    void months();
    void elderlySupport_data();
    void elderlySupport();
    void everyCategoryOnOneRow();
};

void TestSpecialDeductions::months_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<SpecialDeductionChoices>("choices");
    QTest::addColumn<QList<qint64>>("yuan"); // the twelve months
    QTest::addColumn<bool>("problem");

    // The year's amounts, claimed all year.
    SpecialDeductionChoices twoChildrenHalf;
    twoChildrenHalf[Claim::Children] = {2, true, 0, {}};
    QTest::newRow("2018: none yet") << 2018 << twoChildrenHalf << Months(1, 12, 0) << false;
    QTest::newRow("2019: 2 children 50%")
            << 2019 << twoChildrenHalf << Months(1, 12, 1000) << false;
    QTest::newRow("2023: 2 children 50%")
            << 2023 << twoChildrenHalf << Months(1, 12, 2000) << false;
    SpecialDeductionChoices infant;
    infant[Claim::Infants].count = 1;
    QTest::newRow("2021: no infant care") << 2021 << infant << Months(1, 12, 0) << false;
    QTest::newRow("2022: infant care") << 2022 << infant << Months(1, 12, 1000) << false;
    QTest::newRow("2023: infant care") << 2023 << infant << Months(1, 12, 2000) << false;
    for (int cityClass : {1, 2, 3}) {
        SpecialDeductionChoices rent;
        rent[Claim::Rent].count = cityClass;
        const qint64 amounts[] = {1500, 1100, 800};
        QTest::addRow("rent, class %d", cityClass)
                << 2024 << rent << Months(1, 12, amounts[cityClass - 1]) << false;
    }

    // Each in its months.
    SpecialDeductionChoices bornInJune = infant;
    bornInJune[Claim::Infants].months = {6, 12};
    QTest::newRow("a child born in June") << 2023 << bornInJune << Months(6, 12, 2000) << false;
    // The same child turning three in June: infant care to May, then school.
    SpecialDeductionChoices turnsThree = infant;
    turnsThree[Claim::Infants].months = {1, 5};
    turnsThree[Claim::Children] = {1, true, 0, {6, 12}};
    QList<qint64> turnsThreeMonths = Months(1, 5, 2000);
    for (int month = 6; month <= 12; ++month)
        turnsThreeMonths[month - 1] = 1000;
    QTest::newRow("infant care to May, school from June at 50%")
            << 2024 << turnsThree << turnsThreeMonths << false;
    SpecialDeductionChoices loanToMarch;
    loanToMarch[Claim::Loan] = {1, false, 0, {1, 3}};
    QTest::newRow("a loan repaid in March") << 2024 << loanToMarch << Months(1, 3, 1000) << false;
    SpecialDeductionChoices rentFromSeptember;
    rentFromSeptember[Claim::Rent] = {2, false, 0, {9, 12}};
    QTest::newRow("rent from September")
            << 2024 << rentFromSeptember << Months(9, 12, 1100) << false;
    SpecialDeductionChoices certificate;
    certificate[Claim::Certificate] = {1, false, 0, {10, 10}};
    QTest::newRow("the certificate once, in October")
            << 2020 << certificate << Months(10, 10, 3600) << false;
    certificate[Claim::Certificate].count = 0;
    QTest::newRow("a certificate month without the certificate")
            << 2020 << certificate << Months(1, 12, 0) << false;
    SpecialDeductionChoices parentTurnsSixty;
    parentTurnsSixty[Claim::Elderly] = {int(ElderlySupport::OnlyChild), false, 0, {7, 12}};
    QTest::newRow("elderly support from July to December")
            << 2023 << parentTurnsSixty << Months(7, 12, 3000) << false;
    SpecialDeductionChoices reversed;
    reversed[Claim::Degree] = {1, false, 0, {9, 3}};
    QTest::newRow("first month after the last: none")
            << 2024 << reversed << Months(1, 12, 0) << false;

    // A loan and rent in one year, even in months apart: the loan alone.
    SpecialDeductionChoices loanAndRent = loanToMarch;
    loanAndRent[Claim::Rent] = {1, false, 0, {9, 12}};
    QTest::newRow("loan to March, rent from September: the loan, and the problem")
            << 2024 << loanAndRent << Months(1, 3, 1000) << true;

    // Together, 2024: a child from June (2000), the loan to March (1000),
    // degree study February to July (400), the certificate in June (3600), a
    // sibling's share of 1200 from April.
    SpecialDeductionChoices together = loanToMarch;
    together[Claim::Children] = {1, false, 0, {6, 12}};
    together[Claim::Degree] = {1, false, 0, {2, 7}};
    together[Claim::Certificate] = {1, false, 0, {6, 6}};
    together[Claim::Elderly] = {int(ElderlySupport::Shared), false, 120000, {4, 12}};
    QTest::newRow("together") << 2024 << together
                              << QList<qint64>{1000, 1400, 1400, 1600, 1600, 7200,
                                               3600, 3200, 3200, 3200, 3200, 3200}
                              << false;
}

void TestSpecialDeductions::months()
{
    QFETCH(int, year);
    QFETCH(SpecialDeductionChoices, choices);
    QFETCH(QList<qint64>, yuan);
    const SpecialDeductionYear result = SpecialDeductionMonths(year, choices);
    QList<qint64> cents;
    for (qint64 amount : yuan)
        cents << amount * 100;
    QCOMPARE(QList<qint64>(result.months.begin(), result.months.end()), cents);
    QTEST(!result.problem.Empty(), "problem");
}

void TestSpecialDeductions::elderlySupport_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<ElderlySupport>("support");
    QTest::addColumn<qint64>("share"); // cents
    QTest::addColumn<qint64>("monthly");

    // 国发〔2018〕41号: 2000 for an only child, a share of at most 1000;
    // 国发〔2023〕13号 from 2023: 3000, at most 1500.
    QTest::newRow("2022: only child")
            << 2022 << ElderlySupport::OnlyChild << qint64(0) << qint64(200000);
    QTest::newRow("2023: only child, whatever share was typed")
            << 2023 << ElderlySupport::OnlyChild << qint64(70000) << qint64(300000);
    QTest::newRow("2022: shared below the cap")
            << 2022 << ElderlySupport::Shared << qint64(66667) << qint64(66667);
    QTest::newRow("2022: shared at the cap")
            << 2022 << ElderlySupport::Shared << qint64(100000) << qint64(100000);
    QTest::newRow("2022: shared above the cap")
            << 2022 << ElderlySupport::Shared << qint64(100001) << qint64(100000);
    QTest::newRow("2023: shared below the cap")
            << 2023 << ElderlySupport::Shared << qint64(123456) << qint64(123456);
    QTest::newRow("2023: shared at the cap")
            << 2023 << ElderlySupport::Shared << qint64(150000) << qint64(150000);
    QTest::newRow("2023: shared above the cap")
            << 2023 << ElderlySupport::Shared << qint64(200000) << qint64(150000);
    QTest::newRow("shared, nothing typed")
            << 2023 << ElderlySupport::Shared << qint64(0) << qint64(0);
    QTest::newRow("shared, below zero")
            << 2023 << ElderlySupport::Shared << qint64(-100) << qint64(0);
    QTest::newRow("none, a share typed")
            << 2023 << ElderlySupport::None << qint64(100000) << qint64(0);
    QTest::newRow("2018: none yet") << 2018 << ElderlySupport::OnlyChild << qint64(0) << qint64(0);
}

void TestSpecialDeductions::elderlySupport()
{
    QFETCH(int, year);
    QFETCH(ElderlySupport, support);
    QFETCH(qint64, share);
    QFETCH(qint64, monthly);
    QCOMPARE(ElderlySupportAmount(year, support, share), monthly);
    // Every month of the year claims it.
    SpecialDeductionChoices choices;
    choices[Claim::Elderly] = {int(support), false, share, {}};
    const SpecialDeductionYear result = SpecialDeductionMonths(year, choices);
    for (Cents month : result.months)
        QCOMPARE(month, monthly);
}

// The helper's rows are made from the table: a category of the law that no
// row claims, or that two rows claim, would be missing from it or counted twice.
void TestSpecialDeductions::everyCategoryOnOneRow()
{
    std::array<int, 10> rows{};
    for (std::size_t r = 0; r < ClaimRows().size(); ++r) {
        const ClaimRow &row = ClaimRows()[r];
        QCOMPARE(std::size_t(row.claim), r);
        QVERIFY(!row.caption.Empty());
        QVERIFY(row.kindCount >= 1 && row.kindCount <= row.kinds.size());
        QCOMPARE(row.kindCount > 1, row.form == ClaimForm::OneKind);
        for (std::size_t k = 0; k < row.kindCount; ++k)
            ++rows[std::size_t(row.kinds[k])];
    }
    for (std::size_t kind = 0; kind < rows.size(); ++kind)
        QVERIFY2(rows[kind] == 1,
                 qPrintable(QString::fromStdString(std::string(
                         SpecialDeductionCaption(SpecialDeductionKind(kind)).Chinese()))));
}

QTEST_APPLESS_MAIN(TestSpecialDeductions)
#include "tst_specialdeductions.moc"
