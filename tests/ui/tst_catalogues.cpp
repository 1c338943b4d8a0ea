// The program's translations as it loads them: stored uncompressed; at start
// only the catalogues of the main window and its panels, which translate all
// they show; the tools windows' once the first of them opens, in the language
// chosen; and a change of language puts every catalogue loaded into the new
// language. A suite of its own: it starts as the program does, before any
// tools window has been opened in the process.

#include "EnglishCheck.h"
#include "PanelFixture.h"
#include "shell/InterfaceLanguage.h"
#include "shell/UMainForm.h"
#include "taxyear/TaxYearWindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QResource>
#include <QTest>
#include <QTranslator>

using namespace fixture;

namespace {

const QString Folder = QStringLiteral(":/i18n");

/// The program's catalogues installed, by file name, sorted.
QStringList Installed()
{
    QStringList names;
    const QList<QTranslator *> translators
            = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
    for (const QTranslator *translator : translators) {
        if (translator->filePath().startsWith(Folder + QLatin1Char('/')))
            names << QFileInfo(translator->filePath()).fileName();
    }
    names.sort();
    return names;
}

/// Every catalogue of language `code` built into the program, sorted.
QStringList BuiltIn(const QString &code)
{
    QStringList names = QDir(Folder).entryList(
            {QStringLiteral("qinghe_*_") + code + QStringLiteral(".qm")}, QDir::Files);
    names.sort();
    return names;
}

/// The main window's catalogues of language `code`.
QStringList MainWindows(const QString &code)
{
    return {QStringLiteral("qinghe_panels_%1.qm").arg(code),
            QStringLiteral("qinghe_shell_%1.qm").arg(code)};
}

QLocale Language(const QString &code)
{
    return InterfaceLanguage({QStringLiteral("qinghe"), QStringLiteral("--language"), code});
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void storedUncompressed();
    void loadedWhenShown();
};

void TestCatalogues::storedUncompressed()
{
    const QStringList names = QDir(Folder).entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const QResource catalogue(Folder + QLatin1Char('/') + name);
        QVERIFY2(catalogue.compressionAlgorithm() == QResource::NoCompression, qPrintable(name));
    }
}

void TestCatalogues::loadedWhenShown()
{
    // As the program starts.
    UseInterfaceLanguage(Language(QStringLiteral("en")));
    QCOMPARE(Installed(), MainWindows(QStringLiteral("en")));
    QVERIFY(BuiltIn(QStringLiteral("en")).size() > MainWindows(QStringLiteral("en")).size());

    // They translate every panel, with its figures and its messages.
    TFrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(),
             QStringLiteral("Qinghe Abacus  - Your individual income tax expert at hand"));
    QComboBox *types = Choice(&window, "CmbType");
    for (int row = 0; row < types->count(); ++row) {
        types->setCurrentIndex(row);
        for (const QString &typed : {QStringLiteral("123456.78"), QStringLiteral("abc")}) {
            for (const char *name : {"EditIncome", "EditYear"}) {
                if (auto *edit
                    = window.CurrentFrame()->findChild<QLineEdit *>(QString::fromLatin1(name))) {
                    edit->setText(typed);
                    QTest::keyClick(edit, Qt::Key_Return);
                }
            }
            QH_EXPECT_ENGLISH(&window);
        }
    }
    QCOMPARE(Installed(), MainWindows(QStringLiteral("en")));

    // The tax year window opened: its texts, its rules' and the batch
    // window's, in English.
    Child<QAction>(&window, "Menu_Tool_TaxYear")->trigger();
    auto *year = window.findChild<TaxYearWindow *>();
    QVERIFY(year);
    QVERIFY(QTest::qWaitForWindowExposed(year));
    QCOMPARE(year->windowTitle(), QStringLiteral("Wage tax for the year[*]"));
    QCOMPARE(Installed(), BuiltIn(QStringLiteral("en")));

    // Another language: every catalogue loaded, in it.
    UseInterfaceLanguage(Language(QStringLiteral("zh_TW")));
    QCOMPARE(Installed(), BuiltIn(QStringLiteral("zh_TW")));
    QCOMPARE(QCoreApplication::translate("TaxYearWindow", "全年工资个税[*]"),
             QStringLiteral("全年工資個稅[*]"));
    // The program's Chinese needs none.
    UseInterfaceLanguage(
            QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
    QCOMPARE(Installed(), QStringList());
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
