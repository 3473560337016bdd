/*
 * Checks Missouri and Nebraska withholding, two states that reach their tax in different ways.
 * Nebraska taxes the wages of the pay period after exemptions, while Missouri works on a yearly
 * figure, takes off part or all of the federal tax and rounds to whole dollars. That makes the
 * Missouri amounts depend on the federal step, so a change there can move them too. The table
 * fixes exact amounts, and a sweep over states, statuses and frequencies confirms that the
 * calculation completes and that a Nebraska bonus matches a weekly check.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

// Missouri taxable wages are worked out by the year and divided back to the period, while
// exemptionAmount stays a yearly figure. Status 0 takes a 3550 deduction and a federal cap of
// 10000; rows that leave the status out take 4250 and 5000. For 3000 a month at status 0 with 15
// exemptions and no federal tax: 36000 - 7600 - 3550 = 24850, and 24850 / 12 = 2070.8333. The
// exemption scale there is two at 1200 and 13 at 400, which makes 7600; the single scale is one at
// 1200 and 14 at 400, which makes 6800.
constexpr int kMissouri = 24;
// Nebraska wages are gross less the exemptions for the pay period, with a conforming 401(k) taken
// off too: 500 - 28.60 = 471.40, and with 5 percent deferred 500 - 25 - 28.60 = 446.40. Negative
// wages give no negative tax here, unlike Missouri: -8.60 with 2.00 additional withholds the full
// 2.00.
constexpr int kNebraska = 25;

// The two states share one fixture and one table, so the state prefix in a case name is what tells
// them apart in the test output.
class NebraskaMissouriWithholding : public ::testing::TestWithParam<StateCase> {};

// Missouri inputs can act twice, once on state wages and once through the federal tax. A 10
// percent 401(k) on 500 lowers federal tax from 59.56 to 52.06, so without conformity state wages
// rise by 7.50, from 335.6323 to 343.1323; with conformity the 50 also comes off and leaves
// 293.1323. Likewise, going from one exemption to none adds 1200 / 52 = 23.08 a week but also
// raises federal tax by 7.79, so wages grow by 15.29 to 350.9192.
TEST_P(NebraskaMissouriWithholding, Computes) {
    ExpectStateCase(GetParam());
}

// The federal tax is given where the case depends on the federal step's figure.
const StateCase kCases[] = {
    // Nebraska
    // 18.1044 before the cent rounding.
    {.name = "NebraskaSingleWeeklyOneExemption500Row5",
     .state = kNebraska,
     .income = "500",
     .exemptions = "1",
     .stateTax = 18.10_usd,
     .exemptionAmount = 28.60_usd,
     .taxableWages = 471.40_usd},
    {.name = "NebraskaMarriedClaimingSingleUsesSingleTable",
     .state = kNebraska,
     .income = "500",
     .statusOption = 2,
     .exemptions = "1",
     .stateTax = 18.10_usd},
    {.name = "NebraskaMarriedMonthlyWagesOn438WithholdNothing",
     .state = kNebraska,
     .income = "438",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 0_usd,
     .taxableWages = 438_usd},
    {.name = "NebraskaMarriedMonthlyRow2",
     .state = kNebraska,
     .income = "500",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "",
     .stateTax = 1.54_usd},
    {.name = "NebraskaSingleMonthlyThreeExemptions",
     .state = kNebraska,
     .income = "3000",
     .frequency = kMonthly,
     .exemptions = "3",
     .stateTax = 118.04_usd,
     .exemptionAmount = 372.51_usd,
     .taxableWages = 2627.49_usd},
    {.name = "NebraskaMarriedTwiceAMonthTwoExemptions",
     .state = kNebraska,
     .income = "1500",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 47.11_usd,
     .exemptionAmount = 124.16_usd,
     .taxableWages = 1375.84_usd},
    {.name = "NebraskaSingleEveryTwoWeeksOneExemption",
     .state = kNebraska,
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .exemptions = "1",
     .stateTax = 36.20_usd,
     .exemptionAmount = 57.31_usd},
    {.name = "NebraskaNegativeWagesWithholdOnlyTheAdditional",
     .state = kNebraska,
     .income = "20",
     .exemptions = "1",
     .additional = 2_usd,
     .stateTax = 2_usd,
     .taxableWages = -8.60_usd},
    {.name = "Nebraska401kReducesStateWagesWhenConforming",
     .state = kNebraska,
     .income = "500",
     .exemptions = "1",
     .rate401k = "5",
     .sta401 = "Y",
     .stateTax = 16.46_usd,
     .taxableWages = 446.40_usd},
    {.name = "NebraskaBonusFromFreshStartWithholdsAsWeekly",
     .state = kNebraska,
     .income = "500",
     .frequency = kBonus,
     .exemptions = "1",
     .stateTax = 18.10_usd,
     .taxableWages = 471.40_usd},
    // Missouri
    // Gross 499.48 brings federal tax 59.48, so that wages less federal tax are the 440.00 a
    // week of the 500.00 gross and 60.00 federal tax: 26000 - 3120 - 1200 - 4250 a year.
    {.name = "MissouriSingleWeeklyGross499_48Federal59_48Row10",
     .state = kMissouri,
     .income = "499.48",
     .exemptions = "1",
     .stateTax = 16_usd,
     .federalTax = 59.48_usd,
     .exemptionAmount = 1200_usd,
     .taxableWages = 335.1923_usd},
    {.name = "MissouriSingleWeekly500WithItsOwnFederalTax",
     .state = kMissouri,
     .income = "500",
     .exemptions = "1",
     .stateTax = 16_usd,
     .federalTax = 59.56_usd,
     .taxableWages = 335.6323_usd},
    // Federal tax 1000.00 a month is 12000 a year; only 10000 comes off (253.46 rounds to 253;
    // uncapped it would be 243).
    {.name = "MissouriMarriedMonthlyFederalDeductionCappedAt10000",
     .state = kMissouri,
     .income = "5668.50",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "0",
     .stateTax = 253_usd,
     .federalTax = 1000_usd,
     .taxableWages = 4539.3333_usd},
    {.name = "MissouriNoExemptionsNoExemptionAmount",
     .state = kMissouri,
     .income = "500",
     .exemptions = "0",
     .stateTax = 17_usd,
     .exemptionAmount = 0_usd,
     .taxableWages = 350.9192_usd},
    {.name = "MissouriMarriedTwoExemptions",
     .state = kMissouri,
     .income = "800",
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 31_usd,
     .exemptionAmount = 2400_usd,
     .taxableWages = 599.7569_usd},
    {.name = "MissouriSingleFifteenExemptions",
     .state = kMissouri,
     .income = "3000",
     .frequency = kMonthly,
     .exemptions = "15",
     .stateTax = 106_usd,
     .exemptionAmount = 6800_usd,
     .taxableWages = 2079.1667_usd},
    {.name = "MissouriMarriedFifteenExemptions",
     .state = kMissouri,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "15",
     .stateTax = 105_usd,
     .exemptionAmount = 7600_usd,
     .taxableWages = 2070.8333_usd},
    {.name = "MissouriSingleTwiceAMonthThreeExemptions",
     .state = kMissouri,
     .income = "1500",
     .frequency = kTwiceAMonth,
     .exemptions = "3",
     .stateTax = 55_usd,
     .exemptionAmount = 2000_usd,
     .taxableWages = 1076.3133_usd},
    {.name = "MissouriMarriedEveryTwoWeeksOneExemption",
     .state = kMissouri,
     .income = "1500",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "1",
     .stateTax = 60_usd,
     .taxableWages = 1145.0877_usd},
    // The period tax lands exactly on half a dollar: 0.50 goes to 0, 1.50 to 2, 6.50 to 6.
    {.name = "MissouriHalfDollarTieToEvenDown",
     .state = kMissouri,
     .income = "98.27",
     .statusOption = 0,
     .exemptions = "0",
     .stateTax = 0_usd,
     .taxableWages = 30.0008_usd},
    {.name = "MissouriHalfDollarTieToEvenUp",
     .state = kMissouri,
     .income = "140.79",
     .statusOption = 0,
     .exemptions = "0",
     .stateTax = 2_usd,
     .taxableWages = 70.0008_usd},
    {.name = "MissouriMonthlyHalfDollarTieToEvenDown",
     .state = kMissouri,
     .income = "606.82",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "0",
     .stateTax = 6_usd,
     .taxableWages = 300.6667_usd},
    // -1.50 becomes -2 before the additional 5.00 is added.
    {.name = "MissouriNegativeTaxRoundedThenNettedAgainstAdditional",
     .state = kMissouri,
     .income = "12.50",
     .exemptions = "2",
     .additional = 5_usd,
     .stateTax = 3_usd,
     .taxableWages = -100_usd},
    {.name = "MissouriNegativeTaxFlooredAtZero",
     .state = kMissouri,
     .income = "12.50",
     .exemptions = "2",
     .stateTax = 0_usd},
    {.name = "MissouriAdditionalAddedAfterWholeDollars",
     .state = kMissouri,
     .income = "500",
     .exemptions = "1",
     .additional = 10.25_usd,
     .stateTax = 26.25_usd},
    {.name = "Missouri401kReducesStateWagesWhenConforming",
     .state = kMissouri,
     .income = "500",
     .exemptions = "1",
     .rate401k = "10",
     .sta401 = "Y",
     .stateTax = 13_usd,
     .federalTax = 52.06_usd,
     .taxableWages = 293.1323_usd},
    {.name = "Missouri401kWithoutConformityStillLowersFederalDeduction",
     .state = kMissouri,
     .income = "500",
     .exemptions = "1",
     .rate401k = "10",
     .stateTax = 16_usd,
     .federalTax = 52.06_usd,
     .taxableWages = 343.1323_usd},
    // A bonus from a fresh start works as weekly; its flat federal 140.00 is 7280 a year, capped
    // at 5000.
    {.name = "MissouriBonusFromFreshStartWorksAsWeeklyWithCappedFederal",
     .state = kMissouri,
     .income = "500",
     .frequency = kBonus,
     .exemptions = "1",
     .stateTax = 13_usd,
     .federalTax = 140_usd,
     .exemptionAmount = 1200_usd,
     .taxableWages = 299.0385_usd},
};

// Adding a row to kCases is enough to get a new test. Decimal amounts in names are written with an
// underscore, as in Gross499_48, because GoogleTest does not accept a dot in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, NebraskaMissouriWithholding, ::testing::ValuesIn(kCases),
                         StateCaseName);

// Every frequency and every status gives a tax with no failed step. Nebraska's bonus from a
// fresh start withholds what a weekly check of the same amount does (Missouri's does not: its
// federal deduction differs).
TEST(NebraskaMissouriWithholding, EveryFrequencyAndStatusCalculates) {
    // The state is the outer loop so that weekly amounts are compared within one state and one
    // status.
    for (const int state : {kNebraska, kMissouri}) {
        for (std::int16_t status = 0; status <= 2; ++status) {
            // Holds the weekly tax for the bonus comparison below. It is declared inside the
            // status loop, so an amount from another status or state can't be used by mistake.
            Currency weekly;
            // The loop must start at kWeekly and end at kBonus: the bonus pass reads the amount
            // that the weekly pass stored. It also counts on the frequency constants being
            // consecutive integers.
            for (std::int16_t f = kWeekly; f <= kBonus; ++f) {
                const StateCase c{.state = state,
                                  .income = "2500",
                                  .frequency = f,
                                  .statusOption = status,
                                  .exemptions = "2"};
                const CalcResult result = RunStateCase(c);
                SCOPED_TRACE(testing::Message()
                             << "state " << state << " status " << status << " frequency " << f);
                EXPECT_EQ(result.failedSteps, 0);
                // Missouri rounds to whole dollars, so the 2500 income also has to be large enough
                // for a monthly check with two exemptions to stay clear of a zero result.
                EXPECT_GT(result.rec.StateTax, 0_usd);
                if (f == kWeekly) weekly = result.rec.StateTax;
                // Missouri is left out because a bonus has a flat federal tax, which feeds the
                // federal deduction: 500 as a bonus carries 140.00 and gives state tax of 13,
                // against 59.56 and 16 for a weekly check.
                if (f == kBonus && state == kNebraska) {
                    EXPECT_EQ(result.rec.StateTax, weekly);
                }
            }
        }
    }
}

}  // namespace
}  // namespace qm
