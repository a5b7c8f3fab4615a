/*
 * Joins the compound file to the workbook stream for .xls files. Saving runs the BIFF8 writer
 * inside a compound file that a file replacement writes. Reading maps the file and parses its
 * "Workbook" stream from the mapped bytes.
 */
#include "platform/workbook/xls_file.h"

#include <fcntl.h>

#include "platform/runtime/file_lock.h"
#include "platform/runtime/file_replace.h"
#include "platform/workbook/compound_file.h"
#include "platform/workbook/file_fault.h"
#include "platform/workbook/mapped_file.h"
#include "platform/workbook/xls_reader.h"
#include "platform/workbook/xls_writer.h"

namespace xl::detail {

namespace {
constexpr const char* kStreamName = "Workbook";
// Short streams would go into the compound file's mini stream, which some readers of
// workbooks do not expect; the stream is padded to the regular sector threshold.
constexpr std::size_t kMinStreamSize = 4096;
// The read limit is 1 GiB; a larger file is refused before it is mapped.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 30;
} // namespace

void WriteXlsFile(const std::string& path, const std::vector<const SheetContent*>& sheets, int activeSheet) {
    // ReplaceFile reports its own failure as an error number. The callback returns 0, meaning it
    // completed.
    const int error = rt::ReplaceFile(path, [&](int fd) {
        WriteCompoundFile(fd, path, kStreamName, [&](const ByteSink& write) {
            std::size_t size = WriteWorkbookStream(sheets, activeSheet, write);
            // For example, a 1000-byte stream gets 3096 zero bytes appended, reaching 4096.
            if (size < kMinStreamSize) write(std::vector<std::uint8_t>(kMinStreamSize - size, 0));
        });
        return 0;
    });
    // For a file in use, the lock holder's name is looked up on the path so the message can name
    // that user.
    if (error == rt::kReplaceInUse)
        throw FileFault(FileAction::kSave, path, error, InUseBy(rt::LockHolderName(path, F_WRLCK)));
    if (error != 0) throw FileFault(FileAction::kSave, path, error);
}

BookContent ReadXlsFile(const std::string& path) {
    // The mapping lives until this function returns, which covers the parse of its bytes.
    MappedFile file(path, kMaxFileSize);
    BookContent book = ReadXlsBytes(file.Bytes(), path);
    // Reached only after a successful parse; a fault thrown above leaves the stopped saves' files
    // in place.
    rt::RemoveStoppedReplacements(path);
    return book;
}

BookContent ReadXlsBytes(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    BookContent book;
    ReadCompoundStream(bytes, kStreamName, fileName,
                       [&](std::span<const std::uint8_t> stream) { book = ParseWorkbookStream(stream, fileName); });
    return book;
}

} // namespace xl::detail
