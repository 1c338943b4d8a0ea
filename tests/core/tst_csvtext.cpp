// Tables as text: which encoding and separator a file uses, splitting it into
// rows, writing it back, and which rows of a pasted or opened table are amounts.

#include "core/batch/BatchRules.h"
#include "core/batch/CsvText.h"

#include <QTest>

using namespace qinghe;

using Table = QList<QStringList>;
Q_DECLARE_METATYPE(Table)

namespace {

Table ToTable(const std::vector<std::vector<std::string>> &rows)
{
    Table table;
    for (const auto &row : rows) {
        QStringList cells;
        for (const std::string &cell : row)
            cells << QString::fromStdString(cell);
        table << cells;
    }
    return table;
}

// Input rows as cells, an unread cell after them written "#column text" (from 1).
Table ToTable(const std::vector<BatchInputRow> &rows)
{
    Table table;
    for (const BatchInputRow &row : rows) {
        QStringList cells;
        for (const std::string &cell : row.cells)
            cells << QString::fromStdString(cell);
        if (row.beyond)
            cells << QStringLiteral("#%1 %2")
                             .arg(row.beyond->column + 1)
                             .arg(QString::fromStdString(row.beyond->text));
        table << cells;
    }
    return table;
}

std::vector<std::vector<std::string>> FromTable(const Table &table)
{
    std::vector<std::vector<std::string>> rows;
    for (const QStringList &cells : table) {
        std::vector<std::string> row;
        for (const QString &cell : cells)
            row.push_back(cell.toStdString());
        rows.push_back(row);
    }
    return rows;
}

std::string Bytes(const QByteArray &bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// `text` given to `reader` in two pieces, split at `split`.
std::vector<CsvRow> ReadSplit(CsvReader &reader, std::string_view text, std::size_t split)
{
    std::vector<CsvRow> rows;
    reader.Feed(text.substr(0, split), rows);
    reader.Feed(text.substr(split), rows);
    reader.Finish(rows);
    return rows;
}

} // namespace

class TestCsvText : public QObject
{
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();
    void separator_data();
    void separator();
    void parse_data();
    void parse();
    void roundTrip_data();
    void roundTrip();
    void fieldQuoting();
    void formulasNeverStartACell_data();
    void formulasNeverStartACell();
    void unclosedQuoteLine();
    void quotedPartPastTheLookBack_data();
    void quotedPartPastTheLookBack();
    void rowsBeyondTheBounds_data();
    void rowsBeyondTheBounds();
    void tableReaderFindsTheSeparator_data();
    void tableReaderFindsTheSeparator();
    void amountRows_data();
    void amountRows();
    void tablesRefusedOrWarned_data();
    void tablesRefusedOrWarned();
};

void TestCsvText::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("bomSize");
    const int utf8 = int(TextEncoding::Utf8), gb = int(TextEncoding::Gb18030);
    QTest::newRow("empty file") << QByteArray() << utf8 << 0;
    QTest::newRow("ASCII") << QByteArray("5000,1000\r\n") << utf8 << 0;
    QTest::newRow("UTF-8 without mark") << QByteArray("税前工资,五险一金\n") << utf8 << 0;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF税前工资\n") << utf8 << 3;
    // "税前工资" as GB18030 writes it: not UTF-8.
    QTest::newRow("GB18030") << QByteArray("\xCB\xB0\xC7\xB0\xB9\xA4\xD7\xCA\n5000\n") << gb << 0;
    QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFE"
                                                 "5\x00",
                                                 4)
                                   << int(TextEncoding::Utf16LE) << 2;
    QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\x00"
                                                 "5",
                                                 4)
                                   << int(TextEncoding::Utf16BE) << 2;
    QTest::newRow("UTF-8 cut inside a character") << QByteArray("5000\xE7\xA8") << gb << 0;
    QTest::newRow("overlong form is not UTF-8") << QByteArray("\xC0\xAF") << gb << 0;
    QTest::newRow("surrogate is not UTF-8") << QByteArray("\xED\xA0\x80") << gb << 0;
    QTest::newRow("4-byte character") << QByteArray("\xF0\xA0\x80\x80") << utf8 << 0;
    QTest::newRow("beyond Unicode is not UTF-8") << QByteArray("\xF4\x90\x80\x80") << gb << 0;
}

void TestCsvText::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(int, bomSize);
    const DetectedEncoding detected = DetectEncoding(Bytes(bytes));
    QCOMPARE(int(detected.encoding), encoding);
    QCOMPARE(int(detected.bomSize), bomSize);
}

void TestCsvText::separator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << "5000,1000\n"
                           << "." << QChar(',');
    QTest::newRow("tab") << "5000\t1000\n"
                         << "." << QChar('\t');
    QTest::newRow("semicolon") << "5000;1000\n"
                               << "." << QChar(';');
    QTest::newRow("one column") << "5000\n6000\n"
                                << "." << QChar(',');
    QTest::newRow("only the first line counts") << "5000\n1;2;3\n"
                                                << "." << QChar(',');
    QTest::newRow("most frequent wins") << "a;b,c,d\n"
                                        << "." << QChar(',');
    QTest::newRow("tie goes to tab") << "a\tb;c\n"
                                     << "." << QChar('\t');
    QTest::newRow("inside quotes does not count") << "\"1;2;3\",4\n"
                                                  << "." << QChar(',');
    QTest::newRow("quoted line break stays in the line") << "\"a\nb;c;d\",e\n"
                                                         << "." << QChar(',');
    QTest::newRow("decimal comma: semicolon before commas") << "1,5;2,5\n"
                                                            << "," << QChar(';');
    QTest::newRow("decimal comma: commas alone") << "5000,1000\n"
                                                 << "," << QChar(',');
    QTest::newRow("decimal point: more commas win") << "1,5;2,5\n"
                                                    << "." << QChar(',');
    QTest::newRow("a first line past the look-back: its start decides")
            << QString(qsizetype(CsvLookBackBytes), 'x') + ";;\n1;2\n"
            << "." << QChar(',');
    QTest::newRow("a quote never closed in the first line: what is before it decides")
            << "a;b;\"c,d,e,f\n1,2\n" + QString(qsizetype(CsvLookBackBytes), 'x') << "."
            << QChar(';');
}

void TestCsvText::separator()
{
    QFETCH(QString, text);
    QFETCH(QString, decimalSeparator);
    QFETCH(QChar, separator);
    QCOMPARE(QChar(DetectSeparator(text.toStdString(), decimalSeparator.toStdString())), separator);
}

void TestCsvText::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Table>("rows");
    QTest::newRow("empty text has no rows") << "" << QChar(',') << Table{};
    QTest::newRow("CR LF, final break starts no row")
            << "税前工资,五险一金\r\n5000,1000\r\n"
            << QChar(',') << Table{{"税前工资", "五险一金"}, {"5000", "1000"}};
    QTest::newRow("LF and CR, no final break")
            << "1\n2\r3" << QChar(',') << Table{{"1"}, {"2"}, {"3"}};
    QTest::newRow("quoted field with commas") << "\"1,200.00\",5\n"
                                              << QChar(',') << Table{{"1,200.00", "5"}};
    QTest::newRow("doubled quotes and a line break inside quotes")
            << "\"say \"\"hi\"\"\",\"two\r\nlines\"\n"
            << QChar(',') << Table{{"say \"hi\"", "two\r\nlines"}};
    QTest::newRow("quote inside an unquoted field stays") << "5\"0,1\n"
                                                          << QChar(',') << Table{{"5\"0", "1"}};
    QTest::newRow("empty fields and a blank line kept")
            << "5000,,\n\n6000\n"
            << QChar(',') << Table{{"5000", "", ""}, {""}, {"6000"}};
    QTest::newRow("trailing separator gives an empty field")
            << "5000," << QChar(',') << Table{{"5000", ""}};
    QTest::newRow("tab-separated paste") << "5000\t1000\n6000\t\n"
                                         << QChar('\t') << Table{{"5000", "1000"}, {"6000", ""}};
    QTest::newRow("semicolons, comma is data") << "1,5;2\n" << QChar(';') << Table{{"1,5", "2"}};
    QTest::newRow("unclosed quote is a character, its lines stay lines")
            << "\"5000,1\n2" << QChar(',') << Table{{"\"5000", "1"}, {"2"}};
    QTest::newRow("unclosed quote swallows no row")
            << "5000\n\"6000\n7000\n8000\n9000\n"
            << QChar(',') << Table{{"5000"}, {"\"6000"}, {"7000"}, {"8000"}, {"9000"}};
    QTest::newRow("quotes after an unclosed one are characters too")
            << "\"a\"\"b\n\"\"c,1\n"
            << QChar(',') << Table{{"\"a\"\"b"}, {"\"\"c", "1"}};
    QTest::newRow("blanks around amounts kept for the reader")
            << " 5000 , 1000\n"
            << QChar(',') << Table{{" 5000 ", " 1000"}};
    QTest::newRow("closing quote last") << "1,\"a\"\"b\"" << QChar(',') << Table{{"1", "a\"b"}};
    QTest::newRow("CR last, then nothing") << "1\r" << QChar(',') << Table{{"1"}};
    QTest::newRow("CR CR LF is one break") << "1\r\r\n2" << QChar(',') << Table{{"1"}, {"2"}};
    QTest::newRow("LF CR is one break") << "1\n\r2\n\r" << QChar(',') << Table{{"1"}, {"2"}};
    QTest::newRow("blank lines still count") << "1\r\n\r\n2\n\n3\r\r4" << QChar(',')
                                             << Table{{"1"}, {""}, {"2"}, {""}, {"3"}, {""}, {"4"}};
    QTest::newRow("apostrophe before a formula is taken off")
            << "'=1+1,'-x,'-5,''@a\n"
            << QChar(',') << Table{{"=1+1", "-x", "'-5", "'@a"}};
}

void TestCsvText::parse()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(Table, rows);
    const std::string utf8 = text.toStdString();
    const char sep = char(separator.unicode());
    QCOMPARE(ToTable(ParseCsv(utf8, sep)), rows);

    // Read in pieces, split anywhere (inside a character, between CR and LF,
    // between two quotes): the same rows.
    for (std::size_t split = 0; split <= utf8.size(); ++split) {
        std::vector<CsvRow> pieces;
        CsvReader reader(sep);
        reader.Feed(std::string_view(utf8).substr(0, split), pieces);
        reader.Feed(std::string_view(utf8).substr(split), pieces);
        reader.Finish(pieces);
        QVERIFY2(ToTable(pieces) == rows, qPrintable(QString("split at %1").arg(split)));
    }
    std::vector<CsvRow> bytes;
    CsvReader reader(sep);
    for (char c : utf8)
        reader.Feed(std::string_view(&c, 1), bytes);
    reader.Finish(bytes);
    QCOMPARE(ToTable(bytes), rows);
}

void TestCsvText::roundTrip_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(',');
    QTest::newRow("tab") << QChar('\t');
    QTest::newRow("semicolon") << QChar(';');
}

void TestCsvText::roundTrip()
{
    QFETCH(QChar, separator);
    const Table table{{"税前工资", "五险一金", "提示"},
                      {"1,200", "a;b", "无效的金额，请重新输入"},
                      {"\"quoted\"", "tab\there", "two\nlines"},
                      {" 5000 ", "", "进入盲区：( 18,000, 19,283.33 ]"},
                      {"合计", "", ""}};
    const char sep = char(separator.unicode());
    const std::string text = WriteCsv(FromTable(table), sep);
    QCOMPARE(QChar(DetectSeparator(text, ".")), separator);
    QCOMPARE(ToTable(ParseCsv(text, sep)), table);
}

void TestCsvText::fieldQuoting()
{
    QCOMPARE(CsvField("5000.00", ','), std::string("5000.00"));
    QCOMPARE(CsvField("1,200", ','), std::string("\"1,200\""));
    QCOMPARE(CsvField("1,200", '\t'), std::string("1,200"));
    QCOMPARE(CsvField("a\"b", ','), std::string("\"a\"\"b\""));
    QCOMPARE(CsvField(" 5", ','), std::string("\" 5\""));
    QCOMPARE(CsvField("", ','), std::string());
    QCOMPARE(WriteCsv({{"a", "b"}, {"1"}}, ',', "\r\n"), std::string("a,b\r\n1\r\n"));
}

void TestCsvText::formulasNeverStartACell_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("formula") << "=1+1"
                             << "'=1+1";
    QTest::newRow("hyperlink") << "=HYPERLINK(\"http://x\",\"y\")"
                               << "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("plus text") << "+x"
                               << "'+x";
    QTest::newRow("minus text") << "-2+3"
                                << "'-2+3";
    QTest::newRow("tab first") << "\t=2+2"
                               << "'\t=2+2";
    QTest::newRow("CR first") << "\r=2"
                              << "\"'\r=2\"";
    QTest::newRow("negative number stays") << "-5"
                                           << "-5";
    QTest::newRow("signed decimal stays") << "+1.50"
                                          << "+1.50";
    QTest::newRow("decimal comma stays") << "-0,5"
                                         << "\"-0,5\"";
    QTest::newRow("lone minus") << "-"
                                << "'-";
    QTest::newRow("apostrophe before a formula kept") << "'=1"
                                                      << "''=1";
    QTest::newRow("apostrophe before a number alone") << "'-5"
                                                      << "'-5";
    QTest::newRow("message") << "无效的金额，请重新输入"
                             << "无效的金额，请重新输入";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCsvText::formulasNeverStartACell()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    const std::string text = field.toStdString();
    QCOMPARE(QString::fromStdString(CsvField(text, ',')), written);
    // Read back, in a file and in copied cells: the same text.
    for (char sep : {',', '\t'}) {
        const std::vector<CsvRow> rows = ParseCsv(WriteCsv({{text, "1"}}, sep), sep);
        QCOMPARE(ToTable(rows), (Table{{field, "1"}}));
    }
}

void TestCsvText::unclosedQuoteLine()
{
    for (const auto &[text, line] :
         std::vector<std::pair<std::string, std::size_t>>{{"5000\n\"6000\n7000\n", 2},
                                                          {"\"a\nb\",1\r\n2\r\n\"3\n", 4},
                                                          {"\"closed\"\n", 0},
                                                          {"1,\"x", 1}}) {
        std::vector<CsvRow> rows;
        CsvReader reader(',');
        reader.Feed(text, rows);
        QCOMPARE(reader.UnclosedQuoteLine(), std::size_t(0));
        reader.Finish(rows);
        QCOMPARE(reader.UnclosedQuoteLine(), line);
    }
}

void TestCsvText::quotedPartPastTheLookBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lookBack");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<int>("unclosedLine");
    QTest::addColumn<bool>("tooLong");
    QTest::newRow("closed within it")
            << "\"abc\",1\n2" << 3 << Table{{"abc", "1"}, {"2"}} << 0 << false;
    QTest::newRow("one byte past it: a character, so is the closing quote")
            << "\"abcd\",1\n2" << 3 << Table{{"\"abcd\"", "1"}, {"2"}} << 1 << true;
    QTest::newRow("its lines stay lines, the rows after it are read")
            << "1\n\"ab\ncd\nef\",3\n\"4\"\n"
            << 4 << Table{{"1"}, {"\"ab"}, {"cd"}, {"ef\"", "3"}, {"\"4\""}} << 2 << true;
    QTest::newRow("doubled quotes count as held")
            << "\"a\"\"b\"\"c\"" << 5 << Table{{"\"a\"\"b\"\"c\""}} << 1 << true;
    QTest::newRow("never closed, within it")
            << "1\n\"ab\ncd" << 10 << Table{{"1"}, {"\"ab"}, {"cd"}} << 2 << false;
    QTest::newRow("CR LF inside, past it") << "x,\"a\r\nb\r\nc\"\r\n"
                                           << 4 << Table{{"x", "\"a"}, {"b"}, {"c\""}} << 1 << true;
}

void TestCsvText::quotedPartPastTheLookBack()
{
    QFETCH(QString, text);
    QFETCH(int, lookBack);
    QFETCH(Table, rows);
    QFETCH(int, unclosedLine);
    QFETCH(bool, tooLong);
    const std::string utf8 = text.toStdString();
    // Split anywhere, past the look-back or not: the same rows.
    for (std::size_t split = 0; split <= utf8.size(); ++split) {
        CsvReader reader(',');
        reader.SetLookBack(std::size_t(lookBack));
        QVERIFY2(ToTable(ReadSplit(reader, utf8, split)) == rows,
                 qPrintable(QString("split at %1").arg(split)));
        QCOMPARE(reader.UnclosedQuoteLine(), std::size_t(unclosedLine));
        QCOMPARE(reader.UnclosedQuoteTooLong(), tooLong);
    }
}

void TestCsvText::rowsBeyondTheBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("line"); // where the first row beyond begins; 0 for none
    QTest::addColumn<bool>("tooManyFields");
    QTest::newRow("within") << "12,4\n\n1234" << 4 << 2 << 0 << false;
    QTest::newRow("a long line") << "12\n12345\n1" << 4 << 9 << 2 << false;
    QTest::newRow("a long last line without a break") << "12\n12345" << 4 << 9 << 2 << false;
    QTest::newRow("too many fields") << "1,2\n1,2\n,,\n" << 99 << 2 << 3 << true;
    QTest::newRow("the first of two") << "1\n,,\n123456\n" << 5 << 2 << 2 << true;
    QTest::newRow("a row of lines a quoted cell joins, from its first line")
            << "1\n\"a\nb\nc\",1\n"
            << 8 << 9 << 2 << false;
    QTest::newRow("a quote taken as never closed: the lines it held are rows")
            << "1\n\"ab\ncd\nef" << 3 << 9 << 0 << false;
    QTest::newRow("the line break that ends a row is not in it") << "1234\r\n1234\r\n"
                                                                 << 4 << 1 << 0 << false;
}

void TestCsvText::rowsBeyondTheBounds()
{
    QFETCH(QString, text);
    QFETCH(int, rowBytes);
    QFETCH(int, fields);
    QFETCH(int, line);
    QFETCH(bool, tooManyFields);
    const std::string utf8 = text.toStdString();
    for (std::size_t split = 0; split <= utf8.size(); ++split) {
        CsvReader reader(',');
        reader.CheckOnly(std::size_t(rowBytes), std::size_t(fields));
        QVERIFY(ReadSplit(reader, utf8, split).empty()); // nothing kept
        QCOMPARE(reader.RowBeyondLine(), std::size_t(line));
        if (line > 0)
            QCOMPARE(reader.RowBeyondFields(), tooManyFields);
    }
}

void TestCsvText::tableReaderFindsTheSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal");
    QTest::newRow("semicolons") << "1;2\n3;4"
                                << ".";
    QTest::newRow("quoted break in the first line") << "\"a\tb\nc\";d;e\n1;2;3\n"
                                                    << ".";
    QTest::newRow("decimal comma") << "1,5\t2,5\r\n3\t4"
                                   << ",";
    QTest::newRow("one line, no break") << "1\t2"
                                        << ".";
    QTest::newRow("empty") << ""
                           << ".";
    QTest::newRow("a first line past the look-back")
            << QString(qsizetype(CsvLookBackBytes) - 2, 'x') + "\t;;\n1;2\t3\n"
            << ".";
}

void TestCsvText::tableReaderFindsTheSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    const std::string utf8 = text.toStdString();
    const std::vector<CsvRow> whole = ParseCsv(utf8, DetectSeparator(utf8, decimal.toStdString()));
    const std::size_t step = std::max<std::size_t>(1, utf8.size() / 64);
    for (std::size_t split = 0; split <= utf8.size(); split += step) {
        CsvReader reader = CsvReader::OfTable(decimal.toStdString());
        QVERIFY2(ReadSplit(reader, utf8, split) == whole,
                 qPrintable(QString("split at %1").arg(split)));
    }
}

void TestCsvText::amountRows_data()
{
    QTest::addColumn<Table>("table");
    QTest::addColumn<Table>("rows");
    QTest::addColumn<bool>("headerSkipped");
    QTest::newRow("empty") << Table{} << Table{} << false;
    QTest::newRow("header only") << Table{{"税前工资", "五险一金"}} << Table{} << true;
    QTest::newRow("header recognised")
            << Table{{"税前工资", "五险一金"}, {"5000", "0"}} << Table{{"5000", "0"}} << true;
    QTest::newRow("English header") << Table{{"wage"}, {"5000"}} << Table{{"5000"}} << true;
    QTest::newRow("first row with a digit is data")
            << Table{{"5000元"}, {"6000"}} << Table{{"5000元"}, {"6000"}} << false;
    QTest::newRow("blank first row is data")
            << Table{{""}, {"6000"}} << Table{{""}, {"6000"}} << false;
    QTest::newRow("bad rows stay in their place")
            << Table{{"5000"}, {"abc1"}, {""}, {"7000"}}
            << Table{{"5000"}, {"abc1"}, {""}, {"7000"}} << false;
    QTest::newRow("trailing blank lines dropped")
            << Table{{"5000"}, {""}, {" ", "\t"}} << Table{{"5000"}} << false;
    QTest::newRow("saved totals row dropped")
            << Table{{"收入金额", "应纳税额"}, {"5000", "1000.00"}, {"合计", "1000.00"}}
            << Table{{"5000"}} << true;
    QTest::newRow("first cell after the amounts kept apart")
            << Table{{"1", "2", "3", "", "5.00", "6"}, {"1", "2", "3", " "}}
            << Table{{"1", "2", "3", "#5 5.00"}, {"1", "2", "3"}} << false;
    QTest::newRow("saved table: its results are not amounts")
            << Table{{"税前工资", "五险一金", "应纳税所得额", "税率", "提示"},
                     {"5000", "0", "1500.00", "3%", ""},
                     {"=1", "", "", "", "无效的金额，请重新输入"},
                     {"合计", "", "", "", ""}}
            << Table{{"5000", "0"}, {"=1", ""}} << true;
    QTest::newRow("saved table: a cell after its captions was not read")
            << Table{{"收入金额", "应纳税额", "提示"}, {"12", "", "单元格…", "000"}}
            << Table{{"12", "#4 000"}} << true;
    QTest::newRow("caption row of another kind reads every cell")
            << Table{{"工资", "备注"}, {"5000", "x"}} << Table{{"5000", "x"}} << true;
    QTest::newRow("blank lines between rows are one empty row each")
            << Table{{"5000"}, {" ", "\t", ""}, {"", ""}, {"6000"}}
            << Table{{"5000"}, {""}, {""}, {"6000"}} << false;
}

void TestCsvText::amountRows()
{
    QFETCH(Table, table);
    QFETCH(Table, rows);
    QFETCH(bool, headerSkipped);
    const BatchInput input = BatchInputRows(FromTable(table));
    QCOMPARE(ToTable(input.rows), rows);
    QCOMPARE(input.headerSkipped, headerSkipped);
}

void TestCsvText::tablesRefusedOrWarned_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("rows"); // read, with a limit of 3
    QTest::addColumn<QString>("message");
    QTest::newRow("at the limit") << "1\n2\n3\n\n\n" << QChar(',') << "." << 3 << QString();
    QTest::newRow("over the limit")
            << "1\n2\n3\n4\n"
            << QChar(',') << "." << 0
            << QString::fromStdString("表格超过 " + std::to_string(MaxBatchRows)
                                      + " 行，无法一次计算。请分成几个表格，或用命令行 "
                                        "qinghe-cli --batch 计算。");
    QTest::newRow("blank lines at the end do not count")
            << "1\n2\n3\n" + QString(100000, '\n') << QChar('\t') << "." << 3 << QString();
    QTest::newRow("old Mac blank lines at the end do not count either")
            << "1\r2\r3\r" + QString(100000, '\r') << QChar('\t') << "." << 3 << QString();
    QTest::newRow("decimal comma, comma-separated")
            << "\"1,5\",2\n5000,50\n"
            << QChar(',') << "," << 0
            << "第 2 行：金额以逗号作小数点，表格也以逗号分隔，无法分清一个金额还是两个。"
               "请给含逗号的金额加上引号，或改用分号或制表符分隔。";
    QTest::newRow("decimal comma, comma-separated, quoted") << "\"1,5\",\"2\"\n\"5000,50\"\n"
                                                            << QChar(',') << "," << 2 << QString();
    QTest::newRow("decimal point, comma-separated") << "5000,50\n"
                                                    << QChar(',') << "." << 1 << QString();
    QTest::newRow("unclosed quote")
            << "1\n\"2\n3\n"
            << QChar(',') << "." << 3
            << "第 2 行的引号没有配对，已按普通字符读取，其后各行照常计算。";
}

void TestCsvText::tablesRefusedOrWarned()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, decimal);
    QFETCH(int, rows);
    QFETCH(QString, message);
    const std::string utf8 = text.toStdString();
    const BatchInput input
            = ReadBatchInput(utf8, char(separator.unicode()), decimal.toStdString(), 3);
    QCOMPARE(int(input.rows.size()), rows);
    QCOMPARE(QString::fromStdString(BatchInputMessage(input).Chinese()), message);
    // A payroll table too long is pointed to the command line's payroll.
    QCOMPARE(QString::fromStdString(BatchInputMessage(input, LongTableTool::Payroll).Chinese()),
             QString(message).replace(QStringLiteral("qinghe-cli --batch"),
                                      QStringLiteral("qinghe-cli payroll")));
}

QTEST_APPLESS_MAIN(TestCsvText)
#include "tst_csvtext.moc"
