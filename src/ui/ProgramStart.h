// The program's start-up, shared by main() and the programs that run the game's real windows (the
// random-event tester, the benchmarks), so they all start the game the same way.
#pragma once

#include <QStringList>
#include <memory>
#include <string>

#include "ui/QtPremierForm.h"

namespace marevast::ui {

// The application's title, version, desktop entry name, icon and the game font's fallbacks.
// Call once, right after the QApplication is made.
void SetUpApplication();

// The main window (whose creation handler reads the scenario and sets up a game), then the game
// windows in their order, and the main window shown maximised. Null when the scenario could not be
// read (the main window has said why): the program then ends with a failure.
std::unique_ptr<QtPremierForm> OpenProgramWindows(QtPremierForm::Options options = {});

// The command line for QCommandLineParser with every byte one character (Latin-1), so that a file
// name keeps its bytes whatever they are (a name that is not valid UTF-8 would otherwise come
// back with replacement characters and name no file).
QStringList ByteArguments(int argc, char** argv);
// A file named by such an argument: its bytes, made absolute against the working directory.
std::string CommandLineFile(const QString& byteArgument);

}  // namespace marevast::ui
