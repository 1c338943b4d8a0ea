#include "core/rules/PanelMessages.h"

#include <cstring>

namespace qinghe::messages {

text::Text Bare(const text::Text &message)
{
    return message.WithWords([](const text::Source &words) {
        for (const PanelMessage *refusal : PanelMessages) {
            if (std::strcmp(words.context, refusal->context) == 0
                && std::strcmp(words.text, refusal->text) == 0)
                return refusal->bare;
        }
        return words;
    });
}

} // namespace qinghe::messages
