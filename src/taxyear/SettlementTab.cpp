#include "taxyear/SettlementTab.h"

#include "core/batch/CsvText.h"
#include "core/taxyear/YearFile.h"
#include "core/taxyear/YearReport.h"
#include "panels/NumberText.h"
#include "taxyear/PaymentsModel.h"
#include "taxyear/WindowControls.h"
#include "taxyear/YearDocument.h"
#include "taxyear/YearPrinting.h"
#include "widgets/ChoiceDelegate.h"
#include "widgets/Colours.h"
#include "widgets/FileChoice.h"
#include "widgets/SelectionPaste.h"
#include "widgets/ShownText.h"
#include "widgets/TablePrinting.h"
#include "widgets/TextAndFont.h"
#include "widgets/WrappingLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// A row of `form`: its caption, named for the control and for screen readers.
QLabel *AddRow(QFormLayout *form, const char *captionName, const QString &caption, QWidget *control)
{
    auto *label = new QLabel(caption, control->parentWidget());
    label->setObjectName(QString::fromLatin1(captionName));
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(control);
    control->setAccessibleName(caption);
    form->addRow(label, control);
    return label;
}

/// A figure of a form: where it goes, its name, its caption's name and its caption.
struct FigureRow {
    QLabel **figure;
    const char *name;
    const char *captionName;
    QString caption;
};

/// A figure of the tab, named with the caption it keeps.
void ShowFigure(QLabel *figure, const QString &text)
{
    ShowFigure(figure, figure->property("caption").toString(), text);
}

} // namespace

SettlementTab::SettlementTab(YearDocument *year, YearEdits *edits, QWidget *parent)
    : QWidget(parent), m_year(year), m_edits(edits)
{
    setObjectName(QStringLiteral("TabSettle"));

    TxtSettleInfo = new WrappingLabel(this);
    TxtSettleInfo->setObjectName(QStringLiteral("TxtSettleInfo"));
    TxtSettleInfo->setTextFormat(Qt::PlainText);
    SetTextColour(TxtSettleInfo, Qt::red);

    PaneSettle = new QWidget(this);
    PaneSettle->setObjectName(QStringLiteral("PaneSettle"));

    // The year table's figures, read only.
    GroupSettleYear = new QGroupBox(tr("全年工资（取自全年工资表）"), PaneSettle);
    GroupSettleYear->setObjectName(QStringLiteral("GroupSettleYear"));
    auto *yearForm = new QFormLayout(GroupSettleYear);
    const auto figureRow = [](QFormLayout *form, QWidget *parent, const FigureRow &row) {
        *row.figure = Figure(row.name, parent);
        (*row.figure)->setProperty("caption", row.caption);
        AddRow(form, row.captionName, row.caption, *row.figure);
    };
    for (const FigureRow &row : {
                 FigureRow{&TxtSettleWage, "TxtSettleWage", "StaticSettleWage",
                           Shown(qinghe::SettlementYearCaption(qinghe::SettlementField::Wage))},
                 FigureRow{
                         &TxtSettleInsurance, "TxtSettleInsurance", "StaticSettleInsurance",
                         Shown(qinghe::SettlementYearCaption(qinghe::SettlementField::Insurance))},
                 FigureRow{&TxtSettleSpecial, "TxtSettleSpecial", "StaticSettleSpecial",
                           tr("专项附加扣除")},
                 FigureRow{&TxtSettleOther, "TxtSettleOther", "StaticSettleOther", tr("其他扣除")},
                 FigureRow{&TxtSettleBonus, "TxtSettleBonus", "StaticSettleBonus",
                           Shown(qinghe::SettlementYearCaption(qinghe::SettlementField::Bonus))},
                 FigureRow{&TxtSettleWagesWithheld, "TxtSettleWagesWithheld",
                           "StaticSettleWagesWithheld",
                           Shown(qinghe::SettlementYearCaption(qinghe::SettlementField::Withheld))},
         })
        figureRow(yearForm, GroupSettleYear, row);

    // The payments.
    GroupPayments = new QGroupBox(tr("劳务报酬、稿酬、特许权使用费"), PaneSettle);
    GroupPayments->setObjectName(QStringLiteral("GroupPayments"));
    auto *paymentsLayout = new QVBoxLayout(GroupPayments);
    m_payments = new PaymentsModel(this);
    GridPayments = new QTableView(GroupPayments);
    GridPayments->setObjectName(QStringLiteral("GridPayments"));
    GridPayments->setModel(m_payments);
    GridPayments->setAccessibleName(tr("劳务报酬、稿酬、特许权使用费"));
    GridPayments->horizontalHeader()->setStretchLastSection(true);
    GridPayments->verticalHeader()->setDefaultSectionSize(GridPayments->fontMetrics().height()
                                                          + 12);
    GridPayments->setEditTriggers(QAbstractItemView::DoubleClicked
                                  | QAbstractItemView::EditKeyPressed
                                  | QAbstractItemView::AnyKeyPressed);
    GridPayments->setItemDelegateForColumn(PaymentsModel::Kind,
                                           new ChoiceDelegate(PaymentsModel::KindTexts(),
                                                              QStringLiteral("CmbPaymentKind"),
                                                              tr("第%1笔类别"), GridPayments));
    GridPayments->setItemDelegateForColumn(PaymentsModel::Month,
                                           new ChoiceDelegate(PaymentsModel::MonthTexts(),
                                                              QStringLiteral("CmbPaymentMonth"),
                                                              tr("第%1笔月份"), GridPayments));
    const QFontMetrics metrics = GridPayments->fontMetrics();
    for (int column = 0; column < PaymentsModel::ColumnCount; ++column)
        GridPayments->setColumnWidth(
                column,
                std::max(metrics.horizontalAdvance(PaymentsModel::ColumnCaptions()[column]),
                         metrics.horizontalAdvance(QStringLiteral("123456.00")))
                        + 20);
    // The kind's column as wide as the longest kind and the list's arrow.
    int widestKind = 0;
    for (const QString &kind : PaymentsModel::KindTexts())
        widestKind = std::max(widestKind, metrics.horizontalAdvance(kind));
    GridPayments->setColumnWidth(PaymentsModel::Kind, widestKind + 40);
    paymentsLayout->addWidget(GridPayments);
    auto *paymentButtons = new QHBoxLayout;
    BtnAddPayment = Button("BtnAddPayment", tr("添加一笔"), GroupPayments);
    BtnRemovePayment = Button("BtnRemovePayment", tr("删除所选"), GroupPayments);
    BtnPastePayments = Button("BtnPastePayments", tr("粘贴"), GroupPayments);
    BtnPastePayments->setToolTip(
            tr("从表格软件复制的金额列，或“类别、金额、月份”三列，自所选一笔起填入"));
    paymentButtons->addWidget(BtnAddPayment);
    paymentButtons->addWidget(BtnRemovePayment);
    paymentButtons->addWidget(BtnPastePayments);
    paymentButtons->addStretch();
    paymentsLayout->addLayout(paymentButtons);

    // The settlement's own fields.
    GroupSettleFields = new QGroupBox(tr("年度汇算扣除"), PaneSettle);
    GroupSettleFields->setObjectName(QStringLiteral("GroupSettleFields"));
    m_fieldsForm = new QFormLayout(GroupSettleFields);
    const auto edit = [this](const char *name, const char *captionName, const QString &caption,
                             const QString &tip) {
        auto *line = new QLineEdit(GroupSettleFields);
        line->setObjectName(QString::fromLatin1(name));
        line->setMaxLength(24);
        line->setPlaceholderText(tip);
        // Wide enough for what it says while empty, its frame, margins and
        // cursor beside.
        line->setMinimumWidth(line->fontMetrics().horizontalAdvance(tip)
                              + 4 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                              + 2 * line->fontMetrics().averageCharWidth());
        AddRow(m_fieldsForm, captionName, caption, line);
        // Typed key by key, one edit until the field is left.
        connect(line, &QLineEdit::textChanged, this,
                [this] { FieldsEdited(YearEdits::SettlementTyped); });
        connect(line, &QLineEdit::editingFinished, m_edits, &YearEdits::EndTyping);
        return line;
    };
    const auto yuan = [](double amount) { return PanelText(qinghe::FormatGeneral(amount)); };
    EditIllness = edit("EditIllness", "StaticIllness", tr("大病医疗（全年自付）"),
                       tr("超过%1元的部分，%2元以内扣除")
                               .arg(yuan(qinghe::SettlementLaw.illnessFloor),
                                    yuan(qinghe::SettlementLaw.illnessLimit)));
    EditDonation = edit(
            "EditDonation", "StaticDonation", tr("公益慈善捐赠"),
            tr("不超过应纳税所得额的%1")
                    .arg(PanelText(qinghe::FormatRate(qinghe::SettlementLaw.donationShare))));
    EditPension = edit("EditPension", "StaticPension", tr("个人养老金"),
                       tr("%1年起，每年%2元以内")
                               .arg(qinghe::PersonalPension.from.year)
                               .arg(yuan(qinghe::PersonalPension.yearLimit)));
    CmbSettleBonusMethod = Choice("CmbSettleBonusMethod", TreatmentCaptions(), GroupSettleFields);
    AddRow(m_fieldsForm, "StaticSettleBonusMethod", tr("年终奖计税方式"), CmbSettleBonusMethod);

    // The result.
    GroupSettleResult = new QGroupBox(tr("汇算结果"), PaneSettle);
    GroupSettleResult->setObjectName(QStringLiteral("GroupSettleResult"));
    m_resultForm = new QFormLayout(GroupSettleResult);
    for (const FigureRow &row : {
                 FigureRow{&TxtSettleGross, "TxtSettleGross", "StaticSettleGross",
                           tr("综合所得收入")},
                 FigureRow{&TxtSettleIncome, "TxtSettleIncome", "StaticSettleIncome", tr("收入额")},
                 FigureRow{&TxtSettleDeductions, "TxtSettleDeductions", "StaticSettleDeductions",
                           tr("各项扣除合计")},
                 FigureRow{&TxtSettleTaxable, "TxtSettleTaxable", "StaticSettleTaxable",
                           tr("应纳税所得额")},
                 FigureRow{&TxtSettleRate, "TxtSettleRate", "StaticSettleRate", tr("税率")},
                 FigureRow{&TxtSettleQuickDeduction, "TxtSettleQuickDeduction",
                           "StaticSettleQuickDeduction", tr("速算扣除数")},
                 FigureRow{&TxtSettleTax, "TxtSettleTax", "StaticSettleTax", tr("应纳税额")},
                 FigureRow{&TxtSettleBonusTax, "TxtSettleBonusTax", "StaticSettleBonusTax",
                           tr("年终奖单独计税税额")},
                 FigureRow{&TxtSettleTotalTax, "TxtSettleTotalTax", "StaticSettleTotalTax",
                           tr("全年应纳税额")},
                 FigureRow{&TxtSettleWithheld, "TxtSettleWithheld", "StaticSettleWithheld",
                           tr("已预缴税额")},
                 FigureRow{&TxtSettleBalance, "TxtSettleBalance", "StaticSettleBalance",
                           tr("应补（退）税额")},
         })
        figureRow(m_resultForm, GroupSettleResult, row);
    TxtSettleVerdict = Figure("TxtSettleVerdict", GroupSettleResult);
    TxtSettleVerdict->setProperty("caption", tr("结论"));
    TxtSettleVerdict->setWordWrap(true);
    AddRow(m_resultForm, "StaticSettleVerdict", tr("结论"), TxtSettleVerdict);
    for (const FigureRow &row : {
                 FigureRow{&TxtSettleSeparate, "TxtSettleSeparate", "StaticSettleSeparate",
                           tr("年终奖单独计税时应补（退）")},
                 FigureRow{&TxtSettleCombined, "TxtSettleCombined", "StaticSettleCombined",
                           tr("年终奖并入综合所得时应补（退）")},
         })
        figureRow(m_resultForm, GroupSettleResult, row);

    // The working.
    GroupSettleWorking = new QGroupBox(tr("计算过程"), PaneSettle);
    GroupSettleWorking->setObjectName(QStringLiteral("GroupSettleWorking"));
    auto *workingLayout = new QVBoxLayout(GroupSettleWorking);
    EditSettleWorking = new QPlainTextEdit(GroupSettleWorking);
    EditSettleWorking->setObjectName(QStringLiteral("EditSettleWorking"));
    EditSettleWorking->setReadOnly(true);
    EditSettleWorking->setAccessibleName(tr("年度汇算计算过程"));
    EditSettleWorking->setTextInteractionFlags(Qt::TextSelectableByMouse
                                               | Qt::TextSelectableByKeyboard);
    workingLayout->addWidget(EditSettleWorking);
    auto *workingButtons = new QHBoxLayout;
    workingButtons->addStretch();
    BtnCopySettleWorking = Button("BtnCopySettleWorking", tr("复制计算过程"), GroupSettleWorking);
    BtnPrintSettle = Button("BtnPrintSettle", tr("打印..."), GroupSettleWorking);
    BtnPdfSettle = Button("BtnPdfSettle", tr("导出PDF..."), GroupSettleWorking);
    for (QPushButton *button : {BtnCopySettleWorking, BtnPrintSettle, BtnPdfSettle})
        workingButtons->addWidget(button);
    workingLayout->addLayout(workingButtons);

    auto *left = new QVBoxLayout;
    left->addWidget(GroupSettleYear);
    left->addWidget(GroupPayments, 1);
    left->addWidget(GroupSettleFields);
    auto *right = new QVBoxLayout;
    right->addWidget(GroupSettleResult);
    right->addWidget(GroupSettleWorking, 1);
    auto *pane = new QHBoxLayout(PaneSettle);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->addLayout(left, 3);
    pane->addLayout(right, 2);
    // On a small screen the settlement scrolls rather than squeeze its rows.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollSettle"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(PaneSettle);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TxtSettleInfo);
    layout->addWidget(scroll, 1);

    connect(m_year, &YearDocument::Computed, this, &SettlementTab::Calculate);
    connect(m_year, &YearDocument::SettlementChanged, this, [this] {
        ShowFields();
        Calculate();
    });
    connect(CmbSettleBonusMethod, &QComboBox::currentIndexChanged, this,
            [this] { FieldsEdited(YearEdits::NotTyped); });
    connect(m_payments, &PaymentsModel::Edited, this,
            [this] { FieldsEdited(YearEdits::NotTyped); });
    connect(BtnAddPayment, &QPushButton::clicked, this, [this] {
        const int row = AddPayment();
        if (row < 0)
            return;
        GridPayments->setCurrentIndex(m_payments->index(row, PaymentsModel::Amount));
        GridPayments->setFocus();
    });
    connect(BtnRemovePayment, &QPushButton::clicked, this, &SettlementTab::BtnRemovePaymentClick);
    connect(BtnPastePayments, &QPushButton::clicked, this, &SettlementTab::PastePayments);
    auto *paste = new QShortcut(QKeySequence::Paste, GridPayments, nullptr, nullptr,
                                Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, &SettlementTab::PastePayments);
    connect(BtnCopySettleWorking, &QPushButton::clicked, this, &SettlementTab::BtnCopyWorkingClick);
    connect(BtnPrintSettle, &QPushButton::clicked, this, &SettlementTab::BtnPrintClick);
    connect(BtnPdfSettle, &QPushButton::clicked, this, &SettlementTab::BtnPdfClick);
    Calculate();
}

int SettlementTab::AddPayment(qinghe::PaymentKind kind, const QString &amount, int month)
{
    if (std::size_t(m_payments->rowCount()) >= qinghe::MaxPayments) {
        Inform(tr("劳务报酬、稿酬、特许权使用费最多%1笔。").arg(qinghe::MaxPayments));
        return -1;
    }
    return m_payments->Append({kind, CoreText(amount), month});
}

void SettlementTab::FieldsEdited(YearEdits::Typing typing)
{
    if (m_showing)
        return;
    qinghe::SettlementFields fields;
    fields.illness = CoreText(EditIllness->text());
    fields.donation = CoreText(EditDonation->text());
    fields.pension = CoreText(EditPension->text());
    fields.treatment = CmbSettleBonusMethod->currentIndex() == 1 ? qinghe::BonusTreatment::Combined
                                                                 : qinghe::BonusTreatment::Separate;
    fields.payments = m_payments->Payments();
    m_edits->EditSettlement(fields,
                            typing == YearEdits::SettlementTyped ? tr("输入年度汇算扣除")
                                                                 : tr("编辑年度汇算"),
                            typing);
}

// Tab-separated lines, as spreadsheets copy them: on each, an optional kind
// (its caption), the amount, and an optional month ("3月" or 3). From the
// current row down, adding rows past the last; a row keeps its kind and
// month where the line gives none, and a new one takes the add button's.
void SettlementTab::PastePayments()
{
    // A first line of the list's captions is a header. Read bounded: a cell
    // past any amount, or a line of many cells, is not kept whole.
    const PastedTable pasted = PastedRows(
            [](const QString &text) { return PaymentsModel::ColumnCaptions().contains(text); },
            qinghe::MaxAmountTextBytes, PaymentsModel::ColumnCount);
    std::vector<qinghe::SettlementPayment> payments = m_payments->Payments();
    const int current = GridPayments->currentIndex().row();
    const std::size_t first = current >= 0 ? std::size_t(current) : payments.size();
    std::size_t row = first;
    std::vector<std::size_t> refused; // the lines that are no payment
    for (std::size_t k = 0; k < pasted.rows.size(); ++k) {
        const qinghe::CsvRow &cells = pasted.rows[k];
        const bool tooLong = std::any_of(cells.begin(), cells.end(), [](const std::string &cell) {
            return cell.size() > qinghe::MaxAmountTextBytes;
        });
        const std::optional<qinghe::PastedPayment> line
                = tooLong ? std::nullopt : qinghe::ReadPastedPayment(cells);
        if (!line) {
            if (std::any_of(cells.begin(), cells.end(), [](const std::string &cell) {
                    return !qinghe::TrimText(cell).empty();
                }))
                refused.push_back(pasted.firstLine + k);
            continue;
        }
        if (row >= payments.size()) {
            if (payments.size() >= qinghe::MaxPayments) {
                Inform(tr("劳务报酬、稿酬、特许权使用费最多%1笔，没有粘贴。")
                               .arg(qinghe::MaxPayments));
                return;
            }
            payments.emplace_back(); // the add button's: 劳务报酬, 12月
        }
        qinghe::SettlementPayment &payment = payments[row++];
        if (line->kindGiven) {
            payment.kind = line->payment.kind;
            payment.kindText = line->payment.kindText;
        }
        if (line->monthGiven) {
            payment.month = line->payment.month;
            payment.monthText = line->payment.monthText;
        }
        payment.amount = line->payment.amount;
    }
    if (row == first) {
        Inform(refused.empty() ? NothingToPaste()
                               : tr("第%1行不是一笔款项（类别、金额、月份，每格不超过%2个字符），"
                                    "没有粘贴。")
                                         .arg(LineList(refused))
                                         .arg(qinghe::MaxAmountTextBytes));
        return;
    }
    // One change of the list, however many lines.
    m_payments->SetPayments(std::move(payments));
    GridPayments->setCurrentIndex(m_payments->index(int(first), PaymentsModel::Amount));
    if (!refused.empty())
        Inform(tr("第%1行不是一笔款项（类别、金额、月份，每格不超过%2个字符），没有粘贴。")
                       .arg(LineList(refused))
                       .arg(qinghe::MaxAmountTextBytes));
}

const qinghe::SettlementFields &SettlementTab::Fields() const
{
    return m_year->Settlement();
}

void SettlementTab::SetFields(const qinghe::SettlementFields &fields)
{
    m_edits->EditSettlement(fields, tr("编辑年度汇算"));
}

void SettlementTab::ShowFields()
{
    const qinghe::SettlementFields &fields = m_year->Settlement();
    m_showing = true;
    // What a control shows already stays, with where it is typed.
    ShowText(EditIllness, fields.illness);
    ShowText(EditDonation, fields.donation);
    ShowText(EditPension, fields.pension);
    CmbSettleBonusMethod->setCurrentIndex(fields.treatment == qinghe::BonusTreatment::Combined ? 1
                                                                                               : 0);
    if (m_payments->Payments() != fields.payments)
        m_payments->SetPayments(fields.payments);
    m_showing = false;
}

void SettlementTab::BtnRemovePaymentClick()
{
    std::vector<int> rows;
    for (const QModelIndex &index : GridPayments->selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    if (rows.empty() && GridPayments->currentIndex().isValid())
        rows.push_back(GridPayments->currentIndex().row());
    m_payments->Remove(std::move(rows));
}

void SettlementTab::Calculate()
{
    const qinghe::TaxYearResult &year = m_year->Result();
    m_input = qinghe::SettlementOfYear(m_year->Input(), year, Fields());
    m_result = qinghe::SettleYear(m_input, year);
    m_notice.clear();
    Show();
}

void SettlementTab::Show()
{
    const qinghe::SettlementResult &r = m_result;
    const qinghe::YearLaw law = qinghe::LawOfYear(m_input.year);
    const bool settles = law.settlement;
    PaneSettle->setEnabled(settles);
    EditPension->setEnabled(law.personalPension);
    const bool both = law.separateBonus && law.combinedBonus;
    CmbSettleBonusMethod->setEnabled(both && r.bonusGiven);
    m_resultForm->setRowVisible(TxtSettleSeparate, bool(r.separate && r.combined));
    m_resultForm->setRowVisible(TxtSettleCombined, bool(r.separate && r.combined));
    m_resultForm->setRowVisible(TxtSettleBonusTax, r.bonusGiven);

    ShowFigure(TxtSettleWage, PanelText(m_input.wage));
    ShowFigure(TxtSettleInsurance, PanelText(m_input.insurance));
    ShowFigure(TxtSettleSpecial, PanelText(m_input.special));
    ShowFigure(TxtSettleOther, PanelText(m_input.other));
    // No bonus said in words, so that an empty line does not look like a figure missing.
    ShowFigure(TxtSettleBonus,
               m_input.bonus.empty() && m_year->Result().complete ? tr("无")
                                                                  : PanelText(m_input.bonus));
    ShowFigure(TxtSettleWagesWithheld, PanelText(m_input.withheld));

    // Each payment's advance withholding, and a refused amount marked red.
    m_payments->SetResults(r.payments);
    qinghe::text::Text illness, donation, pension;
    for (const qinghe::SettlementRefusal &refusal : r.refusals) {
        if (refusal.field == qinghe::SettlementField::Illness)
            illness = refusal.message;
        else if (refusal.field == qinghe::SettlementField::Donation)
            donation = refusal.message;
        else if (refusal.field == qinghe::SettlementField::Pension)
            pension = refusal.message;
    }
    MarkRefused(EditIllness, Shown(illness));
    MarkRefused(EditDonation, Shown(donation));
    MarkRefused(EditPension, Shown(pension));

    const bool computed = r.computed;
    const qinghe::SettlementWay &w = r.used;
    const auto shown = [computed](const qinghe::text::Text &text) {
        return computed ? Shown(text) : QString();
    };
    ShowFigure(TxtSettleGross, shown(w.grossIncome));
    ShowFigure(TxtSettleIncome, shown(w.income));
    ShowFigure(TxtSettleDeductions, shown(w.deductions));
    ShowFigure(TxtSettleTaxable, shown(w.taxableIncome));
    ShowFigure(TxtSettleRate, shown(w.rate));
    ShowFigure(TxtSettleQuickDeduction, shown(w.quickDeduction));
    ShowFigure(TxtSettleTax, shown(w.tax));
    ShowFigure(TxtSettleBonusTax, shown(w.bonusTax));
    ShowFigure(TxtSettleTotalTax, shown(w.totalTax));
    ShowFigure(TxtSettleWithheld, shown(w.withheld));
    ShowFigure(TxtSettleBalance, shown(w.balance));
    ShowFigure(TxtSettleVerdict, shown(w.verdict));
    // A balance to pay in red, a refund in green, as the verdict words them.
    const bool toPay = computed && !w.exempt && w.figures.balance > 0;
    const bool refund = computed && w.figures.balance < 0;
    SetTextColour(TxtSettleBalance,
                  toPay            ? QColor(Qt::red)
                          : refund ? QColor(0, 128, 0)
                                   : QApplication::palette().color(QPalette::WindowText));
    const auto way = [&r, computed](const std::optional<qinghe::SettlementWay> &one,
                                    qinghe::BonusComparison treatment) {
        if (!computed || !one)
            return QString();
        return PanelText(one->balance) + ComparisonMark(r.better, treatment);
    };
    ShowFigure(TxtSettleSeparate, way(r.separate, qinghe::BonusComparison::Separate));
    ShowFigure(TxtSettleCombined, way(r.combined, qinghe::BonusComparison::Combined));
    const QString working = shown(w.working);
    if (EditSettleWorking->toPlainText() != working)
        EditSettleWorking->setPlainText(working);
    BtnCopySettleWorking->setEnabled(computed);
    BtnPrintSettle->setEnabled(computed);
    BtnPdfSettle->setEnabled(computed);
    Inform(m_notice);
}

void SettlementTab::Inform(const QString &message)
{
    m_notice = message;
    TxtSettleInfo->setText(message.isEmpty() ? Shown(m_result.message) : message);
}

void SettlementTab::BtnCopyWorkingClick()
{
    QApplication::clipboard()->setText(EditSettleWorking->toPlainText());
}

// The settlement as the core reports it, laid out for the printer's pages.
bool SettlementTab::Print(QPrinter *printer)
{
    const YearPrintout printout(
            qinghe::MakeSettlementReport(m_year->Input(), m_year->Result(), Fields()), printer);
    return printout.Print(
            [](int, int) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

void SettlementTab::BtnPrintClick()
{
    if (const auto message = PrintThroughDialog(
                this, QPageLayout::Landscape, [this](QPrinter *printer) { return Print(printer); }))
        Inform(*message);
}

void SettlementTab::BtnPdfClick()
{
    if (const auto message = PdfThroughDialog(
                this, m_lastFolder, tr("年度汇算%1.pdf").arg(m_input.year), QPageLayout::Landscape,
                [this](QPrinter *printer) { return Print(printer); }))
        Inform(*message);
}
