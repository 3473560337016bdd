/*
 * Checks Maryland state withholding together with the county tax, from gross pay to the two final
 * amounts. Each entry of kCases becomes one parameterized test, which passes its inputs and
 * expected amounts to ExpectStateCase. A separate sweep calls RunStateCase directly over pay
 * frequencies and county values and looks at signs and the failed-step count, leaving exact
 * amounts to the table.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

constexpr int kMaryland = 19;

// The special value is the "Maryland Local Tax Rates" choice, the county.

class MarylandWithholding : public ::testing::TestWithParam<StateCase> {};

// A county value with a rate decides the local tax by itself: with 50, the 2 percent rate on 100
// has no effect and 0.68 stands, while with 0 the same rate gives 2.00. The additional amount
// lifts state tax from 1.19 to 6.19 and leaves the county's 0.68 alone.
TEST_P(MarylandWithholding, StateAndCountyTax) {
    ExpectStateCase(GetParam());
}

// Taxable wages are gross less the exemption amount less a standard deduction held between a
// minimum and a maximum: 100 - 27 - 29 = 44 in the first case, while on 300 the deduction stops at
// 38.50 and leaves 261.50. A conforming 401(k) comes off as well, so 1000 - 50 - 162 - 77 = 711.
// Wages may go negative: 10 - 54 - 29 = -73 gives a tax of -1.46. The floor at zero comes after
// the additional amount, so 1.00 extra still ends at 0 but 2.00 leaves 0.54.
const StateCase kCases[] = {
    {.name = "Weekly100OneExemptionMinimumStandardCounty50",
     .state = kMaryland,
     .income = "100",
     .statusOption = 0,
     .exemptions = "1",
     .special = 50,
     .stateTax = 1.19_usd,
     .exemptionAmount = 27_usd,
     .taxableWages = 44_usd,
     .localTax = 0.68_usd},
    {.name = "Weekly300StandardDeductionCutToMaximum",
     .state = kMaryland,
     .income = "300",
     .statusOption = 0,
     .stateTax = 11.83_usd,
     .taxableWages = 261.5_usd,
     .localTax = 0_usd},
    {.name = "StateWagesOn57FromGross86StayInRow3",
     .state = kMaryland,
     .income = "86",
     .statusOption = 0,
     .stateTax = 1.71_usd,
     .taxableWages = 57_usd,
     .localTax = 0_usd},
    {.name = "UnlistedCountyPercentageGivesNoCountyTax",
     .state = kMaryland,
     .income = "100",
     .statusOption = 0,
     .exemptions = "1",
     .special = 0,
     .stateTax = 1.19_usd,
     .localTax = 0_usd},
    {.name = "MonthlyMaximumStandardTwoExemptionsCounty60",
     .state = kMaryland,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "2",
     .special = 60,
     .stateTax = 74.28_usd,
     .exemptionAmount = 234_usd,
     .taxableWages = 1599_usd,
     .localTax = 45.99_usd},
    {.name = "TwiceAMonthMinimumStandardOneExemptionCounty55",
     .state = kMaryland,
     .income = "300",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .exemptions = "1",
     .special = 55,
     .stateTax = 6.23_usd,
     .exemptionAmount = 62.5_usd,
     .taxableWages = 175_usd,
     .localTax = 3.78_usd},
    {.name = "EveryTwoWeeksConforming401kThreeExemptionsCounty58",
     .state = kMaryland,
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "3",
     .special = 58,
     .rate401k = "5",
     .sta401 = "Y",
     .stateTax = 32.96_usd,
     .exemptionAmount = 162_usd,
     .taxableWages = 711_usd,
     .localTax = 19.97_usd},
    {.name = "NegativeAmountsFloorAtZeroAfterAdditional",
     .state = kMaryland,
     .income = "10",
     .statusOption = 0,
     .exemptions = "2",
     .special = 50,
     .additional = 1_usd,
     .stateTax = 0_usd,
     .taxableWages = -73_usd,
     .localTax = 0_usd},
    {.name = "NegativeStateAmountNettedAgainstAdditional",
     .state = kMaryland,
     .income = "10",
     .statusOption = 0,
     .exemptions = "2",
     .special = 50,
     .additional = 2_usd,
     .stateTax = 0.54_usd,
     .localTax = 0_usd},
    {.name = "AdditionalAmountGoesToStateTaxOnly",
     .state = kMaryland,
     .income = "100",
     .statusOption = 0,
     .exemptions = "1",
     .special = 50,
     .additional = 5_usd,
     .stateTax = 6.19_usd,
     .localTax = 0.68_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .state = kMaryland,
     .income = "100",
     .frequency = kBonus,
     .statusOption = 0,
     .exemptions = "1",
     .special = 50,
     .stateTax = 1.19_usd,
     .exemptionAmount = 27_usd,
     .localTax = 0.68_usd},
    {.name = "CountyTaxStandsAgainstRateBasedLocalTax",
     .state = kMaryland,
     .income = "100",
     .statusOption = 0,
     .exemptions = "1",
     .special = 50,
     .localRate = "2",
     .localBase = 1,
     .stateTax = 1.19_usd,
     .localTax = 0.68_usd},
    {.name = "WithoutCountyTheRateBasedLocalTaxApplies",
     .state = kMaryland,
     .income = "100",
     .statusOption = 0,
     .exemptions = "1",
     .special = 0,
     .localRate = "2",
     .localBase = 1,
     .stateTax = 1.19_usd,
     .localTax = 2_usd},
};

// GoogleTest needs test suffixes that are unique within the suite and made of letters, digits and
// underscores, so keep the name fields to that form.
INSTANTIATE_TEST_SUITE_P(Cases, MarylandWithholding, ::testing::ValuesIn(kCases), StateCaseName);

// A plain TEST has no parameter and is listed without the Cases/ prefix, so a filter for the whole
// group needs a leading wildcard.
TEST(MarylandWithholding, EveryFrequencyAndCountyRateCompletes) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        // The 0 stands for a county value without a rate, the one entry here that must give no
        // local tax.
        for (const std::int16_t county : {0, 50, 55, 58, 60}) {
            SCOPED_TRACE(testing::Message() << "frequency " << frequency << " county " << county);
            const CalcResult result = RunStateCase({.state = kMaryland,
                                                    .income = "3000",
                                                    .frequency = frequency,
                                                    .statusOption = 0,
                                                    .exemptions = "2",
                                                    .special = county});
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
