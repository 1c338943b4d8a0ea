#pragma once
// The year's settlement of comprehensive income (综合所得年度汇算, 2019 on):
// labour, author's and royalty payments withheld one by one in advance
// (公告2018年第61号), then the year's wages and payments taxed as one on the
// annual table and compared with what was withheld. Texts in, texts out, as
// the panels format them; the law is read from TaxLaw.h.

#include "core/law/TaxLaw.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

/// The caption of a kind of payment ("劳务报酬").
text::Source PaymentKindCaption(PaymentKind kind);

/// One payment's advance withholding, in whole cents.
struct PaymentFigures {
    Cents payment = 0;
    /// 收入额 (预扣预缴应纳税所得额), rounded half up to the cent: the payment
    /// less 800 (at most 4000) or 20%, the author's then × 70%; 0 at 800 or less.
    Cents incomeAmount = 0;
    double rate = 0;
    Cents quickDeduction = 0;
    Cents tax = 0;      ///< income amount × rate, rounded half up to the cent, − quick deduction
    Cents afterTax = 0; ///< payment − tax
};

/// One payment's advance withholding from its amount (≥ 0, below 10^15 yuan)
/// in `year`. For a non-resident (2019 on) the tax withheld in full
/// (代扣代缴): the income amount is the payment less 20%, whatever its size
/// (no 800), the author's at 70% of it, taxed on the monthly table
/// (NonResidentLaw); before 2019 `residence` is not read.
PaymentFigures AdvanceWithholding(PaymentKind kind, Cents payment, int year,
                                  Residence residence = Residence::Resident);

/// One payment as a panel or a row of the payments' list shows it.
struct PaymentResult {
    PaymentKind kind = PaymentKind::Labour;
    Residence residence = Residence::Resident; ///< as calculated
    bool computed = false;
    text::Text message; ///< why the amount was refused (empty when computed)
    PaymentFigures figures;
    std::string incomeAmount, rate, quickDeduction, tax, afterTax;
    text::Text working; ///< 计算过程, lines joined by "\n"
};

/// One payment from its text: refused when not an amount in whole cents
/// below 10^15 yuan, or not above 0.
PaymentResult CalculatePayment(PaymentKind kind, std::string_view amountText, int year,
                               std::string_view decimalSeparator = DefaultDecimalSeparator,
                               std::string_view groupSeparator = {},
                               Residence residence = Residence::Resident);

/// The fields of a settlement.
enum class SettlementField {
    Year,       ///< before 2019: no settlement
    Wage,       ///< 工资薪金 of the year (the year table's total)
    Insurance,  ///< 专项扣除
    Special,    ///< 专项附加扣除 claimed during the year (without serious illness)
    Other,      ///< 其他扣除 (commercial health insurance and the like), as typed
    Pension,    ///< 个人养老金 (2022 on), up to its limit
    Illness,    ///< 大病医疗: the costs the person paid in the year
    Donation,   ///< 公益慈善捐赠
    Withheld,   ///< tax withheld on the wages and the bonus (the year table's 纳税总额)
    Bonus,      ///< the annual one-off bonus; empty: none
    Payment,    ///< one labour, author's or royalty payment (see SettlementRefusal::index)
    Residence,  ///< a non-resident: no settlement (个人所得税法第十一条)
    Allowances, ///< a foreigner's tax-free allowances of the year
};

/// Why a non-resident's year is not settled.
text::Text NonResidentSettlementRefusal();

/// The caption of a field ("大病医疗").
text::Source SettlementFieldCaption(SettlementField field);
/// The caption of a figure the settlement takes from the year, saying what
/// it holds ("工资薪金（不含年终奖）", "已预扣税额（工资和年终奖）"), as the
/// settlement tab and the year's print show it; the field's own caption for
/// the others.
text::Source SettlementYearCaption(SettlementField field);

/// One labour, author's or royalty payment of the list.
struct SettlementPayment {
    PaymentKind kind = PaymentKind::Labour;
    std::string amount; ///< empty: the row is skipped
    int month = 12;     ///< 1 to 12; shown only
    /// A kind or a month pasted that is none of the list's ("特许权",
    /// "13月"): kept as it came, in place of `kind` or `month`, and the
    /// payment refused with PaymentKindRefusal or PaymentMonthRefusal until
    /// one is chosen.
    std::string kindText = {}, monthText = {};
};

/// The same payment, text for text.
bool operator==(const SettlementPayment &a, const SettlementPayment &b);
inline bool operator!=(const SettlementPayment &a, const SettlementPayment &b)
{
    return !(a == b);
}

/// Why a text in a payment's kind is refused.
text::Text PaymentKindRefusal(std::string_view text);
/// Why a text in a payment's month is refused.
text::Text PaymentMonthRefusal(std::string_view text);

/// One line of payments pasted from a spreadsheet, read as the list reads it:
/// a kind, an amount and a month, each given or not.
struct PastedPayment {
    SettlementPayment payment;
    bool kindGiven = false;
    bool monthGiven = false;
};

/// The payment of a pasted line of tab-separated cells: three cells are the
/// kind, the amount and the month; two the kind and the amount (when the
/// first is a kind or empty), the amount and the month (when the second is
/// a month, "3月" or "3", or ends with 月), else a kind refused and the
/// amount; one an amount, or a kind alone. A text that is no kind or no
/// month is kept, refused. Nothing for a blank line or one of more than
/// three cells.
std::optional<PastedPayment> ReadPastedPayment(const std::vector<std::string> &cells);

/// Everything a settlement is calculated from, as typed. Empty fields are 0.
struct SettlementInput {
    int year = FirstSettlementYear;
    std::string wage, insurance, special, other, pension, illness, donation, withheld, bonus;
    /// The bonus's treatment used for the balance; one the year does not
    /// allow is replaced by the one it does. Both are always shown.
    BonusTreatment bonusTreatment = BonusTreatment::Separate;
    std::vector<SettlementPayment> payments;
    std::string decimalSeparator = std::string(DefaultDecimalSeparator);
    /// The thousands separator an amount may carry; empty: none.
    std::string groupSeparator;
    /// A non-resident's year is refused (SettlementField::Residence): its tax
    /// was withheld in full month by month and payment by payment; the
    /// payments' list still gives each payment's tax under that residence.
    Residence residence = Residence::Resident;
    /// A foreigner's tax-free allowances chosen for the year (2019 to 2027,
    /// AllowanceLaw): `allowances`, the year's housing, language training and
    /// children's education allowances inside `wage`, are tax-free income
    /// (免税收入), and the special additional deductions must be empty or 0.
    bool taxFreeAllowances = false;
    std::string allowances;
};

/// A text refused: the field (and for a payment its index in the list). A
/// payment that brings the payments' sum to 10^15 yuan or more is refused
/// with SumTooLarge.
struct SettlementRefusal {
    SettlementField field;
    int index = -1; ///< the payment's index; −1 for the other fields
    text::Text message;
};

/// The settlement with the bonus taxed one way, in whole cents.
struct SettlementFigures {
    BonusTreatment treatment = BonusTreatment::Separate;
    Cents grossIncome = 0; ///< 综合所得收入: wages (+ a combined bonus) + the payments
    Cents exempt = 0;      ///< 免税收入: the foreigner's tax-free allowances
    /// 收入额: wages + labour × 80% + author's × 56% + royalties × 80%, summed
    /// exactly and rounded half up to the cent once.
    Cents income = 0;
    Cents deduction = 0; ///< 减除费用 60000
    Cents insurance = 0;
    Cents special = 0;        ///< as typed, without serious illness
    Cents illness = 0;        ///< the serious-illness costs deducted
    Cents other = 0;          ///< other deductions with the pension deducted
    Cents pension = 0;        ///< the personal pension deducted (capped)
    Cents beforeDonation = 0; ///< income less the exempt income and all of the above
    /// The donations deducted: at most 30% of beforeDonation, rounded half up to the cent.
    Cents donation = 0;
    Cents taxableIncome = 0; ///< may be 0 or less
    bool taxed = false;      ///< taxableIncome > 0
    double rate = 0;
    Cents quickDeduction = 0;
    Cents tax = 0;      ///< on the annual table, rounded half up to the cent
    Cents bonusTax = 0; ///< a separate bonus's own tax; 0 when combined
    Cents totalTax = 0; ///< tax + bonusTax
    Cents withheld = 0; ///< the wages' withholding + every payment's, as shown
    Cents balance = 0;  ///< totalTax − withheld: > 0 to pay, < 0 a refund
};

/// One way of the settlement as the window shows it.
struct SettlementWay {
    SettlementFigures figures;
    std::string grossIncome, income, deductions, taxableIncome, rate, quickDeduction, tax, bonusTax,
            totalTax, withheld, balance;
    bool exempt = false; ///< no settlement required
    text::Text verdict;  ///< 应补 / 应退 / 无需补退, and why no settlement is needed
    text::Text working;  ///< 计算过程, lines joined by "\n"
};

/// What a settlement gives back.
struct SettlementResult {
    int year = FirstSettlementYear;
    std::vector<PaymentResult> payments; ///< one for each row of the list, in order
    /// The year and the choices first, then in the order of SettlementField, payments last.
    std::vector<SettlementRefusal> refusals;
    bool computed = false;   ///< no refusal: the ways below hold
    bool bonusGiven = false; ///< a bonus was read
    SettlementWay used;      ///< by the treatment used
    /// Both ways when a bonus is given and the year allows both (2019 to 2027).
    std::optional<SettlementWay> separate, combined;
    std::optional<BonusComparison> better; ///< the lower balance, or that both are equal
    /// The policies of the settlement that end before or in the year with no
    /// later document (EndedPolicies): from 2027 the exemption's ending; a
    /// balance to pay of 2028 on is settled whatever its size, and its
    /// working says why.
    std::vector<text::Text> notices;
    text::Text message; ///< the first refusal's message, else empty
};

/// Calculates a settlement from its texts.
SettlementResult CalculateSettlement(const SettlementInput &input);

} // namespace qinghe
