#pragma once
// The arithmetic of a chart axis's ticks: round steps (1, 2, 2.5 or 5 times a
// power of ten) and range ends that fall on a whole step. Standard C++ only;
// the bonus chart draws with it.

namespace qinghe {

/// 1, 2, 2.5 or 5 times a power of ten, at least `value` (a value above 0).
double NiceCeil(double value);

/// A round tick interval giving about `ticks` steps over `span`. Never 0 and
/// always finite, whatever `span` is (zero, negative, tiny, huge, not a number),
/// so that an axis never draws ticks without end.
double TickInterval(double span, int ticks);

/// `value` rounded up to a whole tick of an axis of about `ticks` steps from
/// 0; `value` itself where that would not be a finite number.
double RoundUpToTick(double value, int ticks);

/// The decimals an axis's labels need for ticks `interval` apart: none for
/// whole amounts, cents below.
int TickLabelDecimals(double interval);

} // namespace qinghe
