#pragma once
// The texts the tests expect the panels to show, written out here once rather
// than taken from the code, so that a wrong text in the code fails the tests.

#include <QString>

#include <cerrno>

namespace expected {

// Refusals of an amount.
inline const QString InvalidAmount = QStringLiteral("无效的金额，请重新输入");
inline const QString InvalidReverseAmount = QStringLiteral("金额无效，请重新输入");
inline const QString IncomeNotPositive = QStringLiteral("收入金额需大于零，请重新输入");
inline const QString InsuranceNegative = QStringLiteral("五险一金需大于零，请重新输入");
inline const QString DeductionNegative = QStringLiteral("扣除金额不能小于0，请重新输入");
inline const QString WageNegative = QStringLiteral("收入不能小于0，请重新输入");
// The tax year and the settlement take 0 for the insurance, and carry income.
inline const QString YearInsuranceNegative = QStringLiteral("五险一金不能小于0，请重新输入");
inline const QString CarriedIncomeNegative = QStringLiteral("上月累计收入不能小于0，请重新输入");
// The tax year, the settlement and each payment count whole cents.
inline const QString FinerThanCents = QStringLiteral("金额最多两位小数（精确到分），请重新输入");
inline const QString AmountTooLarge = QStringLiteral("金额过大（整数部分最多15位），请重新输入");
inline const QString SumTooLarge = QStringLiteral("与前面各笔的合计过大，无法计算，请重新输入");
inline const QString ReverseNotPositive = QStringLiteral("应纳税额应大于0。");

// Notices that come with results.
inline const QString UntaxedNotice = QStringLiteral("收入金额小于800元，无需纳税。");
inline const QString NoTaxDue = QStringLiteral("无需纳税。");

// A file a window could not save, and why: the system's reason, in the
// window's words, or the window's own.
inline QString CannotSave(const QString &name, const QString &reason)
{
    return QStringLiteral("无法保存文件“%1”：%2").arg(name, reason);
}
inline const QString NoPermission = QStringLiteral("没有在此处写入的权限。");
inline const QString ReadOnlyFilesystem = QStringLiteral("此处的文件系统是只读的。");
inline const QString NoSpaceLeft = QStringLiteral("磁盘空间不足。");
inline const QString FileTooLarge = QStringLiteral("文件超过了允许的大小。");
inline const QString NoSuchFolder = QStringLiteral("文件夹不存在。");
inline const QString MadeNotWhole = QStringLiteral("生成的文件不完整。");
inline const QString IsAFolder = QStringLiteral("这是一个文件夹。");
inline const QString NotARegularFile = QStringLiteral("这不是普通文件，而是设备、管道等特殊文件。");

// The title of the box that warns of a bonus in a blind zone.
inline const QString BlindZoneCaption = QStringLiteral("注意");

// The bonus blind zones, in order.
inline const QString Zone1 = QStringLiteral("进入盲区：( 18,000, 19,283.33 ]");
inline const QString Zone2 = QStringLiteral("进入奖盲区：( 54,000, 60187.50 ]");
inline const QString Zone3 = QStringLiteral("进入奖盲区：( 108,000, 114,600 ]");
inline const QString Zone4 = QStringLiteral("进入奖盲区：( 420,000, 447,500 ]");
inline const QString Zone5 = QStringLiteral("进入奖盲区：( 660,000, 706,538.46 ]");
inline const QString Zone6 = QStringLiteral("进入奖盲区：( 960,000, 1,120,000 ]");

} // namespace expected
