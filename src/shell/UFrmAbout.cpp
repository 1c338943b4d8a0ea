#include "shell/UFrmAbout.h"

#include "config/Settings.h"
#include "shell/HomePage.h"
#include "widgets/Colours.h"
#include "widgets/TextAndFont.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A label at its designed place whose width follows its text.
QLabel *AddLabel(QWidget *parent, const char *name, QRect place, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->resize(label->sizeHint().width(), place.height());
    return label;
}

} // namespace

TFrmAbout::TFrmAbout(QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                      | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(tr("关于 青禾算盘"));
    setFont(PixelFont(11));
    setFixedSize(339, 190);
    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, Cream);
    setPalette(cream);

    StaticText1 = AddLabel(this, "StaticText1", {40, 32, 112, 17}, tr("版本：青禾算盘 v1.0"));
    StaticText2 = AddLabel(this, "StaticText2", {40, 64, 86, 17},
                           tr("QQ：%1").arg(QString::fromUtf8(qinghe::SupportContact)));
    StaticText3 = AddLabel(this, "StaticText3", {40, 96, 40, 17}, tr("官网："));
    TxtHomePage = AddLabel(this, "TxtHomePage", {80, 96, 125, 17},
                           QString::fromUtf8(qinghe::HomePageUrl));
    // A longer caption (the English one) moves the address along, clear of it.
    if (StaticText3->width() > 40)
        TxtHomePage->move(qMax(80, StaticText3->geometry().right() + 5), 96);
    TxtHomePage->setCursor(Qt::PointingHandCursor);
    QPalette blue = TxtHomePage->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    TxtHomePage->setPalette(blue);
    TxtHomePage->installEventFilter(this);

    // The only control that takes the focus; Esc presses it too.
    BtnOk = new QPushButton(tr("确定"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(224, 144, 75, 25);
    BtnOk->setFocus();

    connect(BtnOk, &QPushButton::clicked, this, &TFrmAbout::BtnOkClick);
}

bool TFrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtHomePage && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && TxtHomePage->rect().contains(mouse->position().toPoint()))
            TxtHomePageClick();
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        BtnOk->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFrmAbout::BtnOkClick()
{
    close();
}

void TFrmAbout::TxtHomePageClick()
{
    OpenHomePage();
}
