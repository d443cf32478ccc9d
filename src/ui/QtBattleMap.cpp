/*
 * Shows the battlefield and passes input on to the battle model, which holds the rules. Panel
 * buttons call model methods through a table, and a mouse press is turned into a square and handed
 * to OnMapClick. In the other direction, RedrawSquare and Highlight change the highlight flags and
 * schedule a repaint, and painting works out each picture afresh from the battle map, the cursor
 * and those flags. Begin must run as a battle opens, because it clears old highlights and
 * recolours the unit pictures for the two nations. The screenshot entry plays out a deployment on
 * the live game state and then puts that state back.
 */
#include "ui/QtBattleMap.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <memory>

#include "ui/Art.h"
#include "ui/BattleScreenshot.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/QtBattleDelays.h"
#include "ui/QtFrontend.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/ToolWindow.h"
#include "ui/WindowRegistry.h"
#include "views/TBattleDelays.h"

namespace marevast::ui {

namespace {

constexpr int paneltop = 3, buttonsize = 22, buttongap = 8;
const QSize glyph(20, 20);
const QSize square(QtBattleMap::squaresize, QtBattleMap::squaresize);

struct PanelButton {
  const char* name;
  const char* hint;
  bool gapbefore;  // the panel groups the information buttons, the turn, the settings, surrender
};
// In the order of the Button enum: the index serves as button number, as frame number in the
// button art and as position in the handler table.
constexpr std::array<PanelButton, QtBattleMap::buttoncount> panelButtons = {{
    {"sb_unitmoves", "Unit moves", false},
    {"sb_friendlyunits", "Friendly units", false},
    {"sb_enemyunits", "Enemy units", false},
    {"sb_cancel", "Cancel selection", false},
    {"sb_endturn", "End turn", true},
    {"sb_pauses", "Change pauses", true},
    {"sb_compgen", "Computer general on", false},
    {"sb_surrender", "Surrender", true},
}};

}  // namespace

QtBattleMap::QtBattleMap(QtPremierForm& form)
    : QWidget(&form, Qt::Tool), form_(form), model_(form.Session().Battlefield()) {
  setObjectName(QStringLiteral("TBattleMap"));
  setWindowTitle(QStringLiteral("Battlefield"));
  setFixedSize(clientwidth, clientheight);
  SetHelpContext(this, helpcontext);
  for (int i = 0; i < int(batMapList_.size()); ++i)
    batMapList_[i] = ArtFrame(QStringLiteral(":/art/battle/BatMapList.png"), i, 0, square);
  for (int i = 0; i < int(unitsList_.size()); ++i) unitsList_[i] = batMapList_[i % 15];
  BuildToolPanel();
}

void QtBattleMap::BuildToolPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pnl_tools"));
  panel->setGeometry(0, 0, clientwidth, fieldtop - 2);
  auto* layout = new QHBoxLayout(panel);
  // The bottom margin is what the 28 pixel panel has left: 28 - 3 - 22 = 3, equal to the top one.
  layout->setContentsMargins(4, paneltop, 4, fieldtop - 2 - paneltop - buttonsize);
  layout->setSpacing(1);
  using Handler = void (TBattleMap::*)();
  // Indexed by the Button enum. The entry for sb_pauses is null because that button opens a dialog
  // of this window instead of calling the model; the loop must keep testing for it, as a null
  // member pointer cannot be called.
  const std::array<Handler, buttoncount> handlers = {&TBattleMap::UnitsSetMoves,    &TBattleMap::MyUnitDetails,
                                                     &TBattleMap::EnemyUnitDetails, &TBattleMap::CancelSelection,
                                                     &TBattleMap::EndTurn,          nullptr,
                                                     &TBattleMap::ComputerGeneral,  &TBattleMap::Surrender};
  for (int b = 0; b < buttoncount; ++b) {
    if (panelButtons[b].gapbefore) layout->addSpacing(buttongap);
    auto* button = new QToolButton(panel);
    button->setObjectName(QString::fromLatin1(panelButtons[b].name));
    button->setToolTip(QString::fromLatin1(panelButtons[b].hint));
    button->setFixedSize(buttonsize, buttonsize);
    button->setIcon(SharpIcon(ArtFrame(QStringLiteral(":/art/battle/buttons.png"), b, 0, glyph)));
    button->setIconSize(glyph);
    button->setAutoRaise(true);
    // Clicking a tool leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    if (b == sb_pauses)
      connect(button, &QToolButton::clicked, this, &QtBattleMap::ChangePauses);
    else
      connect(button, &QToolButton::clicked, this, [&model = model_, handler = handlers[b]] { (model.*handler)(); });
    layout->addWidget(button);
    buttons_[b] = button;
  }
  layout->addStretch();
}

// Fills 0 to 14 with the attacker's pictures and 15 to 29 with the defender's, so the defender's
// unit picture 3 is at 1 * 15 + 3 = 18. A negative nation has no colours to look up and gets the
// plain pictures.
void QtBattleMap::BuildUnitsList() {
  const GameState& s = form_.State();
  const int nations[2] = {model_.AttackingNation(), model_.DefendingNation()};
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 15; ++i)
      unitsList_[side * 15 + i] =
          nations[side] >= 0 ? RecolourIcon(batMapList_[i], s.nations[nations[side]].colours) : batMapList_[i];
}

// Highlights left from an earlier battle are cleared and the pictures recoloured before the window
// is shown, so the first paint already has the right armies.
void QtBattleMap::Begin() {
  for (auto& column : highlighted_) column.fill(false);
  BuildUnitsList();
  PlaceGameWindow(this, form_, {2, form_.Context().ui().MainClientTop() + 29, clientheight, clientwidth});
  show();
  raise();
  update();
}

// Does nothing when no battle is on, when there is no information window, or when infonation lies
// outside 0 to nationcount - 1 and could not index the nations.
void QtBattleMap::Begun() {
  if (!form_.State().battleon) return;
  InformationWindow* information = form_.Windows().information;
  const int nation = model_.infonation;
  if (!information || nation < 0 || nation >= nationcount) return;
  PlaceGameWindow(information->Widget(), form_, StoredLayout(form_.State().nations[nation].infopos));
}

// update merely schedules a paint, so the square is drawn from the battle map as it stands when
// the paint event arrives, not as it is now.
void QtBattleMap::RedrawSquare(int x, int y) {
  if (!OnField(x, y)) return;
  highlighted_[x][y] = false;
  update(SquareRect(x, y));
}

void QtBattleMap::SetCaption(const std::string& caption) { setWindowTitle(FromGameText(caption)); }

// Takes two squares, for instance the two sides of a fight. One off the field is skipped without
// affecting the other, and a mark stays until RedrawSquare clears that square or Begin clears the
// field.
void QtBattleMap::Highlight(int ax, int ay, int bx, int by) {
  for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
    if (!OnField(x, y)) continue;
    highlighted_[x][y] = true;
    update(SquareRect(x, y));
  }
}

// Indexes highlighted_ without a check, so the square must be on the field.
bool QtBattleMap::Marked(int x, int y) const {
  const TCoords cursor = model_.cursorsq;
  return highlighted_[x][y] || (cursor.xcrd == x && cursor.ycrd == y);
}

// Turns a battle map code into a picture: an attacker's code is used as the index directly, a
// defender's has 5 taken off to close the gap between the two ranges, so 20 would give 15, the
// first picture in the defender's colours. Any other code keeps the empty field.
QPixmap QtBattleMap::SquarePicture(int x, int y) const {
  const int code = form_.State().batmap[x][y];
  QPixmap picture = batMapList_[fieldpicture];
  if (code >= attackerFirst && code < attackerFirst + 15)
    picture = unitsList_[code];
  else if (code >= defenderFirst && code < defenderFirst + 15)
    picture = unitsList_[code - 5];
  if (!Marked(x, y)) return picture;
  QImage marked = picture.toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&marked);
  // Computes source AND NOT destination on each colour bit: under a white cursor pixel a square's
  // FF8000 becomes 007FFF, and under a black one it becomes black. Both images are converted to
  // RGB32 first so the bits line up.
  painter.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination);
  painter.drawImage(0, 0, batMapList_[cursorpicture].toImage().convertToFormat(QImage::Format_RGB32));
  // The painter must let go of the image before it is turned into a pixmap.
  painter.end();
  return QPixmap::fromImage(marked);
}

void QtBattleMap::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  for (int x = 0; x < battlecols; ++x)
    for (int y = 0; y < battlerows; ++y) {
      const QRect rect = SquareRect(x, y);
      // Squares outside the damaged region are skipped, which spares building their pictures when
      // a single square changes.
      if (event->region().intersects(rect)) painter.drawPixmap(rect.topLeft(), SharpPixmap(SquarePicture(x, y), ratio));
    }
}

void QtBattleMap::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // Must come before the division, which rounds towards zero: a press at y = 25 would give (25 -
  // 30) / 32 = 0 and pass for the top row.
  if (p.y() < fieldtop || p.x() < 0) return;
  // A press at (100, 100) gives column 100 / 32 = 3 and row 70 / 32 = 2.
  const TCoords c{static_cast<int16_t>(p.x() / squaresize), static_cast<int16_t>((p.y() - fieldtop) / squaresize)};
  if (!OnField(c)) return;
  if (event->button() == Qt::LeftButton)
    model_.OnMapClick(c, MouseButton::Left);
  else if (event->button() == Qt::RightButton)
    model_.OnMapClick(c, MouseButton::Right);
}

// The field closes only with the program: a battle on screen is finished or saved, never dropped.
void QtBattleMap::closeEvent(QCloseEvent* event) {
  if (form_.MayClose())
    event->accept();
  else
    event->ignore();
}

void QtBattleMap::ChangePauses() {
  if (!form_.State().battleon) return;
  TBattleDelays model(form_.Context());
  // Loads the delays before the dialog's constructor copies their texts.
  model.InitializeForm();
  QtBattleDelays dialog(model, this);
  dialog.exec();
}

namespace {
const bool registered = RegisterGameWindow({4, QStringLiteral("TBattleMap"), [](QtPremierForm& form) {
                                              form.Windows().battleMap =
                                                  new QtBattleMap(form);  // deleted with the main window
                                            }});

// The picture is taken without the deployment's footsteps.
class SilentFrontend : public QtFrontend {
 public:
  using QtFrontend::QtFrontend;
  // Overrides the sound call alone; everything else still behaves as in QtFrontend.
  void MakeSound(int) override {}
};

// The human army against the computer's, both deployed, the human side to move with one of its
// units selected. The game on screen is put back as it was afterwards.
const bool screenshot =
    RegisterScreenshot({40, QStringLiteral("TBattleMap"), [](ScreenshotSession& session) {
                          QtPremierForm& form = session.Form();
                          BattlefieldWindow* window = form.Windows().battleMap;
                          if (!window) return;
                          GameContext& ctx = form.Context();
                          // Copied before the battle is chosen, together with the random
                          // generator, so that the deployment leaves neither the game nor its
                          // later random numbers changed.
                          const auto saved = std::make_unique<GameState>(form.State());
                          const RandomGenerator rng = ctx.rng;
                          SilentFrontend silent(form);
                          Frontend* own = ctx.frontend;
                          ctx.frontend = &silent;
                          if (ScreenshotBattle::Choose(form.State(), ScreenshotSession::humanNation)) {
                            form.StartBattle();
                            TBattleMap& model = form.Session().Battlefield();
                            model.AutoDeploy();
                            model.NextPhase();
                            // Selects the first unit of the side to move that is still in the
                            // battle, then stops; if there is none, the picture is taken without a
                            // selection.
                            for (int r = model.ownfirst; r < model.ownfirst + battlesideunits; ++r)
                              if (model.InBattle(r)) {
                                model.SelectUnit(model.Unit(r).crds);
                                break;
                              }
                            session.Save(window->Widget(), QStringLiteral("TBattleMap"));
                            form.ResetBattle();
                          }
                          // Runs whether or not a battle could be chosen. The frontend has to be
                          // put back too, since silent is a local object and the context would
                          // otherwise keep a dangling pointer. The windows are reopened last, from
                          // the restored state.
                          form.State() = *saved;
                          ctx.rng = rng;
                          ctx.frontend = own;
                          form.OpenAllForms();
                        }});
}  // namespace

}  // namespace marevast::ui
