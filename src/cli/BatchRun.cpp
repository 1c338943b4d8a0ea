#include "cli/BatchRun.h"

#include "cli/Echo.h"
#include "core/batch/BatchStream.h"
#include "core/batch/CsvText.h"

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

class Output
{
public:
    explicit Output(std::FILE *file) : m_file(file) { }
    std::string text;
    bool Flush(bool always)
    {
        if (text.size() < ChunkSize && !always)
            return true;
        const bool written = std::fwrite(text.data(), 1, text.size(), m_file) == text.size();
        text.clear();
        return written && (!always || std::fflush(m_file) == 0);
    }

private:
    std::FILE *m_file;
};

std::string Shown(const std::string &name)
{
    return name == "-" ? std::string("standard input") : Quoted(name);
}

} // namespace

std::string RunBatch(const Arguments &args, std::FILE *outFile, std::FILE *messages)
{
    const std::string &name = args.batchFile;
    File owned;
    std::FILE *in = stdin;
    if (name != "-") {
        owned.reset(std::fopen(name.c_str(), "rb"));
        if (!owned)
            return "cannot open " + Shown(name) + ": " + std::strerror(errno);
        in = owned.get();
    }
    std::string chunk(ChunkSize, '\0');
    const auto read = [&chunk](std::FILE *from) -> std::string_view {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), from);
        return std::string_view(chunk.data(), n);
    };
    const auto readFailed
            = [&name] { return "cannot read " + Shown(name) + ": " + std::strerror(errno); };
    std::string notText = Shown(name) + " is not text in UTF-8, UTF-16 or GB18030";

    // The start, for its byte-order mark.
    std::string head;
    while (head.size() < 3) {
        const std::string_view piece = read(in);
        if (piece.empty())
            break;
        head.append(piece.data(), piece.size());
    }
    if (std::ferror(in))
        return readFailed();
    DetectedEncoding detected = DetectEncoding(head);

    // Without a mark the whole text decides between UTF-8 and GB18030, as
    // in the window: it is read through once first (standard input that is
    // not a file is kept in a temporary file meanwhile).
    File spool;
    if (detected.bomSize == 0) {
        struct stat status { };
        const bool seekable
                = fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode) && std::ftell(in) >= 0;
        const long start = seekable ? std::ftell(in) - static_cast<long>(head.size()) : 0;
        if (!seekable) {
            spool.reset(std::tmpfile());
            if (!spool || std::fwrite(head.data(), 1, head.size(), spool.get()) != head.size())
                return "cannot keep " + Shown(name) + " in a temporary file";
        }
        Utf8Check check;
        bool utf8 = check.Feed(head);
        for (std::string_view piece = read(in); !piece.empty(); piece = read(in)) {
            utf8 = utf8 && check.Feed(piece);
            if (spool && std::fwrite(piece.data(), 1, piece.size(), spool.get()) != piece.size())
                return "cannot keep " + Shown(name) + " in a temporary file";
            if (!utf8 && !spool)
                break; // GB18030, whatever follows
        }
        if (std::ferror(in))
            return readFailed();
        utf8 = utf8 && check.Finish();
        detected = {utf8 ? TextEncoding::Utf8 : TextEncoding::Gb18030, 0};
        if (spool) {
            in = spool.get();
            std::rewind(in);
        } else if (std::fseek(in, start, SEEK_SET) != 0) {
            return readFailed();
        }
        head.clear();
    } else {
        head.erase(0, detected.bomSize);
    }
    // UTF-8 behind a byte-order mark is checked as it is read.
    std::optional<Utf8Check> utf8Check;
    if (detected.encoding == TextEncoding::Utf8 && detected.bomSize > 0)
        utf8Check.emplace();

    std::unique_ptr<Decoder> decoder;
    if (detected.encoding != TextEncoding::Utf8) {
        const char *from = detected.encoding == TextEncoding::Utf16LE ? "UTF-16LE"
                : detected.encoding == TextEncoding::Utf16BE          ? "UTF-16BE"
                                                                      : "GB18030";
        decoder = std::make_unique<Decoder>(from);
        if (!decoder->Valid())
            return std::string("this system cannot decode ") + from;
    }

    BatchStream stream(args.type->kind, args.choices);
    Output out(outFile);
    std::string text;
    const auto take = [&](std::string_view bytes) {
        if (!decoder) {
            if (utf8Check && !utf8Check->Feed(bytes))
                return false;
            stream.Feed(bytes, out.text);
            return true;
        }
        text.clear();
        if (!decoder->Feed(bytes, text))
            return false;
        stream.Feed(text, out.text);
        return true;
    };
    if (!take(head))
        return notText;
    for (std::string_view piece = read(in); !piece.empty(); piece = read(in)) {
        if (!take(piece))
            return notText;
        if (!out.Flush(false))
            return "cannot write the output";
    }
    if (std::ferror(in))
        return readFailed();
    if ((decoder && !decoder->Finish()) || (utf8Check && !utf8Check->Finish()))
        return notText;
    stream.Finish(out.text);
    if (!out.Flush(true))
        return "cannot write the output";
    if (stream.UnclosedQuoteLine() > 0)
        std::fprintf(messages,
                     "qinghe-cli: warning: %s, line %zu: a quote is never closed; it and the "
                     "quotes after it were read as characters\n",
                     Shown(name).c_str(), stream.UnclosedQuoteLine());
    return {};
}

} // namespace qinghe::cli
