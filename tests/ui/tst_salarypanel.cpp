// The wages panel, driven through its controls.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/wage/UFrmSalary.h"

#include <QLocale>

#include <memory>

using namespace expected;
using namespace fixture;

namespace {
const char *const Infos[] = {"TxtInfo_1", "TxtInfo_2", "TxtInfo_3", "TxtInfo_4"};
} // namespace

class TestSalaryPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstLayout();
    void forward_data();
    void forward();
    void forwardRefused_data();
    void forwardRefused();
    void reverse_data();
    void reverse();
    void reverseRefusedKeepsResults_data();
    void reverseRefusedKeepsResults();
    void enterRunsTheFieldsButton_data();
    void enterRunsTheFieldsButton();
    void typingClearsMessagesButKeepsResults();
    void thresholdChangeKeepsResults();
    void reset();
    void decimalComma();

private:
    void calculate(const QString &income, const QString &insurance = QString(), int threshold = 0);
    void expectResults(const QString &taxIncome, const QString &rate, const QString &quick,
                       const QString &tax, const QString &real);

    std::unique_ptr<TFrmSalary> panel;
};

void TestSalaryPanel::init()
{
    panel = std::make_unique<TFrmSalary>();
    QVERIFY(ShowActive(panel.get()));
}

void TestSalaryPanel::cleanup()
{
    panel.reset();
}

void TestSalaryPanel::calculate(const QString &income, const QString &insurance, int threshold)
{
    Type(panel.get(), "EditIncome", income);
    Type(panel.get(), "EditSafe", insurance);
    Choice(panel.get(), "CmbPoint")->setCurrentIndex(threshold);
    Click(panel.get(), "BtnCalc");
}

void TestSalaryPanel::expectResults(const QString &taxIncome, const QString &rate,
                                    const QString &quick, const QString &tax, const QString &real)
{
    QCOMPARE(Text(panel.get(), "TxtTaxIncome"), taxIncome);
    QCOMPARE(Text(panel.get(), "TxtRate"), rate);
    QCOMPARE(Text(panel.get(), "TxtQuick"), quick);
    QCOMPARE(Text(panel.get(), "EditTax"), tax);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), real);
}

void TestSalaryPanel::firstLayout()
{
    QCOMPARE(panel->metaObject()->className(), "TFrmSalary");
    QCOMPARE(panel->size(), QSize(515, 651));
    for (const char *info : Infos)
        QCOMPARE(Text(panel.get(), info), QString());
    expectResults("0.00", "0.00", "0.00", "", "");
    QCOMPARE(Choice(panel.get(), "CmbPoint")->currentText(), QStringLiteral("3500"));
    QCOMPARE(Choice(panel.get(), "CmbPoint")->count(), 2);
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
    QCOMPARE(Label(panel.get(), "StaticText5")->text(), QString(129, '.'));

    // Tab walks the fields, the threshold and the buttons in screen order.
    const char *order[] = {"EditSafe", "CmbPoint",       "BtnCalc",       "BtnReset",  "EditTax",
                           "BtnTax",   "EditRealIncome", "BtnRealIncome", "EditIncome"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

void TestSalaryPanel::forward_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QStringList>("results"); // taxable, rate, quick, tax, take-home
    QTest::newRow("5000 tops 3%") << "5000"
                                  << "" << 0
                                  << QStringList{"1500.00", "3%", "0.00", "45.00", "4955.00"};
    QTest::newRow("5000.01 moves to 10%")
            << "5000.01"
            << "" << 0 << QStringList{"1500.01", "10%", "105.00", "45.00", "4955.01"};
    QTest::newRow("10000 less 1000")
            << "10000"
            << "1000" << 0 << QStringList{"5500.00", "20%", "555.00", "545.00", "8455.00"};
    QTest::newRow("10000 at 4800")
            << "10000"
            << "" << 1 << QStringList{"5200.00", "20%", "555.00", "485.00", "9515.00"};
    QTest::newRow("38500 stays at 25%")
            << "38500"
            << "" << 0 << QStringList{"35000.00", "25%", "1005.00", "7745.00", "30755.00"};
    QTest::newRow("38500.01 moves to 30%")
            << "38500.01"
            << "" << 0 << QStringList{"35000.01", "30%", "2755.00", "7745.00", "30755.01"};
    QTest::newRow("83500 at 35%") << "83500"
                                  << "" << 0
                                  << QStringList{"80000.00", "35%", "5505.00", "22495.00",
                                                 "61005.00"};
    QTest::newRow("83500.01 moves to 45%")
            << "83500.01"
            << "" << 0 << QStringList{"80000.01", "45%", "13505.00", "22495.00", "61005.01"};
    QTest::newRow("100000") << "100000"
                            << "" << 0
                            << QStringList{"96500.00", "45%", "13505.00", "29920.00", "70080.00"};
    QTest::newRow("3000 pays nothing")
            << "3000"
            << "" << 0 << QStringList{"0.00", "0.00", "0.00", "0.00", "3000.00"};
    QTest::newRow("3500 pays nothing")
            << "3500"
            << "" << 0 << QStringList{"0.00", "0.00", "0.00", "0.00", "3500.00"};
    QTest::newRow("insurance above the wage")
            << "100"
            << "200" << 0 << QStringList{"0.00", "0.00", "0.00", "0.00", "-100.00"};
    QTest::newRow("1000.125 shows half up")
            << "4500.125"
            << "" << 0 << QStringList{"1000.13", "3%", "0.00", "30.00", "4470.12"};
    QTest::newRow("trimmed, exponent")
            << " 1.2e4 "
            << "-0" << 0 << QStringList{"8500.00", "20%", "555.00", "1145.00", "10855.00"};
    QTest::newRow("trailing separator, empty exponent")
            << "5000."
            << "5e" << 0 << QStringList{"1495.00", "3%", "0.00", "44.85", "4950.15"};
    QTest::newRow("1E18 wage") << "1e18"
                               << "" << 0
                               << QStringList{"999999999999996544.00", "45%", "13505.00",
                                              "449999999999984960.00", "550000000000015040.00"};
}

void TestSalaryPanel::forward()
{
    QFETCH(QString, income);
    QFETCH(QString, insurance);
    QFETCH(int, threshold);
    QFETCH(QStringList, results);
    calculate(income, insurance, threshold);
    expectResults(results[0], results[1], results[2], results[3], results[4]);
    for (const char *info : Infos)
        QCOMPARE(Text(panel.get(), info), QString());
    QCOMPARE(Text(panel.get(), "EditIncome"), income.trimmed());
    QCOMPARE(Text(panel.get(), "EditSafe"),
             insurance.isEmpty() ? QStringLiteral("0.00") : insurance);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

void TestSalaryPanel::forwardRefused_data()
{
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept"); // the field's text afterwards
    QTest::newRow("empty wage") << ""
                                << ""
                                << "EditIncome"
                                << "TxtInfo_1" << InvalidAmount << "";
    QTest::newRow("lone separator is zero") << "."
                                            << ""
                                            << "EditIncome"
                                            << "TxtInfo_1" << IncomeNotPositive << ".";
    QTest::newRow("negative wage") << "-5"
                                   << ""
                                   << "EditIncome"
                                   << "TxtInfo_1" << IncomeNotPositive << "-5";
    QTest::newRow("thousands separator") << "1,200"
                                         << ""
                                         << "EditIncome"
                                         << "TxtInfo_1" << InvalidAmount << "1,200";
    QTest::newRow("inner blank") << "1 200"
                                 << ""
                                 << "EditIncome"
                                 << "TxtInfo_1" << InvalidAmount << "1 200";
    QTest::newRow("full-width digits")
            << QStringLiteral("１２００") << ""
            << "EditIncome"
            << "TxtInfo_1" << InvalidAmount << QStringLiteral("１２００");
    QTest::newRow("currency sign") << QStringLiteral("1200元") << ""
                                   << "EditIncome"
                                   << "TxtInfo_1" << InvalidAmount << QStringLiteral("1200元");
    QTest::newRow("beyond double range") << "1e400"
                                         << ""
                                         << "EditIncome"
                                         << "TxtInfo_1" << InvalidAmount << "1e400";
    QTest::newRow("trimmed before refusal") << "  abc "
                                            << ""
                                            << "EditIncome"
                                            << "TxtInfo_1" << InvalidAmount << "abc";
    QTest::newRow("negative insurance") << "5000"
                                        << "-1"
                                        << "EditSafe"
                                        << "TxtInfo_2" << InsuranceNegative << "-1";
    QTest::newRow("bad insurance") << "5000"
                                   << "x"
                                   << "EditSafe"
                                   << "TxtInfo_2" << InvalidAmount << "x";
    QTest::newRow("insurance beyond range") << "5000"
                                            << "-1e400"
                                            << "EditSafe"
                                            << "TxtInfo_2" << InvalidAmount << "-1e400";
}

void TestSalaryPanel::forwardRefused()
{
    QFETCH(QString, income);
    QFETCH(QString, insurance);
    QFETCH(QString, field);
    QFETCH(QString, info);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    calculate("10000", "1000");
    calculate(income, insurance);
    const QByteArray fieldName = field.toLatin1();
    QCOMPARE(Text(panel.get(), info.toLatin1()), message);
    for (const char *other : Infos) {
        if (info != QLatin1String(other))
            QCOMPARE(Text(panel.get(), other), QString());
    }
    QCOMPARE(Text(panel.get(), fieldName), kept);
    QVERIFY(HasFocusWithAllSelected(panel.get(), fieldName));
    expectResults("0.00", "0.00", "0.00", "", ""); // cleared before reading
}

void TestSalaryPanel::reverse_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("real");
    QTest::newRow("tax 45") << "EditTax"
                            << "45"
                            << "" << 0 << "5000"
                            << "45.00"
                            << "4955.00";
    QTest::newRow("tax 100") << "EditTax"
                             << "100"
                             << "" << 0 << "5550"
                             << "100.00"
                             << "5450.00";
    QTest::newRow("tax 345, insurance 500") << "EditTax"
                                            << "345"
                                            << "500" << 0 << "8500"
                                            << "345.00"
                                            << "7655.00";
    QTest::newRow("tax 13745 at 4800") << "EditTax"
                                       << "13745"
                                       << "" << 1 << "59800"
                                       << "13745.00"
                                       << "46055.00";
    QTest::newRow("tax 45.01") << "EditTax"
                               << "45.01"
                               << "" << 0 << "5000.1"
                               << "45.01"
                               << "4955.09";
    QTest::newRow("take-home 4955") << "EditRealIncome"
                                    << "4955"
                                    << "" << 0 << "5000"
                                    << "45.00"
                                    << "4955.00";
    QTest::newRow("take-home 5000") << "EditRealIncome"
                                    << "5000"
                                    << "" << 0 << "5050"
                                    << "50.00"
                                    << "5000.00";
    QTest::newRow("take-home 3000, no tax") << "EditRealIncome"
                                            << "3000"
                                            << "200" << 0 << "3200"
                                            << "0.00"
                                            << "3000.00";
    QTest::newRow("take-home 3500, no tax") << "EditRealIncome"
                                            << "3500"
                                            << "" << 0 << "3500"
                                            << "0.00"
                                            << "3500.00";
    QTest::newRow("take-home 33500") << "EditRealIncome"
                                     << "33500"
                                     << "" << 0 << "42421.4285714286"
                                     << "8921.43"
                                     << "33500.00";
    QTest::newRow("take-home 44755") << "EditRealIncome"
                                     << "44755"
                                     << "" << 0 << "58500"
                                     << "13745.00"
                                     << "44755.00";
}

void TestSalaryPanel::reverse()
{
    QFETCH(QString, field);
    QFETCH(QString, amount);
    QFETCH(QString, insurance);
    QFETCH(int, threshold);
    QFETCH(QString, income);
    QFETCH(QString, tax);
    QFETCH(QString, real);
    Type(panel.get(), "EditSafe", insurance);
    Choice(panel.get(), "CmbPoint")->setCurrentIndex(threshold);
    Type(panel.get(), field.toLatin1(), amount);
    Click(panel.get(), field == "EditTax" ? "BtnTax" : "BtnRealIncome");
    QCOMPARE(Text(panel.get(), "EditIncome"), income);
    QCOMPARE(Text(panel.get(), "EditTax"), tax);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), real);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

void TestSalaryPanel::reverseRefusedKeepsResults_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<QString>("refusedField");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty tax") << "EditTax"
                               << ""
                               << ""
                               << "EditTax"
                               << "TxtInfo_3" << InvalidReverseAmount;
    QTest::newRow("zero tax") << "EditTax"
                              << "0"
                              << ""
                              << "EditTax"
                              << "TxtInfo_3" << ReverseNotPositive;
    QTest::newRow("negative tax") << "EditTax"
                                  << "-3"
                                  << ""
                                  << "EditTax"
                                  << "TxtInfo_3" << ReverseNotPositive;
    QTest::newRow("tax beyond a double's range") << "EditTax"
                                                 << "1.7e308"
                                                 << ""
                                                 << "EditTax"
                                                 << "TxtInfo_3" << InvalidReverseAmount;
    QTest::newRow("bad take-home") << "EditRealIncome"
                                   << "abc"
                                   << ""
                                   << "EditRealIncome"
                                   << "TxtInfo_4" << InvalidReverseAmount;
    QTest::newRow("zero take-home") << "EditRealIncome"
                                    << "0"
                                    << ""
                                    << "EditRealIncome"
                                    << "TxtInfo_4" << ReverseNotPositive;
    QTest::newRow("take-home beyond range") << "EditRealIncome"
                                            << "1.7e308"
                                            << ""
                                            << "EditRealIncome"
                                            << "TxtInfo_4" << InvalidReverseAmount;
    QTest::newRow("insurance refused in reverse") << "EditTax"
                                                  << "45"
                                                  << "-1"
                                                  << "EditSafe"
                                                  << "TxtInfo_2" << InsuranceNegative;
}

void TestSalaryPanel::reverseRefusedKeepsResults()
{
    QFETCH(QString, field);
    QFETCH(QString, amount);
    QFETCH(QString, insurance);
    QFETCH(QString, refusedField);
    QFETCH(QString, info);
    QFETCH(QString, message);
    calculate("10000", "1000");
    Type(panel.get(), "EditSafe", insurance);
    Type(panel.get(), field.toLatin1(), amount);
    Click(panel.get(), field == "EditTax" ? "BtnTax" : "BtnRealIncome");
    QCOMPARE(Text(panel.get(), info.toLatin1()), message);
    QVERIFY(HasFocusWithAllSelected(panel.get(), refusedField.toLatin1()));
    QCOMPARE(Text(panel.get(), "EditIncome"), QStringLiteral("10000"));
    QCOMPARE(Text(panel.get(), "TxtTaxIncome"), QStringLiteral("5500.00"));
    QCOMPARE(Text(panel.get(), "TxtRate"), QStringLiteral("20%"));
}

void TestSalaryPanel::enterRunsTheFieldsButton_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("income"); // EditIncome afterwards
    QTest::newRow("Enter in wage") << "EditIncome" << int(Qt::Key_Return) << 0 << "10000";
    QTest::newRow("keypad Enter in insurance")
            << "EditSafe" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "10000";
    QTest::newRow("Ctrl+Enter in wage")
            << "EditIncome" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "10000";
    QTest::newRow("Enter in tax reverses") << "EditTax" << int(Qt::Key_Return) << 0 << "5550";
    QTest::newRow("Shift+Enter in take-home reverses")
            << "EditRealIncome" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "5050";
}

void TestSalaryPanel::enterRunsTheFieldsButton()
{
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, income);
    Type(panel.get(), "EditIncome", "10000");
    Type(panel.get(), "EditTax", "100");
    Type(panel.get(), "EditRealIncome", "5000");
    PressEnter(panel.get(), field.toLatin1(), Qt::KeyboardModifiers(modifiers), Qt::Key(key));
    QCOMPARE(Text(panel.get(), "EditIncome"), income);
    QVERIFY(!Text(panel.get(), "EditTax").isEmpty());
    QCOMPARE(Text(panel.get(), "TxtInfo_1"), QString());

    // Other keys do nothing but type.
    Type(panel.get(), "EditIncome", "");
    QTest::keyClick(Edit(panel.get(), "EditIncome"), Qt::Key_Escape);
    QCOMPARE(Text(panel.get(), "TxtInfo_1"), QString());
}

void TestSalaryPanel::typingClearsMessagesButKeepsResults()
{
    calculate("10000", "1000");
    Type(panel.get(), "EditSafe", "-1");
    Click(panel.get(), "BtnTax"); // the tax 545.00 reads, the insurance is refused
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), InsuranceNegative);
    QCOMPARE(Text(panel.get(), "TxtRate"), QStringLiteral("20%"));
    QTest::keyClicks(Edit(panel.get(), "EditRealIncome"), "1");
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    QCOMPARE(Text(panel.get(), "TxtRate"), QStringLiteral("20%"));
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("545.00"));
}

void TestSalaryPanel::thresholdChangeKeepsResults()
{
    calculate("10000");
    Choice(panel.get(), "CmbPoint")->setCurrentIndex(1);
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("745.00"));
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("485.00"));
}

void TestSalaryPanel::reset()
{
    calculate("10000", "1000", 1);
    Type(panel.get(), "EditTax", "x");
    Click(panel.get(), "BtnTax");
    QCOMPARE(Text(panel.get(), "TxtInfo_3"), InvalidReverseAmount);
    Click(panel.get(), "BtnReset");
    for (const char *info : Infos)
        QCOMPARE(Text(panel.get(), info), QString());
    expectResults("0.00", "0.00", "0.00", "", "");
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    QCOMPARE(Text(panel.get(), "EditSafe"), QString());
    QCOMPARE(Choice(panel.get(), "CmbPoint")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
}

void TestSalaryPanel::decimalComma()
{
    panel->SetDecimalSeparator(QStringLiteral(","));
    calculate("5000,01");
    QCOMPARE(Text(panel.get(), "TxtInfo_1"), QString());
    QCOMPARE(Text(panel.get(), "TxtInfo_2"), QString());
    expectResults("1500,01", "10%", "105,00", "45,00", "4955,01");
    QCOMPARE(Text(panel.get(), "EditSafe"), QStringLiteral("0,00")); // reads back as zero
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtRate"), QStringLiteral("0,00"));
    Type(panel.get(), "EditTax", "45,01");
    Click(panel.get(), "BtnTax");
    QCOMPARE(Text(panel.get(), "EditIncome"), QStringLiteral("5000,1"));
    calculate("5000.01");
    QCOMPARE(Text(panel.get(), "TxtInfo_1"), InvalidAmount);

    // A change of the system's settings is read again (here the test
    // machine's own, which separate with a full stop).
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(panel.get(), &change);
    QCOMPARE(panel->DecimalSeparator(), QLocale::system().decimalPoint());
}

QTEST_MAIN(TestSalaryPanel)
#include "tst_salarypanel.moc"
