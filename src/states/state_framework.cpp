#include "states/state_framework.h"

namespace qm {

void StateBase(StateContext& ctx) {
    PayRecord& r = ctx.rec;
    r.StateDeduction401k = Currency{};
    r.StateDeductionPreTax = Currency{};
    if (ctx.conformity.deduct401k) r.StateDeduction401k = r.Deduction401k;
    if (ctx.conformity.deductPreTax) r.StateDeductionPreTax = r.NonTaxableAmount;
}

Currency StateGross(const StateContext& ctx) {
    return ctx.rec.GrossPay - ctx.rec.StateDeduction401k - ctx.rec.StateDeductionPreTax;
}

void CommonEnd(StateContext& ctx, Currency computedTax) {
    Step(ctx.log, [&] {
        const Currency tax = computedTax + ctx.rec.StateAdditional;
        ctx.rec.StateTax = tax < Currency{} ? Currency{} : tax;
    });
}

Currency RunStateStep(PayRecord& rec, int stateCode, std::int16_t exemptionCount,
                      const StateConformity& conformity, StepLog& log) {
    // Every calculation gets the state and local tax of its own inputs: nothing carries over
    // from the one before, and a county tax the state step writes is this calculation's.
    rec.LocalTax = Currency{};
    rec.StateTax = Currency{};
    rec.StateExemptionAmount = Currency{};
    if (stateCode < 0 || stateCode >= kStateCount) return Currency{};
    const StateProcedure procedure = StateList()[static_cast<std::size_t>(stateCode)].procedure;
    if (procedure == nullptr) return Currency{};

    StateContext ctx(rec, conformity, log);
    ctx.exemptionCount = exemptionCount;
    if (rec.PayFrequency >= kWeekly && rec.PayFrequency <= kMonthly) {
        ctx.frequency = static_cast<PayFrequency>(rec.PayFrequency);
        ctx.periodsPerYear =
            rec.PeriodsPerYear > 0 ? rec.PeriodsPerYear : PeriodsFor(rec.PayFrequency);
    } else {
        // A bonus: the regular frequency of the last calculation, weekly when there was none.
        switch (rec.PeriodsPerYear) {
            case 24:
                ctx.frequency = PayFrequency::TwiceAMonth;
                break;
            case 26:
                ctx.frequency = PayFrequency::EveryTwoWeeks;
                break;
            case 12:
                ctx.frequency = PayFrequency::Monthly;
                break;
            default:
                ctx.frequency = PayFrequency::Weekly;
                break;
        }
        ctx.periodsPerYear = PeriodsPerYear(ctx.frequency);
    }
    ctx.filingStatus = rec.FilingStatus == 1 ? 1 : 0;
    Step(log, [&] { procedure(ctx); });
    return ctx.stateTaxableWages;
}

}  // namespace qm
