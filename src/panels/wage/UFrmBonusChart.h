#pragma once
// The bonus planning chart: the bonus after tax drawn against the bonus under
// the one-off rule, with the blind zones shaded and the row bounds marked.
// A bonus typed in is marked on the curve with its tax and after-tax amount;
// in a blind zone the window names the zone and suggests the amount to pay
// instead. A window of its own beside the main window, made when first asked for.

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

    void ClearResults();
    void ShowRange(double upTo);
    void ChooseRangeFor(double bonus);
    void AxisRangeChange();
    void PlaceOverlay();

    QLineEdit *EditIncome;
    QPushButton *BtnCalc;
    QLabel *TxtInfo_1; // reports on EditIncome
    QComboBox *CmbRange;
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
