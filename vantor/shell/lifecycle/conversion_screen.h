#pragma once
// The coordinate conversion screen across the commands that put another document in place of
// the one held (New, Open, End): the reference rows typed there and not yet transferred are in
// no workbook, so they are asked about first; once another document is held, the screen shows it.
#include "vantor/shell/lifecycle/lifecycle_messages.h"

namespace 縦断bus {

// True when the caller may go on: the screen is not loaded, holds no reference row left
// untransferred, or the user lets those rows go.
bool MayDropUntransferredReferencePoints(const lifecycle_messages::LettingGo& what);
// New or Open has made another document the one held: the screen, when loaded, shows it.
void ShowDocumentOnConversionScreen();

} // namespace 縦断bus
