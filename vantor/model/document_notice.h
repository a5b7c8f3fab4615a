#pragma once
// The change of document (New, Open, 継続 and End) and the change of the station rows (行挿入,
// 行削除, the rebuild of the station list) as every loaded screen hears of it. A screen that
// shows document data holds a Listener while it is loaded: before a change of document it
// answers what it holds that is not yet in the document, so that one question can name all of
// it; after the change it shows the document now held; after the station rows changed it shows
// them as they stand, so that what is typed where it shows a station goes to that station.
#include <functional>
#include <string>
#include <vector>

namespace 縦断bus::document_notice {

// Input a screen holds that is not yet in the document, as the question names it.
struct Input {
    std::string what; // "座標変換画面の基準点 4、5"; empty: nothing
    std::string keep; // how to keep it: "座標変換画面の「転送」でブックに書いて"
};

// A screen's answers, each left empty when the screen has nothing to answer.
struct Answers {
    std::function<Input()> pending = nullptr; // its input not yet in the document
    std::function<void()> show = nullptr;     // shows the document now held
    std::function<void()> showRows = nullptr; // shows the station rows as they now stand
};

class Listener {
public:
    explicit Listener(Answers answers);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Answers answers_;
    friend std::vector<Input> PendingInput();
    friend void ShowDocument();
    friend void ShowStationRows();

    // For a screen that showed `station` on row `row` before the station rows changed: the row of
    // the first `rows` stations that now holds that station (within 0.04 m, the nearest to `row`
    // when several do), or else the row now in its place, `row` kept within 1..rows (0 with none).
    struct RowNow {
        int row = 0;
        bool sameStation = false; // the row holds the station shown
    };
    RowNow RowNowHolding(float station, int row, int rows);
};

// What every loaded screen holds that is not yet in the document, in the order the screens
// were loaded; empty when nothing would be lost.
std::vector<Input> PendingInput();
// Every loaded screen shows the document now held, in the order the screens were loaded.
void ShowDocument();
// The station rows were inserted, deleted or rebuilt: every loaded screen shows them as they
// now stand, in the order the screens were loaded.
void ShowStationRows();

// For a screen that showed `station` on row `row` before the station rows changed: the row of
// the first `rows` stations that now holds that station (within 0.04 m, the nearest to `row`
// when several do), or else the row now in its place, `row` kept within 1..rows (0 with none).
struct RowNow {
    int row = 0;
    bool sameStation = false; // the row holds the station shown
};
RowNow RowNowHolding(float station, int row, int rows);

} // namespace 縦断bus::document_notice
