// The annual one-off bonus panel, driven through its controls, with the
// blind-zone warning box closed by the test.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "WarningBoxCatcher.h"
#include "config/Settings.h"
#include "panels/wage/UFrmYear.h"

#include <memory>

using namespace expected;
using namespace fixture;

namespace {
const char *const Results[] = {"TxtAverage", "TxtRate", "TxtQuick", "EditTax", "EditRealIncome"};
} // namespace

class TestYearPanel : public QObject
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
    void reverseRefusedKeepsResultsAndMessages_data();
    void reverseRefusedKeepsResultsAndMessages();
    void hugeAmountsStayFinite();
    void typingInTheBonusBlanksOnlyItsMessage_data();
    void typingInTheBonusBlanksOnlyItsMessage();
    void enterKeys();
    void reset();

private:
    void calculate(const QString &bonus);
    QStringList results() const;
    void expectWarning(const QList<BoxSeen> &seen, const QString &zone, const QStringList &shown);
    void reactivate();

    std::unique_ptr<QWidget> host; // stands in for the main window
    TFrmYear *panel = nullptr;
    std::unique_ptr<WarningBoxCatcher> boxes;
};

void TestYearPanel::init()
{
    host = std::make_unique<QWidget>();
    host->resize(594, 582);
    panel = new TFrmYear(host.get());
    boxes = std::make_unique<WarningBoxCatcher>(panel);
    QVERIFY(ShowActive(host.get()));
}

void TestYearPanel::cleanup()
{
    const QList<BoxSeen> unexpected = boxes->Take();
    boxes.reset();
    host.reset();
    QVERIFY2(unexpected.isEmpty(), "a box came up that the test did not expect");
}

void TestYearPanel::calculate(const QString &bonus)
{
    Type(panel, "EditIncome", bonus);
    Click(panel, "BtnCalc");
}

QStringList TestYearPanel::results() const
{
    QStringList shown;
    for (const char *name : Results)
        shown << Text(panel, name);
    return shown;
}

void TestYearPanel::reactivate()
{
    // The offscreen platform gives the activation back to no one when a box closes.
    host->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
}

void TestYearPanel::expectWarning(const QList<BoxSeen> &seen, const QString &zone,
                                  const QStringList &shown)
{
    if (zone.isEmpty()) {
        QCOMPARE(seen.size(), 0);
        return;
    }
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
    QCOMPARE(box.owner, host.get());
    QVERIFY(box.modal);
    // The box comes up over the finished results, the zone beside the bonus.
    QCOMPARE(box.panel.value("TxtInfo_1"), zone);
    QStringList whileOpen;
    for (const char *name : Results)
        whileOpen << box.panel.value(QString::fromLatin1(name));
    QCOMPARE(whileOpen, shown);
}

void TestYearPanel::firstLayout()
{
    QCOMPARE(panel->objectName(), QStringLiteral("FrmYear"));
    QCOMPARE(panel->size(), QSize(594, 582));
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QCOMPARE(results(), (QStringList{"0.00", "0.00", "0.00", "", ""}));
    QCOMPARE(Text(panel, "StaticText2"), QStringLiteral("平均每月"));
    QCOMPARE(Text(panel, "StaticText12"), QStringLiteral("税后收入"));
    QCOMPARE(Button(panel, "BtnRealIncome")->text(), QStringLiteral("反算"));
    QCOMPARE(QApplication::focusWidget(), Edit(panel, "EditIncome"));

    const char *order[]
            = {"BtnCalc", "BtnReset", "EditTax", "EditRealIncome", "BtnRealIncome", "EditIncome"};
    for (const char *name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

void TestYearPanel::forward_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QStringList>("shown"); // average, rate, quick, tax, after tax
    QTest::addColumn<QString>("zone");
    QTest::newRow("18000 stays at 3%")
            << "18000" << QStringList{"1500.00", "3%", "0.00", "540.00", "17460.00"} << "";
    QTest::newRow("18000.01 moves to 10%, in the first zone")
            << "18000.01" << QStringList{"1500.00", "10%", "105.00", "1695.00", "16305.01"}
            << Zone1;
    QTest::newRow("19283.33 ends the first zone")
            << "19283.33" << QStringList{"1606.94", "10%", "105.00", "1823.33", "17460.00"}
            << Zone1;
    QTest::newRow("19283.34 is past it")
            << "19283.34" << QStringList{"1606.94", "10%", "105.00", "1823.33", "17460.01"} << "";
    QTest::newRow("quick deduction once")
            << "24000" << QStringList{"2000.00", "10%", "105.00", "2295.00", "21705.00"} << "";
    QTest::newRow("54000 stays at 10%")
            << "54000" << QStringList{"4500.00", "10%", "105.00", "5295.00", "48705.00"} << "";
    QTest::newRow("60187.50 at 20%, in the second zone")
            << "60187.50" << QStringList{"5015.63", "20%", "555.00", "11482.50", "48705.00"}
            << Zone2;
    QTest::newRow("706538.46 in the fifth zone")
            << "706538.46" << QStringList{"58878.20", "35%", "5505.00", "241783.46", "464755.00"}
            << Zone5;
    QTest::newRow("960000 stays at 35%")
            << "960000" << QStringList{"80000.00", "35%", "5505.00", "330495.00", "629505.00"}
            << "";
    QTest::newRow("1120000 ends the last zone")
            << "1120000" << QStringList{"93333.33", "45%", "13505.00", "490495.00", "629505.00"}
            << Zone6;
    QTest::newRow("1200000 at 45%")
            << "1200000" << QStringList{"100000.00", "45%", "13505.00", "526495.00", "673505.00"}
            << "";
    QTest::newRow("trimmed") << " 24000\t"
                             << QStringList{"2000.00", "10%", "105.00", "2295.00", "21705.00"}
                             << "";
}

void TestYearPanel::forward()
{
    QFETCH(QString, bonus);
    QFETCH(QStringList, shown);
    QFETCH(QString, zone);
    Type(panel, "EditRealIncome", "");
    Paste(panel, "EditIncome", bonus);
    Click(panel, "BtnCalc");
    expectWarning(boxes->Take(), zone, shown);
    QCOMPARE(results(), shown);
    QCOMPARE(Text(panel, "TxtInfo_1"), zone); // stays once the box is closed
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QCOMPARE(Text(panel, "EditIncome"), bonus.trimmed());
    reactivate();
    QVERIFY(HasFocusWithAllSelected(panel, "EditIncome"));
}

void TestYearPanel::forwardRefused_data()
{
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << InvalidAmount;
    QTest::newRow("zero") << "0" << IncomeNotPositive;
    QTest::newRow("negative") << "-18000.01" << IncomeNotPositive;
    QTest::newRow("letters") << "abc" << InvalidAmount;
    QTest::newRow("thousands separator") << "18,000" << InvalidAmount;
    QTest::newRow("beyond a double's range") << "1e400" << InvalidAmount;
}

void TestYearPanel::forwardRefused()
{
    QFETCH(QString, bonus);
    QFETCH(QString, message);
    calculate("24000");
    calculate(bonus);
    QCOMPARE(boxes->Take().size(), 0);
    QCOMPARE(Text(panel, "TxtInfo_1"), message);
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QCOMPARE(results(), (QStringList{"0.00", "0.00", "0.00", "", ""}));
    QCOMPARE(Text(panel, "EditIncome"), bonus);
    QVERIFY(HasFocusWithAllSelected(panel, "EditIncome"));
}

void TestYearPanel::reverse_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("bonus"); // written back with two decimals
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("10000") << "10000"
                           << "10309.28"
                           << QStringList{"859.11", "3%", "0.00", "309.28", "10000.00"};
    QTest::newRow("17460 stays at 3%")
            << "17460"
            << "18000.00" << QStringList{"1500.00", "3%", "0.00", "540.00", "17460.00"};
    QTest::newRow("17460.01 just past the first zone")
            << "17460.01"
            << "19283.34" << QStringList{"1606.94", "10%", "105.00", "1823.33", "17460.01"};
    QTest::newRow("48705 stays at 10%")
            << "48705"
            << "54000.00" << QStringList{"4500.00", "10%", "105.00", "5295.00", "48705.00"};
    QTest::newRow("49000 at 20%, no warning")
            << "49000"
            << "60556.25" << QStringList{"5046.35", "20%", "555.00", "11556.25", "49000.00"};
    QTest::newRow("360000 at 30%")
            << "360000"
            << "510350.00" << QStringList{"42529.17", "30%", "2755.00", "150350.00", "360000.00"};
    QTest::newRow("trimmed, exponent")
            << " 3.6e5 "
            << "510350.00" << QStringList{"42529.17", "30%", "2755.00", "150350.00", "360000.00"};
}

void TestYearPanel::reverse()
{
    QFETCH(QString, net);
    QFETCH(QString, bonus);
    QFETCH(QStringList, shown);
    calculate("18000.01"); // leaves the zone text beside the bonus
    QCOMPARE(boxes->Take().size(), 1);
    reactivate();
    Paste(panel, "EditRealIncome", net);
    Click(panel, "BtnRealIncome");
    QCOMPARE(boxes->Take().size(), 0);
    QCOMPARE(Text(panel, "EditIncome"), bonus);
    QCOMPARE(results(), shown);
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QVERIFY(HasFocusWithAllSelected(panel, "EditIncome"));
}

void TestYearPanel::reverseRefusedKeepsResultsAndMessages_data()
{
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << InvalidAmount;
    QTest::newRow("zero") << "0" << IncomeNotPositive;
    QTest::newRow("negative") << "-5" << IncomeNotPositive;
    QTest::newRow("bonus beyond a double's range") << "1.7e308" << InvalidAmount;
}

void TestYearPanel::reverseRefusedKeepsResultsAndMessages()
{
    QFETCH(QString, net);
    QFETCH(QString, message);
    calculate("24000");
    const QStringList before = results();
    Paste(panel, "EditRealIncome", net);
    Click(panel, "BtnRealIncome");
    QCOMPARE(Text(panel, "TxtInfo_2"), message);
    QCOMPARE(Text(panel, "EditIncome"), QStringLiteral("24000")); // not touched
    QCOMPARE(Text(panel, "TxtAverage"), before[0]);
    QCOMPARE(Text(panel, "TxtRate"), before[1]);
    QCOMPARE(Text(panel, "EditTax"), before[3]);
    QVERIFY(HasFocusWithAllSelected(panel, "EditRealIncome"));

    // Nothing is blanked before the reading: a message beside the bonus stays.
    calculate("abc"); // empties the after-tax field
    Click(panel, "BtnRealIncome");
    QCOMPARE(Text(panel, "TxtInfo_1"), InvalidAmount);
    QCOMPARE(Text(panel, "TxtInfo_2"), InvalidAmount);
    QCOMPARE(boxes->Take().size(), 0);
}

void TestYearPanel::hugeAmountsStayFinite()
{
    calculate("1.7e308");
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtRate"), QStringLiteral("45%"));
    Paste(panel, "EditRealIncome", "9e307");
    Click(panel, "BtnRealIncome");
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QCOMPARE(Text(panel, "EditIncome"), QStringLiteral("1.63636363636363627E308"));
    QStringList shown = results();
    shown << Text(panel, "EditIncome");
    for (const QString &text : std::as_const(shown)) {
        QVERIFY2(!text.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                         && !text.contains(QLatin1String("nan"), Qt::CaseInsensitive),
                 qPrintable(text));
    }
}

void TestYearPanel::typingInTheBonusBlanksOnlyItsMessage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("keepsSecond");
    QTest::newRow("bonus") << "EditIncome" << true;
    QTest::newRow("tax") << "EditTax" << false;
    QTest::newRow("after tax") << "EditRealIncome" << false;
}

void TestYearPanel::typingInTheBonusBlanksOnlyItsMessage()
{
    QFETCH(QString, field);
    QFETCH(bool, keepsSecond);
    calculate("abc");
    Click(panel, "BtnRealIncome");
    QCOMPARE(Text(panel, "TxtInfo_1"), InvalidAmount);
    QCOMPARE(Text(panel, "TxtInfo_2"), InvalidAmount);
    QTest::keyClicks(Edit(panel, field.toLatin1()), "1");
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtInfo_2"), keepsSecond ? InvalidAmount : QString());

    // Typing leaves the results and a blind-zone text only goes with its field.
    calculate("18000.01");
    QCOMPARE(boxes->Take().size(), 1);
    QTest::keyClicks(Edit(panel, field.toLatin1()), "9");
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtRate"), QStringLiteral("10%"));
}

void TestYearPanel::enterKeys()
{
    Type(panel, "EditIncome", "24000");
    PressEnter(panel, "EditIncome");
    QCOMPARE(Text(panel, "EditTax"), QStringLiteral("2295.00"));

    // The tax field is an output: Enter there runs nothing.
    Type(panel, "EditTax", "1");
    PressEnter(panel, "EditTax");
    QCOMPARE(Text(panel, "EditTax"), QStringLiteral("1"));
    QCOMPARE(Text(panel, "EditIncome"), QStringLiteral("24000"));

    Type(panel, "EditRealIncome", "49000");
    PressEnter(panel, "EditRealIncome", Qt::KeypadModifier, Qt::Key_Enter);
    QCOMPARE(Text(panel, "EditIncome"), QStringLiteral("60556.25"));
    QCOMPARE(Text(panel, "EditRealIncome"), QStringLiteral("49000.00"));

    PressEnter(panel, "EditIncome", Qt::ShiftModifier);
    QCOMPARE(Text(panel, "EditTax"), QStringLiteral("11556.25"));
    QCOMPARE(boxes->Take().size(), 0);
}

void TestYearPanel::reset()
{
    calculate("18000.01");
    QCOMPARE(boxes->Take().size(), 1);
    reactivate();
    Type(panel, "EditRealIncome", "");
    Click(panel, "BtnRealIncome");
    QCOMPARE(Text(panel, "TxtInfo_2"), InvalidAmount);
    Click(panel, "BtnReset");
    QCOMPARE(Text(panel, "TxtInfo_1"), QString());
    QCOMPARE(Text(panel, "TxtInfo_2"), QString());
    QCOMPARE(results(), (QStringList{"0.00", "0.00", "0.00", "", ""}));
    QCOMPARE(Text(panel, "EditIncome"), QString());
    QCOMPARE(QApplication::focusWidget(), Edit(panel, "EditIncome"));
}

QTEST_MAIN(TestYearPanel)
#include "tst_yearpanel.moc"
