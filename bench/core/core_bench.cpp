// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing numbers: the core against the C library, side by side. Each
// case runs twice, "<case>/core" and "<case>/libc"; run.sh prints their ratios. The
// calculations run once each ("<case>/core"). The same program is built on the x87
// number (core-bench) and on the software one (core-bench-soft); number-paths.sh puts
// the two side by side.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/arithmetic_mode.h"
#include "core/calculations.h"
#include "core/number_text.h"

using namespace physics;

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
    WorkingNumber values[std::size(kWrittenValues)];
    for (std::size_t i = 0; i < std::size(values); ++i) values[i] = kWrittenValues[i];
    for (auto _ : state) {
        for (WorkingNumber v : values) benchmark::DoNotOptimize(WriteFixed(v, width, decimals));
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

// The three calculations from the entry texts to the shown texts.
void FusionHeat(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeFusionHeat("1027", "72.455"));
}

void HeatQuantity(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeHeatQuantity("2.5", 340));
}

void Mass(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeMass("1234.5", 390));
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
    benchmark::RegisterBenchmark("heat of fusion 1027 / 72.455/core", FusionHeat);
    benchmark::RegisterBenchmark("heat quantity 2.5 x 340/core", HeatQuantity);
    benchmark::RegisterBenchmark("mass 1234.5 / 390/core", Mass);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
