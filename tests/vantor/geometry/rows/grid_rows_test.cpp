/*
 * Tests of gyousounyuu and gyousakujo on the profile grid. They check that insertion and deletion
 * shift tatedata rows, sokutensuu, the grid and the editor together, and that refusals show one
 * message and leave all three unchanged. They also check that planned heights are recomputed
 * around change points, and that the row of a refused curve (keikokugyou) follows shifts and is
 * cleared when its row is deleted.
 */
#include "platform/forms/script.h"
#include "tests/support/program_reset.h"
#include "tests/vantor/geometry/grid/grid_typing.h"
#include "vantor/geometry/grid/hyoujitate.h"
#include "vantor/geometry/grid/入出力画面.h"
#include "vantor/geometry/profile/keisantate.h"
#include "vantor/geometry/profile/警告表示画面.h"
#include "vantor/geometry/rows/gyousakujo.h"
#include "vantor/geometry/rows/gyousounyuu.h"
#include "vantor/model/bus/document_state.h"
#include "vantor/model/bus/profile_tables.h"
#include "vantor/model/縦断bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace 縦断bus;

// E marks an empty table cell throughout these tests.
constexpr float E = kEmpty;

namespace {

// Fixture for plain row edits; TearDown resets the program so state does not leak between tests.
class GridRows : public ::testing::Test {
protected:
    void TearDown() override { test_support::ResetProgram(); }

    // Stations 10, 20, ... on `count` rows, shown in the grid with (row, column) current.
    void Show(int count, int row, int column) {
        // Each call starts from a reset program and an all-empty table, so repeated calls inside
        // one test do not mix. Row r gets station 10r and ground 100 + r; for count 4, row 3 holds
        // station 30 and ground 103.
        test_support::ResetProgram();
        tatedata.Fill(kEmpty);
        for (int r = 1; r <= count; ++r) tatedata(r, 1) = 10.0f * r, tatedata(r, 2) = 100.0f + r;
        sokutensuu = count;
        hyoujitate();
        grid().SetRow(row);
        grid().SetCol(column);
    }
    static 入出力画面& screen() { return forms::Get<入出力画面>(); }
    static forms::FlexGrid& grid() { return screen().グリッド; }
};

} // namespace

// Inserting at row 1 pushes station 10 to row 2. The grid keeps one header row more than
// sokutensuu, so 4 stations make 5 rows.
TEST_F(GridRows, InsertShowsAnEmptyRowAtTheCurrentRow) {
    Show(3, 1, 0);
    gyousounyuu();
    EXPECT_EQ(sokutensuu, 4);
    EXPECT_EQ(grid().Rows(), 5);
    EXPECT_EQ(grid().TextMatrix(1, 0), "");
    EXPECT_EQ(grid().TextMatrix(2, 0), "10");
    EXPECT_EQ(screen().Text1.Text(), "");
}

// Deleting the last of 4 rows moves the current cell to row 3. The editor there shows grid column
// 1, the ground 103 of station 30.
TEST_F(GridRows, DeletingTheLastRowMovesTheEditorUp) {
    Show(4, 4, 1);
    gyousakujo();
    EXPECT_EQ(sokutensuu, 3);
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), 1);
    EXPECT_EQ(screen().Text1.Text(), "103");
    EXPECT_EQ(screen().Text1.Left(), grid().Left() + grid().CellLeft());
    EXPECT_EQ(screen().Text1.Top(), grid().Top() + grid().CellTop());
}

TEST_F(GridRows, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        int stations, row;
        bool insert;
        std::string message;
    };
    // Insertion is refused at 500 stations, and deletion when one station is left.
    const Case cases[] = {{500, 3, true, kSounyuuMantan}, {1, 1, false, kSakujoSaigo}};
    for (const Case& c : cases) {
        Show(c.stations, c.row, 0);
        const float station = tatedata(c.row, 1);
        c.insert ? gyousounyuu() : gyousakujo();
        ASSERT_EQ(forms::script::Messages().size(), 1u);
        EXPECT_EQ(forms::script::Messages()[0].prompt, c.message);
        EXPECT_EQ(sokutensuu, c.stations);
        EXPECT_EQ(tatedata(c.row, 1), station);
        EXPECT_EQ(grid().Rows(), c.stations + 1);
    }
}

namespace {

class ChangePointRows : public GridRows {
protected:
    // Stations 0, 50, ... on `references.size()` rows, ground 40, the given reference heights.
    static void ShowProfile(std::initializer_list<float> references) {
        test_support::ResetProgram();
        keikokuflg = 0;
        ketasuu = 2;
        tatedata.Fill(kEmpty);
        int r = 0;
        for (float reference : references) {
            ++r;
            tatedata(r, 1) = 50.0f * (r - 1), tatedata(r, 2) = 40, tatedata(r, 3) = reference;
        }
        sokutensuu = r;
        keisantate();
        hyoujitate();
    }
    static void OnRow(int row) {
        grid().SetRow(row);
        grid().SetCol(0);
    }
    // Collects the planned-height texts of grid column 4, which shows tatedata column 5.
    static std::vector<std::string> Planned() {
        std::vector<std::string> texts;
        for (int r = 1; r <= sokutensuu; ++r) texts.push_back(grid().TextMatrix(r, 4));
        return texts;
    }
};

} // namespace

TEST_F(ChangePointRows, DeletingAChangePointComputesTheRemainingStations) {
    // Change points 48 at 0, 50 at 100 and 49 at 200.
    ShowProfile({48, E, 50, E, 49});
    ASSERT_EQ(Planned(), (std::vector<std::string>{"48", "49", "50", "49.5", "49"}));
    // Deleting row 3 (station 100) leaves a straight grade from 48 at 0 to 49 at 200. Station 50
    // becomes 48 + 1 x 50/200 = 48.25, and station 150 becomes 48.75.
    OnRow(3);
    gyousakujo();
    EXPECT_EQ(Planned(), (std::vector<std::string>{"48", "48.25", "48.75", "49"}));
    EXPECT_EQ(tatedata(2, 5), 48.25f);
    EXPECT_EQ(tatedata(3, 5), 48.75f);
    EXPECT_EQ(keikokuflg, 0);
}

TEST_F(ChangePointRows, InsertingAChangePointComputesEveryStation) {
    ShowProfile({48, E, E, 49});
    OnRow(3);
    gyousounyuu();
    // Before row 3 is filled, the grade runs from 48 at 0 to 49 at 150, so station 50 gets 48.33
    // and the empty row shows "".
    EXPECT_EQ(Planned(), (std::vector<std::string>{"48", "48.33", "", "48.67", "49"}));
    for (const char* typed : {"75", "40", "50"}) grid_test::TypeIntoProfileGrid(3, 3, typed);
    // Row 3 now holds a change point of 50 at station 75. Station 50 gets 48 + 2 x 50/75 = 49.33,
    // and station 100 gets 50 - 1 x 25/75 = 49.67.
    EXPECT_EQ(Planned(), (std::vector<std::string>{"48", "49.33", "50", "49.67", "49"}));
}

TEST_F(ChangePointRows, TheRefusedRowMovesWithTheRowsAndGoesWithItsRow) {
    ShowProfile({48, 49, 50, E, 49});
    警告表示画面& warning = forms::Get<警告表示画面>();
    // Station 50 lies on a straight +2 % grade from 48 through 49 to 50, so a curve there is
    // refused.
    grid_test::TypeIntoProfileGrid(2, 3, "20"); // a curve where the gradient does not change
    ASSERT_EQ(keikokuflg, 1);
    ASSERT_TRUE(warning.Visible());

    OnRow(1);
    gyousounyuu(); // the refused station is on row 3 now
    EXPECT_EQ(keikokuflg, 1);
    EXPECT_TRUE(warning.Visible());
    warning.Command1.OnClick();
    // OK returns the editor to the refused cell at its new row 3; tatedata(3, 1) = 50 confirms it
    // is the same station.
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), 3);
    EXPECT_EQ(screen().Text1.Text(), "20");
    EXPECT_EQ(tatedata(3, 1), 50.0f);

    OnRow(3);
    gyousakujo(); // the refused station goes: nothing to return to, and nothing refused
    EXPECT_EQ(keikokuflg, 0);
    EXPECT_FALSE(warning.Visible());
    EXPECT_EQ(keikokugyou, 0);
    // With station 50 gone, the refs are 48 at 0, 50 at 100 and 49 at 200; station 150 gets 49.5.
    // Row 1 is the inserted empty row.
    EXPECT_EQ(Planned(), (std::vector<std::string>{"", "48", "50", "49.5", "49"}));
    warning.Command1.OnClick();
    // With nothing refused, OK leaves the current row where it was.
    EXPECT_EQ(grid().Row(), 3);
}
