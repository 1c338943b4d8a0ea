#include "batch/TableFile.h"

#include "shell/TextAndFont.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace {

// Files larger than this are refused rather than read.
constexpr qint64 MaxTableFileSize = qint64{64} * 1024 * 1024;

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

std::optional<std::string> Convert(QStringDecoder decoder, QByteArrayView bytes)
{
    if (!decoder.isValid())
        return std::nullopt;
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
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
        return std::string(view.substr(detected.bomSize));
    case qinghe::TextEncoding::Utf16LE:
        return Convert(QStringDecoder(QStringConverter::Utf16LE), body);
    case qinghe::TextEncoding::Utf16BE:
        return Convert(QStringDecoder(QStringConverter::Utf16BE), body);
    case qinghe::TextEncoding::Gb18030:
        // Qt reaches this codec through ICU, by name only.
        return Convert(QStringDecoder("GB18030"), body);
    }
    return std::nullopt;
}

} // namespace

TableFileResult ReadTableFile(const QString &path, const QString &decimalSeparator)
{
    TableFileResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("无法打开文件“%1”。").arg(FileName(path));
        return result;
    }
    if (file.size() > MaxTableFileSize) {
        result.error = QStringLiteral("文件“%1”太大，无法读取。").arg(FileName(path));
        return result;
    }
    const QByteArray bytes = file.read(MaxTableFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxTableFileSize) {
        result.error = QStringLiteral("无法读取文件“%1”。").arg(FileName(path));
        return result;
    }
    const std::optional<std::string> text = DecodeTableText(bytes);
    if (!text) {
        result.error = QStringLiteral("文件“%1”不是 UTF-8 或 GB18030 编码的文本，无法读取。")
                               .arg(FileName(path));
        return result;
    }
    const char separator = qinghe::DetectSeparator(*text, CoreText(decimalSeparator));
    result.rows = qinghe::ParseCsv(*text, separator);
    return result;
}

QString WriteTableFile(const QString &path, const std::vector<qinghe::CsvRow> &rows)
{
    std::string text(qinghe::Utf8Bom);
    text += qinghe::WriteCsv(rows, ',', "\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(text.data(), static_cast<qint64>(text.size()))
                != static_cast<qint64>(text.size())
        || !file.commit())
        return CannotSaveMessage(path);
    return QString();
}

QString CannotSaveMessage(const QString &path)
{
    return QStringLiteral("无法保存文件“%1”。").arg(FileName(path));
}
