/*
 * Keeps the registrations in three function-local containers, which the Register functions fill
 * and the lookups read. The lookups return copies, so a caller can hold or change its result
 * without touching the registry. There is no locking.
 */
#include "ui/WindowRegistry.h"

#include <algorithm>

namespace marevast::ui {

namespace {

// Function-local statics: registrations run during static initialisation, in any order.
std::vector<GameWindowRegistration>& GameWindowList() {
  static std::vector<GameWindowRegistration> list;
  return list;
}
std::map<QString, Command>& CommandMap() {
  static std::map<QString, Command> map;
  return map;
}
std::vector<ScreenshotRegistration>& ScreenshotList() {
  static std::vector<ScreenshotRegistration> list;
  return list;
}

}  // namespace

bool RegisterGameWindow(GameWindowRegistration registration) {
  GameWindowList().push_back(std::move(registration));
  return true;
}

std::vector<GameWindowRegistration> GameWindowRegistrations() {
  std::vector<GameWindowRegistration> list = GameWindowList();
  // Registrations with an equal order stay in the sequence in which they arrived, because the sort
  // is stable.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
  return list;
}

bool RegisterCommand(const QString& itemName, Command command) {
  // A second registration under the same name replaces the first.
  CommandMap()[itemName] = std::move(command);
  return true;
}

Command FindCommand(const QString& itemName) {
  const auto& map = CommandMap();
  const auto found = map.find(itemName);
  // The lookup uses find because operator[] would add an empty entry for each unknown name.
  return found == map.end() ? Command{} : found->second;
}

bool RegisterScreenshot(ScreenshotRegistration registration) {
  ScreenshotList().push_back(std::move(registration));
  return true;
}

std::vector<ScreenshotRegistration> ScreenshotRegistrations() {
  std::vector<ScreenshotRegistration> list = ScreenshotList();
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return a.order != b.order ? a.order < b.order : a.className < b.className;
  });
  return list;
}

}  // namespace marevast::ui
