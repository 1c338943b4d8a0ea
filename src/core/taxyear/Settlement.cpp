#include "core/taxyear/Settlement.h"

#include "core/law/CentsMath.h"
#include "core/rules/AmountEntry.h"
#include "core/rules/PanelMessages.h"
#include "core/taxyear/TaxYear.h"
#include "core/taxyear/WorkingText.h"
#include "core/text/Text.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <tuple>

namespace qinghe {

text::Source PaymentKindCaption(PaymentKind kind)
{
    switch (kind) {
    case PaymentKind::Labour:
        return QH_TR("Settlement", "劳务报酬");
    case PaymentKind::Author:
        return QH_TR("Settlement", "稿酬");
    case PaymentKind::Royalty:
        return QH_TR("Settlement", "特许权使用费");
    }
    return {};
}

bool operator==(const SettlementPayment &a, const SettlementPayment &b)
{
    return std::tie(a.kind, a.amount, a.month, a.kindText, a.monthText)
            == std::tie(b.kind, b.amount, b.month, b.kindText, b.monthText);
}

text::Text PaymentKindRefusal(std::string_view text)
{
    return text::Format(QH_TR("Settlement", "“%1”不是劳务报酬、稿酬或特许权使用费，请选择类别"),
                        {std::string(text)});
}

text::Text PaymentMonthRefusal(std::string_view text)
{
    return text::Format(QH_TR("Settlement", "“%1”不是1至12月中的一个月，请选择月份"),
                        {std::string(text)});
}

namespace {

std::optional<PaymentKind> KindOfCaption(std::string_view caption)
{
    for (PaymentKind kind : {PaymentKind::Labour, PaymentKind::Author, PaymentKind::Royalty}) {
        if (PaymentKindCaption(kind).Chinese() == caption)
            return kind;
    }
    return std::nullopt;
}

// The month of "3月" or "3"; 0 when none.
int MonthOf(std::string_view text)
{
    std::string month(text);
    constexpr std::string_view suffix = "月";
    if (month.size() >= suffix.size()
        && month.compare(month.size() - suffix.size(), suffix.size(), suffix) == 0)
        month.resize(month.size() - suffix.size());
    int number = 0;
    const char *end = month.data() + month.size();
    const auto [at, error] = std::from_chars(month.data(), end, number);
    return error == std::errc() && at == end && number >= 1 && number <= 12 ? number : 0;
}

bool EndsWithMonth(std::string_view text)
{
    constexpr std::string_view suffix = "月";
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

std::optional<PastedPayment> ReadPastedPayment(const std::vector<std::string> &cells)
{
    std::vector<std::string> texts;
    texts.reserve(cells.size());
    for (const std::string &cell : cells)
        texts.push_back(TrimText(cell));
    while (!texts.empty() && texts.back().empty())
        texts.pop_back();
    if (texts.empty() || texts.size() > 3)
        return std::nullopt;
    std::string kind, amount, month;
    if (texts.size() == 3) {
        kind = texts[0], amount = texts[1], month = texts[2];
    } else if (texts.size() == 2) {
        // An amount and its month, or else a kind (known or not) and its amount.
        const bool kindFirst = texts[0].empty() || KindOfCaption(texts[0]);
        if (!kindFirst && (MonthOf(texts[1]) || EndsWithMonth(texts[1])))
            amount = texts[0], month = texts[1];
        else
            kind = texts[0], amount = texts[1];
    } else if (KindOfCaption(texts[0])) {
        kind = texts[0];
    } else {
        amount = texts[0];
    }
    PastedPayment pasted;
    pasted.payment.amount = amount;
    if (!kind.empty()) {
        pasted.kindGiven = true;
        if (const std::optional<PaymentKind> k = KindOfCaption(kind))
            pasted.payment.kind = *k;
        else
            pasted.payment.kindText = kind;
    }
    if (!month.empty()) {
        pasted.monthGiven = true;
        if (const int m = MonthOf(month))
            pasted.payment.month = m;
        else
            pasted.payment.monthText = month;
    }
    return pasted;
}

text::Source SettlementYearCaption(SettlementField field)
{
    switch (field) {
    case SettlementField::Wage:
        return QH_TR("Settlement", "工资薪金（不含年终奖）");
    case SettlementField::Insurance:
        return QH_TR("Settlement", "专项扣除（五险一金）");
    case SettlementField::Withheld:
        return QH_TR("Settlement", "已预扣税额（工资和年终奖）");
    default:
        return SettlementFieldCaption(field);
    }
}

text::Source SettlementFieldCaption(SettlementField field)
{
    switch (field) {
    case SettlementField::Year:
        return QH_TR("Settlement", "年度");
    case SettlementField::Wage:
        return QH_TR("Settlement", "工资薪金");
    case SettlementField::Insurance:
        return QH_TR("Settlement", "专项扣除");
    case SettlementField::Special:
        return QH_TR("Settlement", "专项附加扣除");
    case SettlementField::Other:
        return QH_TR("Settlement", "其他扣除");
    case SettlementField::Pension:
        return QH_TR("Settlement", "个人养老金");
    case SettlementField::Illness:
        return QH_TR("Settlement", "大病医疗");
    case SettlementField::Donation:
        return QH_TR("Settlement", "公益慈善捐赠");
    case SettlementField::Withheld:
        return QH_TR("Settlement", "工资已预扣税额");
    case SettlementField::Bonus:
        return QH_TR("Settlement", "年终奖");
    case SettlementField::Payment:
        return QH_TR("Settlement", "劳务报酬、稿酬、特许权使用费");
    case SettlementField::Residence:
        return QH_TR("Settlement", "非居民个人");
    case SettlementField::Allowances:
        return QH_TR("Settlement", "外籍个人津补贴免税");
    }
    return {};
}

text::Text NonResidentSettlementRefusal()
{
    return text::Format(QH_TR("Settlement",
                              "非居民个人不办理年度汇算：工资、薪金按月，劳务报酬、稿酬、"
                              "特许权使用费按次由扣缴义务人代扣代缴（%1）"),
                        {text::Text(NonResidentSettlementSource)});
}

namespace {

// A non-resident's payment (主席令第9号 第六条): the payment less 20%, the
// author's at 70% of that, on the monthly table, withheld in full.
PaymentFigures NonResidentPayment(PaymentKind kind, Cents payment, int year)
{
    const NonResidentLawPeriod &law = NonResidentLawOf(year);
    PaymentFigures f;
    f.payment = payment;
    FineAmount income = FineShare(Fine(payment), 1 - law.expenseRate);
    if (kind == PaymentKind::Author)
        income = FineShare(income, law.authorShare);
    f.incomeAmount = std::max<Cents>(RoundFine(income), 0);
    const TaxBracket &row = FindRowOfCents(*law.monthly, f.incomeAmount);
    f.rate = row.rate;
    f.quickDeduction = LawCents(row.quickDeduction);
    if (f.incomeAmount > 0)
        f.tax = std::max<Cents>(RowTax(row, f.incomeAmount), 0);
    f.afterTax = payment - f.tax;
    return f;
}

} // namespace

PaymentFigures AdvanceWithholding(PaymentKind kind, Cents payment, int year, Residence residence)
{
    if (TaxedAsNonResident(residence, year))
        return NonResidentPayment(kind, payment, year);
    const PaymentLawPeriod &law = PaymentLawOf(year);
    PaymentFigures f;
    f.payment = payment;
    // The payment less its expenses, the author's at their share of it,
    // exact until the income amount is rounded half up to the cent.
    const FineAmount expense = PaymentExpense(
            Fine(payment), law, [](double yuan) { return Fine(LawCents(yuan)); }, FineShare);
    FineAmount income = Fine(payment) - expense;
    if (kind == PaymentKind::Author)
        income = FineShare(income, law.authorShare);
    const Cents amount = RoundFine(income);
    f.incomeAmount = std::max<Cents>(amount, 0);
    if (kind == PaymentKind::Labour) {
        const TaxBracket &row = FindRowOfCents(*law.labour, f.incomeAmount);
        f.rate = row.rate;
        f.quickDeduction = LawCents(row.quickDeduction);
        if (f.incomeAmount > 0)
            f.tax = std::max<Cents>(RowTax(row, f.incomeAmount), 0);
    } else {
        f.rate = law.flatRate;
        f.tax = ShareOfCents(f.incomeAmount, ShareOf(law.flatRate));
    }
    f.afterTax = payment - f.tax;
    return f;
}

PaymentResult CalculatePayment(PaymentKind kind, std::string_view amountText, int year,
                               std::string_view decimalSeparator, std::string_view groupSeparator,
                               Residence residence)
{
    PaymentResult r;
    r.kind = kind;
    const bool nonResident = TaxedAsNonResident(residence, year);
    r.residence = nonResident ? Residence::NonResident : Residence::Resident;
    const AmountEntry amount = ReadAmountEntry(amountText, {decimalSeparator, groupSeparator},
                                               AmountSign::Positive, messages::IncomeNotPositive);
    if (!amount.IsRead()) {
        r.message = amount.Given() ? amount.message : messages::InvalidAmount;
        return r;
    }
    r.figures = AdvanceWithholding(kind, amount.cents, year, r.residence);
    const PaymentFigures *f = &r.figures;
    const PaymentLawPeriod &law = PaymentLawOf(year);
    const std::string_view sep = decimalSeparator;
    r.computed = true;
    r.incomeAmount = FormatCents(f->incomeAmount, sep);
    r.rate = FormatRate(f->rate, sep);
    r.quickDeduction = FormatCents(f->quickDeduction, sep);
    r.tax = FormatCents(f->tax, sep);
    r.afterTax = FormatCents(f->afterTax, sep);
    WorkingText w{sep, {}};
    const std::string payment = w.Amount(f->payment), income = w.Amount(f->incomeAmount);
    // The payment is named by its kind: each kind's line its own pattern.
    const auto byKind = [kind](text::Source labour, text::Source author, text::Source royalty) {
        return kind == PaymentKind::Labour    ? labour
                : kind == PaymentKind::Author ? author
                                              : royalty;
    };
    if (nonResident) {
        const NonResidentLawPeriod &nr = NonResidentLawOf(year);
        const std::string share = w.Rate(1 - nr.expenseRate);
        if (kind == PaymentKind::Author)
            w.Line(QH_TR("Settlement",
                         "稿酬 %1 × %2 × %3 = 收入额 %4（非居民个人，每次收入额为应纳税所得额）"),
                   {payment, share, w.Rate(nr.authorShare), income});
        else
            w.Line(byKind(QH_TR("Settlement",
                                "劳务报酬 %1 × %2 = 收入额 "
                                "%3（非居民个人，每次收入额为应纳税所得额）"),
                          {},
                          QH_TR("Settlement",
                                "特许权使用费 %1 × %2 = 收入额 "
                                "%3（非居民个人，每次收入额为应纳税所得额）")),
                   {payment, share, income});
        w.Line(QH_TR("Settlement", "收入额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4"),
               {income, r.rate, w.Amount(f->quickDeduction), w.Amount(f->tax)});
        r.working = w.Text();
        return r;
    }
    const bool fixed = f->payment <= LawCents(law.fixedExpenseUpTo);
    const bool none = fixed && f->payment <= LawCents(law.fixedExpense);
    const std::string expense
            = fixed ? w.Amount(LawCents(law.fixedExpense)) : w.Rate(1 - law.expenseRate);
    if (kind == PaymentKind::Author) {
        const std::string share = w.Rate(law.authorShare);
        if (none)
            w.Line(QH_TR("Settlement", "稿酬 %1 − %2，再 × %3，不大于0 = 收入额 %4"),
                   {payment, expense, share, income});
        else if (fixed)
            w.Line(QH_TR("Settlement", "稿酬 %1 − %2，再 × %3 = 收入额 %4"),
                   {payment, expense, share, income});
        else
            w.Line(QH_TR("Settlement", "稿酬 %1 × %2 × %3 = 收入额 %4"),
                   {payment, expense, share, income});
    } else if (none) {
        w.Line(byKind(QH_TR("Settlement", "劳务报酬 %1 − %2，不大于0 = 收入额 %3"), {},
                      QH_TR("Settlement", "特许权使用费 %1 − %2，不大于0 = 收入额 %3")),
               {payment, expense, income});
    } else if (fixed) {
        w.Line(byKind(QH_TR("Settlement", "劳务报酬 %1 − %2 = 收入额 %3"), {},
                      QH_TR("Settlement", "特许权使用费 %1 − %2 = 收入额 %3")),
               {payment, expense, income});
    } else {
        w.Line(byKind(QH_TR("Settlement", "劳务报酬 %1 × %2 = 收入额 %3"), {},
                      QH_TR("Settlement", "特许权使用费 %1 × %2 = 收入额 %3")),
               {payment, expense, income});
    }
    if (kind == PaymentKind::Labour)
        w.Line(QH_TR("Settlement", "收入额 %1 × 预扣率 %2 − 速算扣除数 %3 = 预扣税额 %4"),
               {income, r.rate, w.Amount(f->quickDeduction), w.Amount(f->tax)});
    else
        w.Line(QH_TR("Settlement", "收入额 %1 × 预扣率 %2 = 预扣税额 %3"),
               {income, r.rate, w.Amount(f->tax)});
    r.working = w.Text();
    return r;
}

namespace {

// 10^15 yuan: the payments' sum stays below it, as one amount does.
constexpr Cents MaxPaymentsSum = 100'000'000'000'000'000;

struct Amounts {
    Cents wage = 0, insurance = 0, special = 0, other = 0, pension = 0, illness = 0, donation = 0,
          withheld = 0, bonus = 0, exempt = 0;
    Cents labour = 0, author = 0, royalty = 0, advance = 0; ///< the payments' sums
};

SettlementFigures Figures(const Amounts &a, int year, BonusTreatment treatment)
{
    const PaymentLawPeriod &payments = PaymentLawOf(year);
    const SettlementRules &law = SettlementLawOf(year);
    const bool combined = treatment == BonusTreatment::Combined;
    const Share incomeShare = ShareOf(1 - payments.expenseRate);
    SettlementFigures f;
    f.treatment = treatment;
    const Cents wages = a.wage + (combined ? a.bonus : 0);
    f.grossIncome = wages + a.labour + a.author + a.royalty;
    f.income = wages
            + SumOfShares({{a.labour, incomeShare},
                           {a.author, incomeShare * ShareOf(payments.authorShare)},
                           {a.royalty, incomeShare}});
    f.exempt = a.exempt;
    f.deduction = LawCents(YearDeduction(WageLawOn({year, 12, 31})));
    f.insurance = a.insurance;
    f.special = a.special;
    f.illness = std::clamp<Cents>(a.illness - LawCents(law.illnessFloor), 0,
                                  LawCents(law.illnessLimit));
    f.pension = std::min(a.pension, LawCents(PersonalPensionLimit(year)));
    f.other = a.other + f.pension;
    f.beforeDonation
            = f.income - (f.exempt + f.deduction + f.insurance + f.special + f.illness + f.other);
    f.donation = std::min(
            a.donation,
            std::max<Cents>(ShareOfCents(f.beforeDonation, ShareOf(law.donationShare)), 0));
    f.taxableIncome = f.beforeDonation - f.donation;
    f.taxed = f.taxableIncome > 0;
    if (f.taxed) {
        const TaxBracket &row = FindRowOfCents(AnnualSchedule, f.taxableIncome);
        f.rate = row.rate;
        f.quickDeduction = LawCents(row.quickDeduction);
    }
    f.tax = AnnualTableTax(f.taxableIncome);
    if (!combined && a.bonus > 0)
        f.bonusTax = SeparateBonusTax(a.bonus, year);
    f.totalTax = f.tax + f.bonusTax;
    f.withheld = a.withheld + a.advance;
    f.balance = f.totalTax - f.withheld;
    return f;
}

// In the pension's first years it was deducted in the pilot cities alone
// (财政部 税务总局公告2022年第34号), everywhere from 2024 (2024年第21号).
text::Text PensionPilotNotice(int year)
{
    return text::Format(
            QH_TR("Settlement",
                  "%1年度的个人养老金扣除仅适用于个人养老金先行城市（地区）的缴费（%2）"),
            {std::to_string(year), text::Text(PensionLawOf(year).source)});
}

SettlementWay Way(const SettlementFigures &f, const Amounts &a, int year, std::string_view sep)
{
    const PaymentLawPeriod &payments = PaymentLawOf(year);
    const SettlementRules &law = SettlementLawOf(year);
    const ExemptionPeriod &exemption = ExemptionOf(year);
    const double incomeShare = 1 - payments.expenseRate;
    const bool combined = f.treatment == BonusTreatment::Combined;
    SettlementWay w;
    w.figures = f;
    const Cents deductions = f.exempt + f.deduction + f.insurance + f.special + f.illness + f.other;
    w.grossIncome = FormatCents(f.grossIncome, sep);
    w.income = FormatCents(f.income, sep);
    w.deductions = FormatCents(deductions + f.donation, sep);
    w.taxableIncome = FormatCents(f.taxed ? f.taxableIncome : 0, sep);
    w.rate = FormatRate(f.rate, sep);
    w.quickDeduction = FormatCents(f.quickDeduction, sep);
    w.tax = FormatCents(f.tax, sep);
    w.bonusTax = FormatCents(f.bonusTax, sep);
    w.totalTax = FormatCents(f.totalTax, sep);
    w.withheld = FormatCents(f.withheld, sep);
    // The balance in cents decides the verdict.
    const Cents balance = f.balance;
    w.balance = FormatCents(balance, sep);
    // After the exemption's last period, a balance to pay is settled
    // whatever its size, and the working says why.
    std::optional<EndedPolicy> exemptionEnded;
    if (balance > 0 && !exemption.applies)
        exemptionEnded = EndedPolicyOf(YearRule::SettlementExemption, year);
    if (balance > 0) {
        const bool lowIncome
                = exemption.applies && f.grossIncome <= LawCents(exemption.limits.incomeUpTo);
        const bool small = exemption.applies && balance <= LawCents(exemption.limits.balanceUpTo);
        w.exempt = lowIncome || small;
        if (lowIncome)
            w.verdict = text::Format(
                    QH_TR("Settlement", "应补税 %1：综合所得收入不超过%2元，无需办理年度汇算"),
                    {w.balance, FormatGeneral(exemption.limits.incomeUpTo, sep)});
        else if (small)
            w.verdict = text::Format(
                    QH_TR("Settlement", "应补税 %1：应补税额不超过%2元，无需办理年度汇算"),
                    {w.balance, FormatGeneral(exemption.limits.balanceUpTo, sep)});
        else
            w.verdict = text::Format(QH_TR("Settlement", "应补税 %1，需办理年度汇算"), {w.balance});
    } else if (balance < 0) {
        w.verdict = text::Format(QH_TR("Settlement", "应退税 %1：办理年度汇算可申请退税"),
                                 {FormatCents(-balance, sep)});
    } else {
        w.exempt = true;
        w.verdict = QH_TR("Settlement", "已预缴税额与应纳税额一致，无需办理年度汇算");
    }

    WorkingText t{sep, {}};
    const std::string share = t.Rate(incomeShare), income = t.Amount(f.income);
    // The wages, with the bonus when it is taxed with them.
    text::Text wages = t.Amount(a.wage);
    if (combined && a.bonus > 0)
        wages = text::Format(QH_TR("Settlement", "%1 + 年终奖 %2"), {wages, t.Amount(a.bonus)});
    t.Line(QH_TR("Settlement",
                 "工资薪金 %1 + 劳务报酬 %2 × %3 + 稿酬 %4 × %5 × %6 + "
                 "特许权使用费 %7 × %8 = 收入额 %9"),
           {wages, t.Amount(a.labour), share, t.Amount(a.author), share,
            t.Rate(payments.authorShare), t.Amount(a.royalty), share, income});
    // The other deductions, with the personal pension they hold; in its
    // first years only in the pilot cities, which the working says.
    text::Text other = t.Amount(f.other);
    if (f.pension > 0 || a.pension > 0) {
        other = text::Format(QH_TR("Settlement", "%1（含个人养老金 %2）"),
                             {other, t.Amount(f.pension)});
        if (PensionLawOf(year).pilotCitiesOnly)
            t.Line(PensionPilotNotice(year));
    }
    const std::string beforeDonation = t.Amount(f.beforeDonation);
    if (f.exempt > 0)
        t.Line(QH_TR("Settlement",
                     "收入额 %1 − 免税收入 %2 − 减除费用 %3 − 专项扣除 %4 − "
                     "专项附加扣除 %5 − 大病医疗 %6 − 其他扣除 %7 = 捐赠前应纳税所得额 %8"),
               {income, t.Amount(f.exempt), t.Amount(f.deduction), t.Amount(f.insurance),
                t.Amount(f.special), t.Amount(f.illness), other, beforeDonation});
    else
        t.Line(QH_TR("Settlement",
                     "收入额 %1 − 减除费用 %2 − 专项扣除 %3 − 专项附加扣除 %4 − "
                     "大病医疗 %5 − 其他扣除 %6 = 捐赠前应纳税所得额 %7"),
               {income, t.Amount(f.deduction), t.Amount(f.insurance), t.Amount(f.special),
                t.Amount(f.illness), other, beforeDonation});
    if (a.illness > 0)
        t.Line(QH_TR("Settlement", "大病医疗支出 %1，超过 %2 的部分在 %3 以内扣除：%4"),
               {t.Amount(a.illness), t.Amount(LawCents(law.illnessFloor)),
                t.Amount(LawCents(law.illnessLimit)), t.Amount(f.illness)});
    if (a.donation > 0)
        t.Line(QH_TR("Settlement", "捐赠 %1，不超过捐赠前应纳税所得额的 %2，扣除 %3"),
               {t.Amount(a.donation), t.Rate(law.donationShare), t.Amount(f.donation)});
    const std::string taxable = t.Amount(f.taxableIncome);
    t.Line(QH_TR("Settlement", "应纳税所得额 %1"), {taxable});
    if (f.taxed)
        t.Line(QH_TR("Settlement", "应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4"),
               {taxable, w.rate, t.Amount(f.quickDeduction), t.Amount(f.tax)});
    else
        t.Line(QH_TR("Settlement", "应纳税所得额不大于0，应纳税额 %1"), {t.Amount(0)});
    if (!combined && a.bonus > 0)
        t.Line(QH_TR("Settlement", "应纳税额 %1 + 年终奖单独计税 %2 = 全年应纳税额 %3"),
               {t.Amount(f.tax), t.Amount(f.bonusTax), t.Amount(f.totalTax)});
    t.Line(QH_TR("Settlement",
                 "全年应纳税额 %1 − 已预缴税额 %2（工资 %3，劳务报酬、稿酬、"
                 "特许权使用费 %4） = 应补（退）税额 %5"),
           {t.Amount(f.totalTax), t.Amount(f.withheld), t.Amount(a.withheld), t.Amount(a.advance),
            t.Amount(balance)});
    if (exemptionEnded)
        t.Line(exemptionEnded->text);
    t.Line(w.verdict);
    w.working = t.Text();
    return w;
}

} // namespace

SettlementResult CalculateSettlement(const SettlementInput &input)
{
    SettlementResult r;
    r.year = input.year;
    const std::string_view sep = input.decimalSeparator;
    if (input.year < FirstSettlementYear)
        r.refusals.push_back({SettlementField::Year, -1,
                              text::Format(QH_TR("Settlement", "年度汇算自%1年度起办理"),
                                           {std::to_string(FirstSettlementYear)})});
    if (input.residence == Residence::NonResident)
        r.refusals.push_back({SettlementField::Residence, -1, NonResidentSettlementRefusal()});
    const bool allowancesTaken = input.taxFreeAllowances && input.year >= FirstSettlementYear;
    if (allowancesTaken && !AllowanceLawOf(input.year).choice)
        r.refusals.push_back({SettlementField::Allowances, -1, AllowancesRefusal(input.year)});

    Amounts a;
    struct FieldText {
        SettlementField field;
        const std::string &text;
        Cents &value;
        text::Source negative;
    };
    const FieldText fields[] = {
            {SettlementField::Wage, input.wage, a.wage, messages::WageNegative},
            {SettlementField::Insurance, input.insurance, a.insurance,
             NegativeMessage(YearField::Insurance)},
            {SettlementField::Special, input.special, a.special, messages::DeductionNegative},
            {SettlementField::Other, input.other, a.other, messages::DeductionNegative},
            {SettlementField::Pension, input.pension, a.pension, messages::DeductionNegative},
            {SettlementField::Illness, input.illness, a.illness, messages::DeductionNegative},
            {SettlementField::Donation, input.donation, a.donation, messages::DeductionNegative},
            {SettlementField::Withheld, input.withheld, a.withheld, messages::WithheldNegative},
            {SettlementField::Bonus, input.bonus, a.bonus, messages::IncomeNotPositive},
    };
    const AmountTexts texts{sep, input.groupSeparator};
    for (const FieldText &field : fields) {
        const AmountEntry amount
                = ReadAmountEntry(field.text, texts,
                                  field.field == SettlementField::Bonus ? AmountSign::Positive
                                                                        : AmountSign::NotNegative,
                                  field.negative);
        if (!amount.Given())
            continue;
        if (amount.state == AmountEntry::Refused)
            r.refusals.push_back({field.field, -1, amount.message});
        else if (field.field == SettlementField::Special && amount.cents > 0 && allowancesTaken
                 && AllowanceLawOf(input.year).choice)
            r.refusals.push_back({field.field, -1, AllowancesExcludeSpecial});
        else
            field.value = amount.cents;
    }
    if (allowancesTaken && AllowanceLawOf(input.year).choice) {
        // The allowances are part of the wages: never more than them.
        const AmountEntry amount = ReadAmountEntry(input.allowances, texts, AmountSign::NotNegative,
                                                   messages::DeductionNegative);
        if (!amount.Given())
            a.exempt = 0;
        else if (amount.state == AmountEntry::Refused)
            r.refusals.push_back({SettlementField::Allowances, -1, amount.message});
        else if (amount.cents > a.wage)
            r.refusals.push_back({SettlementField::Allowances, -1,
                                  QH_TR("Settlement", "免税津补贴合计不能大于工资薪金")});
        else
            a.exempt = amount.cents;
    }

    // The payments' sum is bounded as one amount is, so that no figure passes
    // what a count of cents holds.
    Cents payments = 0;
    for (std::size_t k = 0; k < input.payments.size(); ++k) {
        const SettlementPayment &payment = input.payments[k];
        if (!payment.kindText.empty() || !payment.monthText.empty()) {
            PaymentResult &p = r.payments.emplace_back();
            p.kind = payment.kind;
            p.message = payment.kindText.empty() ? PaymentMonthRefusal(payment.monthText)
                                                 : PaymentKindRefusal(payment.kindText);
            r.refusals.push_back({SettlementField::Payment, static_cast<int>(k), p.message});
            continue;
        }
        if (TrimText(payment.amount).empty()) {
            r.payments.emplace_back().kind = payment.kind;
            continue;
        }
        // Under the year's residence: a non-resident's list shows each
        // payment's tax, though the year is not settled.
        PaymentResult p = CalculatePayment(payment.kind, payment.amount,
                                           std::max(input.year, FirstSettlementYear), sep,
                                           input.groupSeparator, input.residence);
        if (p.computed && !(payments + p.figures.payment < MaxPaymentsSum)) {
            p = PaymentResult{};
            p.kind = payment.kind;
            p.message = messages::SumTooLarge;
        }
        if (!p.computed) {
            r.refusals.push_back({SettlementField::Payment, static_cast<int>(k), p.message});
        } else {
            Cents &sum = payment.kind == PaymentKind::Labour ? a.labour
                    : payment.kind == PaymentKind::Author    ? a.author
                                                             : a.royalty;
            sum += p.figures.payment;
            payments += p.figures.payment;
            a.advance += p.figures.tax;
        }
        r.payments.push_back(std::move(p));
    }
    if (!r.refusals.empty()) {
        r.message = r.refusals.front().message;
        return r;
    }

    const BonusTreatment used = BonusTreatmentAllowed(input.year, input.bonusTreatment)
            ? input.bonusTreatment
            : DefaultBonusTreatment(input.year);
    const SettlementFigures figures = Figures(a, input.year, used);
    r.computed = true;
    r.bonusGiven = a.bonus > 0;
    if (std::optional<EndedPolicy> ended = EndedPolicyOf(YearRule::SettlementExemption, input.year))
        r.notices.emplace_back(ended->text);
    if (a.pension > 0 && PensionLawOf(input.year).pilotCitiesOnly)
        r.notices.push_back(PensionPilotNotice(input.year));
    r.used = Way(figures, a, input.year, sep);
    const bool both = BonusTreatmentAllowed(input.year, BonusTreatment::Separate)
            && BonusTreatmentAllowed(input.year, BonusTreatment::Combined);
    if (a.bonus > 0 && both) {
        const BonusTreatment other = used == BonusTreatment::Separate ? BonusTreatment::Combined
                                                                      : BonusTreatment::Separate;
        SettlementWay otherWay = Way(Figures(a, input.year, other), a, input.year, sep);
        const bool separateUsed = used == BonusTreatment::Separate;
        r.separate = separateUsed ? r.used : otherWay;
        r.combined = separateUsed ? std::move(otherWay) : r.used;
        const Cents separate = r.separate->figures.balance;
        const Cents combined = r.combined->figures.balance;
        r.better = combined < separate ? BonusComparison::Combined
                : separate < combined  ? BonusComparison::Separate
                                       : BonusComparison::Equal;
    }
    return r;
}

} // namespace qinghe
