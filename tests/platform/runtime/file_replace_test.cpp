// What a save writes is the document the user named and nothing else: whatever stands at the
// name a temporary file once had, or at the name a save draws, is left alone, saves at once keep
// apart, a link is followed and kept unless another user planted it in a shared folder (nor is
// a file another user planted there written), the document's permissions, access control list
// and attributes stay and widen for no one, a shared document saved by a member of its group
// or a user its list names stays its owner's (rewritten in place beside a copy that a killed
// save leaves), a folder swapped meanwhile does not split a save, a running save's temporary
// survives the cleanup, and a file the user may not replace is refused before anything is
// written. Each save runs in a child process of its own (as another user where the case needs
// one; such cases are left out, saying so, for an ordinary user) with a time limit, so a save
// that waits on a pipe fails the test instead of hanging it. The random digits of a temporary's
// name are drawn through this program's own getrandom, which gives zeros or refuses while a case
// asks for it, links are read through its own readlinkat, which may find a link replaced each
// time it is read, renames go through its own renameat, which may run the cleanup first, and
// writes through its own write, which may end the process after its first write beside a file.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <poll.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "platform/runtime/file_lock.h"
#include "platform/runtime/file_replace.h"
#include "platform/runtime/number_text.h"
#include "platform/workbook/workbook.h"
#include "../workbook/workbook_fixture.h"

namespace {
int zeroDraws = 0;           // draws still to give zeros
int refusedDraws = 0;        // draws still to refuse, as a sandbox does
std::string cleanupAtRename; // a file whose stopped replacements are removed as a rename starts
int draws = 0;               // draws made
std::string changingLink;    // a link that is no longer one whenever it is read
std::string stopAtCopy;      // a file whose first write into a file beside it ends the process
} // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    static auto* system = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    const ssize_t n = system(fd, buffer, size);
    if (!stopAtCopy.empty()) {
        char to[4096];
        const std::string self = "/proc/self/fd/" + rt::CStr(static_cast<long long>(fd));
        const ssize_t length = ::readlink(self.c_str(), to, sizeof to);
        if (length > 0 && std::string_view(to, static_cast<std::size_t>(length)).starts_with(stopAtCopy + "."))
            _exit(9);
    }
    return n;
}

extern "C" ssize_t readlinkat(int folder, const char* name, char* buffer, size_t size) {
    if (!changingLink.empty() && changingLink == name) {
        errno = EINVAL;
        return -1;
    }
    static auto* system =
        reinterpret_cast<ssize_t (*)(int, const char*, char*, size_t)>(dlsym(RTLD_NEXT, "readlinkat"));
    return system(folder, name, buffer, size);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    if (!cleanupAtRename.empty()) rt::RemoveStoppedReplacements(cleanupAtRename);
    static auto* system = reinterpret_cast<int (*)(int, const char*, int, const char*)>(dlsym(RTLD_NEXT, "renameat"));
    return system(fromFolder, from, toFolder, to);
}

extern "C" ssize_t getrandom(void* buffer, size_t size, unsigned int flags) {
    ++draws;
    if (refusedDraws > 0) {
        --refusedDraws;
        errno = ENOSYS;
        return -1;
    }
    if (zeroDraws > 0) {
        --zeroDraws;
        std::memset(buffer, 0, size);
        return static_cast<ssize_t>(size);
    }
    static auto* system = reinterpret_cast<ssize_t (*)(void*, size_t, unsigned int)>(dlsym(RTLD_NEXT, "getrandom"));
    return system(buffer, size, flags);
}

namespace xl::test {
namespace {

namespace fs = std::filesystem;
using Job = std::function<std::string()>;

// Runs every job at once, each in a child process, and returns what each returned; a job still
// running after `limit` is killed and gives "(timed out)".
std::vector<std::string> RunAtOnce(const std::vector<Job>& jobs,
                                   std::chrono::seconds limit = std::chrono::seconds(30)) {
    struct Child {
        pid_t pid;
        int out;
        std::string text;
        bool done = false;
    };
    std::vector<Child> children;
    for (const Job& job : jobs) {
        int pipe[2];
        if (::pipe(pipe) != 0) return {};
        pid_t pid = fork();
        if (pid == 0) {
            ::close(pipe[0]);
            std::string text;
            try {
                text = job();
            } catch (const rt::Error& e) {
                text = "error: " + e.Description();
            }
            if (::write(pipe[1], text.data(), text.size()) < 0) _exit(2);
            _exit(0);
        }
        ::close(pipe[1]);
        children.push_back({pid, pipe[0], {}});
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (auto& child : children) {
        while (!child.done) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{child.out, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
            char buffer[4096];
            ssize_t n = ::read(child.out, buffer, sizeof buffer);
            if (n <= 0) child.done = true;
            else child.text.append(buffer, static_cast<std::size_t>(n));
        }
        if (!child.done) {
            ::kill(child.pid, SIGKILL);
            child.text = "(timed out)";
        }
        ::close(child.out);
        ::waitpid(child.pid, nullptr, 0);
    }
    std::vector<std::string> texts;
    for (auto& child : children) texts.push_back(child.text);
    return texts;
}

// Saves a workbook whose cell A1 holds `text` under `path`, `times` times; "" when saved.
Job Save(const std::string& path, const std::string& text, int times = 1) {
    return [=] {
        auto book = CreateObject("Excel.sheet");
        book->Worksheets(1)->Cells(1, 1)->SetValue(text);
        for (int i = 0; i < times; ++i) book->SaveAs(path);
        return std::string();
    };
}

// Cell A1 of the workbook in `path`, or the message that refuses it.
std::string Content(const std::string& path) {
    std::string text;
    try {
        auto book = GetObject(path);
        text = book->Worksheets(1)->Cells(1, 1)->Value().Text();
    } catch (const rt::Error& e) {
        text = "error: " + e.Description();
    }
    QuitRunningApplication();
    return text;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::file_type TypeOf(const fs::path& path) { return fs::symlink_status(path).type(); }

// The job run as user `uid` of group `gid`, in no other group.
Job AsUser(uid_t uid, gid_t gid, Job job) {
    return [=] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0)
            return std::string("cannot become user ") + rt::CStr(static_cast<long long>(uid));
        return job();
    };
}

struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    bool operator==(const Owner&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Owner& o) {
    return out << o.uid << ":" << o.gid << " " << std::oct << o.mode << std::dec;
}
Owner OwnerOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}
void SetOwner(const std::string& path, const Owner& o) {
    ASSERT_EQ(::chown(path.c_str(), o.uid, o.gid), 0) << path;
    ASSERT_EQ(::chmod(path.c_str(), o.mode), 0) << path;
}

// An access control list as the kernel keeps it in the attribute "system.posix_acl_access" (or
// "system.posix_acl_default" of a folder): version 2, then tag, permissions and id of each entry.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr const char* kDefaultList = "system.posix_acl_default";
enum Tag : std::uint16_t { kOwner = 1, kUser = 2, kOwningGroup = 4, kMask = 0x10, kOthers = 0x20 };
struct AclEntry {
    Tag tag;
    std::uint16_t perms;
    std::uint32_t id = 0xFFFFFFFF;
};
std::string AccessList(std::initializer_list<AclEntry> entries) {
    static_assert(std::endian::native == std::endian::little, "the list is kept little-endian");
    std::string list("\x02\0\0\0", 4);
    for (const AclEntry& e : entries) {
        char entry[8];
        const std::uint16_t tag = e.tag;
        std::memcpy(entry, &tag, 2);
        std::memcpy(entry + 2, &e.perms, 2);
        std::memcpy(entry + 4, &e.id, 4);
        list.append(entry, sizeof entry);
    }
    return list;
}

// The extended attribute `name` of `path`, or nothing when it has none.
std::optional<std::string> Attribute(const std::string& path, const char* name) {
    char value[1024];
    const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
    if (size < 0) return std::nullopt;
    return std::string(value, static_cast<std::size_t>(size));
}

// Whether the file system of `folder` keeps the attribute `name` (as `value`); says so when it
// does not, and which cases are left out.
bool Takes(const fs::path& folder, const char* name, const std::string& value, const char* cases) {
    const std::string probe = (folder / "probe").string();
    std::ofstream(probe) << "";
    const bool takes = ::setxattr(probe.c_str(), name, value.data(), value.size(), 0) == 0;
    if (!takes)
        std::printf("The cases of %s are left out: %s keeps no %s (%s).\n", cases, folder.c_str(), name,
                    std::strerror(errno));
    fs::remove(probe);
    return takes;
}

// Regular files in `folder` that a save may have left: names ending in ".saving" that are no
// document of the test.
std::vector<std::string> LeftOver(const fs::path& folder, const std::set<std::string>& documents = {}) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".saving") && entry.is_regular_file() && !entry.is_symlink() && !documents.count(name))
            names.push_back(name);
    }
    return names;
}

// The copies that rewrites in place left in `folder`.
std::vector<std::string> KeptCopies(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".kept")) names.push_back(entry.path().filename().string());
    return names;
}

// The copies that Open names beside `path`.
std::vector<std::string> CopiesOf(const std::string& path) {
    std::vector<std::string> paths;
    for (const rt::StoppedSaveCopy& copy : rt::StoppedSaveCopies(path)) paths.push_back(copy.path);
    return paths;
}

// The mark the program sets on its copies.
constexpr const char* kCopyMark = "user.vantor.kept-copy";

using FileReplaceTest = WorkbookTest;

// One row of the table of saves: what is tried, the files it starts from, the saves (each in a
// child process) and what must hold after them.
struct SaveCase {
    const char* what;
    std::function<void()> prepare;
    std::function<std::vector<std::string>()> run;
    std::function<void(const std::vector<std::string>&)> check;
    const char* needsSuperuser = nullptr; // why the case needs the superuser, when it does
};
constexpr int kSaveCases = 32;

// Each row of the table is a test of its own: one that needs the superuser reports itself
// skipped, saying why, when an ordinary user runs it.
class SaveCaseTest : public FileReplaceTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        FileReplaceTest::SetUp();
        // A folder of its own beside the others' (the row's number is no folder on the way).
        std::error_code ignored;
        fs::remove(dir_, ignored);
        fs::remove(dir_.parent_path(), ignored);
        dir_ = fs::temp_directory_path() / ("SaveCaseTest.Row" + rt::CStr(GetParam()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        doc = Path("doc.xls");
        old = doc + ".saving";
        running = doc + ".987654321.12345.saving";
        foreign = doc + ".987654322.1.saving";
        // Other users reach the scratch folder; access control lists and attributes only where the
        // file system keeps them.
        fs::permissions(dir_.parent_path(), fs::perms::others_exec | fs::perms::group_exec,
                        std::filesystem::perm_options::add);
        acls = Takes(dir_, kAccessList,
                     AccessList({{kOwner, 6}, {kUser, 4, 1234}, {kOwningGroup, 4}, {kMask, 4}, {kOthers, 4}}),
                     "access control lists");
        userAttributes = Takes(dir_, "user.origin", "survey", "attributes of a file's user");
    }
    std::vector<std::string> saveWithOld(const std::string& text) { return RunAtOnce({Save(doc, text)}); }
    std::vector<SaveCase> Cases();

    std::string doc, old, running, foreign;
    const std::string longA = std::string(248, 'x') + "A.xls", longB = std::string(248, 'x') + "BB.xl";
    const std::string savingName = std::string(248, 'y') + ".saving"; // 255 bytes, ending as a temporary did
    int held = -1; // the descriptor that holds the running save's lock
    bool acls = false, userAttributes = false;
};

std::vector<SaveCase> SaveCaseTest::Cases() {
    return {
        {"a link planted at the temporary's old name and at the name the save draws first",
         [&] {
             std::ofstream(Path("victim.txt")) << "private";
             fs::create_symlink(Path("victim.txt"), old);
         },
         [&] {
             return RunAtOnce({[&] {
                 // Zeros for the first three draws: the name they give is taken each time.
                 fs::create_symlink(Path("victim.txt"),
                                    doc + "." + rt::CStr(static_cast<long long>(getpid())) + ".0.saving");
                 zeroDraws = 3;
                 draws = 0;
                 const std::string saved = Save(doc, "saved")();
                 return saved + "draws " + rt::CStr(draws);
             }});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{"draws 4"});
             EXPECT_EQ(Bytes(Path("victim.txt")), "private");
             EXPECT_EQ(TypeOf(old), fs::file_type::symlink);
             EXPECT_EQ(TypeOf(doc), fs::file_type::regular);
             EXPECT_EQ(Content(doc), "saved");
             fs::remove(Path("victim.txt"));
             for (const auto& entry : fs::directory_iterator(dir_))
                 if (entry.is_symlink() && entry.path() != fs::path(old)) fs::remove(entry.path());
         }},
        {"links another user planted in a folder everyone may write, and one of the saver's own",
         [&] {
             fs::create_directories(Path("private"));
             SetOwner(Path("private"), {65534, 65534, 0700});
             EXPECT_EQ(RunAtOnce({AsUser(65534, 65534, Save(Path("private/important.xls"), "important"))}),
                       std::vector<std::string>{""});
             fs::create_directories(Path("shared"));
             SetOwner(Path("shared"), {0, 0, 01777});
             EXPECT_EQ(RunAtOnce({AsUser(1234, 1234,
                                         [&] {
                                             fs::create_symlink(Path("private/important.xls"),
                                                                Path("shared/report.xls"));
                                             return std::string();
                                         }),
                                  AsUser(65534, 65534,
                                         [&] {
                                             fs::create_symlink(Path("private/important.xls"), Path("shared/mine.xls"));
                                             return std::string();
                                         })}),
                       (std::vector<std::string>{"", ""}));
         },
         [&] {
             // The superuser is held to the same rule: the link is neither its own nor the folder's owner's.
             auto out = RunAtOnce({AsUser(65534, 65534, Save(Path("shared/report.xls"), "planted")),
                                   Save(Path("shared/report.xls"), "planted")});
             out.push_back(Content(Path("private/important.xls")));
             out.push_back(RunAtOnce({AsUser(65534, 65534, Save(Path("shared/mine.xls"), "own link"))})[0]);
             return out;
         },
         [&](const std::vector<std::string>& out) {
             ASSERT_EQ(out.size(), 4u);
             for (int i : {0, 1})
                 EXPECT_NE(out[i].find("書き込みが許されていません。書き込みのできる保存先を選んでください。"),
                           std::string::npos)
                     << out[i];
             EXPECT_EQ(out[2], "important");
             EXPECT_EQ(out[3], "");
             EXPECT_EQ(TypeOf(Path("shared/mine.xls")), fs::file_type::symlink);
             EXPECT_EQ(Content(Path("private/important.xls")), "own link");
             EXPECT_EQ(OwnerOf(Path("private/important.xls")).uid, 65534u);
         },
         "it makes files of other users"},
        {"a pipe at the temporary's old name", [&] { ASSERT_EQ(::mkfifo(old.c_str(), 0666), 0); },
         [&] { return saveWithOld("saved"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(TypeOf(old), fs::file_type::fifo);
             EXPECT_EQ(Content(doc), "saved");
         }},
        {"a folder at the temporary's old name", [&] { fs::create_directory(old); },
         [&] { return saveWithOld("saved"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(TypeOf(old), fs::file_type::directory);
             EXPECT_EQ(Content(doc), "saved");
         }},
        {"two long names sharing their first 248 bytes, saved at once", [] {},
         [&] {
             return RunAtOnce({Save(Path(longA), "A", 20), Save(Path(longB), "B", 20)});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"", ""}));
             EXPECT_EQ(Content(Path(longA)), "A");
             EXPECT_EQ(Content(Path(longB)), "B");
         }},
        {"documents named as temporaries were survive their own Open and the other's",
         [&] {
             RunAtOnce({Save(Path(savingName), "long"), Save(old, "short"), Save(doc, "doc")});
         },
         [&] { return RunAtOnce({[&] { return Content(Path(savingName)) + Content(doc) + Content(old); }}); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{"longdocshort"});
             EXPECT_EQ(Content(Path(savingName)), "long");
             EXPECT_EQ(Content(old), "short");
         }},
        {"two saves of one document at once", [] {},
         [&] {
             return RunAtOnce({Save(doc, "first", 30), Save(doc, "second", 30)});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"", ""}));
             const std::string text = Content(doc);
             EXPECT_TRUE(text == "first" || text == "second") << text;
         }},
        {"a document that is a link",
         [&] {
             fs::create_directory(Path("real"));
             RunAtOnce({Save(Path("real/target.xls"), "old")});
             fs::create_symlink("real/target.xls", doc);
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(TypeOf(doc), fs::file_type::symlink);
             EXPECT_EQ(fs::read_symlink(doc), "real/target.xls");
             EXPECT_EQ(Content(Path("real/target.xls")), "new");
             EXPECT_EQ(LeftOver(Path("real")), std::vector<std::string>{});
         }},
        {"a document only its owner may read",
         [&] {
             RunAtOnce({Save(doc, "old")});
             fs::permissions(doc, fs::perms::owner_read | fs::perms::owner_write);
             // The superuser saving someone's document leaves it theirs.
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(doc.c_str(), 4321, 4321), 0);
             }
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             struct stat info {};
             ASSERT_EQ(::stat(doc.c_str(), &info), 0);
             EXPECT_EQ(info.st_mode & 07777, 0600u);
             if (::geteuid() == 0) {
                 EXPECT_EQ(info.st_uid, 4321u);
                 EXPECT_EQ(info.st_gid, 4321u);
             }
             EXPECT_EQ(Content(doc), "new");
         }},
        {"documents their group may read or write, saved by the superuser",
         [&] {
             RunAtOnce({Save(Path("read.xls"), "old"), Save(Path("write.xls"), "old")});
             SetOwner(Path("read.xls"), {4321, 5555, 0640});
             SetOwner(Path("write.xls"), {4321, 5555, 0664});
         },
         [&] {
             return RunAtOnce({Save(Path("read.xls"), "new"), Save(Path("write.xls"), "new")});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"", ""}));
             EXPECT_EQ(OwnerOf(Path("read.xls")), (Owner{4321, 5555, 0640}));
             EXPECT_EQ(OwnerOf(Path("write.xls")), (Owner{4321, 5555, 0664}));
             EXPECT_EQ(Content(Path("read.xls")) + Content(Path("write.xls")), "newnew");
         },
         "it saves as the superuser over other users' files"},
        {"documents of a group their saver is not in",
         [&] {
             fs::create_directories(Path("own"));
             SetOwner(Path("own"), {1234, 4321, 0755});
             RunAtOnce({Save(Path("own/read.xls"), "old"), Save(Path("own/write.xls"), "old"),
                        Save(Path("own/listed.xls"), "old")});
             SetOwner(Path("own/read.xls"), {1234, 5555, 0640});
             SetOwner(Path("own/write.xls"), {1234, 5555, 0664});
             SetOwner(Path("own/listed.xls"), {1234, 5555, 0664});
             const std::string list =
                 AccessList({{kOwner, 6}, {kUser, 4, 4242}, {kOwningGroup, 6}, {kMask, 6}, {kOthers, 4}});
             if (acls) {
                 ASSERT_EQ(::setxattr(Path("own/listed.xls").c_str(), kAccessList, list.data(), list.size(), 0), 0);
             }
         },
         [&] {
             return RunAtOnce({AsUser(1234, 4321, Save(Path("own/read.xls"), "new")),
                               AsUser(1234, 4321, Save(Path("own/write.xls"), "new")),
                               AsUser(1234, 4321, Save(Path("own/listed.xls"), "new"))});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"", "", ""}));
             // Rewritten in place: the group and its access stay.
             EXPECT_EQ(OwnerOf(Path("own/read.xls")), (Owner{1234, 5555, 0640}));
             EXPECT_EQ(OwnerOf(Path("own/write.xls")), (Owner{1234, 5555, 0664}));
             EXPECT_EQ(OwnerOf(Path("own/listed.xls")).gid, 5555u);
             if (acls) {
                 EXPECT_EQ(Attribute(Path("own/listed.xls"), kAccessList),
                           AccessList({{kOwner, 6}, {kUser, 4, 4242}, {kOwningGroup, 6}, {kMask, 6}, {kOthers, 4}}));
             }
             EXPECT_EQ(Content(Path("own/read.xls")) + Content(Path("own/write.xls")), "newnew");
         },
         "it gives files to other users and groups"},
        {"a document saved by a user its access control list names, and one by a member of its group",
         [&] {
             fs::permissions(dir_, fs::perms::all);
             RunAtOnce({Save(Path("listed.xls"), "old"), Save(Path("grouped.xls"), "old")});
             SetOwner(Path("listed.xls"), {4321, 5555, 0640});
             SetOwner(Path("grouped.xls"), {4321, 5555, 0660});
             if (acls) {
                 const std::string list =
                     AccessList({{kOwner, 6}, {kUser, 6, 1234}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}});
                 ASSERT_EQ(::setxattr(Path("listed.xls").c_str(), kAccessList, list.data(), list.size(), 0), 0);
             }
         },
         [&] {
             // Without access control lists only the group member saves.
             auto out = RunAtOnce({acls ? AsUser(1234, 1234, Save(Path("listed.xls"), "collaborator"))
                                        : Job([] { return std::string(); }),
                                   AsUser(1234, 5555, Save(Path("grouped.xls"), "member"))});
             // The owner still reads and then writes both, and the group member reads what the owner saved.
             out.push_back(RunAtOnce({AsUser(4321, 4321, [&] {
                 return (acls ? Content(Path("listed.xls")) : "") + Content(Path("grouped.xls"));
             })})[0]);
             out.push_back(RunAtOnce({AsUser(4321, 4321, Save(Path("grouped.xls"), "owner"))})[0]);
             out.push_back(RunAtOnce({AsUser(1234, 5555, [&] { return Content(Path("grouped.xls")); })})[0]);
             return out;
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"", "", acls ? "collaboratormember" : "member", "", "owner"}));
             EXPECT_EQ(OwnerOf(Path("listed.xls")), (Owner{4321, 5555, acls ? 0660u : 0640u}));
             EXPECT_EQ(OwnerOf(Path("grouped.xls")), (Owner{4321, 5555, 0660}));
             if (acls) {
                 EXPECT_EQ(Attribute(Path("listed.xls"), kAccessList),
                           AccessList({{kOwner, 6}, {kUser, 6, 1234}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}}));
             }
             EXPECT_EQ(KeptCopies(dir_), std::vector<std::string>{});
         },
         "it gives documents to other users and saves as them"},
        {"a save killed while it rewrites a member's document in place",
         [&] {
             fs::permissions(dir_, fs::perms::all);
             std::ofstream(doc) << "the whole old content";
             SetOwner(doc, {4321, 5555, 0664});
         },
         [&] {
             int ready[2];
             if (::pipe(ready) != 0) return std::vector<std::string>{"no pipe"};
             const pid_t saver = fork();
             if (saver == 0) {
                 AsUser(1234, 5555, [&] {
                     rt::ReplaceFile(doc, [&](int fd) {
                         if (::write(fd, "half", 4) != 4 || ::write(ready[1], "w", 1) != 1) _exit(2);
                         ::pause();
                         return 0;
                     });
                     return std::string();
                 })();
                 _exit(0);
             }
             ::close(ready[1]);
             char written = 0;
             const bool wrote = ::read(ready[0], &written, 1) == 1;
             ::close(ready[0]);
             ::kill(saver, SIGKILL);
             ::waitpid(saver, nullptr, 0);
             std::vector<std::string> out{wrote ? "killed while writing" : "never wrote", Bytes(doc)};
             for (const std::string& copy : CopiesOf(doc)) out.push_back(Bytes(copy));
             return out;
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"killed while writing", "half", "the whole old content"}));
             EXPECT_EQ(OwnerOf(doc), (Owner{4321, 5555, 0664}));
             const auto copies = KeptCopies(dir_);
             ASSERT_EQ(copies.size(), 1u);
             EXPECT_EQ(CopiesOf(doc), std::vector<std::string>{Path(copies[0])});
             // A later save by another user leaves the copy (not theirs to remove) to the user who made it.
             EXPECT_EQ(RunAtOnce({Save(doc, "again")}), std::vector<std::string>{""});
             EXPECT_EQ(KeptCopies(dir_), copies);
         },
         "it saves as a member of another user's group"},
        {"a save killed while it copies a member's document aside",
         [&] {
             fs::permissions(dir_, fs::perms::all);
             std::ofstream(doc) << std::string(200000, 'o');
             SetOwner(doc, {4321, 5555, 0664});
         },
         [&] {
             const pid_t saver = fork();
             if (saver == 0) {
                 AsUser(1234, 5555, [&] {
                     stopAtCopy = doc;
                     rt::ReplaceFile(doc, "new");
                     return std::string();
                 })();
                 _exit(0);
             }
             int status = 0;
             ::waitpid(saver, &status, 0);
             std::vector<std::string> out{WIFEXITED(status) && WEXITSTATUS(status) == 9 ? "stopped while copying"
                                                                                        : "never copied",
                                          Bytes(doc) == std::string(200000, 'o') ? "whole" : "not whole"};
             // A copy Open names is the whole earlier content.
             for (const std::string& copy : CopiesOf(doc))
                 out.push_back(Bytes(copy) == std::string(200000, 'o') ? "whole copy" : "part of a copy");
             return out;
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"stopped while copying", "whole"}));
             // The half copy goes with the next save.
             EXPECT_EQ(RunAtOnce({AsUser(1234, 5555, [&] { return rt::CStr(rt::ReplaceFile(doc, "again")); })}),
                       std::vector<std::string>{"0"});
             EXPECT_EQ(Bytes(doc), "again");
             EXPECT_EQ(KeptCopies(dir_), std::vector<std::string>{});
         },
         "it saves as a member of another user's group"},
        {"two members' saves in place at once, the second killed while it writes",
         [&] {
             fs::permissions(dir_, fs::perms::all);
             std::ofstream(doc) << "old";
             SetOwner(doc, {4321, 5555, 0664});
         },
         [&] {
             const std::string first(100000, 'a');
             int half[2], wrote[2];
             if (::pipe(half) != 0 || ::pipe(wrote) != 0) return std::vector<std::string>{"no pipe"};
             const pid_t one = fork();
             if (one == 0) {
                 AsUser(1234, 5555, [&] {
                     rt::ReplaceFile(doc, [&](int fd) {
                         if (::write(fd, first.data(), first.size() / 2) < 0 || ::write(half[1], "h", 1) != 1)
                             return EIO;
                         ::usleep(500000); // the second save comes meanwhile
                         return ::write(fd, first.data() + first.size() / 2, first.size() / 2) < 0 ? EIO : 0;
                     });
                     return std::string();
                 })();
                 _exit(0);
             }
             char signal = 0;
             const bool halfWritten = ::read(half[0], &signal, 1) == 1;
             const pid_t two = fork();
             if (two == 0) {
                 AsUser(1235, 5555, [&] {
                     rt::ReplaceFile(doc, [&](int fd) {
                         if (::write(fd, "b", 1) != 1 || ::write(wrote[1], "w", 1) != 1) _exit(2);
                         ::pause();
                         return 0;
                     });
                     return std::string();
                 })();
                 _exit(0);
             }
             const bool secondWrote = ::read(wrote[0], &signal, 1) == 1;
             ::kill(two, SIGKILL);
             ::waitpid(two, nullptr, 0);
             ::waitpid(one, nullptr, 0);
             for (int fd : {half[0], half[1], wrote[0], wrote[1]}) ::close(fd);
             std::vector<std::string> out{halfWritten && secondWrote ? "both wrote" : "one never wrote", Bytes(doc)};
             // The copy the killed save leaves is what the first save wrote, whole.
             for (const std::string& copy : CopiesOf(doc))
                 out.push_back(Bytes(copy) == first ? "the first save's content" : "not the first save's content");
             return out;
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"both wrote", "b", "the first save's content"}));
             EXPECT_EQ(OwnerOf(doc), (Owner{4321, 5555, 0664}));
         },
         "it saves as members of another user's group"},
        {"copies another user planted beside a document in a folder everyone may write, and a file of the "
         "user's named like a copy",
         [&] {
             fs::create_directories(Path("shared"));
             SetOwner(Path("shared"), {0, 0, 01777});
             for (const char* name : {"doc.xls", "doc.xls.1.2.kept", "doc.xls.3.4.kept", "doc.xls.5.6.kept",
                                      "doc.xls.7.8.kept", "doc.xls.9.10.kept"}) {
                 std::ofstream(Path("shared/") + name) << name;
                 // Marked as the program marks its copies, but for the user's own file.
                 if (userAttributes && std::string_view(name) != "doc.xls.9.10.kept") {
                     ASSERT_EQ(::setxattr((Path("shared/") + name).c_str(), kCopyMark, "doc.xls", 7, 0), 0);
                 }
             }
             SetOwner(Path("shared/doc.xls.9.10.kept"), {4321, 4321, 0644});
             SetOwner(Path("shared/doc.xls"), {0, 5555, 0664});
             if (acls) {
                 const std::string list =
                     AccessList({{kOwner, 6}, {kUser, 6, 1236}, {kOwningGroup, 6}, {kMask, 6}, {kOthers, 4}});
                 ASSERT_EQ(::setxattr(Path("shared/doc.xls").c_str(), kAccessList, list.data(), list.size(), 0), 0);
             }
             SetOwner(Path("shared/doc.xls.1.2.kept"), {1234, 1234, 0644}); // may not write the document
             SetOwner(Path("shared/doc.xls.3.4.kept"), {1235, 5555, 0664}); // a member of its group
             SetOwner(Path("shared/doc.xls.5.6.kept"), {1236, 1236, 0600}); // named in its list
             SetOwner(Path("shared/doc.xls.7.8.kept"), {4321, 4321, 0644}); // the user who opens it
         },
         [&] {
             return RunAtOnce({AsUser(4321, 5555, [&] {
                 // One the user may not read is named with its owner.
                 std::string names;
                 for (const rt::StoppedSaveCopy& copy : rt::StoppedSaveCopies(Path("shared/doc.xls")))
                     names +=
                         fs::path(copy.path).filename().string() + (copy.readable ? "" : " of " + copy.owner) + "|";
                 return names;
             })});
         },
         [&](const std::vector<std::string>& out) {
             // Each copy named is one that a user who may write the document left; a file without
             // the mark is none, where the file system keeps marks.
             std::set<std::string> named;
             std::istringstream words(out.at(0));
             for (std::string word; std::getline(words, word, '|');) named.insert(word);
             std::set<std::string> expected{"doc.xls.3.4.kept", "doc.xls.7.8.kept"};
             if (acls) expected.insert("doc.xls.5.6.kept of uid 1236");
             if (!userAttributes) expected.insert("doc.xls.9.10.kept");
             EXPECT_EQ(named, expected);
         },
         "it plants files as other users"},
        {"an Open while a member's save rewrites the document in place",
         [&] {
             fs::permissions(dir_, fs::perms::all);
             RunAtOnce({Save(doc, "old"), Save(Path("new.xls"), "new")});
             SetOwner(doc, {4321, 5555, 0664});
         },
         [&] {
             const std::string bytes = Bytes(Path("new.xls"));
             int half[2];
             if (::pipe(half) != 0) return std::vector<std::string>{"no pipe"};
             auto out = RunAtOnce(
                 {AsUser(1234, 5555,
                         [&] {
                             return rt::CStr(rt::ReplaceFile(doc, [&](int fd) {
                                 const std::size_t first = bytes.size() / 2;
                                 if (::write(fd, bytes.data(), first) != static_cast<ssize_t>(first) ||
                                     ::write(half[1], "h", 1) != 1)
                                     return EIO;
                                 ::usleep(500000); // the Open comes meanwhile
                                 const std::size_t rest = bytes.size() - first;
                                 return ::write(fd, bytes.data() + first, rest) == static_cast<ssize_t>(rest) ? 0 : EIO;
                             }));
                         }),
                  [&] {
                      char written = 0;
                      if (::read(half[0], &written, 1) != 1) return std::string("never written");
                      return Content(doc);
                  }});
             ::close(half[0]);
             ::close(half[1]);
             return out;
         },
         [&](const std::vector<std::string>& out) {
             // The Open waits for the rewrite: it neither reads half a workbook nor has it cut off under it.
             EXPECT_EQ(out, (std::vector<std::string>{"0", "new"}));
             EXPECT_EQ(OwnerOf(doc), (Owner{4321, 5555, 0664}));
         },
         "it saves as a member of another user's group"},
        {"the superuser saving over a file another user planted in a folder everyone may write",
         [&] {
             fs::create_directories(Path("shared"));
             SetOwner(Path("shared"), {0, 0, 01777});
             std::ofstream(Path("shared/report.xls")) << "planted";
             SetOwner(Path("shared/report.xls"), {1234, 1234, 0666});
         },
         [&] { return RunAtOnce({Save(Path("shared/report.xls"), "secret")}); },
         [&](const std::vector<std::string>& out) {
             ASSERT_EQ(out.size(), 1u);
             EXPECT_NE(out[0].find("書き込みが許されていません"), std::string::npos) << out[0];
             EXPECT_EQ(Bytes(Path("shared/report.xls")), "planted");
             EXPECT_EQ(OwnerOf(Path("shared/report.xls")), (Owner{1234, 1234, 0666}));
         },
         "it plants a file as another user"},
        {"a document with the set-user-id bit",
         [&] {
             RunAtOnce({Save(doc, "old")});
             ASSERT_EQ(::chmod(doc.c_str(), 04755), 0);
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(OwnerOf(doc).mode, 0755u);
             EXPECT_EQ(Content(doc), "new");
         }},
        {"a document its owner may write but not read, with an attribute",
         [&] {
             RunAtOnce({Save(doc, "old")});
             if (userAttributes) {
                 ASSERT_EQ(::setxattr(doc.c_str(), "user.origin", "survey", 6, 0), 0);
             }
             ASSERT_EQ(::chmod(doc.c_str(), 0200), 0);
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(OwnerOf(doc).mode, 0200u);
             ASSERT_EQ(::chmod(doc.c_str(), 0600), 0);
             // What the saver could not read is not carried over; the superuser reads it all.
             if (userAttributes) {
                 EXPECT_EQ(Attribute(doc, "user.origin"),
                           ::geteuid() == 0 ? std::optional<std::string>("survey") : std::nullopt);
             }
             EXPECT_EQ(Content(doc), "new");
         }},
        {"a save where getrandom is refused", [&] { RunAtOnce({Save(doc, "old")}); },
         [&] {
             return RunAtOnce({[&] {
                 refusedDraws = 1000;
                 return Save(doc, "new")();
             }});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(Content(doc), "new");
         }},
        {"a cleanup at the moment the save renames its temporary", [&] { RunAtOnce({Save(doc, "old")}); },
         [&] {
             return RunAtOnce({[&] {
                 cleanupAtRename = doc;
                 return Save(doc, "new")();
             }});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(Content(doc), "new");
         }},
        {"a document in a folder its saver may write but not read",
         [&] {
             fs::create_directories(Path("drop"));
             RunAtOnce({Save(Path("drop/doc.xls"), "old")});
             std::ofstream(Path("drop/doc.xls.1.2.saving")) << "left by a killed save";
             fs::permissions(Path("drop"), fs::perms::owner_write | fs::perms::owner_exec);
         },
         [&] { return RunAtOnce({Save(Path("drop/doc.xls"), "new")}); },
         [&](const std::vector<std::string>& out) {
             fs::permissions(Path("drop"), fs::perms::owner_all);
             EXPECT_EQ(out, std::vector<std::string>{""});
             // The superuser may list the folder, and so removes what the killed save left.
             EXPECT_EQ(fs::exists(Path("drop/doc.xls.1.2.saving")), ::geteuid() != 0);
             EXPECT_EQ(Content(Path("drop/doc.xls")), "new");
         }},
        {"a document with an access control list and an attribute of its user's",
         [&] {
             RunAtOnce({Save(doc, "old")});
             if (userAttributes) {
                 ASSERT_EQ(::setxattr(doc.c_str(), "user.origin", "survey", 6, 0), 0);
             }
             SetOwner(doc, {4321, 5555, 0640});
             const std::string list =
                 AccessList({{kOwner, 6}, {kUser, 6, 1234}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}});
             if (acls) {
                 ASSERT_EQ(::setxattr(doc.c_str(), kAccessList, list.data(), list.size(), 0), 0);
             }
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             if (userAttributes) {
                 EXPECT_EQ(Attribute(doc, "user.origin"), "survey");
             }
             if (acls) {
                 EXPECT_EQ(Attribute(doc, kAccessList),
                           AccessList({{kOwner, 6}, {kUser, 6, 1234}, {kOwningGroup, 4}, {kMask, 6}, {kOthers, 0}}));
                 EXPECT_EQ(OwnerOf(doc), (Owner{4321, 5555, 0660})); // the group's bits show the mask
             }
             EXPECT_EQ(Content(doc), "new");
         },
         "it gives the document to another user"},
        {"a document without an access control list in a folder that gives new files one",
         [&] {
             if (!acls) return;
             fs::create_directories(Path("listed"));
             RunAtOnce({Save(Path("listed/doc.xls"), "old")});
             SetOwner(Path("listed/doc.xls"), {4321, 5555, 0640});
             const std::string list =
                 AccessList({{kOwner, 7}, {kUser, 4, 1234}, {kOwningGroup, 5}, {kMask, 5}, {kOthers, 0}});
             ASSERT_EQ(::setxattr(Path("listed").c_str(), kDefaultList, list.data(), list.size(), 0), 0);
         },
         [&] { return acls ? RunAtOnce({Save(Path("listed/doc.xls"), "new")}) : std::vector<std::string>{""}; },
         [&](const std::vector<std::string>& out) {
             if (!acls) return;
             EXPECT_EQ(out, std::vector<std::string>{""});
             EXPECT_EQ(Attribute(Path("listed/doc.xls"), kAccessList), std::nullopt);
             EXPECT_EQ(OwnerOf(Path("listed/doc.xls")), (Owner{4321, 5555, 0640}));
             EXPECT_EQ(Content(Path("listed/doc.xls")), "new");
         },
         "it gives the document to another user"},
        {"the document's folder swapped for a link to another while saving",
         [&] {
             fs::create_directories(Path("d"));
             fs::create_directories(Path("e"));
             fs::create_symlink("e", Path("d.swap"));
         },
         [&] {
             const std::string done = Path("done"), swapped = Path("d.swap"), folder = Path("d");
             return RunAtOnce({[&] {
                                   // Each save lands whole in one folder: the folder a link
                                   // led to, or the folder that stood there.
                                   std::string failure;
                                   try {
                                       Save(Path("d/doc.xls"), "swapped", 100)();
                                   } catch (const rt::Error& e) {
                                       failure = e.Description();
                                   }
                                   std::ofstream(done) << "";
                                   return failure;
                               },
                               [=] {
                                   int swaps = 0;
                                   while (!fs::exists(done))
                                       swaps += ::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, swapped.c_str(),
                                                            RENAME_EXCHANGE) == 0;
                                   return swaps > 0 ? "" : "never swapped";
                               }});
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"", ""}));
             fs::remove(Path("done"));
             for (const char* folder : {"d", "d.swap", "e"}) {
                 EXPECT_EQ(LeftOver(Path(folder)), std::vector<std::string>{}) << folder;
                 const std::string saved = Path(folder) + "/doc.xls";
                 if (fs::exists(saved)) {
                     EXPECT_EQ(Content(saved), "swapped") << folder;
                 }
             }
         }},
        {"temporaries of a save still running elsewhere and of another user",
         [&] {
             RunAtOnce({Save(doc, "old")});
             fs::permissions(dir_, fs::perms::all);
             // A save in another pid namespace or on another machine: its process id names no
             // process here, its lock holds.
             std::ofstream(running) << "half a workbook";
             held = ::open(running.c_str(), O_RDWR | O_CLOEXEC);
             struct flock lock {};
             lock.l_type = F_WRLCK;
             ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
             std::ofstream(foreign) << "half a workbook";
             fs::permissions(foreign, fs::perms::owner_read | fs::perms::owner_write);
         },
         [&] {
             // Opened by a user who may remove either but can test neither's lock, then saved by
             // the superuser, who can test both.
             std::vector<std::string> out = RunAtOnce({AsUser(1234, 1234, [&] { return Content(doc); })});
             out.push_back(fs::exists(foreign) ? "foreign kept" : "foreign removed");
             out.push_back(RunAtOnce({Save(doc, "new")})[0]);
             out.push_back(fs::exists(running) ? "running kept" : "running removed");
             out.push_back(fs::exists(foreign) ? "foreign kept" : "foreign removed");
             ::close(held);
             out.push_back(Content(doc));
             out.push_back(fs::exists(running) ? "running kept" : "running removed");
             return out;
         },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, (std::vector<std::string>{"old", "foreign kept", "", "running kept", "foreign removed",
                                                      "new", "running removed"}));
         },
         "it opens the document as another user"},
        {"a document whose link is replaced each time it is read",
         [&] {
             RunAtOnce({Save(Path("target.xls"), "old")});
             fs::create_symlink("target.xls", doc);
         },
         [&] {
             return RunAtOnce({[&] {
                 changingLink = "doc.xls";
                 return Save(doc, "new")();
             }});
         },
         [&](const std::vector<std::string>& out) {
             ASSERT_EQ(out.size(), 1u);
             for (const char* part :
                  {"doc.xls", "保存しているあいだに", "置き換えられました", "もう一度保存してください。"})
                 EXPECT_NE(out[0].find(part), std::string::npos) << out[0];
             EXPECT_EQ(Content(Path("target.xls")), "old");
         }},
        {"a document whose links go round",
         [&] {
             fs::create_symlink("loop.xls", doc);
             fs::create_symlink("doc.xls", Path("loop.xls"));
         },
         [&] {
             return RunAtOnce({Save(doc, "new"), [&] { return Content(doc); }});
         },
         [&](const std::vector<std::string>& out) {
             ASSERT_EQ(out.size(), 2u);
             for (const std::string& text : out) {
                 EXPECT_NE(text.find("リンクが循環しています"), std::string::npos) << text;
                 EXPECT_EQ(text.find("エラー番号"), std::string::npos) << text;
             }
             EXPECT_EQ(TypeOf(doc), fs::file_type::symlink);
         }},
        {"a read-only document",
         [&] {
             RunAtOnce({Save(doc, "old")});
             fs::permissions(doc, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             ASSERT_EQ(out.size(), 1u);
             for (const char* part : {"doc.xls", "読み取り専用", "別の名前を付けて保存してください。"})
                 EXPECT_NE(out[0].find(part), std::string::npos) << out[0];
             EXPECT_EQ(fs::status(doc).permissions(),
                       fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             EXPECT_EQ(Content(doc), "old");
         }},
        {"a copy a stopped save of the saver's left, and a file of the saver's named like one",
         [&] {
             RunAtOnce({Save(doc, "old")});
             for (const std::string& name : {doc + ".1.2.kept", doc + ".3.4.kept"}) std::ofstream(name) << "old";
             if (userAttributes) {
                 ASSERT_EQ(::setxattr((doc + ".3.4.kept").c_str(), kCopyMark, "doc.xls", 7, 0), 0);
             }
         },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             EXPECT_EQ(out, std::vector<std::string>{""});
             // The saved document replaces what the copy kept; the file without the mark stays.
             EXPECT_EQ(fs::exists(doc + ".3.4.kept"), !userAttributes);
             EXPECT_TRUE(fs::exists(doc + ".1.2.kept"));
             EXPECT_EQ(Content(doc), "new");
         }},
        {"a pipe as the document", [&] { ASSERT_EQ(::mkfifo(doc.c_str(), 0666), 0); },
         [&] { return saveWithOld("new"); },
         [&](const std::vector<std::string>& out) {
             ASSERT_EQ(out.size(), 1u);
             for (const char* part : {"doc.xls", "普通のファイルではありません", "別の名前を付けて保存"})
                 EXPECT_NE(out[0].find(part), std::string::npos) << out[0];
             EXPECT_EQ(TypeOf(doc), fs::file_type::fifo);
         }},
    };
}

TEST_P(SaveCaseTest, Row) {
    const auto cases = Cases();
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kSaveCases));
    const SaveCase& c = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.what);
    if (c.needsSuperuser && ::geteuid() != 0)
        GTEST_SKIP() << c.what << ": it needs the superuser, as " << c.needsSuperuser;
    c.prepare();
    c.check(c.run());
    EXPECT_EQ(LeftOver(dir_, {"doc.xls.saving", savingName}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, SaveCaseTest, ::testing::Range(0, kSaveCases),
                         [](const ::testing::TestParamInfo<int>& row) { return rt::CStr(row.param); });

// Holds a lock of `type` on `path` in a child process until it is killed: a process's lock
// (F_SETLK), whose holder the system names, or an open file description's, whose it does not.
pid_t HoldLock(const std::string& path, short type, bool processLock) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = ::open(path.c_str(), type == F_WRLCK ? O_RDWR : O_RDONLY);
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        if (fd < 0 || ::fcntl(fd, processLock ? F_SETLK : F_OFD_SETLK, &lock) != 0) _exit(2);
        if (::write(ready[1], "l", 1) != 1) _exit(2);
        ::pause();
        _exit(0);
    }
    ::close(ready[1]);
    char locked = 0;
    const bool held = ::read(ready[0], &locked, 1) == 1;
    ::close(ready[0]);
    return held ? holder : -1;
}

void Release(pid_t holder) {
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

// How long `job` took, in milliseconds, appended to what it returned after a "|".
Job Timed(Job job) {
    return [job] {
        const auto start = std::chrono::steady_clock::now();
        const std::string text = job();
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        return text + "|" + rt::CStr(static_cast<long long>(took.count()));
    };
}

class LockWaitTest : public FileReplaceTest {
protected:
    void SetUp() override {
        FileReplaceTest::SetUp();
        rt::SetLockWaitLimitForTesting(kLimit);
        const passwd* me = ::getpwuid(::geteuid());
        myName = me ? me->pw_name : "";
    }
    void TearDown() override {
        rt::SetLockWaitLimitForTesting(rt::kLockWaitLimit);
        FileReplaceTest::TearDown();
    }
    // What a job returned and whether it took the bound, but not much longer.
    static std::string Words(const std::string& timed) { return timed.substr(0, timed.rfind('|')); }
    static void ExpectBounded(const std::string& timed) {
        const long long took = std::stoll(timed.substr(timed.rfind('|') + 1));
        EXPECT_GE(took, kLimit.count()) << timed;
        EXPECT_LT(took, kLimit.count() + 3000) << timed;
    }
    static constexpr std::chrono::milliseconds kLimit{400};
    std::string myName;
};

// An Open of a document another program writes (holds its write lock) waits for it no longer
// than the bound, then says the file is in use, by whom where the system knows, and that nothing
// changed; the document reads as it was once the lock goes.
TEST_F(LockWaitTest, AnOpenWaitsForAWriterBrieflyThenSaysTheFileIsInUse) {
    const std::string doc = Path("doc.xls");
    ASSERT_EQ(RunAtOnce({Save(doc, "old")}), std::vector<std::string>{""});
    for (const bool processLock : {true, false}) {
        SCOPED_TRACE(processLock ? "a process's lock" : "an open file description's lock");
        const pid_t holder = HoldLock(doc, F_WRLCK, processLock);
        ASSERT_GT(holder, 0);
        const auto out = RunAtOnce({Timed([&] { return Content(doc); })});
        Release(holder);
        ASSERT_EQ(out.size(), 1u);
        ExpectBounded(out[0]);
        const std::string words = Words(out[0]);
        for (const char* part :
             {"doc.xls", "を読み込めません", "使用中です", "何も変更していません", "もう一度開いてください"})
            EXPECT_NE(words.find(part), std::string::npos) << words;
        EXPECT_EQ(words.find("ユーザー " + myName + " のプログラム") != std::string::npos, processLock) << words;
        EXPECT_EQ(Content(doc), "old");
    }
}

// A save in place of a shared document that an Open reads (a read lock) or another program
// writes (a write lock) waits no longer than the bound, then says the file is in use and that
// nothing changed: the document, its owner and the folder are as they were, and the workbook
// still holds what the user typed, to be saved again once the lock goes.
TEST_F(LockWaitTest, ASaveInPlaceWaitsForAReaderOrWriterBrieflyThenSaysTheFileIsInUse) {
    if (::geteuid() != 0) GTEST_SKIP() << "it saves as a member of another user's group: it needs the superuser";
    const std::string doc = Path("doc.xls");
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(dir_.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(RunAtOnce({Save(doc, "old")}), std::vector<std::string>{""});
    SetOwner(doc, {4321, 5555, 0664});
    const std::string before = Bytes(doc);
    for (const short type : {F_RDLCK, F_WRLCK}) {
        SCOPED_TRACE(type == F_RDLCK ? "read lock" : "write lock");
        const pid_t holder = HoldLock(doc, type, type == F_WRLCK);
        ASSERT_GT(holder, 0);
        const auto out = RunAtOnce({AsUser(1234, 5555, Timed([&] {
                                               auto book = CreateObject("Excel.sheet");
                                               book->Worksheets(1)->Cells(1, 1)->SetValue("typed");
                                               std::string words;
                                               try {
                                                   book->SaveAs(doc);
                                               } catch (const rt::Error& e) {
                                                   words = e.Description();
                                               }
                                               return words + " / " + book->Worksheets(1)->Cells(1, 1)->Value().Text();
                                           }))});
        Release(holder);
        ASSERT_EQ(out.size(), 1u);
        ExpectBounded(out[0]);
        const std::string words = Words(out[0]);
        for (const char* part : {"doc.xls", "に保存できません", "使用中です", "何も変更していません",
                                 "もう一度保存してください", " / typed"})
            EXPECT_NE(words.find(part), std::string::npos) << words;
        EXPECT_EQ(words.find("ユーザー root のプログラム") != std::string::npos, type == F_WRLCK) << words;
        EXPECT_EQ(Bytes(doc), before);
        EXPECT_EQ(OwnerOf(doc), (Owner{4321, 5555, 0664}));
        EXPECT_EQ(LeftOver(dir_), std::vector<std::string>{});
        EXPECT_EQ(KeptCopies(dir_), std::vector<std::string>{});
    }
    // Tried again once the lock has gone, the save goes through.
    EXPECT_EQ(RunAtOnce({AsUser(1234, 5555, Save(doc, "again"))}), std::vector<std::string>{""});
    EXPECT_EQ(Content(doc), "again");
}

// A collaborator's rewrite in place of the owner's document, stopped at each stage: killed while
// it copies the document aside, once it has emptied the document, or half way through writing;
// or failing (an error, an exception) half way through. A killed rewrite leaves a copy the owner
// reads (the collaborator cannot give it away), and following Open's words (open the copy and
// save it over the document) gives the owner back the whole document, still the owner's with its
// group, mode and access control list; the collaborator's next save removes the copy. A failed
// rewrite puts the old content back itself.
TEST_F(FileReplaceTest, TheOwnerGetsTheWholeDocumentBackAfterACollaboratorsRewriteStops) {
    if (::geteuid() != 0) GTEST_SKIP() << "it saves as other users: it needs the superuser";
    fs::permissions(dir_.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    const std::string list = AccessList({{kOwner, 6}, {kUser, 6, 1234}, {kOwningGroup, 6}, {kMask, 6}, {kOthers, 0}});
    if (!Takes(dir_, kAccessList, list, "access control lists"))
        GTEST_SKIP() << dir_ << " keeps no access control lists";
    struct Collaborator {
        const char* who;
        uid_t uid;
        gid_t gid;
    };
    enum class Stage { kCopying, kEmptied, kHalfWritten, kFails, kThrows };
    const char* stageNames[] = {"copying", "emptied", "half written", "fails", "throws"};
    for (const Collaborator& c :
         {Collaborator{"a user its list names", 1234, 1234}, Collaborator{"a member of its group", 1235, 5555}}) {
        for (const Stage stage :
             {Stage::kCopying, Stage::kEmptied, Stage::kHalfWritten, Stage::kFails, Stage::kThrows}) {
            SCOPED_TRACE(std::string(c.who) + ", " + stageNames[static_cast<int>(stage)]);
            const std::string folder = Path(std::string(c.who).substr(0, 1) + stageNames[static_cast<int>(stage)]);
            fs::create_directories(folder);
            fs::permissions(folder, fs::perms::all);
            const std::string doc = folder + "/doc.xls";
            ASSERT_EQ(RunAtOnce({Save(doc, "old")}), std::vector<std::string>{""});
            SetOwner(doc, {4321, 5555, 0660});
            ASSERT_EQ(::setxattr(doc.c_str(), kAccessList, list.data(), list.size(), 0), 0);
            const std::string old = Bytes(doc);

            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t saver = fork();
            if (saver == 0) {
                AsUser(c.uid, c.gid, [&] {
                    if (stage == Stage::kCopying) stopAtCopy = doc;
                    int error = 0;
                    try {
                        error = rt::ReplaceFile(doc, [&](int fd) {
                            if (stage != Stage::kEmptied && ::write(fd, old.data(), old.size() / 2) < 0) _exit(2);
                            if (stage == Stage::kFails) return EIO;
                            if (stage == Stage::kThrows) throw std::runtime_error("stopped");
                            if (::write(ready[1], "w", 1) != 1) _exit(2);
                            ::pause();
                            return 0;
                        });
                    } catch (const std::runtime_error&) {
                        error = ECANCELED;
                    }
                    _exit(error == EIO ? 5 : error == ECANCELED ? 6 : 2);
                    return std::string();
                })();
                _exit(3);
            }
            ::close(ready[1]);
            char written = 0;
            const bool waits = ::read(ready[0], &written, 1) == 1;
            ::close(ready[0]);
            if (waits) ::kill(saver, SIGKILL);
            int status = 0;
            ::waitpid(saver, &status, 0);
            const bool killed = stage == Stage::kEmptied || stage == Stage::kHalfWritten;
            EXPECT_EQ(waits, killed);
            // Ended by the test's write while it copied; told the writer's error, or raised its exception.
            if (!killed) {
                EXPECT_EQ(WEXITSTATUS(status), stage == Stage::kCopying ? 9 : stage == Stage::kFails ? 5 : 6);
            }

            // What the owner finds at Open: the copy, readable, whole.
            const auto found = RunAtOnce({AsUser(4321, 4321, [&] {
                std::string text;
                for (const rt::StoppedSaveCopy& copy : rt::StoppedSaveCopies(doc))
                    text += (copy.readable ? "readable " : "unreadable ") +
                            std::string(Bytes(copy.path) == old ? "whole" : "not whole");
                return text;
            })});
            EXPECT_EQ(found, std::vector<std::string>{killed ? "readable whole" : ""});
            EXPECT_EQ(Bytes(doc) == old, !killed);
            if (killed) {
                // Open's words: open the copy and save it over the document.
                const std::string copy = CopiesOf(doc).at(0);
                EXPECT_EQ(RunAtOnce({AsUser(4321, 4321,
                                            [&] {
                                                GetObject(copy)->SaveAs(doc);
                                                return std::string();
                                            })}),
                          std::vector<std::string>{""});
                EXPECT_EQ(Content(doc), "old");
                // The collaborator's next save that goes through removes the copy.
                EXPECT_EQ(RunAtOnce({AsUser(c.uid, c.gid, Save(doc, "later"))}), std::vector<std::string>{""});
                EXPECT_EQ(Content(doc), "later");
            }
            EXPECT_EQ(OwnerOf(doc), (Owner{4321, 5555, 0660}));
            EXPECT_EQ(Attribute(doc, kAccessList), list);
            EXPECT_EQ(KeptCopies(folder), std::vector<std::string>{});
            stopAtCopy.clear();
        }
    }
}

// A save killed at any moment leaves the earlier document or the new one, whole; the next Open
// removes what the killed save left.
TEST_F(FileReplaceTest, AKilledSaveLeavesAWholeDocumentAndItsTemporaryGoesWithTheNextOpen) {
    const std::string doc = Path("doc.xls");
    std::mt19937 random(50);
    int leftBehind = 0; // rounds whose save was killed between making its file and the rename
    for (int round = 1; round <= 20; ++round) {
        SCOPED_TRACE(round);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            auto book = CreateObject("Excel.sheet");
            for (int r = 2; r <= 3000; ++r) book->Worksheets(1)->Cells(r, 1)->SetValue(r * 0.5);
            book->Worksheets(1)->Cells(1, 1)->SetValue(rt::CStr(round));
            book->SaveAs(doc);
            if (::write(ready[1], "s", 1) != 1) _exit(2);
            for (;;) book->SaveAs(doc);
        }
        ::close(ready[1]);
        char saved = 0;
        ASSERT_EQ(::read(ready[0], &saved, 1), 1); // killed while it saves again and again
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        leftBehind += !LeftOver(dir_).empty();
        const std::string text = Content(doc);
        EXPECT_EQ(text, rt::CStr(round));
        EXPECT_EQ(LeftOver(dir_), std::vector<std::string>{});
    }
    EXPECT_GT(leftBehind, 0);
}

} // namespace
} // namespace xl::test
