#include "views/InformationNotice.h"

#include <cstring>
#include <string>
#include <vector>

namespace marevast {

namespace {

// The text in pieces of at most width characters, broken after a blank where there is one and
// inside a long word (a path) where there is none.
std::vector<std::string> Wrap(std::string_view text, std::size_t width) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty()) break;
    std::size_t cut = text.size();
    if (cut > width) {
      const std::size_t blank = text.substr(0, width + 1).find_last_of(' ');
      cut = blank == std::string_view::npos || blank == 0 ? width : blank;
    }
    std::string piece(text.substr(0, cut));
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    pieces.push_back(std::move(piece));
    text.remove_prefix(cut);
  }
  return pieces;
}

}  // namespace

void ShowInformationNotice(GameContext& ctx, std::string_view label, std::string_view text) {
  GameState& s = ctx.state();
  std::memset(s.infolines, 0, sizeof s.infolines);
  const std::vector<std::string> pieces = Wrap(text, noticewidth);
  int line = 0;
  for (const std::string& piece : pieces) {
    if (line >= infolinecount) break;
    SetText(s.infolines[line], (line == 0 ? std::string(label) + " " : std::string()) + "-" + piece);
    ++line;
  }
  s.infolast = static_cast<int16_t>(line - 1);
  ctx.ui().PrintInfo();
}

}  // namespace marevast
