#pragma once
// The settlement tab's payments: labour, author's and royalty payments as
// the person types them (kind, amount, month), each with its advance
// withholding as the settlement's calculation gives it. The kind and the
// month are chosen from lists (ChoiceDelegate); the amount is kept as typed,
// a refused one marked red with its message.

#include "core/taxyear/Settlement.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class PaymentsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// The columns, in the order shown.
    enum Column {
        Kind,
        Amount,
        Month,
        IncomeAmount,
        Rate,
        QuickDeduction,
        Tax,
        AfterTax,
        ColumnCount
    };

    explicit PaymentsModel(QObject *parent = nullptr);

    /// The payments as typed.
    const std::vector<qinghe::SettlementPayment> &Payments() const { return m_payments; }
    /// Replaces every payment.
    void SetPayments(std::vector<qinghe::SettlementPayment> payments);
    /// Appends a payment; its row.
    int Append(const qinghe::SettlementPayment &payment);
    /// Removes the rows in `rows` (any order, repeats ignored).
    void Remove(std::vector<int> rows);
    /// The withholding each payment was given, in the rows' order.
    void SetResults(std::vector<qinghe::PaymentResult> results);

    /// The captions of the columns, and the texts of the kinds and months as listed.
    static QStringList ColumnCaptions();
    static QStringList KindTexts();
    static QStringList MonthTexts();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    /// A payment was typed, chosen, added or removed.
    void Edited();

private:
    std::vector<qinghe::SettlementPayment> m_payments;
    std::vector<qinghe::PaymentResult> m_results;
};
