#include "panels/wage/UFrmSalary.h"

#include "panels/PanelMessages.h"
#include "panels/wage/SalaryRules.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString InvalidAmount = PanelText(qinghe::messages::InvalidAmount);
const QString InvalidReverseAmount = PanelText(qinghe::messages::InvalidReverseAmount);
const QString IncomeNotPositive = PanelText(qinghe::messages::IncomeNotPositive);
const QString InsuranceNegative = PanelText(qinghe::messages::InsuranceNegative);
const QString ReverseNotPositive = PanelText(qinghe::messages::ReverseNotPositive);

} // namespace

TFrmSalary::TFrmSalary(QWidget *parent) : CalcPanel(parent, 515, 651)
{
    setObjectName(QStringLiteral("FrmSalary"));

    AddCaption("StaticText1", {40, 12, 56, 17}, QStringLiteral("税前工资"));
    EditIncome = AddAmountEdit("EditIncome", {125, 9, 121, 24});
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {250, 12, 49, 17});
    AddCaption("StaticText4", {40, 55, 56, 17}, QStringLiteral("五险一金"));
    EditSafe = AddAmountEdit("EditSafe", {125, 52, 121, 24});
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {250, 55, 49, 17});
    AddCaption("StaticText10", {40, 98, 43, 17}, QStringLiteral("起征点"));
    CmbPoint = AddChoice("CmbPoint", {125, 94, 121, 24},
                         {QStringLiteral("3500"), QStringLiteral("4800")});
    BtnCalc = AddButton("BtnCalc", {125, 140, 75, 25}, QStringLiteral("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 140, 75, 25}, QStringLiteral("重置"));
    AddResultHeading(186);
    AddCaption("StaticText8", {40, 227, 82, 17}, QStringLiteral("应纳税所得额"));
    TxtTaxIncome = AddResultLabel("TxtTaxIncome", {125, 227, 25, 17});
    AddCaption("StaticText9", {40, 264, 30, 17}, QStringLiteral("税率"));
    TxtRate = AddResultLabel("TxtRate", {125, 264, 25, 17});
    AddCaption("StaticText3", {40, 301, 69, 17}, QStringLiteral("速算扣除数"));
    TxtQuick = AddResultLabel("TxtQuick", {125, 301, 25, 17});
    AddCaption("StaticText11", {40, 338, 56, 17}, QStringLiteral("应纳税额"));
    EditTax = AddAmountEdit("EditTax", {125, 335, 121, 24});
    BtnTax = AddButton("BtnTax", {259, 334, 75, 25}, QStringLiteral("反算"));
    TxtInfo_3 = AddInfoLabel("TxtInfo_3", {344, 340, 49, 17});
    AddCaption("StaticText12", {40, 375, 56, 17}, QStringLiteral("实发工资"));
    EditRealIncome = AddAmountEdit("EditRealIncome", {125, 373, 121, 24});
    BtnRealIncome = AddButton("BtnRealIncome", {259, 373, 75, 25}, QStringLiteral("反算"));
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
    OnKeyDown(EditIncome, &TFrmSalary::EditSafeKeyDown);
    OnKeyDown(EditSafe, &TFrmSalary::EditSafeKeyDown);
    OnKeyDown(EditTax, &TFrmSalary::EditTaxKeyDown);
    OnKeyDown(EditRealIncome, &TFrmSalary::EditRealIncomeKeyDown);
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmSalary::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmSalary::BtnResetClick);
    connect(BtnTax, &QPushButton::clicked, this, &TFrmSalary::BtnTaxClick);
    connect(BtnRealIncome, &QPushButton::clicked, this, &TFrmSalary::BtnRealIncomeClick);
}

void TFrmSalary::resizeEvent(QResizeEvent *event)
{
    CalcPanel::resizeEvent(event);
    FrameResize();
}

void TFrmSalary::FrameResize()
{
    EditIncome->setFocus();
    ClearInfo();
}

void TFrmSalary::ClearInfo()
{
    for (QLabel *info : {TxtInfo_1, TxtInfo_2, TxtInfo_3, TxtInfo_4})
        SetText(info, QString());
}

void TFrmSalary::ClearResults()
{
    ClearInfo();
    SetText(TxtTaxIncome, Zero());
    SetText(TxtRate, Zero());
    SetText(TxtQuick, Zero());
    SetText(EditTax, QString());
    SetText(EditRealIncome, QString());
}

void TFrmSalary::EditSafeChange()
{
    ClearInfo();
}

void TFrmSalary::EditSafeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnCalcClick();
}

void TFrmSalary::EditTaxKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnTaxClick();
}

void TFrmSalary::EditRealIncomeKeyDown(QKeyEvent *event)
{
    if (IsEnterKey(event))
        BtnRealIncomeClick();
}

std::optional<double> TFrmSalary::ReadIncome()
{
    return ReadAmount(EditIncome, TxtInfo_1, InvalidAmount, Positive, IncomeNotPositive);
}

std::optional<double> TFrmSalary::ReadSafe()
{
    return ReadAmount(EditSafe, TxtInfo_2, InvalidAmount, NotNegative, InsuranceNegative,
                      /*emptyAsZero=*/true);
}

std::optional<double> TFrmSalary::ReadTax()
{
    return ReadAmount(EditTax, TxtInfo_3, InvalidReverseAmount, Positive, ReverseNotPositive);
}

std::optional<double> TFrmSalary::ReadRealIncome()
{
    return ReadAmount(EditRealIncome, TxtInfo_4, InvalidReverseAmount, Positive,
                      ReverseNotPositive);
}

double TFrmSalary::Threshold() const
{
    return CmbPoint->currentText().toDouble();
}

void TFrmSalary::BtnCalcClick()
{
    ClearResults();
    const std::optional<double> income = ReadIncome();
    if (!income)
        return;
    const std::optional<double> insurance = ReadSafe();
    if (!insurance)
        return;
    const std::optional<qinghe::SalaryResult> result
            = qinghe::CalculateSalary(*income, *insurance, Threshold());
    if (!result) {
        Refuse(EditIncome, TxtInfo_1, InvalidAmount);
        return;
    }
    if (result->taxed) {
        SetText(TxtTaxIncome, Amount(result->taxableIncome));
        SetText(TxtRate, Rate(result->rate));
        SetText(TxtQuick, Amount(result->quickDeduction));
        SetText(EditTax, Amount(result->tax));
    } else {
        SetText(EditTax, Zero());
    }
    SetText(EditRealIncome, Amount(result->netIncome));
    FocusAndSelect(EditIncome);
}

void TFrmSalary::BtnTaxClick()
{
    ClearInfo();
    const std::optional<double> tax = ReadTax();
    if (!tax)
        return;
    const std::optional<double> insurance = ReadSafe();
    if (!insurance)
        return;
    const std::optional<double> income = qinghe::SalaryFromTax(*tax, *insurance, Threshold());
    if (!income) {
        Refuse(EditTax, TxtInfo_3, InvalidReverseAmount);
        return;
    }
    SetText(EditIncome, General(*income));
    BtnCalcClick();
}

void TFrmSalary::BtnRealIncomeClick()
{
    ClearInfo();
    const std::optional<double> realIncome = ReadRealIncome();
    if (!realIncome)
        return;
    const std::optional<double> insurance = ReadSafe();
    if (!insurance)
        return;
    const std::optional<double> income
            = qinghe::SalaryFromNet(*realIncome, *insurance, Threshold());
    if (!income) {
        Refuse(EditRealIncome, TxtInfo_4, InvalidReverseAmount);
        return;
    }
    SetText(EditIncome, General(*income));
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
