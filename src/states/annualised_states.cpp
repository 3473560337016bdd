#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Yearly tables. Each row holds the bound of the row before (0 for the first row, which takes
// every wage up to its own bound, negative ones included), the base and the rate.

// Alabama, Single. Over / but not over: a wage on a bound stays in the lower row.
constexpr std::array<BracketRow, 3> kAlabamaSingleRows{{
    {0_usd, 0_usd, 0.02},
    {500_usd, 10_usd, 0.04},
    {3000_usd, 110_usd, 0.05},
}};

// Alabama, Married. Over / but not over.
constexpr std::array<BracketRow, 3> kAlabamaMarriedRows{{
    {0_usd, 0_usd, 0.02},
    {1000_usd, 20_usd, 0.04},
    {6000_usd, 220_usd, 0.05},
}};

constexpr BracketTable kAlabamaSingle = YearlyTable("Alabama, 1998 withholding, single, yearly",
                                                    BoundRule::OverNotOver, kAlabamaSingleRows);
constexpr BracketTable kAlabamaMarried = YearlyTable("Alabama, 1998 withholding, married, yearly",
                                                     BoundRule::OverNotOver, kAlabamaMarriedRows);
constexpr std::array<const BracketTable*, 2> kAlabamaTables{&kAlabamaSingle, &kAlabamaMarried};

// Alabama by StateTable 1-5: standard deduction cap, personal exemption, table.
struct AlabamaStatus {
    Currency standardDeductionCap;
    Currency personalExemption;
    const BracketTable* table;
};
constexpr std::array<AlabamaStatus, 5> kAlabamaStatus{{
    {2000_usd, 1500_usd, &kAlabamaSingle},   // 1 "Single, claiming full personal exemption(S)"
    {2000_usd, 0_usd, &kAlabamaSingle},      // 2 "Single, claiming none (O)"
    {4000_usd, 3000_usd, &kAlabamaMarried},  // 3 "Married, claiming for both spouses (M)"
    {2000_usd, 1500_usd, &kAlabamaSingle},   // 4 "Married, claiming for yourself only (S)"
    {2000_usd, 0_usd, &kAlabamaSingle},      // 5 "Married, claiming none (O)"
}};
constexpr std::int16_t kAlabamaFirstStatus = CodeOf(StateStatus::SingleFullExemption);
constexpr double kAlabamaStandardDeductionRate = 0.20;
constexpr Currency kAlabamaPerDependent = 300_usd;

// Delaware. At least / less than: a wage on a bound moves up to the row that starts there.
constexpr std::array<BracketRow, 7> kDelawareRows{{
    {0_usd, 0_usd, 0},
    {2000_usd, 0_usd, 0.031},
    {5000_usd, 93_usd, 0.0485},
    {10000_usd, 335.5_usd, 0.058},
    {20000_usd, 915.5_usd, 0.0615},
    {25000_usd, 1223_usd, 0.0645},
    {30000_usd, 1545.5_usd, 0.069},
}};

constexpr BracketTable kDelaware =
    YearlyTable("Delaware, 1998 withholding, yearly", BoundRule::AtLeastLessThan, kDelawareRows);
constexpr std::array<const BracketTable*, 1> kDelawareTables{&kDelaware};

// Delaware standard deduction by StateTable; any other status takes none.
struct StatusAmount {
    StateStatus status;
    Currency amount;
};
constexpr std::array<StatusAmount, 3> kDelawareStandardDeduction{{
    {StateStatus::Single, 1300_usd},
    {StateStatus::MarriedBothSpouses, 1600_usd},
    {StateStatus::MarriedFilingSeparately, 800_usd},
}};
constexpr Currency kDelawareCreditPerDependent = 100_usd;

// Iowa. Over / but not over.
constexpr std::array<BracketRow, 9> kIowaRows{{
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
constexpr BracketTable kIowa =
    YearlyTable("Iowa, 1998 withholding, yearly", BoundRule::OverNotOver, kIowaRows);
constexpr std::array<const BracketTable*, 1> kIowaTables{&kIowa};
constexpr Currency kIowaSmallStandardDeduction = 1500_usd;  // 0 or 1 exemption
constexpr Currency kIowaLargeStandardDeduction = 3600_usd;  // 2 or more

// Louisiana per period: amount per additional exemption
// (StatePercent) and per state dependent.
constexpr PerFrequency<Currency> kLouisianaPerAdditionalExemption{86.5375_usd, 187_usd,
                                                                  173.0769_usd, 375_usd};
constexpr PerFrequency<Currency> kLouisianaPerDependent{19.2307_usd, 41.6666_usd, 38.4615_usd,
                                                        83.3333_usd};
constexpr Currency kLouisianaThresholdLow = 5000_usd;    // StatePercent 0 or 1, yearly
constexpr Currency kLouisianaThresholdHigh = 15000_usd;  // StatePercent 2, yearly
constexpr double kLouisianaFirstRate = 0.02;
constexpr double kLouisianaSecondRate = 0.01;

// Maine, Single (FilingStatus 1). At least / less than.
constexpr std::array<BracketRow, 5> kMaineSingleRows{{
    {0_usd, 0_usd, 0},
    {2000_usd, 0_usd, 0.02},
    {6150_usd, 83_usd, 0.045},
    {10250_usd, 268_usd, 0.07},
    {18500_usd, 846_usd, 0.085},
}};

// Maine, Married (FilingStatus 0). At least / less than.
constexpr std::array<BracketRow, 5> kMaineMarriedRows{{
    {0_usd, 0_usd, 0},
    {4750_usd, 0_usd, 0.02},
    {13000_usd, 165_usd, 0.045},
    {21250_usd, 536_usd, 0.07},
    {37750_usd, 1691_usd, 0.085},
}};
constexpr BracketTable kMaineSingle = YearlyTable("Maine, 1998 withholding, single, yearly",
                                                  BoundRule::AtLeastLessThan, kMaineSingleRows);
constexpr BracketTable kMaineMarried = YearlyTable("Maine, 1998 withholding, married, yearly",
                                                   BoundRule::AtLeastLessThan, kMaineMarriedRows);
constexpr std::array<const BracketTable*, 2> kMaineTables{&kMaineSingle, &kMaineMarried};
constexpr Currency kMainePerExemption = 2150_usd;
constexpr Currency kMaineSmallestTax = 40_usd;  // a yearly tax up to this is not withheld

// Minnesota, Married (FilingStatus 0). Over / but not over.
constexpr std::array<BracketRow, 4> kMinnesotaMarriedRows{{
    {0_usd, 0_usd, 0},
    {4400_usd, 0_usd, 0.06},
    {29200_usd, 1488_usd, 0.08},
    {102940_usd, 7387_usd, 0.085},
}};

// Minnesota, Single (FilingStatus 1). Over / but not over.
constexpr std::array<BracketRow, 4> kMinnesotaSingleRows{{
    {0_usd, 0_usd, 0},
    {1550_usd, 0_usd, 0.06},
    {18510_usd, 1018_usd, 0.08},
    {57280_usd, 4119_usd, 0.085},
}};
constexpr BracketTable kMinnesotaMarried = YearlyTable(
    "Minnesota, 1998 withholding, married, yearly", BoundRule::OverNotOver, kMinnesotaMarriedRows);
constexpr BracketTable kMinnesotaSingle = YearlyTable("Minnesota, 1998 withholding, single, yearly",
                                                      BoundRule::OverNotOver, kMinnesotaSingleRows);
constexpr std::array<const BracketTable*, 2> kMinnesotaTables{&kMinnesotaMarried,
                                                              &kMinnesotaSingle};
constexpr Currency kMinnesotaPerExemption = 2700_usd;

// Mississippi: its bounds are mixed, so each row names the rule of its own lower bound, and the
// second row's rate falls on the whole wage rather than on the excess over its bound.
constexpr std::array<BracketRow, 4> kMississippiRows{{
    {0_usd, 0_usd, 0, BoundRule::AtLeastLessThan},                           // below 0.01
    {0.01_usd, 0_usd, 0.03, BoundRule::AtLeastLessThan, RateOf::WholeWage},  // 0.01 to < 5000
    {5000_usd, 150_usd, 0.04, BoundRule::AtLeastLessThan},                   // 5000 to 10000
    {10000_usd, 350_usd, 0.05, BoundRule::OverNotOver},                      // over 10000
}};
constexpr BracketTable kMississippi =
    YearlyTable("Mississippi, 1998 withholding, yearly", BoundRule::PerRow, kMississippiRows);
constexpr std::array<const BracketTable*, 1> kMississippiTables{&kMississippi};

// Mississippi standard deduction by StateTable.
constexpr std::array<StatusAmount, 4> kMississippiStandardDeduction{{
    {StateStatus::Single, 2300_usd},
    {StateStatus::SpouseNotEmployed, 4200_usd},
    {StateStatus::SpouseEmployed, 2100_usd},
    {StateStatus::HeadOfHousehold, 3400_usd},
}};
constexpr Currency kMississippiPerDependent = 1500_usd;

constexpr std::array<StatusExemption, 4> kMississippiPersonalExemptions{{
    {StateStatus::Single, 6000_usd},
    {StateStatus::SpouseNotEmployed, 10000_usd},
    {StateStatus::SpouseEmployed, std::nullopt},
    {StateStatus::HeadOfHousehold, 9500_usd},
}};

// The amount listed for a status, or nothing when the status is not listed.
const StatusAmount* AmountForStatus(std::span<const StatusAmount> amounts,
                                    std::int16_t stateTable) {
    for (const StatusAmount& entry : amounts)
        if (IsStatus(stateTable, entry.status)) return &entry;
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
    const AlabamaStatus& status = kAlabamaStatus[known ? static_cast<std::size_t>(index) : 0];

    Currency standardDeduction = RoundToDollars(w.times(kAlabamaStandardDeductionRate));
    if (standardDeduction > status.standardDeductionCap)
        standardDeduction = status.standardDeductionCap;
    r.StateExemptionAmount = status.personalExemption;

    const Currency deductions = Annualised(ctx, r.FederalTax) + r.StateExemptionAmount +
                                standardDeduction + kAlabamaPerDependent * r.StateDependents;
    w -= deductions;
    ctx.stateTaxableWages = w;

    const Currency yearlyTax = TableTax(*status.table, w);
    CommonEnd(ctx, DeAnnualised(ctx, yearlyTax));
}

void Delaware(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    const StatusAmount* deduction = AmountForStatus(kDelawareStandardDeduction, r.StateTable);
    const Currency w =
        Annualised(ctx, StateGross(ctx)) - (deduction ? deduction->amount : Currency{});
    ctx.stateTaxableWages = w;

    Currency yearlyTax = TableTax(kDelaware, w);
    r.StateExemptionAmount = kDelawareCreditPerDependent * r.StateDependents;
    yearlyTax -= r.StateExemptionAmount;
    CommonEnd(ctx, DeAnnualised(ctx, yearlyTax));
}

void IowaTax(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    const std::int16_t n = ctx.exemptionCount;
    StateBase(ctx);
    // Federal withholding comes off before the wages are made yearly.
    Currency w = (StateGross(ctx) - r.FederalTax) * PeriodsPerYear(ctx.frequency);

    r.StateExemptionAmount = n < 2 ? kIowaSmallStandardDeduction : kIowaLargeStandardDeduction;
    w -= r.StateExemptionAmount;
    ctx.stateTaxableWages = w;

    const Currency yearlyTax = TableTax(kIowa, w);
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
    const PayFrequency f = ctx.frequency;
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

    const BracketTable& table = ctx.filingStatus == 1 ? kMaineSingle : kMaineMarried;
    Currency yearlyTax = TableTax(table, w);
    if (yearlyTax <= kMaineSmallestTax) yearlyTax = Currency{};
    CommonEnd(ctx, RoundToDollars(DeAnnualised(ctx, yearlyTax)));
}

void Minnesota(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    StateBase(ctx);
    r.StateExemptionAmount = kMinnesotaPerExemption * ctx.exemptionCount;
    const Currency w = Annualised(ctx, StateGross(ctx)) - r.StateExemptionAmount;
    ctx.stateTaxableWages = w;

    const BracketTable& table = ctx.filingStatus == 1 ? kMinnesotaSingle : kMinnesotaMarried;
    const Currency yearlyTax = TableTax(table, w);
    CommonEnd(ctx, DeAnnualised(ctx, yearlyTax));
}

std::span<const StatusExemption> MississippiPersonalExemptions() {
    return kMississippiPersonalExemptions;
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

    const Currency yearlyTax = TableTax(kMississippi, w);
    const Currency tax = RoundToDollars(DeAnnualised(ctx, yearlyTax));
    // No common end: the additional amount is the exemption, already taken.
    r.StateTax = tax < Currency{} ? Currency{} : tax;
}

TableList AlabamaTables() {
    return kAlabamaTables;
}

TableList DelawareTables() {
    return kDelawareTables;
}

TableList IowaTables() {
    return kIowaTables;
}

TableList MaineTables() {
    return kMaineTables;
}

TableList MinnesotaTables() {
    return kMinnesotaTables;
}

TableList MississippiTables() {
    return kMississippiTables;
}

}  // namespace qm
