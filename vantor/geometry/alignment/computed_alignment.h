#pragma once
// Which alignment the alignment tables hold. Every computation that writes them makes a new
// one, so plan positions placed on an earlier one can be told apart; the IP polygon a complete
// computation started from is kept to tell whether the tables still belong to the IP table.
// Both are part of the document's tables (heimenkeisankaisuu, keisanzumi, keisanip*).

namespace 縦断bus {

// Called by the alignment computation once it has written the tables: `complete` when every
// result is of the current IP table, false when it stopped part-way.
void NoteAlignmentComputed(bool complete);

// The computation the tables hold, counted from 0 in a run.
int AlignmentGeneration();

// True when the tables hold a complete alignment computed from the IP table (points, radii)
// as it stands.
bool AlignmentOfIpTable();

} // namespace 縦断bus
