#include "widgets/SheetView.h"

#include <QKeyEvent>

SheetView::SheetView(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(false);
}

void SheetView::MoveDown(int rows)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex next = current.siblingAtRow(current.row() + rows);
    if (next.isValid())
        setCurrentIndex(next);
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() != EditingState
        && (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0) {
        MoveDown(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SheetView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    switch (hint) {
    case QAbstractItemDelegate::SubmitModelCache: // Enter: committed, then the cell below
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        MoveDown(1);
        break;
    case QAbstractItemDelegate::EditNextItem: // Tab: committed, then the window's next part
    case QAbstractItemDelegate::EditPreviousItem:
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        break;
    default:
        QTableView::closeEditor(editor, hint);
    }
}
