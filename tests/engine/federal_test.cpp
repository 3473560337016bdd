/*
 * Checks that FederalWithholding turns the wages in a PayRecord into a federal tax in whole cents,
 * never below zero in these cases. Frequency and filing status select the bracket table, while a
 * bonus takes a separate path. The record is both input and output, so an amount already in
 * FederalTax can matter.
 */
#include "core/federal.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Weekly married, 899 is 775 above the 124 limit, and 15 percent of that is 116.25. Cases a cent
// past a bound show that the tax doesn't jump there.
TEST(Federal, PercentageMethodBrackets) {
    struct Case {
        const char* name;
        std::int16_t frequency;
        std::int16_t status;
        Currency wage;
        Currency tax;
    } cases[] = {
        {"weekly married at the first limit pays nothing", kWeekly, 0, 124_usd, 0_usd},
        {"weekly married a cent over rounds to nothing", kWeekly, 0, 124.01_usd, 0_usd},
        {"weekly married at the 899 bound stays in bracket 2", kWeekly, 0, 899_usd, 116.25_usd},
        {"weekly married a cent over the 899 bound", kWeekly, 0, 899.01_usd, 116.25_usd},
        {"weekly single 448.08", kWeekly, 1, 448.08_usd, 59.56_usd},
        {"weekly single top bracket", kWeekly, 1, 6000_usd, 1949.48_usd},
        {"monthly married over the top limit", kMonthly, 0, 23571.01_usd, 6989.09_usd},
        {"twice a month single top bracket", kTwiceAMonth, 1, 12000_usd, 3827.84_usd},
        {"every two weeks married bracket 3", kEveryTwoWeeks, 0, 2000_usd, 289.06_usd},
        {"every two weeks single at its first limit", kEveryTwoWeeks, 1, 102_usd, 0_usd},
        {"negative wages pay nothing", kMonthly, 1, -50_usd, 0_usd},
    };
    for (const auto& c : cases) {
        PayRecord rec;
        rec.PayFrequency = c.frequency;
        rec.FilingStatus = c.status;
        rec.FederalTaxableWages = c.wage;
        FederalWithholding(rec);
        EXPECT_EQ(rec.FederalTax, c.tax) << c.name;
    }
}

// No table matches status 7, so the wages are ignored and the tax already in the record is only
// rounded and floored. 12.345 goes up to 12.35, half a cent away from zero.
TEST(Federal, WithoutATableTheLastAmountStandsRoundedAndFloored) {
    PayRecord rec;
    rec.PayFrequency = kWeekly;
    rec.FilingStatus = 7;  // only an edited settings file can bring this
    rec.FederalTaxableWages = 1000_usd;
    rec.FederalTax = 12.345_usd;
    FederalWithholding(rec);
    EXPECT_EQ(rec.FederalTax, 12.35_usd);
    rec.FederalTax = -3_usd;
    FederalWithholding(rec);
    EXPECT_EQ(rec.FederalTax, 0_usd);
}

// FederalTaxableWages is left unset because the bonus path doesn't need it.
TEST(Federal, BonusIsAFlatRateOnAdjustedWages) {
    PayRecord rec;
    rec.PayFrequency = kBonus;
    rec.AdjustedWages = 1234.56_usd;
    FederalWithholding(rec);
    EXPECT_EQ(rec.FederalTax, 345.68_usd);  // 345.6768
}

}  // namespace
}  // namespace qm
