// The calculator panels, the blind-zone warning and the bonus planning chart
// in English: each income type chosen in the main window, computed, given bad
// input and worked back, as a person from abroad sees it; and the Chinese
// texts as they were once English has been spoken.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "core/law/TaxLaw.h"
#include "core/rules/PanelMessages.h"
#include "panels/wage/BlindZone.h"
#include "panels/wage/UFrmBonusChart.h"
#include "shell/UMainForm.h"
#include "widgets/ShownText.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMap>

#include <memory>

using namespace fixture;

namespace {

// The rows of the main window's income-type list (the separators stand at 3, 8 and 12).
enum Row {
    // Separators take indexes of their own, so Labour is 4 although it is the fourth type. These
    // values go straight to setCurrentIndex, so a type or separator added to the list shifts each
    // value after it.
    Salary = 0,
    Bonus = 1,
    Award = 2,
    Labour = 4,
    Writing = 5,
    Rent = 6,
    Property = 7,
    Licence = 9,
    Company = 10,
    Contract = 11,
    Interest = 13,
    Chance = 14,
    Other = 15,
};

// What is wrong with the panel's own places in English: a caption running
// into the control beside it, or a control running past the panel's edge.
QStringList PlaceFaults(const QWidget *panel)
{
    QStringList faults;
    QList<const QWidget *> controls;
    // Direct children only: their geometry is in the panel's own coordinates, so it can be
    // compared with the panel's width. isVisibleTo asks whether a control would show if the panel
    // did, which leaves out hidden ones.
    for (const QWidget *control : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(panel))
            controls << control;
    for (const QWidget *control : std::as_const(controls)) {
        // QRect::right() is left + width - 1, so the last column inside is width - 1. In a panel
        // 400 wide, a control at x 300 and 100 wide ends at 399 and passes; one pixel wider ends
        // at 400 and is reported.
        if (control->geometry().right() >= panel->width())
            faults << QStringLiteral("%1 runs past the panel's edge (%2 of %3)")
                              .arg(control->objectName())
                              .arg(control->geometry().right())
                              .arg(panel->width());
        // Only labels named StaticText... with some text are tested for overlap; result and
        // message labels are still tested against the panel's edge above.
        const auto *caption = qobject_cast<const QLabel *>(control);
        if (!caption || !caption->objectName().startsWith(QLatin1String("StaticText"))
            || caption->text().isEmpty())
            continue;
        // The heading of the results and the dotted rule under it overlap as designed.
        const QRect drawn(caption->pos(), QSize(caption->sizeHint().width(), caption->height()));
        // The drawn rectangle takes its width from sizeHint, the room the text asks for, and not
        // from the label's set width. A translation too long for its label is thus found even
        // where the label's own rectangle touches nothing.
        for (const QWidget *other : std::as_const(controls)) {
            // StaticText5 is let off on both sides, as the caption and as the control run into.
            // Rectangles that only stand side by side do not intersect: a caption covering x 0 to
            // 79 is clear of an edit starting at 80.
            if (other != caption && other->objectName() != QLatin1String("StaticText5")
                && caption->objectName() != QLatin1String("StaticText5")
                && drawn.intersects(other->geometry()))
                faults << QStringLiteral("%1 \"%2\" runs into %3")
                                  .arg(caption->objectName(), caption->text(), other->objectName());
        }
    }
    return faults;
}

// Every text of the panel's labels, edits and buttons, by name.
QMap<QString, QString> Texts(const QWidget *panel)
{
    // Keyed by object name, so two maps compare equal whatever order the widgets were found in.
    // The search goes through nested children too, and widgets sharing a name, or having none,
    // leave just the last text inserted under that key.
    QMap<QString, QString> texts;
    for (const QLabel *label : panel->findChildren<QLabel *>())
        texts.insert(label->objectName(), label->text());
    for (const QLineEdit *edit : panel->findChildren<QLineEdit *>())
        texts.insert(edit->objectName(), edit->text());
    for (const QPushButton *button : panel->findChildren<QPushButton *>())
        texts.insert(button->objectName(), button->text());
    return texts;
}

// Answers each modal box that comes up, after noting its faults in English.
class BoxInEnglish : public QObject
{
public:
    // A box run with exec() holds up the code that opened it, but its nested event loop still
    // fires this timer. The object must therefore exist before the click that opens the box, or
    // nothing would answer it.
    BoxInEnglish()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // An active box that is not yet visible is left for a later tick, so its faults are
            // read once it is on screen.
            if (!modal || !modal->isVisible())
                return;
            // Count, title and faults are taken before the box is closed, since its opener may
            // destroy it as soon as it returns.
            ++boxes;
            titles << modal->windowTitle();
            faults << english::Faults(modal);
            // A message box is answered with its OK button, so the caller gets the answer a person
            // would give; a modal window without one is closed instead.
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (box && box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            else
                modal->close();
        });
        m_timer.start();
    }
    int boxes = 0;
    QStringList titles;
    QStringList faults;

private:
    QTimer m_timer;
};

} // namespace

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here that
// ends the test itself and reports the line of the call. The do/while makes it one statement, and
// the list is stored so that PlaceFaults runs once.
#define QH_EXPECT_PLACED(panel) \
    do { \
        const QStringList placeFaults_ = PlaceFaults(panel); \
        QVERIFY2(placeFaults_.isEmpty(), qPrintable(placeFaults_.join(QLatin1Char('\n')))); \
    } while (false)

class TestEnglishPanels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void incomeType_data();
    void incomeType();
    void blindZoneWarning_data();
    void blindZoneWarning();
    void bonusChart();
    void chineseStaysAsItWas_data();
    void chineseStaysAsItWas();
    void argumentsShownAsTheyAre();

private:
    // The pointer returned belongs to the window's current panel and is no longer valid once
    // `window` is reset or open() is called again.
    QWidget *open(int row);
    QWidget *panel() const { return window->CurrentFrame(); }

    std::unique_ptr<TFrmMain> window;
};

void TestEnglishPanels::cleanup()
{
    // Qt Test calls this after each test function and each data row, also after a failed one. The
    // test's local language object has ended by then, so a window still held here outlives it.
    window.reset();
}

// The main window, showing the panel of `row` chosen in its list.
QWidget *TestEnglishPanels::open(int row)
{
    window = std::make_unique<TFrmMain>();
    // QVERIFY cannot be used in a function that returns a value, so a window that does not become
    // active ends the whole test program.
    if (!ShowActive(window.get()))
        qFatal("the main window did not become active");
    // setCurrentIndex signals a change only when the index differs. For a row the list already
    // stands at, the panel returned is the one the window itself started with.
    Choice(window.get(), "CmbType")->setCurrentIndex(row);
    return panel();
}

void TestEnglishPanels::incomeType_data()
{
    // The columns are fetched by these names in incomeType(). An empty `reverse` skips the working
    // back, and `field` may be the same as the first field.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("amount");     // a valid amount for the first field
    QTest::addColumn<QString>("field");      // a field given an amount out of range
    QTest::addColumn<QString>("outOfRange"); // that amount
    QTest::addColumn<QString>("reverse");    // a reverse button, where the panel has one
    QTest::addColumn<QString>("reverseField");

    // Wages has two rows because its panel can be worked back in two ways, from the tax and from
    // the income after tax; each row also puts a different field out of range.
    QTest::newRow("wages") << int(Salary) << "12000"
                           << "EditSafe"
                           << "-1"
                           << "BtnTax"
                           << "EditTax";
    QTest::newRow("wages, after tax") << int(Salary) << "12000"
                                      << "EditIncome"
                                      << "0"
                                      << "BtnRealIncome"
                                      << "EditRealIncome";
    QTest::newRow("annual bonus") << int(Bonus) << "30000"
                                  << "EditIncome"
                                  << "-5"
                                  << "BtnRealIncome"
                                  << "EditRealIncome";
    // This panel takes two amounts: 30000 goes into EditYear, and the test itself types 8000 into
    // EditSalary before the first calculation. The bad amount then replaces the salary.
    QTest::newRow("wages with bonus") << int(Award) << "30000"
                                      << "EditSalary"
                                      << "-1"
                                      << ""
                                      << "";
    QTest::newRow("labour") << int(Labour) << "30000"
                            << "EditIncome"
                            << "0"
                            << "BtnRealIncome"
                            << "EditRealIncome";
    QTest::newRow("author") << int(Writing) << "5000"
                            << "EditIncome"
                            << "0"
                            << ""
                            << "";
    QTest::newRow("lease") << int(Rent) << "5000"
                           << "EditIncome"
                           << "0"
                           << ""
                           << "";
    QTest::newRow("property") << int(Property) << "5000"
                              << "EditIncome"
                              << "0"
                              << ""
                              << "";
    // Even in this untaxed case the test wants some text in EditTax after the calculation, so an
    // empty result would fail.
    QTest::newRow("royalty, untaxed") << int(Licence) << "500"
                                      << "EditIncome"
                                      << "0"
                                      << ""
                                      << "";
    QTest::newRow("business") << int(Company) << "90000"
                              << "EditIncome"
                              << "0"
                              << ""
                              << "";
    QTest::newRow("contract") << int(Contract) << "90000"
                              << "EditIncome"
                              << "0"
                              << ""
                              << "";
    QTest::newRow("interest") << int(Interest) << "5000"
                              << "EditIncome"
                              << "0"
                              << ""
                              << "";
    QTest::newRow("incidental") << int(Chance) << "5000"
                                << "EditIncome"
                                << "0"
                                << ""
                                << "";
    QTest::newRow("other") << int(Other) << "5000"
                           << "EditIncome"
                           << "0"
                           << ""
                           << "";
}

void TestEnglishPanels::incomeType()
{
    QFETCH(int, row);
    QFETCH(QString, amount);
    QFETCH(QString, field);
    QFETCH(QString, outOfRange);
    QFETCH(QString, reverse);
    QFETCH(QString, reverseField);

    // Set before the window is built, so that captions given during construction are in English
    // too.
    english::InEnglish english;
    QWidget *calc = open(row);
    QVERIFY(calc);
    // The bonus-with-wages panel has EditYear as its first field; the others use EditIncome.
    const char *first = row == Award ? "EditYear" : "EditIncome";
    QH_EXPECT_ENGLISH(calc);
    QH_EXPECT_PLACED(calc);

    Type(calc, first, amount);
    if (row == Award)
        Type(calc, "EditSalary", QStringLiteral("8000"));
    Click(calc, "BtnCalc");
    // Award is excused from this check; for the other rows a result must have appeared.
    QVERIFY(row == Award || !Text(calc, "EditTax").isEmpty());
    QH_EXPECT_ENGLISH(calc);
    QH_EXPECT_PLACED(calc);

    // Not an amount, then an amount out of range: each with its red message.
    const QList<QLabel *> infos = calc->findChildren<QLabel *>(
            QRegularExpression(QStringLiteral("^TxtInfo")), Qt::FindDirectChildrenOnly);
    // Joins the texts of all the TxtInfo labels, so the test need not know which of them a panel
    // uses for a given field.
    const auto message = [&infos] {
        QString shown;
        for (const QLabel *info : infos)
            shown += info->text();
        return shown;
    };
    Type(calc, first, QStringLiteral("12a"));
    Click(calc, "BtnCalc");
    QVERIFY(!message().isEmpty());
    QH_EXPECT_ENGLISH(calc);
    QH_EXPECT_PLACED(calc);

    // The first field gets its valid amount back, so that only `field` is wrong. Where `field` is
    // the first field, the next line overwrites that amount again.
    Type(calc, first, amount);
    Type(calc, qPrintable(field), outOfRange);
    Click(calc, "BtnCalc");
    QVERIFY(!message().isEmpty());
    QH_EXPECT_ENGLISH(calc);
    QH_EXPECT_PLACED(calc);

    if (!reverse.isEmpty()) {
        Type(calc, first, amount);
        // Undoes the bad amount before working back. In the "wages" row EditSafe is emptied; in
        // "wages, after tax" the field is EditIncome itself, so 12000 is typed again and not
        // wiped.
        Type(calc, qPrintable(field), field == QLatin1String(first) ? amount : QString());
        Click(calc, "BtnCalc");
        // Refused first, then worked back.
        Type(calc, qPrintable(reverseField), QStringLiteral("x"));
        Click(calc, qPrintable(reverse));
        QVERIFY(!message().isEmpty());
        QH_EXPECT_ENGLISH(calc);
        QH_EXPECT_PLACED(calc);
        // Zero may be accepted or refused: only the language and the layout are checked here, not
        // whether a message shows.
        Type(calc, qPrintable(reverseField), QStringLiteral("0"));
        Click(calc, qPrintable(reverse));
        QH_EXPECT_ENGLISH(calc);
        QH_EXPECT_PLACED(calc);
        Type(calc, qPrintable(reverseField), QStringLiteral("2000"));
        Click(calc, qPrintable(reverse));
        // Asks only that the first field holds something after working back; the amount itself is
        // not checked here.
        QVERIFY(!Text(calc, first).isEmpty());
        QH_EXPECT_ENGLISH(calc);
        QH_EXPECT_PLACED(calc);
    }
}

void TestEnglishPanels::blindZoneWarning_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("bonus");
    QTest::newRow("annual bonus, first zone") << int(Bonus) << "19000";
    QTest::newRow("annual bonus, last zone") << int(Bonus) << "1000000";
    QTest::newRow("wages with bonus") << int(Award) << "19000";
}

void TestEnglishPanels::blindZoneWarning()
{
    QFETCH(int, row);
    QFETCH(QString, bonus);

    english::InEnglish english;
    QWidget *calc = open(row);
    const char *first = row == Award ? "EditYear" : "EditIncome";
    Type(calc, first, bonus);
    if (row == Award)
        Type(calc, "EditSalary", QStringLiteral("8000"));
    // Created before the click because a modal box may keep Click from returning until it is
    // answered.
    BoxInEnglish boxes;
    Click(calc, "BtnCalc");
    // Runs the event loop until the count is 1, so a box that opens shortly after the click is
    // also caught.
    QTRY_COMPARE(boxes.boxes, 1);
    QVERIFY2(boxes.faults.isEmpty(), qPrintable(boxes.faults.join(QLatin1Char('\n'))));
    // Comparing the whole list checks the title and also that no second box had been noted by
    // then.
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning")});
    QVERIFY(Text(calc, "TxtInfo_1").startsWith(QLatin1String("Blind zone: (")));
    QH_EXPECT_ENGLISH(calc);
    QH_EXPECT_PLACED(calc);
}

void TestEnglishPanels::bonusChart()
{
    english::InEnglish english;
    open(Bonus);
    Child<QAction>(window.get(), "Menu_Tool_BonusChart")->trigger();
    // The chart is looked up among the window's children, so it is destroyed with the window in
    // cleanup().
    const QList<TFrmBonusChart *> charts = window->findChildren<TFrmBonusChart *>();
    QCOMPARE(charts.size(), 1);
    TFrmBonusChart *chart = charts.first();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QH_EXPECT_ENGLISH(chart);
    QH_EXPECT_PLACED(chart);

    // What the chart draws: the axes' titles and labels, the notes over the plot.
    const auto drawnFaults = [chart] {
        QStringList faults;
        // The scene is fetched at each call, so a scene replaced by a new calculation is not read
        // through an old pointer.
        const QGraphicsScene *scene = Child<QGraphicsView>(chart, "ChartBonus")->scene();
        // Scene items are not child widgets, so their texts are gathered here. items() lists
        // nested items as well, which reaches labels grouped under an axis.
        for (const QGraphicsItem *item : scene->items()) {
            // The two text item classes are unrelated and the simple one is no QObject, so each
            // needs its own dynamic_cast.
            if (const auto *text = dynamic_cast<const QGraphicsSimpleTextItem *>(item);
                text && english::HasChinese(text->text()))
                faults << text->text();
            if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item);
                text && english::HasChinese(text->toPlainText()))
                faults << text->toPlainText();
        }
        return faults;
    };

    QComboBox *tables = Choice(chart, "CmbTable");
    for (int table = 0; table < tables->count(); ++table) {
        tables->setCurrentIndex(table);
        // Each table is tried with two ordinary amounts, then text that is no number, then zero,
        // so the chart is checked after bad input as well as after good.
        for (const QString &bonus : {QStringLiteral("19000"), QStringLiteral("5000"),
                                     QStringLiteral("12a"), QStringLiteral("0")}) {
            Type(chart, "EditIncome", bonus);
            Click(chart, "BtnCalc");
            QH_EXPECT_ENGLISH(chart);
            QH_EXPECT_PLACED(chart);
            const QStringList drawn = drawnFaults();
            QVERIFY2(drawn.isEmpty(), qPrintable(drawn.join(QLatin1Char('\n'))));
        }
    }
}

// The Chinese of a panel, before and after the interface has spoken English:
// its captions, its results and its red message.
void TestEnglishPanels::chineseStaysAsItWas_data()
{
    // `caption` is what StaticText1 should show in that language and `message` what TxtInfo_2
    // should show after the bad entry.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::newRow("en") << "en"
                        << "Pre-tax wage"
                        << "Invalid amount, please re-enter";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "稅前工資"
                           << "無效的金額，請重新輸入";
}

void TestEnglishPanels::chineseStaysAsItWas()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    // Builds a fresh window each time and destroys it before returning, so each reading shows
    // texts made under the language then in force. The map holds copies of the strings and
    // outlives the widgets.
    const auto seen = [this] {
        QWidget *calc = open(Salary);
        Type(calc, "EditIncome", QStringLiteral("12000"));
        Click(calc, "BtnCalc");
        // The good calculation comes first and the bad entry second, so the map holds the red
        // message together with whatever the panel leaves of its results.
        Type(calc, "EditSafe", QStringLiteral("12a"));
        Click(calc, "BtnCalc");
        QMap<QString, QString> texts = Texts(calc);
        window.reset();
        return texts;
    };
    const QMap<QString, QString> before = seen();
    // Fixes the starting point: if the program were not in simplified Chinese here, the last
    // comparison could pass while proving nothing.
    QCOMPARE(before.value(QStringLiteral("StaticText1")), QStringLiteral("税前工资"));
    QCOMPARE(before.value(QStringLiteral("TxtInfo_2")), QStringLiteral("无效的金额，请重新输入"));
    {
        // Lives only in this inner block, so the language is given up before the panel is read for
        // the third time.
        english::InLanguage language(code);
        const QMap<QString, QString> shown = seen();
        QCOMPARE(shown.value(QStringLiteral("StaticText1")), caption);
        QCOMPARE(shown.value(QStringLiteral("TxtInfo_2")), message);
    }
    // Compares the whole map, so a label, edit or button left in the other language fails, not
    // only the two texts named above.
    QCOMPARE(seen(), before);
}

// A message's words are English; a number or a user's text put in it is
// shown as it is, even where it reads as words or a pattern of the catalogue.
void TestEnglishPanels::argumentsShownAsTheyAre()
{
    using namespace qinghe;
    english::InEnglish english;
    QCOMPARE(Shown(messages::InvalidAmount), QStringLiteral("Invalid amount, please re-enter"));
    // Bare leaves out the request to enter the amount again, here ", please re-enter".
    QCOMPARE(Shown(messages::Bare(messages::InvalidAmount)), QStringLiteral("Invalid amount"));

    const std::vector<BlindZone> &zones = DerivedBlindZones(ScheduleC);
    // Must come before front(), which is undefined on an empty vector.
    QVERIFY(!zones.empty());
    // The figures follow from equal take-home pay. 36,000 taxed at 3% leaves 34,920; at 10% less
    // 210, a bonus x leaves 0.9x + 210, which reaches 34,920 again only at 38,566.67. The lower
    // end is open because 36,000 itself is still taxed at 3%.
    QCOMPARE(Shown(zones.front().text), QStringLiteral("Blind zone: ( 36,000, 38,566.67 ]"));

    // The argument contains %1 itself and must come out unchanged, not be taken for a place to
    // fill.
    QCOMPARE(Shown(BlindZoneWarning("10000%1", " ")),
             QStringLiteral("This bonus is badly set: the tax blind zone shrinks it sharply. "
                            "Contact customer service on QQ 10000%1 to plan it and save tax."));
    // The pattern's translation is "%1-%2-%3". Filling the places one after another would turn the
    // second argument, "%3", into the third and give "无需纳税。-1,000.00-1,000.00"; filled in a single
    // pass it stays "%3". The first argument is Chinese and must not be translated.
    const text::Text chineseArgument
            = text::Format(QH_TR("TaxLaw", "%1年%2月%3日"),
                           {std::string("无需纳税。"), std::string("%3"), std::string("1,000.00")});
    QCOMPARE(Shown(chineseArgument), QStringLiteral("无需纳税。-%3-1,000.00"));
}

// The test class with Q_OBJECT is defined in this .cpp, so its generated .moc has to be included
// below for the program to link.
QTEST_MAIN(TestEnglishPanels)
#include "tst_englishpanels.moc"
