<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>TFrmBatch</name>
    <message>
        <source>工资薪金（累计预扣）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>劳务报酬（逐次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稿酬（逐次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特许权使用费（逐次）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年终奖（单独计税）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可计算的表格：第一行应为表头（工号或姓名、证件号码，月份，收入……）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量计算：%1&#x3000;%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>共 %1 行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，其中 %1 行未能计算，未计入合计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
