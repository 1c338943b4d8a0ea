#include "cli/Fields.h"

#include "cli/Speech.h"

#include <algorithm>
#include <cstdio>
#include <utility>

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

// `text` as a JSON string, in quotes.
std::string Quote(std::string_view text)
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

Json Json::String(std::string text)
{
    Json json;
    json.kind_ = Kind::String;
    json.text_ = std::move(text);
    return json;
}

Json Json::Number(long long number)
{
    Json json;
    json.kind_ = Kind::Literal;
    json.text_ = std::to_string(number);
    return json;
}

Json Json::Bool(bool value)
{
    Json json;
    json.kind_ = Kind::Literal;
    json.text_ = value ? "true" : "false";
    return json;
}

Json Json::Strings(const std::vector<std::string> &texts)
{
    std::vector<Json> items;
    items.reserve(texts.size());
    for (const std::string &text : texts)
        items.push_back(String(text));
    return Array(std::move(items));
}

Json Json::Array(std::vector<Json> items)
{
    Json json;
    json.kind_ = Kind::Array;
    json.items_ = std::move(items);
    return json;
}

Json Json::Object(std::vector<std::string> keys, std::vector<Json> values)
{
    Json json;
    json.kind_ = Kind::Object;
    json.keys_ = std::move(keys);
    json.items_ = std::move(values);
    return json;
}

std::string Json::Written() const
{
    switch (kind_) {
    case Kind::Null:
        return "null";
    case Kind::String:
        return Quote(text_);
    case Kind::Literal:
        return text_;
    case Kind::Array:
    case Kind::Object: {
        const bool object = kind_ == Kind::Object;
        std::string json = object ? "{" : "[";
        for (std::size_t k = 0; k < items_.size(); ++k) {
            json += k ? "," : "";
            if (object)
                json += Quote(keys_[k]) + ":";
            json += items_[k].Written();
        }
        return json + (object ? "}" : "]");
    }
    }
    return "null";
}

Json ObjectOf(const Fields &fields)
{
    std::vector<std::string> keys;
    std::vector<Json> values;
    for (const Field &field : fields) {
        if (field.key.empty())
            continue;
        keys.push_back(field.key);
        values.push_back(field.value);
    }
    return Json::Object(std::move(keys), std::move(values));
}

std::string Columns(const std::vector<std::vector<std::string>> &rows, bool captions)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], DisplayWidth(row[k]));
    }
    std::string text;
    for (const auto &row : rows) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            const std::size_t pad = widths[k] - DisplayWidth(row[k]);
            if (captions && k == 0) {
                text += row[k];
                text.append(row.size() > 1 ? pad : 0, ' ');
                continue;
            }
            text.append(pad + (k ? 2 : 0), ' ');
            text += row[k];
        }
        text += '\n';
    }
    return text;
}

std::string CaptionTable(const Fields &fields)
{
    std::vector<const Field *> shown;
    for (const Field &field : fields) {
        if (!field.caption.Empty() && field.tableAfter.empty())
            shown.push_back(&field);
    }
    for (const Field &field : fields) {
        if (field.caption.Empty() || field.tableAfter.empty())
            continue;
        auto at = std::find_if(shown.begin(), shown.end(), [&field](const Field *other) {
            return other->key == field.tableAfter;
        });
        shown.insert(at == shown.end() ? at : at + 1, &field);
    }
    std::vector<std::vector<std::string>> rows;
    rows.reserve(shown.size());
    for (const Field *field : shown)
        rows.push_back({Shown(field->caption), field->Shown()});
    return Columns(rows, true);
}

std::vector<std::string> GridRow(const Fields &fields)
{
    std::vector<std::string> row;
    for (const Field &field : fields) {
        if (!field.caption.Empty())
            row.push_back(field.Shown());
    }
    return row;
}

std::string GridTable(const std::vector<Fields> &rows)
{
    if (rows.empty())
        return {};
    std::vector<std::vector<std::string>> texts{{}};
    for (const Field &field : rows.front()) {
        if (!field.caption.Empty())
            texts.front().push_back(Shown(field.caption));
    }
    for (const Fields &row : rows)
        texts.push_back(GridRow(row));
    return Columns(texts);
}

} // namespace qinghe::cli
