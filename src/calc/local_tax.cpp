/*
 * Turns the local tax page into a rate and a wage base code on the record, then works out the
 * period's local tax from them. ReadLocalTaxEntries has to run before LocalTaxCalc, which reads
 * LocalTaxRate and LocalTaxBase and also needs the state step to be over. The record is the only
 * thing the two share.
 */
#include "calc/local_tax.h"

#include <algorithm>

#include "core/currency.h"
#include "core/text.h"

namespace qm {

double LocalTaxPercentTyped(std::string_view percentText, double previousRate) {
    if (IsBlank(percentText)) return 0;
    // A kept rate goes through the percent rule again in LocalTaxRateOf; one below 1, such as
    // 0.015, comes out unchanged.
    return ParseNumber(percentText).value_or(previousRate);
}

double LocalTaxRateOf(std::string_view percentText, double previousRate) {
    return PercentEntry(LocalTaxPercentTyped(percentText, previousRate));
}

std::int16_t LocalTaxBaseOnCalculate(const LocalTaxBoxes& boxes, std::int16_t current) {
    std::int16_t base = current;
    if (boxes[kBoxGrossOnly]) base = kLocalBaseGross;
    if (boxes[kBoxLess401k]) base = kLocalBaseGrossLess401k;
    if (boxes[kBoxLessPreTax]) base = kLocalBaseGrossLessPreTax;
    // With both ticked the lines above have left code 3, so this test has to come last to make it
    // 4.
    if (boxes[kBoxLess401k] && boxes[kBoxLessPreTax]) base = kLocalBaseGrossLess401kPreTax;
    return base;
}

// Later boxes win: gross and deps ticked give 5, but deps and 401(k) give 2.
std::int16_t LocalTaxBaseOnOk(const LocalTaxBoxes& boxes, std::int16_t current) {
    std::int16_t base = current;
    if (boxes[kBoxGrossOnly]) base = kLocalBaseGross;
    if (boxes[kBoxLessStateDeps]) base = kLocalBaseGrossLessStateDeps;
    if (boxes[kBoxLess401k]) base = kLocalBaseGrossLess401k;
    if (boxes[kBoxLessPreTax]) base = kLocalBaseGrossLessPreTax;
    if (boxes[kBoxLess401k] && boxes[kBoxLessPreTax]) base = kLocalBaseGrossLess401kPreTax;
    return base;
}

std::int16_t LocalTaxBaseOfPage(const LocalTaxBoxes& boxes, std::int16_t current) {
    // All four boxes count here, the deps box too: with it alone ticked, a base of 5 from an
    // earlier OK is kept instead of being cleared to 0.
    const bool anyTicked =
        std::any_of(boxes.begin(), boxes.end(), [](bool ticked) { return ticked; });
    return anyTicked ? LocalTaxBaseOnCalculate(boxes, current) : std::int16_t{kLocalBaseNone};
}

void ReadLocalTaxEntries(PayRecord& rec, const LocalTaxEntries& entries) {
    rec.LocalTaxRate = LocalTaxRateOf(entries.percent, rec.LocalTaxRate);
    rec.LocalTaxBase = LocalTaxBaseOfPage(entries.boxes, rec.LocalTaxBase);
}

void LocalTaxCalc(PayRecord& rec, StepLog& log) {
    // Past this test only codes 1 to 5 remain, so the default case below can only be 5.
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
        // With base code 2, a gross of 1000, a 401(k) deduction of 60 and a rate of 0.015, this is
        // 940 x 0.015 = 14.10.
        rec.LocalTax = taxed.times(rec.LocalTaxRate);
    });
}

}  // namespace qm
