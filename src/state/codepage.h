#pragma once
// Windows-1252, the code page of every 8-bit name in records and club files, to and from UTF-8 and
// UTF-16. The one place that knows the 32 entries of 0x80..0x9F.
#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view bytes);
std::u16string Cp1252ToUtf16(std::string_view bytes);
// Characters without a Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
// Whether UTF-8 text has a Windows-1252 form that gives it back unchanged: no character is lost to
// '?' and no byte is malformed.
bool FitsCp1252(std::string_view utf8);
std::string Utf16ToCp1252(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
// Code points of UTF-8 text; a malformed byte becomes U+FFFD.
std::u32string Utf8ToUtf32(std::string_view utf8);
