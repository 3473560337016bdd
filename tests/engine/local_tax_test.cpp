#include "calc/local_tax.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/pipeline.h"
#include "support/worksheet_session.h"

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

// The local tax step of a calculation, on each wage base.
TEST(LocalTax, Cases) {
    struct Case {
        const char* name;
        const char* income;
        const char* k401;
        const char* preTax;
        LocalTaxEntries entries;
        Currency tax;
    };
    const Case cases[] = {
        {"rate 2 on gross pay", "1000", "", "", {"2", {true, false, false, false}}, 20_usd},
        {"rate 1.5 on gross less 401(k) and pre-tax",
         "1000",
         "5",
         "100",
         {"1.5", {false, true, true, false}},
         12.75_usd},
        {"rate 1 on 333.33 keeps four decimals",
         "333.33",
         "",
         "",
         {"1", {true, false, false, false}},
         3.3333_usd},
        {"a fraction stays a fraction",
         "1000",
         "",
         "",
         {"0.015", {true, false, false, false}},
         15_usd},
        {"gross less 401(k)", "1000", "10", "", {"1", {false, true, false, false}}, 9_usd},
        {"gross less pre-tax", "1000", "", "300", {"1", {false, false, true, false}}, 7_usd},
        {"empty rate writes zero", "1000", "", "", {"", {true, false, false, false}}, 0_usd},
        {"no box ticked yet computes nothing", "1000", "", "", {"2", {}}, 0_usd},
        {"deductions above gross give a negative local tax",
         "100",
         "",
         "150",
         {"1", {false, false, true, false}},
         -0.5_usd},
    };
    for (const auto& c : cases) {
        WorksheetSession s;
        WorksheetInputs in;
        in.income = c.income;
        in.rate401k = c.k401;
        in.preTax = c.preTax;
        s.press(in, &c.entries);
        EXPECT_EQ(s.rec.LocalTax, c.tax) << c.name;
    }
}

TEST(LocalTax, ShownRoundedButAddedExactly) {
    WorksheetSession s;
    WorksheetInputs in;
    in.income = "333.33";
    const LocalTaxEntries local{"1", {true, false, false, false}};
    s.press(in, &local);
    const std::string stub = PrintIt(s.rec);
    EXPECT_NE(stub.find("Local Tax: \t$3.33\n"), std::string::npos);
    EXPECT_EQ(TotalDeductions(s.rec), s.rec.FederalTax + s.rec.FicaTax + 3.3333_usd);
}

TEST(LocalTax, BaseFiveFromTheDialogStandsWhenCalculateReadsNoOtherBox) {
    WorksheetSession s;
    s.rec.LocalTaxBase = 5;  // set by the dialog's OK with only the deps box ticked
    WorksheetInputs in;
    in.income = "1000";
    const LocalTaxEntries local{"1", {false, false, false, true}};
    s.press(in, &local);
    EXPECT_EQ(s.rec.LocalTaxBase, 5);
    // No state ran, so there is no state exemption amount to take off.
    EXPECT_EQ(s.rec.LocalTax, 10_usd);

    const LocalTaxEntries grossToo{"1", {true, false, false, true}};
    s.press(in, &grossToo);
    EXPECT_EQ(s.rec.LocalTaxBase, 1);
}

// Calculate with no box ticked takes no local tax, whatever wage base an earlier OK chose; any
// ticked box (the deps box alone too) keeps reading as before.
TEST(LocalTax, NoBoxTickedIsNoWageBase) {
    EXPECT_EQ(LocalTaxBaseOfPage({}, kLocalBaseGrossLessStateDeps), kLocalBaseNone);
    EXPECT_EQ(LocalTaxBaseOfPage({false, false, false, true}, kLocalBaseGrossLessStateDeps),
              kLocalBaseGrossLessStateDeps);
    EXPECT_EQ(LocalTaxBaseOfPage({false, true, false, false}, kLocalBaseNone),
              kLocalBaseGrossLess401k);

    WorksheetSession s;
    s.rec.LocalTaxBase = kLocalBaseGross;
    WorksheetInputs in;
    in.income = "1000";
    const LocalTaxEntries none{"1", {}};
    s.press(in, &none);
    EXPECT_EQ(s.rec.LocalTaxBase, kLocalBaseNone);
    EXPECT_TRUE(s.rec.LocalTax.isZero());
}

}  // namespace
}  // namespace qm
