#pragma once
// Everything Open replaces: the held workbook and every variable that belongs to the document or
// its workbook. Open keeps a copy so that a file it cannot read completely leaves the previous
// document as it was.
#include <memory>

namespace 縦断bus {

class DocumentSnapshot {
public:
    // A copy of the current document.
    static DocumentSnapshot Capture();
    // Puts the copy back.
    void Restore() const;

    DocumentSnapshot(DocumentSnapshot&&) noexcept;
    DocumentSnapshot& operator=(DocumentSnapshot&&) noexcept;
    ~DocumentSnapshot();

private:
    struct Copy;
    explicit DocumentSnapshot(std::unique_ptr<Copy> copy);
    std::unique_ptr<Copy> copy_;
};

} // namespace 縦断bus
