#pragma once
// The residence of a tax year from the days in China: the trips of the year
// (the day of entry and the day of exit of each), the days they count and
// whether they make the person a resident, as the core counts them
// (CountResidence, Residence.h). Accepted, the year window takes the verdict.

#include "core/law/TaxLaw.h"
#include "core/taxyear/Residence.h"

#include <QDate>
#include <QDialog>

#include <vector>

class QDateEdit;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;

class ResidenceDialog : public QDialog
{
    Q_OBJECT

public:
    /// The trips of `year` (2019 on), one to start with.
    explicit ResidenceDialog(int year, QWidget *parent = nullptr);

    /// Adds a trip's row with its days of entry and exit.
    void AddTrip(const QDate &entry, const QDate &exit);
    int TripCount() const { return int(m_trips.size()); }
    /// What the trips give, as last counted.
    const qinghe::ResidenceResult &Result() const { return m_result; }

private:
    struct TripRow {
        QDateEdit *entry;
        QDateEdit *exit;
        QPushButton *remove;
    };
    void BtnAddTripClick();
    void RemoveTrip(QPushButton *button);
    /// Counts the days again and shows them.
    void Count();
    /// Lays the rows out again after one is added or removed.
    void LayOut();

    int m_year;
    std::vector<TripRow> m_trips;
    qinghe::ResidenceResult m_result;
    QGridLayout *m_grid;
    QPushButton *BtnAddTrip;
    QLabel *TxtDays;
    QLabel *TxtVerdict;
    QLabel *TxtRule;
    QDialogButtonBox *BoxButtons;
};
