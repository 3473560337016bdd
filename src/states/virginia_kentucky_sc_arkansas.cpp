#include <array>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Virginia, yearly taxable wages; over / not over.
constexpr std::array<BracketRow, 4> kVirginiaRows{{
    {0_usd, 0_usd, 0.02},
    {3000_usd, 60_usd, 0.03},
    {5000_usd, 120_usd, 0.05},
    {17000_usd, 720_usd, 0.0575},
}};

// Kentucky, yearly taxable wages; over / not over, except that row 3 ends below 5000, so row 4
// takes 5000 itself (at least 5000): each row names the rule of its own lower bound.
constexpr std::array<BracketRow, 5> kKentuckyRows{{
    {0_usd, 0_usd, 0.02, BoundRule::OverNotOver},
    {3000_usd, 60_usd, 0.03, BoundRule::OverNotOver},
    {4000_usd, 90_usd, 0.04, BoundRule::OverNotOver},
    {5000_usd, 130_usd, 0.05, BoundRule::AtLeastLessThan},
    {8000_usd, 280_usd, 0.06, BoundRule::OverNotOver},
}};

// South Carolina, yearly taxable wages: a rate of the whole taxable wages (brought to 1/10000)
// less a fixed subtraction, kept here as a negative base. Over / not over, except that row 1
// ends below 2000, so row 2 takes 2000 itself (at least 2000).
constexpr std::array<BracketRow, 6> kSouthCarolinaRows{{
    {0_usd, 0_usd, 0.02, BoundRule::OverNotOver, RateOf::WholeWageRounded},
    {2000_usd, -20_usd, 0.03, BoundRule::AtLeastLessThan, RateOf::WholeWageRounded},
    {4000_usd, -60_usd, 0.04, BoundRule::OverNotOver, RateOf::WholeWageRounded},
    {6000_usd, -120_usd, 0.05, BoundRule::OverNotOver, RateOf::WholeWageRounded},
    {8000_usd, -200_usd, 0.06, BoundRule::OverNotOver, RateOf::WholeWageRounded},
    {10000_usd, -300_usd, 0.07, BoundRule::OverNotOver, RateOf::WholeWageRounded},
}};

// Arkansas, yearly taxable wages; over / not over.
constexpr std::array<BracketRow, 6> kArkansasRows{{
    {0_usd, 0_usd, 0.01},
    {3000_usd, 30_usd, 0.025},
    {6000_usd, 105_usd, 0.035},
    {9000_usd, 210_usd, 0.045},
    {15000_usd, 480_usd, 0.06},
    {25000_usd, 1080_usd, 0.07},
}};

constexpr BracketTable kVirginiaTable =
    YearlyTable("Virginia, 1998 withholding, yearly", BoundRule::OverNotOver, kVirginiaRows);
constexpr BracketTable kKentuckyTable =
    YearlyTable("Kentucky, 1998 withholding, yearly", BoundRule::PerRow, kKentuckyRows);
constexpr BracketTable kSouthCarolinaTable =
    YearlyTable("South Carolina, 1998 withholding, yearly", BoundRule::PerRow, kSouthCarolinaRows);
constexpr BracketTable kArkansasTable =
    YearlyTable("Arkansas, 1998 withholding, yearly", BoundRule::OverNotOver, kArkansasRows);

constexpr std::array<const BracketTable*, 1> kVirginiaTables{&kVirginiaTable};
constexpr std::array<const BracketTable*, 1> kKentuckyTables{&kKentuckyTable};
constexpr std::array<const BracketTable*, 1> kSouthCarolinaTables{&kSouthCarolinaTable};
constexpr std::array<const BracketTable*, 1> kArkansasTables{&kArkansasTable};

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
    if (stateTable >= CodeOf(StateStatus::SingleFullExemption) &&
        stateTable <= CodeOf(StateStatus::MarriedClaimingNone))
        return kArkansasStatuses[static_cast<std::size_t>(stateTable - 1)];
    return kArkansasOtherStatus;
}

}  // namespace

void Virginia(StateContext& ctx) {
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear -
                            (kVirginiaPerExemption * exemptions + kVirginiaPersonalDeduction);

    Currency tax = TableTax(kVirginiaTable, ctx.stateTaxableWages).dividedBy(ctx.periodsPerYear);
    // Virginia withholds whole dollars, whatever the size of the amount.
    tax = RoundToDollars(tax);
    CommonEnd(ctx, tax);
}

void Kentucky(StateContext& ctx) {
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear - kKentuckyStandardDeduction;

    const Currency yearlyTax = TableTax(kKentuckyTable, ctx.stateTaxableWages);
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

    const Currency yearlyTax = TableTax(kSouthCarolinaTable, ctx.stateTaxableWages);
    CommonEnd(ctx, yearlyTax.dividedBy(ctx.periodsPerYear));
}

void Arkansas(StateContext& ctx) {
    PayRecord& rec = ctx.rec;
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    // Made yearly by the periods of the frequency code itself.
    ctx.stateTaxableWages = StateGross(ctx) * PeriodsPerYear(ctx.frequency);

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

    const Currency yearlyTax = TableTax(kArkansasTable, ctx.stateTaxableWages) -
                               status.personalCredit - kArkansasCreditPerExemption * exemptions;
    CommonEnd(ctx, yearlyTax.dividedBy(ctx.periodsPerYear));
}

TableList VirginiaTables() {
    return kVirginiaTables;
}

TableList KentuckyTables() {
    return kKentuckyTables;
}

TableList SouthCarolinaTables() {
    return kSouthCarolinaTables;
}

TableList ArkansasTables() {
    return kArkansasTables;
}

}  // namespace qm
