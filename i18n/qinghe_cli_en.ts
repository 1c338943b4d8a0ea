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
        <translation>RESIDENCE</translation>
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
</context>
<context>
    <name>CliManual</name>
    <message>
        <source>用户命令</source>
        <translation>User Commands</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>命令行上的个人所得税计算</source>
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
        <source>qinghe-cli按计算器各面板的算法计算一种所得的税款，数字和消息与面板一字不差：可以由命令行上的金额算一笔，也可以由CSV文件算一整张表。</source>
        <translation>qinghe-cli calculates the tax of one income type as the calculator&apos;s panels do, with their figures and messages to the character: one case from the amounts on the command line, or a whole table of cases from a CSV file.</translation>
    </message>
    <message>
        <source>金额的读写一律以英文句点作小数点，与区域设置无关。金额前后的空白去掉；指数形式（&quot;1e5&quot;）也能读。可省略的金额不写时按0.00计。以减号开头的金额按金额读，不当作选项（&quot;-5&quot;）；以减号开头而又不是数字的金额，前面要加“--”。</source>
        <translation>Amounts are read and written with a full stop as decimal separator, whatever the locale. Blanks around an amount are dropped; an exponent (&quot;1e5&quot;) is read. An optional amount may be left out, and then counts as 0.00. An amount that begins with a minus sign is read as an amount, not an option (&quot;-5&quot;); put &quot;--&quot; before amounts that begin with a minus sign and are not numbers.</translation>
    </message>
    <message>
        <source>所得类型</source>
        <translation>TYPES</translation>
    </message>
    <message>
        <source>每种所得可用其命令行名称，或计算器所得类型列表中的中文名称指定。金额按下列顺序给出；结果连同其名称打印，在JSON中则以括号内的名称为键（即面板上显示该项的控件名）。</source>
        <translation>Each type is named by its command-line name or by its Chinese name in the calculator&apos;s income-type list. The amounts are given in the order below; the results are printed with their captions, and in JSON keyed by the names in parentheses (the names of the panel&apos;s controls that show them).</translation>
    </message>
    <message>
        <source>%1（%2，可省略，省略时为0.00）</source>
        <translation>%1 (%2, optional: 0.00 when left out)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>金额：%1。</source>
        <translation>Amounts: %1.</translation>
    </message>
    <message>
        <source>结果：%1。</source>
        <translation>Results: %1.</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>wage和wage-bonus每月的减除费用标准；不给出时为3500。</source>
        <translation>The monthly threshold of wage and wage-bonus; 3500 when not given.</translation>
    </message>
    <message>
        <source>contract（承包、承租经营）的经营月份数，1至12；不给出时为12。</source>
        <translation>The months of operation of a contract, 1 to 12; 12 when not given.</translation>
    </message>
    <message>
        <source>由税额X倒推收入（仅限wage），再像面板一样，按求得的收入打印正向计算的结果。所给的金额是收入之后的各项（wage为可省略的五险一金）。</source>
        <translation>Works the income back from the tax X (wage only), then prints the forward results for the income found, as the panel does. The amounts given are the ones after the income (for wage, the optional social insurance).</translation>
    </message>
    <message>
        <source>同上，由税后金额倒推（wage、bonus、labour）。</source>
        <translation>The same from the amount left after tax (wage, bonus, labour).</translation>
    </message>
    <message>
        <source>不打印表格，而在一行上打印一个JSON对象：&quot;type&quot;（命令行名称）、&quot;inputs&quot;（读回的各金额文本，以金额字段名为键，如&quot;EditIncome&quot;；倒推时为求得的收入）、&quot;results&quot;（以上面的结果名称为键，每项与面板显示的文本完全相同）和&quot;message&quot;（面板上的红字：提示或年终奖盲区警告，没有时为&quot;&quot;）。</source>
        <translation>Prints one JSON object on one line instead of the table: &quot;type&quot; (the command-line name), &quot;inputs&quot; (the amount texts as read back, keyed by the amount fields&apos; names, e.g. &quot;EditIncome&quot;; after a reverse calculation the income found), &quot;results&quot; (keyed by the result names above, each exactly the text the panel shows) and &quot;message&quot; (the panel&apos;s red text: a notice or the bonus blind-zone warning, or &quot;&quot;).</translation>
    </message>
    <message>
        <source>从FILE（为 - 时从标准输入）读入一张金额表，读法与计算器的批量窗口打开文件相同：以逗号、分号或制表符分隔（由第一行决定），编码为带或不带字节顺序标记的UTF-8、带字节顺序标记的UTF-16或GB18030。表头行跳过，末尾的合计行（&quot;%1&quot;）和空行不计。每行按上面的顺序写该类型的各金额。某行在该类型所读的金额之后还有单元格（如未加引号的&quot;12,000&quot;中的&quot;000&quot;），该行被拒绝，消息中引出这个单元格，单元格写在提示列之后。连续的换行按换行符计行数（CR LF、LF CR和CR CR LF各算一个）；始终没有闭合的引号按普通字符读，并在标准错误上警告，指出所在行，其后各行仍照常为行；引号内的单元格超过256 KiB仍未闭合的，自超出时起也这样处理，其后的引号也都如此。一行最多16 MiB文本（一行，或引号内的单元格连起来的几行）、16384个单元格；有一行超出任一限度的表被拒绝，指出该行的第一行，且不写出任何内容。本程序或批量窗口写出的表（表头、结果列和提示列）读回后仍是同一张表。</source>
        <translation>Reads a table of amounts from FILE (or standard input for -) as the calculator&apos;s batch window opens one: comma, semicolon or tab separated (decided by the first line), in UTF-8 with or without byte-order mark, UTF-16 with byte-order mark, or GB18030. A header row of captions is skipped, and a totals row (&quot;%1&quot;) and blank lines at the end are left out. Each row holds the type&apos;s amounts in the order above. A row with a cell after the amounts its type reads (the &quot;000&quot; of an unquoted &quot;12,000&quot;) is refused with a message that quotes the cell, and the cell is written after the message column. A run of line breaks counts its line feeds (CR LF, LF CR and CR CR LF are each one); a quote that is never closed is read as a character, with a warning naming its line on standard error, and the lines after it stay rows; so is a quote whose quoted cell runs on for more than 256 KiB without being closed, as soon as it does, and every quote after it. A row may hold at most 16 MiB of text (a line, or the lines a quoted cell joins) and 16384 cells; a table with a row beyond either is refused with the row&apos;s first line, before anything is written. A table this program or the batch window wrote (captions, results and message columns) reads back as the same table.</translation>
    </message>
    <message>
        <source>向标准输出写出批量窗口所保存的表：带字节顺序标记的UTF-8，逗号分隔，行尾为CR LF；先是表头，然后每行依次为读入的金额、结果和提示列（&quot;%2&quot;），最后是合计行（&quot;%1&quot;），含税额列和税后列的合计。写出的文本若会被电子表格当作公式（以=、+、-、@、制表符或回车开头，又不是-5这样的普通数字），前面加一个撇号，打开文件时就不会执行它。金额被拒绝的行连同面板的消息写出，不影响退出状态。各行边读边算边写，表再长内存也不增加：这里没有行数限制，而批量窗口一次最多容纳1,000,000行。写出任何一行之前先把全部输入读一遍，以便在没有字节顺序标记时区分UTF-8和GB18030，并检查全部内容都是该编码的文本、没有一行超出上述限度：被拒绝的输入不向标准输出写任何内容。标准输入不是文件时，为此先存入一个临时文件。</source>
        <translation>Writes the batch window&apos;s table to standard output as it saves it: UTF-8 with byte-order mark, comma separated, lines ended by CR LF; the captions, then for each row the amounts as read, the results and the message column (&quot;%2&quot;), and last the totals row (&quot;%1&quot;) with the sums of the tax and after-tax columns. A written text that a spreadsheet would take for a formula (beginning with =, +, -, @, a tab or a carriage return, and not a plain number such as -5) gets a leading apostrophe, so that opening the file never runs it. A row whose amount is refused is written with the panel&apos;s message and leaves the exit status alone. Rows are calculated and written as they are read, so memory stays the same however long the table: there is no row limit here, while the batch window holds at most 1,000,000 rows at a time. The whole input is read once before any row is written, to tell UTF-8 from GB18030 when there is no byte-order mark, and to check that all of it is text in its encoding and no row is beyond the limits above: a refused input writes nothing to standard output. Standard input that is not a file is kept in a temporary file for that.</translation>
    </message>
    <message>
        <source>打印用法后退出：跟在命令或所得类型之后（qinghe-cli year --help、qinghe-cli wage --help）时打印该命令的用法和选项，否则打印全部的概览。</source>
        <translation>Prints the usage and exits: after a command or a type (qinghe-cli year --help, qinghe-cli wage --help) that command&apos;s usage and options, otherwise an overview of them all.</translation>
    </message>
    <message>
        <source>打印版本后退出。</source>
        <translation>Prints the version and exits.</translation>
    </message>
    <message>
        <source>各命令均可用：消息和帮助的语言（en、zh_CN），代替环境给出的语言（见“环境”一节）。JSON和CSV不变。</source>
        <translation>Taken by every command: the language of the messages and the help (en, zh_CN), in place of the one the environment gives (see ENVIRONMENT). The JSON and the CSV stay the same.</translation>
    </message>
    <message>
        <source>全年工资</source>
        <translation>YEAR</translation>
    </message>
    <message>
        <source>qinghe-cli year与计算器的全年工资窗口一样，逐月按当月施行的法律计算同一单位一年的工资：2006年至今年。2019年以前每月单独计税（工资减五险一金，再减当期的减除费用：2006年起1600，2008年3月起2000，2011年9月起3500，2018年10月起5000；加--foreign时至2018年9月为4800）；2019年起按年度税率表全年累计预扣，税额不为负数。</source>
        <translation>qinghe-cli year calculates a year&apos;s wages at one employer month by month, under the law in force in each month, as the calculator&apos;s year window does: 2006 to the current year. Before 2019 each month is taxed on its own (wage less social insurance less the deduction of its period: 1600 from 2006, 2000 from March 2008, 3500 from September 2011, 5000 from October 2018; 4800 until September 2018 with --foreign); from 2019 the tax is withheld cumulatively over the year on the annual table, and never negative.</translation>
    </message>
    <message>
        <source>全年工资、年度汇算和各笔收入都像税务机关一样以分计钱：金额最多两位小数（有第三位小数的被拒绝，10^15元及以上的金额也被拒绝），每笔税额四舍五入到分，2019年起每月减去以前各月所显示的已预扣税额，每个合计都是所显示数字之和。</source>
        <translation>The year, the settlement and the payments count money in whole cents, as the tax bureau does: an amount has at most two decimals (a third one is refused, as is an amount of 10^15 yuan or more), each tax is rounded half up to the cent, a month from 2019 subtracts what the months before withheld as shown, and every total is the sum of the figures shown.</translation>
    </message>
    <message>
        <source>当月的%1：一个金额用于每个月，或用逗号分隔的十二个金额。空项为未任职的月份（不减除费用）；0为任职而未发工资的月份。</source>
        <translation>The month&apos;s wage (%1): one amount for every month, or twelve separated by commas. An empty item is a month without employment (no deduction); 0 is a month employed without pay.</translation>
    </message>
    <message>
        <source>%1、%2（2019年起）和%3（2019年起，如个人养老金缴费），写法同--wage；空项按0计。</source>
        <translation>Social insurance and housing fund (%1), special additional deductions (%2, 2019 on) and other deductions (%3, 2019 on, such as personal pension contributions), given as --wage; empty counts as 0.</translation>
    </message>
    <message>
        <source>全年一次性奖金。</source>
        <translation>The annual one-off bonus.</translation>
    </message>
    <message>
        <source>发放年终奖的月份（1至12）；不给出时为12（十二月），与全年工资窗口相同。</source>
        <translation>The month (1 to 12) the bonus is paid in; 12 (December) when not given, as in the year window.</translation>
    </message>
    <message>
        <source>年终奖单独计税（法律允许时为默认：2019年以前及2019年至2027年），或并入全年收入计税（2019年起；2028年起只能如此）。</source>
        <translation>The bonus taxed on its own (the default while the law allows it: before 2019 and 2019 to 2027) or with the year&apos;s income (2019 on; the only way from 2028).</translation>
    </message>
    <message>
        <source>外籍人员和在境外工作的中国居民的4800元减除费用（2019年以前）。</source>
        <translation>The 4800 deduction of foreigners and residents working abroad (before 2019).</translation>
    </message>
    <message>
        <source>非居民个人的年度（2019年起；见residence）：每月按月度税率表（年度税率表除以12）单独计税，应纳税所得额为工资减5000，别无其他扣除（不扣五险一金、专项附加扣除和其他扣除，但五险一金仍从税后工资中扣除；%1）；年终奖视为一次取得的数月奖金，单独计税，不减除任何费用：以其六分之一确定适用的税率，税额为[(奖金÷6)×税率−速算扣除数]×6（%2）。--special、--other、--first-job、--low-income-last-year、--carried-through和--bonus-method不能与之同用。非居民个人的年度不汇算。</source>
        <translation>A non-resident individual&apos;s year (2019 on; see residence): each month on its own on the monthly table (the annual table ÷ 12), its taxable income the wage less 5000 and nothing else (no social insurance, special additional or other deduction, though the insurance still comes off the after-tax pay; %1); the bonus is a bonus of several months paid at once, taxed on its own with nothing deducted: its sixth picks the row, and the tax is [(bonus ÷ 6) × rate − quick deduction] × 6 (%2). --special, --other, --first-job, --low-income-last-year, --carried-through and --bonus-method do not go with it. A non-resident&apos;s year is not settled.</translation>
    </message>
    <message>
        <source>外籍个人的免税补贴（%1、%2、%3），写法同--wage，每月的补贴作为%4从当月工资中减除；合计不超过当月工资。给出其中任何一项，即全年享受补贴而不享受专项附加扣除：2019年至2027年居民个人二者只能选其一（%5，由%6和%7延长），所以任何一个月有专项附加扣除都被拒绝。2019年以前同样免税（%8），2028年起不再免税。</source>
        <translation>A foreigner&apos;s tax-free allowances (%1, %2, %3), given as --wage, each month&apos;s taken off its wage as tax-free income (%4); together no more than the month&apos;s wage. Any of them takes the allowances for the whole year instead of the special additional deductions: from 2019 to 2027 a resident chooses one or the other (%5, extended by %6 and %7), so a special additional deduction in any month is refused. Tax-free before 2019 too (%8), not from 2028.</translation>
    </message>
    <message>
        <source>本年首次取得工资：2020年7月起减除费用自1月起计算。</source>
        <translation>The year&apos;s first wages: from July 2020 the deduction counts from January.</translation>
    </message>
    <message>
        <source>上一年全年在同一单位任职且收入不超过60000元：自1月起减除60000元（2021年起）。</source>
        <translation>A full year at the same employer last year with at most 60000 yuan: 60000 deducted from January (2021 on).</translation>
    </message>
    <message>
        <source>在别处开始的年度（2019年起）：下列累计数截至的月份，1至11（%1，即扣缴客户端月末显示的数）。截至该月的各月不在本单位任职；一个金额用于每个月时，只填该月之后的各月。累计数要与以前各月可能有的数核对，每项拒绝都说明原因（退出状态1）：1月不能有累计数；有累计收入须有累计减除费用；减除费用须为整月数的5000，不多于以前各月应有的，在--low-income-last-year下为60000；没有收入就不能有已预扣税额；没有补贴就不能有免税收入。</source>
        <translation>A year begun elsewhere (2019 on): the month, 1 to 11, that the totals below run to (%1, as the withholding client shows them at the month&apos;s end). The months up to it are not employed here; one amount for every month fills only the months after it. The totals are held against what the months before can hold, each refusal with its reason (exit status 1): none in January; carried income needs its carried deduction; the deduction a whole number of months&apos; 5000, no more than the months before had, or 60000 under --low-income-last-year; no tax withheld without income; no exempt income without the allowances.</translation>
    </message>
    <message>
        <source>截至--carried-through的累计数：%1、%2、%3、%4、%5、%6和外籍个人的%7（空项为0）。</source>
        <translation>The totals up to --carried-through: %1, %2, %3, %4, %5, %6 and a foreigner&apos;s %7 (empty: 0).</translation>
    </message>
    <message>
        <source>加--json时输出一个对象：&quot;year&quot;；&quot;residence&quot;（&quot;resident&quot;或&quot;non-resident&quot;）；&quot;cumulative&quot;（2019年起居民个人的年度为true）；&quot;tax_free_allowances&quot;（享受补贴时为true）；&quot;carried&quot;，为null或含&quot;through&quot;和七项累计数；&quot;months&quot;，十二个对象，各含&quot;month&quot;、&quot;employed&quot;、&quot;carried&quot;（计入结转的累计数）、&quot;taxable_income&quot;、&quot;rate&quot;、&quot;quick_deduction&quot;、&quot;withheld&quot;、&quot;after_tax&quot;、&quot;exempt_income&quot;（当月的免税补贴）和&quot;bonus&quot;（本月并入收入计税的年终奖；未任职月份的文本为空）；&quot;bonus&quot;，没有年终奖时为null，否则含&quot;method&quot;（&quot;separate&quot;或&quot;combined&quot;）、&quot;month&quot;、&quot;in_month&quot;（其税额计入当月预扣时为true）、&quot;amount&quot;、&quot;taxable_income&quot;、&quot;rate&quot;和&quot;quick_deduction&quot;（单独计税时；并入收入时为空）、&quot;tax&quot;（单独计税时为其税额；并入收入时为它使当月预扣增加的税额）、&quot;after_tax&quot;，2019年起还有&quot;tax_separate&quot;、&quot;tax_combined&quot;、&quot;year_tax_separate&quot;和&quot;year_tax_combined&quot;（每种方法下全年的税款总额；法律没有该方法时为null）以及&quot;better&quot;（&quot;separate&quot;、&quot;combined&quot;，两者相同时为&quot;equal&quot;），和&quot;blind_zone&quot;（单独计税的年终奖落在盲区时的盲区文本）；&quot;total_income&quot;（工资、结转的累计数和年终奖）、&quot;total_withheld&quot;（各月预扣和结转的累计数）、&quot;total_after_tax&quot;、&quot;total_tax&quot;（全年税款总额）、&quot;total_allowances&quot;（全年的免税补贴）、&quot;notices&quot;（本年度视为已结束的政策）和&quot;message&quot;。每个数字都是窗口所显示的文本。</source>
        <translation>With --json one object: &quot;year&quot;; &quot;residence&quot; (&quot;resident&quot; or &quot;non-resident&quot;); &quot;cumulative&quot; (true for a resident&apos;s year from 2019); &quot;tax_free_allowances&quot; (true with the allowances); &quot;carried&quot;, null or &quot;through&quot; and the seven totals; &quot;months&quot;, twelve objects with &quot;month&quot;, &quot;employed&quot;, &quot;carried&quot; (in the totals carried), &quot;taxable_income&quot;, &quot;rate&quot;, &quot;quick_deduction&quot;, &quot;withheld&quot;, &quot;after_tax&quot;, &quot;exempt_income&quot; (the month&apos;s tax-free allowances) and &quot;bonus&quot; (a bonus taxed with the income in this month; an empty month&apos;s texts empty); &quot;bonus&quot;, null without one, or &quot;method&quot; (&quot;separate&quot; or &quot;combined&quot;), &quot;month&quot;, &quot;in_month&quot; (true when its tax is in its month&apos;s withholding), &quot;amount&quot;, &quot;taxable_income&quot;, &quot;rate&quot; and &quot;quick_deduction&quot; (taxed on its own; empty with the income), &quot;tax&quot; (on its own its tax; with the income what it adds to its month&apos;s withholding), &quot;after_tax&quot;, from 2019 &quot;tax_separate&quot;, &quot;tax_combined&quot;, &quot;year_tax_separate&quot; and &quot;year_tax_combined&quot; (the year&apos;s whole tax by each method; null where the law has no such method) and &quot;better&quot; (&quot;separate&quot;, &quot;combined&quot;, or &quot;equal&quot; when both cost the same), and &quot;blind_zone&quot; (the blind-zone text when the bonus taxed on its own lies in one); &quot;total_income&quot; (the wages, the totals carried and the bonus), &quot;total_withheld&quot; (the months&apos; withholding and the totals carried), &quot;total_after_tax&quot;, &quot;total_tax&quot; (the year&apos;s whole tax), &quot;total_allowances&quot; (the year&apos;s tax-free allowances), &quot;notices&quot; (the policies the year takes as ended) and &quot;message&quot;. Every figure is a text as the window shows it.</translation>
    </message>
    <message>
        <source>不是金额的文本或负数被拒绝：每项在标准错误上写成&quot;%1&quot;加面板的消息，退出状态为1。</source>
        <translation>A text that is not an amount, or a negative one, is refused: each one on standard error as &quot;%1&quot; and the panel&apos;s message, and the exit status is 1.</translation>
    </message>
    <message>
        <source>年度汇算</source>
        <translation>SETTLEMENT</translation>
    </message>
    <message>
        <source>qinghe-cli settle与计算器的年度汇算一样，计算%1，2019年至今年。%2为工资，加劳务报酬×80%、稿酬×80%×70%和特许权使用费×80%，全年合计。从中减去60000、五险一金、专项附加扣除、大病医疗支出（一年内超过15000的部分，最多80000）、其他扣除连同个人养老金缴费（每年最多12000，2022年起）和捐赠（最多为捐赠前应纳税所得额的30%）。按年度税率表算出的税额，加上单独计税的年终奖的税额，减去全部已缴税款，即为差额：正数为%3，负数为%4。</source>
        <translation>qinghe-cli settle calculates the annual settlement of comprehensive income (%1), 2019 to the current year, as the calculator&apos;s settlement does. The income (%2) is the wages plus labour remuneration × 80%, author&apos;s remuneration × 80% × 70% and royalties × 80%, summed over the year. From it are taken 60000, social insurance, the special additional deductions, serious-illness costs (those paid beyond 15000 in the year, up to 80000), the other deductions with personal pension contributions (up to 12000 a year, 2022 on), and donations (up to 30% of the taxable income before donations). The tax on the annual table, with a bonus taxed on its own added, less everything withheld, is the balance: positive to pay (%3), negative a refund (%4).</translation>
    </message>
    <message>
        <source>像全年工资窗口的年度汇算页一样，汇算该窗口保存的年度：年度表的工资、五险一金、各项扣除、年终奖和全部税款，以及汇算本身的各栏和各笔收入，都从文件读出（见year），代替YEAR和下列选项。年度表中有无法计算的月份的，不汇算：其拒绝写到标准错误，退出状态为1。</source>
        <translation>Settles a year the tax year window saved, as its settlement tab does: the year table&apos;s wages, insurance, deductions, bonus and whole tax, and the settlement&apos;s own fields and payments, all from the file (see year), in place of YEAR and the options below. A year whose table has a month it cannot calculate is not settled: its refusals go to standard error, and the exit status is 1.</translation>
    </message>
    <message>
        <source>全年的工资、五险一金、专项附加扣除（不含大病医疗）和其他扣除：即年度表的合计。settle未给出的金额都按0计。</source>
        <translation>The year&apos;s wages, social insurance and housing fund, special additional deductions (without serious illness) and other deductions: the totals of the year table. Every amount of settle left out counts as 0.</translation>
    </message>
    <message>
        <source>%1缴费（2022年起），以当年限额为限扣除。</source>
        <translation>Personal pension contributions (%1, 2022 on), deducted up to the year&apos;s limit.</translation>
    </message>
    <message>
        <source>本人当年负担的%1支出。</source>
        <translation>Serious-illness medical costs the person paid in the year (%1).</translation>
    </message>
    <message>
        <source>%1，最多扣除捐赠前应纳税所得额的30%。可全额扣除的捐赠不另行区分。</source>
        <translation>Public-welfare donations (%1), deducted up to 30% of the taxable income before donations. Donations deductible in full are not told apart.</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬和特许权使用费的各笔收入，每笔一个金额，以逗号分隔。每笔的预扣预缴税款（见下文）都会算出，计入已缴税款。</source>
        <translation>Payments of labour remuneration, author&apos;s remuneration and royalties, one amount a payment, separated by commas. Each payment&apos;s advance withholding (see PAYMENTS) is computed and added to what was withheld.</translation>
    </message>
    <message>
        <source>全年工资和年终奖已预扣的税款（年度表的全部税款）。</source>
        <translation>The tax withheld on the wages and the bonus in the year (the year table&apos;s whole tax).</translation>
    </message>
    <message>
        <source>全年一次性奖金：单独计税（其税额加到全年税额上；法律允许时为默认，至2027年）或并入工资。两种方法都允许时，两种差额都给出。</source>
        <translation>The annual one-off bonus: on its own (its own tax added to the year&apos;s; the default while the law allows it, to 2027) or with the wages. The balance is given both ways while both are allowed.</translation>
    </message>
    <message>
        <source>外籍个人全年的免税补贴（2019年至2027年，见year），包含在--wage-total中：作为免税收入从收入中减去，代替专项附加扣除，此时专项附加扣除须为0。</source>
        <translation>A foreigner&apos;s tax-free allowances of the year (2019 to 2027, see year), part of --wage-total: taken off the income as tax-free income, instead of the special additional deductions, which must then be 0.</translation>
    </message>
    <message>
        <source>被拒绝，退出状态为1：非居民个人的税款按月、按次全额代扣，不汇算（%1）。按非居民个人扣缴、而当年实为居民个人的，按居民个人汇算。</source>
        <translation>Refused, with the exit status 1: a non-resident individual&apos;s tax is withheld in full month by month and payment by payment, and is not settled (%1). A person withheld as a non-resident who proves a resident for the year settles as a resident.</translation>
    </message>
    <message>
        <source>输出先列出每笔收入的预扣税款，然后是综合所得（减除20%费用前的%1）、收入额、各项扣除、应纳税所得额、税率、速算扣除数、税额、单独计税的年终奖的税额、全部税款、已缴税款和差额，最后一行说明是否需要汇算：应补税额不超过400或综合所得收入不超过120000（或既不补也不退）时无需汇算；退税须经汇算申请。</source>
        <translation>The output lists each payment&apos;s withholding, then the comprehensive income (%1 before the 20% expense), the income, the deductions, the taxable income, rate, quick deduction, tax, a separate bonus&apos;s tax, the whole tax, the tax withheld and the balance, and a line that says whether a settlement is required: no settlement is required when the balance to pay is at most 400 or the comprehensive income is at most 120000 (or when nothing is to pay or refund); a refund is claimed by settling.</translation>
    </message>
    <message>
        <source>加--json时输出一个对象：&quot;year&quot;、&quot;payments&quot;（每笔含&quot;kind&quot;、&quot;amount&quot;、&quot;income_amount&quot;、&quot;rate&quot;、&quot;quick_deduction&quot;、&quot;tax&quot;、&quot;after_tax&quot;）、&quot;gross_income&quot;、&quot;income&quot;、&quot;deductions&quot;、&quot;taxable_income&quot;、&quot;rate&quot;、&quot;quick_deduction&quot;、&quot;tax&quot;（按年度税率表）、&quot;bonus_tax&quot;、&quot;total_tax&quot;、&quot;withheld&quot;、&quot;balance&quot;（带符号，如退税为&quot;-120.00&quot;）、&quot;exempt&quot;（无需汇算时为true）、&quot;verdict&quot;、&quot;exempt_income&quot;（所享受的免税补贴），以及&quot;bonus&quot;：没有年终奖时为null，否则含&quot;method&quot;、&quot;balance_separate&quot;、&quot;balance_combined&quot;和&quot;better&quot;（同year）。</source>
        <translation>With --json one object: &quot;year&quot;, &quot;payments&quot; (each with &quot;kind&quot;, &quot;amount&quot;, &quot;income_amount&quot;, &quot;rate&quot;, &quot;quick_deduction&quot;, &quot;tax&quot;, &quot;after_tax&quot;), &quot;gross_income&quot;, &quot;income&quot;, &quot;deductions&quot;, &quot;taxable_income&quot;, &quot;rate&quot;, &quot;quick_deduction&quot;, &quot;tax&quot; (on the annual table), &quot;bonus_tax&quot;, &quot;total_tax&quot;, &quot;withheld&quot;, &quot;balance&quot; (signed, e.g. &quot;-120.00&quot; for a refund), &quot;exempt&quot; (true when no settlement is required), &quot;verdict&quot;, &quot;exempt_income&quot; (the tax-free allowances taken), and &quot;bonus&quot;: null without one, or &quot;method&quot;, &quot;balance_separate&quot;, &quot;balance_combined&quot; and &quot;better&quot; (as for year).</translation>
    </message>
    <message>
        <source>被拒绝的文本在标准错误上写成&quot;%1&quot;或&quot;%2&quot;加面板的消息，退出状态为1。</source>
        <translation>A text refused is written on standard error as &quot;%1&quot; or &quot;%2&quot; and the panel&apos;s message, and the exit status is 1.</translation>
    </message>
    <message>
        <source>预扣预缴</source>
        <translation>PAYMENTS</translation>
    </message>
    <message>
        <source>labour-2019、author-2019、royalty-2019给出2019年起一笔收入的预扣预缴税款（%1）：收入不超过4000的，收入额为收入减800，否则为收入的80%，稿酬再按其70%计；劳务报酬的收入额不超过20000的预扣率为20%，超过20000至50000的为30%减2000，超过50000的为40%减7000；稿酬和特许权使用费为20%。</source>
        <translation>labour-2019, author-2019, royalty-2019 give one payment&apos;s advance withholding from 2019 (%1): the income amount is the payment less 800 up to 4000, otherwise 80% of it, and for author&apos;s remuneration then 70% of that; labour is taxed at 20% up to an income amount of 20000, 30% less 2000 up to 50000, 40% less 7000 above; author&apos;s remuneration and royalties at 20%.</translation>
    </message>
    <message>
        <source>非居民个人一笔收入全额代扣的税款：不论多少，收入额都为收入减除20%（不减800，那只用于居民个人的预扣预缴），稿酬再按其70%计，然后全额按月度税率表计税（年度税率表除以12：不超过3000的3%，超过3000至12000的10%减210，……；%1）。</source>
        <translation>The tax of a non-resident individual&apos;s payment, withheld in full: the income amount is the payment less 20% whatever its size (no 800, which is the residents&apos; advance withholding only), for author&apos;s remuneration then 70% of that, and it is taxed whole on the monthly table (the annual table ÷ 12: 3% up to 3000, 10% less 210 up to 12000, ...; %1).</translation>
    </message>
    <message>
        <source>加--json时的键为&quot;type&quot;、&quot;income_amount&quot;、&quot;rate&quot;、&quot;quick_deduction&quot;、&quot;tax&quot;、&quot;after_tax&quot;和&quot;residence&quot;（&quot;resident&quot;或&quot;non-resident&quot;）。</source>
        <translation>With --json the keys are &quot;type&quot;, &quot;income_amount&quot;, &quot;rate&quot;, &quot;quick_deduction&quot;, &quot;tax&quot;, &quot;after_tax&quot; and &quot;residence&quot; (&quot;resident&quot; or &quot;non-resident&quot;).</translation>
    </message>
    <message>
        <source>居住天数</source>
        <translation>RESIDENCE</translation>
    </message>
    <message>
        <source>qinghe-cli residence由每次行程的入境日和离境日（YYYY-MM-DD，每次行程一对，顺序不限），计算%1在纳税年度YEAR（公历年度，2019年起）内在中国境内居住的天数。只有全天24小时都在境内才算一天，所以入境日和离境日都不计入（%2）；跨年度的行程，每年的整天计入当年。满183天的，为当年的%3，否则为非居民个人（%4）。行程不得重叠（一次行程可以在上一次结束的当天开始）；日历上没有的日期、结束早于开始的行程和互相重叠的行程都被拒绝，退出状态为1。</source>
        <translation>qinghe-cli residence counts the days an individual without a domicile in China (%1) spent in China in the tax year YEAR (a calendar year, 2019 on), from each trip&apos;s day of entry and day of exit (YYYY-MM-DD, one pair a trip, in any order). A day counts only when all its 24 hours are spent in China, so neither the day of entry nor the day of exit counts (%2); a trip across the year&apos;s end counts each year&apos;s whole days in that year. With 183 days or more the person is a resident individual (%3) of the year, otherwise a non-resident (%4). Trips may not overlap (a trip may begin on the day the one before it ended); a date that is no day of the calendar, a trip ending before it begins and trips that overlap are refused with the exit status 1.</translation>
    </message>
    <message>
        <source>表格列出每次行程及其计入的天数，然后是天数、结论和以文字写出的规则。加--json时输出一个对象：&quot;year&quot;、&quot;trips&quot;（每项含&quot;entry&quot;、&quot;exit&quot;和&quot;days&quot;）、&quot;days&quot;、&quot;resident_days&quot;（183）、&quot;residence&quot;（&quot;resident&quot;或&quot;non-resident&quot;）、&quot;verdict&quot;和&quot;rule&quot;。</source>
        <translation>The table lists each trip with the days it counts, then the days, the verdict and the rule in words. With --json one object: &quot;year&quot;, &quot;trips&quot; (each with &quot;entry&quot;, &quot;exit&quot; and &quot;days&quot;), &quot;days&quot;, &quot;resident_days&quot; (183), &quot;residence&quot; (&quot;resident&quot; or &quot;non-resident&quot;), &quot;verdict&quot; and &quot;rule&quot;.</translation>
    </message>
    <message>
        <source>工资表</source>
        <translation>PAYROLL</translation>
    </message>
    <message>
        <source>qinghe-cli payroll计算工资表：按2006年至今年中某一年度的法律，逐月计算多名员工，或者计算各笔收入或年终奖的表。其数字与year对相同金额的计算相同（同样的累计预扣步骤，2019年以前同样每月单独计税），也与上面的各笔收入以及单独计税的年终奖相同。表格从FILE或标准输入（-）读取，编码、分隔符、引号和行的限度与批量计算的表相同（见“选项”一节），并读两遍：一遍检查表格、了解每名员工有哪些月份，一遍计算并写出。</source>
        <translation>qinghe-cli payroll calculates a payroll register: many employees, month by month, under the law of one year from 2006 to the current year, or a table of payments or bonuses. Its figures are those of year for the same amounts (the same step of cumulative withholding, the same month on its own before 2019), of the payments above, and of a bonus taxed on its own. The table is read from FILE or standard input (-) in the encodings, separators, quoting and row limits of a batch table (see OPTIONS), and read through twice: once to check it and to learn each employee&apos;s months, once to calculate and write it.</translation>
    </message>
    <message>
        <source>计算表格所依据的法律的年度：2019年起每名员工的各月累计预扣（%1）；此前每月按当期的减除费用和税率表单独计税（2006年起1600，2008年3月起2000，2011年9月起3500和七级税率表，2018年10月起5000和由年度税率表换算的月度税率表）。</source>
        <translation>The year whose law the table is calculated under: from 2019 each employee&apos;s months are withheld cumulatively (%1); before, each month is taxed on its own with its period&apos;s deduction and table (1600 from 2006, 2000 from March 2008, 3500 and the seven-row table from September 2011, 5000 and the table converted from the annual one from October 2018).</translation>
    </message>
    <message>
        <source>表格的种类：工资，每名员工每月一行（register，默认）；劳务报酬、稿酬或特许权使用费的各笔收入，每笔一行，与labour-2019等命令一样各自预扣（2019年以前按同样的费用和税率计算该笔收入本身的税款）；或全年一次性奖金，每名员工一行，各按其年度和月份的税率表单独计税（2019年以前先减去当月工资低于减除费用的差额，%1；同一员工的第二笔年终奖被拒绝，因为这一计税办法一年只能用一次）。法律规定年终奖只能并入收入计税的年度（2028年起），年终奖表被拒绝。</source>
        <translation>The table: wages, one row per employee and month (register, the default); payments of labour remuneration, author&apos;s remuneration or royalties, one row a payment, each withheld on its own as labour-2019 and the like do (before 2019 the payment&apos;s own tax by the same expenses and rates); or annual one-off bonuses, one row per employee, each taxed on its own by the table of its year and month (before 2019 after the shortfall of the month&apos;s wage below the deduction, %1; a second bonus of the same employee is refused, the method being allowed once a year). A bonus table is refused for the years the law taxes bonuses with the income only (2028 on).</translation>
    </message>
    <message>
        <source>第一行以中文表头说明各列；空白和括号中的单位（&quot;%1&quot;）不计，常见的其他表头也认（%2或%3即%4，%5即%6，%7即%8，等等）。</source>
        <translation>The first row names the columns, by their Chinese captions; blanks and a unit in brackets (&quot;%1&quot;) are ignored, and the usual other captions are taken (%2 or %3 for %4, %5 for %6, %7 for %8 and so on).</translation>
    </message>
    <message>
        <source>员工以%1区分，表中没有%1时以%2加%3区分；比较时不计前后空白，写回时保持原样。</source>
        <translation>The employee is the %1, or, in a table without one, the %2 with the %3; they are compared without surrounding blanks and written back as they came.</translation>
    </message>
    <message>
        <source>工资表读取%1（1至12、&quot;%2&quot;、&quot;2024-03&quot;、&quot;%3&quot;、&quot;202403&quot;；其他年度被拒绝）、%4（空：当月未任职，与表中缺少该月相同；0：任职而未发工资）、%5（%6），以及%7和%8（2019年起）。</source>
        <translation>The register reads %1 (1 to 12, &quot;%2&quot;, &quot;2024-03&quot;, &quot;%3&quot;, &quot;202403&quot;; another year is refused), %4 (empty: not employed that month, as a month missing from the table; 0: employed without pay), %5 (%6), %7 and %8 (2019 on).</translation>
    </message>
    <message>
        <source>还读取%1（%2或%3；2020年7月起减除费用自1月起计算，%4）和%5（%2或%3；2021年起自1月起减除60000，%6），员工只要有一行写%2即适用该规则（在没有该规则的年度或月份写%2的行，不按该规则计算，并加以说明）。</source>
        <translation>It reads %1 (%2 or %3; from July 2020 the deduction counts from January, %4) and %5 (%2 or %3; 60000 deducted from January from 2021, %6), an employee having a rule when any of their rows says %2 (a row saying %2 in a year or month without the rule is calculated without it and says so).</translation>
    </message>
    <message>
        <source>各种表都读取%1：非居民个人的一笔收入按其收入额计税，非居民个人的年终奖分摊到六个月；2019年以前非居民个人被拒绝。每名员工的各月就是该纳税年度本身的各月，与qinghe-cli year对相同金额的计算相同。各笔收入的表读取%2；年终奖表读取%3、%4（不给出时为12），2019年以前还读取%5和%6，表中必须有这两列。</source>
        <translation>Every kind reads %1: a non-resident&apos;s payment is taxed on its income amount, a non-resident&apos;s bonus spread over six months; before 2019 a non-resident is refused. Each employee&apos;s months are the tax year&apos;s own, as qinghe-cli year calculates them for the same amounts. Payments read %2; bonuses %3, %4 (12 when not given) and before 2019 %5 and %6, which the table must have.</translation>
    </message>
    <message>
        <source>表的种类或年度不读的列（%1、%2，2019年以前的%3）原样写回。五险一金分为各项各占一列（%4、%5……）而没有%6列的表被拒绝：工资表读的是它们的合计，否则就什么也不扣除了。</source>
        <translation>A column the table&apos;s kind or year does not read (%1, %2, %3 before 2019) is written back as it came. A table whose social insurance and housing fund come in columns of their own (%4, %5 ...) and not as %6 is refused: the register reads their sum, and would otherwise deduct nothing.</translation>
    </message>
    <message>
        <source>工资表各行顺序不限，各员工可以交错：每名员工的各行按月份先后处理。在员工的第一个月，%1、%2、%3、%4、%5、%6和%7各列可以给出截至上月的累计数，代替前面的各行：会计可以凭2月的累计数计算3月。这些累计数与全年工资结转的累计数一样，要与以前各月可能有的数核对：累计数写在后面的行上或1月的行上、有累计收入而没有累计减除费用、减除费用多于以前各月应有的或不是整月数（按60000规则时为60000），都使该行和该员工的各月被拒绝。</source>
        <translation>The rows of the register may come in any order, employees interleaved: each employee&apos;s rows are taken in month order. On an employee&apos;s first month, the columns %1, %2, %3, %4, %5, %6 and %7 may give the running totals up to the month before instead of earlier rows: a clerk calculates March from February&apos;s totals. They are held against what the months before can hold, as the carried totals of a year are: totals on a later row, or on a January row, carried income without its deduction, a deduction larger than the months before had or not whole months (under the 60000 rule it is 60000) refuse the row and the employee&apos;s months.</translation>
    </message>
    <message>
        <source>输出为带字节顺序标记的UTF-8，逗号分隔，行尾为CR LF，会被电子表格当作公式的文本与批量计算一样加以防护：先是输入的各列（本命令写出的表中的结果列和%1列不计，所以输出读回后仍是同一张表），然后是结果——工资表为%2（以前各月已预扣的）、%3和%4（2019年以前为当月本身的数字，表头相同）；各笔收入为%5；年终奖为%6——最后是%1，各行顺序与输入相同。</source>
        <translation>The output is UTF-8 with byte-order mark, comma separated, lines ended by CR LF, a text a spreadsheet would take for a formula guarded as in a batch: the input&apos;s columns (a result or %1 column of a table this command wrote left out, so that its output reads back as the same table), then the results — for the register %2 (withheld in the months before), %3 and %4 (before 2019 the month&apos;s own figures under the same captions); for payments %5; for bonuses %6 — and %1, row for row in the input&apos;s order.</translation>
    </message>
    <message>
        <source>空行仍为空行；员工一栏写%1、%2或%3的行原样写回，不计算。各行之后，每名员工一行%1，按表中首次出现的顺序，全表再一行：已计算各行的收入、扣除、税额和税后各列的合计，以及未计入的行数。标准错误上的说明给出被拒绝的行数。内存随员工人数增长，不随行数增长。</source>
        <translation>A blank row stays blank; a row naming %1, %2 or %3 as its employee is written back uncalculated. After the rows come one %1 row per employee, in the order the table first names them, and one for the table: the sums of the income, the deductions, the tax and the after-tax columns over the rows calculated, and how many rows were left out. A note on standard error counts the refused rows. Memory grows with the number of employees, not with the rows.</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>不加--json时，每个金额和结果一行：先是名称，后是文本，各文本右对齐，最后是消息（如有）。</source>
        <translation>Without --json, one line per amount and result: its caption and its text, the texts aligned on the right, then the message, if any.</translation>
    </message>
    <message>
        <source>退出状态</source>
        <translation>EXIT STATUS</translation>
    </message>
    <message>
        <source>已计算（批量计算或工资表中有被拒绝的行时也是如此）。</source>
        <translation>Calculated (also a batch or a payroll with refused rows).</translation>
    </message>
    <message>
        <source>金额被拒绝：面板的消息写到标准错误，标准输出上什么也没有（无论是否加--json）。</source>
        <translation>An amount was refused: the panel&apos;s message on standard error, nothing on standard output (with or without --json).</translation>
    </message>
    <message>
        <source>用法错误——未知的类型或选项、金额缺少或过多、选项的值不对、该类型没有的选项、互相排斥的选项——在标准错误上给出一行提示；或者批量计算或工资表的输入无法打开、读取或解码（有不符合其编码的字节，UTF-8字节顺序标记之后也算），或者有一行超过16 MiB或16384个单元格。这样结束的批量计算不向标准输出写任何内容。</source>
        <translation>A usage error — an unknown type or option, an amount missing or too many, a bad option value, an option the type does not offer, options that exclude each other — with a one-line hint on standard error; or a batch or payroll input that cannot be opened, read or decoded (bytes that are not valid in its encoding, also behind a UTF-8 byte-order mark), or that has a row beyond 16 MiB or 16384 cells. A batch that ends so has written nothing to standard output.</translation>
    </message>
    <message>
        <source>工资表第一行缺少所需的列（员工、工资表的%1、收入，2019年以前年终奖表的%2）、某列出现两次、或把%3拆成各项的，被拒绝，退出状态为1，标准输出上不写任何内容。</source>
        <translation>A payroll table whose first row lacks a column it needs (the employee, the register&apos;s %1, the income, before 2019 a bonus table&apos;s %2), names one twice, or splits %3 into its parts is refused with status 1, nothing written to standard output.</translation>
    </message>
    <message>
        <source>标准错误上的消息引用所给的内容（参数、文件名、文件中的单元格）时，其中的控制字符写成\x1b、\t、\n这样的转义，终端不会执行其中任何一个。</source>
        <translation>What a message on standard error quotes of what it was given (an argument, a file&apos;s name, a cell of a file) shows its control characters as escapes such as \x1b, \t and \n, so that a terminal obeys none of them.</translation>
    </message>
    <message>
        <source>环境</source>
        <translation>ENVIRONMENT</translation>
    </message>
    <message>
        <source>三者中第一个已设置且非空的，给出消息所用语言的区域设置。</source>
        <translation>The first of them that is set and not empty names the locale whose language the messages are written in.</translation>
    </message>
    <message>
        <source>其中第一种语言优先于该区域设置的语言，除非区域设置为C或POSIX。</source>
        <translation>Its first language comes before that locale&apos;s, unless the locale is C or POSIX.</translation>
    </message>
    <message>
        <source>以YYYY-MM-DD写的一天，代替时钟的今天：其年份即各命令所接受的最后一年。不是日历上真实日期的值不读。</source>
        <translation>A day written YYYY-MM-DD taken for today in place of the clock&apos;s: its year is the last year the commands take. A value that is not a real day of the calendar is not read.</translation>
    </message>
    <message>
        <source>语言为英语时（&quot;en&quot;、&quot;en_US.UTF-8&quot;、&quot;en_GB&quot;；该区域设置不必已安装），标准错误上的消息（拒绝、警告、用法提示）和帮助都用英语，包括其中的名称和计算器的消息，标准输出上表格的名称、结论和消息也用英语。其他语言、C区域设置以及没有这些变量的环境都用中文，所以不论LANG是什么，LC_ALL=C都给出中文。JSON、批量计算和工资表的CSV、数字和退出状态在各语言中相同；工资表的表头用来指明各列，在帮助中也保持中文。</source>
        <translation>Where the language is English (&quot;en&quot;, &quot;en_US.UTF-8&quot;, &quot;en_GB&quot;; the locale need not be installed), the messages on standard error (the refusals, the warnings, the usage hints) and the help are in English, their captions and the calculator&apos;s messages among them, and so are the captions, verdicts and messages of the tables on standard output. Any other language, the C locale and an environment without them give Chinese, as LC_ALL=C does whatever LANG says. The JSON, the CSV of a batch and of a payroll, the figures and the exit statuses are the same in every language; a payroll table&apos;s captions, which name its columns, stay Chinese in the help too.</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>EXAMPLES</translation>
    </message>
    <message>
        <source>参见</source>
        <translation>SEE ALSO</translation>
    </message>
    <message>
        <source>全年工资窗口保存的年度（其CSV文件），代替YEAR和下列选项：年度、其选择（2019年起的身份，%1为%2或%3；2019年至2027年外籍个人的免税补贴（%4），每月的%5、%6和%7在每个有工资的月份扣除）、十二个月和年终奖，都按窗口打开文件的方式从中读出；没有身份的文件按无补贴的居民个人计。窗口会拒绝的文件（未知的行或列、某月出现两次或十二个月一个也没有、单元格比任何金额都长、年度超出窗口的范围）被拒绝，在标准错误上指出其行和单元格，退出状态为1；文件中有而本年度不读的内容也在那里说明。文件中的金额可以像电子表格那样带千位分隔符（&quot;20,000.50&quot;）；位置不对的（&quot;2,0000&quot;）被拒绝。下列选项的列表不能带千位分隔符，其中的逗号用来分隔各月。</source>
        <translation>A year the tax year window saved (its CSV file), in place of YEAR and the options below: the year, its choices (from 2019 the residence, %1 %2 or %3, and from 2019 to 2027 the foreigner&apos;s tax-free allowances, %4, with a month&apos;s %5, %6 and %7 taken in every month with a wage), the twelve months and the bonus are read from it as the window opens it; a file without the residence is a resident&apos;s without allowances. A file the window would refuse (an unknown row or column, a month given twice or none of the twelve, a cell longer than any amount, a year outside the window&apos;s) is refused with its line and cell on standard error, and the exit status is 1; what the file holds that the year does not read is said there too. An amount in the file may carry thousands separators as a spreadsheet writes them (&quot;20,000.50&quot;); one out of place (&quot;2,0000&quot;) is refused. The lists of the options below cannot, their commas separating the months.</translation>
    </message>
    <message>
        <source>表格每月一行（应纳税所得额，2019年起为累计数；税率；速算扣除数；预扣税额；税后工资；未任职的月份为&quot;-&quot;），结转的累计数单列一行，在1月之前；然后是年终奖一行和合计。年终奖单独计税时，年终奖一行为其税额和税后金额，各月只是工资。并入收入计税时（2019年起），年终奖为发放当月的工资（%1）：该月一行（标注“%2”）及其后各行连同年终奖累计，预扣单位应预扣的税款，年终奖一行显示它使当月预扣增加的税额，只在那里计入，合计中不再重复。两种计税方法按全年税款总额比较。</source>
        <translation>The table shows one row a month (taxable income, cumulative from 2019; rate; quick deduction; tax withheld; after-tax pay; &quot;-&quot; for a month not employed), with the totals carried as a row of their own before January; then the bonus&apos;s row and the totals. Taxed on its own, the bonus&apos;s row holds its tax and after-tax amount and the months are the wages alone. Taxed with the income (from 2019), the bonus is wages of its month (%1): that month&apos;s row (marked %2) and every row after it are cumulated with it and withhold what the employer withholds, and the bonus&apos;s row shows what it adds to its month&apos;s withholding, counted there and not again in the totals. The two treatments are compared by the year&apos;s whole tax.</translation>
    </message>
    <message>
        <source>还读取%1（%2或%3，2019年起；员工各行中给出的须一致；非居民个人各月单独计税，没有专项附加扣除和其他扣除，也不结转累计数）、外籍个人的免税补贴%4、%5、%6三列（任何一个月有金额，即该员工全年享受补贴而不享受专项附加扣除，至2027年；2028年起被拒绝并说明原因），以及2019年以前的%7（%8或%9：外籍人员和在境外工作的中国居民的4800元减除费用）。</source>
        <translation>It reads %1 (%2 or %3, from 2019; the same on all of an employee&apos;s rows that give it; a non-resident&apos;s months each on their own, with no special additional or other deductions and no totals carried), a foreigner&apos;s tax-free allowances %4, %5 and %6 (an amount in any month takes them for the employee&apos;s year instead of the special additional deductions, to 2027; refused from 2028 with the reason), and before 2019 %7 (%8 or %9: the 4800 deduction of foreigners and residents working abroad).</translation>
    </message>
    <message>
        <source>无法读取的单元格使其所在行被拒绝，在%1中写明列和原因。2019年起该员工以后的各月也随之被拒绝，各自指出是哪个月使其停下，因为它们的累计数无从得知；以前各月保留其数字，2019年以前其他各月照常计算。某月出现两次，两行都被拒绝；月份、规则标记或%2无法读取的行（或%2不一致的两行）使该员工的所有月份被拒绝。会使某项合计超出以分计数所能容纳范围的行被拒绝，指出该列，不计入合计。没有%3时，%4和%5各连同其长度组成键，这样单元格中的换行不会把两个人当成一个人。其他员工不受影响，被拒绝的行也不会中止运行。</source>
        <translation>A cell that cannot be read refuses its row with the column and the reason in %1. From 2019 the employee&apos;s later months are then refused as well, each naming the month that stopped them, since their running totals cannot be known; the months before keep their figures, and before 2019 every other month is calculated. A month given twice refuses both rows; a row whose month, rule flag or %2 cannot be read (or two rows whose %2 disagree) refuses all the employee&apos;s months. A row that would make a sum of the totals pass what a count of cents holds is refused, naming the column, and left out of them. Without %3 the %4 and the %5 make the key each with its length, so that no line break in a cell makes two people one. Other employees are never touched, and a refused row never ends the run.</translation>
    </message>
</context>
</TS>
