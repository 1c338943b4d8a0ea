// The main window under a high-density scale factor (the suite runs with
// QT_SCALE_FACTOR=2): drawn at the screen's full resolution, with every
// control of every panel in the same place relative to the others as at 100%.

#include "PanelFixture.h"
#include "shell/UMainForm.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProcess>

#include <cstdio>

using namespace fixture;

namespace {

constexpr char LayoutOption[] = "--print-layout";

QString PathOf(const QWidget *control, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = control; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName());
    return names.join(QLatin1Char('/'));
}

/// Every named control the window shows, with its place inside the control
/// that holds it: "Client/Panel1/FrmSalary/EditIncome 125 9 121 24". A label
/// sized to its text shows "fit" for its width: it is as wide as its text at
/// each scale, and text widths round differently at 200% (the bold of a face
/// without a bold style is made by whole device pixels).
QStringList Places(const TFrmMain *window)
{
    QStringList places;
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || control->isWindow()
            || !control->isVisibleTo(window))
            continue;
        const QRect r = control->geometry();
        const auto *label = qobject_cast<const QLabel *>(control);
        const bool fitted
                = label && !label->text().isEmpty() && r.width() == label->sizeHint().width();
        places << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(PathOf(control, window))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(fitted ? QStringLiteral("fit") : QString::number(r.width()))
                          .arg(r.height());
    }
    return places;
}

/// Types `text` into the panel's first amount field and presses Enter.
void Calculate(QWidget *panel, const QString &text)
{
    for (const char *name : {"EditIncome", "EditYear"}) {
        if (auto *edit = panel->findChild<QLineEdit *>(QString::fromLatin1(name))) {
            edit->setText(text);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }
}

/// The whole layout as lines of text, for comparing two runs of the
/// program: every income row as it opens, with figures in its results, and
/// with a message beside a refused amount.
QStringList LayoutLines()
{
    TFrmMain window;
    window.show();
    QStringList lines;
    for (int row = 0; row < 16; ++row) {
        Choice(&window, "CmbType")->setCurrentIndex(row);
        for (const QString &typed :
             {QString(), QStringLiteral("123456.78"), QStringLiteral("abc")}) {
            if (!typed.isEmpty())
                Calculate(window.CurrentFrame(), typed);
            for (const QString &place : Places(&window))
                lines << QStringLiteral("row %1, \"%2\" typed: %3").arg(row).arg(typed, place);
        }
    }
    return lines;
}

} // namespace

class TestScaling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAtFullResolution();
    void placesMatchTheUnscaledWindow();

private:
    QStringList unscaled; // the layout as a run at 100% prints it
};

void TestScaling::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0); // the scale factor is in effect

    QProcess plain;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    plain.setProcessEnvironment(environment);
    plain.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LayoutOption)});
    QVERIFY(plain.waitForFinished(60000));
    QCOMPARE(plain.exitCode(), 0);
    unscaled = QString::fromUtf8(plain.readAllStandardOutput())
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!unscaled.isEmpty());
}

void TestScaling::drawnAtFullResolution()
{
    TFrmMain window;
    QVERIFY(ShowActive(&window));
    QCOMPARE(window.devicePixelRatio(), 2.0);

    // Drawn into twice as many pixels each way, not drawn small and enlarged.
    const QPixmap shot = window.grab();
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    QCOMPARE(shot.size(), window.size() * 2);

    // The icon has a drawn size for each density: a 32-pixel place in the
    // title bar gets the 64-pixel picture, not the 32 one enlarged.
    const QIcon icon = window.windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
    const QPixmap titleIcon = icon.pixmap(QSize(32, 32), 2.0);
    QCOMPARE(titleIcon.size(), QSize(64, 64));
    QImage drawn(QStringLiteral(QINGHE_ICON_64_PNG));
    drawn.setDevicePixelRatio(2.0);
    QCOMPARE(titleIcon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestScaling::placesMatchTheUnscaledWindow()
{
    const QStringList scaled = LayoutLines();
    QCOMPARE(scaled, unscaled);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], LayoutOption) == 0) {
        for (const QString &line : LayoutLines())
            std::printf("%s\n", line.toUtf8().constData());
        return 0;
    }
    TestScaling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaling.moc"
