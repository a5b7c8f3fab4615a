#pragma once
// The commands that put another document in place of the one held (New, Open, 継続's let-go
// followed by one of them, End) and the screens that keep a copy of document data: what those
// screens hold that is in no workbook yet is asked about first, in one question; once another
// document is held, every loaded screen shows it.
#include "vantor/shell/lifecycle/lifecycle_messages.h"

namespace 縦断bus {

// True when the caller may go on: no loaded screen holds input not yet in the document, or
// the user lets all of it go.
bool MayDropInputNotInDocument(const lifecycle_messages::LettingGo& what);
// New or Open has made another document the one held: the profile grid and every other loaded
// screen show it.
void ShowDocumentOnScreens();

} // namespace 縦断bus
