<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ResidenceDialog</name>
    <message>
        <source>居住天数（%1年）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逐次填写本年在中国境内的入境日期和离境日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加一次入境</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>境内居住天数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纳税人身份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1次入境日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1次离境日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除第%1次入境</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1天</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettlementTab</name>
    <message>
        <source>劳务报酬、稿酬、特许权使用费最多%1笔。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>劳务报酬、稿酬、特许权使用费最多%1笔，没有粘贴。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行不是一笔款项（类别、金额、月份，每格不超过%2个字符），没有粘贴。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaxYearDeductionDialog</name>
    <message>
        <source>%1月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本人扣除100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>父母各扣除50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专项附加扣除（%1年）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（每月%2元）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 个子女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子女教育扣除比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 个婴幼儿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>婴幼儿照护扣除比例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（取得证书当月一次%2元）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取得证书月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>住房租金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赡养老人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（每月至多%2元）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个人养老金，每月缴费（填入“其他扣除”，全年至多%1元）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个人养老金每月缴费</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填入表格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1起始月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1终止月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月 %2 元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1—%2月 每月 %3 元</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各月专项附加扣除：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本人每月分摊金额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赡养老人每月扣除金额</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaxYearWindow</name>
    <message>
        <source>纳税人身份(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纳税人身份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非居民个人按月计税，不扣除专项扣除、专项附加扣除和其他扣除，年终奖按6个月分摊计税，不办理年度汇算（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>居住天数...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按本年在中国境内居住的天数判定是否为居民个人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择后全年不得享受专项附加扣除；下列金额为每月数，填入有工资的各月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每月%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全年税后收入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改纳税人身份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择免税补贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入免税补贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入年终奖金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销：%1（Ctrl+Z）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可撤销的操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做：%1（Ctrl+Y）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可重做的操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全年工资个税</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全年工资个税%1年有未保存的更改，是否保存？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改年度或选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按居住天数判定纳税人身份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1月：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算过程（年终奖）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有年终奖。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算过程（全年合计）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>各月和年终奖都计算后才有全年合计。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下填充</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填入专项附加扣除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行有长度超过%2个字符的单元格，不是金额，没有粘贴。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择要粘贴到的月份和金额列（税前工资至其他扣除）中的单元格。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”未打开：%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”已打开，但%2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（较优）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（两种方式税额相同）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YearPrintout</name>
    <message>
        <source>计算过程</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
