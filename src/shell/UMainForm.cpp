#include "shell/UMainForm.h"

#include "config/Settings.h"
#include "core/law/TaxLaw.h"
#include "core/rules/IncomeTypes.h"
#include "panels/CalcPanel.h"
#include "panels/business/UFrmCompany.h"
#include "panels/business/UFrmContract.h"
#include "panels/remuneration/UFrmChance.h"
#include "panels/remuneration/UFrmInterest.h"
#include "panels/remuneration/UFrmLabour.h"
#include "panels/remuneration/UFrmLicence.h"
#include "panels/remuneration/UFrmOther.h"
#include "panels/remuneration/UFrmProperty.h"
#include "panels/remuneration/UFrmRent.h"
#include "panels/remuneration/UFrmWriting.h"
#include "panels/wage/UFrmAward.h"
#include "panels/wage/UFrmSalary.h"
#include "panels/wage/UFrmYear.h"
#include "shell/AppIcon.h"
#include "shell/ExtraWindows.h"
#include "shell/HomePage.h"
#include "shell/UFrmAbout.h"
#include "shell/UFrmEmpty.h"
#include "widgets/Colours.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>

#include <vector>

namespace {

template <typename Panel> QWidget *Make(QWidget *parent)
{
    return new Panel(parent);
}

// The panel of each calculator type.
TFrmMain::PanelFactory PanelFor(qinghe::IncomeKind kind)
{
    switch (kind) {
    case qinghe::IncomeKind::Salary:
        return Make<TFrmSalary>;
    case qinghe::IncomeKind::Bonus:
        return Make<TFrmYear>;
    case qinghe::IncomeKind::Award:
        return Make<TFrmAward>;
    case qinghe::IncomeKind::Labour:
        return Make<TFrmLabour>;
    case qinghe::IncomeKind::Writing:
        return Make<TFrmWriting>;
    case qinghe::IncomeKind::Rent:
        return Make<TFrmRent>;
    case qinghe::IncomeKind::Property:
        return Make<TFrmProperty>;
    case qinghe::IncomeKind::Licence:
        return Make<TFrmLicence>;
    case qinghe::IncomeKind::Company:
        return Make<TFrmCompany>;
    case qinghe::IncomeKind::Contract:
        return Make<TFrmContract>;
    case qinghe::IncomeKind::Interest:
        return Make<TFrmInterest>;
    case qinghe::IncomeKind::Chance:
        return Make<TFrmChance>;
    case qinghe::IncomeKind::Other:
        return Make<TFrmOther>;
    }
    return Make<TFrmEmpty>;
}

QWidget *CreamArea(const char *name, QWidget *parent, QRect place)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(place);
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, Cream);
    area->setPalette(palette);
    return area;
}

// The valid bonus a bonus panel or a wage-and-bonus panel shows, for the
// chart to start at; nothing for any other panel.
std::optional<double> BonusShownIn(const QWidget *panel)
{
    if (const auto *year = qobject_cast<const TFrmYear *>(panel))
        return year->CurrentBonus();
    if (const auto *award = qobject_cast<const TFrmAward *>(panel))
        return award->CurrentBonus();
    return std::nullopt;
}

} // namespace

TFrmMain::PanelFactory TFrmMain::PanelForRow(int row)
{
    const std::vector<qinghe::IncomeListRow> &rows = qinghe::IncomeList();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return Make<TFrmEmpty>;
    // The separators show the blank panel.
    const qinghe::IncomeType *type = rows[static_cast<std::size_t>(row)].type;
    return type ? PanelFor(type->kind) : Make<TFrmEmpty>;
}

TFrmMain::TFrmMain(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(tr("青禾算盘  - 您身边的个人所得税专家"));
    setWindowIcon(AppIcon());
    setFont(PixelFont(11, false));

    QMenuBar *menu = menuBar();
    menu->setObjectName(QStringLiteral("MenuMain"));
    QMenu *fileMenu = menu->addMenu(tr("文件(&F)"));
    Menu_File_Exit = fileMenu->addAction(tr("退出(&X)"));
    QMenu *toolMenu = menu->addMenu(tr("工具(&T)"));
    Menu_Tool_Top = toolMenu->addAction(tr("在最前面显示(&F)"));
    Menu_Tool_Top->setCheckable(true);
    toolMenu->addSeparator();
    QAction *bonusChart = toolMenu->addAction(tr("年终奖筹划图(&B)..."));
    bonusChart->setObjectName(QStringLiteral("Menu_Tool_BonusChart"));
    connect(bonusChart, &QAction::triggered, this, &TFrmMain::Menu_Tool_BonusChartClick);
    QAction *taxYear = toolMenu->addAction(tr("全年工资个税(&Y)..."));
    taxYear->setObjectName(QStringLiteral("Menu_Tool_TaxYear"));
    // Today's law one key away. Not Ctrl+Y: the fields take it for redo on some desktops.
    taxYear->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    connect(taxYear, &QAction::triggered, this, &TFrmMain::Menu_Tool_TaxYearClick);
    QMenu *helpMenu = menu->addMenu(tr("帮助(&H)"));
    Menu_Help_Home = helpMenu->addAction(tr("访问官方网站(&W)"));
    Menu_Help_About = helpMenu->addAction(tr("关于 青禾算盘(&A)..."));
    fileMenu->setObjectName(QStringLiteral("Menu_File"));
    toolMenu->setObjectName(QStringLiteral("Menu_Tool"));
    helpMenu->setObjectName(QStringLiteral("Menu_Help"));
    Menu_File_Exit->setObjectName(QStringLiteral("Menu_File_Exit"));
    Menu_Tool_Top->setObjectName(QStringLiteral("Menu_Tool_Top"));
    Menu_Help_Home->setObjectName(QStringLiteral("Menu_Help_Home"));
    Menu_Help_About->setObjectName(QStringLiteral("Menu_Help_About"));

    // The client area below the menu: 472 × 546 as designed, the status bar included.
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(472, 526);
    setCentralWidget(client);

    Panel2 = CreamArea("Panel2", client, {0, 0, 472, 90});
    TxtHome = new QLabel(tr("青禾算盘——做最专业的个税计算器！"), Panel2);
    TxtHome->setObjectName(QStringLiteral("TxtHome"));
    TxtHome->setTextFormat(Qt::PlainText);
    TxtHome->setFont(PixelFont(16, true));
    TxtHome->setGeometry(88, 21, 293, 20);
    if (TxtHome->sizeHint().width() > TxtHome->width()) {
        // A longer slogan (the English one): as wide as it needs, centred as the Chinese one is.
        const int width = qMin(TxtHome->sizeHint().width(), 472 - 16);
        TxtHome->setGeometry((472 - width) / 2, 21, width, 20);
    }
    TxtHome->setCursor(Qt::PointingHandCursor);
    QPalette blue = TxtHome->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    TxtHome->setPalette(blue);
    TxtHome->installEventFilter(this);

    StaticText3 = new QLabel(tr("收入类型"), Panel2);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    StaticText3->setTextFormat(Qt::PlainText);
    StaticText3->setFont(PixelFont(11, true));
    StaticText3->setGeometry(40, 64, 52, 15);
    StaticText3->resize(qMax(52, StaticText3->sizeHint().width()), 15);

    CmbType = new QComboBox(Panel2);
    CmbType->setObjectName(QStringLiteral("CmbType"));
    CmbType->setEditable(false);
    CalcPanel::SetChoiceFont(CmbType, PixelFont(15, false));
    CmbType->setGeometry(124, 59, 301, 23);
    if (StaticText3->width() > 52) {
        // Longer names of the income types (the English ones): the caption
        // moves left and the list takes the row's width from it.
        StaticText3->move(16, 64);
        const int left = StaticText3->geometry().right() + 12;
        CmbType->setGeometry(left, 59, 472 - 16 - left, 23);
    }
    CmbType->setAccessibleName(StaticText3->text());
    StaticText3->setBuddy(CmbType);

    Panel1 = CreamArea("Panel1", client, {0, 90, 472, 436});

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(20);
    StatusBar1->setSizeGripEnabled(false);
    auto *contact = new QLabel(tr("  客服QQ：%1  ").arg(QString::fromUtf8(qinghe::SupportContact)),
                               StatusBar1);
    contact->setObjectName(QStringLiteral("StatusPanel"));
    contact->setTextFormat(Qt::PlainText);
    contact->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1->addPermanentWidget(contact);
    // The calculators above compute the law of 2011 to 2018; the status bar's
    // free left part leads to today's.
    const QString wayIn = tr("按现行税法计算全年工资个税…");
    TxtTaxYear = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(wayIn.toHtmlEscaped()),
                            StatusBar1);
    TxtTaxYear->setObjectName(QStringLiteral("TxtTaxYear"));
    TxtTaxYear->setTextFormat(Qt::RichText);
    TxtTaxYear->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    TxtTaxYear->setAccessibleName(wayIn);
    const qinghe::LawSpan panelsLaw
            = qinghe::MonthlyScheduleSpan(*qinghe::WageLawOn(qinghe::PanelsLawDay).monthly);
    TxtTaxYear->setToolTip(tr("上方的计算器按%1年%2月至%3年%4月的税法计算。\n"
                              "此处打开“全年工资个税”，按%5年的税法逐月计算（%6）。")
                                   .arg(panelsLaw.from.year)
                                   .arg(panelsLaw.from.month)
                                   .arg(panelsLaw.until.year)
                                   .arg(panelsLaw.until.month)
                                   .arg(qinghe::Today().year)
                                   .arg(taxYear->shortcut().toString(QKeySequence::NativeText)));
    StatusBar1->addWidget(TxtTaxYear);
    setStatusBar(StatusBar1);

    // A single fixed border: the window keeps the designed size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Menu_File_Exit, &QAction::triggered, this, &TFrmMain::Menu_File_ExitClick);
    connect(Menu_Tool_Top, &QAction::triggered, this, &TFrmMain::Menu_Tool_TopClick);
    connect(Menu_Help_Home, &QAction::triggered, this, &TFrmMain::Menu_Help_HomeClick);
    connect(Menu_Help_About, &QAction::triggered, this, &TFrmMain::Menu_Help_AboutClick);
    connect(TxtTaxYear, &QLabel::linkActivated, this, &TFrmMain::TxtTaxYearClick);

    // The batch window, behind its own separator at the end of the tools menu.
    toolMenu->addSeparator();
    Menu_Tool_Batch = toolMenu->addAction(tr("批量计算(&P)..."));
    Menu_Tool_Batch->setObjectName(QStringLiteral("Menu_Tool_Batch"));
    connect(Menu_Tool_Batch, &QAction::triggered, this, &TFrmMain::Menu_Tool_BatchClick);

    FormCreate();
    connect(CmbType, &QComboBox::currentIndexChanged, this, &TFrmMain::CmbTypeChange);

    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmMain::FormCreate()
{
    Menu_Tool_Top->setChecked(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    CmbType->setMaxVisibleItems(20);
    CmbType->clear();
    for (const qinghe::IncomeListRow &row : qinghe::IncomeList())
        CmbType->addItem(Shown(row.text));
    CmbType->setCurrentIndex(0);
    ShowCalculator(Make<TFrmSalary>);
}

void TFrmMain::CmbTypeChange(int row)
{
    ShowCalculator(PanelForRow(row));
}

void TFrmMain::ShowCalculator(PanelFactory makePanel)
{
    delete m_currentFrame;
    m_currentFrame = makePanel(Panel1);
    m_currentFrame->move(0, 0);
    m_currentFrame->show();
}

bool TFrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtHome && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && TxtHome->rect().contains(mouse->position().toPoint()))
            TxtHomeClick();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    for (QWidget *tool : {m_taxYearWindow.data(), m_batchWindow.data(), m_bonusChart.data()}) {
        if (!tool)
            continue;
        // Freed with its close: it knows that what it holds goes.
        tool->setAttribute(Qt::WA_DeleteOnClose);
        if (!tool->close()) {
            tool->setAttribute(Qt::WA_DeleteOnClose, false);
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void TFrmMain::Menu_File_ExitClick()
{
    close();
}

void TFrmMain::Menu_Tool_TopClick()
{
    // The action has already inverted its own check mark; the style follows.
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowStaysOnTopHint, !onTop);
    show();
    for (QWidget *tool : {m_bonusChart.data(), m_taxYearWindow.data(), m_batchWindow.data()})
        KeepOnTopWithMe(tool);
    // Shown again, a Tools window may take the keyboard: it stays here, where
    // the switch was used.
    activateWindow();
}

void TFrmMain::KeepOnTopWithMe(QWidget *tool) const
{
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (!tool || tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // A change of style hides a window; one that was shown is shown again where it was.
    const bool shown = tool->isVisible();
    tool->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        tool->show();
}

// One chart window, made on first use and starting at the bonus the panel
// shows; choosing the item again brings it to the front.
void TFrmMain::Menu_Tool_BonusChartClick()
{
    ExtraWindows *extras = Extras();
    if (!extras)
        return;
    if (!m_bonusChart) {
        m_bonusChart = extras->NewBonusChart(this, BonusShownIn(m_currentFrame));
        KeepOnTopWithMe(m_bonusChart);
    }
    extras->ShowBonusChart(m_bonusChart, this);
}

void TFrmMain::Menu_Help_HomeClick()
{
    OpenHomePage();
}

void TFrmMain::Menu_Help_AboutClick()
{
    // A new box each time, over this window, freed once it is closed.
    TFrmAbout about(this);
    about.exec();
}

void TFrmMain::TxtHomeClick()
{
    OpenHomePage();
}

void TFrmMain::TxtTaxYearClick()
{
    ShowToolWindow(m_taxYearWindow, &ExtraWindows::NewTaxYearWindow);
    if (!m_taxYearWindow)
        return;
    // The link promises today's law: the window shows this year, whichever
    // year it was left on. What was typed stays.
    auto *years = m_taxYearWindow->findChild<QComboBox *>(QStringLiteral("CmbYear"));
    const QString thisYear = QString::number(qinghe::Today().year);
    for (int item = 0; years && item < years->count(); ++item) {
        if (years->itemText(item).startsWith(thisYear))
            years->setCurrentIndex(item);
    }
}

void TFrmMain::Menu_Tool_BatchClick()
{
    // One window, owned by this one; closing it only hides it, with its table.
    ShowToolWindow(m_batchWindow, &ExtraWindows::NewBatchWindow);
}

void TFrmMain::Menu_Tool_TaxYearClick()
{
    // Like the batch window: one, kept with its year when closed.
    ShowToolWindow(m_taxYearWindow, &ExtraWindows::NewTaxYearWindow);
}

void TFrmMain::ShowToolWindow(QPointer<QWidget> &window,
                              QWidget *(ExtraWindows::*make)(QWidget *owner))
{
    if (!window) {
        ExtraWindows *extras = Extras();
        if (!extras)
            return;
        window = (extras->*make)(this);
        KeepOnTopWithMe(window);
    }
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

// The chart and the batch window come from a plug-in, loaded at their first
// use. A program installed without it says so instead of opening them.
ExtraWindows *TFrmMain::Extras()
{
    QString error;
    ExtraWindows *extras = LoadExtraWindows(&error);
    if (!extras)
        QMessageBox::critical(this, windowTitle(), tr("无法载入此功能：%1").arg(error));
    return extras;
}
