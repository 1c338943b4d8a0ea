// A tax year from arbitrary texts: no figure is inf or nan, no month's
// withholding is negative, every text refused is refused with a message, and
// the figures add up as shown: each total is the sum of its rows, each
// after-tax figure its amount less the figures shown (a bonus taxed with the
// income counted in its month, never again in the totals), and from 2019 each
// month withholds the cumulative tax less what the months before withheld
// (or nothing), so that when no month's cumulative tax fell below that, the
// year's withholding is the annual-table tax of the year's cumulative
// taxable income. Editing one cell gives what a whole calculation gives.
//
// Input: a byte for the year (2004 to 2035) and one of flags, then for each
// cell and the bonus a byte choosing its kind (see fuzz::AmountText) and its bytes.

#include "FuzzTexts.h"
#include "core/taxyear/TaxYear.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <string>

namespace {

using namespace qinghe;

Cents Read(const std::string &text)
{
    return fuzz::ShownCents(text);
}

void Check(const TaxYearInput &in, const TaxYearResult &r)
{
    const bool cumulative = YearFieldUsed(r.year, YearField::Special);
    const YearBonusResult &bonus = r.bonus;
    Cents withheld = 0, afterTax = 0;
    bool fell = false;
    const YearMonthFigures *last = nullptr;
    for (const YearMonthResult &m : r.months) {
        for (const std::string *text :
             {&m.taxableIncome, &m.rate, &m.quickDeduction, &m.withheld, &m.afterTax})
            fuzz::CheckFinite(*text);
        fuzz::CheckFinite(m.working.Chinese());
        if (!m.computed || m.withheld.empty())
            continue;
        const YearMonthFigures &f = m.figures;
        if (f.withheld < 0 || Read(m.withheld) != f.withheld)
            fuzz::Fail("a month's withholding is negative or not the one shown");
        const auto &cells = in.cells[static_cast<std::size_t>(m.month - 1)];
        // The texts typed, read as the year read them.
        const Cents wage = f.employed ? ParseCents(TrimText(cells[0])).cents : 0;
        const std::string insurance = TrimText(cells[1]);
        const Cents paid = f.employed && !insurance.empty() ? ParseCents(insurance).cents : 0;
        if (Read(m.afterTax) != wage - paid + f.bonus - f.withheld)
            fuzz::Fail("a month's after-tax pay is not its amounts less the figures shown");
        if (cumulative) {
            if (f.withheldBefore != withheld || f.withheld != std::max<Cents>(0, f.tax - withheld))
                fuzz::Fail("a month does not withhold its cumulative tax less what was withheld");
            fell = fell || f.tax < f.withheldBefore;
        }
        withheld += f.withheld;
        afterTax += f.afterTax;
        last = &m.figures;
    }
    for (const std::string *text :
         {&r.totalWageText, &r.totalIncomeText, &r.totalWithheldText, &r.totalAfterTaxText,
          &r.yearAfterTaxText, &r.totalTaxText, &bonus.taxText, &bonus.taxSeparateText,
          &bonus.taxCombinedText, &bonus.afterTaxText})
        fuzz::CheckFinite(*text);
    fuzz::CheckFinite(bonus.working.Chinese());
    fuzz::CheckFinite(r.message.Chinese());
    for (const YearRefusal &refusal : r.refusals) {
        if (refusal.message.Empty())
            fuzz::Fail("a text refused without a message");
    }
    if (bonus.taxCombined && *bonus.taxCombined < 0)
        fuzz::Fail("the bonus taxed with the income lowers the year's tax");
    if (!r.complete)
        return;
    // The bonus's row is counted in the totals row where its tax is not in
    // its month's: taxed on its own.
    const Cents bonusTax = bonus.present ? Read(bonus.taxText) : 0;
    const Cents bonusAfterTax = bonus.present ? Read(bonus.afterTaxText) : 0;
    const Cents ownRow = bonus.inMonth ? 0 : 1;
    if (Read(r.totalWithheldText) != withheld || Read(r.totalAfterTaxText) != afterTax
        || Read(r.totalTaxText) != withheld + ownRow * bonusTax
        || Read(r.yearAfterTaxText) != afterTax + ownRow * bonusAfterTax
        || Read(r.totalIncomeText) != Read(r.totalWageText) + bonus.amount)
        fuzz::Fail("a total is not the sum of the figures shown");
    if (bonus.present && bonusAfterTax != bonus.amount - bonusTax)
        fuzz::Fail("the bonus's after-tax amount is not the bonus less its tax");
    if (bonus.yearTaxSeparate && bonus.yearTaxCombined
        && Read(r.totalTaxText)
                != (bonus.inMonth ? *bonus.yearTaxCombined : *bonus.yearTaxSeparate))
        fuzz::Fail("the year's tax is not the one its bonus's treatment compares");
    if (cumulative && last && !fell && withheld != AnnualTableTax(last->taxableIncome))
        fuzz::Fail("the year's withholding is not the annual table's tax");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    TaxYearInput in;
    in.year = 2004 + input.byte() % 32;
    const uint8_t flags = input.byte();
    in.thresholdKind = flags & 1 ? ThresholdKind::Foreign : ThresholdKind::Resident;
    in.firstJob = flags & 2;
    in.lowIncomeLastYear = flags & 4;
    in.bonusTreatment = flags & 8 ? BonusTreatment::Combined : BonusTreatment::Separate;
    in.bonusMonth = (flags >> 4) % 14; // 0 and 13 included: taken as 1 and 12
    for (auto &cells : in.cells) {
        for (std::string &cell : cells)
            cell = fuzz::AmountText(input);
    }
    in.bonus = fuzz::AmountText(input);
    const TaxYearResult result = CalculateTaxYear(in);
    Check(in, result);

    // One cell edited: the same as calculating the edited texts afresh.
    YearWithholding model(in);
    const int month = 1 + input.byte() % YearMonths;
    const auto column = static_cast<YearField>(input.byte() % YearColumns);
    model.SetCell(month, column, fuzz::AmountText(input));
    const TaxYearResult whole = CalculateTaxYear(model.Input());
    Check(model.Input(), model.Result());
    if (model.Result().totalTaxText != whole.totalTaxText
        || model.Result().refusals.size() != whole.refusals.size())
        fuzz::Fail("an edited year differs from the same year calculated afresh");
    return 0;
}
