#include "core/rules/PanelMessages.h"

namespace qinghe::messages {

text::Text Bare(const text::Text &message)
{
    for (const PanelMessage *refusal : PanelMessages) {
        if (message == text::Text(*refusal))
            return refusal->bare;
    }
    return message;
}

} // namespace qinghe::messages
