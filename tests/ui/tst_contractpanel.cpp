// The contracted and leased operation panel, driven through its controls.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/business/UFrmContract.h"

#include <memory>

using namespace expected;
using namespace fixture;

namespace {
// Checks a panel whose result depends on an income and on a number of months picked from a list.
// Tests usually go through the two-argument calculate(), which sets both inputs and presses the
// button, and then compare the message and the five outputs. The list is state of its own: a
// layout or a reset rebuilds or restores it to twelve months, while a calculation leaves the
// choice alone. This constant is the expected content, in order, so the index of an entry is its
// month count minus one.
const QStringList Months{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
} // namespace

class TestContractPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstLayout();
    void monthListAfterEveryLayout();
    void calculate_data();
    void calculate();
    void refused_data();
    void refused();
    void enterInIncomeOnly();
    void monthChangeKeepsResults();
    void typingClearsTheNotice();
    void reset();

private:
    // Shares its name with the test slot but is not a slot, so Qt Test does not run it as a case.
    void calculate(const QString &income, int months);
    void expectResults(const QStringList &results);
    // Looks the list up on each call instead of keeping a pointer, which would dangle once
    // cleanup() has destroyed the panel.
    QComboBox *monthList() const { return Choice(panel.get(), "CmbMonth"); }
    QStringList monthItems() const;

    // Owned here and replaced for each data row, so a month chosen in one row cannot reach the
    // next.
    std::unique_ptr<TFrmContract> panel;
};

void TestContractPanel::init()
{
    panel = std::make_unique<TFrmContract>();
    QVERIFY(ShowActive(panel.get()));
}

void TestContractPanel::cleanup()
{
    panel.reset();
}

void TestContractPanel::calculate(const QString &income, int months)
{
    Type(panel.get(), "EditIncome", income);
    // Months count from 1 and the list from 0: 6 months is index 5. The list must already be
    // filled, which holds once init() has shown the panel.
    monthList()->setCurrentIndex(months - 1);
    Click(panel.get(), "BtnCalc");
}

// Taxable income, rate, quick deduction, tax, after tax.
void TestContractPanel::expectResults(const QStringList &results)
{
    // The outputs are compared one by one, and the first mismatch ends this helper but not the
    // test that called it.
    QCOMPARE(Text(panel.get(), "TxtTaxIncome"), results[0]);
    QCOMPARE(Text(panel.get(), "TxtRate"), results[1]);
    QCOMPARE(Text(panel.get(), "TxtDeduct"), results[2]);
    QCOMPARE(Text(panel.get(), "EditTax"), results[3]);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), results[4]);
}

QStringList TestContractPanel::monthItems() const
{
    // Collecting the texts lets one comparison catch missing, repeated and misplaced months, for
    // example a list filled twice by two layouts.
    QStringList items;
    for (int i = 0; i < monthList()->count(); ++i)
        items << monthList()->itemText(i);
    return items;
}

void TestContractPanel::firstLayout()
{
    QCOMPARE(panel->objectName(), QStringLiteral("FrmContract"));
    QCOMPARE(panel->size(), QSize(774, 469));
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(Text(panel.get(), "StaticText3"), QStringLiteral("经营时间"));
    QCOMPARE(Text(panel.get(), "StaticText4"), QStringLiteral("月"));
    QCOMPARE(monthItems(), Months);
    // The default is the last entry, a whole year, and not the first one.
    QCOMPARE(monthList()->currentText(), QStringLiteral("12"));
    QVERIFY(!monthList()->isEditable());
    QCOMPARE(monthList()->maxVisibleItems(), 12);
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));

    // The month list comes last, although it stands second on screen.
    const char *order[]
            = {"BtnCalc", "BtnReset", "EditTax", "EditRealIncome", "CmbMonth", "EditIncome"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

void TestContractPanel::monthListAfterEveryLayout()
{
    // Before its first layout the list is empty; a calculation then takes the whole year.
    TFrmContract unshown;
    QCOMPARE(Choice(&unshown, "CmbMonth")->count(), 0);
    // This panel has no window on screen, so the text is set directly and the click handler is
    // called by name instead of through mouse and keyboard.
    Edit(&unshown, "EditIncome")->setText(QStringLiteral("42000"));
    unshown.BtnCalcClick();
    QCOMPARE(Text(&unshown, "TxtInfo"), NoTaxDue);
    // One cent above 12 × 3500 = 42000 leaves 0.01. With 11 months the taxable income would be
    // 3500.01, so the empty list is shown to count as exactly twelve.
    Edit(&unshown, "EditIncome")->setText(QStringLiteral("42000.01"));
    unshown.BtnCalcClick();
    QCOMPARE(Text(&unshown, "TxtTaxIncome"), QStringLiteral("0.01"));

    // A month other than the default and a standing error message are set up first, so that the
    // new layout has something to undo.
    monthList()->setCurrentIndex(2);
    Type(panel.get(), "EditIncome", "x");
    Click(panel.get(), "BtnCalc");
    panel->resize(800, 500); // laid out again
    QCOMPARE(monthItems(), Months);
    QCOMPARE(monthList()->currentIndex(), 11);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
    // The same holds on the way back to the first size: the choice of one month is lost and twelve
    // is selected again.
    monthList()->setCurrentIndex(0);
    panel->resize(774, 469);
    QCOMPARE(monthItems(), Months);
    QCOMPARE(monthList()->currentIndex(), 11);
}

// Taxable income is the income minus 3500 for each month, and the rate and quick deduction follow
// from it. 50000 over 6 months: 50000 − 21000 = 29000, tax 29000 × 10% − 750 = 2150, after tax
// 47850.
void TestContractPanel::calculate_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QStringList>("results");
    // An income equal to the allowance is untaxed. The tax then reads "0.00", unlike the empty
    // text after a refusal.
    QTest::newRow("42000 over 12 months, no tax")
            << "42000" << 12 << NoTaxDue << QStringList{"0.00", "0.00", "0.00", "0.00", "42000.00"};
    // 5% of one cent rounds to 0.00, yet no notice appears: the notice depends on the taxable
    // income, not on the tax shown.
    QTest::newRow("42000.01 over 12 months")
            << "42000.01" << 12 << QString() << QStringList{"0.01", "5%", "0", "0.00", "42000.01"};
    QTest::newRow("3500 over 1 month, no tax")
            << "3500" << 1 << NoTaxDue << QStringList{"0.00", "0.00", "0.00", "0.00", "3500.00"};
    QTest::newRow("3500.01 over 1 month")
            << "3500.01" << 1 << QString() << QStringList{"0.01", "5%", "0", "0.00", "3500.01"};
    // The allowance of 3500 exceeds the income; the taxable income is shown as zero, never as a
    // negative amount.
    QTest::newRow("a cent, no tax")
            << "0.01" << 1 << NoTaxDue << QStringList{"0.00", "0.00", "0.00", "0.00", "0.01"};
    QTest::newRow("60000 over 12 months")
            << "60000" << 12 << QString()
            << QStringList{"18000.00", "10%", "750", "1050.00", "58950.00"};
    QTest::newRow("50000 over 6 months")
            << "50000" << 6 << QString()
            << QStringList{"29000.00", "10%", "750", "2150.00", "47850.00"};
    QTest::newRow("92000 over 12 months at 20%")
            << "92000" << 12 << QString()
            << QStringList{"50000.00", "20%", "3750", "6250.00", "85750.00"};
    QTest::newRow("142000 stays at 30%")
            << "142000" << 12 << QString()
            << QStringList{"100000.00", "30%", "9750", "20250.00", "121750.00"};
    // The bracket is chosen by the taxable income, so the edge of 100000 lies at 142000 for a full
    // year: 100000.01 × 35% − 14750 = 20250.0035.
    QTest::newRow("142000.01 moves to 35%")
            << "142000.01" << 12 << QString()
            << QStringList{"100000.01", "35%", "14750", "20250.00", "121750.01"};
}

void TestContractPanel::calculate()
{
    QFETCH(QString, income);
    QFETCH(int, months);
    QFETCH(QString, info);
    QFETCH(QStringList, results);
    calculate(income, months);
    QCOMPARE(Text(panel.get(), "TxtInfo"), info);
    expectResults(results);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
    QCOMPARE(monthList()->currentIndex(), months - 1);
}

void TestContractPanel::refused_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty, 12 months") << "" << 12 << InvalidAmount << "";
    QTest::newRow("empty, 1 month") << "" << 1 << InvalidAmount << "";
    QTest::newRow("letters, trimmed") << "  abc " << 3 << InvalidAmount << "abc";
    QTest::newRow("beyond double range") << "1e400" << 12 << InvalidAmount << "1e400";
    // Zero also lies below the allowance, but the test for a positive income comes first, so the
    // message is a refusal and not the no-tax notice.
    QTest::newRow("zero, 12 months") << "0" << 12 << IncomeNotPositive << "0";
    QTest::newRow("zero, 1 month") << "0" << 1 << IncomeNotPositive << "0";
    QTest::newRow("negative") << "-5" << 6 << IncomeNotPositive << "-5";
}

void TestContractPanel::refused()
{
    QFETCH(QString, income);
    QFETCH(int, months);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    // Fills the outputs with a taxed result, so the idle texts expected below can only come from
    // clearing.
    calculate("60000", 12);
    calculate(income, months);
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    QCOMPARE(Text(panel.get(), "EditIncome"), kept);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
    expectResults({"0.00", "0.00", "0.00", "", ""}); // cleared before reading
}

void TestContractPanel::enterInIncomeOnly()
{
    Type(panel.get(), "EditIncome", "60000");
    monthList()->setFocus();
    // Neither Enter key may calculate from the list or change the month, although a valid income
    // is waiting.
    QTest::keyClick(monthList(), Qt::Key_Return);
    QTest::keyClick(monthList(), Qt::Key_Enter, Qt::KeypadModifier);
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(monthList()->currentIndex(), 11);
    PressEnter(panel.get(), "EditIncome");
    expectResults({"18000.00", "10%", "750", "1050.00", "58950.00"});
    PressEnter(panel.get(), "EditIncome", Qt::KeypadModifier, Qt::Key_Enter);
    expectResults({"18000.00", "10%", "750", "1050.00", "58950.00"});
}

void TestContractPanel::monthChangeKeepsResults()
{
    calculate("50000", 6);
    // Choosing another month does not recalculate; the figures still belong to 6 months.
    monthList()->setCurrentIndex(11);
    expectResults({"29000.00", "10%", "750", "2150.00", "47850.00"});
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    calculate("42000", 12);
    monthList()->setCurrentIndex(0);
    QCOMPARE(Text(panel.get(), "TxtInfo"), NoTaxDue);
    // Only the button applies the new month: 42000 − 3500 = 38500, tax 38500 × 20% − 3750 = 3950,
    // after tax 38050.
    Click(panel.get(), "BtnCalc");
    expectResults({"38500.00", "20%", "3750", "3950.00", "38050.00"});
}

void TestContractPanel::typingClearsTheNotice()
{
    calculate("42000", 12);
    QCOMPARE(Text(panel.get(), "TxtInfo"), NoTaxDue);
    QTest::keyClicks(Edit(panel.get(), "EditIncome"), "1");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    // The notice goes, but the figures of the untaxed 42000 remain beside the newly typed income.
    expectResults({"0.00", "0.00", "0.00", "0.00", "42000.00"});
}

void TestContractPanel::reset()
{
    // Three months allow 10500, so 30000 is taxed at 10% on 19500, while the 1000 below is untaxed
    // and leaves a notice for the reset to remove.
    calculate("30000", 3);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "TxtDeduct"), QStringLiteral("750"));
    calculate("1000", 3);
    QCOMPARE(Text(panel.get(), "TxtInfo"), NoTaxDue);
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    QCOMPARE(monthItems(), Months);
    // The reset also restores the month, from index 2 back to the full year.
    QCOMPARE(monthList()->currentIndex(), 11);
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
    // and a reset after a reset changes nothing
    Click(panel.get(), "BtnReset");
    QCOMPARE(monthList()->currentIndex(), 11);
}

// Builds the application object before the test object, as widgets cannot exist without it.
QTEST_MAIN(TestContractPanel)
#include "tst_contractpanel.moc"
