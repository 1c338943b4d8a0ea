#include "panels/business/UFrmCompany.h"

#include <QLineEdit>
#include <QPushButton>

TFrmCompany::TFrmCompany(QWidget *parent)
    : CalcPanel(parent, qinghe::IncomeKind::Company, 1280, 744)
{
    setObjectName(QStringLiteral("FrmCompany"));

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 53, 75, 25}, tr("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 82, 17}, tr("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 69, 17}, tr("速算扣除数"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 234, 25, 17});
    AddCaption("StaticText11", {40, 271, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 265, 121, 24});
    AddCaption("StaticText12", {40, 307, 56, 17}, tr("税后收入"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 303, 121, 24});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);

    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmCompany::EditIncomeChange);
    RunOnEnter(EditIncome, &TFrmCompany::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmCompany::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmCompany::BtnResetClick);
}

void TFrmCompany::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmCompany::EditIncomeChange()
{
    ClearInfo();
}

void TFrmCompany::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void TFrmCompany::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    ShowResults(calc);
    FocusAndSelect(EditIncome);
}

void TFrmCompany::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
