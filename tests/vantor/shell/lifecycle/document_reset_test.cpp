// New and Open give the same document whatever was held before: every variable the list says
// belongs to the document is as a fresh program's New or Open leaves it, even when each held a
// value of an earlier document (areas, the 3D model, plan positions included).
#include "tests/support/bus_fill.h"
#include "tests/vantor/shell/lifecycle/lifecycle_fixture.h"
#include "vantor/model/bus/every_group.h"
#include "vantor/sections/editors/section_point_tables.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace lifecycle_test {
namespace {

using namespace 縦断bus;

using test_support::Fill;

// Every document variable filled with a value no document of the test holds.
void FillDocumentVariables() {
#define FILL(name, belongs, ...)                                                                                       \
    if ((belongs).owner == Belongs::Document) Fill(name);
    VANTOR_EVERY_BUS_VARIABLE(FILL)
#undef FILL
}

// A copy of every document variable.
struct DocumentValues {
#define SLOT(name, belongs, ...) std::optional<__VA_ARGS__> name##_;
    VANTOR_EVERY_BUS_VARIABLE(SLOT)
#undef SLOT
};

std::unique_ptr<DocumentValues> Take() {
    auto values = std::make_unique<DocumentValues>();
#define TAKE(name, belongs, ...)                                                                                       \
    if ((belongs).owner == Belongs::Document) values->name##_ = name;
    VANTOR_EVERY_BUS_VARIABLE(TAKE)
#undef TAKE
    return values;
}

void ExpectSame(const DocumentValues& after, const DocumentValues& fresh) {
#define SAME(name, ...) EXPECT_TRUE(after.name##_ == fresh.name##_) << #name << " differs from a fresh program's";
    VANTOR_EVERY_BUS_VARIABLE(SAME)
#undef SAME
}

TEST_F(LifecycleTest, NewAndOpenLeaveNothingOfTheDocumentBefore) {
    const std::string a = SavedDocument("a.xls", kCrest);
    const std::string b = PathOf("b.xls");
    std::filesystem::copy_file(a, b);

    shinki();
    const auto freshNew = Take();
    Restart();
    Open(b);
    const auto freshOpen = Take();

    Restart();
    Open(a);
    FillDocumentVariables();
    shinki();
    ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();
    ExpectSame(*Take(), *freshNew);

    FillDocumentVariables();
    Open(b);
    ASSERT_TRUE(forms::script::Messages().empty()) << LastMessage();
    ExpectSame(*Take(), *freshOpen);
}

// New after Open: Save proposes no file, so that Enter cannot overwrite the opened road.
TEST_F(LifecycleTest, SaveAfterNewProposesNoEarlierFile) {
    const std::string a = SavedDocument("a.xls", kCrest);
    Open(a);
    shinki();
    forms::script::QueueFileName(PathOf("new.xls"));
    hozon();
    ASSERT_FALSE(forms::script::FileDialogs().empty());
    EXPECT_EQ(forms::script::FileDialogs().back().fileName, "");
    // Saved once, the document's own file is proposed again.
    forms::script::QueueFileName(PathOf("new.xls"));
    hozon();
    EXPECT_EQ(forms::script::FileDialogs().back().fileName, "new.xls");
}

// An Open that fails leaves the document as it was, with the marks of the points not transferred:
// Open and New would otherwise no longer ask about them.
TEST_F(LifecycleTest, FailedOpenKeepsTheMarksOfPointsNotTransferred) {
    const std::string good = SavedDocument("good.xls", kCrest);
    const std::string partial = PathOf("partial.xls");
    {
        auto book = xl::CreateObject("Excel.sheet");
        book->Worksheets(1)->SetName("縦断ｼｰﾄ");
        book->SaveAs(partial);
        book->Close();
    }
    Open(good);
    genkyouhidari(1, 0, 1) = "3";
    genkyouhidari(1, 0, 2) = "9.5";
    ExistingGround().untransferred.insert(1);
    forms::script::Reset();
    forms::script::QueueMsgBoxAnswer(forms::vbOK); // drop the points for the other file
    Open(partial);
    ASSERT_EQ(forms::script::Messages().size(), 2u) << LastMessage(); // the question, the failure
    EXPECT_EQ(genkyouhidari(1, 0, 1), "3");
    EXPECT_EQ(ExistingGround().untransferred, std::set<int>{1});
}

} // namespace
} // namespace lifecycle_test
