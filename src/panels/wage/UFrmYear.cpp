#include "panels/wage/UFrmYear.h"

#include "panels/PanelMessages.h"
#include "panels/wage/BlindZoneWarning.h"
#include "panels/wage/BonusRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);

} // namespace

TFrmYear::TFrmYear(QWidget *parent) : CalcPanel(parent, 594, 582)
{
    setObjectName(QStringLiteral("FrmYear"));

    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {250, 12, 49, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, QStringLiteral("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 53, 75, 25}, QStringLiteral("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 56, 17}, QStringLiteral("平均每月"));
    TxtAverage = AddResultLabel("TxtAverage", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 30, 17}, QStringLiteral("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 69, 17}, QStringLiteral("速算扣除数"));
    TxtQuick = AddResultLabel("TxtQuick", {125, 234, 25, 17});
    AddCaption("StaticText11", {40, 271, 56, 17}, QStringLiteral("应纳税额"));
    EditTax = AddAmountEdit("EditTax", {125, 265, 121, 24});
    AddCaption("StaticText12", {40, 307, 56, 17}, QStringLiteral("税后收入"));
    EditRealIncome = AddAmountEdit("EditRealIncome", {125, 303, 121, 24});
    BtnRealIncome = AddButton("BtnRealIncome", {255, 302, 75, 25}, QStringLiteral("反算"));
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {335, 308, 49, 17});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);
    setTabOrder(EditRealIncome, BtnRealIncome);

    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmYear::EditIncomeChange);
    connect(EditTax, &QLineEdit::textChanged, this, &TFrmYear::EditTaxChange);
    connect(EditRealIncome, &QLineEdit::textChanged, this, &TFrmYear::EditRealIncomeChange);
    OnKeyDown(EditIncome, &TFrmYear::EditIncomeKeyDown);
    OnKeyDown(EditRealIncome, &TFrmYear::EditRealIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmYear::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmYear::BtnResetClick);
    connect(BtnRealIncome, &QPushButton::clicked, this, &TFrmYear::BtnRealIncomeClick);
}

std::optional<double> TFrmYear::currentBonus() const
{
    const std::optional<double> bonus = PeekAmount(EditIncome);
    return bonus && Positive(*bonus) ? bonus : std::nullopt;
}

void TFrmYear::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    FrameResize();
}

void TFrmYear::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmYear::ClearInfo()
{
    SetText(TxtInfo_1, QString());
    SetText(TxtInfo_2, QString());
}

void TFrmYear::ClearResults()
{
    ClearInfo();
    SetText(TxtRate, Zero());
    SetText(TxtQuick, Zero());
    SetText(TxtAverage, Zero());
    SetText(EditTax, QString());
    SetText(EditRealIncome, QString());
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

void TFrmYear::EditIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void TFrmYear::EditRealIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnRealIncomeClick();
}

std::optional<double> TFrmYear::ReadIncome()
{
    return ReadAmount(EditIncome, TxtInfo_1, InvalidAmount, Positive, IncomeNotPositive);
}

std::optional<double> TFrmYear::ReadRealIncome()
{
    return ReadAmount(EditRealIncome, TxtInfo_2, InvalidAmount, Positive, IncomeNotPositive);
}

void TFrmYear::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> bonus = ReadIncome();
    if (!bonus)
        return;
    const std::optional<qinghe::BonusResult> result = qinghe::CalculateBonus(*bonus);
    if (!result) {
        Refuse(EditIncome, TxtInfo_1, InvalidAmount);
        return;
    }
    SetText(TxtQuick, Amount(result->quickDeduction));
    SetText(TxtAverage, Amount(result->monthlyAverage));
    SetText(TxtRate, Rate(result->rate));
    SetText(EditTax, Amount(result->tax));
    SetText(EditRealIncome, Amount(result->netBonus));
    // After every result is on screen, so that the warning comes up over them.
    CheckBonusBlindZone(TxtInfo_1, *bonus);
    FocusAndSelect(EditIncome);
}

void TFrmYear::BtnRealIncomeClick()
{
    // Messages already shown stay: only the reading below may replace them.
    const std::optional<double> netBonus = ReadRealIncome();
    if (!netBonus)
        return;
    const std::optional<double> bonus = qinghe::BonusFromNet(*netBonus);
    if (!bonus) {
        Refuse(EditRealIncome, TxtInfo_2, InvalidAmount);
        return;
    }
    SetText(EditIncome, Amount(*bonus));
    BtnCalcClick();
}

void TFrmYear::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
