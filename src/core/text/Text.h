#pragma once
// A text a person reads, kept as a value until it is shown: the words a
// translator sees (their context and their Chinese, the program's own
// language) and the arguments put in them. A user's own text, a number or a
// name is an argument: shown as it is, never translated and never read for
// words. Whatever shows a text translates it then, by the language it shows.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe::text {

/// Words a translator sees, made by QH_TR(context, "中文").
struct Source {
    const char *context = "";
    const char *text = "";

    constexpr std::string_view Chinese() const { return text; }
};

} // namespace qinghe::text

/// Marks a text a person reads for the translators (lupdate reads it as
/// QT_TRANSLATE_NOOP(context, text)): the words and their context.
#define QH_TR(context, words) (::qinghe::text::Source{context, words})

namespace qinghe::text {

/// What translates words into the language shown.
class Translator
{
public:
    virtual ~Translator() = default;
    /// The translation of `words`; their Chinese where there is none.
    virtual std::string Translate(const Source &words) const = 0;
};

class Text
{
public:
    Text() = default;
    /// Words to translate where they are shown.
    Text(Source words); // NOLINT(google-explicit-constructor): a text is its words
    /// A text shown as it is, in every language: a user's text, a number.
    Text(std::string verbatim);      // NOLINT(google-explicit-constructor)
    Text(std::string_view verbatim); // NOLINT(google-explicit-constructor)

    /// `parts` one after the other with `separator` between each two.
    static Text Joined(std::vector<Text> parts, Text separator);

    bool Empty() const;
    /// The same text with each of its words, and of the texts within it, as
    /// `with` has them in place of the words given.
    Text WithWords(const std::function<Source(const Source &)> &with) const;
    /// The text in the program's own language.
    std::string Chinese() const;

    friend Text Format(Source pattern, std::initializer_list<Text> args);
    friend Text Format(Source pattern, std::vector<Text> args);
    friend std::string Rendered(const Text &text, const Translator *translator);
    friend bool operator==(const Text &a, const Text &b);

private:
    enum class Kind { Words, Verbatim, Joined };
    Kind kind_ = Kind::Verbatim;
    Source words_;
    std::string verbatim_;
    std::vector<Text> args_; ///< of words: %1 to %9; joined: the separator, then the parts
};

/// `pattern` with %1 to %9 standing for `args` in order. The pattern is
/// translated where the text is shown, then each argument put in as it is
/// shown; a number past the arguments, and any other %, stay as they are.
Text Format(Source pattern, std::initializer_list<Text> args);
Text Format(Source pattern, std::vector<Text> args);

/// `text` as `translator` has it (null: in Chinese).
std::string Rendered(const Text &text, const Translator *translator);

/// The same words and arguments.
bool operator==(const Text &a, const Text &b);
inline bool operator!=(const Text &a, const Text &b)
{
    return !(a == b);
}
// A text is not a string: compare its Chinese() with one.
bool operator==(const Text &, const std::string &) = delete;
bool operator==(const std::string &, const Text &) = delete;
bool operator==(const Text &, std::string_view) = delete;
bool operator==(std::string_view, const Text &) = delete;
bool operator!=(const Text &, const std::string &) = delete;
bool operator!=(const std::string &, const Text &) = delete;
bool operator!=(const Text &, std::string_view) = delete;
bool operator!=(std::string_view, const Text &) = delete;
bool operator==(const Source &, std::string_view) = delete;
bool operator==(std::string_view, const Source &) = delete;
bool operator!=(const Source &, std::string_view) = delete;
bool operator!=(std::string_view, const Source &) = delete;

} // namespace qinghe::text
