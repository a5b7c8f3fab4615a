// One open of a workbook in a process of its own, as a program's first open is: the file
// reader alone (`read`) or binding the file as the program does (`bind`). Writes the peak
// resident memory of the process [KiB] and the CPU time (user and system) the open took [ms]
// to standard output. Started by bench_workbook_sheets, which reports them.
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/support/probe_process.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xls_file.h"

namespace {

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv) {
    const bool read = argc == 3 && std::strcmp(argv[1], "read") == 0;
    if (argc != 3 || (!read && std::strcmp(argv[1], "bind") != 0)) {
        std::fprintf(stderr, "usage: %s read|bind <workbook>\n", argv[0]);
        return 2;
    }
    const std::string path = argv[2];
    const double start = CpuMs();
    if (read) {
        auto book = xl::detail::ReadXlsFile(path);
        std::printf("%ld %.1f\n", bench_support::PeakKiB(), CpuMs() - start);
        return book.sheets.empty() ? 1 : 0;
    }
    auto book = xl::GetObject(path);
    const int sheets = book->Worksheets()->Count();
    std::printf("%ld %.1f\n", bench_support::PeakKiB(), CpuMs() - start);
    book->Application()->Quit();
    return sheets > 0 ? 0 : 1;
}
