/*
 * Puts the dialog tests' small world into a running main window and works dialog widgets by their
 * object names. Play copies that world over the game, and Map and Select then run the unit map's
 * rules on it, building the map on first use. The handlers from Work and Note go into a
 * ModalScript, which calls them with the window in front.
 */
#include "support/DialogTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ui/UpDown.h"
#include "views/DialogRunner.h"

namespace marevast::ui::testing {

DialogFixture::DialogFixture() { NewGameWith(*f.form, {rome}); }

void DialogFixture::Play() {
  // The game windows leave the scenario's game and open on the small world, as after Open.
  f.form->CloseAllForms();
  // The copy replaces the whole game state, so the turn and the human flag are set after it.
  s() = w.s();
  s().turn = rome;
  s().nations[rome].human = 1;
  f.form->OpenAllForms();
  // Dropped so that the next Map call builds the rules anew on the copied game, with no selection
  // left from before.
  map_.reset();
}

TUnitMap& DialogFixture::Map() {
  if (!map_) map_ = std::make_unique<TUnitMap>(f.form->Context(), view_, f.form->Dialogs());
  return *map_;
}

void DialogFixture::Select(TCoords square) {
  TUnitMap& map = Map();
  map.EndUMSelection();
  map.SelectUnit(square);
}

void ClickArrow(QWidget* dialog, const QString& spinner, SpinDirection dir, int times) {
  auto* updown = Child<UpDown>(dialog, spinner);
  ASSERT_NE(updown, nullptr) << spinner.toStdString();
  ASSERT_TRUE(updown->isVisible()) << spinner.toStdString();
  for (int i = 0; i < times; ++i) QTest::mouseClick(updown, Qt::LeftButton, {}, updown->ArrowCentre(dir));
}

void ClickRows(QWidget* dialog, const QString& list, std::initializer_list<int> rows) {
  auto* widget = Child<QListWidget>(dialog, list);
  ASSERT_NE(widget, nullptr) << list.toStdString();
  for (int row : rows) {
    QListWidgetItem* item = widget->item(row);
    ASSERT_NE(item, nullptr) << list.toStdString() << " row " << row;
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list widget.
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(item).center());
  }
}

void Click(QWidget* dialog, const QString& button) {
  auto* widget = Child<QAbstractButton>(dialog, button);
  ASSERT_NE(widget, nullptr) << button.toStdString();
  widget->click();
}

QString LabelText(QWidget* dialog, const QString& label) {
  auto* widget = Child<QLabel>(dialog, label);
  return widget ? widget->text() : QStringLiteral("<no %1>").arg(label);
}

QStringList Lines(QWidget* dialog, const QString& list) {
  QStringList lines;
  if (auto* widget = Child<QListWidget>(dialog, list))
    for (int i = 0; i < widget->count(); ++i) lines << widget->item(i)->text();
  return lines;
}

ModalScript::Handler Work(std::function<void(QWidget*)> body) {
  return [body = std::move(body)](QWidget* window) {
    QPointer<QWidget> dialog(window);
    // With the window as the timer's context, the call is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, window, [body, dialog] {
      if (dialog) body(dialog);
    });
  };
}

ModalScript::Handler Note(QStringList& texts) {
  // The list is held by reference and must outlive the script that runs this handler.
  return [&texts](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (!box) {
      texts << QStringLiteral("<not a message box: %1>").arg(window->objectName());
      window->close();
      return;
    }
    texts << box->text();
    box->button(QMessageBox::Ok)->click();
  };
}

}  // namespace marevast::ui::testing
