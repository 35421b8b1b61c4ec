/*
 * Turns a season number into its year: season 3 reads 2012.
 */
#include "tables/history_text.h"

#include "state/tables.h"

std::u16string YearText(int32_t season) { return NumberText(2009 + static_cast<int64_t>(season)); }

