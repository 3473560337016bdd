#include "calc/local_tax.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(LocalTaxRate, PercentRuleBlankAndUnreadableText) {
    const struct {
        const char* typed;
        double previous;
        double rate;
    } cases[] = {
        {"1.5", 0, 0.015},                       // 1 or more is a percentage
        {"1", 0, 0.01},    {"0.015", 0, 0.015},  // less than 1 is the fraction itself
        {"", 0.02, 0},                           // blank is no local tax
        {"  ", 0.02, 0},   {"abc", 0.02, 0.02},  // unreadable keeps the previous rate
        {"abc", 2, 0.02},                        // ... put through the same rule
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LocalTaxRateOf(c.typed, c.previous), c.rate) << '"' << c.typed << '"';
}

TEST(LocalTaxBase, CalculateAndOkReadTheBoxesInTheirOwnOrders) {
    const struct {
        LocalTaxBoxes boxes;
        std::int16_t current;
        std::int16_t onCalculate;
        std::int16_t onOk;
    } cases[] = {
        {{false, false, false, false},
         kLocalBaseGrossLessStateDeps,
         kLocalBaseGrossLessStateDeps,
         kLocalBaseGrossLessStateDeps},
        {{true, false, false, false}, kLocalBaseNone, kLocalBaseGross, kLocalBaseGross},
        {{false, true, true, false},
         kLocalBaseNone,
         kLocalBaseGrossLess401kPreTax,
         kLocalBaseGrossLess401kPreTax},
        // The deps box is not read by Calculate; OK reads it after the gross box.
        {{false, false, false, true}, kLocalBaseNone, kLocalBaseNone, kLocalBaseGrossLessStateDeps},
        {{true, false, false, true}, kLocalBaseNone, kLocalBaseGross, kLocalBaseGrossLessStateDeps},
        {{false, false, true, true},
         kLocalBaseNone,
         kLocalBaseGrossLessPreTax,
         kLocalBaseGrossLessPreTax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalTaxBaseOnCalculate(c.boxes, c.current), c.onCalculate);
        EXPECT_EQ(LocalTaxBaseOnOk(c.boxes, c.current), c.onOk);
    }
}

}  // namespace
}  // namespace qm
