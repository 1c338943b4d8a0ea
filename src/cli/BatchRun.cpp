#include "cli/BatchRun.h"

#include "cli/Echo.h"
#include "cli/Speech.h"
#include "cli/TextFile.h"
#include "core/batch/BatchStream.h"
#include "core/batch/CsvText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace qinghe::cli {

namespace {

constexpr std::size_t ChunkSize = std::size_t{64} * 1024;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// Checks UTF-8 piece by piece: a sequence split between two pieces is kept
/// back until the next one completes it.
class Utf8Check
{
public:
    bool Feed(std::string_view bytes)
    {
        m_carry.append(bytes.data(), bytes.size());
        std::size_t whole = m_carry.size();
        // A lead byte among the last three whose sequence is not complete yet.
        for (std::size_t back = 1; back <= 3 && back <= m_carry.size(); ++back) {
            const auto c = static_cast<unsigned char>(m_carry[m_carry.size() - back]);
            if (c < 0x80)
                break;
            if (c >= 0xC0) {
                const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                if (length > back)
                    whole = m_carry.size() - back;
                break;
            }
        }
        if (!IsValidUtf8(std::string_view(m_carry).substr(0, whole)))
            return false;
        m_carry.erase(0, whole);
        return true;
    }
    bool Finish() const { return m_carry.empty(); }

private:
    std::string m_carry;
};

/// A legacy or UTF-16 text to UTF-8, piece by piece.
class Decoder
{
public:
    explicit Decoder(const char *from) : m_cd(iconv_open("UTF-8", from)) { }
    ~Decoder()
    {
        if (Valid())
            iconv_close(m_cd);
    }
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    // (iconv_t)-1 is how iconv_open reports a failure.
    bool Valid() const
    {
        return m_cd != reinterpret_cast<iconv_t>(-1); // NOLINT(performance-no-int-to-ptr)
    }

    /// Appends the decoded text of `bytes` to `text`; false for bytes that
    /// are not of the encoding.
    bool Feed(std::string_view bytes, std::string &text)
    {
        m_carry.append(bytes.data(), bytes.size());
        char *in = m_carry.data();
        std::size_t inLeft = m_carry.size();
        char buffer[4 * ChunkSize];
        while (inLeft > 0) {
            char *out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t done = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            text.append(buffer, static_cast<std::size_t>(out - buffer));
            if (done != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            if (errno == EINVAL)
                break; // a sequence the next piece completes
            return false;
        }
        m_carry.erase(0, m_carry.size() - inLeft);
        return true;
    }
    bool Finish() const { return m_carry.empty(); }

private:
    iconv_t m_cd;
    std::string m_carry;
};

const char *IconvName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return "UTF-16LE";
    case TextEncoding::Utf16BE:
        return "UTF-16BE";
    case TextEncoding::Gb18030:
        return "GB18030";
    case TextEncoding::Utf8:
        break;
    }
    return "UTF-8";
}

// How a reading of the input through its encoding ended.
enum class Reading {
    Whole,      ///< to its end, all of it text of the encoding
    NotText,    ///< bytes that are not of the encoding
    ReadFailed, ///< the system could not read it
    Stopped,    ///< the text's taker said stop
};

// Reads the input from the byte `start` on, at most `limit` bytes, decoded
// from `encoding` (whose decoder this system has), handing the text to
// `take` piece by piece; `take` stops the reading by giving false. `read`
// is how many bytes were read.
template <typename Take>
Reading ReadText(std::FILE *in, long start, std::size_t limit, TextEncoding encoding,
                 std::string &chunk, Take &&take, std::size_t &read)
{
    read = 0;
    if (std::fseek(in, start, SEEK_SET) != 0)
        return Reading::ReadFailed;
    std::optional<Utf8Check> utf8;
    std::optional<Decoder> decoder;
    if (encoding == TextEncoding::Utf8)
        utf8.emplace();
    else
        decoder.emplace(IconvName(encoding));
    std::string text;
    while (read < limit) {
        const std::size_t n = std::fread(chunk.data(), 1, std::min(chunk.size(), limit - read), in);
        if (n == 0)
            break;
        read += n;
        const std::string_view bytes(chunk.data(), n);
        if (utf8) {
            // UTF-8 is passed on as it is, once checked.
            if (!utf8->Feed(bytes))
                return Reading::NotText;
            if (!take(bytes))
                return Reading::Stopped;
            continue;
        }
        text.clear();
        if (!decoder->Feed(bytes, text))
            return Reading::NotText;
        if (!take(std::string_view(text)))
            return Reading::Stopped;
    }
    if (std::ferror(in))
        return Reading::ReadFailed;
    if (utf8 ? !utf8->Finish() : !decoder->Finish())
        return Reading::NotText;
    return Reading::Whole;
}

bool CanDecode(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8 || Decoder(IconvName(encoding)).Valid();
}

constexpr text::Source CannotWrite = QH_TR("Cli", "无法写出输出");

} // namespace

text::Text InputName(const std::string &name)
{
    return name == "-" ? text::Text(QH_TR("Cli", "标准输入")) : text::Text(Quoted(name));
}

text::Text ReadTableTwice(const std::string &name, TablePasses &passes)
{
    const text::Text shown = InputName(name);
    File owned;
    std::FILE *in = stdin;
    if (name != "-") {
        owned.reset(std::fopen(name.c_str(), "rb"));
        if (!owned)
            return CannotOpen(shown);
        in = owned.get();
    }
    const auto readFailed = [&shown] {
        return text::Format(QH_TR("Cli", "无法读取%1：%2"),
                            {shown, std::string(std::strerror(errno))});
    };
    const auto cannotKeep
            = [&shown] { return text::Format(QH_TR("Cli", "无法将%1存入临时文件"), {shown}); };
    std::string chunk(ChunkSize, '\0');

    // The text is read through twice: once to decide its encoding and check
    // that all of it decodes and no row is beyond the bounds, with nothing
    // written, then to calculate it. Standard input that is not a file is
    // kept in a temporary file meanwhile.
    struct stat status { };
    const bool seekable
            = fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode) && std::ftell(in) >= 0;
    long start = seekable ? std::ftell(in) : 0;
    File spool;
    if (!seekable) {
        spool.reset(std::tmpfile());
        if (!spool)
            return cannotKeep();
        for (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), in); n > 0;
             n = std::fread(chunk.data(), 1, chunk.size(), in)) {
            if (std::fwrite(chunk.data(), 1, n, spool.get()) != n)
                return cannotKeep();
        }
        if (std::ferror(in))
            return readFailed();
        in = spool.get();
    }

    // A byte-order mark decides the encoding; without one the whole text
    // decides between UTF-8 and GB18030, as in the window.
    if (std::fseek(in, start, SEEK_SET) != 0)
        return readFailed();
    char mark[3];
    const std::size_t markRead = std::fread(mark, 1, sizeof mark, in);
    if (std::ferror(in))
        return readFailed();
    const DetectedEncoding marked = DetectEncoding(std::string_view(mark, markRead));
    start += static_cast<long>(marked.bomSize);
    TextEncoding encoding = marked.bomSize > 0 ? marked.encoding : TextEncoding::Utf8;
    const auto cannotDecode = [&encoding] {
        return text::Format(QH_TR("Cli", "本系统无法解码%1"), {std::string(IconvName(encoding))});
    };
    if (!CanDecode(encoding))
        return cannotDecode();

    std::optional<BatchTextCheck> check(std::in_place, passes.DecimalSeparator());
    passes.Restart();
    const auto checkText = [&check, &passes](std::string_view text) {
        check->Feed(text);
        passes.Check(text);
        return true;
    };
    std::size_t size = 0;
    Reading reading = ReadText(in, start, std::string::npos, encoding, chunk, checkText, size);
    if (reading == Reading::NotText && marked.bomSize == 0) {
        encoding = TextEncoding::Gb18030;
        if (!CanDecode(encoding))
            return cannotDecode();
        check.emplace(passes.DecimalSeparator());
        passes.Restart();
        reading = ReadText(in, start, std::string::npos, encoding, chunk, checkText, size);
    }
    if (reading == Reading::ReadFailed)
        return readFailed();
    if (reading != Reading::Whole)
        return NotText(shown);
    check->Finish();
    if (const std::size_t line = check->RowBeyondLine(); line > 0) {
        const std::string mebibytes = std::to_string(MaxBatchRowBytes >> 20) + " MiB";
        const text::Text cells
                = text::Format(QH_TR("Cli", "%1个单元格"), {std::to_string(MaxBatchCells)});
        return text::Format(QH_TR("Cli", "%1第%2行：%3（批量表的一行最多%4文本、%5）"),
                            {shown, std::to_string(line),
                             check->TooManyCells()
                                     ? text::Format(QH_TR("Cli", "该行超过%1"), {cells})
                                     : text::Format(QH_TR("Cli", "该行长于%1"), {mebibytes}),
                             mebibytes, cells});
    }
    if (!passes.Checked())
        return {};

    // The same bytes again, calculated and written as they come.
    bool written = true;
    std::size_t again = 0;
    reading = ReadText(
            in, start, size, encoding, chunk,
            [&](std::string_view text) {
                written = passes.Calculate(text);
                return written;
            },
            again);
    if (!written)
        return CannotWrite;
    if (reading == Reading::ReadFailed)
        return readFailed();
    if (reading != Reading::Whole || again != size)
        return text::Format(QH_TR("Cli", "%1在读取时被改动"), {shown});
    if (!passes.Finish())
        return CannotWrite;
    return {};
}

void WarnUnclosedQuote(std::FILE *messages, const std::string &name, std::size_t line, bool tooLong)
{
    if (line == 0)
        return;
    const text::Text why = tooLong ? text::Format(QH_TR("Cli", "引号在%1 KiB文本内未闭合"),
                                                  {std::to_string(CsvLookBackBytes >> 10)})
                                   : text::Text(QH_TR("Cli", "引号始终未闭合"));
    std::fprintf(
            messages, "qinghe-cli: %s\n",
            Shown(text::Format(QH_TR("Cli", "警告：%1第%2行：%3；该引号及其后的引号均按字符读取"),
                               {InputName(name), std::to_string(line), why}))
                    .c_str());
}

text::Text RunBatch(const Arguments &args, std::FILE *outFile, std::FILE *messages)
{
    // Nothing to check on the first pass but what every table is checked for.
    struct Passes : TablePasses {
        const Arguments &args;
        BatchStream stream;
        Output out;
        Passes(const Arguments &a, std::FILE *file)
            : args(a), stream(a.type->kind, a.choices), out(file)
        { }
        std::string_view DecimalSeparator() const override { return args.choices.decimalSeparator; }
        void Restart() override { }
        void Check(std::string_view) override { }
        bool Checked() override { return true; }
        bool Calculate(std::string_view text) override
        {
            stream.Feed(text, out.text);
            return out.Flush(false);
        }
        bool Finish() override
        {
            stream.Finish(out.text);
            return out.Flush(true);
        }
    } passes(args, outFile);
    text::Text failure = ReadTableTwice(args.batchFile, passes);
    if (!failure.Empty())
        return failure;
    WarnUnclosedQuote(messages, args.batchFile, passes.stream.UnclosedQuoteLine(),
                      passes.stream.UnclosedQuoteTooLong());
    return {};
}

} // namespace qinghe::cli
