// Lists whose lines the rules build from fields padded with blanks (a unit's name, its type, its
// troops, its quality ...) line up only in a font whose letters are all as wide. These lines are
// shown in columns instead: a run of two or more blanks separates two fields, the fields are
// counted from the end of the line (a name may hold a double blank itself: everything before the
// fields every line has is the first column), each column starts at the widest of the column
// before it plus a gap, and numbers stand right-aligned in theirs. The text of each line is left
// as the rules wrote it; only where each field is drawn changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace marevast {

// The fields of a line, split at every run of two or more blanks; leading and trailing blanks
// are dropped.
std::vector<std::string> PaddedFields(std::string_view line);

struct PaddedColumns {
  int fields = 0;             // columns every line is drawn in; 0: the lines are not in columns
  std::vector<int> lefts;     // of each column, from the left of the line
  std::vector<int> widths;    // the widest field of each column
  std::vector<bool> numbers;  // every field of the column is a number: right-aligned

  // The line's fields in these columns: the leading fields joined as the line has them, then
  // one per further column.
  std::vector<std::string> Split(std::string_view line) const;
  // Where a field starts in its column (a number ends at the column's right edge).
  int FieldLeft(int column, int fieldwidth) const;
};

// The columns of a list of lines, with width measuring a text and gap pixels between columns;
// at most maxfields columns when it is above 0 (a list that knows its fields). Lines of fewer
// than two fields (a heading) do not count.
PaddedColumns LayOutPaddedColumns(const std::vector<std::string>& lines,
                                  const std::function<int(std::string_view)>& width, int gap, int maxfields = 0);

}  // namespace marevast
