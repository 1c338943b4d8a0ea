#include "cli/CaseOutput.h"

#include "cli/Fields.h"
#include "cli/Speech.h"

#include <utility>
#include <vector>

namespace qinghe::cli {

namespace {

// A field of a result: its caption, its key and its text.
Field Text(text::Text caption, std::string key, std::string value)
{
    return {std::move(caption), std::move(key), Json::String(std::move(value)), std::nullopt, {}};
}

// A field the JSON holds and the table does not show.
Field Hidden(std::string key, Json value)
{
    return {text::Text(), std::move(key), std::move(value), std::nullopt, {}};
}

// A field the JSON holds as it is and the table shows as `shown`.
Field Shown(text::Text caption, std::string key, Json value, std::string shown)
{
    return {std::move(caption), std::move(key), std::move(value), std::move(shown), {}};
}

// A message of the core a person reads on a line of its own, in the
// language chosen, without the panels' request to type again.
template <typename Message> std::string MessageLine(const Message &message)
{
    return Chinese(message).empty() ? std::string() : cli::Told(message) + "\n";
}

// The amounts as read back and the results of a case.
std::pair<Fields, Fields> CaseFields(const Calculation &calc)
{
    const IncomeType &type = *calc.type;
    Fields inputs;
    for (std::size_t k = 0; k < type.amounts.size(); ++k)
        inputs.push_back(Text(text::Text(type.amounts[k].caption),
                              std::string(type.amounts[k].control), calc.amounts[k]));
    Fields results;
    for (std::size_t k = 0; k < type.results.size(); ++k)
        results.push_back(Text(text::Text(type.results[k].caption),
                               std::string(type.results[k].control), calc.results[k]));
    return {std::move(inputs), std::move(results)};
}

std::string_view TreatmentName(BonusTreatment treatment)
{
    return treatment == BonusTreatment::Separate ? "separate" : "combined";
}

Json ComparisonName(const std::optional<BonusComparison> &better)
{
    if (!better)
        return {};
    switch (*better) {
    case BonusComparison::Separate:
        return Json::String("separate");
    case BonusComparison::Combined:
        return Json::String("combined");
    case BonusComparison::Equal:
        return Json::String("equal");
    }
    return {};
}

// A treatment's caption, marked when it is the better one.
text::Text Marked(const text::Text &caption, const std::optional<BonusComparison> &better,
                  BonusComparison treatment)
{
    return better == treatment ? text::Format(QH_TR("Cli", "%1（较优）"), {caption}) : caption;
}

// Said under both treatments when they cost the same.
constexpr text::Source EqualTreatments = QH_TR("Cli", "两种方式税额相同");

std::string_view ResidenceName(Residence residence)
{
    return residence == Residence::Resident ? "resident" : "non-resident";
}

std::string_view KindName(PaymentKind kind)
{
    switch (kind) {
    case PaymentKind::Labour:
        return "labour";
    case PaymentKind::Author:
        return "author";
    case PaymentKind::Royalty:
        return "royalty";
    }
    return {};
}

// A payment's withholding; the after-tax amount in the table only when `afterTax` says so.
Fields PaymentFields(const PaymentResult &payment, bool afterTax)
{
    // A non-resident's tax is withheld in full, not in advance.
    const bool nonResident = payment.residence == Residence::NonResident;
    return {Text(nonResident ? QH_TR("Cli", "应纳税所得额") : QH_TR("Cli", "收入额"),
                 "income_amount", payment.incomeAmount),
            Text(nonResident ? QH_TR("Cli", "税率") : QH_TR("Cli", "预扣率"), "rate", payment.rate),
            Text(QH_TR("Cli", "速算扣除数"), "quick_deduction", payment.quickDeduction),
            Text(nonResident ? QH_TR("Cli", "应纳税额") : QH_TR("Cli", "预扣税额"), "tax",
                 payment.tax),
            Text(afterTax ? text::Text(QH_TR("Cli", "税后收入")) : text::Text(), "after_tax",
                 payment.afterTax)};
}

// A month of a year: its row of the table and its object of the JSON.
Fields MonthFields(const TaxYearResult &result, const YearMonthResult &month)
{
    const bool cumulative = result.cumulative;
    const YearBonusResult &b = result.bonus;
    // The month that withholds a bonus taxed with the income says so.
    const text::Text name = text::Format(QH_TR("Cli", "%1月"), {std::to_string(month.month)});
    const text::Text monthName = b.inMonth && month.month == b.month
            ? text::Format(QH_TR("Cli", "%1（含年终奖）"), {name})
            : name;
    const bool shown = month.computed && !month.withheld.empty();
    const auto figure = [shown](text::Text caption, std::string key, const std::string &text) {
        return Shown(std::move(caption), std::move(key), Json::String(text), shown ? text : "-");
    };
    return {Shown(QH_TR("Cli", "月份"), "month", Json::Number(month.month), cli::Shown(monthName)),
            Hidden("employed", Json::Bool(month.figures.employed)),
            Hidden("carried", Json::Bool(month.carried)),
            figure(cumulative ? QH_TR("Cli", "累计应纳税所得额") : QH_TR("Cli", "应纳税所得额"),
                   "taxable_income", month.taxableIncome),
            figure(QH_TR("Cli", "税率"), "rate", month.rate),
            figure(QH_TR("Cli", "速算扣除数"), "quick_deduction", month.quickDeduction),
            figure(cumulative ? QH_TR("Cli", "本月应预扣") : QH_TR("Cli", "应纳税额"), "withheld",
                   month.withheld),
            figure(QH_TR("Cli", "税后工资"), "after_tax", month.afterTax),
            Hidden("exempt_income",
                   Json::String(shown ? FormatCents(month.figures.exempt) : std::string())),
            Hidden("bonus",
                   Json::String(shown && month.figures.bonus > 0 ? FormatCents(month.figures.bonus)
                                                                 : std::string()))};
}

// The bonus month as the year's texts name it: "3月".
text::Text BonusMonth(const YearBonusResult &bonus)
{
    return text::Format(QH_TR("Cli", "%1月"), {std::to_string(bonus.month)});
}

// A bonus's tax the way it is taxed, and both ways' taxes of the year.
Fields BonusTaxes(const TaxYearResult &result)
{
    const YearBonusResult &bonus = result.bonus;
    const text::Text own = bonus.treatment == BonusTreatment::Separate
            ? text::Text(QH_TR("Cli", "年终奖应纳税额（单独计税）"))
            : text::Format(QH_TR("Cli", "年终奖应纳税额（并入综合所得，含在%1预扣中）"),
                           {BonusMonth(bonus)});
    Fields fields{Text(own, "", bonus.taxText)};
    if (bonus.yearTaxSeparate && bonus.yearTaxCombined) {
        fields.push_back(Text(Marked(QH_TR("Cli", "单独计税时全年应纳税额"), bonus.better,
                                     BonusComparison::Separate),
                              "", bonus.yearTaxSeparateText));
        fields.push_back(Text(Marked(QH_TR("Cli", "并入综合所得时全年应纳税额"), bonus.better,
                                     BonusComparison::Combined),
                              "", bonus.yearTaxCombinedText));
    }
    return fields;
}

// The bonus of a year as the JSON holds it.
Json BonusJson(const TaxYearResult &result)
{
    const YearBonusResult &bonus = result.bonus;
    if (!bonus.present)
        return {};
    Fields fields{Hidden("method", Json::String(std::string(TreatmentName(bonus.treatment)))),
                  Hidden("month", Json::Number(bonus.month)),
                  Hidden("in_month", Json::Bool(bonus.inMonth)),
                  Text({}, "amount", FormatCents(bonus.amount)),
                  Text({}, "taxable_income", bonus.taxableText),
                  Text({}, "rate", bonus.rateText),
                  Text({}, "quick_deduction", bonus.quickDeductionText),
                  Text({}, "tax", bonus.taxText),
                  Text({}, "after_tax", bonus.afterTaxText)};
    if (YearFieldUsed(result.year, YearField::Special)) {
        const auto optional = [](const std::optional<Cents> &value, const std::string &text) {
            return value ? Json::String(text) : Json();
        };
        fields.push_back(
                Hidden("tax_separate", optional(bonus.taxSeparate, bonus.taxSeparateText)));
        fields.push_back(
                Hidden("tax_combined", optional(bonus.taxCombined, bonus.taxCombinedText)));
        fields.push_back(Hidden("year_tax_separate",
                                optional(bonus.yearTaxSeparate, bonus.yearTaxSeparateText)));
        fields.push_back(Hidden("year_tax_combined",
                                optional(bonus.yearTaxCombined, bonus.yearTaxCombinedText)));
        fields.push_back(Hidden("better", ComparisonName(bonus.better)));
    }
    fields.push_back(Text({}, "blind_zone", bonus.blindZoneText.Chinese()));
    return ObjectOf(fields);
}

// The totals carried into a year as the JSON holds them.
Json CarriedJson(const TaxYearResult &result)
{
    if (result.carriedThrough == 0)
        return {};
    const CumulativeTotals &c = result.carried;
    return ObjectOf({Hidden("through", Json::Number(result.carriedThrough)),
                     Text({}, "income", FormatCents(c.income)),
                     Text({}, "deduction", FormatCents(c.deduction)),
                     Text({}, "insurance", FormatCents(c.insurance)),
                     Text({}, "special", FormatCents(c.special)),
                     Text({}, "other", FormatCents(c.other)),
                     Text({}, "withheld", FormatCents(c.withheld)),
                     Text({}, "exempt", FormatCents(c.exempt))});
}

// The year's totals.
Fields YearTotals(const TaxYearResult &result)
{
    return {Text({}, "total_income", result.totalIncomeText),
            Text({}, "total_withheld", result.totalWithheldText),
            Text(QH_TR("Cli", "全年税后收入"), "total_after_tax", result.yearAfterTaxText),
            Text(QH_TR("Cli", "纳税总额"), "total_tax", result.totalTaxText),
            Text(result.taxFreeAllowances ? text::Text(QH_TR("Cli", "免税津补贴合计"))
                                          : text::Text(),
                 "total_allowances",
                 result.complete ? FormatCents(result.totalAllowances) : std::string())};
}

// The settlement's figures, the way it is settled.
Fields SettlementFields(const SettlementResult &result)
{
    const SettlementWay &w = result.used;
    const bool bonusSeparate = result.bonusGiven && w.figures.treatment == BonusTreatment::Separate;
    // The tax-free income, in the table after the income it is part of.
    Field exempt = Text(w.figures.exempt > 0 ? text::Text(QH_TR("Cli", "免税收入")) : text::Text(),
                        "exempt_income", FormatCents(w.figures.exempt));
    exempt.tableAfter = "income";
    return {Text(QH_TR("Cli", "综合所得收入"), "gross_income", w.grossIncome),
            Text(QH_TR("Cli", "收入额"), "income", w.income),
            Text(QH_TR("Cli", "扣除合计"), "deductions", w.deductions),
            Text(QH_TR("Cli", "应纳税所得额"), "taxable_income", w.taxableIncome),
            Text(QH_TR("Cli", "税率"), "rate", w.rate),
            Text(QH_TR("Cli", "速算扣除数"), "quick_deduction", w.quickDeduction),
            Text(QH_TR("Cli", "应纳税额"), "tax", w.tax),
            Text(bonusSeparate ? text::Text(QH_TR("Cli", "年终奖单独计税")) : text::Text(),
                 "bonus_tax", w.bonusTax),
            Text(QH_TR("Cli", "全年应纳税额"), "total_tax", w.totalTax),
            Text(QH_TR("Cli", "已预缴税额"), "withheld", w.withheld),
            Text(QH_TR("Cli", "应补（退）税额"), "balance", w.balance),
            Hidden("exempt", Json::Bool(w.exempt)),
            Hidden("verdict", Json::String(Chinese(w.verdict))),
            exempt,
            Hidden("notices", Json::Strings(Chinese(result.notices)))};
}

// A payment at the settlement: its row of the table and its object of the JSON.
Fields SettledPayment(const PaymentResult &p)
{
    Fields fields{Shown(QH_TR("Cli", "项目"), "kind", Json::String(std::string(KindName(p.kind))),
                        cli::Shown(PaymentKindCaption(p.kind))),
                  Text(QH_TR("Cli", "金额"), "amount", FormatCents(p.figures.payment))};
    for (Field &field : PaymentFields(p, false))
        fields.push_back(std::move(field));
    return fields;
}

// The days of each trip.
std::vector<Fields> TripFields(const ResidenceResult &result, const std::vector<Trip> &trips)
{
    std::vector<Fields> rows;
    for (std::size_t k = 0; k < trips.size() && k < result.tripDays.size(); ++k)
        rows.push_back({Shown(QH_TR("Cli", "行程"), "", {}, std::to_string(k + 1)),
                        Text(QH_TR("Cli", "入境"), "entry", IsoDate(trips[k].entry)),
                        Text(QH_TR("Cli", "离境"), "exit", IsoDate(trips[k].exit)),
                        Shown(QH_TR("Cli", "计入天数"), "days", Json::Number(result.tripDays[k]),
                              std::to_string(result.tripDays[k]))});
    return rows;
}

std::string Line(const Json &json)
{
    return json.Written() + "\n";
}

} // namespace

std::string CaseTable(const Calculation &calc)
{
    auto [inputs, results] = CaseFields(calc);
    for (Field &field : results)
        inputs.push_back(std::move(field));
    return CaptionTable(inputs) + MessageLine(calc.message);
}

std::string CaseJson(const Calculation &calc)
{
    const auto [inputs, results] = CaseFields(calc);
    return Line(ObjectOf({Hidden("type", Json::String(std::string(calc.type->command))),
                          Hidden("inputs", ObjectOf(inputs)), Hidden("results", ObjectOf(results)),
                          Hidden("message", Json::String(Chinese(calc.message)))}));
}

std::string JsonString(std::string_view text)
{
    return Json::String(std::string(text)).Written();
}

std::string JsonStrings(const std::vector<std::string> &texts)
{
    return Json::Strings(texts).Written();
}

std::string YearTable(const TaxYearResult &result)
{
    std::vector<Fields> months;
    for (const YearMonthResult &month : result.months)
        months.push_back(MonthFields(result, month));
    std::vector<std::vector<std::string>> rows{{}};
    if (!months.empty()) {
        for (const Field &field : months.front()) {
            if (!field.caption.Empty())
                rows.front().push_back(cli::Shown(field.caption));
        }
    }
    if (result.carriedThrough > 0) {
        // The totals carried, a row of their own in the totals.
        rows.push_back({cli::Shown(text::Format(QH_TR("Cli", "上月累计（1至%1月）"),
                                                {std::to_string(result.carriedThrough)})),
                        "", "", "", FormatCents(result.carried.withheld),
                        FormatCents(result.carriedAfterTax)});
    }
    for (const Fields &month : months)
        rows.push_back(GridRow(month));
    const YearBonusResult &b = result.bonus;
    if (b.present) {
        const bool separate = b.computed && b.treatment == BonusTreatment::Separate;
        const auto shown = [&](const std::string &text) {
            return b.computed ? (separate ? text : std::string()) : std::string("-");
        };
        // Taxed with the income its tax and after-tax amount are inside its month's.
        rows.push_back({cli::Shown(b.inMonth ? text::Format(QH_TR("Cli", "年终奖（含在%1）"),
                                                            {BonusMonth(b)})
                                             : text::Text(QH_TR("Cli", "年终奖"))),
                        shown(b.taxableText), shown(b.rateText), shown(b.quickDeductionText),
                        b.computed ? b.taxText : "-", b.computed ? b.afterTaxText : "-"});
    }
    rows.push_back({cli::Shown(text::Text(QH_TR("Cli", "合计"))), "", "", "", result.totalTaxText,
                    result.yearAfterTaxText});
    std::string text = Columns(rows);
    if (b.present) {
        text += CaptionTable(BonusTaxes(result));
        if (b.better == BonusComparison::Equal)
            text += cli::Shown(text::Text(EqualTreatments)) + "\n";
    }
    // The totals, each caption with its figure after two blanks.
    for (const Field &field : YearTotals(result)) {
        if (!field.caption.Empty())
            text += cli::Shown(field.caption) + "  " + field.Shown() + "\n";
    }
    if (result.residence == Residence::NonResident)
        text += cli::Shown(
                        text::Format(QH_TR("Cli",
                                           "非居民个人：工资按月计税，数月奖金按%1个月分摊，"
                                           "不办理年度汇算"),
                                     {std::to_string(NonResidentLawOf(result.year).bonusMonths)}))
                + "\n";
    for (const auto &notice : result.notices)
        text += MessageLine(notice);
    return text + MessageLine(result.message);
}

std::string YearJson(const TaxYearResult &result)
{
    std::vector<Json> months;
    for (const YearMonthResult &month : result.months)
        months.push_back(ObjectOf(MonthFields(result, month)));
    Fields fields{Hidden("year", Json::Number(result.year)),
                  Hidden("residence", Json::String(std::string(ResidenceName(result.residence)))),
                  Hidden("cumulative", Json::Bool(result.cumulative)),
                  Hidden("tax_free_allowances", Json::Bool(result.taxFreeAllowances)),
                  Hidden("carried", CarriedJson(result)),
                  Hidden("months", Json::Array(std::move(months))),
                  Hidden("bonus", BonusJson(result))};
    for (Field &field : YearTotals(result))
        fields.push_back(std::move(field));
    fields.push_back(Hidden("notices", Json::Strings(Chinese(result.notices))));
    fields.push_back(Hidden("message", Json::String(Chinese(result.message))));
    return Line(ObjectOf(fields));
}

std::string YearRefusals(const TaxYearResult &result)
{
    std::string text;
    for (const YearRefusal &refusal : result.refusals) {
        const text::Text caption = text::Text(YearFieldCaption(refusal.field));
        text += cli::Shown(Labelled(refusal.month > 0
                                            ? text::Format(QH_TR("Cli", "%1月 %2"),
                                                           {std::to_string(refusal.month), caption})
                                            : caption,
                                    cli::Told(refusal.message)))
                + "\n";
    }
    return text;
}

std::string PaymentTable(const PaymentResult &payment)
{
    return CaptionTable(PaymentFields(payment, true));
}

std::string PaymentJson(std::string_view command, const PaymentResult &payment)
{
    Fields fields{Hidden("type", Json::String(std::string(command)))};
    for (Field &field : PaymentFields(payment, true))
        fields.push_back(std::move(field));
    fields.push_back(
            Hidden("residence", Json::String(std::string(ResidenceName(payment.residence)))));
    return Line(ObjectOf(fields));
}

std::string SettlementTable(const SettlementResult &result)
{
    std::string text;
    std::vector<Fields> payments;
    for (const PaymentResult &p : result.payments) {
        if (p.computed)
            payments.push_back(SettledPayment(p));
    }
    if (!payments.empty())
        text += GridTable(payments) + "\n";
    text += CaptionTable(SettlementFields(result));
    text += MessageLine(result.used.verdict);
    // The policies of the year that ended with no later document.
    for (const auto &notice : result.notices)
        text += MessageLine(notice);
    if (result.separate && result.combined) {
        text += CaptionTable({Text(Marked(QH_TR("Cli", "年终奖单独计税"), result.better,
                                          BonusComparison::Separate),
                                   "", result.separate->balance),
                              Text(Marked(QH_TR("Cli", "年终奖并入综合所得"), result.better,
                                          BonusComparison::Combined),
                                   "", result.combined->balance)});
        if (result.better == BonusComparison::Equal)
            text += cli::Shown(text::Text(EqualTreatments)) + "\n";
    }
    return text;
}

std::string SettlementJson(const SettlementResult &result)
{
    std::vector<Json> payments;
    for (const PaymentResult &p : result.payments) {
        if (p.computed)
            payments.push_back(ObjectOf(SettledPayment(p)));
    }
    Fields fields{Hidden("year", Json::Number(result.year)),
                  Hidden("payments", Json::Array(std::move(payments)))};
    for (Field &field : SettlementFields(result))
        fields.push_back(std::move(field));
    Json bonus;
    if (result.bonusGiven) {
        const auto balance = [](const std::optional<SettlementWay> &way) {
            return way ? Json::String(way->balance) : Json();
        };
        bonus = ObjectOf(
                {Hidden("method",
                        Json::String(std::string(TreatmentName(result.used.figures.treatment)))),
                 Hidden("balance_separate", balance(result.separate)),
                 Hidden("balance_combined", balance(result.combined)),
                 Hidden("better", ComparisonName(result.better))});
    }
    fields.push_back(Hidden("bonus", bonus));
    return Line(ObjectOf(fields));
}

std::string ResidenceTable(const ResidenceResult &result, const std::vector<Trip> &trips)
{
    return GridTable(TripFields(result, trips))
            + CaptionTable(
                    {Shown(QH_TR("Cli", "居住天数"), "days", Json::Number(result.days),
                           std::to_string(result.days)),
                     Shown(QH_TR("Cli", "判定"), "verdict", Json::String(Chinese(result.verdict)),
                           cli::Shown(result.verdict))})
            + MessageLine(result.rule);
}

std::string ResidenceJson(const ResidenceResult &result, const std::vector<Trip> &trips)
{
    std::vector<Json> rows;
    for (const Fields &trip : TripFields(result, trips))
        rows.push_back(ObjectOf(trip));
    return Line(ObjectOf(
            {Hidden("year", Json::Number(result.year)),
             Hidden("trips", Json::Array(std::move(rows))),
             Hidden("days", Json::Number(result.days)),
             Hidden("resident_days", Json::Number(ResidenceLaw.residentDays)),
             Hidden("residence", Json::String(std::string(ResidenceName(result.residence)))),
             Hidden("verdict", Json::String(Chinese(result.verdict))),
             Hidden("rule", Json::String(Chinese(result.rule)))}));
}

std::string SettlementRefusals(const SettlementInput &input, const SettlementResult &result)
{
    std::string text;
    for (const SettlementRefusal &refusal : result.refusals) {
        const std::string message = cli::Told(refusal.message);
        text::Text caption;
        if (refusal.field == SettlementField::Payment && refusal.index >= 0
            && static_cast<std::size_t>(refusal.index) < input.payments.size()) {
            const PaymentKind kind = input.payments[static_cast<std::size_t>(refusal.index)].kind;
            int place = 0;
            for (int k = 0; k <= refusal.index; ++k)
                place += input.payments[static_cast<std::size_t>(k)].kind == kind;
            caption = text::Format(QH_TR("Cli", "%1 第%2笔"),
                                   {text::Text(PaymentKindCaption(kind)), std::to_string(place)});
        } else if (refusal.field == SettlementField::Residence) {
            // The message names the non-resident itself.
            text += message + "\n";
            continue;
        } else {
            caption = text::Text(SettlementFieldCaption(refusal.field));
        }
        text += cli::Shown(Labelled(caption, message)) + "\n";
    }
    return text;
}

} // namespace qinghe::cli
