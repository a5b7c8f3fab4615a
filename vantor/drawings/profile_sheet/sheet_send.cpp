/*
 * Formats CAD commands as text for the CAD channel: polylines and lines as one send each, and
 * texts as answers to an open DTEXT command.
 */
#include "vantor/drawings/profile_sheet/sheet_send.h"

#include "platform/runtime/number_text.h"
#include "vantor/channel/cad_channel.h"

#include <cmath>

namespace 縦断bus::profile_sheet {

void SendPline(const std::vector<std::string>& points) {
    std::string line = "PLINE ";
    for (const std::string& p : points) line += p + " ";
    cad_channel::Send(line);
}

void SendLine(const std::string& from, const std::string& to) { cad_channel::Send("LINE " + from + " " + to + " "); }

void OpenText() {
    cad_channel::Send("DTEXT ");
    cad_channel::CloseTextEntry();
}

void SendText(const std::string& point, const std::string& height, std::string_view rotation, const std::string& text) {
    cad_channel::Send(point);
    cad_channel::Send(height);
    cad_channel::Send(rotation);
    cad_channel::Send(cad_channel::TextAnswer(text));
    cad_channel::CloseTextEntry();
}

// std::lround rounds half away from zero, so a size of 2.5 becomes 3.
std::string SizeText(float size) { return rt::CStr(static_cast<long long>(std::lround(size))); }

int CharCount(std::string_view utf8) {
    int count = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a three-byte
    // full-width character counts once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace 縦断bus::profile_sheet
