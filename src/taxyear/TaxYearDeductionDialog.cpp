#include "taxyear/TaxYearDeductionDialog.h"

#include "panels/NumberText.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"
#include "widgets/WrappingLabel.h"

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

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Claim = qinghe::Claim;
using Form = qinghe::ClaimForm;
using Span = qinghe::ClaimSpan;

/// The names and words of a row's controls, beside the core's row.
struct RowLook {
    const char *stem;    ///< "Children": RowChildren, StaticChildren, CmbChildrenFrom…
    const char *control; ///< the choice: SpinChildren, ChkDegree, CmbRent
    /// PerChild: the share's choice; OneKind with a share: its amount; OneMonth: its month.
    const char *second;
    const char *unit;          ///< PerChild: after the count (" 个子女")
    const char *secondCaption; ///< the second control's name for screen readers
};

/// In the order of Claim.
constexpr RowLook Looks[qinghe::ClaimCount] = {
        {"Children", "SpinChildren", "CmbChildShare",
         QT_TRANSLATE_NOOP("TaxYearDeductionDialog", " 个子女"),
         QT_TRANSLATE_NOOP("TaxYearDeductionDialog", "子女教育扣除比例")},
        {"Infants", "SpinInfants", "CmbInfantShare",
         QT_TRANSLATE_NOOP("TaxYearDeductionDialog", " 个婴幼儿"),
         QT_TRANSLATE_NOOP("TaxYearDeductionDialog", "婴幼儿照护扣除比例")},
        {"Degree", "ChkDegree", nullptr, nullptr, nullptr},
        {"Certificate", "ChkCertificate", "CmbCertificateMonth", nullptr,
         QT_TRANSLATE_NOOP("TaxYearDeductionDialog", "取得证书月份")},
        {"Loan", "ChkLoan", nullptr, nullptr, nullptr},
        {"Rent", "CmbRent", nullptr, nullptr, nullptr},
        {"Elderly", "CmbElderly", "SpinElderlyShare", nullptr, nullptr},
};

QString ControlName(const char *prefix, const char *stem, const char *suffix = "")
{
    return QString::fromLatin1(prefix) + QLatin1String(stem) + QLatin1String(suffix);
}

/// A row of controls side by side, named `name`.
QHBoxLayout *Row(const QString &name, QWidget *parent, QWidget **row)
{
    *row = new QWidget(parent);
    (*row)->setObjectName(name);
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

/// True when the year has an amount for any of the row's kinds.
bool InYear(const qinghe::ClaimRow &row, int year)
{
    for (std::size_t k = 0; k < row.kindCount; ++k) {
        if (qinghe::SpecialDeductionAmount(row.kinds[k], year) > 0)
            return true;
    }
    return false;
}

} // namespace

TaxYearDeductionDialog::TaxYearDeductionDialog(int year, const QString &decimalSeparator,
                                               QWidget *parent)
    : QDialog(parent), m_year(year), m_decimalSeparator(CoreText(decimalSeparator))
{
    setObjectName(QStringLiteral("FrmDeductionHelper"));
    setWindowTitle(tr("专项附加扣除（%1年）").arg(year));
    auto *form = new QFormLayout;
    for (const qinghe::ClaimRow &row : qinghe::ClaimRows())
        AddRow(form, row.claim);

    const double pensionLimit = qinghe::PersonalPensionLimit(year);
    if (pensionLimit > 0) {
        QWidget *pension = nullptr;
        QHBoxLayout *pensionLayout = Row(QStringLiteral("RowPension"), this, &pension);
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
        connect(ChkPension, &QCheckBox::toggled, this, &TaxYearDeductionDialog::ChoicesChange);
        connect(SpinPension, &QDoubleSpinBox::valueChanged, this,
                &TaxYearDeductionDialog::ChoicesChange);
    }

    TxtTotal = new WrappingLabel(this);
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotal->setTextFormat(Qt::PlainText);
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
    ChoicesChange();
    // A suffix of longer words ("2 children") needs a little more room
    // than the box measures for its texts.
    for (QAbstractSpinBox *spin : findChildren<QAbstractSpinBox *>())
        spin->setMinimumWidth(spin->sizeHint().width() + fontMetrics().averageCharWidth());
}

// Each row: its caption with the year's amount, the person's choice, and the
// months it is claimed in, as the row's form and months ask.
void TaxYearDeductionDialog::AddRow(QFormLayout *form, qinghe::Claim claim)
{
    const qinghe::ClaimRow &row = qinghe::RowOf(claim);
    if (!InYear(row, m_year))
        return;
    const RowLook &look = Looks[static_cast<std::size_t>(claim)];
    ClaimControls &controls = m_rows[static_cast<std::size_t>(claim)];
    controls.row = &row;
    const auto amountOf = [this](qinghe::SpecialDeductionKind kind) {
        return Amount(qinghe::SpecialDeductionAmount(kind, m_year));
    };
    const auto perMonth = [this, &amountOf](qinghe::SpecialDeductionKind kind) {
        return tr("%1（每月%2元）")
                .arg(Shown(qinghe::text::Text(qinghe::SpecialDeductionCaption(kind))),
                     amountOf(kind));
    };
    const QString caption = Shown(row.caption);
    QWidget *widgets = nullptr;
    QHBoxLayout *line = Row(ControlName("Row", look.stem), this, &widgets);
    QLabel *label = nullptr; // the caption before the row, for the forms whose choice has none
    switch (row.form) {
    case Form::PerChild: {
        controls.count = new QSpinBox(widgets);
        controls.count->setObjectName(QString::fromLatin1(look.control));
        controls.count->setRange(0, qinghe::MaxClaimedChildren);
        controls.count->setSuffix(tr(look.unit));
        controls.count->setAccessibleName(perMonth(row.kinds[0]));
        controls.half = new QComboBox(widgets);
        controls.half->setObjectName(QString::fromLatin1(look.second));
        controls.half->addItems({tr("本人扣除100%"), tr("父母各扣除50%")});
        controls.half->setAccessibleName(tr(look.secondCaption));
        line->addWidget(controls.count);
        line->addWidget(controls.half);
        label = Caption("", perMonth(row.kinds[0]), this);
        label->setBuddy(controls.count);
        connect(controls.count, &QSpinBox::valueChanged, this,
                &TaxYearDeductionDialog::ChoicesChange);
        connect(controls.half, &QComboBox::currentIndexChanged, this,
                &TaxYearDeductionDialog::ChoicesChange);
        break;
    }
    case Form::Claimed: {
        const QString text = row.span == Span::OneMonth
                ? tr("%1（取得证书当月一次%2元）").arg(caption, amountOf(row.kinds[0]))
                : perMonth(row.kinds[0]);
        controls.claimed = new QCheckBox(text, widgets);
        controls.claimed->setObjectName(QString::fromLatin1(look.control));
        controls.claimed->setAccessibleName(text);
        line->addWidget(controls.claimed);
        connect(controls.claimed, &QCheckBox::toggled, this,
                &TaxYearDeductionDialog::ChoicesChange);
        break;
    }
    case Form::OneKind: {
        controls.kind = new QComboBox(widgets);
        controls.kind->setObjectName(QString::fromLatin1(look.control));
        controls.kind->addItem(tr("无"));
        for (std::size_t k = 0; k < row.kindCount; ++k) {
            const qinghe::SpecialDeductionKind kind = row.kinds[k];
            controls.kind->addItem(
                    row.lastIsShare && k + 1 == row.kindCount
                            ? tr("%1（每月至多%2元）")
                                      .arg(Shown(qinghe::text::Text(
                                                   qinghe::SpecialDeductionCaption(kind))),
                                           amountOf(kind))
                            : perMonth(kind));
        }
        label = Caption("", caption, this);
        Name(controls.kind, label);
        line->addWidget(controls.kind);
        if (row.lastIsShare) {
            controls.share = new QDoubleSpinBox(widgets);
            controls.share->setObjectName(QString::fromLatin1(look.second));
            controls.share->setDecimals(2);
            // Until one is typed, the most a share may be.
            controls.typedShare = qinghe::ClaimAmount(
                    m_year, row,
                    {int(row.kindCount), false, std::numeric_limits<qinghe::Cents>::max(), {}});
            line->addWidget(controls.share);
            connect(controls.share, &QDoubleSpinBox::valueChanged, this,
                    [this, &controls](double share) {
                        if (controls.kind->currentIndex() == int(controls.row->kindCount))
                            controls.typedShare = std::llround(share * 100);
                        ChoicesChange();
                    });
        }
        // The amount follows the kind before the sums are taken again.
        connect(controls.kind, &QComboBox::currentIndexChanged, this, [this, &controls] {
            KindChange(controls);
            ChoicesChange();
        });
        break;
    }
    }
    if (label)
        label->setObjectName(ControlName("Static", look.stem));
    if (row.span == Span::OneMonth) {
        controls.from = MonthChoice(QString::fromLatin1(look.second), widgets);
        controls.from->setAccessibleName(tr(look.secondCaption));
        line->addWidget(controls.from);
        line->addStretch();
        connect(controls.from, &QComboBox::currentIndexChanged, this,
                &TaxYearDeductionDialog::ChoicesChange);
    } else {
        AddMonths(controls, line, look.stem, caption);
    }
    if (label)
        form->addRow(label, widgets);
    else
        form->addRow(widgets);
    if (controls.kind)
        KindChange(controls);
}

void TaxYearDeductionDialog::AddMonths(ClaimControls &controls, QHBoxLayout *row, const char *stem,
                                       const QString &caption)
{
    QWidget *parent = row->parentWidget();
    controls.from = MonthChoice(ControlName("Cmb", stem, "From"), parent);
    controls.from->setAccessibleName(tr("%1起始月份").arg(caption));
    const QByteArray toName = ControlName("Static", stem, "To").toLatin1();
    QLabel *to = Caption(toName.constData(), tr("至"), parent);
    controls.to = MonthChoice(ControlName("Cmb", stem, "To"), parent);
    controls.to->setAccessibleName(tr("%1终止月份").arg(caption));
    controls.to->setCurrentIndex(11);
    row->addStretch();
    row->addWidget(controls.from);
    row->addWidget(to);
    row->addWidget(controls.to);
    QComboBox *first = controls.from;
    QComboBox *last = controls.to;
    // Claimed to the end of the year: December, not to be chosen.
    if (controls.row->span == Span::ToDecember) {
        last->setEnabled(false);
        connect(first, &QComboBox::currentIndexChanged, this,
                &TaxYearDeductionDialog::ChoicesChange);
        return;
    }
    // The first month never after the last: moving one past the other moves it too.
    connect(first, &QComboBox::currentIndexChanged, this, [this, first, last](int month) {
        if (last->currentIndex() < month)
            last->setCurrentIndex(month);
        ChoicesChange();
    });
    connect(last, &QComboBox::currentIndexChanged, this, [this, first, last](int month) {
        if (first->currentIndex() > month)
            first->setCurrentIndex(month);
        ChoicesChange();
    });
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

void TaxYearDeductionDialog::SetChoices(const qinghe::SpecialDeductionChoices &choices)
{
    m_kept = choices;
    for (ClaimControls &controls : m_rows) {
        if (!controls.row)
            continue;
        const qinghe::ClaimChoice &choice = choices[controls.row->claim];
        const QSignalBlocker quietCount(controls.count), quietHalf(controls.half),
                quietClaimed(controls.claimed), quietKind(controls.kind),
                quietShare(controls.share), quietFrom(controls.from), quietTo(controls.to);
        if (controls.count) {
            controls.count->setValue(choice.count);
            controls.half->setCurrentIndex(choice.half ? 1 : 0);
        }
        if (controls.claimed)
            controls.claimed->setChecked(choice.count > 0);
        if (controls.kind) {
            const bool known
                    = choice.count >= 0 && std::size_t(choice.count) <= controls.row->kindCount;
            controls.kind->setCurrentIndex(known ? choice.count : 0);
            if (controls.share && std::size_t(choice.count) == controls.row->kindCount)
                controls.typedShare = choice.share;
            KindChange(controls);
        }
        const qinghe::ClaimMonths months = qinghe::ClaimedMonths(*controls.row, choice);
        controls.from->setCurrentIndex(std::clamp(months.first, 1, 12) - 1);
        if (controls.to && controls.row->span == Span::Months)
            controls.to->setCurrentIndex(std::clamp(months.last, months.first, 12) - 1);
    }
    if (ChkPension && SpinPension) {
        const QSignalBlocker quietCheck(ChkPension), quietSpin(SpinPension);
        ChkPension->setChecked(choices.pension.has_value());
        if (choices.pension)
            SpinPension->setValue(double(*choices.pension) / 100);
    }
    ChoicesChange();
}

qinghe::SpecialDeductionChoices TaxYearDeductionDialog::Choices() const
{
    qinghe::SpecialDeductionChoices choices = m_kept;
    for (const ClaimControls &controls : m_rows) {
        if (!controls.row)
            continue;
        qinghe::ClaimChoice choice;
        if (controls.count) {
            choice.count = controls.count->value();
            choice.half = controls.half->currentIndex() == 1;
        }
        if (controls.claimed)
            choice.count = controls.claimed->isChecked() ? 1 : 0;
        if (controls.kind) {
            choice.count = controls.kind->currentIndex();
            if (controls.share && std::size_t(choice.count) == controls.row->kindCount)
                choice.share = std::llround(controls.share->value() * 100);
        }
        choice.months.first = controls.from->currentIndex() + 1;
        choice.months.last = controls.row->span == Span::Months ? controls.to->currentIndex() + 1
                : controls.row->span == Span::OneMonth          ? choice.months.first
                                                                : 12;
        // A row not claimed holds nothing, as the year's file keeps it.
        choices[controls.row->claim] = choice.count > 0 ? choice : qinghe::ClaimChoice{};
    }
    if (ChkPension && SpinPension) {
        choices.pension.reset();
        if (ChkPension->isChecked())
            choices.pension = std::llround(SpinPension->value() * 100);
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

void TaxYearDeductionDialog::KindChange(ClaimControls &controls)
{
    if (!controls.share)
        return;
    // A whole amount greyed; a share as typed (the most until one is),
    // editable up to the most; nothing when not claimed.
    const QSignalBlocker blocker(controls.share);
    const int chosen = controls.kind->currentIndex();
    const bool share = std::size_t(chosen) == controls.row->kindCount;
    qinghe::ClaimChoice choice;
    choice.count = chosen > 0 ? chosen : int(controls.row->kindCount);
    choice.share = std::numeric_limits<qinghe::Cents>::max();
    const double most = double(qinghe::ClaimAmount(m_year, *controls.row, choice)) / 100;
    double shown = 0;
    if (share)
        shown = double(controls.typedShare) / 100;
    else if (chosen > 0)
        shown = most;
    controls.share->setRange(0, most);
    controls.share->setValue(shown);
    controls.share->setEnabled(share);
    controls.share->setAccessibleName(share ? tr("本人每月分摊金额") : tr("赡养老人每月扣除金额"));
}

void TaxYearDeductionDialog::ChoicesChange()
{
    for (const ClaimControls &controls : m_rows) {
        if (!controls.row)
            continue;
        bool claimed = false;
        if (controls.count) {
            claimed = controls.count->value() > 0;
            controls.half->setEnabled(claimed);
        }
        if (controls.claimed)
            claimed = controls.claimed->isChecked();
        if (controls.kind)
            claimed = controls.kind->currentIndex() > 0;
        controls.from->setEnabled(claimed);
        if (controls.to && controls.row->span == Span::Months)
            controls.to->setEnabled(claimed);
    }
    if (ChkPension && SpinPension)
        SpinPension->setEnabled(ChkPension->isChecked());
    const qinghe::SpecialDeductionYear year = qinghe::SpecialDeductionMonths(m_year, Choices());
    TxtTotal->setText(MonthsText(year));
    TxtProblem->setText(Shown(year.problem));
    TxtProblem->setVisible(!year.problem.Empty());
}
