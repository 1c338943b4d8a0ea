#pragma once
// The batch window: one income type, the choices the whole batch shares, and
// a table of many amounts with every row computed as the type's panel
// computes it. Amounts come from a paste out of a spreadsheet or from a CSV
// file; the table goes out to the clipboard, a CSV file, a printer or a PDF.
// Files are read and written only where the person chose in a file dialog.

#include "core/batch/BatchRules.h"

#include <QString>
#include <QWidget>

class BatchModel;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTableView;

class TFrmBatch : public QWidget
{
    Q_OBJECT

public:
    explicit TFrmBatch(QWidget *parent = nullptr);

    /// Sets the separator amounts are read and written with; it follows the
    /// system's, as in the panels.
    void SetDecimalSeparator(const QString &separator);

    BatchModel *Model() const { return m_model; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void CmbTypeChange(int row);
    void CmbPointChange(int row);
    void CmbMonthChange(int row);
    void BtnPasteClick();
    void BtnOpenClick();
    void BtnCopyClick();
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnPdfClick();
    void CopySelection();
    void ModelProgress(int done, int total);
    void ModelComputed();

    /// Shows `message` in red above the table, or blanks it.
    void Inform(const QString &message);
    /// Takes the rows of a pasted or opened table; false when none are amounts.
    bool TakeTable(qinghe::BatchInput input);
    bool PrintTable(QPrinter *printer);
    void UpdateButtons();

    QComboBox *CmbType;
    QLabel *StaticText2;
    QComboBox *CmbPoint;
    QLabel *StaticText3;
    QComboBox *CmbMonth;
    QPushButton *BtnPaste;
    QPushButton *BtnOpen;
    QPushButton *BtnCopy;
    QPushButton *BtnSave;
    QPushButton *BtnPrint;
    QPushButton *BtnPdf;
    QLabel *TxtInfo;
    QTableView *GridBatch;
    QLabel *TxtStatus;
    QProgressBar *ProgressBar;

    BatchModel *m_model;
    QString m_decimalSeparator;
    QString m_lastFolder;
    bool m_headerSkipped = false;
};
