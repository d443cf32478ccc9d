// The mouse cursor: the hourglass while the program works on its own (the computer nations' turns,
// the world's processing), the arrow whenever a person is asked something. Any modal window on the
// screen (a dialog, a message box, a file dialog, the hot-seat cover) is a question, so the arrow
// shows while one is up even in the middle of the computer's play; the main window tells when the
// program works and when it waits for a player (a turn or a battle opened to a human).
#pragma once

#include <QObject>
#include <QSet>

namespace marevast::ui {

class BusyCursor : public QObject {
 public:
  // Watches every window of the application (it is a filter of the application's events).
  explicit BusyCursor(QObject* parent);
  ~BusyCursor() override;

  void SetWorking(bool working);
  bool Working() const { return working_; }
  // Whether the hourglass is showing now.
  bool Showing() const { return showing_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply();

  bool working_ = false;
  bool showing_ = false;
  QSet<QObject*> asking_;  // the modal windows on the screen
};

}  // namespace marevast::ui
