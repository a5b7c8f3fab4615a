#pragma once
// The change of document (New, Open, 継続 and End) as every loaded screen hears of it. A screen
// that keeps its own copy of document data holds a Listener while it is loaded: before the
// change it answers what it holds that is not yet in the document, so that one question can
// name all of it; after the change it shows the document now held.
#include <functional>
#include <string>
#include <vector>

namespace 縦断bus::document_notice {

// Input a screen holds that is not yet in the document, as the question names it.
struct Input {
    std::string what; // "座標変換画面の基準点 4、5"; empty: nothing
    std::string keep; // how to keep it: "座標変換画面の「転送」でブックに書いて"
};

class Listener {
public:
    // `pending`: the screen's input not yet in the document. `show`: shows the document now held.
    Listener(std::function<Input()> pending, std::function<void()> show);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    std::function<Input()> pending_;
    std::function<void()> show_;
    friend std::vector<Input> PendingInput();
    friend void ShowDocument();
};

// What every loaded screen holds that is not yet in the document, in the order the screens
// were loaded; empty when nothing would be lost.
std::vector<Input> PendingInput();
// Every loaded screen shows the document now held, in the order the screens were loaded.
void ShowDocument();

} // namespace 縦断bus::document_notice
