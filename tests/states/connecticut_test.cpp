/*
 * Runs a table of Connecticut cases, each pairing worksheet inputs with the expected tax, through
 * ExpectStateCase. Wages are brought to a yearly figure before the exemption and the credit are
 * found, and the yearly tax is then divided back to one pay period, so a cent of monthly pay can
 * shift the result by a whole exemption step or credit row. The cases sit on both sides of such
 * steps and around the zero floor. A separate test calls the two status helpers directly and does
 * no calculation.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "states/state_procedures.h"
#include "support/state_case.h"

namespace qm {
namespace {

constexpr int kConnecticut = 6;

// The state rate: 0 "Rate A" ... 3 "Rate D", 4 "Rate E".

class ConnecticutWithholding : public ::testing::TestWithParam<StateCase> {};

// The floor at zero comes after the additional amount is added. Pay of 200 a week is 10,400 a year
// and leaves -1,600 taxable, about -0.92 of tax a week; with 5.00 additional the result is 4.08,
// where flooring first would give 5.00.
TEST_P(ConnecticutWithholding, Computes) {
    // The exemption is found from wages already cut by a conforming 401(k). For 500 a week less
    // 5%, 475 x 52 is 24,700, which keeps an exemption of 11,000 and leaves 13,700 taxable; the
    // uncut 26,000 keeps only 10,000.
    ExpectStateCase(GetParam());
}

// The taxable wages are the yearly wages less the personal exemption.
const StateCase kConnecticutCases[] = {
    // 652.50 yearly less a 0.13 credit is 567.675, 10.9168 a week.
    {.name = "RateAWeekly500",
     .state = kConnecticut,
     .income = "500",
     .exemptions = "",
     .stateTax = 10.92_usd,
     .taxableWages = 16000_usd},
    // 210 yearly less a 0.55 credit is 94.50, 1.8173 a week.
    {.name = "RateBWeekly500TaxableOnFirstRowBound",
     .state = kConnecticut,
     .income = "500",
     .exemptions = "",
     .stateRate = 1,
     .stateTax = 1.82_usd,
     .taxableWages = 7000_usd},
    // 472.50 less a 0.15 credit is 401.625 yearly, 33.4688 a month.
    {.name = "RateAYearly24000KeepsFullExemption",
     .state = kConnecticut,
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "",
     .stateTax = 33.47_usd,
     .taxableWages = 12000_usd},
    {.name = "RateAJustOver24000LosesAThousand",
     .state = kConnecticut,
     .income = "2000.01",
     .frequency = kMonthly,
     .exemptions = "",
     .stateTax = 36.66_usd,
     .taxableWages = 13000.12_usd},
    {.name = "RateAYearly36000HasNoExemptionLeft",
     .state = kConnecticut,
     .income = "3000",
     .frequency = kMonthly,
     .exemptions = "",
     .stateTax = 116.44_usd,
     .taxableWages = 36000_usd},
    {.name = "RateAYearly60000HasNoCreditLeft",
     .state = kConnecticut,
     .income = "5000",
     .frequency = kMonthly,
     .exemptions = "",
     .stateTax = 219.38_usd,
     .taxableWages = 60000_usd},
    {.name = "RateAYearly10400NegativeTaxFlooredAtZero",
     .state = kConnecticut,
     .income = "200",
     .exemptions = "",
     .stateTax = 0_usd,
     .taxableWages = -1600_usd},
    {.name = "RateAYearly10400NegativeTaxNettedAgainstAdditional",
     .state = kConnecticut,
     .income = "200",
     .exemptions = "",
     .additional = 5_usd,
     .stateTax = 4.08_usd},
    {.name = "RateBCreditRowIncludesItsBound",
     .state = kConnecticut,
     .income = "2000",
     .frequency = kMonthly,
     .exemptions = "",
     .stateRate = 1,
     .stateTax = 3.13_usd},
    {.name = "RateBCreditJustOverTheBoundTakesNextRow",
     .state = kConnecticut,
     .income = "2000.01",
     .frequency = kMonthly,
     .exemptions = "",
     .stateRate = 1,
     .stateTax = 3.75_usd},
    {.name = "RateCEveryTwoWeeks2000",
     .state = kConnecticut,
     .income = "2000",
     .frequency = kEveryTwoWeeks,
     .exemptions = "",
     .stateRate = 2,
     .stateTax = 44.67_usd,
     .taxableWages = 32000_usd},
    {.name = "RateDYearly60000NoCredit",
     .state = kConnecticut,
     .income = "5000",
     .frequency = kMonthly,
     .exemptions = "",
     .stateRate = 3,
     .stateTax = 174.38_usd,
     .taxableWages = 48000_usd},
    // Rate C would take a 0.11 credit at these yearly wages.
    {.name = "RateDYearly52000NoCredit",
     .state = kConnecticut,
     .income = "2000",
     .frequency = kEveryTwoWeeks,
     .exemptions = "",
     .stateRate = 3,
     .stateTax = 52.79_usd,
     .taxableWages = 32000_usd},
    {.name = "RateELeftFromNewJerseyCountsAsRateA",
     .state = kConnecticut,
     .income = "500",
     .exemptions = "",
     .stateRate = 4,
     .stateTax = 10.92_usd,
     .taxableWages = 16000_usd},
    {.name = "BonusFromFreshStartWithholdsAsWeekly",
     .state = kConnecticut,
     .income = "500",
     .frequency = kBonus,
     .exemptions = "",
     .stateTax = 10.92_usd,
     .taxableWages = 16000_usd},
    {.name = "Conforming401kReducesYearlyWages",
     .state = kConnecticut,
     .income = "500",
     .exemptions = "",
     .rate401k = "5",
     .sta401 = "Y",
     .stateTax = 8.97_usd,
     .taxableWages = 13700_usd},
};

// Connecticut takes the federal marital status as its state status, whatever was chosen; other
// states keep the chosen one.
TEST(ConnecticutStatus, FollowsTheFederalStatus) {
    struct Row {
        StateProcedure state;
        std::int16_t chosen;
        std::int16_t federal;
        std::int16_t held;
    };
    // The first two Connecticut rows hold different chosen and federal statuses, so the result can
    // match only one of them. The nullptr row must keep the chosen status, as Alabama and Georgia
    // do.
    const Row rows[] = {
        {&Connecticut, 0, 1, 1}, {&Connecticut, 9, 0, 0}, {&Connecticut, 3, 3, 3},
        {&Alabama, 4, 1, 4},     {&Georgia, 6, 0, 6},     {nullptr, 2, 1, 2},  // "No State"
    };
    for (const Row& row : rows) {
        // The rows share one test, so the message carries the two inputs to tell which row failed.
        EXPECT_EQ(StateStatusIn(row.state, row.chosen, row.federal), row.held)
            << row.chosen << " chosen, " << row.federal << " federal";
        // Compares procedure addresses, so the nullptr row expects false here.
        EXPECT_EQ(StatusFollowsFederal(row.state), row.state == &Connecticut);
    }
}

// ValuesIn takes its length from the array, so a case added there runs without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, ConnecticutWithholding, ::testing::ValuesIn(kConnecticutCases),
                         StateCaseName);

}  // namespace
}  // namespace qm
