#include "calc/local_tax.h"

#include "core/currency.h"
#include "core/text.h"

namespace qm {

double LocalTaxRateOf(std::string_view percentText, double previousRate) {
    double rate = previousRate;
    if (IsBlank(percentText)) {
        rate = 0;
    } else if (const auto typed = ParseNumber(percentText)) {
        rate = *typed;
    }
    return PercentEntry(rate);
}

std::int16_t LocalTaxBaseOnCalculate(const LocalTaxBoxes& boxes, std::int16_t current) {
    std::int16_t base = current;
    if (boxes[0]) base = kLocalBaseGross;
    if (boxes[1]) base = kLocalBaseGrossLess401k;
    if (boxes[2]) base = kLocalBaseGrossLessPreTax;
    if (boxes[1] && boxes[2]) base = kLocalBaseGrossLess401kPreTax;
    return base;
}

std::int16_t LocalTaxBaseOnOk(const LocalTaxBoxes& boxes, std::int16_t current) {
    std::int16_t base = current;
    if (boxes[0]) base = kLocalBaseGross;
    if (boxes[3]) base = kLocalBaseGrossLessStateDeps;
    if (boxes[1]) base = kLocalBaseGrossLess401k;
    if (boxes[2]) base = kLocalBaseGrossLessPreTax;
    if (boxes[1] && boxes[2]) base = kLocalBaseGrossLess401kPreTax;
    return base;
}

void ReadLocalTaxEntries(PayRecord& rec, const LocalTaxEntries& entries) {
    rec.LocalTaxRate = LocalTaxRateOf(entries.percent, rec.LocalTaxRate);
    rec.LocalTaxBase = LocalTaxBaseOnCalculate(entries.boxes, rec.LocalTaxBase);
}

void LocalTaxCalc(PayRecord& rec, StepLog& log) {
    if (rec.LocalTaxBase < kLocalBaseGross || rec.LocalTaxBase > kLocalBaseGrossLessStateDeps)
        return;
    if (!rec.LocalTax.isZero()) return;  // a county tax from the state step stands
    Step(log, [&] {
        Currency taxed;
        switch (rec.LocalTaxBase) {
            case kLocalBaseGross:
                taxed = rec.GrossPay;
                break;
            case kLocalBaseGrossLess401k:
                taxed = rec.GrossPay - rec.Deduction401k;
                break;
            case kLocalBaseGrossLessPreTax:
                taxed = rec.GrossPay - rec.NonTaxableAmount;
                break;
            case kLocalBaseGrossLess401kPreTax:
                taxed = rec.GrossPay - (rec.Deduction401k + rec.NonTaxableAmount);
                break;
            default:  // kLocalBaseGrossLessStateDeps
                taxed = rec.GrossPay - rec.StateExemptionAmount;
                break;
        }
        rec.LocalTax = taxed.times(rec.LocalTaxRate);
    });
}

}  // namespace qm
