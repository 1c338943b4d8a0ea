// The main window and the About box in English.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "shell/UMainForm.h"

#include <QTest>

class TestEnglishShell : public QObject
{
    Q_OBJECT

private slots:
    void mainWindow();
};

void TestEnglishShell::mainWindow()
{
    english::InEnglish english;
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QH_EXPECT_ENGLISH(&window);
}

QTEST_MAIN(TestEnglishShell)
#include "tst_englishshell.moc"
