// The pieces every management and policy dialog is built from: the dialog's frame (caption, fixed
// client size, position, help context, the game font), captions, figure boxes, bevels, buttons,
// spinners with their captions, and list boxes that show a model's lines and selection. Also
// the one call a dialog makes after its OK: the main window refreshes its forms.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ui/UpDown.h"
#include "views/DialogControls.h"

class QAbstractButton;
class QDialog;

namespace marevast::ui {

// The height of one caption or figure line.
inline constexpr int lineheight = 20;

struct DialogFrame {
  const char* className;  // the object name
  QString caption;
  int clientwidth, clientheight, left, top;
  int helpcontext = 0;  // 0: none of its own
};
void SetUpDialog(QDialog* dialog, const DialogFrame& frame);

// A caption (a fixed text); name may be null.
QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, int left, int top, int width = 120,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// Captions one under the other, one line apart, from top; returns the top of the line below them.
int AddCaptionLines(QWidget* parent, std::initializer_list<const char*> lines, int left, int top, int width);
// A figure the rules fill in: a sunken box, the text right-aligned so the digits line up.
QLabel* AddFigure(QWidget* parent, const char* name, int left, int top, int width = 90);
QFrame* AddBevel(QWidget* parent, const char* name, QRect rect);
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect rect);
// A spinner under its caption ("10s", "100s" ...); the caption label may carry a name.
UpDown* AddSpinner(QWidget* parent, const char* name, const char* caption, int left, int top,
                   const char* captionName = nullptr);
QListWidget* AddListBox(QWidget* parent, const char* name, QRect rect, bool multiple);
// OK (the default button) and Cancel side by side at the foot of the client area.
std::pair<QPushButton*, QPushButton*> AddOkCancel(QWidget* parent, int clientwidth, int clientheight);

// One row of the small order dialogs (fortify, repair): the figure before, two spinners, the
// figure after and the cost, each figure under its two-line caption.
struct CaptionedFigure {
  std::pair<const char*, const char*> caption;
  const char* name;
};
struct SpinnerSpec {
  const char* name;
  const char* caption;
};
struct FigureRow {
  QLabel *first, *second, *third;
  UpDown *small, *large;
};
FigureRow AddFigureRow(QWidget* parent, CaptionedFigure before, SpinnerSpec small, SpinnerSpec large,
                       CaptionedFigure after, CaptionedFigure cost);

// Shows the rules' list: its lines, its selection and whether it is shown. The widget's signals
// are held back meanwhile, so showing never reports a choice to the rules.
void ShowList(QListWidget* widget, const ListBox& list);
// Copies the player's selection of a multiple-selection list into the rules' list.
void TakeSelection(const QListWidget* widget, ListBox& list);
// The row chosen in a single-selection list, -1 for none.
int ChosenRow(const QListWidget* widget);

// Labels one under the other from top, each wrapping at the width and as tall as its text needs
// (at least minheight), gap pixels apart; returns the top of the line below the last.
int StackWrapped(std::initializer_list<QLabel*> labels, int left, int top, int width, int minheight, int gap = 2);
// Makes the buttons' font smaller, a half point at a time and all alike, until every caption fits
// its button (never below 7 points): fonts that run wide keep the whole captions.
void FitCaptions(const std::vector<QAbstractButton*>& buttons);
// The same for a one-line label's text.
void FitText(QLabel* label);

// A game text (Windows-1252) into a label.
void SetGameText(QLabel* label, const std::string& text);

// After a dialog's OK: the main window the dialog belongs to refreshes its forms.
void RefreshMainWindow(QWidget* dialog);

}  // namespace marevast::ui
