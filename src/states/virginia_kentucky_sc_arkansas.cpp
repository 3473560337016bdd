#include <array>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Virginia, yearly taxable wages; over / not over.
constexpr std::array<BracketRow, 4> kVirginiaTable{{
    {0_usd, 0_usd, 0.02},
    {3000_usd, 60_usd, 0.03},
    {5000_usd, 120_usd, 0.05},
    {17000_usd, 720_usd, 0.0575},
}};

// A bracket row that says itself whether a wage equal to its lower bound belongs to it.
struct MixedBoundRow {
    Currency lower;
    BoundRule lowerRule;
    Currency base;
    double rate;
};

// Kentucky, yearly taxable wages; over / not over, except that row 3 ends below 5000, so row 4
// takes 5000 itself (at least 5000).
constexpr std::array<MixedBoundRow, 5> kKentuckyTable{{
    {0_usd, BoundRule::OverNotOver, 0_usd, 0.02},
    {3000_usd, BoundRule::OverNotOver, 60_usd, 0.03},
    {4000_usd, BoundRule::OverNotOver, 90_usd, 0.04},
    {5000_usd, BoundRule::AtLeastLessThan, 130_usd, 0.05},
    {8000_usd, BoundRule::OverNotOver, 280_usd, 0.06},
}};

// A South Carolina row: a rate of the whole taxable wages less a fixed subtraction.
struct RateLessSubtractionRow {
    Currency lower;
    BoundRule lowerRule;
    double rate;
    Currency subtraction;
};

// South Carolina, yearly taxable wages; over / not over, except that row 1 ends below 2000, so
// row 2 takes 2000 itself (at least 2000).
constexpr std::array<RateLessSubtractionRow, 6> kSouthCarolinaTable{{
    {0_usd, BoundRule::OverNotOver, 0.02, 0_usd},
    {2000_usd, BoundRule::AtLeastLessThan, 0.03, 20_usd},
    {4000_usd, BoundRule::OverNotOver, 0.04, 60_usd},
    {6000_usd, BoundRule::OverNotOver, 0.05, 120_usd},
    {8000_usd, BoundRule::OverNotOver, 0.06, 200_usd},
    {10000_usd, BoundRule::OverNotOver, 0.07, 300_usd},
}};

// Arkansas, yearly taxable wages; over / not over.
constexpr std::array<BracketRow, 6> kArkansasTable{{
    {0_usd, 0_usd, 0.01},
    {3000_usd, 30_usd, 0.025},
    {6000_usd, 105_usd, 0.035},
    {9000_usd, 210_usd, 0.045},
    {15000_usd, 480_usd, 0.06},
    {25000_usd, 1080_usd, 0.07},
}};

// Arkansas standard deduction and personal credit by state status.
enum class StandardDeduction { Capped, None, Uncapped };
struct ArkansasStatus {
    StandardDeduction deduction;
    Currency cap;
    Currency personalCredit;
};
// Indexed by StateTable 1-5, the statuses the options screen offers for Arkansas.
constexpr std::array<ArkansasStatus, 5> kArkansasStatuses{{
    {StandardDeduction::Capped, 1000_usd, 20_usd},
    {StandardDeduction::None, 0_usd, 0_usd},
    {StandardDeduction::Capped, 1000_usd, 40_usd},
    {StandardDeduction::Capped, 500_usd, 20_usd},
    {StandardDeduction::None, 0_usd, 0_usd},
}};
// Any other status: 10% of wages without a cap, and no personal credit.
constexpr ArkansasStatus kArkansasOtherStatus{StandardDeduction::Uncapped, 0_usd, 0_usd};

constexpr Currency kVirginiaPerExemption = 800_usd;
constexpr Currency kVirginiaPersonalDeduction = 2500_usd;
constexpr Currency kKentuckyStandardDeduction = 650_usd;
constexpr Currency kKentuckyCreditPerExemption = 20_usd;
constexpr Currency kSouthCarolinaPerExemption = 1900_usd;
constexpr Currency kSouthCarolinaDeductionCap = 2125_usd;
constexpr Currency kArkansasCreditPerExemption = 6_usd;
// South Carolina and Arkansas: the standard deduction is this share of yearly wages.
constexpr double kStandardDeductionRate = 0.10;

const ArkansasStatus& ArkansasStatusOf(std::int16_t stateTable) {
    if (stateTable >= 1 && stateTable <= 5) return kArkansasStatuses[stateTable - 1];
    return kArkansasOtherStatus;
}

}  // namespace

void Virginia(StateContext& ctx) {
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear -
                            (kVirginiaPerExemption * exemptions + kVirginiaPersonalDeduction);

    const BracketRow& row =
        FindBracket<BracketRow>(kVirginiaTable, ctx.stateTaxableWages, BoundRule::OverNotOver);
    Currency tax = BracketTax(row, ctx.stateTaxableWages).dividedBy(ctx.periodsPerYear);
    // Virginia withholds whole dollars, whatever the size of the amount.
    tax = RoundToDollars(tax);
    CommonEnd(ctx, tax);
}

void Kentucky(StateContext& ctx) {
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear - kKentuckyStandardDeduction;

    const MixedBoundRow& row =
        FindBracket<MixedBoundRow>(kKentuckyTable, ctx.stateTaxableWages, BoundRule::PerRow);
    const Currency yearlyTax =
        BracketTax(BracketRow{row.lower, row.base, row.rate}, ctx.stateTaxableWages);
    const Currency tax =
        (yearlyTax - kKentuckyCreditPerExemption * exemptions).dividedBy(ctx.periodsPerYear);
    CommonEnd(ctx, tax);
}

void SCarolina(StateContext& ctx) {
    PayRecord& rec = ctx.rec;
    rec.StateDependents = ctx.exemptionCount;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear;
    Currency standardDeduction = ctx.stateTaxableWages.times(kStandardDeductionRate);
    if (rec.StateDependents == 0) {
        // Without exemptions there is no standard deduction either.
        rec.StateExemptionAmount = Currency{};
        standardDeduction = Currency{};
    } else {
        rec.StateExemptionAmount = kSouthCarolinaPerExemption * rec.StateDependents;
        if (standardDeduction > kSouthCarolinaDeductionCap)
            standardDeduction = kSouthCarolinaDeductionCap;
    }
    ctx.stateTaxableWages -= standardDeduction + rec.StateExemptionAmount;

    const RateLessSubtractionRow& row = FindBracket<RateLessSubtractionRow>(
        kSouthCarolinaTable, ctx.stateTaxableWages, BoundRule::PerRow);
    const Currency yearlyTax = ctx.stateTaxableWages.times(row.rate) - row.subtraction;
    CommonEnd(ctx, yearlyTax.dividedBy(ctx.periodsPerYear));
}

void Arkansas(StateContext& ctx) {
    PayRecord& rec = ctx.rec;
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    // Made yearly by the periods of the frequency code itself.
    ctx.stateTaxableWages = StateGross(ctx) * PeriodsFor(ctx.frequency);

    const ArkansasStatus& status = ArkansasStatusOf(rec.StateTable);
    rec.StateExemptionAmount = ctx.stateTaxableWages.times(kStandardDeductionRate);
    switch (status.deduction) {
        case StandardDeduction::Capped:
            if (rec.StateExemptionAmount > status.cap) rec.StateExemptionAmount = status.cap;
            break;
        case StandardDeduction::None:
            rec.StateExemptionAmount = Currency{};
            break;
        case StandardDeduction::Uncapped:
            break;
    }
    ctx.stateTaxableWages -= rec.StateExemptionAmount;

    const BracketRow& row =
        FindBracket<BracketRow>(kArkansasTable, ctx.stateTaxableWages, BoundRule::OverNotOver);
    const Currency yearlyTax = BracketTax(row, ctx.stateTaxableWages) - status.personalCredit -
                               kArkansasCreditPerExemption * exemptions;
    CommonEnd(ctx, yearlyTax.dividedBy(ctx.periodsPerYear));
}

}  // namespace qm
