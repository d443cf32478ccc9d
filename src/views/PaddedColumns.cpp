/*
 * Splits text lines padded with blanks into columns and measures them, so that they can be drawn
 * aligned in a proportional font. LayOutPaddedColumns settles the number of columns from all lines
 * first, because Split depends on it, and then measures what Split returns. FieldLeft turns the
 * result into the position of one field.
 */
#include "views/PaddedColumns.h"

#include <algorithm>

namespace marevast {

namespace {

struct FieldSpan {
  std::size_t start, end;
};

std::vector<FieldSpan> FieldSpans(std::string_view line) {
  std::vector<FieldSpan> spans;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i == line.size()) break;
    std::size_t end = i;
    // A field runs on over single blanks; two blanks end it.
    while (end < line.size() && !(line[end] == ' ' && (end + 1 == line.size() || line[end + 1] == ' '))) ++end;
    spans.push_back({i, end});
    i = end;
  }
  return spans;
}

// A digit is required, so "-" alone is no number, while "12,000" and "- 5" are.
bool IsNumber(std::string_view field) {
  return std::any_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         std::all_of(field.begin(), field.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == ' '; });
}

}  // namespace

std::vector<std::string> PaddedFields(std::string_view line) {
  std::vector<std::string> fields;
  for (const FieldSpan& span : FieldSpans(line)) fields.emplace_back(line.substr(span.start, span.end - span.start));
  return fields;
}

std::vector<std::string> PaddedColumns::Split(std::string_view line) const {
  const std::vector<FieldSpan> spans = FieldSpans(line);
  std::vector<std::string> columns;
  // A line with too few fields comes back whole as a single column, so callers cannot count on
  // getting fields entries.
  if (fields <= 0 || static_cast<int>(spans.size()) < fields) return {std::string(line)};
  // Surplus fields at the front join the first column: 4 spans for 3 columns give lead 2, so spans
  // 0 and 1 form the name and 2 and 3 stand alone.
  const std::size_t lead = spans.size() - static_cast<std::size_t>(fields) + 1;
  columns.emplace_back(line.substr(spans[0].start, spans[lead - 1].end - spans[0].start));
  for (std::size_t k = lead; k < spans.size(); ++k)
    columns.emplace_back(line.substr(spans[k].start, spans[k].end - spans[k].start));
  return columns;
}

int PaddedColumns::FieldLeft(int column, int fieldwidth) const {
  if (column < 0 || column >= fields) return 0;
  // Numbers are aligned right: a column at 100 that is 60 wide puts a field of width 25 at 135.
  return numbers[column] ? lefts[column] + widths[column] - fieldwidth : lefts[column];
}

PaddedColumns LayOutPaddedColumns(const std::vector<std::string>& lines,
                                  const std::function<int(std::string_view)>& width, int gap, int maxfields) {
  PaddedColumns layout;
  int fields = 0;
  for (const std::string& line : lines) {
    const int count = static_cast<int>(FieldSpans(line).size());
    // The line with the fewest fields decides, so every line measured below can fill all columns;
    // lines of a single field, such as headings, have no say.
    if (count >= 2) fields = fields == 0 ? count : std::min(fields, count);
  }
  if (maxfields > 0) fields = std::min(fields, maxfields);
  if (fields < 2) return layout;
  layout.fields = fields;
  layout.widths.assign(fields, 0);
  // Each column counts as numeric until one line shows otherwise.
  layout.numbers.assign(fields, true);
  for (const std::string& line : lines) {
    if (FieldSpans(line).size() < 2) continue;
    const std::vector<std::string> columns = layout.Split(line);
    for (int k = 0; k < fields; ++k) {
      layout.widths[k] = std::max(layout.widths[k], width(columns[k]));
      layout.numbers[k] = layout.numbers[k] && IsNumber(columns[k]);
    }
  }
  layout.numbers[0] = false;  // the first column is the name
  int left = 0;
  for (int k = 0; k < fields; ++k) {
    layout.lefts.push_back(left);
    left += layout.widths[k] + gap;
  }
  return layout;
}

}  // namespace marevast
