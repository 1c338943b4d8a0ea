#include "taxyear/ResidenceDialog.h"

#include "widgets/Colours.h"
#include "widgets/Controls.h"
#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"
#include "widgets/WrappingLabel.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

qinghe::LawDate DayOf(const QDate &date)
{
    return {date.year(), date.month(), date.day()};
}

} // namespace

ResidenceDialog::ResidenceDialog(int year, QWidget *parent) : QDialog(parent), m_year(year)
{
    setObjectName(QStringLiteral("DlgResidence"));
    setWindowTitle(tr("居住天数（%1年）").arg(year));

    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("逐次填写本年在中国境内的入境日期和离境日期："), this);
    intro->setObjectName(QStringLiteral("StaticTrips"));
    layout->addWidget(intro);
    m_grid = new QGridLayout;
    layout->addLayout(m_grid);
    BtnAddTrip = Button("BtnAddTrip", tr("添加一次入境"), this);
    layout->addWidget(BtnAddTrip, 0, Qt::AlignLeft);

    auto *figures = new QFormLayout;
    TxtDays = Figure("TxtDays", this);
    figures->addRow(Caption("StaticDays", tr("境内居住天数"), this), TxtDays);
    TxtVerdict = Figure("TxtVerdict", this);
    figures->addRow(Caption("StaticVerdict", tr("纳税人身份"), this), TxtVerdict);
    layout->addLayout(figures);
    TxtRule = new WrappingLabel(this);
    TxtRule->setObjectName(QStringLiteral("TxtRule"));
    TxtRule->setTextFormat(Qt::PlainText);
    layout->addWidget(TxtRule);

    BoxButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BoxButtons->setObjectName(QStringLiteral("BoxButtons"));
    BoxButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOk"));
    BoxButtons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnCancel"));
    layout->addWidget(BoxButtons);

    connect(BtnAddTrip, &QPushButton::clicked, this, &ResidenceDialog::BtnAddTripClick);
    connect(BoxButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(BoxButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    AddTrip(QDate(year, 1, 1), QDate(year, 12, 31));
}

void ResidenceDialog::BtnAddTripClick()
{
    // After the last trip's exit, within the year.
    const QDate last = m_trips.empty() ? QDate(m_year, 1, 1) : m_trips.back().exit->date();
    const QDate start = std::min(last, QDate(m_year, 12, 31));
    AddTrip(start, start);
}

void ResidenceDialog::AddTrip(const QDate &entry, const QDate &exit)
{
    const auto dateEdit = [this](const QDate &date) {
        auto *edit = new QDateEdit(date, this);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        // The trips of the year and the days around it: a stay across the
        // year's end counts only its days in the year.
        edit->setDateRange(QDate(m_year - 1, 1, 1), QDate(m_year + 1, 12, 31));
        connect(edit, &QDateEdit::dateChanged, this, &ResidenceDialog::Count);
        return edit;
    };
    TripRow row{dateEdit(entry), dateEdit(exit), Button("BtnRemoveTrip", tr("删除"), this)};
    connect(row.remove, &QPushButton::clicked, this,
            [this, button = row.remove] { RemoveTrip(button); });
    m_trips.push_back(row);
    LayOut();
    Count();
}

void ResidenceDialog::RemoveTrip(QPushButton *button)
{
    const auto at = std::find_if(m_trips.begin(), m_trips.end(),
                                 [button](const TripRow &row) { return row.remove == button; });
    if (at == m_trips.end())
        return;
    // Gone at once from the dialog and its names; freed once the click is over.
    for (QWidget *widget : {static_cast<QWidget *>(at->entry), static_cast<QWidget *>(at->exit),
                            static_cast<QWidget *>(at->remove)}) {
        m_grid->removeWidget(widget);
        widget->setObjectName(QString());
        widget->hide();
        widget->deleteLater();
    }
    m_trips.erase(at);
    LayOut();
    Count();
}

void ResidenceDialog::LayOut()
{
    for (std::size_t k = 0; k < m_trips.size(); ++k) {
        const TripRow &row = m_trips[k];
        const int r = int(k);
        const QString number = QString::number(k + 1);
        row.entry->setObjectName(QStringLiteral("EditEntry") + number);
        row.exit->setObjectName(QStringLiteral("EditExit") + number);
        row.remove->setObjectName(QStringLiteral("BtnRemoveTrip") + number);
        row.entry->setAccessibleName(tr("第%1次入境日期").arg(number));
        row.exit->setAccessibleName(tr("第%1次离境日期").arg(number));
        row.remove->setAccessibleName(tr("删除第%1次入境").arg(number));
        m_grid->addWidget(row.entry, r, 0);
        m_grid->addWidget(row.exit, r, 1);
        m_grid->addWidget(row.remove, r, 2);
        // Every trip can go but the last one left.
        row.remove->setEnabled(m_trips.size() > 1);
    }
}

void ResidenceDialog::Count()
{
    std::vector<qinghe::Trip> trips;
    trips.reserve(m_trips.size());
    for (const TripRow &row : m_trips)
        trips.push_back({DayOf(row.entry->date()), DayOf(row.exit->date())});
    m_result = qinghe::CountResidence(m_year, trips);
    if (m_result.computed) {
        TxtDays->setText(tr("%1天").arg(m_result.days));
        TxtVerdict->setText(Shown(m_result.verdict));
        TxtRule->setText(Shown(m_result.rule));
        SetTextColour(TxtRule, palette().color(QPalette::WindowText));
    } else {
        TxtDays->clear();
        TxtVerdict->clear();
        TxtRule->setText(Shown(m_result.message));
        SetTextColour(TxtRule, Qt::red);
    }
    BoxButtons->button(QDialogButtonBox::Ok)->setEnabled(m_result.computed);
}
