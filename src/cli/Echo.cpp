#include "cli/Echo.h"

#include "core/batch/CsvText.h"

namespace qinghe::cli {

namespace {

void AppendHex(std::string &text, unsigned code)
{
    constexpr char digits[] = "0123456789abcdef";
    text += "\\x";
    text += digits[(code >> 4) & 0xF];
    text += digits[code & 0xF];
}

} // namespace

std::string Escaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            escaped += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            const std::string_view sequence = text.substr(i, length);
            if (sequence.size() == length && IsValidUtf8(sequence)) {
                // U+0080 to U+009F, the C1 controls, are shown by their code.
                const auto second = static_cast<unsigned char>(sequence[1]);
                if (c == 0xC2 && second <= 0x9F)
                    AppendHex(escaped, second);
                else
                    escaped += sequence;
                i += length;
                continue;
            }
        }
        if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            AppendHex(escaped, c);
        ++i;
    }
    return escaped;
}

std::string Quoted(std::string_view text)
{
    return "'" + Escaped(text) + "'";
}

} // namespace qinghe::cli
