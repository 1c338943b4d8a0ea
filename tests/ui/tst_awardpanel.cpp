// The wages-with-bonus panel, driven through its controls, with the
// blind-zone warning box closed by the test.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "WarningBoxCatcher.h"
#include "config/Settings.h"
#include "panels/wage/UFrmAward.h"

#include <QGroupBox>

#include <memory>

using namespace expected;
using namespace fixture;

namespace {
// In the order of the fields they report on: EditYear, EditSalary, EditSafe. The first also
// carries the blind-zone text, which comes with results rather than with a refusal.
const char *const Infos[] = {"TxtInfo_1", "TxtInfo_2", "TxtInfo_3"};
// This order is a contract with the test data: results() reads the labels in it, and the "shown"
// lists and Cleared are compared with it position by position.
const char *const Results[] = {"TxtTax1",        "TxtRealIncome1", "TxtTax2",
                               "TxtRealIncome2", "TxtTaxTotal",    "TxtRealIncomeAll"};
const QStringList Cleared{"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
} // namespace

// init() and cleanup() run around every test function and every data row, so no test sees the
// fields, results or boxes of another.
class TestAwardPanel : public QObject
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
    void focusStaysWhereTheCalculationStarted_data();
    void focusStaysWhereTheCalculationStarted();
    void typingBlanksAllMessagesButKeepsResults();
    void reset();

private:
    void fill(const QString &bonus, const QString &wage, const QString &insurance,
              int threshold = 0);
    QStringList results() const;
    void reactivate();

    std::unique_ptr<QWidget> host; // stands in for the main window
    // Not owned here: the panel is a child of host and is deleted with it. It must not be used
    // once cleanup() has reset host.
    TFrmAward *panel = nullptr;
    std::unique_ptr<WarningBoxCatcher> boxes;
};

// Builds the panel inside a plain host of the size that firstLayout expects of the panel, with the
// box catcher in place before anything is shown or clicked.
void TestAwardPanel::init()
{
    host = std::make_unique<QWidget>();
    host->resize(637, 499);
    panel = new TFrmAward(host.get());
    // A warning box is modal and would hold up the click that raised it, so the catcher has to
    // exist before the first calculation.
    boxes = std::make_unique<WarningBoxCatcher>(panel);
    QVERIFY(ShowActive(host.get()));
}

// Fails a test that leaves a box unclaimed. A test that expects one must therefore call Take()
// itself, which empties the list before this runs.
void TestAwardPanel::cleanup()
{
    const QList<BoxSeen> unexpected = boxes->Take();
    // The catcher was built on the panel, so it goes first; resetting host then deletes the panel.
    boxes.reset();
    host.reset();
    // QVERIFY2 returns on failure, so it stands last, after everything has been released for the
    // next test.
    QVERIFY2(unexpected.isEmpty(), "a box came up that the test did not expect");
}

// Overwrites all inputs, including the threshold: leaving out the last argument puts the choice
// back to index 0, which is 3500. Index 1 is 4800. Nothing is calculated until a test clicks the
// button or presses Enter.
void TestAwardPanel::fill(const QString &bonus, const QString &wage, const QString &insurance,
                          int threshold)
{
    Paste(panel, "EditYear", bonus);
    Paste(panel, "EditSalary", wage);
    Paste(panel, "EditSafe", insurance);
    Choice(panel, "CmbPoint")->setCurrentIndex(threshold);
}

// Returns the six figures as displayed text, so comparisons also cover the number of decimals and
// the notation.
QStringList TestAwardPanel::results() const
{
    QStringList shown;
    for (const char *name : Results)
        shown << Text(panel, name);
    return shown;
}

// Closing a warning box need not make the host active at once, and focusWidget() is null until a
// window is. The wait must come before any check of the focus that follows a box.
void TestAwardPanel::reactivate()
{
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
}

void TestAwardPanel::firstLayout()
{
    QCOMPARE(panel->objectName(), QStringLiteral("FrmAward"));
    QCOMPARE(panel->size(), QSize(637, 499));
    for (const char *info : Infos)
        QCOMPARE(Text(panel, info), QString());
    QCOMPARE(results(), Cleared);
    QCOMPARE(Choice(panel, "CmbPoint")->currentText(), QStringLiteral("3500"));
    QCOMPARE(QApplication::focusWidget(), Edit(panel, "EditYear"));

    // The wage and bonus figures sit in their group boxes in the boxes' bold
    // font; the totals below are bold, tax in red and after tax in blue.
    const auto *wageBox = Child<QGroupBox>(panel, "GroupBox1");
    const auto *bonusBox = Child<QGroupBox>(panel, "GroupBox2");
    QCOMPARE(wageBox->title(), QStringLiteral("工资"));
    QCOMPARE(bonusBox->title(), QStringLiteral("年终奖"));
    // The parent matters beyond layout: the label takes the bold font from its group box, and its
    // position is relative to that box.
    QCOMPARE(Label(panel, "TxtTax1")->parentWidget(), wageBox);
    QCOMPARE(Label(panel, "TxtRealIncome2")->parentWidget(), bonusBox);
    QCOMPARE(Label(panel, "TxtTax2")->pos(), QPoint(75, 33));
    QVERIFY(Label(panel, "TxtTax1")->font().bold());
    // The captions in the same boxes must stay plain, so the bold font of the box may not reach
    // them.
    QVERIFY(!Label(panel, "StaticText12")->font().bold());
    QCOMPARE(Text(panel, "StaticText14"), QStringLiteral("税后奖金"));
    QVERIFY(Label(panel, "TxtTaxTotal")->font().bold());
    QCOMPARE(Label(panel, "TxtTaxTotal")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(Label(panel, "TxtRealIncomeAll")->palette().color(QPalette::WindowText),
             QColor(Qt::blue));
    // isVisibleTo asks whether the label would show when host does, which catches a label hidden
    // explicitly or through its parent.
    QVERIFY(Label(panel, "TxtTaxTotal")->isVisibleTo(host.get()));
    for (const char *name : Results) { // wide enough for the whole figure in its own font
        // A label narrower than its size hint cuts off its text. The hint is computed with the
        // label's own font, so the bold figures are measured as bold.
        const QLabel *figure = Label(panel, name);
        QVERIFY2(figure->width() >= figure->sizeHint().width(), name);
    }

    // The focus starts on EditYear, as checked above, so the list begins with the second stop and
    // ends with EditYear to close the circle.
    const char *order[] = {"EditSalary", "EditSafe", "CmbPoint", "BtnCalc", "BtnReset", "EditYear"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// Each row gives the inputs, the six figures in the order of Results, and the blind-zone text or
// an empty string where no box may appear. A wage below the threshold has its shortfall taken off
// the bonus before the bonus is taxed.
void TestAwardPanel::calculate_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<int>("threshold");
    // wage tax, wage after tax, bonus tax, bonus after tax, total tax, total after tax
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("zone");
    // The taxable wage of 3500 gives 350 - 105 = 245. A twelfth of the bonus is 2000, so the bonus
    // is taxed at 10% less 105, which is 2295. The last figure is 24000 + 8000 - 2540 = 29460:
    // bonus and wage less the total tax, without taking off the insurance.
    QTest::newRow("no shortfall") << "24000"
                                  << "8000"
                                  << "1000" << 0 << QStringList{"245.00",   "6755.00", "2295.00",
                                                                "21705.00", "2540.00", "29460.00"}
                                  << "";
    // The higher threshold leaves 8000 - 1000 - 4800 = 2200 taxable, so the wage tax drops to 220
    // - 105 = 115. The bonus figures stay as they were because there is no shortfall.
    QTest::newRow("threshold 4800")
            << "24000"
            << "8000"
            << "1000" << 1
            << QStringList{"115.00", "6885.00", "2295.00", "21705.00", "2410.00", "29590.00"} << "";
    // 3000 - 500 is 1000 short of 3500, so 19000 of the bonus is taxable: 1900 - 105 = 1795.
    QTest::newRow("shortfall takes the bonus into the first zone")
            << "20000"
            << "3000"
            << "500" << 0
            << QStringList{"0.00", "2500.00", "1795.00", "18205.00", "1795.00", "21205.00"}
            << Zone1;
    // 19500 less the shortfall of 1000 is 18500, taxed 1850 - 105 = 1745. The warning thus depends
    // on the taxable bonus and not on the amount typed.
    QTest::newRow("bonus above the zone, taxable bonus in it")
            << "19500"
            << "3000"
            << "500" << 0
            << QStringList{"0.00", "2500.00", "1745.00", "17755.00", "1745.00", "20755.00"}
            << Zone1;
    // 19000 - 1000 = 18000, a twelfth of which is exactly 1500 and still taxed at 3%, giving 540.
    // This is the upper edge of the lowest bracket, so no warning is due.
    QTest::newRow("bonus in the zone, shortfall takes it out")
            << "19000"
            << "3000"
            << "500" << 0
            << QStringList{"0.00", "2500.00", "540.00", "18460.00", "540.00", "21460.00"} << "";
    // The blank insurance counts as 0: 6500 is taxable, and 1300 - 555 = 745. The bonus is taxed
    // in full at 20%, 12000 - 555 = 11445.
    QTest::newRow("taxed wage, bonus in the second zone")
            << "60000"
            << "10000"
            << "" << 0
            << QStringList{"745.00", "9255.00", "11445.00", "48555.00", "12190.00", "57810.00"}
            << Zone2;
    // 4000 - 500 - 3500 = 0 is the border between a taxed wage and a shortfall. Neither applies,
    // so the whole bonus is taxed: 3600 - 105 = 3495.
    QTest::newRow("taxable wage exactly 0")
            << "36000"
            << "4000"
            << "500" << 0
            << QStringList{"0.00", "3500.00", "3495.00", "32505.00", "3495.00", "36505.00"} << "";
    // The shortfall of 3500 exceeds the bonus of 1000. The tax must then be 0.00 and not a
    // negative figure, and the bonus is paid out whole.
    QTest::newRow("taxable bonus below 0")
            << "1000"
            << "0"
            << "0" << 0 << QStringList{"0.00", "0.00", "0.00", "1000.00", "0.00", "1000.00"} << "";
    // The wage after insurance is -1000 and is shown with its sign. The shortfall grows to 4500,
    // leaving 5500 of the bonus taxable at 3%, which is 165.
    QTest::newRow("insurance above the wage")
            << "10000"
            << "1000"
            << "2000" << 0
            << QStringList{"0.00", "-1000.00", "165.00", "9835.00", "165.00", "10835.00"} << "";
    // At 45% the tax is 7.65e307; amounts like 3500 vanish in a double of this size. Figures too
    // long for two decimals are expected with an exponent and all their digits.
    QTest::newRow("huge bonus stays finite") << "1.7e308"
                                             << "0"
                                             << "" << 0
                                             << QStringList{"0.00",
                                                            "0.00",
                                                            "7.65000000000000012E307",
                                                            "9.35000000000000026E307",
                                                            "7.65000000000000012E307",
                                                            "9.35000000000000026E307"}
                                             << "";
}

void TestAwardPanel::calculate()
{
    QFETCH(QString, bonus);
    QFETCH(QString, wage);
    QFETCH(QString, insurance);
    QFETCH(int, threshold);
    QFETCH(QStringList, shown);
    QFETCH(QString, zone);
    fill("24000", "8000", "1000"); // earlier results, to see them replaced
    Click(panel, "BtnCalc");
    fill(bonus, wage, insurance, threshold);
    Click(panel, "BtnCalc");

    // Take() hands over the boxes and empties the catcher, so it is called once here and its
    // result kept for all the checks below.
    const QList<BoxSeen> seen = boxes->Take();
    if (zone.isEmpty()) {
        QCOMPARE(seen.size(), 0);
    } else {
        QCOMPARE(seen.size(), 1);
        const BoxSeen &box = seen.first();
        QCOMPARE(box.className, QStringLiteral("QMessageBox"));
        QCOMPARE(box.title, BlindZoneCaption);
        QCOMPARE(box.text,
                 QStringLiteral("年终奖发放不合理，个税盲区致年终奖严重缩水。\n联系客服 QQ：")
                         + QString::fromLatin1(qinghe::SupportContact)
                         + QStringLiteral("，帮你筹划，为您节税。"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttons.size(), 1);
        // The box must belong to the window that holds the panel and not to the panel itself, so
        // that it blocks the whole window.
        QCOMPARE(box.owner, host.get());
        QVERIFY(box.modal);
        // While it is open: the wage figures are new, the bonus and totals cleared.
        QCOMPARE(box.panel.value("TxtInfo_1"), zone);
        QStringList whileOpen;
        for (const char *name : Results)
            whileOpen << box.panel.value(QString::fromLatin1(name));
        // The first calculation left 2295.00 and other figures in the last four labels. Seeing
        // 0.00 there while the box is open proves that they were cleared before it came up.
        QCOMPARE(whileOpen, (QStringList{shown[0], shown[1], "0.00", "0.00", "0.00", "0.00"}));
    }
    QCOMPARE(results(), shown);
    QCOMPARE(Text(panel, "TxtInfo_1"), zone);
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QCOMPARE(Text(panel, "TxtInfo_3"), QString());
    // A blank insurance is written back as 0.00, while a typed one keeps its own form: "1000" does
    // not become "1000.00".
    QCOMPARE(Text(panel, "EditSafe"), insurance.isEmpty() ? QStringLiteral("0.00") : insurance);
}

// The insurance left afterwards shows how far the reading got: a blank one stays blank when the
// bonus or wage is refused first, and turns into 0.00 once it has been read.
void TestAwardPanel::refused_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("insurance");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("insuranceAfter"); // the later fields are not read
    QTest::newRow("empty bonus") << ""
                                 << "8000"
                                 << ""
                                 << "EditYear"
                                 << "TxtInfo_1" << InvalidAmount << "";
    QTest::newRow("zero bonus") << "0"
                                << "8000"
                                << ""
                                << "EditYear"
                                << "TxtInfo_1" << IncomeNotPositive << "";
    QTest::newRow("negative bonus") << "-1"
                                    << "8000"
                                    << ""
                                    << "EditYear"
                                    << "TxtInfo_1" << IncomeNotPositive << "";
    QTest::newRow("empty wage") << "24000"
                                << ""
                                << ""
                                << "EditSalary"
                                << "TxtInfo_2" << InvalidAmount << "";
    QTest::newRow("negative wage") << "24000"
                                   << "-1"
                                   << ""
                                   << "EditSalary"
                                   << "TxtInfo_2" << WageNegative << "";
    QTest::newRow("wage in full-width digits") << "24000" << QStringLiteral("８０００") << ""
                                               << "EditSalary"
                                               << "TxtInfo_2" << InvalidAmount << "";
    QTest::newRow("negative insurance") << "24000"
                                        << "8000"
                                        << "-1"
                                        << "EditSafe"
                                        << "TxtInfo_3" << InsuranceNegative << "-1";
    QTest::newRow("bad insurance") << "24000"
                                   << "8000"
                                   << "1,000"
                                   << "EditSafe"
                                   << "TxtInfo_3" << InvalidAmount << "1,000";
    // Each amount fits a double, but their sum of 3.4e308 does not. The refusal comes after all
    // fields were read, hence the 0.00, and is reported at the first field.
    QTest::newRow("wage and bonus past a double's range") << "1.7e308"
                                                          << "1.7e308"
                                                          << ""
                                                          << "EditYear"
                                                          << "TxtInfo_1" << InvalidAmount << "0.00";
}

void TestAwardPanel::refused()
{
    QFETCH(QString, bonus);
    QFETCH(QString, wage);
    QFETCH(QString, insurance);
    QFETCH(QString, field);
    QFETCH(QString, info);
    QFETCH(QString, message);
    QFETCH(QString, insuranceAfter);
    // A successful calculation comes first, so that the cleared results checked below are the work
    // of the refusal and not the panel's starting state.
    fill("24000", "8000", "1000");
    Click(panel, "BtnCalc");
    fill(bonus, wage, insurance);
    Click(panel, "BtnCalc");
    QCOMPARE(boxes->Take().size(), 0);
    QCOMPARE(Text(panel, info.toLatin1()), message);
    for (const char *other : Infos) {
        if (info != QLatin1String(other))
            QCOMPARE(Text(panel, other), QString());
    }
    QCOMPARE(results(), Cleared);
    QCOMPARE(Text(panel, "EditSafe"), insuranceAfter);
    // The refused text stays in its field fully selected, so the next key typed replaces it.
    QVERIFY(HasFocusWithAllSelected(panel, field.toLatin1()));
}

// The wage of 3000 and insurance of 500 typed by the test make a shortfall of 1000. A bonus of
// 20000 then has 19000 taxable and warns, while 24000 has 23000 taxable and does not.
void TestAwardPanel::focusStaysWhereTheCalculationStarted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<int>("boxCount");
    QTest::newRow("Enter in the wage") << "EditSalary"
                                       << "24000" << 0;
    QTest::newRow("Enter in the insurance") << "EditSafe"
                                            << "24000" << 0;
    QTest::newRow("Enter in the bonus, with a warning") << "EditYear"
                                                        << "20000" << 1;
    QTest::newRow("Enter in the wage, with a warning") << "EditSalary"
                                                       << "20000" << 1;
}

void TestAwardPanel::focusStaysWhereTheCalculationStarted()
{
    QFETCH(QString, field);
    QFETCH(QString, bonus);
    QFETCH(int, boxCount);
    Type(panel, "EditYear", bonus);
    Type(panel, "EditSalary", "3000");
    Type(panel, "EditSafe", "500");
    QLineEdit *edit = Edit(panel, field.toLatin1());
    edit->setFocus();
    // Position 1 is neither the start nor the end of any of these texts, so a cursor that was
    // moved or a text that was selected again shows up below.
    edit->setCursorPosition(1);
    PressEnter(panel, field.toLatin1());
    QCOMPARE(boxes->Take().size(), boxCount);
    // Proves that Enter did calculate; otherwise an untouched cursor would pass the checks that
    // follow for the wrong reason.
    QCOMPARE_NE(Text(panel, "TxtTaxTotal"), QStringLiteral("0.00"));
    if (boxCount)
        reactivate();
    QCOMPARE(QApplication::focusWidget(), edit);
    QVERIFY(!edit->hasSelectedText());
    QCOMPARE(edit->cursorPosition(), 1);
}

void TestAwardPanel::typingBlanksAllMessagesButKeepsResults()
{
    fill("20000", "3000", "500");
    Click(panel, "BtnCalc");
    QCOMPARE(boxes->Take().size(), 1);
    const QStringList shown = results();
    QCOMPARE(Text(panel, "TxtInfo_1"), Zone1);
    // The key goes into the insurance although the message stands beside the bonus: a change in
    // one field blanks the messages of all three, and the results stay until the next calculation.
    QTest::keyClicks(Edit(panel, "EditSafe"), "0");
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(results(), shown);

    fill("24000", "-1", "");
    Click(panel, "BtnCalc");
    QCOMPARE(Text(panel, "TxtInfo_2"), WageNegative);
    QTest::keyClicks(Edit(panel, "EditYear"), "1");
    for (const char *info : Infos)
        QCOMPARE(Text(panel, info), QString());

    // A change of threshold recomputes nothing.
    fill("24000", "8000", "1000");
    Click(panel, "BtnCalc");
    Choice(panel, "CmbPoint")->setCurrentIndex(1);
    // 245.00 belongs to the threshold of 3500. Had the change to 4800 been computed, 115.00 would
    // stand here.
    QCOMPARE(Text(panel, "TxtTax1"), QStringLiteral("245.00"));
}

void TestAwardPanel::reset()
{
    // Index 1 makes the shortfall 4800 - 2500 = 2300, which keeps the bonus out of the blind zone,
    // and gives the reset a threshold to put back.
    fill("20000", "3000", "500", 1);
    Click(panel, "BtnCalc");
    QCOMPARE(boxes->Take().size(), 0); // at 4800 the taxable bonus is 17700
    Click(panel, "BtnReset");
    for (const char *info : Infos)
        QCOMPARE(Text(panel, info), QString());
    QCOMPARE(results(), Cleared);
    for (const char *edit : {"EditYear", "EditSalary", "EditSafe"})
        QCOMPARE(Text(panel, edit), QString());
    QCOMPARE(Choice(panel, "CmbPoint")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), Edit(panel, "EditYear"));
}

QTEST_MAIN(TestAwardPanel)
#include "tst_awardpanel.moc"
