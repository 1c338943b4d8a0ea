#include "panels/wage/BonusChartStyle.h"

#include "core/chart/AxisTicks.h"
#include "widgets/Colours.h"
#include "widgets/TextAndFont.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

namespace bonuschart {

namespace {

const QColor MinorGridColour(238, 238, 238);
constexpr qreal CurveWidth = 2.5;
constexpr qreal MarkerSize = 13;

QString LabelFormat(int decimals)
{
    return QStringLiteral("%.%1f").arg(decimals);
}

} // namespace

void StyleChart(QChart *chart)
{
    chart->legend()->hide();
    chart->setBackgroundBrush(Cream);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(8, 4, 16, 8));
}

void StyleChartView(QChartView *view)
{
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
}

void StyleAxis(QValueAxis *axis, const QFont &base)
{
    axis->setLabelFormat(LabelFormat(0));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setMinorTickCount(1);
    axis->setTitleFont(PixelFont(base, AxisTitlePixels, false));
    axis->setLabelsFont(PixelFont(base, TextPixels, false));
    axis->setMinorGridLinePen(QPen(MinorGridColour, 1));
}

void FitTicks(QValueAxis *axis, int ticks)
{
    const double interval = qinghe::TickInterval(axis->max() - axis->min(), ticks);
    axis->setTickInterval(interval);
    axis->setLabelFormat(LabelFormat(qinghe::TickLabelDecimals(interval)));
}

void StyleCurve(QLineSeries *curve)
{
    curve->setPen(QPen(CurveColour, CurveWidth));
}

void StyleMarker(QScatterSeries *marker, const QColor &colour)
{
    marker->setColor(colour);
    marker->setBorderColor(Qt::white);
    marker->setMarkerSize(MarkerSize);
}

} // namespace bonuschart
