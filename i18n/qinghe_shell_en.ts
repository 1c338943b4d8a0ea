<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Controls</name>
    <message>
        <source>等%1行</source>
        <translation> etc. (%1 lines)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ExtraWindows</name>
    <message>
        <source>找不到 %1</source>
        <translation>%1 not found</translation>
    </message>
</context>
<context>
    <name>TFrmAbout</name>
    <message>
        <source>关于 青禾算盘</source>
        <translation>About Qinghe Abacus</translation>
    </message>
    <message>
        <source>版本：青禾算盘 v1.0</source>
        <translation>Version: Qinghe Abacus v1.0</translation>
    </message>
    <message>
        <source>QQ：%1</source>
        <translation>QQ: %1</translation>
    </message>
    <message>
        <source>官网：</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>按现行税法计算全年工资个税…</source>
        <translation>Wage tax for the year under today&apos;s law…</translation>
    </message>
    <message>
        <source>上方的计算器按%1年%2月至%3年%4月的税法计算。
此处打开“全年工资个税”，按%5年的税法逐月计算（%6）。</source>
        <translation>The calculators above follow the law of %2/%1 to %4/%3.
This opens &quot;Wage Tax for the Year&quot;, month by month under the law of %5 (%6).</translation>
    </message>
    <message>
        <source>青禾算盘  - 您身边的个人所得税专家</source>
        <translation>Qinghe Abacus  - Your individual income tax expert at hand</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>在最前面显示(&amp;F)</source>
        <translation>Always on &amp;Top</translation>
    </message>
    <message>
        <source>年终奖筹划图(&amp;B)...</source>
        <translation>Annual &amp;Bonus Planning Chart...</translation>
    </message>
    <message>
        <source>全年工资个税(&amp;Y)...</source>
        <translation>Wage Tax for the &amp;Year...</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>访问官方网站(&amp;W)</source>
        <translation>Visit the &amp;Website</translation>
    </message>
    <message>
        <source>关于 青禾算盘(&amp;A)...</source>
        <translation>&amp;About Qinghe Abacus...</translation>
    </message>
    <message>
        <source>青禾算盘——做最专业的个税计算器！</source>
        <translation>Qinghe Abacus: the expert&apos;s income tax calculator!</translation>
    </message>
    <message>
        <source>收入类型</source>
        <translation>Income type</translation>
    </message>
    <message>
        <source>  客服QQ：%1  </source>
        <translation>  Support QQ: %1  </translation>
    </message>
    <message>
        <source>批量计算(&amp;P)...</source>
        <translation>Batch &amp;Calculation...</translation>
    </message>
    <message>
        <source>无法载入此功能：%1</source>
        <translation>Cannot load this feature: %1</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>这是一个文件夹。</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>这不是普通文件，而是设备、管道等特殊文件。</source>
        <translation>It is not a regular file but a device, a pipe or another special file.</translation>
    </message>
    <message>
        <source>生成的文件不完整。</source>
        <translation>The file made is incomplete.</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>Cannot save the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，无法打开。</source>
        <translation>&quot;%1&quot; is not a regular file and cannot be opened.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。</source>
        <translation>Cannot open the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>文件“%1”太大，无法读取。</source>
        <translation>The file &quot;%1&quot; is too large to read.</translation>
    </message>
    <message>
        <source>无法读取文件“%1”。</source>
        <translation>Cannot read the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>文件“%1”不是有效的 UTF-8、UTF-16 或 GB18030 编码的文本，无法读取。</source>
        <translation>The file &quot;%1&quot; is not valid UTF-8, UTF-16 or GB18030 text and cannot be read.</translation>
    </message>
    <message>
        <source>文件“%1”：%2</source>
        <translation>File &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>没有在此处写入的权限。</source>
        <translation>No permission to write here.</translation>
    </message>
    <message>
        <source>此处的文件系统是只读的。</source>
        <translation>The file system here is read-only.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>There is not enough space on the disk.</translation>
    </message>
    <message>
        <source>超出了磁盘配额。</source>
        <translation>The disk quota is used up.</translation>
    </message>
    <message>
        <source>文件超过了允许的大小。</source>
        <translation>The file is larger than allowed.</translation>
    </message>
    <message>
        <source>文件夹不存在。</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>文件名太长。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>符号链接的层数过多。</source>
        <translation>Too many levels of symbolic links.</translation>
    </message>
    <message>
        <source>同时打开的文件太多。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>文件正被占用。</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>读写设备时出错。</source>
        <translation>The device failed to read or write.</translation>
    </message>
</context>
<context>
    <name>TablePrinting</name>
    <message>
        <source>无法打印。</source>
        <translation>Cannot print.</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>导出为PDF文件</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
</TS>
