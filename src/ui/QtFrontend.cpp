#include "ui/QtFrontend.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "ui/GameText.h"
#include "ui/QtPremierForm.h"
#include "ui/Waiting.h"
#include "ui/WindowRegistry.h"
#include "views/TBattleOver.h"
#include "views/TBattlePols.h"
#include "views/THVHBatPols.h"
#include "views/TToEndTurn.h"

namespace marevast::ui {

namespace {

// Boxes belong to the window in front (a dialog, when one is open), else to the main window.
QWidget* BoxParent(QtPremierForm& form) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return &form;
}

}  // namespace

void QtFrontend::MakeSound(int number) { form_.MakeSound(number); }

// The two maps exist independently, so each is tested by itself.
void QtFrontend::RedrawSquare(int x, int y) {
  GameWindows& w = form_.Windows();
  if (w.unitMap) w.unitMap->RedrawSquare(x, y);
  if (w.areaMap) w.areaMap->RedrawSquare(x, y);
}

void QtFrontend::RedrawBattleSquare(int x, int y) {
  if (BattlefieldWindow* b = form_.Windows().battleMap) b->RedrawSquare(x, y);
}

void QtFrontend::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Marevast 2"), FromGameText(text), QMessageBox::Ok,
                  BoxParent(form_));
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

void QtFrontend::ShowQuestion(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Marevast 2"), FromGameText(text), QMessageBox::Ok,
                  BoxParent(form_));
  box.setObjectName(QStringLiteral("QuestionBox"));
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

namespace {

// Every confirmation guards an order that destroys or starts a war: Enter (the default) and
// Escape both give the answer that changes nothing. A detail line, when there is one, stands
// below the question (the figures of an attack).
Answer AskConfirmation(QtPremierForm& form, const std::string& text, const std::string& detail,
                       QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), FromGameText(text), buttons, BoxParent(form));
  box.setObjectName(QStringLiteral("ConfirmBox"));
  if (!detail.empty()) box.setInformativeText(FromGameText(detail));
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No);
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

}  // namespace

Answer QtFrontend::Confirm(const std::string& text) { return ConfirmWithDetail(text, std::string()); }

Answer QtFrontend::ConfirmWithDetail(const std::string& text, const std::string& detail) {
  return AskConfirmation(form_, text, detail, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

Answer QtFrontend::ConfirmYesNo(const std::string& text) {
  return AskConfirmation(form_, text, std::string(), QMessageBox::Yes | QMessageBox::No);
}

void QtFrontend::Pause(int tenths) {
  // Tenths of a second become milliseconds: 5 waits 500 ms. Zero or less, or sounds and pauses
  // switched off, returns at once.
  if (tenths > 0 && form_.SoundsAndPauses()) WaitKeepingPainted(tenths * 100);
}

int QtFrontend::ScreenHeight() const {
  const QScreen* screen = form_.screen() ? form_.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : WindowManagement::ScreenHeight();
}

// Global y of the top of the main window's client area. Once the window is visible the real
// position is measured; before that it has to be estimated, since the layout is not final.
int QtFrontend::MainClientTop() const {
  const QWidget* client = form_.centralWidget();
  if (client && form_.isVisible()) return client->mapToGlobal(QPoint(0, 0)).y();
  // Not shown yet: the window is maximised at the top of the screen, under its menu bar.
  const QScreen* screen = form_.screen();
  // The menu bar has not been laid out yet, so its size hint stands in for its height. With the
  // usable screen starting at 30 and a hint of 25 the result is 55; a missing screen counts as 0.
  return (screen ? screen->availableGeometry().top() : 0) + form_.menuBar()->sizeHint().height();
}

void QtFrontend::PrintInfo() {
  if (InformationWindow* w = form_.Windows().information) w->PrintInfo();
}

void QtFrontend::ShowNews() {
  if (InformationWindow* w = form_.Windows().information) w->ShowNews();
}

void QtFrontend::StartBattle() { form_.StartBattle(); }
void QtFrontend::RefreshForms() { form_.RefreshForms(); }
void QtFrontend::OpenAllForms() { form_.OpenAllForms(); }
void QtFrontend::CloseAllForms() { form_.CloseAllForms(); }
void QtFrontend::EnableNation(int nation) { form_.EnableNation(nation); }
void QtFrontend::DisableNation(int nation) { form_.DisableNation(nation); }
void QtFrontend::SetTurnTitle(const std::string& caption) { form_.SetCaption(FromGameText(caption)); }
// The rules turn the menus off when play stops with no human player left: no game window stays.
void QtFrontend::TurnMenusOff() {
  form_.TurnMenusOff();
  form_.HideGameWindows();
}
void QtFrontend::HumanLeaderFalls(int nation) { form_.HumanLeaderFalls(nation); }
void QtFrontend::SelectNation(int nation) { form_.SelectNation(nation); }
void QtFrontend::SetHints(bool shown) { form_.SetHints(shown); }
void QtFrontend::SetBusyCursor(bool busy) { form_.SetBusyCursor(busy); }
bool QtFrontend::EndTurnWarning(const EndTurnCheck& check) {
  const TToEndTurn warning(check);
  return form_.EndTurnWarning(warning.Shown(), warning.ShownSquares());
}
void QtFrontend::PickLeaders() { form_.PickLeaders(); }

bool QtFrontend::ComputerGeneralInterrupted() {
  InformationWindow* w = form_.Windows().information;
  // Without an information window there is nothing to click on, so the general is never
  // interrupted.
  return w && w->TakeLeftClick();
}

void QtFrontend::SetBattleCaption(const std::string& caption) {
  if (BattlefieldWindow* b = form_.Windows().battleMap) b->SetCaption(caption);
}

void QtFrontend::HighlightBattleSquares(int ax, int ay, int bx, int by) {
  if (BattlefieldWindow* b = form_.Windows().battleMap) b->Highlight(ax, ay, bx, by);
}

// The battle is over: the program works until it asks someone again (the end of the battle's
// report, the next human turn).
void QtFrontend::CloseBattlefield() {
  form_.SetBusyCursor(true);
  form_.CloseBattlefield();
}

// The end-of-battle dialogs are shown by their windows once those exist; until then nothing is
// shown and the war goes on without reparations, as "No" and "Cancel" would have it.
void QtFrontend::ShowBattleOver(const BattleOutcome& outcome) {
  if (const auto& show = DialogView<const TBattleOver>::Handler())
    show(TBattleOver(form_.State(), outcome), BoxParent(form_));
}

Answer QtFrontend::OfferOfPeace(const OfferedPeaceTerms& terms) {
  if (const auto& show = DialogView<const TBattlePols, Answer>::Handler())
    return show(TBattlePols(form_.State(), terms), BoxParent(form_));
  return Answer::No;
}

// The money the leaders settled on with the spinners, when they agree.
std::optional<int16_t> QtFrontend::PeaceBetweenHumans(const HumanPeaceTerms& terms) {
  const auto& show = DialogView<THVHBatPols, bool>::Handler();
  if (!show) return std::nullopt;
  THVHBatPols dialog(form_.State(), terms);
  if (!show(dialog, BoxParent(form_))) return std::nullopt;
  return dialog.peacemoney;
}

void QtFrontend::StoreMainWindowPos(int16_t (&mainpos)[4]) {
  // geometry() leaves out the window frame, which matches setGeometry in PlaceMainWindow; the pair
  // therefore restores the same rectangle.
  const QRect client = form_.geometry();
  mainpos[0] = static_cast<int16_t>(client.left());
  mainpos[1] = static_cast<int16_t>(client.top());
  // Height comes before width: a client area of 1024 by 160 at (10, 20) is stored as 10, 20, 160,
  // 1024.
  mainpos[2] = static_cast<int16_t>(client.height());
  mainpos[3] = static_cast<int16_t>(client.width());
}

// The main window stays maximised, as it always is; the stored position only matters to a
// window that is not.
void QtFrontend::PlaceMainWindow(const int16_t (&mainpos)[4]) {
  if (form_.isMaximized() || mainpos[2] <= 0 || mainpos[3] <= 0) return;
  // setGeometry wants the width first, hence index 3 before index 2.
  form_.setGeometry(mainpos[0], mainpos[1], mainpos[3], mainpos[2]);
}

}  // namespace marevast::ui
