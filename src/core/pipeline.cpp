/*
 * Runs one pay calculation on a shared PayRecord and renders it as a text stub. PressCalculate
 * prepares the record, Calculate goes from gross pay to federal taxable wages, FedTax adds FICA
 * and state tax, and LocalTaxCalc comes last. The order matters because AdjustedWages first holds
 * the gross income and later the reduced wages, and later stages read what earlier ones stored. A
 * step that overflows is counted in the StepLog, and the following steps then work with its
 * target's former value.
 */
#include "core/pipeline.h"

#include <cstring>
#include <string_view>

#include "core/federal.h"
#include "states/state_framework.h"

namespace qm {

namespace {

// The sum of the two rates below: 0.062 + 0.0145 = 0.0765. A change to either part has to be made
// here as well.
constexpr double kFicaRate = 0.0765;
constexpr double kSocialSecurityRate = 0.062;
constexpr double kMedicareRate = 0.0145;

// Federal allowance per exemption for frequency codes 0-2; monthly is whole dollars.
constexpr double kAllowancePerExemption[3] = {51.92, 112.50, 103.85};
constexpr std::int64_t kMonthlyAllowance = 225;

bool IsBlank(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

// A money box: blank is 0, unreadable leaves the target as it was.
void ReadMoneyBox(const std::string& text, Currency& target) {
    if (IsBlank(text)) {
        target = Currency{};
    } else if (const auto value = ParseMoney(text)) {
        target = *value;
    }
}

}  // namespace

std::int16_t ExemptionCountOf(const std::string& text) {
    return ParseCount(text).value_or(0);
}

void SetAllowanceAmount(PayRecord& rec, std::int16_t exemptions) {
    // The frequency code indexes the table, which ends at code 2, so monthly needs its own branch.
    // Two exemptions give 103.84 weekly and 450 monthly.
    if (rec.PayFrequency >= kWeekly && rec.PayFrequency <= kEveryTwoWeeks) {
        rec.AllowanceAmount =
            Currency::fromDouble(exemptions * kAllowancePerExemption[rec.PayFrequency]);
    } else if (rec.PayFrequency == kMonthly) {
        rec.AllowanceAmount = Currency::dollars(kMonthlyAllowance * exemptions);
    }
}

void ReadLocalTaxEntries(PayRecord& rec, const LocalTaxEntries& entries) {
    if (IsBlank(entries.percent)) {
        rec.LocalTaxRate = 0;
    } else if (const auto rate = ParseNumber(entries.percent)) {
        rec.LocalTaxRate = *rate;
    }
    // Also applies to a rate kept from before because the text was unreadable.
    rec.LocalTaxRate = PercentEntry(rec.LocalTaxRate);
    // Each ticked box overrides the one before; box 3 is only read by the dialog's OK.
    if (entries.boxes[0]) rec.LocalTaxBase = 1;
    if (entries.boxes[1]) rec.LocalTaxBase = 2;
    if (entries.boxes[2]) rec.LocalTaxBase = 3;
    // Must come last, since it replaces the 2 or 3 just set when both deductions are ticked. With
    // none of the first three boxes ticked, LocalTaxBase keeps its value.
    if (entries.boxes[1] && entries.boxes[2]) rec.LocalTaxBase = 4;
}

void Calculate(PayRecord& rec, const WorksheetInputs& in, const CalcEnv& env) {
    StepLog& log = env.log;
    // Kept in the work values because FedTax hands the same count to the state step.
    env.work.ExemptionCount = ExemptionCountOf(in.exemptions);
    Step(log, [&] { SetAllowanceAmount(rec, env.work.ExemptionCount); });

    if (rec.IncomeSource == 0) {
        if (IsBlank(in.income)) {
            rec.AdjustedWages = Currency{};
        } else if (const auto income = ParseMoney(in.income)) {
            rec.AdjustedWages = *income;
        }
        rec.GrossPay = rec.AdjustedWages;
    } else if (rec.IncomeSource == 1) {
        // Source 1 takes the gross from AdjustedWages, so the caller must set that field before
        // each call: the steps below reduce it. For other sources GrossPay stays as it is.
        rec.GrossPay = rec.AdjustedWages;
    }

    if (IsBlank(in.rate401k)) {
        rec.Rate401k = 0;
    } else if (const auto rate = ParseNumber(in.rate401k)) {
        rec.Rate401k = PercentEntry(*rate);
    }

    // GetPreTax: the 401(k) deduction is a share of the gross income, still in AdjustedWages.
    ReadMoneyBox(in.preFica, rec.PreFicaAmount);
    ReadMoneyBox(in.preTax, rec.NonTaxableAmount);
    Step(log, [&] { rec.Deduction401k = rec.AdjustedWages.times(rec.Rate401k); });

    // Wages of 1000 less 50 for 401(k), 20 pre-FICA and 30 non-taxable leave 900. Deductions above
    // the wages leave zero, not a negative wage.
    Step(log, [&] {
        const Currency adjusted =
            rec.AdjustedWages - (rec.Deduction401k + rec.PreFicaAmount + rec.NonTaxableAmount);
        rec.AdjustedWages = adjusted < Currency{} ? Currency{} : adjusted;
    });
    // There is no floor here: wages of 50 with an allowance of 51.92 give -1.92, and
    // FederalWithholding runs on the record in that state.
    Step(log, [&] { rec.FederalTaxableWages = rec.AdjustedWages - rec.AllowanceAmount; });

    Step(log, [&] { FederalWithholding(rec); });
    FedTax(rec, in.stateCode, env);
    LocalTaxCalc(rec, log);
}

void FedTax(PayRecord& rec, int stateCode, const CalcEnv& env) {
    StepLog& log = env.log;
    // The outer step guards the subtraction; if that overflows, all three taxes keep their values
    // and one failure is counted. The inner steps let one tax fail without stopping the others.
    Step(log, [&] {
        const Currency base = rec.GrossPay - rec.PreFicaAmount;
        Step(log, [&] { rec.FicaTax = base.times(kFicaRate); });
        Step(log, [&] { rec.SocialSecurityTax = base.times(kSocialSecurityRate); });
        Step(log, [&] { rec.MedicareTax = base.times(kMedicareRate); });
    });
    env.work.StateTaxableWages =
        RunStateStep(rec, stateCode, env.work.ExemptionCount, env.settings, log);
    // Rounding waits until the state step has run, so that step works with unrounded federal and
    // FICA amounts. FicaTax and its two parts are rounded separately and can differ by a cent.
    for (Currency* amount :
         {&rec.FederalTax, &rec.StateTax, &rec.Deduction401k, &rec.FicaTax, &rec.PreFicaAmount,
          &rec.SocialSecurityTax, &rec.MedicareTax, &rec.LocalTax})
        *amount = RoundToCents(*amount);
}

void LocalTaxCalc(PayRecord& rec, StepLog& log) {
    // LocalTaxRate and LocalTaxBase must be set by now, and LocalTax must be zero for a new amount
    // to be worked out.
    if (rec.LocalTaxBase < 1 || rec.LocalTaxBase > 5) return;
    if (!rec.LocalTax.isZero()) return;  // a county tax from the state step stands
    Step(log, [&] {
        Currency taxed;
        switch (rec.LocalTaxBase) {
            case 1:
                taxed = rec.GrossPay;
                break;
            case 2:
                taxed = rec.GrossPay - rec.Deduction401k;
                break;
            case 3:
                taxed = rec.GrossPay - rec.NonTaxableAmount;
                break;
            case 4:
                taxed = rec.GrossPay - (rec.Deduction401k + rec.NonTaxableAmount);
                break;
            // This is base 5, as the guard above lets nothing else through; ReadLocalTaxEntries
            // itself sets only 1 to 4.
            default:
                taxed = rec.GrossPay - rec.StateExemptionAmount;
                break;
        }
        // With base 2, gross pay of 1000, a 401(k) deduction of 50 and a rate of 0.01, the tax is
        // 9.50.
        rec.LocalTax = taxed.times(rec.LocalTaxRate);
    });
}

void PressCalculate(PayRecord& rec, const WorksheetInputs& in, const LocalTaxEntries* entries,
                    const CalcEnv& env) {
    // Makes Calculate take the gross from the income box. A frequency without a period count
    // leaves PeriodsPerYear alone.
    rec.IncomeSource = 0;
    if (const std::int16_t periods = PeriodsFor(rec.PayFrequency); periods != 0)
        rec.PeriodsPerYear = periods;
    if (entries != nullptr) ReadLocalTaxEntries(rec, *entries);
    Calculate(rec, in, env);
}

Currency TotalDeductions(const PayRecord& rec) {
    // FicaTax already covers Social Security and Medicare, so adding those would count them twice.
    // The sum can throw MoneyOverflow, which callers have to handle as AppendStub does.
    return rec.Deduction401k + rec.FicaTax + rec.FederalTax + rec.StateTax + rec.LocalTax;
}

Currency CheckAmount(const PayRecord& rec) {
    return rec.GrossPay - TotalDeductions(rec);
}

void AppendStub(std::string& out, const PayRecord& rec) {
    // Built in one stack buffer and appended once: the stub is made on every calculation.
    char buf[640];
    char* p = buf;
    const auto line = [&p](std::string_view label, Currency amount) {
        std::memcpy(p, label.data(), label.size());
        p += label.size();
        char digits[kCurrencyTextMax];
        char* const end = digits + sizeof digits;
        // WriteCurrency is given the end of the buffer and returns where the text starts, so the
        // amount lies between start and end.
        const char* start = WriteCurrency(end, amount);
        std::memcpy(p, start, static_cast<std::size_t>(end - start));
        p += end - start;
        *p++ = '\n';
    };
    line("Gross Pay: \t", rec.GrossPay);
    line("401(k) Ded: \t", rec.Deduction401k);
    line("Non-Taxable: \t", rec.NonTaxableAmount);
    line("Pre-FICA Amt: \t", rec.PreFicaAmount);
    line("Federal Tax: \t", rec.FederalTax);
    line("State Tax: \t", rec.StateTax);
    line("Local Tax: \t", rec.LocalTax);
    line("FICA: \t\t", rec.FicaTax);
    line("  Social Security: \t", rec.SocialSecurityTax);
    line("  Medicare: \t", rec.MedicareTax);
    *p++ = '\n';
    try {
        const Currency total = TotalDeductions(rec);
        line(" Total Ded: \t", total);
        line(" Check Amt: \t", rec.GrossPay - total);
    } catch (const MoneyOverflow&) {
        // Totals beyond the money range cannot be shown as an amount; say so rather than guess.
        constexpr std::string_view kOverflow = " Total Ded: \tOverflow\n Check Amt: \tOverflow\n";
        std::memcpy(p, kOverflow.data(), kOverflow.size());
        p += kOverflow.size();
    }
    // Adds to what out already holds; a caller reusing the string must empty it first.
    out.append(buf, p);
}

std::string PrintIt(const PayRecord& rec) {
    std::string out;
    out.reserve(256);
    AppendStub(out, rec);
    return out;
}

}  // namespace qm
