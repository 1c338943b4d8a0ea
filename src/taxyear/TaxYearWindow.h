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
class QTabWidget;
class QTableView;
class SettlementTab;
class TaxYearModel;

class TaxYearWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TaxYearWindow(QWidget *parent = nullptr);

    /// Sets the separator amounts are read and written with; it follows the
    /// system's, as in the panels.
    void SetDecimalSeparator(const QString &separator);
    /// The thousands separator amounts may carry ("20,000"); the system's by
    /// default, and again whenever the regional settings change.
    void SetGroupSeparator(const QString &separator);

    TaxYearModel *Model() const { return m_model; }
    SettlementTab *Settlement() const { return TabSettle; }

    /// Opens the year's file at `path`: all of it, or, refused, nothing, and
    /// the window says why.
    void OpenFile(const QString &path);
    /// The last year the window offers: this year.
    static int LastYear();

protected:
    void changeEvent(QEvent *event) override;

private:
    void ChoicesChange();
    void BonusChange();
    void ModelComputed();
    void CurrentCellChange();
    void BtnFillDownClick();
    void BtnHelperClick();
    void BtnPasteClick();
    void BtnOpenClick();
    void BtnCopyClick();
    void BtnSaveClick();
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
    /// The table and, around it, the year's choices and the bonus: what a
    /// CSV file holds and what opening one reads back.
    std::vector<std::vector<std::string>> FileRows() const;
    /// Takes the year, the choices, the months and the bonus from the rows of
    /// a file; false when it holds no month.
    /// Puts what a year's file holds into the window.
    void TakeFile(const qinghe::YearFile &file);
    /// Prints the year, its bonus and its settlement on `printer` (YearPrinting.h).
    bool PrintYear(QPrinter *printer);

    QComboBox *CmbYear;
    QLabel *StaticKind;
    QComboBox *CmbKind;
    QCheckBox *ChkFirstJob;
    QCheckBox *ChkLowIncome;
    QPushButton *BtnFillDown;
    QPushButton *BtnHelper;
    QPushButton *BtnPaste;
    QPushButton *BtnOpen;
    QPushButton *BtnCopy;
    QPushButton *BtnSave;
    QPushButton *BtnPrint;
    QPushButton *BtnPdf;
    QLabel *TxtInfo;
    QTableView *GridYear;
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
    TaxYearModel *m_model;
    QString m_decimalSeparator;
    QString m_lastFolder;
    QString m_notice; // a message of the window's own (a file, the clipboard), until the next change
};
