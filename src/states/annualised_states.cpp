#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {

namespace {

// Yearly tables. Each row holds the bound of the row before (0 for the first row, which takes
// every wage up to its own bound, negative ones included), the base and the rate.

// Alabama, Single. Over / but not over: a wage on a bound stays in the lower row.
constexpr std::array<BracketRow, 3> kAlabamaSingle{{
    {0_usd, 0_usd, 0.02},
    {500_usd, 10_usd, 0.04},
    {3000_usd, 110_usd, 0.05},
}};

// Alabama, Married. Over / but not over.
constexpr std::array<BracketRow, 3> kAlabamaMarried{{
    {0_usd, 0_usd, 0.02},
    {1000_usd, 20_usd, 0.04},
    {6000_usd, 220_usd, 0.05},
}};

// Alabama by StateTable 1-5: standard deduction cap, personal exemption, table.
struct AlabamaStatus {
    Currency standardDeductionCap;
    Currency personalExemption;
    std::span<const BracketRow> table;
};
constexpr std::array<AlabamaStatus, 5> kAlabamaStatus{{
    {2000_usd, 1500_usd, kAlabamaSingle},   // 1 "Single, claiming full personal exemption(S)"
    {2000_usd, 0_usd, kAlabamaSingle},      // 2 "Single, claiming none (O)"
    {4000_usd, 3000_usd, kAlabamaMarried},  // 3 "Married, claiming for both spouses (M)"
    {2000_usd, 1500_usd, kAlabamaSingle},   // 4 "Married, claiming for yourself only (S)"
    {2000_usd, 0_usd, kAlabamaSingle},      // 5 "Married, claiming none (O)"
}};
constexpr std::int16_t kAlabamaFirstStatus = 1;
constexpr double kAlabamaStandardDeductionRate = 0.20;
constexpr Currency kAlabamaPerDependent = 300_usd;

// Delaware. At least / less than: a wage on a bound moves up to the row that starts there.
constexpr std::array<BracketRow, 7> kDelaware{{
    {0_usd, 0_usd, 0},
    {2000_usd, 0_usd, 0.031},
    {5000_usd, 93_usd, 0.0485},
    {10000_usd, 335.5_usd, 0.058},
    {20000_usd, 915.5_usd, 0.0615},
    {25000_usd, 1223_usd, 0.0645},
    {30000_usd, 1545.5_usd, 0.069},
}};

// Delaware standard deduction by StateTable; any other status takes none.
struct StatusAmount {
    std::int16_t stateTable;
    Currency amount;
};
constexpr std::array<StatusAmount, 3> kDelawareStandardDeduction{{
    {0, 1300_usd},  // "Single"
    {3, 1600_usd},  // "Married, claiming for both spouses (M)"
    {6, 800_usd},   // "Married Filing Separately"
}};
constexpr Currency kDelawareCreditPerDependent = 100_usd;

// Iowa. Over / but not over.
constexpr std::array<BracketRow, 9> kIowa{{
    {0_usd, 0_usd, 0.0036},
    {1100_usd, 3.96_usd, 0.0072},
    {2150_usd, 11.52_usd, 0.0243},
    {4300_usd, 63.77_usd, 0.0486},
    {9750_usd, 328.64_usd, 0.0653},
    {16250_usd, 753.09_usd, 0.0698},
    {22000_usd, 1154.44_usd, 0.0752},
    {33000_usd, 1981.64_usd, 0.0842},
    {49000_usd, 3328.84_usd, 0.0898},
}};
constexpr Currency kIowaSmallStandardDeduction = 1500_usd;  // 0 or 1 exemption
constexpr Currency kIowaLargeStandardDeduction = 3600_usd;  // 2 or more

// Louisiana per period, indexed by frequency code 0-3: amount per additional exemption
// (StatePercent) and per state dependent.
constexpr Currency kLouisianaPerAdditionalExemption[4] = {86.5375_usd, 187_usd, 173.0769_usd,
                                                          375_usd};
constexpr Currency kLouisianaPerDependent[4] = {19.2307_usd, 41.6666_usd, 38.4615_usd, 83.3333_usd};
constexpr Currency kLouisianaThresholdLow = 5000_usd;    // StatePercent 0 or 1, yearly
constexpr Currency kLouisianaThresholdHigh = 15000_usd;  // StatePercent 2, yearly
constexpr double kLouisianaFirstRate = 0.02;
constexpr double kLouisianaSecondRate = 0.01;

// Maine, Single (FilingStatus 1). At least / less than.
constexpr std::array<BracketRow, 5> kMaineSingle{{
    {0_usd, 0_usd, 0},
    {2000_usd, 0_usd, 0.02},
    {6150_usd, 83_usd, 0.045},
    {10250_usd, 268_usd, 0.07},
    {18500_usd, 846_usd, 0.085},
}};

// Maine, Married (FilingStatus 0). At least / less than.
constexpr std::array<BracketRow, 5> kMaineMarried{{
    {0_usd, 0_usd, 0},
    {4750_usd, 0_usd, 0.02},
    {13000_usd, 165_usd, 0.045},
    {21250_usd, 536_usd, 0.07},
    {37750_usd, 1691_usd, 0.085},
}};
constexpr Currency kMainePerExemption = 2150_usd;
constexpr Currency kMaineSmallestTax = 40_usd;  // a yearly tax up to this is not withheld

// Minnesota, Married (FilingStatus 0). Over / but not over.
constexpr std::array<BracketRow, 4> kMinnesotaMarried{{
    {0_usd, 0_usd, 0},
    {4400_usd, 0_usd, 0.06},
    {29200_usd, 1488_usd, 0.08},
    {102940_usd, 7387_usd, 0.085},
}};

// Minnesota, Single (FilingStatus 1). Over / but not over.
constexpr std::array<BracketRow, 4> kMinnesotaSingle{{
    {0_usd, 0_usd, 0},
    {1550_usd, 0_usd, 0.06},
    {18510_usd, 1018_usd, 0.08},
    {57280_usd, 4119_usd, 0.085},
}};
constexpr Currency kMinnesotaPerExemption = 2700_usd;

// Mississippi: its bounds are mixed, so each row names the rule of its own lower bound, and the
// second row's rate falls on the whole wage rather than on the excess over its bound.
struct MississippiRow {
    Currency lower;
    BoundRule lowerRule;
    Currency base;
    double rate;
    Currency taxedFrom;
};
constexpr std::array<MississippiRow, 4> kMississippi{{
    {0_usd, BoundRule::AtLeastLessThan, 0_usd, 0, 0_usd},             // below 0.01
    {0.01_usd, BoundRule::AtLeastLessThan, 0_usd, 0.03, 0_usd},       // 0.01 to < 5000
    {5000_usd, BoundRule::AtLeastLessThan, 150_usd, 0.04, 5000_usd},  // 5000 to 10000
    {10000_usd, BoundRule::OverNotOver, 350_usd, 0.05, 10000_usd},    // over 10000
}};

// Mississippi standard deduction by StateTable.
constexpr std::array<StatusAmount, 4> kMississippiStandardDeduction{{
    {0, 2300_usd},  // "Single"
    {7, 4200_usd},  // "Married. Spouse NOT employed"
    {8, 2100_usd},  // "Married. Spouse IS employed."
    {9, 3400_usd},  // "Head of Family (Household)"
}};
constexpr Currency kMississippiPerDependent = 1500_usd;

// Mississippi's yearly tax: the row is found by each row's own bound rule.
Currency MississippiYearlyTax(Currency wage) {
    const MississippiRow& row =
        FindBracket(std::span<const MississippiRow>(kMississippi), wage, BoundRule::PerRow);
    return Currency::fromDouble(row.base.toDouble() + (wage - row.taxedFrom).toDouble() * row.rate);
}

// The amount listed for a status, or nothing when the status is not listed.
const StatusAmount* AmountForStatus(std::span<const StatusAmount> amounts,
                                    std::int16_t stateTable) {
    for (const StatusAmount& entry : amounts)
        if (entry.stateTable == stateTable) return &entry;
    return nullptr;
}

Currency Annualised(const StateContext& ctx, Currency perPeriod) {
    return perPeriod * ctx.periodsPerYear;
}

Currency DeAnnualised(const StateContext& ctx, Currency yearly) {
    return yearly.dividedBy(ctx.periodsPerYear);
}

}  // namespace

void Alabama(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    Currency w = Annualised(ctx, StateGross(ctx));

    // A status chosen for another state counts as the first Alabama option.
    const int index = r.StateTable - kAlabamaFirstStatus;
    const bool known = index >= 0 && index < static_cast<int>(kAlabamaStatus.size());
    const AlabamaStatus& status = kAlabamaStatus[known ? index : 0];

    Currency standardDeduction = RoundToDollars(w.times(kAlabamaStandardDeductionRate));
    if (standardDeduction > status.standardDeductionCap)
        standardDeduction = status.standardDeductionCap;
    r.StateExemptionAmount = status.personalExemption;

    const Currency deductions = Annualised(ctx, r.FederalTax) + r.StateExemptionAmount +
                                standardDeduction + kAlabamaPerDependent * r.StateDependents;
    w -= deductions;
    ctx.stateTaxableWages = w;

    const Currency yearlyTax = TableTax(status.table, w, BoundRule::OverNotOver);
    CommonEnd(ctx, DeAnnualised(ctx, yearlyTax));
}

void Delaware(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    const StatusAmount* deduction = AmountForStatus(kDelawareStandardDeduction, r.StateTable);
    const Currency w =
        Annualised(ctx, StateGross(ctx)) - (deduction ? deduction->amount : Currency{});
    ctx.stateTaxableWages = w;

    Currency yearlyTax = TableTax(kDelaware, w, BoundRule::AtLeastLessThan);
    r.StateExemptionAmount = kDelawareCreditPerDependent * r.StateDependents;
    yearlyTax -= r.StateExemptionAmount;
    CommonEnd(ctx, DeAnnualised(ctx, yearlyTax));
}

void IowaTax(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const std::int16_t n = ctx.exemptionCount;
    StateBase(ctx);
    // Federal withholding comes off before the wages are made yearly.
    Currency w = (StateGross(ctx) - r.FederalTax) * PeriodsFor(ctx.frequency);

    r.StateExemptionAmount = n < 2 ? kIowaSmallStandardDeduction : kIowaLargeStandardDeduction;
    w -= r.StateExemptionAmount;
    ctx.stateTaxableWages = w;

    const Currency yearlyTax = TableTax(kIowa, w, BoundRule::OverNotOver);
    Currency credit;
    if (n >= 0 && n <= 2) {
        credit = Currency::dollars(20) * n;
    } else if (n >= 3 && n <= 15) {
        credit = Currency::dollars(40) * n - Currency::dollars(40);
    }
    CommonEnd(ctx, RoundToDollars(DeAnnualised(ctx, yearlyTax - credit)));
}

void Louisiana(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const int f = ctx.frequency;
    r.StateExemptionAmount = kLouisianaPerAdditionalExemption[f].times(r.StatePercent);
    const Currency dependentAmount = kLouisianaPerDependent[f].times(r.StateDependents);
    StateBase(ctx);
    ctx.stateTaxableWages = r.GrossPay - (r.StateDeduction401k + r.StateDeductionPreTax +
                                          r.StateExemptionAmount + dependentAmount);

    const Currency firstPart = ctx.stateTaxableWages.times(kLouisianaFirstRate);
    // The second rate starts above a yearly threshold brought to the period; with more than two
    // additional exemptions the threshold is the exemption amount itself.
    if (r.StatePercent == 0 || r.StatePercent == 1) {
        r.StateExemptionAmount = DeAnnualised(ctx, kLouisianaThresholdLow);
    } else if (r.StatePercent == 2) {
        r.StateExemptionAmount = DeAnnualised(ctx, kLouisianaThresholdHigh);
    }
    Currency secondPart =
        (ctx.stateTaxableWages - r.StateExemptionAmount).times(kLouisianaSecondRate);
    if (secondPart < Currency{}) secondPart = Currency{};
    CommonEnd(ctx, firstPart + secondPart);
}

void MaineTax(StateContext& ctx) {
    const std::int16_t n = ctx.exemptionCount;
    StateBase(ctx);
    const Currency w = Annualised(ctx, StateGross(ctx)) - kMainePerExemption * n;
    ctx.stateTaxableWages = w;

    const auto& table = ctx.filingStatus == 1 ? kMaineSingle : kMaineMarried;
    Currency yearlyTax = TableTax(table, w, BoundRule::AtLeastLessThan);
    if (yearlyTax <= kMaineSmallestTax) yearlyTax = Currency{};
    CommonEnd(ctx, RoundToDollars(DeAnnualised(ctx, yearlyTax)));
}

void Minnesota(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    r.StateExemptionAmount = kMinnesotaPerExemption * ctx.exemptionCount;
    const Currency w = Annualised(ctx, StateGross(ctx)) - r.StateExemptionAmount;
    ctx.stateTaxableWages = w;

    const auto& table = ctx.filingStatus == 1 ? kMinnesotaSingle : kMinnesotaMarried;
    const Currency yearlyTax = TableTax(table, w, BoundRule::OverNotOver);
    CommonEnd(ctx, DeAnnualised(ctx, yearlyTax));
}

void Mississippi(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    // A status chosen for another state counts as "Single", the first Mississippi option.
    const StatusAmount* deduction = AmountForStatus(kMississippiStandardDeduction, r.StateTable);
    const Currency standardDeduction =
        (deduction ? *deduction : kMississippiStandardDeduction[0]).amount;
    StateBase(ctx);
    Currency w = Annualised(ctx, StateGross(ctx));
    r.StateExemptionAmount = kMississippiPerDependent * r.StateDependents;
    // For Mississippi the additional amount carries the yearly personal exemption.
    w -= standardDeduction + r.StateExemptionAmount + r.StateAdditional;
    ctx.stateTaxableWages = w;

    const Currency yearlyTax = MississippiYearlyTax(w);
    const Currency tax = RoundToDollars(DeAnnualised(ctx, yearlyTax));
    // No common end: the additional amount is the exemption, already taken.
    r.StateTax = tax < Currency{} ? Currency{} : tax;
}

}  // namespace qm
