// The main window: start state, the income-type list and its panels, the
// menu, the home page and the status bar.

#include "PanelFixture.h"
#include "config/Settings.h"
#include "core/law/LawDate.h"
#include "shell/StartupStyle.h"
#include "shell/UMainForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDate>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QUrl>

#include <memory>

using namespace fixture;

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startState();
    void incomeTypeRows();
    void everyRowShowsItsPanel_data();
    void everyRowShowsItsPanel();
    void nothingSurvivesAChangeOfRow();
    void stayOnTopToggles();
    void homePage();
    void statusBar();
    void textsAreDrawnInTheBuiltInFace();
    void builtInFaceCountsForLatin();
    void exitClosesTheWindow();
    void styleDrawsTheSameStandardIcons();

private:
    QWidget *panel() const { return window->CurrentFrame(); }
    QAction *action(const char *name) const { return Child<QAction>(window.get(), name); }
    void choose(int row);

    std::unique_ptr<TFrmMain> window;
    UrlCatcher catcher;
};

void TestMainWindow::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
}

void TestMainWindow::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestMainWindow::init()
{
    window = std::make_unique<TFrmMain>();
    QVERIFY(ShowActive(window.get()));
    catcher.opened.clear();
}

void TestMainWindow::cleanup()
{
    window.reset();
}

void TestMainWindow::choose(int row)
{
    // As a person does: open the list, walk to the row, press Enter.
    QComboBox *list = Choice(window.get(), "CmbType");
    list->setFocus();
    list->showPopup();
    QWidget *popup = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(list->currentIndex(), row);
}

void TestMainWindow::startState()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("青禾算盘  - 您身边的个人所得税专家"));
    QCOMPARE(Choice(window.get(), "CmbType")->currentText(), QStringLiteral("工资、薪金所得"));
    QCOMPARE(panel()->metaObject()->className(), "TFrmSalary");
    QCOMPARE(panel()->parentWidget(), Child<QWidget>(window.get(), "Panel1"));
    QCOMPARE(panel()->pos(), QPoint(0, 0));
    QCOMPARE(panel()->size(), QSize(515, 651)); // designed size, clipped by the area
    QCOMPARE(QApplication::focusWidget(), Edit(panel(), "EditIncome"));
    QVERIFY(action("Menu_Tool_Top")->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(Child<QWidget>(window.get(), "Panel2")->geometry(), QRect(0, 0, 472, 90));
    QCOMPARE(Child<QWidget>(window.get(), "Panel1")->geometry(), QRect(0, 90, 472, 436));
    QCOMPARE(Label(window.get(), "TxtHome")->text(),
             QStringLiteral("青禾算盘——做最专业的个税计算器！"));
    QCOMPARE(Label(window.get(), "TxtHome")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(window->minimumSize(), window->maximumSize()); // a fixed border

    const QStringList menus{QStringLiteral("文件(&F)"), QStringLiteral("工具(&T)"),
                            QStringLiteral("帮助(&H)")};
    QStringList shown;
    for (QAction *top : window->menuBar()->actions())
        shown << top->text();
    QCOMPARE(shown, menus);
    QCOMPARE(action("Menu_File_Exit")->text(), QStringLiteral("退出(&X)"));
    QCOMPARE(action("Menu_Tool_Top")->text(), QStringLiteral("在最前面显示(&F)"));
    QCOMPARE(action("Menu_Help_Home")->text(), QStringLiteral("访问官方网站(&W)"));
    QCOMPARE(action("Menu_Help_About")->text(), QStringLiteral("关于 青禾算盘(&A)..."));
}

void TestMainWindow::incomeTypeRows()
{
    const QString separator(34, '-');
    const QStringList rows{"工资、薪金所得",
                           "年终奖所得",
                           "工资、年终奖所得",
                           separator,
                           "劳务报酬所得",
                           "稿酬所得",
                           "财产租赁所得",
                           "财产转让所得",
                           separator,
                           "特许权使用费所得",
                           "个体工商户生产、经营所得",
                           "对企事业单位的承包经营、承租经营所得",
                           separator,
                           "利息、股息、红利所得",
                           "偶然所得（如中奖、中彩）",
                           "被确定征税的其他部分"};
    QComboBox *list = Choice(window.get(), "CmbType");
    QCOMPARE(list->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(list->itemText(i), rows[i]);
    QCOMPARE(list->maxVisibleItems(), 20);
    QVERIFY(!list->isEditable());
}

void TestMainWindow::everyRowShowsItsPanel_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("panelClass");
    const char *classes[] = {"TFrmSalary", "TFrmYear",     "TFrmAward",   "TFrmEmpty",
                             "TFrmLabour", "TFrmWriting",  "TFrmRent",    "TFrmProperty",
                             "TFrmEmpty",  "TFrmLicence",  "TFrmCompany", "TFrmContract",
                             "TFrmEmpty",  "TFrmInterest", "TFrmChance",  "TFrmOther"};
    // Start from the last row so that every row, the first included, is a change.
    for (int row : {15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})
        QTest::addRow("row %d", row) << row << QByteArray(classes[row]);
}

void TestMainWindow::everyRowShowsItsPanel()
{
    QFETCH(int, row);
    QFETCH(QByteArray, panelClass);
    if (row == 0)
        choose(15);
    QPointer<QWidget> before = panel();
    choose(row);
    QVERIFY(before.isNull()); // freed
    QCOMPARE(QByteArray(panel()->metaObject()->className()), panelClass);
    QCOMPARE(Child<QWidget>(window.get(), "Panel1")
                     ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)
                     .size(),
             1);
    QCOMPARE(panel()->pos(), QPoint(0, 0));
    QVERIFY(panel()->isVisible());
    if (panelClass == "TFrmEmpty")
        QCOMPARE(panel()->size(), QSize(320, 240));
    const std::unique_ptr<QWidget> outside(TFrmMain::PanelForRow(-1)(nullptr));
    QCOMPARE(outside->metaObject()->className(), "TFrmEmpty");
}

void TestMainWindow::nothingSurvivesAChangeOfRow()
{
    Type(panel(), "EditIncome", "10000");
    Choice(panel(), "CmbPoint")->setCurrentIndex(1);
    Click(panel(), "BtnCalc");
    choose(3);
    choose(0);
    QCOMPARE(Text(panel(), "EditIncome"), QString());
    QCOMPARE(Text(panel(), "EditTax"), QString());
    QCOMPARE(Choice(panel(), "CmbPoint")->currentText(), QStringLiteral("3500"));
    QCOMPARE(QApplication::focusWidget(), Edit(panel(), "EditIncome"));
}

void TestMainWindow::stayOnTopToggles()
{
    QAction *top = action("Menu_Tool_Top");
    top->trigger();
    QVERIFY(!top->isChecked());
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->isVisible());
    top->trigger();
    QVERIFY(top->isChecked());
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->isVisible());
}

void TestMainWindow::homePage()
{
    const QUrl home(QString::fromUtf8(qinghe::HomePageUrl));
    QTest::mouseClick(Label(window.get(), "TxtHome"), Qt::LeftButton);
    action("Menu_Help_Home")->trigger();
    QCOMPARE(catcher.opened, (QList<QUrl>{home, home}));
    QVERIFY(window->isVisible());
}

void TestMainWindow::statusBar()
{
    QStatusBar *bar = Child<QStatusBar>(window.get(), "StatusBar1");
    QCOMPARE(bar->height(), 20);
    QLabel *contact = Label(bar, "StatusPanel");
    QCOMPARE(contact->text(),
             QStringLiteral("  客服QQ：%1  ").arg(QString::fromUtf8(qinghe::SupportContact)));
    QVERIFY(contact->alignment().testFlag(Qt::AlignRight));
    QVERIFY(contact->isVisible());
    // Permanent: at the right end of the bar.
    QCOMPARE(contact->geometry().right() + 1 >= bar->width() - 4, true);

    // The free part on its left leads to today's law, and says which law the
    // calculators above compute.
    QLabel *link = Label(bar, "TxtTaxYear");
    QVERIFY(link->isVisible());
    QCOMPARE(link->accessibleName(), QStringLiteral("按现行税法计算全年工资个税…"));
    QVERIFY(link->text().contains(link->accessibleName()));
    QCOMPARE_LT(link->geometry().right(), contact->geometry().left());
    QVERIFY(link->toolTip().startsWith(
            QStringLiteral("上方的计算器按2011年9月至2018年9月的税法计算。")));
    QVERIFY(link->toolTip().contains(
            QStringLiteral("按%1年的税法").arg(QDate::currentDate().year())));
    QVERIFY(link->toolTip().contains(QStringLiteral("Ctrl+Shift+Y")));

    // This year is the program's today, which a test may set.
    window.reset();
    qinghe::SetToday(qinghe::LawDate{2031, 3, 1});
    window = std::make_unique<TFrmMain>();
    qinghe::SetToday(std::nullopt);
    QVERIFY(Label(window.get(), "TxtTaxYear")
                    ->toolTip()
                    .contains(QStringLiteral("按2031年的税法")));
}

// Every character the window shows, Chinese and Latin alike, on every panel,
// comes from the face built into the program, with no other font to fall
// back to.
void TestMainWindow::textsAreDrawnInTheBuiltInFace()
{
    QList<QPair<QFont, QString>> texts;
    for (int row = 0; row < Choice(window.get(), "CmbType")->count(); ++row) {
        choose(row);
        for (const QLabel *label : window->findChildren<QLabel *>())
            texts.append({label->font(), label->text()});
        for (const QPushButton *button : window->findChildren<QPushButton *>())
            texts.append({button->font(), button->text()});
    }
    for (const QComboBox *list : window->findChildren<QComboBox *>()) {
        for (int item = 0; item < list->count(); ++item)
            texts.append({list->font(), list->itemText(item)});
    }
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        texts.append({window->menuBar()->font(), menu->title()});
        for (const QAction *item : menu->actions())
            texts.append({menu->font(), item->text()});
    }
    QVERIFY(texts.size() > 20);
    for (const auto &[font, text] : std::as_const(texts)) {
        const QString missing = NotInBuiltInFace(font, text);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
}

// Qt gives text of a script the face is not counted for a font engine of its
// own: Chinese text and digits in one size would each set up and load their
// glyphs in an engine of their own, half of the fonts' cost at start-up.
void TestMainWindow::builtInFaceCountsForLatin()
{
    QVERIFY(QFontDatabase::writingSystems(QStringLiteral("Qinghe Hei"))
                    .contains(QFontDatabase::Latin));
}

void TestMainWindow::exitClosesTheWindow()
{
    QPointer<QWidget> current = panel();
    action("Menu_File_Exit")->trigger();
    QVERIFY(!window->isVisible());
    window.reset();
    QVERIFY(current.isNull()); // freed with its owner
}

// The program's style hands out standard icons that are read only when drawn;
// drawn, they are the platform style's own.
void TestMainWindow::styleDrawsTheSameStandardIcons()
{
    StartupStyle style;
    QStyle *platform = style.baseStyle();
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
          QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton}) {
        const QIcon deferred = style.standardIcon(which, nullptr, window.get());
        const QIcon direct = platform->standardIcon(which, nullptr, window.get());
        QCOMPARE(deferred.isNull(), direct.isNull());
        QCOMPARE(deferred.availableSizes(), direct.availableSizes());
        QCOMPARE(deferred.pixmap(32).toImage(), direct.pixmap(32).toImage());
        // a copy draws the same (the copy is what is tested)
        const QIcon copy = deferred; // NOLINT(performance-unnecessary-copy-initialization)
        QCOMPARE(copy.pixmap(16, QIcon::Disabled).toImage(),
                 direct.pixmap(16, QIcon::Disabled).toImage());
    }
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
