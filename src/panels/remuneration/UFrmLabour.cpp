#include "panels/remuneration/UFrmLabour.h"

#include <QLineEdit>
#include <QPushButton>

TFrmLabour::TFrmLabour(QWidget *parent) : CalcPanel(parent, qinghe::IncomeKind::Labour, 649, 532)
{
    setObjectName(QStringLiteral("FrmLabour"));

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 53, 75, 25}, tr("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 56, 17}, tr("减除费用"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 82, 17}, tr("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 234, 25, 17});
    AddCaption("StaticText3", {40, 271, 69, 17}, tr("速算扣除数"));
    TxtQuick = AddResultLabel("TxtQuick", {125, 271, 25, 17});
    AddCaption("StaticText11", {40, 313, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 307, 121, 24});
    AddCaption("StaticText12", {40, 349, 56, 17}, tr("税后收入"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 345, 121, 24});
    BtnRealIncome = AddButton("BtnRealIncome", {259, 344, 75, 25}, tr("反算"));
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {338, 348, 37, 17});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);
    setTabOrder(EditRealIncome, BtnRealIncome);

    // The tax field is an output: no handlers.
    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmLabour::EditIncomeChange);
    connect(EditRealIncome, &QLineEdit::textChanged, this, &TFrmLabour::EditRealIncomeChange);
    RunOnEnter(EditIncome, &TFrmLabour::EditIncomeKeyDown);
    RunOnEnter(EditRealIncome, &TFrmLabour::EditRealIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmLabour::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmLabour::BtnResetClick);
    connect(BtnRealIncome, &QPushButton::clicked, this, &TFrmLabour::BtnRealIncomeClick);
}

void TFrmLabour::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmLabour::EditIncomeChange()
{
    // Only the income's own message goes; one about the after-tax amount stays.
    SetText(TxtInfo, QString());
}

void TFrmLabour::EditRealIncomeChange()
{
    ClearInfo();
}

void TFrmLabour::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void TFrmLabour::EditRealIncomeKeyDown()
{
    BtnRealIncomeClick();
}

void TFrmLabour::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    // Untaxed, the four result labels keep their cleared "0.00".
    ShowResults(calc);
    // The focus stays wherever it is when no tax is due.
    if (calc.taxed)
        FocusAndSelect(EditIncome);
}

void TFrmLabour::BtnRealIncomeClick()
{
    // Nothing is cleared before the reading: a refused amount leaves the
    // earlier results and the income's message on screen.
    constexpr qinghe::ReverseFrom from = qinghe::ReverseFrom::AfterTax;
    if (ShowReverse(from, CalculateReverse(from)))
        BtnCalcClick();
}

void TFrmLabour::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
