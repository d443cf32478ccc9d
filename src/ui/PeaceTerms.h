// The terms of a peace offer as both peace dialogs show them: up to three lines (lbl_terms1..3)
// on a sunken panel.
#pragma once

#include <QRect>
#include <array>
#include <string>

class QWidget;

namespace marevast::ui {

void AddPeaceTerms(QWidget* dialog, const QRect& panel, const std::array<std::string, 3>& terms);

}  // namespace marevast::ui
