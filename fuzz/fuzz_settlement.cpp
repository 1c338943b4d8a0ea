// A settlement from arbitrary texts: no text shows inf or nan, every text
// refused is refused with a message, the figures add up as shown (the year's
// tax is the annual table's and the bonus's, what was withheld the wages'
// and each payment's tax as shown, the balance the one less the other, each
// payment's after-tax amount the payment less its tax), and the two
// properties hold exactly: the same labour total paid at once changes only
// the withholding, and a year of equal wages withheld cumulatively settles
// to nothing.
//
// Input: a byte for the year (2017 to 2032) and one of flags, then for each
// field a byte choosing its kind (empty, an amount from eight bytes of a
// double, or a few raw bytes as text) and its bytes, then up to seven
// payments (a byte for the kind, then the amount the same way).

#include "FuzzTexts.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/TaxYear.h"
#include "panels/NumberText.h"

#include <string>

namespace {

using namespace qinghe;

Cents Read(const std::string &text)
{
    return fuzz::ShownCents(text);
}

void CheckWay(const SettlementWay &w, Cents wagesWithheld, Cents advance)
{
    for (const std::string *text :
         {&w.grossIncome, &w.income, &w.deductions, &w.taxableIncome, &w.rate, &w.quickDeduction,
          &w.tax, &w.bonusTax, &w.totalTax, &w.withheld, &w.balance})
        fuzz::CheckFinite(*text);
    fuzz::CheckFinite(w.verdict.Chinese());
    fuzz::CheckFinite(w.working.Chinese());
    const SettlementFigures &f = w.figures;
    if (f.tax < 0 || f.tax != AnnualTableTax(f.taxableIncome) || Read(w.tax) != f.tax)
        fuzz::Fail("the year's tax is not the annual table's");
    if (Read(w.totalTax) != Read(w.tax) + Read(w.bonusTax))
        fuzz::Fail("the year's tax is not its parts as shown");
    if (Read(w.withheld) != wagesWithheld + advance)
        fuzz::Fail("what was withheld is not the wages' and the payments' as shown");
    if (Read(w.balance) != Read(w.totalTax) - Read(w.withheld))
        fuzz::Fail("the balance is not the tax less what was withheld");
    if (w.exempt && f.balance > 40000 && f.grossIncome > 12000000)
        fuzz::Fail("exempt with more than 400 to pay on more than 120000");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input input(data, size);
    SettlementInput in;
    in.year = 2017 + input.byte() % 16;
    const uint8_t flags = input.byte();
    in.bonusTreatment = flags & 1 ? BonusTreatment::Combined : BonusTreatment::Separate;
    for (std::string *field : {&in.wage, &in.insurance, &in.special, &in.other, &in.pension,
                               &in.illness, &in.donation, &in.withheld, &in.bonus})
        *field = fuzz::AmountText(input);
    const int payments = (flags >> 1) % 8;
    for (int k = 0; k < payments; ++k) {
        const auto kind = static_cast<PaymentKind>(input.byte() % 3);
        in.payments.push_back({kind, fuzz::AmountText(input), 1 + k});
    }
    const SettlementResult r = CalculateSettlement(in);
    fuzz::CheckFinite(r.message.Chinese());
    Cents advance = 0;
    for (const PaymentResult &p : r.payments) {
        for (const std::string *text :
             {&p.incomeAmount, &p.rate, &p.quickDeduction, &p.tax, &p.afterTax})
            fuzz::CheckFinite(*text);
        fuzz::CheckFinite(p.working.Chinese());
        if (!p.computed)
            continue;
        if (p.figures.tax < 0 || p.figures.tax > p.figures.payment)
            fuzz::Fail("a payment's withholding is negative or more than the payment");
        if (Read(p.afterTax) != p.figures.payment - Read(p.tax))
            fuzz::Fail("a payment's after-tax amount is not the payment less its tax");
        advance += Read(p.tax);
    }
    for (const SettlementRefusal &refusal : r.refusals) {
        if (refusal.message.Empty())
            fuzz::Fail("a text refused without a message");
    }
    if (r.computed != r.refusals.empty())
        fuzz::Fail("calculated with refusals, or refused without one");
    if (!r.computed)
        return 0;
    const std::string wagesWithheld = TrimText(in.withheld);
    const Cents withheld = wagesWithheld.empty() ? 0 : ParseCents(wagesWithheld).cents;
    CheckWay(r.used, withheld, advance);
    if (r.separate)
        CheckWay(*r.separate, withheld, advance);
    if (r.combined)
        CheckWay(*r.combined, withheld, advance);

    // The labour paid at once: the same tax, a balance changed only by the withholding.
    Cents labour = 0, labourAdvance = 0;
    SettlementInput once = in;
    once.payments.clear();
    for (const PaymentResult &p : r.payments) {
        if (!p.computed)
            continue;
        if (p.kind == PaymentKind::Labour) {
            labour += p.figures.payment;
            labourAdvance += p.figures.tax;
        } else {
            once.payments.push_back({p.kind, FormatCents(p.figures.payment), 12});
        }
    }
    if (labour > 0) {
        once.payments.push_back({PaymentKind::Labour, FormatCents(labour), 12});
        const SettlementResult merged = CalculateSettlement(once);
        if (merged.computed) {
            const Cents mergedAdvance = merged.payments.back().figures.tax;
            if (merged.used.figures.totalTax != r.used.figures.totalTax
                || merged.used.figures.balance + mergedAdvance
                        != r.used.figures.balance + labourAdvance)
                fuzz::Fail("splitting the labour changed more than the withholding");
        }
    }

    // Equal wages withheld cumulatively settle to nothing.
    const CentsReading wage = ParseCents(TrimText(in.wage));
    if (wage.outcome == CentsReading::Read && wage.cents >= 0 && wage.cents < 100000000000
        && in.year >= 2019) {
        TaxYearInput months;
        months.year = in.year;
        const std::string monthly = FormatCents(wage.cents / 12);
        for (auto &row : months.cells)
            row = {monthly, "", "", ""};
        const TaxYearResult year = CalculateTaxYear(months);
        SettlementInput equal;
        equal.year = in.year;
        equal.wage = FormatCents(wage.cents / 12 * 12);
        equal.withheld = year.totalTaxText;
        const SettlementResult settled = CalculateSettlement(equal);
        if (!year.complete || !settled.computed || settled.used.figures.balance != 0)
            fuzz::Fail("a year of equal wages does not settle to nothing");
    }
    return 0;
}
