#pragma once
// The reason of a failed workbook command as the user reads it: a failure told in the user's
// words (rt::UserError: the program's and the spreadsheet's, naming the file, sheet or cell) as
// it is; any other is put in Japanese by its error number, with the original kept as the detail.
#include <exception>
#include <string>

namespace 縦断bus {

std::string FailureReason(const std::exception& e);

} // namespace 縦断bus
