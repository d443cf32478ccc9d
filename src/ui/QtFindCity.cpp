#include "ui/QtFindCity.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "ui/DialogWidgets.h"
#include "ui/GameFont.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/QtAreaMap.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

using Model = TFindCity;

QFrame* Bevel(QWidget* parent, const char* name, QRect rect) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(rect);
  return bevel;
}

}  // namespace

// The dialog's controls are given, their places are ours: the nation's name along the top, the
// list of its cities below, the sixteen nation buttons four by four in nation order, OK at the
// foot, each group in its bevel.
QtFindCity::QtFindCity(Model& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("TFindCity"));
  setWindowTitle(QString::fromLatin1(Model::caption));
  SetHelpContext(this, Model::helpcontext);
  setFont(GameFont(10));

  Bevel(this, "Bevel1", {8, 8, 304, 36});
  lbl_nat_ = new QLabel(this);
  lbl_nat_->setObjectName(QStringLiteral("lbl_nat"));
  lbl_nat_->setAlignment(Qt::AlignCenter);
  lbl_nat_->setFont(GameFont(13, true));
  lbl_nat_->setGeometry(12, 10, 296, 32);

  Bevel(this, "Bevel2", {8, 52, 304, 246});
  lbx_cities_ = new QListWidget(this);
  lbx_cities_->setObjectName(QStringLiteral("lbx_cities"));
  lbx_cities_->setGeometry(14, 58, 292, 234);
  // The map follows the highlighted line, whether a click or the arrow keys moved it.
  connect(lbx_cities_, &QListWidget::currentRowChanged, this, [this](int row) { model_.ChangeCity(row); });

  Bevel(this, "Bevel3", {8, 306, 304, 110});
  for (int n = 0; n < nationcount; ++n) {
    auto* button = new QPushButton(QString::fromLatin1(Model::nationbuttons[n].caption), this);
    button->setObjectName(QString::fromLatin1(Model::nationbuttons[n].name));
    button->setGeometry(14 + (n % 4) * 74, 312 + (n / 4) * 25, 70, 23);
    connect(button, &QPushButton::clicked, this, [this, n] {
      model_.ChangeNation(n);
      Sync();
    });
    nations_[n] = button;
  }

  FitCaptions({nations_.begin(), nations_.end()});  // four names a row, "Macedonia" and "Celtiberia" whole

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setGeometry(124, 424, 72, 28);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.OK();
    accept();
  });
  InitializeForm();
}

void QtFindCity::InitializeForm() {
  model_.InitializeForm();
  move(model_.left, model_.top);
  setFixedSize(Model::clientwidth, Model::clientheight);
  Sync();
}

void QtFindCity::Sync() {
  lbl_nat_->setText(FromGameText(model_.lbl_nat));
  {
    const QSignalBlocker block(lbx_cities_);  // refilling moves no map
    lbx_cities_->clear();
    for (const std::string& name : model_.lbx_cities) lbx_cities_->addItem(FromGameText(name));
  }
  for (int n = 0; n < nationcount; ++n) nations_[n]->setEnabled(model_.enabled[n]);
}

namespace {

// Opened by "Find a city" in the Area map menu and the area map's tool bar.
void RunFindCity(QtPremierForm& form, const std::function<void(QtFindCity&)>& shown) {
  TAreaMap* area = QtAreaMap::ModelOf(form);
  UnitMapWindow* unitmap = form.Windows().unitMap;
  if (!area || !unitmap) return;
  Model model(form.Context(), unitmap->Model(), *area);
  QtFindCity dialog(model, &form);
  shown(dialog);
}

const bool registered = RegisterCommand(QStringLiteral("mn_Findcity"), [](QtPremierForm& form) {
  RunFindCity(form, [](QtFindCity& dialog) { dialog.exec(); });
});

// The human nation's cities listed, the first one chosen.
const bool shot =
    RegisterScreenshot({32, QStringLiteral("TFindCity"), [](ScreenshotSession& session) {
                          RunFindCity(session.Form(), [&session](QtFindCity& dialog) {
                            // Highlighted only: the later pictures show the turn's map as it began.
                            if (auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lbx_cities"))) {
                              const QSignalBlocker still(list);
                              list->setCurrentRow(0);
                            }
                            session.Save(&dialog, QStringLiteral("TFindCity"));
                          });
                        }});

}  // namespace

}  // namespace marevast::ui
