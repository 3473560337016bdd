/*
 * Checks California withholding by running whole calculations through CalculateOnce and comparing
 * the tax, the failed step count and, where a row gives them, the taxable wages and the credit.
 * Each row starts from a constructor that fills in the common request, then chained setters change
 * single inputs or record expected results. The parameterised test runs the rows one at a time. A
 * last test sweeps frequencies and statuses without fixed amounts, to show that each combination
 * completes and gives a tax.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kCalifornia = 4;

// One calculation from a fresh start with California chosen, and what it should give.
struct CaliforniaCase {
    std::string name;
    CalcRequest request;
    // Compared for each row, unlike the two optional amounts below, so a row must always call
    // stateTax.
    Currency wantTax;
    // Left empty, the taxable wages are not compared; the same holds for the exemption amount.
    std::optional<Currency> wantWages;
    std::optional<Currency> wantExemption;
    // Zero unless a row says otherwise, so a step that fails unexpectedly breaks the test even
    // when the tax is right.
    int wantFailedSteps = 0;

    // Income stays text, as the worksheet takes it. Rows that set no state table are expected to
    // withhold as single.
    CaliforniaCase(std::string caseName, std::string income) : name(std::move(caseName)) {
        request.worksheet.stateCode = kCalifornia;
        request.worksheet.income = std::move(income);
        request.worksheet.exemptions = "0";
        request.statusOption = 1;
    }
    // The assignment runs first and the comma then yields the case itself, so calls can be
    // chained. The reference may point to a temporary, so it must be used or copied within the
    // same full expression, as the table and the sweep do.
    CaliforniaCase& frequency(std::int16_t f) { return request.frequency = f, *this; }
    // 0 Single, 3 Married, 8 spouse employed, 9 head of household.
    CaliforniaCase& stateTable(std::int16_t t) { return request.stateTable = t, *this; }
    // The number of estimated deductions travels in the state percent field. It is a count, not a
    // rate.
    CaliforniaCase& estimatedDeductions(std::int16_t n) { return request.statePercent = n, *this; }
    // These drive the credit taken off the tax, while the worksheet exemptions below choose the
    // married threshold: at 300 a week, "2" gives no tax and "1" gives 3.08.
    CaliforniaCase& allowances(std::int16_t n) { return request.stateDependents = n, *this; }
    CaliforniaCase& exemptions(std::string text) {
        return request.worksheet.exemptions = std::move(text), *this;
    }
    // Added before the result is floored at zero: with no tax, a credit of 1.31 and 5.00
    // additional, 3.69 is left.
    CaliforniaCase& additional(Currency a) { return request.stateAdditional = a, *this; }
    CaliforniaCase& rate401k(std::string text) {
        return request.worksheet.rate401k = std::move(text), *this;
    }
    CaliforniaCase& preTax(std::string text) {
        return request.worksheet.preTax = std::move(text), *this;
    }
    // Only a capital "Y" makes the state follow the deduction; "y" leaves the state wages
    // unreduced.
    CaliforniaCase& sta401(std::string answer) { return request.sta401 = std::move(answer), *this; }
    CaliforniaCase& staPreTax(std::string answer) {
        return request.staPreTax = std::move(answer), *this;
    }
    CaliforniaCase& stateTax(Currency c) { return wantTax = c, *this; }
    CaliforniaCase& taxableWages(Currency c) { return wantWages = c, *this; }
    CaliforniaCase& exemptionAmount(Currency c) { return wantExemption = c, *this; }
    CaliforniaCase& failedSteps(int n) { return wantFailedSteps = n, *this; }
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const CaliforniaCase& c, std::ostream* os) {
    *os << c.name;
}

class CaliforniaWithholding : public ::testing::TestWithParam<CaliforniaCase> {};

TEST_P(CaliforniaWithholding, Computes) {
    const CaliforniaCase& c = GetParam();
    const CalcResult result = CalculateOnce(c.request);
    EXPECT_EQ(result.rec.StateTax, c.wantTax);
    if (c.wantWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.wantWages);
    }
    if (c.wantExemption) {
        EXPECT_EQ(result.rec.StateExemptionAmount, *c.wantExemption);
    }
    EXPECT_EQ(result.failedSteps, c.wantFailedSteps);
}

// The low income test comes after the estimated deductions and before the standard deduction: 213
// - 58 = 155 is above 154, so 50 comes off and 105 is taxed, while 210 - 58 = 152 stays untaxed
// and whole. Three weekly deductions make 58, but twelve make 12 x 19 = 228. Monthly, 394 x 83 =
// 32702 fits in 16 bits and 395 x 83 = 32785 does not; that step fails and only the standard
// deduction of 215 comes off.
const CaliforniaCase kCases[] = {
    CaliforniaCase("SingleWeekly500OneAllowanceRow4LessCredit", "500")
        .allowances(1)
        .stateTax(12.93_usd)
        .taxableWages(450_usd)
        .exemptionAmount(1.31_usd),
    CaliforniaCase("SpouseEmployedWithholdsAsSingle", "500")
        .stateTable(8)
        .allowances(1)
        .stateTax(12.93_usd),
    CaliforniaCase("StatusOfAnotherStateCountsAsSingle", "500")
        .stateTable(6)
        .allowances(1)
        .stateTax(12.93_usd),
    CaliforniaCase("BonusFromFreshStartWithholdsAsWeekly", "500")
        .frequency(kBonus)
        .allowances(1)
        .stateTax(12.93_usd)
        .exemptionAmount(1.31_usd),
    CaliforniaCase("Weekly150IsLowIncomeCreditFlooredAtZero", "150")
        .allowances(1)
        .stateTax(0_usd)
        .taxableWages(150_usd),
    CaliforniaCase("Weekly150CreditNettedAgainstAdditionalFirst", "150")
        .allowances(1)
        .additional(5_usd)
        .stateTax(3.69_usd),
    CaliforniaCase("WagesOnLowIncomeThresholdAreNotTaxed", "154")
        .stateTax(0_usd)
        .taxableWages(154_usd),
    CaliforniaCase("WagesJustAboveLowIncomeThresholdAreTaxed", "154.01")
        .stateTax(1.12_usd)
        .taxableWages(104.01_usd),
    CaliforniaCase("MarriedTwoExemptionsWeekly300UnderHigherThreshold", "300")
        .stateTable(3)
        .exemptions("2")
        .stateTax(0_usd),
    CaliforniaCase("MarriedOneExemptionWeekly300Row2", "300")
        .stateTable(3)
        .exemptions("1")
        .stateTax(3.08_usd)
        .taxableWages(250_usd),
    CaliforniaCase("SingleEveryTwoWeeksWages300AfterStandardDeductionFromGross399", "399")
        .frequency(kEveryTwoWeeks)
        .stateTax(4.08_usd)
        .taxableWages(300_usd),
    CaliforniaCase("SingleWeeklyWagesOn633FromGross683StayInRow5", "683")
        .stateTax(27.86_usd)
        .taxableWages(633_usd),
    // The row 4 base is not the row 3 tax at the bound, so a wrong side of the bound shows.
    CaliforniaCase("MarriedTwiceAMonthWagesOn1563StayInRow3", "1671")
        .frequency(kTwiceAMonth)
        .stateTable(3)
        .stateTax(38.52_usd)
        .taxableWages(1563_usd),
    CaliforniaCase("MarriedTwiceAMonthWagesJustOver1563GoToRow4", "1671.01")
        .frequency(kTwiceAMonth)
        .stateTable(3)
        .stateTax(38.56_usd),
    CaliforniaCase("ThreeEstimatedDeductionsComeOffBeforeLowIncomeTest", "210")
        .estimatedDeductions(3)
        .stateTax(0_usd)
        .taxableWages(152_usd),
    CaliforniaCase("ThreeEstimatedDeductionsThenTaxedAboveThreshold", "213")
        .estimatedDeductions(3)
        .stateTax(1.14_usd)
        .taxableWages(105_usd),
    CaliforniaCase("TwelveEstimatedDeductionsAreNineteenDollarsEach", "1000")
        .estimatedDeductions(12)
        .stateTax(36.14_usd)
        .taxableWages(722_usd),
    CaliforniaCase("EstimatedDeductionsOf394MonthlyStillFit", "1000")
        .frequency(kMonthly)
        .estimatedDeductions(394)
        .stateTax(0_usd)
        .taxableWages(-31702_usd),
    CaliforniaCase("EstimatedDeductionsBeyond16BitsFailAndTakeNothingOff", "1000")
        .frequency(kMonthly)
        .estimatedDeductions(395)
        .stateTax(11.52_usd)
        .taxableWages(785_usd)
        .failedSteps(1),
    CaliforniaCase("HeadOfHouseholdWeekly500", "500")
        .stateTable(9)
        .stateTax(6.09_usd)
        .taxableWages(401_usd),
    CaliforniaCase("MarriedTwoExemptionsMonthly5000ThreeAllowances", "5000")
        .frequency(kMonthly)
        .stateTable(3)
        .allowances(3)
        .exemptions("2")
        .stateTax(151.20_usd)
        .taxableWages(4569_usd)
        .exemptionAmount(17_usd),
    CaliforniaCase("TwiceAMonthTenEstimatedDeductionsElevenAllowances", "2000")
        .frequency(kTwiceAMonth)
        .estimatedDeductions(10)
        .allowances(11)
        .stateTax(38.84_usd)
        .taxableWages(1475_usd)
        .exemptionAmount(31.13_usd),
    CaliforniaCase("ElevenWeeklyAllowancesCreditIsAProduct", "1000")
        .allowances(11)
        .stateTax(42.93_usd)
        .exemptionAmount(14.41_usd),
    CaliforniaCase("Conforming401kReducesStateWages", "500")
        .allowances(1)
        .rate401k("5")
        .sta401("Y")
        .stateTax(11.43_usd)
        .taxableWages(425_usd),
    CaliforniaCase("LowerCaseAnswerDoesNotConform401k", "500")
        .allowances(1)
        .rate401k("5")
        .sta401("y")
        .stateTax(12.93_usd)
        .taxableWages(450_usd),
    CaliforniaCase("ConformingPreTaxReducesStateWages", "500")
        .allowances(1)
        .preTax("50")
        .staPreTax("Y")
        .stateTax(9.93_usd)
        .taxableWages(400_usd),
};

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// row's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, CaliforniaWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// The rows above run under the prefix Cases/, so this plain test can share the suite name without
// mixing fixtures.
TEST(CaliforniaWithholding, EveryFrequencyAndStatusCalculates) {
    // Relies on the frequency constants being consecutive, with kBonus last; one placed after it
    // would not be covered.
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (const std::int16_t table : {0, 3, 8, 9}) {
            for (const char* exemptions : {"1", "2"}) {
                // Adds the combination to a failure message, since the loops put them all in one
                // test.
                SCOPED_TRACE(testing::Message() << "frequency " << frequency << ", status " << table
                                                << ", exemptions " << exemptions);
                const CalcResult result = CalculateOnce(CaliforniaCase("", "3000")
                                                            .frequency(frequency)
                                                            .stateTable(table)
                                                            .allowances(2)
                                                            .exemptions(exemptions)
                                                            .request);
                EXPECT_EQ(result.failedSteps, 0);
                // Shows only that some tax is withheld; the exact amounts are left to the table.
                EXPECT_GT(result.rec.StateTax, 0_usd);
            }
        }
    }
}

}  // namespace
}  // namespace qm
