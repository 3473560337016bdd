/*
 * Runs one calculation and turns a failed step or an overflowing check amount into an error text
 * and a failing status.
 */
#include "cli/run_one.h"

#include "calc/pipeline.h"
#include "cli/cli.h"
#include "states/state_framework.h"

namespace qm::cli {

Outcome RunOne(const ParsedRequest& request) {
    Outcome outcome{.result = CalculateOnce(request), .error = {}, .status = kExitOk};
    bool sound = outcome.result.failedSteps == 0;
    try {
        // Called only for the MoneyOverflow it may throw.
        CheckAmount(outcome.result.rec);
    } catch (const MoneyOverflow&) {
        sound = false;
    }
    if (!sound) {
        outcome.error = "the amounts are out of range; nothing was calculated";
        outcome.status = kExitFailed;
    }
    return outcome;
}

}  // namespace qm::cli
