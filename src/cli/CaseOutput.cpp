#include "cli/CaseOutput.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace qinghe::cli {

namespace {

bool IsWide(char32_t c)
{
    // Hangul Jamo, CJK radicals to Yi, Hangul syllables, compatibility
    // ideographs, vertical and compatibility forms, full-width forms, and the
    // supplementary ideographic planes.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E)
            || (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
            || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
            || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6)
            || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::size_t DisplayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0)
            length = 4, code = lead & 0x07;
        else if (lead >= 0xE0)
            length = 3, code = lead & 0x0F;
        else if (lead >= 0xC0)
            length = 2, code = lead & 0x1F;
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += IsWide(code) ? 2 : 1;
        i += length;
    }
    return width;
}

namespace {

using text::Language;

// A text a person reads, in `language`.
std::string Tr(std::string_view text, Language language)
{
    return text::Translated(text, language);
}

// A caption and its text, as a message writes them: "税前工资：无效的金额".
std::string Labelled(std::string_view caption, std::string_view text, Language language)
{
    return std::string(caption) + (language == Language::English ? ": " : "：") + std::string(text);
}

// Captions (in Chinese, each put into `language`) and texts, the texts
// right-aligned in one column.
std::string CaptionLines(const std::vector<std::pair<std::string_view, std::string_view>> &lines,
                         Language language)
{
    std::vector<std::string> captions;
    captions.reserve(lines.size());
    std::size_t captionWidth = 0;
    std::size_t textWidth = 0;
    for (const auto &[caption, text] : lines) {
        captions.push_back(Tr(caption, language));
        captionWidth = std::max(captionWidth, DisplayWidth(captions.back()));
        textWidth = std::max(textWidth, DisplayWidth(text));
    }
    std::string table;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string &caption = captions[k];
        const std::string_view text = lines[k].second;
        table += caption;
        table.append(captionWidth - DisplayWidth(caption) + 2 + textWidth - DisplayWidth(text),
                     ' ');
        table += text;
        table += '\n';
    }
    return table;
}

} // namespace

std::string CaseTable(const Calculation &calc, Language language)
{
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    for (std::size_t k = 0; k < calc.type->amounts.size(); ++k)
        lines.emplace_back(calc.type->amounts[k].caption, calc.amounts[k]);
    for (std::size_t k = 0; k < calc.type->results.size(); ++k)
        lines.emplace_back(calc.type->results[k].caption, calc.results[k]);
    std::string table = CaptionLines(lines, language);
    if (!calc.message.Empty()) {
        table += Tr(calc.message.Chinese(), language);
        table += '\n';
    }
    return table;
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    json += '"';
    return json;
}

std::string JsonStrings(const std::vector<std::string> &texts)
{
    std::string json = "[";
    for (std::size_t k = 0; k < texts.size(); ++k)
        json += (k ? "," : "") + JsonString(texts[k]);
    return json + "]";
}

std::string CaseJson(const Calculation &calc)
{
    const IncomeType &type = *calc.type;
    std::string json = "{\"type\":" + JsonString(type.command) + ",\"inputs\":{";
    for (std::size_t k = 0; k < type.amounts.size(); ++k) {
        json += k ? "," : "";
        json += JsonString(type.amounts[k].control) + ":" + JsonString(calc.amounts[k]);
    }
    json += "},\"results\":{";
    for (std::size_t k = 0; k < type.results.size(); ++k) {
        json += k ? "," : "";
        json += JsonString(type.results[k].control) + ":" + JsonString(calc.results[k]);
    }
    json += "},\"message\":" + JsonString(calc.message.Chinese()) + "}\n";
    return json;
}

namespace {

std::string_view TreatmentName(BonusTreatment treatment)
{
    return treatment == BonusTreatment::Separate ? "separate" : "combined";
}

std::string ComparisonName(const std::optional<BonusComparison> &better)
{
    if (!better)
        return "null";
    switch (*better) {
    case BonusComparison::Separate:
        return JsonString("separate");
    case BonusComparison::Combined:
        return JsonString("combined");
    case BonusComparison::Equal:
        return JsonString("equal");
    }
    return "null";
}

// A treatment's caption, marked when it is the better one.
std::string Marked(std::string_view caption, const std::optional<BonusComparison> &better,
                   BonusComparison treatment)
{
    return better == treatment ? std::string(text::Format(QH_TR("Cli", "%1（较优）"), {caption}))
                               : std::string(caption);
}

// Said under both treatments when they cost the same.
constexpr std::string_view EqualTreatments = QH_TR("Cli", "两种方式税额相同");

// Columns of texts, each right-aligned to its widest.
std::string Aligned(const std::vector<std::vector<std::string>> &rows)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], DisplayWidth(row[k]));
    }
    std::string text;
    for (const auto &row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            text.append(widths[k] - DisplayWidth(row[k]) + (k ? 2 : 0), ' ');
            text += row[k];
        }
        text += '\n';
    }
    return text;
}

} // namespace

namespace {

std::string_view ResidenceName(Residence residence)
{
    return residence == Residence::Resident ? "resident" : "non-resident";
}

} // namespace

std::string YearTable(const TaxYearResult &result, Language language)
{
    const bool cumulative = result.cumulative;
    std::vector<std::vector<std::string>> rows{{}};
    for (const std::string_view caption :
         {QH_TR("Cli", "月份"),
          cumulative ? QH_TR("Cli", "累计应纳税所得额") : QH_TR("Cli", "应纳税所得额"),
          QH_TR("Cli", "税率"), QH_TR("Cli", "速算扣除数"),
          cumulative ? QH_TR("Cli", "本月应预扣") : QH_TR("Cli", "应纳税额"),
          QH_TR("Cli", "税后工资")})
        rows.front().push_back(Tr(caption, language));
    const YearBonusResult &b = result.bonus;
    const std::string bonusMonth
            = std::string(text::Format(QH_TR("Cli", "%1月"), {std::to_string(b.month)}));
    for (const YearMonthResult &month : result.months) {
        // The month that withholds a bonus taxed with the income says so.
        const std::string name
                = std::string(text::Format(QH_TR("Cli", "%1月"), {std::to_string(month.month)}));
        std::vector<std::string> row{
                Tr(b.inMonth && month.month == b.month
                           ? std::string(text::Format(QH_TR("Cli", "%1（含年终奖）"), {name}))
                           : name,
                   language)};
        const bool shown = month.computed && !month.withheld.empty();
        for (const std::string *text : {&month.taxableIncome, &month.rate, &month.quickDeduction,
                                        &month.withheld, &month.afterTax})
            row.push_back(shown ? *text : "-");
        rows.push_back(std::move(row));
    }
    if (result.carriedThrough > 0) {
        // The totals carried, a row of their own in the totals.
        const CumulativeTotals &c = result.carried;
        rows.insert(rows.begin() + 1,
                    {Tr(std::string(text::Format(QH_TR("Cli", "上月累计（1至%1月）"),
                                                 {std::to_string(result.carriedThrough)})),
                        language),
                     "", "", "", FormatCents(c.withheld), FormatCents(result.carriedAfterTax)});
    }
    if (b.present) {
        const bool separate = b.computed && b.treatment == BonusTreatment::Separate;
        const auto shown = [&](const std::string &text) {
            return b.computed ? (separate ? text : std::string()) : std::string("-");
        };
        // Taxed with the income its tax and after-tax amount are inside its month's.
        rows.push_back({Tr(b.inMonth ? std::string(
                                   text::Format(QH_TR("Cli", "年终奖（含在%1）"), {bonusMonth}))
                                     : std::string(QH_TR("Cli", "年终奖")),
                           language),
                        shown(b.taxableText), shown(b.rateText), shown(b.quickDeductionText),
                        b.computed ? b.taxText : "-", b.computed ? b.afterTaxText : "-"});
    }
    rows.push_back({Tr(QH_TR("Cli", "合计"), language), "", "", "", result.totalTaxText,
                    result.yearAfterTaxText});
    std::string text = Aligned(rows);
    const YearBonusResult &bonus = result.bonus;
    if (bonus.present) {
        const std::string separate = Marked(QH_TR("Cli", "单独计税时全年应纳税额"), bonus.better,
                                            BonusComparison::Separate);
        const std::string combined = Marked(QH_TR("Cli", "并入综合所得时全年应纳税额"),
                                            bonus.better, BonusComparison::Combined);
        const std::string own = bonus.treatment == BonusTreatment::Separate
                ? std::string(QH_TR("Cli", "年终奖应纳税额（单独计税）"))
                : std::string(
                        text::Format(QH_TR("Cli", "年终奖应纳税额（并入综合所得，含在%1预扣中）"),
                                     {bonusMonth}));
        std::vector<std::pair<std::string_view, std::string_view>> lines{{own, bonus.taxText}};
        if (bonus.yearTaxSeparate && bonus.yearTaxCombined) {
            lines.emplace_back(separate, bonus.yearTaxSeparateText);
            lines.emplace_back(combined, bonus.yearTaxCombinedText);
        }
        text += CaptionLines(lines, language);
    }
    if (bonus.better == BonusComparison::Equal)
        text += Tr(EqualTreatments, language) + "\n";
    text += Tr(QH_TR("Cli", "纳税总额"), language) + "  " + result.totalTaxText + "\n";
    text += Tr(QH_TR("Cli", "全年税后收入"), language) + "  " + result.yearAfterTaxText + "\n";
    if (result.taxFreeAllowances)
        text += Tr(QH_TR("Cli", "免税津补贴合计"), language) + "  "
                + FormatCents(result.totalAllowances) + "\n";
    if (result.residence == Residence::NonResident)
        text += text::Format(Tr(QH_TR("Cli",
                                      "非居民个人：工资按月计税，数月奖金按%1个月分摊，"
                                      "不办理年度汇算"),
                                language),
                             {std::to_string(NonResidentLawOf(result.year).bonusMonths)})
                + "\n";
    for (const text::Text &notice : result.notices)
        text += Tr(notice.Chinese(), language) + "\n";
    if (!result.message.Empty())
        text += Tr(result.message.Chinese(), language) + "\n";
    return text;
}

std::string YearJson(const TaxYearResult &result)
{
    std::string json = "{\"year\":" + std::to_string(result.year)
            + ",\"residence\":" + JsonString(ResidenceName(result.residence)) + ",\"cumulative\":"
            + (result.cumulative ? "true" : "false") + ",\"tax_free_allowances\":"
            + (result.taxFreeAllowances ? "true" : "false") + ",\"carried\":";
    if (result.carriedThrough == 0) {
        json += "null";
    } else {
        const CumulativeTotals &c = result.carried;
        json += "{\"through\":" + std::to_string(result.carriedThrough)
                + ",\"income\":" + JsonString(FormatCents(c.income))
                + ",\"deduction\":" + JsonString(FormatCents(c.deduction))
                + ",\"insurance\":" + JsonString(FormatCents(c.insurance))
                + ",\"special\":" + JsonString(FormatCents(c.special))
                + ",\"other\":" + JsonString(FormatCents(c.other))
                + ",\"withheld\":" + JsonString(FormatCents(c.withheld))
                + ",\"exempt\":" + JsonString(FormatCents(c.exempt)) + "}";
    }
    json += ",\"months\":[";
    for (const YearMonthResult &month : result.months) {
        const bool shown = month.computed && !month.withheld.empty();
        json += month.month > 1 ? "," : "";
        json += "{\"month\":" + std::to_string(month.month)
                + ",\"employed\":" + (month.figures.employed ? "true" : "false")
                + ",\"carried\":" + (month.carried ? "true" : "false") + ",\"taxable_income\":"
                + JsonString(month.taxableIncome) + ",\"rate\":" + JsonString(month.rate)
                + ",\"quick_deduction\":" + JsonString(month.quickDeduction)
                + ",\"withheld\":" + JsonString(month.withheld)
                + ",\"after_tax\":" + JsonString(month.afterTax) + ",\"exempt_income\":"
                + JsonString(shown ? FormatCents(month.figures.exempt) : std::string())
                + ",\"bonus\":"
                + JsonString(shown && month.figures.bonus > 0 ? FormatCents(month.figures.bonus)
                                                              : std::string())
                + "}";
    }
    json += "],\"bonus\":";
    const YearBonusResult &bonus = result.bonus;
    if (!bonus.present) {
        json += "null";
    } else {
        json += "{\"method\":" + JsonString(TreatmentName(bonus.treatment))
                + ",\"month\":" + std::to_string(bonus.month)
                + ",\"in_month\":" + (bonus.inMonth ? "true" : "false")
                + ",\"amount\":" + JsonString(FormatCents(bonus.amount)) + ",\"taxable_income\":"
                + JsonString(bonus.taxableText) + ",\"rate\":" + JsonString(bonus.rateText)
                + ",\"quick_deduction\":" + JsonString(bonus.quickDeductionText) + ",\"tax\":"
                + JsonString(bonus.taxText) + ",\"after_tax\":" + JsonString(bonus.afterTaxText);
        if (YearFieldUsed(result.year, YearField::Special)) {
            const auto optional = [](const std::optional<Cents> &value, const std::string &text) {
                return value ? JsonString(text) : std::string("null");
            };
            json += ",\"tax_separate\":" + optional(bonus.taxSeparate, bonus.taxSeparateText)
                    + ",\"tax_combined\":" + optional(bonus.taxCombined, bonus.taxCombinedText)
                    + ",\"year_tax_separate\":"
                    + optional(bonus.yearTaxSeparate, bonus.yearTaxSeparateText)
                    + ",\"year_tax_combined\":"
                    + optional(bonus.yearTaxCombined, bonus.yearTaxCombinedText)
                    + ",\"better\":" + ComparisonName(bonus.better);
        }
        json += ",\"blind_zone\":" + JsonString(bonus.blindZoneText.Chinese()) + "}";
    }
    json += ",\"total_income\":" + JsonString(result.totalIncomeText)
            + ",\"total_withheld\":" + JsonString(result.totalWithheldText)
            + ",\"total_after_tax\":" + JsonString(result.yearAfterTaxText)
            + ",\"total_tax\":" + JsonString(result.totalTaxText) + ",\"total_allowances\":"
            + JsonString(result.complete ? FormatCents(result.totalAllowances) : std::string())
            + ",\"notices\":" + JsonStrings(ChineseTexts(result.notices))
            + ",\"message\":" + JsonString(result.message.Chinese()) + "}\n";
    return json;
}

std::string YearRefusals(const TaxYearResult &result, Language language)
{
    std::string text;
    for (const YearRefusal &refusal : result.refusals) {
        const std::string caption = Tr(YearFieldCaption(refusal.field).Chinese(), language);
        text += Labelled(refusal.month > 0 ? text::Format(Tr(QH_TR("Cli", "%1月 %2"), language),
                                                          {std::to_string(refusal.month), caption})
                                           : caption,
                         Tr(refusal.message.Chinese(), language), language)
                + "\n";
    }
    return text;
}

std::string PaymentTable(const PaymentResult &payment, Language language)
{
    // A non-resident's tax is withheld in full, not in advance.
    const bool nonResident = payment.residence == Residence::NonResident;
    return CaptionLines(
            {{nonResident ? QH_TR("Cli", "应纳税所得额") : QH_TR("Cli", "收入额"),
              payment.incomeAmount},
             {nonResident ? QH_TR("Cli", "税率") : QH_TR("Cli", "预扣率"), payment.rate},
             {QH_TR("Cli", "速算扣除数"), payment.quickDeduction},
             {nonResident ? QH_TR("Cli", "应纳税额") : QH_TR("Cli", "预扣税额"), payment.tax},
             {QH_TR("Cli", "税后收入"), payment.afterTax}},
            language);
}

namespace {

std::string PaymentFields(const PaymentResult &payment)
{
    return "\"income_amount\":" + JsonString(payment.incomeAmount)
            + ",\"rate\":" + JsonString(payment.rate) + ",\"quick_deduction\":"
            + JsonString(payment.quickDeduction) + ",\"tax\":" + JsonString(payment.tax)
            + ",\"after_tax\":" + JsonString(payment.afterTax);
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

} // namespace

std::string PaymentJson(std::string_view command, const PaymentResult &payment)
{
    return "{\"type\":" + JsonString(command) + "," + PaymentFields(payment)
            + ",\"residence\":" + JsonString(ResidenceName(payment.residence)) + "}\n";
}

std::string SettlementTable(const SettlementResult &result, Language language)
{
    std::string text;
    if (!result.payments.empty()) {
        std::vector<std::vector<std::string>> rows{{}};
        for (const std::string_view caption :
             {QH_TR("Cli", "项目"), QH_TR("Cli", "金额"), QH_TR("Cli", "收入额"),
              QH_TR("Cli", "预扣率"), QH_TR("Cli", "速算扣除数"), QH_TR("Cli", "预扣税额")})
            rows.front().push_back(Tr(caption, language));
        for (const PaymentResult &p : result.payments) {
            if (!p.computed)
                continue;
            rows.push_back({Tr(PaymentKindCaption(p.kind), language),
                            FormatCents(p.figures.payment), p.incomeAmount, p.rate,
                            p.quickDeduction, p.tax});
        }
        text += Aligned(rows) + "\n";
    }
    const SettlementWay &w = result.used;
    const bool bonusSeparate = result.bonusGiven && w.figures.treatment == BonusTreatment::Separate;
    const std::string exempt = FormatCents(w.figures.exempt);
    std::vector<std::pair<std::string_view, std::string_view>> lines{
            {QH_TR("Cli", "综合所得收入"), w.grossIncome}, {QH_TR("Cli", "收入额"), w.income}};
    if (w.figures.exempt > 0)
        lines.emplace_back(QH_TR("Cli", "免税收入"), exempt);
    lines.insert(lines.end(),
                 {{QH_TR("Cli", "扣除合计"), w.deductions},
                  {QH_TR("Cli", "应纳税所得额"), w.taxableIncome},
                  {QH_TR("Cli", "税率"), w.rate},
                  {QH_TR("Cli", "速算扣除数"), w.quickDeduction},
                  {QH_TR("Cli", "应纳税额"), w.tax}});
    if (bonusSeparate)
        lines.emplace_back(QH_TR("Cli", "年终奖单独计税"), w.bonusTax);
    lines.insert(lines.end(),
                 {{QH_TR("Cli", "全年应纳税额"), w.totalTax},
                  {QH_TR("Cli", "已预缴税额"), w.withheld},
                  {QH_TR("Cli", "应补（退）税额"), w.balance}});
    text += CaptionLines(lines, language);
    text += Tr(w.verdict.Chinese(), language) + "\n";
    // The policies of the year that ended with no later document.
    for (const text::Text &notice : result.notices)
        text += Tr(notice.Chinese(), language) + "\n";
    if (result.separate && result.combined) {
        const std::string separate
                = Marked(QH_TR("Cli", "年终奖单独计税"), result.better, BonusComparison::Separate);
        const std::string combined = Marked(QH_TR("Cli", "年终奖并入综合所得"), result.better,
                                            BonusComparison::Combined);
        text += CaptionLines(
                {{separate, result.separate->balance}, {combined, result.combined->balance}},
                language);
        if (result.better == BonusComparison::Equal)
            text += Tr(EqualTreatments, language) + "\n";
    }
    return text;
}

std::string SettlementJson(const SettlementResult &result)
{
    std::string json = "{\"year\":" + std::to_string(result.year) + ",\"payments\":[";
    bool first = true;
    for (const PaymentResult &p : result.payments) {
        if (!p.computed)
            continue;
        json += first ? "{" : ",{";
        first = false;
        json += "\"kind\":" + JsonString(KindName(p.kind)) + ",\"amount\":"
                + JsonString(FormatCents(p.figures.payment)) + "," + PaymentFields(p) + "}";
    }
    const SettlementWay &w = result.used;
    json += "],\"gross_income\":" + JsonString(w.grossIncome)
            + ",\"income\":" + JsonString(w.income) + ",\"deductions\":" + JsonString(w.deductions)
            + ",\"taxable_income\":" + JsonString(w.taxableIncome) + ",\"rate\":"
            + JsonString(w.rate) + ",\"quick_deduction\":" + JsonString(w.quickDeduction)
            + ",\"tax\":" + JsonString(w.tax) + ",\"bonus_tax\":" + JsonString(w.bonusTax)
            + ",\"total_tax\":" + JsonString(w.totalTax) + ",\"withheld\":" + JsonString(w.withheld)
            + ",\"balance\":" + JsonString(w.balance) + ",\"exempt\":"
            + (w.exempt ? "true" : "false") + ",\"verdict\":" + JsonString(w.verdict.Chinese())
            + ",\"exempt_income\":" + JsonString(FormatCents(w.figures.exempt))
            + ",\"notices\":" + JsonStrings(ChineseTexts(result.notices)) + ",\"bonus\":";
    if (!result.bonusGiven) {
        json += "null";
    } else {
        json += "{\"method\":" + JsonString(TreatmentName(w.figures.treatment))
                + ",\"balance_separate\":"
                + (result.separate ? JsonString(result.separate->balance) : "null")
                + ",\"balance_combined\":"
                + (result.combined ? JsonString(result.combined->balance) : "null")
                + ",\"better\":" + ComparisonName(result.better) + "}";
    }
    json += "}\n";
    return json;
}

std::string ResidenceTable(const ResidenceResult &result, const std::vector<Trip> &trips,
                           Language language)
{
    std::vector<std::vector<std::string>> rows{{}};
    for (const std::string_view caption : {QH_TR("Cli", "行程"), QH_TR("Cli", "入境"),
                                           QH_TR("Cli", "离境"), QH_TR("Cli", "计入天数")})
        rows.front().push_back(Tr(caption, language));
    for (std::size_t k = 0; k < trips.size() && k < result.tripDays.size(); ++k)
        rows.push_back({std::to_string(k + 1), IsoDate(trips[k].entry), IsoDate(trips[k].exit),
                        std::to_string(result.tripDays[k])});
    std::string text = Aligned(rows);
    const std::string days = std::to_string(result.days);
    const std::string verdict = Tr(result.verdict.Chinese(), language);
    text += CaptionLines({{QH_TR("Cli", "居住天数"), days}, {QH_TR("Cli", "判定"), verdict}},
                         language);
    return text + Tr(result.rule.Chinese(), language) + "\n";
}

std::string ResidenceJson(const ResidenceResult &result, const std::vector<Trip> &trips)
{
    std::string json = "{\"year\":" + std::to_string(result.year) + ",\"trips\":[";
    for (std::size_t k = 0; k < trips.size() && k < result.tripDays.size(); ++k) {
        json += k ? "," : "";
        json += "{\"entry\":" + JsonString(IsoDate(trips[k].entry))
                + ",\"exit\":" + JsonString(IsoDate(trips[k].exit))
                + ",\"days\":" + std::to_string(result.tripDays[k]) + "}";
    }
    json += "],\"days\":" + std::to_string(result.days)
            + ",\"resident_days\":" + std::to_string(ResidenceLaw.residentDays)
            + ",\"residence\":" + JsonString(ResidenceName(result.residence))
            + ",\"verdict\":" + JsonString(result.verdict.Chinese())
            + ",\"rule\":" + JsonString(result.rule.Chinese()) + "}\n";
    return json;
}

std::string SettlementRefusals(const SettlementInput &input, const SettlementResult &result,
                               Language language)
{
    std::string text;
    for (const SettlementRefusal &refusal : result.refusals) {
        const std::string message = Tr(refusal.message.Chinese(), language);
        std::string caption;
        if (refusal.field == SettlementField::Payment && refusal.index >= 0
            && static_cast<std::size_t>(refusal.index) < input.payments.size()) {
            const PaymentKind kind = input.payments[static_cast<std::size_t>(refusal.index)].kind;
            int place = 0;
            for (int k = 0; k <= refusal.index; ++k)
                place += input.payments[static_cast<std::size_t>(k)].kind == kind;
            caption = text::Format(Tr(QH_TR("Cli", "%1 第%2笔"), language),
                                   {Tr(PaymentKindCaption(kind), language), std::to_string(place)});
        } else if (refusal.field == SettlementField::Residence) {
            // The message names the non-resident itself.
            text += message + "\n";
            continue;
        } else {
            caption = Tr(SettlementFieldCaption(refusal.field), language);
        }
        text += Labelled(caption, message, language) + "\n";
    }
    return text;
}

} // namespace qinghe::cli
