#include "panels/wage/WageSchedule.h"

namespace qinghe {

const TaxBracket &FindWageBracket(double taxableIncome)
{
    return FindBracket(WageSchedule, taxableIncome);
}

const TaxBracket &FindWageBracketByTax(double tax)
{
    return WageSchedule[FindRow(WageTaxBounds, tax)];
}

const TaxBracket &FindWageBracketByNet(double net)
{
    return WageSchedule[FindRow(WageNetBounds, net)];
}

} // namespace qinghe
