#include "panels/wage/UFrmYear.h"

#include "panels/wage/BlindZoneWarning.h"

#include <QLineEdit>
#include <QPushButton>

TFrmYear::TFrmYear(QWidget *parent) : CalcPanel(parent, qinghe::IncomeKind::Bonus, 594, 582)
{
    setObjectName(QStringLiteral("FrmYear"));

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {250, 12, 49, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 53, 75, 25}, tr("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 56, 17}, tr("平均每月"));
    TxtAverage = AddResultLabel("TxtAverage", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 69, 17}, tr("速算扣除数"));
    TxtQuick = AddResultLabel("TxtQuick", {125, 234, 25, 17});
    AddCaption("StaticText11", {40, 271, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 265, 121, 24});
    AddCaption("StaticText12", {40, 307, 56, 17}, tr("税后收入"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 303, 121, 24});
    BtnRealIncome = AddButton("BtnRealIncome", {255, 302, 75, 25}, tr("反算"));
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {335, 308, 49, 17});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);
    setTabOrder(EditRealIncome, BtnRealIncome);

    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmYear::EditIncomeChange);
    connect(EditTax, &QLineEdit::textChanged, this, &TFrmYear::EditTaxChange);
    connect(EditRealIncome, &QLineEdit::textChanged, this, &TFrmYear::EditRealIncomeChange);
    RunOnEnter(EditIncome, &TFrmYear::EditIncomeKeyDown);
    RunOnEnter(EditRealIncome, &TFrmYear::EditRealIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmYear::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmYear::BtnResetClick);
    connect(BtnRealIncome, &QPushButton::clicked, this, &TFrmYear::BtnRealIncomeClick);
}

std::optional<double> TFrmYear::CurrentBonus() const
{
    return PeekAmount(0);
}

void TFrmYear::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

// A new bonus blanks only its own message: a refusal beside the reverse
// button stays until that field or the tax is edited.
void TFrmYear::EditIncomeChange()
{
    SetText(TxtInfo_1, QString());
}

void TFrmYear::EditTaxChange()
{
    ClearInfo();
}

void TFrmYear::EditRealIncomeChange()
{
    ClearInfo();
}

void TFrmYear::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void TFrmYear::EditRealIncomeKeyDown()
{
    BtnRealIncomeClick();
}

void TFrmYear::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    ShowResults(calc);
    // After every result is on screen, so that the warning comes up over them.
    CheckBonusBlindZone(TxtInfo_1, calc);
    FocusAndSelect(EditIncome);
}

void TFrmYear::BtnRealIncomeClick()
{
    // Messages already shown stay: only the reading may replace them.
    constexpr qinghe::ReverseFrom from = qinghe::ReverseFrom::AfterTax;
    if (ShowReverse(from, CalculateReverse(from)))
        BtnCalcClick();
}

void TFrmYear::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
