/*
 * Times a calculation under Google Benchmark with growing work around it: alone, with its stub
 * text, with more worksheet fields set, and as rows of a CSV batch. Inputs are built before each
 * timed loop, so their setup isn't measured. Results go to DoNotOptimize or to a stream, which
 * keeps the compiler from dropping work whose result is otherwise unused.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "calc/one_shot.h"
#include "calc/pipeline.h"
#include "cli/batch.h"
#include "cli/checked_output.h"

namespace {

qm::CalcRequest WorkedExample() {
    qm::CalcRequest r;
    r.worksheet.income = "500";
    r.worksheet.exemptions = "1";
    r.statusOption = 1;
    return r;
}

void BM_Calculate(benchmark::State& state) {
    const qm::CalcRequest request = WorkedExample();
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::CalculateOnce(request));
}
BENCHMARK(BM_Calculate);

void BM_CalculateWithStub(benchmark::State& state) {
    const qm::CalcRequest request = WorkedExample();
    std::string stub;
    for (auto _ : state) {
        const qm::CalcResult result = qm::CalculateOnce(request);
        // AppendStub adds to the string, so without the clear the text would grow with each pass;
        // reusing one string also lets later passes use the memory it already holds.
        stub.clear();
        qm::AppendStub(stub, result.rec);
        benchmark::DoNotOptimize(stub.data());
    }
}
BENCHMARK(BM_CalculateWithStub);

// A state with an annual table, a 401(k) and conformity settings: a heavier row.
void BM_CalculateWithState(benchmark::State& state) {
    qm::CalcRequest request = WorkedExample();
    request.worksheet.rate401k = "6";
    request.worksheet.stateCode = 4;  // California
    request.sta401 = "Y";
    std::string stub;
    for (auto _ : state) {
        const qm::CalcResult result = qm::CalculateOnce(request);
        stub.clear();
        qm::AppendStub(stub, result.rec);
        benchmark::DoNotOptimize(stub.data());
    }
}
BENCHMARK(BM_CalculateWithState);

// CSV in, CSV out, as quillmark-calc --batch runs it; items are calculations.
void BM_BatchCsv(benchmark::State& state) {
    const int rows = 10000;
    std::string csv = "income,frequency,status,exemptions,401k,state\n";
    const char* incomes[] = {"500", "1234.56", "$2,000.00", "87.5", "10000"};
    for (int i = 0; i < rows; ++i) {
        // The columns cycle with different periods, so the mix of rows repeats after 420 of them.
        // Row 1 reads 1234.56,weekly,single,1,1,1.
        csv += incomes[i % 5];
        csv += i % 2 ? ",weekly,single," : ",monthly,married,";
        csv += std::to_string(i % 4) + "," + std::to_string(i % 7) + "," + std::to_string(i % 42) +
               "\n";
    }
    std::FILE* sink = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        qm::cli::CheckedOutput out(sink);
        qm::cli::RunBatch(csv, false, out, sink);
    }
    std::fclose(sink);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_BatchCsv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
