#pragma once
// A tax year as a table and as a file: the year table's columns and texts as
// the window shows and copies them, the year's CSV file (the year's choices,
// the table, the bonus, and from 2019 the totals carried from before, the
// choices of the special deductions' helper and the settlement's own fields
// and payments), and the settlement's inputs taken from a year. The window,
// the command line and the tests share these, so a year saved by one opens
// the same in the others.

#include "core/batch/CsvText.h"
#include "core/taxyear/Settlement.h"
#include "core/taxyear/SpecialDeductions.h"
#include "core/taxyear/TaxYear.h"
#include "core/text/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// ---- The year table ----

/// The table's columns, in the order shown: the four typed, the month's
/// figures and the message of a refused cell.
enum class YearColumn {
    Wage,
    Insurance,
    Special,
    Other,
    Taxable,
    Rate,
    QuickDeduction,
    Withheld,
    AfterTax,
    Message,
};
inline constexpr int YearTableColumns = 10;
/// The rows after the twelve months (0-based): the bonus's, then the totals.
inline constexpr int YearBonusRow = YearMonths;
inline constexpr int YearTotalsRow = YearMonths + 1;

/// True when the table of `year` shows `column`: the special additional and
/// other deductions only while the law has them.
bool YearColumnShown(int year, YearColumn column);

/// The column's caption in `year` ("累计应纳税所得额" from 2019, for a
/// resident: a non-resident's month stands on its own).
text::Text YearColumnCaption(int year, YearColumn column,
                             Residence residence = Residence::Resident);

/// The month of a text such as "3月" or "3"; 0 when it is none.
int MonthOfText(std::string_view text);

/// The caption of a row: "1月" … "12月", "年终奖", "合计".
text::Text YearRowCaption(int row);

/// The message of the cell of `month` (1 to 12) in input `column` when its
/// text was refused; empty otherwise.
text::Text YearCellMessage(const TaxYearResult &result, int month, YearColumn column);

/// The text a cell shows: a typed text as typed, a figure as the year gives
/// it, the month's message. The bonus's row shows its amount under the wage,
/// its figures (taxed on its own: the amount taxed, rate and quick
/// deduction), its tax and after-tax amount, and its message or the way it
/// is taxed; the totals row the year's income, insurance, tax and after-tax
/// income, the bonus's row counted.
text::Text YearCellText(const TaxYearInput &input, const TaxYearResult &result, int row,
                        YearColumn column);

/// A row of texts a person reads.
using TextRow = std::vector<text::Text>;

/// The whole table as texts: "月份" and the captions of the columns shown,
/// then the twelve months, the bonus and the totals.
std::vector<TextRow> YearTableTexts(const TaxYearInput &input, const TaxYearResult &result);

// ---- The year's file ----

/// The captions the year's choices and bonus are shown under in the window
/// and saved under in its file.
inline constexpr text::Source FirstJobCaption = QH_TR("YearFile", "本年首次取得工资");
inline constexpr text::Source BonusCaption = QH_TR("YearFile", "年终奖金");
inline constexpr text::Source BonusMonthCaption = QH_TR("YearFile", "发放月份");
inline constexpr text::Source BonusMethodCaption = QH_TR("YearFile", "计税方式");
/// The choice of a non-resident's year (2019 on), valued by ResidenceCaption.
inline constexpr text::Source ResidenceKindCaption = QH_TR("YearFile", "居民身份");
/// The choice of a foreigner's tax-free allowances (2019 to 2027).
inline constexpr text::Source AllowancesChoiceCaption
        = QH_TR("YearFile", "外籍个人选择享受免税补贴");

/// What a non-resident's bonus of several months is taxed as (from 2019,
/// the only way): spread over the months the law says.
text::Text NonResidentBonusTreatment(int year);

/// "居民个人" or "非居民个人" (the year file's value: its Chinese).
text::Source ResidenceCaption(Residence residence);

/// The allowances of one month, in AllowanceKind order, as typed.
using MonthAllowances = std::array<std::string, AllowanceKinds>;

/// `monthly` into every month employed (its wage not empty), nothing into
/// the others: the allowances the same each month the person is paid.
void SpreadAllowances(TaxYearInput &input, const MonthAllowances &monthly);

/// The allowances of a month as SpreadAllowances put them: those of the
/// first month with any, or none.
MonthAllowances MonthlyAllowancesOf(const TaxYearInput &input);
/// The totals carried from before (上月累计) as typed: the month they run to
/// (1 to 11; 0: none chosen) and their texts in the order of
/// YearField::CarriedIncome on, kept while the year does not read them.
struct CarriedTexts {
    int through = 0;
    std::array<std::string, CarriedFields> texts;
    /// No month chosen and no text typed.
    bool Empty() const;
};
bool operator==(const CarriedTexts &a, const CarriedTexts &b);
inline bool operator!=(const CarriedTexts &a, const CarriedTexts &b)
{
    return !(a == b);
}

/// True when `year` takes totals carried from before for `residence`: a
/// resident's year withheld cumulatively (公告2018年第61号); a non-resident's
/// months stand alone.
bool CarriedOffered(int year, Residence residence);

/// True when the carried total `field` (CarriedIncome to CarriedExempt) is
/// asked for in such a year: the special additional and other deductions
/// where the year reads them, the tax-free income only beside a foreigner's
/// tax-free allowances (`taxFreeAllowances`).
bool CarriedFieldAsked(int year, Residence residence, bool taxFreeAllowances, YearField field);

/// The totals carried as typed into what `input` is calculated from, as its
/// year, residence and choice of the allowances take them: with a month
/// chosen in a year that offers them, each total asked for; else none.
void PutCarried(TaxYearInput &input, const CarriedTexts &carried);

/// "上年在本单位全年任职且收入不超过6万元": the 60000 rule, its amount the law's.
text::Text LowIncomeCaption();

/// An amount of the law as a caption writes it: "6万元", or "2500元".
text::Text YuanInWords(double amount);

/// The caption of a deduction kind in the year's file ("居民个人").
text::Source ThresholdKindCaption(ThresholdKind kind);

/// The deduction kind as the year's choice shows it, with the month's
/// deduction of the year's law: "3500（中国公民）", "4800（外籍人员及境外工作）";
/// a year the deduction changes in names the month it changes from
/// ("3500，10月起5000（中国公民）"). From 2019, when there is no choice, the
/// caption of the law of the time ("居民个人").
text::Text ThresholdKindLabel(int year, ThresholdKind kind);

/// What the settlement tab holds besides the year: its own fields as typed
/// and its payments.
struct SettlementFields {
    std::string illness, donation, pension;
    BonusTreatment treatment = BonusTreatment::Separate;
    std::vector<SettlementPayment> payments;
};

/// The rows of the year's file: the year's choices (those it offers), the
/// table, the bonus, and from 2019 the helper's choices (`helper`, a row for
/// each deduction claimed: "子女教育,2,扣除比例,50%,起始月份,1月,终止月份,12月")
/// and the settlement's fields and payments, each text as typed. From 2019
/// the residence and, in the years the allowances are chosen, the choice and
/// a month's allowances (`monthly`; when none is given, MonthlyAllowancesOf(input)).
/// From 2019, when a month is chosen or a text typed, the totals carried
/// (`carried`, kept as typed; when none is given, the input's):
/// "上月累计,截至月份,3月,上月累计收入,90000,上月累计减除费用,15000,…".
std::vector<CsvRow> YearFileRows(const TaxYearInput &input, const TaxYearResult &result,
                                 const SettlementFields &settlement,
                                 const MonthAllowances *monthly = nullptr,
                                 const SpecialDeductionChoices *helper = nullptr,
                                 const CarriedTexts *carried = nullptr);

/// What a year's file says; what it leaves out is empty, and the window keeps
/// its own for it.
struct YearFile {
    std::optional<int> year;
    std::optional<ThresholdKind> kind;
    std::optional<bool> firstJob, lowIncomeLastYear;
    /// The twelve months' four texts, in the table's order of columns.
    std::array<std::array<std::string, YearColumns>, YearMonths> cells;
    std::string bonus;
    std::optional<int> bonusMonth;
    std::optional<BonusTreatment> bonusTreatment;
    SettlementFields settlement;
    /// From 2019; a file without them is a resident's without allowances.
    std::optional<Residence> residence;
    std::optional<bool> taxFreeAllowances;
    /// A month's allowances, taken in every month employed (SpreadAllowances).
    MonthAllowances allowances;
    /// From 2019: what the special deductions' helper was last told, so that
    /// it fills the same months again.
    SpecialDeductionChoices helper;
    /// From 2019: the totals carried from before, as typed (none: the year begins here).
    CarriedTexts carried;
};

/// The same fields and payments, text for text.
bool operator==(const SettlementFields &a, const SettlementFields &b);
inline bool operator!=(const SettlementFields &a, const SettlementFields &b)
{
    return !(a == b);
}
/// The same year, choices and texts: what an edit changed, or not.
bool operator==(const YearFile &a, const YearFile &b);
inline bool operator!=(const YearFile &a, const YearFile &b)
{
    return !(a == b);
}

/// The longest text a cell of an amount may hold (bytes): longer is no amount.
inline constexpr std::size_t MaxAmountTextBytes = 100;
/// The most payments a year's settlement holds.
inline constexpr std::size_t MaxPayments = 10000;

/// What reading a year's file gives: the year, or why the file is refused
/// ("第5行“13月”不是1至12月中的一个月"); and, for a file read, what it held
/// that was not taken and why, on one line.
struct YearFileReading {
    std::optional<YearFile> file;
    text::Text refusal;
    text::Text notTaken;
};

/// Reads a year's file from its text, fields separated by `separator`,
/// row by row with bounded memory (blank lines counted, not kept; a cell or a
/// row far beyond any amount stops growing). All of it is taken or the file
/// is refused: an unknown row, key, column, deduction kind, treatment or
/// payment kind; a month given twice or no month at all (13月, 0, ９月 and
/// 7.0月 are none); a missing year or one before the first tax year or after
/// `lastYear`; a cell longer than any amount; more than MaxPayments payments;
/// a helper's row given twice, or with a number of children, a share, a
/// kind, an amount or a month that is none, or its first month after its last;
/// the totals carried given twice, with a key twice or a month not 1 to 11.
/// What the year does not read (the special columns, the helper's
/// choices, the settlement and the totals carried before 2019) is left and
/// said in `notTaken`.
YearFileReading ReadYearFile(std::string_view text, char separator, int lastYear);

/// The year a file describes, starting from `base` (the window's year, say)
/// for what the file leaves out; without a residence or the allowances'
/// choice, a resident without allowances; the totals carried as PutCarried
/// takes them.
TaxYearInput YearOfFile(const YearFile &file, TaxYearInput base);

/// True for a row of the settlement's section of a year's file.
bool IsSettlementFileRow(const CsvRow &row);

// ---- The settlement of a year ----

/// The settlement's inputs from a year and what it gives: when every month
/// is calculated, the table's wages, insurance and whole tax, the bonus, and
/// the special and other deductions of the last month employed (cumulative)
/// and the tax-free allowances of the year; always the residence, the choice
/// of the allowances, and the settlement's own fields and payments.
SettlementInput SettlementOfYear(const TaxYearInput &input, const TaxYearResult &result,
                                 const SettlementFields &fields);

/// What the settlement of a year says while its table has a month it could not calculate.
inline constexpr text::Source YearIncomplete
        = QH_TR("YearFile", "全年工资表中有未能计算的金额，更正后再办理年度汇算。");

/// The settlement of `settlement` (made by SettlementOfYear from `year`):
/// CalculateSettlement, refused with YearIncomplete when the year's table
/// could not be calculated.
SettlementResult SettleYear(const SettlementInput &settlement, const TaxYearResult &year);

} // namespace qinghe
