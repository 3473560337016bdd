#include <array>
#include <cstdint>
#include <span>

#include "core/brackets.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"
#include "states/state_status.h"

namespace qm {

namespace {

// Wisconsin, Married, yearly wages; at least / less than. Row 1 takes every wage below 5100,
// zero and negative ones too, and is worked out apart (see Wisconsin).
constexpr std::array<BracketRow, 13> kWisconsinMarriedPrinted{{
    {0_usd, 0_usd, 0.0255},
    {5100_usd, 0_usd, 0.049},
    {10000_usd, 250_usd, 0.049},
    {12000_usd, kOpenBase, 0.0655},
    {14000_usd, 525_usd, 0.0655},
    {16000_usd, 685_usd, 0.0655},
    {18500_usd, 883_usd, 0.0693},
    {21000_usd, 1094_usd, 0.0693},
    {24000_usd, 1344_usd, 0.0693},
    {27000_usd, 1593_usd, 0.0693},
    {30000_usd, 1843_usd, 0.0693},
    {33000_usd, 2089_usd, 0.0693},
    {35500_usd, 2279_usd, 0.0693},
}};

// Wisconsin, Single, yearly wages; at least / less than. Row 1 as for Married.
constexpr std::array<BracketRow, 16> kWisconsinSingleRows{{
    {0_usd, 0_usd, 0.0255},
    {3900_usd, 0_usd, 0.049},
    {7500_usd, 187_usd, 0.049},
    {11000_usd, 377_usd, 0.0655},
    {13200_usd, 539_usd, 0.0655},
    {15400_usd, 701_usd, 0.0655},
    {17700_usd, 870_usd, 0.0693},
    {20000_usd, 1049_usd, 0.0693},
    {22500_usd, 1243_usd, 0.0693},
    {25000_usd, 1437_usd, 0.0693},
    {27500_usd, 1631_usd, 0.0693},
    {30000_usd, 1825_usd, 0.0693},
    {32500_usd, 2020_usd, 0.0693},
    {35000_usd, 2214_usd, 0.0693},
    {37500_usd, 2408_usd, 0.0693},
    {40000_usd, 2591_usd, 0.0693},
}};

constexpr Currency kWisconsinCreditPerExemption = 20_usd;

// Oklahoma, StateTable 0 "Single", yearly wages; over / not over. Row 1 also takes zero and
// negative wages.
constexpr std::array<BracketRow, 11> kOklahomaSingleRows{{
    {0_usd, 0_usd, 0.005},
    {1000_usd, 5_usd, 0.01},
    {2500_usd, 20_usd, 0.02},
    {3750_usd, 45_usd, 0.03},
    {4900_usd, 79.50_usd, 0.04},
    {6100_usd, 127.50_usd, 0.05},
    {7500_usd, 197.50_usd, 0.06},
    {9000_usd, 287.50_usd, 0.07},
    {10500_usd, 392.50_usd, 0.08},
    {12500_usd, 552.50_usd, 0.09},
    {16000_usd, 867.50_usd, 0.1},
}};

// Oklahoma, StateTable 3 "Married, claiming for both spouses", yearly wages; over / not over.
constexpr std::array<BracketRow, 10> kOklahomaMarriedBothRows{{
    {0_usd, 0_usd, 0.005},
    {2000_usd, 10_usd, 0.01},
    {5000_usd, 40_usd, 0.02},
    {7500_usd, 90_usd, 0.03},
    {8900_usd, 132_usd, 0.04},
    {10400_usd, 192_usd, 0.05},
    {12000_usd, 272_usd, 0.06},
    {13250_usd, 347_usd, 0.07},
    {15000_usd, 469.50_usd, 0.08},
    {18000_usd, 709.50_usd, 0.09},
}};

// Oklahoma, StateTable 8 "Married. Spouse IS employed.", yearly wages; over / not over.
constexpr std::array<BracketRow, 11> kOklahomaSpouseEmployedRows{{
    {0_usd, 0_usd, 0.0058},
    {1000_usd, 5.80_usd, 0.0116},
    {2500_usd, 23.20_usd, 0.0232},
    {3750_usd, 52.20_usd, 0.0348},
    {4900_usd, 92.22_usd, 0.0464},
    {6100_usd, 147.90_usd, 0.058},
    {7500_usd, 229.10_usd, 0.0696},
    {9000_usd, 333.50_usd, 0.0812},
    {10500_usd, 455.30_usd, 0.0928},
    {12500_usd, 640.90_usd, 0.1044},
    {16000_usd, 1006.30_usd, 0.116},
}};

constexpr BracketTable kOklahomaSingle = YearlyTable("Oklahoma, 1998 withholding, single, yearly",
                                                     BoundRule::OverNotOver, kOklahomaSingleRows);
constexpr BracketTable kOklahomaMarriedBoth =
    YearlyTable("Oklahoma, 1998 withholding, married claiming both spouses, yearly",
                BoundRule::OverNotOver, kOklahomaMarriedBothRows);
constexpr BracketTable kOklahomaSpouseEmployed =
    YearlyTable("Oklahoma, 1998 withholding, married spouse employed, yearly",
                BoundRule::OverNotOver, kOklahomaSpouseEmployedRows);
constexpr std::array<const BracketTable*, 3> kOklahomaTables{
    &kOklahomaSingle, &kOklahomaMarriedBoth, &kOklahomaSpouseEmployed};

constexpr Currency kOklahomaWageCap = 21120_usd;
constexpr double kOklahomaRateAboveCap = 0.07;
constexpr double kOklahomaStandardDeductionRate = 0.15;
constexpr Currency kOklahomaStandardDeductionMin = 1000_usd;
constexpr Currency kOklahomaStandardDeductionMax = 2000_usd;
constexpr Currency kOklahomaPerDependent = 1000_usd;
constexpr double kOklahomaFederalEstimateRate = 0.15;
constexpr Currency kOklahomaEstimatePerDependent = 2500_usd;

// What an Oklahoma status chooses: its table and the allowance of the federal estimate.
struct OklahomaStatus {
    const BracketTable* table;
    Currency estimateAllowance;
};

OklahomaStatus OklahomaStatusOf(std::int16_t stateTable) {
    if (IsStatus(stateTable, StateStatus::MarriedBothSpouses))
        return {&kOklahomaMarriedBoth, 6550_usd};
    if (IsStatus(stateTable, StateStatus::SpouseEmployed))
        return {&kOklahomaSpouseEmployed, 3900_usd};
    // A status the options screen does not offer for Oklahoma counts as its first one.
    return {&kOklahomaSingle, 3900_usd};
}

constexpr BracketTable kWisconsinSingle =
    YearlyTable("Wisconsin, 1998 withholding, single, yearly", BoundRule::AtLeastLessThan,
                kWisconsinSingleRows);

// The married table with its open base filled in, made on first use.
const BracketTable& WisconsinMarried() {
    static const auto rows = [] {
        auto filled = kWisconsinMarriedPrinted;
        FillOpenBases(filled);
        return filled;
    }();
    static const BracketTable table = YearlyTable("Wisconsin, 1998 withholding, married, yearly",
                                                  BoundRule::AtLeastLessThan, rows);
    return table;
}

const BracketTable& WisconsinTable(std::int16_t filingStatus) {
    return filingStatus == 1 ? kWisconsinSingle : WisconsinMarried();
}

}  // namespace

void Wisconsin(StateContext& ctx) {
    const std::int16_t exemptions = ctx.exemptionCount;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear;

    // Row 1 (its rate on the whole wage) is withheld only when no exemption is claimed.
    const BracketTable& table = WisconsinTable(ctx.filingStatus);
    Currency yearlyTax;
    if (exemptions == 0 || TableRowIndex(table, ctx.frequency, ctx.stateTaxableWages) > 0)
        yearlyTax = TableTax(table, ctx.stateTaxableWages);

    const Currency tax =
        (yearlyTax - kWisconsinCreditPerExemption * exemptions).dividedBy(ctx.periodsPerYear);
    CommonEnd(ctx, tax);
}

void Oklahoma(StateContext& ctx) {
    const PayRecord& rec = ctx.rec;
    StateBase(ctx);

    ctx.stateTaxableWages = StateGross(ctx) * ctx.periodsPerYear;
    Currency aboveCap;
    if (ctx.stateTaxableWages > kOklahomaWageCap) {
        aboveCap = ctx.stateTaxableWages - kOklahomaWageCap;
        ctx.stateTaxableWages = kOklahomaWageCap;
    }

    Currency standardDeduction = ctx.stateTaxableWages.times(kOklahomaStandardDeductionRate);
    if (standardDeduction < kOklahomaStandardDeductionMin) {
        standardDeduction = kOklahomaStandardDeductionMin;
    } else if (standardDeduction > kOklahomaStandardDeductionMax) {
        standardDeduction = kOklahomaStandardDeductionMax;
    }

    const OklahomaStatus status = OklahomaStatusOf(rec.StateTable);
    // Below zero with many dependents and low wages, the estimate then adds to the wages.
    const Currency federalEstimate =
        (ctx.stateTaxableWages - kOklahomaEstimatePerDependent * rec.StateDependents -
         status.estimateAllowance)
            .times(kOklahomaFederalEstimateRate);
    ctx.stateTaxableWages = ctx.stateTaxableWages - standardDeduction -
                            kOklahomaPerDependent * rec.StateDependents - federalEstimate;
    Currency yearlyTax = TableTax(*status.table, ctx.stateTaxableWages);

    yearlyTax += aboveCap.times(kOklahomaRateAboveCap);
    CommonEnd(ctx, yearlyTax.dividedBy(ctx.periodsPerYear));
}

TableList WisconsinTables() {
    static const std::array<const BracketTable*, 2> tables{&kWisconsinSingle, &WisconsinMarried()};
    return tables;
}

TableList OklahomaTables() {
    return kOklahomaTables;
}

}  // namespace qm
