#pragma once
// A contact sheet: every picture of a run laid out with its name, grouped by folder, to look at.
#include <QString>
#include <vector>

#include "picture_set.h"

// Writes the sheet as a PNG; false when it cannot be written.
bool WriteContactSheet(const std::vector<PictureSet::Drawn> &drawn, const QString &path);
