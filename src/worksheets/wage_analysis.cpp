/*
 * Turns a pay record into the display texts of the wage analysis and into a breakdown of the gross
 * pay. AnalyseWages works out its ratios in double and hands them to small formatting helpers,
 * which return an empty text for a figure without an answer. Its result is matched to
 * AnalysisCaptions by position alone, so the two orders must change together. WhereThePayGoes
 * stands apart and stays in Currency amounts throughout.
 */
#include "worksheets/wage_analysis.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace qm {

namespace {

constexpr int kYearHours = 2080;

// Money over a divisor, shown in currency form; nothing when the division has no answer.
std::string MoneyFigure(double amount) {
    // AnalyseWages divides by whatever hours it is given, so a 0 that did not go through
    // AnalysisHours arrives here as infinity or NaN and comes out blank.
    if (!std::isfinite(amount)) return {};
    try {
        return FormatCurrency(Currency::fromDouble(amount));
    } catch (const MoneyOverflow&) {
        return {};
    }
}

std::string PercentFigure(Currency part, Currency whole) {
    if (whole.isZero()) return {};
    return FormatPercentPattern(part.toDouble() / whole.toDouble());
}

// The annual figure from an hourly figure as it is shown: to the cent, times 2080.
std::string AnnualFigure(double hourly) {
    if (!std::isfinite(hourly)) return {};
    try {
        // Rounding comes before the multiplication: 1,000 over 30 hours is shown as 33.33, which
        // gives 69,326.40 a year, not the 69,333.33 of the unrounded figure.
        return FormatCurrency(RoundToCents(Currency::fromDouble(hourly)) * kYearHours);
    } catch (const MoneyOverflow&) {
        return {};
    }
}

}  // namespace

const std::array<const char*, kAnalysisFigureCount>& AnalysisCaptions() {
    static const std::array<const char*, kAnalysisFigureCount> kCaptions = {
        "Hourly Wage Before Taxes:",
        "Hourly Wage After Taxes:",
        "Hourly Wage After Taxes and Deductions:",
        "Percentage of gross wages paid in taxes:",
        "Percentage of gross wages that are being withheld:",
        "Federal tax as a percentage after 401(k) and Non-tax:",
        "Federal tax as a percentage of gross wages:",
        "State tax as a percentage of gross wages:",
        "Annual Wage BEFORE Taxes:",
        "Annual Wage AFTER Taxes:",
    };
    return kCaptions;
}

std::optional<double> AnalysisHours(std::string_view hoursText) {
    const auto hours = ParseNumber(hoursText);
    if (!hours || *hours == 0) return std::nullopt;
    return hours;
}

std::string FormatPercentPattern(double fraction) {
    if (!std::isfinite(fraction)) return {};
    // Hundredths of a percent, halves away from zero as the display rounds.
    const double hundredths = std::round(fraction * 10000.0);
    // Within this bound a double still holds whole numbers exactly, and the cast and the negation
    // below cannot overflow.
    if (std::fabs(hundredths) > 9.0e15) return {};
    const auto n = static_cast<std::int64_t>(hundredths);
    const std::int64_t magnitude = n < 0 ? -n : n;
    // The sign comes from the rounded number, so a tiny negative fraction that rounds to 0 shows
    // no minus.
    std::string out = n < 0 ? "-" : "";
    const std::int64_t whole = magnitude / 100;
    const std::int64_t decimals = magnitude % 100;
    if (whole != 0) out += std::to_string(whole);
    out += '.';
    // A leading zero is kept and a trailing one dropped: 1205 ends as "12.05%", 1250 as "12.5%"
    // and 1200 as "12.%".
    if (decimals != 0) {
        out += static_cast<char>('0' + decimals / 10);
        if (decimals % 10 != 0) out += static_cast<char>('0' + decimals % 10);
    }
    out += '%';
    return out;
}

std::array<PayShare, kPayShareCount> WhereThePayGoes(const PayRecord& rec) {
    std::array<PayShare, kPayShareCount> shares = {{
        {"Federal tax", rec.FederalTax},
        {"State tax", rec.StateTax},
        {"Local tax", rec.LocalTax},
        {"Social security", rec.SocialSecurityTax},
        {"Medicare", rec.MedicareTax},
        {"401(k)", rec.Deduction401k},
        {"Pre-tax amounts", rec.NonTaxableAmount + rec.PreFicaAmount},
        {"Net check after pre-tax amounts", Currency{}},
    }};
    Currency rest = rec.GrossPay;
    // Stops short of the last share, which is the remainder and goes negative when the other
    // shares exceed the gross pay.
    for (std::size_t i = 0; i + 1 < shares.size(); ++i)
        rest -= shares[i].amount;
    shares.back().amount = rest;
    return shares;
}

AnalysisFigures AnalyseWages(const PayRecord& rec, std::optional<double> hours) {
    AnalysisFigures figures;
    try {
        const Currency gross = rec.GrossPay;
        const Currency taxes = rec.FederalTax + rec.StateTax + rec.LocalTax;
        // Both sums are made before the first figure is stored, so an overflow in either leaves
        // all ten blank.
        const Currency deductions =
            rec.Deduction401k + rec.FicaTax + rec.FederalTax + rec.StateTax + rec.LocalTax;
        if (hours) {
            const double hourlyBefore = gross.toDouble() / *hours;
            const double hourlyAfter = (gross - taxes).toDouble() / *hours;
            figures[0] = MoneyFigure(hourlyBefore);
            figures[1] = MoneyFigure(hourlyAfter);
            figures[2] = MoneyFigure((gross - deductions).toDouble() / *hours);
            figures[8] = AnnualFigure(hourlyBefore);
            figures[9] = AnnualFigure(hourlyAfter);
        }
        figures[3] = PercentFigure(taxes, gross);
        figures[4] = PercentFigure(deductions, gross);
        // The base is the pay left after the 401(k) and non-taxable amounts: 90 of federal tax on
        // 1,000 gross less 60 and 40 is 90 / 900, shown as "10.%". The pre-FICA amount is not
        // taken off.
        figures[5] =
            PercentFigure(rec.FederalTax, gross - rec.Deduction401k - rec.NonTaxableAmount);
        figures[6] = PercentFigure(rec.FederalTax, gross);
        figures[7] = PercentFigure(rec.StateTax, gross);
    } catch (const MoneyOverflow&) {
        // Sums beyond the money range: the figures worked out so far stand, the rest stay blank.
    }
    return figures;
}

}  // namespace qm
