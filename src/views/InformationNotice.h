// A notice of the program's own (not of the game) in the information window: a label at the
// margin and the text in the value column, wrapped at word boundaries so that it fits the window's
// first width. Every line begins with the label or with the "-" that starts the value column, so a
// "-" inside the text (a file name) is drawn as written.
#pragma once

#include <string_view>

#include "state/GameContext.h"

namespace marevast {

// Characters of the value column a line holds, for the window's first width.
inline constexpr std::size_t noticewidth = 34;

// Replaces the information text with the notice and prints it; what does not fit the 40 lines is
// left off.
void ShowInformationNotice(GameContext& ctx, std::string_view label, std::string_view text);

}  // namespace marevast
