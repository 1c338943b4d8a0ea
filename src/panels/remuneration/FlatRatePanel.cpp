#include "panels/remuneration/FlatRatePanel.h"

#include <QLineEdit>
#include <QPushButton>

FlatRatePanel::FlatRatePanel(QWidget *parent, qinghe::IncomeKind kind, const char *name, int width,
                             int height)
    : CalcPanel(parent, kind, width, height)
{
    setObjectName(QString::fromLatin1(name));

    AddCaption("StaticText1", {40, 12, 56, 17}, tr("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 53, 75, 25}, tr("重置"));
    AddResultHeading(105);
    AddCaption("StaticText8", {40, 160, 82, 17}, tr("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 160, 25, 17});
    AddCaption("StaticText9", {40, 197, 30, 17}, tr("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 197, 25, 17});
    AddCaption("StaticText11", {40, 234, 56, 17}, tr("应纳税额"));
    EditTax = AddResultEdit("EditTax", {125, 228, 121, 24});
    AddCaption("StaticText12", {40, 270, 56, 17}, tr("税后收入"));
    EditRealIncome = AddResultEdit("EditRealIncome", {125, 266, 121, 24});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);

    // Only the income field has handlers: the two result fields are for show.
    connect(EditIncome, &QLineEdit::textChanged, this, &FlatRatePanel::EditIncomeChange);
    RunOnEnter(EditIncome, &FlatRatePanel::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &FlatRatePanel::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &FlatRatePanel::BtnResetClick);
}

void FlatRatePanel::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void FlatRatePanel::EditIncomeChange()
{
    ClearInfo();
}

void FlatRatePanel::EditIncomeKeyDown()
{
    BtnCalcClick();
}

void FlatRatePanel::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    ShowResults(calc);
    FocusAndSelect(EditIncome);
}

void FlatRatePanel::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
