// Runs the worked example N times (N from the command line) with its stub text, so that two runs
// under callgrind give the instructions of one calculation: (I(2N) - I(N)) / N.
#include <cstdlib>
#include <string>

#include "calc/one_shot.h"
#include "calc/pipeline.h"

int main(int argc, char** argv) {
    const long n = argc > 1 ? std::atol(argv[1]) : 1000;
    qm::CalcRequest request;
    request.worksheet.income = "500";
    request.worksheet.exemptions = "1";
    request.statusOption = 1;
    if (argc > 2) request.worksheet.stateCode = std::atoi(argv[2]);
    std::string stub;
    stub.reserve(512);
    std::size_t total = 0;
    for (long i = 0; i < n; ++i) {
        const qm::CalcResult result = qm::CalculateOnce(request);
        stub.clear();
        qm::AppendStub(stub, result.rec);
        total += stub.size();
    }
    return total == 0 ? 1 : 0;
}
