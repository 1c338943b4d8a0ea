#include "panels/remuneration/DeductedIncomePanel.h"

#include "panels/PanelMessages.h"
#include "panels/remuneration/ExpenseDeduction.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);
const QString UntaxedNotice = PanelText(qinghe::messages::UntaxedNotice);

} // namespace

DeductedIncomePanel::DeductedIncomePanel(QWidget *parent, int width, int height, double rate,
                                         const QString &rateText, UntaxedReport untaxedReport)
    : CalcPanel(parent, width, height), m_rate(rate), m_rateText(rateText),
      m_untaxedReport(untaxedReport)
{
    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, QStringLiteral("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 53, 75, 25}, QStringLiteral("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 56, 17}, QStringLiteral("减除费用"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 82, 17}, QStringLiteral("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 30, 17}, QStringLiteral("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 234, 25, 17});
    AddCaption("StaticText11", {40, 271, 56, 17}, QStringLiteral("应纳税额"));
    EditTax = AddAmountEdit("EditTax", {125, 265, 121, 24});
    AddCaption("StaticText12", {40, 307, 56, 17}, QStringLiteral("税后收入"));
    EditRealIncome = AddAmountEdit("EditRealIncome", {125, 303, 121, 24});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);

    // The tax and after-tax fields are outputs: no handlers.
    connect(EditIncome, &QLineEdit::textChanged, this, &DeductedIncomePanel::EditIncomeChange);
    OnKeyDown(EditIncome, &DeductedIncomePanel::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &DeductedIncomePanel::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &DeductedIncomePanel::BtnResetClick);
}

void DeductedIncomePanel::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    FrameResize();
}

void DeductedIncomePanel::FrameResize()
{
    EditIncome->setFocus();
    SetText(TxtInfo, QString());
}

void DeductedIncomePanel::ClearResults()
{
    SetText(TxtInfo, QString());
    SetText(TxtRate, Zero());
    SetText(TxtTaxIncome, Zero());
    SetText(TxtDeduct, Zero());
    SetText(EditTax, QString());
    SetText(EditRealIncome, QString());
}

void DeductedIncomePanel::EditIncomeChange()
{
    SetText(TxtInfo, QString());
}

void DeductedIncomePanel::EditIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void DeductedIncomePanel::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> income
            = ReadAmount(EditIncome, TxtInfo, InvalidAmount, Positive, IncomeNotPositive);
    if (!income)
        return;
    const qinghe::DeductedIncomeResult result = qinghe::CalculateDeductedIncome(*income, m_rate);
    if (!result.taxed) {
        // The deduction, taxable income and rate keep their cleared "0.00".
        if (m_untaxedReport == UntaxedReport::Notice)
            SetText(TxtInfo, UntaxedNotice);
        SetText(EditTax, Zero());
        SetText(EditRealIncome, Amount(result.netIncome));
        if (m_untaxedReport == UntaxedReport::Notice)
            FocusAndSelect(EditIncome);
        return;
    }
    SetText(TxtDeduct, Amount(result.deduction));
    SetText(TxtTaxIncome, Amount(result.taxableIncome));
    SetText(TxtRate, m_rateText);
    SetText(EditTax, Amount(result.tax));
    SetText(EditRealIncome, Amount(result.netIncome));
    FocusAndSelect(EditIncome);
}

void DeductedIncomePanel::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
