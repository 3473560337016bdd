/*
 * Checks the state side of the paycheck calculation, from the list of states to the tax left in
 * the pay record. A StateContext ties together the record, the conformity settings and a step log;
 * StateBase works out the state wages in it, which StateGross then reads, and CommonEnd turns a
 * computed tax into the final StateTax. RunStateStep is the entry for a whole state calculation
 * and clears old results when no state applies. The last test goes through PressCalculate instead,
 * because it needs the work data that survives from one calculation to the next.
 */
#include "states/state_framework.h"

#include <gtest/gtest.h>

#include <set>

#include "calc/pipeline.h"
#include "core/frequency.h"
#include "settings/state_conformity_setting.h"

namespace qm {
namespace {

TEST(StateList, CaptionsAndOptionsScreenCodes) {
    // The position in this array is the state code, so the order matters as much as the spelling.
    // It must hold kStateCount entries, since the loop below indexes it up to that count.
    const char* captions[] = {"No State",         "Alabama",        "Arizona",      "Arkansas",
                              "California",       "Colorado",       "Connecticut",  "Delaware",
                              "Dist of Columbia", "Georgia",        "Hawaii",       "Idaho",
                              "Illinois",         "Indiana",        "Iowa",         "Kansas",
                              "Kentucky",         "Louisiana",      "Maine",        "Maryland",
                              "Massachusettes",   "Michigan",       "Minnesota",    "Mississippi",
                              "Missouri",         "Nebraska",       "New Jersey",   "New Mexico",
                              "New York",         "North Carolina", "North Dakota", "Ohio",
                              "Oklahoma",         "Oregon",         "Pennsylvania", "Rhode Island",
                              "South Carolina",   "Utah",           "Vermont",      "Virginia",
                              "West Virginia",    "Wisconsin"};
    // Codes, not captions: putting a state in the middle of the list shifts the later codes, and
    // these numbers must then shift too.
    const std::set<int> opening = {1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 13, 16,
                                   17, 18, 19, 20, 21, 23, 26, 27, 28, 29, 32};
    const auto& list = StateList();
    for (int code = 0; code < kStateCount; ++code) {
        EXPECT_EQ(list[code].caption, captions[code]);
        EXPECT_EQ(list[code].opensOptions, opening.count(code) == 1) << captions[code];
        EXPECT_EQ(StateCodeOf(captions[code]), code);
    }
    EXPECT_EQ(StateCodeOf("Massachusetts"), std::nullopt);  // listed with its own spelling
    // The lookup is case-sensitive and gives an empty optional when nothing matches.
    EXPECT_EQ(StateCodeOf("alabama"), std::nullopt);
}

struct Conformity {
    const char* name;
    const char* sta401;  // null: setting absent
    const char* staPreTax;
    Currency stateGross;
};

// The hours the worksheet fills in for a frequency: 2080 a year shared out, cut to two places.
TEST(Frequency, UsualHours) {
    EXPECT_EQ(UsualHours(PayFrequency::Weekly), "40");
    // 2080 / 24 is 86.666..., which gives 86.66 because the third decimal is dropped; rounding
    // would give 86.67.
    EXPECT_EQ(UsualHours(PayFrequency::TwiceAMonth), "86.66");
    EXPECT_EQ(UsualHours(PayFrequency::EveryTwoWeeks), "80");
    EXPECT_EQ(UsualHours(PayFrequency::Monthly), "173.33");
    // A bonus has no usual hours, so the text is empty and not "0".
    EXPECT_EQ(UsualHours(PayFrequency::Bonus), "");
}

TEST(StateBase, OnlyAnExactUpperCaseYTurnsADeductionOn) {
    // Each deduction is switched by its own setting: from 200, the 401(k) takes 10 and the pre-tax
    // amount 30, so both together leave 160.
    const Conformity cases[] = {
        {"401(k) conforms", "Y", nullptr, 190_usd},
        {"lower-case y does not count", "y", nullptr, 200_usd},
        {"missing settings count as N", nullptr, nullptr, 200_usd},
        {"pre-tax conforms", "N", "Y", 170_usd},
        {"both conform", "Y", "Y", 160_usd},
        {"other text counts as N", "Yes", "YES", 200_usd},
    };
    for (const auto& c : cases) {
        MemorySettingsStore settings;
        // A null entry is not written at all, which tests the default for a missing setting and
        // not an empty text.
        if (c.sta401) settings.write("StateInfo", "sta401", c.sta401);
        if (c.staPreTax) settings.write("StateInfo", "staPreTax", c.staPreTax);
        PayRecord rec;
        rec.GrossPay = 200_usd;
        rec.Deduction401k = 10_usd;     // 5 percent of 200
        rec.NonTaxableAmount = 30_usd;  // pre-tax
        rec.PreFicaAmount = 25_usd;     // never reduces state wages
        StepLog log;
        StateContext ctx{rec, ReadStateConformity(settings), log};
        StateBase(ctx);
        EXPECT_EQ(StateGross(ctx), c.stateGross) << c.name;
    }
}

TEST(StateCommonEnd, AdditionalAmountIsNettedBeforeTheFloor) {
    // The first row shows the order: -3.85 + 10 = 6.15, while flooring the computed tax first
    // would give 10. In the second, -12 + 10 = -2 becomes 0.
    struct Case {
        Currency computed;
        Currency additional;
        Currency tax;
    } cases[] = {
        {-3.85_usd, 10_usd, 6.15_usd},
        {-12_usd, 10_usd, 0_usd},
        {12.3456_usd, 0_usd, 12.3456_usd},
        {5_usd, 2.5_usd, 7.5_usd},
    };
    for (const auto& c : cases) {
        PayRecord rec;
        rec.StateAdditional = c.additional;
        // A leftover tax that CommonEnd must replace, not add to.
        rec.StateTax = 99_usd;
        StepLog log;
        StateContext ctx{rec, StateConformity{}, log};
        CommonEnd(ctx, c.computed);
        EXPECT_EQ(rec.StateTax, c.tax) << c.computed << " + " << c.additional;
    }
}

TEST(StateStep, NoStateOrNoSelectionRunsNothingAndCarriesNothingOver) {
    // 0 is "No State", -1 lies before the list and 42 just past its last code, 41.
    for (const int code : {0, -1, 42}) {
        PayRecord rec;
        rec.StateTax = 7_usd;
        rec.StateExemptionAmount = 3_usd;
        rec.LocalTax = 2_usd;
        StepLog log;
        EXPECT_EQ(RunStateStep(rec, code, 0, StateConformity{}, log), 0_usd);
        EXPECT_EQ(rec.StateTax, 0_usd) << code;
        EXPECT_EQ(rec.StateExemptionAmount, 0_usd) << code;
        EXPECT_EQ(rec.LocalTax, 0_usd) << code;
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

TEST(StateStep, BonusUsesTheRegularFrequencyOfTheLastCalculation) {
    constexpr int kIllinois = 12;  // exemption amount per state dependent by frequency
    PayRecord rec;
    rec.StateDependents = 2;
    WorksheetWork work;
    StepLog log;
    WorksheetInputs in;
    in.income = "1000";
    in.stateCode = kIllinois;
    // Each press reuses the same record and work, which is how a bonus can find the regular
    // frequency used before it.
    const auto press = [&](std::int16_t frequency) {
        rec.PayFrequency = frequency;
        PressCalculate(rec, in, nullptr, CalcEnv{StateConformity{}, work, log});
    };
    press(kBonus);  // none before it: weekly
    EXPECT_EQ(rec.StateExemptionAmount, 38.46_usd);
    press(kMonthly);
    EXPECT_EQ(rec.StateExemptionAmount, 166.66_usd);
    press(kBonus);
    // Still the monthly amount, two dependents at 83.33 each; falling back to weekly would give
    // 38.46 again.
    EXPECT_EQ(rec.StateExemptionAmount, 166.66_usd);
    EXPECT_EQ(rec.PeriodsPerYear, 12);
    // 1000 - 166.66 = 833.34, and 3% of that is 25.0002, so the result is rounded.
    EXPECT_EQ(rec.StateTax, 25_usd);  // 3% of 833.34
    EXPECT_EQ(log.failures, 0);
}

}  // namespace
}  // namespace qm
