<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Cli</name>
    <message>
        <source>%1（较优）</source>
        <translation>%1 (better)</translation>
    </message>
    <message>
        <source>两种方式税额相同</source>
        <translation>Both methods give the same tax</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>Taxable income</translation>
    </message>
    <message>
        <source>税率</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>本月应预扣</source>
        <translation>Tax to withhold this month</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后工资</source>
        <translation>After-tax wage</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>年终奖应纳税额（单独计税）</source>
        <translation>Annual bonus tax payable (taxed separately)</translation>
    </message>
    <message>
        <source>纳税总额</source>
        <translation>Total tax</translation>
    </message>
    <message>
        <source>全年税后收入</source>
        <translation>After-tax income of the year</translation>
    </message>
    <message>
        <source>免税津补贴合计</source>
        <translation>Tax-free allowances in total</translation>
    </message>
    <message>
        <source>非居民个人：工资按月计税，数月奖金按%1个月分摊，不办理年度汇算</source>
        <translation>Non-resident individual: wages taxed month by month, a bonus of several months spread over %1 months, no annual settlement</translation>
    </message>
    <message>
        <source>%1月 %2</source>
        <translation>Month %1, %2</translation>
    </message>
    <message>
        <source>收入额</source>
        <translation>Income amount</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>Withholding rate</translation>
    </message>
    <message>
        <source>预扣税额</source>
        <translation>Tax withheld in advance</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>综合所得收入</source>
        <translation>Comprehensive income</translation>
    </message>
    <message>
        <source>免税收入</source>
        <translation>Tax-free income</translation>
    </message>
    <message>
        <source>扣除合计</source>
        <translation>Deductions in total</translation>
    </message>
    <message>
        <source>年终奖单独计税</source>
        <translation>Annual bonus taxed separately</translation>
    </message>
    <message>
        <source>全年应纳税额</source>
        <translation>Tax payable for the year</translation>
    </message>
    <message>
        <source>已预缴税额</source>
        <translation>Tax prepaid</translation>
    </message>
    <message>
        <source>应补（退）税额</source>
        <translation>Tax to pay (refund)</translation>
    </message>
    <message>
        <source>年终奖并入综合所得</source>
        <translation>Annual bonus combined with comprehensive income</translation>
    </message>
    <message>
        <source>行程</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>入境</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>离境</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>计入天数</source>
        <translation>Days counted</translation>
    </message>
    <message>
        <source>居住天数</source>
        <translation>Days in China</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>%1 第%2笔</source>
        <translation>%1, payment %2</translation>
    </message>
    <message>
        <source>第%1次行程：%2不是日期，请按YYYY-MM-DD填写</source>
        <translation>Trip %1: %2 is not a date; write it as YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1（含年终奖）</source>
        <translation>%1 (with the annual bonus)</translation>
    </message>
    <message>
        <source>上月累计（1至%1月）</source>
        <translation>Carried (months 1 to %1)</translation>
    </message>
    <message>
        <source>年终奖（含在%1）</source>
        <translation>Annual bonus (within %1)</translation>
    </message>
    <message>
        <source>单独计税时全年应纳税额</source>
        <translation>Year&apos;s tax if taxed separately</translation>
    </message>
    <message>
        <source>并入综合所得时全年应纳税额</source>
        <translation>Year&apos;s tax if combined with income</translation>
    </message>
    <message>
        <source>年终奖应纳税额（并入综合所得，含在%1预扣中）</source>
        <translation>Annual bonus tax (taxed with comprehensive income, within the tax withheld in %1)</translation>
    </message>
</context>
</TS>
