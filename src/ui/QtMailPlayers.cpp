/*
 * Builds a fixed-size dialog with a pair of masked password fields for each nation it is given and
 * an optional folder choice, and checks the entries before it closes as accepted. The constructor
 * records the fields in rows_; OK and Passwords both walk that vector, so the check and the result
 * cover the same fields. Passwords and SharedFolder read the live widgets, so a caller takes the
 * results after acceptance and while the dialog still exists.
 */
#include "ui/QtMailPlayers.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {
// Pixel positions. The second password field starts at 140 + 150 + 8 = 298 and ends at 448, which
// leaves a right margin of 12 in the 460-pixel width, the same as nameleft on the left.
constexpr int clientwidth = 460, rowheight = 26, firstrow = 56, nameleft = 12, passwordleft = 140, fieldwidth = 150;
}  // namespace

QtMailPlayers::QtMailPlayers(const std::vector<std::pair<int, QString>>& nations, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TMailPlayers"));
  setWindowTitle(QStringLiteral("Game by mail"));
  // Everything below the rows is placed from here, so the dialog grows with the nations: three of
  // them give 56 + 3 * 26 = 134 and a height of 244.
  const int bottom = firstrow + static_cast<int>(nations.size()) * rowheight;
  setFixedSize(clientwidth, bottom + 110);
  auto* note = new QLabel(QStringLiteral("Each player sets the password that opens his nation's turns."), this);
  note->setFont(GameFont(10));
  note->setWordWrap(true);
  note->setGeometry(nameleft, 6, clientwidth - 2 * nameleft, 30);
  const std::pair<const char*, int> headings[] = {
      {"Nation", nameleft}, {"Password", passwordleft}, {"Password again", passwordleft + fieldwidth + 8}};
  for (const auto& [text, left] : headings) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setFont(GameFont(10, true));
    label->move(left, firstrow - 20);
  }
  int top = firstrow;
  for (const auto& [nation, name] : nations) {
    auto* label = new QLabel(name, this);
    label->setFont(GameFont(10));
    label->setGeometry(nameleft, top, passwordleft - nameleft - 8, rowheight - 4);
    // The dialog owns both fields as their Qt parent. Row holds plain pointers, so the copy pushed
    // into rows_ refers to the same widgets.
    Row row{nation, name, new QLineEdit(this), new QLineEdit(this)};
    const QString key = name.toLower();
    row.password->setObjectName(QStringLiteral("ed_password_") + key);
    row.again->setObjectName(QStringLiteral("ed_again_") + key);
    row.password->setGeometry(passwordleft, top, fieldwidth, rowheight - 4);
    row.again->setGeometry(passwordleft + fieldwidth + 8, top, fieldwidth, rowheight - 4);
    for (QLineEdit* field : {row.password, row.again}) field->setEchoMode(QLineEdit::Password);
    rows_.push_back(row);
    top += rowheight;
  }
  shared_ = new QCheckBox(QStringLiteral("The players keep the turns in a shared folder:"), this);
  shared_->setObjectName(QStringLiteral("cbx_shared"));
  shared_->setGeometry(nameleft, bottom + 8, clientwidth - 2 * nameleft, 22);
  folder_ = new QLineEdit(this);
  folder_->setObjectName(QStringLiteral("ed_folder"));
  folder_->setGeometry(nameleft + 20, bottom + 34, clientwidth - 2 * nameleft - 120, 24);
  folder_->setEnabled(false);
  auto* browse = new QPushButton(QStringLiteral("Choose..."), this);
  browse->setObjectName(QStringLiteral("btn_folder"));
  browse->setGeometry(clientwidth - nameleft - 90, bottom + 33, 90, 26);
  browse->setEnabled(false);
  // toggled also reports changes made in code, so the field and the button follow the box however
  // it is set. Both were disabled by hand because the box starts unticked and sends no signal for
  // that.
  connect(shared_, &QCheckBox::toggled, this, [this, browse](bool on) {
    folder_->setEnabled(on);
    browse->setEnabled(on);
  });
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString dir = QFileDialog::getExistingDirectory(this, QStringLiteral("Shared folder"), folder_->text());
    // A cancelled folder choice returns an empty string; the path already in the field then stays.
    if (!dir.isEmpty()) folder_->setText(dir);
  });
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  ok->setGeometry(clientwidth / 2 - 110, height() - 40, 100, 28);
  connect(ok, &QPushButton::clicked, this, &QtMailPlayers::OK);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btn_cancel"));
  cancel->setGeometry(clientwidth / 2 + 10, height() - 40, 100, 28);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Refused (the dialog stays open) while a password is missing or typed differently twice, or the
// shared folder is not a folder.
void QtMailPlayers::OK() {
  // Stops at the first faulty row, so one message appears at a time. The test for an empty
  // password comes first because two empty fields are equal and would pass the comparison.
  for (const Row& row : rows_) {
    QString fault;
    if (row.password->text().isEmpty())
      fault = QStringLiteral("%1 has no password yet.").arg(row.name);
    else if (row.password->text() != row.again->text())
      fault = QStringLiteral("The two passwords of %1 are not the same.").arg(row.name);
    if (!fault.isEmpty()) {
      QMessageBox::information(this, QStringLiteral("Game by mail"), fault);
      row.password->setFocus();
      return;
    }
  }
  // A wrong path left in the disabled field does not block OK, since the folder is checked while
  // the box is ticked.
  if (shared_->isChecked() && !QDir(folder_->text()).exists()) {
    QMessageBox::information(this, QStringLiteral("Game by mail"),
                             QStringLiteral("The shared folder \"%1\" is not a folder.").arg(folder_->text()));
    folder_->setFocus();
    return;
  }
  accept();
}

// Keyed by the nation numbers given to the constructor, not by row: rows for nations 0, 1 and 4
// give the keys 0, 1 and 4.
std::map<int, QString> QtMailPlayers::Passwords() const {
  std::map<int, QString> passwords;
  for (const Row& row : rows_) passwords[row.nation] = row.password->text();
  return passwords;
}

// Empty while the box is unticked, even if a path is still in the field. A relative path is
// resolved against the current directory.
QString QtMailPlayers::SharedFolder() const {
  return shared_->isChecked() ? QDir(folder_->text()).absolutePath() : QString();
}

}  // namespace marevast::ui

namespace marevast::ui {
namespace {
// The initialiser runs at program start, before any widget can be made; the lambda puts off
// building the dialog until a session calls it.
const bool screenshotRegistered = RegisterScreenshot(
    {17, QStringLiteral("TMailPlayers"), [](ScreenshotSession& session) {
       QtMailPlayers dialog(
           {{0, QStringLiteral("Rome")}, {1, QStringLiteral("Carthage")}, {4, QStringLiteral("Macedonia")}},
           &session.Form());
       session.Save(&dialog, QStringLiteral("TMailPlayers"));
     }});
}  // namespace
}  // namespace marevast::ui
