<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Controls</name>
    <message>
        <source>等%1行</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>中文</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>按现行税法计算全年工资个税…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上方的计算器按%1年%2月至%3年%4月的税法计算。
此处打开“全年工资个税”，按%5年的税法逐月计算（%6）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>这是一个文件夹。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备、管道等特殊文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成的文件不完整。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablePrinting</name>
    <message>
        <source>无法打印。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
