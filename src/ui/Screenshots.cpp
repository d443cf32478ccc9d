#include "ui/Screenshots.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/QtPremierForm.h"
#include "ui/Waiting.h"
#include "ui/WindowRegistry.h"
#include "views/TPickLeaders.h"

namespace marevast::ui {

namespace {

// A fixed seed, so the pictures show the same game every time they are made.
constexpr uint32_t screenshotSeed = 270;

}  // namespace

ScreenshotSession::ScreenshotSession(const QString& folder) : folder_(folder) {
  QDir().mkpath(folder_);
  static QTemporaryDir autosaves;  // the player's own autosaves stay untouched
  // Nor are the player's settings read or written: the pictures show the program's own defaults.
  static QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QtPremierForm::Options options;
  options.autosaveDirectory = autosaves.path();
  options.unattended = true;  // no one answers a message box: a missing scenario is said on stderr
  form_ = std::make_unique<QtPremierForm>(options);
  if (!form_->ScenarioRead()) {
    failed_ = true;
    return;
  }
  form_->CreateGameWindows();
  form_->resize(1024, 160);
  form_->show();
  // From the scenario as read, so the same seed always sets up the same game.
  if (const FileResult read = form_->Session().StartNewGame(screenshotSeed); !read) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    failed_ = true;
    return;
  }
  TPickLeaders leaders(form_->Context());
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

std::string UseScreenshotScreen() {
  std::string config = (std::filesystem::temp_directory_path() / "marevast2-screen-XXXXXX").string();
  const int fd = ::mkstemp(config.data());
  const std::string screen = R"({"screens": [{"name": "Screenshots", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
  const bool written = fd >= 0 && ::write(fd, screen.data(), screen.size()) == static_cast<ssize_t>(screen.size());
  if (fd >= 0) ::close(fd);
  if (!written) {
    // Without the file the platform's own screen is used: the pictures then show smaller windows.
    if (fd >= 0) std::filesystem::remove(config);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return {};
  }
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  return config;
}

int WriteScreenshots(const QString& folder) {
  ScreenshotSession session(folder);
  if (session.Failed()) return 1;
  for (const ScreenshotRegistration& shot : ScreenshotRegistrations()) shot.shoot(session);
  return session.Failed() || session.Form().State().nations[ScreenshotSession::humanNation].human == 0 ? 1 : 0;
}

}  // namespace marevast::ui
