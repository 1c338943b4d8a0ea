#include "core/payroll/PayrollStream.h"

#include "core/batch/BatchStream.h"
#include "core/text/Text.h"

#include <utility>

namespace qinghe {

namespace {

// The columns of the header written back: all but the saved results.
std::size_t WrittenColumns(const PayrollLayout &layout)
{
    std::size_t written = 0;
    for (PayrollField field : layout.columns)
        written += field == PayrollField::Saved ? 0 : 1;
    return written;
}

// Where input column `column` is written, or −1 for a saved result.
int WrittenAt(const PayrollLayout &layout, int column)
{
    if (column < 0 || layout.columns[static_cast<std::size_t>(column)] == PayrollField::Saved)
        return -1;
    int at = 0;
    for (int k = 0; k < column; ++k)
        at += layout.columns[static_cast<std::size_t>(k)] == PayrollField::Saved ? 0 : 1;
    return at;
}

// A totals row: the sums under their columns and the message.
CsvRow TotalsRow(const PayrollLayout &layout, PayrollKind kind, const PayrollTotals &totals,
                 std::string message, std::string_view separator)
{
    const std::size_t results = PayrollResultCaptions(kind).size();
    const std::size_t written = WrittenColumns(layout);
    CsvRow row(written + results + 1);
    const auto put = [&](PayrollField field, const std::string &text) {
        if (const int at = WrittenAt(layout, layout.Column(field)); at >= 0)
            row[static_cast<std::size_t>(at)] = text;
    };
    put(PayrollField::Month, std::string(PayrollTotalsCaption.Chinese()));
    put(PayrollField::Income, FormatCents(totals.income, separator));
    if (kind == PayrollKind::Register) {
        put(PayrollField::Insurance, FormatCents(totals.insurance, separator));
        put(PayrollField::Special, FormatCents(totals.special, separator));
        put(PayrollField::Other, FormatCents(totals.other, separator));
    }
    row[written + results - 2] = FormatCents(totals.tax, separator);
    row[written + results - 1] = FormatCents(totals.afterTax, separator);
    row.back() = std::move(message);
    return row;
}

} // namespace

int PayrollWrittenColumn(const PayrollLayout &layout, PayrollField field)
{
    return WrittenAt(layout, layout.Column(field));
}

CsvRow PayrollCaptions(const PayrollLayout &layout, const CsvRow &header, PayrollKind kind)
{
    CsvRow captions;
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
        if (layout.columns[k] != PayrollField::Saved)
            captions.push_back(k < header.size() ? header[k] : std::string());
    }
    for (const text::Source &caption : PayrollResultCaptions(kind))
        captions.emplace_back(caption.Chinese());
    captions.emplace_back(PayrollMessageCaption.Chinese());
    return captions;
}

void PayrollTableRow(const PayrollLayout &layout, const CsvRow &input,
                     const PayrollRowResult &result, CsvRow &out)
{
    out.clear();
    for (std::size_t k = 0; k < layout.columns.size(); ++k) {
        if (layout.columns[k] != PayrollField::Saved)
            out.push_back(k < input.size() ? input[k] : std::string());
    }
    out.insert(out.end(), result.texts.begin(), result.texts.end());
    out.push_back(result.message.Chinese());
    // The cells after the header's columns, which refused the row.
    std::size_t last = input.size();
    while (last > layout.columns.size() && TrimText(input[last - 1]).empty())
        --last;
    for (std::size_t k = layout.columns.size(); k < last; ++k)
        out.push_back(input[k]);
}

text::Text PayrollEmployeeTotalsMessage(const PayrollTotals &t)
{
    const std::string rows = std::to_string(t.computedRows + t.refusedRows);
    return t.refusedRows > 0
            ? text::Format(QH_TR("PayrollStream", "合计：该员工%1行，其中%2行未能计算，未计入合计"),
                           {rows, std::to_string(t.refusedRows)})
            : text::Format(QH_TR("PayrollStream", "合计：该员工%1行"), {rows});
}

text::Text PayrollFileTotalsMessage(const PayrollTotals &totals, std::size_t employees)
{
    const std::string people = std::to_string(employees);
    const std::string rows = std::to_string(totals.computedRows + totals.refusedRows);
    return totals.refusedRows > 0
            ? text::Format(
                    QH_TR("PayrollStream", "合计：%1名员工，%2行，其中%3行未能计算，未计入合计"),
                    {people, rows, std::to_string(totals.refusedRows)})
            : text::Format(QH_TR("PayrollStream", "合计：%1名员工，%2行"), {people, rows});
}

CsvRow PayrollEmployeeTotalsRow(const PayrollLayout &layout, PayrollKind kind,
                                const PayrollEmployee &employee, std::string_view decimalSeparator)
{
    const PayrollTotals &t = employee.totals;
    std::string message = PayrollEmployeeTotalsMessage(t).Chinese();
    CsvRow row = TotalsRow(layout, kind, t, std::move(message), decimalSeparator);
    const std::vector<PayrollField> keys = layout.Has(PayrollField::EmployeeId)
            ? std::vector<PayrollField>{PayrollField::EmployeeId}
            : std::vector<PayrollField>{PayrollField::Name, PayrollField::IdNumber};
    for (std::size_t k = 0; k < keys.size() && k < employee.keyTexts.size(); ++k) {
        if (const int at = WrittenAt(layout, layout.Column(keys[k])); at >= 0)
            row[static_cast<std::size_t>(at)] = employee.keyTexts[k];
    }
    return row;
}

CsvRow PayrollFileTotalsRow(const PayrollLayout &layout, PayrollKind kind,
                            const PayrollTotals &totals, std::size_t employees,
                            std::string_view decimalSeparator)
{
    std::string message = PayrollFileTotalsMessage(totals, employees).Chinese();
    CsvRow row = TotalsRow(layout, kind, totals, std::move(message), decimalSeparator);
    if (!row.empty() && WrittenColumns(layout) > 0 && row.front().empty())
        row.front() = std::string(PayrollTotalsCaption.Chinese());
    return row;
}

PayrollStream::PayrollStream(PayrollSettings settings)
    : m_settings(std::move(settings)), m_planner(CsvReader::OfTable(m_settings.decimalSeparator)),
      m_reader(CsvReader::OfTable(m_settings.decimalSeparator))
{
    // The same bounds as the batch's: only a text the caller did not check reaches them.
    m_planner.SetLimits(MaxBatchRowBytes, MaxBatchCells);
    m_reader.SetLimits(MaxBatchRowBytes, MaxBatchCells);
    m_planner.SetRowSink([this](CsvRow &row) { TakePlanned(row); });
    m_reader.SetRowSink([this](CsvRow &row) { Write(row); });
}

PayrollStream::~PayrollStream() = default;

void PayrollStream::TakePlanned(CsvRow &row)
{
    if (!m_headerSeen) {
        m_headerSeen = true;
        PayrollHeader header = ReadPayrollHeader(m_settings, row);
        if (!header.layout) {
            m_refusal = std::move(header.refusal);
            return;
        }
        m_register.emplace(m_settings, std::move(*header.layout));
        m_header = std::move(row);
        return;
    }
    if (m_register)
        m_register->Plan(row);
}

void PayrollStream::Plan(std::string_view text)
{
    m_planner.Feed(text, m_unused);
}

void PayrollStream::FinishPlan()
{
    m_planner.Finish(m_unused);
    if (!m_headerSeen)
        m_refusal = text::Format(
                QH_TR("PayrollStream",
                      "表格为空：第一行应为表头（工号或姓名、证件号码，月份，%1……）"),
                {PayrollFieldCaption(m_settings.kind, PayrollField::Income)});
    m_headerSeen = false;
}

void PayrollStream::Feed(std::string_view text, std::string &out)
{
    m_out = &out;
    if (!m_started) {
        m_started = true;
        out += Utf8Bom;
        if (m_register)
            AppendCsvRow(out, PayrollCaptions(m_register->Layout(), m_header, m_settings.kind),
                         ',');
    }
    if (m_register)
        m_reader.Feed(text, m_unused);
}

void PayrollStream::Finish(std::string &out)
{
    Feed({}, out);
    if (!m_register)
        return;
    m_reader.Finish(m_unused);
    const PayrollLayout &layout = m_register->Layout();
    const std::vector<PayrollEmployee> &employees = m_register->Employees();
    for (const PayrollEmployee &employee : employees)
        AppendCsvRow(out,
                     PayrollEmployeeTotalsRow(layout, m_settings.kind, employee,
                                              m_settings.decimalSeparator),
                     ',');
    AppendCsvRow(out,
                 PayrollFileTotalsRow(layout, m_settings.kind, m_register->Totals(),
                                      employees.size(), m_settings.decimalSeparator),
                 ',');
}

void PayrollStream::Write(CsvRow &row)
{
    if (!m_headerSeen) {
        m_headerSeen = true; // the header, written as the captions
        return;
    }
    const PayrollRowResult result = m_register->Calculate(row);
    if (result.status == PayrollRowResult::Status::SavedTotals)
        return;
    ++m_rows;
    m_refused += result.status == PayrollRowResult::Status::Refused ? 1 : 0;
    PayrollTableRow(m_register->Layout(), row, result, m_cells);
    AppendCsvRow(*m_out, m_cells, ',');
}

} // namespace qinghe
