#pragma once
// The main window: the slogan and the income-type list above, the calculator
// panel of the chosen type below, the contact in the status bar, and the menu.
// The status bar's left holds the way to today's law: a link that opens the
// tax year window on this year. The Tools windows stay on top with the main
// window, which would otherwise cover them.

#include <QMainWindow>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class ExtraWindows;
class QStatusBar;

class TFrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFrmMain(QWidget *parent = nullptr);

    /// Makes one calculator panel inside the given parent.
    using PanelFactory = QWidget *(*)(QWidget *parent);

    /// The panel kind of each row of the income-type list; any other index
    /// (no selection) shows the blank panel.
    static PanelFactory PanelForRow(int row);

    /// The panel now shown.
    QWidget *CurrentFrame() const { return m_currentFrame; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void CmbTypeChange(int row);
    void ShowCalculator(PanelFactory makePanel);
    void Menu_File_ExitClick();
    void Menu_Tool_TopClick();
    void Menu_Tool_BonusChartClick();
    void Menu_Tool_TaxYearClick();
    void Menu_Help_HomeClick();
    void Menu_Help_AboutClick();
    void TxtHomeClick();
    void TxtTaxYearClick();
    void Menu_Tool_BatchClick();
    ExtraWindows *Extras();
    /// Makes `window` with `make` at its first use, then shows it and brings it to the front.
    void ShowToolWindow(QPointer<QWidget> &window, QWidget *(ExtraWindows::*make)(QWidget *owner));
    /// Gives a Tools window this window's stay-on-top style. A window manager
    /// keeps a window that stays on top above every other one, so a Tools
    /// window without it would fall behind this one.
    void KeepOnTopWithMe(QWidget *tool) const;

    QWidget *Panel2;
    QLabel *TxtHome;
    QLabel *StaticText3;
    QComboBox *CmbType;
    QWidget *Panel1;
    QStatusBar *StatusBar1;
    QLabel *TxtTaxYear; // the link to the tax year window, at the status bar's left
    QAction *Menu_File_Exit;
    QAction *Menu_Tool_Top;
    QAction *Menu_Help_Home;
    QAction *Menu_Help_About;

    QPointer<QWidget> m_currentFrame;

    QAction *Menu_Tool_Batch;
    QPointer<QWidget> m_batchWindow;   // made at its first choice, then shown again
    QPointer<QWidget> m_bonusChart;    // made when first asked for
    QPointer<QWidget> m_taxYearWindow; // made at its first choice, then shown again
};
