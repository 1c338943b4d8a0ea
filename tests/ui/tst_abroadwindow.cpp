// The tax year window for people from abroad: the residence chosen or found
// from the days in China, a non-resident's year month by month, a
// foreigner's tax-free allowances in the years they are chosen, each saved,
// opened, undone and done again. What the window shows is what the core's
// calculation of the same year gives.

#include "PanelFixture.h"
#include "cli/CliRun.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"
#include "taxyear/PaymentsModel.h"
#include "taxyear/ResidenceDialog.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <memory>

using namespace fixture;

namespace {

using Column = TaxYearModel::Column;

QString Core(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestAbroadWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nonResidentYearMonthByMonth();
    void allowancesInTheirYears_data();
    void allowancesInTheirYears();
    void allowancesTakenInTheMonthsEmployed();
    void saveAndOpenKeepResidenceAndAllowances();
    void fileWithoutThemIsAResidents();
    void residenceUndoneAndRedone();
    void daysInChinaGiveTheResidence_data();
    void daysInChinaGiveTheResidence();
    void tripsAddedAndRemoved();

private:
    QAbstractItemModel *model() const { return window->Model(); }
    void chooseYear(int year);
    /// The wage and insurance of every month.
    void fillYear(const QString &wage, const QString &insurance);
    /// Every month and total the window shows is the core's for its input.
    void showsTheCoresYear();

    std::unique_ptr<TaxYearWindow> window;
    QTemporaryDir folder;
    bool dialogAnswered = false;
};

void TestAbroadWindow::init()
{
    QVERIFY(folder.isValid());
    window = std::make_unique<TaxYearWindow>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
    dialogAnswered = false;
}

void TestAbroadWindow::cleanup()
{
    window.reset();
}

void TestAbroadWindow::chooseYear(int year)
{
    Choice(window.get(), "CmbYear")->setCurrentText(QStringLiteral("%1年").arg(year));
    QCOMPARE(window->Model()->Input().year, year);
}

void TestAbroadWindow::fillYear(const QString &wage, const QString &insurance)
{
    window->Model()->Fill(Column::Wage, 0, 11, wage);
    window->Model()->Fill(Column::Insurance, 0, 11, insurance);
}

void TestAbroadWindow::showsTheCoresYear()
{
    const qinghe::TaxYearResult fresh = qinghe::CalculateTaxYear(window->Model()->Input());
    for (int month = 0; month < 12; ++month) {
        const qinghe::YearMonthResult &m = fresh.months[std::size_t(month)];
        QCOMPARE(model()->index(month, Column::Taxable).data().toString(), Core(m.taxableIncome));
        QCOMPARE(model()->index(month, Column::Withheld).data().toString(), Core(m.withheld));
        QCOMPARE(model()->index(month, Column::AfterTax).data().toString(), Core(m.afterTax));
    }
    QCOMPARE(Label(window.get(), "TxtTotalTax")->text(), Core(fresh.totalTaxText));
    QCOMPARE(Label(window.get(), "TxtBonusTax")->text(), Core(fresh.bonus.taxText));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(), Core(fresh.message.Chinese()));
}

void TestAbroadWindow::nonResidentYearMonthByMonth()
{
    chooseYear(2024);
    QCOMPARE(Choice(window.get(), "CmbKind")->isEnabled(), false);
    QComboBox *residence = Choice(window.get(), "CmbResidence");
    QVERIFY(residence->isEnabled());
    residence->setCurrentIndex(1);
    QCOMPARE(residence->currentText(), QStringLiteral("非居民个人"));
    fillYear(QStringLiteral("30000"), QStringLiteral("5500"));
    Type(window.get(), "EditBonus", QStringLiteral("60000"));

    QCOMPARE(window->Model()->Input().residence, qinghe::Residence::NonResident);
    // (30000 − 5000) × 20% − 1410, each month alike: no insurance taken.
    for (int month = 0; month < 12; ++month)
        QCOMPARE(model()->index(month, Column::Withheld).data().toString(),
                 QStringLiteral("3590.00"));
    showsTheCoresYear();
    // The bonus by its sixth: 10000 × 10% − 210, six times.
    QCOMPARE(Label(window.get(), "TxtBonusTax")->text(), QStringLiteral("4740.00"));
    // Taxed one way, which the choice says.
    QComboBox *method = Choice(window.get(), "CmbBonusMethod");
    QVERIFY(!method->isEnabled());
    QCOMPARE(method->currentText(), QStringLiteral("按6个月分摊计税（非居民个人）"));
    // What only residents take is not offered.
    QTableView *grid = Child<QTableView>(window.get(), "GridYear");
    QVERIFY(grid->isColumnHidden(Column::Special));
    QVERIFY(grid->isColumnHidden(Column::Other));
    QVERIFY(!Button(window.get(), "BtnHelper")->isEnabled());
    QVERIFY(!Child<QCheckBox>(window.get(), "ChkFirstJob")->isEnabled());
    QVERIFY(!Child<QCheckBox>(window.get(), "ChkLowIncome")->isEnabled());
    // A month on its own: its captions are not the cumulative ones.
    const auto caption
            = [this](int column) { return model()->headerData(column, Qt::Horizontal).toString(); };
    QCOMPARE(caption(Column::Taxable), QStringLiteral("应纳税所得额"));
    QCOMPARE(caption(Column::Withheld), QStringLiteral("应纳税额"));
    // No settlement: the core's refusal.
    QCOMPARE(Label(window.get(), "TxtSettleInfo")->text(),
             Core(qinghe::NonResidentSettlementRefusal().Chinese()));
    // Its payments withheld in full as a non-resident's: (10000 − 20%) × 10% − 210.
    qinghe::SettlementFields fields;
    fields.payments = {{qinghe::PaymentKind::Labour, "10000", 3}};
    window->Settlement()->SetFields(fields);
    const QAbstractItemModel *payments = window->Settlement()->Payments();
    QCOMPARE(payments->index(0, PaymentsModel::Tax).data().toString(), QStringLiteral("590.00"));
    QCOMPARE(payments->index(0, PaymentsModel::Tax).data().toString(),
             Core(qinghe::CalculatePayment(qinghe::PaymentKind::Labour, "10000", 2024, ".", {},
                                           qinghe::Residence::NonResident)
                          .tax));

    // A resident again: cumulative, the columns back, the two ways to choose from.
    residence->setCurrentIndex(0);
    QVERIFY(method->isEnabled());
    QCOMPARE(method->count(), 2);
    QCOMPARE(method->currentText(), QStringLiteral("单独计税"));
    QVERIFY(!grid->isColumnHidden(Column::Special));
    QVERIFY(Button(window.get(), "BtnHelper")->isEnabled());
    QCOMPARE(model()->index(0, Column::Withheld).data().toString(), QStringLiteral("585.00"));
    QCOMPARE(caption(Column::Taxable), QStringLiteral("累计应纳税所得额"));
    QCOMPARE(caption(Column::Withheld), QStringLiteral("本月应预扣税额"));
    showsTheCoresYear();

    // Before 2019 there is no such choice: the deduction kinds instead.
    residence->setCurrentIndex(1);
    chooseYear(2018);
    QVERIFY(!residence->isEnabled());
    QVERIFY(!Button(window.get(), "BtnResidence")->isEnabled());
    QVERIFY(Choice(window.get(), "CmbKind")->isEnabled());
    QCOMPARE(window->Model()->Input().residence, qinghe::Residence::Resident);
    showsTheCoresYear();
}

void TestAbroadWindow::allowancesInTheirYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("offered");
    QTest::newRow("2018: no choice yet") << 2018 << false;
    QTest::newRow("2019: the first year") << 2019 << true;
    QTest::newRow("2024") << 2024 << true;
    QTest::newRow("the window's last year")
            << TaxYearWindow::LastYear()
            << qinghe::AllowanceLawOf(TaxYearWindow::LastYear()).choice;
}

void TestAbroadWindow::allowancesInTheirYears()
{
    QFETCH(int, year);
    QFETCH(bool, offered);
    chooseYear(year);
    fillYear(QStringLiteral("30000"), QStringLiteral("5500"));
    auto *choice = Child<QCheckBox>(window.get(), "ChkAllowances");
    QCOMPARE(choice->isEnabled(), offered);
    choice->setChecked(true);
    QCOMPARE(Edit(window.get(), "EditHousingAllowance")->isEnabled(), offered);
    QCOMPARE(window->Model()->Input().taxFreeAllowances, offered);
    if (!offered) {
        showsTheCoresYear();
        return;
    }
    Type(window.get(), "EditHousingAllowance", QStringLiteral("3000"));
    Type(window.get(), "EditLanguageAllowance", QStringLiteral("1000"));
    Type(window.get(), "EditEducationAllowance", QStringLiteral("2000"));
    showsTheCoresYear();
    QCOMPARE(window->Model()->Result().totalAllowances, qinghe::Cents(12 * 600000));
    // Taken in place of the special additional deductions: the core refuses them.
    QVERIFY(!Button(window.get(), "BtnHelper")->isEnabled());
    window->Model()->Fill(Column::Special, 2, 2, QStringLiteral("1000"));
    QVERIFY(IsRed(model(), 2, Column::Special));
    QCOMPARE(Label(window.get(), "TxtInfo")->text(),
             Core(std::string(qinghe::AllowancesExcludeSpecial.Chinese())));
    showsTheCoresYear();
}

void TestAbroadWindow::allowancesTakenInTheMonthsEmployed()
{
    chooseYear(2024);
    window->Model()->Fill(Column::Wage, 0, 5, QStringLiteral("8000"));
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
    Type(window.get(), "EditHousingAllowance", QStringLiteral("3000"));
    // January to June; the months without a wage take none.
    QCOMPARE(window->Model()->Result().totalAllowances, qinghe::Cents(6 * 300000));
    window->Model()->Fill(Column::Wage, 6, 6, QStringLiteral("8000"));
    QCOMPARE(window->Model()->Result().totalAllowances, qinghe::Cents(7 * 300000));
    showsTheCoresYear();
    // More than a month's wage: refused, the field red.
    Type(window.get(), "EditHousingAllowance", QStringLiteral("9000"));
    QVERIFY(!window->Model()->Result().complete);
    QVERIFY(!Edit(window.get(), "EditHousingAllowance")->toolTip().isEmpty());
    showsTheCoresYear();
}

void TestAbroadWindow::saveAndOpenKeepResidenceAndAllowances()
{
    chooseYear(2024);
    fillYear(QStringLiteral("30000"), QStringLiteral("5500"));
    Choice(window.get(), "CmbResidence")->setCurrentIndex(1);
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
    Type(window.get(), "EditHousingAllowance", QStringLiteral("3000"));
    Type(window.get(), "EditEducationAllowance", QStringLiteral("1500"));
    const std::vector<std::vector<std::string>> before = window->Model()->TableTexts();

    const QString path = folder.filePath(QStringLiteral("abroad.csv"));
    AnswerFileDialog(this, path, &dialogAnswered);
    Click(window.get(), "BtnSave");
    QVERIFY(dialogAnswered);
    const QByteArray bytes = ReadBytes(path);
    QVERIFY2(bytes.contains(",居民身份,非居民个人,外籍个人选择享受免税补贴,是\r\n"),
             bytes.constData());
    QVERIFY2(bytes.contains("\r\n住房补贴,3000,语言训练费,,子女教育费,1500\r\n"),
             bytes.constData());

    Choice(window.get(), "CmbResidence")->setCurrentIndex(0);
    Type(window.get(), "EditHousingAllowance", QString());
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(false);
    QVERIFY(!Edit(window.get(), "EditEducationAllowance")->isEnabled());
    window->RecordEdit();
    window->OpenFile(path);
    QCOMPARE(Choice(window.get(), "CmbResidence")->currentIndex(), 1);
    QVERIFY(Child<QCheckBox>(window.get(), "ChkAllowances")->isChecked());
    QCOMPARE(Text(window.get(), "EditHousingAllowance"), QStringLiteral("3000"));
    QCOMPARE(Text(window.get(), "EditEducationAllowance"), QStringLiteral("1500"));
    QCOMPARE(window->Model()->TableTexts(), before);
    QVERIFY(window->Edits()->isClean());
    showsTheCoresYear();

    // (30000 − 3000 − 1500 − 5000) × 20% − 1410 each month, as the command
    // line reads the same file.
    QCOMPARE(model()->index(0, Column::Withheld).data().toString(), QStringLiteral("2690.00"));
    const cli::Run run = cli::Start({QStringLiteral("year"), QStringLiteral("--file"), path});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.contains("2690.00"), run.out.constData());
    QVERIFY(!run.out.contains("3590.00"));
}

void TestAbroadWindow::fileWithoutThemIsAResidents()
{
    chooseYear(2024);
    Choice(window.get(), "CmbResidence")->setCurrentIndex(1);
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
    window->RecordEdit();
    const QString path = folder.filePath(QStringLiteral("old.csv"));
    QVERIFY(WriteBytes(path, "年度,2024\n1月,30000,5500\n"));
    window->OpenFile(path);
    QCOMPARE(Choice(window.get(), "CmbResidence")->currentIndex(), 0);
    QVERIFY(!Child<QCheckBox>(window.get(), "ChkAllowances")->isChecked());
    QCOMPARE(window->Model()->Input().residence, qinghe::Residence::Resident);
    QCOMPARE(model()->index(0, Column::Withheld).data().toString(), QStringLiteral("585.00"));
}

void TestAbroadWindow::residenceUndoneAndRedone()
{
    chooseYear(2024);
    fillYear(QStringLiteral("30000"), QStringLiteral("5500"));
    window->RecordEdit();
    Choice(window.get(), "CmbResidence")->setCurrentIndex(1);
    window->RecordEdit();
    QCOMPARE(window->Edits()->undoText(), QStringLiteral("更改纳税人身份"));
    QCOMPARE(model()->index(0, Column::Withheld).data().toString(), QStringLiteral("3590.00"));

    Click(window.get(), "BtnUndo");
    QCOMPARE(Choice(window.get(), "CmbResidence")->currentIndex(), 0);
    QCOMPARE(window->Model()->Input().residence, qinghe::Residence::Resident);
    QCOMPARE(model()->index(0, Column::Withheld).data().toString(), QStringLiteral("585.00"));
    Click(window.get(), "BtnRedo");
    QCOMPARE(Choice(window.get(), "CmbResidence")->currentIndex(), 1);
    QCOMPARE(model()->index(0, Column::Withheld).data().toString(), QStringLiteral("3590.00"));

    // The allowances typed key by key are one edit.
    QLineEdit *housing = Edit(window.get(), "EditHousingAllowance");
    Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
    window->RecordEdit();
    housing->setFocus();
    for (const QChar key : QStringLiteral("2500")) {
        QTest::keyClicks(housing, QString(key));
        QCoreApplication::processEvents();
    }
    window->RecordEdit();
    Click(window.get(), "BtnUndo");
    QCOMPARE(housing->text(), QString());
    QVERIFY(Child<QCheckBox>(window.get(), "ChkAllowances")->isChecked());
    showsTheCoresYear();
}

void TestAbroadWindow::daysInChinaGiveTheResidence_data()
{
    QTest::addColumn<QDate>("exit");
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("residence");
    // From 2024-01-01: neither the day of entry nor the day of exit counts.
    QTest::newRow("182 days: non-resident") << QDate(2024, 7, 2) << QStringLiteral("182天") << 1;
    QTest::newRow("183 days: resident") << QDate(2024, 7, 3) << QStringLiteral("183天") << 0;
}

void TestAbroadWindow::daysInChinaGiveTheResidence()
{
    QFETCH(QDate, exit);
    QFETCH(QString, days);
    QFETCH(int, residence);
    chooseYear(2024);
    Choice(window.get(), "CmbResidence")->setCurrentIndex(1 - residence);
    QString verdict, rule;
    QTimer::singleShot(0, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        Child<QDateEdit>(modal, "EditEntry1")->setDate(QDate(2024, 1, 1));
        Child<QDateEdit>(modal, "EditExit1")->setDate(exit);
        QCOMPARE(Label(modal, "TxtDays")->text(), days);
        verdict = Label(modal, "TxtVerdict")->text();
        rule = Label(modal, "TxtRule")->text();
        Click(modal, "BtnOk");
        dialogAnswered = true;
    });
    Click(window.get(), "BtnResidence");
    QVERIFY(dialogAnswered);
    QCOMPARE(verdict, residence ? QStringLiteral("非居民个人") : QStringLiteral("居民个人"));
    QVERIFY2(rule.contains(QStringLiteral("183")), qPrintable(rule));
    QCOMPARE(Choice(window.get(), "CmbResidence")->currentIndex(), residence);
}

void TestAbroadWindow::tripsAddedAndRemoved()
{
    ResidenceDialog dialog(2024);
    const auto date = [&dialog](const char *name, const QDate &day) {
        Child<QDateEdit>(&dialog, name)->setDate(day);
    };
    const auto shows = [&dialog](const std::vector<qinghe::Trip> &trips) {
        const qinghe::ResidenceResult counted = qinghe::CountResidence(2024, trips);
        QVERIFY(counted.computed);
        QCOMPARE(Label(&dialog, "TxtDays")->text(), QStringLiteral("%1天").arg(counted.days));
        QCOMPARE(Label(&dialog, "TxtVerdict")->text(), Core(counted.verdict.Chinese()));
        QVERIFY(Button(&dialog, "BtnOk")->isEnabled());
    };
    date("EditEntry1", QDate(2024, 1, 10));
    date("EditExit1", QDate(2024, 4, 10));
    shows({{{2024, 1, 10}, {2024, 4, 10}}});
    QVERIFY(!Button(&dialog, "BtnRemoveTrip1")->isEnabled()); // the last one left stays

    Click(&dialog, "BtnAddTrip");
    QCOMPARE(dialog.TripCount(), 2);
    // Overlapping the first: the core's refusal, nothing to take.
    date("EditEntry2", QDate(2024, 3, 1));
    date("EditExit2", QDate(2024, 12, 31));
    QVERIFY(!dialog.Result().computed);
    QCOMPARE(Label(&dialog, "TxtRule")->text(), Core(dialog.Result().message.Chinese()));
    QVERIFY(!Button(&dialog, "BtnOk")->isEnabled());
    date("EditEntry2", QDate(2024, 5, 1));
    shows({{{2024, 1, 10}, {2024, 4, 10}}, {{2024, 5, 1}, {2024, 12, 31}}});

    Click(&dialog, "BtnRemoveTrip1");
    QCOMPARE(dialog.TripCount(), 1);
    QCOMPARE(Child<QDateEdit>(&dialog, "EditEntry1")->date(), QDate(2024, 5, 1));
    shows({{{2024, 5, 1}, {2024, 12, 31}}});
}

QTEST_MAIN(TestAbroadWindow)
#include "tst_abroadwindow.moc"
