<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Residence</name>
    <message>
        <source>第%1次行程</source>
        <translation>第%1次行程</translation>
    </message>
    <message>
        <source>居住天数按%1天判定自%2年起施行，%3年不适用</source>
        <translation>居住天數按%1天判定自%2年起施行，%3年不適用</translation>
    </message>
    <message>
        <source>%1的离境日期 %2 早于入境日期 %3</source>
        <translation>%1的離境日期 %2 早於入境日期 %3</translation>
    </message>
    <message>
        <source>%1（%2 入境）与%3（%4 离境）重叠，请检查日期</source>
        <translation>%1（%2 入境）與%3（%4 離境）重疊，請檢查日期</translation>
    </message>
    <message>
        <source>居民个人</source>
        <translation>居民個人</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>非居民個人</translation>
    </message>
    <message>
        <source>%1年在中国境内居住%2天，累计满%3天，为居民个人（无住所个人；入境、离境当天不足24小时，不计入居住天数。%4）</source>
        <translation>%1年在中國境內居住%2天，累計滿%3天，為居民個人（無住所個人；入境、離境當天不足24小時，不計入居住天數。%4）</translation>
    </message>
    <message>
        <source>%1年在中国境内居住%2天，累计不满%3天，为非居民个人（无住所个人；入境、离境当天不足24小时，不计入居住天数。%4）</source>
        <translation>%1年在中國境內居住%2天，累計不滿%3天，為非居民個人（無住所個人；入境、離境當天不足24小時，不計入居住天數。%4）</translation>
    </message>
</context>
<context>
    <name>Settlement</name>
    <message>
        <source>劳务报酬</source>
        <translation>勞務報酬</translation>
    </message>
    <message>
        <source>稿酬</source>
        <translation>稿酬</translation>
    </message>
    <message>
        <source>特许权使用费</source>
        <translation>特許權使用費</translation>
    </message>
    <message>
        <source>“%1”不是劳务报酬、稿酬或特许权使用费，请选择类别</source>
        <translation>「%1」不是勞務報酬、稿酬或特許權使用費，請選擇類別</translation>
    </message>
    <message>
        <source>“%1”不是1至12月中的一个月，请选择月份</source>
        <translation>「%1」不是1至12月中的一個月，請選擇月份</translation>
    </message>
    <message>
        <source>工资薪金（不含年终奖）</source>
        <translation>工資薪金（不含年終獎）</translation>
    </message>
    <message>
        <source>专项扣除（五险一金）</source>
        <translation>專項扣除（五險一金）</translation>
    </message>
    <message>
        <source>已预扣税额（工资和年终奖）</source>
        <translation>已預扣稅額（工資和年終獎）</translation>
    </message>
    <message>
        <source>年度</source>
        <translation>年度</translation>
    </message>
    <message>
        <source>工资薪金</source>
        <translation>工資薪金</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>專項扣除</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>專項附加扣除</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>其他扣除</translation>
    </message>
    <message>
        <source>个人养老金</source>
        <translation>個人養老金</translation>
    </message>
    <message>
        <source>大病医疗</source>
        <translation>大病醫療</translation>
    </message>
    <message>
        <source>公益慈善捐赠</source>
        <translation>公益慈善捐贈</translation>
    </message>
    <message>
        <source>工资已预扣税额</source>
        <translation>工資已預扣稅額</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>年終獎</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费</source>
        <translation>勞務報酬、稿酬、特許權使用費</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>非居民個人</translation>
    </message>
    <message>
        <source>外籍个人津补贴免税</source>
        <translation>外籍個人津補貼免稅</translation>
    </message>
    <message>
        <source>非居民个人不办理年度汇算：工资、薪金按月，劳务报酬、稿酬、特许权使用费按次由扣缴义务人代扣代缴（%1）</source>
        <translation>非居民個人不辦理年度匯算：工資、薪金按月，勞務報酬、稿酬、特許權使用費按次由扣繳義務人代扣代繳（%1）</translation>
    </message>
    <message>
        <source>稿酬 %1 × %2 × %3 = 收入额 %4（非居民个人，每次收入额为应纳税所得额）</source>
        <translation>稿酬 %1 × %2 × %3 = 收入額 %4（非居民個人，每次收入額為應納稅所得額）</translation>
    </message>
    <message>
        <source>劳务报酬 %1 × %2 = 收入额 %3（非居民个人，每次收入额为应纳税所得额）</source>
        <translation>勞務報酬 %1 × %2 = 收入額 %3（非居民個人，每次收入額為應納稅所得額）</translation>
    </message>
    <message>
        <source>特许权使用费 %1 × %2 = 收入额 %3（非居民个人，每次收入额为应纳税所得额）</source>
        <translation>特許權使用費 %1 × %2 = 收入額 %3（非居民個人，每次收入額為應納稅所得額）</translation>
    </message>
    <message>
        <source>收入额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4</source>
        <translation>收入額 %1 × 稅率 %2 − 速算扣除數 %3 = 應納稅額 %4</translation>
    </message>
    <message>
        <source>稿酬 %1 − %2，再 × %3，不大于0 = 收入额 %4</source>
        <translation>稿酬 %1 − %2，再 × %3，不大於0 = 收入額 %4</translation>
    </message>
    <message>
        <source>稿酬 %1 − %2，再 × %3 = 收入额 %4</source>
        <translation>稿酬 %1 − %2，再 × %3 = 收入額 %4</translation>
    </message>
    <message>
        <source>稿酬 %1 × %2 × %3 = 收入额 %4</source>
        <translation>稿酬 %1 × %2 × %3 = 收入額 %4</translation>
    </message>
    <message>
        <source>劳务报酬 %1 − %2，不大于0 = 收入额 %3</source>
        <translation>勞務報酬 %1 − %2，不大於0 = 收入額 %3</translation>
    </message>
    <message>
        <source>特许权使用费 %1 − %2，不大于0 = 收入额 %3</source>
        <translation>特許權使用費 %1 − %2，不大於0 = 收入額 %3</translation>
    </message>
    <message>
        <source>劳务报酬 %1 − %2 = 收入额 %3</source>
        <translation>勞務報酬 %1 − %2 = 收入額 %3</translation>
    </message>
    <message>
        <source>特许权使用费 %1 − %2 = 收入额 %3</source>
        <translation>特許權使用費 %1 − %2 = 收入額 %3</translation>
    </message>
    <message>
        <source>劳务报酬 %1 × %2 = 收入额 %3</source>
        <translation>勞務報酬 %1 × %2 = 收入額 %3</translation>
    </message>
    <message>
        <source>特许权使用费 %1 × %2 = 收入额 %3</source>
        <translation>特許權使用費 %1 × %2 = 收入額 %3</translation>
    </message>
    <message>
        <source>收入额 %1 × 预扣率 %2 − 速算扣除数 %3 = 预扣税额 %4</source>
        <translation>收入額 %1 × 預扣率 %2 − 速算扣除數 %3 = 預扣稅額 %4</translation>
    </message>
    <message>
        <source>收入额 %1 × 预扣率 %2 = 预扣税额 %3</source>
        <translation>收入額 %1 × 預扣率 %2 = 預扣稅額 %3</translation>
    </message>
    <message>
        <source>%1年度的个人养老金扣除仅适用于个人养老金先行城市（地区）的缴费（%2）</source>
        <translation>%1年度的個人養老金扣除僅適用於個人養老金先行城市（地區）的繳費（%2）</translation>
    </message>
    <message>
        <source>应补税 %1：综合所得收入不超过%2元，无需办理年度汇算</source>
        <translation>應補稅 %1：綜合所得收入不超過%2元，無需辦理年度匯算</translation>
    </message>
    <message>
        <source>应补税 %1：应补税额不超过%2元，无需办理年度汇算</source>
        <translation>應補稅 %1：應補稅額不超過%2元，無需辦理年度匯算</translation>
    </message>
    <message>
        <source>应补税 %1，需办理年度汇算</source>
        <translation>應補稅 %1，需辦理年度匯算</translation>
    </message>
    <message>
        <source>应退税 %1：办理年度汇算可申请退税</source>
        <translation>應退稅 %1：辦理年度匯算可申請退稅</translation>
    </message>
    <message>
        <source>已预缴税额与应纳税额一致，无需办理年度汇算</source>
        <translation>已預繳稅額與應納稅額一致，無需辦理年度匯算</translation>
    </message>
    <message>
        <source>%1 + 年终奖 %2</source>
        <translation>%1 + 年終獎 %2</translation>
    </message>
    <message>
        <source>工资薪金 %1 + 劳务报酬 %2 × %3 + 稿酬 %4 × %5 × %6 + 特许权使用费 %7 × %8 = 收入额 %9</source>
        <translation>工資薪金 %1 + 勞務報酬 %2 × %3 + 稿酬 %4 × %5 × %6 + 特許權使用費 %7 × %8 = 收入額 %9</translation>
    </message>
    <message>
        <source>%1（含个人养老金 %2）</source>
        <translation>%1（含個人養老金 %2）</translation>
    </message>
    <message>
        <source>收入额 %1 − 免税收入 %2 − 减除费用 %3 − 专项扣除 %4 − 专项附加扣除 %5 − 大病医疗 %6 − 其他扣除 %7 = 捐赠前应纳税所得额 %8</source>
        <translation>收入額 %1 − 免稅收入 %2 − 減除費用 %3 − 專項扣除 %4 − 專項附加扣除 %5 − 大病醫療 %6 − 其他扣除 %7 = 捐贈前應納稅所得額 %8</translation>
    </message>
    <message>
        <source>收入额 %1 − 减除费用 %2 − 专项扣除 %3 − 专项附加扣除 %4 − 大病医疗 %5 − 其他扣除 %6 = 捐赠前应纳税所得额 %7</source>
        <translation>收入額 %1 − 減除費用 %2 − 專項扣除 %3 − 專項附加扣除 %4 − 大病醫療 %5 − 其他扣除 %6 = 捐贈前應納稅所得額 %7</translation>
    </message>
    <message>
        <source>大病医疗支出 %1，超过 %2 的部分在 %3 以内扣除：%4</source>
        <translation>大病醫療支出 %1，超過 %2 的部分在 %3 以內扣除：%4</translation>
    </message>
    <message>
        <source>捐赠 %1，不超过捐赠前应纳税所得额的 %2，扣除 %3</source>
        <translation>捐贈 %1，不超過捐贈前應納稅所得額的 %2，扣除 %3</translation>
    </message>
    <message>
        <source>应纳税所得额 %1</source>
        <translation>應納稅所得額 %1</translation>
    </message>
    <message>
        <source>应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4</source>
        <translation>應納稅所得額 %1 × 稅率 %2 − 速算扣除數 %3 = 應納稅額 %4</translation>
    </message>
    <message>
        <source>应纳税所得额不大于0，应纳税额 %1</source>
        <translation>應納稅所得額不大於0，應納稅額 %1</translation>
    </message>
    <message>
        <source>应纳税额 %1 + 年终奖单独计税 %2 = 全年应纳税额 %3</source>
        <translation>應納稅額 %1 + 年終獎單獨計稅 %2 = 全年應納稅額 %3</translation>
    </message>
    <message>
        <source>全年应纳税额 %1 − 已预缴税额 %2（工资 %3，劳务报酬、稿酬、特许权使用费 %4） = 应补（退）税额 %5</source>
        <translation>全年應納稅額 %1 − 已預繳稅額 %2（工資 %3，勞務報酬、稿酬、特許權使用費 %4） = 應補（退）稅額 %5</translation>
    </message>
    <message>
        <source>年度汇算自%1年度起办理</source>
        <translation>年度匯算自%1年度起辦理</translation>
    </message>
    <message>
        <source>免税津补贴合计不能大于工资薪金</source>
        <translation>免稅津補貼合計不能大於工資薪金</translation>
    </message>
</context>
<context>
    <name>SpecialDeductions</name>
    <message>
        <source>住房租金</source>
        <translation>住房租金</translation>
    </message>
    <message>
        <source>赡养老人</source>
        <translation>贍養老人</translation>
    </message>
    <message>
        <source>住房贷款利息和住房租金不能同时扣除</source>
        <translation>住房貸款利息和住房租金不能同時扣除</translation>
    </message>
</context>
<context>
    <name>TaxYear</name>
    <message>
        <source>非居民个人按月计税，没有上月累计数</source>
        <translation>非居民個人按月計稅，沒有上月累計數</translation>
    </message>
    <message>
        <source>上月累计数用于%1年起的累计预扣法，%2年各月分别计税</source>
        <translation>上月累計數用於%1年起的累計預扣法，%2年各月分別計稅</translation>
    </message>
    <message>
        <source>上月累计数须截至1月至11月中的一个月</source>
        <translation>上月累計數須截至1月至11月中的一個月</translation>
    </message>
    <message>
        <source>1月之前本年没有月份，1月不能有上月累计数</source>
        <translation>1月之前本年沒有月份，1月不能有上月累計數</translation>
    </message>
    <message>
        <source>有上月累计收入，须有上月累计减除费用（任职的每月都有减除费用）</source>
        <translation>有上月累計收入，須有上月累計減除費用（任職的每月都有減除費用）</translation>
    </message>
    <message>
        <source>上月累计减除费用超过%1个月的减除费用，按上年收入不超过%2的规定应为%3</source>
        <translation>上月累計減除費用超過%1個月的減除費用，按上年收入不超過%2的規定應為%3</translation>
    </message>
    <message>
        <source>上月累计减除费用超过%1个月的减除费用%2（上年收入不超过%3的，请选择该项）</source>
        <translation>上月累計減除費用超過%1個月的減除費用%2（上年收入不超過%3的，請選擇該項）</translation>
    </message>
    <message>
        <source>上月累计减除费用超过%1个月的减除费用%2</source>
        <translation>上月累計減除費用超過%1個月的減除費用%2</translation>
    </message>
    <message>
        <source>上月累计减除费用应为每月减除费用%1的整数倍</source>
        <translation>上月累計減除費用應為每月減除費用%1的整數倍</translation>
    </message>
    <message>
        <source>没有上月累计收入，不能有上月累计已预扣预缴税额</source>
        <translation>沒有上月累計收入，不能有上月累計已預扣預繳稅額</translation>
    </message>
    <message>
        <source>未选择外籍个人津补贴免税，不能有上月累计免税收入</source>
        <translation>未選擇外籍個人津補貼免稅，不能有上月累計免稅收入</translation>
    </message>
    <message>
        <source>上月累计免税收入不能大于上月累计收入</source>
        <translation>上月累計免稅收入不能大於上月累計收入</translation>
    </message>
    <message>
        <source>上月累计数已包括%1月，本月不再填写</source>
        <translation>上月累計數已包括%1月，本月不再填寫</translation>
    </message>
    <message>
        <source>数月奖金 %1 ÷ %2 = %3，适用税率 %4，速算扣除数 %5（非居民个人，按%6个月分摊，不减除费用）</source>
        <translation>數月獎金 %1 ÷ %2 = %3，適用稅率 %4，速算扣除數 %5（非居民個人，按%6個月分攤，不減除費用）</translation>
    </message>
    <message>
        <source>(数月奖金 %1 ÷ %2 × %3 − %4) × %5 = 应纳税额 %6</source>
        <translation>(數月獎金 %1 ÷ %2 × %3 − %4) × %5 = 應納稅額 %6</translation>
    </message>
    <message>
        <source>年终奖 %1 并入%2收入，%2起各月的累计数含年终奖</source>
        <translation>年終獎 %1 併入%2收入，%2起各月的累計數含年終獎</translation>
    </message>
    <message>
        <source>%1应预扣（含年终奖） %2 − %1应预扣（不含年终奖） %3 = 年终奖使%1多预扣 %4</source>
        <translation>%1應預扣（含年終獎） %2 − %1應預扣（不含年終獎） %3 = 年終獎使%1多預扣 %4</translation>
    </message>
    <message>
        <source>年终奖的税款含在%1的预扣税额中</source>
        <translation>年終獎的稅款含在%1的預扣稅額中</translation>
    </message>
    <message>
        <source>全年应纳税额：并入综合所得 %1，单独计税 %2</source>
        <translation>全年應納稅額：併入綜合所得 %1，單獨計稅 %2</translation>
    </message>
    <message>
        <source>全年应纳税额：单独计税 %1，并入综合所得 %2</source>
        <translation>全年應納稅額：單獨計稅 %1，併入綜合所得 %2</translation>
    </message>
    <message>
        <source>年终奖 %1 − 当月工资低于减除费用的差额 %2 = 计税奖金 %3</source>
        <translation>年終獎 %1 − 當月工資低於減除費用的差額 %2 = 計稅獎金 %3</translation>
    </message>
    <message>
        <source>年终奖 %1 = 计税奖金 %2</source>
        <translation>年終獎 %1 = 計稅獎金 %2</translation>
    </message>
    <message>
        <source>计税奖金不大于0，应纳税额 %1</source>
        <translation>計稅獎金不大於0，應納稅額 %1</translation>
    </message>
    <message>
        <source>已计入上月累计数</source>
        <translation>已計入上月累計數</translation>
    </message>
    <message>
        <source>未任职，不计算</source>
        <translation>未任職，不計算</translation>
    </message>
    <message>
        <source>上月累计收入 %1 + %2月至12月工资 %3 = 工资 %4</source>
        <translation>上月累計收入 %1 + %2月至12月工資 %3 = 工資 %4</translation>
    </message>
    <message>
        <source>上月累计已预扣 %1 + %2月至12月预扣 %3 = 预扣税额 %4</source>
        <translation>上月累計已預扣 %1 + %2月至12月預扣 %3 = 預扣稅額 %4</translation>
    </message>
    <message>
        <source>工资 %1 + 年终奖 %2 = 全年收入 %3</source>
        <translation>工資 %1 + 年終獎 %2 = 全年收入 %3</translation>
    </message>
    <message>
        <source>各月预扣税额 %1（其中年终奖使%2多预扣 %3） = 全年应纳税额 %4</source>
        <translation>各月預扣稅額 %1（其中年終獎使%2多預扣 %3） = 全年應納稅額 %4</translation>
    </message>
    <message>
        <source>工资预扣税额 %1 + 年终奖应纳税额 %2 = 全年应纳税额 %3</source>
        <translation>工資預扣稅額 %1 + 年終獎應納稅額 %2 = 全年應納稅額 %3</translation>
    </message>
    <message>
        <source>全年收入 %1 − 五险一金 %2 − 全年应纳税额 %3 = 全年税后收入 %4</source>
        <translation>全年收入 %1 − 五險一金 %2 − 全年應納稅額 %3 = 全年稅後收入 %4</translation>
    </message>
    <message>
        <source>年终奖在%1月发放，已在上月累计数之内</source>
        <translation>年終獎在%1月發放，已在上月累計數之內</translation>
    </message>
    <message>
        <source>已选择外籍个人住房补贴、语言训练费、子女教育费免税，本年度不得同时享受专项附加扣除</source>
        <translation>已選擇外籍個人住房補貼、語言訓練費、子女教育費免稅，本年度不得同時享受專項附加扣除</translation>
    </message>
    <message>
        <source>免税津补贴合计不能大于当月税前工资</source>
        <translation>免稅津補貼合計不能大於當月稅前工資</translation>
    </message>
    <message>
        <source>税前工资</source>
        <translation>稅前工資</translation>
    </message>
    <message>
        <source>五险一金</source>
        <translation>五險一金</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>專項附加扣除</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>其他扣除</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>年終獎</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>非居民個人</translation>
    </message>
    <message>
        <source>外籍个人津补贴免税</source>
        <translation>外籍個人津補貼免稅</translation>
    </message>
    <message>
        <source>上月累计收入</source>
        <translation>上月累計收入</translation>
    </message>
    <message>
        <source>上月累计减除费用</source>
        <translation>上月累計減除費用</translation>
    </message>
    <message>
        <source>上月累计专项扣除</source>
        <translation>上月累計專項扣除</translation>
    </message>
    <message>
        <source>上月累计专项附加扣除</source>
        <translation>上月累計專項附加扣除</translation>
    </message>
    <message>
        <source>上月累计其他扣除</source>
        <translation>上月累計其他扣除</translation>
    </message>
    <message>
        <source>上月累计已预扣预缴税额</source>
        <translation>上月累計已預扣預繳稅額</translation>
    </message>
    <message>
        <source>上月累计免税收入</source>
        <translation>上月累計免稅收入</translation>
    </message>
    <message>
        <source>人员类型</source>
        <translation>人員類型</translation>
    </message>
    <message>
        <source>居民个人与非居民个人自%1年起分别计税，%2年外籍人员请选择附加减除费用</source>
        <translation>居民個人與非居民個人自%1年起分別計稅，%2年外籍人員請選擇附加減除費用</translation>
    </message>
    <message>
        <source>外籍个人住房补贴、语言训练费、子女教育费免税执行至%1年12月31日（%2），%3年度请享受专项附加扣除</source>
        <translation>外籍個人住房補貼、語言訓練費、子女教育費免稅執行至%1年12月31日（%2），%3年度請享受專項附加扣除</translation>
    </message>
    <message>
        <source>外籍个人住房补贴、语言训练费、子女教育费%1年度不免税</source>
        <translation>外籍個人住房補貼、語言訓練費、子女教育費%1年度不免稅</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1月</translation>
    </message>
    <message>
        <source>收入 %1 − 免税收入 %2 − 减除费用 %3（非居民个人） = 应纳税所得额 %4</source>
        <translation>收入 %1 − 免稅收入 %2 − 減除費用 %3（非居民個人） = 應納稅所得額 %4</translation>
    </message>
    <message>
        <source>收入 %1 − 减除费用 %2（非居民个人） = 应纳税所得额 %3</source>
        <translation>收入 %1 − 減除費用 %2（非居民個人） = 應納稅所得額 %3</translation>
    </message>
    <message>
        <source>收入 %1 − 免税收入 %2 − 五险一金 %3 − 减除费用 %4 = 应纳税所得额 %5</source>
        <translation>收入 %1 − 免稅收入 %2 − 五險一金 %3 − 減除費用 %4 = 應納稅所得額 %5</translation>
    </message>
    <message>
        <source>收入 %1 − 五险一金 %2 − 减除费用 %3 = 应纳税所得额 %4</source>
        <translation>收入 %1 − 五險一金 %2 − 減除費用 %3 = 應納稅所得額 %4</translation>
    </message>
    <message>
        <source>应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 应纳税额 %4</source>
        <translation>應納稅所得額 %1 × 稅率 %2 − 速算扣除數 %3 = 應納稅額 %4</translation>
    </message>
    <message>
        <source>应纳税所得额不大于0，应纳税额 %1</source>
        <translation>應納稅所得額不大於0，應納稅額 %1</translation>
    </message>
    <message>
        <source>上月累计（截至%1月）：收入 %2，免税收入 %3，减除费用 %4，专项扣除 %5，专项附加扣除 %6，其他扣除 %7，已预扣 %8</source>
        <translation>上月累計（截至%1月）：收入 %2，免稅收入 %3，減除費用 %4，專項扣除 %5，專項附加扣除 %6，其他扣除 %7，已預扣 %8</translation>
    </message>
    <message>
        <source>上月累计（截至%1月）：收入 %2，减除费用 %3，专项扣除 %4，专项附加扣除 %5，其他扣除 %6，已预扣 %7</source>
        <translation>上月累計（截至%1月）：收入 %2，減除費用 %3，專項扣除 %4，專項附加扣除 %5，其他扣除 %6，已預扣 %7</translation>
    </message>
    <message>
        <source>本月收入含年终奖 %1（并入综合所得）</source>
        <translation>本月收入含年終獎 %1（併入綜合所得）</translation>
    </message>
    <message>
        <source>累计收入含%1年终奖 %2</source>
        <translation>累計收入含%1年終獎 %2</translation>
    </message>
    <message>
        <source>%1（上年收入不超过%2，自1月起按%3）</source>
        <translation>%1（上年收入不超過%2，自1月起按%3）</translation>
    </message>
    <message>
        <source>%1（本年首次取得工资，自1月起计算）</source>
        <translation>%1（本年首次取得工資，自1月起計算）</translation>
    </message>
    <message>
        <source>累计收入 %1 − 累计免税收入 %2 − 累计减除费用 %3 − 累计专项扣除 %4 − 累计专项附加扣除 %5 − 累计其他扣除 %6 = 累计应纳税所得额 %7</source>
        <translation>累計收入 %1 − 累計免稅收入 %2 − 累計減除費用 %3 − 累計專項扣除 %4 − 累計專項附加扣除 %5 − 累計其他扣除 %6 = 累計應納稅所得額 %7</translation>
    </message>
    <message>
        <source>累计收入 %1 − 累计减除费用 %2 − 累计专项扣除 %3 − 累计专项附加扣除 %4 − 累计其他扣除 %5 = 累计应纳税所得额 %6</source>
        <translation>累計收入 %1 − 累計減除費用 %2 − 累計專項扣除 %3 − 累計專項附加扣除 %4 − 累計其他扣除 %5 = 累計應納稅所得額 %6</translation>
    </message>
    <message>
        <source>累计应纳税所得额 %1 × 税率 %2 − 速算扣除数 %3 = 累计应纳税额 %4</source>
        <translation>累計應納稅所得額 %1 × 稅率 %2 − 速算扣除數 %3 = 累計應納稅額 %4</translation>
    </message>
    <message>
        <source>累计应纳税所得额不大于0，累计应纳税额 %1</source>
        <translation>累計應納稅所得額不大於0，累計應納稅額 %1</translation>
    </message>
    <message>
        <source>累计应纳税额 %1 − 已预扣 %2 = %3，小于0，不退税：本月应预扣 %4</source>
        <translation>累計應納稅額 %1 − 已預扣 %2 = %3，小於0，不退稅：本月應預扣 %4</translation>
    </message>
    <message>
        <source>累计应纳税额 %1 − 已预扣 %2 = 本月应预扣 %3</source>
        <translation>累計應納稅額 %1 − 已預扣 %2 = 本月應預扣 %3</translation>
    </message>
    <message>
        <source>其中年终奖使本月多预扣 %1，工资部分 %2</source>
        <translation>其中年終獎使本月多預扣 %1，工資部分 %2</translation>
    </message>
    <message>
        <source>计税奖金 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4</source>
        <translation>計稅獎金 %1 ÷ 12 = %2，適用稅率 %3，速算扣除數 %4</translation>
    </message>
    <message>
        <source>计税奖金 %1 × %2 − %3 = 应纳税额 %4</source>
        <translation>計稅獎金 %1 × %2 − %3 = 應納稅額 %4</translation>
    </message>
    <message>
        <source>年终奖 %1 ÷ 12 = %2，适用税率 %3，速算扣除数 %4</source>
        <translation>年終獎 %1 ÷ 12 = %2，適用稅率 %3，速算扣除數 %4</translation>
    </message>
    <message>
        <source>年终奖 %1 × %2 − %3 = 应纳税额 %4</source>
        <translation>年終獎 %1 × %2 − %3 = 應納稅額 %4</translation>
    </message>
    <message>
        <source>本年的“%1”未能采用（%2），不计算</source>
        <translation>本年的「%1」未能採用（%2），不計算</translation>
    </message>
    <message>
        <source>“%1”未能采用（%2），各月的累计数无从得出，不计算</source>
        <translation>「%1」未能採用（%2），各月的累計數無從得出，不計算</translation>
    </message>
    <message>
        <source>本月的“%1”未能采用（%2），不计算</source>
        <translation>本月的「%1」未能採用（%2），不計算</translation>
    </message>
    <message>
        <source>本月的“%1”未能读取（%2），不计算</source>
        <translation>本月的「%1」未能讀取（%2），不計算</translation>
    </message>
    <message>
        <source>年终奖未能计算（%1），并入%2收入后各月的累计数无从得出，本月不计算</source>
        <translation>年終獎未能計算（%1），併入%2收入後各月的累計數無從得出，本月不計算</translation>
    </message>
    <message>
        <source>%1月未能计算，其后各月的累计数无从得出，本月不计算</source>
        <translation>%1月未能計算，其後各月的累計數無從得出，本月不計算</translation>
    </message>
    <message>
        <source>本月未能计算</source>
        <translation>本月未能計算</translation>
    </message>
</context>
<context>
    <name>YearFile</name>
    <message>
        <source>%1万元</source>
        <translation>%1萬元</translation>
    </message>
    <message>
        <source>%1元</source>
        <translation>%1元</translation>
    </message>
    <message>
        <source>上年在本单位全年任职且收入不超过%1</source>
        <translation>上年在本單位全年任職且收入不超過%1</translation>
    </message>
    <message>
        <source>累计应纳税所得额</source>
        <translation>累計應納稅所得額</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>應納稅所得額</translation>
    </message>
    <message>
        <source>税率</source>
        <translation>稅率</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>速算扣除數</translation>
    </message>
    <message>
        <source>本月应预扣税额</source>
        <translation>本月應預扣稅額</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>應納稅額</translation>
    </message>
    <message>
        <source>税后工资</source>
        <translation>稅後工資</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1月</translation>
    </message>
    <message>
        <source>单独计税</source>
        <translation>單獨計稅</translation>
    </message>
    <message>
        <source>并入%1综合所得，税款含在该月预扣中</source>
        <translation>併入%1綜合所得，稅款含在該月預扣中</translation>
    </message>
    <message>
        <source>%1，%2起%3</source>
        <translation>%1，%2起%3</translation>
    </message>
    <message>
        <source>%1（外籍人员及境外工作）</source>
        <translation>%1（外籍人員及境外工作）</translation>
    </message>
    <message>
        <source>%1（中国公民）</source>
        <translation>%1（中國公民）</translation>
    </message>
    <message>
        <source>第%1行</source>
        <translation>第%1行</translation>
    </message>
    <message>
        <source>第%1行%2</source>
        <translation>第%1行%2</translation>
    </message>
    <message>
        <source>%1不是这一行的项目</source>
        <translation>%1不是這一行的項目</translation>
    </message>
    <message>
        <source>“%1”长度超过%2个字符，不是金额</source>
        <translation>「%1」長度超過%2個字符，不是金額</translation>
    </message>
    <message>
        <source>%1在这一行出现了两次</source>
        <translation>%1在這一行出現了兩次</translation>
    </message>
    <message>
        <source>年度已在%1给出</source>
        <translation>年度已在%1給出</translation>
    </message>
    <message>
        <source>年度%1不是年份</source>
        <translation>年度%1不是年份</translation>
    </message>
    <message>
        <source>年度%1不在%2至%3年之间</source>
        <translation>年度%1不在%2至%3年之間</translation>
    </message>
    <message>
        <source>%1不是减除费用的一种</source>
        <translation>%1不是減除費用的一種</translation>
    </message>
    <message>
        <source>%1不是居民个人或非居民个人</source>
        <translation>%1不是居民個人或非居民個人</translation>
    </message>
    <message>
        <source>%1应为“是”或“否”</source>
        <translation>%1應為「是」或「否」</translation>
    </message>
    <message>
        <source>%1不是全年工资表的一列</source>
        <translation>%1不是全年工資表的一列</translation>
    </message>
    <message>
        <source>%1这一列出现了两次</source>
        <translation>%1這一列出現了兩次</translation>
    </message>
    <message>
        <source>%1已在%2给出</source>
        <translation>%1已在%2給出</translation>
    </message>
    <message>
        <source>第%1列%2在表头之外，无法读取</source>
        <translation>第%1列%2在表頭之外，無法讀取</translation>
    </message>
    <message>
        <source>年终奖已在%1给出</source>
        <translation>年終獎已在%1給出</translation>
    </message>
    <message>
        <source>发放月份%1不是1至12月中的一个月</source>
        <translation>發放月份%1不是1至12月中的一個月</translation>
    </message>
    <message>
        <source>%1不是年终奖的计税方式</source>
        <translation>%1不是年終獎的計稅方式</translation>
    </message>
    <message>
        <source>免税补贴已在%1给出</source>
        <translation>免稅補貼已在%1給出</translation>
    </message>
    <message>
        <source>年度汇算扣除已在%1给出</source>
        <translation>年度匯算扣除已在%1給出</translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费超过%1笔，无法读取</source>
        <translation>勞務報酬、稿酬、特許權使用費超過%1筆，無法讀取</translation>
    </message>
    <message>
        <source>月份%1不是1至12月中的一个月</source>
        <translation>月份%1不是1至12月中的一個月</translation>
    </message>
    <message>
        <source>起始月份%1不是1至12月中的一个月</source>
        <translation>起始月份%1不是1至12月中的一個月</translation>
    </message>
    <message>
        <source>终止月份%1不是1至12月中的一个月</source>
        <translation>終止月份%1不是1至12月中的一個月</translation>
    </message>
    <message>
        <source>%1的人数%2不是0至9之间的整数</source>
        <translation>%1的人數%2不是0至9之間的整數</translation>
    </message>
    <message>
        <source>扣除比例%1应为100%或50%</source>
        <translation>扣除比例%1應為100%或50%</translation>
    </message>
    <message>
        <source>%1不是%2的一种</source>
        <translation>%1不是%2的一種</translation>
    </message>
    <message>
        <source>每月分摊金额%1不是金额</source>
        <translation>每月分攤金額%1不是金額</translation>
    </message>
    <message>
        <source>起始月份%1在终止月份%2之后</source>
        <translation>起始月份%1在終止月份%2之後</translation>
    </message>
    <message>
        <source>个人养老金每月缴费%1不是金额</source>
        <translation>個人養老金每月繳費%1不是金額</translation>
    </message>
    <message>
        <source>上月累计数已在%1给出</source>
        <translation>上月累計數已在%1給出</translation>
    </message>
    <message>
        <source>截至月份%1不是1至11月中的一个月</source>
        <translation>截至月份%1不是1至11月中的一個月</translation>
    </message>
    <message>
        <source>单元格多于%1个，不是全年工资表的一行</source>
        <translation>單元格多於%1個，不是全年工資表的一行</translation>
    </message>
    <message>
        <source>%1不是1至12月中的一个月</source>
        <translation>%1不是1至12月中的一個月</translation>
    </message>
    <message>
        <source>%1不是全年工资表的一行</source>
        <translation>%1不是全年工資表的一行</translation>
    </message>
    <message>
        <source>文件中没有年度</source>
        <translation>文件中沒有年度</translation>
    </message>
    <message>
        <source>文件中没有可读取的月份</source>
        <translation>文件中沒有可讀取的月份</translation>
    </message>
    <message>
        <source>%1年之前没有专项附加扣除和其他扣除，其金额未读取</source>
        <translation>%1年之前沒有專項附加扣除和其他扣除，其金額未讀取</translation>
    </message>
    <message>
        <source>%1年之前没有专项附加扣除，自%2起的专项附加扣除各行未读取</source>
        <translation>%1年之前沒有專項附加扣除，自%2起的專項附加扣除各行未讀取</translation>
    </message>
    <message>
        <source>%1年之前不分居民个人与非居民个人，居民身份未读取</source>
        <translation>%1年之前不分居民個人與非居民個人，居民身份未讀取</translation>
    </message>
    <message>
        <source>%1年没有外籍个人免税补贴的选择，免税补贴未读取</source>
        <translation>%1年沒有外籍個人免稅補貼的選擇，免稅補貼未讀取</translation>
    </message>
    <message>
        <source>%1年度之前不办理年度汇算，自%2起的汇算各行未读取</source>
        <translation>%1年度之前不辦理年度匯算，自%2起的匯算各行未讀取</translation>
    </message>
    <message>
        <source>%1年之前各月分别计税，没有上月累计数，%2的上月累计数未读取</source>
        <translation>%1年之前各月分別計稅，沒有上月累計數，%2的上月累計數未讀取</translation>
    </message>
    <message>
        <source>本年首次取得工资</source>
        <translation>本年首次取得工資</translation>
    </message>
    <message>
        <source>年终奖金</source>
        <translation>年終獎金</translation>
    </message>
    <message>
        <source>发放月份</source>
        <translation>發放月份</translation>
    </message>
    <message>
        <source>计税方式</source>
        <translation>計稅方式</translation>
    </message>
    <message>
        <source>居民身份</source>
        <translation>居民身份</translation>
    </message>
    <message>
        <source>外籍个人选择享受免税补贴</source>
        <translation>外籍個人選擇享受免稅補貼</translation>
    </message>
    <message>
        <source>全年工资表中有未能计算的金额，更正后再办理年度汇算。</source>
        <translation>全年工資表中有未能計算的金額，更正後再辦理年度匯算。</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>年終獎</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>月份</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>居民个人</source>
        <translation>居民個人</translation>
    </message>
    <message>
        <source>外籍人员及在境外工作的中国公民（附加减除费用）</source>
        <translation>外籍人員及在境外工作的中國公民（附加減除費用）</translation>
    </message>
    <message>
        <source>按%1个月分摊计税（非居民个人）</source>
        <translation>按%1個月分攤計稅（非居民個人）</translation>
    </message>
    <message>
        <source>非居民个人</source>
        <translation>非居民個人</translation>
    </message>
    <message>
        <source>；</source>
        <translation>；</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>YearReport</name>
    <message>
        <source>月份</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>年终奖</source>
        <translation>年終獎</translation>
    </message>
    <message>
        <source>合计</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>%1月</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1（较优）</source>
        <translation>%1（較優）</translation>
    </message>
    <message>
        <source>%1（两种方式税额相同）</source>
        <translation>%1（兩種方式稅額相同）</translation>
    </message>
    <message>
        <source>上月累计（1至%1月）</source>
        <translation>上月累計（1至%1月）</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>全年工资表</source>
        <translation>全年工資表</translation>
    </message>
    <message>
        <source>工资预扣税额</source>
        <translation>工資預扣稅額</translation>
    </message>
    <message>
        <source>全年应纳税额</source>
        <translation>全年應納稅額</translation>
    </message>
    <message>
        <source>全年税后收入</source>
        <translation>全年稅後收入</translation>
    </message>
    <message>
        <source>年终奖应纳税额</source>
        <translation>年終獎應納稅額</translation>
    </message>
    <message>
        <source>税后年终奖</source>
        <translation>稅後年終獎</translation>
    </message>
    <message>
        <source>单独计税时全年应纳税额</source>
        <translation>單獨計稅時全年應納稅額</translation>
    </message>
    <message>
        <source>并入综合所得时全年应纳税额</source>
        <translation>併入綜合所得時全年應納稅額</translation>
    </message>
    <message>
        <source>奖盲区</source>
        <translation>獎盲區</translation>
    </message>
    <message>
        <source>年度汇算</source>
        <translation>年度匯算</translation>
    </message>
    <message>
        <source>无</source>
        <translation>無</translation>
    </message>
    <message>
        <source>大病医疗（全年自付）</source>
        <translation>大病醫療（全年自付）</translation>
    </message>
    <message>
        <source>汇算时年终奖计税方式</source>
        <translation>匯算時年終獎計稅方式</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>收入额</source>
        <translation>收入額</translation>
    </message>
    <message>
        <source>预扣率</source>
        <translation>預扣率</translation>
    </message>
    <message>
        <source>速算扣除数</source>
        <translation>速算扣除數</translation>
    </message>
    <message>
        <source>预扣税额</source>
        <translation>預扣稅額</translation>
    </message>
    <message>
        <source>税后收入</source>
        <translation>稅後收入</translation>
    </message>
    <message>
        <source>各项扣除</source>
        <translation>各項扣除</translation>
    </message>
    <message>
        <source>减除费用</source>
        <translation>減除費用</translation>
    </message>
    <message>
        <source>专项扣除</source>
        <translation>專項扣除</translation>
    </message>
    <message>
        <source>专项附加扣除</source>
        <translation>專項附加扣除</translation>
    </message>
    <message>
        <source>大病医疗</source>
        <translation>大病醫療</translation>
    </message>
    <message>
        <source>其他扣除（含个人养老金）</source>
        <translation>其他扣除（含個人養老金）</translation>
    </message>
    <message>
        <source>其中个人养老金</source>
        <translation>其中個人養老金</translation>
    </message>
    <message>
        <source>其他扣除</source>
        <translation>其他扣除</translation>
    </message>
    <message>
        <source>公益慈善捐赠</source>
        <translation>公益慈善捐贈</translation>
    </message>
    <message>
        <source>各项扣除合计</source>
        <translation>各項扣除合計</translation>
    </message>
    <message>
        <source>汇算结果</source>
        <translation>匯算結果</translation>
    </message>
    <message>
        <source>综合所得收入</source>
        <translation>綜合所得收入</translation>
    </message>
    <message>
        <source>应纳税所得额</source>
        <translation>應納稅所得額</translation>
    </message>
    <message>
        <source>税率</source>
        <translation>稅率</translation>
    </message>
    <message>
        <source>应纳税额</source>
        <translation>應納稅額</translation>
    </message>
    <message>
        <source>年终奖单独计税税额</source>
        <translation>年終獎單獨計稅稅額</translation>
    </message>
    <message>
        <source>已预缴税额</source>
        <translation>已預繳稅額</translation>
    </message>
    <message>
        <source>应补（退）税额</source>
        <translation>應補（退）稅額</translation>
    </message>
    <message>
        <source>结论</source>
        <translation>結論</translation>
    </message>
    <message>
        <source>年终奖单独计税时应补（退）</source>
        <translation>年終獎單獨計稅時應補（退）</translation>
    </message>
    <message>
        <source>年终奖并入综合所得时应补（退）</source>
        <translation>年終獎併入綜合所得時應補（退）</translation>
    </message>
    <message>
        <source>全年工资个税  %1年</source>
        <translation>全年工資個稅  %1年</translation>
    </message>
    <message>
        <source>年度汇算  %1年</source>
        <translation>年度匯算  %1年</translation>
    </message>
    <message>
        <source>年度汇算  %1年  %2</source>
        <translation>年度匯算  %1年  %2</translation>
    </message>
</context>
</TS>
