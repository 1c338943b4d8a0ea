// The printed year laid out before it is drawn: how many pages, the foot of
// each, the texts on them (the table's captions, the bonus both ways, the
// settlement's figures and working, every payment once), the ruled tables
// within the page's width on every paper, and the pages drawn into a PDF,
// from the tax year window's own button too.

#include "PanelFixture.h"
#include "core/taxyear/YearReport.h"
#include "taxyear/TaxYearModel.h"
#include "taxyear/TaxYearWindow.h"
#include "taxyear/YearPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <memory>

using namespace qinghe;
using namespace fixture;

Q_DECLARE_METATYPE(TaxYearInput)
Q_DECLARE_METATYPE(SettlementFields)

namespace {

QString Q(const std::string &text)
{
    return QString::fromStdString(text);
}

/// A text in Chinese, as the printout shows it without a translation installed.
QString Q(const qinghe::text::Text &text)
{
    return QString::fromStdString(text.Chinese());
}

TaxYearInput Year(int year, const std::string &wage, const std::string &insurance)
{
    TaxYearInput input;
    input.year = year;
    for (auto &row : input.cells)
        row = {wage, insurance, year >= FirstSettlementYear ? "3000" : "", ""};
    return input;
}

/// A 2024 year with a bonus in a blind zone (a long message in the table)
/// and `count` payments, each amount its own ("1000.01", "1000.02", …).
std::pair<TaxYearInput, SettlementFields> SettledYear(int count)
{
    TaxYearInput input = Year(2024, "20000", "2200");
    input.bonus = "36001";
    SettlementFields fields;
    fields.illness = "30000";
    fields.donation = "5000";
    fields.pension = "12000";
    const PaymentKind kinds[] = {PaymentKind::Labour, PaymentKind::Author, PaymentKind::Royalty};
    for (int k = 0; k < count; ++k)
        fields.payments.push_back({kinds[k % 3],
                                   QString::number(1000 + (k + 1) / 100.0, 'f', 2).toStdString(),
                                   k % 12 + 1});
    return {input, fields};
}

std::unique_ptr<QPrinter> Printer(QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(size));
    printer->setPageOrientation(orientation);
    return printer;
}

/// The pages of a PDF: its page objects, not the page tree.
int PdfPages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(QString::fromLatin1(pdf).count(page));
}

/// The ruled tables of the document: the report's tables, not its captions-and-figures.
QList<QTextTable *> RuledTables(const QTextDocument &document)
{
    QList<QTextTable *> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (table && table->format().border() > 0)
            tables << table;
    }
    return tables;
}

} // namespace

class TestYearPrinting : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void everyPaymentOnce();
    void tablesFitThePageWidth_data();
    void tablesFitThePageWidth();
    void aPageWithNoRoomStillPrints();
    void drawsEveryPageIntoAPdf();
    void pdfFromTheWindow_data();
    void pdfFromTheWindow();
};

void TestYearPrinting::pages_data()
{
    QTest::addColumn<TaxYearInput>("input");
    QTest::addColumn<SettlementFields>("fields");
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("texts"); ///< each on some page

    TaxYearInput before = Year(2010, "9000", "900");
    before.bonus = "24000";
    const QStringList beforeTexts{QStringLiteral("全年工资个税  2010年"),
                                  QStringLiteral("减除费用："), QStringLiteral("应纳税所得额"),
                                  QStringLiteral("年终奖应纳税额："), QStringLiteral("计算过程")};
    QTest::newRow("2010, A4 landscape") << before << SettlementFields{} << QPageSize::A4
                                        << QPageLayout::Landscape << 1 << beforeTexts;
    QTest::newRow("2010, A6 portrait") << before << SettlementFields{} << QPageSize::A6
                                       << QPageLayout::Portrait << 2 << beforeTexts;

    const auto [year, fields] = SettledYear(200);
    const TaxYearResult result = CalculateTaxYear(year);
    const SettlementResult settled = SettleYear(SettlementOfYear(year, result, fields), result);
    const QStringList working = Q(settled.used.working).split(QLatin1Char('\n'));
    const QStringList settledTexts{QStringLiteral("累计应纳税所得额"),
                                   QStringLiteral("单独计税时全年应纳税额："),
                                   Q(result.bonus.yearTaxSeparateText) + QStringLiteral("（较优）"),
                                   QStringLiteral("并入综合所得时全年应纳税额："),
                                   Q(result.bonus.yearTaxCombinedText),
                                   Q(result.bonus.blindZoneText),
                                   QStringLiteral("汇算结果"),
                                   Q(settled.used.balance),
                                   Q(settled.used.verdict),
                                   working.first(),
                                   working.last()};
    QTest::newRow("2024 with 200 payments, A4 landscape")
            << year << fields << QPageSize::A4 << QPageLayout::Landscape << 9 << settledTexts;
    QTest::newRow("2024 with 200 payments, A4 portrait")
            << year << fields << QPageSize::A4 << QPageLayout::Portrait << 6 << settledTexts;

    // Both ways the same: said after the second.
    TaxYearInput equal = Year(2024, "6000", "");
    for (auto &row : equal.cells)
        row[2].clear();
    equal.bonus = "12000";
    QTest::newRow("2024, the bonus the same both ways")
            << equal << SettlementFields{} << QPageSize::A4 << QPageLayout::Landscape << 2
            << QStringList{QStringLiteral("720.00（两种方式税额相同）")};
}

void TestYearPrinting::pages()
{
    QFETCH(TaxYearInput, input);
    QFETCH(SettlementFields, fields);
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);

    const auto printer = Printer(size, orientation);
    const YearReport report = MakeYearReport(input, CalculateTaxYear(input), fields);
    const YearPrintout printout(report, printer.get());
    QCOMPARE(printout.PageCount(), pages);

    QString all;
    for (int page = 0; page < pages; ++page) {
        const QStringList on = printout.PageTexts(page);
        QCOMPARE(on.last(), QStringLiteral("第 %1 页，共 %2 页").arg(page + 1).arg(pages));
        QVERIFY(!on.contains(QStringLiteral("序号")));
        all += on.join(QString());
    }
    // The first page: the title and the year table's captions.
    const QStringList first = printout.PageTexts(0);
    QCOMPARE(first.first(), Q(report.title));
    for (const qinghe::text::Text &caption : report.sections.front().table.captions)
        QVERIFY2(first.contains(Q(caption)), caption.Chinese().c_str());
    for (const QString &text : texts)
        QVERIFY2(all.contains(text), qPrintable(text));
    QCOMPARE(printout.PageTexts(pages), QStringList{printout.Footer(pages)}); // past the last
}

void TestYearPrinting::everyPaymentOnce()
{
    const auto [year, fields] = SettledYear(200);
    const auto printer = Printer(QPageSize::A4, QPageLayout::Landscape);
    const YearPrintout printout(MakeYearReport(year, CalculateTaxYear(year), fields),
                                printer.get());
    QStringList amounts;
    for (const SettlementPayment &payment : fields.payments)
        amounts << Q(payment.amount);
    int pagesOfPayments = 0;
    for (int page = 0; page < printout.PageCount(); ++page) {
        const QStringList on = printout.PageTexts(page);
        bool any = false;
        for (const QString &text : on) {
            if (amounts.removeOne(text))
                any = true;
        }
        pagesOfPayments += any;
    }
    QCOMPARE(amounts, QStringList()); // each found, once
    QVERIFY(pagesOfPayments > 1);
}

void TestYearPrinting::tablesFitThePageWidth_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("yearTableSetSmaller");

    QTest::newRow("A5 portrait") << QPageSize::A5 << QPageLayout::Portrait << true;
    QTest::newRow("A5 landscape") << QPageSize::A5 << QPageLayout::Landscape << true;
    QTest::newRow("A4 portrait") << QPageSize::A4 << QPageLayout::Portrait << true;
    QTest::newRow("Letter landscape") << QPageSize::Letter << QPageLayout::Landscape << false;
    QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape << false;
    QTest::newRow("A3 landscape") << QPageSize::A3 << QPageLayout::Landscape << false;
}

void TestYearPrinting::tablesFitThePageWidth()
{
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, yearTableSetSmaller);

    // The widest texts: large figures, a refused cell's message, the blind zone's.
    auto [year, fields] = SettledYear(30);
    for (auto &row : year.cells)
        row[0] = "9999999.99";
    year.cells[11][3] = "1,000";
    fields.payments.push_back({PaymentKind::Labour, "99999999.99", 12});
    const auto printer = Printer(size, orientation);
    const YearPrintout printout(MakeYearReport(year, CalculateTaxYear(year), fields),
                                printer.get());
    const QTextDocument &document = printout.Document();
    const QList<QTextTable *> tables = RuledTables(document);
    QCOMPARE(tables.size(), 2); // the year's, the payments'
    for (QTextTable *table : tables) {
        QVERIFY(document.documentLayout()->frameBoundingRect(table).width()
                <= printout.Body().width());
        // No text broken over two lines.
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextBlock block = table->cellAt(row, column).firstCursorPosition().block();
                QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
            }
        }
    }
    QCOMPARE(printout.TablePointSize(0) < 9, yearTableSetSmaller);
    QVERIFY(printout.TablePointSize(0) > 3);
}

void TestYearPrinting::aPageWithNoRoomStillPrints()
{
    // Margins that leave almost nothing of the page.
    const auto [year, fields] = SettledYear(3);
    const auto printer = Printer(QPageSize::A6, QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(50, 70, 50, 70), QPageLayout::Millimeter);
    const YearPrintout printout(MakeYearReport(year, CalculateTaxYear(year), fields),
                                printer.get());
    const int pages = printout.PageCount();
    QVERIFY(pages > 1);
    QVERIFY(printout.Body().height() > 0);
    QCOMPARE(printout.PageTexts(pages - 1).last(), QStringLiteral("第 %1 页，共 %1 页").arg(pages));
}

void TestYearPrinting::drawsEveryPageIntoAPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto [year, fields] = SettledYear(60);
    const auto printer = Printer(QPageSize::A4, QPageLayout::Landscape);
    printer->setOutputFileName(folder.filePath(QStringLiteral("year.pdf")));
    const YearPrintout printout(MakeYearReport(year, CalculateTaxYear(year), fields),
                                printer.get());
    QList<int> heard;
    QVERIFY(printout.Print([&heard](int page, int pages) {
        QCOMPARE(pages, 4);
        heard << page;
    }));
    QCOMPARE(printout.PageCount(), 4);
    QCOMPARE(heard, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(PdfPages(ReadBytes(printer->outputFileName())), 4);
}

void TestYearPrinting::pdfFromTheWindow_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("illness"); ///< typed on the settlement tab
    QTest::addColumn<int>("pages");

    // The year and its bonus; from 2019 the settlement after them.
    QTest::newRow("2018") << 2018 << QString() << 1;
    QTest::newRow("2024") << 2024 << QStringLiteral("30000") << 2;
}

void TestYearPrinting::pdfFromTheWindow()
{
    QFETCH(int, year);
    QFETCH(QString, illness);
    QFETCH(int, pages);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    TaxYearWindow window;
    window.SetDecimalSeparator(QStringLiteral("."));
    QVERIFY(ShowActive(&window));
    Choice(&window, "CmbYear")->setCurrentText(QStringLiteral("%1年").arg(year));
    window.Model()->Fill(TaxYearModel::Wage, 0, 11, QStringLiteral("20000"));
    window.Model()->Fill(TaxYearModel::Insurance, 0, 11, QStringLiteral("2200"));
    Type(&window, "EditBonus", QStringLiteral("36000"));
    if (!illness.isEmpty())
        Type(&window, "EditIllness", illness);

    const QString path = folder.filePath(QStringLiteral("全年.pdf"));
    bool answered = false;
    AnswerFileDialog(this, path, &answered);
    Click(&window, "BtnPdf");
    QVERIFY(answered);
    QCOMPARE(Label(&window, "TxtInfo")->text(), QString());
    QCOMPARE(PdfPages(ReadBytes(path)), pages);
}

QTEST_MAIN(TestYearPrinting)
#include "tst_yearprinting.moc"
