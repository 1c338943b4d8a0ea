// Every window and dialog, opened as a person opens them on a 1366×768 screen
// (at 100 %, and at 200 % on a screen of twice the pixels), in each language
// the program has translations for: each fits the screen less a taskbar, each
// text fits its control, and none is in another language. Each row of the
// table is a language, a scale and a window walked through its states.

#include "LanguageRows.h"
#include "PanelFixture.h"
#include "ScreenFit.h"
#include "batch/BatchModel.h"
#include "batch/UFrmBatch.h"
#include "core/law/TaxLaw.h"
#include "core/payroll/Register.h"
#include "core/rules/IncomeTypes.h"
#include "panels/wage/UFrmBonusChart.h"
#include "shell/InterfaceLanguage.h"
#include "shell/UMainForm.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"
#include "widgets/ShownLanguage.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iterator>
#include <memory>

using namespace fixture;

namespace {

/// The languages the program has translations for, and Chinese, in which
/// it is written: the suffixes of the catalogues built into it.
QStringList Languages()
{
    QStringList languages{QStringLiteral("zh_CN")};
    static const QRegularExpression suffix(QStringLiteral("_([a-z]{2}(_[A-Z]{2})?)\\.qm$"));
    for (const QString &name : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files)) {
        const QString language = suffix.match(name).captured(1);
        if (!language.isEmpty() && !languages.contains(language))
            languages << language;
    }
    return languages;
}

bool SpeaksChinese(const QString &language)
{
    return language.startsWith(QLatin1String("zh"));
}

/// Lets the layouts follow what changed, as they do before a person sees it.
void Settle()
{
    // A layout whose lines wrap asks again for the room they need.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

/// What a walk saw: the faults of each window in each state, named.
class Walk
{
public:
    explicit Walk(bool chinese) : chinese_(chinese) { }

    /// Looks at `window` as it is now, then made as small as it goes (as a
    /// person may make it), then as it was.
    void Look(QWidget *window, const QString &state)
    {
        Settle();
        Note(fit::Faults(window, chinese_), state);
        // Qt's own file dialog is laid out by Qt at its smallest.
        if (qobject_cast<QFileDialog *>(window))
            return;
        const QSize size = window->size();
        window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
        Settle();
        window->resize(window->minimumSizeHint().expandedTo(window->minimumSize()));
        Settle();
        Note(fit::Faults(window, chinese_), state + QStringLiteral(", at its smallest"));
        window->resize(size);
        Settle();
    }

    /// Looks at the modal dialog `open` brings up, after `within` (when
    /// given) has worked in it; then closes it.
    void LookAtModal(const std::function<void()> &open, const QString &state,
                     const std::function<void(QWidget *)> &within = {})
    {
        bool looked = false;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (within)
                within(modal);
            Look(modal, state);
            looked = true;
            modal->close();
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        open();
        if (!looked)
            faults << state + QStringLiteral(": no dialog came up");
    }

    QStringList faults;

private:
    /// Each fault once, in the first state it was seen in.
    void Note(const QStringList &found, const QString &state)
    {
        for (const QString &fault : found) {
            if (!seen_.contains(fault)) {
                seen_ << fault;
                faults << state + QStringLiteral(": ") + fault;
            }
        }
    }

    bool chinese_;
    QSet<QString> seen_;
};

/// A window or dialog walked through, by its name.
struct Scene {
    const char *name;
    void (*walk)(Walk &);
    // Makes a tools window itself, not through the plug-in, whose loading
    // puts in the tools windows' texts: the scene puts them in.
    bool makesToolWindows;
};

// The main window on each income type's panel, empty, with figures and with
// an amount refused.
void MainWindow(Walk &walk)
{
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QComboBox *types = Choice(&window, "CmbType");
    for (int row = 0; row < types->count(); ++row) {
        types->setCurrentIndex(row);
        for (const QString &typed :
             {QString(), QStringLiteral("123456.78"), QStringLiteral("abc")}) {
            for (const char *name : {"EditIncome", "EditYear"}) {
                if (auto *edit
                    = window.CurrentFrame()->findChild<QLineEdit *>(QString::fromLatin1(name))) {
                    edit->setText(typed);
                    QTest::keyClick(edit, Qt::Key_Return);
                }
            }
            walk.Look(&window, QStringLiteral("panel %1, \"%2\" typed").arg(row).arg(typed));
        }
    }
}

void AboutBox(Walk &walk)
{
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    walk.LookAtModal([&window] { Child<QAction>(&window, "Menu_Help_About")->trigger(); },
                     QStringLiteral("About box"));
}

// The tools windows as the main window's menu opens them: each on the screen.
void ToolsFromTheMenu(Walk &walk)
{
    TFrmMain window;
    QVERIFY(ShowActive(&window));
    for (const char *item : {"Menu_Tool_BonusChart", "Menu_Tool_TaxYear", "Menu_Tool_Batch"}) {
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        Child<QAction>(&window, item)->trigger();
        int opened = 0;
        for (QWidget *tool : QApplication::topLevelWidgets()) {
            if (before.contains(tool) || !tool->isVisible())
                continue;
            ++opened;
            QVERIFY(QTest::qWaitForWindowExposed(tool));
            const QRect screen = tool->screen()->availableGeometry();
            if (!screen.contains(tool->frameGeometry()))
                walk.faults << QStringLiteral("%1: placed at %2,%3 %4×%5, off the screen")
                                       .arg(QString::fromLatin1(item))
                                       .arg(tool->frameGeometry().x())
                                       .arg(tool->frameGeometry().y())
                                       .arg(tool->frameGeometry().width())
                                       .arg(tool->frameGeometry().height());
            walk.Look(tool, QString::fromLatin1(item));
        }
        if (opened != 1)
            walk.faults << QStringLiteral("%1 opened %2 windows")
                                   .arg(QString::fromLatin1(item))
                                   .arg(opened);
    }
}

void BonusChart(Walk &walk)
{
    for (int table : {0, 1}) {
        TFrmBonusChart chart(nullptr, table == 1 ? std::optional<double>(37000.0) : std::nullopt);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        Choice(&chart, "CmbTable")->setCurrentIndex(table);
        walk.Look(&chart, QStringLiteral("bonus chart, table %1").arg(table));
    }
}

/// A tax year window on `year`, its months filled, a bonus, a month refused.
std::unique_ptr<TaxYearWindow> YearWindow(int year, bool nonResident)
{
    auto window = std::make_unique<TaxYearWindow>();
    window->SetDecimalSeparator(QStringLiteral("."));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    Choice(window.get(), "CmbYear")->setCurrentIndex(year - qinghe::FirstTaxYear);
    if (nonResident)
        Choice(window.get(), "CmbResidence")->setCurrentIndex(1);
    window->Model()->Fill(TaxYearModel::Wage, 0, 11, QStringLiteral("30000"));
    window->Model()->Fill(TaxYearModel::Insurance, 0, 11, QStringLiteral("3000"));
    window->Model()->Fill(TaxYearModel::Wage, 5, 5, QStringLiteral("30,000x"));
    Type(window.get(), "EditBonus", QStringLiteral("200000"));
    return window;
}

void LookAtYear(Walk &walk, TaxYearWindow *window, const QString &state)
{
    auto *grid = Child<QTableView>(window, "GridYear");
    auto *bonusMethod = Choice(window, "CmbBonusMethod");
    for (int method = 0; method < bonusMethod->count(); ++method) {
        bonusMethod->setCurrentIndex(method);
        for (int row : {0, 5, TaxYearModel::BonusRow, TaxYearModel::TotalsRow}) {
            grid->setCurrentIndex(grid->model()->index(row, TaxYearModel::Wage));
            walk.Look(window,
                      QStringLiteral("%1, bonus taxed %2, row %3").arg(state).arg(method).arg(row));
        }
    }
    Child<QTabWidget>(window, "TabsYear")->setCurrentIndex(1);
    if (Child<QWidget>(window, "PaneSettle")->isEnabled()) {
        window->Settlement()->AddPayment(qinghe::PaymentKind::Labour, QStringLiteral("5000"), 3);
        window->Settlement()->AddPayment(qinghe::PaymentKind::Author, QStringLiteral("3000"), 9);
        Type(window, "EditIllness", QStringLiteral("abc"));
    }
    walk.Look(window, state + QStringLiteral(", settlement"));
    Child<QTabWidget>(window, "TabsYear")->setCurrentIndex(0);
}

void TaxYearResident(Walk &walk)
{
    for (int year : {2009, 2018, 2019, 2024, qinghe::LastTaxYear()}) {
        auto window = YearWindow(year, false);
        QVERIFY(window);
        if (year == 2018)
            Choice(window.get(), "CmbKind")->setCurrentIndex(1);
        if (year == 2024) {
            Child<QCheckBox>(window.get(), "ChkAllowances")->setChecked(true);
            Type(window.get(), "EditHousingAllowance", QStringLiteral("3000"));
            Type(window.get(), "EditLanguageAllowance", QStringLiteral("abc"));
        }
        LookAtYear(walk, window.get(), QStringLiteral("tax year %1, a resident").arg(year));
    }
}

void TaxYearNonResident(Walk &walk)
{
    auto window = YearWindow(2024, true);
    QVERIFY(window);
    LookAtYear(walk, window.get(), QStringLiteral("tax year 2024, a non-resident"));
}

void TaxYearDialogs(Walk &walk)
{
    auto window = YearWindow(2024, false);
    QVERIFY(window);
    TaxYearWindow *year = window.get();
    walk.LookAtModal([year] { Click(year, "BtnHelper"); }, QStringLiteral("deductions"),
                     [](QWidget *helper) {
                         Child<QSpinBox>(helper, "SpinChildren")->setValue(2);
                         Child<QCheckBox>(helper, "ChkDegree")->setChecked(true);
                         Choice(helper, "CmbRent")->setCurrentIndex(1);
                         Choice(helper, "CmbElderly")->setCurrentIndex(2);
                         // Rent and a loan together: the helper says why not.
                         Child<QCheckBox>(helper, "ChkLoan")->setChecked(true);
                     });
    walk.LookAtModal([year] { Click(year, "BtnResidence"); }, QStringLiteral("residence"),
                     [](QWidget *dialog) {
                         Child<QDateEdit>(dialog, "EditExit1")->setDate(QDate(2024, 3, 31));
                         Click(dialog, "BtnAddTrip");
                     });
    Click(year, "BtnCarried");
    auto *carried = Child<QDialog>(year, "DlgCarried");
    QVERIFY(QTest::qWaitForWindowExposed(carried));
    Choice(carried, "CmbCarriedThrough")->setCurrentIndex(3);
    Type(carried, "EditCarriedIncome", QStringLiteral("60000"));
    Type(carried, "EditCarriedDeduction", QStringLiteral("12000"));
    walk.Look(carried, QStringLiteral("carried totals, one refused"));
    Type(carried, "EditCarriedDeduction", QStringLiteral("15000"));
    walk.Look(carried, QStringLiteral("carried totals"));
    carried->close();
    walk.LookAtModal([year] { Click(year, "BtnSave"); }, QStringLiteral("saving the year"));
    walk.LookAtModal([year] { Click(year, "BtnPdf"); }, QStringLiteral("the year as PDF"));
    walk.LookAtModal([year] { Click(year, "BtnOpen"); }, QStringLiteral("opening a year"),
                     [](QWidget *box) {
                         // Leaving the changes is asked first: they are kept.
                         if (auto *question = qobject_cast<QMessageBox *>(box))
                             question->button(QMessageBox::Cancel)->click();
                     });
    walk.LookAtModal([year] { year->MayLeaveChanges(); }, QStringLiteral("unsaved changes"));
}

/// A payroll table of `kind` with a row computed and a row refused.
QString PayrollTable(qinghe::PayrollKind kind)
{
    using qinghe::PayrollKind;
    switch (kind) {
    case PayrollKind::Register:
        return QStringLiteral("工号\t月份\t本期收入\t五险一金\t专项附加扣除\n"
                              "E1\t1\t20000\t2000\t1000\nE2\t13\t20000\t2000\t1000\n"
                              "E1\t2\t\t2000\t1000\n");
    case PayrollKind::Author:
        return QStringLiteral("姓名\t证件号码\t收入\nA1\t110\t5000\nA2\t\t800\n");
    case PayrollKind::Bonus:
        return QStringLiteral("工号\t年终奖\nE1\t36000\n\t1000\n");
    default:
        return QStringLiteral("工号\t收入\nE1\t5000\nE2\t1\t2\n");
    }
}

/// The batch window on each kind of table, empty and with rows pasted: a
/// window of its own for each, since a window keeps its table when the kind
/// changes (the person's captions then stay as typed).
void Batch(Walk &walk)
{
    const int types = static_cast<int>(qinghe::IncomeTypes().size());
    const int kinds = types + static_cast<int>(qinghe::PayrollKinds().size());
    for (int kind = 0; kind < kinds; ++kind) {
        TFrmBatch window;
        window.SetDecimalSeparator(QStringLiteral("."));
        QVERIFY(ShowActive(&window));
        Choice(&window, "CmbBatchKind")->setCurrentIndex(kind);
        walk.Look(&window, QStringLiteral("batch %1, empty").arg(kind));
        QString table;
        if (kind < types) {
            const std::size_t amounts
                    = qinghe::IncomeTypes()[static_cast<std::size_t>(kind)].amounts.size();
            const QString row = QStringList{QStringLiteral("10000"), QStringLiteral("8000"),
                                            QStringLiteral("0")}
                                        .mid(0, static_cast<qsizetype>(amounts))
                                        .join(QLatin1Char('\t'));
            table = row + QLatin1Char('\n') + row + QStringLiteral("\tX\n");
        } else {
            table = PayrollTable(qinghe::PayrollKinds()[static_cast<std::size_t>(kind - types)]);
        }
        QApplication::clipboard()->setText(table);
        Click(&window, "BtnPaste");
        QTRY_VERIFY(window.Model()->BatchRows() > 0);
        walk.Look(&window, QStringLiteral("batch %1, filled").arg(kind));
        if (kind == kinds - 1)
            walk.LookAtModal([&window] { Click(&window, "BtnSave"); },
                             QStringLiteral("saving a batch"));
        if (kind >= types) {
            // A header that is no payroll's: the window says what it lacks.
            QApplication::clipboard()->setText(QStringLiteral("备注\t说明\n1\t2\n"));
            Click(&window, "BtnPaste");
            walk.Look(&window, QStringLiteral("batch %1, a header refused").arg(kind));
        }
    }
}

const Scene Scenes[] = {
        {"main window", MainWindow, false},
        {"About box", AboutBox, false},
        {"bonus chart", BonusChart, false},
        {"tools windows from the menu", ToolsFromTheMenu, false},
        {"tax year, a resident", TaxYearResident, true},
        {"tax year, a non-resident", TaxYearNonResident, true},
        {"tax year's dialogs", TaxYearDialogs, true},
        {"batch", Batch, true},
};

} // namespace

class TestWindowWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window_data();
    void window();
    void cleanup();
};

void TestWindowWalk::initTestCase()
{
    // The screen is a 1366×768 one, at either scale.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(1366, 768));
    // Every language of the list is built in, and walked.
    for (const QString &code : languages::Codes())
        QVERIFY2(Languages().contains(code), qPrintable(code));
}

void TestWindowWalk::window_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("scale"); // in percent
    QTest::addColumn<int>("scene");
    for (const QString &language : Languages())
        for (int scale : {100, 200})
            for (int scene = 0; scene < int(std::size(Scenes)); ++scene)
                QTest::addRow("%s, %d %%, %s", qPrintable(language), scale, Scenes[scene].name)
                        << language << scale << scene;
}

void TestWindowWalk::window()
{
    QFETCH(QString, language);
    QFETCH(int, scale);
    QFETCH(int, scene);
    if (scale != qRound(qApp->devicePixelRatio() * 100)) {
        // Another scale is another start of the program: this row, walked
        // by this suite started at that scale on a screen of as many more
        // pixels.
        QProcess walk;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale / 100.0));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=%1/screen-1366x768-at-%2.json")
                                   .arg(QStringLiteral(QINGHE_WALK_SCREENS))
                                   .arg(scale / 100));
        walk.setProcessEnvironment(environment);
        walk.setProcessChannelMode(QProcess::MergedChannels);
        walk.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("window:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(walk.waitForFinished(120000));
        const QString output = QString::fromUtf8(walk.readAll());
        QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0,
                 qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestWindowWalk::window(")),
                 qPrintable(output));
        return;
    }
    UseInterfaceLanguage(language == QLatin1String("zh_CN") ? QLocale(
                                 QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)
                                                            : QLocale(language));
    if (Scenes[scene].makesToolWindows)
        UseToolWindowsLanguage();
    // The row's language is the one shown, the program's translations into it
    // in place: its windows' words as the language's catalogue has them.
    QCOMPARE(InterfaceLanguageCode(), language);
    QCOMPARE(QCoreApplication::translate("TFrmMain", "青禾算盘  - 您身边的个人所得税专家"),
             languages::Said(language,
                             languages::Words("TFrmMain", "青禾算盘  - 您身边的个人所得税专家")));
    if (Scenes[scene].makesToolWindows)
        QCOMPARE(QCoreApplication::translate("TaxYearWindow", "全年工资个税[*]"),
                 languages::Said(language, languages::Words("TaxYearWindow", "全年工资个税[*]")));
    Walk walk(SpeaksChinese(language));
    Scenes[scene].walk(walk);
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
}

void TestWindowWalk::cleanup()
{
    UseInterfaceLanguage(
            QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
}

QTEST_MAIN(TestWindowWalk)
#include "tst_windowwalk.moc"
