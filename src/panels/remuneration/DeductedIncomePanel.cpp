#include "panels/remuneration/DeductedIncomePanel.h"

#include <QLineEdit>
#include <QPushButton>

DeductedIncomePanel::DeductedIncomePanel(QWidget *parent, qinghe::IncomeKind kind, int width,
                                         int height)
    : CalcPanel(parent, kind, width, height)
{
    AddCaption("StaticText1", {40, 12, 56, 17}, tr("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 53, 75, 25}, tr("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 56, 17}, tr("减除费用"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 82, 17}, tr("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 234, 25, 17});
    AddCaption("StaticText11", {40, 271, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 265, 121, 24});
    AddCaption("StaticText12", {40, 307, 56, 17}, tr("税后收入"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 303, 121, 24});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);

    // The tax and after-tax fields are outputs: no handlers.
    connect(EditIncome, &QLineEdit::textChanged, this, &DeductedIncomePanel::EditIncomeChange);
    RunOnEnter(EditIncome, &DeductedIncomePanel::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &DeductedIncomePanel::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &DeductedIncomePanel::BtnResetClick);
}

void DeductedIncomePanel::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void DeductedIncomePanel::EditIncomeChange()
{
    ClearInfo();
}

void DeductedIncomePanel::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void DeductedIncomePanel::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    // Untaxed, the deduction, taxable income and rate keep their cleared
    // "0.00"; royalties say so beside the income.
    ShowMessage(calc);
    ShowResults(calc);
    // An untaxed payment that brings no notice leaves the focus alone.
    if (calc.taxed || !calc.message.Empty())
        FocusAndSelect(EditIncome);
}

void DeductedIncomePanel::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
