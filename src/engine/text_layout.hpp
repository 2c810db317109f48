// Breaks a text into the lines the game draws: "#" ends a line, and with a wrap width,
// lines break at blanks so none is wider than it. A word wider than the width on its own
// is broken between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using text_measure = std::function<double(std::string_view)>;

std::vector<std::string> layout_lines(std::string_view text, double wrap, const text_measure& width,
                                      std::size_t max_lines = 1000);

} // namespace engine
