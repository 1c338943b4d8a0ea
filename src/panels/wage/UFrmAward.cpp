#include "panels/wage/UFrmAward.h"

#include "panels/wage/BlindZoneWarning.h"
#include "widgets/Colours.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

TFrmAward::TFrmAward(QWidget *parent) : CalcPanel(parent, qinghe::IncomeKind::Award, 637, 499)
{
    setObjectName(QStringLiteral("FrmAward"));

    AddCaption("StaticText19", {40, 12, 56, 17}, tr("年终奖金"));
    EditYear = AddAmountEdit("EditYear", {125, 9, 121, 24});
    TxtInfo_1 = AddInfoLabel("TxtInfo_1", {258, 10, 49, 17});
    AddCaption("StaticText1", {40, 50, 56, 17}, tr("税前工资"));
    EditSalary = AddAmountEdit("EditSalary", {125, 47, 121, 24});
    TxtInfo_2 = AddInfoLabel("TxtInfo_2", {258, 55, 49, 17});
    AddCaption("StaticText4", {40, 87, 56, 17}, tr("五险一金"));
    EditSafe = AddAmountEdit("EditSafe", {125, 84, 121, 24});
    TxtInfo_3 = AddInfoLabel("TxtInfo_3", {258, 92, 49, 17});
    AddCaption("StaticText10", {40, 127, 43, 17}, tr("起征点"));
    CmbPoint = AddThresholdChoice({125, 123, 121, 24});
    BtnCalc = AddButton("BtnCalc", {125, 168, 75, 25}, tr("开始计算"));
    BtnReset = AddButton("BtnReset", {210, 168, 75, 25}, tr("重置"));
    AddResultHeading(209);

    // Two group boxes in bold; the figures inside take that bold font, their
    // captions are regular.
    const auto addGroup = [this](const char *name, QRect place, const QString &title) {
        auto *group = new QGroupBox(title, this);
        group->setObjectName(QString::fromLatin1(name));
        group->setFont(PixelFont(font(), 11, true));
        group->setGeometry(place);
        return group;
    };
    GroupBox1 = addGroup("GroupBox1", {40, 250, 185, 103}, tr("工资"));
    AddGroupLabel(GroupBox1, "StaticText11", {16, 33, 52, 17}, tr("应纳税额"));
    TxtTax1 = AddGroupLabel(GroupBox1, "TxtTax1", {75, 33, 29, 17}, QString());
    AddGroupLabel(GroupBox1, "StaticText12", {16, 63, 52, 17}, tr("税后工资"));
    TxtRealIncome1 = AddGroupLabel(GroupBox1, "TxtRealIncome1", {75, 63, 29, 17}, QString());
    GroupBox2 = addGroup("GroupBox2", {245, 250, 185, 103}, tr("年终奖"));
    AddGroupLabel(GroupBox2, "StaticText13", {16, 33, 52, 17}, tr("应纳税额"));
    TxtTax2 = AddGroupLabel(GroupBox2, "TxtTax2", {75, 33, 29, 17}, QString());
    AddGroupLabel(GroupBox2, "StaticText14", {16, 63, 52, 17}, tr("税后奖金"));
    TxtRealIncome2 = AddGroupLabel(GroupBox2, "TxtRealIncome2", {75, 63, 29, 17}, QString());

    AddPlainLabel("StaticText9", {54, 370, 52, 17}, tr("纳税总额"))->setFont(PixelFont(font(), 11));
    TxtTaxTotal = AddPlainLabel("TxtTaxTotal", {115, 370, 29, 17}, QString());
    TxtTaxTotal->setFont(PixelFont(font(), 11, true));
    SetTextColour(TxtTaxTotal, Qt::red);
    AddPlainLabel("StaticText15", {54, 397, 52, 17}, tr("税后总额"))
            ->setFont(PixelFont(font(), 11));
    TxtRealIncomeAll = AddPlainLabel("TxtRealIncomeAll", {114, 397, 29, 17}, QString());
    TxtRealIncomeAll->setFont(PixelFont(font(), 11, true));
    SetTextColour(TxtRealIncomeAll, Qt::blue);
    // Translated, the captions in the groups may be wider: their figures
    // move right of the widest.
    if (ShowsTranslation()) {
        for (QGroupBox *group : {GroupBox1, GroupBox2}) {
            int column = 0;
            for (const QLabel *label : group->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    column = qMax(column, label->x() + label->sizeHint().width() + 6);
            for (QLabel *label : group->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    label->move(qMax(label->x(), column), label->y());
                else
                    label->resize(qMax(label->width(), label->sizeHint().width()), label->height());
            }
        }
    }
    // Written once their fonts are set, so that each takes the width of its text.
    for (QLabel *figure :
         {TxtTax1, TxtRealIncome1, TxtTax2, TxtRealIncome2, TxtTaxTotal, TxtRealIncomeAll})
        AddResult(figure);

    setTabOrder(EditYear, EditSalary);
    setTabOrder(EditSalary, EditSafe);
    setTabOrder(EditSafe, CmbPoint);
    setTabOrder(CmbPoint, BtnCalc);
    setTabOrder(BtnCalc, BtnReset);

    for (QLineEdit *edit : {EditYear, EditSalary, EditSafe}) {
        connect(edit, &QLineEdit::textChanged, this, &TFrmAward::EditSafeChange);
        RunOnEnter(edit, &TFrmAward::EditSafeKeyDown);
    }
    connect(BtnCalc, &QPushButton::clicked, this, &TFrmAward::BtnCalcClick);
    connect(BtnReset, &QPushButton::clicked, this, &TFrmAward::BtnResetClick);
}

QLabel *TFrmAward::AddGroupLabel(QGroupBox *group, const char *name, QRect place,
                                 const QString &text)
{
    QLabel *label = AddPlainLabel(name, place, text);
    label->setParent(group);
    label->setGeometry(place);
    if (!text.isEmpty()) // a caption; the figures keep the group's bold font
        label->setFont(PixelFont(font(), 11));
    return label;
}

std::optional<double> TFrmAward::CurrentBonus() const
{
    return PeekAmount(0);
}

void TFrmAward::FrameResize()
{
    ClearInfo();
    EditYear->setFocus();
}

void TFrmAward::EditSafeChange()
{
    ClearInfo();
}

void TFrmAward::EditSafeKeyDown()
{
    BtnCalcClick();
}

void TFrmAward::BtnCalcClick()
{
    ClearResults();
    const qinghe::Calculation calc = Calculate();
    ShowAmounts(calc);
    if (ShowRefusal(calc))
        return;
    ShowResult(calc, TxtTax1);
    ShowResult(calc, TxtRealIncome1);
    // Before the bonus figures: while the warning is open they still read "0.00".
    CheckBonusBlindZone(TxtInfo_1, calc);
    ShowResults(calc);
    // The focus stays where the calculation was started, with nothing selected.
}

void TFrmAward::BtnResetClick()
{
    ClearResults();
    SetText(EditYear, QString());
    EditYear->setFocus();
    SetText(EditSalary, QString());
    SetText(EditSafe, QString());
    CmbPoint->setCurrentIndex(0);
}
