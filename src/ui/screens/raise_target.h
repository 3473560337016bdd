#pragma once

#include <QString>
#include <optional>

#include "core/currency.h"

namespace qm::ui {

// What the local tax and raise dialog needs of the worksheet it changes: the income and hours
// as typed, and the three ways it changes the worksheet. The dialog knows no more of it, so a
// tool window changes the worksheet through this one narrow door.
class RaiseTarget {
  public:
    // The income and hours boxes as typed.
    virtual QString incomeEntry() const = 0;
    virtual QString hoursEntry() const = 0;
    // The pipeline from the boxes with the raised gross pay already placed in the record.
    virtual void recalculateForRaise() = 0;
    // The smallest gross pay whose check is at least `wanted`; nothing when none is.
    virtual std::optional<Currency> grossForCheck(Currency wanted) const = 0;
    // The gross pay goes into the income box and is calculated, as a press of Calculate.
    virtual void takeGrossPay(Currency gross) = 0;

  protected:
    RaiseTarget() = default;
    RaiseTarget(const RaiseTarget&) = default;
    RaiseTarget& operator=(const RaiseTarget&) = default;
    ~RaiseTarget() = default;
};

}  // namespace qm::ui
