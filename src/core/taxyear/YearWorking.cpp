// The working (计算过程) of a person's year, month by month, in words and
// figures, each line from a pattern a translator sees.

#include "core/taxyear/YearWorking.h"

#include "core/law/CentsMath.h"
#include "core/taxyear/YearFile.h"
#include "core/text/Text.h"

#include <utility>

namespace qinghe::working {

text::Text MonthName(int month)
{
    return text::Format(QH_TR("TaxYear", "%1月"), {std::to_string(month)});
}

// Writes two lines, the taxable income from its parts and then the tax on it. The figures are
// taken from `f` as they stand; nothing is calculated again here.
text::Text MonthlyWorking(const YearMonthFigures &f, bool allowances, bool nonResident,
                          const std::string &separator)
{
    WorkingText w{separator, {}};
    const std::string income = w.Amount(f.income), exempt = w.Amount(f.exempt),
                      insurance = w.Amount(f.insurance), deduction = w.Amount(f.deduction),
                      taxable = w.Amount(f.taxableIncome);
    // Each pattern numbers its own places, so every argument list must follow its own pattern: the
    // insurance is %3 with allowances and %2 without. The non-resident cases come first and name
    // no insurance, whatever `f.insurance` holds.
    if (nonResident && allowances)
        w.Line(QH_TR("TaxYear",
                     "收入 %1 − 免税收入 %2 − 减除费用 %3（非居民个人） = 应纳税所得额 %4"),
               {income, exempt, deduction, taxable});
    else if (nonResident)
        w.Line(QH_TR("TaxYear", "收入 %1 − 减除费用 %2（非居民个人） = 应纳税所得额 %3"),
               {income, deduction, taxable});
    else if (allowances)
        w.Line(QH_TR("TaxYear",
                     "收入 %1 − 免税收入 %2 − 五险一金 %3 − 减除费用 %4 = 应纳税所得额 %5"),
               {income, exempt, insurance, deduction, taxable});
    else
        w.Line(QH_TR("TaxYear", "收入 %1 − 五险一金 %2 − 减除费用 %3 = 应纳税所得额 %4"),
               {income, insurance, deduction, taxable});
    // An untaxed month has no rate or quick deduction to show, so it gets words and a zero in
    // place of the multiplication.
    if (f.taxed)
        w.Line(QH_TR("TaxYear", "应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4"),
               {taxable, w.Rate(f.rate), w.Amount(f.quickDeduction), w.Amount(f.tax)});
    else
        w.Line(QH_TR("TaxYear", "应纳税所得额不大于0，应纳税额 %1"), {w.Amount(0)});
    return w.Text();
}

// The lines follow the calculation: totals carried in, a note on the bonus, taxable income, tax to
// date, the month's withholding, and the bonus's share of it. The optional lines depend on `notes`
// alone, so the caller decides for each month which of them apply.
text::Text CumulativeWorking(const YearMonthFigures &f, const CumulativeNotes &notes,
                             const std::string &separator, int month)
{
    WorkingText w{separator, {}};
    // Null leaves the line out. The carried totals are read through the pointer during this call,
    // so the result must still exist then.
    if (const TaxYearResult *r = notes.carriedFrom) {
        const CumulativeTotals &c = r->carried;
        const std::string through = std::to_string(r->carriedThrough);
        if (notes.allowances)
            w.Line(QH_TR("TaxYear",
                         "上月累计（截至%1月）：收入 %2，免税收入 %3，减除费用 %4，专项扣除 %5，"
                         "专项附加扣除 %6，其他扣除 %7，已预扣 %8"),
                   {through, w.Amount(c.income), w.Amount(c.exempt), w.Amount(c.deduction),
                    w.Amount(c.insurance), w.Amount(c.special), w.Amount(c.other),
                    w.Amount(c.withheld)});
        else
            w.Line(QH_TR("TaxYear",
                         "上月累计（截至%1月）：收入 %2，减除费用 %3，专项扣除 %4，专项附加扣除 "
                         "%5，"
                         "其他扣除 %6，已预扣 %7"),
                   {through, w.Amount(c.income), w.Amount(c.deduction), w.Amount(c.insurance),
                    w.Amount(c.special), w.Amount(c.other), w.Amount(c.withheld)});
    }
    // With `bonusMonth` 3, month 3 says its own income holds the bonus, and month 5 says the
    // cumulative income holds that of 3月. The second test does not compare the months, so for a
    // month before the bonus the caller must pass 0, or the line would name a bonus still to come.
    if (notes.bonusMonth == month)
        w.Line(QH_TR("TaxYear", "本月收入含年终奖 %1（并入综合所得）"), {w.Amount(notes.bonus)});
    else if (notes.bonusMonth > 0)
        w.Line(QH_TR("TaxYear", "累计收入含%1年终奖 %2"),
               {MonthName(notes.bonusMonth), w.Amount(notes.bonus)});
    // The deduction, and why it counts from January.
    text::Text deduction = w.Amount(f.deduction);
    // The reason is wrapped around the figure, and the whole text then stands as the deduction in
    // the taxable income line below. When both flags are set only the low-income reason is given.
    if (notes.lowIncome)
        deduction = text::Format(
                QH_TR("TaxYear", "%1（上年收入不超过%2，自1月起按%3）"),
                {deduction, YuanInWords(LowIncomeDeduction), YuanInWords(LowIncomeDeduction)});
    else if (notes.fromJanuary)
        deduction = text::Format(QH_TR("TaxYear", "%1（本年首次取得工资，自1月起计算）"),
                                 {deduction});
    const std::string income = w.Amount(f.income), taxable = w.Amount(f.taxableIncome);
    if (notes.allowances)
        w.Line(QH_TR("TaxYear",
                     "累计收入 %1 − 累计免税收入 %2 − 累计减除费用 %3 − 累计专项扣除 %4 − "
                     "累计专项附加扣除 %5 − 累计其他扣除 %6 = 累计应纳税所得额 %7"),
               {income, w.Amount(f.exempt), deduction, w.Amount(f.insurance), w.Amount(f.special),
                w.Amount(f.other), taxable});
    else
        w.Line(QH_TR("TaxYear",
                     "累计收入 %1 − 累计减除费用 %2 − 累计专项扣除 %3 − "
                     "累计专项附加扣除 %4 − 累计其他扣除 %5 = 累计应纳税所得额 %6"),
               {income, deduction, w.Amount(f.insurance), w.Amount(f.special), w.Amount(f.other),
                taxable});
    if (f.taxed)
        w.Line(QH_TR("TaxYear", "累计应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 累计应纳税额 %4"),
               {taxable, w.Rate(f.rate), w.Amount(f.quickDeduction), w.Amount(f.tax)});
    else
        w.Line(QH_TR("TaxYear", "累计应纳税所得额不大于0，累计应纳税额 %1"), {w.Amount(0)});
    // Worked out again because the line shows the shortfall itself: tax to date of 30000 cents
    // with 45000 already withheld gives -15000, and the line ends in a withholding of 0. Otherwise
    // the line prints `f.withheld`, which has to equal this difference for the sum shown to hold.
    const Cents due = f.tax - f.withheldBefore;
    if (due < 0)
        w.Line(QH_TR("TaxYear", "累计应纳税额 %1 − 已预扣 %2 = %3，小于0，不退税：本月应预扣 %4"),
               {w.Amount(f.tax), w.Amount(f.withheldBefore), w.Amount(due), w.Amount(0)});
    else
        w.Line(QH_TR("TaxYear", "累计应纳税额 %1 − 已预扣 %2 = 本月应预扣 %3"),
               {w.Amount(f.tax), w.Amount(f.withheldBefore), w.Amount(f.withheld)});
    // The wage's part is what remains, so the two always add up to the month's withholding: 100000
    // cents withheld with 60000 from the bonus leaves 40000.
    if (notes.bonusMonth == month)
        w.Line(QH_TR("TaxYear", "其中年终奖使本月多预扣 %1，工资部分 %2"),
               {w.Amount(notes.bonusAdds), w.Amount(f.withheld - notes.bonusAdds)});
    return w.Text();
}

// The bonus on its own, its twelfth picking the row: "年终奖 ÷ 12 = …，适用
// 税率 …" then the tax; the amount taxed named "计税奖金" where the wage's
// shortfall came off it (`shortfallReduces`), else "年终奖".
void SeparateBonusWorking(WorkingText &w, bool shortfallReduces, Cents taxed, const TaxBracket &row,
                          Cents tax)
{
    // The twelfth is only shown here; the caller has already chosen `row` and calculated `tax`.
    // The rate applies to the whole amount, not to the twelfth: with a row of 3% and no quick
    // deduction, 36000 yuan shows a twelfth of 3000 and a tax of 1080.
    const std::string amount = w.Amount(taxed),
                      twelfth = w.Amount(ShareOfCents(taxed, {1, YearMonths})),
                      rate = w.Rate(row.rate), quick = w.Amount(LawCents(row.quickDeduction));
    if (shortfallReduces)
        w.Line(QH_TR("TaxYear", "计税奖金 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4"),
               {amount, twelfth, rate, quick})
                .Line(QH_TR("TaxYear", "计税奖金 %1 × %2 − %3 = 应纳税额 %4"),
                      {amount, rate, quick, w.Amount(tax)});
    else
        w.Line(QH_TR("TaxYear", "年终奖 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4"),
               {amount, twelfth, rate, quick})
                .Line(QH_TR("TaxYear", "年终奖 %1 × %2 − %3 = 应纳税额 %4"),
                      {amount, rate, quick, w.Amount(tax)});
}

// Why `month` shows no figures: a choice or the carried totals not taken, a
// figure of its own refused, or, from 2019, a month before it
// (`firstUncomputed`) not calculated, since each month's withholding is
// cumulated from the ones before it; or a bonus taxed with the income that
// could not be read, from its month on.
text::Text UncomputedWorking(const std::vector<YearRefusal> &refusals, int month,
                             int firstUncomputed, int bonusStops)
{
    // One pass for each kind of reason, the widest first, since the first match returns. A single
    // pass would let the order of the list decide, and a month's own refusal could hide a refused
    // choice that stops the whole year. Month 0 marks a refusal that belongs to no single month.
    for (const YearRefusal &refusal : refusals) {
        if (refusal.month == 0 && IsYearChoice(refusal.field))
            return text::Format(QH_TR("TaxYear", "本年的“%1”未能采用（%2），不计算"),
                                {YearFieldCaption(refusal.field), refusal.message});
    }
    for (const YearRefusal &refusal : refusals) {
        if (refusal.month == 0 && IsCarriedField(refusal.field))
            return text::Format(
                    QH_TR("TaxYear", "“%1”未能采用（%2），各月的累计数无从得出，不计算"),
                    {YearFieldCaption(refusal.field), refusal.message});
    }
    // The month's own refusal goes before any trouble in earlier months, as it names a field of
    // this very month. `byRule` separates a value that was read but not accepted from one that
    // could not be read.
    for (const YearRefusal &refusal : refusals) {
        if (refusal.month == month)
            return text::Format(refusal.byRule
                                        ? QH_TR("TaxYear", "本月的“%1”未能采用（%2），不计算")
                                        : QH_TR("TaxYear", "本月的“%1”未能读取（%2），不计算"),
                                {YearFieldCaption(refusal.field), refusal.message});
    }
    // The bonus is blamed only when its month is the first one not calculated. With `bonusStops` 5
    // and `firstUncomputed` 2, month 6 passes on to the reason below, which names month 2. Without
    // a refusal of the bonus in the list, the loop also falls through to there.
    if (bonusStops > 0 && month >= bonusStops && firstUncomputed == bonusStops) {
        for (const YearRefusal &refusal : refusals) {
            if (refusal.field == YearField::Bonus)
                return text::Format(QH_TR("TaxYear",
                                          "年终奖未能计算（%1），并入%2收入后各月的累计数无从得出，"
                                          "本月不计算"),
                                    {refusal.message, MonthName(bonusStops)});
        }
    }
    // Strictly later months only: with `firstUncomputed` 3, month 5 points back to month 3, while
    // month 3 itself gets the general words below.
    if (month > firstUncomputed)
        return text::Format(QH_TR("TaxYear", "%1月未能计算，其后各月的累计数无从得出，本月不计算"),
                            {std::to_string(firstUncomputed)});
    return QH_TR("TaxYear", "本月未能计算");
}

} // namespace qinghe::working
