#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/one_shot.h"
#include "core/currency.h"

namespace qm {

// One check of the year's schedule, and the year-to-date figures after it.
struct YearCheck {
    int number = 0;  // 1 for the first check of the year; 0 for the year's total
    Currency grossPay;
    Currency federalTax;
    Currency socialSecurityTax;
    Currency medicareTax;
    Currency stateTax;
    Currency localTax;
    Currency totalDeductions;
    Currency checkAmount;
    Currency ytdGross;              // gross pay of this check and the ones before it
    Currency ytdSocialSecurityTax;  // social security of this check and the ones before it
    Currency socialSecurityWages;   // the part of the FICA wages social security was taken from
};

// Where in the year the social security wages reach the wage base.
inline constexpr int kBaseNeverReached = -1;
inline constexpr int kBaseReachedBefore = 0;  // by the wages paid before the first check

struct YearOfPay {
    std::vector<YearCheck> checks;
    YearCheck total;
    // The check whose wages bring the year's social security wages to the base (its social
    // security is the last, usually partial); kBaseReachedBefore or kBaseNeverReached.
    int baseReachedIn = kBaseNeverReached;
    // Calculation steps that could not be carried out, over all the checks; the year cannot be
    // shown honestly when this is not 0.
    int failedSteps = 0;
};

// The year's checks at the request's frequency (52, 26, 24 or 12), each calculated as one press
// of Calculate with the same inputs, its social security capped by the FICA wages of the checks
// before it plus the request's ytdWages (wages before the first). Nothing for a frequency without
// a number of checks a year (a bonus).
std::optional<YearOfPay> ScheduleYear(const ParsedRequest& request);

// The schedule's columns after "Check", in their order: the name and the amount of a check.
struct YearColumn {
    const char* name;
    Currency YearCheck::*amount;
};
const std::vector<YearColumn>& YearColumns();

// The year's schedule as CSV: a header, one line per check and a last "Total" line with the
// year's sums; amounts with four decimals as the batch writes them.
void AppendYearCsv(std::string& out, const YearOfPay& year);

// The most gross pay of one check the search for a check amount looks at.
inline constexpr Currency kMostGrossSearched = 1'000'000'000_usd;

// The smallest gross pay to the cent, from 0 to kMostGrossSearched, whose check amount is at
// least wanted for the request's other inputs; nothing when none is. The income of the request
// is not read. The check amount need not grow with the gross pay (taxes rounded to the cent or
// dollar, state tables in steps): the gross found always has a check amount of at least wanted
// and, one cent less, one below it; no smaller gross within kNetScanCents below it reaches wanted.
inline constexpr int kNetScanCents = 1000;
std::optional<Currency> GrossForCheck(const ParsedRequest& request, Currency wanted);

// The same search over any calculation: checkAmountAt gives the check amount at a gross pay, or
// nothing when the amounts leave the money range.
using CheckAmountAt = std::function<std::optional<Currency>(Currency gross)>;
std::optional<Currency> GrossForCheck(const CheckAmountAt& checkAmountAt, Currency wanted);

// The same search over one worksheet as it stands: each gross tried is a press of Calculate on a
// copy of rec, with the other boxes' values and the local tax page as they are.
std::optional<Currency> GrossForCheck(const PayRecord& rec, const WorksheetValues& boxes,
                                      const LocalTaxEntries& localTax,
                                      const StateConformity& conformity, Currency wanted);

// The check amount of the request with the gross pay given; nothing when the amounts leave the
// money range.
std::optional<Currency> CheckAmountFor(ParsedRequest request, Currency gross);

}  // namespace qm
