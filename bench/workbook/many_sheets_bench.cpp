// Opening a workbook of many small sheets (one text in row 1 and one number each): the file
// reader on its own (ReadFile) and binding the file as the program does (Bind), for 2,000 and
// 20,000 sheets. Both should grow in step with the number of sheets. Their medians are of repeats
// on a warm heap; FirstOpen/read and FirstOpen/bind run each once in a process of its own, as a
// program's first open is (many_sheets_probe.cpp), and report its peak memory and the open's CPU
// time, with the number in row 2 or far down in the last row (65,536), which should cost about
// the same.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/probe_process.h"
#include "platform/runtime/number_text.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_file.h"

namespace {

constexpr int kNearRow = 2;
constexpr int kFarRow = 65536;

// Writes the workbook of `count` sheets, each with its number in `numberRow`, once per count and
// row and returns its path.
std::string ManySheetsFile(int count, int numberRow = kNearRow) {
    auto dir = std::filesystem::path(VANTOR_BINARY_DIR) / "bench_scratch";
    std::filesystem::create_directories(dir);
    std::string path = (dir / ("many_sheets_" + rt::CStr(count) +
                               (numberRow == kNearRow ? "" : "_row" + rt::CStr(numberRow)) + ".xls"))
                           .string();
    if (std::filesystem::exists(path)) return path;
    std::vector<xl::detail::SheetContent> sheets(static_cast<std::size_t>(count));
    std::vector<const xl::detail::SheetContent*> order;
    for (int i = 0; i < count; ++i) {
        auto& sheet = sheets[static_cast<std::size_t>(i)];
        sheet.name = "Sheet" + rt::CStr(i + 1);
        sheet.cells.PutText(1, 1, 0, "No." + rt::CStr(i + 1));
        sheet.cells.PutNumber(numberRow, 1, 0, xl::ValueKind::Double, i * 0.5);
        order.push_back(&sheet);
    }
    xl::detail::WriteXlsFile(path, order, 0);
    return path;
}

void ReadFile(benchmark::State& state) {
    std::string path = ManySheetsFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto book = xl::detail::ReadXlsFile(path);
        benchmark::DoNotOptimize(book.sheets.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReadFile)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void Bind(benchmark::State& state) {
    std::string path = ManySheetsFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto book = xl::GetObject(path);
        benchmark::DoNotOptimize(book->Worksheets(static_cast<int>(state.range(0)))->Cells(1, 1)->Value());
        book->Application()->Quit();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Bind)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void FirstOpen(benchmark::State& state, const char* mode) {
    std::string path = ManySheetsFile(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::string report = path + ".probe.txt";
    double peakKiB = 0, cpuMs = 0;
    for (auto _ : state) {
        double peak = 0, cpu = 0;
        std::istringstream(bench_support::RunProbeReport(VANTOR_SHEETS_PROBE, {mode, path}, report,
                                                         std::string("the probe failed on ") + path)) >>
            peak >> cpu;
        peakKiB += peak;
        cpuMs += cpu;
    }
    state.counters["peak_MiB"] = benchmark::Counter(peakKiB / 1024, benchmark::Counter::kAvgIterations);
    state.counters["open_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
// Arguments: the number of sheets and the row of each sheet's number.
BENCHMARK_CAPTURE(FirstOpen, read, "read")
    ->ArgsProduct({{2000, 20000}, {kNearRow, kFarRow}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(FirstOpen, bind, "bind")
    ->ArgsProduct({{2000, 20000}, {kNearRow, kFarRow}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
