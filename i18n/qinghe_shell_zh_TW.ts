<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>Controls</name>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>等%1行</source>
        <translation>等%1行</translation>
    </message>
</context>
<context>
    <name>ExtraWindows</name>
    <message>
        <source>找不到 %1</source>
        <translation>找不到 %1</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>关于 青禾算盘</source>
        <translation>關於 青禾算盤</translation>
    </message>
    <message>
        <source>版本：青禾算盘 v1.0</source>
        <translation>版本：青禾算盤 v1.0</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ：%1</translation>
    </message>
    <message>
        <source>官网：</source>
        <translation>官網：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>青禾算盘  - 您身边的个人所得税专家</source>
        <translation>青禾算盤  - 您身邊的個人所得稅專家</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>在最前面显示(&amp;F)</source>
        <translation>在最前面顯示(&amp;F)</translation>
    </message>
    <message>
        <source>年终奖筹划图(&amp;B)...</source>
        <translation>年終獎籌劃圖(&amp;B)...</translation>
    </message>
    <message>
        <source>全年工资个税(&amp;Y)...</source>
        <translation>全年工資個稅(&amp;Y)...</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>幫助(&amp;H)</translation>
    </message>
    <message>
        <source>访问官方网站(&amp;W)</source>
        <translation>訪問官方網站(&amp;W)</translation>
    </message>
    <message>
        <source>关于 青禾算盘(&amp;A)...</source>
        <translation>關於 青禾算盤(&amp;A)...</translation>
    </message>
    <message>
        <source>青禾算盘——做最专业的个税计算器！</source>
        <translation>青禾算盤——做最專業的個稅計算器！</translation>
    </message>
    <message>
        <source>收入类型</source>
        <translation>收入類型</translation>
    </message>
    <message>
        <source>  客服QQ：%1  </source>
        <translation>  客服QQ：%1  </translation>
    </message>
    <message>
        <source>按现行税法计算全年工资个税…</source>
        <translation>按現行稅法計算全年工資個稅…</translation>
    </message>
    <message>
        <source>上方的计算器按%1年%2月至%3年%4月的税法计算。
此处打开“全年工资个税”，按%5年的税法逐月计算（%6）。</source>
        <translation>上方的計算器按%1年%2月至%3年%4月的稅法計算。
此處打開「全年工資個稅」，按%5年的稅法逐月計算（%6）。</translation>
    </message>
    <message>
        <source>批量计算(&amp;P)...</source>
        <translation>批量計算(&amp;P)...</translation>
    </message>
    <message>
        <source>无法载入此功能：%1</source>
        <translation>無法載入此功能：%1</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>“%1”不是普通文件，无法打开。</source>
        <translation>「%1」不是普通文件，無法打開。</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>無法打開文件「%1」。</translation>
    </message>
    <message>
        <source>文件“%1”太大，无法读取。</source>
        <translation>文件「%1」太大，無法讀取。</translation>
    </message>
    <message>
        <source>无法读取文件“%1”。</source>
        <translation>無法讀取文件「%1」。</translation>
    </message>
    <message>
        <source>文件“%1”不是有效的 UTF-8、UTF-16 或 GB18030 编码的文本，无法读取。</source>
        <translation>文件「%1」不是有效的 UTF-8、UTF-16 或 GB18030 編碼的文本，無法讀取。</translation>
    </message>
    <message>
        <source>这是一个文件夹。</source>
        <translation>這是一個文件夾。</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备、管道等特殊文件。</source>
        <translation>這不是普通文件，而是設備、管道等特殊文件。</translation>
    </message>
    <message>
        <source>文件“%1”：%2</source>
        <translation>文件「%1」：%2</translation>
    </message>
    <message>
        <source>生成的文件不完整。</source>
        <translation>生成的文件不完整。</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>無法保存文件「%1」：%2</translation>
    </message>
</context>
<context>
    <name>TablePrinting</name>
    <message>
        <source>序号</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <source>无法打印。</source>
        <translation>無法打印。</translation>
    </message>
    <message>
        <source>导出为PDF文件</source>
        <translation>導出為PDF文件</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
</TS>
