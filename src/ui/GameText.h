// The text fields of the game files are 8-bit: every one of them (leaders' names, and the names
// of nations, cities and units) is Windows-1252, the code page the game's files were made for.
// A character that Windows-1252 cannot hold is refused as the player types, so a name is never
// cut inside a character (one character is one byte) and every name survives a save unchanged.
#pragma once

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

namespace marevast::ui {

// A file text (Windows-1252 bytes) for the screen. The five bytes that code page leaves unused
// show as the Latin-1 characters of the same numbers; they cannot be typed.
QString FromGameText(std::string_view text);
// Whether every character of text has a Windows-1252 byte.
bool FitsGameText(const QString& text);
// The bytes of text; a character without one becomes "?" (validated input never has one).
std::string ToGameText(const QString& text);

// Accepts what fits the code page and at most maxLength characters.
class GameTextValidator : public QValidator {
 public:
  GameTextValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
  State validate(QString& input, int& pos) const override;

 private:
  int maxLength_;
};

}  // namespace marevast::ui
