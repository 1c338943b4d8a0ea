#include "taxyear/CarriedDialog.h"

#include "core/taxyear/YearFile.h"
#include "taxyear/WindowControls.h"
#include "taxyear/YearDocument.h"
#include "taxyear/YearEdits.h"
#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"
#include "widgets/WrappingLabel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char *FieldNames[qinghe::CarriedFields][2] = {
        {"EditCarriedIncome", "StaticCarriedIncome"},
        {"EditCarriedDeduction", "StaticCarriedDeduction"},
        {"EditCarriedInsurance", "StaticCarriedInsurance"},
        {"EditCarriedSpecial", "StaticCarriedSpecial"},
        {"EditCarriedOther", "StaticCarriedOther"},
        {"EditCarriedWithheld", "StaticCarriedWithheld"},
        {"EditCarriedExempt", "StaticCarriedExempt"},
};

} // namespace

CarriedDialog::CarriedDialog(YearDocument *year, YearEdits *edits, QWidget *parent)
    : QDialog(parent), m_year(year), m_edits(edits)
{
    setObjectName(QStringLiteral("DlgCarried"));
    setWindowTitle(tr("上月累计数"));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("本年1月起不在本单位任职，或本单位年中更换了扣缴系统时，"
                                "照个人所得税扣缴申报表填写截至上月的累计数；"
                                "以后各月在其上累计预扣。"),
                             this);
    intro->setObjectName(QStringLiteral("StaticCarriedIntro"));
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    QLabel *throughCaption = Caption("StaticCarriedThrough", tr("累计截至(&T)"), this);
    QStringList months{tr("不填（本年自1月起在本单位）")};
    for (int month = 1; month < qinghe::YearMonths; ++month)
        months << tr("%1月").arg(month);
    CmbCarriedThrough = Choice("CmbCarriedThrough", months, this);
    CmbCarriedThrough->setMaxVisibleItems(int(months.size()));
    Name(CmbCarriedThrough, throughCaption);
    CmbCarriedThrough->setToolTip(tr("所填月份及以前各月已计入上月累计数，不再填写工资"));
    form->addRow(throughCaption, CmbCarriedThrough);
    for (int k = 0; k < qinghe::CarriedFields; ++k) {
        const auto at = static_cast<std::size_t>(k);
        StaticCarried[at] = Caption(FieldNames[k][1],
                                    Shown(qinghe::YearFieldCaption(qinghe::CarriedField(k))), this);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(FieldNames[k][0]));
        edit->setMaxLength(24);
        Name(edit, StaticCarried[at]);
        form->addRow(StaticCarried[at], edit);
        EditCarried[at] = edit;
    }
    layout->addLayout(form);

    TxtCarriedInfo = new WrappingLabel(this);
    TxtCarriedInfo->setObjectName(QStringLiteral("TxtCarriedInfo"));
    TxtCarriedInfo->setTextFormat(Qt::PlainText);
    SetTextColour(TxtCarriedInfo, Qt::red);
    layout->addWidget(TxtCarriedInfo);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("BoxCarriedButtons"));
    BtnCarriedClose = buttons->button(QDialogButtonBox::Close);
    BtnCarriedClose->setObjectName(QStringLiteral("BtnCarriedClose"));
    BtnCarriedClose->setText(tr("关闭"));
    BtnCarriedClose->setAccessibleName(tr("关闭"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(CmbCarriedThrough, &QComboBox::currentIndexChanged, this, &CarriedDialog::MonthChosen);
    for (int k = 0; k < qinghe::CarriedFields; ++k) {
        QLineEdit *edit = EditCarried[static_cast<std::size_t>(k)];
        connect(edit, &QLineEdit::textChanged, this,
                [this, k](const QString &text) { FieldTyped(k, text); });
        connect(edit, &QLineEdit::editingFinished, m_edits, &YearEdits::EndTyping);
    }
    connect(m_year, &YearDocument::ChoicesChanged, this, &CarriedDialog::ShowChoices);
    connect(m_year, &YearDocument::Computed, this, &CarriedDialog::ShowYear);
    ShowChoices();
}

QString CarriedDialog::Refusal(const qinghe::TaxYearResult &result)
{
    for (const qinghe::YearRefusal &refusal : result.refusals) {
        if (refusal.month == 0 && qinghe::IsCarriedField(refusal.field))
            return Shown(refusal.message);
        if (refusal.month >= 1 && refusal.month <= result.carriedThrough)
            return tr("%1月：%2").arg(refusal.month).arg(Shown(refusal.message));
    }
    return {};
}

void CarriedDialog::hideEvent(QHideEvent *event)
{
    // What is typed after it closes is an edit of its own.
    m_edits->EndTyping();
    QDialog::hideEvent(event);
}

void CarriedDialog::MonthChosen(int index)
{
    if (m_showing)
        return;
    YearChoices c = m_year->Choices();
    c.carried.through = std::max(index, 0);
    m_edits->EditChoices(c, tr("更改上月累计截至月份"));
}

void CarriedDialog::FieldTyped(int field, const QString &text)
{
    if (m_showing)
        return;
    YearChoices c = m_year->Choices();
    c.carried.texts[static_cast<std::size_t>(field)] = CoreText(text);
    m_edits->EditChoices(c, tr("输入上月累计数"), YearEdits::CarriedTyped);
}

void CarriedDialog::ShowChoices()
{
    const YearChoices &choices = m_year->Choices();
    const YearOffers offers = OffersOf(choices);
    const qinghe::Residence residence
            = offers.nonResident ? qinghe::Residence::NonResident : qinghe::Residence::Resident;
    m_showing = true;
    setWindowTitle(tr("上月累计数（%1年）").arg(choices.year));
    CmbCarriedThrough->setEnabled(offers.carried);
    CmbCarriedThrough->setCurrentIndex(
            std::clamp(choices.carried.through, 0, qinghe::YearMonths - 1));
    // A total takes a text once its month is chosen, where the year asks for it.
    for (int k = 0; k < qinghe::CarriedFields; ++k) {
        const auto at = static_cast<std::size_t>(k);
        const bool asked = choices.carried.through > 0
                && qinghe::CarriedFieldAsked(choices.year, residence, offers.withAllowances,
                                             qinghe::CarriedField(k));
        StaticCarried[at]->setEnabled(asked);
        EditCarried[at]->setEnabled(asked);
        ShowText(EditCarried[at], choices.carried.texts[at]);
    }
    m_showing = false;
    ShowYear();
}

void CarriedDialog::ShowYear()
{
    const qinghe::TaxYearResult &result = m_year->Result();
    std::array<QString, qinghe::CarriedFields> refused;
    for (const qinghe::YearRefusal &refusal : result.refusals) {
        if (refusal.month != 0 || !qinghe::IsCarriedField(refusal.field))
            continue;
        QString &message = refused[static_cast<std::size_t>(
                static_cast<int>(refusal.field)
                - static_cast<int>(qinghe::YearField::CarriedIncome))];
        if (message.isEmpty())
            message = Shown(refusal.message);
    }
    for (std::size_t k = 0; k < refused.size(); ++k)
        MarkRefused(EditCarried[k], refused[k]);
    TxtCarriedInfo->setText(Refusal(result));
}
