#include "panels/business/UFrmCompany.h"

#include "panels/PanelMessages.h"
#include "panels/business/BusinessRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);

} // namespace

TFrmCompany::TFrmCompany(QWidget *parent) : CalcPanel(parent, 1280, 744)
{
    setObjectName(QStringLiteral("FrmCompany"));

    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, QStringLiteral("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 53, 75, 25}, QStringLiteral("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 82, 17}, QStringLiteral("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 30, 17}, QStringLiteral("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 69, 17}, QStringLiteral("速算扣除数"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 234, 25, 17});
    AddCaption("StaticText11", {40, 271, 56, 17}, QStringLiteral("应纳税额"));
    EditTax = AddAmountEdit("EditTax", {125, 265, 121, 24});
    AddCaption("StaticText12", {40, 307, 56, 17}, QStringLiteral("税后收入"));
    EditRealIncome = AddAmountEdit("EditRealIncome", {125, 303, 121, 24});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);

    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmCompany::EditIncomeChange);
    OnKeyDown(EditIncome, &TFrmCompany::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmCompany::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmCompany::BtnResetClick);
}

void TFrmCompany::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    FrameResize();
}

void TFrmCompany::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmCompany::ClearInfo()
{
    SetText(TxtInfo, QString());
}

void TFrmCompany::ClearResults()
{
    ClearInfo();
    SetText(TxtDeduct, Zero());
    SetText(TxtRate, Zero());
    SetText(TxtTaxIncome, Zero());
    SetText(EditTax, QString());
    SetText(EditRealIncome, QString());
}

void TFrmCompany::EditIncomeChange()
{
    ClearInfo();
}

void TFrmCompany::EditIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void TFrmCompany::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> income
            = ReadAmount(EditIncome, TxtInfo, InvalidAmount, Positive, IncomeNotPositive);
    if (!income)
        return;
    const std::optional<qinghe::BusinessResult> result = qinghe::CalculateBusiness(*income);
    if (!result) {
        Refuse(EditIncome, TxtInfo, InvalidAmount);
        return;
    }
    SetText(TxtTaxIncome, Amount(result->taxableIncome));
    SetText(TxtRate, Rate(result->rate));
    // Quick deductions are whole yuan: written without decimals (750, not 750.00).
    SetText(TxtDeduct, General(result->quickDeduction));
    SetText(EditTax, Amount(result->tax));
    SetText(EditRealIncome, Amount(result->afterTax));
    FocusAndSelect(EditIncome);
}

void TFrmCompany::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
