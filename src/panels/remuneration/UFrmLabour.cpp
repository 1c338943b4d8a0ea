#include "panels/remuneration/UFrmLabour.h"

#include "panels/PanelMessages.h"
#include "panels/remuneration/LabourRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString InvalidReverseAmount = PanelText(qinghe::messages::InvalidReverseAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);
const QString ReverseNotPositive = PanelText(qinghe::messages::ReverseNotPositive);

} // namespace

TFrmLabour::TFrmLabour(QWidget *parent) : CalcPanel(parent, 649, 532)
{
    setObjectName(QStringLiteral("FrmLabour"));

    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("收入金额"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo = AddInfoLabel("TxtInfo", {250, 12, 37, 17});
    BtnCalc = AddButton("BtnCalc", {125, 53, 75, 25}, QStringLiteral("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 53, 75, 25}, QStringLiteral("重置"));
    AddResultHeading(105);
    AddCaption("StaticText2", {40, 160, 56, 17}, QStringLiteral("减除费用"));
    TxtDeduct = AddResultLabel("TxtDeduct", {125, 160, 25, 17});
    AddCaption("StaticText8", {40, 197, 82, 17}, QStringLiteral("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 197, 25, 17});
    AddCaption("StaticText9", {40, 234, 30, 17}, QStringLiteral("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 234, 25, 17});
    AddCaption("StaticText3", {40, 271, 69, 17}, QStringLiteral("速算扣除数"));
    TxtQuick = AddResultLabel("TxtQuick", {125, 271, 25, 17});
    AddCaption("StaticText11", {40, 313, 56, 17}, QStringLiteral("应纳税额"));
    EditTax = AddAmountEdit("EditTax", {125, 307, 121, 24});
    AddCaption("StaticText12", {40, 349, 56, 17}, QStringLiteral("税后收入"));
    EditRealIncome = AddAmountEdit("EditRealIncome", {125, 345, 121, 24});
    BtnRealIncome = AddButton("BtnRealIncome", {259, 344, 75, 25}, QStringLiteral("反算"));
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {338, 348, 37, 17});

    setTabOrder(EditIncome, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);
    setTabOrder(BtnReset, EditTax);
    setTabOrder(EditTax, EditRealIncome);
    setTabOrder(EditRealIncome, BtnRealIncome);

    // The tax field is an output: no handlers.
    connect(EditIncome, &QLineEdit::textChanged, this, &TFrmLabour::EditIncomeChange);
    connect(EditRealIncome, &QLineEdit::textChanged, this, &TFrmLabour::EditRealIncomeChange);
    OnKeyDown(EditIncome, &TFrmLabour::EditIncomeKeyDown);
    OnKeyDown(EditRealIncome, &TFrmLabour::EditRealIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmLabour::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmLabour::BtnResetClick);
    connect(BtnRealIncome, &QPushButton::clicked, this, &TFrmLabour::BtnRealIncomeClick);
}

void TFrmLabour::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    FrameResize();
}

void TFrmLabour::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmLabour::ClearInfo()
{
    SetText(TxtInfo, QString());
    SetText(TxtInfo_2, QString());
}

void TFrmLabour::ClearResults()
{
    ClearInfo();
    SetText(TxtRate, Zero());
    SetText(TxtTaxIncome, Zero());
    SetText(TxtDeduct, Zero());
    SetText(TxtQuick, Zero());
    SetText(EditTax, QString());
    SetText(EditRealIncome, QString());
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

void TFrmLabour::EditIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void TFrmLabour::EditRealIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnRealIncomeClick();
}

std::optional<double> TFrmLabour::ReadRealIncome()
{
    return ReadAmount(EditRealIncome, TxtInfo_2, InvalidReverseAmount, Positive,
                      ReverseNotPositive);
}

void TFrmLabour::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> income
            = ReadAmount(EditIncome, TxtInfo, InvalidAmount, Positive, IncomeNotPositive);
    if (!income)
        return;
    const qinghe::LabourResult result = qinghe::CalculateLabour(*income);
    if (!result.taxed) {
        // The four result labels keep their cleared "0.00"; the focus stays
        // wherever it is.
        SetText(EditTax, Zero());
        SetText(EditRealIncome, Amount(result.netIncome));
        return;
    }
    SetText(TxtDeduct, Amount(result.deduction));
    SetText(TxtTaxIncome, Amount(result.taxableIncome));
    SetText(TxtRate, Rate(result.rate));
    SetText(TxtQuick, Amount(result.quickDeduction));
    SetText(EditTax, Amount(result.tax));
    SetText(EditRealIncome, Amount(result.netIncome));
    FocusAndSelect(EditIncome);
}

void TFrmLabour::BtnRealIncomeClick()
{
    // Nothing is cleared before the reading: a refused amount leaves the
    // earlier results and the income's message on screen.
    const std::optional<double> realIncome = ReadRealIncome();
    if (!realIncome)
        return;
    const std::optional<double> income = qinghe::LabourFromNet(*realIncome);
    if (!income) {
        Refuse(EditRealIncome, TxtInfo_2, InvalidReverseAmount);
        return;
    }
    SetText(EditIncome, General(*income));
    BtnCalcClick();
}

void TFrmLabour::BtnResetClick()
{
    ClearResults();
    SetText(EditIncome, QString());
    EditIncome->setFocus();
}
