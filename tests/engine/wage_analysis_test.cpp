// The wage analysis: hourly and annual figures before and after taxes, and the tax percentages.
#include "worksheets/wage_analysis.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace qm {
namespace {

struct PercentCase {
    // A share of one, not a percentage: 0.15 is shown as 15.
    double fraction;
    const char* shown;
};

// Trailing zeros and a lone leading zero are dropped but the point stays, so 0.005 is ".5%" and
// zero is just ".%".
TEST(WageAnalysis, PercentPatternShowsAtMostTwoDecimalsAndAlwaysThePoint) {
    const PercentCase cases[] = {
        {0.15, "15.%"},   {0.1234, "12.34%"}, {0.0, ".%"},         {0.005, ".5%"},
        {0.125, "12.5%"}, {1.0, "100.%"},     {0.12345, "12.35%"}, {-0.05, "-5.%"},
    };
    for (const PercentCase& c : cases)
        EXPECT_EQ(FormatPercentPattern(c.fraction), c.shown) << c.fraction;
}

// Amounts not passed keep the record's defaults, so tests that need FICA or other deductions set
// them afterwards.
PayRecord Record(Currency gross, Currency federal, Currency state) {
    PayRecord rec;
    rec.GrossPay = gross;
    rec.FederalTax = federal;
    rec.StateTax = state;
    return rec;
}

// With 150 of tax on 1,000, 850 is left, and 850 / 40 = 21.25. The figures after taxes and after
// all deductions agree here only because the record has no other deductions. The annual ones are
// the hourly ones times 2,080.
TEST(WageAnalysis, TenFiguresOfTheExample) {
    const AnalysisFigures f = AnalyseWages(Record(1000_usd, 100_usd, 50_usd), 40.0);
    EXPECT_EQ(f[0], "$25.00");
    EXPECT_EQ(f[1], "$21.25");
    EXPECT_EQ(f[2], "$21.25");
    EXPECT_EQ(f[3], "15.%");
    EXPECT_EQ(f[4], "15.%");
    EXPECT_EQ(f[5], "10.%");
    EXPECT_EQ(f[6], "10.%");
    EXPECT_EQ(f[7], "5.%");
    EXPECT_EQ(f[8], "$52,000.00");
    EXPECT_EQ(f[9], "$44,200.00");
}

TEST(WageAnalysis, FederalShareToTheHundredth) {
    EXPECT_EQ(AnalyseWages(Record(1000_usd, 123.40_usd, Currency{}), 40.0)[6], "12.34%");
}

// The stub of 500.00 weekly, single, one exemption: deductions 97.81, check 402.19.
TEST(WageAnalysis, AfterDeductionsIsTheCheckOverTheHours) {
    PayRecord rec = Record(500_usd, 59.56_usd, Currency{});
    // This already contains the two parts set below, 31.00 + 7.25, and is deducted once: 59.56 +
    // 38.25 = 97.81.
    rec.FicaTax = 38.25_usd;
    rec.SocialSecurityTax = 31.00_usd;
    rec.MedicareTax = 7.25_usd;
    rec.NonTaxableAmount = 20_usd;  // not taken from the check, so not in the figures
    const AnalysisFigures f = AnalyseWages(rec, 40.0);
    EXPECT_EQ(f[2], "$10.05");  // 402.19 / 40
    EXPECT_EQ(f[4], "19.56%");  // 97.81 / 500
    // Federal tax over the wages left after 401(k) and the pre-tax amount: 59.56 / 480.
    EXPECT_EQ(f[5], "12.41%");
}

// The amounts set aside are a share of their own, so they must come out of the check's share;
// otherwise the shares would total 530.00.
TEST(WageAnalysis, WhereThePayGoesAddsUpToTheGrossPay) {
    PayRecord rec = Record(500_usd, 52.06_usd, 12.34_usd);
    rec.Deduction401k = 25_usd;
    rec.NonTaxableAmount = 20_usd;
    rec.PreFicaAmount = 10_usd;
    rec.LocalTax = 4.90_usd;
    rec.FicaTax = 37.49_usd;  // 490 x 7.65%, rounded on its own
    rec.SocialSecurityTax = 30.38_usd;
    rec.MedicareTax = 7.11_usd;  // 30.38 + 7.11 = 37.49
    Currency sum;
    for (const PayShare& share : WhereThePayGoes(rec))
        sum += share.amount;
    EXPECT_EQ(sum, rec.GrossPay);
    // The check (500 - 25 - 37.49 - 52.06 - 12.34 - 4.90 = 368.21) less the 30.00 set aside.
    EXPECT_EQ(WhereThePayGoes(rec).back().amount, 338.21_usd);
    EXPECT_EQ(WhereThePayGoes(rec)[6].amount, 30_usd);
}

TEST(WageAnalysis, AnnualFiguresUseTheHourlyFigureAsShown) {
    // 1000 / 37 = 27.027...: shown as $27.03, so the year is 27.03 x 2080.
    const AnalysisFigures f = AnalyseWages(Record(1000_usd, Currency{}, Currency{}), 37.0);
    EXPECT_EQ(f[0], "$27.03");
    // Multiplying the unrounded 27.027... by 2,080 would give $56,216.22 instead.
    EXPECT_EQ(f[8], "$56,222.40");
}

TEST(WageAnalysis, WithoutHoursOnlyThePercentagesShow) {
    for (const char* hours : {"", "0", "abc", "  "}) {
        const AnalysisFigures f =
            AnalyseWages(Record(1000_usd, 100_usd, 50_usd), AnalysisHours(hours));
        // These are the hourly figures and the annual ones built on them; the percentages never
        // divide by hours.
        for (int i : {0, 1, 2, 8, 9})
            EXPECT_EQ(f[static_cast<std::size_t>(i)], "") << hours;
        EXPECT_EQ(f[3], "15.%") << hours;
    }
    EXPECT_EQ(AnalysisHours("40"), 40.0);
}

TEST(WageAnalysis, ZeroDenominatorLeavesOnlyThatFigureBlank) {
    PayRecord rec = Record(1000_usd, 100_usd, Currency{});
    // Together with the 400 below this uses up the whole 1,000, leaving 0 as the divisor of f[5],
    // while f[6] still divides 100 by the gross pay.
    rec.Deduction401k = 600_usd;
    rec.NonTaxableAmount = 400_usd;
    const AnalysisFigures f = AnalyseWages(rec, 40.0);
    EXPECT_EQ(f[5], "");
    EXPECT_EQ(f[6], "10.%");
}

}  // namespace
}  // namespace qm
