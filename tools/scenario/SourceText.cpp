/*
 * Turns a source file into numbered, trimmed field lists and checks the values in them.
 * ReadSourceLines filters and splits the lines, then a FieldReader takes one line at a time and
 * converts its fields on request. Faults go into a shared Diagnostics and do not stop the reading,
 * so one run can report several of them.
 */
#include "SourceText.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "state/Tables.h"

namespace marevast::scenario {

std::string Trim(const std::string& text) {
  std::size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string::npos) return {};
  std::size_t to = text.find_last_not_of(" \t\r");
  return text.substr(from, to - from + 1);
}

// Empty fields are kept so that positions stay fixed: "a||b" gives three fields, "a|" gives two,
// and an empty text gives one empty field.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t bar = text.find('|', start);
    fields.push_back(Trim(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return fields;
}

std::optional<int32_t> ParseNumber(const std::string& text, int32_t lo, int32_t hi) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts a minus but not a plus, so a leading plus is stepped over here.
  if (first != last && *first == '+') ++first;
  long long value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last || text.empty()) return std::nullopt;
  // The value is held in a long long, so 3000000000 is still exact here and is refused by the
  // range test rather than wrapped by the cast.
  if (value < lo || value > hi) return std::nullopt;
  return static_cast<int32_t>(value);
}

void Diagnostics::Error(const std::string& file, int line, const std::string& message) {
  messages_.push_back(file + ":" + std::to_string(line) + ": " + message);
}

void Diagnostics::Error(const std::string& file, const std::string& message) {
  messages_.push_back(file + ": " + message);
}

// Lines are appended to whatever the vector already holds. A line with a bad character is reported
// once, at its first such character, and is still added, so callers must heed the result.
bool ReadSourceLines(const std::string& dir, const std::string& file, Diagnostics& diag,
                     std::vector<SourceLine>& lines) {
  std::ifstream in(dir + "/" + file, std::ios::binary);
  if (!in) {
    diag.Error(file, "cannot be read (missing from " + dir + ")");
    return false;
  }
  std::string text;
  int number = 0;
  bool good = true;
  while (std::getline(in, text)) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // This runs before comments are skipped, so they must be printable ASCII too. The unsigned
    // type makes the message show bytes above 127 as positive codes.
    for (unsigned char c : text)
      if ((c < 32 && c != '\t') || c > 126) {
        diag.Error(file, number, "holds a character outside printable ASCII (code " + std::to_string(c) + ")");
        good = false;
        break;
      }
    std::string trimmed = Trim(text);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    lines.push_back({number, text, SplitFields(text)});
  }
  return good;
}

// The diagnostics and the line are held by reference and must outlive the reader.
FieldReader::FieldReader(Diagnostics& diag, const std::string& file, const SourceLine& line)
    : diag_(diag), file_(file), line_(line) {}

void FieldReader::Fail(const std::string& message) {
  diag_.Error(file_, line_.number, message);
  ok_ = false;
}

// A field past the end reads as empty, so Number and Square report it as a bad value instead of
// indexing out of bounds.
const std::string& FieldReader::Field(std::size_t field) const {
  static const std::string none;
  return field < line_.fields.size() ? line_.fields[field] : none;
}

bool FieldReader::Expect(std::size_t count, const char* layout) {
  if (line_.fields.size() == count) return true;
  Fail("expected " + std::to_string(count) + " fields (" + layout + "), found " + std::to_string(line_.fields.size()));
  return false;
}

// A bad field yields lo, so the caller can read on; ok() tells it from a real lo.
int32_t FieldReader::Number(std::size_t field, int32_t lo, int32_t hi, const char* what) {
  std::optional<int32_t> value = ParseNumber(Field(field), lo, hi);
  if (value) return *value;
  Fail(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
       ", not '" + Field(field) + "'");
  return lo;
}

std::string FieldReader::Text(std::size_t field, std::size_t maxlength, const char* what, bool mayBeEmpty) {
  const std::string& text = Field(field);
  if (text.empty() && !mayBeEmpty) {
    Fail(std::string(what) + " is empty");
  } else if (text.size() > maxlength) {
    Fail(std::string(what) + " '" + text + "' is longer than " + std::to_string(maxlength) + " characters");
  } else {
    return text;
  }
  return {};
}

// x and y are set together or left untouched. For "12 40 7" the 7 lands in rest and the square is
// refused.
bool FieldReader::Square(std::size_t field, int16_t& x, int16_t& y) {
  std::istringstream in(Field(field));
  std::string xs, ys, rest;
  in >> xs >> ys >> rest;
  std::optional<int32_t> xv = ParseNumber(xs, 0, maplength - 1), yv = ParseNumber(ys, 0, mapheight - 1);
  if (!xv || !yv || !rest.empty()) {
    Fail("square must be 'x y' with x 0.." + std::to_string(maplength - 1) + " and y 0.." +
         std::to_string(mapheight - 1) + ", not '" + Field(field) + "'");
    return false;
  }
  x = static_cast<int16_t>(*xv);
  y = static_cast<int16_t>(*yv);
  return true;
}

}  // namespace marevast::scenario
