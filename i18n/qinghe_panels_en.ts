<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BlindZone</name>
    <message>
        <source>年终奖发放不合理，个税盲区致年终奖严重缩水。</source>
        <translation>This bonus is badly set: the tax blind zone shrinks it sharply.</translation>
    </message>
    <message>
        <source>联系客服 QQ：%1，帮你筹划，为您节税。</source>
        <translation>Contact customer service on QQ %1 to plan it and save tax.</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>进入奖盲区：( %1, %2 ]</source>
        <translation>Blind zone: ( %1, %2 ]</translation>
    </message>
    <message>
        <source>进入盲区：( %1, %2 ]</source>
        <translation>Blind zone: ( %1, %2 ]</translation>
    </message>
</context>
<context>
    <name>CalcPanel</name>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>DeductedIncomePanel</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Deduction</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
</context>
<context>
    <name>FlatRatePanel</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
</context>
<context>
    <name>IncomeTypes</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Deduction</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>工资、薪金所得</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>税前工资</source>
        <translation>Pre-tax wage</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Insurance/fund</translation>
    </message>
    <message>
        <source>实发工资</source>
        <translation>Net pay</translation>
    </message>
    <message>
        <source>年终奖所得</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>平均每月</source>
        <translation>Monthly average</translation>
    </message>
    <message>
        <source>工资、年终奖所得</source>
        <translation>Wages with annual bonus</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>工资应纳税额</source>
        <translation>Tax payable on wage</translation>
    </message>
    <message>
        <source>税后工资</source>
        <translation>After-tax wage</translation>
    </message>
    <message>
        <source>年终奖应纳税额</source>
        <translation>Tax payable on bonus</translation>
    </message>
    <message>
        <source>税后奖金</source>
        <translation>After-tax bonus</translation>
    </message>
    <message>
        <source>纳税总额</source>
        <translation>Total tax</translation>
    </message>
    <message>
        <source>税后总额</source>
        <translation>Total net</translation>
    </message>
    <message>
        <source>劳务报酬所得</source>
        <translation>Labour remuneration</translation>
    </message>
    <message>
        <source>稿酬所得</source>
        <translation>Author&apos;s remuneration</translation>
    </message>
    <message>
        <source>财产租赁所得</source>
        <translation>Property lease</translation>
    </message>
    <message>
        <source>财产转让所得</source>
        <translation>Property transfer</translation>
    </message>
    <message>
        <source>特许权使用费所得</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>个体工商户生产、经营所得</source>
        <translation>Individual business</translation>
    </message>
    <message>
        <source>对企事业单位的承包经营、承租经营所得</source>
        <translation>Contracted or leased business</translation>
    </message>
    <message>
        <source>利息、股息、红利所得</source>
        <translation>Interest, dividends and profit distributions</translation>
    </message>
    <message>
        <source>偶然所得（如中奖、中彩）</source>
        <translation>Incidental income (e.g. prizes, lotteries)</translation>
    </message>
    <message>
        <source>被确定征税的其他部分</source>
        <translation>Other income</translation>
    </message>
</context>
<context>
    <name>PanelMessages</name>
    <message>
        <source>无效的金额，请重新输入</source>
        <translation>Invalid amount, please re-enter</translation>
    </message>
    <message>
        <source>金额无效，请重新输入</source>
        <translation>Invalid amount, please re-enter</translation>
    </message>
    <message>
        <source>收入金额需大于零，请重新输入</source>
        <translation>Income must be above zero, please re-enter</translation>
    </message>
    <message>
        <source>五险一金需大于零，请重新输入</source>
        <translation>Insurance/fund must exceed 0, please re-enter</translation>
    </message>
    <message>
        <source>扣除金额不能小于0，请重新输入</source>
        <translation>Deduction cannot be below 0, please re-enter</translation>
    </message>
    <message>
        <source>收入不能小于0，请重新输入</source>
        <translation>Income cannot be below 0, please re-enter</translation>
    </message>
    <message>
        <source>已预缴税额不能小于0，请重新输入</source>
        <translation>Tax prepaid cannot be below 0, please re-enter</translation>
    </message>
    <message>
        <source>金额最多两位小数（精确到分），请重新输入</source>
        <translation>At most two decimals (to the cent), please re-enter</translation>
    </message>
    <message>
        <source>金额过大（整数部分最多15位），请重新输入</source>
        <translation>Amount too large (15 digits at most), please re-enter</translation>
    </message>
    <message>
        <source>与前面各笔的合计过大，无法计算，请重新输入</source>
        <translation>The total with the amounts above is too large, please re-enter</translation>
    </message>
    <message>
        <source>应纳税额应大于0。</source>
        <translation>Tax payable must be above 0.</translation>
    </message>
    <message>
        <source>收入金额小于800元，无需纳税。</source>
        <translation>Income below 800 yuan: no tax due.</translation>
    </message>
    <message>
        <source>无需纳税。</source>
        <translation>No tax due.</translation>
    </message>
    <message>
        <source>无效的金额</source>
        <translation>Invalid amount</translation>
    </message>
    <message>
        <source>金额无效</source>
        <translation>Invalid amount</translation>
    </message>
    <message>
        <source>收入金额需大于零</source>
        <translation>Income must be above zero</translation>
    </message>
    <message>
        <source>五险一金需大于零</source>
        <translation>Insurance/fund must exceed 0</translation>
    </message>
    <message>
        <source>扣除金额不能小于0</source>
        <translation>Deduction cannot be below 0</translation>
    </message>
    <message>
        <source>收入不能小于0</source>
        <translation>Income cannot be below 0</translation>
    </message>
    <message>
        <source>已预缴税额不能小于0</source>
        <translation>Tax prepaid cannot be below 0</translation>
    </message>
    <message>
        <source>金额最多两位小数（精确到分）</source>
        <translation>At most two decimals (to the cent)</translation>
    </message>
    <message>
        <source>金额过大（整数部分最多15位）</source>
        <translation>Amount too large (15 digits at most)</translation>
    </message>
    <message>
        <source>与前面各笔的合计过大，无法计算</source>
        <translation>The total with the amounts above is too large to calculate</translation>
    </message>
    <message>
        <source>五险一金不能小于0，请重新输入</source>
        <translation>Insurance/fund cannot be below 0, please re-enter</translation>
    </message>
    <message>
        <source>五险一金不能小于0</source>
        <translation>Insurance/fund cannot be below 0</translation>
    </message>
    <message>
        <source>上月累计收入不能小于0，请重新输入</source>
        <translation>Carried income cannot be below 0, please re-enter</translation>
    </message>
    <message>
        <source>上月累计收入不能小于0</source>
        <translation>Carried income cannot be below 0</translation>
    </message>
</context>
<context>
    <name>TFrmAward</name>
    <message>
        <source>年终奖金</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>税前工资</source>
        <translation>Pre-tax wage</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Insurance/fund</translation>
    </message>
    <message>
        <source>起征点</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>工资</source>
        <translation>Wage</translation>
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
        <source>年终奖</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>税后奖金</source>
        <translation>After-tax bonus</translation>
    </message>
    <message>
        <source>纳税总额</source>
        <translation>Total tax</translation>
    </message>
    <message>
        <source>税后总额</source>
        <translation>Total net</translation>
    </message>
</context>
<context>
    <name>TFrmBonusChart</name>
    <message>
        <source>0 至 %1 元</source>
        <translation>0 to %1 yuan</translation>
    </message>
    <message>
        <source>%1年%2月至%3年%4月的税率表</source>
        <translation>Table of %2/%1 to %4/%3</translation>
    </message>
    <message>
        <source>%1年起按月换算后的综合所得税率表</source>
        <translation>Monthly-converted table from %1</translation>
    </message>
    <message>
        <source>年终奖筹划图</source>
        <translation>Annual bonus planning chart</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>显示范围</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>税率表</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后奖金</source>
        <translation>After-tax bonus</translation>
    </message>
    <message>
        <source>年终奖金（元）</source>
        <translation>Annual bonus (yuan)</translation>
    </message>
    <message>
        <source>税后奖金（元）</source>
        <translation>After-tax bonus (yuan)</translation>
    </message>
    <message>
        <source>拖动鼠标框选放大，右键缩小</source>
        <translation>Drag a box to zoom in; right-click to zoom out</translation>
    </message>
    <message>
        <source>税率 %1</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>建议发放 %1 元：少发 %2 元，税后一分不少。</source>
        <translation>Pay %1 yuan instead: %2 yuan less, and not a cent less after tax.</translation>
    </message>
    <message>
        <source>建议发放 %1 元：少发 %2 元，税后反而多得 %3 元。</source>
        <translation>Pay %1 yuan instead: %2 yuan less, and %3 yuan more after tax.</translation>
    </message>
    <message>
        <source>未进入盲区，按此金额发放即可。</source>
        <translation>Not in a blind zone: pay this amount as it is.</translation>
    </message>
    <message>
        <source>年终奖金 %1 元
应纳税额 %2 元
税后奖金 %3 元</source>
        <translation>Annual bonus %1 yuan
Tax payable %2 yuan
After-tax bonus %3 yuan</translation>
    </message>
    <message>
        <source>建议发放 %1 元
税后奖金 %2 元</source>
        <translation>Suggested bonus %1 yuan
After-tax bonus %2 yuan</translation>
    </message>
</context>
<context>
    <name>TFrmCompany</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
</context>
<context>
    <name>TFrmContract</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>经营时间</source>
        <translation>Operated</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
</context>
<context>
    <name>TFrmLabour</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Deduction</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
</context>
<context>
    <name>TFrmSalary</name>
    <message>
        <source>税前工资</source>
        <translation>Pre-tax wage</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Insurance/fund</translation>
    </message>
    <message>
        <source>起征点</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>实发工资</source>
        <translation>Net pay</translation>
    </message>
</context>
<context>
    <name>TFrmYear</name>
    <message>
        <source>收入金额</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>开始计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>平均每月</source>
        <translation>Monthly average</translation>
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
        <source>应纳税额</source>
        <translation>Tax payable</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>反算</source>
        <translation>Reverse</translation>
    </message>
</context>
<context>
    <name>TaxLaw</name>
    <message>
        <source>单独计税</source>
        <translation>Taxed separately</translation>
    </message>
    <message>
        <source>并入综合所得</source>
        <translation>Combined with comprehensive income</translation>
    </message>
    <message>
        <source>子女教育</source>
        <translation>Children&apos;s education</translation>
    </message>
    <message>
        <source>3岁以下婴幼儿照护</source>
        <translation>Care of infants under 3</translation>
    </message>
    <message>
        <source>继续教育（学历）</source>
        <translation>Continuing education (degree)</translation>
    </message>
    <message>
        <source>继续教育（职业资格）</source>
        <translation>Continuing education (professional certificate)</translation>
    </message>
    <message>
        <source>住房贷款利息</source>
        <translation>Housing loan interest</translation>
    </message>
    <message>
        <source>住房租金（直辖市、省会、计划单列市等）</source>
        <translation>Housing rent (municipality, provincial capital or similar city)</translation>
    </message>
    <message>
        <source>住房租金（户籍人口超过100万的城市）</source>
        <translation>Housing rent (city of over 1 million registered residents)</translation>
    </message>
    <message>
        <source>住房租金（户籍人口不超过100万的城市）</source>
        <translation>Housing rent (city of at most 1 million registered residents)</translation>
    </message>
    <message>
        <source>赡养老人（独生子女）</source>
        <translation>Elderly support (only child)</translation>
    </message>
    <message>
        <source>赡养老人（非独生子女分摊）</source>
        <translation>Elderly support (share among siblings)</translation>
    </message>
    <message>
        <source>住房补贴</source>
        <translation>Housing allowance</translation>
    </message>
    <message>
        <source>语言训练费</source>
        <translation>Language training allowance</translation>
    </message>
    <message>
        <source>子女教育费</source>
        <translation>Children&apos;s education allowance</translation>
    </message>
    <message>
        <source>主席令第44号；国务院令第452号</source>
        <translation>Presidential Order No. 44; State Council Order No. 452</translation>
    </message>
    <message>
        <source>主席令第85号；国务院令第519号</source>
        <translation>Presidential Order No. 85; State Council Order No. 519</translation>
    </message>
    <message>
        <source>主席令第48号；国务院令第600号</source>
        <translation>Presidential Order No. 48; State Council Order No. 600</translation>
    </message>
    <message>
        <source>主席令第9号；财税〔2018〕98号</source>
        <translation>Presidential Order No. 9; Caishui [2018] No. 98</translation>
    </message>
    <message>
        <source>主席令第9号；国务院令第707号；公告2018年第61号</source>
        <translation>Presidential Order No. 9; State Council Order No. 707; SAT Announcement No. 61 of 2018</translation>
    </message>
    <message>
        <source>国税发〔2005〕9号</source>
        <translation>Guoshuifa [2005] No. 9</translation>
    </message>
    <message>
        <source>主席令第9号；公告2023年第30号</source>
        <translation>Presidential Order No. 9; Announcement No. 30 of 2023</translation>
    </message>
    <message>
        <source>国家税务总局公告2020年第13号</source>
        <translation>SAT Announcement No. 13 of 2020</translation>
    </message>
    <message>
        <source>国家税务总局公告2020年第19号</source>
        <translation>SAT Announcement No. 19 of 2020</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2022年第34号</source>
        <translation>MOF and SAT Announcement No. 34 of 2022</translation>
    </message>
    <message>
        <source>个人所得税法第三条、第六条；实施条例第十一条</source>
        <translation>Individual Income Tax Law, Articles 3 and 6; Implementing Regulations, Article 11</translation>
    </message>
    <message>
        <source>主席令第9号第六条；公告2018年第61号；财政部 税务总局公告2019年第35号</source>
        <translation>Presidential Order No. 9, Article 6; SAT Announcement No. 61 of 2018; MOF and SAT Announcement No. 35 of 2019</translation>
    </message>
    <message>
        <source>主席令第9号第一条；财政部 税务总局公告2019年第34号第二条</source>
        <translation>Presidential Order No. 9, Article 1; MOF and SAT Announcement No. 34 of 2019, Article 2</translation>
    </message>
    <message>
        <source>个人所得税法第十一条</source>
        <translation>Individual Income Tax Law, Article 11</translation>
    </message>
    <message>
        <source>财税字〔1994〕20号；国税发〔1997〕54号</source>
        <translation>Caishuizi [1994] No. 20; Guoshuifa [1997] No. 54</translation>
    </message>
    <message>
        <source>财税〔2018〕164号第七条</source>
        <translation>Caishui [2018] No. 164, Article 7</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2021年第43号</source>
        <translation>MOF and SAT Announcement No. 43 of 2021</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2023年第29号</source>
        <translation>MOF and SAT Announcement No. 29 of 2023</translation>
    </message>
    <message>
        <source>财税〔2018〕164号第七条；财政部 税务总局公告2023年第29号</source>
        <translation>Caishui [2018] No. 164, Article 7; MOF and SAT Announcement No. 29 of 2023</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2019年第94号</source>
        <translation>MOF and SAT Announcement No. 94 of 2019</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2021年第42号</source>
        <translation>MOF and SAT Announcement No. 42 of 2021</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2023年第32号</source>
        <translation>MOF and SAT Announcement No. 32 of 2023</translation>
    </message>
    <message>
        <source>全年一次性奖金单独计税政策执行至%1，此后并入当年综合所得（%2）</source>
        <translation>Taxing the annual one-off bonus on its own applies until %1; after that the bonus is taxed with the year&apos;s comprehensive income (%2)</translation>
    </message>
    <message>
        <source>外籍个人住房补贴、语言训练费、子女教育费免税政策执行至%1，此后不再免税，可享受专项附加扣除（%2）</source>
        <translation>Foreigners&apos; housing, language training and children&apos;s education allowances are tax-free until %1; after that they are taxed, and the special additional deductions apply (%2)</translation>
    </message>
    <message>
        <source>综合所得收入不超过%3元或应补税额不超过%4元免予办理年度汇算的政策执行至%1，此后应补税即须办理年度汇算（%2）</source>
        <translation>No settlement for comprehensive income of at most %3 yuan or a balance to pay of at most %4 yuan applies until %1; after that any balance to pay must be settled (%2)</translation>
    </message>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1-%2-%3</translation>
    </message>
    <message>
        <source>财税〔2018〕164号</source>
        <translation>Caishui [2018] No. 164</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2023年第30号</source>
        <translation>MOF and SAT Announcement No. 30 of 2023</translation>
    </message>
    <message>
        <source>财政部 税务总局公告2024年第21号</source>
        <translation>MOF and SAT Announcement No. 21 of 2024</translation>
    </message>
    <message>
        <source>主席令第9号第六条；公告2018年第61号第八条</source>
        <translation>Presidential Order No. 9, Article 6; SAT Announcement No. 61 of 2018, Article 8</translation>
    </message>
    <message>
        <source>国发〔2018〕41号第十一条；个人所得税法第六条第三款；财政部 税务总局公告2019年第99号</source>
        <translation>Guofa [2018] No. 41, Article 11; Individual Income Tax Law, Article 6, paragraph 3; MOF and SAT Announcement No. 99 of 2019</translation>
    </message>
    <message>
        <source>个人所得税法第十一条；实施条例第二十五条</source>
        <translation>Individual Income Tax Law, Article 11; Implementing Regulations, Article 25</translation>
    </message>
    <message>
        <source>国发〔2018〕41号</source>
        <translation>Guofa [2018] No. 41</translation>
    </message>
    <message>
        <source>国发〔2023〕13号</source>
        <translation>Guofa [2023] No. 13</translation>
    </message>
    <message>
        <source>国发〔2022〕8号</source>
        <translation>Guofa [2022] No. 8</translation>
    </message>
</context>
</TS>
