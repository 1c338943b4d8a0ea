#pragma once
// A column of a table chosen from a list: the cell's editor is a drop-down
// list of `items`, the model's edit role the index of the item, and a choice
// is taken as soon as it is made.

#include <QComboBox>
#include <QStyledItemDelegate>

class ChoiceDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// `name` is the editors' object name; `accessibleName` (with %1 the
    /// row's number from 1) names each for screen readers.
    ChoiceDelegate(QStringList items, QString name, QString accessibleName, QObject *parent)
        : QStyledItemDelegate(parent), m_items(std::move(items)), m_name(std::move(name)),
          m_accessibleName(std::move(accessibleName))
    { }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        auto *choice = new QComboBox(parent);
        choice->setObjectName(m_name);
        choice->addItems(m_items);
        choice->setAccessibleName(m_accessibleName.arg(index.row() + 1));
        connect(choice, &QComboBox::activated, this, [this, choice] {
            auto *self = const_cast<ChoiceDelegate *>(this);
            emit self->commitData(choice);
            emit self->closeEditor(choice);
        });
        return choice;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *choice = qobject_cast<QComboBox *>(editor))
            choice->setCurrentIndex(index.data(Qt::EditRole).toInt());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override
    {
        if (auto *choice = qobject_cast<QComboBox *>(editor))
            model->setData(index, choice->currentIndex(), Qt::EditRole);
    }

private:
    QStringList m_items;
    QString m_name;
    QString m_accessibleName;
};
