// The tax year window for a year begun elsewhere: the totals carried from
// before (上月累计) typed into their dialog, the months after them withholding
// what the command line withholds on the same totals, each change undone and
// done again, saved and opened again (by the command line too), a total
// refused shown red with the year's message, the months inside them without
// figures, and nothing carried where the year takes none, though what was
// typed is kept.

#include "PanelFixture.h"
#include "cli/CliRun.h"
#include "core/taxyear/TaxYear.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

using namespace fixture;

namespace {

using Column = TaxYearModel::Column;

/// The dialog's fields, in the order of YearField::CarriedIncome on.
constexpr const char *Fields[] = {
        "EditCarriedIncome", "EditCarriedDeduction", "EditCarriedInsurance", "EditCarriedSpecial",
        "EditCarriedOther",  "EditCarriedWithheld",  "EditCarriedExempt"};
/// The command line's options of the same totals.
constexpr const char *Options[]
        = {"--carried-income", "--carried-deduction", "--carried-insurance", "--carried-special",
           "--carried-other",  "--carried-withheld",  "--carried-exempt"};

/// The texts a month's row shows, from the taxable income to the after-tax pay.
QStringList Figures(const QAbstractItemModel *model, int month)
{
    QStringList texts;
    for (int column = Column::Taxable; column <= Column::AfterTax; ++column)
        texts << model->index(month, column).data().toString();
    return texts;
}

QStringList Figures(const QJsonObject &month)
{
    QStringList texts;
    for (const char *key : {"taxable_income", "rate", "quick_deduction", "withheld", "after_tax"})
        texts << month.value(QLatin1String(key)).toString();
    return texts;
}

/// A column of twelve: `before` for the months to `through`, `after` for the rest.
QStringList Column12(int through, const QString &after, const QString &before = QString())
{
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << (month <= through ? before : after);
    return months;
}

bool IsRed(const QLineEdit *edit)
{
    return edit->palette().color(QPalette::Text) == QColor(Qt::red);
}

QString Core(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestCarriedTotals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameAsTheCommandLine_data();
    void sameAsTheCommandLine();
    void eachChangeUndoneAndRedone();
    void totalRefusedShownRed();
    void monthsInsideThemShowNoFigures();
    void takenOnlyWhereTheYearOffersThem_data();
    void takenOnlyWhereTheYearOffersThem();
    void exemptIncomeBesideTheAllowances();
    void savedAndOpenedAgain();
    void fileOfAYearWithoutThem();
    void fitsALaptopScreen();

private:
    QAbstractItemModel *model() const { return window->Model(); }
    QTableView *grid() const { return Child<QTableView>(window.get(), "GridYear"); }
    QDialog *dialog() const { return Child<QDialog>(window.get(), "DlgCarried"); }
    void chooseYear(int year);
    /// Opens the dialog from its button, as a person does.
    void openDialog();
    void closeDialog();
    /// In the dialog: the month chosen (0: none) and the totals typed, field by field.
    void carry(int through, const QStringList &totals);
    /// `texts` (twelve) pasted into `column` from January.
    void pasteColumn(int column, const QStringList &texts);
    /// A year begun in April: the totals to March, 20000 and 2000 a month after.
    void beginInApril();
    /// Every month and total the window shows is the core's for its input.
    void showsTheCoresYear();

    std::unique_ptr<TaxYearWindow> window;
    QTemporaryDir folder;
    bool dialogAnswered = false;
};

void TestCarriedTotals::init()
{
    QVERIFY(folder.isValid());
    window = std::make_unique<TaxYearWindow>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
    dialogAnswered = false;
}

void TestCarriedTotals::cleanup()
{
    window.reset();
}

void TestCarriedTotals::chooseYear(int year)
{
    Choice(window.get(), "CmbYear")->setCurrentText(QStringLiteral("%1年").arg(year));
    QCOMPARE(window->Model()->Input().year, year);
}

void TestCarriedTotals::openDialog()
{
    QVERIFY(Button(window.get(), "BtnCarried")->isEnabled());
    Click(window.get(), "BtnCarried");
    QVERIFY(dialog()->isVisible());
    QVERIFY(dialog()->isModal());
    // The offscreen platform activates no window of itself.
    QVERIFY(QTest::qWaitForWindowExposed(dialog()));
    dialog()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), dialog());
}

void TestCarriedTotals::closeDialog()
{
    Click(window.get(), "BtnCarriedClose");
    QVERIFY(!dialog()->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestCarriedTotals::carry(int through, const QStringList &totals)
{
    Choice(window.get(), "CmbCarriedThrough")->setCurrentIndex(through);
    for (qsizetype k = 0; k < totals.size(); ++k) {
        if (!totals[k].isEmpty())
            Type(window.get(), Fields[k], totals[k]);
    }
}

void TestCarriedTotals::pasteColumn(int column, const QStringList &texts)
{
    QApplication::clipboard()->setText(texts.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    grid()->setCurrentIndex(model()->index(0, column));
    Click(window.get(), "BtnPaste");
}

void TestCarriedTotals::beginInApril()
{
    chooseYear(2024);
    openDialog();
    carry(3, {"60000", "15000", "6000", "", "", "1170"});
    closeDialog();
    pasteColumn(Column::Wage, Column12(3, QStringLiteral("20000")));
    pasteColumn(Column::Insurance, Column12(3, QStringLiteral("2000")));
}

void TestCarriedTotals::showsTheCoresYear()
{
    const qinghe::TaxYearResult fresh = qinghe::CalculateTaxYear(window->Model()->Input());
    for (int month = 0; month < 12; ++month) {
        const qinghe::YearMonthResult &m = fresh.months[std::size_t(month)];
        QCOMPARE(Figures(model(), month),
                 (QStringList{Core(m.taxableIncome), Core(m.rate), Core(m.quickDeduction),
                              Core(m.withheld), Core(m.afterTax)}));
    }
    QCOMPARE(Label(window.get(), "TxtTotalTax")->text(), Core(fresh.totalTaxText));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), Core(fresh.message.Chinese()));
}

void TestCarriedTotals::sameAsTheCommandLine_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("through");
    QTest::addColumn<QStringList>("totals");  // in the dialog's order
    QTest::addColumn<QStringList>("columns"); // wage, insurance, special, other: the months after
    QTest::addColumn<QStringList>("more");    // the command line's other options

    QTest::newRow("2024, to March")
            << 2024 << 3 << QStringList{"60000", "15000", "6000", "", "", "1170"}
            << QStringList{"20000", "2000"} << QStringList{};
    // The 60000 rule counts its deduction over the months carried.
    QTest::newRow("2024, to June, the 60000 rule")
            << 2024 << 6 << QStringList{"30000", "60000", "3000", "6000"}
            << QStringList{"15000", "1500", "1000"} << QStringList{"--low-income-last-year"};
    // A bonus taxed with the income after them.
    QTest::newRow("2025, to May, a bonus with the income in August")
            << 2025 << 5 << QStringList{"100000", "25000", "10000", "", "500", "4530"}
            << QStringList{"25000"}
            << QStringList{"--bonus", "60000", "--bonus-month", "8", "--bonus-method", "combined"};
}

void TestCarriedTotals::sameAsTheCommandLine()
{
    QFETCH(int, year);
    QFETCH(int, through);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, more);
    QStringList args{"year", QString::number(year), "--json", "--carried-through",
                     QString::number(through)};
    for (qsizetype k = 0; k < totals.size(); ++k) {
        if (!totals[k].isEmpty())
            args << QString::fromLatin1(Options[k]) << totals[k];
    }
    const char *columnOptions[] = {"--wage", "--insurance", "--special", "--other"};
    for (qsizetype c = 0; c < columns.size(); ++c)
        args << QString::fromLatin1(columnOptions[c])
             << Column12(through, columns[c]).join(QLatin1Char(','));
    const cli::Run run = cli::Start(args + more);
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();

    // The same year in the window: the totals in their dialog, the months pasted.
    chooseYear(year);
    if (more.contains(QStringLiteral("--low-income-last-year")))
        Child<QCheckBox>(window.get(), "ChkLowIncome")->setChecked(true);
    openDialog();
    carry(through, totals);
    QCOMPARE(Label(window.get(), "TxtCarriedInfo")->text(), QString());
    closeDialog();
    for (qsizetype c = 0; c < columns.size(); ++c)
        pasteColumn(int(c), Column12(through, columns[c]));
    if (const qsizetype at = more.indexOf(QStringLiteral("--bonus")); at >= 0) {
        Choice(window.get(), "CmbBonusMonth")->setCurrentIndex(more.at(at + 3).toInt() - 1);
        Choice(window.get(), "CmbBonusMethod")->setCurrentIndex(1);
        Type(window.get(), "EditBonus", more.at(at + 1));
    }

    const QJsonArray months = json.value(QStringLiteral("months")).toArray();
    QCOMPARE(months.size(), 12);
    for (int month = 0; month < 12; ++month)
        QCOMPARE(Figures(model(), month), Figures(months.at(month).toObject()));
    QCOMPARE(Label(window.get(), "TxtTotalTax")->text(),
             json.value(QStringLiteral("total_tax")).toString());
    QCOMPARE(Label(window.get(), "TxtAfterTax")->text(),
             json.value(QStringLiteral("total_after_tax")).toString());
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             json.value(QStringLiteral("message")).toString());
    QCOMPARE(Label(window.get(), "TxtCarried")->text(), QStringLiteral("截至%1月").arg(through));
    // The first month here starts from them.
    grid()->setCurrentIndex(model()->index(through, Column::Wage));
    QVERIFY(Child<QPlainTextEdit>(window.get(), "EditWorking")
                    ->toPlainText()
                    .startsWith(QStringLiteral("上月累计（截至%1月）：").arg(through)));
}

void TestCarriedTotals::eachChangeUndoneAndRedone()
{
    chooseYear(2024);
    pasteColumn(Column::Wage, Column12(3, QStringLiteral("20000")));
    const QString alone = model()->index(3, Column::Withheld).data().toString();
    QUndoStack *edits = window->Edits();
    const int start = edits->index();
    openDialog();
    // The month: one edit; each field typed key by key: one edit until it is left.
    Choice(window.get(), "CmbCarriedThrough")->setCurrentIndex(3);
    Type(window.get(), "EditCarriedIncome", QStringLiteral("60000"));
    Type(window.get(), "EditCarriedDeduction", QStringLiteral("15000"));
    QCOMPARE(edits->index(), start + 3);
    QCOMPARE(edits->undoText(), QStringLiteral("输入上月累计数"));
    closeDialog();
    const QString carried = model()->index(3, Column::Withheld).data().toString();
    QVERIFY(carried != alone);
    QCOMPARE(carried, QStringLiteral("3480.00")); // (80000 − 20000) × 10% − 2520, none withheld

    Click(window.get(), "BtnUndo");
    QCOMPARE(Text(window.get(), "EditCarriedDeduction"), QString());
    QCOMPARE(Text(window.get(), "EditCarriedIncome"), QStringLiteral("60000"));
    Click(window.get(), "BtnUndo");
    QCOMPARE(Text(window.get(), "EditCarriedIncome"), QString());
    QCOMPARE(window->Model()->Input().carriedThrough, 3);
    Click(window.get(), "BtnUndo");
    QCOMPARE(Choice(window.get(), "CmbCarriedThrough")->currentIndex(), 0);
    QCOMPARE(window->Model()->Input().carriedThrough, 0);
    QCOMPARE(model()->index(3, Column::Withheld).data().toString(), alone);
    QVERIFY(!Edit(window.get(), "EditCarriedIncome")->isEnabled());
    QCOMPARE(edits->index(), start);

    for (int k = 0; k < 3; ++k)
        Click(window.get(), "BtnRedo");
    QCOMPARE(Choice(window.get(), "CmbCarriedThrough")->currentIndex(), 3);
    QCOMPARE(Text(window.get(), "EditCarriedIncome"), QStringLiteral("60000"));
    QCOMPARE(Text(window.get(), "EditCarriedDeduction"), QStringLiteral("15000"));
    QCOMPARE(model()->index(3, Column::Withheld).data().toString(), carried);
    showsTheCoresYear();
}

void TestCarriedTotals::totalRefusedShownRed()
{
    beginInApril();
    openDialog();
    QLineEdit *deduction = Edit(window.get(), "EditCarriedDeduction");
    QVERIFY(!IsRed(deduction));
    // Not whole months' deductions: red, the year's message as its tooltip,
    // said under the totals and in the window's red line; no month calculated.
    Type(window.get(), "EditCarriedDeduction", QStringLiteral("12000"));
    const QString message = QStringLiteral("上月累计减除费用应为每月减除费用5000.00的整数倍");
    QVERIFY(IsRed(deduction));
    QCOMPARE(deduction->toolTip(), message);
    QCOMPARE(Label(window.get(), "TxtCarriedInfo")->text(), message);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), message);
    QCOMPARE(Label(window.get(), "TxtCarried")->toolTip(), message);
    QCOMPARE(model()->index(3, Column::Withheld).data().toString(), QString());
    QCOMPARE(Label(window.get(), "TxtTotalTax")->text(), QString());
    showsTheCoresYear();
    // A text that is no amount, the same way.
    Type(window.get(), "EditCarriedIncome", QStringLiteral("6万"));
    QLineEdit *income = Edit(window.get(), "EditCarriedIncome");
    QVERIFY(IsRed(income));
    QCOMPARE(income->toolTip(), QStringLiteral("无效的金额，请重新输入"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QStringLiteral("无效的金额，请重新输入"));
    // Put right, as usual again.
    Type(window.get(), "EditCarriedIncome", QStringLiteral("60000"));
    Type(window.get(), "EditCarriedDeduction", QStringLiteral("15000"));
    QVERIFY(!IsRed(income));
    QVERIFY(!IsRed(deduction));
    QCOMPARE(deduction->toolTip(), QString());
    QCOMPARE(Label(window.get(), "TxtCarriedInfo")->text(), QString());
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    QCOMPARE(model()->index(3, Column::Withheld).data().toString(), QStringLiteral("1510.00"));
    closeDialog();
}

void TestCarriedTotals::monthsInsideThemShowNoFigures()
{
    beginInApril();
    auto *working = Child<QPlainTextEdit>(window.get(), "EditWorking");
    for (int month = 0; month < 3; ++month) {
        QCOMPARE(Figures(model(), month), QStringList(5));
        QVERIFY(!model()->index(month, Column::Wage).data(Qt::BackgroundRole).isNull());
        QCOMPARE(model()->index(month, Column::Withheld).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("已计入上月累计数"));
        grid()->setCurrentIndex(model()->index(month, Column::Wage));
        QCOMPARE(working->toPlainText(), QStringLiteral("已计入上月累计数"));
    }
    QVERIFY(model()->index(3, Column::Wage).data(Qt::BackgroundRole).isNull());
    // The year's totals count them as a row: 60000 + 9 × 20000.
    QCOMPARE(model()->index(TaxYearModel::TotalsRow, Column::Wage).data().toString(),
             QStringLiteral("240000.00"));

    // A month inside them typed again: refused as any cell is, and said.
    grid()->setCurrentIndex(model()->index(1, Column::Wage));
    QTest::keyClicks(grid(), QStringLiteral("2"));
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor != grid());
    QTest::keyClicks(editor, QStringLiteral("0000"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(model()->index(1, Column::Wage).data().toString(), QStringLiteral("20000"));
    const QString message = QStringLiteral("上月累计数已包括2月，本月不再填写");
    QVERIFY(IsRed(model(), 1, Column::Wage));
    QCOMPARE(model()->index(1, Column::Wage).data(Qt::ToolTipRole).toString(), message);
    QCOMPARE(model()->index(1, Column::Message).data().toString(), message);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), message);
    QCOMPARE(Label(window.get(), "TxtCarried")->toolTip(), QStringLiteral("2月：") + message);
    showsTheCoresYear();
}

void TestCarriedTotals::takenOnlyWhereTheYearOffersThem_data()
{
    QTest::addColumn<bool>("nonResident"); // else 2018
    QTest::newRow("2018, each month on its own") << false;
    QTest::newRow("2024, a non-resident") << true;
}

void TestCarriedTotals::takenOnlyWhereTheYearOffersThem()
{
    QFETCH(bool, nonResident);
    beginInApril();
    const std::vector<std::vector<std::string>> begun = window->Model()->TableTexts();
    if (nonResident)
        Choice(window.get(), "CmbResidence")->setCurrentIndex(1);
    else
        chooseYear(2018);
    // Nothing carried is taken, nor can be typed; what was typed is kept.
    QVERIFY(!Button(window.get(), "BtnCarried")->isEnabled());
    QCOMPARE(Label(window.get(), "TxtCarried")->text(), QString());
    QCOMPARE(window->Model()->Input().carriedThrough, 0);
    for (const std::string &text : window->Model()->Input().carried)
        QCOMPARE(Core(text), QString());
    QVERIFY(!Choice(window.get(), "CmbCarriedThrough")->isEnabled());
    QCOMPARE(Choice(window.get(), "CmbCarriedThrough")->currentIndex(), 3);
    QVERIFY(!Edit(window.get(), "EditCarriedIncome")->isEnabled());
    QCOMPARE(Text(window.get(), "EditCarriedIncome"), QStringLiteral("60000"));
    QCOMPARE(Text(window.get(), "EditCarriedWithheld"), QStringLiteral("1170"));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
    showsTheCoresYear();
    // April withholds on its own.
    QVERIFY(model()->index(3, Column::Withheld).data().toString() != QStringLiteral("1510.00"));
    // Saved, a non-resident's year keeps them as typed; 2018's has no place for them.
    const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".csv");
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnSave");
    QVERIFY(dialogAnswered);
    QCOMPARE(ReadBytes(path).contains("\r\n上月累计,截至月份,3月,上月累计收入,60000,"),
             nonResident);

    // Offered again, taken again.
    if (nonResident)
        Choice(window.get(), "CmbResidence")->setCurrentIndex(0);
    else
        chooseYear(2024);
    QVERIFY(Button(window.get(), "BtnCarried")->isEnabled());
    QCOMPARE(window->Model()->Input().carriedThrough, 3);
    QCOMPARE(window->Model()->TableTexts(), begun);
    QCOMPARE(model()->index(3, Column::Withheld).data().toString(), QStringLiteral("1510.00"));
}

void TestCarriedTotals::exemptIncomeBesideTheAllowances()
{
    chooseYear(2024);
    openDialog();
    // No month chosen: nothing to type.
    for (const char *field : Fields)
        QVERIFY2(!Edit(window.get(), field)->isEnabled(), field);
    Choice(window.get(), "CmbCarriedThrough")->setCurrentIndex(2);
    for (const char *field : Fields)
        QCOMPARE(Edit(window.get(), field)->isEnabled(), qstrcmp(field, "EditCarriedExempt") != 0);
    closeDialog();
    // The tax-free income only beside a foreigner's allowances.
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
    QVERIFY(Edit(window.get(), "EditCarriedExempt")->isEnabled());
    openDialog();
    carry(2, {"30000", "10000", "", "", "", "", "4000"});
    closeDialog();
    QCOMPARE(Core(window->Model()->Input().carried[6]), QStringLiteral("4000"));
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(false);
    QVERIFY(!Edit(window.get(), "EditCarriedExempt")->isEnabled());
    QCOMPARE(Text(window.get(), "EditCarriedExempt"), QStringLiteral("4000"));
    QCOMPARE(Core(window->Model()->Input().carried[6]), QString());
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), QString());
}

void TestCarriedTotals::savedAndOpenedAgain()
{
    beginInApril();
    const std::vector<std::vector<std::string>> before = window->Model()->TableTexts();
    const QString path = folder.filePath(QStringLiteral("begun.csv"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnSave");
    QVERIFY(dialogAnswered);
    const QByteArray bytes = ReadBytes(path);
    QVERIFY2(bytes.contains("\r\n上月累计,截至月份,3月,上月累计收入,60000,上月累计减除费用,15000,"
                            "上月累计专项扣除,6000,上月累计专项附加扣除,,上月累计其他扣除,,"
                            "上月累计已预扣预缴税额,1170,上月累计免税收入,\r\n"),
             bytes.constData());

    // Opened in a window of its own: the same totals, the same year.
    TaxYearWindow again;
    again.SetDecimalSeparator(QStringLiteral("."));
    again.OpenFile(path);
    QCOMPARE(Label(&again, "TxtInfo")->text(), QString());
    QCOMPARE(Choice(&again, "CmbCarriedThrough")->currentIndex(), 3);
    QCOMPARE(Text(&again, "EditCarriedIncome"), QStringLiteral("60000"));
    QCOMPARE(Text(&again, "EditCarriedWithheld"), QStringLiteral("1170"));
    QCOMPARE(again.Model()->TableTexts(), before);
    QVERIFY(again.Edits()->isClean());

    // And by the command line.
    const cli::Run run = cli::Start({"year", "--file", path, "--json"});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value(QStringLiteral("carried")).toObject().value(QStringLiteral("through")),
             QJsonValue(3));
    const QJsonArray months = json.value(QStringLiteral("months")).toArray();
    for (int month = 0; month < 12; ++month)
        QCOMPARE(Figures(model(), month), Figures(months.at(month).toObject()));
    QCOMPARE(json.value(QStringLiteral("total_tax")).toString(),
             Label(window.get(), "TxtTotalTax")->text());

    // Undone, the window holds what it held before the file.
    again.Edits()->undo();
    QCOMPARE(again.Model()->Input().carriedThrough, 0);
    QCOMPARE(Text(&again, "EditCarriedIncome"), QString());
}

void TestCarriedTotals::fileOfAYearWithoutThem()
{
    // 2018 withheld each month on its own: the row is set aside, and said,
    // by the window and by the command line alike.
    const QString path = folder.filePath(QStringLiteral("2018.csv"));
    QVERIFY(WriteBytes(path, "年度,2018\n1月,8000\n上月累计,截至月份,3月,上月累计收入,30000\n"));
    const QString said
            = QStringLiteral("2019年之前各月分别计税，没有上月累计数，第3行的上月累计数未读取");
    window->OpenFile(path);
    QCOMPARE(window->Model()->Input().year, 2018);
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             QStringLiteral("文件“2018.csv”已打开，但%1。").arg(said));
    QCOMPARE(Text(window.get(), "EditCarriedIncome"), QString());
    QCOMPARE(window->Model()->Input().carriedThrough, 0);
    const cli::Run run = cli::Start({"year", "--file", path});
    QCOMPARE(run.status, 0);
    QVERIFY2(QString::fromUtf8(run.err).contains(said), run.err.constData());
}

void TestCarriedTotals::fitsALaptopScreen()
{
    // The window keeps its size: the totals are behind one button, beside
    // the allowances, in the room their row leaves.
    chooseYear(2024);
    openDialog();
    carry(3, {"60000", "15000", "6000", "", "", "1170"});
    closeDialog();
    QWidget *choices = Child<QWidget>(window.get(), "PaneYearChoices");
    QWidget *carried = Label(window.get(), "TxtCarried");
    QVERIFY(carried->geometry().right() < choices->width());
    QVERIFY2(window->minimumSizeHint().width() <= window->width(),
             qPrintable(QString::number(window->minimumSizeHint().width())));
    // A laptop's 1366 × 768, less a panel, in the logical pixels of any scale.
    const QSize laptop(1366, 768 - 40);
    QVERIFY(window->minimumSizeHint().width() <= laptop.width());
    QVERIFY(window->minimumSizeHint().height() <= laptop.height());
    QVERIFY2(dialog()->sizeHint().width() <= laptop.width() / 2,
             qPrintable(QString::number(dialog()->sizeHint().width())));
    QVERIFY2(dialog()->sizeHint().height() <= laptop.height() / 2,
             qPrintable(QString::number(dialog()->sizeHint().height())));
}

QTEST_MAIN(TestCarriedTotals)
#include "tst_carriedtotals.moc"
