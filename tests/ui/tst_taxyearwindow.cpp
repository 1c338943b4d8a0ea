// The tax year window through its controls: the menu item, typing a month and
// filling it down the year, pasting a column from a spreadsheet, the bonus
// treatments, the deduction helper, the working of a month, saving a CSV and
// opening it again, and odd texts in every cell. Whatever was typed, the
// window shows what the core's calculation of the same year gives.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "cli/CliRun.h"
#include "core/taxyear/TaxYear.h"
#include "shell/UMainForm.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearDeductionDialog.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QUndoStack>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace expected;
using namespace fixture;

namespace {

using Column = TaxYearModel::Column;
/// What a person does in the deduction helper.
using HelperChoices = std::function<void(QWidget *)>;

/// A column's twelve texts: `inside` from `first` to `last`, `outside` in the others.
QStringList Months(int first, int last, const QString &inside,
                   const QString &outside = QStringLiteral("0.00"))
{
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << (first <= month && month <= last ? inside : outside);
    return months;
}

/// The texts a month's row shows, from the taxable income to the after-tax pay.
QStringList Figures(const QAbstractItemModel *model, int month)
{
    QStringList texts;
    for (int column = Column::Taxable; column <= Column::AfterTax; ++column)
        texts << model->index(month, column).data().toString();
    return texts;
}

QStringList Figures(const qinghe::YearMonthResult &month)
{
    return {QString::fromStdString(month.taxableIncome), QString::fromStdString(month.rate),
            QString::fromStdString(month.quickDeduction), QString::fromStdString(month.withheld),
            QString::fromStdString(month.afterTax)};
}

/// True when `text` shows neither inf nor nan, in any case.
bool Finite(const QString &text)
{
    const QString lower = text.toLower();
    return !lower.contains(QStringLiteral("inf")) && !lower.contains(QStringLiteral("nan"));
}

} // namespace

Q_DECLARE_METATYPE(HelperChoices)

class TestTaxYearWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuOpensOneWindow();
    void choicesFollowTheYear_data();
    void choicesFollowTheYear();
    void deductionNamesTheLawOfTheTime_data();
    void deductionNamesTheLawOfTheTime();
    void typeAndFillDownTheYear();
    void fillDownTheCellsSelected();
    void pasteAColumnFromASpreadsheet();
    void pasteOneAmountIntoEveryCellSelected();
    void pasteRefusesACellLongerThanAnyAmount();
    void deleteEmptiesTheCellsSelected();
    void bonusBothWays_data();
    void bonusBothWays();
    void helperFillsTheMonthlyColumn_data();
    void helperFillsTheMonthlyColumn();
    void helperElderlySupport_data();
    void helperElderlySupport();
    void helperChoicesComeBackWithTheYear();
    void workingOfTheMonthSelected();
    void saveAndOpenAgain();
    void hostileYearFiles_data();
    void hostileYearFiles();
    void oddTextsInEveryCell_data();
    void oddTextsInEveryCell();
    void undoAndRedoEachEdit_data();
    void undoAndRedoEachEdit();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void enterAndTabMoveAsInASpreadsheet();
    void pasteStartsAtTheCurrentCell();
    void thousandsSeparators_data();
    void thousandsSeparators();
    void hugeAmountsStayFinite();
    void bothWaysEqualMarksNeither();
    void copyAndExportPdf();
    void namesForScreenReaders();
    void textsAreDrawnInTheBuiltInFace();
    void sameTextsAsTheCommandLine_data();
    void sameTextsAsTheCommandLine();

private:
    QTableView *grid() const { return Child<QTableView>(window.get(), "GridYear"); }
    QAbstractItemModel *model() const { return window->Model(); }
    void chooseYear(int year);
    /// Types `text` into the cell as a person does: select it, type, press
    /// Enter (which moves down); then selects it again.
    void typeInto(int month, int column, const QString &text);
    /// Answers the next modal dialog with `answer`; anything else fails the test.
    void answerDialog(const std::function<void(QWidget *)> &answer);
    /// Every month and total the window shows equals what the core gives for
    /// the window's input calculated afresh.
    void showsTheCoresYear();
    /// Every text and figure the window shows of the year and its settlement.
    QStringList state() const;

    std::unique_ptr<TaxYearWindow> window;
    QTemporaryDir folder;
    bool dialogAnswered = false;
};

void TestTaxYearWindow::init()
{
    QVERIFY(folder.isValid());
    window = std::make_unique<TaxYearWindow>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
    dialogAnswered = false;
}

void TestTaxYearWindow::cleanup()
{
    window.reset();
}

void TestTaxYearWindow::chooseYear(int year)
{
    Choice(window.get(), "CmbYear")->setCurrentText(QStringLiteral("%1年").arg(year));
    QCOMPARE(window->Model()->Input().year, year);
}

void TestTaxYearWindow::typeInto(int month, int column, const QString &text)
{
    QTableView *view = grid();
    view->setFocus();
    view->setCurrentIndex(model()->index(month, column));
    if (text.isEmpty()) {
        QTest::keyClick(view, Qt::Key_Delete);
    } else {
        // The first key opens the editor with it, the others go to the editor.
        QTest::keyClicks(view, text.left(1));
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor != view);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return); // committed on the next turn of the loop
    }
    QTRY_COMPARE(model()->index(month, column).data().toString(), text);
    view->setCurrentIndex(model()->index(month, column));
}

void TestTaxYearWindow::answerDialog(const std::function<void(QWidget *)> &answer)
{
    QTimer::singleShot(0, this, [this, answer] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        answer(modal);
        dialogAnswered = true;
    });
}

void TestTaxYearWindow::showsTheCoresYear()
{
    const qinghe::TaxYearResult fresh = qinghe::CalculateTaxYear(window->Model()->Input());
    for (int month = 0; month < 12; ++month)
        QCOMPARE(Figures(model(), month), Figures(fresh.months[std::size_t(month)]));
    QCOMPARE(model()->index(TaxYearModel::BonusRow, Column::Withheld).data().toString(),
             QString::fromStdString(fresh.bonus.taxText));
    QCOMPARE(model()->index(TaxYearModel::TotalsRow, Column::Withheld).data().toString(),
             QString::fromStdString(fresh.totalTaxText));
    QCOMPARE(Label(window.get(), "TxtTotalTax")->text(),
             QString::fromStdString(fresh.totalTaxText));
    QCOMPARE(Label(window.get(), "TxtBonusTax")->text(),
             QString::fromStdString(fresh.bonus.taxText));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             QString::fromStdString(fresh.message.Chinese()));
}

void TestTaxYearWindow::menuOpensOneWindow()
{
    TFrmMain main;
    QVERIFY(ShowActive(&main));
    QAction *item = Child<QAction>(&main, "Menu_Tool_TaxYear");
    QCOMPARE(item->text(), QStringLiteral("全年工资个税(&Y)..."));
    // After the bonus chart, before the batch window's separator.
    const QList<QAction *> tools = Child<QMenu>(&main, "Menu_Tool")->actions();
    const qsizetype at = tools.indexOf(item);
    QCOMPARE(tools.at(at - 1), Child<QAction>(&main, "Menu_Tool_BonusChart"));
    QVERIFY(tools.at(at + 1)->isSeparator());
    QCOMPARE(tools.at(at + 2), Child<QAction>(&main, "Menu_Tool_Batch"));

    item->trigger();
    auto *first = main.findChild<TaxYearWindow *>();
    QVERIFY(first);
    QVERIFY(first->isWindow());
    QVERIFY(!first->isModal());
    QCOMPARE(first->windowTitle(), QStringLiteral("全年工资个税[*]")); // "*" when changed
    QVERIFY(QTest::qWaitForWindowActive(first));

    // Closed and chosen again: the same window, with what was typed, in front.
    first->Model()->Fill(Column::Wage, 0, 0, QStringLiteral("8000"));
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    first->close();
    item->trigger();
    QCOMPARE(main.findChildren<TaxYearWindow *>().size(), 1);
    QVERIFY(first->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(first->Model()->InputText(0, Column::Wage), QStringLiteral("8000"));
    // Shown again while open: brought to the front.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    item->trigger();
    QVERIFY(QTest::qWaitForWindowActive(first));

    // The program closed with the year not saved: asked; cancelled, it stays.
    bool asked = false;
    AnswerMessageBox(this, QMessageBox::Cancel, {}, &asked);
    QVERIFY(!main.close());
    QVERIFY(asked);
    QVERIFY(main.isVisible());
    QCOMPARE(first->Model()->InputText(0, Column::Wage), QStringLiteral("8000"));
    AnswerMessageBox(this, QMessageBox::Discard, {}, &asked);
    QVERIFY(main.close());
    QVERIFY(asked);
}

void TestTaxYearWindow::choicesFollowTheYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("kind");       // the threshold kind can be chosen
    QTest::addColumn<bool>("deductions"); // special and other deduction columns
    QTest::addColumn<bool>("firstJob");   // 公告2020年第13号
    QTest::addColumn<bool>("lowIncome");  // 公告2020年第19号
    QTest::addColumn<bool>("bothTreatments");
    QTest::addColumn<QString>("taxableCaption");
    QTest::newRow("2006, the first")
            << 2006 << true << false << false << false << false << "应纳税所得额";
    QTest::newRow("2018, monthly to the end")
            << 2018 << true << false << false << false << false << "应纳税所得额";
    QTest::newRow("2019, cumulative")
            << 2019 << false << true << false << false << true << "累计应纳税所得额";
    QTest::newRow("2020, first-job rule")
            << 2020 << false << true << true << false << true << "累计应纳税所得额";
    QTest::newRow("2021, 60000 rule")
            << 2021 << false << true << true << true << true << "累计应纳税所得额";
}

void TestTaxYearWindow::choicesFollowTheYear()
{
    QFETCH(int, year);
    QFETCH(bool, kind);
    QFETCH(bool, deductions);
    QFETCH(bool, firstJob);
    QFETCH(bool, lowIncome);
    QFETCH(bool, bothTreatments);
    QFETCH(QString, taxableCaption);

    // The years offered: 2006 to this year, this year chosen at first.
    QComboBox *years = Choice(window.get(), "CmbYear");
    QCOMPARE(years->itemText(0), QStringLiteral("2006年"));
    QCOMPARE(years->currentText(), QStringLiteral("%1年").arg(QDate::currentDate().year()));
    QCOMPARE(years->count(), QDate::currentDate().year() - 2006 + 1);

    chooseYear(year);
    QCOMPARE(Choice(window.get(), "CmbKind")->isEnabled(), kind);
    QCOMPARE(grid()->isColumnHidden(Column::Special), !deductions);
    QCOMPARE(grid()->isColumnHidden(Column::Other), !deductions);
    QCOMPARE(Button(window.get(), "BtnHelper")->isEnabled(), deductions);
    QCOMPARE(Child<QCheckBox>(window.get(), "ChkFirstJob")->isEnabled(), firstJob);
    QCOMPARE(Child<QCheckBox>(window.get(), "ChkLowIncome")->isEnabled(), lowIncome);
    QCOMPARE(Choice(window.get(), "CmbBonusMethod")->isEnabled(), bothTreatments);
    QCOMPARE(Label(window.get(), "TxtBonusCombined")->isVisibleTo(window.get()), bothTreatments);
    QCOMPARE(model()->headerData(Column::Taxable, Qt::Horizontal).toString(), taxableCaption);
}

void TestTaxYearWindow::deductionNamesTheLawOfTheTime_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("resident");
    QTest::addColumn<QString>("foreign");
    const QString foreign = QStringLiteral("4800（外籍人员及境外工作）");
    QTest::newRow("2006") << 2006 << "1600（中国公民）" << foreign;
    QTest::newRow("2008: 2000 from March") << 2008 << "1600，3月起2000（中国公民）" << foreign;
    QTest::newRow("2011: 3500 from September") << 2011 << "2000，9月起3500（中国公民）" << foreign;
    QTest::newRow("2015") << 2015 << "3500（中国公民）" << foreign;
    QTest::newRow("2018: 5000 from October") << 2018 << "3500，10月起5000（中国公民）"
                                             << "4800，10月起5000（外籍人员及境外工作）";
    QTest::newRow("2024: no choice") << 2024 << "居民个人"
                                     << "外籍人员及在境外工作的中国公民（附加减除费用）";
}

void TestTaxYearWindow::deductionNamesTheLawOfTheTime()
{
    QFETCH(int, year);
    chooseYear(year);
    QComboBox *kind = Choice(window.get(), "CmbKind");
    QTEST(kind->itemText(0), "resident");
    QTEST(kind->itemText(1), "foreign");
    QCOMPARE(kind->isEnabled(), year < 2019);
}

void TestTaxYearWindow::typeAndFillDownTheYear()
{
    chooseYear(2024);
    typeInto(0, Column::Wage, QStringLiteral("15000"));
    QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier);
    typeInto(0, Column::Insurance, QStringLiteral("2000"));
    Click(window.get(), "BtnFillDown");
    for (int month = 0; month < 12; ++month) {
        QCOMPARE(model()->index(month, Column::Wage).data().toString(), QStringLiteral("15000"));
        QCOMPARE(model()->index(month, Column::Insurance).data().toString(),
                 QStringLiteral("2000"));
    }
    // 15000 − 2000 − 5000 a month, cumulated: 3% to April, 10% from May
    // (40000 > 36000), less the 960 withheld by then.
    QCOMPARE(Figures(model(), 0), QStringList({"8000.00", "3%", "0.00", "240.00", "12760.00"}));
    QCOMPARE(Figures(model(), 4),
             QStringList({"40000.00", "10%", "2520.00", "520.00", "12480.00"}));
    QCOMPARE(Figures(model(), 11),
             QStringList({"96000.00", "10%", "2520.00", "800.00", "12200.00"}));
    QCOMPARE(model()->index(TaxYearModel::TotalsRow, Column::Withheld).data().toString(),
             QStringLiteral("7080.00"));
    showsTheCoresYear();

    // A rise in October, filled to December, changes only those months.
    const QStringList september = Figures(model(), 8);
    typeInto(9, Column::Wage, QStringLiteral("30000"));
    QTest::keyClick(grid(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(model()->index(11, Column::Wage).data().toString(), QStringLiteral("30000"));
    QCOMPARE(Figures(model(), 8), september);
    showsTheCoresYear();
}

void TestTaxYearWindow::fillDownTheCellsSelected()
{
    chooseYear(2009);
    typeInto(2, Column::Wage, QStringLiteral("6000"));
    grid()->selectionModel()->select(
            QItemSelection(model()->index(2, Column::Wage), model()->index(5, Column::Wage)),
            QItemSelectionModel::ClearAndSelect);
    Click(window.get(), "BtnFillDown");
    const QStringList wages{"", "", "6000", "6000", "6000", "6000", "", "", "", "", "", ""};
    for (int month = 0; month < 12; ++month)
        QCOMPARE(model()->index(month, Column::Wage).data().toString(), wages[month]);
    // An empty month has no employment and no figures.
    QCOMPARE(Figures(model(), 0), QStringList({"", "", "", "", ""}));
    QCOMPARE(Figures(model(), 2), QStringList({"4000.00", "15%", "125.00", "475.00", "5525.00"}));
    showsTheCoresYear();
}

void TestTaxYearWindow::pasteAColumnFromASpreadsheet()
{
    chooseYear(2019);
    // A column copied with its caption, a month without pay (0) and one
    // without employment (empty), pasted from February down.
    QApplication::clipboard()->setText(QStringLiteral("税前工资\n10000\n0\n\n12000\n"));
    typeInto(1, Column::Wage, QStringLiteral("1"));
    Click(window.get(), "BtnPaste");
    const QStringList wages{"", "10000", "0", "", "12000", "", "", "", "", "", "", ""};
    for (int month = 0; month < 12; ++month)
        QCOMPARE(model()->index(month, Column::Wage).data().toString(), wages[month]);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    // Two columns at once, with Ctrl+V in the table, from the cell selected.
    QApplication::clipboard()->setText(QStringLiteral("1000\t500\r\n1000\t500\r\n"));
    grid()->setFocus();
    grid()->setCurrentIndex(model()->index(1, Column::Insurance));
    QTest::keyClick(grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(model()->index(2, Column::Insurance).data().toString(), QStringLiteral("1000"));
    QCOMPARE(model()->index(2, Column::Special).data().toString(), QStringLiteral("500"));
    QCOMPARE(model()->index(3, Column::Insurance).data().toString(), QString());
    showsTheCoresYear();

    // Nothing to paste: said, and nothing changed.
    QApplication::clipboard()->setText(QStringLiteral("\n\t\n"));
    Click(window.get(), "BtnPaste");
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QStringLiteral("剪贴板中没有可粘贴的金额。"));
    QCOMPARE(model()->index(1, Column::Wage).data().toString(), QStringLiteral("10000"));
    // Rows past December are left out.
    QApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
    grid()->setCurrentIndex(model()->index(10, Column::Other));
    Click(window.get(), "BtnPaste");
    QCOMPARE(model()->index(11, Column::Other).data().toString(), QStringLiteral("2"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    // A text that is no caption of the table is pasted, and refused in its cell.
    QApplication::clipboard()->setText(QStringLiteral("abc\n"));
    grid()->setCurrentIndex(model()->index(4, Column::Wage));
    Click(window.get(), "BtnPaste");
    QCOMPARE(model()->index(4, Column::Wage).data().toString(), QStringLiteral("abc"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), InvalidAmount);
    showsTheCoresYear();
}

void TestTaxYearWindow::pasteOneAmountIntoEveryCellSelected()
{
    chooseYear(2015);
    QApplication::clipboard()->setText(QStringLiteral("9000\n"));
    grid()->selectionModel()->select(
            QItemSelection(model()->index(0, Column::Wage), model()->index(11, Column::Wage)),
            QItemSelectionModel::ClearAndSelect);
    Click(window.get(), "BtnPaste");
    for (int month = 0; month < 12; ++month)
        QCOMPARE(model()->index(month, Column::Wage).data().toString(), QStringLiteral("9000"));
    showsTheCoresYear();
}

void TestTaxYearWindow::pasteRefusesACellLongerThanAnyAmount()
{
    // A 10 MB cell pasted: refused at once, with its line, and nothing written.
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("12000"));
    const auto before = window->Model()->TableTexts();
    QApplication::clipboard()->setText(QStringLiteral("5000\n") + QString(10 << 20, u'9'));
    grid()->setFocus();
    grid()->setCurrentIndex(model()->index(0, Column::Wage));
    Click(window.get(), "BtnPaste");
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             QStringLiteral("第2行有长度超过100个字符的单元格，不是金额，没有粘贴。"));
    QCOMPARE(window->Model()->TableTexts(), before);
}

void TestTaxYearWindow::deleteEmptiesTheCellsSelected()
{
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("5000"));
    grid()->setFocus();
    grid()->selectionModel()->select(
            QItemSelection(model()->index(6, Column::Wage), model()->index(11, Column::Wage)),
            QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(model()->index(5, Column::Wage).data().toString(), QStringLiteral("5000"));
    QCOMPARE(model()->index(6, Column::Wage).data().toString(), QString());
    QCOMPARE(Figures(model(), 11), QStringList({"", "", "", "", ""}));
    showsTheCoresYear();
}

void TestTaxYearWindow::bonusBothWays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<int>("method"); // the choice's row: 0 separate, 1 combined
    QTest::addColumn<QString>("separate");
    QTest::addColumn<QString>("combined");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<bool>("warned");
    // 15000 − 2000 − 3000 − 5000 a month: 60000 taxable, 3480 at 10% on the
    // annual table. The two treatments compared by the year's whole tax.
    QTest::newRow("separate better") << 2024 << "36000" << 0 << "4560.00（较优）"
                                     << "7080.00"
                                     << "1080.00" << false;
    // With the income the bonus's tax is what it adds to December's.
    QTest::newRow("combined chosen, separate better") << 2024 << "36000" << 1 << "4560.00（较优）"
                                                      << "7080.00"
                                                      << "3600.00" << false;
    QTest::newRow("blind zone of schedule C") << 2024 << "36000.01" << 0 << "6870.00（较优）"
                                              << "7080.00"
                                              << "3390.00" << true;
    // Before 2019 the bonus is taxed on its own only; the wage's figures show none of it.
    QTest::newRow("2009: on its own") << 2009 << "20000" << 1 << "-"
                                      << "-"
                                      << "1975.00" << false;
}

void TestTaxYearWindow::bonusBothWays()
{
    QFETCH(int, year);
    QFETCH(QString, bonus);
    QFETCH(int, method);
    QFETCH(QString, separate);
    QFETCH(QString, combined);
    QFETCH(QString, tax);
    QFETCH(bool, warned);

    chooseYear(year);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("15000"));
    window->Model()->Fill(Column::Insurance, 0, 11, QStringLiteral("2000"));
    window->Model()->Fill(Column::Special, 0, 11, QStringLiteral("3000"));
    if (year < 2019) {
        window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("6000"));
        window->Model()->Fill(Column::Insurance, 0, 11, QStringLiteral("800"));
    }
    Choice(window.get(), "CmbBonusMethod")->setCurrentIndex(method);
    Type(window.get(), "EditBonus", bonus);
    if (separate != QStringLiteral("-")) { // "-": not shown that year
        QCOMPARE(Label(window.get(), "TxtBonusSeparate")->text(), separate);
        QCOMPARE(Label(window.get(), "TxtBonusCombined")->text(), combined);
    }
    QCOMPARE(Label(window.get(), "TxtBonusTax")->text(), tax);
    QCOMPARE(Label(window.get(), "TxtInfo")->text().isEmpty(), !warned);
    showsTheCoresYear();
    if (year < 2019) // the choice shows the one treatment the year has
        QCOMPARE(Choice(window.get(), "CmbBonusMethod")->currentIndex(), 0);
}

void TestTaxYearWindow::helperFillsTheMonthlyColumn_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("employedFrom"); // a wage from this month on; 0: none typed
    QTest::addColumn<HelperChoices>("choose");
    QTest::addColumn<QStringList>("special"); // the column's twelve texts after
    QTest::addColumn<QString>("total");       // the helper's sums, as it shows them
    QTest::addColumn<bool>("problem");

    const auto month = [](QWidget *helper, const char *name, int month) {
        Choice(helper, name)->setCurrentIndex(month - 1);
    };
    QTest::newRow("a child born in June")
            << 2024 << 1 << HelperChoices([month](QWidget *helper) {
                   Child<QSpinBox>(helper, "SpinInfants")->setValue(1);
                   month(helper, "CmbInfantsFrom", 6);
               })
            << Months(6, 12, QStringLiteral("2000.00"))
            << QStringLiteral("各月专项附加扣除：1—5月 每月 0.00 元，6—12月 每月 2000.00 元")
            << false;
    QTest::newRow("a loan repaid in March")
            << 2024 << 1 << HelperChoices([month](QWidget *helper) {
                   Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
                   month(helper, "CmbLoanTo", 3);
               })
            << Months(1, 3, QStringLiteral("1000.00"))
            << QStringLiteral("各月专项附加扣除：1—3月 每月 1000.00 元，4—12月 每月 0.00 元")
            << false;
    // No wage typed yet: every month is filled.
    QTest::newRow("rent from September, no wage yet")
            << 2024 << 0 << HelperChoices([month](QWidget *helper) {
                   Choice(helper, "CmbRent")->setCurrentIndex(2);
                   month(helper, "CmbRentFrom", 9);
               })
            << Months(9, 12, QStringLiteral("1100.00"))
            << QStringLiteral("各月专项附加扣除：1—8月 每月 0.00 元，9—12月 每月 1100.00 元")
            << false;
    QTest::newRow("the certificate in October")
            << 2019 << 1 << HelperChoices([month](QWidget *helper) {
                   Child<QCheckBox>(helper, "ChkCertificate")->setChecked(true);
                   month(helper, "CmbCertificateMonth", 10);
               })
            << Months(10, 10, QStringLiteral("3600.00"))
            << QStringLiteral("各月专项附加扣除：1—9月 每月 0.00 元，10月 3600.00 元，"
                              "11—12月 每月 0.00 元")
            << false;
    // A first month moved past the last moves the last with it, and the
    // other way round.
    QTest::newRow("rent to April, then from July")
            << 2024 << 1 << HelperChoices([month](QWidget *helper) {
                   Choice(helper, "CmbRent")->setCurrentIndex(1);
                   month(helper, "CmbRentTo", 4);
                   month(helper, "CmbRentFrom", 7);
               })
            << Months(7, 7, QStringLiteral("1500.00"))
            << QStringLiteral("各月专项附加扣除：1—6月 每月 0.00 元，7月 1500.00 元，"
                              "8—12月 每月 0.00 元")
            << false;
    QTest::newRow("a loan from September, then to February")
            << 2024 << 1 << HelperChoices([month](QWidget *helper) {
                   Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
                   month(helper, "CmbLoanFrom", 9);
                   month(helper, "CmbLoanTo", 2);
               })
            << Months(2, 2, QStringLiteral("1000.00"))
            << QStringLiteral("各月专项附加扣除：1月 0.00 元，2月 1000.00 元，"
                              "3—12月 每月 0.00 元")
            << false;
    // A loan and rent in one year: the loan alone, and the problem shown.
    QTest::newRow("a loan to March and rent from September")
            << 2024 << 1 << HelperChoices([month](QWidget *helper) {
                   Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
                   month(helper, "CmbLoanTo", 3);
                   Choice(helper, "CmbRent")->setCurrentIndex(1);
                   month(helper, "CmbRentFrom", 9);
               })
            << Months(1, 3, QStringLiteral("1000.00"))
            << QStringLiteral("各月专项附加扣除：1—3月 每月 1000.00 元，4—12月 每月 0.00 元")
            << true;
    // Employed from March: a child born in June (2000), the loan to March
    // (1000), degree study February to July (400), the certificate in June
    // (3600), a sibling's share of 1200 from April, and the pension.
    QTest::newRow("together, employed from March")
            << 2024 << 3 << HelperChoices([month](QWidget *helper) {
                   Child<QSpinBox>(helper, "SpinInfants")->setValue(1);
                   month(helper, "CmbInfantsFrom", 6);
                   Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
                   month(helper, "CmbLoanTo", 3);
                   Child<QCheckBox>(helper, "ChkDegree")->setChecked(true);
                   month(helper, "CmbDegreeFrom", 2);
                   month(helper, "CmbDegreeTo", 7);
                   Child<QCheckBox>(helper, "ChkCertificate")->setChecked(true);
                   month(helper, "CmbCertificateMonth", 6);
                   Choice(helper, "CmbElderly")->setCurrentIndex(2);
                   Child<QDoubleSpinBox>(helper, "SpinElderlyShare")->setValue(1200);
                   month(helper, "CmbElderlyFrom", 4);
                   Child<QCheckBox>(helper, "ChkPension")->setChecked(true);
               })
            << QStringList{QString(), QString(), "1400.00", "1600.00", "1600.00", "7200.00",
                           "3600.00", "3200.00", "3200.00", "3200.00", "3200.00", "3200.00"}
            << QStringLiteral("各月专项附加扣除：1月 1000.00 元，2—3月 每月 1400.00 元，"
                              "4—5月 每月 1600.00 元，6月 7200.00 元，7月 3600.00 元，"
                              "8—12月 每月 3200.00 元")
            << false;
}

void TestTaxYearWindow::helperFillsTheMonthlyColumn()
{
    QFETCH(int, year);
    QFETCH(int, employedFrom);
    QFETCH(HelperChoices, choose);
    QFETCH(QStringList, special);

    chooseYear(year);
    if (employedFrom > 0)
        window->Model()->Fill(Column::Wage, employedFrom - 1, 11, QStringLiteral("20000"));
    QString total;
    bool problem = false;
    answerDialog([&](QWidget *modal) {
        auto *helper = qobject_cast<TaxYearDeductionDialog *>(modal);
        if (!helper) {
            modal->close();
            return;
        }
        choose(helper);
        total = Label(helper, "TxtTotal")->text();
        problem = !Label(helper, "TxtProblem")->isHidden()
                && !Label(helper, "TxtProblem")->text().isEmpty();
        Click(helper, "BtnFill");
    });
    Click(window.get(), "BtnHelper");
    QVERIFY(dialogAnswered);
    QTEST(total, "total");
    QTEST(problem, "problem");
    QStringList filled, other;
    for (int month = 0; month < 12; ++month) {
        filled << model()->index(month, Column::Special).data().toString();
        other << model()->index(month, Column::Other).data().toString();
    }
    QCOMPARE(filled, special);
    // The pension into the other deductions of the months employed.
    const bool pension = QByteArray(QTest::currentDataTag()).startsWith("together");
    QCOMPARE(other,
             pension ? Months(3, 12, QStringLiteral("1000.00"), QString())
                     : Months(1, 12, QString()));
    showsTheCoresYear();

    // Cancelled: nothing changes.
    answerDialog([](QWidget *modal) { Click(modal, "BtnCancel"); });
    Click(window.get(), "BtnHelper");
    QVERIFY(dialogAnswered);
    for (int month = 0; month < 12; ++month)
        QCOMPARE(model()->index(month, Column::Special).data().toString(), special.at(month));
}

void TestTaxYearWindow::helperElderlySupport_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("choice");   // 1 only child, 2 a sibling's share
    QTest::addColumn<double>("typed"); // the share typed; below 0: none
    QTest::addColumn<double>("shown"); // what the field shows
    QTest::addColumn<QString>("monthly");

    // 国发〔2018〕41号: 2000 for an only child, a share of at most 1000;
    // 国发〔2023〕13号 from 2023: 3000, at most 1500.
    QTest::newRow("2022: only child") << 2022 << 1 << -1.0 << 2000.0 << "2000.00";
    QTest::newRow("2023: only child") << 2023 << 1 << -1.0 << 3000.0 << "3000.00";
    QTest::newRow("2022: shared, nothing typed: the cap")
            << 2022 << 2 << -1.0 << 1000.0 << "1000.00";
    QTest::newRow("2022: shared below the cap") << 2022 << 2 << 666.67 << 666.67 << "666.67";
    QTest::newRow("2022: shared at the cap") << 2022 << 2 << 1000.0 << 1000.0 << "1000.00";
    QTest::newRow("2022: shared above the cap") << 2022 << 2 << 1200.0 << 1000.0 << "1000.00";
    QTest::newRow("2023: shared, nothing typed: the cap")
            << 2023 << 2 << -1.0 << 1500.0 << "1500.00";
    QTest::newRow("2023: shared below the cap") << 2023 << 2 << 1200.5 << 1200.5 << "1200.50";
    QTest::newRow("2023: shared at the cap") << 2023 << 2 << 1500.0 << 1500.0 << "1500.00";
    QTest::newRow("2023: shared above the cap") << 2023 << 2 << 2000.0 << 1500.0 << "1500.00";
}

void TestTaxYearWindow::helperElderlySupport()
{
    QFETCH(int, year);
    QFETCH(int, choice);
    QFETCH(double, typed);
    QFETCH(double, shown);
    QFETCH(QString, monthly);

    TaxYearDeductionDialog helper(year, QStringLiteral("."), window.get());
    auto *elderly = Choice(&helper, "CmbElderly");
    auto *amount = Child<QDoubleSpinBox>(&helper, "SpinElderlyShare");
    const auto showsNothing = [&] {
        QVERIFY(!amount->isEnabled());
        QCOMPARE(amount->value(), 0.0);
        QCOMPARE(helper.SpecialText(1), QStringLiteral("0.00"));
    };
    showsNothing();
    if (QTest::currentTestFailed())
        return;
    elderly->setCurrentIndex(choice);
    if (typed >= 0)
        amount->setValue(typed);
    // An only child's amount greyed, a share editable.
    QCOMPARE(amount->isEnabled(), choice == 2);
    QCOMPARE(amount->value(), shown);
    for (int month = 1; month <= 12; ++month)
        QCOMPARE(helper.SpecialText(month), monthly);

    // To the other choice and back: each shows its own amount again.
    const double whole = year >= 2023 ? 3000 : 2000;
    elderly->setCurrentIndex(3 - choice);
    QCOMPARE(amount->isEnabled(), choice == 1);
    QCOMPARE(amount->value(), choice == 1 ? (year >= 2023 ? 1500 : 1000) : whole);
    elderly->setCurrentIndex(choice);
    QCOMPARE(amount->isEnabled(), choice == 2);
    QCOMPARE(amount->value(), shown);
    elderly->setCurrentIndex(0);
    showsNothing();
}

// The helper's choices go out with the year's file and come back with it:
// opened again, the helper shows them, and filling writes the same months,
// not nothing over them. Undone, the fill takes its choices back with it.
void TestTaxYearWindow::helperChoicesComeBackWithTheYear()
{
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 2, 11, QStringLiteral("20000"));
    const auto column = [this](int c) {
        QStringList texts;
        for (int month = 0; month < 12; ++month)
            texts << model()->index(month, c).data().toString();
        return texts;
    };
    answerDialog([](QWidget *helper) {
        Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
        Choice(helper, "CmbLoanTo")->setCurrentIndex(5);
        Child<QSpinBox>(helper, "SpinChildren")->setValue(1);
        Choice(helper, "CmbChildShare")->setCurrentIndex(1);
        Choice(helper, "CmbChildrenFrom")->setCurrentIndex(8);
        Choice(helper, "CmbElderly")->setCurrentIndex(2);
        Child<QDoubleSpinBox>(helper, "SpinElderlyShare")->setValue(750);
        Child<QCheckBox>(helper, "ChkPension")->setChecked(true);
        Child<QDoubleSpinBox>(helper, "SpinPension")->setValue(500);
        Click(helper, "BtnFill");
    });
    Click(window.get(), "BtnHelper");
    QVERIFY(dialogAnswered);
    const QStringList special = column(Column::Special);
    const QStringList other = column(Column::Other);
    // The loan to June, half of a child from September, a share of 750.
    QCOMPARE(special,
             (QStringList{"", "", "1750.00", "1750.00", "1750.00", "1750.00", "750.00", "750.00",
                          "1750.00", "1750.00", "1750.00", "1750.00"}));

    const QString path = folder.filePath(QStringLiteral("helper.csv"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnSave");
    window = std::make_unique<TaxYearWindow>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
    window->OpenFile(path);
    QCOMPARE(column(Column::Special), special);

    // The helper shows what it was told; filled again, the same months.
    QStringList shown;
    answerDialog([&shown](QWidget *helper) {
        shown << QString::number(Child<QCheckBox>(helper, "ChkLoan")->isChecked())
              << QString::number(Choice(helper, "CmbLoanTo")->currentIndex())
              << QString::number(Child<QSpinBox>(helper, "SpinChildren")->value())
              << QString::number(Choice(helper, "CmbChildShare")->currentIndex())
              << QString::number(Choice(helper, "CmbChildrenFrom")->currentIndex())
              << QString::number(Choice(helper, "CmbElderly")->currentIndex())
              << QString::number(Child<QDoubleSpinBox>(helper, "SpinElderlyShare")->value())
              << QString::number(Child<QCheckBox>(helper, "ChkPension")->isChecked())
              << QString::number(Child<QDoubleSpinBox>(helper, "SpinPension")->value());
        Click(helper, "BtnFill");
    });
    dialogAnswered = false;
    Click(window.get(), "BtnHelper");
    QVERIFY(dialogAnswered);
    QCOMPARE(shown, (QStringList{"1", "5", "1", "1", "8", "2", "750", "1", "500"}));
    QCOMPARE(column(Column::Special), special);
    QCOMPARE(column(Column::Other), other);
    QVERIFY(window->Edits()->isClean()); // nothing changed

    // Another fill, undone: the months and the choices as they were.
    answerDialog([](QWidget *helper) {
        Child<QCheckBox>(helper, "ChkLoan")->setChecked(false);
        Click(helper, "BtnFill");
    });
    Click(window.get(), "BtnHelper");
    QCOMPARE(column(Column::Special)[2], QStringLiteral("750.00"));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Click(window.get(), "BtnUndo");
    QCOMPARE(column(Column::Special), special);
    answerDialog([&shown](QWidget *helper) {
        shown = {QString::number(Child<QCheckBox>(helper, "ChkLoan")->isChecked())};
        Click(helper, "BtnCancel");
    });
    Click(window.get(), "BtnHelper");
    QCOMPARE(shown, QStringList{"1"});
}

void TestTaxYearWindow::workingOfTheMonthSelected()
{
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("15000"));
    window->Model()->Fill(Column::Insurance, 0, 11, QStringLiteral("2000"));
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    grid()->setCurrentIndex(model()->index(7, Column::Insurance));
    const qinghe::TaxYearResult &result = window->Model()->Result();
    const QString august = QString::fromStdString(result.months[7].working.Chinese());
    QVERIFY(august.contains(QStringLiteral("累计应纳税所得额")));
    auto *working = Child<QPlainTextEdit>(window.get(), "EditWorking");
    QCOMPARE(working->toPlainText(), august);
    QCOMPARE(Child<QGroupBox>(window.get(), "GroupWorking")->title(),
             QStringLiteral("计算过程（8月）"));
    Click(window.get(), "BtnCopyWorking");
    QCOMPARE(QApplication::clipboard()->text(), august);
    // The bonus's month shows the wage's working; the bonus's row its own, the
    // totals row how the year adds up.
    grid()->setCurrentIndex(model()->index(11, Column::Wage));
    QCOMPARE(working->toPlainText(), QString::fromStdString(result.months[11].working.Chinese()));
    grid()->setCurrentIndex(model()->index(TaxYearModel::BonusRow, Column::Withheld));
    QCOMPARE(working->toPlainText(), QString::fromStdString(result.bonus.working.Chinese()));
    QCOMPARE(Child<QGroupBox>(window.get(), "GroupWorking")->title(),
             QStringLiteral("计算过程（年终奖）"));
    grid()->setCurrentIndex(model()->index(TaxYearModel::TotalsRow, Column::AfterTax));
    QCOMPARE(working->toPlainText(),
             QStringLiteral("工资 180000.00 + 年终奖 36000.00 = 全年收入 216000.00\n"
                            "工资预扣税额 %1 + 年终奖应纳税额 1080.00 = 全年应纳税额 %2\n"
                            "全年收入 216000.00 − 五险一金 24000.00 − 全年应纳税额 %2 = "
                            "全年税后收入 %3")
                     .arg(QString::fromStdString(result.totalWithheldText),
                          QString::fromStdString(result.totalTaxText),
                          QString::fromStdString(result.yearAfterTaxText)));
    // A refused bonus: its message.
    Type(window.get(), "EditBonus", QStringLiteral("abc"));
    grid()->setCurrentIndex(model()->index(TaxYearModel::BonusRow, Column::Wage));
    QCOMPARE(working->toPlainText(),
             QString::fromStdString(window->Model()->Result().refusals.front().message.Chinese()));
}

void TestTaxYearWindow::saveAndOpenAgain()
{
    chooseYear(2017);
    Choice(window.get(), "CmbKind")->setCurrentIndex(1);
    window->Model()->Fill(Column::Wage, 0, 5, QStringLiteral("9000"));
    window->Model()->Fill(Column::Insurance, 0, 5, QStringLiteral("1000"));
    window->Model()->Fill(Column::Insurance, 0, 0, QStringLiteral("1,00")); // refused, kept
    Choice(window.get(), "CmbBonusMonth")->setCurrentIndex(1);
    Type(window.get(), "EditBonus", QStringLiteral("54000.01"));
    const std::vector<std::vector<std::string>> before = window->Model()->TableTexts();

    const QString path = folder.filePath(QStringLiteral("工资"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnSave");
    QVERIFY(dialogAnswered);
    const QByteArray bytes = ReadBytes(path + QStringLiteral(".csv"));
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF年度,2017,减除费用,外籍人员"));
    QVERIFY2(bytes.contains("\r\n1月,9000,\"1,00\",,"), bytes.constData());
    QVERIFY(bytes.contains("\r\n年终奖金,54000.01,发放月份,2月,计税方式,单独计税,应纳税额,"));

    // Another year typed over it, then the file opened: all of it back.
    chooseYear(2024);
    Choice(window.get(), "CmbKind")->setCurrentIndex(0);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("1"));
    Type(window.get(), "EditBonus", QString());
    // Changed since it was saved: asked first, the changes left.
    bool asked = false;
    AnswerMessageBox(
            this, QMessageBox::Discard,
            [this, path] {
                AnswerFileDialog(this, path + QStringLiteral(".csv"), &dialogAnswered);
            },
            &asked);
    Click(window.get(), "BtnOpen");
    QVERIFY(asked);
    QVERIFY(dialogAnswered);
    QCOMPARE(window->Model()->Input().year, 2017);
    QCOMPARE(Choice(window.get(), "CmbKind")->currentIndex(), 1);
    QCOMPARE(Text(window.get(), "EditBonus"), QStringLiteral("54000.01"));
    QCOMPARE(Choice(window.get(), "CmbBonusMonth")->currentIndex(), 1);
    QCOMPARE(window->Model()->TableTexts(), before);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             QString::fromStdString(window->Model()->Result().message.Chinese()));
    showsTheCoresYear();
}

void TestTaxYearWindow::hostileYearFiles_data()
{
    // Files made here, opened through the window's button: refused whole,
    // with why, the window as it was; or read, and what was not taken said.
    QTest::addColumn<QByteArray>("bytes"); // "FIFO" and "FOLDER" for those
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("taken");
    const QString refused = QStringLiteral("文件“year.csv”未打开：%1。");
    QTest::newRow("13月") << QByteArray("年度,2024\n13月,5000\n")
                          << refused.arg("第2行“13月”不是1至12月中的一个月") << false;
    QTest::newRow("an unknown column") << QByteArray("年度,2024\n月份,备注,税前工资\n1月,x,5000\n")
                                       << refused.arg("第2行“备注”不是全年工资表的一列") << false;
    QTest::newRow("a year outside the window's")
            << QByteArray("年度,1900\n1月,5000\n")
            << refused.arg(QStringLiteral("第1行年度1900不在2006至%1年之间")
                                   .arg(TaxYearWindow::LastYear()))
            << false;
    QTest::newRow("a 10 MB cell") << "年度,2024\n1月," + QByteArray(10 << 20, '5') + "\n"
                                  << refused.arg("第2行“税前工资”长度超过100个字符，不是金额")
                                  << false;
    const QString notText = QStringLiteral(
            "文件“year.csv”不是有效的 UTF-8、UTF-16 或 GB18030 编码的文本，无法读取。");
    QTest::newRow("UTF-16 with an odd byte at the end") << QByteArray("\xFF\xFE"
                                                                      "1\x00,\x00",
                                                                      6)
                    + "2" << notText << false;
    QTest::newRow("UTF-16 with a lone surrogate")
            << QByteArray("\xFF\xFE\x00\xD8,\x00", 6) << notText << false;
    QTest::newRow("a FIFO") << QByteArray("FIFO")
                            << QStringLiteral("“year.csv”不是普通文件，无法打开。") << false;
    QTest::newRow("a folder") << QByteArray("FOLDER")
                              << QStringLiteral("“year.csv”不是普通文件，无法打开。") << false;
    QTest::newRow("a settlement before 2019: read, and said")
            << QByteArray("年度,2015\n1月,8000\n劳务报酬,5000\n")
            << QStringLiteral("文件“year.csv”已打开，但2019年度之前不办理年度汇算，"
                              "自第3行起的汇算各行未读取。")
            << true;
}

void TestTaxYearWindow::hostileYearFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, info);
    QFETCH(bool, taken);
    chooseYear(2023);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("12000"));
    Type(window.get(), "EditBonus", QStringLiteral("30000"));
    const auto before = window->Model()->TableTexts();
    const QString path = folder.filePath(QStringLiteral("year.csv"));
    if (bytes == "FIFO")
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (bytes == "FOLDER")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("year.csv")));
    else
        QVERIFY(WriteBytes(path, bytes));
    window->OpenFile(path);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), info);
    if (!taken) {
        QCOMPARE(window->Model()->Input().year, 2023);
        QCOMPARE(window->Model()->TableTexts(), before);
        QCOMPARE(Text(window.get(), "EditBonus"), QStringLiteral("30000"));
    } else {
        QCOMPARE(window->Model()->Input().year, 2015);
    }
    QFile::remove(path);
    QDir(folder.path()).rmdir(QStringLiteral("year.csv"));
}

void TestTaxYearWindow::oddTextsInEveryCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QList<std::pair<QString, QString>> odd{{"abc", InvalidAmount},
                                                 {"nan", InvalidAmount},
                                                 {"inf", InvalidAmount},
                                                 {"1..2", InvalidAmount},
                                                 {"--5", InvalidAmount},
                                                 {"1e400", expected::AmountTooLarge},
                                                 {"1e15", expected::AmountTooLarge},
                                                 {"12.345", expected::FinerThanCents}};
    const char *names[] = {"wage", "insurance", "special", "other"};
    for (int column = 0; column < 4; ++column) {
        for (const auto &[text, message] : odd)
            QTest::addRow("%s %s", names[column], qPrintable(text)) << column << text << message;
    }
    QTest::newRow("wage negative") << int(Column::Wage) << "-1" << WageNegative;
    QTest::newRow("insurance negative")
            << int(Column::Insurance) << "-0.01" << YearInsuranceNegative;
    QTest::newRow("special negative") << int(Column::Special) << "-3000" << DeductionNegative;
    QTest::newRow("other negative") << int(Column::Other) << "-1" << DeductionNegative;
}

void TestTaxYearWindow::oddTextsInEveryCell()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("12000"));
    const QStringList april = Figures(model(), 3);
    typeInto(4, column, text);

    // Kept as typed, red, with its message; never taken for zero.
    QCOMPARE(model()->index(4, column).data().toString(), text);
    QVERIFY(IsRed(model(), 4, column));
    QCOMPARE(model()->index(4, column).data(Qt::ToolTipRole).toString(), message);
    QCOMPARE(model()->index(4, Column::Message).data().toString(), message);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), message);
    QVERIFY(!IsRed(model(), 3, column));
    QCOMPARE(Figures(model(), 3), april);
    QCOMPARE(Figures(model(), 4), QStringList({"", "", "", "", ""}));
    // Nothing anywhere shows inf or nan.
    for (const std::vector<std::string> &row : window->Model()->TableTexts()) {
        for (std::size_t c = 1; c < row.size(); ++c) {
            if (row[c] == text.toStdString())
                continue;
            QVERIFY2(Finite(QString::fromStdString(row[c])), row[c].c_str());
        }
    }
    showsTheCoresYear();
    // Mended: the month is computed again.
    typeInto(4, column, QStringLiteral("100"));
    QVERIFY(!IsRed(model(), 4, column));
    QVERIFY(!model()->index(4, Column::Withheld).data().toString().isEmpty());
}

QStringList TestTaxYearWindow::state() const
{
    QStringList texts;
    for (const std::vector<std::string> &row : window->Model()->TableTexts()) {
        for (const std::string &cell : row)
            texts << QString::fromStdString(cell);
    }
    texts << Choice(window.get(), "CmbYear")->currentText()
          << Choice(window.get(), "CmbKind")->currentText() << Text(window.get(), "EditBonus")
          << Label(window.get(), "TxtBonusTax")->text()
          << Label(window.get(), "TxtTotalTax")->text();
    const qinghe::SettlementFields fields = window->Settlement()->Fields();
    texts << QString::fromStdString(fields.illness) << QString::number(fields.payments.size());
    for (const qinghe::SettlementPayment &payment : fields.payments)
        texts << QString::fromStdString(payment.amount);
    return texts;
}

enum class EditKind {
    Typed,
    FilledDown,
    Pasted,
    Deleted,
    Helper,
    Bonus,
    Choice,
    Settlement,
    Opened
};
Q_DECLARE_METATYPE(EditKind)

void TestTaxYearWindow::undoAndRedoEachEdit_data()
{
    QTest::addColumn<EditKind>("edit");
    QTest::newRow("typed") << EditKind::Typed;
    QTest::newRow("filled down") << EditKind::FilledDown;
    QTest::newRow("pasted") << EditKind::Pasted;
    QTest::newRow("deleted") << EditKind::Deleted;
    QTest::newRow("the helper's fill") << EditKind::Helper;
    QTest::newRow("the bonus, key by key") << EditKind::Bonus;
    QTest::newRow("another year") << EditKind::Choice;
    QTest::newRow("the settlement's field and a payment") << EditKind::Settlement;
    QTest::newRow("a file opened") << EditKind::Opened;
}

void TestTaxYearWindow::undoAndRedoEachEdit()
{
    QFETCH(EditKind, edit);
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("15000"));
    window->Model()->Fill(Column::Insurance, 0, 11, QStringLiteral("2000"));
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    const QString path = folder.filePath(QStringLiteral("other.csv"));
    WriteBytes(path,
               "年度,2019\n1月,9000,1000\n年终奖金,1000,发放月份,3月\n劳务报酬,800,月份,2月\n");
    window->RecordEdit();
    const QStringList before = state();
    const int edits = window->Edits()->count();

    switch (edit) {
    case EditKind::Typed:
        typeInto(3, Column::Wage, QStringLiteral("20000"));
        break;
    case EditKind::FilledDown:
        typeInto(5, Column::Insurance, QStringLiteral("2500"));
        window->RecordEdit();
        Click(window.get(), "BtnFillDown");
        break;
    case EditKind::Pasted:
        QApplication::clipboard()->setText(QStringLiteral("1000\n2000\n3000"));
        grid()->setCurrentIndex(model()->index(4, Column::Special));
        Click(window.get(), "BtnPaste");
        break;
    case EditKind::Deleted:
        grid()->setFocus();
        grid()->selectionModel()->select(QItemSelection(model()->index(2, Column::Wage),
                                                        model()->index(6, Column::Insurance)),
                                         QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid(), Qt::Key_Delete);
        break;
    case EditKind::Helper:
        answerDialog([](QWidget *modal) {
            Child<QCheckBox>(modal, "ChkLoan")->setChecked(true);
            Click(modal, "BtnFill");
        });
        Click(window.get(), "BtnHelper");
        QVERIFY(dialogAnswered);
        break;
    case EditKind::Bonus: { // each key its own turn of the loop, undone as one
        QLineEdit *bonus = Edit(window.get(), "EditBonus");
        bonus->setFocus();
        bonus->selectAll();
        for (const QChar key : QStringLiteral("48000")) {
            QTest::keyClicks(bonus, QString(key));
            QCoreApplication::processEvents();
        }
        break;
    }
    case EditKind::Choice:
        chooseYear(2015);
        break;
    case EditKind::Settlement:
        Type(window.get(), "EditIllness", QStringLiteral("20000"));
        window->RecordEdit();
        window->Settlement()->AddPayment(qinghe::PaymentKind::Royalty, QStringLiteral("5000"), 3);
        break;
    case EditKind::Opened:
        window->OpenFile(path);
        QVERIFY(window->Edits()->isClean());
        break;
    }
    window->RecordEdit();
    const QStringList after = state();
    window->activateWindow(); // a dialog closed: the keys reach the window
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(after != before);
    const int made = edit == EditKind::FilledDown || edit == EditKind::Settlement ? 2 : 1;
    QCOMPARE(window->Edits()->count(), edits + made);

    // Back and forth, by the keys and by the buttons, to the same texts and figures.
    grid()->setFocus();
    for (int k = 0; k < made; ++k)
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state(), before);
    for (int k = 0; k < made; ++k)
        QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(state(), after);
    for (int k = 0; k < made; ++k)
        Click(window.get(), "BtnUndo");
    QCOMPARE(state(), before);
    for (int k = 0; k < made; ++k)
        QTest::keyClick(grid(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(state(), after);
    showsTheCoresYear();
    if (edit == EditKind::Opened) { // clean as opened; undone, changed
        QVERIFY(window->Edits()->isClean());
        Click(window.get(), "BtnUndo");
        QVERIFY(!window->Edits()->isClean());
    }
}

void TestTaxYearWindow::unsavedChangesAreAskedAbout_data()
{
    QTest::addColumn<bool>("closing"); // else another file opened
    QTest::addColumn<int>("answer");   // 0: nothing changed, nothing asked
    for (const bool closing : {false, true}) {
        const char *what = closing ? "close" : "open";
        QTest::addRow("%s, nothing changed", what) << closing << 0;
        QTest::addRow("%s, saved", what) << closing << int(QMessageBox::Save);
        QTest::addRow("%s, left", what) << closing << int(QMessageBox::Discard);
        QTest::addRow("%s, cancelled", what) << closing << int(QMessageBox::Cancel);
    }
}

void TestTaxYearWindow::unsavedChangesAreAskedAbout()
{
    QFETCH(bool, closing);
    QFETCH(int, answer);
    const QString other = folder.filePath(QStringLiteral("other.csv"));
    WriteBytes(other, "年度,2020\n1月,9000\n");
    const QString saved = folder.filePath(QStringLiteral("saved.csv"));
    QFile::remove(saved);                       // from the row before
    const int year = TaxYearWindow::LastYear(); // as the window opens
    if (answer)
        typeInto(0, Column::Wage, QStringLiteral("12000"));
    const QStringList typed = state();

    bool asked = false;
    // Where to save, then, opening, what to open.
    const auto open = [this, closing, other] {
        if (!closing)
            AnswerFileDialog(this, other);
    };
    const auto next = [this, answer, saved, open] {
        if (answer == QMessageBox::Save)
            AnswerFileDialog(this, saved, nullptr, open);
        else if (answer == QMessageBox::Discard)
            open();
    };
    if (answer)
        AnswerMessageBox(this, QMessageBox::StandardButton(answer), next, &asked);
    else if (!closing)
        AnswerFileDialog(this, other);
    bool gone = false;
    if (closing)
        gone = window->close();
    else
        Click(window.get(), "BtnOpen");

    QCOMPARE(asked, answer != 0);
    const bool goesOn = answer != QMessageBox::Cancel;
    QCOMPARE(QFile::exists(saved), answer == QMessageBox::Save);
    if (closing) {
        QCOMPARE(gone, goesOn);
    } else {
        QCOMPARE(window->Model()->Input().year, goesOn ? 2020 : year);
        QVERIFY(window->Edits()->isClean() || !goesOn);
    }
    if (!goesOn)
        QCOMPARE(state(), typed);
}

void TestTaxYearWindow::enterAndTabMoveAsInASpreadsheet()
{
    chooseYear(2024);
    QTableView *view = grid();
    view->setFocus();
    view->setCurrentIndex(model()->index(0, Column::Wage));
    // Typed and Enter: kept, and the cell below.
    QTest::keyClicks(view, QStringLiteral("9"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(view->currentIndex(), model()->index(1, Column::Wage));
    QCOMPARE(model()->index(0, Column::Wage).data().toString(), QStringLiteral("9000"));
    // Enter alone moves down, Shift+Enter up.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(view->currentIndex(), model()->index(2, Column::Wage));
    QTest::keyClick(view, Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(view->currentIndex(), model()->index(1, Column::Wage));
    // The table is one stop: Tab leaves it for the bonus, Shift+Tab comes back.
    QTest::keyClick(view, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), Edit(window.get(), "EditBonus"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::focusWidget(), view);
    // Tab in a cell being typed: kept, and the table left.
    QTest::keyClicks(view, QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), Edit(window.get(), "EditBonus"));
    QCOMPARE(model()->index(1, Column::Wage).data().toString(), QStringLiteral("7"));
    // From the year at the top, the table is reached in a few steps.
    Choice(window.get(), "CmbYear")->setFocus();
    int presses = 0;
    while (QApplication::focusWidget() != view && presses < 20) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++presses;
    }
    QCOMPARE(QApplication::focusWidget(), view);
}

void TestTaxYearWindow::pasteStartsAtTheCurrentCell()
{
    chooseYear(2024);
    // January to April selected, May current (as Tab to the button leaves them).
    grid()->selectionModel()->select(
            QItemSelection(model()->index(0, Column::Wage), model()->index(3, Column::Wage)),
            QItemSelectionModel::ClearAndSelect);
    grid()->selectionModel()->setCurrentIndex(model()->index(4, Column::Wage),
                                              QItemSelectionModel::NoUpdate);
    QApplication::clipboard()->setText(QStringLiteral("10000\n11000\n"));
    Click(window.get(), "BtnPaste");
    const QStringList wages{"", "", "", "", "10000", "11000", "", "", "", "", "", ""};
    for (int month = 0; month < 12; ++month)
        QCOMPARE(model()->index(month, Column::Wage).data().toString(), wages[month]);
    // A figure current: nothing pasted, and said why.
    const QStringList before = state();
    grid()->setCurrentIndex(model()->index(2, Column::Withheld));
    Click(window.get(), "BtnPaste");
    QCOMPARE(state(), before);
    QVERIFY(Label(window.get(), "TxtInfo")->text().startsWith(QStringLiteral("请先选择")));
}

void TestTaxYearWindow::thousandsSeparators_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("grouped");
    QTest::addColumn<QString>("plain"); // empty: refused
    QTest::newRow("wage") << int(Column::Wage) << "20,000.50"
                          << "20000.50";
    QTest::newRow("millions") << int(Column::Wage) << "1,234,567"
                              << "1234567";
    QTest::newRow("insurance") << int(Column::Insurance) << "2,000"
                               << "2000";
    QTest::newRow("special") << int(Column::Special) << "3,000"
                             << "3000";
    QTest::newRow("a group of four") << int(Column::Wage) << "2,0000" << QString();
    QTest::newRow("a group of two") << int(Column::Wage) << "20,00" << QString();
    QTest::newRow("after the decimals") << int(Column::Wage) << "20000.00,1" << QString();
}

void TestTaxYearWindow::thousandsSeparators()
{
    QFETCH(int, column);
    QFETCH(QString, grouped);
    QFETCH(QString, plain);
    window->SetGroupSeparator(QStringLiteral(","));
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("30000"));
    if (plain.isEmpty()) {
        typeInto(0, column, grouped);
        QVERIFY(IsRed(model(), 0, column));
        QCOMPARE(model()->index(0, Column::Message).data().toString(), InvalidAmount);
        return;
    }
    typeInto(0, column, plain);
    const QStringList figures = Figures(model(), 0);
    typeInto(0, column, grouped); // kept as typed, read as the plain amount
    QVERIFY(!IsRed(model(), 0, column));
    QCOMPARE(Figures(model(), 0), figures);

    // The bonus field too.
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    const QString bonusTax = Label(window.get(), "TxtBonusTax")->text();
    Type(window.get(), "EditBonus", QStringLiteral("36,000"));
    QCOMPARE(Label(window.get(), "TxtBonusTax")->text(), bonusTax);
    showsTheCoresYear();
}

void TestTaxYearWindow::hugeAmountsStayFinite()
{
    // Amounts of 10^15 yuan and more are refused in their cells; the largest
    // amount that reads is computed to the cent; nothing shows inf or nan.
    chooseYear(2024);
    for (int column = 0; column < 4; ++column)
        window->Model()->Fill(column, 0, 11, QStringLiteral("99999999999999999999"));
    Type(window.get(), "EditBonus", QStringLiteral("99999999999999999999"));
    QVERIFY(IsRed(model(), 0, Column::Wage));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), expected::AmountTooLarge);
    for (int column = 0; column < 4; ++column)
        window->Model()->Fill(column, 0, 11, QStringLiteral("999999999999999.99"));
    Type(window.get(), "EditBonus", QStringLiteral("999999999999999.99"));
    QVERIFY(!IsRed(model(), 0, Column::Wage));
    QCOMPARE(model()->index(TaxYearModel::TotalsRow, Column::Wage).data().toString(),
             QStringLiteral("12999999999999999.87"));
    for (const std::vector<std::string> &row : window->Model()->TableTexts()) {
        for (const std::string &cell : row)
            QVERIFY2(Finite(QString::fromStdString(cell)), cell.c_str());
    }
    for (const char *figure :
         {"TxtBonusSeparate", "TxtBonusCombined", "TxtBonusTax", "TxtTotalTax", "TxtAfterTax"}) {
        const QString text = Label(window.get(), figure)->text();
        QVERIFY2(Finite(text) && !text.isEmpty(), qPrintable(text));
    }
    showsTheCoresYear();
}

void TestTaxYearWindow::bothWaysEqualMarksNeither()
{
    // 5000 a month leaves nothing taxable: the bonus costs 1080.00 either way.
    chooseYear(2025);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("5000"));
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    QCOMPARE(Label(window.get(), "TxtBonusSeparate")->text(), QStringLiteral("1080.00"));
    QCOMPARE(Label(window.get(), "TxtBonusCombined")->text(),
             QStringLiteral("1080.00（两种方式税额相同）"));
    // The year's after-tax income holds the bonus after tax, whichever way it is taxed.
    QCOMPARE(Label(window.get(), "TxtAfterTax")->text(), QStringLiteral("94920.00"));
    Choice(window.get(), "CmbBonusMethod")->setCurrentIndex(1);
    QCOMPARE(Label(window.get(), "TxtAfterTax")->text(), QStringLiteral("94920.00"));
    showsTheCoresYear();
}

void TestTaxYearWindow::copyAndExportPdf()
{
    chooseYear(2009);
    window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("6000"));
    window->Model()->Fill(Column::Insurance, 0, 11, QStringLiteral("800"));
    Click(window.get(), "BtnCopy");
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0),
             QStringLiteral("月份\t税前工资\t五险一金\t应纳税所得额\t税率\t速算扣除数\t"
                            "应纳税额\t税后工资\t提示"));
    QCOMPARE(lines.at(1),
             QStringLiteral("1月\t6000\t800\t3200.00\t15%\t125.00\t355.00\t4845.00\t"));
    QCOMPARE(lines.at(13), QStringLiteral("年终奖\t\t\t\t\t\t\t\t"));
    QCOMPARE(lines.at(14), QStringLiteral("合计\t72000.00\t9600.00\t\t\t\t4260.00\t58140.00\t"));

    const QString path = folder.filePath(QStringLiteral("全年.pdf"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnPdf");
    QVERIFY(dialogAnswered);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    QVERIFY(ReadBytes(path).startsWith("%PDF"));
}

void TestTaxYearWindow::namesForScreenReaders()
{
    chooseYear(2024);
    // Every control of the window's own has an object name.
    for (QWidget *control : window->findChildren<QWidget *>()) {
        // The views' and the tab bar's own parts.
        if (qobject_cast<QAbstractItemView *>(control->parentWidget())
            || qobject_cast<QTabBar *>(control->parentWidget()))
            continue;
        if (qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control)
            || qobject_cast<QComboBox *>(control) || qobject_cast<QGroupBox *>(control)
            || qobject_cast<QLineEdit *>(control) || qobject_cast<QTableView *>(control))
            QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
    }
    // Every one a person uses is named for screen readers.
    for (const char *name :
         {"CmbYear", "CmbKind", "ChkFirstJob", "ChkLowIncome", "BtnFillDown", "BtnHelper",
          "BtnPaste", "BtnOpen", "BtnCopy", "BtnSave", "BtnPrint", "BtnPdf", "GridYear",
          "EditBonus", "CmbBonusMonth", "CmbBonusMethod", "EditWorking", "BtnCopyWorking"})
        QVERIFY2(!Child<QWidget>(window.get(), name)->accessibleName().isEmpty(), name);
    QCOMPARE(Child<QWidget>(window.get(), "EditBonus")->accessibleName(),
             QStringLiteral("年终奖金"));
    // So is every control of the helper's, its months' choices included.
    TaxYearDeductionDialog helper(2024, QStringLiteral("."), window.get());
    for (QWidget *control : helper.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(control);
        if (!label && !qobject_cast<QAbstractButton *>(control)
            && !qobject_cast<QComboBox *>(control) && !qobject_cast<QAbstractSpinBox *>(control))
            continue;
        QVERIFY2(!control->objectName().isEmpty(), qPrintable(label ? label->text() : QString()));
        if (!label)
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(Choice(&helper, "CmbRentFrom")->accessibleName(), QStringLiteral("住房租金起始月份"));
    // A result is named by its caption and its figure.
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    QCOMPARE(Label(window.get(), "TxtBonusTax")->accessibleName(),
             QStringLiteral("年终奖应纳税额 1080.00"));
}

// Every text the window and its helper show, its figures, messages and
// working included, is drawn in the face built into the program.
void TestTaxYearWindow::textsAreDrawnInTheBuiltInFace()
{
    QList<QPair<QFont, QString>> texts;
    const auto collect = [&texts](const QWidget *top) {
        for (const QLabel *label : top->findChildren<QLabel *>())
            texts.append({label->font(), label->text()});
        for (const QAbstractButton *button : top->findChildren<QAbstractButton *>())
            texts.append({button->font(), button->text()});
        for (const QGroupBox *group : top->findChildren<QGroupBox *>())
            texts.append({group->font(), group->title()});
        for (const QComboBox *list : top->findChildren<QComboBox *>()) {
            for (int item = 0; item < list->count(); ++item)
                texts.append({list->font(), list->itemText(item)});
        }
        for (const QAbstractSpinBox *spin : top->findChildren<QAbstractSpinBox *>())
            texts.append({spin->font(), spin->text()});
    };
    for (int year : {2009, 2018, 2024}) {
        chooseYear(year);
        window->Model()->Fill(Column::Wage, 0, 11, QStringLiteral("15000"));
        window->Model()->Fill(Column::Insurance, 0, 11, QStringLiteral("2000"));
        Type(window.get(), "EditBonus", QStringLiteral("36000.01"));
        typeInto(3, Column::Insurance, QStringLiteral("x"));
        grid()->setCurrentIndex(model()->index(11, Column::Wage));
        collect(window.get());
        for (const std::vector<std::string> &row : window->Model()->TableTexts()) {
            for (const std::string &cell : row)
                texts.append({grid()->font(), QString::fromStdString(cell)});
        }
        for (const QString &line :
             Child<QPlainTextEdit>(window.get(), "EditWorking")->toPlainText().split('\n'))
            texts.append({grid()->font(), line});
        texts.append({window->font(), window->windowTitle()});
        if (year >= 2019) {
            TaxYearDeductionDialog helper(year, QStringLiteral("."), window.get());
            Child<QCheckBox>(&helper, "ChkLoan")->setChecked(true);
            Choice(&helper, "CmbRent")->setCurrentIndex(1);
            collect(&helper);
            texts.append({helper.font(), helper.windowTitle()});
        }
    }
    for (const auto &[font, text] : std::as_const(texts)) {
        const QString missing = NotInBuiltInFace(font, text);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
}

void TestTaxYearWindow::sameTextsAsTheCommandLine_data()
{
    QTest::addColumn<QStringList>("args"); // after "year YEAR"; --wage etc. as lists of twelve
    QTest::addColumn<int>("year");
    // The amounts of `first` months, then of the rest: a list of twelve.
    const auto months = [](int first, const QString &before, const QString &after) {
        QStringList list;
        for (int month = 1; month <= 12; ++month)
            list << (month <= first ? before : after);
        return list.join(QLatin1Char(','));
    };
    const QString wages = months(12, QStringLiteral("15000"), QString());
    QTest::newRow("2024, bonus in December")
            << QStringList{"--wage",  wages,   "--insurance",   months(12, "2000", {}),
                           "--bonus", "36000", "--bonus-month", "12"}
            << 2024;
    // A rise in July; March without pay, April without employment.
    const QString risen = QStringList{"20000", "20000", "0",     "",      "20000", "20000",
                                      "40000", "40000", "40000", "40000", "40000", "40000"}
                                  .join(QLatin1Char(','));
    QTest::newRow("2024, combined, a month without pay and one not employed")
            << QStringList{"--wage",         risen,     "--special",     months(12, "3000", {}),
                           "--bonus",        "150000",  "--bonus-month", "6",
                           "--bonus-method", "combined"}
            << 2024;
    QTest::newRow("2009, foreign, hired in February") << QStringList{"--wage",
                                                                     months(1, {}, "6000"),
                                                                     "--insurance",
                                                                     months(1, {}, "800"),
                                                                     "--foreign",
                                                                     "--bonus",
                                                                     "20000",
                                                                     "--bonus-month",
                                                                     "2"}
                                                      << 2009;
    QTest::newRow("2018, the deduction changes in October")
            << QStringList{"--wage", wages, "--bonus", "54000.01", "--bonus-month", "12"} << 2018;
}

void TestTaxYearWindow::sameTextsAsTheCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, year);
    const cli::Run run = cli::Start(QStringList{"year", QString::number(year), "--json"} + args);
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();

    // The same year typed into the window: each list pasted as a column.
    chooseYear(year);
    const QStringList columns{"--wage", "--insurance", "--special", "--other"};
    for (qsizetype i = 0; i + 1 < args.size(); ++i) {
        const qsizetype column = columns.indexOf(args[i]);
        if (column < 0)
            continue;
        QApplication::clipboard()->setText(args[i + 1].split(QLatin1Char(',')).join('\n') + '\n');
        grid()->setCurrentIndex(model()->index(0, int(column)));
        Click(window.get(), "BtnPaste");
    }
    if (args.contains(QStringLiteral("--foreign")))
        Choice(window.get(), "CmbKind")->setCurrentIndex(1);
    if (args.contains(QStringLiteral("--bonus-method")))
        Choice(window.get(), "CmbBonusMethod")->setCurrentIndex(1);
    Choice(window.get(), "CmbBonusMonth")
            ->setCurrentIndex(args.at(args.indexOf(QStringLiteral("--bonus-month")) + 1).toInt()
                              - 1);
    Type(window.get(), "EditBonus", args.at(args.indexOf(QStringLiteral("--bonus")) + 1));

    const QJsonArray months = json.value(QStringLiteral("months")).toArray();
    QCOMPARE(months.size(), 12);
    for (int month = 0; month < 12; ++month) {
        const QJsonObject shown = months.at(month).toObject();
        QStringList texts;
        for (const char *key :
             {"taxable_income", "rate", "quick_deduction", "withheld", "after_tax"})
            texts << shown.value(QLatin1String(key)).toString();
        QCOMPARE(Figures(model(), month), texts);
    }
    const QJsonObject bonus = json.value(QStringLiteral("bonus")).toObject();
    QCOMPARE(Label(window.get(), "TxtBonusTax")->text(),
             bonus.value(QStringLiteral("tax")).toString());
    QCOMPARE(Label(window.get(), "TxtTotalTax")->text(),
             json.value(QStringLiteral("total_tax")).toString());
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             json.value(QStringLiteral("message")).toString());
    if (bonus.contains(QStringLiteral("tax_combined"))) {
        QVERIFY(Label(window.get(), "TxtBonusCombined")
                        ->text()
                        .startsWith(bonus.value(QStringLiteral("year_tax_combined")).toString()));
        QVERIFY(Label(window.get(), "TxtBonusSeparate")
                        ->text()
                        .startsWith(bonus.value(QStringLiteral("year_tax_separate")).toString()));
    }
}

QTEST_MAIN(TestTaxYearWindow)
#include "tst_taxyearwindow.moc"
