#include "panels/wage/UFrmSalary.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TFrmSalary::TFrmSalary(QWidget *parent) : CalcPanel(parent, qinghe::IncomeKind::Salary, 515, 651)
{
    setObjectName(QStringLiteral("FrmSalary"));

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("税前工资"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {250, 12, 49, 17});
    AddCaption("StaticText4", {40, 55, 56, 17}, tr("五险一金"));
    EditSafe = AddAmountEdit("EditSafe", {125, 52, 121, 24});
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {250, 55, 49, 17});
    AddCaption("StaticText10", {40, 98, 43, 17}, tr("起征点"));
    CmbPoint = AddThresholdChoice({125, 94, 121, 24});
    BtnCalc = AddButton("BtnCalc", {125, 140, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 140, 75, 25}, tr("重置"));
    AddResultHeading(186);
    AddCaption("StaticText8", {40, 227, 82, 17}, tr("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 227, 25, 17});
    AddCaption("StaticText9", {40, 264, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 264, 25, 17});
    AddCaption("StaticText3", {40, 301, 69, 17}, tr("速算扣除数"));
    TxtQuick = AddResultLabel("TxtQuick", {125, 301, 25, 17});
    AddCaption("StaticText11", {40, 338, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 335, 121, 24});
    BtnTax = AddButton("BtnTax", {259, 334, 75, 25}, tr("反算"));
    TxtInfo_3 = AddInfoLabel("TxtInfo_3", {344, 340, 49, 17});
    AddCaption("StaticText12", {40, 375, 56, 17}, tr("实发工资"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 373, 121, 24});
    BtnRealIncome = AddButton("BtnRealIncome", {259, 373, 75, 25}, tr("反算"));
    TxtInfo_4 = AddInfoLabel("TxtInfo_4", {344, 378, 49, 17});

    setTabOrder(EditIncome, EditSafe);
    setTabOrder(EditSafe, CmbPoint);
    setTabOrder(CmbPoint, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, BtnTax);
    setTabOrder(BtnTax, EditRealIncome);
    setTabOrder(EditRealIncome, BtnRealIncome);

    for (QLineEdit *edit : {EditIncome, EditSafe, EditTax, EditRealIncome})
        connect(edit, &QLineEdit::textChanged, this, &TFrmSalary::EditSafeChange);
    RunOnEnter(EditIncome, &TFrmSalary::EditSafeKeyDown);
    RunOnEnter(EditSafe, &TFrmSalary::EditSafeKeyDown);
    RunOnEnter(EditTax, &TFrmSalary::EditTaxKeyDown);
    RunOnEnter(EditRealIncome, &TFrmSalary::EditRealIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmSalary::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmSalary::BtnResetClick);
    connect(BtnTax, &QPushButton::clicked, this, &TFrmSalary::BtnTaxClick);
    connect(BtnRealIncome, &QPushButton::clicked, this, &TFrmSalary::BtnRealIncomeClick);
}

void TFrmSalary::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmSalary::EditSafeChange()
{
    ClearInfo();
}

void TFrmSalary::EditSafeKeyDown()
{
    BtnCalcClick();
}

void TFrmSalary::EditTaxKeyDown()
{
    BtnTaxClick();
}

void TFrmSalary::EditRealIncomeKeyDown()
{
    BtnRealIncomeClick();
}

void TFrmSalary::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    ShowResults(calc);
    FocusAndSelect(EditIncome);
}

void TFrmSalary::BtnTaxClick()
{
    ClearInfo();
    constexpr qinghe::ReverseFrom from = qinghe::ReverseFrom::Tax;
    if (ShowReverse(from, CalculateReverse(from)))
        BtnCalcClick();
}

void TFrmSalary::BtnRealIncomeClick()
{
    ClearInfo();
    constexpr qinghe::ReverseFrom from = qinghe::ReverseFrom::AfterTax;
    if (ShowReverse(from, CalculateReverse(from)))
        BtnCalcClick();
}

void TFrmSalary::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
    SetText(EditSafe, QString());
    CmbPoint->setCurrentIndex(0);
}
