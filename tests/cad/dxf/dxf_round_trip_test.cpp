// A drawing saved as DXF and opened again is the same drawing; the file is one that another
// reader opens on the drawing (no audit error, handles below $HANDSEED, extents and a view of
// them, a Japanese font); a failed save leaves nothing behind, a save over a drawing keeps its
// link and permissions.
#include "cad/dxf/dxf_reader.h"
#include "cad/dxf/dxf_writer.h"
#include "dxf_fixture.h"
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

using namespace cad;

namespace {

// Whether every handle the file gives (groups 5 and 105) lies below its $HANDSEED, read from
// the file's own group pairs: a reader may add objects of its own above the seed.
const char* const kSeedCheck = R"(
import sys
lines = open(sys.argv[1], encoding='cp932').read().split('\n')
pairs = list(zip(lines[0::2], lines[1::2]))
at = [v for c, v in pairs].index('$HANDSEED') + 1
seed = int(pairs[at][1], 16)
handles = [int(v, 16) for i, (c, v) in enumerate(pairs) if c.strip() in ('5', '105') and i != at]
print('handles', max(handles) > 0xFFFF and 'past FFFF' or 'within FFFF', 'seed', seed == max(handles) + 1 and 'next' or hex(seed))
)";

Drawing Survey() {
    Drawing d;
    d.SetBlock(
        Block{"杭", {0, 0}, {Entity{Circle{{0, 0}, 0.5}, kRed}, Entity{Polyline{{{-1, 0}, {1, 0}}, {0.5}}, kByBlock}}});
    d.Add(Line{{-12.25, 3.5, 101.75}, {250.5, 80.125, 99.5}});
    d.Add(Polyline{{{0, 0, 12.5}, {10, 0, 12.5}, {20, 5, 12.5}, {30, 5, 12.5}}, {1, -0.25, 0}});
    d.SetCurrentColour(kGreen);
    d.Add(Circle{{150, 23.375}, 2});
    d.Add(Arc{{0, 0}, 10, 90, 0});
    d.SetCurrentColour(kByLayer);
    d.Add(Text{{-41, -77.5}, 5, 0, "縦断図 No.1"});
    d.Add(Text{{0, -90}, 2.5, 90, "지반 ①"}); // Hangul has no code page 932 counterpart
    d.Add(Insert{"杭", {-1000, 1234, 5}, 2, 2, 45});
    return d;
}

} // namespace

TEST(DxfRoundTrip, SavedAndOpenedAgainIsTheSameDrawing) {
    const Drawing drawing = Survey();
    const std::string path = (DxfTestFolder() / "survey.dxf").string();
    dxf::WriteDxf(drawing, path);

    Drawing opened;
    opened.Add(Line{{1, 1}, {2, 2}}); // what was there before goes
    EXPECT_TRUE(dxf::OpenDxf(path, opened).empty());
    ASSERT_EQ(opened.Entities().size(), drawing.Entities().size());
    for (std::size_t i = 0; i < drawing.Entities().size(); ++i)
        EXPECT_TRUE(opened.Entities()[i] == drawing.Entities()[i]) << "entity " << i;
    ASSERT_NE(opened.FindBlock("杭"), nullptr);
    EXPECT_TRUE(opened.FindBlock("杭")->entities == drawing.FindBlock("杭")->entities);

    const std::string report = RunPython(R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
audit = doc.audit()
print('errors', len(audit.errors), 'fixes', len(audit.fixes))
print('extents', doc.header['$EXTMIN'][:2], doc.header['$EXTMAX'][:2])
vp = doc.viewports.get('*Active')[0]
print('view', [round(c, 3) for c in vp.dxf.center], round(vp.dxf.height, 3))
print('font', doc.styles.get('Standard').dxf.font)
texts = [t.dxf.text for t in doc.modelspace().query('TEXT')]
print('texts', texts)
pl = doc.modelspace().query('LWPOLYLINE')[0]
print('bulges', [p[4] for p in pl.get_points()])
)",
                                         path);
    EXPECT_EQ(report, "errors 0 fixes 0\n"
                      "extents (-1001.41421356237, -90.0) (250.5, 1235.41421356237)\n"
                      "view [-375.457, 572.707, 0.0] 1391.685\n"
                      "font msgothic.ttc\n"
                      "texts ['縦断図 No.1', '\\\\U+C9C0\\\\U+BC18 ①']\n"
                      "bulges [1.0, -0.25, 0.0, 0.0]\n");
    EXPECT_EQ(RunPython(kSeedCheck, path), "handles within FFFF seed next\n");
}

// Past 65 535 objects the handles run beyond FFFF; the seed follows them.
TEST(DxfRoundTrip, HandleSeedFollowsTheHandlesOfALargeDrawing) {
    Drawing drawing;
    for (int i = 0; i < 70000; ++i) drawing.Add(Line{{i * 1.0, 0}, {i * 1.0, 10}});
    const std::string path = (DxfTestFolder() / "large.dxf").string();
    dxf::WriteDxf(drawing, path);
    EXPECT_EQ(RunPython(kSeedCheck, path), "handles past FFFF seed next\n");
    const std::string audit = RunPython(R"(
import sys, ezdxf
audit = ezdxf.readfile(sys.argv[1]).audit()
print('errors', len(audit.errors), 'fixes', len(audit.fixes))
)",
                                        path);
    EXPECT_EQ(audit, "errors 0 fixes 0\n");
}

TEST(DxfRoundTrip, AFailedSaveLeavesTheOldFileAndNoPartOfTheNewOne) {
    const auto folder = DxfTestFolder() / "failed_save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "plan.dxf"); // a folder where the file should go
    EXPECT_THROW(dxf::WriteDxf(Survey(), (folder / "plan.dxf").string()), rt::Error);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files += entry.is_regular_file();
    EXPECT_EQ(files, 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "plan.dxf"));
}

// A disk that fills while a drawing is written (here the process's file size limit): the save is
// told once, naming the file and the reason, and the old drawing stays.
TEST(DxfRoundTrip, ADiskThatFillsDuringASaveIsToldOnceAndLeavesTheOldDrawing) {
    const auto folder = DxfTestFolder() / "full_disk";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "plan.dxf").string();
    dxf::WriteDxf(Drawing{}, path);
    const auto before = std::filesystem::file_size(path);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = before + 512;
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string told;
    try {
        dxf::WriteDxf(Survey(), path);
    } catch (const rt::Error& e) {
        told = e.Description();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(told, "Application-defined or object-defined error: cannot write " + path + ": " + std::strerror(EFBIG));
    EXPECT_EQ(std::filesystem::file_size(path), before);
    EXPECT_TRUE(dxf::ReadDxf(path).drawing.Entities().empty());
}

// Saving over a drawing replaces the file it is: through a link, which stays a link, and with
// the drawing's own permissions; nothing else is left in the folder.
TEST(DxfRoundTrip, ASaveOverADrawingKeepsItsLinkAndPermissions) {
    namespace fs = std::filesystem;
    const auto folder = DxfTestFolder() / "resaved";
    fs::remove_all(folder);
    fs::create_directories(folder / "real");
    struct Case {
        const char* what;
        std::string name;     // the name saved to
        std::string replaced; // the file it stands for
        fs::perms mode;
    } cases[] = {
        {"a link to a drawing", "linked.dxf", "real/plan.dxf", fs::perms::owner_read | fs::perms::owner_write},
        {"a drawing only its owner and group may read", "grouped.dxf", "grouped.dxf",
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = folder / c.name, file = folder / c.replaced;
        dxf::WriteDxf(Drawing{}, file.string());
        fs::permissions(file, c.mode);
        if (c.name != c.replaced) fs::create_symlink(c.replaced, path);
        dxf::WriteDxf(Survey(), path.string());
        EXPECT_EQ(fs::symlink_status(path).type(),
                  c.name != c.replaced ? fs::file_type::symlink : fs::file_type::regular);
        EXPECT_EQ(fs::status(file).permissions(), c.mode);
        EXPECT_EQ(dxf::ReadDxf(file.string()).drawing.Entities().size(), Survey().Entities().size());
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"grouped.dxf", "linked.dxf", "plan.dxf", "real"}));
}
