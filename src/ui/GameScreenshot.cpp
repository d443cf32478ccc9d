// `--screenshots`: Game.png, the whole of a 1920 x 1080 screen during the human nation's first
// turn, the main window maximised and the area map, unit map and information window at the first
// places a new game gives them on such a screen.
#include <QLabel>
#include <QPainter>

#include "state/NewGame.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/Waiting.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

constexpr QSize screenSize(1920, 1080);

constexpr int captionheight = 18, border = 2;

// A tool window as a window manager shows it: its frame at the stored left and top, a caption
// strip, and the client area below.
void DrawToolWindow(QPainter& painter, QWidget& window) {
  const QPoint origin = window.pos();
  const QRect frame(origin, window.size() + QSize(2 * border, captionheight + 2 * border));
  painter.fillRect(frame, QColor(0x3A, 0x4A, 0x6A));
  painter.setPen(Qt::white);
  painter.setFont(GameFont(9, true));
  painter.drawText(QRect(origin + QPoint(6, border), QSize(frame.width() - 12, captionheight)),
                   Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
  painter.drawPixmap(origin + QPoint(border, border + captionheight), window.grab());
}

const bool shot =
    RegisterScreenshot({90, QStringLiteral("Game"), [](ScreenshotSession& session) {
                          QtPremierForm& form = session.Form();
                          GameState& s = form.State();
                          form.CloseAllForms();
                          form.move(0, 0);
                          form.resize(screenSize);
                          WaitKeepingPainted(30);
                          SetWindowLayout(s.nations[s.turn], screenSize.height(), form.Context().ui().MainClientTop());
                          form.OpenAllForms();
                          WaitKeepingPainted(60);

                          QImage screen(screenSize, QImage::Format_RGB32);
                          screen.fill(QColor(0x20, 0x28, 0x38));
                          QPainter painter(&screen);
                          painter.drawPixmap(form.geometry().topLeft(), form.grab());
                          const GameWindows& windows = form.Windows();
                          for (GameToolWindow* tool : std::initializer_list<GameToolWindow*>{
                                   windows.areaMap, windows.unitMap, windows.information}) {
                            if (!tool || !tool->Widget()->isVisible()) continue;
                            DrawToolWindow(painter, *tool->Widget());
                          }
                          painter.end();

                          QLabel picture;
                          picture.setWindowFlag(Qt::FramelessWindowHint);
                          picture.setPixmap(QPixmap::fromImage(screen));
                          picture.setFixedSize(screenSize);
                          session.Save(&picture, QStringLiteral("Game"));
                        }});

}  // namespace

}  // namespace marevast::ui
