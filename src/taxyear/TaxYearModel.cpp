#include "taxyear/TaxYearModel.h"

#include "widgets/TextAndFont.h"
#include "widgets/TranslatedText.h"

#include <QBrush>

#include <algorithm>

namespace {

qinghe::YearField FieldOf(int column)
{
    return static_cast<qinghe::YearField>(column);
}

bool IsInput(int column)
{
    return column >= 0 && column < TaxYearModel::InputColumns;
}

} // namespace

TaxYearModel::TaxYearModel(QObject *parent) : QAbstractTableModel(parent) { }

void TaxYearModel::Changed()
{
    SpreadAllowances();
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    emit Computed();
}

void TaxYearModel::SpreadAllowances()
{
    qinghe::TaxYearInput wanted = Input();
    qinghe::SpreadAllowances(wanted, m_allowances);
    for (int month = 0; month < MonthRows; ++month) {
        for (int kind = 0; kind < qinghe::AllowanceKinds; ++kind) {
            const auto m = static_cast<std::size_t>(month);
            const auto k = static_cast<std::size_t>(kind);
            if (wanted.allowances[m][k] != Input().allowances[m][k])
                m_year.SetAllowance(month + 1, static_cast<qinghe::AllowanceKind>(kind),
                                    wanted.allowances[m][k]);
        }
    }
}

void TaxYearModel::SetAbroad(qinghe::Residence residence, bool taxFreeAllowances,
                             const qinghe::MonthAllowances &monthly)
{
    m_allowances = monthly;
    if (residence != Input().residence || taxFreeAllowances != Input().taxFreeAllowances)
        m_year.SetResidence(residence, taxFreeAllowances);
    Changed();
}

void TaxYearModel::SetYear(int year, qinghe::ThresholdKind kind, bool firstJob,
                           bool lowIncomeLastYear)
{
    m_year.SetYear(year, kind, firstJob, lowIncomeLastYear);
    Changed();
}

void TaxYearModel::SetBonus(const QString &amount, int month, qinghe::BonusTreatment treatment)
{
    m_year.SetBonus(CoreText(amount), month, treatment);
    Changed();
}

void TaxYearModel::SetDecimalSeparator(const QString &separator)
{
    m_year.SetDecimalSeparator(CoreText(separator.isEmpty() ? QStringLiteral(".") : separator));
    Changed();
}

void TaxYearModel::SetGroupSeparator(const QString &separator)
{
    m_year.SetGroupSeparator(CoreText(separator));
    Changed();
}

void TaxYearModel::Fill(int column, int firstMonth, int lastMonth, const QString &text)
{
    if (!IsInput(column))
        return;
    const std::string typed = CoreText(text);
    for (int month = std::max(firstMonth, 0); month <= std::min(lastMonth, MonthRows - 1); ++month)
        m_year.SetCell(month + 1, FieldOf(column), typed);
    Changed();
}

int TaxYearModel::PasteBlock(int month, int column,
                             const std::vector<std::vector<std::string>> &cells)
{
    int written = 0;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const int row = month + static_cast<int>(r);
        if (row < 0 || row >= MonthRows)
            break;
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const int target = column + static_cast<int>(c);
            if (!IsInput(target))
                break;
            m_year.SetCell(row + 1, FieldOf(target), cells[r][c]);
            ++written;
        }
    }
    if (written > 0)
        Changed();
    return written;
}

void TaxYearModel::SetInputs(const std::vector<std::vector<std::string>> &months)
{
    for (int month = 0; month < MonthRows; ++month) {
        for (int column = 0; column < InputColumns; ++column) {
            const auto m = static_cast<std::size_t>(month);
            const auto c = static_cast<std::size_t>(column);
            m_year.SetCell(month + 1, FieldOf(column),
                           m < months.size() && c < months[m].size() ? months[m][c]
                                                                     : std::string());
        }
    }
    Changed();
}

QString TaxYearModel::InputText(int month, int column) const
{
    if (month < 0 || month >= MonthRows || !IsInput(column))
        return QString();
    return PanelText(
            Input().cells[static_cast<std::size_t>(month)][static_cast<std::size_t>(column)]);
}

bool TaxYearModel::HasColumn(int column) const
{
    return qinghe::YearColumnShown(Input().year, qinghe::YearColumn(column))
            && (column >= InputColumns
                || qinghe::YearFieldUsed(Input().year, Input().residence,
                                         static_cast<qinghe::YearField>(column)));
}

std::string TaxYearModel::CellMessage(int month, int column) const
{
    return qinghe::YearCellMessage(Result(), month + 1, qinghe::YearColumn(column));
}

std::string TaxYearModel::ShownText(int row, int column) const
{
    return qinghe::YearCellText(Input(), Result(), row, qinghe::YearColumn(column));
}

std::vector<std::vector<std::string>> TaxYearModel::TableTexts() const
{
    return qinghe::YearTableTexts(Input(), Result());
}

int TaxYearModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TotalsRow + 1;
}

int TaxYearModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TaxYearModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    const bool refused = row < MonthRows && IsInput(column) && !CellMessage(row, column).empty();
    switch (role) {
    case Qt::DisplayRole:
        // The figures, and the rules' messages in the interface's language.
        return TranslatedText(ShownText(row, column));
    case Qt::EditRole:
        return PanelText(ShownText(row, column));
    case Qt::ForegroundRole:
        if (refused || (column == Message && row < MonthRows))
            return QBrush(Qt::red);
        if (row == BonusRow && column == Message
            && (Result().bonus.blindZone || (!Input().bonus.empty() && !Result().bonus.present)))
            return QBrush(Qt::red);
        return {};
    case Qt::ToolTipRole:
        if (refused)
            return TranslatedText(CellMessage(row, column));
        if (column == Message && !ShownText(row, column).empty())
            return TranslatedText(ShownText(row, column));
        return {};
    case Qt::TextAlignmentRole:
        if (column == Message)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (row == TotalsRow) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

bool TaxYearModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= MonthRows
        || !IsInput(index.column()))
        return false;
    m_year.SetCell(index.row() + 1, FieldOf(index.column()), CoreText(value.toString()));
    Changed();
    return true;
}

Qt::ItemFlags TaxYearModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.row() < MonthRows && IsInput(index.column())
        && HasColumn(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant TaxYearModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return TranslatedText(qinghe::YearRowCaption(section));
    if (section < 0 || section >= ColumnCount)
        return {};
    return TranslatedText(qinghe::YearColumnCaption(Input().year, qinghe::YearColumn(section),
                                                    Input().residence));
}
