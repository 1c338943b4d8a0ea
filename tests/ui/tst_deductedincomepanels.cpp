// The author's remuneration, property lease and royalty panels, driven
// through their controls. They share their controls and steps, so each case
// runs on the panels it concerns.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/remuneration/UFrmLicence.h"
#include "panels/remuneration/UFrmRent.h"
#include "panels/remuneration/UFrmWriting.h"

#include <memory>

using namespace expected;
using namespace fixture;

namespace {

// Runs the same steps on three panels that differ in rate, in size and in how they treat an
// untaxed income. The kind travels as an int column in the test data; a slot fetches it and passes
// it to show(), which builds and activates the matching panel. From there the controls are found
// by object name through a plain QWidget, so one body serves the three classes. There is no
// init(), because the panel to build is known only once the row has been fetched; cleanup()
// destroys it after each row.
enum Kind { Writing, Rent, Licence };
// Indexed by Kind, so the names must keep the order of the enumerators. They label the data rows
// in the test output.
const char *const KindNames[] = {"writing", "rent", "licence"};
} // namespace

class TestDeductedIncomePanels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void firstLayout_data();
    void firstLayout();
    void forward_data();
    void forward();
    void untaxed_data();
    void untaxed();
    void refused_data();
    void refused();
    void typingBlanksTheMessage_data();
    void typingBlanksTheMessage();
    void enterAndReset_data();
    void enterAndReset();

private:
    void show(int kind);
    void addKinds();
    void expectResults(const QStringList &results);

    // Held by the common base class, whose virtual destructor destroys the real panel. Empty until
    // show() has run.
    std::unique_ptr<QWidget> panel;
};

void TestDeductedIncomePanels::cleanup()
{
    panel.reset();
}

// Must come before any access to a control. A value other than the first two kinds builds the
// licence panel. If activation fails, the failure is recorded but the calling test continues, as
// QVERIFY returns only from here.
void TestDeductedIncomePanels::show(int kind)
{
    switch (kind) {
    case Writing:
        panel = std::make_unique<TFrmWriting>();
        break;
    case Rent:
        panel = std::make_unique<TFrmRent>();
        break;
    default:
        panel = std::make_unique<TFrmLicence>();
        break;
    }
    QVERIFY(ShowActive(panel.get()));
}

void TestDeductedIncomePanels::addKinds()
{
    // Declares the kind column and adds one row per panel, for tests whose steps and expectations
    // are the same on all three.
    QTest::addColumn<int>("kind");
    for (int kind : {Writing, Rent, Licence})
        QTest::newRow(KindNames[kind]) << kind;
}

// Deduction, taxable income, rate, tax, after tax.
void TestDeductedIncomePanels::expectResults(const QStringList &results)
{
    // The deduction comes first here, in the order of the calculation. Gathering the texts before
    // comparing makes a failure name the first differing position in the list.
    const char *names[] = {"TxtDeduct", "TxtTaxIncome", "TxtRate", "EditTax", "EditRealIncome"};
    QStringList shown;
    for (const char *name : names)
        shown << Text(panel.get(), name);
    QCOMPARE(shown, results);
}

void TestDeductedIncomePanels::firstLayout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QSize>("size");
    // The enumerator is cast because the column is an int. A plain literal is stored as a QString,
    // so only the class name needs its type spelled out as QByteArray.
    QTest::newRow("writing") << int(Writing) << QByteArray("TFrmWriting") << "FrmWriting"
                             << QSize(1280, 744);
    QTest::newRow("rent") << int(Rent) << QByteArray("TFrmRent") << "FrmRent" << QSize(684, 511);
    QTest::newRow("licence") << int(Licence) << QByteArray("TFrmLicence") << "FrmLicence"
                             << QSize(1280, 744);
}

void TestDeductedIncomePanels::firstLayout()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, className);
    QFETCH(QString, objectName);
    QFETCH(QSize, size);
    show(kind);
    // The meta object is that of the real class even through the QWidget pointer, so this proves
    // that show() built the panel the row asked for.
    QCOMPARE(QByteArray(panel->metaObject()->className()), className);
    QCOMPARE(panel->objectName(), objectName);
    QCOMPARE(panel->size(), size);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(Label(panel.get(), "StaticText12")->text(), QStringLiteral("税后收入"));
    QCOMPARE(Button(panel.get(), "BtnReset")->geometry(), QRect(211, 53, 75, 25));
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));

    // The three panels share one Tab chain, which starts and ends at the income field.
    const char *order[] = {"BtnCalc", "BtnReset", "EditTax", "EditRealIncome", "EditIncome"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// The deduction is a flat 800 up to an income of 4000 and 20% of the income above that; the tax is
// the rest times 14% for writing and 20% for rent and licence. Writing 5000: 5000 − 1000 = 4000,
// tax 560, after tax 4440.
void TestDeductedIncomePanels::forward_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("results");
    QTest::newRow("writing 1000") << int(Writing) << "1000"
                                  << QStringList{"800.00", "200.00", "14%", "28.00", "972.00"};
    QTest::newRow("writing 4000 keeps 800")
            << int(Writing) << "4000"
            << QStringList{"800.00", "3200.00", "14%", "448.00", "3552.00"};
    // Just above the limit, 20% is 800.002 and still reads 800.00, so the two rules look alike
    // here; the row with 5000 tells them apart.
    QTest::newRow("writing 4000.01")
            << int(Writing) << "4000.01"
            << QStringList{"800.00", "3200.01", "14%", "448.00", "3552.01"};
    QTest::newRow("writing 5000 takes 20%")
            << int(Writing) << "5000"
            << QStringList{"1000.00", "4000.00", "14%", "560.00", "4440.00"};
    QTest::newRow("rent 1000") << int(Rent) << "1000"
                               << QStringList{"800.00", "200.00", "20%", "40.00", "960.00"};
    QTest::newRow("rent 4000 keeps 800")
            << int(Rent) << "4000" << QStringList{"800.00", "3200.00", "20%", "640.00", "3360.00"};
    QTest::newRow("rent 4000.01") << int(Rent) << "4000.01"
                                  << QStringList{"800.00", "3200.01", "20%", "640.00", "3360.01"};
    QTest::newRow("rent 5000 takes 20%")
            << int(Rent) << "5000" << QStringList{"1000.00", "4000.00", "20%", "800.00", "4200.00"};
    // The first cent above 800 is taxed: 0.01 × 20% rounds to 0.00, but the rate is shown and the
    // notice stays away.
    QTest::newRow("licence 800.01 without notice")
            << int(Licence) << "800.01" << QStringList{"800.00", "0.01", "20%", "0.00", "800.01"};
    QTest::newRow("licence 4000 keeps 800")
            << int(Licence) << "4000"
            << QStringList{"800.00", "3200.00", "20%", "640.00", "3360.00"};
    QTest::newRow("licence 5000 trimmed")
            << int(Licence) << " 5000\n"
            << QStringList{"1000.00", "4000.00", "20%", "800.00", "4200.00"};
}

void TestDeductedIncomePanels::forward()
{
    QFETCH(int, kind);
    QFETCH(QString, income);
    QFETCH(QStringList, results);
    show(kind);
    Paste(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    expectResults(results);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    // Surrounding blanks and line ends are dropped from the field itself, not just from the value
    // that is read.
    QCOMPARE(Text(panel.get(), "EditIncome"), income.trimmed());
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

// An income of up to 800 is not taxed. Writing and rent say nothing about it, while the licence
// panel shows a notice and selects the income.
void TestDeductedIncomePanels::untaxed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("real");
    QTest::addColumn<bool>("notice"); // with it, the income is selected for the next amount
    QTest::newRow("writing 800, silent") << int(Writing) << "800"
                                         << "800.00" << false;
    QTest::newRow("rent 800, silent") << int(Rent) << "800"
                                      << "800.00" << false;
    QTest::newRow("rent 500, silent") << int(Rent) << "500"
                                      << "500.00" << false;
    QTest::newRow("licence 800 notice") << int(Licence) << "800"
                                        << "800.00" << true;
    QTest::newRow("licence 500 notice") << int(Licence) << "500"
                                        << "500.00" << true;
}

void TestDeductedIncomePanels::untaxed()
{
    QFETCH(int, kind);
    QFETCH(QString, income);
    QFETCH(QString, real);
    QFETCH(bool, notice);
    show(kind);
    // 5000 leaves a deduction of 1000.00 and a tax on the panel, so the zeros expected later show
    // that the untaxed path overwrites old figures.
    Type(panel.get(), "EditIncome", "5000");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), "EditIncome", income);
    PressEnter(panel.get(), "EditIncome");
    // The tax is a written "0.00" and the whole income is kept, which sets this outcome apart from
    // a refusal, where both edits are empty.
    expectResults({"0.00", "0.00", "0.00", "0.00", real});
    QCOMPARE(Text(panel.get(), "TxtInfo"), notice ? UntaxedNotice : QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
    // Focus stays in the income field either way; without the notice nothing in it may be
    // selected.
    QCOMPARE(Edit(panel.get(), "EditIncome")->selectedText(), notice ? income : QString());
}

void TestDeductedIncomePanels::refused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    // Three refusals apply to each panel. addRow() formats the row name, so the rows stay distinct
    // across the kinds.
    for (int kind : {Writing, Rent, Licence}) {
        QTest::addRow("%s empty", KindNames[kind]) << kind << "" << InvalidAmount << "";
        QTest::addRow("%s abc", KindNames[kind]) << kind << " abc " << InvalidAmount << "abc";
        QTest::addRow("%s zero", KindNames[kind]) << kind << "0" << IncomeNotPositive << "0";
    }
    // The value is both negative and too large for a double. The range failure decides, so the
    // message is that of an invalid amount.
    QTest::newRow("rent beyond a double") << int(Rent) << "-1e400" << InvalidAmount << "-1e400";
    QTest::newRow("licence negative") << int(Licence) << "-500" << IncomeNotPositive << "-500";
}

void TestDeductedIncomePanels::refused()
{
    QFETCH(int, kind);
    QFETCH(QString, income);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    show(kind);
    // A successful calculation comes first, so that the refusal has results to clear.
    Type(panel.get(), "EditIncome", "5000");
    Click(panel.get(), "BtnCalc");
    Type(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    QCOMPARE(Text(panel.get(), "EditIncome"), kept);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
    expectResults({"0.00", "0.00", "0.00", "", ""});
}

void TestDeductedIncomePanels::typingBlanksTheMessage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("message");
    // The rows cover both refusals and the licence notice, as the three texts share one label and
    // must vanish in the same way.
    QTest::newRow("writing error") << int(Writing) << "x" << InvalidAmount;
    QTest::newRow("licence error") << int(Licence) << "0" << IncomeNotPositive;
    QTest::newRow("licence notice") << int(Licence) << "800" << UntaxedNotice;
}

void TestDeductedIncomePanels::typingBlanksTheMessage()
{
    QFETCH(int, kind);
    QFETCH(QString, income);
    QFETCH(QString, message);
    show(kind);
    Type(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    // Empty after the two errors and "800.00" after the notice. It is remembered because the next
    // step adds a digit to it.
    const QString real = Text(panel.get(), "EditRealIncome");
    // Writing into the output fields leaves it; typing a new income blanks it
    // and leaves the results.
    QTest::keyClicks(Edit(panel.get(), "EditRealIncome"), "1");
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    QTest::keyClicks(Edit(panel.get(), "EditIncome"), "1");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    // The added digit is still there, for example "800.001", so typing a new income neither clears
    // nor recalculates the outputs.
    QCOMPARE(Text(panel.get(), "EditRealIncome"), real + "1");
}

void TestDeductedIncomePanels::enterAndReset_data()
{
    addKinds();
}

void TestDeductedIncomePanels::enterAndReset()
{
    QFETCH(int, kind);
    show(kind);
    Type(panel.get(), "EditIncome", "5000");
    PressEnter(panel.get(), "EditIncome", Qt::KeypadModifier, Qt::Key_Enter);
    // 20% of 5000 exceeds the flat 800, so this value shows that the keypad Enter really
    // calculated.
    QCOMPARE(Text(panel.get(), "TxtDeduct"), QStringLiteral("1000.00"));
    // An amount that would be refused makes any calculation visible: if Escape triggered one, the
    // message would not be empty.
    Type(panel.get(), "EditIncome", "abc");
    QTest::keyClick(Edit(panel.get(), "EditIncome"), Qt::Key_Escape);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString()); // only Enter calculates
    // A held Ctrl does not stop Enter from calculating, and it leaves the message that the reset
    // then has to remove.
    PressEnter(panel.get(), "EditIncome", Qt::ControlModifier);
    QCOMPARE(Text(panel.get(), "TxtInfo"), InvalidAmount);
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    expectResults({"0.00", "0.00", "0.00", "", ""});
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
}

// Supplies main(). The slots run in the order of their declaration, but as they share no panel,
// none depends on an earlier one.
QTEST_MAIN(TestDeductedIncomePanels)
#include "tst_deductedincomepanels.moc"
