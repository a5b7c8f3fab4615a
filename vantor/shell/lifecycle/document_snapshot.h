#pragma once
// Everything Open replaces: the held workbook, the workbook state and every table read from
// the sheets or computed from them. Open keeps a copy so that a file it cannot read
// completely leaves the previous document exactly as it was.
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

// Empties the tables a document is read into: before Open reads, so that nothing of the
// previous document mixes with the one being read, and for the new workbook of New.
void ClearDocumentTables();

} // namespace 縦断bus
