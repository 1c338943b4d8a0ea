// Every amount field of every panel, given texts that are not plain amounts:
// each gets the message its field names (or computes, where the text reads as
// an amount), keeps the trimmed text, and no control of the panel ever shows
// an infinity or a not-a-number.

#include "ExpectedTexts.h"
#include "PanelFixture.h"
#include "WarningBoxCatcher.h"
#include "panels/CalcPanel.h"
#include "shell/UMainForm.h"

#include <QRegularExpression>

#include <memory>
#include <optional>

using namespace expected;
using namespace fixture;

namespace {

constexpr int RowCount = 16; // the rows of the income-type list

// One text as typed, what the field keeps of it once trimmed, and the amount
// it reads as (nothing when it is not an amount).
struct TextCase {
    const char *name;
    QString typed;
    QString kept;
    std::optional<double> reading;
};

QList<TextCase> Texts()
{
    const std::optional<double> invalid;
    const QString nul(QChar(u'\0'));
    const QString surrogate(QChar(char16_t(0xD800)));
    return {
            {"blanks around", QStringLiteral(" 1200 "), QStringLiteral("1200"), 1200},
            {"tab before, line break after", QStringLiteral("\t1200\n"), QStringLiteral("1200"),
             1200},
            {"thousands separator", QStringLiteral("1,200"), QStringLiteral("1,200"), invalid},
            {"inner blank", QStringLiteral("1 200"), QStringLiteral("1 200"), invalid},
            {"full-width digits", QStringLiteral("１２００"), QStringLiteral("１２００"), invalid},
            {"currency sign", QStringLiteral("1200元"), QStringLiteral("1200元"), invalid},
            {"exponent", QStringLiteral("1.2e3"), QStringLiteral("1.2e3"), 1200},
            {"trailing separator", QStringLiteral("1200."), QStringLiteral("1200."), 1200},
            {"separator alone", QStringLiteral("."), QStringLiteral("."), 0},
            {"exponent without digits", QStringLiteral("5e"), QStringLiteral("5e"), 5},
            {"minus zero", QStringLiteral("-0"), QStringLiteral("-0"), -0.0},
            {"plus sign", QStringLiteral("+5"), QStringLiteral("+5"), 5},
            // Beyond the range of a double: refused as not an amount.
            {"1e400", QStringLiteral("1e400"), QStringLiteral("1e400"), invalid},
            {"-1e400", QStringLiteral("-1e400"), QStringLiteral("-1e400"), invalid},
            {"1e499", QStringLiteral("1e499"), QStringLiteral("1e499"), invalid},
            {"1e500", QStringLiteral("1e500"), QStringLiteral("1e500"), invalid},
            {"letters", QStringLiteral("abc"), QStringLiteral("abc"), invalid},
            {"empty", QString(), QString(), invalid},
            {"10000 nines", QString(10000, u'9'), QString(10000, u'9'), invalid},
            {"10000 digits, leading zeros", QString(9996, u'0') + QStringLiteral("1200"),
             QString(9996, u'0') + QStringLiteral("1200"), 1200},
            {"full-width one", QStringLiteral("１"), QStringLiteral("１"), invalid},
            {"full-width space after", QStringLiteral("1200\u3000"), QStringLiteral("1200\u3000"),
             invalid},
            {"nan", QStringLiteral("nan"), QStringLiteral("nan"), invalid},
            {"inf", QStringLiteral("inf"), QStringLiteral("inf"), invalid},
            {"hexadecimal", QStringLiteral("0x10"), QStringLiteral("0x10"), invalid},
            {"embedded NUL", QStringLiteral("12") + nul + QStringLiteral("00"),
             QStringLiteral("12") + nul + QStringLiteral("00"), invalid},
            {"NUL before", nul + QStringLiteral("1200"), QStringLiteral("1200"), 1200},
            {"lone surrogate", QStringLiteral("12") + surrogate + QStringLiteral("00"),
             QStringLiteral("12") + surrogate + QStringLiteral("00"), invalid},
    };
}

bool Positive(double amount)
{
    return amount > 0;
}
bool NotNegative(double amount)
{
    return amount >= 0;
}

// The no-tax notices that come with results rather than with an error.
QString RoyaltyNotice(double income)
{
    return income <= 800 ? UntaxedNotice : QString();
}
QString ContractNotice(double income) // twelve months selected: 42000 deducted
{
    return income <= 12 * 3500 ? NoTaxDue : QString();
}

// Wage 3000 with this much insurance leaves a shortfall below the threshold
// that brings the bonus of 20000 into the first blind zone when it is 1200.
bool AwardWarns(double insurance)
{
    return insurance == 1200;
}

// One amount field: what reads it, where it reports, and with which words.
struct Field {
    const char *panel; // objectName of the panel
    const char *edit;
    const char *info;
    QString invalidMessage;
    bool (*inRange)(double);
    QString rangeMessage;
    bool emptyAsZero = false;
    // A reverse field: a calculation that succeeds rewrites it with the
    // recomputed figure in two decimals, which is the amount typed.
    bool reverse = false;
    QString (*notice)(double) = nullptr;
    bool (*warns)(double) = nullptr;
    // The other inputs, filled in before the field is tried.
    QList<std::pair<const char *, QString>> others = {};
};

QList<Field> Fields()
{
    const QString wage = QStringLiteral("10000");
    const QString bonus = QStringLiteral("20000");
    const QString lowWage = QStringLiteral("3000");
    QList<Field> fields{
            {"FrmSalary", "EditIncome", "TxtInfo_1", InvalidAmount, Positive, IncomeNotPositive},
            {"FrmSalary",
             "EditSafe",
             "TxtInfo_2",
             InvalidAmount,
             NotNegative,
             InsuranceNegative,
             true,
             false,
             nullptr,
             nullptr,
             {{"EditIncome", wage}}},
            {"FrmSalary", "EditTax", "TxtInfo_3", InvalidReverseAmount, Positive,
             ReverseNotPositive, false, true},
            {"FrmSalary", "EditRealIncome", "TxtInfo_4", InvalidReverseAmount, Positive,
             ReverseNotPositive, false, true},
            {"FrmYear", "EditIncome", "TxtInfo_1", InvalidAmount, Positive, IncomeNotPositive},
            {"FrmYear", "EditRealIncome", "TxtInfo_2", InvalidAmount, Positive, IncomeNotPositive,
             false, true},
            {"FrmAward",
             "EditYear",
             "TxtInfo_1",
             InvalidAmount,
             Positive,
             IncomeNotPositive,
             false,
             false,
             nullptr,
             nullptr,
             {{"EditSalary", lowWage}}},
            {"FrmAward",
             "EditSalary",
             "TxtInfo_2",
             InvalidAmount,
             NotNegative,
             WageNegative,
             false,
             false,
             nullptr,
             nullptr,
             {{"EditYear", bonus}}},
            {"FrmAward",
             "EditSafe",
             "TxtInfo_3",
             InvalidAmount,
             NotNegative,
             InsuranceNegative,
             true,
             false,
             nullptr,
             AwardWarns,
             {{"EditYear", bonus}, {"EditSalary", lowWage}}},
            {"FrmLabour", "EditIncome", "TxtInfo", InvalidAmount, Positive, IncomeNotPositive},
            {"FrmLabour", "EditRealIncome", "TxtInfo_2", InvalidReverseAmount, Positive,
             ReverseNotPositive, false, true},
            {"FrmLicence", "EditIncome", "TxtInfo", InvalidAmount, Positive, IncomeNotPositive,
             false, false, RoyaltyNotice},
            {"FrmContract", "EditIncome", "TxtInfo", InvalidAmount, Positive, IncomeNotPositive,
             false, false, ContractNotice},
    };
    for (const char *panel : {"FrmWriting", "FrmRent", "FrmProperty", "FrmInterest", "FrmChance",
                              "FrmOther", "FrmCompany"})
        fields.append({panel, "EditIncome", "TxtInfo", InvalidAmount, Positive, IncomeNotPositive});
    return fields;
}

// Edits that only show results: nothing reads them.
const QHash<QString, QStringList> &OutputEdits()
{
    static const QHash<QString, QStringList> outputs{
            {"FrmYear", {"EditTax"}},
            {"FrmLabour", {"EditTax"}},
            {"FrmWriting", {"EditTax", "EditRealIncome"}},
            {"FrmRent", {"EditTax", "EditRealIncome"}},
            {"FrmLicence", {"EditTax", "EditRealIncome"}},
            {"FrmProperty", {"EditTax", "EditRealIncome"}},
            {"FrmInterest", {"EditTax", "EditRealIncome"}},
            {"FrmChance", {"EditTax", "EditRealIncome"}},
            {"FrmOther", {"EditTax", "EditRealIncome"}},
            {"FrmCompany", {"EditTax", "EditRealIncome"}},
            {"FrmContract", {"EditTax", "EditRealIncome"}},
    };
    return outputs;
}

// The figure that shows a calculation was made: the after-tax amount.
const char *AfterTaxFigure(const QString &panel)
{
    return panel == QLatin1String("FrmAward") ? "TxtRealIncomeAll" : "EditRealIncome";
}

std::unique_ptr<QWidget> MakePanel(int row)
{
    std::unique_ptr<QWidget> panel(TFrmMain::PanelForRow(row)(nullptr));
    // Amounts typed with "." whatever the machine's regional settings say.
    if (auto *calc = qobject_cast<CalcPanel *>(panel.get()))
        calc->SetDecimalSeparator(QStringLiteral("."));
    return panel;
}

const QRegularExpression &NotAFigure()
{
    static const QRegularExpression pattern(QStringLiteral("inf|nan"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT

private slots:
    void everyEditIsTried();
    void everyFieldEveryText_data();
    void everyFieldEveryText();
    void workedBackPastTheLargestAmount_data();
    void workedBackPastTheLargestAmount();
};

void TestBadInput::everyEditIsTried()
{
    // The table below covers every edit of every row's panel: each is either
    // an amount field or a result that nothing reads.
    QSet<QString> fields;
    for (const Field &field : Fields())
        fields.insert(QString::fromLatin1(field.panel) + u'.' + QString::fromLatin1(field.edit));
    QSet<QString> seen;
    for (int row = 0; row < RowCount; ++row) {
        const std::unique_ptr<QWidget> panel = MakePanel(row);
        for (const QLineEdit *edit : panel->findChildren<QLineEdit *>()) {
            const QString name = panel->objectName() + u'.' + edit->objectName();
            seen.insert(name);
            QVERIFY2(fields.contains(name)
                             || OutputEdits()
                                        .value(panel->objectName())
                                        .contains(edit->objectName()),
                     qPrintable(name + QStringLiteral(" is in no table")));
        }
    }
    QCOMPARE(seen.intersect(fields), fields); // and no field is listed for a panel that lacks it
}

void TestBadInput::everyFieldEveryText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("text");
    const QList<Field> fields = Fields();
    const QList<TextCase> texts = Texts();
    for (int row = 0; row < RowCount; ++row) {
        const QString panel = MakePanel(row)->objectName();
        for (int f = 0; f < fields.size(); ++f) {
            if (panel != QLatin1String(fields[f].panel))
                continue;
            for (int t = 0; t < texts.size(); ++t)
                QTest::addRow("%s %s: %s", fields[f].panel, fields[f].edit, texts[t].name)
                        << row << f << t;
        }
    }
}

void TestBadInput::everyFieldEveryText()
{
    QFETCH(int, row);
    QFETCH(int, field);
    QFETCH(int, text);
    const Field amountField = Fields().at(field);
    const TextCase typed = Texts().at(text);

    // What the field makes of this text: a message, or results.
    std::optional<double> amount = typed.reading;
    QString kept = typed.kept;
    if (amountField.emptyAsZero && kept.isEmpty()) {
        amount = 0;
        kept = QStringLiteral("0.00");
    }
    QString message;
    bool computes = false;
    if (!amount) {
        message = amountField.invalidMessage;
    } else if (!amountField.inRange(*amount)) {
        message = amountField.rangeMessage;
    } else {
        computes = true;
        if (amountField.notice)
            message = amountField.notice(*amount);
        if (amountField.reverse)
            kept = QString::number(*amount, 'f', 2);
    }
    const bool warns = computes && amountField.warns && amountField.warns(*amount);

    const std::unique_ptr<QWidget> panel = MakePanel(row);
    WarningBoxCatcher boxes(panel.get());
    QVERIFY(ShowActive(panel.get()));
    for (const auto &[other, value] : amountField.others)
        Type(panel.get(), other, value);

    QLineEdit *edit = Edit(panel.get(), amountField.edit);
    edit->setFocus();
    edit->selectAll();
    edit->insert(typed.typed); // typed, or pasted where no keyboard types it
    QCOMPARE(edit->text(), typed.typed);
    PressEnter(panel.get(), amountField.edit);

    // A blind-zone warning may come up while the panel calculates; the
    // catcher closes it, and no other box may appear.
    const QList<BoxSeen> seen = boxes.Take();
    for (const BoxSeen &box : seen)
        QCOMPARE(box.title, BlindZoneCaption);
    QCOMPARE(seen.size(), warns ? 1 : 0);

    QCOMPARE(Text(panel.get(), amountField.info), message);
    QCOMPARE(edit->text(), kept);
    const char *afterTax = AfterTaxFigure(panel->objectName());
    const QString figure = Text(panel.get(), afterTax);
    if (computes) {
        QVERIFY2(!figure.isEmpty() && figure != QLatin1String("0.00"), qPrintable(figure));
    } else {
        QVERIFY(HasFocusWithAllSelected(panel.get(), amountField.edit));
        if (qstrcmp(afterTax, amountField.edit) != 0) // a refused after-tax field keeps its text
            QVERIFY2(figure.isEmpty() || figure == QLatin1String("0.00"), qPrintable(figure));
    }

    // Nothing on the panel reads as an infinity or a not-a-number; the field
    // itself holds only what was typed (checked above).
    for (const QLabel *label : panel->findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(NotAFigure()),
                 qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
    for (const QLineEdit *other : panel->findChildren<QLineEdit *>()) {
        if (other != edit)
            QVERIFY2(!other->text().contains(NotAFigure()),
                     qPrintable(other->objectName() + QStringLiteral(": ") + other->text()));
    }
}

void TestBadInput::workedBackPastTheLargestAmount_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("info");
    QTest::addColumn<QString>("incomeInfo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("insurance"); // wages panel only
    // Each amount is finite, and so is the pre-tax amount worked back from
    // it; but that amount written with 15 digits rounds past the largest
    // double, so the wage or income field could not read it back.
    QTest::newRow("wage from tax") << 0 << "EditTax"
                                   << "TxtInfo_3"
                                   << "TxtInfo_1"
                                   << "8.0896191068804208e307" << QString();
    QTest::newRow("wage from a small tax, largest insurance") << 0 << "EditTax"
                                                              << "TxtInfo_3"
                                                              << "TxtInfo_1"
                                                              << "0.01"
                                                              << "1.7976931348623157e308";
    QTest::newRow("wage from take-home pay") << 0 << "EditRealIncome"
                                             << "TxtInfo_4"
                                             << "TxtInfo_1"
                                             << "9.8873122417427353e307" << QString();
    QTest::newRow("labour payment from after tax") << 4 << "EditRealIncome"
                                                   << "TxtInfo_2"
                                                   << "TxtInfo"
                                                   << "1.2224313317063747e308" << QString();
}

void TestBadInput::workedBackPastTheLargestAmount()
{
    // Refused beside the figure typed, as one whose pre-tax amount would not
    // be finite is; the income field is not touched.
    QFETCH(int, row);
    QFETCH(QString, edit);
    QFETCH(QString, info);
    QFETCH(QString, incomeInfo);
    QFETCH(QString, typed);
    QFETCH(QString, insurance);
    const std::unique_ptr<QWidget> panel = MakePanel(row);
    QVERIFY(ShowActive(panel.get()));
    if (!insurance.isEmpty())
        Type(panel.get(), "EditSafe", insurance);
    const QByteArray name = edit.toLatin1();
    Type(panel.get(), name.constData(), typed);
    PressEnter(panel.get(), name.constData());
    QCOMPARE(Text(panel.get(), info.toLatin1().constData()), InvalidReverseAmount);
    QCOMPARE(Text(panel.get(), incomeInfo.toLatin1().constData()), QString());
    QCOMPARE(Text(panel.get(), "EditIncome"), QString());
    QCOMPARE(Text(panel.get(), name.constData()), typed);
    QVERIFY(HasFocusWithAllSelected(panel.get(), name.constData()));
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
