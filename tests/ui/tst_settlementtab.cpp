// The tax year window's second tab, 年度汇算, driven through its widgets: the
// year table's figures carried over, the payments' list, the settlement's
// own fields, refusals marked where they were typed, and the same texts as
// `qinghe-cli settle`.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "cli/CliRun.h"
#include "core/rules/PanelMessages.h"
#include "taxyear/PaymentsModel.h"
#include "taxyear/SettlementTab.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace fixture;

namespace {

bool Finite(const QString &text)
{
    const QString lower = text.toLower();
    return !lower.contains(QStringLiteral("inf")) && !lower.contains(QStringLiteral("nan"));
}

/// The result's figures, from the income to the balance.
const char *const ResultNames[]
        = {"TxtSettleIncome", "TxtSettleTaxable",  "TxtSettleRate",   "TxtSettleQuickDeduction",
           "TxtSettleTax",    "TxtSettleWithheld", "TxtSettleBalance"};

} // namespace

class TestSettlementTab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settles_data();
    void settles();
    void bonusBothWays();
    void beforeTheFirstSettlementYear();
    void oddTexts_data();
    void oddTexts();
    void refusedYearTableIsNotSettled();
    void addRemoveCopyAndExport();
    void savedAndOpenedWithTheYear();
    void pastesPayments_data();
    void pastesPayments();
    void aKindChosenMendsARefusedOne();
    void namesForScreenReaders();
    void sameTextsAsTheCommandLine_data();
    void sameTextsAsTheCommandLine();

private:
    QTableView *payments() const { return Child<QTableView>(window.get(), "GridPayments"); }
    int paymentRows() const { return payments()->model()->rowCount(); }
    QModelIndex cell(int row, int column) const { return payments()->model()->index(row, column); }
    QString cellText(int row, int column) const { return cell(row, column).data().toString(); }
    bool cellRed(int row, int column) const
    {
        return cell(row, column).data(Qt::ForegroundRole).value<QBrush>().color() == Qt::red;
    }
    /// Chooses `item` in a payment's kind or month list, as a person does:
    /// the cell's editor opened, the item picked.
    void choose(int row, int column, int item);
    QString shown(const char *name) const { return Label(window.get(), name)->text(); }
    /// The year table's months filled alike, as the fill-down button does.
    void fillYear(int year, const QStringList &columns);
    /// A payment added with the button, its amount typed into its cell.
    void addPayment(int kind, const QString &amount);
    void typePayment(int row, const QString &amount);

    std::unique_ptr<TaxYearWindow> window;
};

void TestSettlementTab::init()
{
    window = std::make_unique<TaxYearWindow>();
    window->SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(window.get()));
    Child<QTabWidget>(window.get(), "TabsYear")->setCurrentIndex(1);
}

void TestSettlementTab::cleanup()
{
    window.reset();
}

void TestSettlementTab::fillYear(int year, const QStringList &columns)
{
    Choice(window.get(), "CmbYear")->setCurrentText(QStringLiteral("%1年").arg(year));
    QCOMPARE(window->Model()->Input().year, year);
    for (int column = 0; column < columns.size(); ++column)
        window->Model()->Fill(column, 0, 11, columns[column]);
}

void TestSettlementTab::choose(int row, int column, int item)
{
    QTableView *view = payments();
    view->setFocus();
    view->setCurrentIndex(cell(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    auto *choice = qobject_cast<QComboBox *>(QApplication::focusWidget());
    QVERIFY(choice);
    QCOMPARE(choice->objectName(),
             column == PaymentsModel::Kind ? QStringLiteral("CmbPaymentKind")
                                           : QStringLiteral("CmbPaymentMonth"));
    choice->setCurrentIndex(item);
    emit choice->activated(item);
    QTRY_COMPARE(cell(row, column).data(Qt::EditRole).toInt(), item);
}

void TestSettlementTab::typePayment(int row, const QString &amount)
{
    QTableView *view = payments();
    view->setFocus();
    view->setCurrentIndex(cell(row, PaymentsModel::Amount));
    if (amount.isEmpty()) {
        QTest::keyClick(view, Qt::Key_Delete);
        QTest::keyClick(view, Qt::Key_F2);
        if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
            editor->clear();
            QTest::keyClick(editor, Qt::Key_Return);
        }
        QTRY_COMPARE(cellText(row, PaymentsModel::Amount), QString());
        return;
    }
    // F2 opens the cell's editor; what no keyboard types comes as an input method puts it.
    QTest::keyClick(view, Qt::Key_F2);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(amount);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(cellText(row, PaymentsModel::Amount), amount);
}

void TestSettlementTab::addPayment(int kind, const QString &amount)
{
    Click(window.get(), "BtnAddPayment");
    const int row = paymentRows() - 1;
    if (kind != 0)
        choose(row, PaymentsModel::Kind, kind);
    typePayment(row, amount);
}

// Hand-worked years of 2024: wages filled over the twelve months, labour
// payments (each withheld on its own), the balance and why.
void TestSettlementTab::settles_data()
{
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QStringList>("labour");
    QTest::addColumn<QStringList>("figures"); // income … balance, as ResultNames
    QTest::addColumn<QString>("verdict");     // a part of the verdict

    // Wages withheld 3480; the payments 800 + 440; the year 66400 × 10% − 2520.
    QTest::newRow("refund") << QStringList{"15000", "2000", "3000"} << QStringList{"5000", "3000"}
                            << QStringList{"186400.00", "66400.00", "10%",    "2520.00",
                                           "4120.00",   "4720.00",  "-600.00"}
                            << QStringLiteral("应退税 600.00");
    // Wages withheld 43080 at 20%, the payment 3200; the year at 25%.
    QTest::newRow("to pay") << QStringList{"30000"} << QStringList{"20000"}
                            << QStringList{"376000.00", "316000.00", "25%",   "31920.00",
                                           "47080.00",  "46280.00",  "800.00"}
                            << QStringLiteral("需办理年度汇算");
    QTest::newRow("to pay 400: exempt")
            << QStringList{"30000"} << QStringList{"10000"}
            << QStringList{"368000.00", "308000.00", "25%",   "31920.00",
                           "45080.00",  "44680.00",  "400.00"}
            << QStringLiteral("应补税额不超过400");
    // Payments of 800 are withheld nothing; income 114400 is at most 120000.
    QTest::newRow("income at most 120000: exempt")
            << QStringList{"9000"} << QStringList(10, QStringLiteral("800"))
            << QStringList{"114400.00", "54400.00", "10%",   "2520.00",
                           "2920.00",   "2280.00",  "640.00"}
            << QStringLiteral("综合所得收入不超过120000");
}

void TestSettlementTab::settles()
{
    QFETCH(QStringList, months);
    QFETCH(QStringList, labour);
    QFETCH(QStringList, figures);
    QFETCH(QString, verdict);
    fillYear(2024, months);
    for (const QString &amount : labour)
        addPayment(0, amount);

    // The wages' withholding is the year table's whole tax.
    QCOMPARE(shown("TxtSettleWagesWithheld"), shown("TxtTotalTax"));
    QStringList texts;
    for (const char *name : ResultNames)
        texts << shown(name);
    QCOMPARE(texts, figures);
    QVERIFY2(shown("TxtSettleVerdict").contains(verdict), qPrintable(shown("TxtSettleVerdict")));
    QCOMPARE(shown("TxtSettleInfo"), QString());
    const QString working = Child<QPlainTextEdit>(window.get(), "EditSettleWorking")->toPlainText();
    QVERIFY(working.contains(QStringLiteral("应补（退）税额 ") + figures.last()));
    QVERIFY(working.endsWith(shown("TxtSettleVerdict")));
}

void TestSettlementTab::bonusBothWays()
{
    fillYear(2024, {"20000", "2000"});
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    QCOMPARE(shown("TxtSettleBonus"), QStringLiteral("36000.00"));
    // Withheld on the wages and on the bonus taxed on its own.
    QCOMPARE(shown("TxtSettleWagesWithheld"), shown("TxtTotalTax"));
    QVERIFY(shown("TxtTotalTax") != window->Model()->Result().totalWithheldText.c_str());
    QVERIFY(Choice(window.get(), "CmbSettleBonusMethod")->isEnabled());
    const QString separate = shown("TxtSettleSeparate");
    const QString combined = shown("TxtSettleCombined");
    QVERIFY(Label(window.get(), "TxtSettleCombined")->isVisibleTo(window.get()));
    // Exactly one marked the better, and the balance follows the choice.
    QVERIFY(separate.endsWith(QStringLiteral("（较优）"))
            != combined.endsWith(QStringLiteral("（较优）")));
    QVERIFY(separate.startsWith(shown("TxtSettleBalance")));
    Choice(window.get(), "CmbSettleBonusMethod")->setCurrentIndex(1);
    QVERIFY(combined.startsWith(shown("TxtSettleBalance")));
    QCOMPARE(shown("TxtSettleBonusTax"), QStringLiteral("0.00"));
}

void TestSettlementTab::beforeTheFirstSettlementYear()
{
    fillYear(2018, {"15000"});
    QVERIFY(!Child<QWidget>(window.get(), "PaneSettle")->isEnabled());
    QCOMPARE(shown("TxtSettleInfo"), QStringLiteral("年度汇算自2019年度起办理"));
    QCOMPARE(shown("TxtSettleBalance"), QString());
    fillYear(2019, {"15000"});
    QVERIFY(Child<QWidget>(window.get(), "PaneSettle")->isEnabled());
    QCOMPARE(shown("TxtSettleInfo"), QString());
    QVERIFY(!Edit(window.get(), "EditPension")->isEnabled()); // from 2022
}

// A text refused in any field or payment cell: kept as typed, red with the
// panels' message, the message above, and no figure shown (never read as zero).
void TestSettlementTab::oddTexts_data()
{
    QTest::addColumn<QString>("field"); // "payment" for the payment's cell
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString invalid = QString::fromUtf8(qinghe::messages::InvalidAmount.text);
    const QString negative = QString::fromUtf8(qinghe::messages::DeductionNegative.text);
    const QString notPositive = QString::fromUtf8(qinghe::messages::IncomeNotPositive.text);
    for (const char *field : {"EditIllness", "EditDonation", "EditPension", "payment"}) {
        const bool payment = QByteArray(field) == "payment";
        QTest::addRow("%s letters", field) << field << QStringLiteral("abc") << invalid;
        QTest::addRow("%s two points", field) << field << QStringLiteral("1.2.3") << invalid;
        QTest::addRow("%s beyond a double", field)
                << field << QStringLiteral("1e400") << expected::AmountTooLarge;
        QTest::addRow("%s finer than cents", field)
                << field << QStringLiteral("0.001") << expected::FinerThanCents;
        QTest::addRow("%s full-width", field) << field << QStringLiteral("１２３ｘ") << invalid;
        QTest::addRow("%s negative", field)
                << field << QStringLiteral("-1") << (payment ? notPositive : negative);
    }
    QTest::addRow("payment zero") << "payment" << QStringLiteral("0") << notPositive;
}

void TestSettlementTab::oddTexts()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    fillYear(2024, {"15000", "2000"});
    addPayment(0, QStringLiteral("5000"));
    QVERIFY(!shown("TxtSettleBalance").isEmpty());

    if (field == QLatin1String("payment")) {
        typePayment(0, text);
        QCOMPARE(cellText(0, PaymentsModel::Amount), text);
        QVERIFY(cellRed(0, PaymentsModel::Amount));
        QCOMPARE(cell(0, PaymentsModel::Amount).data(Qt::ToolTipRole).toString(), message);
        QCOMPARE(cellText(0, PaymentsModel::Tax), QString());
    } else {
        Type(window.get(), field.toLatin1().constData(), text);
        QLineEdit *edit = Edit(window.get(), field.toLatin1().constData());
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(edit->toolTip(), message);
    }
    QCOMPARE(shown("TxtSettleInfo"), message);
    for (const char *name : ResultNames)
        QCOMPARE(shown(name), QString());
    QCOMPARE(Child<QPlainTextEdit>(window.get(), "EditSettleWorking")->toPlainText(), QString());
    for (QLabel *label : window->findChildren<QLabel *>())
        QVERIFY2(Finite(label->text()), qPrintable(label->objectName()));

    // Corrected, it settles again and the mark goes.
    if (field == QLatin1String("payment"))
        typePayment(0, QStringLiteral("5000"));
    else
        Type(window.get(), field.toLatin1().constData(), QStringLiteral("100"));
    QCOMPARE(shown("TxtSettleInfo"), QString());
    QVERIFY(!shown("TxtSettleBalance").isEmpty());
}

void TestSettlementTab::refusedYearTableIsNotSettled()
{
    fillYear(2024, {"15000"});
    window->Model()->Fill(0, 5, 5, QStringLiteral("abc"));
    QCOMPARE(shown("TxtSettleWage"), QString());
    QCOMPARE(shown("TxtSettleBalance"), QString());
    QVERIFY(shown("TxtSettleInfo").contains(QStringLiteral("全年工资表")));
}

void TestSettlementTab::addRemoveCopyAndExport()
{
    fillYear(2024, {"15000", "2000", "3000"});
    addPayment(0, QStringLiteral("5000"));
    addPayment(1, QStringLiteral("3000"));
    // Author's 3000: (3000 − 800) × 70% = 1540 at 20%.
    QCOMPARE(cellText(1, PaymentsModel::IncomeAmount), QStringLiteral("1540.00"));
    QCOMPARE(cellText(1, PaymentsModel::Tax), QStringLiteral("308.00"));
    QCOMPARE(cellText(1, PaymentsModel::AfterTax), QStringLiteral("2692.00"));
    QCOMPARE(window->Settlement()->Input().payments.size(), std::size_t(2));
    payments()->setCurrentIndex(cell(0, PaymentsModel::Amount));
    Click(window.get(), "BtnRemovePayment");
    QCOMPARE(paymentRows(), 1);
    QCOMPARE(window->Settlement()->Input().payments.size(), std::size_t(1));
    QCOMPARE(window->Settlement()->Input().payments.front().kind, qinghe::PaymentKind::Author);
    Click(window.get(), "BtnCopySettleWorking");
    QCOMPARE(QApplication::clipboard()->text(),
             Child<QPlainTextEdit>(window.get(), "EditSettleWorking")->toPlainText());
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("稿酬")));

    // Into a PDF through the file dialog, as the year table goes.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("年度汇算.pdf"));
    bool answered = false;
    AnswerFileDialog(this, path, &answered);
    Click(window.get(), "BtnPdfSettle");
    QVERIFY(answered);
    QCOMPARE(shown("TxtSettleInfo"), QString());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(4) == "%PDF");
}

// The year's CSV file holds the tab's fields and payments as typed, refused
// texts included; opening it gives them back, and a file without them leaves
// none behind.
void TestSettlementTab::savedAndOpenedWithTheYear()
{
    fillYear(2024, {"15000", "2000", "3000"});
    Type(window.get(), "EditBonus", QStringLiteral("36000"));
    addPayment(0, QStringLiteral("5000"));
    addPayment(2, QStringLiteral("1,00")); // refused, kept
    choose(1, PaymentsModel::Month, 2);
    Type(window.get(), "EditIllness", QStringLiteral("20000"));
    Type(window.get(), "EditDonation", QStringLiteral("abc")); // refused, kept
    Choice(window.get(), "CmbSettleBonusMethod")->setCurrentIndex(1);
    const qinghe::SettlementInput before = window->Settlement()->Input();
    const QStringList figures = [this] {
        QStringList texts;
        for (const char *name : ResultNames)
            texts << shown(name);
        return texts;
    }();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("2024.csv"));
    AnswerFileDialog(this, path);
    Click(window.get(), "BtnSave");
    const QByteArray bytes = ReadBytes(path);
    QVERIFY2(bytes.contains("\r\n大病医疗,20000,公益慈善捐赠,abc,个人养老金,,"
                            "汇算时年终奖计税方式,并入综合所得\r\n"),
             bytes.constData());
    QVERIFY(bytes.contains("\r\n劳务报酬,5000,月份,12月\r\n特许权使用费,\"1,00\",月份,3月\r\n"));

    // Emptied, then the file opened: the same inputs and figures.
    Type(window.get(), "EditIllness", QString());
    Type(window.get(), "EditDonation", QString());
    payments()->selectAll();
    Click(window.get(), "BtnRemovePayment");
    QCOMPARE(paymentRows(), 0);
    AnswerMessageBox(this, QMessageBox::Discard, [this, path] { AnswerFileDialog(this, path); });
    Click(window.get(), "BtnOpen");
    const qinghe::SettlementInput after = window->Settlement()->Input();
    QCOMPARE(after.illness, before.illness);
    QCOMPARE(after.donation, before.donation);
    QCOMPARE(after.bonusTreatment, qinghe::BonusTreatment::Combined);
    QCOMPARE(after.payments.size(), std::size_t(2));
    for (std::size_t k = 0; k < 2; ++k) {
        QCOMPARE(after.payments[k].kind, before.payments[k].kind);
        QCOMPARE(after.payments[k].amount, before.payments[k].amount);
        QCOMPARE(after.payments[k].month, before.payments[k].month);
    }
    QVERIFY(cellRed(1, PaymentsModel::Amount));
    for (int k = 0; k < int(std::size(ResultNames)); ++k)
        QCOMPARE(shown(ResultNames[k]), figures[k]);

    // A file of the year table alone: no payment or field left from before.
    const QString bare = folder.filePath(QStringLiteral("bare.csv"));
    QVERIFY(WriteBytes(bare, bytes.left(bytes.indexOf("\r\n大病医疗") + 2)));
    AnswerFileDialog(this, bare);
    Click(window.get(), "BtnOpen");
    QCOMPARE(paymentRows(), 0);
    QCOMPARE(Text(window.get(), "EditIllness"), QString());
    QCOMPARE(Text(window.get(), "EditDonation"), QString());
    QCOMPARE(window->Model()->Input().year, 2024);
}

// Lines copied from a spreadsheet, pasted with Ctrl+V from the selected
// payment down: "kind amount month" as the list shows them, each row read as
// the settlement reads it.
void TestSettlementTab::pastesPayments_data()
{
    QTest::addColumn<QStringList>("before"); // author's payments already listed
    QTest::addColumn<int>("current");        // the row selected; −1: none
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("after"); // kind index, amount, month of each row
    QTest::addColumn<QString>("info");

    QTest::newRow("a column of amounts")
            << QStringList() << -1 << "5000\n3000\r\n\n12000\n"
            << QStringList{"0 5000 12", "0 3000 12", "0 12000 12"} << "";
    QTest::newRow("kind, amount and month")
            << QStringList() << -1 << "类别\t金额\t月份\n稿酬\t3000\t3月\n特许权使用费\t800\t11\n"
            << QStringList{"1 3000 3", "2 800 11"} << "";
    QTest::newRow("over the selected row, then added")
            << QStringList{"100", "200"} << 1 << "6000\t5\n7000"
            << QStringList{"1 100 12", "1 6000 5", "0 7000 12"} << "";
    QTest::newRow("a refused amount kept")
            << QStringList() << -1 << "abc\n1,000" << QStringList{"0 abc 12", "0 1,000 12"} << "";
    QTest::newRow("nothing to paste") << QStringList{"100"} << 0 << "\n\t\n"
                                      << QStringList{"1 100 12"} << "剪贴板中没有可粘贴的金额。";
    // Every cell where it belongs: a kind left empty keeps the row's; a text
    // that is no kind or no month is refused in its own cell, the amount kept.
    QTest::newRow("an empty kind cell")
            << QStringList{"100"} << 0 << "\t5000\t3月" << QStringList{"1 5000 3"} << "";
    QTest::newRow("a kind that is none") << QStringList() << -1 << "特许权\t7000\t1月\n特许权\t8000"
                                         << QStringList{"特许权 7000 1", "特许权 8000 12"} << "";
    QTest::newRow("a month that is none") << QStringList() << -1 << "5000\t13月\n稿酬\t600\t0"
                                          << QStringList{"0 5000 13月", "1 600 0"} << "";
    const QString refused
            = "第%1行不是一笔款项（类别、金额、月份，每格不超过100个字符），没有粘贴。";
    QTest::newRow("a line of four cells, the others pasted")
            << QStringList() << -1 << "5000\n稿酬\t1\t2月\tx\n6000"
            << QStringList{"0 5000 12", "0 6000 12"} << refused.arg(2);
    QTest::newRow("a 10 MB cell") << QStringList() << -1 << "5000\n" + QString(10 << 20, u'9')
                                  << QStringList{"0 5000 12"} << refused.arg(2);
    QTest::newRow("more than the list holds")
            << QStringList{"100"} << -1 << QStringLiteral("1\n").repeated(10000)
            << QStringList{"1 100 12"} << "劳务报酬、稿酬、特许权使用费最多10000笔，没有粘贴。";
}

void TestSettlementTab::pastesPayments()
{
    QFETCH(QStringList, before);
    QFETCH(int, current);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, after);
    QFETCH(QString, info);
    fillYear(2024, {"15000", "2000"});
    for (const QString &amount : before)
        addPayment(1, amount);
    if (current >= 0)
        payments()->setCurrentIndex(cell(current, PaymentsModel::Amount));
    else
        payments()->setCurrentIndex(QModelIndex());
    QApplication::clipboard()->setText(clipboard);
    payments()->setFocus();
    QTest::keySequence(payments(), QKeySequence::Paste);

    QStringList rows;
    for (const qinghe::SettlementPayment &payment : window->Settlement()->Input().payments)
        rows << QStringLiteral("%1 %2 %3")
                        .arg(payment.kindText.empty() ? QString::number(int(payment.kind))
                                                      : QString::fromStdString(payment.kindText))
                        .arg(QString::fromStdString(payment.amount))
                        .arg(payment.monthText.empty() ? QString::number(payment.month)
                                                       : QString::fromStdString(payment.monthText));
    QCOMPARE(rows, after);
    if (!info.isEmpty())
        QCOMPARE(shown("TxtSettleInfo"), info);
    // Each row shows what the settlement gives for it.
    const qinghe::SettlementResult &result = window->Settlement()->Result();
    for (int row = 0; row < paymentRows(); ++row) {
        const qinghe::PaymentResult &payment = result.payments[std::size_t(row)];
        QCOMPARE(cellText(row, PaymentsModel::Tax),
                 payment.computed ? QString::fromStdString(payment.tax) : QString());
        // Red where it was refused: the kind or the month that is none, else the amount.
        const qinghe::SettlementPayment &typed
                = window->Settlement()->Input().payments[std::size_t(row)];
        const int at = !typed.kindText.empty() ? PaymentsModel::Kind
                : !typed.monthText.empty()     ? PaymentsModel::Month
                                               : PaymentsModel::Amount;
        QCOMPARE(cellRed(row, at), !payment.computed);
        if (at != PaymentsModel::Amount)
            QVERIFY(!cellRed(row, PaymentsModel::Amount));
    }
}

void TestSettlementTab::aKindChosenMendsARefusedOne()
{
    fillYear(2024, {"15000", "2000"});
    QApplication::clipboard()->setText(QStringLiteral("特许权\t7000\t13月"));
    payments()->setFocus();
    QTest::keySequence(payments(), QKeySequence::Paste);
    QVERIFY(cellRed(0, PaymentsModel::Kind) && cellRed(0, PaymentsModel::Month));
    QCOMPARE(cell(0, PaymentsModel::Kind).data(Qt::ToolTipRole).toString(),
             QStringLiteral("“特许权”不是劳务报酬、稿酬或特许权使用费，请选择类别"));
    QVERIFY(!window->Settlement()->Result().computed);
    choose(0, PaymentsModel::Kind, 2);
    choose(0, PaymentsModel::Month, 0);
    QVERIFY(!cellRed(0, PaymentsModel::Kind) && !cellRed(0, PaymentsModel::Month));
    QCOMPARE(cellText(0, PaymentsModel::Kind), QStringLiteral("特许权使用费"));
    QCOMPARE(cellText(0, PaymentsModel::Tax), QStringLiteral("1120.00")); // 7000 × 80% × 20%
    QVERIFY(window->Settlement()->Result().computed);
}

void TestSettlementTab::namesForScreenReaders()
{
    fillYear(2024, {"15000"});
    addPayment(0, QStringLiteral("5000"));
    for (const char *name :
         {"GridPayments", "BtnAddPayment", "BtnRemovePayment", "BtnPastePayments", "EditIllness",
          "EditDonation", "EditPension", "CmbSettleBonusMethod", "EditSettleWorking",
          "BtnCopySettleWorking", "BtnPrintSettle", "BtnPdfSettle"})
        QVERIFY2(!Child<QWidget>(window.get(), name)->accessibleName().isEmpty(), name);
    // A payment's lists, as their editors open: named for the payment.
    for (const auto &[column, said] : {std::pair{int(PaymentsModel::Kind), "第1笔类别"},
                                       std::pair{int(PaymentsModel::Month), "第1笔月份"}}) {
        payments()->setFocus();
        payments()->setCurrentIndex(cell(0, column));
        QTest::keyClick(payments(), Qt::Key_F2);
        auto *choice = qobject_cast<QComboBox *>(QApplication::focusWidget());
        QVERIFY(choice);
        QCOMPARE(choice->accessibleName(), QString::fromUtf8(said));
        QTest::keyClick(choice, Qt::Key_Escape);
    }
    QCOMPARE(Label(window.get(), "TxtSettleBalance")->accessibleName(),
             QStringLiteral("应补（退）税额 ") + shown("TxtSettleBalance"));
}

// The window's figures from its own inputs against the command line given the
// texts the tab shows it carried over from the year table.
void TestSettlementTab::sameTextsAsTheCommandLine_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("months");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QStringList>("payments"); // kind:amount
    QTest::addColumn<QStringList>("fields");   // illness, donation, pension

    QTest::newRow("2024 refund") << 2024 << QStringList{"15000", "2000", "3000"} << QString()
                                 << QStringList{"0:5000", "0:3000"} << QStringList{};
    QTest::newRow("2023 every kind, illness, donation, pension")
            << 2023 << QStringList{"25000", "3000", "2000", "100"} << QString()
            << QStringList{"0:60000", "1:4000", "2:800.5"} << QStringList{"40000", "5000", "12000"};
    QTest::newRow("2019 bonus, labour at 20000 of income amount")
            << 2019 << QStringList{"8000", "1000"} << QStringLiteral("36001")
            << QStringList{"0:25000"} << QStringList{"15000", "", ""};
}

void TestSettlementTab::sameTextsAsTheCommandLine()
{
    QFETCH(int, year);
    QFETCH(QStringList, months);
    QFETCH(QString, bonus);
    QFETCH(QStringList, payments);
    QFETCH(QStringList, fields);
    fillYear(year, months);
    if (!bonus.isEmpty())
        Type(window.get(), "EditBonus", bonus);
    const char *const fieldNames[] = {"EditIllness", "EditDonation", "EditPension"};
    for (qsizetype i = 0; i < fields.size(); ++i)
        Type(window.get(), fieldNames[i], fields[i]);
    QStringList labour, author, royalty;
    for (const QString &payment : payments) {
        const int kind = payment.section(u':', 0, 0).toInt();
        const QString amount = payment.section(u':', 1);
        addPayment(kind, amount);
        (kind == 0 ? labour : kind == 1 ? author : royalty) << amount;
    }

    QStringList args{"settle", QString::number(year), "--json"};
    const std::pair<const char *, const char *> carried[]
            = {{"--wage-total", "TxtSettleWage"},
               {"--insurance-total", "TxtSettleInsurance"},
               {"--special-total", "TxtSettleSpecial"},
               {"--other-total", "TxtSettleOther"},
               {"--withheld", "TxtSettleWagesWithheld"}};
    for (const auto &[option, name] : carried)
        args << QLatin1String(option) << shown(name);
    const char *const fieldOptions[] = {"--illness", "--donation", "--pension"};
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (!fields[i].isEmpty())
            args << QLatin1String(fieldOptions[i]) << fields[i];
    }
    if (!bonus.isEmpty())
        args << "--bonus" << bonus << "--bonus-method"
             << "separate";
    for (const auto &[option, list] : {std::pair{"--labour", labour}, std::pair{"--author", author},
                                       std::pair{"--royalty", royalty}}) {
        if (!list.isEmpty())
            args << QLatin1String(option) << list.join(u',');
    }
    const cli::Run run = cli::Start(args);
    QVERIFY2(run.status == 0, run.err.constData());
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();

    const std::pair<const char *, const char *> keys[]
            = {{"gross_income", "TxtSettleGross"},
               {"income", "TxtSettleIncome"},
               {"deductions", "TxtSettleDeductions"},
               {"taxable_income", "TxtSettleTaxable"},
               {"rate", "TxtSettleRate"},
               {"quick_deduction", "TxtSettleQuickDeduction"},
               {"tax", "TxtSettleTax"},
               {"bonus_tax", "TxtSettleBonusTax"},
               {"total_tax", "TxtSettleTotalTax"},
               {"withheld", "TxtSettleWithheld"},
               {"balance", "TxtSettleBalance"},
               {"verdict", "TxtSettleVerdict"}};
    for (const auto &[key, name] : keys)
        QCOMPARE(shown(name), json.value(QLatin1String(key)).toString());
    const QJsonArray rows = json.value(QStringLiteral("payments")).toArray();
    QCOMPARE(rows.size(), payments.size());
    // The command line lists labour, then author's, then royalties.
    QStringList cli, shownRows;
    for (const auto &row : rows) {
        const QJsonObject p = row.toObject();
        cli << QStringList{p.value("income_amount").toString(), p.value("rate").toString(),
                           p.value("quick_deduction").toString(), p.value("tax").toString(),
                           p.value("after_tax").toString()}
                        .join(u' ');
    }
    for (int kind = 0; kind < 3; ++kind) {
        for (int row = 0; row < this->paymentRows(); ++row) {
            if (cell(row, PaymentsModel::Kind).data(Qt::EditRole).toInt() != kind)
                continue;
            QStringList cells;
            for (int column = PaymentsModel::IncomeAmount; column < PaymentsModel::ColumnCount;
                 ++column)
                cells << cellText(row, column);
            shownRows << cells.join(u' ');
        }
    }
    QCOMPARE(shownRows, cli);
    if (!bonus.isEmpty()) {
        const QJsonObject b = json.value(QStringLiteral("bonus")).toObject();
        QVERIFY(shown("TxtSettleSeparate").startsWith(b.value("balance_separate").toString()));
        QVERIFY(shown("TxtSettleCombined").startsWith(b.value("balance_combined").toString()));
    }

    // The year saved by the window, then opened by the command line: the
    // same year table and the same settlement, figure for figure.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("year.csv"));
    bool answered = false;
    AnswerFileDialog(this, path, &answered);
    Click(window.get(), "BtnSave");
    QVERIFY(answered);
    const cli::Run settled = cli::Start({"settle", "--file", path, "--json"});
    QVERIFY2(settled.status == 0, settled.err.constData());
    const QJsonObject fromFile = QJsonDocument::fromJson(settled.out).object();
    for (const auto &[key, name] : keys)
        QCOMPARE(fromFile.value(QLatin1String(key)).toString(), shown(name));
    QCOMPARE(fromFile.value(QStringLiteral("payments")).toArray(), rows);
    const cli::Run yearRun = cli::Start({"year", "--file", path, "--json"});
    QVERIFY2(yearRun.status == 0, yearRun.err.constData());
    const QJsonObject table = QJsonDocument::fromJson(yearRun.out).object();
    const QJsonArray monthRows = table.value(QStringLiteral("months")).toArray();
    QCOMPARE(monthRows.size(), 12);
    for (int month = 0; month < 12; ++month) {
        const QJsonObject m = monthRows[month].toObject();
        QCOMPARE(m.value(QStringLiteral("withheld")).toString(),
                 window->Model()->index(month, TaxYearModel::Withheld).data().toString());
        QCOMPARE(m.value(QStringLiteral("after_tax")).toString(),
                 window->Model()->index(month, TaxYearModel::AfterTax).data().toString());
    }
    QCOMPARE(table.value(QStringLiteral("total_tax")).toString(),
             Label(window.get(), "TxtTotalTax")->text());
}

QTEST_MAIN(TestSettlementTab)
#include "tst_settlementtab.moc"
