/*
 * Keeps a two-way choice in the settings, copies it into a game on request and offers it as a pair
 * of radio buttons. The block reads the stored choice once, while it is built, and Commit writes
 * the buttons' state back. Neither step touches a game: that takes a call of ApplyComputerPlayers.
 */
#include "ui/ComputerPlayers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>

#include "ui/GameFont.h"

namespace marevast::ui {

namespace {
const QString settingKey = QStringLiteral("computer/players");
const QString classicText = QStringLiteral("classic"), challengingText = QStringLiteral("challenging");
}  // namespace

ComputerPlayers StoredComputerPlayers() {
  // QSettings without arguments finds its store by the application's organisation and application
  // names, so these must be set before the first call.
  const QSettings settings;
  return settings.value(settingKey).toString() == challengingText ? ComputerPlayers::Challenging
                                                                  : ComputerPlayers::Classic;
}

void StoreComputerPlayers(ComputerPlayers choice) {
  // With nothing stored, Classic already counts as the stored choice, so choosing it leaves the
  // key absent.
  if (choice == StoredComputerPlayers()) return;
  QSettings settings;
  settings.setValue(settingKey, choice == ComputerPlayers::Challenging ? challengingText : classicText);
}

void ApplyComputerPlayers(GameContext& ctx, ComputerPlayers choice) {
  if (choice == ComputerPlayers::Challenging)
    ctx.challenging.set();
  else
    ctx.challenging.reset();
}

QString ComputerPlayersName(ComputerPlayers choice) {
  return choice == ComputerPlayers::Challenging ? QStringLiteral("Challenging") : QStringLiteral("Classic");
}

ComputerPlayersBlock::ComputerPlayersBlock(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnl_computerplayers"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Computer players:"), this);
  label->setFont(GameFont(10, true));
  classic_ = new QRadioButton(ComputerPlayersName(ComputerPlayers::Classic), this);
  classic_->setObjectName(QStringLiteral("rb_classic"));
  challenging_ = new QRadioButton(ComputerPlayersName(ComputerPlayers::Challenging), this);
  challenging_->setObjectName(QStringLiteral("rb_challenging"));
  for (QRadioButton* button : {classic_, challenging_}) button->setFont(GameFont(10));
  auto* group = new QButtonGroup(this);
  group->addButton(classic_);
  group->addButton(challenging_);
  (StoredComputerPlayers() == ComputerPlayers::Challenging ? challenging_ : classic_)->setChecked(true);
  row->addWidget(label);
  row->addSpacing(12);
  row->addWidget(classic_);
  row->addWidget(challenging_);
  row->addStretch(1);
}

// One button is checked from the start and the exclusive group unchecks it only when the other
// takes over, so asking one button is enough.
ComputerPlayers ComputerPlayersBlock::Chosen() const {
  return challenging_->isChecked() ? ComputerPlayers::Challenging : ComputerPlayers::Classic;
}

void ComputerPlayersBlock::Commit() const { StoreComputerPlayers(Chosen()); }

}  // namespace marevast::ui
