/*
 * Reads one named stream from an OLE2 compound file held in memory, and writes a compound file
 * that holds a single stream, both through libgsf. Reading wraps the caller's bytes as a memory
 * input, finds the stream by name and passes its whole content to the caller's sink in one call. A
 * failure on that side is raised as a read FileFault with a content cause. Writing sends libgsf's
 * stdio output through a cookie FILE over the caller's descriptor, so the error number of the
 * first failed write survives to be raised as a save fault. Both paths initialize libgsf once per
 * process before any other call.
 */
#include "platform/workbook/compound_file.h"

#include <gsf/gsf.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/workbook/file_fault.h"

namespace xl::detail {

namespace {

// The static's initializer runs only on the first call, and C++ makes that first run thread-safe;
// later calls do nothing.
void InitGsf() {
    static bool done = [] {
        gsf_init();
        // Damaged files make the library complain on the console; the fault is reported to
        // the caller instead.
        for (const char* domain : {"libgsf:msole", "libgsf"})
            g_log_set_handler(
                domain, GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
    (void)done;
}

// Deleter for GPtr. It skips null, so a GPtr holding the null result of a failed libgsf
// constructor can still be destroyed.
struct Unref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
template <class T>
using GPtr = std::unique_ptr<T, Unref>;

// Takes ownership of `error` and frees it. A null error, or one without a message, yields "unknown
// fault".
std::string Message(GError* error) {
    std::string text = error && error->message ? error->message : "unknown fault";
    if (error) g_error_free(error);
    return text;
}

} // namespace

void ReadCompoundStream(std::span<const std::uint8_t> file, const char* streamName, const std::string& fileName,
                        const ByteSink& use) {
    InitGsf();
    // FALSE leaves the bytes owned by the caller, so `file` must outlive `input` and every read
    // from it.
    GPtr<GsfInput> input(gsf_input_memory_new(file.data(), static_cast<gsf_off_t>(file.size()), FALSE));
    GError* error = nullptr;
    GPtr<GsfInfile> ole(gsf_infile_msole_new(input.get(), &error));
    if (!ole) {
        // The text is discarded; the call only frees the error, since the user is told a fixed
        // reason instead.
        Message(error);
        throw FileFault(FileAction::kRead, fileName, kNotAWorkbook,
                        "Excel 97-2003 形式のブックではありません (OLE2 の複合ファイルでないか、壊れています)");
    }
    GPtr<GsfInput> stream(gsf_infile_child_by_name(ole.get(), streamName));
    if (!stream) {
        // A compound file that lacks the wanted stream but has a "Book" stream is reported as an
        // older workbook format rather than as no workbook. The temporary child is released at
        // once.
        if (GPtr<GsfInput> old{gsf_infile_child_by_name(ole.get(), "Book")})
            throw FileFault(FileAction::kRead, fileName, kOldWorkbook);
        throw FileFault(FileAction::kRead, fileName, kNotAWorkbook,
                        std::string("複合ファイルに \"") + streamName + "\" ストリームがありません");
    }
    gsf_off_t size = gsf_input_size(stream.get());
    // A negative size, or one larger than the whole file, is taken as damage. This bounds the
    // single full-size read below.
    if (size < 0 || static_cast<std::uint64_t>(size) > file.size())
        throw FileFault(FileAction::kRead, fileName, kDamagedWorkbook,
                        "ブックのストリームがファイルより大きくなっています");
    // Without a buffer of ours the library hands out the bytes in place, or its own copy when
    // the stream's sectors lie apart.
    const guint8* bytes = size > 0 ? gsf_input_read(stream.get(), static_cast<std::size_t>(size), nullptr) : nullptr;
    // A null result for a nonempty stream means the sectors could not all be read.
    if (size > 0 && !bytes)
        throw FileFault(FileAction::kRead, fileName, kDamagedWorkbook,
                        "ブックのストリームを最後まで読めません (ファイルが壊れているか、途中で切れています)");
    // For an empty stream this passes a null pointer with size 0.
    use({bytes, static_cast<std::size_t>(size)});
}

void WriteCompoundFile(int fd, const std::string& fileName, const char* streamName,
                       const std::function<void(const ByteSink&)>& fill) {
    InitGsf();
    // The library writes (and seeks back to fill in the header) through a stream of ours over
    // `fd`, which keeps the error number of the first failed write: the library's own report of
    // it has lost it.
    struct Target {
        int fd;
        int error = 0;
    } target{fd};
    cookie_io_functions_t io{};
    // Retries partial writes and EINTR. A zero-byte write counts as EIO. Once an error is
    // recorded, every later call writes nothing and returns -1, so the first error number is the
    // one kept.
    io.write = [](void* cookie, const char* data, std::size_t size) -> ssize_t {
        auto* t = static_cast<Target*>(cookie);
        std::size_t done = 0;
        while (t->error == 0 && done < size) {
            ssize_t n = ::write(t->fd, data + done, size - done);
            if (n > 0) done += static_cast<std::size_t>(n);
            else if (n < 0 && errno == EINTR) continue;
            else t->error = n < 0 ? errno : EIO;
        }
        return t->error == 0 ? static_cast<ssize_t>(size) : -1;
    };
    // Forwards to lseek and reports the resulting position back through `offset`.
    io.seek = [](void* cookie, off64_t* offset, int whence) {
        off_t at = ::lseek(static_cast<Target*>(cookie)->fd, *offset, whence);
        if (at < 0) return -1;
        *offset = at;
        return 0;
    };
    // The unique_ptr closes the FILE if anything below throws before the explicit fclose.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fopencookie(&target, "wb", io), std::fclose);
    if (!file) throw FileFault(FileAction::kSave, fileName, errno);
    bool ok = true;
    {
        // TRUE keeps the FILE open when the libgsf output closes, so the fclose after this block
        // is the only close.
        GPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(fileName.c_str(), file.get(), TRUE));
        GPtr<GsfOutfile> ole(gsf_outfile_msole_new(sink.get()));
        GPtr<GsfOutput> child(gsf_outfile_new_child(ole.get(), streamName, FALSE));
        // A null child means the stream could not be created; `fill` is then never called.
        ok = child != nullptr;
        if (ok)
            fill([&](std::span<const std::uint8_t> bytes) {
                // After the first failed write, later writes are skipped and `ok` stays false.
                ok = ok && gsf_output_write(child.get(), bytes.size(), bytes.data());
            });
        // The child stream is closed before its compound file, and that before the sink. Each
        // close sits left of `&& ok`, so it still runs after an earlier failure.
        ok = child && gsf_output_close(child.get()) && ok;
        ok = gsf_output_close(GSF_OUTPUT(ole.get())) && ok;
        // Closing the compound file may already have closed the sink, so the sink is closed only
        // if it is still open.
        if (!gsf_output_is_closed(sink.get())) ok = gsf_output_close(sink.get()) && ok;
    }
    // release() stops the unique_ptr from closing the FILE a second time. The fclose flushes
    // buffered bytes through the cookie, so it can still record a write error.
    ok = std::fclose(file.release()) == 0 && ok;
    // A recorded error number wins over the generic EIO, so causes such as ENOSPC reach the user
    // by name.
    if (target.error != 0) throw FileFault(FileAction::kSave, fileName, target.error);
    if (!ok) throw FileFault(FileAction::kSave, fileName, EIO);
}

} // namespace xl::detail
