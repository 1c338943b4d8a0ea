#include "panels/business/BusinessSchedule.h"

namespace qinghe {

const TaxBracket &FindBusinessBracket(double taxableIncome)
{
    return FindBracket(BusinessSchedule, taxableIncome);
}

} // namespace qinghe
