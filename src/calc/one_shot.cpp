/*
 * Runs one calculation on a record made for that call, so nothing carries over from one call to
 * the next. Both public overloads end in the same private function, which puts the options into
 * the record, presses Calculate and returns the record with its work values and failure count.
 */
#include "calc/one_shot.h"

namespace qm {

namespace {

CalcResult Calculate(const CalcOptions& request, const WorksheetValues& worksheet,
                     std::optional<double> localRate) {
    CalcResult result;
    PayRecord& rec = result.rec;
    rec.PayFrequency = request.frequency;
    rec.FilingStatus = FilingStatusOf(request.statusOption);
    rec.StateDependents = request.stateDependents;
    rec.StatePercent = request.statePercent;
    rec.StateTable = request.stateTable;
    rec.StateRate = request.stateRate;
    rec.StateSpecialValue = request.stateSpecialValue;
    rec.StateAdditional = request.stateAdditional;
    rec.LocalTaxBase = request.localBase;
    if (localRate) rec.LocalTaxRate = PercentEntry(*localRate);

    const StateConformity conformity{
        .deduct401k = request.sta401 && ConformityAnswerIsYes(*request.sta401),
        .deductPreTax = request.staPreTax && ConformityAnswerIsYes(*request.staPreTax)};
    StepLog log;
    // The page is null because the local rate and base were set above; reading a page would
    // overwrite them.
    PressCalculate(rec, worksheet, nullptr, CalcEnv{conformity, result.work, log});
    result.failedSteps = log.failures;
    result.ytdWages = worksheet.ytdWages;
    return result;
}

}  // namespace

std::int16_t FilingStatusOf(std::int16_t statusOption) {
    return statusOption == 0 ? 0 : 1;
}

// ReadBoxes fills in neither ytdWages nor extraFederal, so on this path social security is not
// capped and nothing extra is withheld.
CalcResult CalculateOnce(const CalcRequest& request) {
    return Calculate(request, ReadBoxes(request.worksheet), ParseNumber(request.localRate));
}

CalcResult CalculateOnce(const ParsedRequest& request) {
    return Calculate(request, request.worksheet, request.localRate);
}

}  // namespace qm
