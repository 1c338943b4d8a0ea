#pragma once
// The blind-zone warning of the two annual-bonus panels.

class QLabel;

namespace qinghe {
struct Calculation;
}

/// When the calculation found the bonus in a blind zone: writes the zone's
/// text, its message, into `info`, the red message label beside the panel's
/// bonus field, and shows the modal warning box over the label's window;
/// returns once the box is closed. Otherwise touches nothing.
void CheckBonusBlindZone(QLabel *info, const qinghe::Calculation &calc);
