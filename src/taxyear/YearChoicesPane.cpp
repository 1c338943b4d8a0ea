#include "taxyear/YearChoicesPane.h"

#include "core/law/TaxLaw.h"
#include "core/taxyear/YearFile.h"
#include "panels/NumberText.h"
#include "taxyear/CarriedDialog.h"
#include "taxyear/ResidenceDialog.h"
#include "taxyear/WindowControls.h"
#include "taxyear/YearDocument.h"
#include "taxyear/YearEdits.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/FlowLayout.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

YearChoicesPane::YearChoicesPane(YearDocument *year, YearEdits *edits, int lastYear,
                                 QWidget *parent)
    : QWidget(parent), m_year(year), m_edits(edits)
{
    setObjectName(QStringLiteral("PaneYearChoices"));
    QStringList years;
    for (int y = qinghe::FirstTaxYear; y <= lastYear; ++y)
        years << tr("%1年").arg(y);
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << tr("%1月").arg(month);

    // The choices go on in a second line where the window is too narrow
    // for one; each caption stays with its field.
    const auto together = [](std::initializer_list<QWidget *> widgets) {
        auto *pair = new QHBoxLayout;
        for (QWidget *widget : widgets)
            pair->addWidget(widget);
        return pair;
    };
    auto *choices = new FlowLayout;
    QLabel *yearCaption = Caption("StaticYear", tr("年度(&N)"), this);
    CmbYear = Choice("CmbYear", years, this);
    CmbYear->setMaxVisibleItems(int(years.size()));
    Name(CmbYear, yearCaption);
    CmbYear->setAccessibleName(tr("年度"));
    choices->addLayout(together({yearCaption, CmbYear}));
    choices->addSpacing(12);
    StaticKind = Caption("StaticKind", tr("减除费用(&K)"), this);
    CmbKind = Choice("CmbKind",
                     {Shown(qinghe::ThresholdKindCaption(qinghe::ThresholdKind::Resident)),
                      Shown(qinghe::ThresholdKindCaption(qinghe::ThresholdKind::Foreign))},
                     this);
    CmbKind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Name(CmbKind, StaticKind);
    CmbKind->setAccessibleName(tr("减除费用"));
    choices->addLayout(together({StaticKind, CmbKind}));
    choices->addSpacing(12);
    // From 2019: a resident or a non-resident, by the choice or by the days in China.
    StaticResidence = Caption("StaticResidence", tr("纳税人身份(&R)"), this);
    CmbResidence = Choice("CmbResidence",
                          {Shown(qinghe::ResidenceCaption(qinghe::Residence::Resident)),
                           Shown(qinghe::ResidenceCaption(qinghe::Residence::NonResident))},
                          this);
    Name(CmbResidence, StaticResidence);
    CmbResidence->setAccessibleName(tr("纳税人身份"));
    CmbResidence->setToolTip(tr("非居民个人按月计税，不扣除专项扣除、专项附加扣除和其他扣除，"
                                "年终奖按6个月分摊计税，不办理年度汇算（%1）")
                                     .arg(Shown(qinghe::NonResidentLaw.front().source)));
    BtnResidence = Button("BtnResidence", tr("居住天数..."), this);
    BtnResidence->setToolTip(tr("按本年在中国境内居住的天数判定是否为居民个人"));
    choices->addLayout(together({StaticResidence, CmbResidence, BtnResidence}));
    choices->addSpacing(12);
    const QString firstJobCaption = Shown(qinghe::FirstJobCaption);
    ChkFirstJob = new QCheckBox(firstJobCaption, this);
    ChkFirstJob->setObjectName(QStringLiteral("ChkFirstJob"));
    ChkFirstJob->setAccessibleName(firstJobCaption);
    ChkFirstJob->setToolTip(tr("减除费用从1月起累计（%1）")
                                    .arg(Shown(qinghe::text::Text(qinghe::FirstJobRule.source))));
    choices->addWidget(ChkFirstJob);
    const QString lowIncomeCaption = Shown(qinghe::LowIncomeCaption());
    ChkLowIncome = new QCheckBox(lowIncomeCaption, this);
    ChkLowIncome->setObjectName(QStringLiteral("ChkLowIncome"));
    ChkLowIncome->setAccessibleName(lowIncomeCaption);
    ChkLowIncome->setToolTip(
            tr("从1月起直接减除全年%1元（%2）")
                    .arg(PanelText(qinghe::FormatGeneral(qinghe::LowIncomeDeduction)),
                         Shown(qinghe::text::Text(qinghe::LowIncomeRule.source))));
    choices->addWidget(ChkLowIncome);

    // From 2019 to 2027: a foreigner's tax-free allowances in place of the
    // special additional deductions, the same each month employed.
    auto *abroad = new FlowLayout;
    const QString allowancesCaption = Shown(qinghe::AllowancesChoiceCaption);
    ChkAllowances = new QCheckBox(allowancesCaption, this);
    ChkAllowances->setObjectName(QStringLiteral("ChkAllowances"));
    ChkAllowances->setAccessibleName(allowancesCaption);
    ChkAllowances->setToolTip(tr("选择后全年不得享受专项附加扣除；下列金额为每月数，"
                                 "填入有工资的各月"));
    abroad->addWidget(ChkAllowances);
    const struct {
        const char *name, *captionName;
        qinghe::AllowanceKind kind;
    } allowances[] = {
            {"EditHousingAllowance", "StaticHousingAllowance", qinghe::AllowanceKind::Housing},
            {"EditLanguageAllowance", "StaticLanguageAllowance", qinghe::AllowanceKind::Language},
            {"EditEducationAllowance", "StaticEducationAllowance",
             qinghe::AllowanceKind::ChildEducation},
    };
    for (const auto &[name, captionName, kind] : allowances) {
        const QString caption
                = tr("每月%1").arg(Shown(qinghe::text::Text(qinghe::AllowanceCaption(kind))));
        QLabel *label = Caption(captionName, caption, this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(24);
        Name(edit, label);
        abroad->addSpacing(8);
        abroad->addLayout(together({label, edit}));
        EditAllowances[static_cast<std::size_t>(kind)] = edit;
    }
    // From 2019, a resident's year begun elsewhere: the totals carried to it.
    abroad->addSpacing(12);
    BtnCarried = Button("BtnCarried", tr("上月累计..."), this);
    BtnCarried->setToolTip(tr("本年在其他单位或原扣缴系统已累计的收入、扣除和已预扣税额"));
    TxtCarried = Figure("TxtCarried", this);
    abroad->addLayout(together({BtnCarried, TxtCarried}));
    m_carried = new CarriedDialog(m_year, m_edits, this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);
    layout->addLayout(abroad);

    // The bonus, beside the table.
    GroupBonus = new QGroupBox(tr("年终奖"), this);
    GroupBonus->setObjectName(QStringLiteral("GroupBonus"));
    m_bonusForm = new QFormLayout(GroupBonus);
    QLabel *bonusCaption = Caption("StaticBonus", Shown(qinghe::BonusCaption), GroupBonus);
    EditBonus = new QLineEdit(GroupBonus);
    EditBonus->setObjectName(QStringLiteral("EditBonus"));
    EditBonus->setMaxLength(24);
    Name(EditBonus, bonusCaption);
    m_bonusForm->addRow(bonusCaption, EditBonus);
    QLabel *monthCaption
            = Caption("StaticBonusMonth", Shown(qinghe::BonusMonthCaption), GroupBonus);
    CmbBonusMonth = Choice("CmbBonusMonth", months, GroupBonus);
    Name(CmbBonusMonth, monthCaption);
    m_bonusForm->addRow(monthCaption, CmbBonusMonth);
    QLabel *methodCaption
            = Caption("StaticBonusMethod", Shown(qinghe::BonusMethodCaption), GroupBonus);
    CmbBonusMethod = Choice("CmbBonusMethod", TreatmentCaptions(), GroupBonus);
    Name(CmbBonusMethod, methodCaption);
    m_bonusForm->addRow(methodCaption, CmbBonusMethod);
    // A treatment's name may be long (in English): in a narrow pane the
    // choice goes under its caption, whole.
    CmbBonusMethod->setMinimumWidth(CmbBonusMethod->sizeHint().width());
    m_bonusForm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    const auto figureRow
            = [this](const char *captionName, const QString &caption, const char *name) {
                  QLabel *figure = Figure(name, GroupBonus);
                  m_bonusForm->addRow(Caption(captionName, caption, GroupBonus), figure);
                  return figure;
              };
    // The two treatments compared by the year's whole tax.
    TxtBonusSeparate = figureRow("StaticBonusSeparate", YearTaxCaptions()[0], "TxtBonusSeparate");
    TxtBonusCombined = figureRow("StaticBonusCombined", YearTaxCaptions()[1], "TxtBonusCombined");
    TxtBonusTax = figureRow("StaticBonusTax", tr("年终奖应纳税额"), "TxtBonusTax");
    TxtBonusNet = figureRow("StaticBonusNet", tr("税后年终奖"), "TxtBonusNet");

    // The person's changes, each an edit of the year.
    connect(CmbYear, &QComboBox::currentIndexChanged, this, [this](int index) {
        YearChoices c = m_year->Choices();
        c.year = qinghe::FirstTaxYear + std::max(index, 0);
        Edit(c, tr("更改年度或选项"));
    });
    connect(CmbKind, &QComboBox::currentIndexChanged, this, [this](int index) {
        YearChoices c = m_year->Choices();
        c.kind = index == 1 ? qinghe::ThresholdKind::Foreign : qinghe::ThresholdKind::Resident;
        Edit(c, tr("更改年度或选项"));
    });
    connect(ChkFirstJob, &QCheckBox::toggled, this, [this](bool checked) {
        YearChoices c = m_year->Choices();
        c.firstJob = checked;
        Edit(c, tr("更改年度或选项"));
    });
    connect(ChkLowIncome, &QCheckBox::toggled, this, [this](bool checked) {
        YearChoices c = m_year->Choices();
        c.lowIncomeLastYear = checked;
        Edit(c, tr("更改年度或选项"));
    });
    connect(CmbResidence, &QComboBox::currentIndexChanged, this, [this](int index) {
        YearChoices c = m_year->Choices();
        c.residence = index == 1 ? qinghe::Residence::NonResident : qinghe::Residence::Resident;
        Edit(c, tr("更改纳税人身份"));
    });
    connect(BtnResidence, &QPushButton::clicked, this, &YearChoicesPane::BtnResidenceClick);
    connect(BtnCarried, &QPushButton::clicked, this, &YearChoicesPane::BtnCarriedClick);
    connect(ChkAllowances, &QCheckBox::toggled, this, [this](bool checked) {
        YearChoices c = m_year->Choices();
        c.taxFreeAllowances = checked;
        Edit(c, tr("选择免税补贴"));
    });
    for (std::size_t kind = 0; kind < EditAllowances.size(); ++kind) {
        connect(EditAllowances[kind], &QLineEdit::textChanged, this,
                [this, kind](const QString &text) {
                    YearChoices c = m_year->Choices();
                    c.allowances[kind] = CoreText(text);
                    Edit(c, tr("输入免税补贴"), YearEdits::AllowanceTyped);
                });
        connect(EditAllowances[kind], &QLineEdit::editingFinished, m_edits, &YearEdits::EndTyping);
    }
    // The bonus typed key by key is one edit, until the field is left.
    connect(EditBonus, &QLineEdit::textChanged, this, [this](const QString &text) {
        YearChoices c = m_year->Choices();
        c.bonus = CoreText(text);
        Edit(c, tr("输入年终奖金"), YearEdits::BonusTyped);
    });
    connect(EditBonus, &QLineEdit::editingFinished, m_edits, &YearEdits::EndTyping);
    connect(CmbBonusMonth, &QComboBox::currentIndexChanged, this, [this](int index) {
        YearChoices c = m_year->Choices();
        c.bonusMonth = std::max(index, 0) + 1;
        Edit(c, tr("更改年终奖"));
    });
    connect(CmbBonusMethod, &QComboBox::currentIndexChanged, this, [this](int index) {
        YearChoices c = m_year->Choices();
        c.bonusTreatment
                = index == 1 ? qinghe::BonusTreatment::Combined : qinghe::BonusTreatment::Separate;
        Edit(c, tr("更改年终奖"));
    });

    connect(m_year, &YearDocument::ChoicesChanged, this, &YearChoicesPane::ShowChoices);
    connect(m_year, &YearDocument::Computed, this, &YearChoicesPane::ShowYear);
    ShowChoices();
    ShowYear();
}

QList<QWidget *> YearChoicesPane::BonusFields() const
{
    return {EditBonus, CmbBonusMonth, CmbBonusMethod};
}

void YearChoicesPane::Edit(const YearChoices &choices, const QString &name, int typing)
{
    if (m_showing)
        return;
    m_edits->EditChoices(choices, name, YearEdits::Typing(typing));
}

void YearChoicesPane::ShowChoices()
{
    const YearChoices &choices = m_year->Choices();
    const YearOffers offers = OffersOf(choices);
    m_showing = true;
    CmbYear->setCurrentIndex(choices.year - qinghe::FirstTaxYear);
    // The deductions of the year's law, by the words of the time.
    for (const qinghe::ThresholdKind kind :
         {qinghe::ThresholdKind::Resident, qinghe::ThresholdKind::Foreign})
        CmbKind->setItemText(kind == qinghe::ThresholdKind::Foreign,
                             Shown(qinghe::ThresholdKindLabel(choices.year, kind)));
    CmbKind->setCurrentIndex(choices.kind == qinghe::ThresholdKind::Foreign);
    // Only what the year's law reads can be chosen; what was chosen is kept.
    StaticKind->setEnabled(offers.kind);
    CmbKind->setEnabled(offers.kind);
    StaticResidence->setEnabled(offers.residence);
    CmbResidence->setEnabled(offers.residence);
    BtnResidence->setEnabled(offers.residence);
    CmbResidence->setCurrentIndex(choices.residence == qinghe::Residence::NonResident);
    ChkAllowances->setEnabled(offers.allowances);
    ChkAllowances->setChecked(choices.taxFreeAllowances);
    for (std::size_t kind = 0; kind < EditAllowances.size(); ++kind) {
        EditAllowances[kind]->setEnabled(offers.withAllowances);
        ShowText(EditAllowances[kind], choices.allowances[kind]);
    }
    BtnCarried->setEnabled(offers.carried);
    ChkFirstJob->setEnabled(offers.firstJob);
    ChkFirstJob->setChecked(choices.firstJob);
    ChkLowIncome->setEnabled(offers.lowIncome);
    ChkLowIncome->setChecked(choices.lowIncomeLastYear);
    ShowText(EditBonus, choices.bonus);
    CmbBonusMonth->setCurrentIndex(choices.bonusMonth - 1);
    CmbBonusMethod->setEnabled(offers.bothTreatments);
    // A non-resident's bonus has one way, a third: the choice says which.
    if (offers.nonResident) {
        const QString spread = Shown(qinghe::NonResidentBonusTreatment(choices.year));
        if (CmbBonusMethod->count() < 3)
            CmbBonusMethod->addItem(spread);
        else
            CmbBonusMethod->setItemText(2, spread);
        CmbBonusMethod->setCurrentIndex(2);
    } else {
        if (CmbBonusMethod->count() > 2)
            CmbBonusMethod->removeItem(2);
        CmbBonusMethod->setCurrentIndex(choices.bonusTreatment == qinghe::BonusTreatment::Combined);
    }
    // Both figures only where the law offers both treatments.
    m_bonusForm->setRowVisible(TxtBonusSeparate, offers.bothTreatments);
    m_bonusForm->setRowVisible(TxtBonusCombined, offers.bothTreatments);
    m_showing = false;
    ShowYear();
}

void YearChoicesPane::ShowYear()
{
    const qinghe::TaxYearResult &result = m_year->Result();
    const qinghe::YearBonusResult &bonus = result.bonus;
    // The treatment the year used is the one shown where it offers no other.
    if (!CmbBonusMethod->isEnabled() && CmbBonusMethod->count() < 3) {
        m_showing = true;
        CmbBonusMethod->setCurrentIndex(bonus.treatment == qinghe::BonusTreatment::Combined);
        m_showing = false;
    }
    const auto either = [&bonus](qinghe::BonusComparison treatment, const std::string &text) {
        const QString shown = Shown(text);
        return shown.isEmpty() ? shown : shown + ComparisonMark(bonus.better, treatment);
    };
    ShowFigure(TxtBonusSeparate, YearTaxCaptions()[0],
               either(qinghe::BonusComparison::Separate, bonus.yearTaxSeparateText));
    ShowFigure(TxtBonusCombined, YearTaxCaptions()[1],
               either(qinghe::BonusComparison::Combined, bonus.yearTaxCombinedText));
    ShowFigure(TxtBonusTax, tr("年终奖应纳税额"), Shown(bonus.taxText));
    ShowFigure(TxtBonusNet, tr("税后年终奖"), Shown(bonus.afterTaxText));
    // A bonus text that is not an amount is marked as the panels mark a
    // field, and so is an allowance refused in any month.
    QString bonusRefused;
    std::array<QString, 3> allowanceRefused;
    for (const qinghe::YearRefusal &refusal : result.refusals) {
        if (refusal.field == qinghe::YearField::Bonus)
            bonusRefused = Shown(refusal.message);
        for (std::size_t kind = 0; kind < allowanceRefused.size(); ++kind) {
            if (refusal.field == qinghe::AllowanceField(qinghe::AllowanceKind(kind))
                && allowanceRefused[kind].isEmpty())
                allowanceRefused[kind]
                        = tr("%1月：%2").arg(refusal.month).arg(Shown(refusal.message));
        }
    }
    MarkRefused(EditBonus, bonusRefused);
    for (std::size_t kind = 0; kind < EditAllowances.size(); ++kind)
        MarkRefused(EditAllowances[kind], allowanceRefused[kind]);
    // The month the totals carried run to, where the year takes them; red
    // with the first refusal of them.
    const int through = m_year->Input().carriedThrough;
    const QString carriedRefused = CarriedDialog::Refusal(result);
    const QString carried = through > 0 ? tr("截至%1月").arg(through) : QString();
    ShowFigure(TxtCarried, tr("上月累计"), carried);
    SetTextColour(TxtCarried,
                  carriedRefused.isEmpty() ? QApplication::palette().color(QPalette::WindowText)
                                           : QColor(Qt::red));
    TxtCarried->setToolTip(carriedRefused);
}

void YearChoicesPane::BtnCarriedClick()
{
    // Window modal, the months behind it following what is typed.
    m_edits->EndTyping();
    m_carried->open();
}

void YearChoicesPane::BtnResidenceClick()
{
    ResidenceDialog dialog(m_year->Choices().year, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Result().computed)
        return;
    YearChoices c = m_year->Choices();
    c.residence = dialog.Result().residence;
    Edit(c, tr("按居住天数判定纳税人身份"));
}
