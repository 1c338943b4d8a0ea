// What assistive technologies see on every calculator panel: the names of
// fields, results and buttons, the captions paired with them, and the order
// in which Tab walks through the controls.

#include "PanelFixture.h"
#include "shell/UMainForm.h"

#include <QAccessible>
#include <QGroupBox>

#include <memory>

using namespace fixture;

namespace {

// Builds the panel the main window would create for this row of its income-type list and returns
// it once its window is active. The caller owns it, so the panel must outlive any accessible
// interface or child pointer taken from it.
std::unique_ptr<QWidget> ShowPanel(int row)
{
    // PanelForRow hands back a creating function, which is called here with a null parent. The
    // panel is therefore a top-level window with the unique_ptr as its one owner.
    std::unique_ptr<QWidget> panel(TFrmMain::PanelForRow(row)(nullptr));
    // Without an active window QApplication::focusWidget() is null and key events have no target.
    // QVERIFY cannot be used in a function that returns a value, so a failure ends the whole run
    // through qFatal.
    if (!ShowActive(panel.get()))
        qFatal("the panel of row %d did not become active", row);
    return panel;
}

// Finds the named child and its accessible interface, and ends the run if there is none, so
// callers use the result without a null check. Qt's accessibility cache owns the interface: do not
// delete it, and do not keep it after the panel is gone.
QAccessibleInterface *Accessible(const QWidget *panel, const char *name)
{
    QAccessibleInterface *iface
            = QAccessible::queryAccessibleInterface(Child<QWidget>(panel, name));
    if (!iface)
        qFatal("%s has no accessible interface", name);
    return iface;
}

// The name is asked for afresh on each call, so a test can read it before and after a calculation
// and see whether it followed the figure.
QString Name(const QWidget *panel, const char *name)
{
    return Accessible(panel, name)->text(QAccessible::Name);
}

/// The texts of the labels that label the control, as the accessibility
/// interface relates them.
QStringList LabelledBy(const QWidget *panel, const char *name)
{
    // Asking for QAccessible::Label yields the objects that label this control, and their order is
    // kept. A caption tied to the control as its buddy comes before the title of an enclosing
    // group box, which is why callers may take entry 0 as the caption.
    QStringList labels;
    for (const auto &relation : Accessible(panel, name)->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

} // namespace

// The slots share no state: each one shows its own panel or window and destroys it on return. A
// slot with a _data partner runs once for each row that partner adds.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void namesOfEveryControl_data();
    void namesOfEveryControl();
    void everyPanelLeavesNothingUnnamed_data();
    void everyPanelLeavesNothingUnnamed();
    void resultNamesFollowTheirFigures();
    void tabWalksTheFocusOrder_data();
    void tabWalksTheFocusOrder();
    void incomeTypeListIsNamedByItsCaption();
};

// The row column is the index given to PanelForRow, not the position in this table, so gaps such
// as 3 and 6 are intended to be read as list rows. Labels that show figures are expected with the
// starting 0.00 in their names, while edits are named by the caption alone.
void TestAccessibility::namesOfEveryControl_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("names"); // control=accessible name; a button also "=description"

    QTest::newRow("wages") << 0
                           << QStringList{
                                      "EditIncome=税前工资",     "EditSafe=五险一金",
                                      "CmbPoint=起征点",         "BtnCalc=开始计算",
                                      "BtnReset=重置",           "TxtTaxIncome=应纳税所得额 0.00",
                                      "TxtRate=税率 0.00",       "TxtQuick=速算扣除数 0.00",
                                      "EditTax=应纳税额",        "BtnTax=反算=应纳税额",
                                      "EditRealIncome=实发工资", "BtnRealIncome=反算=实发工资"};
    QTest::newRow("annual bonus") << 1 << QStringList{"EditIncome=收入金额",
                                                      "BtnCalc=开始计算",
                                                      "BtnReset=重置",
                                                      "TxtAverage=平均每月 0.00",
                                                      "TxtRate=税率 0.00",
                                                      "TxtQuick=速算扣除数 0.00",
                                                      "EditTax=应纳税额",
                                                      "EditRealIncome=税后收入",
                                                      "BtnRealIncome=反算=税后收入"};
    // TxtTax1 and TxtTax2 are expected to have the same name, because the wage and the bonus part
    // use the same caption. What tells them apart is the title of the group box around them, which
    // is related as a second label.
    QTest::newRow("wages with bonus")
            << 2 << QStringList{"EditYear=年终奖金",         "EditSalary=税前工资",
                                "EditSafe=五险一金",         "CmbPoint=起征点",
                                "BtnCalc=开始计算",          "BtnReset=重置",
                                "TxtTax1=应纳税额 0.00",     "TxtRealIncome1=税后工资 0.00",
                                "TxtTax2=应纳税额 0.00",     "TxtRealIncome2=税后奖金 0.00",
                                "TxtTaxTotal=纳税总额 0.00", "TxtRealIncomeAll=税后总额 0.00"};
    QTest::newRow("labour") << 4
                            << QStringList{"EditIncome=收入金额",
                                           "BtnCalc=开始计算",
                                           "BtnReset=重置",
                                           "TxtDeduct=减除费用 0.00",
                                           "TxtTaxIncome=应纳税所得额 0.00",
                                           "TxtRate=税率 0.00",
                                           "TxtQuick=速算扣除数 0.00",
                                           "EditTax=应纳税额",
                                           "EditRealIncome=税后收入",
                                           "BtnRealIncome=反算=税后收入"};
    QTest::newRow("author's remuneration") << 5
                                           << QStringList{"EditIncome=收入金额",
                                                          "BtnCalc=开始计算",
                                                          "BtnReset=重置",
                                                          "TxtDeduct=减除费用 0.00",
                                                          "TxtTaxIncome=应纳税所得额 0.00",
                                                          "TxtRate=税率 0.00",
                                                          "EditTax=应纳税额",
                                                          "EditRealIncome=税后收入"};
    QTest::newRow("property transfer")
            << 7 << QStringList{"EditIncome=收入金额",    "BtnCalc=开始计算",
                                "BtnReset=重置",          "TxtTaxIncome=应纳税所得额 0.00",
                                "TxtRate=税率 0.00",      "EditTax=应纳税额",
                                "EditRealIncome=税后收入"};
    // The object name does not settle the caption: TxtDeduct is named 速算扣除数 here and in row 11,
    // but 减除费用 in rows 4 and 5.
    QTest::newRow("business") << 10
                              << QStringList{
                                         "EditIncome=收入金额", "BtnCalc=开始计算",
                                         "BtnReset=重置",       "TxtTaxIncome=应纳税所得额 0.00",
                                         "TxtRate=税率 0.00",   "TxtDeduct=速算扣除数 0.00",
                                         "EditTax=应纳税额",    "EditRealIncome=税后收入"};
    QTest::newRow("contracted operation") << 11
                                          << QStringList{"EditIncome=收入金额",
                                                         "CmbMonth=经营时间",
                                                         "BtnCalc=开始计算",
                                                         "BtnReset=重置",
                                                         "TxtTaxIncome=应纳税所得额 0.00",
                                                         "TxtRate=税率 0.00",
                                                         "TxtDeduct=速算扣除数 0.00",
                                                         "EditTax=应纳税额",
                                                         "EditRealIncome=税后收入"};
}

void TestAccessibility::namesOfEveryControl()
{
    QFETCH(int, row);
    QFETCH(QStringList, names);
    const auto panel = ShowPanel(row);
    for (const QString &entry : std::as_const(names)) {
        // "BtnTax=反算=应纳税额" splits into the control, its name and its description, while
        // "EditSafe=五险一金" gives two parts. An expected text must therefore not contain an equals
        // sign itself.
        const QStringList parts = entry.split(QLatin1Char('='));
        const QByteArray control = parts[0].toLatin1();
        QAccessibleInterface *iface = Accessible(panel.get(), control);
        // On Linux a choice's accessible name is its current item; its caption
        // reaches the screen reader through the label relation below.
        if (iface->role() == QAccessible::ComboBox)
            QCOMPARE(Child<QWidget>(panel.get(), control)->accessibleName(), parts[1]);
        else
            QCOMPARE(Name(panel.get(), control), parts[1]);
        // An entry with two parts makes parts.value(2) an empty string instead of reading past the
        // end, so BtnCalc and BtnReset are required to have no description. The reverse buttons
        // share the name 反算 and are told apart by theirs.
        if (iface->role() == QAccessible::Button) {
            QCOMPARE(iface->text(QAccessible::Description), parts.value(2));
        } else {
            // The caption is the control's buddy, so the interface relates the two
            // (a group box's title labels what it holds as well).
            const QString caption = parts[1].section(QLatin1Char(' '), 0, 0);
            // The caption is the expected name up to its first blank, so "税率 0.00" must be
            // labelled by "税率". If no label is related, value(0) gives an empty string and the
            // comparison fails instead of crashing.
            QCOMPARE(LabelledBy(panel.get(), control).value(0), caption);
        }
    }
}

// Covers all 16 rows of the list, including those for which namesOfEveryControl has no expected
// texts. A panel added at a new row needs this bound raised.
void TestAccessibility::everyPanelLeavesNothingUnnamed_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < 16; ++row)
        QTest::addRow("row %d", row) << row;
}

void TestAccessibility::everyPanelLeavesNothingUnnamed()
{
    QFETCH(int, row);
    const auto panel = ShowPanel(row);
    // The search is recursive, so controls inside group boxes are found as well as direct children
    // of the panel.
    for (QWidget *control : panel->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        // Edits, choices and push buttons count by type, whereas result labels can be told from
        // captions only by their Txt prefix. TxtInfo labels are left out because they hold
        // messages and may rightly be empty.
        const bool wanted = qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control)
                || qobject_cast<QPushButton *>(control)
                || (name.startsWith(QLatin1String("Txt"))
                    && !name.startsWith(QLatin1String("TxtInfo")));
        // Widgets without an object name are passed over; for the others that name is what
        // identifies the control in the failure message.
        if (!wanted || name.isEmpty())
            continue;
        // The interface is queried directly rather than through Accessible(), so a control without
        // one fails this row by name and the remaining rows still run.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(name));
    }
}

// Guards against names that are set once and then go stale: the accessible name must change with
// the figure after a calculation and again after a reset.
void TestAccessibility::resultNamesFollowTheirFigures()
{
    const auto panel = ShowPanel(0);
    Type(panel.get(), "EditIncome", "10000");
    Type(panel.get(), "EditSafe", "1000");
    PressEnter(panel.get(), "EditIncome");
    // 10000 less 1000 insurance and the 3500 threshold leaves 5500. At 20% with 555 taken off, the
    // tax is 1100 - 555 = 545, the value read from EditTax below.
    QCOMPARE(Name(panel.get(), "TxtTaxIncome"), QStringLiteral("应纳税所得额 5500.00"));
    QCOMPARE(Name(panel.get(), "TxtRate"), QStringLiteral("税率 20%"));
    QCOMPARE(Name(panel.get(), "TxtQuick"), QStringLiteral("速算扣除数 555.00"));
    // An edit differs from a result label here: its figure is reported as the value, and its name
    // stays the bare caption.
    QCOMPARE(Accessible(panel.get(), "EditTax")->text(QAccessible::Value),
             QStringLiteral("545.00"));

    // Reset must bring back the starting name, so the rate reads 0.00 again and not a percentage.
    Click(panel.get(), "BtnReset");
    QCOMPARE(Name(panel.get(), "TxtRate"), QStringLiteral("税率 0.00"));

    // A panel whose figures start empty and are written with the panel's fonts.
    const auto award = ShowPanel(2);
    // The taxable wage is 8000 - 1000 - 3500 = 3500, taxed 350 - 105 = 245. The bonus is taxed
    // 2400 - 105 = 2295, and the two add up to the total of 2540.
    Type(award.get(), "EditYear", "24000");
    Type(award.get(), "EditSalary", "8000");
    Type(award.get(), "EditSafe", "1000");
    PressEnter(award.get(), "EditSafe");
    QCOMPARE(Name(award.get(), "TxtTax2"), QStringLiteral("应纳税额 2295.00"));
    QCOMPARE(Name(award.get(), "TxtTaxTotal"), QStringLiteral("纳税总额 2540.00"));
    // The whole list is compared, so the order matters too: the buddy caption first, then the
    // title of the group box that holds the figure.
    QCOMPARE(LabelledBy(award.get(), "TxtTax2"),
             (QStringList{QStringLiteral("应纳税额"), QStringLiteral("年终奖")}));
    // Captions keep their texts; only the pairing is added.
    QCOMPARE(Label(award.get(), "StaticText9")->text(), QStringLiteral("纳税总额"));
    // The buddy link is what produces the label relation, so removing it would leave the visible
    // text unchanged but break the pairing for a screen reader.
    QCOMPARE(Label(award.get(), "StaticText9")->buddy(), Label(award.get(), "TxtTaxTotal"));
}

// The first entry of each order is also the control expected to hold the focus when the panel
// opens. Each order must list all stops of the panel, since the test walks the full circle.
void TestAccessibility::tabWalksTheFocusOrder_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("order");

    // These five stops are shared by most of the panels below. EditTax and EditRealIncome belong
    // to them even where they just show results, so both must accept focus from Tab.
    const QStringList plain{"EditIncome", "BtnCalc", "BtnReset", "EditTax", "EditRealIncome"};
    // Panels that can work back from the after-tax amount have one more stop, the button following
    // that field.
    const QStringList reverse = plain + QStringList{"BtnRealIncome"};
    QTest::newRow("wages") << 0 << QStringList{"EditIncome", "EditSafe",       "CmbPoint",
                                               "BtnCalc",    "BtnReset",       "EditTax",
                                               "BtnTax",     "EditRealIncome", "BtnRealIncome"};
    QTest::newRow("annual bonus") << 1 << reverse;
    // The results of this panel are labels, which take no focus, so the walk goes from BtnReset
    // straight back to EditYear.
    QTest::newRow("wages with bonus") << 2 << QStringList{"EditYear", "EditSalary", "EditSafe",
                                                          "CmbPoint", "BtnCalc",    "BtnReset"};
    QTest::newRow("labour") << 4 << reverse;
    QTest::newRow("author's remuneration") << 5 << plain;
    QTest::newRow("property lease") << 6 << plain;
    QTest::newRow("property transfer") << 7 << plain;
    QTest::newRow("royalties") << 9 << plain;
    QTest::newRow("business") << 10 << plain;
    // The month list comes last although it stands second on screen.
    QTest::newRow("contracted operation") << 11 << plain + QStringList{"CmbMonth"};
    QTest::newRow("interest") << 13 << plain;
    QTest::newRow("incidental") << 14 << plain;
    QTest::newRow("other") << 15 << plain;
}

void TestAccessibility::tabWalksTheFocusOrder()
{
    QFETCH(int, row);
    QFETCH(QStringList, order);
    const auto panel = ShowPanel(row);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    // Once round and back to the start: no control is missed, none is extra.
    for (const QString &next : order.mid(1) + order.mid(0, 1)) {
        // The key goes to whichever widget has the focus now, so each step starts from where the
        // last one landed. For an order of A, B, C the expected stops are B, C, A.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // The loop ended on the first control, so one step backwards must wrap round to the last. This
    // checks the reverse direction across the seam of the circle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
}

QTEST_MAIN(TestAccessibility)
void TestAccessibility::incomeTypeListIsNamedByItsCaption()
{
    // The income-type list belongs to the main window and not to a panel, so ShowPanel cannot
    // reach it and the whole window is created.
    TFrmMain window;
    QVERIFY(ShowActive(&window));
    QCOMPARE(Child<QWidget>(&window, "CmbType")->accessibleName(), QStringLiteral("收入类型"));
    // Comparing the complete list also requires that nothing else, such as a group box title,
    // labels the choice.
    QCOMPARE(LabelledBy(&window, "CmbType"), QStringList{QStringLiteral("收入类型")});
}

#include "tst_accessibility.moc"
