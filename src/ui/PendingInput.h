// The one look at the player's input the computer general takes between two units of a side it
// plays for a human: while the computer plays, clicks and keys wait in the queue (pauses and
// sounds hold them back); this takes every waiting one out and reports whether a left press on
// the window was among them. The others are dropped, so nothing the player did while the computer
// played (an End turn, a click on the field) runs later inside or after the general's turn.
#pragma once

class QWidget;

namespace marevast::ui {

// True when a left mouse press on the window (or a widget inside it) was waiting.
bool TakeLeftPress(QWidget* window);

}  // namespace marevast::ui
