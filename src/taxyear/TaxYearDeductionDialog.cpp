#include "taxyear/TaxYearDeductionDialog.h"

#include "panels/NumberText.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/TextAndFont.h"
#include "widgets/TranslatedText.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

using Kind = qinghe::SpecialDeductionKind;

QString Caption(Kind kind)
{
    return TranslatedText(qinghe::SpecialDeductionCaption(kind));
}

/// A row of controls side by side, named `name`.
QHBoxLayout *Row(const char *name, QWidget *parent, QWidget **row)
{
    *row = new QWidget(parent);
    (*row)->setObjectName(QString::fromLatin1(name));
    auto *layout = new QHBoxLayout(*row);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

/// A choice of the twelve months ("1月").
QComboBox *MonthChoice(const QString &name, QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(name);
    for (int month = 1; month <= 12; ++month)
        choice->addItem(TaxYearDeductionDialog::tr("%1月").arg(month));
    return choice;
}

QComboBox *ShareChoice(const char *name, QWidget *parent)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(QString::fromLatin1(name));
    choice->addItems({TaxYearDeductionDialog::tr("本人扣除100%"),
                      TaxYearDeductionDialog::tr("父母各扣除50%")});
    return choice;
}

} // namespace

TaxYearDeductionDialog::TaxYearDeductionDialog(int year, const QString &decimalSeparator,
                                               QWidget *parent)
    : QDialog(parent), m_year(year), m_decimalSeparator(CoreText(decimalSeparator))
{
    setObjectName(QStringLiteral("FrmDeductionHelper"));
    setWindowTitle(tr("专项附加扣除（%1年）").arg(year));
    auto *form = new QFormLayout;

    // Each row: its caption with the year's amount, the person's choice, and
    // the months it is claimed in.
    const auto perMonth = [this](Kind kind) {
        return tr("%1（每月%2元）")
                .arg(Caption(kind), Amount(qinghe::SpecialDeductionAmount(kind, m_year)));
    };

    QWidget *children = nullptr;
    QHBoxLayout *childrenLayout = Row("RowChildren", this, &children);
    SpinChildren = new QSpinBox(children);
    SpinChildren->setObjectName(QStringLiteral("SpinChildren"));
    SpinChildren->setRange(0, 9);
    SpinChildren->setSuffix(tr(" 个子女"));
    CmbChildShare = ShareChoice("CmbChildShare", children);
    CmbChildShare->setAccessibleName(tr("子女教育扣除比例"));
    childrenLayout->addWidget(SpinChildren);
    childrenLayout->addWidget(CmbChildShare);
    MonthsChildren = AddMonths(childrenLayout, "Children", Caption(Kind::ChildEducation));
    QLabel *childrenCaption = Caption("StaticChildren", perMonth(Kind::ChildEducation), this);
    childrenCaption->setBuddy(SpinChildren);
    form->addRow(childrenCaption, children);

    if (qinghe::SpecialDeductionAmount(Kind::InfantCare, year) > 0) {
        QWidget *infants = nullptr;
        QHBoxLayout *infantsLayout = Row("RowInfants", this, &infants);
        SpinInfants = new QSpinBox(infants);
        SpinInfants->setObjectName(QStringLiteral("SpinInfants"));
        SpinInfants->setRange(0, 9);
        SpinInfants->setSuffix(tr(" 个婴幼儿"));
        SpinInfants->setAccessibleName(perMonth(Kind::InfantCare));
        CmbInfantShare = ShareChoice("CmbInfantShare", infants);
        CmbInfantShare->setAccessibleName(tr("婴幼儿照护扣除比例"));
        infantsLayout->addWidget(SpinInfants);
        infantsLayout->addWidget(CmbInfantShare);
        MonthsInfants = AddMonths(infantsLayout, "Infants", Caption(Kind::InfantCare));
        QLabel *caption = Caption("StaticInfants", perMonth(Kind::InfantCare), this);
        caption->setBuddy(SpinInfants);
        form->addRow(caption, infants);
    }
    SpinChildren->setAccessibleName(perMonth(Kind::ChildEducation));

    QWidget *degree = nullptr;
    QHBoxLayout *degreeLayout = Row("RowDegree", this, &degree);
    ChkDegree = new QCheckBox(perMonth(Kind::DegreeEducation), degree);
    ChkDegree->setObjectName(QStringLiteral("ChkDegree"));
    ChkDegree->setAccessibleName(ChkDegree->text());
    degreeLayout->addWidget(ChkDegree);
    MonthsDegree = AddMonths(degreeLayout, "Degree", Caption(Kind::DegreeEducation));
    form->addRow(degree);

    QWidget *certificate = nullptr;
    QHBoxLayout *certificateLayout = Row("RowCertificate", this, &certificate);
    ChkCertificate = new QCheckBox(
            tr("%1（取得证书当月一次%2元）")
                    .arg(Caption(Kind::CertificateEducation),
                         Amount(qinghe::SpecialDeductionAmount(Kind::CertificateEducation, year))),
            certificate);
    ChkCertificate->setObjectName(QStringLiteral("ChkCertificate"));
    ChkCertificate->setAccessibleName(ChkCertificate->text());
    CmbCertificateMonth = MonthChoice(QStringLiteral("CmbCertificateMonth"), certificate);
    CmbCertificateMonth->setAccessibleName(tr("取得证书月份"));
    certificateLayout->addWidget(ChkCertificate);
    certificateLayout->addWidget(CmbCertificateMonth);
    certificateLayout->addStretch();
    form->addRow(certificate);

    QWidget *loan = nullptr;
    QHBoxLayout *loanLayout = Row("RowLoan", this, &loan);
    ChkLoan = new QCheckBox(perMonth(Kind::HousingLoan), loan);
    ChkLoan->setObjectName(QStringLiteral("ChkLoan"));
    ChkLoan->setAccessibleName(ChkLoan->text());
    loanLayout->addWidget(ChkLoan);
    MonthsLoan = AddMonths(loanLayout, "Loan", Caption(Kind::HousingLoan));
    form->addRow(loan);

    QWidget *rent = nullptr;
    QHBoxLayout *rentLayout = Row("RowRent", this, &rent);
    CmbRent = new QComboBox(rent);
    CmbRent->setObjectName(QStringLiteral("CmbRent"));
    CmbRent->addItem(tr("无"));
    for (Kind kind : {Kind::RentFirstClass, Kind::RentSecondClass, Kind::RentThirdClass})
        CmbRent->addItem(perMonth(kind));
    QLabel *rentCaption = Caption("StaticRent", tr("住房租金"), this);
    Name(CmbRent, rentCaption);
    rentLayout->addWidget(CmbRent);
    MonthsRent = AddMonths(rentLayout, "Rent", rentCaption->text());
    form->addRow(rentCaption, rent);

    QWidget *elderly = nullptr;
    QHBoxLayout *elderlyLayout = Row("RowElderly", this, &elderly);
    CmbElderly = new QComboBox(elderly);
    CmbElderly->setObjectName(QStringLiteral("CmbElderly"));
    CmbElderly->setAccessibleName(tr("赡养老人"));
    CmbElderly->addItems(
            {tr("无"), perMonth(Kind::ElderlyOnlyChild),
             tr("%1（每月至多%2元）")
                     .arg(Caption(Kind::ElderlyShared),
                          Amount(qinghe::SpecialDeductionAmount(Kind::ElderlyShared, year)))});
    SpinElderlyShare = new QDoubleSpinBox(elderly);
    SpinElderlyShare->setObjectName(QStringLiteral("SpinElderlyShare"));
    SpinElderlyShare->setDecimals(2);
    m_elderlyShare = qinghe::SpecialDeductionAmount(Kind::ElderlyShared, year);
    elderlyLayout->addWidget(CmbElderly);
    elderlyLayout->addWidget(SpinElderlyShare);
    // Claimed from the month a parent turns 60 to the end of the year.
    MonthsElderly = AddMonths(elderlyLayout, "Elderly", tr("赡养老人"));
    MonthsElderly.to->setEnabled(false);
    QLabel *elderlyCaption = Caption("StaticElderly", tr("赡养老人"), this);
    elderlyCaption->setBuddy(CmbElderly);
    form->addRow(elderlyCaption, elderly);

    const double pensionLimit = qinghe::PersonalPensionLimit(year);
    if (pensionLimit > 0) {
        QWidget *pension = nullptr;
        QHBoxLayout *pensionLayout = Row("RowPension", this, &pension);
        ChkPension = new QCheckBox(tr("个人养老金，每月缴费（填入“其他扣除”，全年至多%1元）")
                                           .arg(Amount(pensionLimit)),
                                   pension);
        ChkPension->setObjectName(QStringLiteral("ChkPension"));
        ChkPension->setAccessibleName(ChkPension->text());
        SpinPension = new QDoubleSpinBox(pension);
        SpinPension->setObjectName(QStringLiteral("SpinPension"));
        SpinPension->setAccessibleName(tr("个人养老金每月缴费"));
        SpinPension->setDecimals(2);
        SpinPension->setRange(0, pensionLimit / 12);
        SpinPension->setValue(SpinPension->maximum());
        pensionLayout->addWidget(ChkPension);
        pensionLayout->addWidget(SpinPension);
        pensionLayout->addStretch();
        form->addRow(pension);
    }

    TxtTotal = new QLabel(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setTextFormat(Qt::PlainText);
    TxtTotal->setWordWrap(true);
    QFont bold = TxtTotal->font();
    bold.setBold(true);
    TxtTotal->setFont(bold);
    TxtProblem = new QLabel(this);
    TxtProblem->setObjectName(QStringLiteral("TxtProblem"));
    TxtProblem->setTextFormat(Qt::PlainText);
    SetTextColour(TxtProblem, Qt::red);

    BtnFill = new QPushButton(tr("填入表格"), this);
    BtnFill->setObjectName(QStringLiteral("BtnFill"));
    BtnFill->setAccessibleName(BtnFill->text());
    BtnFill->setDefault(true);
    BtnCancel = new QPushButton(tr("取消"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setAccessibleName(BtnCancel->text());
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnFill);
    buttons->addWidget(BtnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(TxtTotal);
    layout->addWidget(TxtProblem);
    layout->addLayout(buttons);

    connect(BtnFill, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The amount follows the choice before the sums are taken again.
    connect(CmbElderly, &QComboBox::currentIndexChanged, this,
            &TaxYearDeductionDialog::ElderlyChange);
    connect(SpinElderlyShare, &QDoubleSpinBox::valueChanged, this, [this](double share) {
        if (CmbElderly->currentIndex() == ElderlyShared)
            m_elderlyShare = share;
    });
    for (QSpinBox *spin : {SpinChildren, SpinInfants}) {
        if (spin)
            connect(spin, &QSpinBox::valueChanged, this, &TaxYearDeductionDialog::ChoicesChange);
    }
    for (QComboBox *choice :
         {CmbChildShare, CmbInfantShare, CmbCertificateMonth, CmbRent, CmbElderly,
          MonthsChildren.from, MonthsChildren.to, MonthsInfants.from, MonthsInfants.to,
          MonthsDegree.from, MonthsDegree.to, MonthsLoan.from, MonthsLoan.to, MonthsRent.from,
          MonthsRent.to, MonthsElderly.from}) {
        if (choice)
            connect(choice, &QComboBox::currentIndexChanged, this,
                    &TaxYearDeductionDialog::ChoicesChange);
    }
    for (QCheckBox *check : {ChkDegree, ChkCertificate, ChkLoan, ChkPension}) {
        if (check)
            connect(check, &QCheckBox::toggled, this, &TaxYearDeductionDialog::ChoicesChange);
    }
    for (QDoubleSpinBox *spin : {SpinElderlyShare, SpinPension}) {
        if (spin)
            connect(spin, &QDoubleSpinBox::valueChanged, this,
                    &TaxYearDeductionDialog::ChoicesChange);
    }
    ElderlyChange();
    ChoicesChange();
    // The English suffixes ("2 children") are longer words: a little more
    // room than the box measures for its texts.
    if (CurrentLanguage() == qinghe::text::Language::English) {
        for (QAbstractSpinBox *spin : findChildren<QAbstractSpinBox *>())
            spin->setMinimumWidth(spin->sizeHint().width() + fontMetrics().averageCharWidth());
    }
}

TaxYearDeductionDialog::MonthRange
TaxYearDeductionDialog::AddMonths(QHBoxLayout *row, const char *name, const QString &caption)
{
    QWidget *parent = row->parentWidget();
    MonthRange range;
    range.from = MonthChoice(QStringLiteral("Cmb%1From").arg(QLatin1String(name)), parent);
    range.from->setAccessibleName(tr("%1起始月份").arg(caption));
    const QByteArray toName = QByteArray("Static") + name + "To";
    QLabel *to = Caption(toName.constData(), tr("至"), parent);
    range.to = MonthChoice(QStringLiteral("Cmb%1To").arg(QLatin1String(name)), parent);
    range.to->setAccessibleName(tr("%1终止月份").arg(caption));
    range.to->setCurrentIndex(11);
    row->addStretch();
    row->addWidget(range.from);
    row->addWidget(to);
    row->addWidget(range.to);
    // The first month never after the last: moving one past the other moves it too.
    connect(range.from, &QComboBox::currentIndexChanged, this, [range](int first) {
        if (range.to->currentIndex() < first)
            range.to->setCurrentIndex(first);
    });
    connect(range.to, &QComboBox::currentIndexChanged, this, [range](int last) {
        if (range.from->currentIndex() > last)
            range.from->setCurrentIndex(last);
    });
    return range;
}

qinghe::ClaimMonths TaxYearDeductionDialog::MonthRange::Months() const
{
    if (!from)
        return {};
    return {from->currentIndex() + 1, to->currentIndex() + 1};
}

void TaxYearDeductionDialog::MonthRange::SetEnabled(bool enabled) const
{
    if (!from)
        return;
    from->setEnabled(enabled);
    to->setEnabled(enabled);
}

QString TaxYearDeductionDialog::Amount(double value) const
{
    return PanelText(qinghe::FormatAmount(value, m_decimalSeparator));
}

QString TaxYearDeductionDialog::CentsText(qinghe::Cents value) const
{
    return PanelText(qinghe::FormatCents(value, m_decimalSeparator));
}

QString TaxYearDeductionDialog::MonthsText(const qinghe::SpecialDeductionYear &year) const
{
    QStringList runs;
    const auto &months = year.months;
    for (std::size_t first = 0; first < months.size();) {
        std::size_t last = first;
        while (last + 1 < months.size() && months[last + 1] == months[first])
            ++last;
        const QString amount = CentsText(months[first]);
        runs << (first == last ? tr("%1月 %2 元").arg(first + 1).arg(amount)
                               : tr("%1—%2月 每月 %3 元").arg(first + 1).arg(last + 1).arg(amount));
        first = last + 1;
    }
    return tr("各月专项附加扣除：%1").arg(runs.join(tr("，")));
}

qinghe::SpecialDeductionChoices TaxYearDeductionDialog::Choices() const
{
    qinghe::SpecialDeductionChoices choices;
    choices.children = SpinChildren->value();
    choices.childrenHalf = CmbChildShare->currentIndex() == 1;
    choices.childrenMonths = MonthsChildren.Months();
    if (SpinInfants) {
        choices.infants = SpinInfants->value();
        choices.infantsHalf = CmbInfantShare->currentIndex() == 1;
        choices.infantsMonths = MonthsInfants.Months();
    }
    choices.degreeStudy = ChkDegree->isChecked();
    choices.degreeMonths = MonthsDegree.Months();
    choices.certificateYear = ChkCertificate->isChecked();
    choices.certificateMonth = CmbCertificateMonth->currentIndex() + 1;
    choices.housingLoan = ChkLoan->isChecked();
    choices.loanMonths = MonthsLoan.Months();
    choices.rentCityClass = CmbRent->currentIndex();
    choices.rentMonths = MonthsRent.Months();
    choices.elderlyFirstMonth = MonthsElderly.from->currentIndex() + 1;
    switch (CmbElderly->currentIndex()) {
    case ElderlyOnlyChild:
        choices.elderly = qinghe::ElderlySupport::OnlyChild;
        break;
    case ElderlyShared:
        choices.elderly = qinghe::ElderlySupport::Shared;
        choices.elderlyShare = std::llround(SpinElderlyShare->value() * 100);
        break;
    default:
        break;
    }
    return choices;
}

QString TaxYearDeductionDialog::SpecialText(int month) const
{
    const qinghe::SpecialDeductionYear year = qinghe::SpecialDeductionMonths(m_year, Choices());
    return CentsText(year.months.at(static_cast<std::size_t>(month - 1)));
}

bool TaxYearDeductionDialog::FillsOther() const
{
    return ChkPension && ChkPension->isChecked();
}

QString TaxYearDeductionDialog::OtherText() const
{
    return SpinPension ? Amount(SpinPension->value()) : QString();
}

void TaxYearDeductionDialog::ElderlyChange()
{
    // An only child's whole amount, greyed; a sibling's share as typed (the
    // cap until one is), editable up to the cap; nothing when not claimed.
    const QSignalBlocker blocker(SpinElderlyShare);
    const int choice = CmbElderly->currentIndex();
    const Kind kind = choice == ElderlyOnlyChild ? Kind::ElderlyOnlyChild : Kind::ElderlyShared;
    const double most = qinghe::SpecialDeductionAmount(kind, m_year);
    double shown = 0;
    if (choice == ElderlyOnlyChild)
        shown = most;
    else if (choice == ElderlyShared)
        shown = m_elderlyShare;
    SpinElderlyShare->setRange(0, most);
    SpinElderlyShare->setValue(shown);
    SpinElderlyShare->setEnabled(choice == ElderlyShared);
    SpinElderlyShare->setAccessibleName(choice == ElderlyShared ? tr("本人每月分摊金额")
                                                                : tr("赡养老人每月扣除金额"));
}

void TaxYearDeductionDialog::ChoicesChange()
{
    CmbChildShare->setEnabled(SpinChildren->value() > 0);
    MonthsChildren.SetEnabled(SpinChildren->value() > 0);
    if (SpinInfants) {
        CmbInfantShare->setEnabled(SpinInfants->value() > 0);
        MonthsInfants.SetEnabled(SpinInfants->value() > 0);
    }
    MonthsDegree.SetEnabled(ChkDegree->isChecked());
    CmbCertificateMonth->setEnabled(ChkCertificate->isChecked());
    MonthsLoan.SetEnabled(ChkLoan->isChecked());
    MonthsRent.SetEnabled(CmbRent->currentIndex() > 0);
    MonthsElderly.from->setEnabled(CmbElderly->currentIndex() > 0);
    if (SpinPension)
        SpinPension->setEnabled(ChkPension->isChecked());
    const qinghe::SpecialDeductionYear year = qinghe::SpecialDeductionMonths(m_year, Choices());
    TxtTotal->setText(MonthsText(year));
    TxtProblem->setText(TranslatedText(year.problem));
    TxtProblem->setVisible(!year.problem.empty());
}
