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

// Captions and texts, the texts right-aligned in one column.
std::string CaptionLines(const std::vector<std::pair<std::string_view, std::string_view>> &lines)
{
    std::size_t captionWidth = 0;
    std::size_t textWidth = 0;
    for (const auto &[caption, text] : lines) {
        captionWidth = std::max(captionWidth, DisplayWidth(caption));
        textWidth = std::max(textWidth, DisplayWidth(text));
    }
    std::string table;
    for (const auto &[caption, text] : lines) {
        table += caption;
        table.append(captionWidth - DisplayWidth(caption) + 2 + textWidth - DisplayWidth(text),
                     ' ');
        table += text;
        table += '\n';
    }
    return table;
}

} // namespace

std::string CaseTable(const Calculation &calc)
{
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    for (std::size_t k = 0; k < calc.type->amounts.size(); ++k)
        lines.emplace_back(calc.type->amounts[k].caption, calc.amounts[k]);
    for (std::size_t k = 0; k < calc.type->results.size(); ++k)
        lines.emplace_back(calc.type->results[k].caption, calc.results[k]);
    std::string table = CaptionLines(lines);
    if (!calc.message.empty()) {
        table += calc.message;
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
    json += "},\"message\":" + JsonString(calc.message) + "}\n";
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
    return std::string(caption) + (better == treatment ? "（较优）" : "");
}

// Said under both treatments when they cost the same.
constexpr std::string_view EqualTreatments = "两种方式税额相同";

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

std::string YearTable(const TaxYearResult &result)
{
    const bool cumulative = result.cumulative;
    std::vector<std::vector<std::string>> rows{
            {"月份", cumulative ? "累计应纳税所得额" : "应纳税所得额", "税率", "速算扣除数",
             cumulative ? "本月应预扣" : "应纳税额", "税后工资"}};
    for (const YearMonthResult &month : result.months) {
        std::vector<std::string> row{std::to_string(month.month) + "月"};
        const bool shown = month.computed && !month.withheld.empty();
        for (const std::string *text : {&month.taxableIncome, &month.rate, &month.quickDeduction,
                                        &month.withheld, &month.afterTax})
            row.push_back(shown ? *text : "-");
        rows.push_back(std::move(row));
    }
    const YearBonusResult &b = result.bonus;
    if (b.present) {
        const bool separate = b.computed && b.treatment == BonusTreatment::Separate;
        const auto shown = [&](const std::string &text) {
            return b.computed ? (separate ? text : std::string()) : std::string("-");
        };
        rows.push_back({"年终奖", shown(b.taxableText), shown(b.rateText),
                        shown(b.quickDeductionText), b.computed ? b.taxText : "-",
                        b.computed ? b.afterTaxText : "-"});
    }
    rows.push_back({"合计", "", "", "", result.totalTaxText, result.yearAfterTaxText});
    std::string text = Aligned(rows);
    const YearBonusResult &bonus = result.bonus;
    if (bonus.present) {
        std::vector<std::vector<std::string>> lines;
        lines.push_back({bonus.treatment == BonusTreatment::Separate
                                 ? "年终奖应纳税额（单独计税）"
                                 : "年终奖应纳税额（并入综合所得）",
                         bonus.taxText});
        if (bonus.taxSeparate && bonus.taxCombined) {
            lines.push_back({Marked(BonusTreatmentCaption(BonusTreatment::Separate), bonus.better,
                                    BonusComparison::Separate),
                             bonus.taxSeparateText});
            lines.push_back({Marked(BonusTreatmentCaption(BonusTreatment::Combined), bonus.better,
                                    BonusComparison::Combined),
                             bonus.taxCombinedText});
        }
        std::size_t captionWidth = 0, textWidth = 0;
        for (const auto &line : lines) {
            captionWidth = std::max(captionWidth, DisplayWidth(line[0]));
            textWidth = std::max(textWidth, DisplayWidth(line[1]));
        }
        for (const auto &line : lines) {
            text += line[0];
            text.append(captionWidth - DisplayWidth(line[0]) + 2 + textWidth
                                - DisplayWidth(line[1]),
                        ' ');
            text += line[1] + "\n";
        }
    }
    if (bonus.better == BonusComparison::Equal)
        text += std::string(EqualTreatments) + "\n";
    text += "纳税总额  " + result.totalTaxText + "\n";
    text += "全年税后收入  " + result.yearAfterTaxText + "\n";
    if (result.taxFreeAllowances)
        text += "免税津补贴合计  " + FormatCents(result.totalAllowances) + "\n";
    if (result.residence == Residence::NonResident)
        text += "非居民个人：工资按月计税，数月奖金按"
                + std::to_string(NonResidentLawOf(result.year).bonusMonths)
                + "个月分摊，不办理年度汇算\n";
    if (!result.message.empty())
        text += result.message + "\n";
    return text;
}

std::string YearJson(const TaxYearResult &result)
{
    std::string json = "{\"year\":" + std::to_string(result.year)
            + ",\"residence\":" + JsonString(ResidenceName(result.residence)) + ",\"cumulative\":"
            + (result.cumulative ? "true" : "false") + ",\"tax_free_allowances\":"
            + (result.taxFreeAllowances ? "true" : "false") + ",\"months\":[";
    for (const YearMonthResult &month : result.months) {
        const bool shown = month.computed && month.figures.employed;
        json += month.month > 1 ? "," : "";
        json += "{\"month\":" + std::to_string(month.month)
                + ",\"employed\":" + (month.figures.employed ? "true" : "false")
                + ",\"taxable_income\":" + JsonString(month.taxableIncome)
                + ",\"rate\":" + JsonString(month.rate) + ",\"quick_deduction\":"
                + JsonString(month.quickDeduction) + ",\"withheld\":" + JsonString(month.withheld)
                + ",\"after_tax\":" + JsonString(month.afterTax) + ",\"exempt_income\":"
                + JsonString(shown ? FormatCents(month.figures.exempt) : std::string()) + "}";
    }
    json += "],\"bonus\":";
    const YearBonusResult &bonus = result.bonus;
    if (!bonus.present) {
        json += "null";
    } else {
        json += "{\"method\":" + JsonString(TreatmentName(bonus.treatment))
                + ",\"amount\":" + JsonString(FormatCents(bonus.amount)) + ",\"taxable_income\":"
                + JsonString(bonus.taxableText) + ",\"rate\":" + JsonString(bonus.rateText)
                + ",\"quick_deduction\":" + JsonString(bonus.quickDeductionText) + ",\"tax\":"
                + JsonString(bonus.taxText) + ",\"after_tax\":" + JsonString(bonus.afterTaxText);
        if (YearFieldUsed(result.year, YearField::Special)) {
            json += ",\"tax_separate\":"
                    + (bonus.taxSeparate ? JsonString(bonus.taxSeparateText) : "null")
                    + ",\"tax_combined\":"
                    + (bonus.taxCombined ? JsonString(bonus.taxCombinedText) : "null")
                    + ",\"better\":" + ComparisonName(bonus.better);
        }
        json += ",\"blind_zone\":" + JsonString(bonus.blindZoneText) + "}";
    }
    json += ",\"total_income\":" + JsonString(result.totalIncomeText)
            + ",\"total_withheld\":" + JsonString(result.totalWithheldText)
            + ",\"total_after_tax\":" + JsonString(result.yearAfterTaxText)
            + ",\"total_tax\":" + JsonString(result.totalTaxText) + ",\"total_allowances\":"
            + JsonString(result.complete ? FormatCents(result.totalAllowances) : std::string())
            + ",\"message\":" + JsonString(result.message) + "}\n";
    return json;
}

std::string YearRefusals(const TaxYearResult &result)
{
    std::string text;
    for (const YearRefusal &refusal : result.refusals) {
        if (refusal.month > 0)
            text += std::to_string(refusal.month) + "月 ";
        text += std::string(YearFieldCaption(refusal.field)) + "：" + refusal.message + "\n";
    }
    return text;
}

std::string PaymentTable(const PaymentResult &payment)
{
    // A non-resident's tax is withheld in full, not in advance.
    const bool nonResident = payment.residence == Residence::NonResident;
    return CaptionLines({{nonResident ? "应纳税所得额" : "收入额", payment.incomeAmount},
                         {nonResident ? "税率" : "预扣率", payment.rate},
                         {"速算扣除数", payment.quickDeduction},
                         {nonResident ? "应纳税额" : "预扣税额", payment.tax},
                         {"税后收入", payment.afterTax}});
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

std::string SettlementTable(const SettlementResult &result)
{
    std::string text;
    if (!result.payments.empty()) {
        std::vector<std::vector<std::string>> rows{
                {"项目", "金额", "收入额", "预扣率", "速算扣除数", "预扣税额"}};
        for (const PaymentResult &p : result.payments) {
            if (!p.computed)
                continue;
            rows.push_back({std::string(PaymentKindCaption(p.kind)), FormatCents(p.figures.payment),
                            p.incomeAmount, p.rate, p.quickDeduction, p.tax});
        }
        text += Aligned(rows) + "\n";
    }
    const SettlementWay &w = result.used;
    const bool bonusSeparate = result.bonusGiven && w.figures.treatment == BonusTreatment::Separate;
    const std::string exempt = FormatCents(w.figures.exempt);
    std::vector<std::pair<std::string_view, std::string_view>> lines{
            {"综合所得收入", w.grossIncome}, {"收入额", w.income}};
    if (w.figures.exempt > 0)
        lines.emplace_back("免税收入", exempt);
    lines.insert(lines.end(),
                 {{"扣除合计", w.deductions},
                  {"应纳税所得额", w.taxableIncome},
                  {"税率", w.rate},
                  {"速算扣除数", w.quickDeduction},
                  {"应纳税额", w.tax}});
    if (bonusSeparate)
        lines.emplace_back("年终奖单独计税", w.bonusTax);
    lines.insert(lines.end(),
                 {{"全年应纳税额", w.totalTax},
                  {"已预缴税额", w.withheld},
                  {"应补（退）税额", w.balance}});
    text += CaptionLines(lines);
    text += w.verdict + "\n";
    if (result.separate && result.combined) {
        const std::string separate
                = Marked("年终奖单独计税", result.better, BonusComparison::Separate);
        const std::string combined
                = Marked("年终奖并入综合所得", result.better, BonusComparison::Combined);
        text += CaptionLines(
                {{separate, result.separate->balance}, {combined, result.combined->balance}});
        if (result.better == BonusComparison::Equal)
            text += std::string(EqualTreatments) + "\n";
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
            + (w.exempt ? "true" : "false") + ",\"verdict\":" + JsonString(w.verdict)
            + ",\"exempt_income\":" + JsonString(FormatCents(w.figures.exempt)) + ",\"bonus\":";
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

std::string ResidenceTable(const ResidenceResult &result, const std::vector<Trip> &trips)
{
    std::vector<std::vector<std::string>> rows{{"行程", "入境", "离境", "计入天数"}};
    for (std::size_t k = 0; k < trips.size() && k < result.tripDays.size(); ++k)
        rows.push_back({std::to_string(k + 1), IsoDate(trips[k].entry), IsoDate(trips[k].exit),
                        std::to_string(result.tripDays[k])});
    std::string text = Aligned(rows);
    text += CaptionLines({{"居住天数", std::to_string(result.days)}, {"判定", result.verdict}});
    return text + result.rule + "\n";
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
            + ",\"residence\":" + JsonString(ResidenceName(result.residence)) + ",\"verdict\":"
            + JsonString(result.verdict) + ",\"rule\":" + JsonString(result.rule) + "}\n";
    return json;
}

std::string SettlementRefusals(const SettlementInput &input, const SettlementResult &result)
{
    std::string text;
    for (const SettlementRefusal &refusal : result.refusals) {
        if (refusal.field == SettlementField::Payment && refusal.index >= 0
            && static_cast<std::size_t>(refusal.index) < input.payments.size()) {
            const PaymentKind kind = input.payments[static_cast<std::size_t>(refusal.index)].kind;
            int place = 0;
            for (int k = 0; k <= refusal.index; ++k)
                place += input.payments[static_cast<std::size_t>(k)].kind == kind;
            text += std::string(PaymentKindCaption(kind)) + " 第" + std::to_string(place) + "笔";
        } else if (refusal.field == SettlementField::Residence) {
            // The message names the non-resident itself.
            text += refusal.message + "\n";
            continue;
        } else {
            text += SettlementFieldCaption(refusal.field);
        }
        text += "：" + refusal.message + "\n";
    }
    return text;
}

} // namespace qinghe::cli
