#pragma once
// The windows the tools menu opens: the bonus planning chart, the tax year
// window and the batch window. They live in a plug-in of their own, with the chart and print
// libraries they need, so that starting the calculator loads none of that;
// the plug-in is loaded the first time one of them is asked for.

#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <optional>

class QWidget;

class ExtraWindows
{
public:
    virtual ~ExtraWindows() = default;

    /// A bonus chart window owned by `owner`, starting at `startBonus` when given.
    virtual QWidget *NewBonusChart(QWidget *owner, std::optional<double> startBonus) = 0;
    /// Shows a chart made by NewBonusChart beside `mainWindow` the first time,
    /// and brings it to the front every time.
    virtual void ShowBonusChart(QWidget *chart, const QWidget *mainWindow) = 0;
    /// A batch window owned by `owner`.
    virtual QWidget *NewBatchWindow(QWidget *owner) = 0;
    /// A tax year window ("全年工资个税") owned by `owner`.
    virtual QWidget *NewTaxYearWindow(QWidget *owner) = 0;
};

// The number goes up with every change of the interface: a plug-in built for
// another one is then refused with a message instead of being called wrongly.
#define ExtraWindows_iid "cn.qinghe.Suanpan.ExtraWindows/2"
Q_DECLARE_INTERFACE(ExtraWindows, ExtraWindows_iid)

/// The files the plug-in is looked for in, for a program in `programDir`:
/// beside the program (as built), then where the installation puts it.
QStringList ExtraWindowsFiles(const QString &programDir);

/// The plug-in: one built into the program when there is one, otherwise the
/// first of ExtraWindowsFiles that loads, with its windows' translations
/// (UseToolWindowsLanguage). Nothing when none does; `error` then says why.
ExtraWindows *LoadExtraWindows(QString *error = nullptr);
