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
    <message>
        <source>缺少金额：%1</source>
        <translation>missing amount: %1</translation>
    </message>
    <message>
        <source>金额过多：%1</source>
        <translation>too many amounts: %1</translation>
    </message>
    <message>
        <source>%1需要表格文件，或以-表示标准输入</source>
        <translation>%1 needs a table file, or - for standard input</translation>
    </message>
    <message>
        <source>未知的选项%1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%2没有选项%1</source>
        <translation>unknown option %1 for %2</translation>
    </message>
    <message>
        <source>%1不带值</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1需要一个值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1给了两次</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>%1须与%2一起使用</source>
        <translation>%1 goes with %2</translation>
    </message>
    <message>
        <source>%2不提供%1（只有%3提供）</source>
        <translation>%1 is not offered by %2 (only by %3)</translation>
    </message>
    <message>
        <source>%1需要%2（%3）</source>
        <translation>%1 needs %2 (%3)</translation>
    </message>
    <message>
        <source>%1至%2年</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1需要年度，%2</source>
        <translation>%1 needs the year, %2</translation>
    </message>
    <message>
        <source>%1只取一个年度；金额跟在%2和其他选项之后</source>
        <translation>%1 takes one year; the amounts go with %2 and the other options</translation>
    </message>
    <message>
        <source>%1应为%2的年度，不能是%3</source>
        <translation>%1 takes a year %2, not %3</translation>
    </message>
    <message>
        <source>未给出所得类型（可选：%1）</source>
        <translation>no income type given (one of %1)</translation>
    </message>
    <message>
        <source>未知的所得类型%1（可选：%2）</source>
        <translation>unknown income type %1 (one of %2)</translation>
    </message>
    <message>
        <source>%1从文件读取金额，不从命令行读取</source>
        <translation>%1 takes its amounts from the file, not from the command line</translation>
    </message>
    <message>
        <source>%1（可选）</source>
        <translation>%1 (optional)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无金额</source>
        <translation>no amount</translation>
    </message>
    <message>
        <source>金额%1</source>
        <translation>the amount %1</translation>
    </message>
    <message>
        <source>各项金额%1</source>
        <translation>the amounts %1</translation>
    </message>
    <message>
        <source>%1倒推时需要%2</source>
        <translation>%1 worked back takes %2</translation>
    </message>
    <message>
        <source>%1需要%2</source>
        <translation>%1 takes %2</translation>
    </message>
    <message>
        <source>%1 --file从文件读取年度，不能再给%2</source>
        <translation>%1 --file takes the year from the file, not %2</translation>
    </message>
    <message>
        <source>缺少日期：%1</source>
        <translation>missing dates: %1</translation>
    </message>
    <message>
        <source>日期不成对：%1</source>
        <translation>a date alone: %1</translation>
    </message>
    <message>
        <source>%1需要每次行程的入境日和离境日，YYYY-MM-DD YYYY-MM-DD</source>
        <translation>%1 takes each trip&apos;s day of entry and day of exit, YYYY-MM-DD YYYY-MM-DD</translation>
    </message>
    <message>
        <source>%1需要一笔收入的金额</source>
        <translation>%1 takes the amount of one payment</translation>
    </message>
    <message>
        <source>%1只取一个表格文件，不能是%2个</source>
        <translation>%1 takes one table file, not %2</translation>
    </message>
    <message>
        <source>--kind bonus将年终奖单独计税，法律允许至%1年，%2年不允许</source>
        <translation>--kind bonus taxes bonuses on their own, which the law allows until %1, not in %2</translation>
    </message>
    <message>
        <source>用法：%1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1（默认%2）</source>
        <translation>%1 (default %2)</translation>
    </message>
    <message>
        <source>同一单位一年的工资，逐月按当月的法律计算（%1年至今年；%2年起累计预扣）</source>
        <translation>a year&apos;s wages at one employer, month by month, under the law of each month (%1 to this year; cumulative withholding from %2)</translation>
    </message>
    <message>
        <source>综合所得的年度汇算（%1年至今年）；未给出的金额按0计</source>
        <translation>the annual settlement of comprehensive income (%1 to this year); every amount left out counts as 0</translation>
    </message>
    <message>
        <source>%1年起一笔收入的预扣预缴，或加--non-resident时全额代扣的税款</source>
        <translation>one payment&apos;s advance withholding from %1, or with --non-resident its tax withheld in full</translation>
    </message>
    <message>
        <source>无住所个人一个纳税年度在中国境内的居住天数（%1年起），由每次行程的入境日和离境日算出，两日均不计入，以及由此而定的身份：满%2天为居民个人</source>
        <translation>the days an individual without a domicile spent in China in a tax year (from %1), from each trip&apos;s day of entry and day of exit, neither of which counts, and the residence they give: a resident from %2 days</translation>
    </message>
    <message>
        <source>工资表：由带中文表头的CSV表逐月计算多名员工（或各笔收入、年终奖），按一个年度的法律（%1年至今年）；表格连同结果以CSV写到标准输出</source>
        <translation>a payroll register: many employees month by month (or payments, or bonuses) from a CSV table with Chinese captions, under the law of one year (%1 to this year); the table with its results out as CSV on standard output</translation>
    </message>
    <message>
        <source>按计算器各面板的方式计算中国个人所得税。</source>
        <translation>Calculates Chinese individual income tax as the calculator&apos;s panels do.</translation>
    </message>
    <message>
        <source>type、inputs和results（以括号中的名称为键）、message</source>
        <translation>type, inputs and results (keyed by the names in parentheses), message</translation>
    </message>
    <message>
        <source>income、taxable_income、rate、quick_deduction、tax、withheld、balance（带符号）、exempt等</source>
        <translation>income, taxable_income, rate, quick_deduction, tax, withheld, balance (signed), exempt, and more</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>退出状态：0 已计算，1 日期被拒绝或行程重叠（消息在标准错误上），2 用法错误。</source>
        <translation>Exit status: 0 calculated, 1 a date refused or trips that overlap (the message on standard error), 2 usage error.</translation>
    </message>
    <message>
        <source>退出状态：0 已计算（被拒绝的行在%1列中有其消息），1 表格被拒绝（其表头），2 用法错误或表格无法读取。</source>
        <translation>Exit status: 0 calculated (a row refused gets its message in the column %1), 1 the table refused (its header), 2 usage error or unreadable table.</translation>
    </message>
    <message>
        <source>退出状态：0 已计算，1 金额被拒绝（消息在标准错误上），2 用法错误或批量文件无法读取。</source>
        <translation>Exit status: 0 calculated, 1 an amount refused (the message on standard error), 2 usage error or unreadable batch file.</translation>
    </message>
    <message>
        <source>退出状态：0 已计算，1 金额被拒绝（消息在标准错误上），2 用法错误。</source>
        <translation>Exit status: 0 calculated, 1 an amount refused (the messages on standard error), 2 usage error.</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬和特许权使用费（labour、author、royalty）为%1；各种表均可有%2；年终奖（bonus）为%3，%4年以前还有%5</source>
        <translation>for labour, author and royalty %1; for every kind %2; for bonus %3 and, before %4, %5</translation>
    </message>
    <message>
        <source>每行连同结果和%1写回；然后每名员工一行%2，全表一行。</source>
        <translation>Each row is written back with the results and %1; then a %2 row per employee and one for the table.</translation>
    </message>
    <message>
        <source>%1；%2。%3</source>
        <translation>%1; %2. %3</translation>
    </message>
    <message>
        <source>--json输出%1。</source>
        <translation>--json writes %1.</translation>
    </message>
    <message>
        <source>金额以英文句点作小数点。</source>
        <translation>Amounts are written with a full stop as decimal separator.</translation>
    </message>
    <message>
        <source>所得类型及其金额：</source>
        <translation>Types and their amounts:</translation>
    </message>
    <message>
        <source>所得类型的选项：</source>
        <translation>Options of the types:</translation>
    </message>
    <message>
        <source>命令：</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>COMMAND --help给出一个命令的选项（qinghe-cli year --help）或一个所得类型的选项（qinghe-cli wage --help）；man qinghe-cli说明全部。</source>
        <translation>COMMAND --help tells a command&apos;s options (qinghe-cli year --help) or a type&apos;s (qinghe-cli wage --help); man qinghe-cli describes them all.</translation>
    </message>
    <message>
        <source>金额，依次为：</source>
        <translation>Amounts, in this order:</translation>
    </message>
    <message>
        <source>%1（%2），可省略：省略时为0.00</source>
        <translation>%1 (%2), optional: 0.00 when left out</translation>
    </message>
    <message>
        <source>结果：</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>%1；参见 qinghe-cli --help</source>
        <translation>%1; see qinghe-cli --help</translation>
    </message>
    <message>
        <source>qinghe-cli %1</source>
        <translation>qinghe-cli %1</translation>
    </message>
    <message>
        <source>%1应为%2，不能是%3</source>
        <translation>%1 takes %2, not %3</translation>
    </message>
    <message>
        <source>1至12的整数</source>
        <translation>a whole number from 1 to 12</translation>
    </message>
    <message>
        <source>%1需要文件名，或以-表示标准输入</source>
        <translation>%1 needs a file name, or - for standard input</translation>
    </message>
    <message>
        <source>%1应为一个金额或以逗号分隔的十二个金额，不能是%2个</source>
        <translation>%1 takes one amount or twelve separated by commas, not %2</translation>
    </message>
    <message>
        <source>1至11的整数</source>
        <translation>a whole number from 1 to 11</translation>
    </message>
    <message>
        <source>%1应为以逗号分隔的金额，每笔一个；%2中有空的一笔</source>
        <translation>%1 takes amounts separated by commas, one a payment; an empty one in %2</translation>
    </message>
    <message>
        <source>%1需要文件名</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>%1至%2年的年份</source>
        <translation>a year from %1 to %2</translation>
    </message>
    <message>
        <source>%1之一</source>
        <translation>one of %1</translation>
    </message>
    <message>
        <source>%1年以后年终奖并入综合所得计税</source>
        <translation>after %1 a bonus is taxed with the year&apos;s income</translation>
    </message>
    <message>
        <source>%1年以前年终奖单独计税</source>
        <translation>a bonus is taxed on its own before %1</translation>
    </message>
    <message>
        <source>%1或%2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>%3年不允许%1 %2（%4）</source>
        <translation>%1 %2 is not allowed in %3 (%4)</translation>
    </message>
    <message>
        <source>%1年起</source>
        <translation>from %1 on</translation>
    </message>
    <message>
        <source>%1 %2可填，%3年不可填</source>
        <translation>%1 is taken %2, not in %3</translation>
    </message>
    <message>
        <source>%1年以前</source>
        <translation>before %1</translation>
    </message>
    <message>
        <source>%1（%4元的减除费用）适用于%2的年份，不适用于%3年</source>
        <translation>%1 (the %4 deduction) applies to the years %2, not %3</translation>
    </message>
    <message>
        <source>%1（带入累计预扣年度的累计数）%2适用，%3年不适用</source>
        <translation>%1 (totals carried into a year withheld cumulatively) applies %2, not in %3</translation>
    </message>
    <message>
        <source>%1起</source>
        <translation>from %1 on</translation>
    </message>
    <message>
        <source>%1 %2适用（此前外籍人员适用较高的减除费用：--foreign），%3年不适用</source>
        <translation>%1 applies %2 (foreigners took the larger deduction before: --foreign), not in %3</translation>
    </message>
    <message>
        <source>至%1年</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>%1（外籍个人免税补贴）适用于%2的年份，不适用于%3年</source>
        <translation>%1 (a foreigner&apos;s tax-free allowance) applies to the years %2, not %3</translation>
    </message>
    <message>
        <source>%1（外籍个人免税补贴）%2适用，%3年不适用</source>
        <translation>%1 (a foreigner&apos;s tax-free allowances) applies %2, not in %3</translation>
    </message>
    <message>
        <source>一个个案只能由一种金额倒推</source>
        <translation>a case is worked back from one amount</translation>
    </message>
    <message>
        <source>批量计算只正向计算，结果写成CSV</source>
        <translation>a batch calculates forwards only and writes CSV</translation>
    </message>
    <message>
        <source>文件中已有年度及其金额</source>
        <translation>the file holds the year</translation>
    </message>
    <message>
        <source>这是居民个人累计预扣的规则</source>
        <translation>a rule of residents&apos; cumulative withholding</translation>
    </message>
    <message>
        <source>工资每月的减除费用标准</source>
        <translation>the monthly threshold of wages</translation>
    </message>
    <message>
        <source>承包经营的月份数</source>
        <translation>months of operation of a contract</translation>
    </message>
    <message>
        <source>由税额X倒推收入</source>
        <translation>work the income back from the tax X</translation>
    </message>
    <message>
        <source>由税后金额X倒推收入</source>
        <translation>work the income back from the after-tax amount X</translation>
    </message>
    <message>
        <source>以逗号或制表符分隔的金额表（-表示标准输入）；各行结果以CSV写到标准输出</source>
        <translation>a CSV or tab-separated table of amounts (- for standard input); its rows out as CSV on standard output</translation>
    </message>
    <message>
        <source>当月工资：一个金额用于每个月，或以逗号分隔的十二个金额（工资为空：当月未任职；0：无薪）</source>
        <translation>the month&apos;s wage: one amount for every month, or twelve separated by commas (an empty wage: not employed that month; 0: without pay)</translation>
    </message>
    <message>
        <source>一个金额用于每个月，或以逗号分隔的十二个金额</source>
        <translation>one amount for every month, or twelve separated by commas</translation>
    </message>
    <message>
        <source>五险一金，写法同--wage</source>
        <translation>social insurance and housing fund, given as --wage</translation>
    </message>
    <message>
        <source>专项附加扣除，写法同--wage</source>
        <translation>special additional deductions, given as --wage</translation>
    </message>
    <message>
        <source>非居民个人不享受专项附加扣除</source>
        <translation>a non-resident takes no special additional deduction</translation>
    </message>
    <message>
        <source>其他扣除（如个人养老金缴费），写法同--wage</source>
        <translation>other deductions, such as personal pension contributions, given as --wage</translation>
    </message>
    <message>
        <source>非居民个人不享受其他扣除</source>
        <translation>a non-resident takes no other deduction</translation>
    </message>
    <message>
        <source>外籍人员和境外工作人员的%1元减除费用</source>
        <translation>the %1 deduction of foreigners and residents working abroad</translation>
    </message>
    <message>
        <source>外籍个人免税住房补贴，写法同--wage；三项补贴中有任何一项，该年即以补贴代替专项附加扣除</source>
        <translation>a foreigner&apos;s tax-free housing allowance, given as --wage; any of the three allowances takes them instead of the special additional deductions for the year</translation>
    </message>
    <message>
        <source>外籍个人免税语言训练费，写法同--wage</source>
        <translation>a foreigner&apos;s tax-free language training allowance, given as --wage</translation>
    </message>
    <message>
        <source>外籍个人免税子女教育费，写法同--wage</source>
        <translation>a foreigner&apos;s tax-free children&apos;s education allowance, given as --wage</translation>
    </message>
    <message>
        <source>本年首次取得工资：减除费用自1月起计算</source>
        <translation>the year&apos;s first wages: the deduction counts from January</translation>
    </message>
    <message>
        <source>上年在同一单位全年任职且收入不超过%1元：自1月起减除%1元</source>
        <translation>a full year at the same employer last year with at most %1 yuan: %1 deducted from January</translation>
    </message>
    <message>
        <source>在别处开始的年度：下列带入的累计数截至的月份（1至11）；此时每月一个金额只填其后的月份</source>
        <translation>a year begun elsewhere: the month, 1 to 11, that the carried totals below run to; one amount for every month then fills the months after it</translation>
    </message>
    <message>
        <source>非居民个人各月单独计税</source>
        <translation>a non-resident&apos;s months stand alone</translation>
    </message>
    <message>
        <source>截至--carried-through的累计收入</source>
        <translation>the cumulative income up to --carried-through</translation>
    </message>
    <message>
        <source>截至该月的累计减除费用</source>
        <translation>the cumulative standard deduction up to it</translation>
    </message>
    <message>
        <source>截至该月的累计五险一金</source>
        <translation>the cumulative social insurance and housing fund up to it</translation>
    </message>
    <message>
        <source>截至该月的累计专项附加扣除</source>
        <translation>the cumulative special additional deductions up to it</translation>
    </message>
    <message>
        <source>截至该月的累计其他扣除</source>
        <translation>the cumulative other deductions up to it</translation>
    </message>
    <message>
        <source>截至该月已预扣的税额</source>
        <translation>the tax withheld up to it</translation>
    </message>
    <message>
        <source>截至该月的外籍个人免税补贴</source>
        <translation>a foreigner&apos;s tax-free allowances up to it</translation>
    </message>
    <message>
        <source>全年工资（年度表的合计）</source>
        <translation>the year&apos;s wages (the year table&apos;s sum)</translation>
    </message>
    <message>
        <source>全年五险一金</source>
        <translation>the year&apos;s social insurance and housing fund</translation>
    </message>
    <message>
        <source>全年专项附加扣除（不含大病医疗）</source>
        <translation>the year&apos;s special additional deductions, without serious illness</translation>
    </message>
    <message>
        <source>全年其他扣除</source>
        <translation>the year&apos;s other deductions</translation>
    </message>
    <message>
        <source>个人养老金缴费，以当年限额为限</source>
        <translation>personal pension contributions, up to the year&apos;s limit</translation>
    </message>
    <message>
        <source>支付的大病医疗费用（超过%1的部分，最多%2）</source>
        <translation>serious-illness costs paid (beyond %1, up to %2)</translation>
    </message>
    <message>
        <source>捐赠，最多为应纳税所得额的%1</source>
        <translation>donations, up to %1 of the taxable income</translation>
    </message>
    <message>
        <source>劳务报酬，每笔一个金额；每笔的预扣税额计入--withheld</source>
        <translation>labour remuneration, one amount a payment; each payment&apos;s advance withholding is added to --withheld</translation>
    </message>
    <message>
        <source>稿酬所得，写法同--labour</source>
        <translation>author&apos;s remuneration, given as --labour</translation>
    </message>
    <message>
        <source>特许权使用费，写法同--labour</source>
        <translation>royalties, given as --labour</translation>
    </message>
    <message>
        <source>工资和年终奖已预扣的税额</source>
        <translation>tax withheld on the wages and the bonus</translation>
    </message>
    <message>
        <source>外籍个人全年的免税补贴（含在--wage-total内），代替专项附加扣除</source>
        <translation>a foreigner&apos;s tax-free allowances of the year, inside --wage-total, taken instead of the special additional deductions</translation>
    </message>
    <message>
        <source>非居民个人：工资按月计税，以每月收入减除%1元；劳务等所得以收入额（80%，不减800）全额计税；均适用按月换算的税率表；数月奖金按%2个月分摊；不办理汇算（settle拒绝）</source>
        <translation>a non-resident individual: wages month by month, the month&apos;s income less %1 alone; a payment&apos;s income amount (80%, no 800) taxed whole; both on the monthly table; the bonus spread over %2 months; no settlement (settle refuses it)</translation>
    </message>
    <message>
        <source>全年一次性奖金</source>
        <translation>the annual one-off bonus</translation>
    </message>
    <message>
        <source>发放年终奖的月份，1至12</source>
        <translation>the month the bonus is paid in, 1 to 12</translation>
    </message>
    <message>
        <source>年终奖单独计税（法律允许时的默认方式，至%1年）或并入综合所得计税（%2年起）</source>
        <translation>the bonus taxed on its own (the default while the law allows it, to %1) or with the year&apos;s income (from %2 on)</translation>
    </message>
    <message>
        <source>非居民个人的数月奖金单独计税</source>
        <translation>a non-resident&apos;s bonus of several months is taxed on its own</translation>
    </message>
    <message>
        <source>全年工资窗口保存的年度（其CSV文件）：年度、各项选择（含居民身份和补贴）、各月与年终奖，settle时还有汇算的各项和各笔收入，代替YEAR和上述选项</source>
        <translation>a year saved by the tax year window (its CSV file): the year, its choices (the residence and the allowances among them), its months and bonus and, for settle, the settlement&apos;s fields and payments, instead of YEAR and the options above</translation>
    </message>
    <message>
        <source>按其法律计算该表的年度，%1年至今年</source>
        <translation>the year whose law the table is calculated under, %1 to this year</translation>
    </message>
    <message>
        <source>按其法律计算该表的年度</source>
        <translation>the year whose law the table is calculated under</translation>
    </message>
    <message>
        <source>表的种类：逐月工资（register），劳务报酬、稿酬或特许权使用费的各笔收入，或单独计税的年终奖</source>
        <translation>the table: wages month by month (register), payments of labour remuneration, author&apos;s remuneration or royalties, or annual bonuses taxed on their own</translation>
    </message>
    <message>
        <source>输出一行JSON对象，代替表格</source>
        <translation>one JSON object on one line instead of the table</translation>
    </message>
    <message>
        <source>消息和帮助的语言（如en、zh_CN），代替环境所定的语言；JSON和CSV不变</source>
        <translation>the language of the messages and the help (such as en or zh_CN) instead of the environment&apos;s; the JSON and the CSV stay the same</translation>
    </message>
    <message>
        <source>用法：跟在命令或类型之后为其用法，否则为此概览</source>
        <translation>the usage: after a command or a type its own, else this overview</translation>
    </message>
    <message>
        <source>程序的版本</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>%1年%2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1不能与%2同时使用（%3）</source>
        <translation>%1 does not go with %2 (%3)</translation>
    </message>
    <message>
        <source>%1 %2适用，%3年不适用</source>
        <translation>%1 applies %2, not in %3</translation>
    </message>
    <message>
        <source>注意：%2行中有%1行被拒绝，各在%3列中有其消息</source>
        <translation>note: %1 of %2 rows refused, each with its message in the column %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1年至%2年</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>第一行为各列的表头：%1（或%2和%3）、%4（1-12、%6、2024-03；工资表的），然后工资表（register）为%5……（除第一项外均可省略）</source>
        <translation>The first row heads the columns: %1 (or %2 and %3), %4 (1-12, %6, 2024-03; the register&apos;s), then for register %5... (all but the first optional)</translation>
    </message>
    <message>
        <source>一月</source>
        <translation>January</translation>
    </message>
    <message>
        <source>二月</source>
        <translation>February</translation>
    </message>
    <message>
        <source>三月</source>
        <translation>March</translation>
    </message>
    <message>
        <source>四月</source>
        <translation>April</translation>
    </message>
    <message>
        <source>五月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>六月</source>
        <translation>June</translation>
    </message>
    <message>
        <source>七月</source>
        <translation>July</translation>
    </message>
    <message>
        <source>八月</source>
        <translation>August</translation>
    </message>
    <message>
        <source>九月</source>
        <translation>September</translation>
    </message>
    <message>
        <source>十月</source>
        <translation>October</translation>
    </message>
    <message>
        <source>十一月</source>
        <translation>November</translation>
    </message>
    <message>
        <source>十二月</source>
        <translation>December</translation>
    </message>
    <message>
        <source>无法写出输出</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>标准输入</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>无法读取%1：%2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>无法将%1存入临时文件</source>
        <translation>cannot keep %1 in a temporary file</translation>
    </message>
    <message>
        <source>本系统无法解码%1</source>
        <translation>this system cannot decode %1</translation>
    </message>
    <message>
        <source>%1个单元格</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <source>%1第%2行：%3（批量表的一行最多%4文本、%5）</source>
        <translation>%1, line %2: %3 (a row of a batch holds at most %4 of text and %5)</translation>
    </message>
    <message>
        <source>该行超过%1</source>
        <translation>the row has more than %1</translation>
    </message>
    <message>
        <source>该行长于%1</source>
        <translation>the row is longer than %1</translation>
    </message>
    <message>
        <source>%1在读取时被改动</source>
        <translation>%1 changed while it was read</translation>
    </message>
    <message>
        <source>引号在%1 KiB文本内未闭合</source>
        <translation>a quote is not closed within %1 KiB of text</translation>
    </message>
    <message>
        <source>引号始终未闭合</source>
        <translation>a quote is never closed</translation>
    </message>
    <message>
        <source>警告：%1第%2行：%3；该引号及其后的引号均按字符读取</source>
        <translation>warning: %1, line %2: %3; it and the quotes after it were read as characters</translation>
    </message>
    <message>
        <source>无法打开%1：%2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <source>%1不是UTF-8、UTF-16或GB18030编码的文本</source>
        <translation>%1 is not text in UTF-8, UTF-16 or GB18030</translation>
    </message>
    <message>
        <source>%1不是普通文件</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1大于%2</source>
        <translation>%1 is larger than %2</translation>
    </message>
    <message>
        <source>无法读取%1</source>
        <translation>cannot read %1</translation>
    </message>
    <message>
        <source>用户命令</source>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>个人所得税的命令行计算</source>
        <translation>Chinese individual income tax from the command line</translation>
    </message>
    <message>
        <source>概要</source>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>所得类型</source>
        <translation>TYPES</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>退出状态</source>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>环境</source>
        <translation>ENVIRONMENT</translation>
    </message>
    <message>
        <source>三者中第一个已设置且非空的决定消息和帮助的语言，LANGUAGE的第一项在其前（C区域设置除外）；英语以外的语言均为中文。--language优先于环境。JSON和CSV在各语言中相同。</source>
        <translation>The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty chooses the language of the messages and the help, the first entry of LANGUAGE before it (unless the locale is C); any language but English gives Chinese. --language comes before the environment. The JSON and the CSV are the same in every language.</translation>
    </message>
    <message>
        <source>以YYYY-MM-DD写的一天，代替时钟的今天</source>
        <translation>a day written YYYY-MM-DD, taken for today in place of the clock&apos;s</translation>
    </message>
    <message>
        <source>参见</source>
        <translation>SEE ALSO</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>EXAMPLES</translation>
    </message>
</context>
</TS>
