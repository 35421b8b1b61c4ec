#pragma once
// A small INI reader and writer that works on the file's text as it stands. Writing one key changes
// only the bytes of that key's value (or adds one line), so comments, other sections, key order,
// line breaks and bytes we do not understand survive a write. Section and key names compare without
// regard to ASCII case; lines may end in CR LF or LF.
#include <optional>
#include <string>
#include <string_view>

// The value of key in section (blanks around it and one pair of enclosing quotes removed), or
// nothing when the section or the key is absent. The first matching key wins.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);
// The text with key of section set to value: an existing key keeps its line and spelling, a new key
// goes after the last key of the section, a new section at the end of the text.
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);
// Whether section, key and value fit on INI lines of their own, so that writing them cannot create,
// hide or break any other key (no line breaks, no '=' or ']' in the names, no blank ends).
bool IsWritableIniEntry(std::string_view section, std::string_view key, std::string_view value);
