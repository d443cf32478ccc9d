// Reading the line-and-field text of the scenario sources: comments, fields separated by '|',
// checked whole numbers and texts, every fault reported as "file:line: message".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marevast::scenario {

std::string Trim(const std::string& text);

// The fields of a line, split at '|' and trimmed.
std::vector<std::string> SplitFields(const std::string& text);

// A whole number within lo..hi, or nothing (no sign or digit, junk after it, out of range).
std::optional<int32_t> ParseNumber(const std::string& text, int32_t lo, int32_t hi);

struct SourceLine {
  int number = 0;                   // 1-based line number in its file
  std::string text;                 // the line without its line end
  std::vector<std::string> fields;  // the '|' fields, trimmed
};

// The collected faults of one compilation.
class Diagnostics {
 public:
  void Error(const std::string& file, int line, const std::string& message);
  void Error(const std::string& file, const std::string& message);  // a fault of a whole file
  const std::vector<std::string>& Messages() const { return messages_; }
  bool Empty() const { return messages_.empty(); }

 private:
  std::vector<std::string> messages_;
};

// Reads a source file: the lines that are neither blank nor comments ('#' as first non-blank
// character). False (with a message) when the file cannot be read or holds a character outside
// printable ASCII.
bool ReadSourceLines(const std::string& dir, const std::string& file, Diagnostics& diag,
                     std::vector<SourceLine>& lines);

// Field access for one line, reporting each bad field once. ok() stays true while every field
// read so far was good.
class FieldReader {
 public:
  FieldReader(Diagnostics& diag, const std::string& file, const SourceLine& line);

  // True when the line has exactly count fields; otherwise reports the expected layout.
  bool Expect(std::size_t count, const char* layout);
  int32_t Number(std::size_t field, int32_t lo, int32_t hi, const char* what);
  // A text of 1..maxlength characters (0..maxlength when mayBeEmpty).
  std::string Text(std::size_t field, std::size_t maxlength, const char* what, bool mayBeEmpty = false);
  // "x y": a square of the 320 x 140 map.
  bool Square(std::size_t field, int16_t& x, int16_t& y);
  void Fail(const std::string& message);
  bool ok() const { return ok_; }
  const std::string& Field(std::size_t field) const;
  std::size_t Count() const { return line_.fields.size(); }
  int LineNumber() const { return line_.number; }

 private:
  Diagnostics& diag_;
  std::string file_;
  const SourceLine& line_;
  bool ok_ = true;
};

}  // namespace marevast::scenario
