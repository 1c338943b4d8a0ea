// The main window, its menus and status bar, the About box, the Tools
// windows' loading message, the file dialogs and the table files' messages in
// English (the language the program starts in, and Chinese again once
// another is gone: tst_languages).

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "core/rules/IncomeTypes.h"
#include "shell/InterfaceLanguage.h"
#include "shell/UFrmAbout.h"
#include "shell/UMainForm.h"
#include "widgets/ShownText.h"
#include "widgets/TableFile.h"
#include "widgets/TablePrinting.h"
#include "widgets/TextAndFont.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace fixture;

namespace {

/// Runs `action`, which opens a modal box, and gives what `look` found in the
/// box while it was open; the box is closed after the look.
QStringList WhileModal(const std::function<void()> &action,
                       const std::function<QStringList(QWidget *box)> &look)
{
    QStringList found{QStringLiteral("no modal box opened")};
    QTimer::singleShot(0, qApp, [&found, &look] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            found = look(box);
            box->close();
        }
    });
    action();
    return found;
}

/// The main window's controls that are its own: the panel area below the
/// income-type list belongs to the panels and is checked with them.
QList<const QWidget *> PanelArea(const TFrmMain &window)
{
    return {Child<QWidget>(&window, "Panel1")};
}

} // namespace

class TestEnglishShell : public QObject
{
    Q_OBJECT

private slots:
    void mainWindow();
    void aboutBox();
    void toolWindowNotLoaded();
    void saveFailureBox_data();
    void saveFailureBox();
    void tableFileMessages_data();
    void tableFileMessages();
    void pdfFileDialog();
};

void TestEnglishShell::mainWindow()
{
    english::InEnglish english;
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Qinghe Abacus  - Your individual income tax expert at hand"));
    // The title, the slogan, the list's caption, every menu and its items,
    // the status bar's contact, its link to the tax year and the link's tooltip.
    QStringList faults = english::Faults(&window, PanelArea(window));
    // The income types' names are the rules' texts: they are English where
    // the rules' translations hold them.
    const QStringList names
            = faults.filter(QRegularExpression(QStringLiteral("^CmbType \\(QComboBox\\): item")));
    for (const QString &name : names)
        faults.removeOne(name);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    const qinghe::text::Text &firstType = qinghe::IncomeList().front().text;
    if (Shown(firstType) == QString::fromStdString(firstType.Chinese()))
        QEXPECT_FAIL("", "the rules' translations do not name the income types yet", Continue);
    QVERIFY2(names.isEmpty(), qPrintable(names.join(QLatin1Char('\n'))));

    // Nothing of the window's own overlaps: the slogan stays above the list,
    // the caption left of it.
    const QRect slogan = Child<QLabel>(&window, "TxtHome")->geometry();
    const QRect caption = Child<QLabel>(&window, "StaticText3")->geometry();
    const QRect list = Child<QComboBox>(&window, "CmbType")->geometry();
    QVERIFY(!slogan.intersects(list) && !caption.intersects(list) && !slogan.intersects(caption));
    QVERIFY(Child<QWidget>(&window, "Panel2")->rect().contains(slogan));
}

void TestEnglishShell::aboutBox()
{
    english::InEnglish english;
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Opened from the Help menu, as a person opens it.
    const QStringList faults = WhileModal(
            [&window] { Child<QAction>(&window, "Menu_Help_About")->trigger(); },
            [](QWidget *box) {
                QStringList found = english::Faults(box);
                if (!qobject_cast<TFrmAbout *>(box))
                    found << QStringLiteral("not the About box");
                // The address stays clear of its caption.
                else if (Child<QLabel>(box, "StaticText3")
                                 ->geometry()
                                 .intersects(Child<QLabel>(box, "TxtHomePage")->geometry()))
                    found << QStringLiteral("the address covers its caption");
                return found;
            });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEnglishShell::toolWindowNotLoaded()
{
    // This suite has no tools windows built in and none beside it: each item
    // of the Tools menu says so, in English.
    english::InEnglish english;
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char *item : {"Menu_Tool_BonusChart", "Menu_Tool_TaxYear", "Menu_Tool_Batch"}) {
        const QStringList faults = WhileModal(
                [&window, item] { Child<QAction>(&window, item)->trigger(); },
                [](QWidget *box) {
                    QStringList found = english::Faults(box);
                    const auto *message = qobject_cast<QMessageBox *>(box);
                    if (!message || !message->text().startsWith(QLatin1String("Cannot load")))
                        found << QStringLiteral("not the loading message: ") + box->windowTitle();
                    return found;
                });
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::fromLatin1(item) + QLatin1Char('\n')
                            + faults.join(QLatin1Char('\n'))));
    }
}

void TestEnglishShell::saveFailureBox_data()
{
    QTest::addColumn<QString>("target"); // under a fresh folder, or a path of its own
    QTest::newRow("onto a folder") << QStringLiteral("folder");
    QTest::newRow("onto a device") << QStringLiteral("/dev/full");
    QTest::newRow("into a folder that is not there") << QStringLiteral("missing/table.csv");
}

void TestEnglishShell::saveFailureBox()
{
    QFETCH(QString, target);
    english::InEnglish english;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = target.startsWith(QLatin1Char('/')) ? target : dir.filePath(target);
    const QString message = WriteCsvFile(path, "1,2\r\n");
    QVERIFY2(message.startsWith(QStringLiteral("Cannot save the file \"%1\": ")
                                        .arg(QFileInfo(path).fileName())),
             qPrintable(message));

    // Shown in a warning over the main window.
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList faults
            = WhileModal([&] { QMessageBox::warning(&window, window.windowTitle(), message); },
                         [](QWidget *box) { return english::Faults(box); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestEnglishShell::tableFileMessages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // written to `name` unless null
    QTest::addColumn<QString>("expected");
    QTest::newRow("a folder") << QStringLiteral("folder.csv") << QByteArray()
                              << QStringLiteral("\"folder.csv\" is not a regular file");
    QTest::newRow("no file") << QStringLiteral("none.csv") << QByteArray()
                             << QStringLiteral("Cannot open the file \"none.csv\"");
    QTest::newRow("half a UTF-16 unit")
            << QStringLiteral("odd.csv") << QByteArray("\xff\xfe\x41", 3)
            << QStringLiteral("The file \"odd.csv\" is not valid UTF-8, UTF-16 or GB18030 text");
}

void TestEnglishShell::tableFileMessages()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    english::InEnglish english;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    if (name == QLatin1String("folder.csv"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (!bytes.isNull())
        QVERIFY(WriteBytes(path, bytes));
    const QString error = ReadTableFile(path, QStringLiteral(".")).error;
    QVERIFY2(error.startsWith(expected), qPrintable(error));
    QVERIFY2(!english::HasChinese(error), qPrintable(error));
}

void TestEnglishShell::pdfFileDialog()
{
    english::InEnglish english;
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString folder = QDir::tempPath();
    std::optional<QString> result = QStringLiteral("not asked");
    const QStringList faults = WhileModal(
            [&] {
                result = PdfThroughDialog(&window, folder, QStringLiteral("table.pdf"),
                                          QPageLayout::Portrait, [](QPrinter *) { return true; });
            },
            [](QWidget *box) {
                QStringList found;
                auto *dialog = qobject_cast<QFileDialog *>(box);
                if (!dialog)
                    return QStringList{QStringLiteral("not a file dialog")};
                if (dialog->windowTitle() != QLatin1String("Export as PDF"))
                    found << QStringLiteral("title: ") + dialog->windowTitle();
                if (dialog->nameFilters() != QStringList{QStringLiteral("PDF files (*.pdf)")})
                    found << QStringLiteral("filters: ") + dialog->nameFilters().join(u';');
                return found;
            });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Closed without a choice: nothing saved, nothing said.
    QVERIFY(!result);
}

QTEST_MAIN(TestEnglishShell)
#include "tst_englishshell.moc"
