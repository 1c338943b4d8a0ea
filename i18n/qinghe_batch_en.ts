<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>BatchRules</name>
    <message>
        <source>单元格“%1”未读取：此类收入每行只有 %2 个金额（金额中有逗号时请加引号）</source>
        <translation>Cell “%1” not read: amounts a row of this income type: %2 (quote amounts that hold a comma)</translation>
    </message>
    <message>
        <source>第 %1 行：金额以逗号作小数点，表格也以逗号分隔，无法分清一个金额还是两个。请给含逗号的金额加上引号，或改用分号或制表符分隔。</source>
        <translation>Line %1: amounts use a decimal comma and the table is separated by commas, so one amount cannot be told from two. Quote amounts that hold a comma, or separate with semicolons or tabs.</translation>
    </message>
    <message>
        <source>第 %1 行的引号没有配对，已按普通字符读取，其后各行照常计算。</source>
        <translation>The quote on line %1 is not closed; it was read as a plain character and the lines after it are computed as usual.</translation>
    </message>
    <message>
        <source>合计超出可显示的范围</source>
        <translation>The total is too large to show</translation>
    </message>
    <message>
        <source>%1 行金额有误，未计入合计</source>
        <translation>Rows with wrong amounts, left out of the totals: %1</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>表格超过 %1 行，无法一次计算。请分成几个表格，或用命令行 %2 计算。</source>
        <translation>The table has more than %1 rows and cannot be computed at once. Split it into several tables, or use the command line: %2.</translation>
    </message>
</context>
<context>
    <name>Payroll</name>
    <message>
        <source>工号</source>
        <translation>Employee ID</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>证件号码</source>
        <translation>ID number</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>本期收入</source>
        <translation>Income this month</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>收入</source>
        <translation>Income</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>Social insurance and housing fund</translation>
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
        <source>本年首次取得工资</source>
        <translation>First wage this year</translation>
    </message>
    <message>
        <source>上年收入不超过6万元</source>
        <translation>Last year&apos;s income at most 60000 yuan</translation>
    </message>
    <message>
        <source>人员类型</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>当月工资</source>
        <translation>Wage of the month</translation>
    </message>
    <message>
        <source>上月累计收入</source>
        <translation>Cumulative income to last month</translation>
    </message>
    <message>
        <source>上月累计减除费用</source>
        <translation>Cumulative standard deduction to last month</translation>
    </message>
    <message>
        <source>上月累计专项扣除</source>
        <translation>Cumulative special deductions to last month</translation>
    </message>
    <message>
        <source>上月累计专项附加扣除</source>
        <translation>Cumulative special additional deductions to last month</translation>
    </message>
    <message>
        <source>上月累计其他扣除</source>
        <translation>Cumulative other deductions to last month</translation>
    </message>
    <message>
        <source>上月累计已预扣预缴税额</source>
        <translation>Cumulative tax withheld to last month</translation>
    </message>
    <message>
        <source>累计收入</source>
        <translation>Cumulative income</translation>
    </message>
    <message>
        <source>累计减除费用</source>
        <translation>Cumulative standard deduction</translation>
    </message>
    <message>
        <source>累计专项扣除</source>
        <translation>Cumulative special deductions</translation>
    </message>
    <message>
        <source>累计专项附加扣除</source>
        <translation>Cumulative special additional deductions</translation>
    </message>
    <message>
        <source>累计其他扣除</source>
        <translation>Cumulative other deductions</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>Cumulative taxable income</translation>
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
        <source>累计应纳税额</source>
        <translation>Cumulative tax payable</translation>
    </message>
    <message>
        <source>累计已预扣预缴税额</source>
        <translation>Cumulative tax withheld</translation>
    </message>
    <message>
        <source>本期应预扣预缴税额</source>
        <translation>Tax to withhold this month</translation>
    </message>
    <message>
        <source>税后工资</source>
        <translation>After-tax wage</translation>
    </message>
    <message>
        <source>收入额</source>
        <translation>Income amount</translation>
    </message>
    <message>
        <source>应扣缴税额</source>
        <translation>Tax to withhold</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>After-tax income</translation>
    </message>
    <message>
        <source>计税奖金</source>
        <translation>Taxable bonus</translation>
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
        <source>表头“%1”和“%2”都是“%3”，请只留一列</source>
        <translation>Header columns “%1” and “%2” are both “%3”; keep only one</translation>
    </message>
    <message>
        <source>%1年的全年一次性奖金并入当年综合所得计税，不再单独计税（%2）</source>
        <translation>In %1 the annual bonus is combined with comprehensive income and no longer taxed separately (%2)</translation>
    </message>
    <message>
        <source>表头须有“%1”一列，或“%2”和“%3”两列</source>
        <translation>The header needs a “%1” column, or “%2” and “%3” columns</translation>
    </message>
    <message>
        <source>表头须有“%1”一列</source>
        <translation>The header needs a “%1” column</translation>
    </message>
    <message>
        <source>%1年的年终奖须先减除当月工资低于减除费用的差额（%2），表头须有“%3”一列</source>
        <translation>In %1 an annual bonus is first reduced by what the month&apos;s wage falls short of the standard deduction (%2); the header needs a “%3” column</translation>
    </message>
    <message>
        <source>表中“%1”等各项分列，请合计为“%2”一列</source>
        <translation>“%1” and the other items are in columns of their own; add them up into one “%2” column</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1年%2月</source>
        <translation>%2/%1</translation>
    </message>
    <message>
        <source>单元格“%1”在表头各列之外，未读取（金额中有逗号时请加引号）</source>
        <translation>Cell “%1” is beyond the header&apos;s columns and was not read (quote amounts that hold a comma)</translation>
    </message>
    <message>
        <source>工号为空</source>
        <translation>Employee ID is empty</translation>
    </message>
    <message>
        <source>姓名为空</source>
        <translation>Name is empty</translation>
    </message>
    <message>
        <source>证件号码为空</source>
        <translation>ID number is empty</translation>
    </message>
    <message>
        <source>月份为空</source>
        <translation>Month is empty</translation>
    </message>
    <message>
        <source>月份“%1”不在%2年</source>
        <translation>Month “%1” is not in %2</translation>
    </message>
    <message>
        <source>月份“%1”不是1至12月中的一个月</source>
        <translation>Month “%1” is not a month from 1 to 12</translation>
    </message>
    <message>
        <source>%1：“%2”不是“居民”或“外籍”</source>
        <translation>%1: “%2” is neither resident (3500) nor foreign national (4800)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：“%2”不是“是”或“否”</source>
        <translation>%1: “%2” is not yes or no</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>此行未经第一遍读取，不计算</source>
        <translation>This row was not read in the first pass; not computed</translation>
    </message>
    <message>
        <source>该员工的%1有不止一行，无法确定取哪一行</source>
        <translation>The employee has more than one row for %1; which one to take cannot be told</translation>
    </message>
    <message>
        <source>上月累计数只能填在该员工最早一个月的行上</source>
        <translation>Cumulative figures to last month belong only on the employee&apos;s earliest month</translation>
    </message>
    <message>
        <source>该员工有一行的月份未能读取，各月的累计数无从得出，不计算</source>
        <translation>A month of one of the employee&apos;s rows could not be read, so the cumulative figures are unknown; not computed</translation>
    </message>
    <message>
        <source>该员工有一行的“%1”或“%2”未能读取，各月的累计数无从得出，不计算</source>
        <translation>“%1” or “%2” of one of the employee&apos;s rows could not be read, so the cumulative figures are unknown; not computed</translation>
    </message>
    <message>
        <source>“本年首次取得工资”的规定自%1起施行（%2），本月未按此计算</source>
        <translation>The “first wage this year” rule applies from %1 (%2); this month is computed without it</translation>
    </message>
    <message>
        <source>“上年收入不超过6万元”的规定自%1起施行（%2），未按此计算</source>
        <translation>The “last year&apos;s income at most 60000 yuan” rule applies from %1 (%2); computed without it</translation>
    </message>
    <message>
        <source>%1；%2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>本期收入为空：未任职，不计算</source>
        <translation>No income this month: not employed, not computed</translation>
    </message>
    <message>
        <source>该员工的年终奖已在前面一行计税：一个纳税年度内，对每一个纳税人，该计税办法只允许采用一次（%1）</source>
        <translation>The employee&apos;s annual bonus was taxed on an earlier row: in a tax year this method may be used only once for each taxpayer (%1)</translation>
    </message>
    <message>
        <source>年终奖未能单独计税</source>
        <translation>The annual bonus could not be taxed separately</translation>
    </message>
    <message>
        <source>合计行，不计算</source>
        <translation>Totals row, not computed</translation>
    </message>
    <message>
        <source>表格为空</source>
        <translation>The table is empty</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>上月累计免税收入</source>
        <translation>Cumulative tax-free income to last month</translation>
    </message>
    <message>
        <source>纳税人身份</source>
        <translation>Taxpayer status</translation>
    </message>
    <message>
        <source>累计免税收入</source>
        <translation>Cumulative tax-free income</translation>
    </message>
    <message>
        <source>%1：“%2”不是“居民个人”或“非居民个人”</source>
        <translation>%1: “%2” is neither resident individual nor non-resident individual</translation>
    </message>
    <message>
        <source>该员工各行的“%1”未能读取或不一致，无法确定按哪种身份计税，不计算</source>
        <translation>“%1” of the employee&apos;s rows could not be read or disagrees, so how to tax them is unknown; not computed</translation>
    </message>
    <message>
        <source>%1：与前面各行的合计过大，无法计算</source>
        <translation>%1: too large with the rows before it to be totalled; not computed</translation>
    </message>
</context>
<context>
    <name>PayrollStream</name>
    <message>
        <source>合计：该员工%1行，其中%2行未能计算，未计入合计</source>
        <translation>Total: rows of this employee: %1; not computed and left out: %2</translation>
    </message>
    <message>
        <source>合计：该员工%1行</source>
        <translation>Total: rows of this employee: %1</translation>
    </message>
    <message>
        <source>合计：%1名员工，%2行，其中%3行未能计算，未计入合计</source>
        <translation>Total: employees: %1; rows: %2; not computed and left out: %3</translation>
    </message>
    <message>
        <source>合计：%1名员工，%2行</source>
        <translation>Total: employees: %1; rows: %2</translation>
    </message>
    <message>
        <source>表格为空：第一行应为表头（工号或姓名、证件号码，月份，%1……）</source>
        <translation>The table is empty: its first line should be the header (Employee ID, or Name and ID number; Month; %1 …)</translation>
    </message>
</context>
<context>
    <name>TFrmBatch</name>
    <message>
        <source>工资薪金（累计预扣）</source>
        <translation>Wages (cumulative withholding)</translation>
    </message>
    <message>
        <source>劳务报酬（逐次）</source>
        <translation>Labour remuneration (per payment)</translation>
    </message>
    <message>
        <source>稿酬（逐次）</source>
        <translation>Author&apos;s remuneration (per payment)</translation>
    </message>
    <message>
        <source>特许权使用费（逐次）</source>
        <translation>Royalties (per payment)</translation>
    </message>
    <message>
        <source>年终奖（单独计税）</source>
        <translation>Annual bonus (taxed separately)</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>计算内容</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>没有可计算的表格：第一行应为表头（工号或姓名、证件号码，月份，收入……）。</source>
        <translation>No table to compute: the first line should be the header (Employee ID, or Name and ID number; Month; Income …).</translation>
    </message>
    <message>
        <source>文件“%1”：</source>
        <translation>File “%1”: </translation>
    </message>
    <message>
        <source>批量计算：%1&#x3000;%2</source>
        <translation>Batch: %1, %2</translation>
    </message>
    <message>
        <source>共 %1 行</source>
        <translation>Rows: %1</translation>
    </message>
    <message>
        <source>，其中 %1 行未能计算，未计入合计</source>
        <translation>; not computed and left out of the totals: %1</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>批量计算：%1</source>
        <translation>Batch: %1</translation>
    </message>
    <message>
        <source>&#x3000;起征点 %1</source>
        <translation>, threshold %1</translation>
    </message>
    <message>
        <source>&#x3000;经营时间 %1 月</source>
        <translation>, %1 months in business</translation>
    </message>
    <message>
        <source>剪贴板中没有可计算的金额。</source>
        <translation>The clipboard holds no amounts to compute.</translation>
    </message>
    <message>
        <source>文件“%1”中没有可计算的金额。</source>
        <translation>File “%1” holds no amounts to compute.</translation>
    </message>
    <message>
        <source>批量计算</source>
        <translation>Batch calculation</translation>
    </message>
    <message>
        <source>收入类型</source>
        <translation>Income type</translation>
    </message>
    <message>
        <source>起征点</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>经营时间</source>
        <translation>In business</translation>
    </message>
    <message>
        <source>月</source>
        <translation>months</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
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
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>导出PDF...</source>
        <translation>Export PDF...</translation>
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
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>批量计算.pdf</source>
        <translation>batch.pdf</translation>
    </message>
    <message>
        <source>正在计算：%1 / %2 行</source>
        <translation>Computing, rows: %1 / %2</translation>
    </message>
    <message>
        <source>粘贴表格中的金额（Ctrl+V），或打开CSV文件；一次最多 %1 行。</source>
        <translation>Paste a table&apos;s amounts (Ctrl+V) or open a CSV file; at most %1 rows at a time.</translation>
    </message>
    <message>
        <source>，其中 %1 行金额有误，未计入合计</source>
        <translation>; with wrong amounts, left out of the totals: %1</translation>
    </message>
    <message>
        <source>（首行是标题，未计算）</source>
        <translation> (the first line is a header, not computed)</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>保存表格</source>
        <translation>Save Table</translation>
    </message>
    <message>
        <source>正在计算（第 %1 遍，共 %2 遍）：%3 / %4 行</source>
        <translation>Computing (pass %1 of %2), rows: %3 / %4</translation>
    </message>
</context>
<context>
    <name>XlsxTable</name>
    <message>
        <source>表格有 %1 行，超过 .xlsx 工作表最多的 %2 行；请保存为 CSV 文件。</source>
        <translation>The table has %1 rows, more than the %2 an .xlsx sheet holds; please save it as a CSV file.</translation>
    </message>
    <message>
        <source>表格有 %1 列，超过 .xlsx 工作表最多的 %2 列；请保存为 CSV 文件。</source>
        <translation>The table has %1 columns, more than the %2 an .xlsx sheet holds; please save it as a CSV file.</translation>
    </message>
    <message>
        <source>无法建立 .xlsx 工作簿。</source>
        <translation>Cannot create the .xlsx workbook.</translation>
    </message>
    <message>
        <source>无法建立 .xlsx 工作表。</source>
        <translation>Cannot create the .xlsx sheet.</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列的文字超过 .xlsx 单元格最多的 %3 个字符；请保存为 CSV 文件。</source>
        <translation>The text in row %1, column %2 is longer than the %3 characters an .xlsx cell holds; please save it as a CSV file.</translation>
    </message>
    <message>
        <source>写入 .xlsx 工作表时出错：%1</source>
        <translation>Error writing the .xlsx sheet: %1</translation>
    </message>
    <message>
        <source>写入 .xlsx 文件时出错：%1</source>
        <translation>Error writing the .xlsx file: %1</translation>
    </message>
</context>
</TS>
