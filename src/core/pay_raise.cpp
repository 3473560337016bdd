/*
 * Works out a raise from typed texts. ApplyRaise goes in a fixed order: it settles the percent,
 * derives a blank new wage from it and the old wage, and last picks the raised amount, so each
 * stage sees the text the one before it may have filled in.
 */
#include "core/pay_raise.h"

#include "core/text.h"

namespace qm {

namespace {

// A number box as the raise page reads it: blank is 0, unreadable is nothing.
std::optional<double> NumberOrZero(std::string_view text) {
    if (IsBlank(text)) return 0.0;
    return ParseNumber(text);
}

}  // namespace

std::optional<Currency> HourlyWage(std::string_view incomeText, std::string_view hoursText) {
    const auto income = ParseMoney(incomeText);
    const auto hours = NumberOrZero(hoursText);
    if (!income || income->isZero() || !hours || *hours == 0) return std::nullopt;
    try {
        // Income 800 over 40 hours gives 20; the zero test above keeps the divisor from being 0.
        return Currency::fromDouble(income->toDouble() / *hours);
    } catch (const MoneyOverflow&) {
        return std::nullopt;
    }
}

RaiseResult ApplyRaise(const RaiseEntries& in) {
    RaiseResult out{IsBlank(in.percent) ? std::string("0") : in.percent, in.newWage, std::nullopt};

    std::optional<double> fraction = ParseNumber(out.percent);
    if (fraction && *fraction >= 1) {
        fraction = PercentEntry(*fraction);
        out.percent = FormatNumber(*fraction);
    }
    // With an old wage of 20 and a fraction of 0.03 the New box becomes 20.6.
    if (IsBlank(out.newWage) && fraction && in.oldWage) {
        const double oldWage = in.oldWage->toDouble();
        out.newWage = FormatNumber(oldWage + *fraction * oldWage);
    }
    if (fraction) {
        try {
            out.adjustedWages = in.grossPay + in.grossPay.times(*fraction);
        } catch (const MoneyOverflow&) {
        }
    }
    // A wage filled in above counts here too and replaces the percentage result: 20.6 times 40
    // hours gives 824.
    if (!IsBlank(out.newWage)) {
        const auto hours = NumberOrZero(in.hours);
        const auto wage = ParseNumber(out.newWage);
        if (wage && hours) {
            try {
                out.adjustedWages = Currency::fromDouble(*wage * *hours);
            } catch (const MoneyOverflow&) {
            }
        }
    }
    return out;
}

}  // namespace qm
