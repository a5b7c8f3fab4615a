/*
 * Checks that the desktop folder and its registry.txt belong to the current user and that others
 * may not write them, and turns any problem into Japanese text for the user. CheckDesktopFolder
 * can create the folder with mode 0700. It then checks in order that it is a folder, that only
 * this user may change it, that it is writable and enterable, and that registry.txt, if present,
 * is a regular file under the same ownership rule. Problems come back as OwnershipProblem values,
 * and OwnershipReason and DesktopProblemText build the message and advice from the fault kind.
 */
#include "platform/desktop/ownership.h"

#include "platform/runtime/number_text.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace desk {

namespace fs = std::filesystem;

namespace {

OwnershipProblem Problem(OwnershipFault fault, const fs::path& path, int error = 0) {
    OwnershipProblem problem;
    problem.fault = fault;
    problem.path = path;
    problem.error = error;
    return problem;
}

// Empty when the uid has no password entry.
std::string UserName(uid_t uid) {
    if (const passwd* p = ::getpwuid(uid)) return p->pw_name;
    return {};
}

// Whether the group `gid` has a member besides the user `me`: in its member list, or as the
// primary group of another user in the password database.
bool GroupHasOthers(gid_t gid, uid_t me) {
    // Any listed member other than me counts, and when my own name is unknown any listed member
    // counts.
    const std::string myName = UserName(me);
    if (const group* g = ::getgrgid(gid))
        for (char** member = g->gr_mem; member && *member; ++member)
            if (myName.empty() || myName != *member) return true;
    // Otherwise the whole password database is scanned for another user whose primary group is
    // gid.
    bool others = false;
    ::setpwent();
    while (const passwd* p = ::getpwent())
        if (p->pw_gid == gid && p->pw_uid != me) {
            others = true;
            break;
        }
    ::endpwent();
    return others;
}

// The deepest existing name on the way to `path`.
fs::path DeepestExisting(const fs::path& path) {
    // Walks up past names that do not exist, using symlink_status so a dangling link still counts
    // as existing; stops at the root or an empty path.
    fs::path here = path;
    std::error_code ec;
    while (!here.empty() && here != here.root_path() && !fs::exists(fs::symlink_status(here, ec)))
        here = here.parent_path();
    return here;
}

std::optional<OwnershipProblem> MakeFolder(const fs::path& root) {
    struct stat info {};
    // Nothing is done when anything at all exists at root; its type is checked afterwards by
    // CheckDesktopFolder.
    if (::stat(root.c_str(), &info) == 0) return std::nullopt;
    std::error_code ec;
    if (root.has_parent_path()) fs::create_directories(root.parent_path(), ec);
    // The folder itself is for this user only.
    if (!ec && (::mkdir(root.c_str(), 0700) == 0 || errno == EEXIST)) return std::nullopt;
    // EEXIST from mkdir is accepted above. The error kept is the parent creation's when that
    // failed, else mkdir's errno.
    OwnershipProblem problem = Problem(OwnershipFault::kCannotMake, root, ec ? ec.value() : errno);
    problem.where = DeepestExisting(root);
    // If the deepest existing name is a file, ENOTDIR replaces the error so the message names that
    // file.
    if (::stat(problem.where.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) problem.error = ENOTDIR;
    return problem;
}

// What went wrong at a name on the way, in words.
std::string CannotMakeReason(const OwnershipProblem& p) {
    const std::string where = p.where.string();
    // Common errno values get wording that names the place; any other value is shown as its
    // number.
    switch (p.error) {
    case ENOTDIR: return where + " がフォルダーではなくファイルです";
    case EACCES:
    case EPERM: return where + " に書き込みが許されていません";
    case EROFS: return where + " は読み取り専用の場所です";
    case ENOSPC:
    case EDQUOT: return "ディスクの空きが足りません";
    case ELOOP: return "リンクが循環しています";
    case ENAMETOOLONG: return "名前が長すぎます";
    default: return "エラー番号 " + rt::CStr(p.error);
    }
}

std::string Reason(const OwnershipProblem& p) {
    switch (p.fault) {
    // kNoHome quotes the effective uid; kOtherOwner adds the owner's name when the password
    // database knows it.
    case OwnershipFault::kNoHome:
        return "環境変数 HOME がなく、パスワードデータベースにもこのユーザー (uid " +
               rt::CStr(static_cast<long long>(::geteuid())) + ") のホームフォルダーがありません";
    case OwnershipFault::kCannotMake: return CannotMakeReason(p);
    case OwnershipFault::kNotAFolder: return "フォルダーではありません";
    case OwnershipFault::kNotAFile: return "普通のファイルではありません";
    case OwnershipFault::kNotWritable: return "書き込みが許されていません";
    case OwnershipFault::kOtherOwner: {
        const std::string name = UserName(p.owner);
        return "ほかのユーザー (" + (name.empty() ? "" : name + "、") + "uid " +
               rt::CStr(static_cast<long long>(p.owner)) + ") のものです";
    }
    case OwnershipFault::kOthersMayWrite: return "だれでも書き込めるようになっています";
    case OwnershipFault::kGroupMayWrite: {
        const group* g = ::getgrgid(p.group);
        // Falls back to the group number when the group has no entry.
        return "グループ " + std::string(g ? g->gr_name : rt::CStr(static_cast<long long>(p.group))) +
               " のほかのメンバーも書き込めるようになっています";
    }
    }
    return {};
}

std::string Advice(const OwnershipProblem& p) {
    const std::string choose = "環境変数 VANTOR_DESKTOP_ROOT に自分だけが書き込めるフォルダーを指定して";
    // Write-permission faults suggest chmod go-w on the path, and creation, folder and writability
    // faults suggest fixing HOME. Every branch also offers choosing a folder through
    // VANTOR_DESKTOP_ROOT.
    switch (p.fault) {
    case OwnershipFault::kOthersMayWrite:
    case OwnershipFault::kGroupMayWrite:
        return "「chmod go-w " + p.path.string() + "」でほかの人が書き込めないようにするか、" + choose +
               "、起動し直してください。";
    case OwnershipFault::kCannotMake:
    case OwnershipFault::kNotAFolder:
    case OwnershipFault::kNotWritable:
        return "環境変数 HOME を自分のホームフォルダーにするか、" + choose + "、起動し直してください。";
    default: return choose + "、起動し直してください。";
    }
}

} // namespace

namespace {

std::optional<OwnershipProblem> OthersMayChange(const struct stat& info, const fs::path& path, bool rootTrusted,
                                                bool stickyAllowed) {
    // Ownership is checked first: another owner fails unless rootTrusted is set and the owner is
    // root. Then a sticky folder passes when stickyAllowed is set, world write fails, and group
    // write fails only if the group has another member.
    const uid_t me = ::geteuid();
    OwnershipProblem problem = Problem(OwnershipFault::kOtherOwner, path);
    problem.owner = info.st_uid;
    problem.group = info.st_gid;
    if (info.st_uid != me && !(rootTrusted && info.st_uid == 0)) return problem;
    if (stickyAllowed && S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) return std::nullopt;
    if (info.st_mode & S_IWOTH) {
        problem.fault = OwnershipFault::kOthersMayWrite;
        return problem;
    }
    if ((info.st_mode & S_IWGRP) && GroupHasOthers(info.st_gid, me)) {
        problem.fault = OwnershipFault::kGroupMayWrite;
        return problem;
    }
    return std::nullopt;
}

} // namespace

std::optional<OwnershipProblem> OthersMayChange(const fs::path& path, bool rootTrusted) {
    struct stat info {};
    // A stat failure is reported as kNotAFile with errno; stat follows links, so the target's
    // owner and mode are checked.
    if (::stat(path.c_str(), &info) != 0) return Problem(OwnershipFault::kNotAFile, path, errno);
    return OthersMayChange(info, path, rootTrusted, false);
}

std::optional<OwnershipProblem> OthersMayChange(int fd, const fs::path& path, bool rootTrusted) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Problem(OwnershipFault::kNotAFile, path, errno);
    // Only this descriptor variant accepts a sticky folder.
    return OthersMayChange(info, path, rootTrusted, true);
}

std::string OwnershipReason(const OwnershipProblem& problem) { return Reason(problem); }

std::optional<OwnershipProblem> CheckDesktopFolder(const fs::path& root, bool make) {
    // An empty root means no home folder could be found.
    if (root.empty()) return Problem(OwnershipFault::kNoHome, root);
    if (make)
        if (auto problem = MakeFolder(root)) return problem;
    struct stat info {};
    if (::stat(root.c_str(), &info) != 0) {
        // With make false, a missing folder is not a problem.
        if (!make && errno == ENOENT) return std::nullopt;
        return Problem(OwnershipFault::kNotAFolder, root, errno);
    }
    if (!S_ISDIR(info.st_mode)) return Problem(OwnershipFault::kNotAFolder, root);
    // A root-owned folder is not accepted here, because rootTrusted is false.
    if (auto problem = OthersMayChange(root, false)) return problem;
    // Write and search rights are both needed to make files inside the folder.
    if (::access(root.c_str(), W_OK | X_OK) != 0) return Problem(OwnershipFault::kNotWritable, root, errno);
    const fs::path registry = root / "registry.txt";
    if (::stat(registry.c_str(), &info) != 0) {
        // A missing registry file is not a problem.
        if (errno == ENOENT) return std::nullopt;
        return Problem(OwnershipFault::kNotAFile, registry, errno);
    }
    if (!S_ISREG(info.st_mode)) return Problem(OwnershipFault::kNotAFile, registry);
    return OthersMayChange(registry, false);
}

std::string DesktopProblemText(const OwnershipProblem& problem) {
    const std::string advice =
        "\nデスクトップのフォルダーには、CAD の設定と、このプログラムが読み込むライブラリの登録を置きます。" +
        Advice(problem);
    if (problem.fault == OwnershipFault::kNoHome)
        return "デスクトップのフォルダーが決まりません。" + Reason(problem) + "。" + advice;
    // Whether the text speaks of the registry file or the folder is judged by the file name alone.
    // Creation faults get the detailed reason, and every message ends with the advice.
    const bool file = problem.path.filename() == "registry.txt";
    const std::string what =
        (file ? "デスクトップの登録ファイル " : "デスクトップのフォルダー ") + problem.path.string();
    if (problem.fault == OwnershipFault::kCannotMake)
        return what + " を作れません。" + CannotMakeReason(problem) + "。" + advice;
    return what + " は使えません。" + Reason(problem) + "。" + advice;
}

} // namespace desk
