// The tools windows as the installed program gets them: from the plug-in
// installed beside it, loaded into a program that holds the panels and shares
// them with the plug-in (one CalcPanel meta-object in the process, so a
// qobject_cast across the boundary works). And a program that cannot find
// the plug-in says so.

#include "WarningBoxCatcher.h"
#include "panels/CalcPanel.h"
#include "shell/ExtraWindows.h"
#include "shell/UMainForm.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPluginLoader>
#include <QTest>

#include <memory>

using namespace fixture;

class TestExtrasWindows : public QObject
{
    Q_OBJECT

private slots:
    void installedPluginMakesEveryWindow();
    void missingPluginIsReported();
};

void TestExtrasWindows::installedPluginMakesEveryWindow()
{
    // The first place is beside the program, as built; the second is where
    // the installation put it.
    const QStringList files = ExtraWindowsFiles(QStringLiteral(QINGHE_INSTALLED_BINDIR));
    QCOMPARE(files.size(), 2);
    QVERIFY2(QFile::exists(files.at(1)), qPrintable(files.at(1)));

    QPluginLoader loader(files.at(1));
    auto *extras = qobject_cast<ExtraWindows *>(loader.instance());
    QVERIFY2(extras, qPrintable(loader.errorString()));

    QWidget owner;
    QWidget *chart = extras->NewBonusChart(&owner, 20000.0);
    QVERIFY(chart);
    QCOMPARE(chart->objectName(), QStringLiteral("FrmBonusChart"));
    QCOMPARE(chart->parentWidget(), &owner);
    // The chart is a CalcPanel of this program's own, not of a copy.
    QCOMPARE(chart->metaObject()->superClass(), &CalcPanel::staticMetaObject);
    QVERIFY(qobject_cast<CalcPanel *>(chart));
    extras->ShowBonusChart(chart, &owner);
    QVERIFY(chart->isVisible());
    QWidget *batch = extras->NewBatchWindow(&owner);
    QVERIFY(batch);
    QCOMPARE(batch->parentWidget(), &owner);
    QWidget *taxYear = extras->NewTaxYearWindow(&owner);
    QVERIFY(taxYear);
    QCOMPARE(taxYear->objectName(), QStringLiteral("FrmTaxYear"));
    QCOMPARE(taxYear->parentWidget(), &owner);
}

void TestExtrasWindows::missingPluginIsReported()
{
    // This suite has no plug-in built in and none beside it.
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WarningBoxCatcher catcher(&window);
    for (const char *item : {"Menu_Tool_BonusChart", "Menu_Tool_TaxYear", "Menu_Tool_Batch"}) {
        window.findChild<QAction *>(QString::fromLatin1(item))->trigger();
        const QList<BoxSeen> boxes = catcher.Take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).icon, QMessageBox::Critical);
        QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("无法载入此功能：")),
                 qPrintable(boxes.at(0).text));
        QCOMPARE(boxes.at(0).owner, &window);
    }
    // The status bar's link to the tax year window says so too.
    QLabel *link = window.findChild<QLabel *>(QStringLiteral("TxtTaxYear"));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(8, link->height() / 2));
    const QList<BoxSeen> boxes = catcher.Take();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("无法载入此功能：")),
             qPrintable(boxes.at(0).text));
    QCOMPARE(window.findChildren<QWidget *>(QStringLiteral("FrmBonusChart")).size(), 0);
    QCOMPARE(window.findChildren<QWidget *>(QStringLiteral("FrmTaxYear")).size(), 0);
}

QTEST_MAIN(TestExtrasWindows)
#include "tst_extraswindows.moc"
