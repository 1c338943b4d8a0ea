#pragma once
// The red texts the calculator panels write beside a field, shared with the
// batch table and the command line so that all say the same thing.

#include "core/text/Text.h"
#include "panels/NumberText.h"

namespace qinghe::messages {

/// A refusal the panels write with their request to type the amount again
/// ("无效的金额，请重新输入"); `bare` is the same refusal without the request,
/// for what reads amounts that no one types again (a script, a batch file).
struct PanelMessage : text::Source {
    text::Source bare;
};

inline constexpr PanelMessage InvalidAmount{QH_TR("PanelMessages", "无效的金额，请重新输入"),
                                            QH_TR("PanelMessages", "无效的金额")};
inline constexpr PanelMessage InvalidReverseAmount{QH_TR("PanelMessages", "金额无效，请重新输入"),
                                                   QH_TR("PanelMessages", "金额无效")};
inline constexpr PanelMessage IncomeNotPositive{
        QH_TR("PanelMessages", "收入金额需大于零，请重新输入"),
        QH_TR("PanelMessages", "收入金额需大于零")};
inline constexpr PanelMessage InsuranceNegative{
        QH_TR("PanelMessages", "五险一金需大于零，请重新输入"),
        QH_TR("PanelMessages", "五险一金需大于零")};
inline constexpr PanelMessage DeductionNegative{
        QH_TR("PanelMessages", "扣除金额不能小于0，请重新输入"),
        QH_TR("PanelMessages", "扣除金额不能小于0")};
inline constexpr PanelMessage WageNegative{QH_TR("PanelMessages", "收入不能小于0，请重新输入"),
                                           QH_TR("PanelMessages", "收入不能小于0")};
inline constexpr PanelMessage WithheldNegative{
        QH_TR("PanelMessages", "已预缴税额不能小于0，请重新输入"),
        QH_TR("PanelMessages", "已预缴税额不能小于0")};
// The tax year's own: 0 is taken there, which "需大于零" would not say, and a
// carried income is no deduction.
inline constexpr PanelMessage InsuranceBelowZero{
        QH_TR("PanelMessages", "五险一金不能小于0，请重新输入"),
        QH_TR("PanelMessages", "五险一金不能小于0")};
inline constexpr PanelMessage CarriedIncomeNegative{
        QH_TR("PanelMessages", "上月累计收入不能小于0，请重新输入"),
        QH_TR("PanelMessages", "上月累计收入不能小于0")};
// The tax year, the settlement and each payment count whole cents.
inline constexpr PanelMessage FinerThanCents{
        QH_TR("PanelMessages", "金额最多两位小数（精确到分），请重新输入"),
        QH_TR("PanelMessages", "金额最多两位小数（精确到分）")};
inline constexpr PanelMessage AmountTooLarge{
        QH_TR("PanelMessages", "金额过大（整数部分最多15位），请重新输入"),
        QH_TR("PanelMessages", "金额过大（整数部分最多15位）")};
inline constexpr PanelMessage SumTooLarge{
        QH_TR("PanelMessages", "与前面各笔的合计过大，无法计算，请重新输入"),
        QH_TR("PanelMessages", "与前面各笔的合计过大，无法计算")};

// Notices that ask for nothing: the same words everywhere.
inline constexpr text::Source ReverseNotPositive = QH_TR("PanelMessages", "应纳税额应大于0。");
inline constexpr text::Source UntaxedNotice
        = QH_TR("PanelMessages", "收入金额小于800元，无需纳税。");
inline constexpr text::Source NoTaxDue = QH_TR("PanelMessages", "无需纳税。");

/// Every refusal of the panels, for Bare.
inline constexpr const PanelMessage *PanelMessages[]
        = {&InvalidAmount,     &InvalidReverseAmount, &IncomeNotPositive,  &InsuranceNegative,
           &DeductionNegative, &WageNegative,         &WithheldNegative,   &FinerThanCents,
           &AmountTooLarge,    &SumTooLarge,          &InsuranceBelowZero, &CarriedIncomeNegative};

/// `message` as what no one types again into shows it: each panel's refusal
/// in it, however deep, without its request to type again; the rest as it is.
text::Text Bare(const text::Text &message);

/// Why a text is not read as cents: the refusal of its field (empty when read).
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
