// Qt's own texts (the standard buttons, the file dialog) in the interface's
// language (Chinese, Traditional Chinese), from the translations installed with Qt; in English for English
// and for a language Qt has no translations of.

#include "shell/InterfaceLanguage.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Checks which language Qt's own widgets speak after UseQtLanguage(). Each data row puts one or
// more locales in, in turn, then builds a message box, a button box and a file dialog and reads
// the texts Qt gave them. What is put in stays for the whole process, so cleanup() returns to
// English after each row. All of it depends on translation files installed with Qt, and without
// them the whole test is skipped.
class TestQtLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void interfaceLanguageIsChinese();
    void qtTextsInTheLanguage_data();
    void qtTextsInTheLanguage();
};

void TestQtLanguage::initTestCase()
{
    const QString chinese = QLibraryInfo::path(QLibraryInfo::TranslationsPath)
            + QStringLiteral("/qtbase_zh_CN.qm");
    const QString traditional = QLibraryInfo::path(QLibraryInfo::TranslationsPath)
            + QStringLiteral("/qtbase_zh_TW.qm");
    // Both files are needed by the rows below. A skip in initTestCase() skips every test of the
    // class, so a machine without them reports no failures.
    if (!QFile::exists(chinese) || !QFile::exists(traditional))
        QSKIP("Qt's Chinese translations are not installed (Debian: qt6-translations-l10n)");
}

void TestQtLanguage::cleanup()
{
    // Keeps a row from passing on the translations that the row before it put in.
    UseQtLanguage(QLocale(QLocale::English));
}

void TestQtLanguage::interfaceLanguageIsChinese()
{
    // The same call supplies zhCN to the data rows, so if this fails, their Chinese texts cannot
    // be relied on either.
    QCOMPARE(InterfaceLanguage().language(), QLocale::Chinese);
    QCOMPARE(InterfaceLanguage().territory(), QLocale::China);
    QCOMPARE(InterfaceLanguage().script(), QLocale::SimplifiedChineseScript);
}

void TestQtLanguage::qtTextsInTheLanguage_data()
{
    QTest::addColumn<QList<QLocale>>("languages"); // put in, in turn; the last one counts
    // What the last UseQtLanguage() returns. English counts as found, though its texts are Qt's
    // built-in ones; Esperanto shows the same texts but is not found.
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("texts"); // OK, Cancel, Yes, the file dialog's two titles
    const QStringList chinese{"确定", "取消", "是(Y)", "打开", "另存为"};
    const QStringList english{"OK", "Cancel", "Yes", "Open", "Save As"};
    const QLocale zhCN = InterfaceLanguage();
    QTest::newRow("the interface's") << QList<QLocale>{zhCN} << true << chinese;
    QTest::newRow("English") << QList<QLocale>{QLocale(QLocale::English)} << true << english;
    // The Chinese texts must go when English comes, and a territory other than the default makes
    // no difference.
    QTest::newRow("Chinese, then English")
            << QList<QLocale>{zhCN, QLocale(QLocale::English, QLocale::UnitedKingdom)} << true
            << english;
    // Putting the same language in again must neither fail nor lose the texts.
    QTest::newRow("Chinese twice") << QList<QLocale>{zhCN, zhCN} << true << chinese;
    // Traditional Chinese: Taiwan's file for Hong Kong and Macau too, which
    // Qt has none of.
    const QStringList traditional{"確定", "取消", "是(Y)", "開啟", "另存新檔"};
    // Simplified Chinese goes in first each time, so a text left over from it would show up among
    // the Traditional ones.
    for (const QLocale::Territory territory : {QLocale::Taiwan, QLocale::HongKong, QLocale::Macau})
        QTest::addRow("Traditional Chinese, %s", qPrintable(QLocale::territoryToCode(territory)))
                << QList<QLocale>{zhCN,
                                  QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript,
                                          territory)}
                << true << traditional;
    // The list has no program name in front, so the option has to be found as the first entry too.
    QTest::newRow("the interface's Traditional Chinese") << QList<QLocale>{InterfaceLanguage(
            {QStringLiteral("--language"), QStringLiteral("zh_HK")})}
                                                         << true << traditional;
    // The opposite direction: no Traditional text may stay behind.
    QTest::newRow("Traditional Chinese, then Chinese") << QList<QLocale>{
            QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
            zhCN} << true << chinese;
    // Qt has no Esperanto: its English texts, not the Chinese put in before.
    QTest::newRow("Chinese, then a language without translations")
            << QList<QLocale>{zhCN, QLocale(QLocale::Esperanto)} << false << english;
}

void TestQtLanguage::qtTextsInTheLanguage()
{
    QFETCH(QList<QLocale>, languages);
    QFETCH(bool, found);
    QFETCH(QStringList, texts);
    // Only the result of the final locale is kept; those before it just set the scene.
    bool last = false;
    for (const QLocale &language : languages)
        last = UseQtLanguage(language);
    QCOMPARE(last, found);

    // Built after the languages are in. Its title and message are the test's own, and only the
    // buttons carry Qt's texts.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("青禾算盘"), QStringLiteral("提示"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), texts.at(0));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), texts.at(1));
    QDialogButtonBox buttons(QDialogButtonBox::Yes);
    // The ampersand marks the shortcut letter, so "是(&Y)" is compared as "是(Y)" and "&Yes" as
    // "Yes".
    QCOMPARE(buttons.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), texts.at(2));

    QFileDialog files;
    // A native dialog would bring the platform's texts, not those from Qt's translations.
    files.setOption(QFileDialog::DontUseNativeDialog);
    QCOMPARE(files.windowTitle(), texts.at(3));
    // No title was ever set, so the dialog supplies its own, which follows the mode from "Open" to
    // "Save As".
    files.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(files.windowTitle(), texts.at(4));
}

QTEST_MAIN(TestQtLanguage)
#include "tst_qtlanguage.moc"
