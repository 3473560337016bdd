#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "core/one_shot.h"

namespace qm {
namespace {

constexpr int kConnecticut = 6;

// One calculation from a fresh start with Connecticut chosen, and what it should give.
struct ConnecticutCase {
    std::string name;
    CalcRequest request;
    Currency wantTax;
    std::optional<Currency> wantWages;  // yearly wages less the personal exemption

    ConnecticutCase(std::string caseName, std::string income) : name(std::move(caseName)) {
        request.worksheet.stateCode = kConnecticut;
        request.worksheet.income = std::move(income);
        request.statusOption = 1;
    }
    ConnecticutCase& frequency(std::int16_t f) { return request.frequency = f, *this; }
    // 0 "Rate A" ... 3 "Rate D", 4 "Rate E".
    ConnecticutCase& rate(std::int16_t r) { return request.stateRate = r, *this; }
    ConnecticutCase& additional(Currency a) { return request.stateAdditional = a, *this; }
    ConnecticutCase& rate401k(std::string text) {
        return request.worksheet.rate401k = std::move(text), *this;
    }
    ConnecticutCase& sta401(std::string answer) {
        return request.sta401 = std::move(answer), *this;
    }
    ConnecticutCase& stateTax(Currency c) { return wantTax = c, *this; }
    ConnecticutCase& taxableWages(Currency c) { return wantWages = c, *this; }
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const ConnecticutCase& c, std::ostream* os) {
    *os << c.name;
}

class ConnecticutWithholding : public ::testing::TestWithParam<ConnecticutCase> {};

TEST_P(ConnecticutWithholding, Computes) {
    const ConnecticutCase& c = GetParam();
    const CalcResult result = CalculateOnce(c.request);
    EXPECT_EQ(result.rec.StateTax, c.wantTax);
    if (c.wantWages) {
        EXPECT_EQ(result.work.StateTaxableWages, *c.wantWages);
    }
    EXPECT_EQ(result.failedSteps, 0);
}

const ConnecticutCase kCases[] = {
    // 652.50 yearly less a 0.13 credit is 567.675, 10.9168 a week.
    ConnecticutCase("RateAWeekly500", "500").stateTax(10.92_usd).taxableWages(16000_usd),
    // 210 yearly less a 0.55 credit is 94.50, 1.8173 a week.
    ConnecticutCase("RateBWeekly500TaxableOnFirstRowBound", "500")
        .rate(1)
        .stateTax(1.82_usd)
        .taxableWages(7000_usd),
    // 472.50 less a 0.15 credit is 401.625 yearly, 33.4688 a month.
    ConnecticutCase("RateAYearly24000KeepsFullExemption", "2000")
        .frequency(kMonthly)
        .stateTax(33.47_usd)
        .taxableWages(12000_usd),
    ConnecticutCase("RateAJustOver24000LosesAThousand", "2000.01")
        .frequency(kMonthly)
        .stateTax(36.66_usd)
        .taxableWages(13000.12_usd),
    ConnecticutCase("RateAYearly36000HasNoExemptionLeft", "3000")
        .frequency(kMonthly)
        .stateTax(116.44_usd)
        .taxableWages(36000_usd),
    ConnecticutCase("RateAYearly60000HasNoCreditLeft", "5000")
        .frequency(kMonthly)
        .stateTax(219.38_usd)
        .taxableWages(60000_usd),
    ConnecticutCase("RateAYearly10400NegativeTaxFlooredAtZero", "200")
        .stateTax(0_usd)
        .taxableWages(-1600_usd),
    ConnecticutCase("RateAYearly10400NegativeTaxNettedAgainstAdditional", "200")
        .additional(5_usd)
        .stateTax(4.08_usd),
    ConnecticutCase("RateBCreditRowIncludesItsBound", "2000")
        .frequency(kMonthly)
        .rate(1)
        .stateTax(3.13_usd),
    ConnecticutCase("RateBCreditJustOverTheBoundTakesNextRow", "2000.01")
        .frequency(kMonthly)
        .rate(1)
        .stateTax(3.75_usd),
    ConnecticutCase("RateCEveryTwoWeeks2000", "2000")
        .frequency(kEveryTwoWeeks)
        .rate(2)
        .stateTax(44.67_usd)
        .taxableWages(32000_usd),
    ConnecticutCase("RateDYearly60000NoCredit", "5000")
        .frequency(kMonthly)
        .rate(3)
        .stateTax(174.38_usd)
        .taxableWages(48000_usd),
    // Rate C would take a 0.11 credit at these yearly wages.
    ConnecticutCase("RateDYearly52000NoCredit", "2000")
        .frequency(kEveryTwoWeeks)
        .rate(3)
        .stateTax(52.79_usd)
        .taxableWages(32000_usd),
    ConnecticutCase("RateELeftFromNewJerseyCountsAsRateA", "500")
        .rate(4)
        .stateTax(10.92_usd)
        .taxableWages(16000_usd),
    ConnecticutCase("BonusFromFreshStartWithholdsAsWeekly", "500")
        .frequency(kBonus)
        .stateTax(10.92_usd)
        .taxableWages(16000_usd),
    ConnecticutCase("Conforming401kReducesYearlyWages", "500")
        .rate401k("5")
        .sta401("Y")
        .stateTax(8.97_usd)
        .taxableWages(13700_usd),
};

INSTANTIATE_TEST_SUITE_P(Cases, ConnecticutWithholding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(ConnecticutWithholding, EveryFrequencyAndRateCalculates) {
    for (std::int16_t frequency = kWeekly; frequency <= kBonus; ++frequency) {
        for (std::int16_t rate = 0; rate <= 4; ++rate) {
            SCOPED_TRACE(testing::Message() << "frequency " << frequency << ", rate " << rate);
            const CalcResult result =
                CalculateOnce(ConnecticutCase("", "3000").frequency(frequency).rate(rate).request);
            EXPECT_EQ(result.failedSteps, 0);
            EXPECT_GT(result.rec.StateTax, 0_usd);
        }
    }
}

}  // namespace
}  // namespace qm
