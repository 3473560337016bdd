#include <benchmark/benchmark.h>

#include "core/one_shot.h"
#include "core/pipeline.h"

static void BM_Calculate(benchmark::State& state) {
    qm::CalcRequest r;
    r.worksheet.income = "500";
    r.worksheet.exemptions = "1";
    r.statusOption = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::CalculateOnce(r));
}
BENCHMARK(BM_Calculate);

BENCHMARK_MAIN();
