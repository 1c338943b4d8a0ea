#include "panels/wage/BlindZone.h"

namespace qinghe {

const BlindZone *FindBonusBlindZone(double bonus)
{
    for (const BlindZone &zone : BonusBlindZones) {
        if (zone.lower < bonus && bonus <= zone.upper)
            return &zone;
    }
    return nullptr;
}

text::Text BlindZoneWarning(std::string_view contact, std::string_view lineBreak)
{
    return text::Text::Joined(
            {QH_TR("BlindZone", "年终奖发放不合理，个税盲区致年终奖严重缩水。"),
             text::Format(QH_TR("BlindZone", "联系客服 QQ：%1，帮你筹划，为您节税。"),
                          {std::string(contact)})},
            std::string(lineBreak));
}

} // namespace qinghe
