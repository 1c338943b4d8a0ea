#pragma once
// The red texts the calculator panels write beside a field, shared with the
// batch table so that both always say the same thing.

#include "core/text/Language.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <string_view>

namespace qinghe::messages {

inline constexpr text::Source InvalidAmount = QH_TR("PanelMessages", "无效的金额，请重新输入");
inline constexpr text::Source InvalidReverseAmount = QH_TR("PanelMessages", "金额无效，请重新输入");
inline constexpr text::Source IncomeNotPositive
        = QH_TR("PanelMessages", "收入金额需大于零，请重新输入");
inline constexpr text::Source InsuranceNegative
        = QH_TR("PanelMessages", "五险一金需大于零，请重新输入");
inline constexpr text::Source DeductionNegative
        = QH_TR("PanelMessages", "扣除金额不能小于0，请重新输入");
inline constexpr text::Source WageNegative = QH_TR("PanelMessages", "收入不能小于0，请重新输入");
inline constexpr text::Source WithheldNegative
        = QH_TR("PanelMessages", "已预缴税额不能小于0，请重新输入");
// The tax year, the settlement and each payment count whole cents.
inline constexpr text::Source FinerThanCents
        = QH_TR("PanelMessages", "金额最多两位小数（精确到分），请重新输入");
inline constexpr text::Source AmountTooLarge
        = QH_TR("PanelMessages", "金额过大（整数部分最多15位），请重新输入");
inline constexpr text::Source SumTooLarge
        = QH_TR("PanelMessages", "与前面各笔的合计过大，无法计算，请重新输入");
inline constexpr text::Source ReverseNotPositive = QH_TR("PanelMessages", "应纳税额应大于0。");
inline constexpr text::Source UntaxedNotice
        = QH_TR("PanelMessages", "收入金额小于800元，无需纳税。");
inline constexpr text::Source NoTaxDue = QH_TR("PanelMessages", "无需纳税。");

/// Why a text is not read as cents: the message of its field (empty when read).
constexpr text::Source CentsRefusal(CentsReading::Outcome outcome)
{
    switch (outcome) {
    case CentsReading::Read:
        return {};
    case CentsReading::NotAnAmount:
        return InvalidAmount;
    case CentsReading::FinerThanCents:
        return FinerThanCents;
    case CentsReading::TooLarge:
        return AmountTooLarge;
    }
    return InvalidAmount;
}

} // namespace qinghe::messages
