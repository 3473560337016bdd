#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kMaryland = 19;

// Four decimals, so a failure shows the amounts.
std::string Fixed(Currency amount) {
    std::string s;
    AppendFixed4(s, amount);
    return s;
}

struct MarylandCase {
    std::string name;
    std::string income;
    std::int16_t frequency = kWeekly;
    std::string exemptions = "0";
    std::int16_t county = 0;  // the "Maryland Local Tax Rates" choice
    Currency additional;
    std::string rate401k;
    std::optional<std::string> sta401;
    std::string localRate;
    std::int16_t localBase = 0;
    Currency stateTax;
    Currency localTax;
    std::optional<Currency> taxableWages;
    std::optional<Currency> exemptionAmount;
};

void PrintTo(const MarylandCase& c, std::ostream* os) {
    *os << c.name;
}

CalcResult RunCase(const MarylandCase& c) {
    CalcRequest r;
    r.worksheet.stateCode = kMaryland;
    r.worksheet.income = c.income;
    r.worksheet.exemptions = c.exemptions;
    r.worksheet.rate401k = c.rate401k;
    r.frequency = c.frequency;
    r.stateSpecialValue = c.county;
    r.stateAdditional = c.additional;
    r.sta401 = c.sta401;
    r.localRate = c.localRate;
    r.localBase = c.localBase;
    return CalculateOnce(r);
}

class MarylandWithholding : public ::testing::TestWithParam<MarylandCase> {};

TEST_P(MarylandWithholding, StateAndCountyTax) {
    const MarylandCase& c = GetParam();
    const CalcResult result = RunCase(c);
    EXPECT_EQ(Fixed(result.rec.StateTax), Fixed(c.stateTax));
    EXPECT_EQ(Fixed(result.rec.LocalTax), Fixed(c.localTax));
    if (c.taxableWages) {
        EXPECT_EQ(Fixed(result.work.StateTaxableWages), Fixed(*c.taxableWages));
    }
    if (c.exemptionAmount) {
        EXPECT_EQ(Fixed(result.rec.StateExemptionAmount), Fixed(*c.exemptionAmount));
    }
    EXPECT_EQ(result.failedSteps, 0);
}

const MarylandCase kCases[] = {
    {.name = "Weekly100OneExemptionMinimumStandardCounty50",
     .income = "100",
     .exemptions = "1",
     .county = 50,
     .stateTax = 1.19_usd,
     .localTax = 0.68_usd,
     .taxableWages = 44_usd,
     .exemptionAmount = 27_usd},
    {.name = "Weekly300StandardDeductionCutToMaximum",
     .income = "300",
     .stateTax = 11.83_usd,
     .taxableWages = 261.5_usd},
    {.name = "StateWagesOn57FromGross86StayInRow3",
     .income = "86",
     .stateTax = 1.71_usd,
     .taxableWages = 57_usd},
    {.name = "UnlistedCountyPercentageGivesNoCountyTax",
     .income = "100",
     .exemptions = "1",
     .county = 0,
     .stateTax = 1.19_usd,
     .localTax = 0_usd},
    {.name = "MonthlyMaximumStandardTwoExemptionsCounty60",
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "2",
     .county = 60,
     .stateTax = 74.28_usd,
     .localTax = 45.99_usd,
     .taxableWages = 1599_usd,
     .exemptionAmount = 234_usd},
    {.name = "TwiceAMonthMinimumStandardOneExemptionCounty55",
     .income = "300",
     .frequency = kTwiceAMonth,
     .exemptions = "1",
     .county = 55,
     .stateTax = 6.23_usd,
     .localTax = 3.78_usd,
     .taxableWages = 175_usd,
     .exemptionAmount = 62.5_usd},
    {.name = "EveryTwoWeeksConforming401kThreeExemptionsCounty58",
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .exemptions = "3",
     .county = 58,
     .rate401k = "5",
     .sta401 = "Y",
     .stateTax = 32.96_usd,
     .localTax = 19.97_usd,
     .taxableWages = 711_usd,
     .exemptionAmount = 162_usd},
    {.name = "NegativeAmountsFloorAtZeroAfterAdditional",
     .income = "10",
     .exemptions = "2",
     .county = 50,
     .additional = 1_usd,
     .stateTax = 0_usd,
     .localTax = 0_usd,
     .taxableWages = -73_usd},
    {.name = "NegativeStateAmountNettedAgainstAdditional",
     .income = "10",
     .exemptions = "2",
     .county = 50,
     .additional = 2_usd,
     .stateTax = 0.54_usd,
     .localTax = 0_usd},
    {.name = "AdditionalAmountGoesToStateTaxOnly",
     .income = "100",
     .exemptions = "1",
     .county = 50,
     .additional = 5_usd,
     .stateTax = 6.19_usd,
     .localTax = 0.68_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .income = "100",
     .frequency = kBonus,
     .exemptions = "1",
     .county = 50,
     .stateTax = 1.19_usd,
     .localTax = 0.68_usd,
     .exemptionAmount = 27_usd},
    {.name = "CountyTaxStandsAgainstRateBasedLocalTax",
     .income = "100",
     .exemptions = "1",
     .county = 50,
     .localRate = "2",
     .localBase = 1,
     .stateTax = 1.19_usd,
     .localTax = 0.68_usd},
    {.name = "WithoutCountyTheRateBasedLocalTaxApplies",
     .income = "100",
     .exemptions = "1",
     .county = 0,
     .localRate = "2",
     .localBase = 1,
     .stateTax = 1.19_usd,
     .localTax = 2_usd},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarylandWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(MarylandWithholding, EveryFrequencyAndCountyRateCompletes) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (const std::int16_t county : {0, 50, 55, 58, 60}) {
            SCOPED_TRACE(testing::Message() << "frequency " << frequency << " county " << county);
            const CalcResult result = RunCase(
                {.income = "3000", .frequency = frequency, .exemptions = "2", .county = county});
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
            if (county == 0) {
                EXPECT_EQ(result.rec.LocalTax, 0_usd);
            } else {
                EXPECT_GT(result.rec.LocalTax, 0_usd);
            }
        }
    }
}

}  // namespace
}  // namespace qm
