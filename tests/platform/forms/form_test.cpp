/*
 * Exercises the forms layer. A screen comes into being on its first Get and loads once; Unload
 * drops it, so the next Get builds and loads a fresh one. A screen that refuses in ReadyToUnload
 * stays until it unloads itself, and its deletion waits for DoEvents. Further tests cover twip
 * positions, control-array bounds, option-button exclusion, the toolkit's Japanese texts and
 * scripted MsgBox answers. The last two wire each kind of user event to a failing handler: errors
 * from a user's action become messages, while errors from the program's own changes reach the
 * program.
 */
#include "platform/forms/forms.h"
#include "platform/forms/script.h"

#include "platform/runtime/error.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace forms;

// Counts Form_Load runs; FormTest::SetUp zeroes it so each test counts only its own loads.
int loads = 0;

class 試験画面 : public Form {
public:
    Label 見出し{*this};
    TextBox 入力{*this};
    CommandButton 実行{*this};
    // Indices 0 to 3 inclusive, so index 3 exists and index 4 raises errSubscript in
    // ControlArrayRaisesSubscriptErrorForMissingIndex.
    ControlArray<Label> 行{*this, 0, 3};
    int clicks = 0;

    試験画面() {
        実行.OnClick = [this] { 実行_Click(); };
    }

private:
    // Runs when the screen loads, so a fresh screen already shows caption 試験, even when a control
    // was the first thing touched.
    void Form_Load() override {
        ++loads;
        SetCaption("試験");
        Move(0, 0, 3000, 2000);
    }
    void 実行_Click() { ++clicks; }
};

class FormTest : public ::testing::Test {
protected:
    void SetUp() override {
        loads = 0;
        // Clears the recorded messages so that each test's message counts start at zero.
        script::Reset();
    }
    // Unloads every screen, so the next test's Get builds new ones and loads starts counting again
    // from its first touch.
    void TearDown() override { UnloadAll(); }
};

TEST_F(FormTest, FirstTouchLoadsOnceAndUnloadLoadsAfresh) {
    EXPECT_FALSE(IsLoaded<試験画面>());
    // Touching a control and then a control-array member loads the screen, but both touches
    // together make a single load.
    Get<試験画面>().見出し.SetCaption("a");
    Get<試験画面>().行(2).SetFontSize(7);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(Get<試験画面>().Visible());
    EXPECT_EQ(Get<試験画面>().Caption(), "試験");

    // After Unload the caption set on 見出し is gone and loads reaches 2, showing that the next Get
    // built and loaded a new screen.
    Get<試験画面>().Unload();
    EXPECT_FALSE(IsLoaded<試験画面>());
    EXPECT_EQ(Get<試験画面>().見出し.Caption(), "");
    EXPECT_EQ(loads, 2);
}

// A screen busy in a handler (a pick in the CAD, say): asked to go, it ends that work first.
class 作業画面 : public Form {
public:
    // Static so the counts outlive the screens: asked counts refusals, deleted counts destructor
    // runs.
    static inline int asked = 0, deleted = 0;
    bool busy = true;
    ~作業画面() override { ++deleted; }

private:
    // Returning false refuses the unload while busy, and each refusal bumps asked.
    bool ReadyToUnload() override {
        if (!busy) return true;
        ++asked;
        return false;
    }
};

// UnloadAll asks as Unload does: a screen still busy stays until it unloads itself, and only
// then is it deleted; a screen touched meanwhile is a new one.
TEST_F(FormTest, UnloadAllLeavesABusyScreenUntilItUnloadsItself) {
    作業画面::asked = 作業画面::deleted = 0;
    作業画面& busy = Get<作業画面>();
    Get<試験画面>();
    // The busy screen refuses, yet it is no longer reported loaded while its object survives
    // (deleted stays 0); 試験画面 unloads normally.
    UnloadAll();
    EXPECT_FALSE(IsLoaded<作業画面>());
    EXPECT_FALSE(IsLoaded<試験画面>());
    EXPECT_EQ(作業画面::asked, 1);
    EXPECT_EQ(作業画面::deleted, 0);

    // A Get after UnloadAll builds a distinct object; once it is not busy it unloads, and its
    // deletion shows only after DoEvents.
    作業画面& fresh = Get<作業画面>();
    EXPECT_NE(&fresh, &busy);
    fresh.busy = false;
    fresh.Unload();
    DoEvents();
    EXPECT_EQ(作業画面::deleted, 1);

    busy.Unload(); // still busy: it stays
    DoEvents();
    EXPECT_EQ(作業画面::asked, 2);
    EXPECT_EQ(作業画面::deleted, 1);
    busy.busy = false;
    busy.Unload();
    DoEvents();
    EXPECT_EQ(作業画面::deleted, 2);
}

TEST_F(FormTest, PositionsAreTwipsAndWindowStateIsKept) {
    auto& f = Get<試験画面>();
    f.Move(500, 600, 4500, 3000);
    EXPECT_EQ(f.Left(), 500);
    EXPECT_EQ(f.Top(), 600);
    // 4500 twips become 300 pixels, so 15 twips make a pixel here; the button's 150, 300, 1500,
    // 450 likewise give 10, 20, 100, 30.
    EXPECT_EQ(f.Window()->width(), 300);
    f.実行.Move(150, 300, 1500, 450);
    EXPECT_EQ(f.実行.Widget()->geometry(), QRect(10, 20, 100, 30));
    f.Show();
    f.SetWindowState(vbMinimized);
    EXPECT_EQ(f.WindowState(), vbMinimized);
    f.SetWindowState(vbNormal);
    EXPECT_EQ(f.WindowState(), vbNormal);
}

TEST_F(FormTest, ControlArrayRaisesSubscriptErrorForMissingIndex) {
    auto& f = Get<試験画面>();
    EXPECT_FLOAT_EQ(f.行(3).FontSize(), 9.0f);
    try {
        f.行(4);
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.Number(), rt::errSubscript);
    }
}

// A set of option buttons with one chosen can be put back to none chosen, and then excludes as
// before; only a button becoming the chosen one clicks.
TEST_F(FormTest, OptionButtonsCanShowNoChoice) {
    auto& f = Get<試験画面>();
    ControlArray<OptionButton> kinds{f, 0, 2};
    int clicks = 0;
    // All three buttons count into one shared counter.
    for (int k = 0; k <= 2; ++k) kinds(k).OnClick = [&clicks] { ++clicks; };
    // Choosing 1 clicks once; setting it false then clears the set without a click, leaving all
    // three unchosen.
    kinds(1).SetValue(true);
    kinds(1).SetValue(false);
    for (int k = 0; k <= 2; ++k) EXPECT_FALSE(kinds(k).Value()) << k;
    EXPECT_EQ(clicks, 1);
    // 2 and then 0 each become the chosen one (clicks 2 and 3), and choosing 0 clears 2.
    kinds(2).SetValue(true);
    kinds(0).SetValue(true);
    EXPECT_TRUE(kinds(0).Value());
    EXPECT_FALSE(kinds(2).Value());
    EXPECT_EQ(clicks, 3);
}

// The toolkit's own dialogs and buttons speak Japanese, like the program.
TEST_F(FormTest, TheToolkitsOwnButtonsAreJapanese) {
    DoEvents(); // the application exists
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:").toStdString(), "ファイル名(&N):");
}

TEST_F(FormTest, MsgBoxIsRecordedAndAnsweredByScript) {
    // The queued answer serves the next MsgBox; the second MsgBox, with none left queued, returns
    // vbOK.
    script::QueueMsgBoxAnswer(vbNo);
    EXPECT_EQ(MsgBox("続けますか", vbYesNo), vbNo);
    EXPECT_EQ(MsgBox("完了"), vbOK);
    ASSERT_EQ(script::Messages().size(), 2u);
    EXPECT_EQ(script::Messages()[0].prompt, "続けますか");
    // A MsgBox given no title records the application's title.
    EXPECT_EQ(script::Messages()[1].title, AppTitle());
}

} // namespace

namespace {

// Every kind of event a user causes, on one screen.
class 事象画面 : public Form {
public:
    Menu f{*this, "ファイル"};
    Toolbar Toolbar1{*this};
    CommandButton 実行{*this};
    Label 見出し{*this};
    TextBox 入力{*this};
    TextBox 他{*this};
    FlexGrid グリッド{*this};
    PictureBox 図{*this};

    事象画面() {
        Toolbar1.AddButton("新規", "新規");
        実行.Move(0, 0, 1500, 450);
        見出し.Move(0, 600, 1500, 300);
        入力.Move(0, 1200, 1500, 375);
        他.Move(1800, 1200, 1500, 375);
        グリッド.Move(0, 1800, 3000, 1500);
        図.Move(3300, 0, 1500, 1500);
    }
};

// Sends a press and then a release straight to the widget, so no window hit-testing is involved;
// the default point lies 5,5 inside it.
void Press(QWidget* target, QPointF at = {5, 5}) {
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

struct UserEvent {
    const char* what;
    // Sets the handler the event reaches; returns the user's action.
    std::function<std::function<void()>(事象画面&, std::function<void()>)> wire;
};

// One entry per kind of user action; wire installs the given handler on screen s and returns a
// callable that performs the action, which the test then calls twice.
const UserEvent kUserEvents[] = {
    {"button click",
     [](事象画面& s, std::function<void()> h) {
         s.実行.OnClick = h;
         return std::function<void()>([&s] { Press(s.実行.Widget()); });
     }},
    {"label click",
     [](事象画面& s, std::function<void()> h) {
         s.見出し.OnClick = h;
         return std::function<void()>([&s] { Press(s.見出し.Widget()); });
     }},
    {"menu command",
     [](事象画面& s, std::function<void()> h) {
         s.f.OnClick = h;
         return std::function<void()>([&s] { s.f.Action()->trigger(); });
     }},
    {"toolbar button",
     [](事象画面& s, std::function<void()> h) {
         // The toolbar handler receives the button; the wrapper drops it and runs the plain
         // handler.
         s.Toolbar1.OnButtonClick = [h](ToolbarButton&) { h(); };
         return std::function<void()>([&s] { s.Toolbar1.Buttons(1).Action()->trigger(); });
     }},
    {"typed text",
     [](事象画面& s, std::function<void()> h) {
         s.入力.OnChange = h;
         return std::function<void()>([&s] { static_cast<QLineEdit*>(s.入力.Widget())->insert("1"); });
     }},
    {"focus lost",
     [](事象画面& s, std::function<void()> h) {
         s.入力.OnLostFocus = h;
         return std::function<void()>([&s] {
             // Focus goes to 入力 first, then a FocusOut is sent by hand, so the lost-focus handler
             // fires without the focus moving elsewhere.
             s.入力.SetFocus();
             QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
             QCoreApplication::sendEvent(s.入力.Widget(), &out);
         });
     }},
    {"grid click",
     [](事象画面& s, std::function<void()> h) {
         s.グリッド.OnClick = h;
         return std::function<void()>([&s] {
             // Presses inside the viewport, where the grid's cells lie, rather than on the scroll
             // area's frame.
             Press(static_cast<QAbstractScrollArea*>(s.グリッド.Widget())->viewport(), {70, 20});
         });
     }},
    {"mouse on a picture",
     [](事象画面& s, std::function<void()> h) {
         s.図.OnMouseDown = [h](int, int, float, float) { h(); };
         return std::function<void()>([&s] { Press(s.図.Widget()); });
     }},
};

// A command that fails tells the user and leaves the program running: the error goes no
// further than the forms layer.
TEST_F(FormTest, AnErrorEscapingAHandlerIsReportedAndTheProgramGoesOn) {
    auto& f = Get<事象画面>();
    f.Show();
    for (const UserEvent& e : kUserEvents) {
        SCOPED_TRACE(e.what);
        script::Reset();
        int runs = 0;
        // The first run raises runtime error 9 with the text "row 501"; the second throws a plain
        // std::runtime_error, so both kinds of error pass through each event.
        const auto act = e.wire(f, [&runs] {
            if (++runs == 1) rt::Raise(rt::errSubscript, "row 501");
            throw std::runtime_error("out of memory");
        });
        EXPECT_NO_THROW(act());
        EXPECT_NO_THROW(act());
        // Each action yields one message: the first names 実行時エラー '9' and "row 501" with
        // vbCritical, the second carries the exception's text.
        ASSERT_EQ(script::Messages().size(), 2u);
        EXPECT_NE(script::Messages()[0].prompt.find("実行時エラー '9'"), std::string::npos);
        EXPECT_NE(script::Messages()[0].prompt.find("row 501"), std::string::npos);
        EXPECT_EQ(script::Messages()[0].buttons, vbCritical);
        EXPECT_NE(script::Messages()[1].prompt.find("out of memory"), std::string::npos);
        EXPECT_TRUE(f.Visible());
    }
}

// A handler set off by the program's own change hands its error to the program.
TEST_F(FormTest, AnErrorFromAHandlerTheProgramSetsOffReachesTheProgram) {
    auto& f = Get<事象画面>();
    f.Show();
    // An OnChange set off by the program's SetText hands its rt::Error to the caller, and no
    // message is shown.
    f.入力.OnChange = [] { rt::Raise(rt::errOverflow); };
    EXPECT_THROW(f.入力.SetText("1e40"), rt::Error);
    f.入力.OnChange = nullptr;
    f.入力.SetFocus();
    f.入力.OnLostFocus = [] { rt::Raise(rt::errOverflow); };
    // Moving the focus by program throws from OnLostFocus, yet the move itself has already
    // happened, as the next line checks.
    EXPECT_THROW(f.他.SetFocus(), rt::Error);
    EXPECT_TRUE(f.他.HasFocus());
    EXPECT_TRUE(script::Messages().empty());
}

} // namespace
