/*
 * Runs the main window: it builds the tool bar and menus, sends their commands to the session, the
 * game windows, the mail desk or a dialog, and opens and closes the game windows around each turn.
 * A new or opened game first takes down the one in progress, then prepares the menus and lets the
 * session play. Two fields steer the turns: openedTurn_ holds the turn already begun, and
 * windowsFor_ the nation whose windows are up. Commands are found by object name, while nation
 * items and buttons go by number, with nationcount standing for all nations.
 */
#include "ui/QtPremierForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <cstdio>
#include <utility>

#include "state/SharedOps.h"
#include "turns/TurnSequence.h"
#include "ui/Art.h"
#include "ui/Autosave.h"
#include "ui/BusyCursor.h"
#include "ui/ComputerPlayers.h"
#include "ui/FileDialogs.h"
#include "ui/GameData.h"
#include "ui/GameText.h"
#include "ui/HelpWindow.h"
#include "ui/Hints.h"
#include "ui/HotSeatCover.h"
#include "ui/MailDesk.h"
#include "ui/QtAboutMarevast.h"
#include "ui/QtHumanFalls.h"
#include "ui/QtPickLeaders.h"
#include "ui/QtToEndTurn.h"
#include "ui/Screenshots.h"
#include "ui/SoundPlayer.h"
#include "ui/WindowRegistry.h"
#include "views/Information.h"
#include "views/InformationNotice.h"
#include "views/TPickLeaders.h"
#include "views/TUnitMap.h"

namespace marevast::ui {

namespace {

// The nation buttons and Nations items, in nation order.
constexpr std::array<const char*, nationcount> nationNames = {
    "Rome",       "Carthage", "Seleucid", "Ptolemaic", "Macedonia", "Numidia", "Gaul",  "Greece",
    "Celtiberia", "Illyria",  "Dacia",    "Bithynia",  "Galatia",   "Armenia", "Media", "Thracia"};

// Pictures are fetched by position: a command by its place in BuildToolBar's table, a nation by
// its number, with a second index for the button's state. Reordering a table without its sheet
// would put the wrong pictures on the buttons.
const QString commandsSheet = QStringLiteral(":/art/toolbar/commands.png");
const QString nationsSheet = QStringLiteral(":/art/toolbar/nations.png");
constexpr QSize glyph(20, 20);

// The Strategy items and the buttons that do the same.
const std::map<QString, QString> strategyButtons = {{"sb_News", "mn_News"},       {"sb_Pols", "mn_Politics"},
                                                    {"sb_Tax", "mn_Taxation"},    {"sb_Balance", "mn_Balancesheet"},
                                                    {"sb_Newunit", "mn_Newunit"}, {"sb_Newfleet", "mn_Buildfleet"}};

// Any modifier other than the one asked for makes the key a different command.
bool OnlyModifier(const QKeyEvent* event, Qt::KeyboardModifier modifier) {
  // Qt also reports flags such as the keypad's among the modifiers. Without the mask they would
  // spoil the comparison and the key would not be recognised.
  const Qt::KeyboardModifiers relevant =
      event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return relevant == modifier;
}

}  // namespace

QtPremierForm::QtPremierForm(Options options)
    : options_(std::move(options)),
      frontend_(*this),
      dialogRunner_(this),
      session_(frontend_, dialogRunner_),
      cursor_(new BusyCursor(this)),
      mail_(std::make_unique<MailDesk>(*this)) {
  ApplyComputerPlayers(Context(), StoredComputerPlayers());
  setObjectName(QStringLiteral("TPremierForm"));
  setProperty("helpContext", helpcontext);
  setWindowTitle(QStringLiteral("Marevast 2"));
  BuildToolBar();
  BuildMenus();
  // Needs both builders to have run: it looks items up by name and uses the pointers at once, and
  // it hides tool buttons.
  TurnMenusOff();
  mayclose_ = false;
  InstallHelpKey(this, [this](const QStringList& pages) { ShowHelp(pages); });

  // A directory given in the options is made absolute, so the paths built from it, here and later
  // in ShowHelp, do not depend on the current directory.
  gameDirectory_ = options_.gameDirectory.isEmpty() ? FindGameDirectory() : QDir(options_.gameDirectory).absolutePath();
  const QDir dir(gameDirectory_);
  session_.UseGameFiles(LocalPath(dir.filePath(scenarioFileName)),
                        LocalPath(dir.filePath(QStringLiteral("help/index.html"))));
  sounds_ = std::make_unique<SoundPlayer>(dir.filePath(QStringLiteral("WAVS")) + QDir::separator());
  // An autosave's notice comes once its write is done: said at once when the player's windows
  // are up, else once they open.
  autosave_ = std::make_unique<Autosaver>(options_.autosaveDirectory, [this](const QString& notice) {
    // A newer notice replaces one still waiting, so at most one is kept.
    autosaveNotice_ = notice;
    if (windowsFor_ == State().turn) ShowAutosaveNotice();
  });
  // Without its scenario there is no game to set up (the seed drawn for it is not used).
  const FileResult read = session_.StartNewGame(NewGameSeed());
  scenarioRead_ = read.ok;
  // An unattended run has nobody to close a message box, so the reason goes to the error stream
  // instead.
  if (!scenarioRead_ && options_.unattended)
    std::fprintf(stderr, "%s\n", read.message.c_str());
  else if (!scenarioRead_)
    Context().ui().ShowMessage(read.message);
}

// A seed source in the options takes the place of the clock; with one that returns a fixed number,
// each new game gets the same seed. An empty function tests false and falls back to ClockSeed.
uint32_t QtPremierForm::NewGameSeed() const { return options_.clockSeed ? options_.clockSeed() : ClockSeed(); }

// The body of a destructor runs before the members are destroyed, whereas Qt deletes remaining
// child widgets later, in the base class. That is why the windows are deleted by hand here.
QtPremierForm::~QtPremierForm() {
  // The game windows show the session's models: they go before the session does.
  if (windows_.battleMap) delete windows_.battleMap->Widget();
  for (GameToolWindow* w : ToolWindows()) delete w->Widget();
}

// ---------------------------------------------------------------------------------------------
// The tool bar and the menus

QToolButton* QtPremierForm::AddButton(QWidget* bar, const char* name, const char* hint, QIcon icon) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(QString::fromLatin1(hint));
  button->setFixedSize(buttonsize, buttonsize);
  button->setIcon(icon);
  button->setIconSize(glyph);
  // A click on the bar must not take the keyboard focus away from the window being used.
  button->setFocusPolicy(Qt::NoFocus);
  bar->layout()->addWidget(button);
  // Other methods rely on this order of creation: index 0 is sb_Open, and the nation buttons
  // follow one another from romeButton_.
  toolButtons_.push_back(button);
  return button;
}

void QtPremierForm::BuildToolBar() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(4, (toolbarheight - buttonsize) / 2, 4, (toolbarheight - buttonsize) / 2);
  layout->setSpacing(1);

  struct Command {
    const char* name;
    const char* hint;
    int spaceBefore;
  };
  const Command commands[] = {{"sb_Open", "Open saved game", 0},         {"sb_Save", "Save game position", 0},
                              {"sb_Endturn", "End player's turn", 8},    {"sb_News", "News", 8},
                              {"sb_Pols", "International relations", 0}, {"sb_Tax", "Taxation", 0},
                              {"sb_Balance", "Balance sheet", 0},        {"sb_Newunit", "Recruit unit", 0},
                              {"sb_Newfleet", "Build fleet", 0}};
  for (int i = 0; i < int(std::size(commands)); ++i) {
    if (commands[i].spaceBefore) layout->addSpacing(commands[i].spaceBefore);
    QToolButton* button =
        AddButton(panel, commands[i].name, commands[i].hint, SharpIcon(ArtFrame(commandsSheet, i, 0, glyph)));
    // Open, Save and End turn have handlers of their own. Any other name must be listed in
    // strategyButtons, because at() throws for a missing key; it yields the menu item's name, so
    // button and menu entry run the same command.
    const QString name = button->objectName();
    if (name == "sb_Open")
      connect(button, &QToolButton::clicked, this, &QtPremierForm::OpenGameFile);
    else if (name == "sb_Save")
      connect(button, &QToolButton::clicked, this, &QtPremierForm::SaveGameFile);
    else if (name == "sb_Endturn")
      connect(button, &QToolButton::clicked, this, &QtPremierForm::EndTurn);
    else
      connect(button, &QToolButton::clicked, this,
              [this, item = strategyButtons.at(name)] { StrategicDecision(item); });
  }

  layout->addSpacing(12);
  // Taken before the nation buttons are added. After the nine commands it is 9, so nation n has
  // button 9 + n.
  romeButton_ = int(toolButtons_.size());
  // Runs one step past the nations: index nationcount is the All nations button. The Nations menu
  // is numbered in the same way.
  for (int n = 0; n <= nationcount; ++n) {
    const QString name = n < nationcount ? QStringLiteral("sb_") + nationNames[n] : QStringLiteral("sb_Allnations");
    const QByteArray hint = n < nationcount ? QByteArray(nationNames[n]) : QByteArray("All nations");
    QToolButton* button =
        AddButton(panel, name.toLatin1().constData(), hint.constData(),
                  TwoStateIcon(ArtFrame(nationsSheet, n, 0, glyph), ArtFrame(nationsSheet, n, 1, glyph)));
    // One group with at most one button down, all of them up allowed: SelectNation keeps it so.
    button->setCheckable(true);
    // Qt has already toggled the button when this runs. ChangeNation sets the whole group anew, so
    // a click on the button that is down leaves it down.
    connect(button, &QToolButton::clicked, this, [this, n] { ChangeNation(n); });
  }
  layout->addStretch(1);
  panel->setFixedHeight(toolbarheight);

  auto* client = new QWidget(this);
  auto* column = new QVBoxLayout(client);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(panel);
  column->addStretch(1);
  setCentralWidget(client);
}

QAction* QtPremierForm::AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut) {
  QAction* item = menu->addAction(QString::fromLatin1(caption));
  item->setObjectName(QString::fromLatin1(name));
  if (shortcut) item->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  // The object name is the key for Item and for the direct lookups in this class, so it has to be
  // unique and agree with the strings used there.
  items_[item->objectName()] = item;
  return item;
}

void QtPremierForm::BuildMenus() {
  QMenuBar* bar = menuBar();
  auto addMenu = [&](const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  auto connectItem = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };

  QMenu* file = addMenu("mt_File", "File");
  connectItem(AddItem(file, "mn_Newgame", "New", "Ctrl+Shift+N"), [this] { NewGame(); });
  connectItem(AddItem(file, "mn_Open", "Open", "Ctrl+O"), [this] { OpenGameFile(); });
  connectItem(AddItem(file, "mn_Save", "Save", "Ctrl+S"), [this] { SaveGameFile(); });
  connectItem(AddItem(file, "mn_SaveAs", "Save As"), [this] { SaveGameFileAs(); });
  connectItem(AddItem(file, "mn_Exit", "Close"), [this] { Quit(); });

  QMenu* game = addMenu("mt_Game", "Game");
  connectItem(AddItem(game, "mn_Endturn", "End turn", "Ctrl+E"), [this] { EndTurn(); });
  connectItem(AddItem(game, "mn_Newplayer", "New player"), [this] { NewPlayer(); });
  connectItem(AddItem(game, "mn_Newnation", "New nation"), [this] { NewNation(); });
  connectItem(AddItem(game, "mn_Abdicate", "Abdicate"), [this] { Abdicate(); });

  QMenu* strategy = addMenu("mt_Strategy", "Strategy");
  const std::tuple<const char*, const char*, const char*> strategic[] = {
      {"mn_News", "News", "Shift+W"},          {"mn_Politics", "International relations", nullptr},
      {"mn_Taxation", "Taxation", nullptr},    {"mn_Balancesheet", "Balance sheet", "Shift+B"},
      {"mn_Newunit", "Recruit unit", nullptr}, {"mn_Buildfleet", "Build fleet", nullptr}};
  for (const auto& [name, caption, key] : strategic)
    connectItem(AddItem(strategy, name, caption, key),
                [this, item = QString::fromLatin1(name)] { StrategicDecision(item); });
  strategy->addSeparator();
  connectItem(AddItem(strategy, "mn_Sincelastturn", "Since your last turn", "Ctrl+T"), [this] {
    if (windows_.information && GameInProgress(State())) windows_.information->ShowSinceLastTurn();
  });

  nationsMenu_ = addMenu("mt_Nations", "Nations");
  for (int n = 0; n <= nationcount; ++n) {
    const QByteArray name = n < nationcount ? "mn_" + QByteArray(nationNames[n]) : QByteArray("mn_Allnations");
    QAction* item = AddItem(nationsMenu_, name.constData(), n < nationcount ? nationNames[n] : "All nations");
    item->setCheckable(true);
    nationItems_[n] = item;
    connectItem(item, [this, n] { ChangeNation(n); });
  }

  QMenu* area = addMenu("mt_Areamap", "Area map");
  using enum AreaMapCommand;
  const std::tuple<const char*, const char*, const char*, AreaMapCommand> shows[] = {
      {"mn_Showcities", "Show cities", "Shift+C", ShowCities},
      {"mn_Showcapital", "Show capital", "Shift+P", ShowCapital},
      {"mn_Showarmies", "Show armies", "Shift+A", ShowArmies},
      {"mn_Showfleets", "Show fleets", "Shift+F", ShowFleets},
      {"mn_Showall", "Show all", "Shift+L", ShowAll}};
  for (const auto& [name, caption, key, command] : shows)
    connectItem(AddItem(area, name, caption, key), [this, command] { ShowOnAreaMap(command); });
  area->addSeparator();
  QMenu* mercs = area->addMenu(QStringLiteral("Show mercenaries"));
  mercs->menuAction()->setObjectName(QStringLiteral("mn_Mercenaries"));
  // A submenu is represented by its action, registered like an ordinary item so that Item can find
  // it too.
  items_["mn_Mercenaries"] = mercs->menuAction();
  const std::tuple<const char*, const char*, const char*, AreaMapCommand> bands[] = {
      {"mn_Lightinfantry", "Light infantry", "Shift+1", LightInfantry},
      {"mn_Heavyinfantry", "Heavy infantry", "Shift+2", HeavyInfantry},
      {"mn_Archers", "Archers", "Shift+3", Archers},
      {"mn_Lightcavalry", "Light cavalry", "Shift+4", LightCavalry},
      {"mn_Heavycavalry", "Heavy cavalry", "Shift+5", HeavyCavalry},
      {"mn_Allmercs", "All mercenaries", "Shift+M", AllMercenaries}};
  for (const auto& [name, caption, key, command] : bands)
    connectItem(AddItem(mercs, name, caption, key), [this, command] { ShowOnAreaMap(command); });
  area->addSeparator();
  connectItem(AddItem(area, "mn_Findcity", "Find a city", "Shift+D"), [this] { StrategicDecision("mn_Findcity"); });

  QMenu* unit = addMenu("mt_Unitmap", "Unit map");
  auto addSubmenu = [&](QMenu* parent, const char* name, const char* caption) {
    QMenu* sub = parent->addMenu(QString::fromLatin1(caption));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    items_[sub->menuAction()->objectName()] = sub->menuAction();
    return sub;
  };
  // The object name doubles as the key of the order: UnitMapAction looks up the method to call by
  // it, so a new order needs an entry in that table as well.
  auto addOrder = [&](QMenu* menu, const char* name, const char* caption, const char* key = nullptr) {
    connectItem(AddItem(menu, name, caption, key), [this, item = QString::fromLatin1(name)] { UnitMapAction(item); });
  };
  QMenu* army = addSubmenu(unit, "mn_Army", "Army");
  addOrder(army, "mn_Supplyarmy", "Supply army");
  addOrder(army, "mn_Recruitmercs", "Recruit mercenaries");
  addOrder(army, "mn_Transferunit", "Transfer unit");
  addOrder(army, "mn_Splitarmy", "Split army");
  addOrder(army, "mn_Joinarmies", "Join armies");
  addOrder(army, "mn_Changeunits", "Change units");
  addOrder(army, "mn_Disbandarmy", "Disband army");
  unit->addSeparator();
  QMenu* fleet = addSubmenu(unit, "mn_Fleet", "Fleet");
  addOrder(fleet, "mn_Supplyfleet", "Supply fleet");
  addOrder(fleet, "mn_Repairfleet", "Repair fleet");
  addOrder(fleet, "mn_Transferships", "Transfer ships");
  addOrder(fleet, "mn_Splitfleet", "Split fleet");
  addOrder(fleet, "mn_Joinfleets", "Join fleets");
  addOrder(fleet, "mn_Scuttlefleet", "Scuttle fleet");
  unit->addSeparator();
  QMenu* city = addSubmenu(unit, "mn_City", "City");
  addOrder(city, "mn_Fortifycity", "Fortify city");
  unit->addSeparator();
  addOrder(unit, "mn_Cancelselection", "Cancel selection", "Shift+X");
  AddUnitMapAids(unit);

  helpMenu_ = addMenu("mt_Help", "Help");
  connectItem(AddItem(helpMenu_, "mn_Helptopics", "Help topics"), [this] { HelpTopics(); });
  helpMenu_->addSeparator();
  QAction* hints = AddItem(helpMenu_, "mn_Showhints", "Show hints");
  hints->setCheckable(true);
  hints->setChecked(true);
  // The tick follows the hint display, set by ToggleHints and SetHints, never by the click itself.
  connect(hints, &QAction::triggered, this, [this] {
    // Qt has flipped the tick by now. It is put back first because ToggleHints returns without
    // touching it when no game is in progress.
    items_["mn_Showhints"]->setChecked(hintsShown_);
    ToggleHints();
  });
  helpMenu_->addSeparator();
  connectItem(AddItem(helpMenu_, "mn_About", "About Marevast"), [this] { About(); });
}

void QtPremierForm::AddUnitMapAids(QMenu* unit) {
  // Looked up at each press and not once: the menus are built in the constructor, before
  // CreateGameWindows can have made the unit map.
  auto model = [this]() -> TUnitMap* { return windows_.unitMap ? &windows_.unitMap->Model() : nullptr; };
  unit->addSeparator();
  connect(AddItem(unit, "mn_Nextunit", "Next army or fleet", "Ctrl+U"), &QAction::triggered, this, [model] {
    if (TUnitMap* map = model()) map->SelectNextUnitWithMoves();
  });
  connect(AddItem(unit, "mn_Centreselection", "Centre on selection", "Ctrl+G"), &QAction::triggered, this, [model] {
    if (TUnitMap* map = model()) map->CentreOnSelection();
  });
  QAction* reach = AddItem(unit, "mn_Showreach", "Show reach", "Ctrl+R");
  reach->setCheckable(true);
  reach->setChecked(true);
  // toggled also reports a tick set in code, so the map follows either way. The initial tick was
  // set before this connection and sends nothing.
  connect(reach, &QAction::toggled, this, [model](bool shown) {
    if (TUnitMap* map = model()) map->ShowReach(shown);
  });
}

// Help is left out, so its topics, the hints item and the about box stay enabled between turns.
std::vector<QMenu*> QtPremierForm::TurnMenus() const {
  std::vector<QMenu*> menus;
  for (QAction* action : menuBar()->actions())
    if (action->menu() && action->menu() != helpMenu_) menus.push_back(action->menu());
  return menus;
}

QAction* QtPremierForm::Item(const QString& name) const {
  // find, unlike the index operator, adds no empty entry for an unknown name; such a name gives
  // null.
  const auto found = items_.find(name);
  return found == items_.end() ? nullptr : found->second;
}

QToolButton* QtPremierForm::Button(const QString& name) const {
  for (QToolButton* button : toolButtons_)
    if (button->objectName() == name) return button;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Menus on and off

void QtPremierForm::TurnMenusOn() {
  for (QMenu* menu : TurnMenus())
    for (QAction* item : menu->actions()) {
      item->setEnabled(true);
      if (item->menu())
        for (QAction* sub : item->menu()->actions()) sub->setEnabled(true);
    }
  // Corrects the sweep above, which enabled everything: nations with unity 0 are disabled again.
  // The ticks are all cleared, so a caller that wants the shown nation marked sets it afterwards,
  // as OpenAllForms does.
  for (int n = 0; n <= nationcount; ++n) {
    if (n < nationcount && State().nations[n].unity == 0) nationItems_[n]->setEnabled(false);
    nationItems_[n]->setChecked(false);
  }
  // Starts at 1 because sb_Open, at index 0, is not hidden by TurnMenusOff either; a saved game
  // can be opened between turns.
  for (std::size_t i = 1; i < toolButtons_.size(); ++i) toolButtons_[i]->show();
}

void QtPremierForm::TurnMenusOff() {
  for (QMenu* menu : TurnMenus())
    for (QAction* item : menu->actions()) {
      item->setEnabled(false);
      if (item->menu())
        for (QAction* sub : item->menu()->actions()) sub->setEnabled(false);
    }
  // Enabled again after the sweep, since these are the ways to start a game, load one or leave
  // when none is being played.
  for (const char* name : {"mn_Newgame", "mn_Open", "mn_Exit"}) items_[name]->setEnabled(true);
  for (std::size_t i = 1; i < toolButtons_.size(); ++i) toolButtons_[i]->hide();
}

// The upper bound is nationcount itself and not one less, because that number is the All nations
// entry. Other numbers are ignored, which keeps the index inside both lists.
void QtPremierForm::EnableNation(int nation) {
  if (nation < 0 || nation > nationcount) return;
  nationItems_[nation]->setEnabled(true);
  toolButtons_[romeButton_ + nation]->setEnabled(true);
}

void QtPremierForm::DisableNation(int nation) {
  if (nation < 0 || nation > nationcount) return;
  nationItems_[nation]->setEnabled(false);
  nationItems_[nation]->setChecked(false);
  toolButtons_[romeButton_ + nation]->setEnabled(false);
}

// Reads the selection kept with the nation whose turn it is. Without a valid turn it gives -1, so
// callers test the range before they use it as an index; nationcount is in range and means all
// nations.
int QtPremierForm::ShownNation() const {
  const GameState& s = session_.State();
  return ValidNation(s.turn) ? s.nations[s.turn].shownat : -1;
}

void QtPremierForm::SelectNation(int nation) {
  if (nation < 0 || nation > nationcount) return;
  const int before = ShownNation();
  if (before >= 0 && before <= nationcount) nationItems_[before]->setChecked(false);
  // Rewrites all the items and buttons, whatever a click has just toggled: for nation 3, index 3
  // is marked in both lists and the others are cleared.
  for (int n = 0; n <= nationcount; ++n) {
    nationItems_[n]->setChecked(n == nation);
    toolButtons_[romeButton_ + n]->setChecked(n == nation);
  }
  session_.SelectNation(nation);
  if (windows_.areaMap) windows_.areaMap->NationSelected(nation);
}

void QtPremierForm::ChangeNation(int nation) { SelectNation(nation); }

// ---------------------------------------------------------------------------------------------
// The game windows

void QtPremierForm::CreateGameWindows() {
  // Which windows exist depends on the registrations, so the pointers in windows_ are tested
  // before use throughout this class.
  for (const GameWindowRegistration& window : GameWindowRegistrations()) window.create(*this);
}

// The battle map is not in this list: StartBattle, CloseBattlefield and the destructor deal with
// it separately, since it does not open and close with the turns.
std::vector<GameToolWindow*> QtPremierForm::ToolWindows() const {
  std::vector<GameToolWindow*> list;
  for (GameToolWindow* w :
       std::initializer_list<GameToolWindow*>{windows_.areaMap, windows_.unitMap, windows_.information})
    if (w) list.push_back(w);
  return list;
}

void QtPremierForm::TurnBegins() {
  const GameState& s = State();
  // Date and playing position together identify a turn. When the same turn goes on, for example
  // after a battle, they are unchanged, and the early return avoids a second autosave and a second
  // cover.
  const std::tuple<int, int, int, int> turn{s.year, s.season, s.week, s.playpos};
  if (turn == openedTurn_) return;
  openedTurn_ = turn;
  // Handed over before the cover waits for the player, so the autosave holds the turn as it stood
  // before any order.
  autosave_->Write(s);
  if (HumanPlayers() >= 2 && options_.hotSeatCover && ValidNation(s.turn)) {
    SetCaption(FromGameText(TurnTitle(s)));
    TurnMenusOff();  // nothing of the turn before the player is at the desk
    HotSeatCover cover(FromGameText(Text(s.nations[s.turn].name)), FromGameText(Text(s.nations[s.turn].leader)), s.turn,
                       this);
    cover.exec();
  }
}

// The order matters. windowsFor_ is set after TurnBegins because the cover runs its own event
// loop: an autosave notice arriving meanwhile finds no match and waits for ShowAutosaveNotice
// below. TurnMenusOn follows the cover, which had switched the menus off, and clears all ticks, so
// the shown nation is ticked last.
void QtPremierForm::OpenAllForms() {
  // Another player's turn: the windows of the one before go first (the hot-seat cover then comes
  // over an empty desk). The same player's stay where they are, without blinking.
  if (windowsFor_ != State().turn) HideGameWindows();
  TurnBegins();
  windowsFor_ = State().turn;
  for (GameToolWindow* w : ToolWindows()) w->OpenForTurn();
  SetBusyCursor(false);  // the player's turn (also when it goes on after a battle)
  ShowAutosaveNotice();
  TurnMenusOn();
  const int shown = ShownNation();
  if (shown >= 0 && shown <= nationcount) nationItems_[shown]->setChecked(true);
}

// Does nothing when no text is waiting. std::exchange empties the field as it takes the text, so
// the same notice is not shown twice.
void QtPremierForm::ShowAutosaveNotice() {
  // Said once the information window is open (it opens on the news).
  if (!autosaveNotice_.isEmpty())
    ShowInformationNotice(Context(), "Autosave", ToGameText(std::exchange(autosaveNotice_, {})));
}

int QtPremierForm::HumanPlayers() const {
  int humans = 0;
  // Compared with zero, so that a nation adds exactly 1 whatever non-zero value its field holds. A
  // total of 2 or more means a shared desk.
  for (const TNation& n : session_.State().nations) humans += n.human != 0;
  return humans;
}

void QtPremierForm::CloseAllForms() {
  // Stored first, while the windows still stand as the player left them.
  StoreFormPositions();
  for (GameToolWindow* w : ToolWindows()) w->CloseForTurn();
  TurnMenusOff();
  // With players sharing the desk the next may be another: no one's map stays up meanwhile.
  if (HumanPlayers() >= 2) HideGameWindows();
}

void QtPremierForm::HideGameWindows() {
  for (GameToolWindow* w : ToolWindows()) w->Widget()->hide();
  // -1 matches no nation's turn: the next OpenAllForms treats the windows as another player's, and
  // an autosave notice waits until they open.
  windowsFor_ = -1;
}

void QtPremierForm::StoreFormPositions() {
  // Without a valid turn there is no nation to whom a layout could belong.
  if (!ValidNation(State().turn)) return;
  for (GameToolWindow* w : ToolWindows()) w->StoreLayout();
}

void QtPremierForm::RefreshForms() {
  if (windows_.unitMap) windows_.unitMap->Refresh();
  if (ValidNation(State().turn)) ShowNationStatus(Context(), State().turn);
}

void QtPremierForm::StartBattle() {
  CloseAllForms();
  // CloseAllForms hides the windows just when two or more people play, so a lone player's are
  // hidden here.
  HideGameWindows();
  // CloseAllForms has hidden the tool buttons from index 1 on. Save is brought back so that the
  // game can be saved during the battle.
  if (QToolButton* save = Button("sb_Save")) save->show();
  // The map window is told twice, before the session starts the battle and after, so it can
  // prepare first and then show what BeginBattle has done.
  if (windows_.battleMap) windows_.battleMap->Begin();
  session_.BeginBattle();
  if (windows_.battleMap) windows_.battleMap->Begun();
  // The computer's sides have deployed or moved: a human side is to place or move its units.
  SetBusyCursor(false);
  if (windows_.information) {
    // The text is prepared before the window, hidden above with the others, is shown again.
    windows_.information->PrintInfo();
    windows_.information->Widget()->show();
  }
}

void QtPremierForm::CloseBattlefield() {
  if (windows_.battleMap) windows_.battleMap->Widget()->hide();
  if (windows_.information) windows_.information->Widget()->hide();
}

void QtPremierForm::ResetBattle() {
  // The battle's windows leave the screen before the session resets what they show.
  CloseBattlefield();
  session_.ResetBattle();
  TurnMenusOn();
}

// ---------------------------------------------------------------------------------------------
// File menu

void QtPremierForm::BeginPlay() {
  // Setting up may have left no game to play; the menus then go back to their state between games.
  if (!session_.InProgress()) {
    TurnMenusOff();
    return;
  }
  TurnMenusOn();
  // Makes all nations selectable again, including those whose buttons DisableNation switched off
  // in an earlier game. ShowOpenedGame decides by unity instead.
  for (int n = 0; n < nationcount; ++n) EnableNation(n);
  session_.BeginPlay();
}

// Passed to the session as a callback by NewGame and OpenLocalGameFile, so a request refused
// before the callback runs leaves the present game untouched. The forms are closed, with their
// positions stored, before a battle is reset.
void QtPremierForm::CloseGameInProgress() {
  mail_->End();
  if (session_.InProgress()) CloseAllForms();
  if (State().battleon) ResetBattle();
  HideGameWindows();
}

void QtPremierForm::NewGame() {
  if (!session_.NewGame(NewGameSeed(), [this] { CloseGameInProgress(); })) {
    // A refusal can leave the old game running, and then nothing changes here. If no game is left,
    // the menus and the title return to their state at the start.
    if (!session_.InProgress()) {
      TurnMenusOff();
      SetCaption(QStringLiteral("Marevast 2"));
    }
    return;
  }
  // Matches no turn, so TurnBegins does its work for the first turn even if it falls on the date
  // and position opened last.
  openedTurn_ = {-1, -1, -1, -1};
  SetCaption(QStringLiteral("Marevast 2"));
  // True stands for an accepted dialog with the mail box ticked. A cancelled dialog gives false
  // and goes to BeginPlay, which checks for itself whether there is a game.
  if (PickLeaders(true))
    mail_->Create();
  else
    BeginPlay();
}

bool QtPremierForm::OpenGameFileNamed(const QString& path) { return OpenLocalGameFile(LocalPath(path)); }

bool QtPremierForm::OpenLocalGameFile(const std::string& path) {
  // The mail desk takes over such a file completely; the ordinary opening below is skipped.
  if (MailDesk::IsTurnFile(path)) return mail_->Open(path);
  // Tells a refusal before the old game was taken down from one after it. In the second case its
  // windows are already closed and have to be opened again.
  bool closed = false;
  // An autosave is the next turn's to overwrite: Save asks for a name of the player's own.
  const FileResult opened = session_.Open(path, !autosave_->IsAutosave(path), [this, &closed] {
    closed = true;
    CloseGameInProgress();
  });
  if (!opened) {
    // The file changed since it was checked: the game goes on as it was.
    if (closed && session_.InProgress() && !State().battleon) OpenAllForms();
    return false;
  }
  // This resets openedTurn_, which has to happen before play resumes: a loaded turn with the same
  // date and position as the last one would otherwise count as begun already.
  ShowOpenedGame();
  session_.ResumeOpenedGame();
  return true;
}

void QtPremierForm::ShowOpenedGame() {
  openedTurn_ = {-1, -1, -1, -1};
  TurnMenusOn();
  // TurnMenusOn disables the menu items of nations with unity 0 but leaves their tool buttons
  // alone; this loop sets both.
  for (int n = 0; n < nationcount; ++n) {
    if (State().nations[n].unity != 0)
      EnableNation(n);
    else
      DisableNation(n);
  }
  marevast::SetTurnTitle(Context());
}

// For a game already loaded into the session: the window is prepared as in OpenLocalGameFile, but
// the turn is begun and not resumed.
void QtPremierForm::PlayOpenedTurn() {
  ShowOpenedGame();
  session_.BeginOpenedTurn();
}

void QtPremierForm::OpenGameFile() {
  // Declared outside the choice below because the reference may be bound to it and must stay valid
  // through the whole method.
  FileDialogs fallback;
  FileDialogs& dialogs = options_.fileDialogs ? *options_.fileDialogs : fallback;
  const QString path = dialogs.OpenGame(this, DialogFolder(FromLocalPath(session_.FilePath())));
  if (path.isEmpty()) return;
  OpenGameFileNamed(path);
}

void QtPremierForm::SaveGameFile() {
  // The window positions go into the game before it is written, so that the file contains them.
  StoreFormPositions();
  if (session_.HasFile())
    session_.Save();
  else
    SaveGameFileAs();
}

void QtPremierForm::SaveGameFileAs() {
  FileDialogs fallback;
  FileDialogs& dialogs = options_.fileDialogs ? *options_.fileDialogs : fallback;
  const QString path = dialogs.SaveGame(this, DialogFolder(FromLocalPath(session_.FilePath())));
  if (path.isEmpty()) return;
  // Repeated here because the Save As item comes straight to this method. A cancelled dialog has
  // returned by now, with nothing written.
  StoreFormPositions();
  session_.SaveAs(LocalPath(path));
}

bool QtPremierForm::CheckQuit() {
  // The question is put while a game is in progress; otherwise the first condition is already true
  // and Confirm is not called.
  mayclose_ = !session_.InProgress() || Context().ui().Confirm("Are you sure you want to quit ?") == Answer::Yes;
  return mayclose_;
}

// Goes through close, so the menu item and the window's own close button meet the same question in
// closeEvent.
void QtPremierForm::Quit() { close(); }

void QtPremierForm::FinishAutosave() { autosave_->Finish(); }

void QtPremierForm::closeEvent(QCloseEvent* event) {
  if (!CheckQuit()) {
    event->ignore();
    return;
  }
  event->accept();
  if (help_) help_->close();
  autosave_->Finish();  // no autosave left half written
  // Ends the event loop directly, since another window still open could keep the application
  // running.
  QApplication::quit();
}

// ---------------------------------------------------------------------------------------------
// Game menu and the turn dialogs

void QtPremierForm::EndTurn() {
  // The tool button and the menu item both arrive here, so the choice between mail desk and
  // session is made once for them.
  if (mail_->Playing())
    mail_->EndTurn();
  else
    session_.EndTurn();
}
void QtPremierForm::NewPlayer() {
  if (!mail_->RefusesNewPlayers()) session_.NewPlayer();
}
void QtPremierForm::NewNation() {
  if (!mail_->RefusesNewPlayers()) session_.NewNation();
}
void QtPremierForm::Abdicate() {
  session_.Abdicate();
  // Called without looking at what Abdicate did or at whether the game goes by mail; the mail desk
  // has to tell for itself.
  mail_->AfterPlay();
}

bool QtPremierForm::EndTurnWarning(const std::vector<std::string>& lines, const std::vector<TCoords>& squares) {
  QtToEndTurn dialog(lines, squares, this);
  const bool ended = dialog.exec() == QDialog::Accepted;
  // Chosen is an index into squares, or negative when no line was picked. The map moves after the
  // dialog has closed, whichever way it was closed, and the choice does not affect the result.
  if (dialog.Chosen() >= 0 && windows_.unitMap) session_.UnitMap().SelectAndCentre(squares[dialog.Chosen()]);
  return ended;
}

bool QtPremierForm::PickLeaders(bool offerMail) {
  TPickLeaders model(Context());
  QtPickLeaders dialog(model, this);
  if (offerMail) dialog.OfferPlayByMail();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // Applied however the dialog was closed: OK has committed its choice by then, and after Cancel
  // the stored one is simply applied again.
  ApplyComputerPlayers(Context(), StoredComputerPlayers());
  return accepted && dialog.PlayByMail();
}

void QtPremierForm::HumanLeaderFalls(int nation) {
  QtHumanFalls dialog(session_.FallenLeaderReport(nation), this);
  dialog.exec();
}

void QtPremierForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

void QtPremierForm::SetBusyCursor(bool busy) { cursor_->SetWorking(busy); }

void QtPremierForm::MakeSound(int number) {
  if (options_.soundsAndPauses) sounds_->Play(number);
}

// ---------------------------------------------------------------------------------------------
// Strategy, area map and unit map commands

void QtPremierForm::StrategicDecision(const QString& itemName) {
  if (!session_.InProgress()) return;
  if (itemName == "mn_News") {
    if (windows_.information) windows_.information->ShowNews();
    return;
  }
  // Commands are registered under the menu item's name, as QtPolitics.cpp does with mn_Politics. A
  // name without a registration gives an empty command, and nothing happens.
  if (const Command command = FindCommand(itemName)) command(*this);
}

void QtPremierForm::ShowOnAreaMap(AreaMapCommand command) {
  if (windows_.areaMap) windows_.areaMap->Show(command);
}

void QtPremierForm::UnitMapAction(const QString& itemName) {
  if (!windows_.unitMap) return;
  TUnitMap& map = session_.UnitMap();
  // Built at the first call and kept. The keys are the object names given by addOrder in
  // BuildMenus; a name missing here runs no order, but the map is still refreshed below.
  static const std::map<QString, void (TUnitMap::*)()> orders = {
      {"mn_Supplyarmy", &TUnitMap::SupplyArmy},           {"mn_Recruitmercs", &TUnitMap::RecruitMercenaries},
      {"mn_Transferunit", &TUnitMap::ArmyToArmyTransfer}, {"mn_Splitarmy", &TUnitMap::SplitArmy},
      {"mn_Joinarmies", &TUnitMap::JoinArmies},           {"mn_Changeunits", &TUnitMap::ChangeUnitDetails},
      {"mn_Disbandarmy", &TUnitMap::DisbandArmy},         {"mn_Supplyfleet", &TUnitMap::SupplyFleet},
      {"mn_Repairfleet", &TUnitMap::RepairFlt},           {"mn_Transferships", &TUnitMap::FleetToFleetTransfer},
      {"mn_Splitfleet", &TUnitMap::SplitFleet},           {"mn_Joinfleets", &TUnitMap::JoinFleets},
      {"mn_Scuttlefleet", &TUnitMap::ScuttleFleet},       {"mn_Fortifycity", &TUnitMap::Fortify},
      {"mn_Cancelselection", &TUnitMap::CancelSelection}};
  const auto order = orders.find(itemName);
  if (order != orders.end()) (map.*(order->second))();
  windows_.unitMap->Refresh();
}

void QtPremierForm::keyPressEvent(QKeyEvent* event) {
  GameState& s = State();
  if (!GameInProgress(s) || !ValidNation(s.turn)) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  // Shift+N is about the nation selected on the tool bar, Ctrl+N further down about the player's
  // own. The selection can also be All nations, so it is checked before its status is shown.
  if (OnlyModifier(event, Qt::ShiftModifier) && event->key() == Qt::Key_N) {
    const int shown = ShownNation();
    if (ValidNation(shown)) ShowNationStatus(Context(), shown);
    return;
  }
  if (OnlyModifier(event, Qt::ControlModifier)) {
    using enum AreaMapCommand;
    // These work beside the menu shortcuts, which use Shift: Ctrl+Q shows the capital here,
    // Shift+P in the menu. A handled key returns at once; others fall through to the base class.
    switch (event->key()) {
      case Qt::Key_A: ShowOnAreaMap(ShowArmies); return;
      case Qt::Key_C: ShowOnAreaMap(ShowCities); return;
      case Qt::Key_F: ShowOnAreaMap(ShowFleets); return;
      case Qt::Key_L: ShowOnAreaMap(ShowAll); return;
      case Qt::Key_Q: ShowOnAreaMap(ShowCapital); return;
      case Qt::Key_N: ShowNationStatus(Context(), s.turn); return;
      default: break;
    }
  }
  QMainWindow::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Help, hints and the about box

void QtPremierForm::SetHints(bool shown) {
  // Keeps the flag, the tick and the application's hint display in step. The nation's own setting
  // is not changed here: ToggleHints does that through the session, and so needs a game with a
  // valid turn.
  hintsShown_ = shown;
  items_["mn_Showhints"]->setChecked(shown);
  SetApplicationHints(shown);
}

void QtPremierForm::ToggleHints() {
  GameState& s = State();
  if (!GameInProgress(s) || !ValidNation(s.turn)) return;
  SetHints(!hintsShown_);
  session_.ToggleNationHints();
}

void QtPremierForm::ShowHelp(const QStringList& pages) {
  const QString folder = QDir(gameDirectory_).filePath(QStringLiteral("help"));
  // A modal dialog blocks every other window, so its help is a window of its own.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    auto* help = new HelpWindow(folder, modal);
    // No pointer to this window is kept, so it frees itself on closing, or at the latest together
    // with the dialog that is its parent.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->ShowPage(pages);
    return;
  }
  // Made at the first request and used again afterwards, so further requests turn the page in the
  // same window.
  if (!help_) help_ = new HelpWindow(folder, this);
  help_->ShowPage(pages);
}

void QtPremierForm::HelpTopics() { ShowHelp({}); }

void QtPremierForm::About() {
  QtAboutMarevast about(this, options_.clockSeed);
  about.exec();
}

namespace {
// Saves the session's own main window, so unlike the dialogs' entries it builds nothing for the
// picture.
const bool screenshotRegistered =
    RegisterScreenshot({0, QStringLiteral("TPremierForm"), [](ScreenshotSession& session) {
                          session.Save(&session.Form(), QStringLiteral("TPremierForm"));
                        }});
}  // namespace

}  // namespace marevast::ui
