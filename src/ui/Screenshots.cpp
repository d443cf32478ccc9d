#include "ui/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

#include "state/NewGame.h"
#include "state/ScenarioFile.h"
#include "turns/PickLeaders.h"
#include "ui/TPremierForm.h"
#include "ui/Waiting.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

// A fixed seed, so the pictures show the same game every time they are made.
constexpr uint32_t screenshotSeed = 270;

}  // namespace

ScreenshotSession::ScreenshotSession(const QString& folder) : folder_(folder) {
  QDir().mkpath(folder_);
  static QTemporaryDir autosaves;  // the player's own autosaves stay untouched
  TPremierForm::Options options;
  options.autosaveDirectory = autosaves.path();
  options.unattended = true;  // no one answers a message box: a missing scenario is said on stderr
  form_ = std::make_unique<TPremierForm>(options);
  if (!form_->ScenarioRead()) {
    failed_ = true;
    return;
  }
  form_->CreateGameWindows();
  form_->resize(1024, 160);
  form_->show();
  // From the scenario as read, so the same seed always sets up the same game.
  GameState& s = form_->State();
  if (const FileResult read = ReadScenario(s, s.datapath); !read) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    failed_ = true;
    return;
  }
  SetUpNewGameWithSeed(form_->Context(), screenshotSeed);
  marevast::TPickLeaders leaders(form_->Context());
  leaders.HumanOrComputer(humanNation);
  leaders.OK();
  form_->BeginPlay();
}

ScreenshotSession::~ScreenshotSession() = default;

bool ScreenshotSession::Save(QWidget* window, const QString& className) {
  if (!window->isVisible()) window->show();
  window->raise();
  if (inspector_) {
    inspector_(window, className);
    return true;
  }
  WaitKeepingPainted(60);
  const QString path = QDir(folder_).filePath(className + QStringLiteral(".png"));
  const bool ok = window->grab().save(path);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "Wrote" : "Could not write", qPrintable(path));
  failed_ = failed_ || !ok;
  return ok;
}

int WriteScreenshots(const QString& folder) {
  ScreenshotSession session(folder);
  if (session.Failed()) return 1;
  for (const ScreenshotRegistration& shot : ScreenshotRegistrations()) shot.shoot(session);
  return session.Failed() || session.Form().State().nations[ScreenshotSession::humanNation].human == 0 ? 1 : 0;
}

}  // namespace marevast::ui
