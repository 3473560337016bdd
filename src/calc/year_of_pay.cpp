/*
 * Repeats the single calculation to answer two questions: what a year of equal checks adds up to,
 * and which gross pay gives a wanted check amount. ScheduleYear calculates once per pay period and
 * carries the wages so far into the next check, so the social security cap takes hold during the
 * year. The GrossForCheck overloads for a request and for a record each wrap a calculation as a
 * function from gross to check amount and leave the search to the last overload.
 */
#include "calc/year_of_pay.h"

#include "calc/pipeline.h"

namespace qm {

namespace {

constexpr Currency kCent = Currency::fromRaw(Currency::kScale / 100);

YearCheck CheckOf(const CalcResult& result, int number) {
    const PayRecord& r = result.rec;
    YearCheck check;
    check.number = number;
    check.grossPay = r.GrossPay;
    check.federalTax = r.FederalTax;
    check.socialSecurityTax = r.SocialSecurityTax;
    check.medicareTax = r.MedicareTax;
    check.stateTax = r.StateTax;
    check.localTax = r.LocalTax;
    // This sum and the subtraction below can throw MoneyOverflow; ScheduleYear catches it, and the
    // check is then not listed.
    check.totalDeductions = TotalDeductions(r);
    check.checkAmount = r.GrossPay - check.totalDeductions;
    check.socialSecurityWages = result.work.SocialSecurityWages;
    return check;
}

// The two year-to-date amounts are left out: they are running sums already, and adding them up
// would count the early checks again. ScheduleYear sets them from the total.
void AddTo(YearCheck& total, const YearCheck& check) {
    total.grossPay += check.grossPay;
    total.federalTax += check.federalTax;
    total.socialSecurityTax += check.socialSecurityTax;
    total.medicareTax += check.medicareTax;
    total.stateTax += check.stateTax;
    total.localTax += check.localTax;
    total.totalDeductions += check.totalDeductions;
    total.checkAmount += check.checkAmount;
    total.socialSecurityWages += check.socialSecurityWages;
}

void AppendCsvLine(std::string& out, const std::string& first, const YearCheck& check) {
    out.append(first);
    for (const YearColumn& column : YearColumns()) {
        out.push_back(',');
        AppendFixed4(out, check.*column.amount);
    }
    out.push_back('\n');
}

}  // namespace

// The heading and the rows both walk this list, so a column added here shows up in both at the
// same place.
const std::vector<YearColumn>& YearColumns() {
    static const std::vector<YearColumn> columns{
        {"GrossPay", &YearCheck::grossPay},
        {"FederalTax", &YearCheck::federalTax},
        {"SocialSecurityTax", &YearCheck::socialSecurityTax},
        {"MedicareTax", &YearCheck::medicareTax},
        {"StateTax", &YearCheck::stateTax},
        {"LocalTax", &YearCheck::localTax},
        {"TotalDeductions", &YearCheck::totalDeductions},
        {"CheckAmount", &YearCheck::checkAmount},
        {"YtdGross", &YearCheck::ytdGross},
        {"YtdSocialSecurityTax", &YearCheck::ytdSocialSecurityTax},
    };
    return columns;
}

void AppendYearCsv(std::string& out, const YearOfPay& year) {
    out.append("Check");
    for (const YearColumn& column : YearColumns())
        out.append(",").append(column.name);
    out.push_back('\n');
    for (const YearCheck& check : year.checks)
        AppendCsvLine(out, std::to_string(check.number), check);
    AppendCsvLine(out, "Total", year.total);
}

std::optional<YearOfPay> ScheduleYear(const ParsedRequest& request) {
    const int periods = PeriodsFor(request.frequency);
    if (periods == 0) return std::nullopt;
    YearOfPay year;
    year.checks.reserve(static_cast<std::size_t>(periods));
    const Currency before = request.worksheet.ytdWages.value_or(Currency{});
    // Marked before the loop, so that the test after each check, which acts only while the base
    // was never reached, does not name a check instead.
    if (before >= kSocialSecurityWageBase) year.baseReachedIn = kBaseReachedBefore;
    ParsedRequest one = request;
    Currency wagesBefore = before;
    try {
        for (int number = 1; number <= periods; ++number) {
            one.worksheet.ytdWages = wagesBefore;
            const CalcResult result = CalculateOnce(one);
            year.failedSteps += result.failedSteps;
            YearCheck check = CheckOf(result, number);
            AddTo(year.total, check);
            // Taken after AddTo, so the amounts include this check: the second check of 1000 shows
            // 2000.
            check.ytdGross = year.total.grossPay;
            check.ytdSocialSecurityTax = year.total.socialSecurityTax;
            year.checks.push_back(check);
            // The full FICA wages are carried on, not just the capped part. With 66000 before and
            // a check of 3000, social security is taken from 2400, the wages become 69000, and
            // this check is the one that reaches the base of 68400.
            wagesBefore += result.rec.GrossPay - result.rec.PreFicaAmount;
            if (year.baseReachedIn == kBaseNeverReached && wagesBefore >= kSocialSecurityWageBase)
                year.baseReachedIn = number;
        }
        year.total.ytdGross = year.total.grossPay;
        year.total.ytdSocialSecurityTax = year.total.socialSecurityTax;
    } catch (const MoneyOverflow&) {
        // An overflow ends the year early. The checks already listed stay, and the raised count
        // tells the caller that the year is not complete.
        ++year.failedSteps;
    }
    return year;
}

std::optional<Currency> CheckAmountFor(ParsedRequest request, Currency gross) {
    request.worksheet.income = gross;
    const CalcResult result = CalculateOnce(request);
    // After a failed step the record holds an incomplete calculation, so its check amount is not
    // given out; the search takes nothing as falling short.
    if (result.failedSteps != 0) return std::nullopt;
    try {
        return CheckAmount(result.rec);
    } catch (const MoneyOverflow&) {
        return std::nullopt;
    }
}

std::optional<Currency> GrossForCheck(const ParsedRequest& request, Currency wanted) {
    return GrossForCheck([&request](Currency gross) { return CheckAmountFor(request, gross); },
                         wanted);
}

std::optional<Currency> GrossForCheck(const PayRecord& rec, const WorksheetValues& boxes,
                                      const LocalTaxEntries& localTax,
                                      const StateConformity& conformity, Currency wanted) {
    return GrossForCheck(
        [&](Currency gross) -> std::optional<Currency> {
            // Each try starts from its own copy, since a calculation writes its results into the
            // record. A local tax left by one try, for example, would make LocalTaxCalc skip the
            // next.
            PayRecord tried = rec;
            WorksheetValues values = boxes;
            values.income = gross;
            WorksheetWork work;
            StepLog log;
            PressCalculate(tried, values, &localTax, CalcEnv{conformity, work, log});
            if (log.failures != 0) return std::nullopt;
            try {
                return CheckAmount(tried);
            } catch (const MoneyOverflow&) {
                return std::nullopt;
            }
        },
        wanted);
}

// Finds a gross in whole cents whose check is at least the wanted amount, first by halving the
// range and then by scanning downwards. Each gross tried costs a whole calculation. The result is
// nothing when the highest gross searched does not reach the amount.
std::optional<Currency> GrossForCheck(const CheckAmountAt& checkAmountAt, Currency wanted) {
    const auto reaches = [&](Currency gross) {
        const auto net = checkAmountAt(gross);
        return net && *net >= wanted;
    };
    // Counted in cents, so every gross tried is a whole number of cents.
    std::int64_t low = 0;
    std::int64_t high = kMostGrossSearched.raw() / kCent.raw();
    const auto grossOf = [](std::int64_t cents) { return kCent * cents; };
    // The two ends are tested first because the halving relies on them: low must fall short and
    // high must reach the amount.
    if (reaches(grossOf(low))) return grossOf(low);
    if (!reaches(grossOf(high))) return std::nullopt;
    // Bisection keeps low short of the amount and high reaching it, whatever the check amount
    // does in between, so it ends on a cent that reaches it with the cent before it short.
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (reaches(grossOf(middle)) ? high : low) = middle;
    }
    // Rounding and stepped tables can make a lower gross reach the amount as well: look below
    // for the lowest one, and again below that while one is found.
    for (std::int64_t floor = high; floor > 0;) {
        const std::int64_t from = std::max<std::int64_t>(floor - kNetScanCents, 0);
        std::int64_t lowest = floor;
        // The scan goes on after a hit, because a gross that falls short can lie between two that
        // reach the amount. Going down, the last hit is the lowest. If 50000 cents reaches it and
        // so does 49990 within the window, the next round starts at 49989.
        for (std::int64_t cents = floor - 1; cents >= from; --cents)
            if (reaches(grossOf(cents))) lowest = cents;
        if (lowest == floor) break;
        // The scan found one below: it ends once a whole window below the lowest is short.
        high = lowest;
        floor = lowest;
    }
    return grossOf(high);
}

}  // namespace qm
