#pragma once
// A table that moves as a spreadsheet does: the table is one stop of the
// window's Tab order (Tab and Shift+Tab leave it, also from a cell being
// edited, which is kept), the arrows move inside it, and Enter moves down
// (Shift+Enter up), also after an edit it ends.

#include <QTableView>

class SheetView : public QTableView
{
    Q_OBJECT

public:
    explicit SheetView(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    /// Makes the cell `rows` below the current one current (above when
    /// negative), in the same column, when there is one.
    void MoveDown(int rows);
};
