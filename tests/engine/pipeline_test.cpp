#include "core/pipeline.h"

#include <gtest/gtest.h>

#include "core/one_shot.h"

namespace qm {
namespace {

CalcRequest SingleWeekly(std::string income, std::string exemptions) {
    CalcRequest r;
    r.worksheet.income = std::move(income);
    r.worksheet.exemptions = std::move(exemptions);
    r.statusOption = 1;
    return r;
}

TEST(Pipeline, WorkedExampleStubIsExact) {
    const CalcResult result = CalculateOnce(SingleWeekly("500", "1"));
    EXPECT_EQ(result.rec.AllowanceAmount, 51.92_usd);
    EXPECT_EQ(result.rec.FederalTaxableWages, 448.08_usd);
    EXPECT_EQ(PrintIt(result.rec),
              "Gross Pay: \t$500.00\n"
              "401(k) Ded: \t$0.00\n"
              "Non-Taxable: \t$0.00\n"
              "Pre-FICA Amt: \t$0.00\n"
              "Federal Tax: \t$59.56\n"
              "State Tax: \t$0.00\n"
              "Local Tax: \t$0.00\n"
              "FICA: \t\t$38.25\n"
              "  Social Security: \t$31.00\n"
              "  Medicare: \t$7.25\n"
              "\n"
              " Total Ded: \t$97.81\n"
              " Check Amt: \t$402.19\n");
}

}  // namespace
}  // namespace qm
