#include "cli/TextFile.h"

#include "cli/Echo.h"
#include "core/batch/CsvText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <sys/stat.h>

namespace qinghe::cli {

namespace {

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

// `bytes` in `from` as UTF-8; nothing for bytes that are not of it, a
// sequence cut off at the end included.
std::optional<std::string> Decode(const char *from, std::string_view bytes)
{
    const iconv_t cd = iconv_open("UTF-8", from);
    if (cd == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
        return std::nullopt;
    std::string text;
    std::string in(bytes);
    char *inAt = in.data();
    std::size_t inLeft = in.size();
    char buffer[64 * 1024];
    bool whole = true;
    while (inLeft > 0) {
        char *out = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(cd, &inAt, &inLeft, &out, &outLeft);
        text.append(buffer, static_cast<std::size_t>(out - buffer));
        if (done != static_cast<std::size_t>(-1))
            break;
        if (errno != E2BIG) {
            whole = false; // EILSEQ: not of the encoding; EINVAL: cut off at the end
            break;
        }
    }
    iconv_close(cd);
    if (!whole)
        return std::nullopt;
    return text;
}

} // namespace

text::Text CannotOpen(const text::Text &name)
{
    return text::Format(QH_TR("Cli", "无法打开%1：%2"), {name, std::string(std::strerror(errno))});
}

text::Text NotText(const text::Text &name)
{
    return text::Format(QH_TR("Cli", "%1不是UTF-8、UTF-16或GB18030编码的文本"), {name});
}

std::optional<std::string> ReadTextFile(const std::string &name, text::Text &error)
{
    const std::string quoted = Quoted(name);
    struct stat status { };
    if (stat(name.c_str(), &status) != 0) {
        error = CannotOpen(quoted);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = text::Format(QH_TR("Cli", "%1不是普通文件"), {quoted});
        return std::nullopt;
    }
    if (status.st_size > MaxTextFileBytes) {
        error = text::Format(QH_TR("Cli", "%1大于%2"), {quoted, std::string("64 MiB")});
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file) {
        error = CannotOpen(quoted);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get()) || read != bytes.size()) {
        error = text::Format(QH_TR("Cli", "无法读取%1"), {quoted});
        return std::nullopt;
    }
    const DetectedEncoding detected = DetectEncoding(bytes);
    const std::string_view body = std::string_view(bytes).substr(detected.bomSize);
    std::optional<std::string> text;
    switch (detected.encoding) {
    case TextEncoding::Utf8:
        if (IsValidUtf8(body))
            text = std::string(body);
        break;
    case TextEncoding::Utf16LE:
        text = Decode("UTF-16LE", body);
        break;
    case TextEncoding::Utf16BE:
        text = Decode("UTF-16BE", body);
        break;
    case TextEncoding::Gb18030:
        text = Decode("GB18030", body);
        break;
    }
    if (!text)
        error = NotText(quoted);
    return text;
}

} // namespace qinghe::cli
