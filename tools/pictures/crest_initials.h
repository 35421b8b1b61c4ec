#pragma once
// The monogram of a club's crest, from the club's name.
#include <string>
#include <string_view>

// The initials (UTF-8) of up to three of the name's words that begin with a capital, an abbreviation
// of up to three capitals kept whole: "FC Talheim" gives "FCT", "Académico de Ribeira" "AR", "IFK
// Norberg" (four letters whole) "IN". Small words and numbers ("de", "1.", "09") take no part; a
// name without a capitalised word gives "?". The name is UTF-8 within Windows-1252, as team names are.
std::string CrestInitials(std::string_view clubName);
