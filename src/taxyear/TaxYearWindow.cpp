#include "taxyear/TaxYearWindow.h"

#include "core/law/TaxLaw.h"
#include "core/taxyear/YearReport.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/YearChoicesPane.h"
#include "taxyear/YearDocument.h"
#include "taxyear/YearEdits.h"
#include "taxyear/YearPrinting.h"
#include "taxyear/YearTablePane.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/FileChoice.h"
#include "widgets/FlowLayout.h"
#include "widgets/SheetView.h"
#include "widgets/ShownText.h"
#include "widgets/TablePrinting.h"
#include "widgets/TextAndFont.h"
#include "widgets/WrappingLabel.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

TaxYearWindow::TaxYearWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), m_year(new YearDocument(this)),
      m_edits(new YearEdits(m_year, this))
{
    setObjectName(QStringLiteral("FrmTaxYear"));
    setWindowTitle(tr("全年工资个税[*]"));
    // As large as the screen's room allows, less its title bar.
    const QSize room = screen()->availableSize() - QSize(16, 40);
    resize(QSize(1240, 700).boundedTo(room));
    // This year, with the system's separators.
    YearChoices thisYear;
    thisYear.year = LastYear();
    m_year->SetChoices(thisYear);
    m_year->SetDecimalSeparator(SystemDecimalSeparator());
    m_year->SetGroupSeparator(SystemGroupSeparator());

    PaneChoices = new YearChoicesPane(m_year, m_edits, LastYear(), this);

    // The buttons go on in a second line in a narrow window.
    auto *buttons = new FlowLayout;
    BtnFillDown = Button("BtnFillDown", tr("向下填充"), this);
    BtnFillDown->setToolTip(tr("把所选单元格的金额填到本年以后各月（Ctrl+D）"));
    BtnHelper = Button("BtnHelper", tr("专项附加扣除..."), this);
    BtnPaste = Button("BtnPaste", tr("粘贴"), this);
    BtnPaste->setToolTip(tr("从所选单元格起粘贴电子表格中复制的一列或几列金额（Ctrl+V）"));
    BtnOpen = Button("BtnOpen", tr("打开CSV..."), this);
    BtnCopy = Button("BtnCopy", tr("复制"), this);
    BtnSave = Button("BtnSave", tr("保存CSV..."), this);
    BtnPrint = Button("BtnPrint", tr("打印..."), this);
    BtnPdf = Button("BtnPdf", tr("导出PDF..."), this);
    BtnUndo = Button("BtnUndo", tr("撤销"), this);
    BtnRedo = Button("BtnRedo", tr("重做"), this);
    for (QPushButton *button : {BtnUndo, BtnRedo, BtnFillDown, BtnHelper, BtnPaste, BtnOpen,
                                BtnCopy, BtnSave, BtnPrint, BtnPdf})
        buttons->addWidget(button);

    TxtInfo = new WrappingLabel(this);
    TxtInfo->setObjectName(QStringLiteral("TxtInfo"));
    TxtInfo->setTextFormat(Qt::PlainText);
    SetTextColour(TxtInfo, Qt::red);

    PaneTable = new YearTablePane(m_year, m_edits, PaneChoices->BonusBox(), this);

    // The year's table on the first tab, its settlement on the second; the
    // year and its choices above both.
    auto *yearPage = new QWidget(this);
    yearPage->setObjectName(QStringLiteral("TabYear"));
    auto *yearLayout = new QVBoxLayout(yearPage);
    yearLayout->addLayout(buttons);
    yearLayout->addWidget(TxtInfo);
    yearLayout->addWidget(PaneTable, 1);
    TabsYear = new QTabWidget(this);
    TabsYear->setObjectName(QStringLiteral("TabsYear"));
    TabsYear->setAccessibleName(tr("全年工资与年度汇算"));
    TabsYear->addTab(yearPage, tr("全年工资"));
    TabSettle = new SettlementTab(m_year, m_edits, TabsYear);
    TabsYear->addTab(TabSettle, tr("年度汇算"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PaneChoices);
    layout->addWidget(TabsYear, 1);

    // Tab goes from the table to the bonus beside it, then to the working.
    QWidget *previous = PaneTable->Grid();
    for (QWidget *field : PaneChoices->BonusFields() + PaneTable->WorkingFields()) {
        setTabOrder(previous, field);
        previous = field;
    }

    connect(BtnFillDown, &QPushButton::clicked, PaneTable, &YearTablePane::FillDown);
    connect(BtnHelper, &QPushButton::clicked, PaneTable, &YearTablePane::FillFromHelper);
    connect(BtnPaste, &QPushButton::clicked, PaneTable, &YearTablePane::Paste);
    connect(BtnCopy, &QPushButton::clicked, PaneTable, &YearTablePane::CopyTable);
    connect(BtnOpen, &QPushButton::clicked, this, &TaxYearWindow::BtnOpenClick);
    connect(BtnSave, &QPushButton::clicked, this, &TaxYearWindow::Save);
    connect(BtnPrint, &QPushButton::clicked, this, &TaxYearWindow::BtnPrintClick);
    connect(BtnPdf, &QPushButton::clicked, this, &TaxYearWindow::BtnPdfClick);
    connect(PaneTable, &YearTablePane::Notice, this, &TaxYearWindow::Inform);
    // A message of the window's own lasts until the year changes.
    connect(m_year, &YearDocument::Computed, this, [this] {
        m_notice.clear();
        ShowInfo();
    });
    const auto helperFollows
            = [this] { BtnHelper->setEnabled(OffersOf(m_year->Choices()).helper); };
    connect(m_year, &YearDocument::ChoicesChanged, this, helperFollows);
    helperFollows();

    // Undo and redo, anywhere in the window but in a line being typed, which
    // undoes its own keys first.
    const auto undo = [this] {
        RecordEdit();
        m_edits->undo();
    };
    const auto redo = [this] {
        RecordEdit();
        m_edits->redo();
    };
    for (const QKeySequence &keys : QKeySequence::keyBindings(QKeySequence::Undo))
        connect(new QShortcut(keys, this), &QShortcut::activated, this, undo);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    }
    for (const QKeySequence &keys : redoKeys)
        connect(new QShortcut(keys, this), &QShortcut::activated, this, redo);
    connect(BtnUndo, &QPushButton::clicked, this, undo);
    connect(BtnRedo, &QPushButton::clicked, this, redo);
    const auto buttonsFollow = [this] {
        BtnUndo->setEnabled(m_edits->canUndo());
        BtnRedo->setEnabled(m_edits->canRedo());
        BtnUndo->setToolTip(m_edits->canUndo() ? tr("撤销：%1（Ctrl+Z）").arg(m_edits->undoText())
                                               : tr("没有可撤销的操作"));
        BtnRedo->setToolTip(m_edits->canRedo() ? tr("重做：%1（Ctrl+Y）").arg(m_edits->redoText())
                                               : tr("没有可重做的操作"));
    };
    connect(m_edits, &QUndoStack::indexChanged, this, buttonsFollow);
    connect(m_year, &YearDocument::ModifiedChanged, this, &QWidget::setWindowModified);
    buttonsFollow();

    ShowInfo();
    PaneTable->FitColumns(width());
    PaneTable->Grid()->setFocus();
}

TaxYearWindow::~TaxYearWindow()
{
    // What the parts say on the way (a field left, a cell's editor closed)
    // reaches nothing here; they go before the year they show and edit.
    const QList<QObject *> parts = findChildren<QObject *>();
    for (QObject *part : parts)
        part->disconnect(this);
    delete TabsYear;
    delete PaneChoices;
}

TaxYearModel *TaxYearWindow::Model() const
{
    return PaneTable->Model();
}

QUndoStack *TaxYearWindow::Edits() const
{
    return m_edits;
}

void TaxYearWindow::RecordEdit()
{
    m_edits->EndTyping();
}

void TaxYearWindow::SetDecimalSeparator(const QString &separator)
{
    m_year->SetDecimalSeparator(separator);
}

void TaxYearWindow::SetGroupSeparator(const QString &separator)
{
    m_year->SetGroupSeparator(separator);
}

void TaxYearWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange) {
        // Each a new calculation only when it changed.
        SetDecimalSeparator(SystemDecimalSeparator());
        SetGroupSeparator(SystemGroupSeparator());
    }
    QWidget::changeEvent(event);
}

void TaxYearWindow::closeEvent(QCloseEvent *event)
{
    const bool goes = testAttribute(Qt::WA_DeleteOnClose) || !parentWidget();
    if (goes && !MayLeaveChanges()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TaxYearWindow::Inform(const QString &message)
{
    m_notice = message;
    ShowInfo();
}

void TaxYearWindow::ShowInfo()
{
    TxtInfo->setText(m_notice.isEmpty() ? Shown(m_year->Result().message) : m_notice);
}

bool TaxYearWindow::MayLeaveChanges()
{
    RecordEdit();
    const auto ask = [this] {
        QMessageBox box(
                QMessageBox::Question, tr("全年工资个税"),
                tr("全年工资个税%1年有未保存的更改，是否保存？").arg(m_year->Choices().year),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("MsgUnsaved"));
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            return YearDocument::Answer::Save;
        case QMessageBox::Discard:
            return YearDocument::Answer::Discard;
        default:
            return YearDocument::Answer::Cancel;
        }
    };
    return m_year->MayLeave(ask, [this] { return Save(); });
}

int TaxYearWindow::LastYear()
{
    return qinghe::LastTaxYear();
}

void TaxYearWindow::BtnOpenClick()
{
    if (!MayLeaveChanges())
        return;
    const QString path
            = ChooseFile(this, m_lastFolder, tr("打开CSV文件"),
                         tr("CSV 文件 (*.csv *.txt);;所有文件 (*)"), QString(), false, QString());
    if (path.isEmpty())
        return;
    OpenFile(path);
}

void TaxYearWindow::OpenFile(const QString &path)
{
    const YearDocument::Reading reading = m_year->Read(path, LastYear());
    if (reading.file) {
        RecordEdit();
        m_edits->Open(*reading.file, tr("打开文件“%1”").arg(QFileInfo(path).fileName()));
    }
    Inform(reading.message);
}

bool TaxYearWindow::Save()
{
    const QString path = ChooseFile(this, m_lastFolder, tr("保存为CSV文件"), tr("CSV 文件 (*.csv)"),
                                    QStringLiteral("csv"), true,
                                    tr("全年工资个税%1.csv").arg(m_year->Choices().year));
    if (path.isEmpty())
        return false;
    RecordEdit();
    const QString message = m_year->Save(path);
    Inform(message);
    return message.isEmpty();
}

void TaxYearWindow::BtnPrintClick()
{
    if (const auto message
        = PrintThroughDialog(this, QPageLayout::Landscape,
                             [this](QPrinter *printer) { return PrintYear(printer); }))
        Inform(*message);
}

void TaxYearWindow::BtnPdfClick()
{
    if (const auto message = PdfThroughDialog(
                this, m_lastFolder, tr("全年工资个税%1.pdf").arg(m_year->Choices().year),
                QPageLayout::Landscape, [this](QPrinter *printer) { return PrintYear(printer); }))
        Inform(*message);
}

// The whole year as the core reports it, its settlement with the tab's own
// fields, laid out for the printer's pages.
bool TaxYearWindow::PrintYear(QPrinter *printer)
{
    const YearPrintout printout(
            qinghe::MakeYearReport(m_year->Input(), m_year->Result(), m_year->Settlement()),
            printer);
    return printout.Print(
            [](int, int) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}
