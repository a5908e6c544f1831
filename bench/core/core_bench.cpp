// Reading and writing numbers: the core against the C library, side by side. Each
// case runs twice, "<case>/core" and "<case>/libc"; run.sh prints their ratios.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/arithmetic_mode.h"
#include "core/number_text.h"

namespace {

struct ReadCase {
    std::string name;
    std::string text;
};

std::vector<ReadCase> ReadCases() {
    const std::string mebibyte(1 << 20, '0');
    return {
        {"read \"2\"", "2"},
        {"read \"1950\"", "1950"},
        {"read \"0.125\"", "0.125"},
        {"read \"-680\"", "-680"},
        {"read \"1E-3\"", "1E-3"},
        // A mebibyte of digits that stays in range: leading zeros, or a long fraction.
        {"read 1 MiB \"000...1950\"", mebibyte + "1950"},
        {"read 1 MiB \"0.000...5\"", "0." + mebibyte + "5"},
    };
}

void ReadWithCore(benchmark::State &state, const std::string &text) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadNumber(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void ReadWithLibc(benchmark::State &state, const std::string &text) {
    for (auto _ : state) benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetBytesProcessed(state.iterations() * text.size());
}

struct WriteCase {
    std::string name;
    int width;
    int decimals;
    const char *format;
};

// Results as the calculator windows show them.
const long double kWrittenValues[] = {680.0L, 7.222222222222222L, 340.0L, 0.125L, -1234567.891L};

void WriteWithCore(benchmark::State &state, int width, int decimals) {
    for (auto _ : state) {
        for (long double v : kWrittenValues)
            benchmark::DoNotOptimize(WriteFixed(v, width, decimals));
    }
    state.SetItemsProcessed(state.iterations() * std::size(kWrittenValues));
}

void WriteWithLibc(benchmark::State &state, const char *format) {
    char buffer[64];
    for (auto _ : state) {
        for (long double v : kWrittenValues) {
            std::snprintf(buffer, sizeof buffer, format, v);
            benchmark::DoNotOptimize(std::string(buffer));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kWrittenValues));
}

}  // namespace

int main(int argc, char **argv) {
    SetArithmeticMode();
    for (const ReadCase &c : ReadCases()) {
        benchmark::RegisterBenchmark((c.name + "/core").c_str(), ReadWithCore, c.text);
        benchmark::RegisterBenchmark((c.name + "/libc").c_str(), ReadWithLibc, c.text);
    }
    for (const WriteCase &c :
         {WriteCase{"write 17/6", 17, 6, "%17.6Lf"}, WriteCase{"write 9/2", 9, 2, "%9.2Lf"}}) {
        benchmark::RegisterBenchmark((c.name + "/core").c_str(), WriteWithCore, c.width,
                                     c.decimals);
        benchmark::RegisterBenchmark((c.name + "/libc").c_str(), WriteWithLibc, c.format);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
