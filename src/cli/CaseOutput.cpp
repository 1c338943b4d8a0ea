#include "cli/CaseOutput.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace qinghe::cli {

namespace {

bool IsWide(char32_t c)
{
    // Hangul Jamo, CJK radicals to Yi, Hangul syllables, compatibility
    // ideographs, vertical and compatibility forms, full-width forms, and the
    // supplementary ideographic planes.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E)
            || (c >= 0x3041 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
            || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
            || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6)
            || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::size_t DisplayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0xF0)
            length = 4, code = lead & 0x07;
        else if (lead >= 0xE0)
            length = 3, code = lead & 0x0F;
        else if (lead >= 0xC0)
            length = 2, code = lead & 0x1F;
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += IsWide(code) ? 2 : 1;
        i += length;
    }
    return width;
}

std::string CaseTable(const Calculation &calc)
{
    std::vector<std::pair<std::string_view, std::string_view>> lines;
    for (std::size_t k = 0; k < calc.type->amounts.size(); ++k)
        lines.emplace_back(calc.type->amounts[k].caption, calc.amounts[k]);
    for (std::size_t k = 0; k < calc.type->results.size(); ++k)
        lines.emplace_back(calc.type->results[k].caption, calc.results[k]);
    std::size_t captionWidth = 0;
    std::size_t textWidth = 0;
    for (const auto &[caption, text] : lines) {
        captionWidth = std::max(captionWidth, DisplayWidth(caption));
        textWidth = std::max(textWidth, DisplayWidth(text));
    }
    std::string table;
    for (const auto &[caption, text] : lines) {
        table += caption;
        table.append(captionWidth - DisplayWidth(caption) + 2 + textWidth - DisplayWidth(text),
                     ' ');
        table += text;
        table += '\n';
    }
    if (!calc.message.empty()) {
        table += calc.message;
        table += '\n';
    }
    return table;
}

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                json += escaped;
            } else {
                json += c;
            }
        }
    }
    json += '"';
    return json;
}

std::string CaseJson(const Calculation &calc)
{
    const IncomeType &type = *calc.type;
    std::string json = "{\"type\":" + JsonString(type.command) + ",\"inputs\":{";
    for (std::size_t k = 0; k < type.amounts.size(); ++k) {
        json += k ? "," : "";
        json += JsonString(type.amounts[k].control) + ":" + JsonString(calc.amounts[k]);
    }
    json += "},\"results\":{";
    for (std::size_t k = 0; k < type.results.size(); ++k) {
        json += k ? "," : "";
        json += JsonString(type.results[k].control) + ":" + JsonString(calc.results[k]);
    }
    json += "},\"message\":" + JsonString(calc.message) + "}\n";
    return json;
}

} // namespace qinghe::cli
