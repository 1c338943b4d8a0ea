// The four flat-rate panels (property transfer, interest and dividends,
// incidental income, other income), driven through their controls. They
// behave alike, so every table walks all four.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "panels/remuneration/UFrmChance.h"
#include "panels/remuneration/UFrmInterest.h"
#include "panels/remuneration/UFrmOther.h"
#include "panels/remuneration/UFrmProperty.h"

#include <functional>
#include <memory>

using namespace expected;
using namespace fixture;

namespace {

struct PanelKind {
    const char *className;
    const char *objectName;
    QSize size;
    std::function<QWidget *()> make;
};

template <typename Panel> QWidget *MakePanel()
{
    return new Panel;
}

const PanelKind Kinds[] = {
        {"TFrmProperty", "FrmProperty", {668, 536}, MakePanel<TFrmProperty>},
        {"TFrmInterest", "FrmInterest", {642, 465}, MakePanel<TFrmInterest>},
        {"TFrmChance", "FrmChance", {1280, 744}, MakePanel<TFrmChance>},
        {"TFrmOther", "FrmOther", {563, 543}, MakePanel<TFrmOther>},
};

// One row per panel, named "<class>" or "<class>: <case>".
QTestData &AddRow(int kind, const char *name = nullptr)
{
    if (!name)
        return QTest::addRow("%s", Kinds[kind].className) << kind;
    return QTest::addRow("%s: %s", Kinds[kind].className, name) << kind;
}

} // namespace

class TestFlatRatePanels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void firstLayout_data() { everyPanel(); }
    void firstLayout();
    void forward_data();
    void forward();
    void refused_data();
    void refused();
    void enterCalculates_data();
    void enterCalculates();
    void resultFieldsAreForShow_data() { everyPanel(); }
    void resultFieldsAreForShow();
    void typingInIncomeClearsMessageOnly_data() { everyPanel(); }
    void typingInIncomeClearsMessageOnly();
    void resizeClearsMessage_data() { everyPanel(); }
    void resizeClearsMessage();
    void reset_data() { everyPanel(); }
    void reset();
    void decimalComma_data() { everyPanel(); }
    void decimalComma();

private:
    static void everyPanel();
    void show(); // the panel of the current row, stand-alone and active
    void expectResults(const QString &taxIncome, const QString &rate, const QString &tax,
                       const QString &real);
    void calculate(const QString &income);

    std::unique_ptr<QWidget> panel;
};

void TestFlatRatePanels::everyPanel()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < int(std::size(Kinds)); ++kind)
        AddRow(kind);
}

void TestFlatRatePanels::show()
{
    QFETCH(int, kind);
    panel.reset(Kinds[kind].make());
    QVERIFY(ShowActive(panel.get()));
}

void TestFlatRatePanels::cleanup()
{
    panel.reset();
}

void TestFlatRatePanels::calculate(const QString &income)
{
    Type(panel.get(), "EditIncome", income);
    Click(panel.get(), "BtnCalc");
}

void TestFlatRatePanels::expectResults(const QString &taxIncome, const QString &rate,
                                       const QString &tax, const QString &real)
{
    QCOMPARE(Text(panel.get(), "TxtTaxIncome"), taxIncome);
    QCOMPARE(Text(panel.get(), "TxtRate"), rate);
    QCOMPARE(Text(panel.get(), "EditTax"), tax);
    QCOMPARE(Text(panel.get(), "EditRealIncome"), real);
}

void TestFlatRatePanels::firstLayout()
{
    show();
    QFETCH(int, kind);
    QCOMPARE(panel->metaObject()->className(), Kinds[kind].className);
    QCOMPARE(panel->objectName(), QString::fromLatin1(Kinds[kind].objectName));
    QCOMPARE(panel->size(), Kinds[kind].size);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString()); // the placeholder is gone
    expectResults("0.00", "0.00", "", "");
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));

    const struct {
        const char *name;
        QRect place; // labels: only the top left holds, their width follows the text
        const char *text;
    } controls[] = {
            {"StaticText1", {40, 12, 56, 17}, "收入金额"},
            {"EditIncome", {125, 9, 121, 24}, ""},
            {"TxtInfo", {250, 12, 37, 17}, ""},
            {"BtnCalc", {125, 53, 75, 25}, "开始计算"},
            {"BtnReset", {211, 53, 75, 25}, "重置"},
            {"StaticText6", {40, 105, 56, 17}, "计算结果"},
            {"StaticText5", {40, 114, 391, 17}, nullptr},
            {"StaticText8", {40, 160, 82, 17}, "应纳税所得额"},
            {"TxtTaxIncome", {125, 160, 25, 17}, "0.00"},
            {"StaticText9", {40, 197, 30, 17}, "税率"},
            {"TxtRate", {125, 197, 25, 17}, "0.00"},
            {"StaticText11", {40, 234, 56, 17}, "应纳税额"},
            {"EditTax", {125, 228, 121, 24}, ""},
            {"StaticText12", {40, 270, 56, 17}, "税后收入"},
            {"EditRealIncome", {125, 266, 121, 24}, ""},
    };
    for (const auto &control : controls) {
        const QWidget *widget = Child<QWidget>(panel.get(), control.name);
        if (qobject_cast<const QLabel *>(widget)) {
            QCOMPARE(widget->pos(), control.place.topLeft());
        } else {
            QCOMPARE(widget->geometry(), control.place);
        }
        if (control.text)
            QCOMPARE(qobject_cast<const QPushButton *>(widget)
                             ? Button(panel.get(), control.name)->text()
                             : Text(panel.get(), control.name),
                     QString::fromUtf8(control.text));
    }
    QCOMPARE(Text(panel.get(), "StaticText5"), QString(129, '.'));
    QVERIFY(Label(panel.get(), "StaticText8")->font().bold());
    QCOMPARE(Label(panel.get(), "TxtInfo")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(panel->findChildren<QLabel *>(QStringLiteral("TxtQuick")).size(), 0);

    // Tab walks the income, the two buttons and the two result fields.
    for (const char *name : {"BtnCalc", "BtnReset", "EditTax", "EditRealIncome", "EditIncome"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

void TestFlatRatePanels::forward_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QStringList>("results"); // taxable, tax, after tax
    for (int kind = 0; kind < int(std::size(Kinds)); ++kind) {
        AddRow(kind, "10000") << "10000" << QStringList{"10000.00", "2000.00", "8000.00"};
        AddRow(kind, "1234.56") << "1234.56" << QStringList{"1234.56", "246.91", "987.65"};
        AddRow(kind, "0.01") << "0.01" << QStringList{"0.01", "0.00", "0.01"};
        AddRow(kind, "0.034, after tax from the unrounded tax")
                << "0.034" << QStringList{"0.03", "0.01", "0.03"};
        AddRow(kind, "800, no threshold") << "800" << QStringList{"800.00", "160.00", "640.00"};
        AddRow(kind, "trimmed, exponent")
                << " \t1.2e3 " << QStringList{"1200.00", "240.00", "960.00"};
        AddRow(kind, "trailing separator, empty exponent")
                << "5.e" << QStringList{"5.00", "1.00", "4.00"};
        AddRow(kind, "1E18 in the exponent form")
                << "1e18" << QStringList{"1E18", "200000000000000000.00", "800000000000000000.00"};
    }
}

void TestFlatRatePanels::forward()
{
    show();
    QFETCH(QString, income);
    QFETCH(QStringList, results);
    calculate(income);
    expectResults(results[0], "20%", results[1], results[2]);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "EditIncome"), income.trimmed());
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
}

void TestFlatRatePanels::refused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("income");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept"); // the field's text afterwards
    for (int kind = 0; kind < int(std::size(Kinds)); ++kind) {
        AddRow(kind, "empty") << "" << InvalidAmount << "";
        AddRow(kind, "blanks only") << "   " << InvalidAmount << "";
        AddRow(kind, "letters, trimmed") << "  abc " << InvalidAmount << "abc";
        AddRow(kind, "thousands separator") << "1,200" << InvalidAmount << "1,200";
        AddRow(kind, "currency sign")
                << QStringLiteral("1200元") << InvalidAmount << QStringLiteral("1200元");
        AddRow(kind, "beyond a double's range") << "1e400" << InvalidAmount << "1e400";
        AddRow(kind, "zero") << "0" << IncomeNotPositive << "0";
        AddRow(kind, "lone separator is zero") << "." << IncomeNotPositive << ".";
        AddRow(kind, "minus zero") << "-0" << IncomeNotPositive << "-0";
        AddRow(kind, "negative") << "-5" << IncomeNotPositive << "-5";
    }
}

void TestFlatRatePanels::refused()
{
    show();
    QFETCH(QString, income);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    calculate("10000");
    calculate(income);
    QCOMPARE(Text(panel.get(), "TxtInfo"), message);
    QCOMPARE(Text(panel.get(), "EditIncome"), kept);
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));
    expectResults("0.00", "0.00", "", ""); // cleared before reading
}

void TestFlatRatePanels::enterCalculates_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (int kind = 0; kind < int(std::size(Kinds)); ++kind) {
        AddRow(kind, "Enter") << int(Qt::Key_Return) << 0;
        AddRow(kind, "keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        AddRow(kind, "Ctrl+Shift+Enter")
                << int(Qt::Key_Return) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
}

void TestFlatRatePanels::enterCalculates()
{
    show();
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Type(panel.get(), "EditIncome", "1234.56");
    PressEnter(panel.get(), "EditIncome", Qt::KeyboardModifiers(modifiers), Qt::Key(key));
    expectResults("1234.56", "20%", "246.91", "987.65");
    QVERIFY(HasFocusWithAllSelected(panel.get(), "EditIncome"));

    // Other keys only type.
    Type(panel.get(), "EditIncome", "x");
    QTest::keyClick(Edit(panel.get(), "EditIncome"), Qt::Key_Escape);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "EditTax"), QStringLiteral("246.91"));
}

void TestFlatRatePanels::resultFieldsAreForShow()
{
    show();
    Type(panel.get(), "EditIncome", "abc");
    Click(panel.get(), "BtnCalc");
    QCOMPARE(Text(panel.get(), "TxtInfo"), InvalidAmount);

    // Typing or Enter in the result fields neither calculates nor blanks the message.
    Type(panel.get(), "EditTax", "100");
    PressEnter(panel.get(), "EditTax");
    Type(panel.get(), "EditRealIncome", "200");
    PressEnter(panel.get(), "EditRealIncome");
    QCOMPARE(Text(panel.get(), "TxtInfo"), InvalidAmount);
    expectResults("0.00", "0.00", "100", "200");

    // A calculation overwrites whatever was typed there.
    calculate("10");
    expectResults("10.00", "20%", "2.00", "8.00");
}

void TestFlatRatePanels::typingInIncomeClearsMessageOnly()
{
    show();
    calculate("10000");
    QTest::keyClick(Edit(panel.get(), "EditIncome"), Qt::Key_End);
    QTest::keyClicks(Edit(panel.get(), "EditIncome"), "5");
    expectResults("10000.00", "20%", "2000.00", "8000.00"); // results stay

    calculate("-1");
    QCOMPARE(Text(panel.get(), "TxtInfo"), IncomeNotPositive);
    QTest::keyClick(Edit(panel.get(), "EditIncome"), Qt::Key_Backspace);
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
}

void TestFlatRatePanels::resizeClearsMessage()
{
    show();
    calculate("abc");
    Button(panel.get(), "BtnReset")->setFocus();
    panel->resize(panel->size() + QSize(1, 1));
    QTRY_COMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));
    QCOMPARE(Text(panel.get(), "EditIncome"), QStringLiteral("abc"));
}

void TestFlatRatePanels::reset()
{
    show();
    calculate("10000");
    Type(panel.get(), "EditIncome", "abc");
    Button(panel.get(), "BtnReset")->setFocus();
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    expectResults("0.00", "0.00", "", "");
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel.get(), "EditIncome"));

    // A reset right after a refusal blanks its message too.
    calculate("-1");
    Click(panel.get(), "BtnReset");
    QCOMPARE(Text(panel.get(), "TxtInfo"), QString());
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
}

void TestFlatRatePanels::decimalComma()
{
    show();
    qobject_cast<CalcPanel *>(panel.get())->SetDecimalSeparator(QStringLiteral(","));
    calculate("1234,56");
    expectResults("1234,56", "20%", "246,91", "987,65"); // the rate is written as it stands
    calculate("1234.56");
    QCOMPARE(Text(panel.get(), "TxtInfo"), InvalidAmount);
    expectResults("0,00", "0,00", "", "");
}

QTEST_MAIN(TestFlatRatePanels)
#include "tst_flatratepanels.moc"
