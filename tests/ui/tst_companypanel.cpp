// The individual business income panel, driven through its controls.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/business/UFrmCompany.h"

#include <memory>

using namespace expected;
using namespace fixture;

// Types amounts into the company panel as a user would and checks the texts it then shows. Qt Test
// calls init() and cleanup() around each data row, so a case starts from a freshly shown panel and
// inherits no results or messages. A data slot supplies rows to the slot of the same name without
// the suffix, and expectResults() compares the five output fields at once. Controls are looked up
// by object name, so renaming one in the panel breaks the tests at run time, not at compile time.
class TestCompanyPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstLayout();
    void calculate_data();
    void calculate();
    void refused_data();
    void refused();
    void enterCalculates_data();
    void enterCalculates();
    void typingClearsTheMessageOnly();
    void resultEditsAreNotRead();
    void reset();
    void decimalComma();

private:
    void expectResults(const QStringList &results);

    // Owns the panel under test. It is filled by init() and emptied by cleanup(), so it is valid
    // only while a test slot runs.
    std::unique_ptr<TFrmCompany> panel;
};

void TestCompanyPanel::init()
{
    // The window must be active before a test starts, since focus and Tab checks depend on it; a
    // failed QVERIFY here keeps the test slot from running.
    panel = std::make_unique<TFrmCompany>();
    QVERIFY(ShowActive(panel.get()));
}

void TestCompanyPanel::cleanup()
{
    // Destroys the window now. Left to the assignment in the next init(), the old panel would
    // still exist while the new one was being built.
    panel.reset();
}

// Taxable income, rate, quick deduction, tax, after tax.
void TestCompanyPanel::expectResults(const QStringList &results)
{
    // Needs five entries in the list. A failing QCOMPARE returns from this helper alone: the
    // failure is recorded, but the calling test goes on with its next line.
    QCOMPARE(Text(panel.get(), "TxtTaxIncome"), results[0]);
    QCOMPARE(Text(panel.get(), "TxtRate"), results[1]);
    QCOMPARE(Text(panel.get(), "TxtDeduct"), results[2]);
    QCOMPARE(Text(panel.get(), "EditTax"), results[3]);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), results[4]);
}

void TestCompanyPanel::firstLayout()
{
    QCOMPARE(panel->objectName(), QStringLiteral("FrmCompany"));
    QCOMPARE(panel->size(), QSize(1280, 744));
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    // The idle state: three labels show a formatted zero while both edits are empty. A calculated
    // zero looks different, as a quick deduction of nothing is written "0".
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(Text(panel.get(), "StaticText1"), QStringLiteral("收入金额"));
    QCOMPARE(Text(panel.get(), "StaticText9"), QStringLiteral("速算扣除数"));
    QCOMPARE(Text(panel.get(), "StaticText12"), QStringLiteral("税后收入"));
    QCOMPARE(Button(panel.get(), "BtnCalc")->text(), QStringLiteral("开始计算"));
    QCOMPARE(Button(panel.get(), "BtnReset")->text(), QStringLiteral("重置"));
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));

    // Five Tabs visit the other four controls and come back to the income field, so the chain is
    // shown to be closed.
    const char *order[] = {"BtnCalc", "BtnReset", "EditTax", "EditRealIncome", "EditIncome"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// Tax is income times rate minus the quick deduction, looked up by bracket. For 30000.01 that is
// 30000.01 × 20% − 3750 = 2250.002, shown as 2250.00, which leaves 27750.01.
void TestCompanyPanel::calculate_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("1") << "1" << QStringList{"1.00", "5%", "0", "0.05", "0.95"};
    QTest::newRow("15000 stays at 5%")
            << "15000" << QStringList{"15000.00", "5%", "0", "750.00", "14250.00"};
    // The upper bound belongs to the lower bracket. One cent above it the tax still reads 750.00
    // (15000.01 × 10% − 750 = 750.001), so only the rate and the deduction reveal the change of
    // bracket.
    QTest::newRow("15000.01 moves to 10%")
            << "15000.01" << QStringList{"15000.01", "10%", "750", "750.00", "14250.01"};
    QTest::newRow("30000.01 moves to 20%")
            << "30000.01" << QStringList{"30000.01", "20%", "3750", "2250.00", "27750.01"};
    QTest::newRow("60000.01 moves to 30%")
            << "60000.01" << QStringList{"60000.01", "30%", "9750", "8250.00", "51750.01"};
    QTest::newRow("100000 stays at 30%")
            << "100000" << QStringList{"100000.00", "30%", "9750", "20250.00", "79750.00"};
    QTest::newRow("100000.01 moves to 35%")
            << "100000.01" << QStringList{"100000.01", "35%", "14750", "20250.00", "79750.01"};
    QTest::newRow("200000") << "200000"
                            << QStringList{"200000.00", "35%", "14750", "55250.00", "144750.00"};
    QTest::newRow("trimmed, exponent")
            << " \t2e5 " << QStringList{"200000.00", "35%", "14750", "55250.00", "144750.00"};
    // The top of the range must neither overflow nor lose the after-tax amount. Amounts this large
    // are expected in exponent form with 18 significant digits.
    QTest::newRow("largest double")
            << "1.7976931348623157e308"
            << QStringList{"1.79769313486231571E308", "35%", "14750", "6.29192597201810428E307",
                           "1.16850053766050518E308"};
}

void TestCompanyPanel::calculate()
{
    QFETCH(QString, income);
    QFETCH(QStringList, results);
    Type(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    expectResults(results);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    // Calculating writes the trimmed text back into the field and selects it, so the next amount
    // typed replaces the old one.
    QCOMPARE(Text(panel.get(), "EditIncome"), income.trimmed());
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

// Two kinds of refusal: text that gives no usable number, and a number that is not above zero. A
// lone separator falls into the second kind because it is read as zero.
void TestCompanyPanel::refused_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << "" << InvalidAmount << "";
    QTest::newRow("blanks only") << "   " << InvalidAmount << "";
    QTest::newRow("letters, trimmed") << " abc " << InvalidAmount << "abc";
    QTest::newRow("thousands separator") << "1,200" << InvalidAmount << "1,200";
    // One step past the largest double accepted in calculate_data(): the value does not fit, so it
    // counts as invalid, not as a very large income.
    QTest::newRow("beyond double range") << "1e400" << InvalidAmount << "1e400";
    QTest::newRow("zero") << "0" << IncomeNotPositive << "0";
    QTest::newRow("lone separator") << "." << IncomeNotPositive << ".";
    QTest::newRow("negative") << "-100" << IncomeNotPositive << "-100";
}

void TestCompanyPanel::refused()
{
    QFETCH(QString, income);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    // A good calculation first fills the outputs with 10%, 750 and so on; otherwise the idle texts
    // checked at the end would prove nothing.
    Type(panel.get(), "EditIncome", "15000.01");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    QCOMPARE(Text(panel.get(), "EditIncome"), kept);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
    expectResults({"0.00", "0.00", "0.00", "", ""}); // cleared before reading
}

void TestCompanyPanel::enterCalculates_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Both columns are declared as int, and Qt Test requires the streamed type to match the
    // column, hence the casts. Return and keypad Enter are separate key codes in Qt.
    QTest::newRow("Return") << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
}

void TestCompanyPanel::enterCalculates()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Type(panel.get(), "EditIncome", "20000");
    PressEnter(panel.get(), "EditIncome", Qt::KeyboardModifiers(modifiers), Qt::Key(key));
    expectResults({"20000.00", "10%", "750", "1250.00", "18750.00"});
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

void TestCompanyPanel::typingClearsTheMessageOnly()
{
    Type(panel.get(), "EditIncome", "20000");
    Click(panel.get(), "BtnCalc");
    QTest::keyClick(Edit(panel.get(), "EditIncome"), Qt::Key_Escape); // not Enter: nothing
    expectResults({"20000.00", "10%", "750", "1250.00", "18750.00"});
    Type(panel.get(), "EditIncome", "x");
    PressEnter(panel.get(), "EditIncome");
    QCOMPARE(Text(panel.get(), "TxtInfo"), InvalidAmount);
    Type(panel.get(), "EditIncome", "20000");
    Click(panel.get(), "BtnCalc");
    // The field now differs from the income that was calculated, yet the figures for 20000 must
    // stay until the next calculation.
    QTest::keyClicks(Edit(panel.get(), "EditIncome"), "5");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    expectResults({"20000.00", "10%", "750", "1250.00", "18750.00"});
}

void TestCompanyPanel::resultEditsAreNotRead()
{
    // An income is waiting, so if Enter in the tax field calculated, the taxable income would no
    // longer read 0.00.
    Type(panel.get(), "EditIncome", "20000");
    Type(panel.get(), "EditTax", "abc");
    PressEnter(panel.get(), "EditTax");
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("abc"));
    QCOMPARE(Text(panel.get(), "TxtTaxIncome"), QStringLiteral("0.00"));
    // The button overwrites "abc" with the computed tax and raises no message, so the text in the
    // output field was never parsed.
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("1250.00"));
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
}

void TestCompanyPanel::reset()
{
    Type(panel.get(), "EditIncome", "15000");
    Click(panel.get(), "BtnCalc");
    // "0" is the calculated form and "0.00" the idle one, so the label shows whether a reset took
    // place.
    QCOMPARE(Text(panel.get(), "TxtDeduct"), QStringLiteral("0"));
    Type(panel.get(), "EditIncome", "-1");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), "EditIncome", "15000");
    Click(panel.get(), "BtnCalc");
    Click(panel.get(), "BtnReset");
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
}

void TestCompanyPanel::decimalComma()
{
    // The separator applies to reading and writing alike: "15000,01" is accepted and the amounts
    // come back with a comma. The rate and the quick deduction carry no decimals and stay as they
    // were.
    panel->SetDecimalSeparator(QStringLiteral(","));
    Type(panel.get(), "EditIncome", "15000,01");
    Click(panel.get(), "BtnCalc");
    expectResults({"15000,01", "10%", "750", "750,00", "14250,01"});
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtDeduct"), QStringLiteral("0,00"));
}

// The test class is defined in this source file, so its moc output has to be included after it;
// without that the program would not link.
QTEST_MAIN(TestCompanyPanel)
#include "tst_companypanel.moc"
