/*
 * Turns code page 932 bytes, fed one at a time, into command-line answers. Feed buffers bytes and
 * acts on control bytes, and Submit converts a finished answer to UTF-8 and echoes it into the
 * history. Submit then either starts a command or answers the pending question. A command runs as
 * the resumable task_: Run resumes it after every answer and closes the undo step that Start
 * opened once the task stops. Object selection is a sub-dialogue kept in selecting_, fed by typed
 * tokens or by mouse picks, that gathers entity indices and windows until Enter hands them over as
 * one answer.
 */
#include "cad/command/command_line.h"

#include "cad/command/commands.h"
#include "cad/command/japanese_texts.h"
#include "cad/command/number_input.h"
#include "cad/drawing/entity_index.h"
#include "platform/runtime/cp932.h"
#include "platform/runtime/error.h"
#include "platform/runtime/number_text.h"

#include <algorithm>
#include <utility>

namespace cad::command {

namespace {

// A byte of 0x80 or more means the text is not plain ASCII and must go through code page
// conversion.
bool HasHighBytes(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// spellings is a '|'-separated list, and the match must be exact against one piece. For example,
// "LAST|L" matches "L" but not "LA".
bool MatchesKeyword(const std::string& upper, std::string_view spellings) {
    while (true) {
        const std::size_t bar = spellings.find('|');
        if (spellings.substr(0, bar) == upper) return true;
        if (bar == std::string_view::npos) return false;
        spellings.remove_prefix(bar + 1);
    }
}

// Start of the last character of code page 932 bytes.
std::size_t LastCharacterStart(std::string_view bytes) {
    // Scans forward from the start because a trail byte can have a lead byte's value, so the
    // boundary cannot be found by looking backward. For bytes {'A', lead, trail}, start ends at 1,
    // so a backspace removes both bytes; a dangling lead byte at the end counts as a character of
    // its own.
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        start = i;
        if (rt::IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size()) ++i;
    }
    return start;
}

// For display: bytes that are no valid text (a half-typed double-byte character) are left out.
std::string Displayable(std::string_view bytes) {
    // ASCII needs no conversion.
    if (!HasHighBytes(bytes)) return std::string(bytes);
    try {
        return rt::Cp932ToUtf8(bytes);
    } catch (const rt::Error&) {
        // When conversion fails, every high byte is dropped, not only the half-typed one.
        std::string ascii;
        for (char c : bytes)
            if (static_cast<unsigned char>(c) < 0x80) ascii += c;
        return ascii;
    }
}

} // namespace

// The prompts are localized once here; both Japanese wordings share the same idle prompt.
CommandLine::CommandLine(Drawing& drawing, Wording wording)
        : Session(drawing), wording_(wording), idlePrompt_(wording == Wording::English ? "Command: " : "ｺﾏﾝﾄﾞ: "),
          selectPrompt_(Local("Select objects: ")), removePrompt_(Local("Remove objects: ")),
          firstCornerPrompt_(Local("First corner: ")), otherCornerPrompt_(Local("Other corner: ")) {}

CommandLine::~CommandLine() = default;

void CommandLine::Type(std::string_view bytes) {
    for (char c : bytes) Feed(static_cast<unsigned char>(c));
    // Listeners run once per call, after all bytes have been fed.
    for (const auto& listener : listeners_) listener();
}

const std::string& CommandLine::Prompt() const { return CurrentPrompt(); }

std::string CommandLine::Input() const { return Displayable(input_); }

const std::string& CommandLine::CurrentPrompt() const {
    // While a running task has asked nothing, the prompt just answered stays shown.
    if (!pending_) return task_.Active() ? answeredPrompt_ : idlePrompt_;
    if (!pending_->objects) return pending_->prompt;
    switch (selecting_.corner) {
    case Corner::First: return firstCornerPrompt_;
    case Corner::Second: return otherCornerPrompt_;
    default: return selecting_.removing ? removePrompt_ : selectPrompt_;
    }
}

std::string CommandLine::Local(std::string_view text) const {
    switch (wording_) {
    case Wording::Japanese: return JapaneseText(text);
    case Wording::JapaneseSingleDrawing: return JapaneseText(text, JapaneseRelease::SingleDrawing);
    case Wording::English: break;
    }
    return std::string(text);
}

void CommandLine::Record(std::string line) {
    history_.push_back(std::move(line));
    while (history_.size() > kHistoryLimit) history_.pop_front();
}

void CommandLine::Message(std::string line) { Record(Local(line)); }

void CommandLine::Refuse(std::string_view input, std::string reason) {
    reason = Local(reason);
    rejections_.push_back(Rejection{CurrentPrompt(), std::string(input), reason});
    ++rejectionCount_;
    while (rejections_.size() > kRejectionLimit) rejections_.pop_front();
    Record(std::move(reason));
}

// Read before dispatching, because a blank belongs to the answer only when a text is asked for.
void CommandLine::Feed(unsigned char c) {
    const bool textWanted = pending_ && pending_->text;
    if (c == 3) return Cancel();
    if (c == '\r' || (c == ' ' && !textWanted)) return Submit();
    if (c == 8) {
        // Removes a whole double-byte character, not just its last byte.
        if (!input_.empty()) input_.resize(LastCharacterStart(input_));
        return;
    }
    if (c < 0x20 || c == 0x7F) {
        // Shown in caret notation: byte 1 becomes "^A" (1 + 0x40), and 0x7F becomes "^?".
        Refuse(std::string{'^', static_cast<char>(c < 0x20 ? c + 0x40 : '?')}, "Control character ignored.");
        return;
    }
    // Bytes past the limit are dropped and the flag is set, so Submit refuses the whole answer
    // instead of taking a truncated one.
    if (input_.size() < kInputLimit) input_ += static_cast<char>(c);
    else inputOverflow_ = true;
}

void CommandLine::Cancel() {
    Record(CurrentPrompt() + Displayable(input_) + "*Cancel*");
    input_.clear();
    inputOverflow_ = false;
    // Must be read before Reset, which ends the task.
    const bool wasRunning = task_.Active();
    task_.Reset();
    pending_.reset();
    selecting_ = {};
    if (wasRunning) undo().End(drawing()); // what the command did before the cancel stays, as one step
}

void CommandLine::Submit() {
    // input_ is cleared after the move so it is surely empty for the next answer.
    const std::string bytes = std::move(input_);
    input_.clear();
    const bool overflow = std::exchange(inputOverflow_, false);
    std::string token;
    bool valid = true;
    if (HasHighBytes(bytes)) {
        try {
            token = rt::Cp932ToUtf8(bytes);
        } catch (const rt::Error&) {
            valid = false;
        }
    } else {
        token = bytes;
    }
    // An invalid answer is echoed with its high bytes dropped.
    const std::string shown = valid ? token : Displayable(bytes);
    Record(CurrentPrompt() + shown);
    // Kept so CurrentPrompt can show this question while the task works on the answer.
    answeredPrompt_ = CurrentPrompt();
    // Overflow is checked before validity; only the first 64 bytes of the echo go into the
    // rejection.
    if (overflow)
        return Refuse(shown.substr(0, 64),
                      "Input longer than " + rt::CStr(static_cast<long long>(kInputLimit)) + " characters refused.");
    if (!valid) return Refuse(shown, "Not a valid Japanese text (code page 932).");
    if (IsIdle()) Start(token);
    else Reply(token);
}

void CommandLine::Start(const std::string& typed) {
    std::string word = typed;
    // Enter at the idle prompt repeats lastCommand_; with none, only the echo remains.
    if (word.empty()) {
        if (lastCommand_.empty()) return;
        word = lastCommand_;
    }
    std::string_view name = word;
    // Strips at most two leading '_' or '-' in any mix: "_-line" becomes "LINE", while "__-x"
    // keeps "-x".
    for (int i = 0; i < 2 && !name.empty() && (name.front() == '_' || name.front() == '-'); ++i) name.remove_prefix(1);
    const std::string upper = UpperAscii(name);
    const CommandFactory factory = FindCommand(upper);
    if (!factory) return Refuse(typed, "Unknown command \"" + typed + "\".");
    // Stored without prefixes and uppercased, so a repeat looks it up directly.
    lastCommand_ = upper;
    // The undo step is begun before the task exists, so everything the command does becomes one
    // step that Run or Cancel ends.
    undo().Begin(drawing(), upper);
    task_ = factory(*this);
    Run();
}

void CommandLine::Reply(const std::string& token) {
    const Question& q = *pending_;
    if (q.objects) {
        ReplyToSelection(token);
        return;
    }
    answer_ = Answer{};
    answer_.text = token;
    // The first reading that fits wins: Enter, then a whole text, then keywords, a point, a
    // number, and finally a free word. A keyword spelled like a number therefore beats the number.
    if (token.empty()) {
        answer_.kind = Answer::Enter;
    } else if (q.text) {
        answer_.kind = Answer::Text;
    } else {
        bool fits = false;
        const std::string upper = UpperAscii(token);
        for (const Keyword& k : q.keywords) {
            if (!MatchesKeyword(upper, k.spellings)) continue;
            answer_.kind = Answer::Keyword;
            answer_.keyword = k.id;
            fits = true;
            break;
        }
        if (!fits && q.point) {
            // Parsed against the last point, which an accepted point then replaces.
            if (const auto p = ParsePoint(token, memory().lastPoint)) {
                answer_.kind = Answer::Point;
                answer_.point = *p;
                memory().lastPoint = *p;
                fits = true;
            }
        }
        if (!fits && q.number != NumberRule::None) {
            const auto n = ParseNumber(token);
            // Refusing here returns before pending_ is reset, so the same question stays. "0" and
            // "-2" fail Positive, and "0" fails NonZero.
            if (n && q.number == NumberRule::Positive && *n <= 0)
                return Refuse(token, "Value must be positive and nonzero.");
            if (n && q.number == NumberRule::NonZero && *n == 0) return Refuse(token, "Value must be nonzero.");
            if (n) {
                answer_.kind = Answer::Number;
                answer_.number = *n;
                fits = true;
            }
        }
        if (!fits && q.word) {
            answer_.kind = Answer::Word;
            fits = true;
        }
        if (!fits) return Refuse(token, std::string(q.hint.empty() ? "Invalid input." : q.hint));
    }
    // Cleared before Run so the task can pose its next question.
    pending_.reset();
    Run();
}

void CommandLine::ReplyToSelection(const std::string& token) {
    SelectionInProgress& s = selecting_;
    // While a corner is awaited, only a point or Enter is accepted.
    if (s.corner != Corner::None) {
        if (token.empty()) {
            // Only the window is abandoned; the objects gathered so far and the removing mode
            // stay.
            Refuse(token, "No corner given; window abandoned.");
            s.corner = Corner::None;
            return;
        }
        const auto p = ParsePoint(token, memory().lastPoint);
        if (!p) return Refuse(token, "Point expected."); // the same corner is asked again
        TakeCorner(*p);
        return;
    }
    if (token.empty()) {
        // Duplicates from picking the same entity twice are dropped: {5,2,5} becomes {2,5}.
        std::sort(s.objects.begin(), s.objects.end());
        s.objects.erase(std::unique(s.objects.begin(), s.objects.end()), s.objects.end());
        answer_ = Answer{};
        answer_.kind = Answer::Objects;
        answer_.objects = std::move(s.objects);
        answer_.windows = std::move(s.windows);
        // Reset before Run, so a later selection starts empty and in add mode.
        selecting_ = {};
        pending_.reset();
        Run();
        return;
    }
    const std::string upper = UpperAscii(token);
    if (upper == "W" || upper == "WINDOW" || upper == "C" || upper == "CROSSING") {
        // The first letter decides the mode: C and CROSSING make a crossing window, W and WINDOW
        // an enclosing one.
        s.crossing = upper.front() == 'C';
        s.corner = Corner::First;
    } else if (upper == "ALL") {
        Gather(SelectAll(drawing()));
    } else if (upper == "R" || upper == "REMOVE" || upper == "A" || upper == "ADD") {
        s.removing = upper.front() == 'R';
    } else if (const auto p = ParsePoint(token, memory().lastPoint)) {
        // A typed point picks as a click there does.
        memory().lastPoint = *p;
        // A square with half side kTypedPickBox around the point: p=(10,4) gives corners (9,3) and
        // (11,5). The index narrows the candidates, and EntityAt chooses among them.
        const Rect box = Rect::FromCorners({p->x - kTypedPickBox, p->y - kTypedPickBox},
                                           {p->x + kTypedPickBox, p->y + kTypedPickBox});
        PickAt(EntityAt(drawing(), drawing().Index().Query(box), box), *p);
    } else {
        Refuse(token, "Expects W (window), C (crossing), ALL, R (remove), A (add), a point or Enter.");
    }
}

// The entities found go into the selection, or out of it while removing.
void CommandLine::Gather(const Selection& found) {
    SelectionInProgress& s = selecting_;
    const std::string count = rt::CStr(static_cast<long long>(found.size()));
    if (!s.removing) {
        s.objects.insert(s.objects.end(), found.begin(), found.end());
        Message(count + " found");
        return;
    }
    // Removes every copy of each found index, duplicates included.
    std::erase_if(s.objects, [&](std::size_t i) { return std::find(found.begin(), found.end(), i) != found.end(); });
    Message(count + " removed");
}

// An entity picked, or with none a window begun at the point.
void CommandLine::PickAt(std::optional<std::size_t> entity, Point at) {
    // An index that is absent or beyond the entity count begins an implied window instead.
    if (entity && *entity < std::as_const(drawing()).Entities().size()) {
        Gather({*entity});
        return;
    }
    selecting_.first = at;
    selecting_.corner = Corner::Second;
    selecting_.implied = true;
    memory().lastPoint = at;
}

void CommandLine::TakeCorner(Point p) {
    SelectionInProgress& s = selecting_;
    memory().lastPoint = p;
    if (s.corner == Corner::First) {
        s.first = p;
        s.corner = Corner::Second;
        return;
    }
    // For an implied window, the direction of the other corner decides; for W or C, the typed
    // choice stays.
    if (s.implied) s.crossing = IsCrossingWindow(p);
    const Rect window = Rect::FromCorners(s.first, p);
    const Selection found = s.crossing ? SelectCrossing(drawing(), window) : SelectWindow(drawing(), window);
    // Only windows that add objects go into the answer.
    if (!s.removing) s.windows.push_back(window);
    s.corner = Corner::None;
    s.implied = false;
    Gather(found);
}

bool CommandLine::WantsPoint() const {
    return pending_ && (pending_->point || (pending_->objects && selecting_.corner != Corner::None));
}

bool CommandLine::WantsObjects() const { return pending_ && pending_->objects && selecting_.corner == Corner::None; }

bool CommandLine::PickPoint(Point p) {
    if (!WantsPoint()) return false;
    // Echoes the prompt alone, since a click types nothing; half-typed input is discarded.
    Record(CurrentPrompt());
    input_.clear();
    inputOverflow_ = false;
    if (pending_->objects) {
        TakeCorner(p);
    } else {
        answeredPrompt_ = CurrentPrompt();
        answer_ = Answer{};
        answer_.kind = Answer::Point;
        answer_.point = p;
        memory().lastPoint = p;
        pending_.reset();
        Run();
    }
    // Picks bypass Type, so the listeners are called here.
    for (const auto& listener : listeners_) listener();
    return true;
}

bool CommandLine::PickObject(std::optional<std::size_t> entity, Point at) {
    if (!WantsObjects()) return false;
    input_.clear();
    inputOverflow_ = false;
    Record(CurrentPrompt());
    PickAt(entity, at);
    for (const auto& listener : listeners_) listener();
    return true;
}

std::optional<Point> CommandLine::WindowCorner() const {
    // A corner exists only while the second one is awaited.
    if (!pending_ || !pending_->objects || selecting_.corner != Corner::Second) return std::nullopt;
    return selecting_.first;
}

bool CommandLine::IsCrossingWindow(Point other) const {
    // For an implied window with first.x=10, an other corner at x=4 gives a crossing window, and
    // one at x=12 an enclosing window.
    return selecting_.implied ? other.x < selecting_.first.x : selecting_.crossing;
}

void CommandLine::Run() {
    try {
        // An exception from the command becomes a refusal with empty input; the task's state is
        // then checked as after a normal resume.
        task_.Resume();
    } catch (const std::exception& e) {
        Refuse("", e.what());
    }
    if (!task_.Active()) {
        pending_.reset();
        selecting_ = {};
        // Closes the step begun in Start when the command finishes or stops.
        undo().End(drawing());
    } else if (pending_) {
        // A new question's prompt is localized once here, so answeredPrompt_ later copies the
        // localized text.
        pending_->prompt = Local(pending_->prompt);
    }
}

} // namespace cad::command
