#include "ui/GameText.h"

#include <array>

namespace marevast::ui {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character (those bytes keep their
// Latin-1 meaning when read). Every other byte is the Unicode character of the same number.
constexpr std::array<char16_t, 32> high = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t CharOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && high[byte - 0x80] != 0) return high[byte - 0x80];
  return byte;
}

// The byte of a character, or -1 when the code page has none (or it is a control character).
int ByteOf(char16_t c) {
  if (c < 0x20) return -1;
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (std::size_t i = 0; i < high.size(); ++i)
    if (high[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

QString FromGameText(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char ch : text) out.append(QChar(CharOf(static_cast<unsigned char>(ch))));
  return out;
}

bool FitsGameText(const QString& text) {
  for (QChar c : text)
    if (ByteOf(c.unicode()) < 0) return false;
  return true;
}

std::string ToGameText(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    const int byte = ByteOf(c.unicode());
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

QValidator::State GameTextValidator::validate(QString& input, int& /*pos*/) const {
  if (input.size() > maxLength_ || !FitsGameText(input)) return Invalid;
  return Acceptable;
}

}  // namespace marevast::ui
