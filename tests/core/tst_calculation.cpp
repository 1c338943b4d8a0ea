// The income-type list as every front end reads it, and the reverse
// calculations from amount texts: which field is refused with which text, and
// the income written back. The forward texts of every type are checked
// against the panels themselves (tst_batchpanels).

#include "core/rules/Calculation.h"
#include "core/rules/PanelMessages.h"

#include <QTest>

#include <stdexcept>

using namespace qinghe;

Q_DECLARE_METATYPE(qinghe::IncomeKind)
Q_DECLARE_METATYPE(qinghe::ReverseFrom)

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Text(const qinghe::text::Text &text)
{
    return QString::fromStdString(text.Chinese());
}

QString Text(qinghe::text::Source text)
{
    return Text(text.Chinese());
}

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void listRowsInOrder();
    void typeByEitherName_data();
    void typeByEitherName();
    void reverse_data();
    void reverse();
    void reverseNotOffered();
    void resultsOnlyByTheTypesNames();
    void refusalsWithoutTheRequest();
};

void TestCalculation::listRowsInOrder()
{
    const std::vector<IncomeListRow> &rows = IncomeList();
    QCOMPARE(rows.size(), std::size_t(16));
    int next = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const bool separator = k == 3 || k == 8 || k == 12;
        QCOMPARE(rows[k].type == nullptr, separator);
        if (separator) {
            QCOMPARE(Text(rows[k].text), QStringLiteral("----------------------------------"));
            continue;
        }
        QCOMPARE(static_cast<int>(rows[k].type->kind), next++);
        QCOMPARE(Text(rows[k].text), Text(rows[k].type->name));
    }
    QCOMPARE(next, 13);
}

void TestCalculation::typeByEitherName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind"); // -1: none
    QTest::newRow("wage") << "wage" << int(IncomeKind::Salary);
    QTest::newRow("wage-bonus") << "wage-bonus" << int(IncomeKind::Award);
    QTest::newRow("contract") << "contract" << int(IncomeKind::Contract);
    QTest::newRow("list text") << "偶然所得（如中奖、中彩）" << int(IncomeKind::Chance);
    QTest::newRow("separator") << "----------------------------------" << -1;
    QTest::newRow("case matters") << "Wage" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestCalculation::typeByEitherName()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    const IncomeType *type = FindIncomeType(name.toStdString());
    QCOMPARE(type ? static_cast<int>(type->kind) : -1, kind);
}

void TestCalculation::reverse_data()
{
    QTest::addColumn<IncomeKind>("kind");
    QTest::addColumn<ReverseFrom>("from");
    QTest::addColumn<QString>("reverseText");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("income");    // the income found, or empty
    QTest::addColumn<QString>("refused");   // the control refused, or empty
    QTest::addColumn<QString>("label");     // the red label of the refusal
    QTest::addColumn<QString>("message");   // its text
    QTest::addColumn<QString>("netIncome"); // EditRealIncome of the forward calculation

    const QString invalidReverse = QStringLiteral("金额无效，请重新输入");
    const QString reverseNotPositive = QStringLiteral("应纳税额应大于0。");
    const auto wageTax = [](const char *name) -> QTestData & {
        return QTest::newRow(name) << IncomeKind::Salary << ReverseFrom::Tax;
    };
    wageTax("wage from tax 45") << " 45 " << QStringList{"", ""} << "5000"
                                << ""
                                << ""
                                << ""
                                << "4955.00";
    wageTax("wage from tax with insurance") << "45" << QStringList{"", " 1000 "} << "6000"
                                            << ""
                                            << ""
                                            << ""
                                            << "4955.00";
    wageTax("wage from tax 0") << "0" << QStringList{"", ""} << ""
                               << "EditTax"
                               << "TxtInfo_3" << reverseNotPositive << "";
    wageTax("wage from tax text") << "abc" << QStringList{"", ""} << ""
                                  << "EditTax"
                                  << "TxtInfo_3" << invalidReverse << "";
    wageTax("wage from tax, insurance refused")
            << "45" << QStringList{"", "-1"} << ""
            << "EditSafe"
            << "TxtInfo_2" << QStringLiteral("五险一金需大于零，请重新输入") << "";
    wageTax("wage from a tax beyond any wage") << "1e308" << QStringList{"", ""} << ""
                                               << "EditTax"
                                               << "TxtInfo_3" << invalidReverse << "";
    QTest::newRow("wage from take-home pay") << IncomeKind::Salary << ReverseFrom::AfterTax
                                             << "4955" << QStringList{"", ""} << "5000"
                                             << ""
                                             << ""
                                             << ""
                                             << "4955.00";
    QTest::newRow("wage from take-home pay -1")
            << IncomeKind::Salary << ReverseFrom::AfterTax << "-1" << QStringList{"", ""} << ""
            << "EditRealIncome"
            << "TxtInfo_4" << reverseNotPositive << "";
    QTest::newRow("bonus from 49000 after tax") << IncomeKind::Bonus << ReverseFrom::AfterTax
                                                << "49000" << QStringList{""} << "60556.25"
                                                << ""
                                                << ""
                                                << ""
                                                << "49000.00";
    QTest::newRow("bonus from 0 after tax")
            << IncomeKind::Bonus << ReverseFrom::AfterTax << "0" << QStringList{""} << ""
            << "EditRealIncome"
            << "TxtInfo_2" << QStringLiteral("收入金额需大于零，请重新输入") << "";
    QTest::newRow("labour from 3360 after tax")
            << IncomeKind::Labour << ReverseFrom::AfterTax << "3360" << QStringList{""} << "4000"
            << ""
            << ""
            << ""
            << "3360.00";
    QTest::newRow("labour from an amount beyond any payment")
            << IncomeKind::Labour << ReverseFrom::AfterTax << "1.7e308" << QStringList{""} << ""
            << "EditRealIncome"
            << "TxtInfo_2" << invalidReverse << "";
}

void TestCalculation::reverse()
{
    QFETCH(IncomeKind, kind);
    QFETCH(ReverseFrom, from);
    QFETCH(QString, reverseText);
    QFETCH(QStringList, amounts);
    QFETCH(QString, income);
    QFETCH(QString, refused);
    QFETCH(QString, label);
    QFETCH(QString, message);
    QFETCH(QString, netIncome);

    std::vector<std::string> texts;
    for (const QString &amount : amounts)
        texts.push_back(amount.toStdString());
    const ReverseCalculation reverse
            = CalculateReverse(kind, from, reverseText.toStdString(), texts, {});
    QCOMPARE(Text(reverse.reverseText), reverseText.trimmed());
    QCOMPARE(Text(reverse.refusedControl), refused);
    QCOMPARE(Text(reverse.messageLabel), label);
    QCOMPARE(Text(reverse.message), message);
    QCOMPARE(reverse.Found(), !income.isEmpty());
    QCOMPARE(reverse.forward.has_value(), !income.isEmpty());
    if (!reverse.Found())
        return;
    QCOMPARE(Text(*reverse.income), income);
    QCOMPARE(Text(reverse.amounts.front()), income);
    QVERIFY(reverse.forward->Computed());
    QCOMPARE(Text(reverse.forward->Result("EditRealIncome")), netIncome);
}

void TestCalculation::reverseNotOffered()
{
    QVERIFY(!OffersReverse(IncomeKind::Bonus, ReverseFrom::Tax));
    QVERIFY(!OffersReverse(IncomeKind::Company, ReverseFrom::AfterTax));
    const ReverseCalculation reverse
            = CalculateReverse(IncomeKind::Company, ReverseFrom::AfterTax, "100", {"5"}, {});
    QVERIFY(!reverse.Found());
    QCOMPARE(Text(reverse.refusedControl), QStringLiteral("EditIncome"));
}

void TestCalculation::resultsOnlyByTheTypesNames()
{
    // A rule writing a figure under a name its type does not show fails
    // loudly in every build (the tests' too), instead of losing the figure.
    Calculation calc = calculation::Begin(IncomeTypeOf(IncomeKind::Chance), {"100"}, {});
    calculation::SetResult(calc, "EditTax", "20.00");
    QCOMPARE(Text(calc.Result("EditTax")), QStringLiteral("20.00"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, calculation::SetResult(calc, "TxtQuick", "0.00"));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, calculation::SetResult(calc, "", "0.00"));

    // No type's rules write such a name, taxed or not, refused or not.
    for (const IncomeType &type : IncomeTypes()) {
        for (const char *amount : {"500", "4000", "1000000", "-1", "x"}) {
            const std::vector<std::string> amounts(type.amounts.size(), amount);
            try {
                const Calculation calculated = Calculate(type.kind, amounts, {});
                QCOMPARE(calculated.results.size(), type.results.size());
            } catch (const std::logic_error &fault) {
                QFAIL(fault.what());
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestCalculation)
// Each refusal the panels write is its bare words and their request to type
// again; Bare gives the words alone, and leaves any other text as it is.
void TestCalculation::refusalsWithoutTheRequest()
{
    for (const messages::PanelMessage *refusal : messages::PanelMessages) {
        const std::string bare(refusal->bare.Chinese());
        QCOMPARE(Text(refusal->Chinese()), Text(bare + "，请重新输入"));
        QVERIFY(messages::Bare(*refusal) == text::Text(refusal->bare));
    }
    const Calculation calc = Calculate(IncomeKind::Salary, {"12a"}, {});
    QCOMPARE(Text(calc.message), QStringLiteral("无效的金额，请重新输入"));
    QCOMPARE(Text(messages::Bare(calc.message)), QStringLiteral("无效的金额"));
    QVERIFY(messages::Bare(messages::NoTaxDue) == text::Text(messages::NoTaxDue));
    // The same words as a verbatim text are not the panels' refusal.
    const text::Text typed(std::string("无效的金额，请重新输入"));
    QVERIFY(messages::Bare(typed) == typed);
}

#include "tst_calculation.moc"
