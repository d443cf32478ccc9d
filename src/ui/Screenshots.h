// `marevast2 --screenshots DIR`: a game on the shipped scenario with Carthage led by a human, every
// window and dialog that exists opened in turn, one PNG per window named after its class
// (TPremierForm.png, TPickLeaders.png ...). Each window adds its own picture with
// RegisterScreenshot (WindowRegistry.h); this runs them all on the offscreen platform.
#pragma once

#include <string>

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace marevast::ui {

class QtPremierForm;

class ScreenshotSession {
 public:
  // Carthage's nation number in the shipped scenario.
  static constexpr int humanNation = 1;

  explicit ScreenshotSession(const QString& folder);
  ~ScreenshotSession();

  // The main window, its game on Carthage's first turn.
  QtPremierForm& Form() { return *form_; }
  // Shows the window if it is not shown, lets it paint, and writes folder/className.png.
  bool Save(QWidget* window, const QString& className);
  bool Failed() const { return failed_; }
  // Hands each window to look at to the inspector, shown, instead of writing its picture (the
  // window tests walk every dialog the screenshots open).
  using Inspector = std::function<void(QWidget* window, const QString& className)>;
  void InspectInstead(Inspector inspector) { inspector_ = std::move(inspector); }

 private:
  Inspector inspector_;
  QString folder_;
  QString autosaves_;
  std::unique_ptr<QtPremierForm> form_;
  bool failed_ = false;
};

// Runs every registered screenshot; 0 when every picture was written, 1 otherwise.
int WriteScreenshots(const QString& folder);

// Chooses, before the application is made, the offscreen platform with one screen of the size the
// pictures show (1920 x 1080): the game windows fit themselves into the screen they open on, and
// the offscreen platform's own screen is smaller. The screen is described in a file the platform
// reads as it starts: its path is returned (empty when it could not be written, and the pictures
// then show the platform's smaller screen), and the caller removes it once the application is made.
std::string UseScreenshotScreen();

}  // namespace marevast::ui
