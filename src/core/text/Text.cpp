/*
 * Builds texts as small trees and turns them into strings only on request. A node holds either
 * words, a verbatim string or a joined list, and nested texts live in the one vector args_, whose
 * meaning depends on kind_. Rendered walks the tree recursively, passing the same translator down,
 * so one stored text can be shown in several languages. Equality, emptiness and word replacement
 * recurse through the same vector.
 */
#include "core/text/Text.h"

#include <cstring>
#include <utility>

namespace qinghe::text {

Text::Text(Source words) : kind_(Kind::Words), words_(words) { }

Text::Text(std::string verbatim) : verbatim_(std::move(verbatim)) { }

Text::Text(std::string_view verbatim) : verbatim_(verbatim) { }

Text Text::Joined(std::vector<Text> parts, Text separator)
{
    Text joined;
    joined.kind_ = Kind::Joined;
    joined.args_.reserve(parts.size() + 1);
    // The separator takes slot 0, so the parts start at index 1; Empty and Rendered rely on this
    // layout.
    joined.args_.push_back(std::move(separator));
    for (Text &part : parts)
        joined.args_.push_back(std::move(part));
    return joined;
}

bool Text::Empty() const
{
    switch (kind_) {
    case Kind::Words:
        return *words_.text == '\0';
    case Kind::Verbatim:
        return verbatim_.empty();
    case Kind::Joined:
        for (std::size_t i = 1; i < args_.size(); ++i)
            if (!args_[i].Empty())
                return false;
        // Size 2 is the separator and one part. From two parts on, the text counts as not empty
        // even if each part is, because a separator stands between them.
        return args_.size() <= 2;
    }
    return true;
}

Text Text::WithWords(const std::function<Source(const Source &)> &with) const
{
    Text text = *this;
    if (kind_ == Kind::Words)
        text.words_ = with(words_);
    // For a joined text this reaches the separator too, as it is args_[0].
    for (Text &arg : text.args_)
        arg = arg.WithWords(with);
    return text;
}

std::string Text::Chinese() const
{
    return Rendered(*this, nullptr);
}

Text Format(Source pattern, std::vector<Text> args)
{
    Text text(pattern);
    text.args_ = std::move(args);
    return text;
}

Text Format(Source pattern, std::initializer_list<Text> args)
{
    return Format(pattern, std::vector<Text>(args));
}

namespace {

/// The number of the argument a pattern names at `at` ("%1" to "%9"), or 0.
int ArgumentAt(std::string_view pattern, std::size_t at)
{
    if (pattern[at] != '%' || at + 1 >= pattern.size())
        return 0;
    const char digit = pattern[at + 1];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

std::string Rendered(const Text &text, const Translator *translator)
{
    switch (text.kind_) {
    case Text::Kind::Verbatim:
        return text.verbatim_;
    case Text::Kind::Joined: {
        std::string out;
        if (text.args_.empty())
            return out;
        const std::string separator = Rendered(text.args_.front(), translator);
        for (std::size_t i = 1; i < text.args_.size(); ++i) {
            if (i > 1)
                out += separator;
            out += Rendered(text.args_[i], translator);
        }
        return out;
    }
    case Text::Kind::Words:
        break;
    }
    std::string pattern = translator != nullptr ? translator->Translate(text.words_)
                                                : std::string(text.words_.text);
    if (text.args_.empty())
        return pattern;
    // One pass over the pattern: an argument is put in as it is shown and
    // never read again for a %.
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int number = ArgumentAt(pattern, i);
        // With one argument "5%", the pattern "%1/%3" gives "5%/%3": 3 exceeds the count, so its %
        // and digit are copied singly. "%12" is argument 1 followed by "2".
        if (number == 0 || static_cast<std::size_t>(number) > text.args_.size()) {
            out += pattern[i];
            continue;
        }
        out += Rendered(text.args_[static_cast<std::size_t>(number - 1)], translator);
        // Skips the digit; the loop's own step passes the %.
        ++i;
    }
    return out;
}

bool operator==(const Text &a, const Text &b)
{
    // Comparing args_ calls this operator for each nested text, which settles joined texts
    // completely, separator included.
    if (a.kind_ != b.kind_ || a.args_ != b.args_)
        return false;
    switch (a.kind_) {
    case Text::Kind::Words:
        // Compares characters, since equal words may sit at different addresses.
        return std::strcmp(a.words_.context, b.words_.context) == 0
                && std::strcmp(a.words_.text, b.words_.text) == 0;
    case Text::Kind::Verbatim:
        return a.verbatim_ == b.verbatim_;
    case Text::Kind::Joined:
        return true;
    }
    return false;
}

} // namespace qinghe::text
