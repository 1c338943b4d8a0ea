#include "taxyear/YearTablePane.h"

#include "core/taxyear/YearFile.h"
#include "panels/NumberText.h"
#include "taxyear/TaxYearDeductionDialog.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/WindowControls.h"
#include "taxyear/YearDocument.h"
#include "taxyear/YearEdits.h"
#include "widgets/Controls.h"
#include "widgets/SelectionCopy.h"
#include "widgets/SelectionPaste.h"
#include "widgets/SheetView.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

YearTablePane::YearTablePane(YearDocument *year, YearEdits *edits, QWidget *bonus, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent), m_year(year), m_edits(edits),
      m_model(new TaxYearModel(year, edits, this))
{
    setObjectName(QStringLiteral("SplitYear"));
    setChildrenCollapsible(false);

    GridYear = new SheetView(this);
    GridYear->setObjectName(QStringLiteral("GridYear"));
    GridYear->setAccessibleName(tr("每月工资"));
    GridYear->setModel(m_model);
    GridYear->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    GridYear->setWordWrap(false);
    GridYear->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    GridYear->horizontalHeader()->setStretchLastSection(false);
    GridYear->verticalHeader()->setDefaultSectionSize(GridYear->fontMetrics().height() + 8);
    GridYear->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridYear->setMinimumWidth(320);

    // The year's totals.
    auto *sidePane = new QWidget(this);
    sidePane->setObjectName(QStringLiteral("PaneYearSide"));
    GroupTotals = new QGroupBox(tr("全年合计"), sidePane);
    GroupTotals->setObjectName(QStringLiteral("GroupTotals"));
    auto *totalsForm = new QFormLayout(GroupTotals);
    TxtWithheld = Figure("TxtWithheld", GroupTotals);
    totalsForm->addRow(Caption("StaticWithheld", tr("各月预扣税额"), GroupTotals), TxtWithheld);
    TxtTotalTax = Figure("TxtTotalTax", GroupTotals);
    totalsForm->addRow(Caption("StaticTotalTax", tr("全年应纳税额"), GroupTotals), TxtTotalTax);
    TxtAfterTax = Figure("TxtAfterTax", GroupTotals);
    totalsForm->addRow(Caption("StaticAfterTax", tr("全年税后收入"), GroupTotals), TxtAfterTax);

    // The working of the month selected.
    GroupWorking = new QGroupBox(tr("计算过程"), sidePane);
    GroupWorking->setObjectName(QStringLiteral("GroupWorking"));
    auto *workingLayout = new QVBoxLayout(GroupWorking);
    EditWorking = new QPlainTextEdit(GroupWorking);
    EditWorking->setObjectName(QStringLiteral("EditWorking"));
    EditWorking->setReadOnly(true);
    EditWorking->setAccessibleName(tr("计算过程"));
    EditWorking->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    workingLayout->addWidget(EditWorking);
    BtnCopyWorking = Button("BtnCopyWorking", tr("复制计算过程"), GroupWorking);
    workingLayout->addWidget(BtnCopyWorking, 0, Qt::AlignRight);

    // The table and the panes beside it share the width: the table takes
    // what its columns need, the working grows with the rest.
    auto *side = new QVBoxLayout(sidePane);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(bonus);
    side->addWidget(GroupTotals);
    side->addWidget(GroupWorking, 1);
    sidePane->setMinimumWidth(330);
    // On a small screen the panes scroll rather than squeeze their rows.
    auto *sideScroll = new QScrollArea(this);
    sideScroll->setObjectName(QStringLiteral("ScrollYearSide"));
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setWidgetResizable(true);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideScroll->setWidget(sidePane);
    sideScroll->setMinimumWidth(
            sidePane->minimumWidth()
            + sideScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sideScroll));
    addWidget(GridYear);
    addWidget(sideScroll);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);

    connect(BtnCopyWorking, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(EditWorking->toPlainText()); });
    connect(m_model, &TaxYearModel::Computed, this, &YearTablePane::ShowYear);
    connect(m_year, &YearDocument::ChoicesChanged, this, &YearTablePane::ShowChoices);
    connect(GridYear->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &YearTablePane::ShowWorking);
    // In the table: Ctrl+D fills down, Ctrl+V pastes, Ctrl+C copies the cells
    // selected, Delete empties them.
    const auto inGrid = [this](const QKeySequence &keys, void (YearTablePane::*handler)()) {
        auto *shortcut = new QShortcut(keys, GridYear, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    inGrid(QKeySequence(Qt::CTRL | Qt::Key_D), &YearTablePane::FillDown);
    inGrid(QKeySequence::Paste, &YearTablePane::Paste);
    inGrid(QKeySequence::Copy, &YearTablePane::CopySelection);
    inGrid(QKeySequence::Delete, &YearTablePane::ClearSelection);

    ShowChoices();
    ShowYear();
    GridYear->setCurrentIndex(m_model->index(0, TaxYearModel::Wage));
}

QList<QWidget *> YearTablePane::WorkingFields() const
{
    return {EditWorking, BtnCopyWorking};
}

void YearTablePane::FitColumns(int width)
{
    for (int column = 0; column < TaxYearModel::ColumnCount; ++column)
        GridYear->setColumnWidth(column, ColumnWidth(column));
    // The table as wide as its columns, when the window has room for it.
    int tableWidth = GridYear->verticalHeader()->sizeHint().width() + 2 * GridYear->frameWidth()
            + GridYear->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < TaxYearModel::ColumnCount; ++column)
        tableWidth += GridYear->isColumnHidden(column) ? 0 : GridYear->columnWidth(column);
    setSizes({tableWidth, width - tableWidth});
}

// Each column as wide as its caption or a figure of a hundred thousands,
// whichever is wider; the rate's as wide as its figure, or, in English, its
// caption.
int YearTablePane::ColumnWidth(int column) const
{
    const QFontMetrics metrics = GridYear->fontMetrics();
    int caption = 0;
    const QFontMetrics captions(GridYear->horizontalHeader()->font());
    for (const QString &line :
         m_model->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
        caption = std::max(caption, captions.horizontalAdvance(line));
    const int rate = metrics.horizontalAdvance(QStringLiteral("税率 45%")) + 8;
    if (column == TaxYearModel::Rate)
        return std::max(rate, caption + 16);
    return std::max(caption, metrics.horizontalAdvance(QStringLiteral("1234567.00"))) + 16;
}

void YearTablePane::ShowChoices()
{
    const YearOffers offers = OffersOf(m_year->Choices());
    for (int column = TaxYearModel::Special; column <= TaxYearModel::Other; ++column)
        GridYear->setColumnHidden(column, !offers.specialColumns);
    // The captions change with the year's law; they may be wider than the
    // columns laid out for the captions before.
    for (int column = 0; column < TaxYearModel::ColumnCount; ++column) {
        if (!GridYear->isColumnHidden(column))
            GridYear->setColumnWidth(column,
                                     std::max(GridYear->columnWidth(column), ColumnWidth(column)));
    }
}

void YearTablePane::ShowYear()
{
    const qinghe::TaxYearResult &result = m_model->Result();
    ShowFigure(TxtWithheld, tr("各月预扣税额"), Shown(result.totalWithheldText));
    ShowFigure(TxtTotalTax, tr("全年应纳税额"), Shown(result.totalTaxText));
    // Wages and the bonus after tax, whichever way the bonus is taxed.
    ShowFigure(TxtAfterTax, tr("全年税后收入"), Shown(result.yearAfterTaxText));
    ShowWorking();
}

int YearTablePane::WorkingMonth() const
{
    const int row = GridYear->currentIndex().row();
    return row >= 0 && row < TaxYearModel::MonthRows ? row : 0;
}

void YearTablePane::ShowWorking()
{
    const qinghe::TaxYearResult &result = m_model->Result();
    const int row = GridYear->currentIndex().row();
    QString title;
    QString working;
    if (row == TaxYearModel::BonusRow) {
        title = tr("计算过程（年终奖）");
        working = Shown(result.bonus.working);
        for (const qinghe::YearRefusal &refusal : result.refusals) {
            if (refusal.field == qinghe::YearField::Bonus)
                working = Shown(refusal.message);
        }
        if (working.isEmpty() && !result.bonus.present)
            working = tr("没有年终奖。");
    } else if (row == TaxYearModel::TotalsRow) {
        title = tr("计算过程（全年合计）");
        working = result.complete ? Shown(result.totalsWorking)
                                  : tr("各月和年终奖都计算后才有全年合计。");
    } else {
        const int month = WorkingMonth();
        title = tr("计算过程（%1月）").arg(month + 1);
        working = Shown(result.months[static_cast<std::size_t>(month)].working);
    }
    GroupWorking->setTitle(title);
    if (EditWorking->toPlainText() != working)
        EditWorking->setPlainText(working);
}

void YearTablePane::FillDown()
{
    const QModelIndex current = GridYear->currentIndex();
    if (!TaxYearModel::IsInputCell(current))
        return;
    const int column = current.column();
    std::set<int> rows;
    for (const QModelIndex &cell : GridYear->selectionModel()->selectedIndexes()) {
        if (cell.column() == column && cell.row() < TaxYearModel::MonthRows)
            rows.insert(cell.row());
    }
    int first = current.row();
    int last = TaxYearModel::MonthRows - 1;
    if (rows.size() > 1) {
        first = *rows.begin();
        last = *rows.rbegin();
    }
    m_model->Fill(column, first + 1, last, m_model->InputText(first, column), tr("向下填充"));
}

void YearTablePane::FillFromHelper()
{
    TaxYearDeductionDialog dialog(m_year->Choices().year, m_year->DecimalSeparator(), this);
    dialog.SetChoices(m_year->Helper());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Into the months employed; while no wage is typed, into every month
    // after the totals carried from before.
    std::vector<int> months;
    for (int month = 0; month < TaxYearModel::MonthRows; ++month) {
        if (!m_model->InputText(month, TaxYearModel::Wage).trimmed().isEmpty())
            months.push_back(month);
    }
    if (months.empty()) {
        for (int month = m_model->Input().carriedThrough; month < TaxYearModel::MonthRows; ++month)
            months.push_back(month);
    }
    std::vector<YearDocument::CellText> cells;
    for (int month : months) {
        cells.push_back({month, TaxYearModel::Special, CoreText(dialog.SpecialText(month + 1))});
        if (dialog.FillsOther())
            cells.push_back({month, TaxYearModel::Other, CoreText(dialog.OtherText())});
    }
    m_edits->FillFromHelper(dialog.Choices(), cells, tr("填入专项附加扣除"));
}

void YearTablePane::Paste()
{
    // A first line of the table's captions is a header.
    const auto isCaption = [this](const QString &text) {
        if (text == QStringLiteral("月份") || text == tr("月份"))
            return true;
        // The captions as shown, or as the rules write them.
        for (int column = 0; column < m_model->columnCount(); ++column) {
            if (m_model->headerData(column, Qt::Horizontal).toString() == text
                || PanelText(qinghe::YearColumnCaption(m_model->Input().year,
                                                       qinghe::YearColumn(column))
                                     .Chinese())
                        == text)
                return true;
        }
        return false;
    };
    // A figure is not typed into.
    const CellPaste paste
            = PasteCells(GridYear->selectionModel(), &TaxYearModel::IsInputCell, isCaption,
                         qinghe::MaxAmountTextBytes, TaxYearModel::ColumnCount + 1);
    switch (paste.outcome) {
    case CellPaste::CellTooLong:
        emit Notice(tr("第%1行有长度超过%2个字符的单元格，不是金额，没有粘贴。")
                            .arg(paste.line)
                            .arg(qinghe::MaxAmountTextBytes));
        return;
    case CellPaste::Nothing:
        emit Notice(NothingToPaste());
        return;
    case CellPaste::NoCellChosen:
        emit Notice(tr("请先选择要粘贴到的月份和金额列（税前工资至其他扣除）中的单元格。"));
        return;
    case CellPaste::Pasted:
        break;
    }
    std::vector<YearDocument::CellText> cells;
    for (const PastedCell &cell : paste.cells)
        cells.push_back({cell.row, cell.column, cell.text});
    m_model->SetCells(cells, tr("粘贴"));
    emit Notice(QString());
}

void YearTablePane::CopySelection()
{
    const std::vector<qinghe::CsvRow> rows
            = SelectedRows(GridYear->selectionModel()->selectedIndexes());
    if (!rows.empty())
        QApplication::clipboard()->setText(ClipboardText(rows));
}

void YearTablePane::ClearSelection()
{
    std::vector<YearDocument::CellText> cells;
    for (const QModelIndex &cell : GridYear->selectionModel()->selectedIndexes()) {
        if (TaxYearModel::IsInputCell(cell))
            cells.push_back({cell.row(), cell.column(), std::string()});
    }
    m_model->SetCells(cells, tr("删除"));
}

void YearTablePane::CopyTable()
{
    QApplication::clipboard()->setText(ClipboardText(m_model->TableTexts()));
}
