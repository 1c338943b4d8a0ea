#include "widgets/TableFile.h"

#include "widgets/ShownText.h"
#include "widgets/TextAndFont.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <optional>

namespace {

// Files larger than this are refused rather than read.
constexpr qint64 MaxTableFileSize = qint64{64} * 1024 * 1024;

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// True when every surrogate of `text` is one of a pair.
bool SurrogatesPaired(const QString &text)
{
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k].isHighSurrogate() && k + 1 < text.size() && text[k + 1].isLowSurrogate())
            ++k;
        else if (text[k].isSurrogate())
            return false;
    }
    return true;
}

std::optional<std::string> Convert(QStringDecoder decoder, QByteArrayView bytes)
{
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(bytes);
    if (decoder.hasError() || !SurrogatesPaired(text))
        return std::nullopt;
    return CoreText(text);
}

// The bytes of a table as UTF-8 text, the byte-order mark dropped; nothing
// when they are in none of the encodings CsvText knows.
std::optional<std::string> DecodeTableText(const QByteArray &bytes)
{
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const qinghe::DetectedEncoding detected = qinghe::DetectEncoding(view);
    const QByteArrayView body
            = QByteArrayView(bytes).sliced(static_cast<qsizetype>(detected.bomSize));
    switch (detected.encoding) {
    case qinghe::TextEncoding::Utf8:
        // Without a mark the text was found valid; behind one it is checked.
        if (!qinghe::IsValidUtf8(view.substr(detected.bomSize)))
            return std::nullopt;
        return std::string(view.substr(detected.bomSize));
    case qinghe::TextEncoding::Utf16LE:
    case qinghe::TextEncoding::Utf16BE:
        // Two bytes a unit: an odd byte at the end is none.
        if (body.size() % 2 != 0)
            return std::nullopt;
        return Convert(QStringDecoder(detected.encoding == qinghe::TextEncoding::Utf16LE
                                              ? QStringConverter::Utf16LE
                                              : QStringConverter::Utf16BE),
                       body);
    case qinghe::TextEncoding::Gb18030:
        // Qt reaches this codec through ICU, by name only.
        return Convert(QStringDecoder("GB18030"), body);
    }
    return std::nullopt;
}

} // namespace

TableText ReadTableText(const QString &path)
{
    TableText result;
    // A FIFO would keep the window waiting, a device or a folder is no table.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        result.error = QCoreApplication::translate("TableFile", "“%1”不是普通文件，无法打开。")
                               .arg(FileName(path));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QCoreApplication::translate("TableFile", "无法打开文件“%1”。")
                               .arg(FileName(path));
        return result;
    }
    if (file.size() > MaxTableFileSize) {
        result.error = QCoreApplication::translate("TableFile", "文件“%1”太大，无法读取。")
                               .arg(FileName(path));
        return result;
    }
    const QByteArray bytes = file.read(MaxTableFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxTableFileSize) {
        result.error = QCoreApplication::translate("TableFile", "无法读取文件“%1”。")
                               .arg(FileName(path));
        return result;
    }
    std::optional<std::string> text = DecodeTableText(bytes);
    if (!text) {
        result.error = QCoreApplication::translate(
                               "TableFile",
                               "文件“%1”不是有效的 UTF-8、UTF-16 或 GB18030 编码的文本，无法读取。")
                               .arg(FileName(path));
        return result;
    }
    result.text = std::move(*text);
    return result;
}

namespace {

// Writes all of `bytes`, going on after a write that wrote part of them: the
// system says why only when a write writes nothing.
bool WriteAll(QIODevice &file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// Why the file at `path` may not be replaced by a save; empty when it is a
// regular file or there is none. QSaveFile would write a new file beside a
// device and rename it over the device's node. QFileInfo follows a symbolic
// link, as QSaveFile does.
QString WhyNotReplaceable(const QString &path)
{
    const QFileInfo target(path);
    if (!target.exists() || target.isFile())
        return QString();
    if (target.isDir())
        return QCoreApplication::translate("TableFile", "这是一个文件夹。");
    return QCoreApplication::translate("TableFile", "这不是普通文件，而是设备、管道等特殊文件。");
}

// The system's common reasons a file cannot be saved, as the window words
// them: Qt gives them in the system's words (its errno's text, in English
// whatever the interface's language).
struct SystemError {
    int code;
    const char *reason;
};
const SystemError SystemErrors[] = {
        {EACCES, QT_TRANSLATE_NOOP("TableFile", "没有在此处写入的权限。")},
        {EPERM, QT_TRANSLATE_NOOP("TableFile", "没有在此处写入的权限。")},
        {EROFS, QT_TRANSLATE_NOOP("TableFile", "此处的文件系统是只读的。")},
        {ENOSPC, QT_TRANSLATE_NOOP("TableFile", "磁盘空间不足。")},
        {EDQUOT, QT_TRANSLATE_NOOP("TableFile", "超出了磁盘配额。")},
        {EFBIG, QT_TRANSLATE_NOOP("TableFile", "文件超过了允许的大小。")},
        {ENOENT, QT_TRANSLATE_NOOP("TableFile", "文件夹不存在。")},
        {ENOTDIR, QT_TRANSLATE_NOOP("TableFile", "路径中有一项不是文件夹。")},
        {EISDIR, QT_TRANSLATE_NOOP("TableFile", "这是一个文件夹。")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("TableFile", "文件名太长。")},
        {ELOOP, QT_TRANSLATE_NOOP("TableFile", "符号链接的层数过多。")},
        {EMFILE, QT_TRANSLATE_NOOP("TableFile", "同时打开的文件太多。")},
        {ENFILE, QT_TRANSLATE_NOOP("TableFile", "同时打开的文件太多。")},
        {EBUSY, QT_TRANSLATE_NOOP("TableFile", "文件正被占用。")},
        {ETXTBSY, QT_TRANSLATE_NOOP("TableFile", "文件正被占用。")},
        {EIO, QT_TRANSLATE_NOOP("TableFile", "读写设备时出错。")},
};

// `reason` as Qt gave it, in the interface's language: a system error the
// window's own words, anything else Qt's (which Qt translates itself).
QString ShownReason(const QString &reason)
{
    for (const SystemError &error : SystemErrors) {
        if (reason == qt_error_string(error.code))
            return QCoreApplication::translate("TableFile", error.reason);
    }
    return reason;
}

} // namespace

TableFileResult ReadTableFile(const QString &path, const QString &decimalSeparator)
{
    TableFileResult result;
    const TableText file = ReadTableText(path);
    if (!file.error.isEmpty()) {
        result.error = file.error;
        return result;
    }
    const char separator = qinghe::DetectSeparator(file.text, CoreText(decimalSeparator));
    result.rows = qinghe::ParseCsv(file.text, separator);
    return result;
}

BatchFileResult ReadBatchFile(const QString &path, const QString &decimalSeparator)
{
    BatchFileResult result;
    TableText file = ReadTableText(path);
    if (!file.error.isEmpty()) {
        result.error = file.error;
        return result;
    }
    const std::string decimal = CoreText(decimalSeparator);
    const char separator = qinghe::DetectSeparator(file.text, decimal);
    result.input = qinghe::ReadBatchInput(file.text, separator, decimal);
    file.text = std::string(); // let the text go before the rows are computed
    if (result.input.ambiguousCommaLine > 0 || result.input.tooManyRows)
        result.error = QCoreApplication::translate("TableFile", "文件“%1”：%2")
                               .arg(FileName(path), Shown(qinghe::BatchInputMessage(result.input)));
    return result;
}

char SavedSeparator(const QString &decimalSeparator)
{
    return decimalSeparator == QStringLiteral(",") ? ';' : ',';
}

QString WriteTableFile(const QString &path, const std::vector<qinghe::CsvRow> &rows, char separator)
{
    return WriteCsvFile(path, qinghe::WriteCsv(rows, separator, "\r\n"));
}

QString WriteCsvFile(const QString &path, const std::string &csv)
{
    QByteArray bytes(qinghe::Utf8Bom.data(), static_cast<qsizetype>(qinghe::Utf8Bom.size()));
    bytes.append(csv.data(), static_cast<qsizetype>(csv.size()));
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    return SaveFileWhole(path, source);
}

QString WriteFileThrough(const QString &path,
                         const std::function<bool(const QString &temporaryPath)> &write)
{
    if (const QString reason = WhyNotReplaceable(path); !reason.isEmpty())
        return CannotSaveMessage(path, reason);
    // Made aside first, so that a failure leaves the old file whole.
    QTemporaryFile made(QDir::tempPath() + QStringLiteral("/qinghe-XXXXXX"));
    if (!made.open())
        return CannotSaveMessage(path, made.errorString());
    made.close();
    if (!write(made.fileName()))
        return CannotSaveMessage(path,
                                 QCoreApplication::translate("TableFile", "生成的文件不完整。"));
    if (!made.open())
        return CannotSaveMessage(path, made.errorString());
    return SaveFileWhole(path, made);
}

QString SaveFileWhole(const QString &path, QIODevice &source)
{
    if (const QString reason = WhyNotReplaceable(path); !reason.isEmpty())
        return CannotSaveMessage(path, reason);
    QSaveFile file(path);
    // Unbuffered, every write reaches the system when it is made and a
    // failing one says why. A buffered write can fail only when the buffer
    // is flushed by commit(), which does not see that failure and puts the
    // file cut short in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CannotSaveMessage(path, file.errorString());
    while (!source.atEnd()) {
        const QByteArray piece = source.read(qint64{1} << 20);
        if (piece.isEmpty())
            return CannotSaveMessage(path, source.errorString());
        if (!WriteAll(file, piece))
            return CannotSaveMessage(path, file.errorString());
    }
    // Nothing should be left in a buffer; should anything be, its failure counts too.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return CannotSaveMessage(path, file.errorString());
    if (!file.commit())
        return CannotSaveMessage(path, file.errorString());
    return QString();
}

QString CannotSaveMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("TableFile", "无法保存文件“%1”：%2")
            .arg(FileName(path), ShownReason(reason));
}
