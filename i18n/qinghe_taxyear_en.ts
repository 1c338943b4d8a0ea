<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CarriedDialog</name>
    <message>
        <source>上月累计数</source>
        <translation>Totals carried</translation>
    </message>
    <message>
        <source>本年1月起不在本单位任职，或本单位年中更换了扣缴系统时，照个人所得税扣缴申报表填写截至上月的累计数；以后各月在其上累计预扣。</source>
        <translation>When this year did not begin at this employer, or the employer changed its payroll system during the year, copy the totals to the month before from the withholding return; the months after them are withheld on top of them.</translation>
    </message>
    <message>
        <source>累计截至(&amp;T)</source>
        <translation>Totals run &amp;to</translation>
    </message>
    <message>
        <source>不填（本年自1月起在本单位）</source>
        <translation>None (here since January)</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>所填月份及以前各月已计入上月累计数，不再填写工资</source>
        <translation>That month and the months before it are in the totals carried: no wage is typed for them</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1月：%2</source>
        <translation>Month %1: %2</translation>
    </message>
    <message>
        <source>更改上月累计截至月份</source>
        <translation>Change the month the carried totals run to</translation>
    </message>
    <message>
        <source>输入上月累计数</source>
        <translation>Type the carried totals</translation>
    </message>
    <message>
        <source>上月累计数（%1年）</source>
        <translation>Totals carried (%1)</translation>
    </message>
</context>
<context>
    <name>PaymentsModel</name>
    <message>
        <source>类别</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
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
        <source>速算扣除数</source>
        <translation>Quick deduction</translation>
    </message>
    <message>
        <source>预扣税额</source>
        <translation>Tax withheld</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
</context>
<context>
    <name>ResidenceDialog</name>
    <message>
        <source>居住天数（%1年）</source>
        <translation>Days in China (%1)</translation>
    </message>
    <message>
        <source>逐次填写本年在中国境内的入境日期和离境日期：</source>
        <translation>Enter the date of each entry into and exit from China this year:</translation>
    </message>
    <message>
        <source>添加一次入境</source>
        <translation>Add an entry</translation>
    </message>
    <message>
        <source>境内居住天数</source>
        <translation>Days in China</translation>
    </message>
    <message>
        <source>纳税人身份</source>
        <translation>Taxpayer status</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>第%1次入境日期</source>
        <translation>Entry %1 date</translation>
    </message>
    <message>
        <source>第%1次离境日期</source>
        <translation>Exit %1 date</translation>
    </message>
    <message>
        <source>删除第%1次入境</source>
        <translation>Delete entry %1</translation>
    </message>
    <message>
        <source>%1天</source>
        <translation>%1 days</translation>
    </message>
</context>
<context>
    <name>SettlementTab</name>
    <message>
        <source>劳务报酬、稿酬、特许权使用费最多%1笔。</source>
        <translation>At most %1 payments of labour remuneration, author&apos;s remuneration and royalties.</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费最多%1笔，没有粘贴。</source>
        <translation>At most %1 payments of labour remuneration, author&apos;s remuneration and royalties; nothing pasted.</translation>
    </message>
    <message>
        <source>第%1行不是一笔款项（类别、金额、月份，每格不超过%2个字符），没有粘贴。</source>
        <translation>Line %1 is not a payment (kind, amount, month, each cell at most %2 characters); not pasted.</translation>
    </message>
    <message>
        <source>全年工资（取自全年工资表）</source>
        <translation>Wages for the year (from the year&apos;s table)</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费</source>
        <translation>Labour remuneration, author&apos;s remuneration, royalties</translation>
    </message>
    <message>
        <source>第%1笔类别</source>
        <translation>Payment %1 kind</translation>
    </message>
    <message>
        <source>第%1笔月份</source>
        <translation>Payment %1 month</translation>
    </message>
    <message>
        <source>添加一笔</source>
        <translation>Add a payment</translation>
    </message>
    <message>
        <source>删除所选</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>从表格软件复制的金额列，或“类别、金额、月份”三列，自所选一笔起填入</source>
        <translation>Pastes a column of amounts copied from a spreadsheet, or the three columns &quot;kind, amount, month&quot;, from the selected payment on</translation>
    </message>
    <message>
        <source>年度汇算扣除</source>
        <translation>Settlement deductions</translation>
    </message>
    <message>
        <source>大病医疗（全年自付）</source>
        <translation>Serious illness medical costs (paid by yourself in the year)</translation>
    </message>
    <message>
        <source>超过%1元的部分，%2元以内扣除</source>
        <translation>The part above %1 yuan, up to %2 yuan</translation>
    </message>
    <message>
        <source>公益慈善捐赠</source>
        <translation>Charitable donations</translation>
    </message>
    <message>
        <source>不超过应纳税所得额的%1</source>
        <translation>Up to %1 of taxable income</translation>
    </message>
    <message>
        <source>个人养老金</source>
        <translation>Personal pension</translation>
    </message>
    <message>
        <source>%1年起，每年%2元以内</source>
        <translation>From %1, up to %2 yuan a year</translation>
    </message>
    <message>
        <source>年终奖计税方式</source>
        <translation>Annual bonus taxed</translation>
    </message>
    <message>
        <source>汇算结果</source>
        <translation>Settlement result</translation>
    </message>
    <message>
        <source>综合所得收入</source>
        <translation>Comprehensive income</translation>
    </message>
    <message>
        <source>收入额</source>
        <translation>Income amount</translation>
    </message>
    <message>
        <source>各项扣除合计</source>
        <translation>Total deductions</translation>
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
        <source>年终奖单独计税税额</source>
        <translation>Tax on the annual bonus taxed separately</translation>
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
        <source>结论</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>年终奖单独计税时应补（退）</source>
        <translation>To pay (refund), bonus taxed separately</translation>
    </message>
    <message>
        <source>年终奖并入综合所得时应补（退）</source>
        <translation>To pay (refund), bonus combined</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>年度汇算计算过程</source>
        <translation>Working of the annual settlement</translation>
    </message>
    <message>
        <source>复制计算过程</source>
        <translation>Copy working</translation>
    </message>
    <message>
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>导出PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>年度汇算%1.pdf</source>
        <translation>Annual settlement %1.pdf</translation>
    </message>
    <message>
        <source>输入年度汇算扣除</source>
        <translation>Type the settlement deductions</translation>
    </message>
    <message>
        <source>编辑年度汇算</source>
        <translation>Edit the settlement</translation>
    </message>
</context>
<context>
    <name>TaxYearDeductionDialog</name>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>本人扣除100%</source>
        <translation>Claimed 100% by me</translation>
    </message>
    <message>
        <source>父母各扣除50%</source>
        <translation>50% by each parent</translation>
    </message>
    <message>
        <source>专项附加扣除（%1年）</source>
        <translation>Special additional deductions (%1)</translation>
    </message>
    <message>
        <source>%1（每月%2元）</source>
        <translation>%1 (%2 yuan a month)</translation>
    </message>
    <message>
        <source> 个子女</source>
        <translation> children</translation>
    </message>
    <message>
        <source>子女教育扣除比例</source>
        <translation>Children&apos;s education share</translation>
    </message>
    <message>
        <source> 个婴幼儿</source>
        <translation> infants</translation>
    </message>
    <message>
        <source>婴幼儿照护扣除比例</source>
        <translation>Infant care share</translation>
    </message>
    <message>
        <source>%1（取得证书当月一次%2元）</source>
        <translation>%1 (%2 yuan once, in the month of the certificate)</translation>
    </message>
    <message>
        <source>取得证书月份</source>
        <translation>Month of the certificate</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1（每月至多%2元）</source>
        <translation>%1 (at most %2 yuan a month)</translation>
    </message>
    <message>
        <source>个人养老金，每月缴费（填入“其他扣除”，全年至多%1元）</source>
        <translation>Personal pension, paid each month (into &quot;Other deductions&quot;, at most %1 yuan a year)</translation>
    </message>
    <message>
        <source>个人养老金每月缴费</source>
        <translation>Personal pension paid each month</translation>
    </message>
    <message>
        <source>填入表格</source>
        <translation>Fill in table</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1起始月份</source>
        <translation>%1 first month</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>%1终止月份</source>
        <translation>%1 last month</translation>
    </message>
    <message>
        <source>%1月 %2 元</source>
        <translation>Month %1: %2 yuan</translation>
    </message>
    <message>
        <source>%1—%2月 每月 %3 元</source>
        <translation>Months %1–%2: %3 yuan a month</translation>
    </message>
    <message>
        <source>各月专项附加扣除：%1</source>
        <translation>Special additional deductions by month: %1</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>本人每月分摊金额</source>
        <translation>My share a month</translation>
    </message>
    <message>
        <source>赡养老人每月扣除金额</source>
        <translation>Elderly support a month</translation>
    </message>
</context>
<context>
    <name>TaxYearModel</name>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>TaxYearWindow</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>撤销：%1（Ctrl+Z）</source>
        <translation>Undo: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>没有可撤销的操作</source>
        <translation>Nothing to undo</translation>
    </message>
    <message>
        <source>重做：%1（Ctrl+Y）</source>
        <translation>Redo: %1 (Ctrl+Y)</translation>
    </message>
    <message>
        <source>没有可重做的操作</source>
        <translation>Nothing to redo</translation>
    </message>
    <message>
        <source>全年工资个税</source>
        <translation>Wage tax for the year</translation>
    </message>
    <message>
        <source>全年工资个税%1年有未保存的更改，是否保存？</source>
        <translation>The wage tax for %1 has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>向下填充</source>
        <translation>Fill down</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>打开文件“%1”</source>
        <translation>Open file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>（较优）</source>
        <translation> (better)</translation>
    </message>
    <message>
        <source>（两种方式税额相同）</source>
        <translation> (same tax either way)</translation>
    </message>
    <message>
        <source>全年工资个税[*]</source>
        <translation>Wage tax for the year[*]</translation>
    </message>
    <message>
        <source>把所选单元格的金额填到本年以后各月（Ctrl+D）</source>
        <translation>Copies the selected cell&apos;s amount into the later months of the year (Ctrl+D)</translation>
    </message>
    <message>
        <source>专项附加扣除...</source>
        <translation>Special additional deductions...</translation>
    </message>
    <message>
        <source>从所选单元格起粘贴电子表格中复制的一列或几列金额（Ctrl+V）</source>
        <translation>Pastes one or more columns of amounts copied from a spreadsheet, from the selected cell on (Ctrl+V)</translation>
    </message>
    <message>
        <source>打开CSV...</source>
        <translation>Open CSV...</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存CSV...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>导出PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>全年工资与年度汇算</source>
        <translation>Wages for the year and annual settlement</translation>
    </message>
    <message>
        <source>全年工资</source>
        <translation>Wages for the year</translation>
    </message>
    <message>
        <source>年度汇算</source>
        <translation>Annual settlement</translation>
    </message>
    <message>
        <source>打开CSV文件</source>
        <translation>Open CSV file</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv *.txt);;所有文件 (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>保存为CSV文件</source>
        <translation>Save as CSV file</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>全年工资个税%1.csv</source>
        <translation>Wage tax %1.csv</translation>
    </message>
    <message>
        <source>全年工资个税%1.pdf</source>
        <translation>Wage tax %1.pdf</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的金额。</source>
        <translation>The clipboard holds no amount to paste.</translation>
    </message>
    <message>
        <source>单独计税时全年应纳税额</source>
        <translation>Year&apos;s tax if taxed separately</translation>
    </message>
    <message>
        <source>并入综合所得时全年应纳税额</source>
        <translation>Year&apos;s tax if combined with income</translation>
    </message>
</context>
<context>
    <name>YearChoicesPane</name>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>年度(&amp;N)</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>减除费用(&amp;K)</source>
        <translation>Standard &amp;deduction</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Standard deduction</translation>
    </message>
    <message>
        <source>纳税人身份(&amp;R)</source>
        <translation>Taxpayer &amp;status</translation>
    </message>
    <message>
        <source>纳税人身份</source>
        <translation>Taxpayer status</translation>
    </message>
    <message>
        <source>非居民个人按月计税，不扣除专项扣除、专项附加扣除和其他扣除，年终奖按6个月分摊计税，不办理年度汇算（%1）</source>
        <translation>A non-resident individual is taxed month by month, without special deductions, special additional deductions or other deductions; the annual bonus is spread over 6 months; no annual settlement (%1)</translation>
    </message>
    <message>
        <source>居住天数...</source>
        <translation>Days in China...</translation>
    </message>
    <message>
        <source>按本年在中国境内居住的天数判定是否为居民个人</source>
        <translation>Decides residence by the days spent in China this year</translation>
    </message>
    <message>
        <source>减除费用从1月起累计（%1）</source>
        <translation>The standard deduction accumulates from January (%1)</translation>
    </message>
    <message>
        <source>从1月起直接减除全年%1元（%2）</source>
        <translation>The year&apos;s %1 yuan deducted from January on (%2)</translation>
    </message>
    <message>
        <source>选择后全年不得享受专项附加扣除；下列金额为每月数，填入有工资的各月</source>
        <translation>When chosen, no special additional deductions all year; the amounts are monthly, put into each month with wages</translation>
    </message>
    <message>
        <source>每月%1</source>
        <translation>%1 a month</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>年终奖应纳税额</source>
        <translation>Annual bonus tax payable</translation>
    </message>
    <message>
        <source>税后年终奖</source>
        <translation>After-tax annual bonus</translation>
    </message>
    <message>
        <source>更改年度或选项</source>
        <translation>Change year or options</translation>
    </message>
    <message>
        <source>更改纳税人身份</source>
        <translation>Change taxpayer status</translation>
    </message>
    <message>
        <source>选择免税补贴</source>
        <translation>Choose tax-free allowances</translation>
    </message>
    <message>
        <source>输入免税补贴</source>
        <translation>Type tax-free allowances</translation>
    </message>
    <message>
        <source>输入年终奖金</source>
        <translation>Type annual bonus</translation>
    </message>
    <message>
        <source>更改年终奖</source>
        <translation>Change the bonus</translation>
    </message>
    <message>
        <source>%1月：%2</source>
        <translation>Month %1: %2</translation>
    </message>
    <message>
        <source>按居住天数判定纳税人身份</source>
        <translation>Taxpayer status by days in China</translation>
    </message>
    <message>
        <source>上月累计...</source>
        <translation>Carried totals...</translation>
    </message>
    <message>
        <source>本年在其他单位或原扣缴系统已累计的收入、扣除和已预扣税额</source>
        <translation>The income, deductions and tax withheld so far this year at another employer or in the former payroll system</translation>
    </message>
    <message>
        <source>截至%1月</source>
        <translation>to month %1</translation>
    </message>
    <message>
        <source>上月累计</source>
        <translation>Carried totals</translation>
    </message>
</context>
<context>
    <name>YearDocument</name>
    <message>
        <source>文件“%1”未打开：%2。</source>
        <translation>File &quot;%1&quot; not opened: %2.</translation>
    </message>
    <message>
        <source>文件“%1”已打开，但%2。</source>
        <translation>File &quot;%1&quot; opened, but %2.</translation>
    </message>
</context>
<context>
    <name>YearPrintout</name>
    <message>
        <source>计算过程</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1: </translation>
    </message>
</context>
<context>
    <name>YearTablePane</name>
    <message>
        <source>每月工资</source>
        <translation>Monthly wages</translation>
    </message>
    <message>
        <source>全年合计</source>
        <translation>Year total</translation>
    </message>
    <message>
        <source>全年应纳税额</source>
        <translation>Tax payable for the year</translation>
    </message>
    <message>
        <source>全年税后收入</source>
        <translation>After-tax income for the year</translation>
    </message>
    <message>
        <source>计算过程</source>
        <translation>Working</translation>
    </message>
    <message>
        <source>复制计算过程</source>
        <translation>Copy working</translation>
    </message>
    <message>
        <source>计算过程（年终奖）</source>
        <translation>Working (annual bonus)</translation>
    </message>
    <message>
        <source>没有年终奖。</source>
        <translation>No annual bonus.</translation>
    </message>
    <message>
        <source>计算过程（全年合计）</source>
        <translation>Working (year total)</translation>
    </message>
    <message>
        <source>各月和年终奖都计算后才有全年合计。</source>
        <translation>The year&apos;s total comes once every month and the bonus are calculated.</translation>
    </message>
    <message>
        <source>计算过程（%1月）</source>
        <translation>Working (month %1)</translation>
    </message>
    <message>
        <source>向下填充</source>
        <translation>Fill down</translation>
    </message>
    <message>
        <source>填入专项附加扣除</source>
        <translation>Fill in special additional deductions</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>第%1行有长度超过%2个字符的单元格，不是金额，没有粘贴。</source>
        <translation>Line %1 has a cell longer than %2 characters, which is no amount; nothing pasted.</translation>
    </message>
    <message>
        <source>请先选择要粘贴到的月份和金额列（税前工资至其他扣除）中的单元格。</source>
        <translation>First select the cell to paste into: a month, in an amount column (Pre-tax wage to Other deductions).</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>各月预扣税额</source>
        <translation>Tax withheld in the months</translation>
    </message>
</context>
</TS>
