// The texts amounts are typed as and shown as.

#include "panels/NumberText.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace qinghe;

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void trimText_data();
    void trimText();
    void parseAmount_data();
    void parseAmount();
    void parseAmountWithDecimalComma_data();
    void parseAmountWithDecimalComma();
    void parseCents_data();
    void parseCents();
    void parseGroupedCents_data();
    void parseGroupedCents();
    void formatCents_data();
    void formatCents();
    void formatAmount_data();
    void formatAmount();
    void formatGeneral_data();
    void formatGeneral();
    void formatRate_data();
    void formatRate();
    void decimalCommaInFormats();
    void generalTextReadsBack_data();
    void generalTextReadsBack();
    void generalTextPastTheLargestDouble();
};

void TestNumberText::trimText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("blanks around") << QByteArray("  1200  ") << QByteArray("1200");
    QTest::newRow("tab and line breaks") << QByteArray("\t1200\r\n") << QByteArray("1200");
    QTest::newRow("control characters") << QByteArray("\x01\x1f"
                                                      "12\x7f")
                                        << QByteArray("12\x7f");
    QTest::newRow("inner blank stays") << QByteArray(" 1 200 ") << QByteArray("1 200");
    QTest::newRow("full-width space stays")
            << QByteArray("1200\xe3\x80\x80") << QByteArray("1200\xe3\x80\x80");
    QTest::newRow("only blanks") << QByteArray(" \t ") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("NUL at both ends") << QByteArray("\0"
                                                    "5\0",
                                                    3)
                                      << QByteArray("5");
}

void TestNumberText::trimText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QCOMPARE(QByteArray::fromStdString(TrimText(text.toStdString())), trimmed);
    const QString wide = QString::fromUtf8(text);
    QCOMPARE(QString::fromStdU16String(TrimText(wide.toStdU16String())),
             QString::fromUtf8(trimmed));
}

void TestNumberText::parseAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    const double none = 0;
    QTest::newRow("whole") << "1200" << true << 1200.0;
    QTest::newRow("fraction") << "1000.125" << true << 1000.125;
    QTest::newRow("blanks around") << "  12 " << true << 12.0;
    QTest::newRow("plus sign") << "+5" << true << 5.0;
    QTest::newRow("minus") << "-1" << true << -1.0;
    QTest::newRow("minus zero is zero") << "-0" << true << 0.0;
    QTest::newRow("lone separator") << "." << true << 0.0;
    QTest::newRow("trailing separator") << "1200." << true << 1200.0;
    QTest::newRow("leading separator") << ".5" << true << 0.5;
    QTest::newRow("exponent") << "1.2e3" << true << 1200.0;
    QTest::newRow("capital exponent") << "12E-1" << true << 1.2;
    QTest::newRow("exponent without digits") << "5e" << true << 5.0;
    QTest::newRow("exponent sign without digits") << "5e+" << true << 5.0;
    QTest::newRow("exponent 499") << "1e-499" << true << 0.0;
    QTest::newRow("exponent leading zeros") << "1e0000002" << true << 100.0;
    QTest::newRow("subnormal") << "4.9e-324" << true << 4.9e-324;
    QTest::newRow("underflow to zero") << "1e-400" << true << 0.0;
    QTest::newRow("largest double")
            << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
    QTest::newRow("nearest double") << "0.1" << true << 0.1;
    QTest::newRow("many digits") << QString("0.") + QString(400, '0') + "1e405" << true << 10000.0;
    QTest::newRow("empty") << "" << false << none;
    QTest::newRow("sign alone") << "-" << false << none;
    QTest::newRow("letters") << "abc" << false << none;
    QTest::newRow("thousands separator") << "1,200" << false << none;
    QTest::newRow("inner blank") << "1 200" << false << none;
    QTest::newRow("second separator") << "1.2.3" << false << none;
    QTest::newRow("full-width digits") << QStringLiteral("１２００") << false << none;
    QTest::newRow("currency sign") << QStringLiteral("1200元") << false << none;
    QTest::newRow("exponent alone") << "e5" << false << none;
    QTest::newRow("exponent 500 overflows") << "1e500" << false << none;
    QTest::newRow("exponent digit beyond 500") << "1e5000" << false << none;
    QTest::newRow("exponent digit after 499 is taken") << "1e-4990" << true << 0.0;
    QTest::newRow("exponent digit after 4999 is refused") << "1e-49990" << false << none;
    QTest::newRow("beyond double range") << "1e400" << false << none;
    QTest::newRow("beyond double range negative") << "-1e400" << false << none;
    QTest::newRow("just beyond largest double") << "1.7976931348623159e308" << false << none;
    QTest::newRow("10000 digits") << QString(10000, '9') << false << none;
    QTest::newRow("hex") << "0x10" << false << none;
    QTest::newRow("nan") << "nan" << false << none;
    QTest::newRow("inf") << "inf" << false << none;
    QTest::newRow("double sign") << "+-1" << false << none;
    QTest::newRow("tab inside") << "1\t" << false << none;
    QTest::newRow("decimal comma") << "1,5" << false << none;
}

void TestNumberText::parseAmount()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> amount = ParseAmount(text.toStdString());
    QCOMPARE(amount.has_value(), valid);
    if (valid)
        QCOMPARE(*amount, value);
}

void TestNumberText::parseAmountWithDecimalComma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "1,5" << true << 1.5;
    QTest::newRow("lone comma") << "," << true << 0.0;
    QTest::newRow("comma and exponent") << "1,2e3" << true << 1200.0;
    QTest::newRow("full stop refused") << "1.5" << false << 0.0;
}

void TestNumberText::parseAmountWithDecimalComma()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> amount = ParseAmount(text.toStdString(), ",");
    QCOMPARE(amount.has_value(), valid);
    if (valid)
        QCOMPARE(*amount, value);
}

void TestNumberText::parseCents_data()
{
    // The texts ParseAmount reads, read exactly as whole cents.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("cents");
    const int read = CentsReading::Read, not_ = CentsReading::NotAnAmount,
              finer = CentsReading::FinerThanCents, large = CentsReading::TooLarge;
    QTest::newRow("whole") << "12000"
                           << "." << read << qint64(1200000);
    QTest::newRow("a half cent's double lies below: exact here") << "1000.25"
                                                                 << "." << read << qint64(100025);
    QTest::newRow("2.675") << "2.675"
                           << "." << finer << qint64(0);
    QTest::newRow("one decimal") << "250.1"
                                 << "." << read << qint64(25010);
    QTest::newRow("trailing zeros are not decimals") << "12.3400"
                                                     << "." << read << qint64(1234);
    QTest::newRow("a third decimal") << "12.341"
                                     << "." << finer << qint64(0);
    QTest::newRow("exponent") << "1.5E2"
                              << "." << read << qint64(15000);
    QTest::newRow("cents by exponent") << "1.2345e2"
                                       << "." << read << qint64(12345);
    QTest::newRow("a tenth of a cent by exponent") << "1e-3"
                                                   << "." << finer << qint64(0);
    QTest::newRow("zero far below") << "0e-499"
                                    << "." << read << qint64(0);
    QTest::newRow("negative zero") << "-0"
                                   << "." << read << qint64(0);
    QTest::newRow("negative") << "-800.5"
                              << "." << read << qint64(-80050);
    QTest::newRow("leading zeros") << "000000000000000000000012"
                                   << "." << read << qint64(1200);
    QTest::newRow("largest") << "999999999999999.99"
                             << "." << read << qint64(99999999999999999);
    QTest::newRow("10^15") << "1000000000000000"
                           << "." << large << qint64(0);
    QTest::newRow("1e15") << "1e15"
                          << "." << large << qint64(0);
    QTest::newRow("beyond a double") << "1e400"
                                     << "." << large << qint64(0);
    QTest::newRow("too large and finer") << "1e20.001"
                                         << "." << not_ << qint64(0);
    QTest::newRow("too large before finer") << "12345678901234567.001"
                                            << "." << large << qint64(0);
    QTest::newRow("decimal comma") << "3000,5"
                                   << "," << read << qint64(300050);
    QTest::newRow("full stop with a comma separator") << "1.5"
                                                      << "," << not_ << qint64(0);
    QTest::newRow("letters") << "abc"
                             << "." << not_ << qint64(0);
    QTest::newRow("thousands separator") << "20,000"
                                         << "." << not_ << qint64(0);
    QTest::newRow("empty") << ""
                           << "." << not_ << qint64(0);
}

void TestNumberText::parseCents()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    const CentsReading reading = ParseCents(text.toStdString(), separator.toStdString());
    QTEST(int(reading.outcome), "outcome");
    QTEST(qint64(reading.cents), "cents");
}

void TestNumberText::parseGroupedCents_data()
{
    // Thousands separators where an amount carries them, and nowhere else.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<qint64>("cents");
    const int read = CentsReading::Read, not_ = CentsReading::NotAnAmount,
              finer = CentsReading::FinerThanCents;
    const auto row = [](const char *name, const char *text, const char *group, const char *decimal,
                        int outcome, qint64 cents) {
        QTest::newRow(name) << text << group << decimal << outcome << cents;
    };
    row("none", "20000", ",", ".", read, 2000000);
    row("one", "20,000", ",", ".", read, 2000000);
    row("with cents", "20,000.50", ",", ".", read, 2000050);
    row("millions, negative", "-1,234,567", ",", ".", read, -123456700);
    row("blanks and a sign", " +1,000 ", ",", ".", read, 100000);
    row("a group of four", "2,0000", ",", ".", not_, 0);
    row("a group of two", "1,00", ",", ".", not_, 0);
    row("four before the first", "1000,000", ",", ".", not_, 0);
    row("leading", ",100", ",", ".", not_, 0);
    row("trailing", "1,000,", ",", ".", not_, 0);
    row("two together", "1,,000", ",", ".", not_, 0);
    row("after the decimal", "1000.000,1", ",", ".", not_, 0);
    row("in the exponent", "1e1,000", ",", ".", not_, 0);
    row("a third decimal still finer", "1,000.001", ",", ".", finer, 0);
    row("decimal comma, full-stop groups", "20.000,5", ".", ",", read, 2000050);
    row("no group separator reads none", "20,000", "", ".", not_, 0);
    row("a separator equal to the decimal reads none", "3000,5", ",", ",", read, 300050);
}

void TestNumberText::parseGroupedCents()
{
    QFETCH(QString, text);
    QFETCH(QString, group);
    QFETCH(QString, decimal);
    const CentsReading reading
            = ParseGroupedCents(text.toStdString(), group.toStdString(), decimal.toStdString());
    QTEST(int(reading.outcome), "outcome");
    QTEST(qint64(reading.cents), "cents");
}

void TestNumberText::formatCents_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("a cent") << qint64(1) << "0.01";
    QTest::newRow("negative cent") << qint64(-1) << "-0.01";
    QTest::newRow("ten cents") << qint64(10) << "0.10";
    QTest::newRow("yuan") << qint64(240000) << "2400.00";
    QTest::newRow("largest amount") << qint64(99999999999999999) << "999999999999999.99";
    QTest::newRow("beyond a double's 15 digits")
            << qint64(1199999999999999988) << "11999999999999999.88";
    QTest::newRow("the most negative count")
            << std::numeric_limits<qint64>::min() << "-92233720368547758.08";
}

void TestNumberText::formatCents()
{
    QFETCH(qint64, cents);
    QTEST(QString::fromStdString(FormatCents(cents)), "text");
    QCOMPARE(QString::fromStdString(FormatCents(cents, ",")).replace(u',', u'.'),
             QString::fromStdString(FormatCents(cents)));
}

void TestNumberText::formatAmount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 5500.0 << "5500.00";
    QTest::newRow("half up at the hundredths") << 1000.125 << "1000.13";
    QTest::newRow("0.125 up") << 0.125 << "0.13";
    QTest::newRow("2.675 lies below the half") << 2.675 << "2.67";
    QTest::newRow("below one") << 0.5 << "0.50";
    QTest::newRow("hundredths only") << 0.05 << "0.05";
    QTest::newRow("negative") << -100.0 << "-100.00";
    QTest::newRow("tiny negative shows no sign") << -0.004 << "0.00";
    QTest::newRow("-0.005 rounds away") << -0.005 << "-0.01";
    QTest::newRow("zero") << 0.0 << "0.00";
    QTest::newRow("negative zero") << -0.0 << "0.00";
    QTest::newRow("carry into a new digit") << 999.999 << "1000.00";
    QTest::newRow("33500 from a long fraction") << 33499.999999999996 << "33500.00";
    QTest::newRow("1E15") << 1e15 << "1000000000000000.00";
    QTest::newRow("just below 1E18") << 999999999999999872.0 << "999999999999999872.00";
    QTest::newRow("1E18 in exponent form") << 1e18 << "1E18";
    QTest::newRow("beyond 1E18") << -2.5e20 << "-2.5E20";
    QTest::newRow("subnormal") << 4.9e-324 << "0.00";
}

void TestNumberText::formatAmount()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatAmount(value)), text);
}

void TestNumberText::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 3.0 << "3";
    QTest::newRow("5550") << 5550.0 << "5550";
    QTest::newRow("5050 and one ninetieth") << 5050.0 + 1.0 / 90 << "5050.01111111111";
    QTest::newRow("fifteen digits of a fraction") << 42421.428571428571 << "42421.4285714286";
    QTest::newRow("1E-4 is plain") << 0.0001 << "0.0001";
    QTest::newRow("below 1E-4") << 1.5e-5 << "1.5E-5";
    QTest::newRow("15 digits plain") << 123456789012346.0 << "123456789012346";
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("rounds up to 1E15") << 999999999999999.9 << "1E15";
    QTest::newRow("1E18") << 1e18 << "1E18";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486232E308";
    QTest::newRow("smallest subnormal") << 4.9e-324 << "4.94065645841247E-324";
}

void TestNumberText::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatGeneral(value)), text);
}

void TestNumberText::formatRate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    for (double rate : {0.03, 0.05, 0.10, 0.14, 0.20, 0.25, 0.30, 0.35, 0.40, 0.45}) {
        const QString percent = QString::number(std::lround(rate * 100)) + '%';
        QTest::newRow(qPrintable(percent)) << rate << percent;
    }
}

void TestNumberText::formatRate()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatRate(rate)), text);
}

void TestNumberText::decimalCommaInFormats()
{
    QCOMPARE(QString::fromStdString(FormatAmount(1000.125, ",")), QStringLiteral("1000,13"));
    QCOMPARE(QString::fromStdString(FormatGeneral(5050.0 + 1.0 / 90, ",")),
             QStringLiteral("5050,01111111111"));
    QCOMPARE(QString::fromStdString(FormatGeneral(1.5e-5, ",")), QStringLiteral("1,5E-5"));
    QCOMPARE(QString::fromStdString(FormatAmount(2.5e20, ",")), QStringLiteral("2,5E20"));
}

void TestNumberText::generalTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("reverse wage") << 42421.428571428571;
    QTest::newRow("tiny") << 1.5e-300;
    QTest::newRow("huge") << 1.234567890123456e300;
    QTest::newRow("near the largest double") << 1.7e308;
}

void TestNumberText::generalTextReadsBack()
{
    // What a reverse calculation writes must read back as the same figure to 15 digits.
    QFETCH(double, value);
    for (const char *separator : {".", ","}) {
        const std::optional<double> back = ParseAmount(FormatGeneral(value, separator), separator);
        QVERIFY(back.has_value());
        QVERIFY(std::fabs(*back - value) <= std::fabs(value) * 1e-14);
    }
}

void TestNumberText::generalTextPastTheLargestDouble()
{
    // The largest doubles round up to 1.79769313486232E308 in 15 digits,
    // which lies past the largest double and so is no amount.
    const double largest = std::numeric_limits<double>::max();
    QCOMPARE(FormatGeneral(largest), "1.79769313486232E308");
    QVERIFY(!ParseAmount(FormatGeneral(largest)));
    QVERIFY(!ReadsBackInGeneralFormat(largest));
    QVERIFY(!ReadsBackInGeneralFormat(-largest));
    QVERIFY(ReadsBackInGeneralFormat(1.79769313486231e308));
    QVERIFY(ReadsBackInGeneralFormat(0));
    for (double small : {1e300, -1e300, std::nextafter(1e300, 2e300), 4.9e-324, 123456.78})
        QVERIFY(ReadsBackInGeneralFormat(small));
    QVERIFY(!ReadsBackInGeneralFormat(std::numeric_limits<double>::infinity()));
    QVERIFY(!ReadsBackInGeneralFormat(std::numeric_limits<double>::quiet_NaN()));
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
