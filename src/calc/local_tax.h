#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/pay_record.h"
#include "core/step.h"

namespace qm {

// Wage base codes of LocalTaxBase: which amount the local tax rate is applied to.
enum LocalTaxBaseCode : std::int16_t {
    kLocalBaseNone = 0,                 // no local tax is computed
    kLocalBaseGross = 1,                // GrossPay
    kLocalBaseGrossLess401k = 2,        // GrossPay - Deduction401k
    kLocalBaseGrossLessPreTax = 3,      // GrossPay - NonTaxableAmount
    kLocalBaseGrossLess401kPreTax = 4,  // GrossPay - (Deduction401k + NonTaxableAmount)
    kLocalBaseGrossLessStateDeps = 5,   // GrossPay - StateExemptionAmount
};

// The four wage-base check boxes of the local tax page, by their places in LocalTaxBoxes.
enum LocalTaxBox : std::size_t {
    kBoxGrossOnly = 0,
    kBoxLess401k = 1,
    kBoxLessPreTax = 2,
    kBoxLessStateDeps = 3,
    kLocalTaxBoxCount
};
// Which of them are ticked.
using LocalTaxBoxes = std::array<bool, kLocalTaxBoxCount>;

// The local tax page of the local tax and raise dialog: the percent box and the four boxes.
struct LocalTaxEntries {
    std::string percent;
    LocalTaxBoxes boxes{};
};

// The number a percent box text stands for, before the percent rule: blank is 0; a text that is
// not a number keeps the previous rate.
double LocalTaxPercentTyped(std::string_view percentText, double previousRate);

// The local tax rate of a percent box text: the number it stands for, then the percent rule: 1 or
// more is a percentage ("1.5" gives 0.015), less is the fraction itself ("0.015" stays 0.015).
double LocalTaxRateOf(std::string_view percentText, double previousRate);

// The wage base as the Calculate button reads the boxes: each ticked box overrides the one
// before, the deps box is not read, and with none of the first three ticked the base stays.
std::int16_t LocalTaxBaseOnCalculate(const LocalTaxBoxes& boxes, std::int16_t current);

// The wage base as the dialog's OK reads the boxes: the deps box is read after the first one and
// before the 401(k) and pre-tax boxes.
std::int16_t LocalTaxBaseOnOk(const LocalTaxBoxes& boxes, std::int16_t current);

// The wage base Calculate takes from the local tax page: with no box ticked there is none,
// whatever base an earlier OK chose; otherwise as LocalTaxBaseOnCalculate.
std::int16_t LocalTaxBaseOfPage(const LocalTaxBoxes& boxes, std::int16_t current);

// How the Calculate button reads the local tax page into LocalTaxRate and LocalTaxBase.
void ReadLocalTaxEntries(PayRecord& rec, const LocalTaxEntries& entries);

// The local tax of the period unless the state step already set a county tax. Not rounded to
// cents, and not floored: a negative base gives a negative tax.
void LocalTaxCalc(PayRecord& rec, StepLog& log);

}  // namespace qm
