// Pictures of the main window, the tax year window, the batch window and the
// bonus chart as drawn offscreen, for a person to look at:
// `taxyear_shots <folder> [--language=en]` writes PNGs there. Not a test.

#include "batch/UFrmBatch.h"
#include "core/payroll/Register.h"
#include "core/rules/IncomeTypes.h"
#include "panels/wage/UFrmBonusChart.h"
#include "shell/InterfaceFont.h"
#include "shell/InterfaceLanguage.h"
#include "shell/UMainForm.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearDeductionDialog.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

void Fill(TaxYearWindow &window, int year, const QStringList &columns, const QString &bonus)
{
    auto *years = window.findChild<QComboBox *>(QStringLiteral("CmbYear"));
    for (int i = 0; i < years->count(); ++i)
        if (years->itemText(i).startsWith(QString::number(year)))
            years->setCurrentIndex(i);
    for (int column = 0; column < columns.size(); ++column)
        window.Model()->Fill(column, 0, 11, columns[column]);
    window.findChild<QLineEdit *>(QStringLiteral("EditBonus"))->setText(bonus);
    auto *grid = window.findChild<QTableView *>(QStringLiteral("GridYear"));
    grid->setCurrentIndex(window.Model()->index(11, 0));
}

bool Save(QWidget &widget, const QDir &folder, const QString &name)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    QTest::qWait(200);
    return widget.grab().save(folder.filePath(name));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    UseInterfaceFont();
    UseInterfaceLanguage(InterfaceLanguage(QCoreApplication::arguments()));
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    bool saved = true;
    {
        TFrmMain window;
        saved = Save(window, folder, QStringLiteral("main.png")) && saved;
    }
    // The tools windows are made here, not through the plug-in that puts in
    // their texts.
    UseToolWindowsLanguage();
    {
        TaxYearWindow window;
        window.SetDecimalSeparator(QStringLiteral("."));
        Fill(window, 2024, {"15000", "2000", "3000"}, QStringLiteral("36000"));
        saved = Save(window, folder, QStringLiteral("taxyear-2024.png")) && saved;
    }
    {
        // A bonus taxed with the income in March: March withholds it, and the
        // months after it carry it.
        TaxYearWindow window;
        window.SetDecimalSeparator(QStringLiteral("."));
        Fill(window, 2026, {"30000"}, QStringLiteral("200000"));
        window.findChild<QComboBox *>(QStringLiteral("CmbBonusMonth"))->setCurrentIndex(2);
        window.findChild<QComboBox *>(QStringLiteral("CmbBonusMethod"))->setCurrentIndex(1);
        window.findChild<QTableView *>(QStringLiteral("GridYear"))
                ->setCurrentIndex(window.Model()->index(2, 0));
        saved = Save(window, folder, QStringLiteral("taxyear-combined.png")) && saved;
    }
    {
        TaxYearWindow window;
        window.SetDecimalSeparator(QStringLiteral("."));
        Fill(window, 2009, {"6000", "800"}, QStringLiteral("20000"));
        saved = Save(window, folder, QStringLiteral("taxyear-2009.png")) && saved;
    }
    {
        // A refused wage in June: June and the months after it say why they are empty.
        TaxYearWindow window;
        window.SetDecimalSeparator(QStringLiteral("."));
        Fill(window, 2024, {"15000", "2000", "3000"}, QString());
        window.Model()->Fill(0, 5, 5, QStringLiteral("15,000"));
        auto *grid = window.findChild<QTableView *>(QStringLiteral("GridYear"));
        grid->setCurrentIndex(window.Model()->index(8, 0));
        saved = Save(window, folder, QStringLiteral("taxyear-2024-refused.png")) && saved;
    }
    {
        // A year begun elsewhere: the totals carried to March, the months after them.
        TaxYearWindow window;
        window.SetDecimalSeparator(QStringLiteral("."));
        Fill(window, 2024, {}, QString());
        window.findChild<QPushButton *>(QStringLiteral("BtnCarried"))->click();
        auto *dialog = window.findChild<QWidget *>(QStringLiteral("DlgCarried"));
        dialog->findChild<QComboBox *>(QStringLiteral("CmbCarriedThrough"))->setCurrentIndex(3);
        const char *totals[][2] = {{"EditCarriedIncome", "60000"},
                                   {"EditCarriedDeduction", "15000"},
                                   {"EditCarriedInsurance", "6000"},
                                   {"EditCarriedWithheld", "1170"}};
        for (const auto &[name, text] : totals)
            dialog->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(text);
        window.Model()->Fill(0, 3, 11, QStringLiteral("20000"));
        window.Model()->Fill(1, 3, 11, QStringLiteral("2000"));
        window.findChild<QTableView *>(QStringLiteral("GridYear"))
                ->setCurrentIndex(window.Model()->index(3, 0));
        saved = Save(window, folder, QStringLiteral("taxyear-carried.png")) && saved;
        saved = Save(*dialog, folder, QStringLiteral("carried-dialog.png")) && saved;
    }
    {
        // A settlement with a refund: two labour payments withheld at 20%.
        TaxYearWindow window;
        window.SetDecimalSeparator(QStringLiteral("."));
        Fill(window, 2024, {"15000", "2000", "3000"}, QString());
        window.findChild<QTabWidget *>(QStringLiteral("TabsYear"))->setCurrentIndex(1);
        window.Settlement()->AddPayment(qinghe::PaymentKind::Labour, QStringLiteral("5000"), 3);
        window.Settlement()->AddPayment(qinghe::PaymentKind::Labour, QStringLiteral("3000"), 9);
        saved = Save(window, folder, QStringLiteral("settlement-refund.png")) && saved;
    }
    {
        // The deduction helper with a row of each form chosen.
        qinghe::SpecialDeductionChoices choices;
        choices[qinghe::Claim::Children] = {2, true, 0, {1, 12}};
        choices[qinghe::Claim::Certificate] = {1, false, 0, {6, 6}};
        choices[qinghe::Claim::Rent] = {1, false, 0, {9, 12}};
        choices[qinghe::Claim::Elderly] = {2, false, 120000, {4, 12}};
        TaxYearDeductionDialog helper(2024, QStringLiteral("."));
        helper.SetChoices(choices);
        saved = Save(helper, folder, QStringLiteral("helper-2024.png")) && saved;
    }
    {
        // A 2024 register of two employees, interleaved, one month refused.
        TFrmBatch batch;
        batch.SetDecimalSeparator(QStringLiteral("."));
        batch.resize(1350, 520); // as wide as a 1366-pixel screen allows
        const auto &kinds = qinghe::PayrollKinds();
        const auto registerAt = std::find(kinds.begin(), kinds.end(), qinghe::PayrollKind::Register)
                - kinds.begin();
        batch.findChild<QComboBox *>(QStringLiteral("CmbBatchKind"))
                ->setCurrentIndex(static_cast<int>(qinghe::IncomeTypes().size())
                                  + static_cast<int>(registerAt));
        auto *years = batch.findChild<QComboBox *>(QStringLiteral("CmbBatchYear"));
        for (int i = 0; i < years->count(); ++i)
            if (years->itemText(i).startsWith(QStringLiteral("2024")))
                years->setCurrentIndex(i);
        QApplication::clipboard()->setText(
                QStringLiteral("工号\t姓名\t月份\t本期收入\t五险一金\t专项附加扣除\n"
                               "A01\tAnn\t1\t20000\t2000\t1000\nB02\tBen\t1\t12000\t1200\t0\n"
                               "A01\tAnn\t2\t20000\t2000\t1000\nB02\tBen\t2\t12,000x\t1200\t0\n"
                               "B02\tBen\t3\t12000\t1200\t0\n"));
        batch.findChild<QPushButton *>(QStringLiteral("BtnPaste"))->click();
        saved = Save(batch, folder, QStringLiteral("batch-register.png")) && saved;
    }
    {
        TFrmBonusChart chart(nullptr);
        saved = Save(chart, folder, QStringLiteral("bonuschart-first-view.png")) && saved;
    }
    {
        TFrmBonusChart chart(nullptr);
        chart.findChild<QComboBox *>(QStringLiteral("CmbTable"))->setCurrentIndex(1);
        saved = Save(chart, folder, QStringLiteral("bonuschart-2019-first-view.png")) && saved;
    }
    {
        TFrmBonusChart chart(nullptr, 37000.0);
        chart.findChild<QComboBox *>(QStringLiteral("CmbTable"))->setCurrentIndex(1);
        saved = Save(chart, folder, QStringLiteral("bonuschart-2019-37000.png")) && saved;
    }
    return saved ? 0 : 1;
}
