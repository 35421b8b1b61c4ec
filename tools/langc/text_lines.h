#pragma once
#include <string_view>
#include <vector>

// The lines of a text file, without their line ends ("\n" or "\r\n"); no line follows a final "\n".
std::vector<std::string_view> SplitLines(std::string_view text);
