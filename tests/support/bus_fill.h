#pragma once
// Fills a variable of the computation unit, or every cell of a table, with a value no test
// document holds ("x", true or 7), so that a test sees which variables a command reached.
#include "platform/runtime/table.h"

#include <string>
#include <type_traits>

namespace test_support {

template <typename T>
T Filled() {
    if constexpr (std::is_same_v<T, std::string>) return "x";
    else if constexpr (std::is_same_v<T, bool>) return true;
    else return static_cast<T>(7);
}

template <typename T>
void Fill(T& v) {
    v = Filled<T>();
}
template <typename T, int... U>
void Fill(rt::Table<T, U...>& t) {
    t.Fill(Filled<T>());
}

} // namespace test_support
