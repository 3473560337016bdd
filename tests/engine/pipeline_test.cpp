/*
 * Runs whole paycheck calculations and checks the amounts left in the PayRecord. CalculateOnce
 * starts fresh for each request, while a WorksheetSession keeps its record between presses, so
 * those tests show which values carry over. Gross pay leads to adjusted wages, then to the taxable
 * wages and taxes, and CheckAmount and PrintIt read the finished record. A step that fails is
 * counted in the result and doesn't stop the program.
 */
#include "calc/pipeline.h"

#include <gtest/gtest.h>

#include "calc/one_shot.h"
#include "support/worked_example.h"
#include "support/worksheet_session.h"

namespace qm {
namespace {

// The defaults are a weekly check, status option 1 and no exemptions. The status option is a
// choice on the worksheet, not the filing status itself: option 2, married claiming single, uses
// the same table as option 1.
CalcRequest Request(std::string income, std::int16_t frequency = kWeekly,
                    std::int16_t statusOption = 1, std::string exemptions = "") {
    CalcRequest r;
    r.worksheet.income = std::move(income);
    r.worksheet.exemptions = std::move(exemptions);
    r.frequency = frequency;
    r.statusOption = statusOption;
    return r;
}

// One exemption takes 51.92 off 500, leaving 448.08 to tax. The full text is compared, so a change
// to a label, tab or line break in the stub fails here too.
TEST(Pipeline, WorkedExampleStubIsExact) {
    const CalcResult result = CalculateOnce(Request("500", kWeekly, 1, "1"));
    EXPECT_EQ(result.rec.AllowanceAmount, 51.92_usd);
    EXPECT_EQ(result.rec.FederalTaxableWages, 448.08_usd);
    EXPECT_EQ(PrintIt(result.rec), testing::kWorkedExampleStub);
}

TEST(Pipeline, OneCalculationCases) {
    struct Case {
        const char* name;
        CalcRequest request;
        // The check is gross pay less the 401(k) deduction and the taxes. Pre-tax and pre-FICA
        // amounts only lower the wages that are taxed: in the second case 500 - 30 - 52.35 - 36.72
        // = 380.93, with the 50 and the 20 not taken off.
        Currency gross, deduction401k, adjusted, federalTaxable, federal, fica, socialSecurity,
            medicare, check;
    };
    // Takes the request by value, so each case alters its own copy.
    auto withBoxes = [](CalcRequest r, const char* k401, const char* preTax, const char* preFica) {
        r.worksheet.rate401k = k401;
        r.worksheet.preTax = preTax;
        r.worksheet.preFica = preFica;
        return r;
    };
    // Adjusted wages stop at zero but the FICA base doesn't: no income less 100 pre-FICA is -100,
    // and 7.65 percent of it is -7.65, which adds to the check. FICA is rounded from the whole
    // rate, so 500.07 gives 38.26 while its parts, 31.00 and 7.25, add up to 38.25.
    const Case cases[] = {
        {"empty income with pre-FICA 100 gives negative FICA and a check of 7.65",
         withBoxes(Request(""), "", "", "100"), 0_usd, 0_usd, 0_usd, 0_usd, 0_usd, -7.65_usd,
         -6.2_usd, -1.45_usd, 7.65_usd},
        {"401(k) is a share of gross; pre-tax and pre-FICA reduce wages, only pre-FICA FICA",
         withBoxes(Request("500"), "6", "50", "20"), 500_usd, 30_usd, 400_usd, 400_usd, 52.35_usd,
         36.72_usd, 29.76_usd, 6.96_usd, 380.93_usd},
        {"FICA total rounds on its own and may differ from its parts by a cent", Request("500.07"),
         500.07_usd, 0_usd, 500.07_usd, 500.07_usd, 67.36_usd, 38.26_usd, 31_usd, 7.25_usd,
         394.45_usd},
        {"deductions above the income floor adjusted wages at zero",
         withBoxes(Request("100"), "", "80", "50"), 100_usd, 0_usd, 0_usd, 0_usd, 0_usd, 3.83_usd,
         3.1_usd, 0.73_usd, 96.17_usd},
        {"monthly 2,000 with 2 exemptions", Request("2000", kMonthly, 0, "2"), 2000_usd, 0_usd,
         2000_usd, 1550_usd, 151.8_usd, 153_usd, 124_usd, 29_usd, 1695.2_usd},
        {"married claiming single withholds from the single table", Request("500", kWeekly, 2, "1"),
         500_usd, 0_usd, 500_usd, 448.08_usd, 59.56_usd, 38.25_usd, 31_usd, 7.25_usd, 402.19_usd},
        {"bonus withholds 28 percent of the adjusted wages, no allowance",
         Request("1000.03", kBonus, 0, "3"), 1000.03_usd, 0_usd, 1000.03_usd, 1000.03_usd,
         280.01_usd, 76.5_usd, 62_usd, 14.5_usd, 643.52_usd},
    };
    for (const auto& c : cases) {
        const CalcResult result = CalculateOnce(c.request);
        const PayRecord& r = result.rec;
        SCOPED_TRACE(c.name);
        // Checked first, because amounts after a failed step would say little about the
        // arithmetic.
        EXPECT_EQ(result.failedSteps, 0);
        EXPECT_EQ(r.GrossPay, c.gross);
        EXPECT_EQ(r.Deduction401k, c.deduction401k);
        EXPECT_EQ(r.AdjustedWages, c.adjusted);
        EXPECT_EQ(r.FederalTaxableWages, c.federalTaxable);
        EXPECT_EQ(r.FederalTax, c.federal);
        EXPECT_EQ(r.FicaTax, c.fica);
        EXPECT_EQ(r.SocialSecurityTax, c.socialSecurity);
        EXPECT_EQ(r.MedicareTax, c.medicare);
        EXPECT_EQ(CheckAmount(r), c.check);
    }
}

// The amount for one exemption is in whole cents before it is multiplied: weekly, 15 x 51.92 =
// 778.80. Blank or unreadable exemptions count as none here because each request starts with a new
// record.
TEST(Pipeline, AllowanceAmounts) {
    struct Case {
        const char* exemptions;
        std::int16_t frequency;
        Currency allowance;
    } cases[] = {
        {"15", kWeekly, 778.8_usd},     {"15", kMonthly, 3375_usd},
        {"1", kTwiceAMonth, 112.5_usd}, {"3", kEveryTwoWeeks, 311.55_usd},
        {"abc", kWeekly, 0_usd},        {"", kMonthly, 0_usd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalculateOnce(Request("100", c.frequency, 1, c.exemptions)).rec.AllowanceAmount,
                  c.allowance)
            << c.exemptions << " at frequency " << c.frequency;
    }
}

// A blank box means a rate of zero, unlike unreadable text, which keeps the rate already in the
// record.
TEST(Pipeline, PercentEntriesForThe401kRate) {
    struct Case {
        const char* typed;
        double rate;
    } cases[] = {{"6", 0.06}, {"6.0", 0.06}, {"0.06", 0.06}, {"1", 0.01}, {"0.5", 0.5}, {"", 0}};
    for (const auto& c : cases) {
        CalcRequest r = Request("1000");
        r.worksheet.rate401k = c.typed;
        EXPECT_DOUBLE_EQ(CalculateOnce(r).rec.Rate401k, c.rate) << '"' << c.typed << '"';
    }
}

// Clearing empties the amounts of the last calculation but leaves the wages, rates and allowance,
// which later calculations may still use.
TEST(Pipeline, ClearZeroesTheTenAmountsOnly) {
    WorksheetSession s;
    s.rec.LocalTaxBase = 1;
    s.rec.LocalTaxRate = 0.01;
    WorksheetInputs in;
    in.income = "1000";
    in.rate401k = "5";
    in.preTax = "10";
    in.preFica = "20";
    s.press(in);
    // Without a local tax to begin with, finding zero after the clear would prove nothing. The
    // base and rate set by hand above survive the press because no local entries are passed.
    ASSERT_FALSE(s.rec.LocalTax.isZero());
    const PayRecord before = s.rec;
    ClearResults(s.rec);
    for (const Currency amount :
         {s.rec.GrossPay, s.rec.Deduction401k, s.rec.NonTaxableAmount, s.rec.PreFicaAmount,
          s.rec.FederalTax, s.rec.StateTax, s.rec.LocalTax, s.rec.SocialSecurityTax,
          s.rec.MedicareTax, s.rec.FicaTax})
        EXPECT_TRUE(amount.isZero());
    EXPECT_EQ(s.rec.AdjustedWages, before.AdjustedWages);
    EXPECT_EQ(s.rec.FederalTaxableWages, before.FederalTaxableWages);
    EXPECT_EQ(s.rec.Rate401k, before.Rate401k);
    EXPECT_EQ(s.rec.LocalTaxRate, before.LocalTaxRate);
    EXPECT_EQ(s.rec.AllowanceAmount, before.AllowanceAmount);
}

// The first press leaves 800 - 40 - 10 = 750 as adjusted wages. With no readable income, the
// second press starts from that figure, not from the old gross of 800.
TEST(Pipeline, UnreadableBoxesKeepTheLastValues) {
    WorksheetSession s;
    WorksheetInputs in;
    in.income = "800";
    in.rate401k = "5";
    in.preFica = "10";
    s.press(in);
    in.income = "eight hundred";
    in.rate401k = "five";
    in.preFica = "ten";
    s.press(in);
    // The adjusted wages of the last calculation become the gross pay.
    EXPECT_EQ(s.rec.GrossPay, 750_usd);
    EXPECT_DOUBLE_EQ(s.rec.Rate401k, 0.05);
    EXPECT_EQ(s.rec.PreFicaAmount, 10_usd);
}

TEST(Pipeline, RaisedIncomeThenTheBoxAgain) {
    WorksheetSession s;
    WorksheetInputs in;
    in.income = "500";
    in.exemptions = "1";
    s.rec.FilingStatus = 1;
    s.press(in);
    // The raise dialog puts the raised gross into AdjustedWages and calculates from there.
    s.rec.IncomeSource = 1;
    // With IncomeSource at 1, this field is an input: the calculation takes its gross pay from
    // here and ignores the 500 still in the income box.
    s.rec.AdjustedWages = 550_usd;
    Calculate(s.rec, in, CalcEnv{s.conformity, s.work, s.log});
    EXPECT_EQ(s.rec.GrossPay, 550_usd);
    EXPECT_NE(PrintIt(s.rec).find("Gross Pay: \t$550.00\n"), std::string::npos);
    // An ordinary press reads the box again, so the raise doesn't stick. The tax is back at 59.56,
    // the figure for 500 with one exemption.
    s.press(in);
    EXPECT_EQ(s.rec.GrossPay, 500_usd);
    EXPECT_EQ(s.rec.FederalTax, 59.56_usd);
}

// A bonus has no pay periods of its own, so 12 periods and the allowance of 2 x 225 stay in the
// record. They don't touch the bonus tax, which is 28 percent of 1000.
TEST(Pipeline, BonusKeepsThePeriodsAndAllowanceOfTheLastRegularCalculation) {
    WorksheetSession s;
    WorksheetInputs in;
    in.income = "2000";
    in.exemptions = "2";
    s.rec.PayFrequency = kMonthly;
    s.press(in);
    s.rec.PayFrequency = kBonus;
    in.income = "1000";
    s.press(in);
    EXPECT_EQ(s.rec.PeriodsPerYear, 12);
    EXPECT_EQ(s.rec.AllowanceAmount, 450_usd);
    EXPECT_EQ(s.rec.FederalTax, 280_usd);
}

// The second press halves the income and the local tax follows, 2 percent of 500, with nothing
// added from the first. State tax must be reset even when no state is calculated, or the old 5
// would still be deducted.
TEST(Pipeline, NoStateAndLocalTaxNeverCarryOver) {
    WorksheetSession s;
    WorksheetInputs in;
    in.income = "1000";
    LocalTaxEntries local;
    local.percent = "2";
    local.boxes[0] = true;
    s.press(in, &local);
    EXPECT_EQ(s.rec.LocalTax, 20_usd);
    s.rec.StateTax = 5_usd;  // as a state of an earlier calculation would leave it
    in.income = "500";
    s.press(in, &local);
    EXPECT_EQ(s.rec.LocalTax, 10_usd);
    EXPECT_TRUE(s.rec.StateTax.isZero());
}

// An entry of 500 is a rate of 5, and five times this gross is about 4.5 x 10^15, past the limit
// of roughly 9.2 x 10^14. The gross itself fits and is stored before the 401(k) step fails, so it
// stands.
TEST(Pipeline, AmountsOutOfRangeFailTheirStepsWithoutCrashing) {
    CalcRequest r = Request("900000000000000");
    r.worksheet.rate401k = "500";  // five times the gross cannot be held
    const CalcResult result = CalculateOnce(r);
    // Later steps may depend on the one that failed, so the exact number isn't pinned.
    EXPECT_GT(result.failedSteps, 0);
    EXPECT_EQ(result.rec.GrossPay, 900000000000000_usd);
}

}  // namespace
}  // namespace qm
