#include "core/taxyear/YearFile.h"

#include "core/law/CentsMath.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <charconv>

namespace qinghe {

namespace {

constexpr std::string_view MonthCaption = "月份";
constexpr std::string_view TotalsCaption = "合计";

// The keys of the year's file, each followed by its value.
constexpr std::string_view YearKey = "年度";
constexpr std::string_view KindKey = "减除费用";
constexpr std::string_view FirstJobKey = "本年首次取得工资";
constexpr std::string_view LowIncomeKey = "上年在本单位全年任职且收入不超过6万元";
constexpr std::string_view BonusKey = "年终奖金";
constexpr std::string_view BonusMonthKey = "发放月份";
constexpr std::string_view BonusMethodKey = "计税方式";
constexpr std::string_view BonusTaxKey = "应纳税额";
constexpr std::string_view IllnessKey = "大病医疗";
constexpr std::string_view DonationKey = "公益慈善捐赠";
constexpr std::string_view PensionKey = "个人养老金";
constexpr std::string_view SettleMethodKey = "汇算时年终奖计税方式";
constexpr std::string_view PaymentMonthKey = "月份";
constexpr std::string_view Yes = "是";
constexpr std::string_view No = "否";

bool IsInput(YearColumn column)
{
    return static_cast<int>(column) < YearColumns;
}

std::string MonthText(int month)
{
    return std::to_string(month) + "月";
}

// The value after `key` in a row written as key, value, key, value…,
// trimmed; empty when the row has no such key.
std::string FileValue(const CsvRow &row, std::string_view key)
{
    for (std::size_t i = 0; i + 1 < row.size(); i += 2) {
        if (TrimText(row[i]) == key)
            return TrimText(row[i + 1]);
    }
    return {};
}

} // namespace

int MonthOfText(std::string_view text)
{
    std::string month = TrimText(text);
    constexpr std::string_view suffix = "月";
    if (month.size() >= suffix.size()
        && month.compare(month.size() - suffix.size(), suffix.size(), suffix) == 0)
        month.resize(month.size() - suffix.size());
    int number = 0;
    const char *end = month.data() + month.size();
    const auto [at, error] = std::from_chars(month.data(), end, number);
    return error == std::errc() && at == end && number >= 1 && number <= YearMonths ? number : 0;
}

namespace {

std::optional<BonusTreatment> TreatmentOf(std::string_view caption)
{
    for (BonusTreatment treatment : {BonusTreatment::Separate, BonusTreatment::Combined}) {
        if (BonusTreatmentCaption(treatment) == caption)
            return treatment;
    }
    return std::nullopt;
}

std::optional<PaymentKind> PaymentKindOf(std::string_view caption)
{
    for (PaymentKind kind : {PaymentKind::Labour, PaymentKind::Author, PaymentKind::Royalty}) {
        if (PaymentKindCaption(kind) == caption)
            return kind;
    }
    return std::nullopt;
}

std::optional<bool> YesOrNo(const std::string &value)
{
    if (value.empty())
        return std::nullopt;
    return value == Yes;
}

} // namespace

bool YearColumnShown(int year, YearColumn column)
{
    return !IsInput(column) || YearFieldUsed(year, static_cast<YearField>(column));
}

std::string_view YearColumnCaption(int year, YearColumn column)
{
    const bool cumulative = LawOfYear(year).cumulative;
    switch (column) {
    case YearColumn::Wage:
    case YearColumn::Insurance:
    case YearColumn::Special:
    case YearColumn::Other:
        return YearFieldCaption(static_cast<YearField>(column));
    case YearColumn::Taxable:
        return cumulative ? "累计应纳税所得额" : "应纳税所得额";
    case YearColumn::Rate:
        return "税率";
    case YearColumn::QuickDeduction:
        return "速算扣除数";
    case YearColumn::Withheld:
        return cumulative ? "本月应预扣税额" : "应纳税额";
    case YearColumn::AfterTax:
        return "税后工资";
    case YearColumn::Message:
        return "提示";
    }
    return {};
}

std::string YearRowCaption(int row)
{
    return row == YearTotalsRow ? std::string(TotalsCaption) : MonthText(row + 1);
}

std::string YearCellMessage(const TaxYearResult &result, int month, YearColumn column)
{
    for (const YearRefusal &refusal : result.refusals) {
        if (refusal.month == month && static_cast<int>(refusal.field) == static_cast<int>(column))
            return refusal.message;
    }
    return {};
}

std::string YearCellText(const TaxYearInput &input, const TaxYearResult &result, int row,
                         YearColumn column)
{
    if (row == YearTotalsRow) {
        switch (column) {
        case YearColumn::Wage:
            return result.totalWageText;
        case YearColumn::Insurance:
            return result.totalInsuranceText;
        case YearColumn::Withheld:
            return result.totalWithheldText;
        case YearColumn::AfterTax:
            return result.totalAfterTaxText;
        default:
            return {};
        }
    }
    if (row < 0 || row >= YearMonths)
        return {};
    if (IsInput(column))
        return input.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const YearMonthResult &month = result.months[static_cast<std::size_t>(row)];
    switch (column) {
    case YearColumn::Taxable:
        return month.taxableIncome;
    case YearColumn::Rate:
        return month.rate;
    case YearColumn::QuickDeduction:
        return month.quickDeduction;
    case YearColumn::Withheld:
        return month.withheld;
    case YearColumn::AfterTax:
        return month.afterTax;
    case YearColumn::Message:
        for (int typed = 0; typed < YearColumns; ++typed) {
            const auto field = static_cast<YearColumn>(typed);
            if (YearColumnShown(input.year, field)) {
                std::string message = YearCellMessage(result, row + 1, field);
                if (!message.empty())
                    return message;
            }
        }
        return {};
    default:
        return {};
    }
}

std::vector<CsvRow> YearTableTexts(const TaxYearInput &input, const TaxYearResult &result)
{
    std::vector<CsvRow> table;
    CsvRow captions{std::string(MonthCaption)};
    for (int column = 0; column < YearTableColumns; ++column) {
        const auto c = static_cast<YearColumn>(column);
        if (YearColumnShown(input.year, c))
            captions.emplace_back(YearColumnCaption(input.year, c));
    }
    table.push_back(std::move(captions));
    for (int row = 0; row <= YearTotalsRow; ++row) {
        CsvRow cells{YearRowCaption(row)};
        for (int column = 0; column < YearTableColumns; ++column) {
            const auto c = static_cast<YearColumn>(column);
            if (YearColumnShown(input.year, c))
                cells.push_back(YearCellText(input, result, row, c));
        }
        table.push_back(std::move(cells));
    }
    return table;
}

std::string_view ThresholdKindCaption(ThresholdKind kind)
{
    return kind == ThresholdKind::Resident ? "居民个人"
                                           : "外籍人员及在境外工作的中国公民（附加减除费用）";
}

std::vector<CsvRow> YearFileRows(const TaxYearInput &input, const TaxYearResult &result,
                                 const SettlementFields &settlement)
{
    const YearLaw law = LawOfYear(input.year);
    std::vector<CsvRow> rows;
    CsvRow choices{std::string(YearKey), std::to_string(input.year)};
    if (law.thresholdChoice)
        choices.insert(
                choices.end(),
                {std::string(KindKey), std::string(ThresholdKindCaption(input.thresholdKind))});
    if (law.firstJobRule)
        choices.insert(choices.end(),
                       {std::string(FirstJobKey), std::string(input.firstJob ? Yes : No)});
    if (law.lowIncomeRule)
        choices.insert(
                choices.end(),
                {std::string(LowIncomeKey), std::string(input.lowIncomeLastYear ? Yes : No)});
    rows.push_back(std::move(choices));
    for (CsvRow &row : YearTableTexts(input, result))
        rows.push_back(std::move(row));
    if (!input.bonus.empty())
        rows.push_back({std::string(BonusKey), input.bonus, std::string(BonusMonthKey),
                        MonthText(std::clamp(input.bonusMonth, 1, YearMonths)),
                        std::string(BonusMethodKey),
                        std::string(BonusTreatmentCaption(result.bonus.treatment)),
                        std::string(BonusTaxKey), result.bonus.taxText});
    if (!law.settlement)
        return rows;
    rows.push_back({std::string(IllnessKey), settlement.illness, std::string(DonationKey),
                    settlement.donation, std::string(PensionKey), settlement.pension,
                    std::string(SettleMethodKey),
                    std::string(BonusTreatmentCaption(settlement.treatment))});
    for (const SettlementPayment &payment : settlement.payments)
        rows.push_back({std::string(PaymentKindCaption(payment.kind)), payment.amount,
                        std::string(PaymentMonthKey),
                        MonthText(std::clamp(payment.month, 1, YearMonths))});
    return rows;
}

bool IsSettlementFileRow(const CsvRow &row)
{
    if (row.empty())
        return false;
    const std::string first = TrimText(row.front());
    return first == IllnessKey || PaymentKindOf(first).has_value();
}

std::optional<YearFile> ReadYearFile(const std::vector<CsvRow> &rows)
{
    YearFile file;
    // The columns by the captions of a header row; otherwise the four
    // amounts after the month, in the table's order.
    std::array<int, YearColumns> columnOf{1, 2, 3, 4};
    std::array<bool, YearMonths> seen{};
    bool anyMonth = false;
    for (const CsvRow &row : rows) {
        if (row.empty())
            continue;
        const std::string first = TrimText(row.front());
        if (first == YearKey) {
            std::string year = FileValue(row, YearKey);
            if (year.size() > 3 && year.compare(year.size() - 3, 3, "年") == 0)
                year.resize(year.size() - 3);
            int number = 0;
            const char *end = year.data() + year.size();
            const auto [at, error] = std::from_chars(year.data(), end, number);
            if (error == std::errc() && at == end)
                file.year = number;
            const std::string kind = FileValue(row, KindKey);
            for (ThresholdKind k : {ThresholdKind::Resident, ThresholdKind::Foreign}) {
                if (kind == ThresholdKindCaption(k))
                    file.kind = k;
            }
            file.firstJob = YesOrNo(FileValue(row, FirstJobKey));
            file.lowIncomeLastYear = YesOrNo(FileValue(row, LowIncomeKey));
        } else if (first == BonusKey) {
            file.bonus = FileValue(row, BonusKey);
            if (const int month = MonthOfText(FileValue(row, BonusMonthKey)))
                file.bonusMonth = month;
            file.bonusTreatment = TreatmentOf(FileValue(row, BonusMethodKey));
        } else if (first == IllnessKey) {
            file.settlement.illness = FileValue(row, IllnessKey);
            file.settlement.donation = FileValue(row, DonationKey);
            file.settlement.pension = FileValue(row, PensionKey);
            file.settlement.treatment = TreatmentOf(FileValue(row, SettleMethodKey))
                                                .value_or(BonusTreatment::Separate);
        } else if (const std::optional<PaymentKind> kind = PaymentKindOf(first)) {
            // The amount as it was typed, refused or not.
            const int month = MonthOfText(FileValue(row, PaymentMonthKey));
            file.settlement.payments.push_back(
                    {*kind, row.size() > 1 ? row[1] : std::string(), month > 0 ? month : 12});
        } else if (IsHeaderRow(row)) {
            for (int column = 0; column < YearColumns; ++column) {
                const std::string_view caption = YearFieldCaption(static_cast<YearField>(column));
                const auto at = std::find(row.begin(), row.end(), caption);
                columnOf[static_cast<std::size_t>(column)]
                        = at == row.end() ? -1 : static_cast<int>(at - row.begin());
            }
        } else if (const int month = MonthOfText(first)) {
            anyMonth = true;
            if (seen[static_cast<std::size_t>(month - 1)])
                continue; // a month given twice: the first holds
            seen[static_cast<std::size_t>(month - 1)] = true;
            auto &cells = file.cells[static_cast<std::size_t>(month - 1)];
            for (std::size_t c = 0; c < cells.size(); ++c) {
                const int column = columnOf[c];
                cells[c] = column >= 0 && static_cast<std::size_t>(column) < row.size()
                        ? row[static_cast<std::size_t>(column)]
                        : std::string();
            }
        }
    }
    if (!anyMonth)
        return std::nullopt;
    return file;
}

TaxYearInput YearOfFile(const YearFile &file, TaxYearInput base)
{
    if (file.year)
        base.year = *file.year;
    if (file.kind)
        base.thresholdKind = *file.kind;
    if (file.firstJob)
        base.firstJob = *file.firstJob;
    if (file.lowIncomeLastYear)
        base.lowIncomeLastYear = *file.lowIncomeLastYear;
    base.cells = file.cells;
    base.bonus = file.bonus;
    if (file.bonusMonth)
        base.bonusMonth = *file.bonusMonth;
    if (file.bonusTreatment)
        base.bonusTreatment = *file.bonusTreatment;
    return base;
}

SettlementInput SettlementOfYear(const TaxYearInput &input, const TaxYearResult &result,
                                 const SettlementFields &fields)
{
    SettlementInput in;
    in.year = input.year;
    in.decimalSeparator = input.decimalSeparator;
    if (result.complete) {
        // The year's totals as the table gives them; the special and other
        // deductions are the last month's cumulative ones.
        in.wage = result.totalWageText;
        in.insurance = result.totalInsuranceText;
        in.withheld = result.totalTaxText;
        in.bonus = result.bonus.present ? input.bonus : std::string();
        Cents special = 0, other = 0;
        for (const YearMonthResult &month : result.months) {
            if (month.computed && month.figures.employed) {
                special = month.figures.special;
                other = month.figures.other;
            }
        }
        in.special = FormatCents(special, in.decimalSeparator);
        in.other = FormatCents(other, in.decimalSeparator);
    }
    in.illness = fields.illness;
    in.donation = fields.donation;
    if (LawOfYear(in.year).personalPension)
        in.pension = fields.pension;
    in.bonusTreatment = fields.treatment;
    in.payments = fields.payments;
    return in;
}

SettlementResult SettleYear(const SettlementInput &settlement, const TaxYearResult &year)
{
    SettlementResult result = CalculateSettlement(settlement);
    if (!year.complete && LawOfYear(settlement.year).settlement) {
        // Not from a year table that could not be calculated.
        result.computed = false;
        result.message = YearIncomplete;
    }
    return result;
}

} // namespace qinghe
