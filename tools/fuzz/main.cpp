// Joins a FuzzTarget to libFuzzer. Start it with tools/fuzz/run.

#include "support/FuzzTargets.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

Harness* game = nullptr;
const FuzzTarget* target = nullptr;

/// libFuzzer reads this section as coverage.
[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] alignas(64) uint8_t edgeCounts[1 << 16];
uintptr_t lastBlock = 0;

int TakeInput(const uint8_t* data, size_t size) {
    lastBlock = 0;
    target->take({reinterpret_cast<const char*>(data), size});
    game->errors.clear();
    game->warnings.clear();
    return 0;
}

} // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*take)(const uint8_t*, size_t));
size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// g++ calls this in every basic block. libFuzzer's own version only takes clang's tables, so the linker swaps it.
void __wrap___sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++edgeCounts[(block ^ lastBlock) % sizeof edgeCounts];
    lastBlock = block >> 1;
}

/// Changes of bytes alone would seldom get past the JSON parser.
size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    RandomStream random(seed);
    if (random.Value() < 0.5f)
        return LLVMFuzzerMutate(data, size, maxSize);
    const std::string mutated = Mutated({reinterpret_cast<const char*>(data), size}, random).substr(0, maxSize);
    std::ranges::copy(mutated, data);
    return mutated.size();
}
}

int main(int argc, char** argv) {
    const auto targets = FuzzTarget::All();
    const auto chosen = std::ranges::find(targets, std::string_view(argc > 2 ? argv[1] : ""), &FuzzTarget::name);
    if (chosen == targets.end()) {
        fmt::print(stderr, "Usage: fuzz TARGET CORPUS-FOLDER|INPUT-FILE [libFuzzer's options]\n");
        return EXIT_FAILURE;
    }
    Harness harness;
    harness.LaunchIntoRoom();
    game = &harness;
    target = &*chosen;
    std::ofstream(std::string(argv[2]) + "/sample") << target->sample();

    argv[1] = argv[0];
    --argc;
    ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, TakeInput);
}
