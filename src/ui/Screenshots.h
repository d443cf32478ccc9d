// `marevast2 --screenshots DIR`: a game on the shipped scenario with Carthage led by a human, every
// window and dialog that exists opened in turn, one PNG per window named after its class
// (TPremierForm.png, TPickLeaders.png ...). Each window adds its own picture with
// RegisterScreenshot (WindowRegistry.h); this runs them all on the offscreen platform.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace marevast::ui {

class TPremierForm;

class ScreenshotSession {
 public:
  // Carthage's nation number in the shipped scenario.
  static constexpr int humanNation = 1;

  explicit ScreenshotSession(const QString& folder);
  ~ScreenshotSession();

  // The main window, its game on Carthage's first turn.
  TPremierForm& Form() { return *form_; }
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
  std::unique_ptr<TPremierForm> form_;
  bool failed_ = false;
};

// Runs every registered screenshot; 0 when every picture was written, 1 otherwise.
int WriteScreenshots(const QString& folder);

}  // namespace marevast::ui
