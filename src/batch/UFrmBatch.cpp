#include "batch/UFrmBatch.h"
#include "shell/TextAndFont.h"

#include "batch/BatchModel.h"
#include "batch/CsvText.h"
#include "batch/TableFile.h"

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
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

const QString NothingToPaste = QStringLiteral("剪贴板中没有可计算的金额。");
const QString NothingInFile = QStringLiteral("文件“%1”中没有可计算的金额。");
const QString CannotSave = QStringLiteral("无法保存文件“%1”。");
const QString CannotPrint = QStringLiteral("无法打印。");

QLabel *Caption(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QComboBox *Choice(const char *name, const QStringList &items, QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setEditable(false);
    choice->addItems(items);
    return choice;
}

QPushButton *Button(const char *name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TFrmBatch::TFrmBatch(QWidget *parent)
    : QWidget(parent, Qt::Window), m_model(new BatchModel(this)),
      m_decimalSeparator(SystemDecimalSeparator())
{
    setObjectName(QStringLiteral("FrmBatch"));
    setWindowTitle(QStringLiteral("批量计算"));
    resize(900, 600);

    QStringList types;
    for (const qinghe::IncomeType &type : qinghe::IncomeTypes())
        types << PanelText(std::string(type.name));
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << QString::number(month);

    auto *choices = new QHBoxLayout;
    choices->addWidget(Caption("StaticText1", QStringLiteral("收入类型"), this));
    CmbType = Choice("CmbType", types, this);
    CmbType->setMaxVisibleItems(20);
    choices->addWidget(CmbType);
    choices->addSpacing(16);
    StaticText2 = Caption("StaticText2", QStringLiteral("起征点"), this);
    choices->addWidget(StaticText2);
    CmbPoint = Choice("CmbPoint", {QStringLiteral("3500"), QStringLiteral("4800")}, this);
    choices->addWidget(CmbPoint);
    choices->addSpacing(16);
    StaticText3 = Caption("StaticText3", QStringLiteral("经营时间"), this);
    choices->addWidget(StaticText3);
    CmbMonth = Choice("CmbMonth", months, this);
    CmbMonth->setCurrentIndex(11);
    choices->addWidget(CmbMonth);
    auto *monthUnit = new QLabel(QStringLiteral("月"), this);
    monthUnit->setObjectName(QStringLiteral("StaticText4"));
    choices->addWidget(monthUnit);
    choices->addStretch();

    auto *buttons = new QHBoxLayout;
    BtnPaste = Button("BtnPaste", QStringLiteral("粘贴"), this);
    BtnOpen = Button("BtnOpen", QStringLiteral("打开CSV..."), this);
    BtnCopy = Button("BtnCopy", QStringLiteral("复制"), this);
    BtnSave = Button("BtnSave", QStringLiteral("保存CSV..."), this);
    BtnPrint = Button("BtnPrint", QStringLiteral("打印..."), this);
    BtnPdf = Button("BtnPdf", QStringLiteral("导出PDF..."), this);
    for (QPushButton *button : {BtnPaste, BtnOpen, BtnCopy, BtnSave, BtnPrint, BtnPdf})
        buttons->addWidget(button);
    buttons->addStretch();

    TxtInfo = new QLabel(this);
    TxtInfo->setObjectName(QStringLiteral("TxtInfo"));
    TxtInfo->setTextFormat(Qt::PlainText);
    QPalette red = TxtInfo->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    TxtInfo->setPalette(red);

    GridBatch = new QTableView(this);
    GridBatch->setObjectName(QStringLiteral("GridBatch"));
    GridBatch->setModel(m_model);
    GridBatch->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBatch->setWordWrap(false);
    GridBatch->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridBatch->horizontalHeader()->setDefaultSectionSize(110);
    GridBatch->horizontalHeader()->setStretchLastSection(true);
    GridBatch->verticalHeader()->setDefaultSectionSize(GridBatch->fontMetrics().height() + 6);
    GridBatch->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto *bottom = new QHBoxLayout;
    TxtStatus = new QLabel(this);
    TxtStatus->setObjectName(QStringLiteral("TxtStatus"));
    TxtStatus->setTextFormat(Qt::PlainText);
    bottom->addWidget(TxtStatus, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setVisible(false);
    bottom->addWidget(ProgressBar);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(buttons);
    layout->addWidget(TxtInfo);
    layout->addWidget(GridBatch, 1);
    layout->addLayout(bottom);

    m_model->setDecimalSeparator(m_decimalSeparator);
    connect(CmbType, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbTypeChange);
    connect(CmbPoint, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbPointChange);
    connect(CmbMonth, &QComboBox::currentIndexChanged, this, &TFrmBatch::CmbMonthChange);
    connect(BtnPaste, &QPushButton::clicked, this, &TFrmBatch::BtnPasteClick);
    connect(BtnOpen, &QPushButton::clicked, this, &TFrmBatch::BtnOpenClick);
    connect(BtnCopy, &QPushButton::clicked, this, &TFrmBatch::BtnCopyClick);
    connect(BtnSave, &QPushButton::clicked, this, &TFrmBatch::BtnSaveClick);
    connect(BtnPrint, &QPushButton::clicked, this, &TFrmBatch::BtnPrintClick);
    connect(BtnPdf, &QPushButton::clicked, this, &TFrmBatch::BtnPdfClick);
    connect(m_model, &BatchModel::progress, this, &TFrmBatch::ModelProgress);
    connect(m_model, &BatchModel::computed, this, &TFrmBatch::ModelComputed);
    // Ctrl+V in the window pastes a table, Ctrl+C in the table copies the cells selected.
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    connect(paste, &QShortcut::activated, this, &TFrmBatch::BtnPasteClick);
    auto *copy = new QShortcut(QKeySequence::Copy, GridBatch, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copy, &QShortcut::activated, this, &TFrmBatch::CopySelection);

    CmbTypeChange(CmbType->currentIndex());
}

void TFrmBatch::setDecimalSeparator(const QString &separator)
{
    m_decimalSeparator = separator.isEmpty() ? QStringLiteral(".") : separator;
    m_model->setDecimalSeparator(m_decimalSeparator);
}

void TFrmBatch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange && SystemDecimalSeparator() != m_decimalSeparator)
        setDecimalSeparator(SystemDecimalSeparator());
    QWidget::changeEvent(event);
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
    m_model->setKind(type.kind);
}

void TFrmBatch::CmbPointChange(int)
{
    m_model->setThreshold(CmbPoint->currentText().toDouble());
}

void TFrmBatch::CmbMonthChange(int row)
{
    m_model->setMonths(row + 1);
}

void TFrmBatch::Inform(const QString &message)
{
    TxtInfo->setText(message);
}

bool TFrmBatch::TakeTable(std::vector<std::vector<std::string>> table)
{
    qinghe::BatchInput input = qinghe::BatchInputRows(std::move(table));
    if (input.rows.empty())
        return false;
    m_headerSkipped = input.headerSkipped;
    m_model->setInput(std::move(input.rows));
    return true;
}

void TFrmBatch::BtnPasteClick()
{
    // Spreadsheets copy cells as tab-separated lines.
    const std::string text = QApplication::clipboard()->text().toStdString();
    if (!TakeTable(qinghe::ParseCsv(text, '\t'))) {
        Inform(NothingToPaste);
        return;
    }
    Inform(QString());
}

QString TFrmBatch::AskFile(const QString &caption, const QString &filter, const QString &suffix,
                           bool save, const QString &suggestedName)
{
    const QString folder = m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
    QFileDialog dialog(this, caption, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) {
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(suggestedName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    QString path = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void TFrmBatch::BtnOpenClick()
{
    const QString path = AskFile(QStringLiteral("打开CSV文件"),
                                 QStringLiteral("CSV 文件 (*.csv *.txt);;所有文件 (*)"), QString(),
                                 false, QString());
    if (path.isEmpty())
        return;
    TableFileResult file = ReadTableFile(path, m_decimalSeparator);
    if (!file.error.isEmpty()) {
        Inform(file.error);
        return;
    }
    if (!TakeTable(std::move(file.rows))) {
        Inform(NothingInFile.arg(QFileInfo(path).fileName()));
        return;
    }
    Inform(QString());
}

void TFrmBatch::BtnCopyClick()
{
    const std::string text = qinghe::WriteCsv(m_model->tableTexts(), '\t', "\n");
    QApplication::clipboard()->setText(PanelText(text));
}

void TFrmBatch::CopySelection()
{
    const QModelIndexList cells = GridBatch->selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return;
    // The rectangle around the selection; cells inside it not selected stay empty.
    std::map<int, std::map<int, std::string>> picked;
    int left = cells.constFirst().column();
    int right = left;
    for (const QModelIndex &cell : cells) {
        picked[cell.row()][cell.column()] = cell.data().toString().toStdString();
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    std::vector<qinghe::CsvRow> rows;
    for (const auto &[row, columns] : picked) {
        qinghe::CsvRow cellsOfRow(static_cast<std::size_t>(right - left + 1));
        for (const auto &[column, text] : columns)
            cellsOfRow[static_cast<std::size_t>(column - left)] = text;
        rows.push_back(std::move(cellsOfRow));
    }
    QApplication::clipboard()->setText(PanelText(qinghe::WriteCsv(rows, '\t', "\n")));
}

void TFrmBatch::BtnSaveClick()
{
    const QString path
            = AskFile(QStringLiteral("保存为CSV文件"), QStringLiteral("CSV 文件 (*.csv)"),
                      QStringLiteral("csv"), true, QStringLiteral("批量计算.csv"));
    if (path.isEmpty())
        return;
    const QString error = WriteTableFile(path, m_model->tableTexts());
    Inform(error);
}

void TFrmBatch::BtnPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Inform(PrintTable(&printer) ? QString() : CannotPrint);
}

void TFrmBatch::BtnPdfClick()
{
    const QString path
            = AskFile(QStringLiteral("导出为PDF文件"), QStringLiteral("PDF 文件 (*.pdf)"),
                      QStringLiteral("pdf"), true, QStringLiteral("批量计算.pdf"));
    if (path.isEmpty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    Inform(PrintTable(&printer) ? QString() : CannotSave.arg(QFileInfo(path).fileName()));
}

bool TFrmBatch::PrintTable(QPrinter *printer)
{
    // A snapshot: a computation that ends while pages are made changes nothing here.
    const std::vector<qinghe::CsvRow> table = m_model->tableTexts();
    const qinghe::IncomeType &type = qinghe::IncomeTypeOf(m_model->kind());
    QPainter painter;
    if (!painter.begin(printer))
        return false;

    QFont font = painter.font();
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(bold, printer);
    const qreal padding = metrics.averageCharWidth() * 1.5;
    const std::size_t dataRows = table.size() - 1;

    // Widths: the caption and the longest text of each column, a row-number
    // column in front. Only the longest text is measured, not every row.
    const QString numberCaption = QStringLiteral("序号");
    std::vector<QString> longest(table.front().size() + 1);
    longest[0] = QString::number(dataRows);
    for (std::size_t r = 1; r < table.size(); ++r) {
        const qinghe::CsvRow &row = table[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const QString text = PanelText(row[c]);
            if (text.size() > longest[c + 1].size())
                longest[c + 1] = text;
        }
    }
    std::vector<qreal> widths;
    qreal tableWidth = 0;
    for (std::size_t c = 0; c < longest.size(); ++c) {
        const QString caption = c == 0 ? numberCaption : PanelText(table.front()[c - 1]);
        widths.push_back(
                std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(longest[c]))
                + 2 * padding);
        tableWidth += widths.back();
    }

    const QRectF area = printer->pageRect(QPrinter::DevicePixel);
    const qreal scale = std::min<qreal>(1, area.width() / tableWidth);
    painter.scale(scale, scale);
    const qreal pageWidth = area.width() / scale;
    const qreal pageHeight = area.height() / scale;
    const qreal line = metrics.height() * 1.5;
    const int rowsPerPage = std::max(1, static_cast<int>((pageHeight - 4 * line) / line));
    const int pages
            = std::max<int>(1, static_cast<int>((dataRows + rowsPerPage - 1) / rowsPerPage));

    QString title = QStringLiteral("批量计算：%1").arg(PanelText(std::string(type.name)));
    if (type.usesThreshold)
        title += QStringLiteral("　起征点 %1").arg(CmbPoint->currentText());
    if (type.usesMonths)
        title += QStringLiteral("　经营时间 %1 月").arg(CmbMonth->currentText());
    const std::size_t messageColumn = table.front().size() - 1;

    auto drawRow = [&](qreal top, const QString &number, const qinghe::CsvRow &row, bool captions) {
        qreal left = 0;
        QRectF cell(left, top, widths[0], line);
        painter.drawText(cell.adjusted(padding, 0, -padding, 0), Qt::AlignRight | Qt::AlignVCenter,
                         number);
        left += widths[0];
        for (std::size_t c = 0; c < row.size(); ++c) {
            cell = QRectF(left, top, widths[c + 1], line);
            const bool message = c == messageColumn;
            painter.setPen(message && !captions ? Qt::red : Qt::black);
            painter.drawText(cell.adjusted(padding, 0, -padding, 0),
                             int((message ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter),
                             PanelText(row[c]));
            left += widths[c + 1];
        }
        painter.setPen(Qt::black);
    };

    ProgressBar->setRange(0, pages);
    ProgressBar->setVisible(pages > 1);
    std::size_t next = 1;
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer->newPage())
            return false;
        painter.setFont(bold);
        painter.drawText(QRectF(0, 0, pageWidth, line), Qt::AlignLeft | Qt::AlignVCenter, title);
        drawRow(line * 1.5, numberCaption, table.front(), true);
        painter.drawLine(QPointF(0, line * 2.5),
                         QPointF(std::min(pageWidth, tableWidth), line * 2.5));
        painter.setFont(font);
        qreal top = line * 2.5;
        for (int k = 0; k < rowsPerPage && next < table.size(); ++k, ++next) {
            const bool totals = next + 1 == table.size();
            painter.setFont(totals ? bold : font);
            drawRow(top, totals ? QString() : QString::number(next), table[next], false);
            top += line;
        }
        painter.setFont(font);
        painter.drawText(QRectF(0, pageHeight - line, pageWidth, line), Qt::AlignCenter,
                         QStringLiteral("第 %1 页，共 %2 页").arg(page + 1).arg(pages));
        ProgressBar->setValue(page + 1);
        // Keep the window painted while many pages are made.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ProgressBar->setVisible(m_model->isBusy());
    return painter.end();
}

void TFrmBatch::ModelProgress(int done, int total)
{
    if (done >= total) {
        ProgressBar->setVisible(false);
        return;
    }
    ProgressBar->setRange(0, total);
    ProgressBar->setValue(done);
    ProgressBar->setVisible(true);
    UpdateButtons();
    TxtStatus->setText(QStringLiteral("正在计算：%1 / %2 行").arg(done).arg(total));
}

void TFrmBatch::ModelComputed()
{
    ProgressBar->setVisible(false);
    const int rows = m_model->batchRows();
    if (rows == 0) {
        TxtStatus->setText(QStringLiteral("粘贴表格中的金额（Ctrl+V），或打开CSV文件。"));
    } else {
        QString status = QStringLiteral("共 %1 行").arg(rows);
        if (m_model->refusedRows() > 0)
            status += QStringLiteral("，其中 %1 行金额有误，未计入合计")
                              .arg(m_model->refusedRows());
        if (m_headerSkipped)
            status += QStringLiteral("（首行是标题，未计算）");
        TxtStatus->setText(status + QStringLiteral("。"));
    }
    UpdateButtons();
}

void TFrmBatch::UpdateButtons()
{
    // Nothing goes out while a new batch is being computed: it would be the old one.
    const bool ready = m_model->batchRows() > 0 && !m_model->isBusy();
    for (QPushButton *button : {BtnCopy, BtnSave, BtnPrint, BtnPdf})
        button->setEnabled(ready);
}
