/*
 * Lets the player choose a tax rate on a slider while the current and new figures stand side by
 * side. Moving the slider calls SetNewTax, which hands the position to the model, and Sync then
 * writes the model's texts and slider position back to the window. OK and Cancel let the model act
 * before the dialog closes. The menu command and the sample picture are registered during static
 * initialisation.
 */
#include "ui/QtChangeTax.h"

#include <QSignalBlocker>
#include <QSlider>

#include "ui/DialogWidgets.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"
#include "views/TChangeTax.h"

namespace marevast::ui {

namespace {
constexpr int captionleft = 24, captionwidth = 130, figureleft = 170, figurewidth = 90;
}  // namespace

QtChangeTax::QtChangeTax(TChangeTax& model, QWidget* parent) : QDialog(parent), model_(model) {
  SetUpDialog(this, {"TChangeTax", QStringLiteral("Change tax level"), clientwidth, clientheight, 20, 20, helpcontext});

  const std::pair<const char*, const char*> rows[] = {
      {"Label1", "Current tax"}, {"Label2", "Current income"}, {"Label3", "New tax"}, {"Label4", "New income"}};
  // The wider step from 46 to 88 separates the current pair of figures from the new pair. Captions
  // and figures share these rows, with captions one pixel lower.
  const int tops[] = {18, 46, 88, 116};
  for (int i = 0; i < 4; ++i)
    AddCaption(this, rows[i].first, QString::fromLatin1(rows[i].second), captionleft, tops[i] + 1, captionwidth);
  oldtax_ = AddFigure(this, "lbl_oldtax", figureleft, tops[0], figurewidth);
  oldincome_ = AddFigure(this, "lbl_oldincome", figureleft, tops[1], figurewidth);
  newtax_ = AddFigure(this, "lbl_newtax", figureleft, tops[2], figurewidth);
  newincome_ = AddFigure(this, "lbl_newincome", figureleft, tops[3], figurewidth);

  AddCaption(this, "Label7", QStringLiteral("Set tax level"), captionleft, 156, captionwidth);
  settax_ = new QSlider(Qt::Horizontal, this);
  settax_->setObjectName(QStringLiteral("tb_settax"));
  // The slider reaches 6 pixels left of the captions and is centred: it starts at 18 and is 254
  // wide in the 290-pixel window.
  settax_->setGeometry(captionleft - 6, 178, clientwidth - 2 * (captionleft - 6), 30);
  settax_->setRange(0, maxtaxrate);
  settax_->setPageStep(5);
  settax_->setSingleStep(1);
  settax_->setTickInterval(1);
  settax_->setTickPosition(QSlider::TicksBelow);
  // Connected after the labels are made, because SetNewTax ends in Sync, which writes to all of
  // them.
  connect(settax_, &QSlider::valueChanged, this, &QtChangeTax::SetNewTax);

  const int buttonstop = clientheight - 44;
  QPushButton* ok = AddButton(this, "btn_ok", QStringLiteral("OK"), {clientwidth / 2 - 100, buttonstop, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QtChangeTax::OK);
  QPushButton* cancel =
      AddButton(this, "btn_cancel", QStringLiteral("Cancel"), {clientwidth / 2 + 10, buttonstop, 90, 28});
  connect(cancel, &QPushButton::clicked, this, &QtChangeTax::Cancel);

  Sync();
}

void QtChangeTax::SetNewTax(int position) {
  model_.SetNewTax(position);
  Sync();
}

// Used both for the opening display and after each slider move, so the model stays the one source
// of what is shown.
void QtChangeTax::Sync() {
  SetGameText(oldtax_, model_.oldtax);
  SetGameText(oldincome_, model_.oldincome);
  SetGameText(newtax_, model_.newtaxtext);
  SetGameText(newincome_, model_.newincome);
  // Without the blocker, a setValue that moves the slider would emit valueChanged and enter
  // SetNewTax again. If the model opens at 12, for example, the slider goes from 0 to 12 here
  // without reporting a new choice.
  const QSignalBlocker block(settax_);
  settax_->setValue(model_.trackbar);
}

void QtChangeTax::OK() {
  model_.OK();  // sets the rate and refreshes the main window's forms
  accept();
}

// The reject override leads here too, so the base class version is called by name to avoid
// recursion.
void QtChangeTax::Cancel() {
  model_.Cancel();
  QDialog::reject();
}

namespace {

// The model comes first because the dialog refers to it until its own destruction.
const bool commandRegistered = RegisterCommand(QStringLiteral("mn_Taxation"), [](QtPremierForm& form) {
  TChangeTax model(form.Context());
  QtChangeTax dialog(model, &form);
  dialog.exec();
});

const bool screenshotRegistered = RegisterScreenshot({41, QStringLiteral("TChangeTax"), [](ScreenshotSession& session) {
                                                        TChangeTax model(session.Form().Context());
                                                        // Asks for five points more than the starting rate,
                                                        // so 10 would become 15, to set the new figures
                                                        // apart from the current ones.
                                                        model.SetNewTax(model.newtax + 5);
                                                        QtChangeTax dialog(model, &session.Form());
                                                        session.Save(&dialog, QStringLiteral("TChangeTax"));
                                                      }});

}  // namespace

}  // namespace marevast::ui
