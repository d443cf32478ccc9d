/*
 * Shows a cellular automaton's pattern under a small tool bar and can save it to disk. NewPattern
 * has the automaton compute a pattern and converts it once into picture_, and paintEvent only
 * draws that stored image. SaveBMP goes back to the automaton and does not use picture_. The
 * constructor takes the seed source and leaves the rest of the setup to InitializeForm.
 */
#include "ui/QtCellAuto.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace marevast::ui {

namespace {

constexpr int clientwidth = 300;
// The tool bar's 28 rows plus the pattern's 400.
constexpr int clientheight = 428;
constexpr int toolbarheight = 28;  // the pattern fills window rows 28..427
constexpr int buttonsize = 24;
constexpr int glyphsize = 16;

// The Save button's picture: a diskette whose label carries the automaton's three colours.
constexpr const char* saveglyph[glyphsize] = {
    "KKKKKKKKKKKKKK..", "KBBSSSSSSSSBBBK.", "KBBSSSSssSSBBBBK", "KBBSSSSssSSBBBBK",
    "KBBSSSSssSSBBBBK", "KBBSSSSSSSSBBBBK", "KBBBBBBBBBBBBBBK", "KBBBBBBBBBBBBBBK",
    "KBWWWWWWWWWWWWBK", "KBWrrrrrrrrrrWBK", "KBWWWWWWWWWWWWBK", "KBWbbbbbbbbbbWBK",
    "KBWWWWWWWWWWWWBK", "KBWggggggggggWBK", "KBWWWWWWWWWWWWBK", "KKKKKKKKKKKKKKKK",
};

// A code without a colour, such as the '.' in the corners, becomes fully transparent, so the
// button shows through.
QRgb GlyphColour(char code) {
  switch (code) {
    case 'K': return qRgb(0x1C, 0x24, 0x3C);  // outline
    case 'B': return qRgb(0x34, 0x4E, 0x96);  // body
    case 'S': return qRgb(0xC4, 0xCA, 0xD2);  // metal shutter
    case 's': return qRgb(0x4A, 0x50, 0x5A);  // shutter window
    case 'W': return qRgb(0xFF, 0xFF, 0xFF);  // label
    case 'r': return qRgb(0xFF, 0x00, 0x00);
    case 'b': return qRgb(0x00, 0x00, 0xFF);
    case 'g': return qRgb(0x00, 0x80, 0x00);
    default: return qRgba(0, 0, 0, 0);
  }
}

// Pixel art stays sharp on dense screens: the glyph is enlarged by whole factors only.
QIcon SaveIcon() {
  // The format needs an alpha channel to keep the transparent corners.
  QImage glyph(glyphsize, glyphsize, QImage::Format_ARGB32);
  for (int y = 0; y < glyphsize; ++y)
    for (int x = 0; x < glyphsize; ++x) glyph.setPixel(x, y, GlyphColour(saveglyph[y][x]));
  QIcon icon;
  // Makes pixmaps of 16, 32, 48 and 64 pixels. The pixel ratio set on each keeps its logical size
  // at 16, so Qt can choose the one that suits the screen. The default scaling repeats pixels
  // without smoothing.
  for (int factor = 1; factor <= 4; ++factor) {
    QPixmap pixmap = QPixmap::fromImage(glyph.scaled(glyphsize * factor, glyphsize * factor));
    pixmap.setDevicePixelRatio(factor);
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Turns cell states into screen colours, one image row for each picture row. Format_RGB32 stores a
// pixel as one QRgb, which is what allows the direct writes through scanLine.
QImage PatternImage(const CellPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x) {
      // The remainder keeps the index inside the colour table whatever value the cell holds.
      const CellColour& c = cellcolours[picture.At(x, y) % automatonstates];
      line[x] = qRgb(c.red, c.green, c.blue);
    }
  }
  return image;
}

const QRect patternRect(0, toolbarheight, automatoncells, automatongenerations);

}  // namespace

QtCellAuto::QtCellAuto(QWidget* parent, CellAutomaton::SeedSource seedFromClock)
    : QDialog(parent), automaton_(std::move(seedFromClock)) {
  InitializeForm();
}

void QtCellAuto::InitializeForm() {
  setObjectName("TCellAuto");
  setWindowTitle("Cellular Automata");
  setFixedSize(clientwidth, clientheight);

  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
    void (QtCellAuto::*handler)();
  };
  const Button buttons[] = {
      {"sb_next", "N", "New structure", &QtCellAuto::NewPattern},
      {"sb_Save", "", "Save structure as .BMP", &QtCellAuto::SaveBMP},
      {"sb_OK", "X", "Close Cellular Automata", &QtCellAuto::OK},
  };
  QFont captionFont = font();
  captionFont.setBold(true);
  // With 24-pixel buttons and a gap of 1, the buttons start at 2, 27 and 52.
  int left = 2;
  for (const Button& b : buttons) {
    auto* button = new QToolButton(this);
    button->setObjectName(b.name);
    button->setToolTip(b.hint);
    button->setGeometry(left, (toolbarheight - buttonsize) / 2, buttonsize, buttonsize);
    button->setFocusPolicy(Qt::NoFocus);  // speed buttons take no keyboard focus
    if (*b.caption) {
      button->setText(b.caption);
      button->setFont(captionFont);
    } else {
      button->setIcon(SaveIcon());
      button->setIconSize(QSize(glyphsize, glyphsize));
    }
    connect(button, &QToolButton::clicked, this, b.handler);
    left += buttonsize + 1;
  }

  // Centred on the screen.
  QScreen* screen = parent() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // Needs the fixed size set above: rect().center() is then (149, 213), and subtracting it puts
  // the window's middle, not its corner, at the centre of the usable screen area.
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

// The override cursor is a stack in Qt, so each set needs its restore; an early return added
// between them would leave the wait cursor on. update only schedules the repaint, which happens
// once control is back in the event loop.
void QtCellAuto::NewPattern() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  automaton_.NewPattern();
  picture_ = PatternImage(automaton_.picture());
  update(patternRect);
  QApplication::restoreOverrideCursor();
}

// The path is handed over in the file system's own encoding, and the message is decoded the same
// way, so that non-ASCII folder names in it stay readable.
void QtCellAuto::SaveBMP() {
  FileResult result = automaton_.SaveBMP(QFile::encodeName(QDir::currentPath()).toStdString());
  if (!result)
    QMessageBox::information(this, windowTitle(), QFile::decodeName(QByteArray::fromStdString(result.message)));
}

void QtCellAuto::OK() { accept(); }

void QtCellAuto::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Mid));  // the tool bar's lower edge
  // Row 27, the last one above the pattern.
  painter.drawLine(0, toolbarheight - 1, clientwidth - 1, toolbarheight - 1);
  if (!picture_.isNull()) painter.drawImage(patternRect, picture_);
}

}  // namespace marevast::ui
