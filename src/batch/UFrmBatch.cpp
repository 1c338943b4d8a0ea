#include "batch/UFrmBatch.h"

#include "batch/BatchExport.h"
#include "batch/PayrollModel.h"
#include "batch/PayrollText.h"
#include "batch/TypeBatchModel.h"
#include "batch/XlsxTable.h"
#include "core/batch/BatchStream.h"
#include "core/batch/CsvText.h"
#include "core/law/TaxLaw.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/FileChoice.h"
#include "widgets/SelectionCopy.h"
#include "widgets/ShownText.h"
#include "widgets/TableFile.h"
#include "widgets/TablePrinting.h"
#include "widgets/TextAndFont.h"
#include "widgets/WrappingLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// The title over the printed table: the type and the choices it takes.
QString BatchPrintTitle(const qinghe::IncomeType &type, const QString &threshold,
                        const QString &months)
{
    QString title = TFrmBatch::tr("批量计算：%1").arg(Shown(type.name));
    if (type.usesThreshold)
        title += TFrmBatch::tr("　起征点 %1").arg(threshold);
    if (type.usesMonths)
        title += TFrmBatch::tr("　经营时间 %1 月").arg(months);
    return title;
}

// The year offered last: this year.
int LastBatchYear()
{
    return qinghe::LastTaxYear();
}

const char *const NothingToPaste = QT_TRANSLATE_NOOP("TFrmBatch", "剪贴板中没有可计算的金额。");
const char *const NothingInFile = QT_TRANSLATE_NOOP("TFrmBatch", "文件“%1”中没有可计算的金额。");

} // namespace

TFrmBatch::TFrmBatch(QWidget *parent)
    : QWidget(parent, Qt::Window), m_types(new TypeBatchModel(this)),
      m_payroll(new PayrollModel(this)), m_shown(m_types),
      m_decimalSeparator(SystemDecimalSeparator())
{
    m_payroll->SetShown(false); // the type's batch is shown first
    setObjectName(QStringLiteral("FrmBatch"));
    setWindowTitle(tr("批量计算"));
    resize(900, 600);

    QStringList types;
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes())
        types << Shown(type.name);
    QStringList thresholds;
    for (double threshold : qinghe::WageThresholds)
        thresholds << QString::number(threshold);
    QStringList months;
    for (int month = 1; month <= qinghe::MonthsPerYear; ++month)
        months << QString::number(month);

    // What the table is: an income type as its panel computes it, or a
    // payroll table under the law of a year.
    QStringList kinds = types;
    kinds << tr("工资薪金（累计预扣）") << tr("劳务报酬（逐次）") << tr("稿酬（逐次）")
          << tr("特许权使用费（逐次）") << tr("年终奖（单独计税）");
    QStringList years;
    for (int year = qinghe::FirstTaxYear; year <= LastBatchYear(); ++year)
        years << tr("%1年").arg(year);
    auto *table = new QHBoxLayout;
    table->addWidget(Caption("StaticBatchKind", tr("计算内容"), this, true));
    CmbBatchKind = Choice("CmbBatchKind", kinds, this);
    CmbBatchKind->setMaxVisibleItems(25);
    table->addWidget(CmbBatchKind);
    table->addSpacing(16);
    StaticBatchYear = Caption("StaticBatchYear", tr("年度"), this, true);
    table->addWidget(StaticBatchYear);
    CmbBatchYear = Choice("CmbBatchYear", years, this);
    CmbBatchYear->setCurrentIndex(static_cast<int>(years.size()) - 1); // this year
    table->addWidget(CmbBatchYear);
    table->addStretch();

    auto *choices = new QHBoxLayout;
    StaticText1 = Caption("StaticText1", tr("收入类型"), this, true);
    choices->addWidget(StaticText1);
    CmbType = Choice("CmbType", types, this);
    CmbType->setMaxVisibleItems(20);
    choices->addWidget(CmbType);
    choices->addSpacing(16);
    StaticText2 = Caption("StaticText2", tr("起征点"), this, true);
    choices->addWidget(StaticText2);
    CmbPoint = Choice("CmbPoint", thresholds, this);
    choices->addWidget(CmbPoint);
    choices->addSpacing(16);
    StaticText3 = Caption("StaticText3", tr("经营时间"), this, true);
    choices->addWidget(StaticText3);
    CmbMonth = Choice("CmbMonth", months, this);
    CmbMonth->setCurrentIndex(qinghe::MonthsPerYear - 1); // a whole year
    choices->addWidget(CmbMonth);
    auto *monthUnit = new QLabel(tr("月"), this);
    monthUnit->setObjectName(QStringLiteral("StaticText4"));
    choices->addWidget(monthUnit);
    choices->addStretch();

    auto *buttons = new QHBoxLayout;
    BtnPaste = Button("BtnPaste", tr("粘贴"), this);
    BtnOpen = Button("BtnOpen", tr("打开CSV..."), this);
    BtnCopy = Button("BtnCopy", tr("复制"), this);
    BtnSave = Button("BtnSave", tr("保存..."), this);
    BtnPrint = Button("BtnPrint", tr("打印..."), this);
    BtnPdf = Button("BtnPdf", tr("导出PDF..."), this);
    for (QPushButton *button : {BtnPaste, BtnOpen, BtnCopy, BtnSave, BtnPrint, BtnPdf})
        buttons->addWidget(button);
    buttons->addStretch();

    TxtInfo = new WrappingLabel(this);
    TxtInfo->setObjectName(QStringLiteral("TxtInfo"));
    TxtInfo->setTextFormat(Qt::PlainText);
    SetTextColour(TxtInfo, Qt::red);

    GridBatch = new QTableView(this);
    GridBatch->setObjectName(QStringLiteral("GridBatch"));
    GridBatch->setModel(m_shown);
    GridBatch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBatch->setWordWrap(false);
    GridBatch->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridBatch->horizontalHeader()->setDefaultSectionSize(110);
    GridBatch->horizontalHeader()->setStretchLastSection(true);
    GridBatch->verticalHeader()->setDefaultSectionSize(GridBatch->fontMetrics().height() + 6);
    GridBatch->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto *bottom = new QHBoxLayout;
    TxtStatus = new WrappingLabel(this);
    TxtStatus->setObjectName(QStringLiteral("TxtStatus"));
    TxtStatus->setTextFormat(Qt::PlainText);
    bottom->addWidget(TxtStatus, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    bottom->addWidget(ProgressBar);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(TxtInfo);
    layout->addWidget(GridBatch, 1);
    layout->addLayout(bottom);

    m_types->SetDecimalSeparator(m_decimalSeparator);
    m_payroll->SetDecimalSeparator(m_decimalSeparator);
    connect(CmbBatchKind, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbBatchKindChange);
    connect(CmbBatchYear, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbBatchYearChange);
    connect(CmbType, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbTypeChange);
    connect(CmbPoint, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbPointChange);
    connect(CmbMonth, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbMonthChange);
    connect(BtnPaste, &QPushButton::clicked, this, &TFrmBatch::BtnPasteClick);
    connect(BtnOpen, &QPushButton::clicked, this, &TFrmBatch::BtnOpenClick);
    connect(BtnCopy, &QPushButton::clicked, this, &TFrmBatch::BtnCopyClick);
    connect(BtnSave, &QPushButton::clicked, this, &TFrmBatch::BtnSaveClick);
    connect(BtnPrint, &QPushButton::clicked, this, &TFrmBatch::BtnPrintClick);
    connect(BtnPdf, &QPushButton::clicked, this, &TFrmBatch::BtnPdfClick);
    // Only the model shown computes, and so is heard.
    for (BatchModel *model : std::initializer_list<BatchModel *>{m_types, m_payroll}) {
        connect(model, &BatchModel::Progress, this, &TFrmBatch::ModelProgress);
        connect(model, &BatchModel::Computed, this, &TFrmBatch::ModelComputed);
    }
    // Ctrl+V in the window pastes a table, Ctrl+C in the table copies the cells selected.
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &TFrmBatch::BtnPasteClick);
    auto *copy = new QShortcut(QKeySequence::Copy, GridBatch, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &TFrmBatch::CopySelection);

    CmbTypeChange(CmbType->currentIndex());
    CmbBatchKindChange(CmbBatchKind->currentIndex());
    ModelComputed(); // what the empty table says
}

void TFrmBatch::SetDecimalSeparator(const QString &separator)
{
    m_decimalSeparator = separator.isEmpty() ? QStringLiteral(".") : separator;
    m_types->SetDecimalSeparator(m_decimalSeparator);
    m_payroll->SetDecimalSeparator(m_decimalSeparator);
}

void TFrmBatch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange && SystemDecimalSeparator() != m_decimalSeparator)
        SetDecimalSeparator(SystemDecimalSeparator());
    QWidget::changeEvent(event);
}

std::optional<qinghe::PayrollKind> TFrmBatch::PayrollKindChosen() const
{
    const auto types = static_cast<int>(qinghe::IncomeTypes().size());
    const int row = CmbBatchKind->currentIndex() - types;
    const auto &kinds = qinghe::PayrollKinds();
    if (row < 0 || row >= static_cast<int>(kinds.size()))
        return std::nullopt;
    return kinds[static_cast<std::size_t>(row)];
}

int TFrmBatch::YearChosen() const
{
    return qinghe::FirstTaxYear + std::max(CmbBatchYear->currentIndex(), 0);
}

bool TFrmBatch::IsPayrollShown() const
{
    return m_shown == m_payroll;
}

void TFrmBatch::ShowTable(BatchModel *model)
{
    // Only one table is held: the other is let go before this one is computed.
    BatchModel *other = model == m_types ? static_cast<BatchModel *>(m_payroll) : m_types;
    other->SetShown(false);
    if (m_shown == model)
        return;
    m_shown = model;
    QItemSelectionModel *selection = GridBatch->selectionModel();
    GridBatch->setModel(model);
    delete selection; // the view made a new one for the new model
}

void TFrmBatch::CmbBatchKindChange(int row)
{
    const std::optional<qinghe::PayrollKind> kind = PayrollKindChosen();
    // The year is the payroll table's; the type and its choices are the panels'.
    StaticBatchYear->setEnabled(kind.has_value());
    CmbBatchYear->setEnabled(kind.has_value());
    StaticText1->setEnabled(!kind);
    CmbType->setEnabled(!kind);
    const bool wasPayroll = IsPayrollShown();
    if (kind) {
        for (QWidget *control :
             std::initializer_list<QWidget *>{StaticText2, CmbPoint, StaticText3, CmbMonth})
            control->setEnabled(false);
        ShowTable(m_payroll);
        m_payroll->SetTable(*kind, YearChosen());
        m_payroll->SetShown(true);
        return;
    }
    if (wasPayroll)
        Inform(QString());
    ShowTable(m_types);
    if (row != CmbType->currentIndex())
        CmbType->setCurrentIndex(row); // and its choices follow
    else
        CmbTypeChange(row);
    m_types->SetShown(true);
}

void TFrmBatch::CmbBatchYearChange(int /*row*/)
{
    if (const std::optional<qinghe::PayrollKind> kind = PayrollKindChosen())
        m_payroll->SetTable(*kind, YearChosen());
}

void TFrmBatch::CmbTypeChange(int row)
{
    const auto &types = qinghe::IncomeTypes();
    if (row < 0 || row >= static_cast<int>(types.size()))
        return;
    const qinghe::IncomeType &type = types[static_cast<std::size_t>(row)];
    // Only the choices the type reads can be changed.
    StaticText2->setEnabled(type.usesThreshold);
    CmbPoint->setEnabled(type.usesThreshold);
    StaticText3->setEnabled(type.usesMonths);
    CmbMonth->setEnabled(type.usesMonths);
    m_types->SetKind(type.kind);
    if (CmbBatchKind->currentIndex() != row)
        CmbBatchKind->setCurrentIndex(row);
}

void TFrmBatch::CmbPointChange(int row)
{
    if (row < 0 || row >= static_cast<int>(std::size(qinghe::WageThresholds)))
        return;
    m_types->SetThreshold(qinghe::WageThresholds[static_cast<std::size_t>(row)]);
}

void TFrmBatch::CmbMonthChange(int row)
{
    m_types->SetMonths(row + 1);
}

void TFrmBatch::Inform(const QString &message)
{
    TxtInfo->setText(message);
}

bool TFrmBatch::TakeTable(qinghe::BatchInput input)
{
    if (input.rows.empty())
        return false;
    m_headerSkipped = input.headerSkipped;
    m_types->SetInput(std::move(input.rows));
    return true;
}

void TFrmBatch::TakePayrollText(std::string_view text, char separator, const QString &source)
{
    PayrollText read = ReadPayrollText(text, separator);
    qinghe::BatchInput said; // the batch's words for the same troubles
    said.tooManyRows = read.tooManyRows;
    said.unclosedQuoteLine = read.unclosedQuoteLine;
    const QString message = Shown(qinghe::BatchInputMessage(said, qinghe::LongTableTool::Payroll));
    if (read.tooManyRows) {
        Inform(source + message);
        return;
    }
    if (read.rows.Empty()) {
        Inform(source
               + tr("没有可计算的表格：第一行应为表头（工号或姓名、证件号码，月份，收入……）。"));
        return;
    }
    m_payrollMessage = message.isEmpty() ? QString() : source + message;
    m_payroll->SetInput(std::move(read.rows));
    Inform(m_payroll->Refusal().Empty() ? m_payrollMessage : source + Shown(m_payroll->Refusal()));
}

void TFrmBatch::BtnPasteClick()
{
    if (PayrollKindChosen()) {
        // Spreadsheets copy cells as tab-separated lines; the first is the header.
        const std::string text = ClipboardCoreText();
        TakePayrollText(text, '\t', QString());
        return;
    }
    // Spreadsheets copy cells as tab-separated lines.
    qinghe::BatchInput input;
    {
        const std::string text = ClipboardCoreText();
        input = qinghe::ReadBatchInput(text, '\t', CoreText(m_decimalSeparator));
    }
    const QString message = Shown(qinghe::BatchInputMessage(input));
    if (input.tooManyRows) {
        Inform(message);
        return;
    }
    if (!TakeTable(std::move(input))) {
        Inform(tr(NothingToPaste));
        return;
    }
    Inform(message);
}

void TFrmBatch::BtnOpenClick()
{
    const QString path
            = ChooseFile(this, m_lastFolder, tr("打开CSV文件"),
                         tr("CSV 文件 (*.csv *.txt);;所有文件 (*)"), QString(), false, QString());
    if (path.isEmpty())
        return;
    if (PayrollKindChosen()) {
        const QString source = tr("文件“%1”：").arg(QFileInfo(path).fileName());
        TableText file = ReadTableText(path);
        if (!file.error.isEmpty()) {
            Inform(file.error);
            return;
        }
        const char separator = qinghe::DetectSeparator(file.text, CoreText(m_decimalSeparator));
        TakePayrollText(file.text, separator, source);
        return;
    }
    BatchFileResult file = ReadBatchFile(path, m_decimalSeparator);
    if (!file.error.isEmpty()) {
        Inform(file.error);
        return;
    }
    const QString message = Shown(qinghe::BatchInputMessage(file.input));
    if (!TakeTable(std::move(file.input))) {
        Inform(tr(NothingInFile).arg(QFileInfo(path).fileName()));
        return;
    }
    Inform(message);
}

void TFrmBatch::BtnCopyClick()
{
    QApplication::clipboard()->setText(PanelText(BatchTableCsv(*m_shown, '\t', "\n")));
}

void TFrmBatch::CopySelection()
{
    const std::vector<qinghe::CsvRow> rows
            = SelectedRows(GridBatch->selectionModel()->selectedIndexes());
    if (!rows.empty())
        QApplication::clipboard()->setText(ClipboardText(rows));
}

void TFrmBatch::BtnSaveClick()
{
    // One dialog for both kinds of file: the type chosen in it, or the
    // suffix typed, decides which is written.
    const QString csvFilter = tr("CSV 文件 (*.csv)");
    const QString xlsxFilter = tr("Excel 工作簿 (*.xlsx)");
    const QString csvSuffix = QStringLiteral("csv");
    const QString xlsxSuffix = QStringLiteral("xlsx");
    QFileDialog dialog(this, tr("保存表格"),
                       m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder);
    dialog.setObjectName(QStringLiteral("DlgSaveTable"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({csvFilter, xlsxFilter});
    dialog.selectNameFilter(m_savesXlsx ? xlsxFilter : csvFilter);
    dialog.setDefaultSuffix(m_savesXlsx ? xlsxSuffix : csvSuffix);
    // A name typed without a suffix gets the type's.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, xlsxFilter, xlsxSuffix, csvSuffix](const QString &filter) {
                dialog.setDefaultSuffix(filter == xlsxFilter ? xlsxSuffix : csvSuffix);
            });
    dialog.selectFile(tr("批量计算") + QLatin1Char('.') + (m_savesXlsx ? xlsxSuffix : csvSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(path).absolutePath();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool xlsx = suffix == xlsxSuffix
            || (suffix != csvSuffix && dialog.selectedNameFilter() == xlsxFilter);
    m_savesXlsx = xlsx;
    if (!xlsx) {
        Inform(WriteCsvFile(path,
                            BatchTableCsv(*m_shown, SavedSeparator(m_decimalSeparator), "\r\n")));
        return;
    }
    XlsxTable table = IsPayrollShown() ? BatchTableXlsx(*m_payroll) : BatchTableXlsx(*m_types);
    table.sheetName = CoreText(tr("批量计算"));
    // Made aside and saved whole only when the workbook was closed without
    // an error: a failure leaves the file at `path` as it was.
    QString written;
    QString message = WriteFileThrough(path, [&table, &written](const QString &temporary) {
        written = WriteXlsxTable(temporary, table);
        return written.isEmpty();
    });
    if (!message.isEmpty() && !written.isEmpty())
        message = CannotSaveMessage(path, written);
    Inform(message);
}

void TFrmBatch::BtnPrintClick()
{
    if (const auto message
        = PrintThroughDialog(this, QPageLayout::Landscape,
                             [this](QPrinter *printer) { return PrintTable(printer); }))
        Inform(*message);
}

void TFrmBatch::BtnPdfClick()
{
    if (const auto message
        = PdfThroughDialog(this, m_lastFolder, tr("批量计算.pdf"), QPageLayout::Landscape,
                           [this](QPrinter *printer) { return PrintTable(printer); }))
        Inform(*message);
}

bool TFrmBatch::PrintTable(QPrinter *printer)
{
    // A snapshot: a computation that ends while pages are made changes nothing here.
    const std::vector<qinghe::CsvRow> table = m_shown->ShownTableTexts();
    const QString title = IsPayrollShown()
            ? tr("批量计算：%1　%2").arg(CmbBatchKind->currentText(), CmbBatchYear->currentText())
            : BatchPrintTitle(qinghe::IncomeTypeOf(m_types->Kind()), CmbPoint->currentText(),
                              CmbMonth->currentText());
    const bool printed = ::PrintTable(printer, title, table, [this](int page, int pages) {
        if (page == 0) {
            ProgressBar->setRange(0, pages);
            ProgressBar->setVisible(pages > 1);
            return;
        }
        ProgressBar->setValue(page);
        // Keep the window painted while many pages are made.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    ProgressBar->setVisible(m_shown->IsBusy());
    return printed;
}

void TFrmBatch::ModelProgress(int done, int total)
{
    if (done >= total) {
        ProgressBar->setVisible(false);
        return;
    }
    // The bar spans every pass of the job; the status tells the pass's rows.
    ProgressBar->setRange(0, total);
    ProgressBar->setValue(done);
    ProgressBar->setVisible(true);
    UpdateButtons();
    const SlicedJob &job = m_shown->Job();
    if (job.Passes() > 1)
        TxtStatus->setText(tr("正在计算（第 %1 遍，共 %2 遍）：%3 / %4 行")
                                   .arg(job.CurrentPass() + 1)
                                   .arg(job.Passes())
                                   .arg(job.PassDone())
                                   .arg(job.PassRows()));
    else
        TxtStatus->setText(tr("正在计算：%1 / %2 行").arg(done).arg(total));
}

void TFrmBatch::ModelComputed()
{
    ProgressBar->setVisible(false);
    if (IsPayrollShown()) {
        // The year or the kind may read the same table otherwise.
        const qinghe::text::Text &refusal = m_payroll->Refusal();
        Inform(refusal.Empty() ? m_payrollMessage : Shown(refusal));
    }
    const int rows = m_shown->BatchRows();
    if (rows == 0) {
        TxtStatus->setText(tr("粘贴表格中的金额（Ctrl+V），或打开CSV文件；一次最多 %1 行。")
                                   .arg(qinghe::MaxBatchRows));
    } else if (IsPayrollShown()) {
        QString status = tr("共 %1 行").arg(rows);
        if (m_shown->RefusedRows() > 0)
            status += tr("，其中 %1 行未能计算，未计入合计").arg(m_shown->RefusedRows());
        TxtStatus->setText(status + tr("。"));
    } else {
        QString status = tr("共 %1 行").arg(rows);
        if (m_shown->RefusedRows() > 0)
            status += tr("，其中 %1 行金额有误，未计入合计").arg(m_shown->RefusedRows());
        if (m_headerSkipped)
            status += tr("（首行是标题，未计算）");
        TxtStatus->setText(status + tr("。"));
    }
    {
        // No column narrower than its caption (the English ones are long).
        QHeaderView *header = GridBatch->horizontalHeader();
        for (int c = 0; c < header->count(); ++c)
            header->resizeSection(c, std::max(header->sectionSize(c), header->sectionSizeHint(c)));
    }
    UpdateButtons();
}

void TFrmBatch::UpdateButtons()
{
    // Nothing goes out while a new batch is being computed: it would be the old one.
    const bool ready = m_shown->BatchRows() > 0 && !m_shown->IsBusy();
    for (QPushButton *button : {BtnCopy, BtnSave, BtnPrint, BtnPdf})
        button->setEnabled(ready);
}
