// The tax tables check themselves: every bracket table of the program, federal and state, is
// held against the rules its printed form follows, so a one-cell typo in a bound or a base shows
// here even where no procedure test happens to cross that cell.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/brackets.h"
#include "core/federal.h"
#include "states/state_framework.h"
#include "states/state_procedures.h"

namespace qm {
namespace {

enum class Check {
    BoundsIncrease,
    BaseContinuesRowAbove,
    RateDoesNotFall,
    FractionDoesNotRise,
    CreditBoundOnStep,
    SameRateEveryFrequency,
    FrequenciesAgree,
};

std::string_view CheckName(Check check) {
    switch (check) {
        case Check::BoundsIncrease:
            return "bounds increase";
        case Check::BaseContinuesRowAbove:
            return "base continues the row above";
        case Check::RateDoesNotFall:
            return "rate does not fall";
        case Check::FractionDoesNotRise:
            return "fraction does not rise";
        case Check::CreditBoundOnStep:
            return "credit bound on a $500 step";
        case Check::SameRateEveryFrequency:
            return "same rate in every frequency";
        case Check::FrequenciesAgree:
            return "frequencies agree over a year";
    }
    return "?";
}

// A rule a table breaks at one cell. `column` is a frequency name or "yearly"; `row` counts
// printed rows from 1.
struct Finding {
    std::string table;
    std::string column;
    std::size_t row = 0;
    Check check = Check::BoundsIncrease;
    std::string detail;
};

// A quirk of a printed table that the program keeps as printed: the rule it breaks, where. Row 0
// stands for every row of the column.
struct KnownQuirk {
    std::string_view table;
    std::string_view column;
    std::size_t row;
    Check check;
    std::string_view why;
};

constexpr std::string_view kNewYork = "New York, 1998 withholding, per period";
constexpr std::string_view kMissouri = "Missouri, 1998 withholding, per period";

constexpr KnownQuirk kKnownQuirks[] = {
    {kNewYork, "weekly", 8, Check::RateDoesNotFall,
     "the top row's 7.35% is below the 8.14% of the row before, as printed"},
    {kNewYork, "twice a month", 8, Check::RateDoesNotFall, "as weekly"},
    {kNewYork, "every two weeks", 8, Check::RateDoesNotFall, "as weekly"},
    {kNewYork, "monthly", 8, Check::RateDoesNotFall, "as weekly"},
    {kMissouri, "every two weeks", 10, Check::BaseContinuesRowAbove,
     "printed 12.12; the rows above lead to 12.1275"},
    {kMissouri, "weekly", 0, Check::FrequenciesAgree,
     "the weekly bounds are whole 20s (1040 a year), the others come to about 1000 a year"},
    {"Georgia, 1998 withholding, married, per period", "twice a month", 2, Check::FrequenciesAgree,
     "printed 41.50 (996 a year); weekly 20 and monthly 84 give 1040 and 1008"},
    {"Georgia, 1998 withholding, married, per period", "every two weeks", 2,
     Check::FrequenciesAgree, "printed 40 (1040 a year), out of line with 41.50 and 84"},
    {"Connecticut, 1998 personal credit, Rate A, yearly wages", "yearly", 2,
     Check::FractionDoesNotRise, "no credit up to the first bound, then 0.75"},
    {"Connecticut, 1998 personal credit, Rate B, yearly wages", "yearly", 2,
     Check::FractionDoesNotRise, "as Rate A"},
    {"Connecticut, 1998 personal credit, Rate C, yearly wages", "yearly", 2,
     Check::FractionDoesNotRise, "as Rate A"},
};

// A printed base is the tax of the row above at the bound, both rounded to the unit the table
// prints its bases in: they may differ by one unit (a cent, or a dollar where the bases are whole
// dollars). These tables print bases worked out from bounds finer than the printed ones, so
// their bases may stray further; each is named with how far.
struct LooseTable {
    std::string_view table;
    double allowance;  // dollars; a negative allowance: the bases do not continue at all
    std::string_view why;
};

constexpr LooseTable kLooseTables[] = {
    {"California, 1998 withholding, single, per period", 0.06, "bases from the unrounded bounds"},
    {"California, 1998 withholding, married, per period", 0.04,
     "twice a month rows 4 and 6 printed 4 cents off"},
    {"California, 1998 withholding, head of household, per period", 0.06,
     "bases from the unrounded bounds"},
    {"Idaho, 1998 withholding, married, per period", 0.09, "bases from the unrounded bounds"},
    {"Idaho, 1998 withholding, single, per period", 0.09,
     "bases from the unrounded bounds (weekly row 5 is 2.00, not 2.04)"},
    {"Kansas, 1998 withholding, single, per period", 0.04, "bases from the unrounded bounds"},
    {kNewYork, 0.15,
     "bases from the unrounded bounds, up to 15 cents (weekly row 2 is 6.15 where 4% of 154 is "
     "6.16)"},
    {"New Mexico, 1998 withholding, married, per period", 0.04, "bases from the unrounded bounds"},
    {"New Mexico, 1998 withholding, single, per period", 0.04,
     "bases from the unrounded bounds; twice a month filled in from the row above"},
    {"Ohio, 1998 withholding, per period", 0.035, "monthly bases from the unrounded bounds"},
    {"Vermont, 1998 withholding, single, per period", 0.07, "bases from the unrounded bounds"},
    {"Rhode Island, 1998 withholding, married, per period", -1,
     "bases do not continue the row above (up to 1.36 apart)"},
    {"Rhode Island, 1998 withholding, single, per period", -1,
     "bases do not continue the row above (up to 1.43 apart)"},
    {"Wisconsin, 1998 withholding, married, yearly", -1,
     "row 2 starts again from 0 and the bases jump"},
    {"Wisconsin, 1998 withholding, single, yearly", -1,
     "row 2 starts again from 0 and the bases jump"},
};

// Per-period bounds and bases brought to a year agree across frequencies within this share, or
// within half a dollar a period of each (tables printed in whole dollars).
constexpr double kYearShare = 0.01;
// The Connecticut credit tables are printed in steps of $500 of yearly wages.
constexpr Currency kCreditBoundStep = 500_usd;

const LooseTable* LooseTableOf(std::string_view source) {
    for (const LooseTable& loose : kLooseTables)
        if (loose.table == source) return &loose;
    return nullptr;
}

// The unit a column prints its bases in: whole dollars, cents, or 1/10000.
Currency BaseUnit(std::span<const BracketRow> rows) {
    const auto all = [&](Currency unit) {
        return std::all_of(rows.begin(), rows.end(),
                           [&](const BracketRow& row) { return row.base.raw() % unit.raw() == 0; });
    };
    if (all(1_usd)) return 1_usd;
    if (all(0.01_usd)) return 0.01_usd;
    return 0.0001_usd;
}

std::string Money(Currency amount) {
    std::ostringstream os;
    os << amount;
    return os.str();
}

std::vector<PayFrequency> ColumnsOf(const BracketTable& table) {
    if (table.period == TablePeriod::Yearly) return {PayFrequency::Weekly};
    return {kRegularFrequencies.begin(), kRegularFrequencies.end()};
}

std::string ColumnName(const BracketTable& table, PayFrequency f) {
    return table.period == TablePeriod::Yearly ? "yearly" : std::string(FrequencyName(f));
}

// The rules each column of a table keeps by itself.
// Tables of the loose list whose bases strayed beyond the plain rule, so the entry is needed.
std::set<std::string_view> gLooseNeeded;

void CheckColumn(const BracketTable& table, PayFrequency f, std::vector<Finding>& out) {
    const std::span<const BracketRow> rows = table.rows[f];
    const std::string column = ColumnName(table, f);
    const auto add = [&](std::size_t index, Check check, std::string detail) {
        out.push_back({std::string(table.source), column, index + 1, check, std::move(detail)});
    };
    const LooseTable* loose = LooseTableOf(table.source);
    const double allowance = BaseUnit(rows).toDouble();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const BracketRow& above = rows[i - 1];
        const BracketRow& row = rows[i];
        if (!(row.lower > above.lower))
            add(i, Check::BoundsIncrease,
                "bound " + Money(row.lower) + " after " + Money(above.lower));
        if (table.kind == TableKind::Tax) {
            const Currency fromAbove = BracketTax(above, row.lower);
            const Currency own = BracketTax(row, row.lower);
            const double gap = std::abs((own - fromAbove).toDouble());
            if (loose != nullptr && gap > allowance + 1e-9) gLooseNeeded.insert(loose->table);
            const bool continues = loose == nullptr       ? gap <= allowance + 1e-9
                                   : loose->allowance < 0 ? row.base >= above.base
                                                          : gap <= loose->allowance + 1e-9;
            if (!continues)
                add(i, Check::BaseContinuesRowAbove,
                    "gives " + Money(own) + " at " + Money(row.lower) + ", the row above " +
                        Money(fromAbove));
            if (row.rate < above.rate)
                add(i, Check::RateDoesNotFall,
                    "rate " + std::to_string(row.rate) + " after " + std::to_string(above.rate));
        } else {
            if (row.rate > above.rate)
                add(i, Check::FractionDoesNotRise,
                    "fraction " + std::to_string(row.rate) + " after " +
                        std::to_string(above.rate));
            if (row.lower.raw() % kCreditBoundStep.raw() != 0)
                add(i, Check::CreditBoundOnStep, "bound " + Money(row.lower));
        }
    }
}

bool YearlyAmountsAgree(Currency a, PayFrequency fa, Currency b, PayFrequency fb) {
    const double ya = a.toDouble() * PeriodsPerYear(fa);
    const double yb = b.toDouble() * PeriodsPerYear(fb);
    const double halfDollars = 0.5 * (PeriodsPerYear(fa) + PeriodsPerYear(fb));
    const double allowed = std::max(kYearShare * std::max(std::abs(ya), std::abs(yb)), halfDollars);
    return std::abs(ya - yb) <= allowed;
}

// A per-period table prints one schedule in four columns: the same rates, and bounds and bases
// that come to the same yearly amounts. A column is out of line where it disagrees with at least
// two of the other three.
void CheckFrequencies(const BracketTable& table, std::vector<Finding>& out) {
    if (table.period != TablePeriod::PerPayPeriod) return;
    for (const PayFrequency f : kRegularFrequencies) {
        const std::span<const BracketRow> rows = table.rows[f];
        const auto add = [&](std::size_t index, Check check, std::string detail) {
            out.push_back({std::string(table.source), std::string(FrequencyName(f)), index + 1,
                           check, std::move(detail)});
        };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            int rateOff = 0;
            int boundOff = 0;
            int baseOff = 0;
            std::string others;
            for (const PayFrequency g : kRegularFrequencies) {
                const std::span<const BracketRow> other = table.rows[g];
                if (g == f) continue;
                if (other.size() != rows.size()) {
                    ++rateOff, ++boundOff, ++baseOff;
                    continue;
                }
                others += " " + std::string(FrequencyName(g)) + " " + Money(other[i].lower) +
                          " / " + Money(other[i].base) + ";";
                if (other[i].rate != rows[i].rate) ++rateOff;
                if (!YearlyAmountsAgree(rows[i].lower, f, other[i].lower, g)) ++boundOff;
                if (table.kind == TableKind::Tax &&
                    !YearlyAmountsAgree(rows[i].base, f, other[i].base, g))
                    ++baseOff;
            }
            if (rateOff >= 2)
                add(i, Check::SameRateEveryFrequency, "rate " + std::to_string(rows[i].rate));
            if (boundOff >= 2 || baseOff >= 2)
                add(i, Check::FrequenciesAgree,
                    "bound / base " + Money(rows[i].lower) + " / " + Money(rows[i].base) +
                        ", the others:" + others);
        }
    }
}

std::vector<Finding> CheckAllTables() {
    std::vector<Finding> findings;
    for (const BracketTable* table : AllBracketTables()) {
        for (const PayFrequency f : ColumnsOf(*table))
            CheckColumn(*table, f, findings);
        CheckFrequencies(*table, findings);
    }
    return findings;
}

bool Matches(const KnownQuirk& quirk, const Finding& finding) {
    return quirk.table == finding.table && quirk.column == finding.column &&
           (quirk.row == 0 || quirk.row == finding.row) && quirk.check == finding.check;
}

std::string Describe(const Finding& f) {
    return f.table + ", " + f.column + ", row " + std::to_string(f.row) + ": " +
           std::string(CheckName(f.check)) + ": " + f.detail;
}

TEST(TableIntegrity, EveryTableKeepsItsRulesBeyondItsKnownQuirks) {
    const std::vector<Finding> findings = CheckAllTables();
    std::set<std::size_t> quirksSeen;
    for (const Finding& finding : findings) {
        const auto* quirk = std::find_if(std::begin(kKnownQuirks), std::end(kKnownQuirks),
                                         [&](const KnownQuirk& q) { return Matches(q, finding); });
        if (quirk != std::end(kKnownQuirks)) {
            quirksSeen.insert(static_cast<std::size_t>(quirk - std::begin(kKnownQuirks)));
            continue;
        }
        ADD_FAILURE() << Describe(finding);
    }
    for (const LooseTable& loose : kLooseTables)
        EXPECT_TRUE(gLooseNeeded.count(loose.table))
            << "listed as loose but keeps the plain rule: " << loose.table;
    // A quirk that no longer shows was mended or moved: the list must say so.
    for (std::size_t i = 0; i < std::size(kKnownQuirks); ++i)
        EXPECT_TRUE(quirksSeen.count(i))
            << "known quirk not found: " << kKnownQuirks[i].table << ", " << kKnownQuirks[i].column
            << ", row " << kKnownQuirks[i].row << ": " << CheckName(kKnownQuirks[i].check);
}

TEST(TableIntegrity, EveryTableIsLabelledAndReachable) {
    const std::vector<const BracketTable*> tables = AllBracketTables();
    // Federal married and single, and the tables of every state with brackets.
    EXPECT_GE(tables.size(), 60u);
    std::set<std::string_view> labels;
    for (const BracketTable* table : tables) {
        ASSERT_NE(table, nullptr);
        EXPECT_FALSE(table->source.empty());
        EXPECT_TRUE(labels.insert(table->source).second) << "two tables labelled " << table->source;
        for (const PayFrequency f : ColumnsOf(*table))
            EXPECT_FALSE(table->rows[f].empty()) << table->source;
    }
    for (const BracketTable* table : FederalTables())
        EXPECT_TRUE(std::find(tables.begin(), tables.end(), table) != tables.end());
}

// Where printed bounds mix "over" and "at least", the rule of each bound changes no tax (the
// tables are continuous there) but says which row a wage on the bound is in; the data checks
// cannot see a flipped rule, so each printed bound is placed here as printed.
TEST(TableIntegrity, MixedBoundsPlaceAWageOnEachBoundAsPrinted) {
    struct Case {
        TableList (*tables)();
        Currency wage;
        std::size_t row;  // printed row, from 1
    };
    const Case cases[] = {
        {KentuckyTables, 3000_usd, 1},  // over 3000 is row 2
        {KentuckyTables, 3000.0001_usd, 2},
        {KentuckyTables, 4000_usd, 2},       // over 4000 is row 3
        {KentuckyTables, 4999.9999_usd, 3},  // row 3 ends below 5000
        {KentuckyTables, 5000_usd, 4},       // at least 5000 is row 4
        {KentuckyTables, 8000_usd, 4},       // over 8000 is row 5
        {SouthCarolinaTables, 1999.9999_usd, 1},
        {SouthCarolinaTables, 2000_usd, 2},  // at least 2000
        {SouthCarolinaTables, 4000_usd, 2},  // over 4000
        {SouthCarolinaTables, 10000_usd, 5},
        {MississippiTables, 0_usd, 1},
        {MississippiTables, 0.01_usd, 2},   // at least 0.01
        {MississippiTables, 5000_usd, 3},   // at least 5000
        {MississippiTables, 10000_usd, 3},  // over 10000 is row 4
        {MississippiTables, 10000.0001_usd, 4},
    };
    for (const Case& c : cases) {
        const BracketTable& table = *c.tables()[0];
        EXPECT_EQ(TableRowIndex(table, PayFrequency::Weekly, c.wage) + 1, c.row)
            << table.source << " at " << c.wage;
    }
}

// The checks themselves catch what they are for.
TEST(TableIntegrity, ChecksCatchATypoInABaseABoundAndARate) {
    constexpr std::array<BracketRow, 3> good{{
        {0_usd, 0_usd, 0.02},
        {100_usd, 2_usd, 0.03},
        {300_usd, 8_usd, 0.05},
    }};
    const auto findingsOf = [](std::array<BracketRow, 3> rows) {
        const BracketTable table =
            YearlyTable("test table", BoundRule::OverNotOver, std::span<const BracketRow>(rows));
        std::vector<Finding> out;
        CheckColumn(table, PayFrequency::Weekly, out);
        return out;
    };
    EXPECT_TRUE(findingsOf(good).empty());

    auto base = good;
    base[2].base = 8.05_usd;
    ASSERT_EQ(findingsOf(base).size(), 1u);
    EXPECT_EQ(findingsOf(base)[0].check, Check::BaseContinuesRowAbove);
    EXPECT_EQ(findingsOf(base)[0].row, 3u);

    auto bound = good;
    bound[1].lower = 10_usd;
    ASSERT_FALSE(findingsOf(bound).empty());
    EXPECT_EQ(findingsOf(bound)[0].check, Check::BaseContinuesRowAbove);

    auto order = good;
    order[2].lower = 90_usd;
    ASSERT_FALSE(findingsOf(order).empty());
    EXPECT_EQ(findingsOf(order)[0].check, Check::BoundsIncrease);

    auto rate = good;
    rate[2].rate = 0.025;
    rate[2].base = 2_usd + 200_usd * 0.03;
    bool rateFound = false;
    for (const Finding& f : findingsOf(rate))
        rateFound = rateFound || f.check == Check::RateDoesNotFall;
    EXPECT_TRUE(rateFound);
}

}  // namespace
}  // namespace qm
