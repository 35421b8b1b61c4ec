#pragma once
// A name typed into an editor dialog (club texts, coach, player): at most the field's capacity and
// only characters that Windows-1252 holds; an empty name and a name of blanks are both "no name".
#include <cstdint>
#include <string>
#include <string_view>

enum class TypedNameCheck { Accepted, Empty, TooLong, BadCharacter };

struct TypedName {
    TypedNameCheck Check = TypedNameCheck::Empty;
    std::string Bytes;  // Windows-1252, when accepted
};

TypedName CheckTypedName(std::u16string_view typed, int32_t capacity);
