#include "core/taxyear/YearFile.h"

#include "core/law/CentsMath.h"
#include "core/taxyear/WorkingText.h"
#include "core/text/Text.h"
#include "panels/NumberText.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <tuple>

namespace qinghe {

bool operator==(const SettlementFields &a, const SettlementFields &b)
{
    return std::tie(a.illness, a.donation, a.pension, a.treatment, a.payments)
            == std::tie(b.illness, b.donation, b.pension, b.treatment, b.payments);
}

bool CarriedTexts::Empty() const
{
    return through == 0 && std::all_of(texts.begin(), texts.end(), [](const std::string &text) {
               return text.empty();
           });
}

bool operator==(const CarriedTexts &a, const CarriedTexts &b)
{
    return a.through == b.through && a.texts == b.texts;
}

bool operator==(const YearFile &a, const YearFile &b)
{
    return std::tie(a.year, a.kind, a.firstJob, a.lowIncomeLastYear, a.cells, a.bonus, a.bonusMonth,
                    a.bonusTreatment, a.settlement, a.residence, a.taxFreeAllowances, a.allowances,
                    a.helper, a.carried)
            == std::tie(b.year, b.kind, b.firstJob, b.lowIncomeLastYear, b.cells, b.bonus,
                        b.bonusMonth, b.bonusTreatment, b.settlement, b.residence,
                        b.taxFreeAllowances, b.allowances, b.helper, b.carried);
}

namespace {

constexpr std::string_view MonthCaption = "月份";
constexpr std::string_view TotalsCaption = "合计";
constexpr std::string_view BonusRowCaption = "年终奖";

// The keys of the year's file, each followed by its value.
constexpr std::string_view YearKey = "年度";
constexpr std::string_view KindKey = "减除费用";
constexpr std::string_view FirstJobKey = FirstJobCaption.Chinese();
const std::string LowIncomeKey = LowIncomeCaption().Chinese();
constexpr std::string_view BonusKey = BonusCaption.Chinese();
constexpr std::string_view BonusMonthKey = BonusMonthCaption.Chinese();
constexpr std::string_view BonusMethodKey = BonusMethodCaption.Chinese();
constexpr std::string_view BonusTaxKey = "应纳税额";
constexpr std::string_view IllnessKey = "大病医疗";
constexpr std::string_view DonationKey = "公益慈善捐赠";
constexpr std::string_view PensionKey = "个人养老金";
constexpr std::string_view SettleMethodKey = "汇算时年终奖计税方式";
constexpr std::string_view PaymentMonthKey = "月份";
constexpr std::string_view ResidenceKey = ResidenceKindCaption.Chinese();
constexpr std::string_view AllowancesKey = AllowancesChoiceCaption.Chinese();
constexpr std::string_view Yes = "是";
constexpr std::string_view No = "否";
// The helper's rows: each keyed by its caption (ClaimRows), then these.
constexpr std::string_view ShareKey = "扣除比例";
constexpr std::string_view WholeShare = "100%";
constexpr std::string_view HalfShare = "50%";
constexpr std::string_view AmountShareKey = "每月分摊金额";
constexpr std::string_view FirstMonthKey = "起始月份";
constexpr std::string_view LastMonthKey = "终止月份";
constexpr std::string_view ClaimMonthKey = "月份";
constexpr std::string_view PensionMonthlyKey = "个人养老金每月缴费";
// The totals carried: the row's name, then the month and each total under its caption.
constexpr std::string_view CarriedKey = "上月累计";
constexpr std::string_view CarriedThroughKey = "截至月份";

bool IsInput(YearColumn column)
{
    return static_cast<int>(column) < YearColumns;
}

std::string MonthText(int month)
{
    return std::to_string(month) + "月";
}

/// The keys of a helper's row after its caption, as its form and months ask them.
std::vector<std::string> ClaimKeys(const ClaimRow &claim)
{
    std::vector<std::string> keys{claim.caption.Chinese()};
    if (claim.form == ClaimForm::PerChild)
        keys.emplace_back(ShareKey);
    if (claim.form == ClaimForm::OneKind && claim.lastIsShare)
        keys.emplace_back(AmountShareKey);
    switch (claim.span) {
    case ClaimSpan::Months:
        keys.insert(keys.end(), {std::string(FirstMonthKey), std::string(LastMonthKey)});
        break;
    case ClaimSpan::ToDecember:
        keys.emplace_back(FirstMonthKey);
        break;
    case ClaimSpan::OneMonth:
        keys.emplace_back(ClaimMonthKey);
        break;
    }
    return keys;
}

/// A row for each deduction claimed, and the pension's.
void AddHelperRows(std::vector<CsvRow> &rows, const SpecialDeductionChoices &helper)
{
    for (const ClaimRow &claim : ClaimRows()) {
        const ClaimChoice &choice = helper[claim.claim];
        if (choice.count <= 0)
            continue;
        const std::vector<std::string> keys = ClaimKeys(claim);
        std::vector<std::string> values;
        switch (claim.form) {
        case ClaimForm::PerChild:
            values = {std::to_string(choice.count),
                      std::string(choice.half ? HalfShare : WholeShare)};
            break;
        case ClaimForm::Claimed:
            values = {std::string(Yes)};
            break;
        case ClaimForm::OneKind: {
            const std::size_t kind = std::min(std::size_t(choice.count), claim.kindCount) - 1;
            values = {std::string(SpecialDeductionCaption(claim.kinds[kind]).Chinese())};
            if (claim.lastIsShare)
                values.push_back(kind + 1 == claim.kindCount ? FormatCents(choice.share)
                                                             : std::string());
            break;
        }
        }
        const ClaimMonths months = ClaimedMonths(claim, choice);
        values.push_back(MonthText(std::clamp(months.first, 1, YearMonths)));
        if (claim.span == ClaimSpan::Months)
            values.push_back(MonthText(std::clamp(months.last, 1, YearMonths)));
        // Key and value side by side, the caption first; an empty share left out.
        CsvRow row;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (k > 0 && values[k].empty())
                continue;
            row.insert(row.end(), {keys[k], values[k]});
        }
        rows.push_back(std::move(row));
    }
    if (helper.pension)
        rows.push_back({std::string(PensionMonthlyKey), FormatCents(*helper.pension)});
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
        if (BonusTreatmentCaption(treatment).Chinese() == caption)
            return treatment;
    }
    return std::nullopt;
}

std::optional<PaymentKind> PaymentKindOf(std::string_view caption)
{
    for (PaymentKind kind : {PaymentKind::Labour, PaymentKind::Author, PaymentKind::Royalty}) {
        if (PaymentKindCaption(kind).Chinese() == caption)
            return kind;
    }
    return std::nullopt;
}

} // namespace

text::Text YuanInWords(double amount)
{
    const Cents cents = LawCents(amount);
    if (cents % 1000000 == 0)
        return text::Format(QH_TR("YearFile", "%1万元"), {std::to_string(cents / 1000000)});
    return text::Format(QH_TR("YearFile", "%1元"), {FormatGeneral(amount)});
}

text::Text LowIncomeCaption()
{
    return text::Format(QH_TR("YearFile", "上年在本单位全年任职且收入不超过%1"),
                        {YuanInWords(LowIncomeDeduction)});
}

bool YearColumnShown(int year, YearColumn column)
{
    return !IsInput(column) || YearFieldUsed(year, static_cast<YearField>(column));
}

text::Text YearColumnCaption(int year, YearColumn column, Residence residence)
{
    // A non-resident's month is taxed on its own (公告2019年第35号).
    const bool cumulative = LawOfYear(year).cumulative && residence == Residence::Resident;
    switch (column) {
    case YearColumn::Wage:
    case YearColumn::Insurance:
    case YearColumn::Special:
    case YearColumn::Other:
        return YearFieldCaption(static_cast<YearField>(column));
    case YearColumn::Taxable:
        return cumulative ? QH_TR("YearFile", "累计应纳税所得额")
                          : QH_TR("YearFile", "应纳税所得额");
    case YearColumn::Rate:
        return QH_TR("YearFile", "税率");
    case YearColumn::QuickDeduction:
        return QH_TR("YearFile", "速算扣除数");
    case YearColumn::Withheld:
        return cumulative ? QH_TR("YearFile", "本月应预扣税额") : QH_TR("YearFile", "应纳税额");
    case YearColumn::AfterTax:
        return QH_TR("YearFile", "税后工资");
    case YearColumn::Message:
        return QH_TR("YearFile", "提示");
    }
    return {};
}

text::Text YearRowCaption(int row)
{
    // The file keys its rows by the same words in Chinese.
    if (row == YearBonusRow)
        return QH_TR("YearFile", "年终奖");
    // The month as the screen and the report show it ("3月"), the same as the file's.
    return row == YearTotalsRow
            ? text::Text(QH_TR("YearFile", "合计"))
            : text::Format(QH_TR("YearFile", "%1月"), {std::to_string(row + 1)});
}

text::Text YearCellMessage(const TaxYearResult &result, int month, YearColumn column)
{
    for (const YearRefusal &refusal : result.refusals) {
        if (refusal.month == month && static_cast<int>(refusal.field) == static_cast<int>(column))
            return refusal.message;
    }
    return {};
}

namespace {

// The bonus's row: its amount as typed, and what it is taxed as.
text::Text BonusCellText(const TaxYearInput &input, const TaxYearResult &result, YearColumn column)
{
    const YearBonusResult &bonus = result.bonus;
    switch (column) {
    case YearColumn::Wage:
        return input.bonus;
    case YearColumn::Taxable:
        return bonus.computed ? bonus.taxableText : std::string();
    case YearColumn::Rate:
        return bonus.computed ? bonus.rateText : std::string();
    case YearColumn::QuickDeduction:
        return bonus.computed ? bonus.quickDeductionText : std::string();
    case YearColumn::Withheld:
        return bonus.taxText;
    case YearColumn::AfterTax:
        return bonus.afterTaxText;
    case YearColumn::Message:
        for (const YearRefusal &refusal : result.refusals) {
            if (refusal.field == YearField::Bonus)
                return refusal.message;
        }
        if (bonus.blindZone)
            return bonus.blindZoneText;
        if (!bonus.computed)
            return {};
        return bonus.treatment == BonusTreatment::Separate
                ? text::Text(QH_TR("YearFile", "单独计税"))
                : text::Format(QH_TR("YearFile", "并入%1综合所得，税款含在该月预扣中"),
                               {YearRowCaption(std::clamp(input.bonusMonth, 1, YearMonths) - 1)});
    default:
        return {};
    }
}

} // namespace

text::Text YearCellText(const TaxYearInput &input, const TaxYearResult &result, int row,
                        YearColumn column)
{
    if (row == YearBonusRow)
        return BonusCellText(input, result, column);
    if (row == YearTotalsRow) {
        switch (column) {
        case YearColumn::Wage:
            return result.totalIncomeText;
        case YearColumn::Insurance:
            return result.totalInsuranceText;
        case YearColumn::Withheld:
            return result.totalTaxText;
        case YearColumn::AfterTax:
            return result.yearAfterTaxText;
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
                text::Text message = YearCellMessage(result, row + 1, field);
                if (!message.Empty())
                    return message;
            }
        }
        return {};
    default:
        return {};
    }
}

std::vector<TextRow> YearTableTexts(const TaxYearInput &input, const TaxYearResult &result)
{
    std::vector<TextRow> table;
    TextRow captions{text::Text(QH_TR("YearFile", "月份"))};
    for (int column = 0; column < YearTableColumns; ++column) {
        const auto c = static_cast<YearColumn>(column);
        if (YearColumnShown(input.year, c))
            captions.emplace_back(YearColumnCaption(input.year, c, input.residence));
    }
    table.push_back(std::move(captions));
    for (int row = 0; row <= YearTotalsRow; ++row) {
        TextRow cells{YearRowCaption(row)};
        for (int column = 0; column < YearTableColumns; ++column) {
            const auto c = static_cast<YearColumn>(column);
            if (YearColumnShown(input.year, c))
                cells.push_back(YearCellText(input, result, row, c));
        }
        table.push_back(std::move(cells));
    }
    return table;
}

text::Source ThresholdKindCaption(ThresholdKind kind)
{
    return kind == ThresholdKind::Resident
            ? QH_TR("YearFile", "居民个人")
            : QH_TR("YearFile", "外籍人员及在境外工作的中国公民（附加减除费用）");
}

text::Text ThresholdKindLabel(int year, ThresholdKind kind)
{
    if (!LawOfYear(year).thresholdChoice)
        return ThresholdKindCaption(kind);
    const auto deduction = [kind, year](int month) {
        const WageLawPeriod &law = WageLawOn({year, month, 1});
        return kind == ThresholdKind::Foreign ? law.foreignDeduction : law.residentDeduction;
    };
    text::Text label = FormatGeneral(deduction(1));
    for (int month = 2; month <= YearMonths; ++month) {
        if (deduction(month) != deduction(month - 1))
            label = text::Format(
                    QH_TR("YearFile", "%1，%2起%3"),
                    {label, YearRowCaption(month - 1), FormatGeneral(deduction(month))});
    }
    return text::Format(kind == ThresholdKind::Foreign
                                ? QH_TR("YearFile", "%1（外籍人员及境外工作）")
                                : QH_TR("YearFile", "%1（中国公民）"),
                        {label});
}

text::Text NonResidentBonusTreatment(int year)
{
    return text::Format(
            QH_TR("YearFile", "按%1个月分摊计税（非居民个人）"),
            {std::to_string(NonResidentLawOf(std::max(year, RuleFrom(YearRule::NonResident).year))
                                    .bonusMonths)});
}

text::Source ResidenceCaption(Residence residence)
{
    return residence == Residence::NonResident ? QH_TR("YearFile", "非居民个人")
                                               : QH_TR("YearFile", "居民个人");
}

void SpreadAllowances(TaxYearInput &input, const MonthAllowances &monthly)
{
    for (int month = 0; month < YearMonths; ++month) {
        const auto m = static_cast<std::size_t>(month);
        const bool employed = !TrimText(input.cells[m][0]).empty();
        for (std::size_t k = 0; k < monthly.size(); ++k)
            input.allowances[m][k] = employed ? monthly[k] : std::string();
    }
}

bool CarriedOffered(int year, Residence residence)
{
    return RuleOfferedIn(YearRule::Cumulative, year) && residence == Residence::Resident;
}

bool CarriedFieldAsked(int year, Residence residence, bool taxFreeAllowances, YearField field)
{
    if (!CarriedOffered(year, residence))
        return false;
    switch (field) {
    case YearField::CarriedSpecial:
        return YearFieldUsed(year, residence, YearField::Special);
    case YearField::CarriedOther:
        return YearFieldUsed(year, residence, YearField::Other);
    case YearField::CarriedExempt:
        return taxFreeAllowances;
    default:
        return IsCarriedField(field);
    }
}

void PutCarried(TaxYearInput &input, const CarriedTexts &carried)
{
    const bool taken = carried.through != 0 && CarriedOffered(input.year, input.residence);
    input.carriedThrough = taken ? carried.through : 0;
    for (int k = 0; k < CarriedFields; ++k) {
        const auto at = static_cast<std::size_t>(k);
        input.carried[at] = taken
                        && CarriedFieldAsked(input.year, input.residence, input.taxFreeAllowances,
                                             CarriedField(k))
                ? carried.texts[at]
                : std::string();
    }
}

MonthAllowances MonthlyAllowancesOf(const TaxYearInput &input)
{
    for (const auto &month : input.allowances) {
        if (std::any_of(month.begin(), month.end(),
                        [](const std::string &text) { return !text.empty(); }))
            return month;
    }
    return {};
}

std::vector<CsvRow> YearFileRows(const TaxYearInput &input, const TaxYearResult &result,
                                 const SettlementFields &settlement, const MonthAllowances *monthly,
                                 const SpecialDeductionChoices *helper, const CarriedTexts *carried)
{
    const YearLaw law = LawOfYear(input.year);
    std::vector<CsvRow> rows;
    CsvRow choices{std::string(YearKey), std::to_string(input.year)};
    if (law.thresholdChoice)
        choices.insert(choices.end(),
                       {std::string(KindKey),
                        std::string(ThresholdKindCaption(input.thresholdKind).Chinese())});
    if (law.firstJobRule)
        choices.insert(choices.end(),
                       {std::string(FirstJobKey), std::string(input.firstJob ? Yes : No)});
    if (law.lowIncomeRule)
        choices.insert(
                choices.end(),
                {std::string(LowIncomeKey), std::string(input.lowIncomeLastYear ? Yes : No)});
    if (law.nonResident)
        choices.insert(choices.end(),
                       {std::string(ResidenceKey),
                        std::string(ResidenceCaption(input.residence).Chinese())});
    const bool allowanceChoice = AllowanceLawOf(input.year).choice;
    if (allowanceChoice)
        choices.insert(
                choices.end(),
                {std::string(AllowancesKey), std::string(input.taxFreeAllowances ? Yes : No)});
    rows.push_back(std::move(choices));
    // A month's allowances, kept as typed while they are not chosen.
    const MonthAllowances allowances = monthly ? *monthly : MonthlyAllowancesOf(input);
    if (allowanceChoice
        && std::any_of(allowances.begin(), allowances.end(),
                       [](const std::string &text) { return !text.empty(); })) {
        CsvRow row;
        for (int kind = 0; kind < AllowanceKinds; ++kind)
            row.insert(row.end(),
                       {std::string(AllowanceCaption(static_cast<AllowanceKind>(kind)).Chinese()),
                        allowances[static_cast<std::size_t>(kind)]});
        rows.push_back(std::move(row));
    }
    // The totals carried, kept as typed while the year does not read them.
    CarriedTexts typed;
    if (carried)
        typed = *carried;
    else
        typed = {input.carriedThrough, input.carried};
    if (law.cumulative && !typed.Empty()) {
        CsvRow row{std::string(CarriedKey), std::string(CarriedThroughKey),
                   typed.through >= 1 && typed.through < YearMonths ? MonthText(typed.through)
                                                                    : std::string()};
        for (int k = 0; k < CarriedFields; ++k)
            row.insert(row.end(),
                       {YearFieldCaption(CarriedField(k)).Chinese(),
                        typed.texts[static_cast<std::size_t>(k)]});
        rows.push_back(std::move(row));
    }
    // The table in Chinese: a user's cell as typed.
    for (const TextRow &texts : YearTableTexts(input, result)) {
        CsvRow row;
        row.reserve(texts.size());
        for (const text::Text &cell : texts)
            row.push_back(cell.Chinese());
        rows.push_back(std::move(row));
    }
    if (!input.bonus.empty())
        rows.push_back({std::string(BonusKey), input.bonus, std::string(BonusMonthKey),
                        MonthText(std::clamp(input.bonusMonth, 1, YearMonths)),
                        std::string(BonusMethodKey),
                        std::string(BonusTreatmentCaption(result.bonus.treatment).Chinese()),
                        std::string(BonusTaxKey), result.bonus.taxText});
    if (helper && law.specialColumns)
        AddHelperRows(rows, *helper);
    if (!law.settlement)
        return rows;
    rows.push_back({std::string(IllnessKey), settlement.illness, std::string(DonationKey),
                    settlement.donation, std::string(PensionKey), settlement.pension,
                    std::string(SettleMethodKey),
                    std::string(BonusTreatmentCaption(settlement.treatment).Chinese())});
    // A kind or a month refused is written as it came: nothing is lost,
    // and the file, opened, says where it is.
    for (const SettlementPayment &payment : settlement.payments)
        rows.push_back(
                {payment.kindText.empty() ? std::string(PaymentKindCaption(payment.kind).Chinese())
                                          : payment.kindText,
                 payment.amount, std::string(PaymentMonthKey),
                 payment.monthText.empty() ? MonthText(std::clamp(payment.month, 1, YearMonths))
                                           : payment.monthText});
    return rows;
}

bool IsSettlementFileRow(const CsvRow &row)
{
    if (row.empty())
        return false;
    const std::string first = TrimText(row.front());
    return first == IllnessKey || PaymentKindOf(first).has_value();
}

namespace {

// The most cells a row of a year's file may have: the table's eleven and
// the key-value rows' eight, with room to spare.
constexpr std::size_t MaxCellsInRow = 32;

text::Text Line(std::size_t line)
{
    return text::Format(QH_TR("YearFile", "第%1行"), {std::to_string(line)});
}

// "“text”", cut when it is long, for a message: in the quotation marks of
// the language it is shown in.
text::Text Quote(std::string_view text)
{
    return text::Format(QH_TR("YearFile", "“%1”"), {ShortenedText(text, 20)});
}

bool IsBlank(const CsvRow &row)
{
    return std::all_of(row.begin(), row.end(),
                       [](const std::string &cell) { return TrimText(cell).empty(); });
}

// A text that means a month but none of the twelve: "13月", "0", "７月", "7.0".
bool LooksLikeMonth(std::string_view text)
{
    const std::string t = TrimText(text);
    constexpr std::string_view suffix = "月";
    if (t.size() >= suffix.size()
        && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0)
        return true;
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-';
    });
}

// The captions a header row may hold: "月份", and every column's in any year.
bool IsColumnCaption(std::string_view caption)
{
    if (caption == MonthCaption)
        return true;
    for (int year : {FirstTaxYear, FirstCumulativeYear()}) {
        for (int column = 0; column < YearTableColumns; ++column) {
            if (YearColumnCaption(year, static_cast<YearColumn>(column)).Chinese() == caption)
                return true;
        }
    }
    return false;
}

class YearFileReader
{
public:
    explicit YearFileReader(int lastYear) : m_lastYear(lastYear) { }

    // The row that begins on `line`; false once the file is refused.
    bool Take(const CsvRow &row, std::size_t line);
    YearFileReading Finish();

private:
    bool Refuse(text::Text why)
    {
        m_refusal = text::Format(QH_TR("YearFile", "第%1行%2"),
                                 {std::to_string(m_line), std::move(why)});
        return false;
    }
    // The value of `key` in a key-value row, after checking every key is one
    // of `keys` and no cell is past the limit; nothing when refused.
    std::optional<std::vector<std::string>> Values(const CsvRow &row,
                                                   const std::vector<std::string_view> &keys);
    bool TakeChoices(const CsvRow &row);
    bool TakeHeader(const CsvRow &row);
    bool TakeMonth(const CsvRow &row, int month);
    bool TakeBonus(const CsvRow &row);
    bool TakeAllowances(const CsvRow &row);
    bool TakeSettlement(const CsvRow &row);
    bool TakePayment(const CsvRow &row, PaymentKind kind);
    bool TakeClaim(const CsvRow &row, const ClaimRow &claim);
    bool TakePension(const CsvRow &row);
    bool TakeCarried(const CsvRow &row);
    /// The month of a helper's row under `key`, `otherwise` when empty; 0 when refused.
    int ClaimMonth(std::string_view key, const std::string &text, int otherwise);
    bool Amount(const text::Text &caption, const std::string &text);

    int m_lastYear;
    std::size_t m_line = 0;
    YearFile m_file;
    text::Text m_refusal;
    // The columns of the four amounts, by a header's captions or in the table's order.
    std::array<int, YearColumns> m_columnOf{1, 2, 3, 4};
    std::size_t m_columns = 0; // a header's cells; 0 without one
    std::array<std::size_t, YearMonths> m_monthLine{};
    std::size_t m_allowancesLine = 0;
    std::size_t m_choicesLine = 0, m_bonusLine = 0, m_settlementLine = 0, m_firstSettlementLine = 0;
    std::array<std::size_t, ClaimCount> m_claimLine{};
    std::size_t m_pensionLine = 0, m_firstHelperLine = 0;
    std::size_t m_carriedLine = 0;
};

std::optional<std::vector<std::string>>
YearFileReader::Values(const CsvRow &row, const std::vector<std::string_view> &keys)
{
    // Each key once: a key given twice would have one of its values taken
    // without a word.
    std::vector<std::string> values(keys.size());
    std::vector<bool> given(keys.size());
    for (std::size_t i = 0; i < row.size(); i += 2) {
        const std::string key = TrimText(row[i]);
        const std::string value = i + 1 < row.size() ? row[i + 1] : std::string();
        if (key.empty() && TrimText(value).empty())
            continue;
        const auto at = std::find(keys.begin(), keys.end(), key);
        if (at == keys.end()) {
            Refuse(text::Format(QH_TR("YearFile", "%1不是这一行的项目"), {Quote(row[i])}));
            return std::nullopt;
        }
        if (value.size() > MaxAmountTextBytes) {
            Refuse(text::Format(QH_TR("YearFile", "“%1”长度超过%2个字符，不是金额"),
                                {key, std::to_string(MaxAmountTextBytes)}));
            return std::nullopt;
        }
        const auto k = static_cast<std::size_t>(at - keys.begin());
        if (given[k]) {
            Refuse(text::Format(QH_TR("YearFile", "%1在这一行出现了两次"), {Quote(key)}));
            return std::nullopt;
        }
        given[k] = true;
        values[k] = value;
    }
    return values;
}

bool YearFileReader::Amount(const text::Text &caption, const std::string &text)
{
    if (text.size() <= MaxAmountTextBytes)
        return true;
    return Refuse(text::Format(QH_TR("YearFile", "“%1”长度超过%2个字符，不是金额"),
                               {caption, std::to_string(MaxAmountTextBytes)}));
}

bool YearFileReader::TakeChoices(const CsvRow &row)
{
    if (m_choicesLine)
        return Refuse(text::Format(QH_TR("YearFile", "年度已在%1给出"), {Line(m_choicesLine)}));
    m_choicesLine = m_line;
    const auto values = Values(
            row, {YearKey, KindKey, FirstJobKey, LowIncomeKey, ResidenceKey, AllowancesKey});
    if (!values)
        return false;
    std::string year = TrimText((*values)[0]);
    if (year.size() > 3 && year.compare(year.size() - 3, 3, "年") == 0)
        year.resize(year.size() - 3);
    int number = 0;
    const char *end = year.data() + year.size();
    const auto [at, error] = std::from_chars(year.data(), end, number);
    if (error != std::errc() || at != end || year.empty())
        return Refuse(text::Format(QH_TR("YearFile", "年度%1不是年份"), {Quote((*values)[0])}));
    if (number < FirstTaxYear || number > m_lastYear)
        return Refuse(text::Format(QH_TR("YearFile", "年度%1不在%2至%3年之间"),
                                   {std::to_string(number), std::to_string(FirstTaxYear),
                                    std::to_string(m_lastYear)}));
    m_file.year = number;
    if (const std::string kind = TrimText((*values)[1]); !kind.empty()) {
        for (ThresholdKind k : {ThresholdKind::Resident, ThresholdKind::Foreign}) {
            if (kind == ThresholdKindCaption(k).Chinese())
                m_file.kind = k;
        }
        if (!m_file.kind)
            return Refuse(text::Format(QH_TR("YearFile", "%1不是减除费用的一种"), {Quote(kind)}));
    }
    if (const std::string residence = TrimText((*values)[4]); !residence.empty()) {
        for (Residence r : {Residence::Resident, Residence::NonResident}) {
            if (residence == ResidenceCaption(r).Chinese())
                m_file.residence = r;
        }
        if (!m_file.residence)
            return Refuse(text::Format(QH_TR("YearFile", "%1不是居民个人或非居民个人"),
                                       {Quote(residence)}));
    }
    const std::pair<std::size_t, std::optional<bool> *> flags[] = {
            {2, &m_file.firstJob}, {3, &m_file.lowIncomeLastYear}, {5, &m_file.taxFreeAllowances}};
    for (const auto &[k, flag] : flags) {
        const std::string value = TrimText((*values)[k]);
        if (value.empty())
            continue;
        if (value != Yes && value != No)
            return Refuse(text::Format(QH_TR("YearFile", "%1应为“是”或“否”"), {Quote(value)}));
        *flag = value == Yes;
    }
    return true;
}

bool YearFileReader::TakeHeader(const CsvRow &row)
{
    std::array<int, YearColumns> columnOf{-1, -1, -1, -1};
    for (std::size_t c = 1; c < row.size(); ++c) {
        const std::string caption = TrimText(row[c]);
        if (caption.empty())
            continue;
        if (!IsColumnCaption(caption))
            return Refuse(
                    text::Format(QH_TR("YearFile", "%1不是全年工资表的一列"), {Quote(row[c])}));
        for (int column = 0; column < YearColumns; ++column) {
            if (caption == YearFieldCaption(static_cast<YearField>(column)).Chinese()) {
                int &at = columnOf[static_cast<std::size_t>(column)];
                if (at >= 0)
                    return Refuse(text::Format(QH_TR("YearFile", "%1这一列出现了两次"),
                                               {Quote(caption)}));
                at = static_cast<int>(c);
            }
        }
    }
    m_columnOf = columnOf;
    m_columns = row.size();
    return true;
}

bool YearFileReader::TakeMonth(const CsvRow &row, int month)
{
    std::size_t &seen = m_monthLine[static_cast<std::size_t>(month - 1)];
    if (seen)
        return Refuse(text::Format(QH_TR("YearFile", "%1已在%2给出"),
                                   {YearRowCaption(month - 1), Line(seen)}));
    seen = m_line;
    const std::size_t width = m_columns ? m_columns : YearColumns + 1;
    for (std::size_t c = width; c < row.size(); ++c) {
        if (!TrimText(row[c]).empty())
            return Refuse(text::Format(QH_TR("YearFile", "第%1列%2在表头之外，无法读取"),
                                       {std::to_string(c + 1), Quote(row[c])}));
    }
    auto &cells = m_file.cells[static_cast<std::size_t>(month - 1)];
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int column = m_columnOf[c];
        if (column < 0 || static_cast<std::size_t>(column) >= row.size())
            continue;
        const std::string &text = row[static_cast<std::size_t>(column)];
        if (!Amount(YearFieldCaption(static_cast<YearField>(c)), text))
            return false;
        cells[c] = text;
    }
    return true;
}

bool YearFileReader::TakeBonus(const CsvRow &row)
{
    if (m_bonusLine)
        return Refuse(text::Format(QH_TR("YearFile", "年终奖已在%1给出"), {Line(m_bonusLine)}));
    m_bonusLine = m_line;
    const auto values = Values(row, {BonusKey, BonusMonthKey, BonusMethodKey, BonusTaxKey});
    if (!values)
        return false;
    m_file.bonus = (*values)[0];
    if (const std::string month = TrimText((*values)[1]); !month.empty()) {
        if (!MonthOfText(month))
            return Refuse(text::Format(QH_TR("YearFile", "发放月份%1不是1至12月中的一个月"),
                                       {Quote(month)}));
        m_file.bonusMonth = MonthOfText(month);
    }
    if (const std::string method = TrimText((*values)[2]); !method.empty()) {
        m_file.bonusTreatment = TreatmentOf(method);
        if (!m_file.bonusTreatment)
            return Refuse(
                    text::Format(QH_TR("YearFile", "%1不是年终奖的计税方式"), {Quote(method)}));
    }
    return true;
}

bool YearFileReader::TakeAllowances(const CsvRow &row)
{
    if (m_allowancesLine)
        return Refuse(
                text::Format(QH_TR("YearFile", "免税补贴已在%1给出"), {Line(m_allowancesLine)}));
    m_allowancesLine = m_line;
    const auto values = Values(row,
                               {AllowanceCaption(AllowanceKind::Housing).Chinese(),
                                AllowanceCaption(AllowanceKind::Language).Chinese(),
                                AllowanceCaption(AllowanceKind::ChildEducation).Chinese()});
    if (!values)
        return false;
    std::copy(values->begin(), values->end(), m_file.allowances.begin());
    return true;
}

bool YearFileReader::TakeSettlement(const CsvRow &row)
{
    if (m_settlementLine)
        return Refuse(text::Format(QH_TR("YearFile", "年度汇算扣除已在%1给出"),
                                   {Line(m_settlementLine)}));
    m_settlementLine = m_line;
    if (!m_firstSettlementLine)
        m_firstSettlementLine = m_line;
    const auto values = Values(row, {IllnessKey, DonationKey, PensionKey, SettleMethodKey});
    if (!values)
        return false;
    m_file.settlement.illness = (*values)[0];
    m_file.settlement.donation = (*values)[1];
    m_file.settlement.pension = (*values)[2];
    if (const std::string method = TrimText((*values)[3]); !method.empty()) {
        const std::optional<BonusTreatment> treatment = TreatmentOf(method);
        if (!treatment)
            return Refuse(
                    text::Format(QH_TR("YearFile", "%1不是年终奖的计税方式"), {Quote(method)}));
        m_file.settlement.treatment = *treatment;
    }
    return true;
}

bool YearFileReader::TakePayment(const CsvRow &row, PaymentKind kind)
{
    if (m_file.settlement.payments.size() >= MaxPayments)
        return Refuse(
                text::Format(QH_TR("YearFile", "劳务报酬、稿酬、特许权使用费超过%1笔，无法读取"),
                             {std::to_string(MaxPayments)}));
    if (!m_firstSettlementLine)
        m_firstSettlementLine = m_line;
    const std::string amount = row.size() > 1 ? row[1] : std::string();
    if (!Amount(PaymentKindCaption(kind), amount))
        return false;
    CsvRow rest(row.begin() + std::min<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(row.size())),
                row.end());
    const auto values = Values(rest, {PaymentMonthKey});
    if (!values)
        return false;
    int month = 12;
    if (const std::string text = TrimText((*values)[0]); !text.empty()) {
        month = MonthOfText(text);
        if (!month)
            return Refuse(
                    text::Format(QH_TR("YearFile", "月份%1不是1至12月中的一个月"), {Quote(text)}));
    }
    m_file.settlement.payments.push_back({kind, amount, month});
    return true;
}

int YearFileReader::ClaimMonth(std::string_view key, const std::string &text, int otherwise)
{
    const std::string month = TrimText(text);
    if (month.empty())
        return otherwise;
    if (const int number = MonthOfText(month))
        return number;
    const text::Source why = key == FirstMonthKey
            ? QH_TR("YearFile", "起始月份%1不是1至12月中的一个月")
            : key == LastMonthKey ? QH_TR("YearFile", "终止月份%1不是1至12月中的一个月")
                                  : QH_TR("YearFile", "月份%1不是1至12月中的一个月");
    Refuse(text::Format(why, {Quote(month)}));
    return 0;
}

bool YearFileReader::TakeClaim(const CsvRow &row, const ClaimRow &claim)
{
    std::size_t &seen = m_claimLine[static_cast<std::size_t>(claim.claim)];
    if (seen)
        return Refuse(text::Format(QH_TR("YearFile", "%1已在%2给出"), {claim.caption, Line(seen)}));
    seen = m_line;
    if (!m_firstHelperLine)
        m_firstHelperLine = m_line;
    const std::vector<std::string> keys = ClaimKeys(claim);
    const auto values = Values(row, {keys.begin(), keys.end()});
    if (!values)
        return false;
    const auto valueOf = [&keys, &values](std::string_view key) {
        const auto at = std::find(keys.begin(), keys.end(), key);
        return at == keys.end() ? std::string()
                                : TrimText((*values)[std::size_t(at - keys.begin())]);
    };
    ClaimChoice choice;
    const std::string value = TrimText((*values)[0]);
    switch (claim.form) {
    case ClaimForm::PerChild: {
        const char *end = value.data() + value.size();
        const auto [at, error] = std::from_chars(value.data(), end, choice.count);
        if (value.empty() || error != std::errc() || at != end || choice.count < 0
            || choice.count > MaxClaimedChildren)
            return Refuse(text::Format(QH_TR("YearFile", "%1的人数%2不是0至9之间的整数"),
                                       {claim.caption, Quote(value)}));
        const std::string share = valueOf(ShareKey);
        if (!share.empty() && share != WholeShare && share != HalfShare)
            return Refuse(
                    text::Format(QH_TR("YearFile", "扣除比例%1应为100%或50%"), {Quote(share)}));
        choice.half = share == HalfShare;
        break;
    }
    case ClaimForm::Claimed:
        if (value != Yes && value != No)
            return Refuse(text::Format(QH_TR("YearFile", "%1应为“是”或“否”"), {Quote(value)}));
        choice.count = value == Yes ? 1 : 0;
        break;
    case ClaimForm::OneKind:
        for (std::size_t k = 0; k < claim.kindCount; ++k) {
            if (value == SpecialDeductionCaption(claim.kinds[k]).Chinese())
                choice.count = int(k) + 1;
        }
        if (!choice.count)
            return Refuse(text::Format(QH_TR("YearFile", "%1不是%2的一种"),
                                       {Quote(value), claim.caption}));
        if (claim.lastIsShare && std::size_t(choice.count) == claim.kindCount) {
            const std::string share = valueOf(AmountShareKey);
            const CentsReading amount = ParseCents(share);
            if (amount.outcome != CentsReading::Read || amount.cents < 0)
                return Refuse(
                        text::Format(QH_TR("YearFile", "每月分摊金额%1不是金额"), {Quote(share)}));
            choice.share = amount.cents;
        }
        break;
    }
    const bool once = claim.span == ClaimSpan::OneMonth;
    const int first = ClaimMonth(once ? ClaimMonthKey : FirstMonthKey,
                                 valueOf(once ? ClaimMonthKey : FirstMonthKey), 1);
    const int last = claim.span == ClaimSpan::Months
            ? ClaimMonth(LastMonthKey, valueOf(LastMonthKey), YearMonths)
            : YearMonths;
    if (!first || !last)
        return false;
    if (first > last)
        return Refuse(text::Format(QH_TR("YearFile", "起始月份%1在终止月份%2之后"),
                                   {MonthText(first), MonthText(last)}));
    choice.months = {first, once ? first : last};
    m_file.helper[claim.claim] = choice;
    return true;
}

bool YearFileReader::TakePension(const CsvRow &row)
{
    if (m_pensionLine)
        return Refuse(text::Format(QH_TR("YearFile", "%1已在%2给出"),
                                   {PensionMonthlyKey, Line(m_pensionLine)}));
    m_pensionLine = m_line;
    if (!m_firstHelperLine)
        m_firstHelperLine = m_line;
    const auto values = Values(row, {PensionMonthlyKey});
    if (!values)
        return false;
    const std::string text = TrimText((*values)[0]);
    const CentsReading amount = ParseCents(text);
    if (amount.outcome != CentsReading::Read || amount.cents < 0)
        return Refuse(
                text::Format(QH_TR("YearFile", "个人养老金每月缴费%1不是金额"), {Quote(text)}));
    m_file.helper.pension = amount.cents;
    return true;
}

bool YearFileReader::TakeCarried(const CsvRow &row)
{
    if (m_carriedLine)
        return Refuse(
                text::Format(QH_TR("YearFile", "上月累计数已在%1给出"), {Line(m_carriedLine)}));
    m_carriedLine = m_line;
    // After the row's name, each key with its value.
    const CsvRow rest(row.begin() + 1, row.end());
    std::vector<std::string> keys{std::string(CarriedThroughKey)};
    for (int k = 0; k < CarriedFields; ++k)
        keys.push_back(YearFieldCaption(CarriedField(k)).Chinese());
    const auto values = Values(rest, {keys.begin(), keys.end()});
    if (!values)
        return false;
    if (const std::string month = TrimText((*values)[0]); !month.empty()) {
        const int through = MonthOfText(month);
        if (through < 1 || through >= YearMonths)
            return Refuse(text::Format(QH_TR("YearFile", "截至月份%1不是1至11月中的一个月"),
                                       {Quote(month)}));
        m_file.carried.through = through;
    }
    for (int k = 0; k < CarriedFields; ++k)
        m_file.carried.texts[static_cast<std::size_t>(k)]
                = (*values)[static_cast<std::size_t>(k) + 1];
    return true;
}

bool YearFileReader::Take(const CsvRow &row, std::size_t line)
{
    m_line = line;
    if (IsBlank(row))
        return true;
    if (row.size() > MaxCellsInRow)
        return Refuse(text::Format(QH_TR("YearFile", "单元格多于%1个，不是全年工资表的一行"),
                                   {std::to_string(MaxCellsInRow)}));
    const std::string first = TrimText(row.front());
    if (first == YearKey)
        return TakeChoices(row);
    if (first == BonusKey)
        return TakeBonus(row);
    if (first == CarriedKey)
        return TakeCarried(row);
    if (first == IllnessKey)
        return TakeSettlement(row);
    if (first == AllowanceCaption(AllowanceKind::Housing).Chinese())
        return TakeAllowances(row);
    if (const std::optional<PaymentKind> kind = PaymentKindOf(first))
        return TakePayment(row, *kind);
    for (const ClaimRow &claim : ClaimRows()) {
        if (first == claim.caption.Chinese())
            return TakeClaim(row, claim);
    }
    if (first == PensionMonthlyKey)
        return TakePension(row);
    if (first == TotalsCaption || first == BonusRowCaption)
        return true; // the bonus's figures and the totals are worked out again
    if (const int month = MonthOfText(first))
        return TakeMonth(row, month);
    if (first == MonthCaption || (first.empty() && IsHeaderRow(row)))
        return TakeHeader(row);
    if (LooksLikeMonth(first))
        return Refuse(
                text::Format(QH_TR("YearFile", "%1不是1至12月中的一个月"), {Quote(row.front())}));
    return Refuse(text::Format(QH_TR("YearFile", "%1不是全年工资表的一行"), {Quote(row.front())}));
}

YearFileReading YearFileReader::Finish()
{
    YearFileReading reading;
    if (m_refusal.Empty() && !m_file.year)
        m_refusal = QH_TR("YearFile", "文件中没有年度");
    if (m_refusal.Empty()
        && std::none_of(m_monthLine.begin(), m_monthLine.end(), [](std::size_t l) { return l; }))
        m_refusal = QH_TR("YearFile", "文件中没有可读取的月份");
    if (!m_refusal.Empty()) {
        reading.refusal = std::move(m_refusal);
        return reading;
    }
    // What the year does not read: left, and said.
    std::vector<text::Text> notTaken;
    const YearLaw law = LawOfYear(*m_file.year);
    if (!law.specialColumns) {
        bool any = false;
        for (auto &cells : m_file.cells) {
            any = any || !TrimText(cells[2]).empty() || !TrimText(cells[3]).empty();
            cells[2].clear();
            cells[3].clear();
        }
        if (any)
            notTaken.push_back(text::Format(
                    QH_TR("YearFile", "%1年之前没有专项附加扣除和其他扣除，其金额未读取"),
                    {std::to_string(FirstCumulativeYear())}));
    }
    if (!law.specialColumns && m_firstHelperLine) {
        notTaken.push_back(text::Format(
                QH_TR("YearFile", "%1年之前没有专项附加扣除，自%2起的专项附加扣除各行未读取"),
                {std::to_string(FirstCumulativeYear()), Line(m_firstHelperLine)}));
        m_file.helper = SpecialDeductionChoices{};
    }
    if (!law.nonResident && m_file.residence == Residence::NonResident)
        notTaken.push_back(
                text::Format(QH_TR("YearFile", "%1年之前不分居民个人与非居民个人，居民身份未读取"),
                             {std::to_string(RuleFrom(YearRule::NonResident).year)}));
    if (!law.nonResident)
        m_file.residence.reset();
    const bool allowancesGiven = m_file.taxFreeAllowances.value_or(false)
            || std::any_of(m_file.allowances.begin(), m_file.allowances.end(),
                           [](const std::string &text) { return !TrimText(text).empty(); });
    if (!AllowanceLawOf(*m_file.year).choice) {
        if (allowancesGiven)
            notTaken.push_back(text::Format(
                    QH_TR("YearFile", "%1年没有外籍个人免税补贴的选择，免税补贴未读取"),
                    {std::to_string(*m_file.year)}));
        m_file.taxFreeAllowances.reset();
        m_file.allowances = {};
    }
    if (!law.settlement && m_firstSettlementLine) {
        notTaken.push_back(
                text::Format(QH_TR("YearFile", "%1年度之前不办理年度汇算，自%2起的汇算各行未读取"),
                             {std::to_string(FirstSettlementYear), Line(m_firstSettlementLine)}));
        m_file.settlement = SettlementFields{};
    }
    if (!law.cumulative && !m_file.carried.Empty()) {
        notTaken.push_back(text::Format(
                QH_TR("YearFile", "%1年之前各月分别计税，没有上月累计数，%2的上月累计数未读取"),
                {std::to_string(FirstCumulativeYear()), Line(m_carriedLine)}));
        m_file.carried = CarriedTexts{};
    }
    if (!notTaken.empty())
        reading.notTaken = text::Text::Joined(std::move(notTaken), QH_TR("YearFile", "；"));
    reading.file = std::move(m_file);
    return reading;
}

} // namespace

YearFileReading ReadYearFile(std::string_view text, char separator, int lastYear)
{
    YearFileReader reader(lastYear);
    CsvReader csv(separator);
    csv.SetLimits(MaxAmountTextBytes, MaxCellsInRow);
    std::vector<std::size_t> lines; // blank lines are only counted
    csv.SkipBlankLines(&lines);
    std::vector<CsvRow> rows;
    bool going = true;
    const auto take = [&] {
        for (std::size_t k = 0; k < rows.size() && going; ++k)
            going = reader.Take(rows[k], lines[k]);
        rows.clear();
        lines.clear();
    };
    constexpr std::size_t Piece = std::size_t{64} * 1024;
    for (std::size_t at = 0; at < text.size() && going; at += Piece) {
        csv.Feed(text.substr(at, Piece), rows);
        take();
    }
    if (going) {
        csv.Finish(rows);
        take();
    }
    return reader.Finish();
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
    base.residence = file.residence.value_or(Residence::Resident);
    base.taxFreeAllowances = file.taxFreeAllowances.value_or(false);
    SpreadAllowances(base, file.allowances);
    PutCarried(base, file.carried);
    return base;
}

SettlementInput SettlementOfYear(const TaxYearInput &input, const TaxYearResult &result,
                                 const SettlementFields &fields)
{
    SettlementInput in;
    in.year = input.year;
    in.decimalSeparator = input.decimalSeparator;
    in.groupSeparator = input.groupSeparator;
    if (result.complete) {
        // The year's totals as the table gives them; the special and other
        // deductions are the last month's cumulative ones.
        in.wage = result.totalWageText;
        in.insurance = result.totalInsuranceText;
        in.withheld = result.totalTaxText;
        in.bonus = result.bonus.present ? FormatCents(result.bonus.amount, in.decimalSeparator)
                                        : std::string();
        Cents special = 0, other = 0;
        for (const YearMonthResult &month : result.months) {
            if (month.computed && month.figures.employed) {
                special = month.figures.special;
                other = month.figures.other;
            }
        }
        in.special = FormatCents(special, in.decimalSeparator);
        in.other = FormatCents(other, in.decimalSeparator);
        in.allowances = input.taxFreeAllowances
                ? FormatCents(result.totalAllowances, in.decimalSeparator)
                : std::string();
    }
    in.residence = input.residence;
    in.taxFreeAllowances = input.taxFreeAllowances;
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
