// Social security capped by the wages paid earlier in the year, the extra federal withholding,
// the year's schedule of checks and the search for the gross pay of a wanted check.
#include "calc/year_of_pay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/one_shot.h"
#include "calc/pipeline.h"
#include "states/state_framework.h"

namespace qm {
namespace {

ParsedRequest YearRequest(Currency income, std::int16_t frequency = kWeekly) {
    ParsedRequest r;
    r.worksheet.income = income;
    r.frequency = frequency;
    r.statusOption = 1;
    r.worksheet.exemptions = 1;
    return r;
}

TEST(SocialSecurityCap, WagesUnderTheBaseTogetherWithTheYearsWagesSoFar) {
    struct Case {
        const char* name;
        Currency before, gross, ssWages, socialSecurity;
    };
    const Case cases[] = {
        {"far under the base", 0_usd, 2000_usd, 2000_usd, 124_usd},
        {"base reached in the check", 67000_usd, 2000_usd, 1400_usd, 86.80_usd},
        {"base reached exactly by the check", 66400_usd, 2000_usd, 2000_usd, 124_usd},
        {"one cent left under the base", 66400.01_usd, 2000_usd, 1999.99_usd, 124_usd},
        {"check ends one cent under the base", 66399.99_usd, 2000_usd, 2000_usd, 124_usd},
        {"one cent of the check under the base", 68399.99_usd, 2000_usd, 0.01_usd, 0_usd},
        {"base reached before the check", 68400_usd, 2000_usd, 0_usd, 0_usd},
        {"far over the base before the check", 90000_usd, 2000_usd, 0_usd, 0_usd},
        {"one large check", 0_usd, 100000_usd, 68400_usd, 4240.80_usd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedRequest r = YearRequest(c.gross);
        r.worksheet.ytdWages = c.before;
        const CalcResult result = CalculateOnce(r);
        EXPECT_EQ(result.failedSteps, 0);
        EXPECT_EQ(result.work.SocialSecurityWages, c.ssWages);
        EXPECT_EQ(result.rec.SocialSecurityTax, c.socialSecurity);
        // Medicare has no base; FICA is then its two parts.
        EXPECT_EQ(result.rec.MedicareTax, RoundToCents(c.gross.times(0.0145)));
        if (c.ssWages != c.gross) {
            EXPECT_EQ(result.rec.FicaTax,
                      RoundToCents(c.ssWages.times(0.062) + c.gross.times(0.0145)));
        }
    }
}

TEST(SocialSecurityCap, PreFicaWagesAreNotCountedAndNegativeFicaStays) {
    ParsedRequest r = YearRequest(2000_usd);
    r.worksheet.preFica = 500_usd;
    r.worksheet.ytdWages = 67000_usd;
    EXPECT_EQ(CalculateOnce(r).work.SocialSecurityWages, 1400_usd);
    r.worksheet.ytdWages = 66000_usd;
    EXPECT_EQ(CalculateOnce(r).work.SocialSecurityWages, 1500_usd);
    // A pre-FICA amount over the gross pay gives negative FICA with or without the cap.
    r.worksheet.preFica = 2100_usd;
    r.worksheet.ytdWages = 70000_usd;
    const CalcResult result = CalculateOnce(r);
    EXPECT_EQ(result.rec.SocialSecurityTax, -6.20_usd);
    EXPECT_EQ(result.rec.FicaTax, -7.65_usd);
}

TEST(SocialSecurityCap, NotGivenLeavesEveryResultAsBefore) {
    // Given as 0 and not given at all agree under the base; over it only the given one caps.
    ParsedRequest alone = YearRequest(100000_usd);
    ParsedRequest zero = alone;
    zero.worksheet.ytdWages = 0_usd;
    EXPECT_EQ(CalculateOnce(alone).rec.SocialSecurityTax, 6200_usd);
    EXPECT_EQ(CalculateOnce(alone).rec.FicaTax, 7650_usd);
    EXPECT_EQ(CalculateOnce(zero).rec.SocialSecurityTax, 4240.80_usd);
    alone.worksheet.income = zero.worksheet.income = 500.07_usd;
    EXPECT_EQ(PrintIt(CalculateOnce(alone).rec), PrintIt(CalculateOnce(zero).rec));
    // FICA keeps its own rounding under the base: 38.26 although its parts make 38.25.
    EXPECT_EQ(CalculateOnce(zero).rec.FicaTax, 38.26_usd);
}

TEST(SocialSecurityCap, MassachusettsReadsTheCappedFica) {
    const int massachusetts = *StateCodeOf("Massachusettes");
    ParsedRequest r = YearRequest(2000_usd);
    r.worksheet.stateCode = massachusetts;
    const CalcResult full = CalculateOnce(r);
    r.worksheet.ytdWages = 70000_usd;
    const CalcResult capped = CalculateOnce(r);
    // No social security left: the state's wages are larger by the whole 124.00 of it.
    EXPECT_EQ(capped.work.StateTaxableWages - full.work.StateTaxableWages, 124_usd);
    EXPECT_GT(capped.rec.StateTax, full.rec.StateTax);
}

TEST(ExtraFederal, AddedLastAndShownOnTheFederalLine) {
    const int arizona = *StateCodeOf("Arizona");
    ParsedRequest r = YearRequest(2000_usd);
    r.worksheet.stateCode = arizona;
    r.statePercent = 10;
    const CalcResult plain = CalculateOnce(r);
    r.worksheet.extraFederal = 25_usd;
    const CalcResult extra = CalculateOnce(r);
    EXPECT_EQ(extra.rec.FederalTax, plain.rec.FederalTax + 25_usd);
    EXPECT_EQ(extra.work.ExtraFederalTax, 25_usd);
    // Arizona's tax is a share of the federal tax of the tables, without the extra.
    EXPECT_EQ(extra.rec.StateTax, plain.rec.StateTax);
    EXPECT_EQ(CheckAmount(extra.rec), CheckAmount(plain.rec) - 25_usd);
    EXPECT_NE(PrintIt(extra.rec).find("Federal Tax: \t$" +
                                      FormatCurrency(extra.rec.FederalTax).substr(1)),
              std::string::npos);
}

TEST(ExtraFederal, NeverMoreThanIsLeftOfTheCheck) {
    struct Case {
        const char* name;
        Currency gross, wanted, taken;
        bool checkZero;
    };
    ParsedRequest r = YearRequest(0_usd);
    const Currency left = CheckAmount(CalculateOnce(YearRequest(100_usd)).rec);
    const Case cases[] = {
        {"all of it fits", 100_usd, 10_usd, 10_usd, false},
        {"exactly what is left", 100_usd, left, left, true},
        {"more than is left", 100_usd, left + 0.01_usd, left, true},
        {"nothing left of the check", 0_usd, 10_usd, 0_usd, true},
        {"rounded to the cent", 100_usd, 10.005_usd, 10.01_usd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.worksheet.income = c.gross;
        r.worksheet.extraFederal = c.wanted;
        const CalcResult result = CalculateOnce(r);
        EXPECT_EQ(result.work.ExtraFederalTax, c.taken);
        EXPECT_GE(CheckAmount(result.rec), 0_usd);
        EXPECT_EQ(CheckAmount(result.rec).isZero(), c.checkZero);
    }
}

TEST(ExtraFederal, LocalTaxLeftInHundredthsOfACentKeepsTheCheckAtZeroOrAbove) {
    ParsedRequest r = YearRequest(100_usd);
    r.localRate = 1.234;
    r.localBase = kLocalBaseGross;
    r.worksheet.extraFederal = 1000_usd;
    const CalcResult result = CalculateOnce(r);
    EXPECT_GE(CheckAmount(result.rec), 0_usd);
    EXPECT_LT(CheckAmount(result.rec), 0.01_usd);
    EXPECT_EQ(result.work.ExtraFederalTax.raw() % 100, 0);  // whole cents
}

TEST(YearOfPay, SocialSecurityStopsInTheCheckThatReachesTheBase) {
    struct Case {
        const char* name;
        std::int16_t frequency;
        Currency gross, before;
        int checks, reachedIn;
        Currency partial;  // the social security of the check that reaches the base
    };
    const Case cases[] = {
        {"weekly, mid-check", kWeekly, 2000_usd, 0_usd, 52, 35, 24.80_usd},
        {"monthly, mid-check", kMonthly, 6000_usd, 0_usd, 12, 12, 148.80_usd},
        {"every two weeks, mid-check", kEveryTwoWeeks, 3000_usd, 0_usd, 26, 23, 148.80_usd},
        {"exactly on a check", kWeekly, 1368_usd, 0_usd, 52, 50, 84.82_usd},
        {"exactly on the last check", kTwiceAMonth, 2850_usd, 0_usd, 24, 24, 176.70_usd},
        {"with wages before the first", kWeekly, 2000_usd, 60000_usd, 52, 5, 24.80_usd},
        {"before the first check", kWeekly, 2000_usd, 68400_usd, 52, kBaseReachedBefore, 0_usd},
        {"never", kWeekly, 1000_usd, 0_usd, 52, kBaseNeverReached, 0_usd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParsedRequest r = YearRequest(c.gross, c.frequency);
        if (!c.before.isZero()) r.worksheet.ytdWages = c.before;
        const auto year = ScheduleYear(r);
        ASSERT_TRUE(year);
        EXPECT_EQ(year->failedSteps, 0);
        ASSERT_EQ(year->checks.size(), static_cast<std::size_t>(c.checks));
        EXPECT_EQ(year->baseReachedIn, c.reachedIn);
        Currency ss, gross;
        for (const YearCheck& check : year->checks) {
            SCOPED_TRACE(check.number);
            ss += check.socialSecurityTax;
            gross += check.grossPay;
            EXPECT_EQ(check.ytdSocialSecurityTax, ss);
            EXPECT_EQ(check.ytdGross, gross);
            const Currency full = RoundToCents(c.gross.times(0.062));
            if (c.reachedIn == kBaseNeverReached || check.number < c.reachedIn) {
                EXPECT_EQ(check.socialSecurityTax, full);
            } else if (check.number == c.reachedIn) {
                EXPECT_EQ(check.socialSecurityTax, c.partial);
            } else {
                EXPECT_EQ(check.socialSecurityTax, 0_usd);
            }
            EXPECT_EQ(check.medicareTax, RoundToCents(c.gross.times(0.0145)));
            EXPECT_EQ(check.checkAmount, check.grossPay - check.totalDeductions);
        }
        EXPECT_EQ(year->total.socialSecurityTax, ss);
        EXPECT_EQ(year->total.grossPay, gross);
    }
}

TEST(YearOfPay, AChecksWagesOneCentUnderTheBase) {
    // 50 checks of 1,367.99 and wages of 0.49 before: the 50th ends the year's wages at
    // 68,399.99, one cent under the base, so the 51st still pays social security on one cent.
    ParsedRequest r = YearRequest(1367.99_usd);
    r.worksheet.ytdWages = 0.49_usd;
    const auto year = ScheduleYear(r);
    ASSERT_TRUE(year);
    EXPECT_EQ(year->checks[49].socialSecurityWages, 1367.99_usd);
    EXPECT_EQ(year->checks[50].socialSecurityWages, 0.01_usd);
    EXPECT_EQ(year->checks[51].socialSecurityWages, 0_usd);
    EXPECT_EQ(year->baseReachedIn, 51);
}

TEST(YearOfPay, TheYearsSocialSecurityIsItsShareOfTheWagesUpToTheBase) {
    // Each check is rounded to the cent on its own: the year may differ from 6.2% of its wages
    // by at most half a cent a check.
    for (const std::int16_t frequency : {kWeekly, kTwiceAMonth, kEveryTwoWeeks, kMonthly}) {
        for (const Currency gross : {0.01_usd, 123.45_usd, 1315.39_usd, 2000_usd, 2631.57_usd,
                                     3333.33_usd, 5700.01_usd, 9999.99_usd}) {
            for (const Currency before : {0_usd, 1000.03_usd, 50000_usd}) {
                ParsedRequest r = YearRequest(gross, frequency);
                r.worksheet.ytdWages = before;
                const auto year = ScheduleYear(r);
                ASSERT_TRUE(year);
                const Currency wages = std::min(before + gross * std::int64_t(year->checks.size()),
                                                kSocialSecurityWageBase) -
                                       std::min(before, kSocialSecurityWageBase);
                const std::int64_t expected = wages.times(0.062).raw();
                const std::int64_t slack = 50 * static_cast<std::int64_t>(year->checks.size());
                SCOPED_TRACE(::testing::Message() << frequency << " " << gross << " " << before);
                EXPECT_LE(std::abs(year->total.socialSecurityTax.raw() - expected), slack);
                EXPECT_EQ(year->total.socialSecurityWages, wages);
            }
        }
    }
}

TEST(YearOfPay, ABonusHasNoYear) {
    EXPECT_FALSE(ScheduleYear(YearRequest(2000_usd, kBonus)));
}

// The check amount of a request at a gross pay, which must calculate.
Currency NetAt(const ParsedRequest& r, Currency gross) {
    const auto net = CheckAmountFor(r, gross);
    EXPECT_TRUE(net) << gross;
    return net.value_or(Currency{});
}

// The search's promise for one wanted amount: the gross reaches it, one cent less does not, and
// no gross a little below reaches it either.
void ExpectGrossFor(const ParsedRequest& r, Currency wanted, int scanned = 100) {
    const auto gross = GrossForCheck(r, wanted);
    ASSERT_TRUE(gross) << wanted;
    EXPECT_EQ(gross->raw() % 100, 0);
    EXPECT_GE(NetAt(r, *gross), wanted);
    if (gross->isZero()) return;
    for (int cents = 1; cents <= scanned && Currency::fromRaw(cents * 100) <= *gross; ++cents)
        ASSERT_LT(NetAt(r, *gross - Currency::fromRaw(cents * 100)), wanted)
            << "wanted " << wanted << ", found " << *gross << ", " << cents << " cents less";
}

TEST(GrossForCheck, WorkedExampleAndTheEnds) {
    ParsedRequest r = YearRequest(0_usd);
    EXPECT_EQ(GrossForCheck(r, 402.19_usd), 500_usd);
    EXPECT_EQ(GrossForCheck(r, 402.20_usd), 500.01_usd);
    EXPECT_EQ(GrossForCheck(r, 0_usd), 0_usd);
    EXPECT_EQ(GrossForCheck(r, -5_usd), 0_usd);
    EXPECT_FALSE(GrossForCheck(r, kMostGrossSearched));
    ExpectGrossFor(r, 402.195_usd);
    ExpectGrossFor(r, 1000_usd);
}

// The search over a worksheet as it stands gives what the search over the same request gives; the
// record it starts from is left as it was, and each gross tried reads the local tax page afresh.
TEST(GrossForCheck, OverTheWorksheetAsItStands) {
    PayRecord rec;
    rec.FilingStatus = 1;  // single
    rec.PayFrequency = kWeekly;
    rec.LocalTaxBase = 5;  // an earlier OK's wage base, which no ticked box keeps
    WorksheetValues boxes;
    boxes.exemptions = 1;
    const LocalTaxEntries noBox{"2", {}};
    const StateConformity conformity;
    EXPECT_EQ(GrossForCheck(rec, boxes, noBox, conformity, 402.19_usd), 500_usd);
    EXPECT_EQ(GrossForCheck(rec, boxes, noBox, conformity, 402.20_usd), 500.01_usd);
    EXPECT_FALSE(GrossForCheck(rec, boxes, noBox, conformity, kMostGrossSearched));
    EXPECT_EQ(rec.LocalTaxBase, 5);
    EXPECT_TRUE(rec.GrossPay.isZero());

    // 2% of the gross as local tax: the same gross as the request with that local tax finds.
    const LocalTaxEntries grossOnly{"2", {true, false, false, false}};
    ParsedRequest r = YearRequest(0_usd);
    r.localRate = 2;
    r.localBase = kLocalBaseGross;
    EXPECT_EQ(GrossForCheck(rec, boxes, grossOnly, conformity, 402.19_usd),
              GrossForCheck(r, 402.19_usd));
}

// The gross pays where a state's check amount bends: a bracket of the state or of the federal
// tables begins near there. Found from the check amount alone, so every state is treated alike
// whatever the form of its tables.
std::vector<Currency> Bends(const ParsedRequest& r, Currency step, int steps) {
    std::vector<Currency> bends;
    Currency previous = NetAt(r, 0_usd);
    std::optional<Currency> previousRise;
    for (int i = 1; i <= steps; ++i) {
        const Currency gross = step * i;
        const Currency net = NetAt(r, gross);
        const Currency rise = net - previous;
        if (previousRise && (rise - *previousRise).raw() > step.raw() / 50) bends.push_back(gross);
        if (previousRise && (*previousRise - rise).raw() > step.raw() / 50)
            bends.push_back(gross - step);
        previousRise = rise;
        previous = net;
    }
    return bends;
}

TEST(GrossForCheck, EveryStateAtItsBracketEdgesAndWithLocalTax) {
    struct Setting {
        const char* name;
        std::int16_t frequency;
        Currency step;
        bool local;
    };
    const Setting settings[] = {
        {"weekly", kWeekly, 25_usd, false},
        {"monthly, 6% 401(k), local tax 1.5% of gross less 401(k)", kMonthly, 100_usd, true},
    };
    for (const Setting& s : settings) {
        for (int state = 0; state < kStateCount; ++state) {
            SCOPED_TRACE(::testing::Message() << s.name << ", state " << state);
            ParsedRequest r = YearRequest(0_usd, s.frequency);
            r.worksheet.stateCode = state;
            r.worksheet.exemptions = 2;
            if (s.local) {
                r.worksheet.rate401k = 6;
                r.localRate = 1.5;
                r.localBase = kLocalBaseGrossLess401k;
            }
            const std::vector<Currency> bends = Bends(r, s.step, 120);
            ASSERT_FALSE(bends.empty());  // the federal brackets bend every state's check
            // A few edges a state, spread over its bends, to keep the run short.
            const std::size_t stride = std::max<std::size_t>(1, bends.size() / 4);
            for (std::size_t i = 0; i < bends.size(); i += stride) {
                const Currency net = NetAt(r, bends[i]);
                for (const Currency wanted : {net, net + 0.01_usd, net - 0.01_usd})
                    ExpectGrossFor(r, wanted, 30);
            }
        }
    }
}

}  // namespace
}  // namespace qm
