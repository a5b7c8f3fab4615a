#pragma once
// The start's check of the desktop folder, where the CAD's settings and the control's
// registration are kept: the user is told why one that cannot be used is not.

namespace 縦断bus {

// True when the desktop folder may be used; otherwise shows the one message that names the folder
// (or its registry file), says what is wrong with it and what to do, and returns false.
bool DesktopUsable();

} // namespace 縦断bus
