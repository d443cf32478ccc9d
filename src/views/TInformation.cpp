/*
 * Turns the news list or the information text into positioned text pieces and erasures, and keeps
 * the two scroll bars in step with them. PrintNews and PrintInfo choose the text, set the scroll
 * position and then call PaintForm, which lays out the lines and wipes the rows beneath them.
 * Layout and scroll state are shared by all these steps, so they must be settled before painting.
 * InitializeForm only prepares that state and paints nothing.
 */
#include "views/TInformation.h"

#include <algorithm>

#include "state/SharedOps.h"
#include "views/Information.h"
#include "views/PaddedColumns.h"

namespace marevast {

TInformation::TInformation(GameContext& ctx, InformationView& view) : ctx_(ctx), view_(view) {}

int TInformation::LayoutNation() const {
  const GameState& s = ctx_.state();
  if (s.battleon) {
    // An invalid army yields nation -1, which fails the ValidNation tests below, so the choice
    // falls through to the next candidate.
    auto nationOf = [&s](int army) { return ValidArmy(army) ? s.armies[army].nat : int16_t{-1}; };
    int attacker = nationOf(s.attarmy), defender = nationOf(s.defarmy);
    if (ValidNation(attacker) && s.nations[attacker].human != 0) return attacker;
    if (ValidNation(defender)) return defender;
  }
  return s.turn;
}

void TInformation::InitializeForm() {
  GameState& s = ctx_.state();
  // While a tactical battle is in progress the window opens on the information text.
  showinfo = s.battleon;

  int nation = LayoutNation();
  if (ValidNation(nation)) {
    // This is a reference into the game state, so the rounding below changes the nation's stored
    // height too: 341 becomes 336, which is 21 lines of 16.
    int16_t(&pos)[4] = s.nations[nation].infopos;
    // Whole lines only: the stored height is rounded down and kept so.
    if (pos[2] > 0) pos[2] = static_cast<int16_t>(pos[2] - pos[2] % lineheight);
    RestoreLayout(pos, layout);
  }

  scrollh.min = 0;
  scrollh.max = 20;
  scrollh.largechange = 10;
  scrollv.min = 0;
  scrollv.max = 30;
  scrollv.largechange = 10;
  scrollv.visible = VBarHeight() - barsize < s.newslast * lineheight;
  if (showinfo)
    scrollv.SetPosition(0);
  else
    scrollv.SetPosition(std::max(0, s.newslast - VBarHeight() / lineheight + 1));  // the newest news in view
}

void TInformation::StoreFormPosition() {
  GameState& s = ctx_.state();
  if (ValidNation(s.turn)) StoreLayout(s.nations[s.turn].infopos, layout);
}

int TInformation::LastLine() const { return showinfo ? ctx_.state().infolast : ctx_.state().newslast; }

int TInformation::LayOutLines() {
  const GameState& s = ctx_.state();
  erased.clear();
  pieces.clear();
  bool unitmoves = showinfo && IsUnitMovesText(s);
  int widest = 0;
  // The width is counted from the offset without the scrolled x, so the result stays the same
  // wherever the horizontal bar stands.
  auto draw = [&](int x, int y, int offset, std::string_view text, bool red) {
    pieces.push_back({x + offset, y, std::string(text), red});
    widest = std::max(widest, offset + view_.TextWidth(text));
  };
  // Runs of two or more lines built from padded fields (the battle's unit lists) in columns.
  std::vector<int> run(infolinecount, -1);
  // Each entry of run is an index into runs, or -1 for a line outside any column block.
  std::vector<PaddedColumns> runs;
  if (showinfo && !unitmoves) {
    auto inColumns = [&](int i) {
      std::string_view line = Text(s.infolines[i]);
      return i <= s.infolast && line.find('-') == std::string_view::npos && PaddedFields(line).size() >= 3;
    };
    for (int i = 0; i < infolinecount;) {
      int end = i;
      while (end < infolinecount && inColumns(end)) ++end;
      // A single padded line has nothing to align with, so it keeps -1 and is laid out as an
      // ordinary line.
      if (end - i >= 2) {
        std::vector<std::string> lines;
        for (int k = i; k < end; ++k) lines.emplace_back(Text(s.infolines[k]));
        runs.push_back(LayOutPaddedColumns(
            lines, [this](std::string_view t) { return view_.TextWidth(t); }, columngap));
        std::fill(run.begin() + i, run.begin() + end, static_cast<int>(runs.size()) - 1);
      }
      // When line i is not in columns, end equals i; stepping at least one line keeps the loop
      // from standing still.
      i = std::max(end, i + 1);
    }
  }
  for (int i = 0; i < infolinecount; ++i) {
    // At horizontal position 2 the text starts at 3 - 16 = -13 and its erasure at -16, so the
    // margin scrolls along with the text.
    int x0 = margin - scrollh.position * columnstep;
    int y = i * lineheight - scrollv.position * lineheight;
    erased.push_back({x0 - margin, y});
    std::string_view info = Text(s.infolines[i]);
    bool red = showinfo && info.substr(0, 4) == "   (";
    if (unitmoves && i <= s.infolast) {
      if (i == 0) {
        draw(x0, y, 0, info, red);
      } else {
        std::array<std::string, 3> columns = UnitMovesColumns(info);
        draw(x0, y, 0, columns[0], red);
        draw(x0, y, i == 1 ? 130 : 140, columns[1], red);  // line 1 holds the column headings
        draw(x0, y, 190, columns[2], red);
      }
    } else if (run[i] >= 0) {
      const PaddedColumns& columns = runs[run[i]];
      const std::vector<std::string> fields = columns.Split(info);
      for (int k = 0; k < static_cast<int>(fields.size()); ++k)
        draw(x0, y, columns.FieldLeft(k, view_.TextWidth(fields[k])), fields[k], red);
    } else if (showinfo && i <= s.infolast) {
      InfoLineLayout line = LayOutInfoLine(info);
      draw(x0, y, 0, line.label, red);
      if (line.split) draw(x0, y, valueoffset, line.value, red);
    }
    if (!showinfo && i <= s.newslast) draw(x0, y, 0, Text(s.news[i]), false);
  }
  return widest;
}

void TInformation::EraseRowsBelow() {
  // LayOutLines erases only the rows of its own lines, and these run out when scrolled far down.
  // With last 35, position 30 and a height of 336, this adds rows 6 to 21, the last one covering a
  // partial row at the bottom edge.
  int last = LastLine();
  if ((last - scrollv.position) * lineheight >= layout.clientheight) return;
  for (int row = last - scrollv.position + 1; row <= layout.clientheight / lineheight; ++row)
    erased.push_back({0, row * lineheight});
}

void TInformation::PaintForm() {
  // This runs at most twice: hiding the bar sets its position to 0, so wasScrolled is false on the
  // second pass.
  for (;;) {
    bool wasScrolled = scrollh.visible && scrollh.position > 0;
    int widest = LayOutLines();
    scrollh.visible = widest > layout.clientwidth - (scrollv.visible ? barsize : 0);
    if (!scrollh.visible) {
      scrollh.position = 0;
      // A text that no longer needs the bar is laid out again from the margin.
      if (wasScrolled) continue;
    }
    break;
  }
  EraseRowsBelow();
}

void TInformation::ResizeForm() {
  scrollv.visible = layout.clientheight - barsize < LastLine() * lineheight;
  if (!scrollv.visible) scrollv.position = 0;
  PaintForm();
}

void TInformation::PrintNews() {
  const GameState& s = ctx_.state();
  int h = scrollh.visible ? barsize : 0;
  if (showinfo) {
    scrollh.SetPosition(0);
    scrollv.SetPosition(std::max(0, s.newslast - (layout.clientheight - h) / lineheight + 2));
  }
  scrollv.visible = layout.clientheight - h - lineheight < s.newslast * lineheight;
  if (!scrollv.visible) scrollv.position = 0;
  showinfo = false;
  PaintForm();
}

// Coming from the news, the text opens at its top; a repeated call keeps the scroll position
// unless the text now fits without the bar.
void TInformation::PrintInfo() {
  const GameState& s = ctx_.state();
  int h = scrollh.visible ? barsize : 0;
  if (!showinfo) {
    scrollh.SetPosition(0);
    scrollv.SetPosition(0);
  }
  scrollv.visible = layout.clientheight - h - lineheight < s.infolast * lineheight;
  if (!scrollv.visible) scrollv.position = 0;
  showinfo = true;
  PaintForm();
}

}  // namespace marevast
