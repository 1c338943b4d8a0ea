#pragma once
// The bonus chart's look: its colours, and how the chart, its axes and its
// series are drawn. Where things go over the chart is BonusChartOverlay's.

#include <QColor>

class QChart;
class QChartView;
class QFont;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace bonuschart {

inline const QColor CurveColour(31, 111, 178);
inline const QColor ZoneFill(231, 76, 60, 40);
inline const QColor ZoneText(170, 30, 20);
inline const QColor BoundColour(120, 120, 120);
inline const QColor PointColour(220, 60, 30);
inline const QColor SuggestionColour(30, 130, 70);
/// The pale box behind a note, letting a little of the chart show through.
inline const QColor NoteBackground(255, 255, 255, 225);

/// Pixel sizes of the chart's texts.
inline constexpr int TextPixels = 11; ///< tick labels, notes, rates
inline constexpr int AxisTitlePixels = 12;

/// The chart on the window's cream, without a legend.
void StyleChart(QChart *chart);

/// The view of the chart: smooth lines, no frame.
void StyleChartView(QChartView *view);

/// An amount axis: ticks from 0 at a round interval with one minor tick
/// between, whole-yuan labels, fonts at the chart's sizes out of `base`.
void StyleAxis(QValueAxis *axis, const QFont &base);

/// Sets an axis's ticks for the range it shows: a round interval giving
/// about `ticks` steps, labels with the decimals that interval needs.
void FitTicks(QValueAxis *axis, int ticks);

/// The after-tax curve.
void StyleCurve(QLineSeries *curve);

/// A marked amount: a dot of `colour` with a white rim.
void StyleMarker(QScatterSeries *marker, const QColor &colour);

} // namespace bonuschart
