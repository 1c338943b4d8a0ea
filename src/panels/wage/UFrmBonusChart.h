#pragma once
// The bonus planning chart: the bonus after tax drawn against the bonus under
// the one-off rule, with the blind zones shaded and the row bounds marked, on
// either table the rule has used: that of September 2011 to September 2018,
// or the monthly-converted table of 2019 on. It opens on the table in force
// today, on the range around the bonus it is given, or on the lower blind
// zones when it is given none. A bonus typed in is marked on the curve with
// its tax and after-tax amount; in a blind zone the window names the zone and
// suggests the amount to pay instead. A window of its own beside the main
// window, made when first asked for.

#include "panels/CalcPanel.h"

#include <memory>
#include <optional>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QValueAxis;

namespace bonuschart {
class BonusChartOverlay;
struct ChartTable;
} // namespace bonuschart
namespace qinghe {
struct TaxSchedule;
}

class TFrmBonusChart : public CalcPanel
{
    Q_OBJECT

public:
    /// A window owned by `owner`; the chart starts at `startBonus` when given.
    explicit TFrmBonusChart(QWidget *owner, std::optional<double> startBonus = std::nullopt);
    ~TFrmBonusChart() override;

    /// Shows the window beside `mainWindow` the first time, and brings it to
    /// the front every time.
    void ShowBeside(const QWidget *mainWindow);

public slots:
    void BtnCalcClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void EditIncomeChange();
    void EditIncomeKeyDown();
    void CmbRangeChange(int index);
    void CmbTableChange(int index);

    /// The table chosen: its schedule, the ranges offered, the first one shown.
    const bonuschart::ChartTable &ChosenTable() const;
    /// The ranges of the table chosen, into CmbRange, the first view's chosen.
    void FillRanges();
    /// The text of each row's rate, from 0 and each row bound of the table chosen.
    QStringList RowRates() const;

    void ClearResults();
    void ShowRange(double upTo);
    void ChooseRangeFor(double bonus);
    void AxisRangeChange();
    void PlaceOverlay();

    QLineEdit *EditIncome;
    QPushButton *BtnCalc;
    QLabel *TxtInfo_1; // reports on EditIncome
    QComboBox *CmbRange;
    QComboBox *CmbTable;
    QLabel *TxtTax;
    QLabel *TxtRealIncome;
    QLabel *TxtZone;   // the blind zone the bonus lies in, or that it lies in none
    QLabel *TxtAdvice; // the amount to pay instead
    QChartView *ChartBonus;

    QChart *m_chart;
    QValueAxis *m_axisX;
    QValueAxis *m_axisY;
    QLineSeries *m_curve;
    QScatterSeries *m_point;                                  // the bonus typed in
    QScatterSeries *m_suggestion;                             // the amount suggested instead
    std::unique_ptr<bonuschart::BonusChartOverlay> m_overlay; // what is drawn over the chart
};
