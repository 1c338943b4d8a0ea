#include "core/rules/IncomeTypes.h"

#include "core/rules/PanelMessages.h"

namespace qinghe {

namespace {

using namespace messages;

// The one amount of most types: the income, which must be more than zero.
const AmountField Income{"EditIncome",          "TxtInfo",         "收入金额",
                         AmountRange::Positive, IncomeNotPositive, false};

std::vector<IncomeType> MakeTypes()
{
    const std::vector<ResultField> deducted{{"TxtDeduct", "减除费用", false},
                                            {"TxtTaxIncome", "应纳税所得额", false},
                                            {"TxtRate", "税率", false},
                                            {"EditTax", "应纳税额", true},
                                            {"EditRealIncome", "税后收入", true}};
    const std::vector<ResultField> flat{{"TxtTaxIncome", "应纳税所得额", false},
                                        {"TxtRate", "税率", false},
                                        {"EditTax", "应纳税额", true},
                                        {"EditRealIncome", "税后收入", true}};
    const std::vector<ResultField> business{{"TxtTaxIncome", "应纳税所得额", false},
                                            {"TxtRate", "税率", false},
                                            {"TxtDeduct", "速算扣除数", false},
                                            {"EditTax", "应纳税额", true},
                                            {"EditRealIncome", "税后收入", true}};
    return {
            {IncomeKind::Salary,
             "工资、薪金所得",
             "wage",
             {{"EditIncome", "TxtInfo_1", "税前工资", AmountRange::Positive, IncomeNotPositive,
               false},
              {"EditSafe", "TxtInfo_2", "五险一金", AmountRange::NotNegative, InsuranceNegative,
               true}},
             {{"TxtTaxIncome", "应纳税所得额", false},
              {"TxtRate", "税率", false},
              {"TxtQuick", "速算扣除数", false},
              {"EditTax", "应纳税额", true},
              {"EditRealIncome", "实发工资", true}},
             true,
             false},
            {IncomeKind::Bonus,
             "年终奖所得",
             "bonus",
             {{"EditIncome", "TxtInfo_1", "收入金额", AmountRange::Positive, IncomeNotPositive,
               false}},
             {{"TxtAverage", "平均每月", false},
              {"TxtRate", "税率", false},
              {"TxtQuick", "速算扣除数", false},
              {"EditTax", "应纳税额", true},
              {"EditRealIncome", "税后收入", true}},
             false,
             false},
            {IncomeKind::Award,
             "工资、年终奖所得",
             "wage-bonus",
             {{"EditYear", "TxtInfo_1", "年终奖金", AmountRange::Positive, IncomeNotPositive,
               false},
              {"EditSalary", "TxtInfo_2", "税前工资", AmountRange::NotNegative, WageNegative,
               false},
              {"EditSafe", "TxtInfo_3", "五险一金", AmountRange::NotNegative, InsuranceNegative,
               true}},
             {{"TxtTax1", "工资应纳税额", true},
              {"TxtRealIncome1", "税后工资", true},
              {"TxtTax2", "年终奖应纳税额", true},
              {"TxtRealIncome2", "税后奖金", true},
              {"TxtTaxTotal", "纳税总额", true},
              {"TxtRealIncomeAll", "税后总额", true}},
             true,
             false},
            {IncomeKind::Labour,
             "劳务报酬所得",
             "labour",
             {Income},
             {{"TxtDeduct", "减除费用", false},
              {"TxtTaxIncome", "应纳税所得额", false},
              {"TxtRate", "税率", false},
              {"TxtQuick", "速算扣除数", false},
              {"EditTax", "应纳税额", true},
              {"EditRealIncome", "税后收入", true}},
             false,
             false},
            {IncomeKind::Writing, "稿酬所得", "author", {Income}, deducted, false, false},
            {IncomeKind::Rent, "财产租赁所得", "lease", {Income}, deducted, false, false},
            {IncomeKind::Property, "财产转让所得", "property", {Income}, flat, false, false},
            {IncomeKind::Licence, "特许权使用费所得", "royalty", {Income}, deducted, false, false},
            {IncomeKind::Company,
             "个体工商户生产、经营所得",
             "business",
             {Income},
             business,
             false,
             false},
            {IncomeKind::Contract,
             "对企事业单位的承包经营、承租经营所得",
             "contract",
             {Income},
             business,
             false,
             true},
            {IncomeKind::Interest,
             "利息、股息、红利所得",
             "interest",
             {Income},
             flat,
             false,
             false},
            {IncomeKind::Chance,
             "偶然所得（如中奖、中彩）",
             "chance",
             {Income},
             flat,
             false,
             false},
            {IncomeKind::Other, "被确定征税的其他部分", "other", {Income}, flat, false, false},
    };
}

} // namespace

const std::vector<IncomeType> &IncomeTypes()
{
    static const std::vector<IncomeType> types = MakeTypes();
    return types;
}

const IncomeType &IncomeTypeOf(IncomeKind kind)
{
    return IncomeTypes()[static_cast<std::size_t>(kind)];
}

const IncomeType *FindIncomeType(std::string_view name)
{
    for (const IncomeType &type : IncomeTypes()) {
        if (type.command == name || type.name == name)
            return &type;
    }
    return nullptr;
}

int ResultIndex(const IncomeType &type, std::string_view control)
{
    for (std::size_t k = 0; k < type.results.size(); ++k) {
        if (type.results[k].control == control)
            return static_cast<int>(k);
    }
    return -1;
}

const std::vector<IncomeListRow> &IncomeList()
{
    static const std::vector<IncomeListRow> rows = [] {
        const auto type = [](IncomeKind kind) {
            const IncomeType &t = IncomeTypeOf(kind);
            return IncomeListRow{t.name, &t};
        };
        const IncomeListRow separator{IncomeListSeparator, nullptr};
        return std::vector<IncomeListRow>{
                type(IncomeKind::Salary),
                type(IncomeKind::Bonus),
                type(IncomeKind::Award),
                separator,
                type(IncomeKind::Labour),
                type(IncomeKind::Writing),
                type(IncomeKind::Rent),
                type(IncomeKind::Property),
                separator,
                type(IncomeKind::Licence),
                type(IncomeKind::Company),
                type(IncomeKind::Contract),
                separator,
                type(IncomeKind::Interest),
                type(IncomeKind::Chance),
                type(IncomeKind::Other),
        };
    }();
    return rows;
}

} // namespace qinghe
