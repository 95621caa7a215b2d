// Settles a return and recalculates it, for the measurements of bench/check-budgets.
// usage: recalculate (example NAME | payers COUNT | sales COUNT) PASSES
// Prints the number of bytes by which the passes grew the heap.
#include <iostream>
#include <string>

#include <malloc.h>

#include "bench/Workloads.h"

// Callgrind counts the instructions below this function.
extern "C" [[gnu::noinline]] void measuredPasses(Runner::Session& session, int passes) {
    for (int pass = 0; pass < passes; ++pass) session.engine->calculateAll(0);
}

namespace {

Runner::ReturnFile workload(const std::string& kind, const std::string& argument) {
    if (kind == "payers") return Bench::withPayers(std::stoi(argument));
    if (kind == "sales") return Bench::withSaleWorksheets(std::stoi(argument));
    return Bench::example(argument);
}

long long heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<long long>(heap.uordblks) + static_cast<long long>(heap.hblkhd);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    Runner::Session session(Bench::builtModule());
    session.settle(workload(argv[1], argv[2]));
    const long long before = heapInUse();
    measuredPasses(session, std::stoi(argv[3]));
    const long long growth = heapInUse() - before;
    std::cout << growth << '\n';
}
