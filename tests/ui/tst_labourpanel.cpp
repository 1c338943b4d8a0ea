// The labour remuneration panel, driven through its controls.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/remuneration/UFrmLabour.h"

#include <memory>

using namespace expected;
using namespace fixture;

class TestLabourPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstLayout();
    void forward_data();
    void forward();
    void untaxedLeavesTheFocusAlone_data();
    void untaxedLeavesTheFocusAlone();
    void forwardRefused_data();
    void forwardRefused();
    void reverse_data();
    void reverse();
    void reverseRefusedKeepsResults_data();
    void reverseRefusedKeepsResults();
    void typingClearsMessages_data();
    void typingClearsMessages();
    void enterKeys();
    void reset();

private:
    void expectResults(const QStringList &results);

    std::unique_ptr<TFrmLabour> panel;
};

void TestLabourPanel::init()
{
    panel = std::make_unique<TFrmLabour>();
    QVERIFY(ShowActive(panel.get()));
}

void TestLabourPanel::cleanup()
{
    panel.reset();
}

// Deduction, taxable income, rate, quick deduction, tax, after tax.
void TestLabourPanel::expectResults(const QStringList &results)
{
    const char *names[]
            = {"TxtDeduct", "TxtTaxIncome", "TxtRate", "TxtQuick", "EditTax", "EditRealIncome"};
    QStringList shown;
    for (const char *name : names)
        shown << Text(panel.get(), name);
    QCOMPARE(shown, results);
}

void TestLabourPanel::firstLayout()
{
    QCOMPARE(panel->metaObject()->className(), "TFrmLabour");
    QCOMPARE(panel->objectName(), QStringLiteral("FrmLabour"));
    QCOMPARE(panel->size(), QSize(649, 532));
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    expectResults({"0.00", "0.00", "0.00", "0.00", "", ""});
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
    QCOMPARE(Button(panel.get(), "BtnRealIncome")->text(), QStringLiteral("反算"));
    QCOMPARE(Label(panel.get(), "TxtInfo_2")->pos(), QPoint(338, 348));

    const char *order[]
            = {"BtnCalc", "BtnReset", "EditTax", "EditRealIncome", "BtnRealIncome", "EditIncome"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

void TestLabourPanel::forward_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("800.01 is taxed")
            << "800.01" << QStringList{"800.00", "0.01", "20%", "0.00", "0.00", "800.01"};
    QTest::newRow("4000 keeps the fixed 800")
            << "4000" << QStringList{"800.00", "3200.00", "20%", "0.00", "640.00", "3360.00"};
    QTest::newRow("5000 takes 20%")
            << "5000" << QStringList{"1000.00", "4000.00", "20%", "0.00", "800.00", "4200.00"};
    QTest::newRow("25000 stays in row 1")
            << "25000" << QStringList{"5000.00", "20000.00", "20%", "0.00", "4000.00", "21000.00"};
    QTest::newRow("62500 stays in row 2")
            << "62500"
            << QStringList{"12500.00", "50000.00", "30%", "2000.00", "13000.00", "49500.00"};
    QTest::newRow("100000 in row 3") << "100000" << QStringList{"20000.00", "80000.00", "40%",
                                                                "7000.00",  "25000.00", "75000.00"};
    QTest::newRow("trimmed first")
            << "\t 1000 " << QStringList{"800.00", "200.00", "20%", "0.00", "40.00", "960.00"};
}

void TestLabourPanel::forward()
{
    QFETCH(QString, income);
    QFETCH(QStringList, results);
    Paste(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    expectResults(results);
    QCOMPARE(Text(panel.get(), "EditIncome"), income.trimmed());
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

void TestLabourPanel::untaxedLeavesTheFocusAlone_data()
{
    QTest::addColumn<QString>("field"); // where Enter is pressed
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("real");
    QTest::newRow("income 800") << "EditIncome"
                                << "800"
                                << "800.00";
    QTest::newRow("income 0.01") << "EditIncome"
                                 << "0.01"
                                 << "0.01";
    QTest::newRow("after-tax 500 reversed") << "EditRealIncome"
                                            << "500"
                                            << "500.00";
}

void TestLabourPanel::untaxedLeavesTheFocusAlone()
{
    QFETCH(QString, field);
    QFETCH(QString, amount);
    QFETCH(QString, real);
    const QByteArray name = field.toLatin1();
    Type(panel.get(), "EditIncome", "5000");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), name, amount);
    PressEnter(panel.get(), name);
    expectResults({"0.00", "0.00", "0.00", "0.00", "0.00", real});
    QCOMPARE(Text(panel.get(), "EditIncome"), amount);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    // No select-all: the focus stays in the field where Enter was pressed.
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), name));
    QVERIFY(!Edit(panel.get(), "EditIncome")->hasSelectedText());
}

void TestLabourPanel::forwardRefused_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    QTest::newRow("empty") << "" << InvalidAmount << "";
    QTest::newRow("blanks only") << "   " << InvalidAmount << "";
    QTest::newRow("letters") << "abc" << InvalidAmount << "abc";
    QTest::newRow("beyond a double") << "1e400" << InvalidAmount << "1e400";
    QTest::newRow("zero") << "0" << IncomeNotPositive << "0";
    QTest::newRow("lone separator") << "." << IncomeNotPositive << ".";
    QTest::newRow("negative") << "-800" << IncomeNotPositive << "-800";
}

void TestLabourPanel::forwardRefused()
{
    QFETCH(QString, income);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    Type(panel.get(), "EditIncome", "5000");
    Click(panel.get(), "BtnCalc");
    Paste(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    QCOMPARE(Text(panel.get(), "EditIncome"), kept);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
    expectResults({"0.00", "0.00", "0.00", "0.00", "", ""});
}

void TestLabourPanel::reverse_data()
{
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("shown"); // the after-tax field afterwards
    QTest::newRow("1000") << "1000"
                          << "1050"
                          << "50.00"
                          << "1000.00";
    QTest::newRow("3360 is 4000") << "3360"
                                  << "4000"
                                  << "640.00"
                                  << "3360.00";
    QTest::newRow("5000") << "5000"
                          << "5952.38095238095"
                          << "952.38"
                          << "5000.00";
    QTest::newRow("21000 is 25000") << "21000"
                                    << "25000"
                                    << "4000.00"
                                    << "21000.00";
    QTest::newRow("21000.01 in row 2") << "21000.01"
                                       << "25000.0131578947"
                                       << "4000.00"
                                       << "21000.01";
    QTest::newRow("49500 is 62500") << "49500"
                                    << "62500"
                                    << "13000.00"
                                    << "49500.00";
    QTest::newRow("75000 in row 3") << "75000"
                                    << "100000"
                                    << "25000.00"
                                    << "75000.00";
    QTest::newRow("trimmed first") << " 3360\t"
                                   << "4000"
                                   << "640.00"
                                   << "3360.00";
}

void TestLabourPanel::reverse()
{
    QFETCH(QString, real);
    QFETCH(QString, income);
    QFETCH(QString, tax);
    QFETCH(QString, shown);
    Paste(panel.get(), "EditRealIncome", real);
    Click(panel.get(), "BtnRealIncome");
    QCOMPARE(Text(panel.get(), "EditIncome"), income);
    QCOMPARE(Text(panel.get(), "EditTax"), tax);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), shown);
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

void TestLabourPanel::reverseRefusedKeepsResults_data()
{
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << InvalidReverseAmount;
    QTest::newRow("letters") << "x1" << InvalidReverseAmount;
    QTest::newRow("zero") << "0" << ReverseNotPositive;
    QTest::newRow("negative zero") << "-0" << ReverseNotPositive;
    QTest::newRow("negative") << "-3" << ReverseNotPositive;
    // The payment would be beyond a double: refused rather than shown as infinity.
    QTest::newRow("payment beyond a double") << "1.7e308" << InvalidReverseAmount;
}

void TestLabourPanel::reverseRefusedKeepsResults()
{
    QFETCH(QString, real);
    QFETCH(QString, message);
    Type(panel.get(), "EditIncome", "5000");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), "EditRealIncome", real);
    Click(panel.get(), "BtnRealIncome");
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), message);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditRealIncome"));
    QCOMPARE(Text(panel.get(), "EditIncome"), QStringLiteral("5000"));
    QCOMPARE(Text(panel.get(), "TxtDeduct"), QStringLiteral("1000.00"));
    QCOMPARE(Text(panel.get(), "TxtRate"), QStringLiteral("20%"));
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("800.00"));
}

void TestLabourPanel::typingClearsMessages_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("info");   // TxtInfo afterwards
    QTest::addColumn<QString>("info_2"); // TxtInfo_2 afterwards
    QTest::newRow("income blanks its own only") << "EditIncome"
                                                << "" << InvalidReverseAmount;
    QTest::newRow("after-tax blanks both") << "EditRealIncome"
                                           << ""
                                           << "";
}

void TestLabourPanel::typingClearsMessages()
{
    QFETCH(QString, field);
    QFETCH(QString, info);
    QFETCH(QString, info_2);
    // A refused income, then a refused after-tax amount: the reverse clears
    // nothing before reading, so both messages show.
    Click(panel.get(), "BtnCalc");
    Click(panel.get(), "BtnRealIncome");
    QCOMPARE(Text(panel.get(), "TxtInfo"), InvalidAmount);
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), InvalidReverseAmount);
    QTest::keyClicks(Edit(panel.get(), field.toLatin1()), "1");
    QCOMPARE(Text(panel.get(), "TxtInfo"), info);
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), info_2);
}

void TestLabourPanel::enterKeys()
{
    Type(panel.get(), "EditIncome", "5000");
    Type(panel.get(), "EditRealIncome", "1000");
    PressEnter(panel.get(), "EditIncome", Qt::KeypadModifier, Qt::Key_Enter);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), QStringLiteral("4200.00"));
    Type(panel.get(), "EditRealIncome", "1000");
    PressEnter(panel.get(), "EditRealIncome", Qt::ShiftModifier);
    QCOMPARE(Text(panel.get(), "EditIncome"), QStringLiteral("1050"));
    // The tax field is an output: Enter there runs nothing.
    Type(panel.get(), "EditTax", "1");
    Type(panel.get(), "EditIncome", "5000");
    PressEnter(panel.get(), "EditTax");
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("1"));
    QCOMPARE(Text(panel.get(), "EditRealIncome"), QStringLiteral("1000.00"));
}

void TestLabourPanel::reset()
{
    Type(panel.get(), "EditIncome", "100000");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), "EditRealIncome", "0");
    Click(panel.get(), "BtnRealIncome");
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), ReverseNotPositive);
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    expectResults({"0.00", "0.00", "0.00", "0.00", "", ""});
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
}

QTEST_MAIN(TestLabourPanel)
#include "tst_labourpanel.moc"
