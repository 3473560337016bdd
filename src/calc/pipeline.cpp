#include "calc/pipeline.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/federal.h"
#include "core/number_text.h"
#include "core/text.h"
#include "states/state_framework.h"

namespace qm {

namespace {

constexpr double kFicaRate = 0.0765;
constexpr double kSocialSecurityRate = 0.062;
constexpr double kMedicareRate = 0.0145;

// Federal allowance per exemption for frequency codes 0-2; monthly is whole dollars.
constexpr double kAllowancePerExemption[3] = {51.92, 112.50, 103.85};
constexpr std::int64_t kMonthlyAllowance = 225;

// A money box: blank is 0, unreadable is nothing.
std::optional<Currency> ReadMoneyBox(const std::string& text) {
    if (IsBlank(text)) return Currency{};
    return ParseMoney(text);
}

// The worksheet's boxes into the record: exemptions and allowance, the income (typed, or the
// raise's adjusted wages), the 401(k) rate and the pre-tax and pre-FICA amounts. A box that could
// not be read leaves its field as it was.
void ReadWorksheet(PayRecord& rec, const WorksheetValues& in, const CalcEnv& env) {
    env.work.ExemptionCount = in.exemptions;
    Step(env.log, [&] { SetAllowanceAmount(rec, env.work.ExemptionCount); });

    if (rec.IncomeSource == 0) {
        if (in.income) rec.AdjustedWages = *in.income;
        rec.GrossPay = rec.AdjustedWages;
    } else if (rec.IncomeSource == 1) {
        rec.GrossPay = rec.AdjustedWages;
    }

    if (in.rate401k) rec.Rate401k = PercentEntry(*in.rate401k);
    if (in.preFica) rec.PreFicaAmount = *in.preFica;
    if (in.preTax) rec.NonTaxableAmount = *in.preTax;
}

// The 401(k) deduction, a share of the gross income still in AdjustedWages; then the adjusted
// wages (never below 0) and the federal taxable wages.
void TaxableWages(PayRecord& rec, StepLog& log) {
    Step(log, [&] { rec.Deduction401k = rec.AdjustedWages.times(rec.Rate401k); });
    Step(log, [&] {
        const Currency adjusted =
            rec.AdjustedWages - (rec.Deduction401k + rec.PreFicaAmount + rec.NonTaxableAmount);
        rec.AdjustedWages = adjusted < Currency{} ? Currency{} : adjusted;
    });
    Step(log, [&] { rec.FederalTaxableWages = rec.AdjustedWages - rec.AllowanceAmount; });
}

// FICA and its two parts, on the gross pay less the pre-FICA amount. Given the wages paid earlier
// in the year, social security is taken only from what stays under the wage base; FICA is then
// its two parts together, since no single rate applies to the whole base any more.
void FicaTaxes(PayRecord& rec, const WorksheetValues& in, WorksheetWork& work, StepLog& log) {
    Step(log, [&] {
        const Currency base = rec.GrossPay - rec.PreFicaAmount;
        const Currency ssWages = in.ytdWages ? SocialSecurityWagesOf(base, *in.ytdWages) : base;
        work.SocialSecurityWages = ssWages;
        if (ssWages == base) {
            Step(log, [&] { rec.FicaTax = base.times(kFicaRate); });
            Step(log, [&] { rec.SocialSecurityTax = base.times(kSocialSecurityRate); });
            Step(log, [&] { rec.MedicareTax = base.times(kMedicareRate); });
            return;
        }
        Step(log, [&] { rec.SocialSecurityTax = ssWages.times(kSocialSecurityRate); });
        Step(log, [&] { rec.MedicareTax = base.times(kMedicareRate); });
        Step(log, [&] { rec.FicaTax = rec.SocialSecurityTax + rec.MedicareTax; });
    });
}

// The extra federal withholding, last of all so that the states worked from the federal tax and
// the local tax see the tax of the tables alone. It takes at most the whole cents left of the
// check, so the check never goes below zero because of it.
void ExtraFederal(PayRecord& rec, Currency wanted, WorksheetWork& work, StepLog& log) {
    work.ExtraFederalTax = Currency{};
    if (wanted <= Currency{}) return;
    Step(log, [&] {
        const Currency left = CheckAmount(rec);
        const Currency cents = Currency::fromRaw(left.raw() - left.raw() % 100);
        const Currency extra = std::min(RoundToCents(wanted), std::max(cents, Currency{}));
        rec.FederalTax += extra;
        work.ExtraFederalTax = extra;
    });
}

// The taxes and deductions so far, to cents; the local tax is worked out after this.
void RoundToCentsSoFar(PayRecord& rec) {
    for (Currency* amount :
         {&rec.FederalTax, &rec.StateTax, &rec.Deduction401k, &rec.FicaTax, &rec.PreFicaAmount,
          &rec.SocialSecurityTax, &rec.MedicareTax, &rec.LocalTax})
        *amount = RoundToCents(*amount);
}

}  // namespace

std::int16_t ExemptionCountOf(const std::string& text) {
    return ParseCount(text).value_or(0);
}

WorksheetValues ReadBoxes(const WorksheetInputs& in) {
    WorksheetValues values;
    values.income = ReadMoneyBox(in.income);
    values.rate401k = IsBlank(in.rate401k) ? std::optional<double>(0.0) : ParseNumber(in.rate401k);
    values.preTax = ReadMoneyBox(in.preTax);
    values.preFica = ReadMoneyBox(in.preFica);
    values.exemptions = ExemptionCountOf(in.exemptions);
    values.stateCode = in.stateCode;
    return values;
}

Currency SocialSecurityWagesOf(Currency ficaWages, Currency wagesBefore) {
    const Currency room = std::max(kSocialSecurityWageBase - wagesBefore, Currency{});
    return std::min(ficaWages, room);
}

void SetAllowanceAmount(PayRecord& rec, std::int16_t exemptions) {
    if (rec.PayFrequency >= kWeekly && rec.PayFrequency <= kEveryTwoWeeks) {
        rec.AllowanceAmount =
            Currency::fromDouble(exemptions * kAllowancePerExemption[rec.PayFrequency]);
    } else if (rec.PayFrequency == kMonthly) {
        rec.AllowanceAmount = Currency::dollars(kMonthlyAllowance * exemptions);
    }
}

void Calculate(PayRecord& rec, const WorksheetInputs& in, const CalcEnv& env) {
    Calculate(rec, ReadBoxes(in), env);
}

void Calculate(PayRecord& rec, const WorksheetValues& in, const CalcEnv& env) {
    StepLog& log = env.log;
    ReadWorksheet(rec, in, env);
    TaxableWages(rec, log);
    Step(log, [&] { FederalWithholding(rec); });
    FicaTaxes(rec, in, env.work, log);
    env.work.StateTaxableWages =
        RunStateStep(rec, in.stateCode, env.work.ExemptionCount, env.conformity, log);
    RoundToCentsSoFar(rec);
    LocalTaxCalc(rec, log);
    ExtraFederal(rec, in.extraFederal, env.work, log);
}

void PressCalculate(PayRecord& rec, const WorksheetInputs& in, const LocalTaxEntries* entries,
                    const CalcEnv& env) {
    PressCalculate(rec, ReadBoxes(in), entries, env);
}

void PressCalculate(PayRecord& rec, const WorksheetValues& in, const LocalTaxEntries* entries,
                    const CalcEnv& env) {
    rec.IncomeSource = 0;
    if (const std::int16_t periods = PeriodsFor(rec.PayFrequency); periods != 0)
        rec.PeriodsPerYear = periods;
    if (entries != nullptr) ReadLocalTaxEntries(rec, *entries);
    Calculate(rec, in, env);
}

Currency TotalDeductions(const PayRecord& rec) {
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
        p = WriteCurrencyForward(p, amount);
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
        // Both worked out before either is written, so that a check amount out of range does
        // not leave the total's line behind.
        const Currency total = TotalDeductions(rec);
        const Currency check = rec.GrossPay - total;
        line(" Total Ded: \t", total);
        line(" Check Amt: \t", check);
    } catch (const MoneyOverflow&) {
        // Totals beyond the money range cannot be shown as an amount; say so rather than guess.
        constexpr std::string_view kOverflow = " Total Ded: \tOverflow\n Check Amt: \tOverflow\n";
        std::memcpy(p, kOverflow.data(), kOverflow.size());
        p += kOverflow.size();
    }
    out.append(buf, p);
}

std::string PrintIt(const PayRecord& rec) {
    std::string out;
    out.reserve(256);
    AppendStub(out, rec);
    return out;
}

}  // namespace qm
