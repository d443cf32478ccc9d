/*
 * Builds dialogs from controls at fixed pixel positions and moves list contents between the rules'
 * ListBox and the widget on screen. SetUpDialog comes first, since it gives the dialog the size
 * and font that later helpers read or inherit. The Add functions then create children owned by
 * their parent, and the fitting functions shrink fonts once the texts and widths are set. ShowList
 * copies from the rules to the screen and TakeSelection brings the player's selection back.
 */
#include "ui/DialogWidgets.h"

#include <QDialog>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/QtPremierForm.h"

namespace marevast::ui {

namespace {
constexpr qreal dialogPoints = 9;
}  // namespace

void SetUpDialog(QDialog* dialog, const DialogFrame& frame) {
  dialog->setObjectName(QString::fromLatin1(frame.className));
  dialog->setWindowTitle(frame.caption);
  dialog->setFixedSize(frame.clientwidth, frame.clientheight);
  dialog->move(frame.left, frame.top);
  // Child controls without a font of their own inherit this one, and it is the size from which
  // FitText and FitCaptions start to shrink.
  dialog->setFont(GameFont(dialogPoints));
  if (frame.helpcontext > 0) SetHelpContext(dialog, frame.helpcontext);
}

QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                   Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, top, width, lineheight);
  label->setAlignment(align);
  return label;
}

int AddCaptionLines(QWidget* parent, std::initializer_list<const char*> lines, int left, int top, int width) {
  for (const char* line : lines) {
    AddCaption(parent, nullptr, QString::fromLatin1(line), left, top, width);
    // Lines overlap by 4 pixels to sit closer together. The 4 added back at the end makes the
    // result the bottom edge of the last caption: two lines from top end at top + 2 * lineheight -
    // 4.
    top += lineheight - 4;
  }
  return top + 4;
}

QLabel* AddFigure(QWidget* parent, const char* name, int left, int top, int width) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, top, width, lineheight + 2);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMargin(2);
  label->setAutoFillBackground(true);
  label->setBackgroundRole(QPalette::Base);
  return label;
}

QFrame* AddBevel(QWidget* parent, const char* name, QRect rect) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(rect);
  bevel->lower();  // behind the controls it frames
  return bevel;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect rect) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(rect);
  // Enter presses the button that has the focus; the dialog's default only when no button has it.
  button->setAutoDefault(true);
  return button;
}

UpDown* AddSpinner(QWidget* parent, const char* name, const char* caption, int left, int top, const char* captionName) {
  // The caption is 12 pixels wider than the spinner on each side, so it stays centred above it:
  // for a spinner at 112 it starts at 100.
  QLabel* label = AddCaption(parent, captionName, QString::fromLatin1(caption), left - 12, top, UpDown::width + 24,
                             Qt::AlignCenter);
  auto* spinner = new UpDown(name, left, top + lineheight, parent);
  spinner->SetCaption(label);
  return spinner;
}

QListWidget* AddListBox(QWidget* parent, const char* name, QRect rect, bool multiple) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(rect);
  list->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  // The view may take one row's size for all, which spares it measuring each; the rows must
  // therefore be equally high.
  list->setUniformItemSizes(true);
  return list;
}

std::pair<QPushButton*, QPushButton*> AddOkCancel(QWidget* parent, int clientwidth, int clientheight) {
  // The pair is centred with 20 pixels between: in a dialog of 300 by 200, OK spans 50 to 140 and
  // Cancel 160 to 250, both from 160 down to 188.
  const int top = clientheight - 40;
  QPushButton* ok = AddButton(parent, "btn_ok", QStringLiteral("OK"), {clientwidth / 2 - 100, top, 90, 28});
  ok->setDefault(true);
  QPushButton* cancel = AddButton(parent, "btn_cancel", QStringLiteral("Cancel"), {clientwidth / 2 + 10, top, 90, 28});
  return {ok, cancel};
}

FigureRow AddFigureRow(QWidget* parent, CaptionedFigure before, SpinnerSpec small, SpinnerSpec large,
                       CaptionedFigure after, CaptionedFigure cost) {
  constexpr int top = 8, width = 80;
  // A caption may run wider than its figure, up to the next control.
  auto figure = [&](const CaptionedFigure& f, int left, int captionwidth) {
    const int below = AddCaptionLines(parent, {f.caption.first, f.caption.second}, left, top, captionwidth);
    return AddFigure(parent, f.name, left, below, width);
  };
  FigureRow row{};
  row.first = figure(before, 12, 90);
  row.small = AddSpinner(parent, small.name, small.caption, 112, top);
  row.large = AddSpinner(parent, large.name, large.caption, 144, top);
  row.second = figure(after, 180, 88);
  // The last caption runs to 4 pixels before the parent's right edge, so the parent must have its
  // final width by now: 370 leaves 96 for the caption.
  row.third = figure(cost, 270, parent->width() - 270 - 4);
  return row;
}

void ShowList(QListWidget* widget, const ListBox& list) {
  // The widget's own signals are held back, so that a refresh from the rules is not taken for a
  // choice by the player.
  const QSignalBlocker block(widget);
  // Items are rebuilt only when a text or the count differs; otherwise the existing rows stay and
  // just their selection is updated. The count is compared first, so the loop does not ask for a
  // row that is not there.
  bool same = widget->count() == list.Count();
  for (int i = 0; same && i < list.Count(); ++i) same = widget->item(i)->text() == FromGameText(list.items[i]);
  if (!same) {
    widget->clear();
    for (const std::string& line : list.items) widget->addItem(FromGameText(line));
  }
  for (int i = 0; i < list.Count(); ++i) widget->item(i)->setSelected(list.Selected(i));
  if (widget->selectionMode() == QAbstractItemView::SingleSelection) {
    const int chosen = list.ItemIndex();
    // A negative index means no choice: the current row goes too, and Clear removes the selection
    // with it.
    widget->setCurrentRow(chosen, chosen < 0 ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect);
  }
  widget->setVisible(list.visible);
}

void TakeSelection(const QListWidget* widget, ListBox& list) {
  // Stops at the shorter of the two lists; entries of the rules' list beyond the widget's rows
  // keep their selection.
  for (int i = 0; i < list.Count() && i < widget->count(); ++i) list.Select(i, widget->item(i)->isSelected());
}

int ChosenRow(const QListWidget* widget) {
  const QList<QListWidgetItem*> chosen = widget->selectedItems();
  // Meant for lists with a single selection: with several rows selected, the one returned need not
  // be the topmost.
  return chosen.isEmpty() ? -1 : widget->row(chosen.front());
}

int StackWrapped(std::initializer_list<QLabel*> labels, int left, int top, int width, int minheight, int gap) {
  for (QLabel* label : labels) {
    label->setWordWrap(true);
    // Wrapping must be on before this, so that the height counts the wrapped lines. With top 10,
    // minheight 20 and gap 6, labels needing 15 and 32 go to 10 and 36, and the result is 74, the
    // last gap included.
    const int height = std::max(minheight, label->heightForWidth(width));
    label->setGeometry(left, top, width, height);
    top += height + gap;
  }
  return top;
}

void FitCaptions(const std::vector<QAbstractButton*>& buttons) {
  if (buttons.empty()) return;
  QFont font = buttons.front()->font();
  // Measures with the trial font, captured by reference, so each round of the loop sees the
  // smaller size. One caption too wide shrinks all the buttons alike; from 9 points at most four
  // half-point steps lead to the floor of 7.
  auto cut = [&] {
    return std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* b) {
      const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
      return QFontMetrics(font).horizontalAdvance(b->text()) + margins > b->width();
    });
  };
  while (font.pointSizeF() > 7 && cut()) font.setPointSizeF(font.pointSizeF() - 0.5);
  for (QAbstractButton* b : buttons) b->setFont(font);
}

void FitText(QLabel* label) {
  QFont font = label->font();
  // contentsRect already leaves out the frame, but not the margin: an 80 pixel label with a 1
  // pixel frame and a margin of 2 has room for 74.
  const int room = label->contentsRect().width() - 2 * label->margin();
  while (font.pointSizeF() > 7 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  // The next call starts from this font, so a label once shrunk does not grow again for a shorter
  // text.
  label->setFont(font);
}

void SetGameText(QLabel* label, const std::string& text) { label->setText(FromGameText(text)); }

void RefreshMainWindow(QWidget* dialog) {
  // The search starts at the dialog itself and stops at the nearest form; a dialog without one
  // among its parents refreshes nothing.
  for (QWidget* w = dialog; w; w = w->parentWidget())
    if (auto* form = qobject_cast<QtPremierForm*>(w)) {
      form->RefreshForms();
      return;
    }
}

}  // namespace marevast::ui
