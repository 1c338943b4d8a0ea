/*
 * Turns a calculated tax year into a report of texts: a title, the choices that apply, and
 * sections made of lines, tables and workings. One entry point reports the whole year, the other
 * the settlement alone, and both get the settlement's sections from the same helper, so the two
 * cannot differ there. The monthly and bonus figures arrive already calculated in the result,
 * while the settlement is worked out here from the year and its fields. Each section builder
 * returns a section of its own, and the order they are pushed in is the order of the report. Lines
 * go through one helper that drops empty values, so builders pass on figures that may be missing
 * without testing them first.
 */
#include "core/taxyear/YearReport.h"

#include "core/taxyear/Settlement.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace qinghe {

namespace {

// The month is clamped before it is written, so a number out of range still gives a real month: 0
// reads "1月" and 13 reads "12月".
text::Text MonthText(int month)
{
    return text::Format(QH_TR("YearReport", "%1月"),
                        {std::to_string(std::clamp(month, 1, YearMonths))});
}

text::Source YesOrNo(bool yes)
{
    return yes ? QH_TR("YearReport", "是") : QH_TR("YearReport", "否");
}

/// Adds a line unless its figure is empty.
void Add(std::vector<ReportLine> &lines, text::Text caption, text::Text value)
{
    // This is what lets a figure that was not calculated, or a message that is empty, leave no
    // trace: its caption goes with it.
    if (!value.Empty())
        lines.push_back({std::move(caption), std::move(value)});
}

/// A figure of one of the bonus's two treatments, marked as the window marks
/// it: the cheaper one "（较优）", and when both cost the same, the second.
text::Text Marked(const std::string &figure, const std::optional<BonusComparison> &better,
                  BonusComparison treatment)
{
    // Tested before any mark is put on, because a mark around an empty figure would no longer be
    // empty and Add would print it.
    if (figure.empty())
        return figure;
    // `better` may hold nothing when the two ways were not compared; it then equals neither
    // treatment, and the figure falls through to the plain return.
    if (better == treatment)
        return text::Format(QH_TR("YearReport", "%1（较优）"), {figure});
    // On a tie only the combined figure carries the words, so they appear once for the pair and
    // the separate figure stays plain.
    if (better == BonusComparison::Equal && treatment == BonusComparison::Combined)
        return text::Format(QH_TR("YearReport", "%1（两种方式税额相同）"), {figure});
    return figure;
}

/// The totals carried from before (上月累计), which the year's totals count as
/// a row of their own before January: each total the year asks for, as
/// taken, or as typed where it was refused, and why.
ReportSection CarriedSection(const TaxYearInput &input, const TaxYearResult &result)
{
    ReportSection section;
    // The range is named from the month chosen in the input: 3 gives "上月累计（1至3月）".
    section.heading = text::Format(QH_TR("YearReport", "上月累计（1至%1月）"),
                                   {std::to_string(input.carriedThrough)});
    // Finds the first refusal of a carried total, or null. Month 0 marks a refusal that belongs to
    // no month, so the test keeps refusals of the table's cells out. The pointer leads into
    // `result.refusals` and is good only while `result` lives.
    const auto refusal = [&result](YearField field) -> const YearRefusal * {
        for (const YearRefusal &r : result.refusals) {
            if (r.month == 0 && r.field == field)
                return &r;
        }
        return nullptr;
    };
    for (int k = 0; k < CarriedFields; ++k) {
        const YearField field = CarriedField(k);
        // A text may be typed for a total this year does not ask for, as the typed texts are kept;
        // such a total gets no line.
        if (!CarriedFieldAsked(input.year, input.residence, input.taxFreeAllowances, field))
            continue;
        const std::string &typed = input.carried[static_cast<std::size_t>(k)];
        // A total counts as taken only when the result itself ran from carried totals and this
        // field was not refused. With month 3 chosen and only the income refused, the income shows
        // as typed and the others as formatted amounts.
        const bool taken = result.carriedThrough > 0 && !refusal(field);
        Add(section.lines, YearFieldCaption(field),
            taken ? FormatCents(CarriedTotal(result.carried, field), input.decimalSeparator)
                  : typed);
    }
    // A second pass, so that the reasons follow all the totals instead of being mixed in among
    // them.
    for (int k = 0; k < CarriedFields; ++k) {
        if (const YearRefusal *r = refusal(CarriedField(k)))
            Add(section.lines, QH_TR("YearReport", "提示"), r->message);
    }
    return section;
}

// Reshapes the texts of the year table into a report table: the first row becomes the captions,
// the rest the rows, and the year's sums follow as lines.
ReportSection YearTableSection(const TaxYearInput &input, const TaxYearResult &result)
{
    ReportSection section;
    section.heading = QH_TR("YearReport", "全年工资表");
    std::vector<TextRow> texts = YearTableTexts(input, result);
    ReportTable &table = section.table;
    // The captions are moved out, which leaves the first row spent; the rows below are therefore
    // taken from the second on.
    table.captions = std::move(texts.front());
    // Kinds go by position, not by name, because the special and other columns are missing in some
    // years. With all ten columns shown there are eleven captions: the first is words, the last
    // the message, and the nine between are amounts.
    for (std::size_t c = 0; c < table.captions.size(); ++c)
        table.columns.push_back(c == 0                                   ? ReportColumn::Words
                                        : c + 1 == table.captions.size() ? ReportColumn::Message
                                                                         : ReportColumn::Amount);
    table.rows.assign(std::make_move_iterator(texts.begin() + 1),
                      std::make_move_iterator(texts.end()));
    // The last row of these texts is the year's totals, after the twelve months and the bonus.
    table.totals = true;
    Add(section.lines, QH_TR("YearReport", "工资预扣税额"), result.totalWithheldText);
    Add(section.lines, QH_TR("YearReport", "全年应纳税额"), result.totalTaxText);
    Add(section.lines, QH_TR("YearReport", "全年税后收入"), result.yearAfterTaxText);
    Add(section.lines, QH_TR("YearReport", "提示"), result.message);
    return section;
}

// Shows the bonus with its way of taxing, its tax, the comparison of the two ways where there is
// one, and why it was refused if it was.
ReportSection BonusSection(const TaxYearInput &input, const TaxYearResult &result)
{
    const YearBonusResult &bonus = result.bonus;
    const std::string_view sep = input.decimalSeparator;
    const YearLaw law = LawOfYear(input.year);
    ReportSection section;
    section.heading = QH_TR("YearReport", "年终奖");
    std::vector<ReportLine> &lines = section.lines;
    // A bonus that could not be read is not present in the result, so the text typed is shown in
    // its place, beside the refusal further down.
    Add(lines, BonusCaption, bonus.present ? FormatCents(bonus.amount, sep) : input.bonus);
    Add(lines, BonusMonthCaption, MonthText(input.bonusMonth));
    // For a non-resident's year the treatment held in the result is passed over, and the text of
    // the non-resident's rule is shown.
    Add(lines, BonusMethodCaption,
        TaxedAsNonResident(input.residence, input.year)
                ? NonResidentBonusTreatment(input.year)
                : text::Text(BonusTreatmentCaption(bonus.treatment)));
    Add(lines, QH_TR("YearReport", "年终奖应纳税额"), bonus.taxText);
    Add(lines, QH_TR("YearReport", "税后年终奖"), bonus.afterTaxText);
    // The two treatments compared by the year's whole tax.
    if (law.separateBonus && law.combinedBonus && !bonus.yearTaxSeparateText.empty()
        && !bonus.yearTaxCombinedText.empty()) {
        // Reached only when the law offers both ways and both whole-year taxes are known, so
        // neither figure is ever shown without the other to compare it with.
        Add(lines, QH_TR("YearReport", "单独计税时全年应纳税额"),
            Marked(bonus.yearTaxSeparateText, bonus.better, BonusComparison::Separate));
        Add(lines, QH_TR("YearReport", "并入综合所得时全年应纳税额"),
            Marked(bonus.yearTaxCombinedText, bonus.better, BonusComparison::Combined));
    }
    if (bonus.blindZone)
        Add(lines, QH_TR("YearReport", "奖盲区"), bonus.blindZoneText);
    for (const YearRefusal &refusal : result.refusals) {
        if (refusal.field == YearField::Bonus)
            Add(lines, QH_TR("YearReport", "提示"), refusal.message);
    }
    section.working = bonus.working;
    return section;
}

/// The settlement's inputs: what it takes from the year and the tab's own fields.
ReportSection SettlementInputSection(const SettlementInput &in, const SettlementResult &r,
                                     const TaxYearResult &year)
{
    const YearLaw law = LawOfYear(in.year);
    ReportSection section;
    section.heading = QH_TR("YearReport", "年度汇算");
    std::vector<ReportLine> &lines = section.lines;
    // The pairs point at the texts inside `in`, so nothing is copied until Add takes the value.
    // The first pair is spelled out because the braces after it take their type from it.
    for (const auto &[field, text] : {std::pair{SettlementField::Wage, &in.wage},
                                      {SettlementField::Insurance, &in.insurance},
                                      {SettlementField::Special, &in.special},
                                      {SettlementField::Other, &in.other}})
        Add(lines, SettlementYearCaption(field), *text);
    // No bonus said in words, as the tab says it.
    Add(lines, SettlementYearCaption(SettlementField::Bonus),
        in.bonus.empty() && year.complete ? text::Text(QH_TR("YearReport", "无"))
                                          : text::Text(in.bonus));
    Add(lines, SettlementYearCaption(SettlementField::Withheld), in.withheld);
    Add(lines, QH_TR("YearReport", "大病医疗（全年自付）"), in.illness);
    Add(lines, SettlementFieldCaption(SettlementField::Donation), in.donation);
    // A pension text can still be in the fields in a year whose law has no personal pension; it is
    // not shown then.
    if (law.personalPension)
        Add(lines, SettlementFieldCaption(SettlementField::Pension), in.pension);
    // Once calculated, the way named is the one the settlement used; before that it is the one
    // chosen in the input. Where the law leaves one way only, there is nothing to tell.
    if (r.bonusGiven && law.separateBonus && law.combinedBonus)
        Add(lines, QH_TR("YearReport", "汇算时年终奖计税方式"),
            text::Text(BonusTreatmentCaption(r.computed ? r.used.figures.treatment
                                                        : in.bonusTreatment)));
    Add(lines, QH_TR("YearReport", "提示"), r.message);
    return section;
}

/// The labour, author's and royalty payments, each with its advance
/// withholding or why it was refused; their totals when every one is read.
ReportSection PaymentsSection(const SettlementInput &in, const SettlementResult &r)
{
    const std::string_view sep = in.decimalSeparator;
    ReportSection section;
    section.heading = SettlementFieldCaption(SettlementField::Payment);
    ReportTable &table = section.table;
    table.captions = {QH_TR("YearReport", "类别"),     QH_TR("YearReport", "金额"),
                      QH_TR("YearReport", "月份"),     QH_TR("YearReport", "收入额"),
                      QH_TR("YearReport", "预扣率"),   QH_TR("YearReport", "速算扣除数"),
                      QH_TR("YearReport", "预扣税额"), QH_TR("YearReport", "税后收入"),
                      QH_TR("YearReport", "提示")};
    table.columns = {ReportColumn::Words,  ReportColumn::Amount, ReportColumn::Words,
                     ReportColumn::Amount, ReportColumn::Amount, ReportColumn::Amount,
                     ReportColumn::Amount, ReportColumn::Amount, ReportColumn::Message};
    Cents amount = 0, tax = 0, afterTax = 0;
    for (std::size_t k = 0; k < in.payments.size(); ++k) {
        const SettlementPayment &payment = in.payments[k];
        // The result may hold fewer payments than the input, for example two results for three
        // payments; the third then has a null result and shows only what was typed.
        const PaymentResult *result = k < r.payments.size() ? &r.payments[k] : nullptr;
        const bool computed = result && result->computed;
        text::Text message;
        // One reason is given for each payment, in this order: a kind that could not be read, then
        // a month, then the message of the calculation. An unread kind or month keeps its text in
        // `kindText` or `monthText`, which are empty otherwise.
        if (!payment.kindText.empty())
            message = PaymentKindRefusal(payment.kindText);
        else if (!payment.monthText.empty())
            message = PaymentMonthRefusal(payment.monthText);
        else if (result && !computed)
            message = result->message;
        // Blanks the figures of a payment that was not calculated, so the row keeps its place and
        // carries only the message.
        const auto shown = [computed](const std::string &text) {
            return text::Text(computed ? text : std::string());
        };
        // The nine cells must stay in the order of `captions` and `columns` above. A kind or month
        // that could not be read is shown as it was typed.
        table.rows.push_back({payment.kindText.empty()
                                      ? text::Text(PaymentKindCaption(payment.kind))
                                      : text::Text(payment.kindText),
                              payment.amount,
                              payment.monthText.empty() ? MonthText(payment.month)
                                                        : text::Text(payment.monthText),
                              shown(result ? result->incomeAmount : std::string()),
                              shown(result ? result->rate : std::string()),
                              shown(result ? result->quickDeduction : std::string()),
                              shown(result ? result->tax : std::string()),
                              shown(result ? result->afterTax : std::string()), message});
        // Only calculated payments are summed, in the same pass that builds the rows.
        if (computed) {
            amount += result->figures.payment;
            tax += result->figures.tax;
            afterTax += result->figures.afterTax;
        }
    }
    // The totals row and its flag are set together, and only when the settlement was calculated;
    // otherwise the last row is an ordinary payment and must not be taken for totals.
    if (r.computed) {
        const text::Text none;
        table.rows.push_back({QH_TR("YearReport", "合计"), FormatCents(amount, sep), none, none,
                              none, none, FormatCents(tax, sep), FormatCents(afterTax, sep), none});
        table.totals = true;
    }
    return section;
}

/// The deductions taken, one by one, with their sum.
ReportSection DeductionsSection(const SettlementInput &in, const SettlementWay &w)
{
    const std::string_view sep = in.decimalSeparator;
    const SettlementFigures &f = w.figures;
    ReportSection section;
    section.heading = QH_TR("YearReport", "各项扣除");
    std::vector<ReportLine> &lines = section.lines;
    Add(lines, QH_TR("YearReport", "减除费用"), FormatCents(f.deduction, sep));
    Add(lines, QH_TR("YearReport", "专项扣除"), FormatCents(f.insurance, sep));
    Add(lines, QH_TR("YearReport", "专项附加扣除"), FormatCents(f.special, sep));
    Add(lines, QH_TR("YearReport", "大病医疗"), FormatCents(f.illness, sep));
    // The pension is part of the other deductions, as the captions say, so its line explains the
    // one before it and is not to be added again.
    if (LawOfYear(in.year).personalPension) {
        Add(lines, QH_TR("YearReport", "其他扣除（含个人养老金）"), FormatCents(f.other, sep));
        Add(lines, QH_TR("YearReport", "其中个人养老金"), FormatCents(f.pension, sep));
    } else {
        Add(lines, QH_TR("YearReport", "其他扣除"), FormatCents(f.other, sep));
    }
    Add(lines, QH_TR("YearReport", "公益慈善捐赠"), FormatCents(f.donation, sep));
    // This sum comes from the settlement as text and is not added up here from the lines above.
    Add(lines, QH_TR("YearReport", "各项扣除合计"), w.deductions);
    return section;
}

// Shows the way of settling that was used, from gross income down to the balance and verdict. Call
// it only for a calculated settlement, since it reads `r.used` without testing.
ReportSection SettlementResultSection(const SettlementResult &r)
{
    const SettlementWay &w = r.used;
    ReportSection section;
    section.heading = QH_TR("YearReport", "汇算结果");
    std::vector<ReportLine> &lines = section.lines;
    Add(lines, QH_TR("YearReport", "综合所得收入"), w.grossIncome);
    Add(lines, QH_TR("YearReport", "收入额"), w.income);
    Add(lines, QH_TR("YearReport", "各项扣除合计"), w.deductions);
    Add(lines, QH_TR("YearReport", "应纳税所得额"), w.taxableIncome);
    Add(lines, QH_TR("YearReport", "税率"), w.rate);
    Add(lines, QH_TR("YearReport", "速算扣除数"), w.quickDeduction);
    Add(lines, QH_TR("YearReport", "应纳税额"), w.tax);
    // Only a bonus taxed on its own has a tax of its own to show between the tax on the combined
    // income and the year's whole tax.
    if (r.bonusGiven && w.figures.treatment == BonusTreatment::Separate)
        Add(lines, QH_TR("YearReport", "年终奖单独计税税额"), w.bonusTax);
    Add(lines, QH_TR("YearReport", "全年应纳税额"), w.totalTax);
    Add(lines, QH_TR("YearReport", "已预缴税额"), w.withheld);
    Add(lines, QH_TR("YearReport", "应补（退）税额"), w.balance);
    Add(lines, QH_TR("YearReport", "结论"), w.verdict);
    // Both ways are present only when both were settled; their balances are then set side by side
    // and marked as the bonus section marks its taxes.
    if (r.separate && r.combined) {
        Add(lines, QH_TR("YearReport", "年终奖单独计税时应补（退）"),
            Marked(r.separate->balance, r.better, BonusComparison::Separate));
        Add(lines, QH_TR("YearReport", "年终奖并入综合所得时应补（退）"),
            Marked(r.combined->balance, r.better, BonusComparison::Combined));
    }
    section.working = w.working;
    return section;
}

/// The settlement's sections, from the year and the tab's own fields: its
/// inputs, the payments, and once calculated the deductions and the result.
/// Gives the settlement's result.
SettlementResult AddSettlementSections(std::vector<ReportSection> &sections,
                                       const TaxYearInput &input, const TaxYearResult &result,
                                       const SettlementFields &settlement)
{
    // The inputs are taken from the year first, because SettleYear works on them and also looks at
    // the year's result: a year that could not be calculated is refused there. The report then
    // still gets its inputs and payments, but no deductions or result.
    const SettlementInput in = SettlementOfYear(input, result, settlement);
    SettlementResult r = SettleYear(in, result);
    sections.push_back(SettlementInputSection(in, r, result));
    if (!in.payments.empty())
        sections.push_back(PaymentsSection(in, r));
    // `r.used` has meaning only once the settlement is calculated, so both sections that read it
    // stay behind this test.
    if (r.computed) {
        sections.push_back(DeductionsSection(in, r.used));
        sections.push_back(SettlementResultSection(r));
    }
    // Handed back so that a caller can put the verdict in its title without settling a second
    // time.
    return r;
}

} // namespace

// Builds the whole year's report: the choices the law of that year offers, any totals carried, the
// table, the bonus, and the settlement in years that have one.
YearReport MakeYearReport(const TaxYearInput &input, const TaxYearResult &result,
                          const SettlementFields &settlement)
{
    const YearLaw law = LawOfYear(input.year);
    YearReport report;
    report.title
            = text::Format(QH_TR("YearReport", "全年工资个税  %1年"), {std::to_string(input.year)});
    if (law.thresholdChoice)
        Add(report.choices, QH_TR("YearReport", "减除费用"),
            ThresholdKindLabel(input.year, input.thresholdKind));
    // The residence where the law tells residents from non-residents; the
    // rules of a resident's withholding only for a resident.
    if (law.nonResident)
        Add(report.choices, ResidenceKindCaption, ResidenceCaption(input.residence));
    if (AllowanceLawOf(input.year).choice)
        Add(report.choices, AllowancesChoiceCaption, YesOrNo(input.taxFreeAllowances));
    // Both the residence and the year decide this, so the choice stored in the input is not enough
    // on its own.
    const bool resident = !TaxedAsNonResident(input.residence, input.year);
    if (law.firstJobRule && resident)
        Add(report.choices, FirstJobCaption, YesOrNo(input.firstJob));
    if (law.lowIncomeRule && resident)
        Add(report.choices, LowIncomeCaption(), YesOrNo(input.lowIncomeLastYear));

    // Both tests are needed: a month may still be chosen in a year, or for a residence, that takes
    // no carried totals. The section goes before the table because its months come before the
    // table's first figures.
    if (input.carriedThrough > 0 && CarriedOffered(input.year, input.residence))
        report.sections.push_back(CarriedSection(input, result));
    report.sections.push_back(YearTableSection(input, result));
    // The typed text decides, not the result, so a refused bonus still gets its section and its
    // reason, while one of blanks alone gets none.
    if (!TrimText(input.bonus).empty())
        report.sections.push_back(BonusSection(input, result));
    if (law.settlement)
        AddSettlementSections(report.sections, input, result, settlement);
    return report;
}

// Builds the report of the settlement alone, without the year's choices, table or bonus section.
YearReport MakeSettlementReport(const TaxYearInput &input, const TaxYearResult &result,
                                const SettlementFields &settlement)
{
    YearReport report;
    const std::string year = std::to_string(input.year);
    report.title = text::Format(QH_TR("YearReport", "年度汇算  %1年"), {year});
    // A year without a settlement gives a report with a title and no sections; callers must be
    // ready for that.
    if (!LawOfYear(input.year).settlement)
        return report;
    const SettlementResult r = AddSettlementSections(report.sections, input, result, settlement);
    // The title is written again with the verdict at its end, which is known only after the
    // sections are made. If the settlement was refused, the plain title stays.
    if (r.computed && !r.used.verdict.Empty())
        report.title
                = text::Format(QH_TR("YearReport", "年度汇算  %1年  %2"), {year, r.used.verdict});
    return report;
}

} // namespace qinghe
