<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Residence</name>
    <message>
        <source>第%1次行程</source>
        <translation>Trip %1</translation>
    </message>
    <message>
        <source>居住天数按%1天判定自%2年起施行，%3年不适用</source>
        <translation>Residence by the %1-day count applies from %2; it does not apply to %3</translation>
    </message>
    <message>
        <source>%1的离境日期 %2 早于入境日期 %3</source>
        <translation>%1: its exit date %2 is before its entry date %3</translation>
    </message>
    <message>
        <source>%1（%2 入境）与%3（%4 离境）重叠，请检查日期</source>
        <translation>%1 (entry %2) overlaps %3 (exit %4); please check the dates</translation>
    </message>
    <message>
        <source>居民个人</source>
        <translation>Resident individual</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>Non-resident individual</translation>
    </message>
    <message>
        <source>%1年在中国境内居住%2天，累计满%3天，为居民个人（无住所个人；入境、离境当天不足24小时，不计入居住天数。%4）</source>
        <translation>%2 days in China in %1, at least %3 in total: a resident individual (an individual without domicile; the days of entry and exit, under 24 hours, are not counted. %4)</translation>
    </message>
    <message>
        <source>%1年在中国境内居住%2天，累计不满%3天，为非居民个人（无住所个人；入境、离境当天不足24小时，不计入居住天数。%4）</source>
        <translation>%2 days in China in %1, fewer than %3 in total: a non-resident individual (an individual without domicile; the days of entry and exit, under 24 hours, are not counted. %4)</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>劳务报酬</source>
        <translation>Labour remuneration</translation>
    </message>
    <message>
        <source>稿酬</source>
        <translation>Author&apos;s remuneration</translation>
    </message>
    <message>
        <source>特许权使用费</source>
        <translation>Royalties</translation>
    </message>
    <message>
        <source>“%1”不是劳务报酬、稿酬或特许权使用费，请选择类别</source>
        <translation>&quot;%1&quot; is not labour remuneration, author&apos;s remuneration or royalties; please choose a kind</translation>
    </message>
    <message>
        <source>“%1”不是1至12月中的一个月，请选择月份</source>
        <translation>&quot;%1&quot; is not a month from 1 to 12; please choose a month</translation>
    </message>
    <message>
        <source>工资薪金（不含年终奖）</source>
        <translation>Wages and salaries (without annual bonus)</translation>
    </message>
    <message>
        <source>专项扣除（五险一金）</source>
        <translation>Special deductions (social insurance and housing fund)</translation>
    </message>
    <message>
        <source>已预扣税额（工资和年终奖）</source>
        <translation>Tax withheld (wages and annual bonus)</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>工资薪金</source>
        <translation>Wages and salaries</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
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
        <source>个人养老金</source>
        <translation>Personal pension</translation>
    </message>
    <message>
        <source>大病医疗</source>
        <translation>Serious illness medical costs</translation>
    </message>
    <message>
        <source>公益慈善捐赠</source>
        <translation>Charitable donations</translation>
    </message>
    <message>
        <source>工资已预扣税额</source>
        <translation>Tax withheld on wages</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费</source>
        <translation>Labour remuneration, author&apos;s remuneration, royalties</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>Non-resident individual</translation>
    </message>
    <message>
        <source>外籍个人津补贴免税</source>
        <translation>Foreign national&apos;s tax-free allowances</translation>
    </message>
    <message>
        <source>非居民个人不办理年度汇算：工资、薪金按月，劳务报酬、稿酬、特许权使用费按次由扣缴义务人代扣代缴（%1）</source>
        <translation>A non-resident individual makes no annual settlement: the withholding agent withholds the tax on wages and salaries by the month and on labour remuneration, author&apos;s remuneration and royalties by the payment (%1)</translation>
    </message>
    <message>
        <source>稿酬 %1 × %2 × %3 = 收入额 %4（非居民个人，每次收入额为应纳税所得额）</source>
        <translation>Author&apos;s remuneration %1 × %2 × %3 = income amount %4 (non-resident individual: each payment&apos;s income amount is its taxable income)</translation>
    </message>
    <message>
        <source>劳务报酬 %1 × %2 = 收入额 %3（非居民个人，每次收入额为应纳税所得额）</source>
        <translation>Labour remuneration %1 × %2 = income amount %3 (non-resident individual: each payment&apos;s income amount is its taxable income)</translation>
    </message>
    <message>
        <source>特许权使用费 %1 × %2 = 收入额 %3（非居民个人，每次收入额为应纳税所得额）</source>
        <translation>Royalties %1 × %2 = income amount %3 (non-resident individual: each payment&apos;s income amount is its taxable income)</translation>
    </message>
    <message>
        <source>收入额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4</source>
        <translation>Income amount %1 × tax rate %2 − quick deduction %3 = tax payable %4</translation>
    </message>
    <message>
        <source>稿酬 %1 − %2，再 × %3，不大于0 = 收入额 %4</source>
        <translation>Author&apos;s remuneration %1 − %2, then × %3, not above 0 = income amount %4</translation>
    </message>
    <message>
        <source>稿酬 %1 − %2，再 × %3 = 收入额 %4</source>
        <translation>Author&apos;s remuneration %1 − %2, then × %3 = income amount %4</translation>
    </message>
    <message>
        <source>稿酬 %1 × %2 × %3 = 收入额 %4</source>
        <translation>Author&apos;s remuneration %1 × %2 × %3 = income amount %4</translation>
    </message>
    <message>
        <source>劳务报酬 %1 − %2，不大于0 = 收入额 %3</source>
        <translation>Labour remuneration %1 − %2, not above 0 = income amount %3</translation>
    </message>
    <message>
        <source>特许权使用费 %1 − %2，不大于0 = 收入额 %3</source>
        <translation>Royalties %1 − %2, not above 0 = income amount %3</translation>
    </message>
    <message>
        <source>劳务报酬 %1 − %2 = 收入额 %3</source>
        <translation>Labour remuneration %1 − %2 = income amount %3</translation>
    </message>
    <message>
        <source>特许权使用费 %1 − %2 = 收入额 %3</source>
        <translation>Royalties %1 − %2 = income amount %3</translation>
    </message>
    <message>
        <source>劳务报酬 %1 × %2 = 收入额 %3</source>
        <translation>Labour remuneration %1 × %2 = income amount %3</translation>
    </message>
    <message>
        <source>特许权使用费 %1 × %2 = 收入额 %3</source>
        <translation>Royalties %1 × %2 = income amount %3</translation>
    </message>
    <message>
        <source>收入额 %1 × 预扣率 %2 − 速算扣除数 %3 = 预扣税额 %4</source>
        <translation>Income amount %1 × withholding rate %2 − quick deduction %3 = tax withheld %4</translation>
    </message>
    <message>
        <source>收入额 %1 × 预扣率 %2 = 预扣税额 %3</source>
        <translation>Income amount %1 × withholding rate %2 = tax withheld %3</translation>
    </message>
    <message>
        <source>应补税 %1：综合所得收入不超过%2元，无需办理年度汇算</source>
        <translation>Tax to pay %1: comprehensive income not above %2 yuan, no annual settlement needed</translation>
    </message>
    <message>
        <source>应补税 %1：应补税额不超过%2元，无需办理年度汇算</source>
        <translation>Tax to pay %1: not above %2 yuan, no annual settlement needed</translation>
    </message>
    <message>
        <source>应补税 %1，需办理年度汇算</source>
        <translation>Tax to pay %1; an annual settlement is needed</translation>
    </message>
    <message>
        <source>应退税 %1：办理年度汇算可申请退税</source>
        <translation>Tax to refund %1: claim it in an annual settlement</translation>
    </message>
    <message>
        <source>已预缴税额与应纳税额一致，无需办理年度汇算</source>
        <translation>Tax prepaid equals tax payable; no annual settlement needed</translation>
    </message>
    <message>
        <source>%1 + 年终奖 %2</source>
        <translation>%1 + annual bonus %2</translation>
    </message>
    <message>
        <source>工资薪金 %1 + 劳务报酬 %2 × %3 + 稿酬 %4 × %5 × %6 + 特许权使用费 %7 × %8 = 收入额 %9</source>
        <translation>Wages and salaries %1 + labour remuneration %2 × %3 + author&apos;s remuneration %4 × %5 × %6 + royalties %7 × %8 = income amount %9</translation>
    </message>
    <message>
        <source>%1（含个人养老金 %2）</source>
        <translation>%1 (personal pension %2 included)</translation>
    </message>
    <message>
        <source>收入额 %1 − 免税收入 %2 − 减除费用 %3 − 专项扣除 %4 − 专项附加扣除 %5 − 大病医疗 %6 − 其他扣除 %7 = 捐赠前应纳税所得额 %8</source>
        <translation>Income amount %1 − tax-free income %2 − standard deduction %3 − special deductions %4 − special additional deductions %5 − serious illness %6 − other deductions %7 = taxable income before donations %8</translation>
    </message>
    <message>
        <source>收入额 %1 − 减除费用 %2 − 专项扣除 %3 − 专项附加扣除 %4 − 大病医疗 %5 − 其他扣除 %6 = 捐赠前应纳税所得额 %7</source>
        <translation>Income amount %1 − standard deduction %2 − special deductions %3 − special additional deductions %4 − serious illness %5 − other deductions %6 = taxable income before donations %7</translation>
    </message>
    <message>
        <source>大病医疗支出 %1，超过 %2 的部分在 %3 以内扣除：%4</source>
        <translation>Serious illness medical costs %1: the part above %2 is deducted up to %3: %4</translation>
    </message>
    <message>
        <source>捐赠 %1，不超过捐赠前应纳税所得额的 %2，扣除 %3</source>
        <translation>Donations %1, at most %2 of the taxable income before donations: %3 deducted</translation>
    </message>
    <message>
        <source>应纳税所得额 %1</source>
        <translation>Taxable income %1</translation>
    </message>
    <message>
        <source>应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4</source>
        <translation>Taxable income %1 × tax rate %2 − quick deduction %3 = tax payable %4</translation>
    </message>
    <message>
        <source>应纳税所得额不大于0，应纳税额 %1</source>
        <translation>Taxable income not above 0: tax payable %1</translation>
    </message>
    <message>
        <source>应纳税额 %1 + 年终奖单独计税 %2 = 全年应纳税额 %3</source>
        <translation>Tax payable %1 + annual bonus taxed separately %2 = tax payable for the year %3</translation>
    </message>
    <message>
        <source>全年应纳税额 %1 − 已预缴税额 %2（工资 %3，劳务报酬、稿酬、特许权使用费 %4） = 应补（退）税额 %5</source>
        <translation>Tax payable for the year %1 − tax prepaid %2 (wages %3; labour, author&apos;s remuneration and royalties %4) = tax to pay (refund) %5</translation>
    </message>
    <message>
        <source>年度汇算自%1年度起办理</source>
        <translation>The annual settlement is made from the year %1 on</translation>
    </message>
    <message>
        <source>免税津补贴合计不能大于工资薪金</source>
        <translation>The tax-free allowances cannot exceed the wages and salaries</translation>
    </message>
    <message>
        <source>%1年度的个人养老金扣除仅适用于个人养老金先行城市（地区）的缴费（%2）</source>
        <translation>In %1 personal pension contributions are deducted only in the pilot cities (areas) of the personal pension (%2)</translation>
    </message>
</context>
<context>
    <name>SpecialDeductions</name>
    <message>
        <source>住房贷款利息和住房租金不能同时扣除</source>
        <translation>Housing loan interest and housing rent cannot both be deducted</translation>
    </message>
    <message>
        <source>住房租金</source>
        <translation>Housing rent</translation>
    </message>
    <message>
        <source>赡养老人</source>
        <translation>Elderly support</translation>
    </message>
</context>
<context>
    <name>TaxYear</name>
    <message>
        <source>税前工资</source>
        <translation>Pre-tax wage</translation>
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
        <source>年终奖</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>Non-resident individual</translation>
    </message>
    <message>
        <source>外籍个人津补贴免税</source>
        <translation>Foreign national&apos;s tax-free allowances</translation>
    </message>
    <message>
        <source>居民个人与非居民个人自%1年起分别计税，%2年外籍人员请选择附加减除费用</source>
        <translation>Resident and non-resident individuals are taxed apart from %1 on; for %2 choose the additional deduction of foreign nationals</translation>
    </message>
    <message>
        <source>外籍个人住房补贴、语言训练费、子女教育费免税执行至%1年12月31日（%2），%3年度请享受专项附加扣除</source>
        <translation>A foreign national&apos;s housing, language training and children&apos;s education allowances were tax-free until 31 December %1 (%2); for %3 take the special additional deductions</translation>
    </message>
    <message>
        <source>外籍个人住房补贴、语言训练费、子女教育费%1年度不免税</source>
        <translation>A foreign national&apos;s housing, language training and children&apos;s education allowances are not tax-free in %1</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>收入 %1 − 免税收入 %2 − 减除费用 %3（非居民个人） = 应纳税所得额 %4</source>
        <translation>Income %1 − tax-free income %2 − standard deduction %3 (non-resident individual) = taxable income %4</translation>
    </message>
    <message>
        <source>收入 %1 − 减除费用 %2（非居民个人） = 应纳税所得额 %3</source>
        <translation>Income %1 − standard deduction %2 (non-resident individual) = taxable income %3</translation>
    </message>
    <message>
        <source>收入 %1 − 免税收入 %2 − 五险一金 %3 − 减除费用 %4 = 应纳税所得额 %5</source>
        <translation>Income %1 − tax-free income %2 − social insurance and housing fund %3 − standard deduction %4 = taxable income %5</translation>
    </message>
    <message>
        <source>收入 %1 − 五险一金 %2 − 减除费用 %3 = 应纳税所得额 %4</source>
        <translation>Income %1 − social insurance and housing fund %2 − standard deduction %3 = taxable income %4</translation>
    </message>
    <message>
        <source>应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4</source>
        <translation>Taxable income %1 × tax rate %2 − quick deduction %3 = tax payable %4</translation>
    </message>
    <message>
        <source>应纳税所得额不大于0，应纳税额 %1</source>
        <translation>Taxable income not above 0: tax payable %1</translation>
    </message>
    <message>
        <source>%1（上年收入不超过%2，自1月起按%3）</source>
        <translation>%1 (last year&apos;s income not above %2: %3 from January)</translation>
    </message>
    <message>
        <source>%1（本年首次取得工资，自1月起计算）</source>
        <translation>%1 (first wages this year: counted from January)</translation>
    </message>
    <message>
        <source>累计收入 %1 − 累计免税收入 %2 − 累计减除费用 %3 − 累计专项扣除 %4 − 累计专项附加扣除 %5 − 累计其他扣除 %6 = 累计应纳税所得额 %7</source>
        <translation>Cumulative income %1 − cumulative tax-free income %2 − cumulative standard deduction %3 − cumulative special deductions %4 − cumulative special additional deductions %5 − cumulative other deductions %6 = cumulative taxable income %7</translation>
    </message>
    <message>
        <source>累计收入 %1 − 累计减除费用 %2 − 累计专项扣除 %3 − 累计专项附加扣除 %4 − 累计其他扣除 %5 = 累计应纳税所得额 %6</source>
        <translation>Cumulative income %1 − cumulative standard deduction %2 − cumulative special deductions %3 − cumulative special additional deductions %4 − cumulative other deductions %5 = cumulative taxable income %6</translation>
    </message>
    <message>
        <source>累计应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 累计应纳税额 %4</source>
        <translation>Cumulative taxable income %1 × tax rate %2 − quick deduction %3 = cumulative tax payable %4</translation>
    </message>
    <message>
        <source>累计应纳税所得额不大于0，累计应纳税额 %1</source>
        <translation>Cumulative taxable income not above 0: cumulative tax payable %1</translation>
    </message>
    <message>
        <source>累计应纳税额 %1 − 已预扣 %2 = %3，小于0，不退税：本月应预扣 %4</source>
        <translation>Cumulative tax payable %1 − withheld before %2 = %3, below 0, nothing refunded: tax to withhold this month %4</translation>
    </message>
    <message>
        <source>累计应纳税额 %1 − 已预扣 %2 = 本月应预扣 %3</source>
        <translation>Cumulative tax payable %1 − withheld before %2 = tax to withhold this month %3</translation>
    </message>
    <message>
        <source>计税奖金 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4</source>
        <translation>Bonus taxed %1 ÷ 12 = %2: tax rate %3, quick deduction %4</translation>
    </message>
    <message>
        <source>计税奖金 %1 × %2 − %3 = 应纳税额 %4</source>
        <translation>Bonus taxed %1 × %2 − %3 = tax payable %4</translation>
    </message>
    <message>
        <source>年终奖 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4</source>
        <translation>Annual bonus %1 ÷ 12 = %2: tax rate %3, quick deduction %4</translation>
    </message>
    <message>
        <source>年终奖 %1 × %2 − %3 = 应纳税额 %4</source>
        <translation>Annual bonus %1 × %2 − %3 = tax payable %4</translation>
    </message>
    <message>
        <source>本年的“%1”未能采用（%2），不计算</source>
        <translation>This year&apos;s &quot;%1&quot; cannot be used (%2); not calculated</translation>
    </message>
    <message>
        <source>本月的“%1”未能读取（%2），不计算</source>
        <translation>This month&apos;s &quot;%1&quot; cannot be read (%2); not calculated</translation>
    </message>
    <message>
        <source>%1月未能计算，其后各月的累计数无从得出，本月不计算</source>
        <translation>Month %1 could not be calculated, so the cumulative figures of the months after it cannot be found; this month is not calculated</translation>
    </message>
    <message>
        <source>本月未能计算</source>
        <translation>This month could not be calculated</translation>
    </message>
    <message>
        <source>年终奖 %1 − 当月工资低于减除费用的差额 %2 = 计税奖金 %3</source>
        <translation>Annual bonus %1 − the month&apos;s wage shortfall below the standard deduction %2 = bonus taxed %3</translation>
    </message>
    <message>
        <source>年终奖 %1 = 计税奖金 %2</source>
        <translation>Annual bonus %1 = bonus taxed %2</translation>
    </message>
    <message>
        <source>计税奖金不大于0，应纳税额 %1</source>
        <translation>Bonus taxed not above 0: tax payable %1</translation>
    </message>
    <message>
        <source>数月奖金 %1 ÷ %2 = %3，适用税率 %4，速算扣除数 %5（非居民个人，按%6个月分摊，不减除费用）</source>
        <translation>Bonus of several months %1 ÷ %2 = %3: tax rate %4, quick deduction %5 (non-resident individual: spread over %6 months, no standard deduction)</translation>
    </message>
    <message>
        <source>(数月奖金 %1 ÷ %2 × %3 − %4) × %5 = 应纳税额 %6</source>
        <translation>(Bonus of several months %1 ÷ %2 × %3 − %4) × %5 = tax payable %6</translation>
    </message>
    <message>
        <source>未任职，不计算</source>
        <translation>Not employed; not calculated</translation>
    </message>
    <message>
        <source>工资 %1 + 年终奖 %2 = 全年收入 %3</source>
        <translation>Wages %1 + annual bonus %2 = income for the year %3</translation>
    </message>
    <message>
        <source>工资预扣税额 %1 + 年终奖应纳税额 %2 = 全年应纳税额 %3</source>
        <translation>Tax withheld on wages %1 + annual bonus tax payable %2 = tax payable for the year %3</translation>
    </message>
    <message>
        <source>全年收入 %1 − 五险一金 %2 − 全年应纳税额 %3 = 全年税后收入 %4</source>
        <translation>Income for the year %1 − social insurance and housing fund %2 − tax payable for the year %3 = after-tax income for the year %4</translation>
    </message>
    <message>
        <source>已选择外籍个人住房补贴、语言训练费、子女教育费免税，本年度不得同时享受专项附加扣除</source>
        <translation>The foreign national&apos;s tax-free housing, language training and children&apos;s education allowances are chosen: no special additional deductions this year</translation>
    </message>
    <message>
        <source>免税津补贴合计不能大于当月税前工资</source>
        <translation>The tax-free allowances cannot exceed the month&apos;s pre-tax wage</translation>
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
        <source>上月累计免税收入</source>
        <translation>Cumulative tax-free income to last month</translation>
    </message>
    <message>
        <source>人员类型</source>
        <translation>Kind of person</translation>
    </message>
    <message>
        <source>上月累计（截至%1月）：收入 %2，减除费用 %3，专项扣除 %4，专项附加扣除 %5，其他扣除 %6，已预扣 %7</source>
        <translation>Carried to month %1: income %2, standard deduction %3, special deductions %4, special additional deductions %5, other deductions %6, withheld %7</translation>
    </message>
    <message>
        <source>本月收入含年终奖 %1（并入综合所得）</source>
        <translation>This month&apos;s income includes the annual bonus %1 (taxed with comprehensive income)</translation>
    </message>
    <message>
        <source>累计收入含%1年终奖 %2</source>
        <translation>Cumulative income includes the annual bonus of %1, %2</translation>
    </message>
    <message>
        <source>其中年终奖使本月多预扣 %1，工资部分 %2</source>
        <translation>Of it the annual bonus adds %1 this month, the wages %2</translation>
    </message>
    <message>
        <source>“%1”未能采用（%2），各月的累计数无从得出，不计算</source>
        <translation>&quot;%1&quot; cannot be taken (%2), so the cumulative figures of the months are unknown; not calculated</translation>
    </message>
    <message>
        <source>本月的“%1”未能采用（%2），不计算</source>
        <translation>This month&apos;s &quot;%1&quot; cannot be taken (%2); not calculated</translation>
    </message>
    <message>
        <source>年终奖未能计算（%1），并入%2收入后各月的累计数无从得出，本月不计算</source>
        <translation>The annual bonus could not be calculated (%1), so the cumulative figures from %2, whose income it joins, are unknown; this month is not calculated</translation>
    </message>
    <message>
        <source>非居民个人按月计税，没有上月累计数</source>
        <translation>A non-resident individual is taxed month by month, with no cumulative figures to last month</translation>
    </message>
    <message>
        <source>上月累计数用于%1年起的累计预扣法，%2年各月分别计税</source>
        <translation>Cumulative figures to last month serve the cumulative withholding from %1 on; in %2 each month is taxed on its own</translation>
    </message>
    <message>
        <source>上月累计数须截至1月至11月中的一个月</source>
        <translation>Cumulative figures to last month must run to a month from January to November</translation>
    </message>
    <message>
        <source>1月之前本年没有月份，1月不能有上月累计数</source>
        <translation>No month of the year comes before January: January has no cumulative figures to last month</translation>
    </message>
    <message>
        <source>有上月累计收入，须有上月累计减除费用（任职的每月都有减除费用）</source>
        <translation>Cumulative income to last month needs its cumulative standard deduction (every month employed has one)</translation>
    </message>
    <message>
        <source>上月累计减除费用超过%1个月的减除费用，按上年收入不超过%2的规定应为%3</source>
        <translation>The cumulative standard deduction to last month exceeds that of %1 months; under the rule for last year&apos;s income of at most %2 it is %3</translation>
    </message>
    <message>
        <source>上月累计减除费用超过%1个月的减除费用%2（上年收入不超过%3的，请选择该项）</source>
        <translation>The cumulative standard deduction to last month exceeds that of %1 months, %2 (where last year&apos;s income was at most %3, choose that rule)</translation>
    </message>
    <message>
        <source>上月累计减除费用超过%1个月的减除费用%2</source>
        <translation>The cumulative standard deduction to last month exceeds that of %1 months, %2</translation>
    </message>
    <message>
        <source>上月累计减除费用应为每月减除费用%1的整数倍</source>
        <translation>The cumulative standard deduction to last month must be a whole number of months&apos; deductions of %1</translation>
    </message>
    <message>
        <source>没有上月累计收入，不能有上月累计已预扣预缴税额</source>
        <translation>Without cumulative income to last month there can be no cumulative tax withheld</translation>
    </message>
    <message>
        <source>未选择外籍个人津补贴免税，不能有上月累计免税收入</source>
        <translation>Without a foreigner&apos;s tax-free allowances chosen there can be no cumulative tax-free income</translation>
    </message>
    <message>
        <source>上月累计免税收入不能大于上月累计收入</source>
        <translation>The cumulative tax-free income to last month cannot exceed the cumulative income</translation>
    </message>
    <message>
        <source>上月累计数已包括%1月，本月不再填写</source>
        <translation>The cumulative figures to last month already include month %1: leave this month empty</translation>
    </message>
    <message>
        <source>年终奖 %1 并入%2收入，%2起各月的累计数含年终奖</source>
        <translation>The annual bonus %1 joins the income of %2; from %2 on the cumulative figures include it</translation>
    </message>
    <message>
        <source>%1应预扣（含年终奖） %2 − %1应预扣（不含年终奖） %3 = 年终奖使%1多预扣 %4</source>
        <translation>Withheld in %1 with the annual bonus %2 − withheld in %1 without it %3 = the annual bonus adds %4 to %1</translation>
    </message>
    <message>
        <source>年终奖的税款含在%1的预扣税额中</source>
        <translation>The annual bonus&apos;s tax is in the tax withheld in %1</translation>
    </message>
    <message>
        <source>全年应纳税额：并入综合所得 %1，单独计税 %2</source>
        <translation>Tax payable for the year: taxed with comprehensive income %1, taxed separately %2</translation>
    </message>
    <message>
        <source>全年应纳税额：单独计税 %1，并入综合所得 %2</source>
        <translation>Tax payable for the year: taxed separately %1, taxed with comprehensive income %2</translation>
    </message>
    <message>
        <source>已计入上月累计数</source>
        <translation>In the cumulative figures to last month</translation>
    </message>
    <message>
        <source>上月累计收入 %1 + %2月至12月工资 %3 = 工资 %4</source>
        <translation>Cumulative income to last month %1 + wages of months %2 to 12 %3 = wages %4</translation>
    </message>
    <message>
        <source>上月累计已预扣 %1 + %2月至12月预扣 %3 = 预扣税额 %4</source>
        <translation>Cumulative tax withheld to last month %1 + withheld in months %2 to 12 %3 = tax withheld %4</translation>
    </message>
    <message>
        <source>各月预扣税额 %1（其中年终奖使%2多预扣 %3） = 全年应纳税额 %4</source>
        <translation>Tax withheld in the months %1 (of it the annual bonus added %3 to %2) = tax payable for the year %4</translation>
    </message>
    <message>
        <source>年终奖在%1月发放，已在上月累计数之内</source>
        <translation>The annual bonus is paid in month %1, already within the cumulative figures to last month</translation>
    </message>
    <message>
        <source>上月累计（截至%1月）：收入 %2，免税收入 %3，减除费用 %4，专项扣除 %5，专项附加扣除 %6，其他扣除 %7，已预扣 %8</source>
        <translation>Carried to month %1: income %2, tax-free income %3, standard deduction %4, special deductions %5, special additional deductions %6, other deductions %7, withheld %8</translation>
    </message>
</context>
<context>
    <name>YearFile</name>
    <message>
        <source>%1万元</source>
        <translation>%10,000 yuan</translation>
    </message>
    <message>
        <source>%1元</source>
        <translation>%1 yuan</translation>
    </message>
    <message>
        <source>上年在本单位全年任职且收入不超过%1</source>
        <translation>Employed here all last year with income not above %1</translation>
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
        <source>本月应预扣税额</source>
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
        <source>提示</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>单独计税</source>
        <translation>Taxed separately</translation>
    </message>
    <message>
        <source>%1，%2起%3</source>
        <translation>%1; from %2: %3</translation>
    </message>
    <message>
        <source>%1（外籍人员及境外工作）</source>
        <translation>%1 (foreign nationals and work abroad)</translation>
    </message>
    <message>
        <source>%1（中国公民）</source>
        <translation>%1 (Chinese citizens)</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>第%1行%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1不是这一行的项目</source>
        <translation>%1 is not an item of this row</translation>
    </message>
    <message>
        <source>“%1”长度超过%2个字符，不是金额</source>
        <translation>&quot;%1&quot; is longer than %2 characters: not an amount</translation>
    </message>
    <message>
        <source>年度已在%1给出</source>
        <translation>The year was already given on %1</translation>
    </message>
    <message>
        <source>年度%1不是年份</source>
        <translation>The year %1 is not a year</translation>
    </message>
    <message>
        <source>年度%1不在%2至%3年之间</source>
        <translation>The year %1 is not between %2 and %3</translation>
    </message>
    <message>
        <source>%1不是减除费用的一种</source>
        <translation>%1 is not a kind of standard deduction</translation>
    </message>
    <message>
        <source>%1不是居民个人或非居民个人</source>
        <translation>%1 is neither a resident nor a non-resident individual</translation>
    </message>
    <message>
        <source>%1应为“是”或“否”</source>
        <translation>%1 should be &quot;Yes&quot; or &quot;No&quot;</translation>
    </message>
    <message>
        <source>%1不是全年工资表的一列</source>
        <translation>%1 is not a column of the year&apos;s wage table</translation>
    </message>
    <message>
        <source>%1这一列出现了两次</source>
        <translation>%1: this column appears twice</translation>
    </message>
    <message>
        <source>%1已在%2给出</source>
        <translation>%1 was already given on %2</translation>
    </message>
    <message>
        <source>第%1列%2在表头之外，无法读取</source>
        <translation>Column %1 %2 lies outside the header and cannot be read</translation>
    </message>
    <message>
        <source>年终奖已在%1给出</source>
        <translation>The annual bonus was already given on %1</translation>
    </message>
    <message>
        <source>发放月份%1不是1至12月中的一个月</source>
        <translation>Month paid %1 is not a month from 1 to 12</translation>
    </message>
    <message>
        <source>%1不是年终奖的计税方式</source>
        <translation>%1 is not a way to tax the annual bonus</translation>
    </message>
    <message>
        <source>免税补贴已在%1给出</source>
        <translation>The tax-free allowances were already given on %1</translation>
    </message>
    <message>
        <source>年度汇算扣除已在%1给出</source>
        <translation>The annual settlement&apos;s deductions were already given on %1</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费超过%1笔，无法读取</source>
        <translation>More than %1 payments of labour remuneration, author&apos;s remuneration and royalties cannot be read</translation>
    </message>
    <message>
        <source>月份%1不是1至12月中的一个月</source>
        <translation>Month %1 is not a month from 1 to 12</translation>
    </message>
    <message>
        <source>单元格多于%1个，不是全年工资表的一行</source>
        <translation>More than %1 cells: not a row of the year&apos;s wage table</translation>
    </message>
    <message>
        <source>%1不是1至12月中的一个月</source>
        <translation>%1 is not a month from 1 to 12</translation>
    </message>
    <message>
        <source>%1不是全年工资表的一行</source>
        <translation>%1 is not a row of the year&apos;s wage table</translation>
    </message>
    <message>
        <source>文件中没有年度</source>
        <translation>The file gives no year</translation>
    </message>
    <message>
        <source>文件中没有可读取的月份</source>
        <translation>The file has no month that can be read</translation>
    </message>
    <message>
        <source>%1年之前没有专项附加扣除和其他扣除，其金额未读取</source>
        <translation>There were no special additional or other deductions before %1; their amounts were not read</translation>
    </message>
    <message>
        <source>%1年之前不分居民个人与非居民个人，居民身份未读取</source>
        <translation>Residents and non-residents were not taxed apart before %1; the residence was not read</translation>
    </message>
    <message>
        <source>%1年没有外籍个人免税补贴的选择，免税补贴未读取</source>
        <translation>%1 has no choice of a foreign national&apos;s tax-free allowances; the allowances were not read</translation>
    </message>
    <message>
        <source>%1年度之前不办理年度汇算，自%2起的汇算各行未读取</source>
        <translation>There is no annual settlement before %1; the settlement&apos;s rows from %2 on were not read</translation>
    </message>
    <message>
        <source>本年首次取得工资</source>
        <translation>First wages this year</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <translation>Annual bonus</translation>
    </message>
    <message>
        <source>发放月份</source>
        <translation>Month paid</translation>
    </message>
    <message>
        <source>计税方式</source>
        <translation>Taxed as</translation>
    </message>
    <message>
        <source>居民身份</source>
        <translation>Residence</translation>
    </message>
    <message>
        <source>外籍个人选择享受免税补贴</source>
        <translation>Foreign national takes the tax-free allowances</translation>
    </message>
    <message>
        <source>全年工资表中有未能计算的金额，更正后再办理年度汇算。</source>
        <translation>The year&apos;s wage table has amounts that could not be calculated; correct them, then settle the year.</translation>
    </message>
    <message>
        <source>起始月份%1不是1至12月中的一个月</source>
        <translation>First month %1 is not a month from 1 to 12</translation>
    </message>
    <message>
        <source>终止月份%1不是1至12月中的一个月</source>
        <translation>Last month %1 is not a month from 1 to 12</translation>
    </message>
    <message>
        <source>%1的人数%2不是0至9之间的整数</source>
        <translation>The number of children for %1, %2, is not a whole number from 0 to 9</translation>
    </message>
    <message>
        <source>扣除比例%1应为100%或50%</source>
        <translation>Share %1 should be 100% or 50%</translation>
    </message>
    <message>
        <source>%1不是%2的一种</source>
        <translation>%1 is not a kind of %2</translation>
    </message>
    <message>
        <source>每月分摊金额%1不是金额</source>
        <translation>Monthly share %1 is not an amount</translation>
    </message>
    <message>
        <source>起始月份%1在终止月份%2之后</source>
        <translation>First month %1 comes after last month %2</translation>
    </message>
    <message>
        <source>个人养老金每月缴费%1不是金额</source>
        <translation>Personal pension paid each month %1 is not an amount</translation>
    </message>
    <message>
        <source>%1年之前没有专项附加扣除，自%2起的专项附加扣除各行未读取</source>
        <translation>There were no special additional deductions before %1; the deduction rows from %2 on were not read</translation>
    </message>
    <message>
        <source>并入%1综合所得，税款含在该月预扣中</source>
        <translation>With comprehensive income in %1, its tax within that month&apos;s withholding</translation>
    </message>
    <message>
        <source>上月累计数已在%1给出</source>
        <translation>The carried totals were already given on %1</translation>
    </message>
    <message>
        <source>%1在这一行出现了两次</source>
        <translation>%1 appears twice in this row</translation>
    </message>
    <message>
        <source>截至月份%1不是1至11月中的一个月</source>
        <translation>Totals to month %1 is not a month from 1 to 11</translation>
    </message>
    <message>
        <source>%1年之前各月分别计税，没有上月累计数，%2的上月累计数未读取</source>
        <translation>Each month was taxed on its own before %1, with no totals carried; the carried totals on %2 were not read</translation>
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
        <source>月份</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>居民个人</source>
        <translation>Resident individual</translation>
    </message>
    <message>
        <source>外籍人员及在境外工作的中国公民（附加减除费用）</source>
        <translation>Foreign nationals and Chinese citizens working abroad (additional deduction)</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>Non-resident individual</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>按%1个月分摊计税（非居民个人）</source>
        <translation>Spread over %1 months (non-resident individual)</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>YearReport</name>
    <message>
        <source>月份</source>
        <translation>Month</translation>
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
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1（较优）</source>
        <translation>%1 (better)</translation>
    </message>
    <message>
        <source>%1（两种方式税额相同）</source>
        <translation>%1 (same tax both ways)</translation>
    </message>
    <message>
        <source>全年工资表</source>
        <translation>Year&apos;s wage table</translation>
    </message>
    <message>
        <source>工资预扣税额</source>
        <translation>Tax withheld on wages</translation>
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
        <source>提示</source>
        <translation>Message</translation>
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
        <source>奖盲区</source>
        <translation>Bonus blind zone</translation>
    </message>
    <message>
        <source>年度汇算</source>
        <translation>Annual settlement</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>大病医疗（全年自付）</source>
        <translation>Serious illness medical costs (paid by yourself in the year)</translation>
    </message>
    <message>
        <source>汇算时年终奖计税方式</source>
        <translation>Annual bonus in the settlement</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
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
        <source>各项扣除</source>
        <translation>Deductions</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>Standard deduction</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>Special deductions</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>Special additional deductions</translation>
    </message>
    <message>
        <source>大病医疗</source>
        <translation>Serious illness medical costs</translation>
    </message>
    <message>
        <source>其他扣除（含个人养老金）</source>
        <translation>Other deductions (personal pension included)</translation>
    </message>
    <message>
        <source>其中个人养老金</source>
        <translation>Of which personal pension</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>Other deductions</translation>
    </message>
    <message>
        <source>公益慈善捐赠</source>
        <translation>Charitable donations</translation>
    </message>
    <message>
        <source>各项扣除合计</source>
        <translation>Total deductions</translation>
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
        <source>年终奖单独计税税额</source>
        <translation>Tax on the annual bonus taxed separately</translation>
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
        <translation>To pay (refund) with the bonus taxed separately</translation>
    </message>
    <message>
        <source>年终奖并入综合所得时应补（退）</source>
        <translation>To pay (refund) with the bonus combined with comprehensive income</translation>
    </message>
    <message>
        <source>全年工资个税  %1年</source>
        <translation>Individual income tax on wages for the year  %1</translation>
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
        <source>年度汇算  %1年</source>
        <translation>Annual settlement  %1</translation>
    </message>
    <message>
        <source>年度汇算  %1年  %2</source>
        <translation>Annual settlement  %1  %2</translation>
    </message>
    <message>
        <source>上月累计（1至%1月）</source>
        <translation>Carried (months 1 to %1)</translation>
    </message>
</context>
</TS>
