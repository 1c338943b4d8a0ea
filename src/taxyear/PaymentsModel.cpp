#include "taxyear/PaymentsModel.h"

#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QBrush>

#include <algorithm>

PaymentsModel::PaymentsModel(QObject *parent) : QAbstractTableModel(parent) { }

QStringList PaymentsModel::ColumnCaptions()
{
    return {tr("类别"),   tr("金额"),       tr("月份"),     tr("收入额"),
            tr("预扣率"), tr("速算扣除数"), tr("预扣税额"), tr("税后收入")};
}

QStringList PaymentsModel::KindTexts()
{
    return {Shown(qinghe::PaymentKindCaption(qinghe::PaymentKind::Labour)),
            Shown(qinghe::PaymentKindCaption(qinghe::PaymentKind::Author)),
            Shown(qinghe::PaymentKindCaption(qinghe::PaymentKind::Royalty))};
}

QStringList PaymentsModel::MonthTexts()
{
    QStringList texts;
    for (int month = 1; month <= 12; ++month)
        texts << tr("%1月").arg(month);
    return texts;
}

void PaymentsModel::SetPayments(std::vector<qinghe::SettlementPayment> payments)
{
    beginResetModel();
    m_payments = std::move(payments);
    m_results.clear();
    endResetModel();
    emit Edited();
}

int PaymentsModel::Append(const qinghe::SettlementPayment &payment)
{
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_payments.push_back(payment);
    m_payments.back().month = std::clamp(payment.month, 1, 12);
    endInsertRows();
    emit Edited();
    return row;
}

void PaymentsModel::Remove(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < 0 || *row >= rowCount())
            continue;
        beginRemoveRows({}, *row, *row);
        m_payments.erase(m_payments.begin() + *row);
        if (std::size_t(*row) < m_results.size())
            m_results.erase(m_results.begin() + *row);
        endRemoveRows();
    }
    emit Edited();
}

void PaymentsModel::SetResults(std::vector<qinghe::PaymentResult> results)
{
    m_results = std::move(results);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int PaymentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_payments.size());
}

int PaymentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PaymentsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qinghe::SettlementPayment &payment = m_payments[std::size_t(index.row())];
    const qinghe::PaymentResult *result = std::size_t(index.row()) < m_results.size()
            ? &m_results[std::size_t(index.row())]
            : nullptr;
    const int column = index.column();
    // Which cell a refusal is marked in, and why: a kind or a month pasted
    // that is none, else the amount.
    qinghe::text::Text why;
    if (column == Kind && !payment.kindText.empty())
        why = qinghe::PaymentKindRefusal(payment.kindText);
    else if (column == Month && !payment.monthText.empty())
        why = qinghe::PaymentMonthRefusal(payment.monthText);
    else if (column == Amount && result && !result->computed && payment.kindText.empty()
             && payment.monthText.empty())
        why = result->message;
    const bool refused = !why.Empty();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A text pasted that is no kind or month is shown as pasted.
        switch (column) {
        case Kind:
            if (role == Qt::EditRole)
                return int(payment.kind);
            return payment.kindText.empty() ? KindTexts()[int(payment.kind)]
                                            : PanelText(payment.kindText);
        case Amount:
            return PanelText(payment.amount);
        case Month:
            if (role == Qt::EditRole)
                return payment.month - 1;
            return payment.monthText.empty() ? MonthTexts()[payment.month - 1]
                                             : PanelText(payment.monthText);
        default:
            break;
        }
        if (!result || !result->computed)
            return QString();
        switch (column) {
        case IncomeAmount:
            return PanelText(result->incomeAmount);
        case Rate:
            return PanelText(result->rate);
        case QuickDeduction:
            return PanelText(result->quickDeduction);
        case Tax:
            return PanelText(result->tax);
        case AfterTax:
            return PanelText(result->afterTax);
        default:
            return {};
        }
    case Qt::ForegroundRole:
        if (refused)
            return QBrush(Qt::red);
        return {};
    case Qt::ToolTipRole:
        if (refused)
            return Shown(why);
        return {};
    case Qt::TextAlignmentRole:
        if (column == Kind || column == Month)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool PaymentsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    qinghe::SettlementPayment &payment = m_payments[std::size_t(index.row())];
    switch (index.column()) {
    case Kind:
        if (value.toInt() < 0 || value.toInt() >= KindTexts().size())
            return false;
        payment.kind = qinghe::PaymentKind(value.toInt());
        payment.kindText.clear();
        break;
    case Amount:
        payment.amount = CoreText(value.toString());
        break;
    case Month:
        if (value.toInt() < 0 || value.toInt() >= 12)
            return false;
        payment.month = value.toInt() + 1;
        payment.monthText.clear();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index);
    emit Edited();
    return true;
}

Qt::ItemFlags PaymentsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() <= Month)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant PaymentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section >= 0
        && section < ColumnCount)
        return ColumnCaptions()[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
