// The pick session's bond between a pick and its place: every armed pick is handed back once, to
// the place it was armed for, and an error while it is handed back ends the pick.
#include "tests/vantor/pellix/scripted_pellix.h"
#include "vantor/pellix/pick_session.h"

#include "platform/forms/forms.h"
#include "platform/forms/script.h"
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

namespace {

using namespace 縦断bus;
using pellix_test::ScriptedPellix;

// A screen with one control whose picks are recorded, or raise an error when `fails`.
class 取得画面 : public forms::Form {
public:
    ScriptedPellix* control = nullptr;
    PickSession session{*this};
    std::vector<std::pair<int, int>> taken; // (row, points) of each pick handed back
    bool fails = false;

    取得画面() {
        auto made = std::make_unique<ScriptedPellix>();
        control = made.get();
        control_ = std::move(made);
        session.UseControls({{*control, 3, [this](const PickOutcome& o, const PickTarget& t) {
                                  if (fails) rt::Raise(9);
                                  taken.emplace_back(t.row, static_cast<int>(o.points.size()));
                              }}});
        control->OnAcadCmdWait = [this] { session.OnAcadCmdWait(*control); };
        control->Ticks(2); // the first idle event finds nothing armed
        control->commands.clear();
        control->typed.clear();
    }
    bool ArmRow(int row) {
        return session.Arm(*control, [row] { return PickTarget{row, 0, {}}; });
    }

private:
    std::unique_ptr<Pellix> control_;
};

class PickSessionTest : public ::testing::Test {
protected:
    void SetUp() override { forms::script::Reset(); }
    void TearDown() override { forms::UnloadAll(); }
    static 取得画面& Screen() { return forms::Get<取得画面>(); }
};

TEST_F(PickSessionTest, APickIsHandedBackOnceToTheRowItWasArmedFor) {
    取得画面& s = Screen();
    ASSERT_TRUE(s.ArmRow(2));
    ASSERT_TRUE(s.ArmRow(5)); // armed again before the CAD stood idle: row 2 is handed back empty
    EXPECT_EQ(s.taken, (std::vector<std::pair<int, int>>{{2, 0}}));
    s.control->picks = {std::pair{1.0, 2.0}};
    s.control->duringPick = [&](int prompt) {
        if (prompt == 1) {
            EXPECT_FALSE(s.ArmRow(7)) << "refused while the CAD asks for a point";
        }
    };
    s.control->Ticks(2);
    EXPECT_EQ(s.taken, (std::vector<std::pair<int, int>>{{2, 0}, {5, 1}}));
    EXPECT_FALSE(s.session.Armed());

    // Dropped: handed back not at all, before it began or while it runs.
    s.control->duringPick = nullptr;
    ASSERT_TRUE(s.ArmRow(3));
    s.session.Drop();
    EXPECT_FALSE(s.session.Armed());
    ASSERT_TRUE(s.ArmRow(4));
    s.control->picks = {std::pair{1.0, 2.0}, std::pair{3.0, 4.0}};
    s.control->getPoints = 0;
    s.control->duringPick = [&](int prompt) {
        if (prompt == 2) s.session.Drop();
    };
    s.control->Ticks(2);
    EXPECT_EQ(s.taken.size(), 2u);
    EXPECT_EQ(s.control->typed, std::vector<std::string>{std::string(2, '\x03')}) << "the CAD's prompt cancelled";
    EXPECT_FALSE(s.session.Armed());
}

// The error goes on to the event's caller (which shows it to the user); the pick has ended: the
// control at rest, nothing armed, and the next pick works.
TEST_F(PickSessionTest, AnErrorWhileAPickIsHandedBackEndsThePick) {
    取得画面& s = Screen();
    s.fails = true;
    ASSERT_TRUE(s.ArmRow(2));
    s.control->picks = {std::pair{1.0, 2.0}};
    EXPECT_THROW(s.control->Ticks(2), rt::Error);
    EXPECT_FALSE(s.session.Armed());
    EXPECT_FALSE(s.session.Running());
    EXPECT_TRUE(!s.control->enabled && !s.control->visible && !s.control->cmdIdle);
    EXPECT_EQ(s.control->commands, std::vector<std::string>{std::string(2, '\x03')});

    s.fails = false;
    ASSERT_TRUE(s.ArmRow(3));
    s.control->picks = {std::pair{1.0, 2.0}};
    s.control->Ticks(2);
    EXPECT_EQ(s.taken, (std::vector<std::pair<int, int>>{{3, 1}}));
}

} // namespace
