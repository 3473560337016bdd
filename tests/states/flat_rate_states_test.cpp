/*
 * Checks states whose tax is one rate applied to a single base: a share of the federal tax, the
 * state gross, or wages less exemption amounts. The table of cases pins exact cents for chosen
 * inputs through ExpectStateCase. A second test builds requests by hand, passes them to
 * CalculateOnce and sweeps frequencies and statuses, asking only that no step fails and that some
 * tax is withheld. The two complement each other: the table proves amounts at a few points, and
 * the sweep reaches combinations that have no worked figure.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calc/one_shot.h"
#include "support/state_case.h"

namespace qm {
namespace {

// These values go into the worksheet's stateCode in the sweep below, so they select which state is
// calculated and must match the codes the calculator uses.
constexpr int kArizona = 2;
constexpr int kColorado = 5;
constexpr int kIllinois = 12;
constexpr int kIndiana = 13;
constexpr int kMassachusetts = 20;
constexpr int kMichigan = 21;
constexpr int kPennsylvania = 34;

// The fixture adds no members or setup, so everything a case depends on is in its StateCase.
class FlatRateWithholding : public ::testing::TestWithParam<StateCase> {};

// States differ on wages too low to tax. Illinois lets the tax go negative and floors it only
// after the additional amount: -188.45 x 3% is -5.6535, and with 10.00 added 4.35 is left.
// Massachusetts does the same. Colorado's married threshold stops at zero first: 60 is 14 under
// the threshold of 74, yet an additional 3.00 is withheld in full and not cut to 2.30.
TEST_P(FlatRateWithholding, Computes) {
    // In Michigan, being claimed as a dependent replaces the ordinary exemptions but not the
    // special ones. On 600 a week the two exemptions worth 107.70 give way to a single 19.23, so
    // 580.77 x 4.4% is 25.55 and the reported exemption amount is zero. Two special exemptions
    // then take off a further 34.62, which gives 24.03.
    ExpectStateCase(GetParam());
}

const StateCase kCases[] = {
    // Arizona: a share of federal withholding.
    {.name = "ArizonaTwentyPercentOfFederal50_Married45733Weekly",
     .state = kArizona,
     .income = "457.33",
     .statusOption = 0,
     .percent = 20,
     .stateTax = 10_usd,
     .federalTax = 50_usd},
    {.name = "ArizonaTwentyTwoPercentRoundsToCents",
     .state = kArizona,
     .income = "500",
     .statusOption = 0,
     .exemptions = "1",
     .percent = 22,
     .stateTax = 10.69_usd,  // 48.61 x 22% = 10.6942
     .federalTax = 48.61_usd},
    {.name = "ArizonaPercentZeroLeavesOnlyTheAdditional",
     .state = kArizona,
     .income = "457.33",
     .statusOption = 0,
     .percent = 0,
     .additional = 5_usd,
     .stateTax = 5_usd,
     .federalTax = 50_usd},
    {.name = "ArizonaBonusTakesShareOfFlatFederal",
     .state = kArizona,
     .income = "1000",
     .frequency = kBonus,
     .statusOption = 0,
     .percent = 20,
     .stateTax = 56_usd,
     .federalTax = 280_usd},
    // Pennsylvania: flat rate on state gross.
    {.name = "Pennsylvania401kDeductedWhenAnsweredY",
     .state = kPennsylvania,
     .income = "1000",
     .statusOption = 0,
     .rate401k = "5",
     .sta401 = "Y",
     .stateTax = 26.60_usd},
    {.name = "Pennsylvania401kKeptWhenAnsweredN",
     .state = kPennsylvania,
     .income = "1000",
     .statusOption = 0,
     .rate401k = "5",
     .sta401 = "N",
     .stateTax = 28_usd},
    {.name = "Pennsylvania401kKeptWhenAnsweredLowerCaseY",
     .state = kPennsylvania,
     .income = "1000",
     .statusOption = 0,
     .rate401k = "5",
     .sta401 = "y",
     .stateTax = 28_usd},
    {.name = "PennsylvaniaPreTaxDeductedWhenAnsweredY",
     .state = kPennsylvania,
     .income = "1000",
     .statusOption = 0,
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 25.20_usd},
    {.name = "PennsylvaniaAddsTheAdditional",
     .state = kPennsylvania,
     .income = "1000",
     .statusOption = 0,
     .additional = 2.5_usd,
     .stateTax = 30.50_usd},
    // Illinois and Indiana: flat rate after state dependents.
    {.name = "IllinoisWeeklyTwoDependents",
     .state = kIllinois,
     .income = "500",
     .statusOption = 0,
     .dependents = 2,
     .stateTax = 13.85_usd,  // 13.8462
     .exemptionAmount = 38.46_usd,
     .taxableWages = 461.54_usd},
    {.name = "IllinoisMonthlyThreeDependents",
     .state = kIllinois,
     .income = "2000",
     .frequency = kMonthly,
     .statusOption = 0,
     .dependents = 3,
     .stateTax = 52.50_usd,  // 1750.01 x 3% = 52.5003
     .exemptionAmount = 249.99_usd,
     .taxableWages = 1750.01_usd},
    {.name = "IllinoisConformity401kComesOffWithTheDependents",
     .state = kIllinois,
     .income = "500",
     .statusOption = 0,
     .dependents = 2,
     .rate401k = "10",
     .sta401 = "Y",
     .stateTax = 12.35_usd,  // 411.54 x 3% = 12.3462
     .taxableWages = 411.54_usd},
    {.name = "IllinoisNegativeTaxNettedAgainstAdditional",
     .state = kIllinois,
     .income = "100",
     .statusOption = 0,
     .dependents = 15,
     .additional = 10_usd,
     .stateTax = 4.35_usd,  // -188.45 x 3% = -5.6535, plus 10.00
     .exemptionAmount = 288.45_usd,
     .taxableWages = -188.45_usd},
    {.name = "IllinoisNegativeTaxFloorsAtZero",
     .state = kIllinois,
     .income = "100",
     .statusOption = 0,
     .dependents = 15,
     .stateTax = 0_usd},
    {.name = "IllinoisBonusFromFreshStartUsesWeeklyAmounts",
     .state = kIllinois,
     .income = "1000",
     .frequency = kBonus,
     .statusOption = 0,
     .dependents = 2,
     .stateTax = 28.85_usd,  // 961.54 x 3% = 28.8462
     .exemptionAmount = 38.46_usd},
    {.name = "IndianaWeeklyTwoDependents",
     .state = kIndiana,
     .income = "500",
     .statusOption = 0,
     .dependents = 2,
     .stateTax = 15.69_usd,  // 461.54 x 3.4% = 15.6924
     .exemptionAmount = 38.46_usd,
     .taxableWages = 461.54_usd},
    {.name = "IndianaTwiceAMonthOneDependent",
     .state = kIndiana,
     .income = "1000",
     .frequency = kTwiceAMonth,
     .statusOption = 0,
     .dependents = 1,
     .stateTax = 32.58_usd,  // 958.33 x 3.4% = 32.5832
     .exemptionAmount = 41.67_usd},
    // Michigan: exemptions, special exemptions, or the amount for a dependent of another.
    {.name = "MichiganWeeklyTwoExemptions",
     .state = kMichigan,
     .income = "600",
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 21.66_usd,  // 21.6612
     .exemptionAmount = 107.70_usd},
    {.name = "MichiganClaimedAsDependentTakesDependentAmountOnly",
     .state = kMichigan,
     .income = "600",
     .statusOption = 0,
     .exemptions = "2",
     .stateTable = 9,
     .stateTax = 25.55_usd,  // 25.5539
     .exemptionAmount = 0_usd},
    {.name = "MichiganEveryTwoWeeksWithSpecialExemptions",
     .state = kMichigan,
     .income = "1000",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "1",
     .special = 3,
     .stateTax = 34.69_usd,  // (1000 - 107.69 - 103.86) x 4.4% = 34.6918
     .exemptionAmount = 107.69_usd},
    {.name = "MichiganClaimedAsDependentKeepsSpecialExemptions",
     .state = kMichigan,
     .income = "600",
     .statusOption = 0,
     .exemptions = "2",
     .stateTable = 9,
     .special = 2,
     .stateTax = 24.03_usd},
    // (600 - 34.62 - 19.23) x 4.4% = 24.0306
    {.name = "MichiganPreTaxDeductedWhenAnsweredY",
     .state = kMichigan,
     .income = "600",
     .statusOption = 0,
     .exemptions = "2",
     .preTax = "100",
     .staPreTax = "Y",
     .stateTax = 17.26_usd},
    // 392.30 x 4.4% = 17.2612
    // Massachusetts: FICA and exemptions come off; head of household takes an amount off the tax.
    {.name = "MassachusettsWeeklyOneExemption",
     .state = kMassachusetts,
     .income = "500",
     .statusOption = 0,
     .exemptions = "1",
     .stateTax = 24.95_usd,  // 24.9454
     .exemptionAmount = 42.50_usd,
     .taxableWages = 419.25_usd},
    {.name = "MassachusettsHeadOfHouseholdAmountOffTheTax",
     .state = kMassachusetts,
     .income = "500",
     .statusOption = 0,
     .exemptions = "1",
     .stateTable = 9,
     .stateTax = 23.58_usd},
    // 23.5754
    {.name = "MassachusettsMonthlyFifteenExemptionsFloorsAtZero",
     .state = kMassachusetts,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "15",
     .stateTax = 0_usd,
     .exemptionAmount = 1345_usd,
     .taxableWages = -421.50_usd},
    {.name = "MassachusettsMonthlyFifteenExemptionsNettedAgainstAdditional",
     .state = kMassachusetts,
     .income = "1000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "15",
     .additional = 30_usd,
     .stateTax = 4.92_usd},
    // 30.00 - 25.0793
    {.name = "MassachusettsEveryTwoWeeksWholeDollarExemption",
     .state = kMassachusetts,
     .income = "1500",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 75.04_usd,  // (1500 - 114.75 - 124) x 5.95% = 75.0444
     .exemptionAmount = 124_usd,
     .taxableWages = 1261.25_usd},
    // Colorado: 5% above a threshold (married) or from the first dollar (single).
    {.name = "ColoradoMarriedExactlyAtThreshold",
     .state = kColorado,
     .income = "74",
     .statusOption = 0,
     .stateTax = 0_usd,
     .taxableWages = 74_usd},
    {.name = "ColoradoMarriedOneCentOverThreshold",
     .state = kColorado,
     .income = "74.01",
     .statusOption = 0,
     .stateTax = 0_usd,  // 0.0005
     .taxableWages = 74.01_usd},
    {.name = "ColoradoMarriedBelowThresholdPaysOnlyAdditional",
     .state = kColorado,
     .income = "60",
     .statusOption = 0,
     .additional = 3_usd,
     .stateTax = 3_usd},
    {.name = "ColoradoMarriedWeeklyTwoExemptions",
     .state = kColorado,
     .income = "500",
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 16.78_usd,  // (409.62 - 74) x 5% = 16.781
     .exemptionAmount = 90.38_usd,
     .taxableWages = 409.62_usd},
    {.name = "ColoradoMarriedMonthlyOneExemption",
     .state = kColorado,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "1",
     .stateTax = 124.16_usd,  // (2804.17 - 321) x 5% = 124.1585
     .exemptionAmount = 195.83_usd},
    {.name = "ColoradoSingleHasNoThreshold",
     .state = kColorado,
     .income = "500",
     .statusOption = 1,
     .exemptions = "2",
     .stateTax = 20.48_usd},
    // 409.62 x 5% = 20.481
    {.name = "ColoradoMarriedClaimingSingleHasNoThreshold",
     .state = kColorado,
     .income = "500",
     .statusOption = 2,
     .exemptions = "2",
     .stateTax = 20.48_usd},
};

// GoogleTest needs the generated names to be unique and to use only letters, digits and
// underscores, so a new case needs a name of its own that fits this.
INSTANTIATE_TEST_SUITE_P(Cases, FlatRateWithholding, ::testing::ValuesIn(kCases), StateCaseName);

// Every frequency, bonus included, and every status each state offers gives a tax with no
// failed step; a decent wage always withholds something.
TEST(FlatRateWithholdingAllOptions, EveryFrequencyAndStatusComputes) {
    // Ties a state to the state statuses worth trying for it, since a status that one state offers
    // may mean nothing to another.
    struct Offered {
        int state;
        std::vector<std::int16_t> stateTables;
    };
    // A state with only {0} has no state status that matters in this sweep. For Michigan and
    // Massachusetts the 9 is also used by the table of cases, while 3 is tried only here. The
    // lists hold 11 entries in all, which with three main statuses makes 33 calculations for each
    // frequency.
    const Offered states[] = {
        {kArizona, {0}},        {kPennsylvania, {0}},        {kIllinois, {0}}, {kIndiana, {0}},
        {kMichigan, {0, 3, 9}}, {kMassachusetts, {0, 3, 9}}, {kColorado, {0}},
    };
    for (const Offered& s : states) {
        // Counts through the frequency constants, so it relies on their being consecutive, with
        // kWeekly lowest and kBonus highest; a frequency numbered outside that range would be
        // skipped without a failure.
        for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
            // 0 is married, 1 single and 2 married claiming single, as in the Colorado cases,
            // where 2 is taxed without the threshold just as 1 is.
            for (std::int16_t statusOption = 0; statusOption <= 2; ++statusOption) {
                for (const std::int16_t table : s.stateTables) {
                    // The trace lasts until the end of this loop body, so a failed check names its
                    // combination. Without it the failures of the whole sweep would look alike.
                    SCOPED_TRACE(::testing::Message()
                                 << "state " << s.state << " frequency " << frequency << " status "
                                 << statusOption << " table " << table);
                    // A new request for each combination keeps settings of the previous one from
                    // leaking into the next.
                    CalcRequest r;
                    r.worksheet.stateCode = s.state;
                    // High enough to clear the exemptions and Colorado's monthly married threshold
                    // of 321, so that tax is due even when the amount is a whole month's pay.
                    r.worksheet.income = "2000";
                    r.worksheet.exemptions = "1";
                    r.frequency = frequency;
                    r.statusOption = statusOption;
                    r.stateTable = table;
                    r.stateDependents = 1;
                    // Arizona needs a percent above zero here: with zero it withholds only the
                    // additional amount, which this request does not set, and the check for a
                    // positive tax would fail.
                    r.statePercent = 20;
                    r.stateSpecialValue = 1;
                    const CalcResult result = CalculateOnce(r);
                    // Checked apart from the tax because a positive amount alone does not show
                    // that each step of the calculation succeeded. As an EXPECT it also lets the
                    // sweep go on to the remaining combinations.
                    EXPECT_EQ(result.failedSteps, 0);
                    // Only the sign is checked, since the exact amount differs with each
                    // combination; exact cents belong in the table above.
                    EXPECT_GT(result.rec.StateTax, Currency{});
                }
            }
        }
    }
}

}  // namespace
}  // namespace qm
