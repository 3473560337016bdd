#pragma once

#include <cstdint>
#include <optional>

#include "core/currency.h"
#include "worksheets/w4_tables.h"

// The arithmetic of the three Form W-4 allowance worksheets, as functions of the entries the user
// made. The screens read their boxes, call these and show what comes back; the chain between the
// worksheets runs through the pay record's W4Allowances, TwoJobLine3 and W4AdditionalAmount.
namespace qm::w4 {

// ----- Personal Allowances Worksheet, lines A to H

struct PersonalAllowancesEntries {
    bool lineA = false;  // yourself
    bool lineB = false;  // single with one job, or the like
    bool lineC = false;  // spouse
    double lineD = 0;    // dependents, as typed; blank is 0
    bool lineE = false;  // head of household
    bool lineF = false;  // child or dependent care expenses
    double lineG = 0;    // child tax credit, as typed; blank is 0
};

// Line H: the sum, rounded to a whole number with halves to even (2.5 gives 2, 3.5 gives 4).
// Nothing when the sum does not fit a 16-bit count.
std::optional<std::int16_t> PersonalAllowancesLineH(const PersonalAllowancesEntries& entries);

// ----- Deductions and Adjustments Worksheet, lines 1 to 10

// Line 3: line 1 less line 2, or 0 when line 2 is greater.
Currency DeductionsLine3(Currency line1, Currency line2);

struct DeductionsEntries {
    Currency line3;          // as worked out from lines 1 and 2
    Currency line4;          // adjustments to income
    Currency line6;          // nonwage income
    std::int16_t line9 = 0;  // allowances from the Personal Allowances Worksheet
};

struct DeductionsResult {
    Currency line5;
    Currency line7;       // may be negative; only the shown line 7 is floored
    Currency line7Shown;  // line 7 in whole cents, never below 0
    std::int16_t line8 = 0;
    std::int16_t line10 = 0;
};

// Lines 5 to 10. Each line works from the line before as it is shown, in whole cents, so the
// figures on the screen add up. Nothing when an amount or count leaves its range.
std::optional<DeductionsResult> DeductionsAndAdjustments(const DeductionsEntries& entries);

// One extra allowance per full $2,500 of line 7.
inline constexpr Currency kDeductionsPerAllowance = 2500_usd;

// ----- Two-Earner/Two-Job Worksheet, lines 1 to 9

// What a pick of Table 1 row `number` writes into page 1.
struct TableOnePick {
    std::int16_t line2 = 0;
    std::int16_t line3 = 0;  // also TwoJobLine3 and W4Allowances
    std::int16_t line4 = 0;
    // Lines 4 to 9 apply only when line 1 is less than line 2.
    bool nextPageEnabled = true;
};
TableOnePick PickTableOne(std::int16_t line1, std::int16_t number);

// Line 6: line 4 less line 5, never below 0 (page 2 can be reached before any Table 1 pick, and a
// negative line 6 would ask for a negative additional amount).
std::int16_t TwoJobLine6(std::int16_t line4, std::int16_t line5);

// Line 8: line 7 times line 6, exact.
Currency TwoJobLine8(std::int16_t line6, Currency line7);

// Paydays the line 9 division accepts: a count of paydays left in one year.
inline constexpr int kMinPaydays = 1;
inline constexpr int kMaxPaydays = 366;

// Line 9, the additional amount per payday: line 8 divided by the paydays, held to four
// decimals. Nothing when the paydays are outside 1 to 366.
std::optional<Currency> TwoJobLine9(Currency line8, int paydays);

// The allowances after a Table 2 pick: line 3 of this worksheet when a Table 1 pick made it in
// this visit; otherwise the allowances stand, so a line 3 left from an earlier visit never
// replaces what the other worksheets worked out.
std::int16_t AllowancesAfterTableTwoPick(std::int16_t allowances, std::int16_t twoJobLine3,
                                         bool tableOnePickedThisVisit);

}  // namespace qm::w4
