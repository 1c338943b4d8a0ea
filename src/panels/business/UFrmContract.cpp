#include "panels/business/UFrmContract.h"

#include "panels/PanelMessages.h"
#include "panels/business/BusinessRules.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);
const QString NoTaxDue = PanelText(qinghe::messages::NoTaxDue);

constexpr int MonthsInYear = 12;

} // namespace

TFrmContract::TFrmContract(QWidget *parent) : CalcPanel(parent, 774, 469)
{
    setObjectName(QStringLiteral("FrmContract"));

    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    AddCaption("StaticText3", {40, 60, 56, 17}, QStringLiteral("经营时间"));
    CmbMonth = AddChoice("CmbMonth", {125, 56, 75, 24}, {});
    CmbMonth->setMaxVisibleItems(MonthsInYear);
    AddPlainLabel("StaticText4", {203, 60, 16, 17}, QStringLiteral("月"));
    BtnCalc = AddButton("BtnCalc", {125, 110, 75, 25}, QStringLiteral("开始计算"));
    BtnReset = AddButton("BtnReset", {211, 110, 75, 25}, QStringLiteral("重置"));
    AddResultHeading(162);
    AddCaption("StaticText2", {40, 217, 82, 17}, QStringLiteral("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 217, 25, 17});
    AddCaption("StaticText8", {40, 254, 30, 17}, QStringLiteral("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 254, 25, 17});
    AddCaption("StaticText9", {40, 291, 69, 17}, QStringLiteral("速算扣除数"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 291, 25, 17});
    AddCaption("StaticText11", {40, 328, 56, 17}, QStringLiteral("应纳税额"));
    EditTax = AddAmountEdit("EditTax", {125, 322, 121, 24});
    AddCaption("StaticText12", {40, 364, 56, 17}, QStringLiteral("税后收入"));
    EditRealIncome = AddAmountEdit("EditRealIncome", {125, 360, 121, 24});

    // The month list comes last, although it stands second on screen.
    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);
    setTabOrder(EditRealIncome, CmbMonth);

    // CmbMonth runs nothing on a change: the results stay until the next calculation.
    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmContract::EditIncomeChange);
    OnKeyDown(EditIncome, &TFrmContract::EditIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmContract::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmContract::BtnResetClick);
}

void TFrmContract::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    FrameResize();
}

void TFrmContract::FrameResize()
{
    if (CmbMonth->count() == 0) {
        for (int month = 1; month <= MonthsInYear; ++month)
            CmbMonth->addItem(QString::number(month));
    }
    SelectAllYear();
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmContract::SelectAllYear()
{
    CmbMonth->setCurrentIndex(MonthsInYear - 1);
}

int TFrmContract::Months() const
{
    // The item's position, counted from 1. Before the first layout the list is
    // still empty; the whole year, which that layout selects, stands in for it.
    const int index = CmbMonth->currentIndex();
    return index < 0 ? MonthsInYear : index + 1;
}

void TFrmContract::ClearInfo()
{
    SetText(TxtInfo, QString());
}

void TFrmContract::ClearResults()
{
    ClearInfo();
    SetText(TxtDeduct, Zero());
    SetText(TxtRate, Zero());
    SetText(TxtTaxIncome, Zero());
    SetText(EditTax, QString());
    SetText(EditRealIncome, QString());
}

void TFrmContract::EditIncomeChange()
{
    ClearInfo();
}

void TFrmContract::EditIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void TFrmContract::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> income
            = ReadAmount(EditIncome, TxtInfo, InvalidAmount, Positive, IncomeNotPositive);
    if (!income)
        return;
    const std::optional<qinghe::BusinessResult> result
            = qinghe::CalculateContract(*income, Months());
    if (!result) {
        Refuse(EditIncome, TxtInfo, InvalidAmount);
        return;
    }
    if (result->taxed) {
        SetText(TxtTaxIncome, Amount(result->taxableIncome));
        SetText(TxtRate, Rate(result->rate));
        // Quick deductions are whole yuan: written without decimals (750, not 750.00).
        SetText(TxtDeduct, General(result->quickDeduction));
        SetText(EditTax, Amount(result->tax));
    } else {
        // A notice that comes with results, not an input error.
        SetText(TxtInfo, NoTaxDue);
        SetText(EditTax, Zero());
    }
    SetText(EditRealIncome, Amount(result->afterTax));
    FocusAndSelect(EditIncome);
}

void TFrmContract::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
    SelectAllYear();
}
