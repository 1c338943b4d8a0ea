#include "core/rules/IncomeTypes.h"

#include "core/rules/PanelMessages.h"

namespace qinghe {

namespace {

using namespace messages;

// The one amount of most types: the income, which must be more than zero.
const AmountField Income{"EditIncome",          "TxtInfo",         QH_TR("IncomeTypes", "收入金额"),
                         AmountRange::Positive, IncomeNotPositive, false};

std::vector<IncomeType> MakeTypes()
{
    const std::vector<ResultField> deducted{
            {"TxtDeduct", QH_TR("IncomeTypes", "减除费用"), false},
            {"TxtTaxIncome", QH_TR("IncomeTypes", "应纳税所得额"), false},
            {"TxtRate", QH_TR("IncomeTypes", "税率"), false},
            {"EditTax", QH_TR("IncomeTypes", "应纳税额"), true},
            {"EditRealIncome", QH_TR("IncomeTypes", "税后收入"), true}};
    const std::vector<ResultField> flat{
            {"TxtTaxIncome", QH_TR("IncomeTypes", "应纳税所得额"), false},
            {"TxtRate", QH_TR("IncomeTypes", "税率"), false},
            {"EditTax", QH_TR("IncomeTypes", "应纳税额"), true},
            {"EditRealIncome", QH_TR("IncomeTypes", "税后收入"), true}};
    const std::vector<ResultField> business{
            {"TxtTaxIncome", QH_TR("IncomeTypes", "应纳税所得额"), false},
            {"TxtRate", QH_TR("IncomeTypes", "税率"), false},
            {"TxtDeduct", QH_TR("IncomeTypes", "速算扣除数"), false},
            {"EditTax", QH_TR("IncomeTypes", "应纳税额"), true},
            {"EditRealIncome", QH_TR("IncomeTypes", "税后收入"), true}};
    return {
            {IncomeKind::Salary,
             QH_TR("IncomeTypes", "工资、薪金所得"),
             "wage",
             {{"EditIncome", "TxtInfo_1", QH_TR("IncomeTypes", "税前工资"), AmountRange::Positive,
               IncomeNotPositive, false},
              {"EditSafe", "TxtInfo_2", QH_TR("IncomeTypes", "五险一金"), AmountRange::NotNegative,
               InsuranceNegative, true}},
             {{"TxtTaxIncome", QH_TR("IncomeTypes", "应纳税所得额"), false},
              {"TxtRate", QH_TR("IncomeTypes", "税率"), false},
              {"TxtQuick", QH_TR("IncomeTypes", "速算扣除数"), false},
              {"EditTax", QH_TR("IncomeTypes", "应纳税额"), true},
              {"EditRealIncome", QH_TR("IncomeTypes", "实发工资"), true}},
             true,
             false},
            {IncomeKind::Bonus,
             QH_TR("IncomeTypes", "年终奖所得"),
             "bonus",
             {{"EditIncome", "TxtInfo_1", QH_TR("IncomeTypes", "收入金额"), AmountRange::Positive,
               IncomeNotPositive, false}},
             {{"TxtAverage", QH_TR("IncomeTypes", "平均每月"), false},
              {"TxtRate", QH_TR("IncomeTypes", "税率"), false},
              {"TxtQuick", QH_TR("IncomeTypes", "速算扣除数"), false},
              {"EditTax", QH_TR("IncomeTypes", "应纳税额"), true},
              {"EditRealIncome", QH_TR("IncomeTypes", "税后收入"), true}},
             false,
             false},
            {IncomeKind::Award,
             QH_TR("IncomeTypes", "工资、年终奖所得"),
             "wage-bonus",
             {{"EditYear", "TxtInfo_1", QH_TR("IncomeTypes", "年终奖金"), AmountRange::Positive,
               IncomeNotPositive, false},
              {"EditSalary", "TxtInfo_2", QH_TR("IncomeTypes", "税前工资"),
               AmountRange::NotNegative, WageNegative, false},
              {"EditSafe", "TxtInfo_3", QH_TR("IncomeTypes", "五险一金"), AmountRange::NotNegative,
               InsuranceNegative, true}},
             {{"TxtTax1", QH_TR("IncomeTypes", "工资应纳税额"), true},
              {"TxtRealIncome1", QH_TR("IncomeTypes", "税后工资"), true},
              {"TxtTax2", QH_TR("IncomeTypes", "年终奖应纳税额"), true},
              {"TxtRealIncome2", QH_TR("IncomeTypes", "税后奖金"), true},
              {"TxtTaxTotal", QH_TR("IncomeTypes", "纳税总额"), true},
              {"TxtRealIncomeAll", QH_TR("IncomeTypes", "税后总额"), true}},
             true,
             false},
            {IncomeKind::Labour,
             QH_TR("IncomeTypes", "劳务报酬所得"),
             "labour",
             {Income},
             {{"TxtDeduct", QH_TR("IncomeTypes", "减除费用"), false},
              {"TxtTaxIncome", QH_TR("IncomeTypes", "应纳税所得额"), false},
              {"TxtRate", QH_TR("IncomeTypes", "税率"), false},
              {"TxtQuick", QH_TR("IncomeTypes", "速算扣除数"), false},
              {"EditTax", QH_TR("IncomeTypes", "应纳税额"), true},
              {"EditRealIncome", QH_TR("IncomeTypes", "税后收入"), true}},
             false,
             false},
            {IncomeKind::Writing,
             QH_TR("IncomeTypes", "稿酬所得"),
             "author",
             {Income},
             deducted,
             false,
             false},
            {IncomeKind::Rent,
             QH_TR("IncomeTypes", "财产租赁所得"),
             "lease",
             {Income},
             deducted,
             false,
             false},
            {IncomeKind::Property,
             QH_TR("IncomeTypes", "财产转让所得"),
             "property",
             {Income},
             flat,
             false,
             false},
            {IncomeKind::Licence,
             QH_TR("IncomeTypes", "特许权使用费所得"),
             "royalty",
             {Income},
             deducted,
             false,
             false},
            {IncomeKind::Company,
             QH_TR("IncomeTypes", "个体工商户生产、经营所得"),
             "business",
             {Income},
             business,
             false,
             false},
            {IncomeKind::Contract,
             QH_TR("IncomeTypes", "对企事业单位的承包经营、承租经营所得"),
             "contract",
             {Income},
             business,
             false,
             true},
            {IncomeKind::Interest,
             QH_TR("IncomeTypes", "利息、股息、红利所得"),
             "interest",
             {Income},
             flat,
             false,
             false},
            {IncomeKind::Chance,
             QH_TR("IncomeTypes", "偶然所得（如中奖、中彩）"),
             "chance",
             {Income},
             flat,
             false,
             false},
            {IncomeKind::Other,
             QH_TR("IncomeTypes", "被确定征税的其他部分"),
             "other",
             {Income},
             flat,
             false,
             false},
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
        if (type.command == name || type.name.Chinese() == name)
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
        const IncomeListRow separator{text::Text(IncomeListSeparator), nullptr};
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
