// The batch writes its rows with its own short paths; they must give exactly the texts of the
// engine's formats: the amounts as AppendFixed4 writes them and the stub as PrintIt writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/one_shot.h"
#include "calc/pipeline.h"
#include "cli/output.h"
#include "core/currency.h"
#include "core/number_text.h"
#include "support/json_check.h"

namespace {

using qm::Currency;

std::string Fixed4(Currency amount) {
    char buf[64];
    return std::string(buf, qm::WriteFixed4Forward(buf, amount));
}

std::string Display(Currency amount) {
    char buf[64];
    return std::string(buf, qm::WriteCurrencyForward(buf, amount));
}

TEST(BatchOutput, AmountsWrittenAsTheEngineWritesThem) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::vector<std::int64_t> raws{0,           1,    -1,      49, 50, -50, 51, 9999, 10000, -76500,
                                   99999950,    // 9,999.9995: the cents carry into the dollars
                                   9999999950,  // 999,999.995: a new group of digits
                                   4294967295,  // the largest amount of the 32-bit path
                                   4294967296,  // the smallest beyond it
                                   -4294967296,
                                   9999999999,   // 999,999.9999
                                   10000000000,  // 1,000,000
                                   kMax,        kMin, kMin + 1};
    std::mt19937_64 random(13);
    for (int i = 0; i < 100000; ++i) {
        // Amounts of every length, both signs.
        const std::int64_t magnitude =
            static_cast<std::int64_t>(random() >> (random() % 64)) & kMax;
        raws.push_back(i % 2 == 0 ? magnitude : -magnitude);
    }
    for (const std::int64_t raw : raws) {
        const Currency amount = Currency::fromRaw(raw);
        std::string fixed4;
        qm::AppendFixed4(fixed4, amount);
        ASSERT_EQ(Fixed4(amount), fixed4) << raw;
        ASSERT_EQ(Display(amount), qm::FormatCurrency(amount)) << raw;
    }
}

// Splits a CSV row without quotes.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells(1);
    for (const char c : row) {
        if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TEST(BatchOutput, RowsCarryTheStubAndTheAmountsAsTheEngineFormatsThem) {
    // Small, large, negative (more pre-FICA than pay) and grouped amounts, in every state.
    const char* const incomes[] = {"0",         "87.5",       "500", "1234.56",    "429496.73",
                                   "999999.99", "1234567.89", "7",   "12345678901"};
    const char* const preFica[] = {"", "600", "10"};
    std::string header;
    qm::cli::AppendCsvHeader(header);
    const auto keys = Cells(header.substr(0, header.size() - 1));  // without its line break
    int checked = 0;
    for (int state = 0; state <= 41; ++state) {
        for (int i = 0; i < 9; ++i) {
            qm::CalcRequest request;
            request.worksheet.income = incomes[i];
            request.worksheet.preFica = preFica[(state + i) % 3];
            request.worksheet.rate401k = i % 2 == 0 ? "6" : "";
            request.worksheet.exemptions = "2";
            request.worksheet.stateCode = state;
            request.frequency = static_cast<std::int16_t>((state + i) % 5);
            request.statusOption = static_cast<std::int16_t>(i % 3);
            request.localRate = i % 3 == 0 ? "1.5" : "";
            request.localBase = 1;
            const qm::CalcResult result = qm::CalculateOnce(request);
            if (result.failedSteps != 0) continue;

            std::string json;
            qm::cli::AppendJson(json, result, state, true);
            const auto members = qm::testing::JsonReader::ReadObject(json);
            ASSERT_TRUE(members) << json;
            EXPECT_EQ(members->at("Stub"), qm::PrintIt(result.rec)) << json;
            std::string csv;
            qm::cli::AppendCsvRow(csv, result, state);
            ASSERT_TRUE(csv.ends_with(",\n"));
            const auto cells = Cells(csv.substr(0, csv.size() - 1));
            ASSERT_EQ(cells.size(), keys.size());
            // Each money column against the engine's text, in JSON and in CSV.
            const std::pair<const char*, Currency> amounts[] = {
                {"GrossPay", result.rec.GrossPay},
                {"PreFicaAmount", result.rec.PreFicaAmount},
                {"FicaTax", result.rec.FicaTax},
                {"FederalTax", result.rec.FederalTax},
                {"StateTax", result.rec.StateTax},
                {"StateTaxableWages", result.work.StateTaxableWages},
                {"LocalTax", result.rec.LocalTax},
                {"TotalDeductions", qm::TotalDeductions(result.rec)},
                {"CheckAmount", qm::CheckAmount(result.rec)},
            };
            for (const auto& [key, amount] : amounts) {
                std::string expected;
                qm::AppendFixed4(expected, amount);
                EXPECT_EQ(members->at(key), expected) << key;
                const auto column = std::find(keys.begin(), keys.end(), key) - keys.begin();
                EXPECT_EQ(cells.at(static_cast<std::size_t>(column)), expected) << key;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

}  // namespace

namespace {

TEST(BatchOutput, TotalsOutOfRangeSayOverflowOnceInTheStubAndTheJson) {
    // A check amount beyond the money range while the total deductions are not (a negative FICA
    // on a huge pay), and both beyond it.
    qm::CalcResult result;
    result.rec.GrossPay = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 10);
    result.rec.FicaTax = Currency::fromRaw(-100);
    qm::CalcResult both = result;
    both.rec.FederalTax = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    both.rec.StateTax = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    for (const auto& r : {result, both}) {
        const std::string stub = qm::PrintIt(r.rec);
        EXPECT_TRUE(stub.ends_with("\n\n Total Ded: \tOverflow\n Check Amt: \tOverflow\n")) << stub;
        EXPECT_EQ(std::count(stub.begin(), stub.end(), '\n'), 13);
        std::string json;
        qm::cli::AppendJson(json, r, 0, true);
        const auto members = qm::testing::JsonReader::ReadObject(json);
        ASSERT_TRUE(members) << json;
        EXPECT_EQ(members->at("Stub"), stub);
        EXPECT_EQ(members->at("CheckAmount"), "");
    }
}

}  // namespace
