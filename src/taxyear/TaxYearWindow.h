#pragma once
// The tax year window "全年工资个税": a year's wages at one employer, month by
// month, under the law of that year (2006 to today), with the annual bonus
// taxed either way the law allows and the working of any month. Amounts are
// typed into a twelve-row table, filled down the year in one action or pasted
// as a column from a spreadsheet; the table goes out to the clipboard, a CSV
// file, a printer or a PDF. The window shows what the year's calculation in
// the core gives, and computes nothing itself.

#include "core/law/TaxLaw.h"
#include "core/taxyear/YearFile.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class QUndoStack;
class SettlementTab;
class SheetView;
class TaxYearModel;

class TaxYearWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TaxYearWindow(QWidget *parent = nullptr);
    ~TaxYearWindow() override;

    /// Sets the separator amounts are read and written with; it follows the
    /// system's, as in the panels.
    void SetDecimalSeparator(const QString &separator);
    /// The thousands separator amounts may carry ("20,000"); the system's by
    /// default, and again whenever the regional settings change.
    void SetGroupSeparator(const QString &separator);

    TaxYearModel *Model() const { return m_model; }
    SettlementTab *Settlement() const { return TabSettle; }

    /// Opens the year's file at `path`: all of it, or, refused, nothing, and
    /// the window says why. One edit, undone as one.
    void OpenFile(const QString &path);

    /// Every edit of the year (the table, the choices, the bonus, the
    /// settlement's fields and payments, a file opened), each undone and done
    /// again whole. Clean when what the window holds is what was last saved
    /// or opened.
    QUndoStack *Edits() const { return m_edits; }
    /// Records what changed since the last edit recorded as one edit of its
    /// own, now; otherwise the changes of one turn of the event loop are
    /// recorded as one at its end.
    void RecordEdit() { Record(false); }
    /// Asks, when the year has changes not saved, whether to save them
    /// (saved when so answered), leave them or cancel: false when cancelled
    /// or the save failed, so that what would lose them does not go on.
    bool MayLeaveChanges();
    /// The last year the window offers: this year.
    static int LastYear();

protected:
    void changeEvent(QEvent *event) override;
    /// Closing keeps the year (the window is shown again as it was); when the
    /// window goes with it (freed on closing, or none owns it), the question
    /// of MayLeaveChanges comes first.
    void closeEvent(QCloseEvent *event) override;

private:
    class Edit;

    /// Records what changed as one edit; `mayMerge`: with the edit before, when
    /// both are of the same kind that merges.
    void Record(bool mayMerge);

    void ChoicesChange();
    /// The residence and the allowances, as chosen and typed, into the year.
    void AbroadChange();
    void BtnResidenceClick();
    /// A month's allowances as typed.
    qinghe::MonthAllowances Allowances() const;
    void BonusChange();
    void ModelComputed();
    void CurrentCellChange();
    void BtnFillDownClick();
    void BtnHelperClick();
    void BtnPasteClick();
    void BtnOpenClick();
    void BtnCopyClick();
    void BtnSaveClick();
    /// Saves the year where the person chooses: false when not saved.
    bool Save();
    void BtnPrintClick();
    void BtnPdfClick();
    void BtnCopyWorkingClick();
    void CopySelection();
    void ClearSelection();

    /// The year chosen.
    int Year() const;
    /// The month (0-based) whose working is shown: the current row, January
    /// when none or the totals row is current.
    int WorkingMonth() const;
    /// Shows `message` in red above the table, or the year's own message when empty.
    void Inform(const QString &message);
    void ShowWorking();
    /// The width `column` needs for its caption and its figures.
    int ColumnWidth(int column) const;
    /// The table and, around it, the year's choices and the bonus: what a
    /// CSV file holds and what opening one reads back.
    std::vector<std::vector<std::string>> FileRows() const;
    /// Puts what a year's file holds into the window.
    void TakeFile(const qinghe::YearFile &file);
    /// What the window holds, as a file holds it: every choice, text and payment.
    qinghe::YearFile CurrentFile() const;
    /// Puts back what the window held before or after an edit.
    void Restore(const qinghe::YearFile &file);
    /// Names the edit being made (undo's tooltip says it); edits of the same
    /// `merge` kind that follow each other are undone as one (the bonus typed
    /// key by key).
    void NameEdit(const QString &name, int merge = -1);
    /// Prints the year, its bonus and its settlement on `printer` (YearPrinting.h).
    bool PrintYear(QPrinter *printer);

    QComboBox *CmbYear;
    QLabel *StaticKind;
    QComboBox *CmbKind;
    QCheckBox *ChkFirstJob;
    QCheckBox *ChkLowIncome;
    QLabel *StaticResidence;
    QComboBox *CmbResidence;
    QPushButton *BtnResidence;
    QCheckBox *ChkAllowances;
    QLineEdit *EditHousingAllowance;
    QLineEdit *EditLanguageAllowance;
    QLineEdit *EditEducationAllowance;
    QPushButton *BtnFillDown;
    QPushButton *BtnHelper;
    QPushButton *BtnPaste;
    QPushButton *BtnOpen;
    QPushButton *BtnCopy;
    QPushButton *BtnSave;
    QPushButton *BtnPrint;
    QPushButton *BtnPdf;
    QLabel *TxtInfo;
    QPushButton *BtnUndo;
    QPushButton *BtnRedo;
    SheetView *GridYear;
    QSplitter *SplitYear;
    QGroupBox *GroupBonus;
    QLineEdit *EditBonus;
    QComboBox *CmbBonusMonth;
    QComboBox *CmbBonusMethod;
    QLabel *TxtBonusSeparate;
    QLabel *TxtBonusCombined;
    QLabel *TxtBonusTax;
    QLabel *TxtBonusNet;
    QGroupBox *GroupTotals;
    QLabel *TxtWithheld;
    QLabel *TxtTotalTax;
    QLabel *TxtAfterTax;
    QGroupBox *GroupWorking;
    QPlainTextEdit *EditWorking;
    QPushButton *BtnCopyWorking;
    QTabWidget *TabsYear;
    SettlementTab *TabSettle;

    QFormLayout *m_bonusForm;
    QUndoStack *m_edits;
    QTimer *m_editTimer;         // records at the end of the turn of the loop
    qinghe::YearFile m_recorded; // what the window held after the last edit recorded
    QString m_editName;
    int m_editMerge = -1;
    bool m_restoring = false;
    bool m_mergeEnded = false; // the next edit merges with none before it
    TaxYearModel *m_model;
    QString m_decimalSeparator;
    QString m_lastFolder;
    QString m_notice; // a message of the window's own (a file, the clipboard), until the next change
};
