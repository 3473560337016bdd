/*
 * Checks Hawaii and Idaho, which both tax wages less an exemption amount from a table of rows but
 * read different inputs for the status and the count. One table of cases pins exact results
 * through ExpectStateCase, including cases that set an input the state must ignore. A second test
 * runs each offered status through the frequencies with RunStateCase and compares the bonus result
 * with the weekly one, so no expected amounts need to be worked out for it.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "support/state_case.h"

namespace qm {
namespace {

constexpr int kHawaii = 10;
constexpr int kIdaho = 11;

// Hawaii reads the state status (0 Single, 3 Married, 9 Head of Family) and the dependents;
// Idaho reads the worksheet's exemptions box.

class HawaiiIdahoWithholding : public ::testing::TestWithParam<StateCase> {};

// The two states treat wages below zero differently. Hawaii applies its lowest rate, so -30 gives
// -0.60 and an additional 5.00 shrinks to 4.40. Idaho withholds nothing on -48.08, so an
// additional 3.00 stays whole.
TEST_P(HawaiiIdahoWithholding, Computes) {
    // Each Idaho row has its own base, which need not continue from the row below. Wages of 87
    // stay in row 4 and give 2.04, yet 87.01 moves to row 5 and gives 2.00, so the tax drops as
    // wages rise. Computing the bases from the rates would remove that drop and break these cases.
    ExpectStateCase(GetParam());
}

// Exemption amounts are set for each pay period and not scaled from one another. A Hawaii
// dependent is worth 43.35 twice a month but 86.65 a month, so two give 86.70 in the first case
// and three give 259.95 in the second. In the Idaho pair around 77, the cent above the bound adds
// 0.0002 to the additional 0.0048, and the resulting half cent rounds up to 0.01.
const StateCase kCases[] = {
    // Hawaii
    {.name = "HawaiiSingleWeeklyOneDependent300Row5",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .stateTax = 19.23_usd,
     .exemptionAmount = 20_usd,
     .taxableWages = 280_usd},
    // 5.3075 before the cent rounding.
    {.name = "HawaiiSingleWeeklyWagesOn106StayInRow4",
     .state = kHawaii,
     .income = "106",
     .exemptions = "",
     .stateTax = 5.31_usd,
     .taxableWages = 106_usd},
    {.name = "HawaiiHeadOfFamilyUsesSingleTable",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .stateTable = 9,
     .stateTax = 19.23_usd},
    {.name = "HawaiiMarriedWeeklyRow5",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .stateTable = 3,
     .stateTax = 16.04_usd,
     .taxableWages = 280_usd},
    {.name = "HawaiiStatusOfAnotherStateCountsAsSingle",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .stateTable = 5,
     .stateTax = 19.23_usd},
    {.name = "HawaiiMainScreenStatusIsNotRead",
     .state = kHawaii,
     .income = "300",
     .statusOption = 0,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 19.23_usd},
    {.name = "HawaiiTwiceAMonthTwoDependents",
     .state = kHawaii,
     .income = "1000",
     .frequency = kTwiceAMonth,
     .exemptions = "",
     .dependents = 2,
     .stateTax = 66.18_usd,
     .exemptionAmount = 86.70_usd,
     .taxableWages = 913.30_usd},
    {.name = "HawaiiMonthlyThreeDependents",
     .state = kHawaii,
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "",
     .dependents = 3,
     .stateTax = 125.46_usd,
     .exemptionAmount = 259.95_usd,
     .taxableWages = 1740.05_usd},
    // 16.5975 before the cent rounding.
    {.name = "HawaiiMarriedEveryTwoWeeksRow4",
     .state = kHawaii,
     .income = "400",
     .frequency = kEveryTwoWeeks,
     .exemptions = "",
     .dependents = 1,
     .stateTable = 3,
     .stateTax = 16.60_usd,
     .exemptionAmount = 40_usd,
     .taxableWages = 360_usd},
    {.name = "HawaiiNegativeWagesNettedAgainstAdditional",
     .state = kHawaii,
     .income = "10",
     .exemptions = "",
     .dependents = 2,
     .additional = 5_usd,
     .stateTax = 4.40_usd,
     .taxableWages = -30_usd},
    {.name = "HawaiiNegativeWagesFlooredAtZero",
     .state = kHawaii,
     .income = "10",
     .exemptions = "",
     .dependents = 2,
     .stateTax = 0_usd,
     .taxableWages = -30_usd},
    {.name = "HawaiiBonusFromFreshStartWithholdsAsWeekly",
     .state = kHawaii,
     .income = "300",
     .frequency = kBonus,
     .exemptions = "",
     .dependents = 1,
     .stateTax = 19.23_usd,
     .exemptionAmount = 20_usd,
     .taxableWages = 280_usd},
    {.name = "Hawaii401kReducesStateWagesWhenConforming",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .rate401k = "5",
     .sta401 = "Y",
     .stateTax = 18.03_usd,
     .taxableWages = 265_usd},
    {.name = "Hawaii401kLowerCaseAnswerDoesNotConform",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .rate401k = "5",
     .sta401 = "y",
     .stateTax = 19.23_usd,
     .taxableWages = 280_usd},
    {.name = "HawaiiPreTaxReducesStateWagesWhenConforming",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .preTax = "50",
     .staPreTax = "Y",
     .stateTax = 15.23_usd,
     .taxableWages = 230_usd},
    {.name = "HawaiiAdditionalAdded",
     .state = kHawaii,
     .income = "300",
     .exemptions = "",
     .dependents = 1,
     .additional = 10_usd,
     .stateTax = 29.23_usd},
    // Idaho
    {.name = "IdahoSingleWeeklyOneExemption500Row9",
     .state = kIdaho,
     .income = "500",
     .exemptions = "1",
     .stateTax = 29.85_usd,
     .exemptionAmount = 48.08_usd,
     .taxableWages = 451.92_usd},
    {.name = "IdahoMarriedClaimingSingleUsesSingleTable",
     .state = kIdaho,
     .income = "500",
     .statusOption = 2,
     .exemptions = "1",
     .stateTax = 29.85_usd},
    // The additional 0.0048 makes the 0.0002 of the row above the bound visible in cents.
    {.name = "IdahoMarriedWeeklyWagesOn77WithholdNothing",
     .state = kIdaho,
     .income = "77",
     .statusOption = 0,
     .exemptions = "",
     .additional = 0.0048_usd,
     .stateTax = 0_usd,
     .taxableWages = 77_usd},
    {.name = "IdahoMarriedWeeklyWagesJustOver77WithholdTwoHundredthsOfACent",
     .state = kIdaho,
     .income = "77.01",
     .statusOption = 0,
     .exemptions = "",
     .additional = 0.0048_usd,
     .stateTax = 0.01_usd,
     .taxableWages = 77.01_usd},
    {.name = "IdahoSingleWeeklyWagesOn87StayInRow4",
     .state = kIdaho,
     .income = "87",
     .exemptions = "",
     .stateTax = 2.04_usd},
    {.name = "IdahoSingleWeeklyWagesJustOver87TakeRow5Base",
     .state = kIdaho,
     .income = "87.01",
     .exemptions = "",
     .stateTax = 2.00_usd},
    // 2.715 from the printed base 2.00; a base carried from row 4 would give 2.755.
    {.name = "IdahoSingleWeeklyRow5UsesItsOwnBase",
     .state = kIdaho,
     .income = "100",
     .exemptions = "",
     .stateTax = 2.72_usd},
    {.name = "IdahoMarriedMonthlyThreeExemptions",
     .state = kIdaho,
     .income = "3000",
     .frequency = kMonthly,
     .statusOption = 0,
     .exemptions = "3",
     .stateTax = 130.54_usd,
     .exemptionAmount = 624.99_usd,
     .taxableWages = 2375.01_usd},
    {.name = "IdahoSingleTwiceAMonthNoExemptions",
     .state = kIdaho,
     .income = "1000",
     .frequency = kTwiceAMonth,
     .exemptions = "0",
     .stateTax = 66.36_usd,
     .exemptionAmount = 0_usd},
    {.name = "IdahoMarriedEveryTwoWeeksTwoExemptions",
     .state = kIdaho,
     .income = "700",
     .frequency = kEveryTwoWeeks,
     .statusOption = 0,
     .exemptions = "2",
     .stateTax = 15.30_usd,
     .exemptionAmount = 192.30_usd,
     .taxableWages = 507.70_usd},
    {.name = "IdahoNegativeWagesWithholdOnlyTheAdditional",
     .state = kIdaho,
     .income = "0",
     .exemptions = "1",
     .additional = 3_usd,
     .stateTax = 3_usd,
     .taxableWages = -48.08_usd},
    {.name = "IdahoBonusFromFreshStartWithholdsAsWeekly",
     .state = kIdaho,
     .income = "500",
     .frequency = kBonus,
     .exemptions = "1",
     .stateTax = 29.85_usd,
     .taxableWages = 451.92_usd},
    {.name = "IdahoStateOptionsAreNotRead",
     .state = kIdaho,
     .income = "500",
     .exemptions = "1",
     .dependents = 4,
     .stateTable = 3,
     .stateTax = 29.85_usd},
};

// Cases for both states share this one suite, so the state's name at the start of each case name
// is what tells them apart in the results.
INSTANTIATE_TEST_SUITE_P(Cases, HawaiiIdahoWithholding, ::testing::ValuesIn(kCases), StateCaseName);

// Every frequency and every status the state offers gives a tax with no failed step, and a
// bonus from a fresh start withholds what a weekly check of the same amount does.
TEST(HawaiiIdahoWithholding, EveryFrequencyAndStatusCalculates) {
    // Carries both kinds of status, because Hawaii's is in stateTable and Idaho's is in
    // statusOption.
    struct Status {
        int state;
        std::int16_t statusOption;
        std::int16_t stateTable;
    };
    // For each state only the status it reads varies, and the other stays fixed. Hawaii's 9 is
    // expected to share the single table and Idaho's 2 the single one as well, but they are run
    // separately because each is its own choice.
    const Status statuses[] = {{kHawaii, 1, 0}, {kHawaii, 1, 3}, {kHawaii, 1, 9},
                               {kIdaho, 0, 0},  {kIdaho, 1, 0},  {kIdaho, 2, 0}};
    for (const Status& s : statuses) {
        // Declared inside the status loop so that a bonus is compared with the weekly tax of the
        // same status and state.
        Currency weekly;
        // The weekly run has to come before the bonus run that is compared with it, which holds
        // because kWeekly starts the range and kBonus ends it.
        for (std::int16_t f = kWeekly; f <= kBonus; ++f) {
            // Exemptions and dependents are both set to 2 so that one case suits both states:
            // Hawaii counts the dependents and Idaho the exemptions box. It needs no name, as it
            // is not a test parameter, and no expected amounts, as the checks below look at the
            // result directly.
            const StateCase c{.state = s.state,
                              .income = "2500",
                              .frequency = f,
                              .statusOption = s.statusOption,
                              .exemptions = "2",
                              .dependents = 2,
                              .stateTable = s.stateTable};
            const CalcResult result = RunStateCase(c);
            SCOPED_TRACE(testing::Message() << "state " << s.state << " status " << s.statusOption
                                            << " table " << s.stateTable << " frequency " << f);
            // A failure here does not stop the loops, so one run reports each combination that
            // goes wrong.
            EXPECT_EQ(result.failedSteps, 0);
            // Holds because 2500 is far above two exemptions even for a month, where Idaho's come
            // to 416.66.
            EXPECT_GT(result.rec.StateTax, 0_usd);
            if (f == kWeekly) weekly = result.rec.StateTax;
            if (f == kBonus) {
                // Equal to the cent, since both runs take the same income, the same exemption
                // amounts and the same rows.
                EXPECT_EQ(result.rec.StateTax, weekly);
            }
        }
    }
}

}  // namespace
}  // namespace qm
