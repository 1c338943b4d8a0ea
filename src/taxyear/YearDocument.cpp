#include "taxyear/YearDocument.h"

#include "core/batch/CsvText.h"
#include "widgets/ShownText.h"
#include "widgets/TableFile.h"
#include "widgets/TextAndFont.h"

#include <QFileInfo>

#include <tuple>

YearDocument::YearDocument(QObject *parent) : QObject(parent)
{
    Apply();
}

qinghe::YearFile YearDocument::File() const
{
    qinghe::YearFile file;
    PutChoices(m_choices, file);
    file.cells = Input().cells;
    file.settlement = m_settlement;
    file.helper = m_helper;
    return file;
}

std::vector<YearDocument::CellText> YearDocument::TextsOf(std::vector<CellText> cells) const
{
    for (CellText &cell : cells) {
        if (cell.month >= 0 && cell.month < qinghe::YearMonths && cell.column >= 0
            && cell.column < qinghe::YearColumns)
            cell.text = Input().cells[std::size_t(cell.month)][std::size_t(cell.column)];
    }
    return cells;
}

void YearDocument::SetCells(const std::vector<CellText> &cells)
{
    if (cells.size() == 1) {
        // A cell typed: only its text is read again.
        const CellText &cell = cells.front();
        m_year.SetCell(cell.month + 1, static_cast<qinghe::YearField>(cell.column), cell.text);
    } else {
        qinghe::TaxYearInput input = Input();
        for (const CellText &cell : cells) {
            if (cell.month >= 0 && cell.month < qinghe::YearMonths && cell.column >= 0
                && cell.column < qinghe::YearColumns)
                input.cells[std::size_t(cell.month)][std::size_t(cell.column)] = cell.text;
        }
        m_year.SetInput(std::move(input));
    }
    Apply();
}

void YearDocument::SetChoices(const YearChoices &choices)
{
    m_choices = choices;
    Apply();
    emit ChoicesChanged();
}

void YearDocument::SetSettlement(const qinghe::SettlementFields &fields)
{
    m_settlement = fields;
    emit SettlementChanged();
}

void YearDocument::SetHelper(const qinghe::SpecialDeductionChoices &helper)
{
    m_helper = helper;
}

void YearDocument::Take(const qinghe::YearFile &file)
{
    m_choices = ChoicesOfFile(file, m_choices);
    m_settlement = file.settlement;
    m_helper = file.helper;
    Apply(&file.cells);
    emit ChoicesChanged();
    emit SettlementChanged();
}

void YearDocument::SetDecimalSeparator(const QString &separator)
{
    std::string wanted = CoreText(separator.isEmpty() ? QStringLiteral(".") : separator);
    if (wanted == Input().decimalSeparator)
        return;
    m_year.SetDecimalSeparator(std::move(wanted));
    emit Computed();
}

void YearDocument::SetGroupSeparator(const QString &separator)
{
    std::string wanted = CoreText(separator);
    if (wanted == Input().groupSeparator)
        return;
    m_year.SetGroupSeparator(std::move(wanted));
    emit Computed();
}

QString YearDocument::DecimalSeparator() const
{
    return PanelText(Input().decimalSeparator);
}

void YearDocument::Apply(const Cells *cells)
{
    // What the year does not offer is not given to it; what was chosen is kept.
    const YearOffers offers = OffersOf(m_choices);
    qinghe::TaxYearInput wanted = Input();
    wanted.year = m_choices.year;
    wanted.thresholdKind = m_choices.kind;
    wanted.firstJob = offers.firstJob && m_choices.firstJob;
    wanted.lowIncomeLastYear = offers.lowIncome && m_choices.lowIncomeLastYear;
    wanted.residence
            = offers.nonResident ? qinghe::Residence::NonResident : qinghe::Residence::Resident;
    wanted.taxFreeAllowances = offers.withAllowances;
    wanted.bonus = m_choices.bonus;
    wanted.bonusMonth = m_choices.bonusMonth;
    wanted.bonusTreatment = m_choices.bonusTreatment;
    // A month's allowances in every month employed, as wages are typed.
    qinghe::SpreadAllowances(wanted, m_choices.allowances);
    // The totals carried the year asks for, once their month is chosen.
    qinghe::PutCarried(wanted, m_choices.carried);
    if (cells)
        wanted.cells = *cells;
    const qinghe::TaxYearInput &now = Input();
    const auto choices = [](const qinghe::TaxYearInput &in) {
        return std::tie(in.year, in.thresholdKind, in.firstJob, in.lowIncomeLastYear, in.residence,
                        in.taxFreeAllowances, in.allowances, in.carriedThrough, in.carried,
                        in.bonus, in.bonusMonth, in.bonusTreatment);
    };
    if (cells || choices(wanted) != choices(now))
        m_year.SetInput(std::move(wanted));
    emit Computed();
}

YearDocument::Reading YearDocument::Read(const QString &path, int lastYear) const
{
    Reading reading;
    const QString name = QFileInfo(path).fileName();
    const qinghe::YearFileReading year = [&] {
        const TableText file = ReadTableText(path);
        if (!file.error.isEmpty()) {
            reading.message = file.error;
            return qinghe::YearFileReading{};
        }
        const char separator = qinghe::DetectSeparator(file.text, Input().decimalSeparator);
        return qinghe::ReadYearFile(file.text, separator, lastYear);
    }();
    if (!reading.message.isEmpty())
        return reading;
    // Refused whole: the document stays as it is.
    if (!year.file) {
        reading.message = tr("文件“%1”未打开：%2。").arg(name, Shown(year.refusal));
        return reading;
    }
    reading.file = year.file;
    if (!year.notTaken.Empty())
        reading.message = tr("文件“%1”已打开，但%2。").arg(name, Shown(year.notTaken));
    return reading;
}

QString YearDocument::Save(const QString &path)
{
    const std::vector<qinghe::CsvRow> rows = qinghe::YearFileRows(
            Input(), Result(), m_settlement, &m_choices.allowances, &m_helper, &m_choices.carried);
    QString message = WriteTableFile(path, rows);
    if (message.isEmpty()) {
        SetModified(false);
        emit Saved();
    }
    return message;
}

void YearDocument::SetModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

bool YearDocument::MayLeave(const std::function<Answer()> &ask,
                            const std::function<bool()> &save) const
{
    if (!m_modified)
        return true;
    switch (ask()) {
    case Answer::Save:
        return save();
    case Answer::Discard:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}
