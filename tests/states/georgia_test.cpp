#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kGeorgia = 9;

// One calculation from a fresh start with Georgia chosen, and what it should give.
struct GeorgiaCase {
    std::string name;
    CalcRequest request;
    Currency wantTax;
    std::optional<Currency> wantWages;
    std::optional<Currency> wantExemption;

    GeorgiaCase(std::string caseName, std::string income) : name(std::move(caseName)) {
        request.worksheet.stateCode = kGeorgia;
        request.worksheet.income = std::move(income);
        request.statusOption = 1;
    }
    GeorgiaCase& frequency(std::int16_t f) { return request.frequency = f, *this; }
    // 0 Single, 3 Married (both spouses), 6 filing separately.
    GeorgiaCase& stateTable(std::int16_t t) { return request.stateTable = t, *this; }
    // 0 Married, 1 Single, 2 Married Claiming Single.
    GeorgiaCase& statusOption(std::int16_t o) { return request.statusOption = o, *this; }
    GeorgiaCase& dependents(std::int16_t n) { return request.stateDependents = n, *this; }
    GeorgiaCase& additional(Currency a) { return request.stateAdditional = a, *this; }
    GeorgiaCase& preTax(std::string text) {
        return request.worksheet.preTax = std::move(text), *this;
    }
    GeorgiaCase& staPreTax(std::string answer) {
        return request.staPreTax = std::move(answer), *this;
    }
    GeorgiaCase& stateTax(Currency c) { return wantTax = c, *this; }
    GeorgiaCase& taxableWages(Currency c) { return wantWages = c, *this; }
    GeorgiaCase& exemptionAmount(Currency c) { return wantExemption = c, *this; }
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const GeorgiaCase& c, std::ostream* os) {
    *os << c.name;
}

class GeorgiaWithholding : public ::testing::TestWithParam<GeorgiaCase> {};

TEST_P(GeorgiaWithholding, Computes) {
    const GeorgiaCase& c = GetParam();
    const CalcResult result = CalculateOnce(c.request);
    EXPECT_EQ(result.rec.StateTax, c.wantTax);
    if (c.wantWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.wantWages);
    }
    if (c.wantExemption) {
        EXPECT_EQ(result.rec.StateExemptionAmount, *c.wantExemption);
    }
    EXPECT_EQ(result.failedSteps, 0);
}

const GeorgiaCase kCases[] = {
    // 18.155 goes to 18.16 at the cent rounding.
    GeorgiaCase("SingleWeekly500OneDependentRow6", "500")
        .dependents(1)
        .stateTax(18.16_usd)
        .taxableWages(363.50_usd)
        .exemptionAmount(44.25_usd),
    GeorgiaCase("NoDependentsAddsTheExemptionBack", "500")
        .stateTax(23.69_usd)
        .taxableWages(455.75_usd)
        .exemptionAmount(44.25_usd),
    GeorgiaCase("MarriedClaimingSingleUsesSingleBrackets", "500")
        .statusOption(2)
        .dependents(1)
        .stateTax(18.16_usd),
    GeorgiaCase("StatusOfAnotherStateCountsAsSingle", "500")
        .stateTable(9)
        .dependents(1)
        .stateTax(18.16_usd)
        .exemptionAmount(44.25_usd),
    GeorgiaCase("BonusFromFreshStartWithholdsAsWeekly", "500")
        .frequency(kBonus)
        .dependents(1)
        .stateTax(18.16_usd)
        .taxableWages(363.50_usd),
    GeorgiaCase("SeparateMonthlyExemptionIsTwiceTheDeduction", "2000")
        .frequency(kMonthly)
        .stateTable(6)
        .dependents(1)
        .stateTax(69.19_usd)
        .taxableWages(1417_usd)
        .exemptionAmount(250_usd),
    GeorgiaCase("SingleWeeklyWagesOn101FromGross145_25MoveUpToRow5", "145.25")
        .stateTax(2.74_usd)
        .taxableWages(101_usd),
    // The row 6 base is a cent above the row 5 tax at the bound, so the side of the bound shows.
    GeorgiaCase("SingleEveryTwoWeeksWagesOn269_25MoveUpToRow6", "357.75")
        .frequency(kEveryTwoWeeks)
        .stateTax(8.85_usd)
        .taxableWages(269.25_usd),
    GeorgiaCase("SingleEveryTwoWeeksWagesJustUnder269_25StayInRow5", "357.74")
        .frequency(kEveryTwoWeeks)
        .stateTax(8.84_usd)
        .taxableWages(269.24_usd),
    GeorgiaCase("NegativeWagesNegativeTaxFlooredAtZero", "20")
        .stateTax(0_usd)
        .taxableWages(-24.25_usd),
    GeorgiaCase("NegativeWagesNegativeTaxNettedAgainstAdditional", "20")
        .additional(5_usd)
        .stateTax(4.76_usd),
    GeorgiaCase("MarriedBothSpousesWeeklyTwoDependents", "500")
        .stateTable(3)
        .statusOption(0)
        .dependents(2)
        .stateTax(12.34_usd)
        .taxableWages(289_usd)
        .exemptionAmount(57.5_usd),
    GeorgiaCase("SingleTwiceAMonthNoDependents", "1000")
        .frequency(kTwiceAMonth)
        .stateTax(46.34_usd)
        .taxableWages(904.25_usd),
    GeorgiaCase("MarriedEveryTwoWeeksOneDependent", "1000")
        .frequency(kEveryTwoWeeks)
        .stateTable(3)
        .statusOption(0)
        .dependents(1)
        .stateTax(30.43_usd)
        .taxableWages(674_usd),
    GeorgiaCase("ConformingPreTaxReducesStateWages", "500")
        .preTax("100")
        .staPreTax("Y")
        .stateTax(17.69_usd)
        .taxableWages(355.75_usd),
};

INSTANTIATE_TEST_SUITE_P(Cases, GeorgiaWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(GeorgiaWithholding, EveryFrequencyAndStatusCalculates) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (const std::int16_t table : {0, 3, 6}) {
            for (std::int16_t option = 0; option <= 2; ++option) {
                SCOPED_TRACE(testing::Message() << "frequency " << frequency << ", state status "
                                                << table << ", status option " << option);
                const CalcResult result = CalculateOnce(GeorgiaCase("", "3000")
                                                            .frequency(frequency)
                                                            .stateTable(table)
                                                            .statusOption(option)
                                                            .dependents(2)
                                                            .request);
                EXPECT_EQ(result.failedSteps, 0);
                EXPECT_GT(result.rec.StateTax, 0_usd);
            }
        }
    }
}

}  // namespace
}  // namespace qm
