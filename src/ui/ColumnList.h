// A list box whose lines the rules build from padded fields, drawn in columns however the font
// measures (views/PaddedColumns.h): the items keep the rules' text, the delegate draws each field
// at its column. A line's tool tip names each field in words ("Type: HvInf (Heavy infantry),
// Troops: 2,000, Readiness: not ready").
#pragma once

#include <QStringList>

class QListWidget;

namespace marevast::ui {

// fieldNames: what each field of a line is, from the left; also the most columns the list has.
void ShowInColumns(QListWidget* list, const QStringList& fieldNames);
// The fields of an army unit's line in the reorganisation lists: name, type, troops, quality.
QStringList UnitLineFields();

}  // namespace marevast::ui
