#include "panels/business/UFrmContract.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFrmContract::TFrmContract(QWidget *parent)
    : CalcPanel(parent, qinghe::IncomeKind::Contract, 774, 469)
{
    setObjectName(QStringLiteral("FrmContract"));

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    AddCaption("StaticText3", {40, 60, 56, 17}, tr("经营时间"));
    CmbMonth = AddChoice("CmbMonth", {125, 56, 75, 24}, {});
    CmbMonth->setMaxVisibleItems(qinghe::MonthsPerYear);
    AddPlainLabel("StaticText4", {203, 60, 16, 17}, tr("月"));
    BtnCalc = AddButton("BtnCalc", {125, 110, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 110, 75, 25}, tr("重置"));
    AddResultHeading(162);
    AddCaption("StaticText2", {40, 217, 82, 17}, tr("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 217, 25, 17});
    AddCaption("StaticText8", {40, 254, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 254, 25, 17});
    AddCaption("StaticText9", {40, 291, 69, 17}, tr("速算扣除数"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 291, 25, 17});
    AddCaption("StaticText11", {40, 328, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 322, 121, 24});
    AddCaption("StaticText12", {40, 364, 56, 17}, tr("税后收入"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 360, 121, 24});

    // The month list comes last, although it stands second on screen.
    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);
    setTabOrder(EditRealIncome, CmbMonth);

    // CmbMonth runs nothing on a change: the results stay until the next calculation.
    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmContract::EditIncomeChange);
    RunOnEnter(EditIncome, &TFrmContract::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmContract::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmContract::BtnResetClick);
}

void TFrmContract::FrameResize()
{
    if (CmbMonth->count() == 0) {
        for (int month = 1; month <= qinghe::MonthsPerYear; ++month)
            CmbMonth->addItem(QString::number(month));
    }
    SelectAllYear();
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmContract::SelectAllYear()
{
    CmbMonth->setCurrentIndex(qinghe::MonthsPerYear - 1);
}

qinghe::CalculationChoices TFrmContract::Choices() const
{
    // The item's position, counted from 1. Before the first layout the list is
    // still empty; the whole year, which that layout selects, stands in for it.
    qinghe::CalculationChoices choices = CalcPanel::Choices();
    const int index = CmbMonth->currentIndex();
    choices.months = index < 0 ? qinghe::MonthsPerYear : index + 1;
    return choices;
}

void TFrmContract::EditIncomeChange()
{
    ClearInfo();
}

void TFrmContract::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void TFrmContract::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    // Untaxed, a notice that comes with the results, not an input error.
    ShowMessage(calc);
    ShowResults(calc);
    FocusAndSelect(EditIncome);
}

void TFrmContract::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
    SelectAllYear();
}
