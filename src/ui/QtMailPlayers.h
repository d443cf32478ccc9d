// "Game by mail": after the leaders are chosen for a game by mail, each human nation's player
// sets a password (typed twice, shown as dots), and the players may keep their turns in a shared
// folder (a synchronised or network folder), where the game then writes each turn by itself.
// The passwords leave this dialog only to derive the nations' keys; nothing keeps them.
#pragma once

#include <QDialog>
#include <map>
#include <vector>

class QCheckBox;
class QLineEdit;

namespace marevast::ui {

class QtMailPlayers : public QDialog {
  Q_OBJECT

 public:
  // One row for each of the nations (their names in game text), in that order.
  QtMailPlayers(const std::vector<std::pair<int, QString>>& nations, QWidget* parent);

  // After OK: a password for every nation, and the shared folder (empty when none).
  std::map<int, QString> Passwords() const;
  QString SharedFolder() const;

  void OK();

 private:
  struct Row {
    int nation;
    QString name;
    QLineEdit* password;
    QLineEdit* again;
  };
  std::vector<Row> rows_;
  QCheckBox* shared_ = nullptr;
  QLineEdit* folder_ = nullptr;
};

}  // namespace marevast::ui
