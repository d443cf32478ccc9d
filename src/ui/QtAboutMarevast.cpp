/*
 * Builds a fixed-size box from top to bottom: title, picture, two framed texts and a row of two
 * buttons. The constructor does all the layout and centres the box; OK accepts at once, while the
 * second button runs OpenAutomaton, which shows the cellular automaton viewer modally and then
 * accepts as well. The viewer is compiled in just where its header is found, and without it the
 * second button simply closes the box. The constants at the end register the screenshot scenes
 * while the program starts.
 */
#include "ui/QtAboutMarevast.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/Art.h"
#include "ui/ComputerPlayers.h"
#include "ui/GameFont.h"
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

#if __has_include("ui/QtCellAuto.h")
#include "ui/QtCellAuto.h"
// One macro governs both later uses of the viewer, the call in OpenAutomaton and its screenshot
// scene, so they drop out together with the header.
#define MAREVAST_HAVE_AUTOMATON 1
#endif

namespace marevast::ui {

// An empty seedSource is accepted here and dealt with when the viewer is opened.
QtAboutMarevast::QtAboutMarevast(QWidget* parent, std::function<uint32_t()> seedSource)
    : QDialog(parent), seedSource_(std::move(seedSource)) {
  setObjectName(QStringLiteral("TAboutMarevast"));
  setWindowTitle(QStringLiteral("About Marevast 2"));
  setProperty("helpContext", helpcontext);
  setFixedSize(clientwidth, clientheight);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 4, 10, 6);
  column->setSpacing(4);

  auto* title = new QLabel(QStringLiteral("Marevast  2    v") + QStringLiteral(MAREVAST_VERSION), this);
  title->setObjectName(QStringLiteral("lbl_title"));
  title->setFont(GameFont(16, true));
  title->setAlignment(Qt::AlignCenter);

  const QPixmap picture = QPixmap(QStringLiteral(":/art/about/about.png"));
  auto* art = new QLabel(this);
  art->setObjectName(QStringLiteral("img_about"));
  art->setAlignment(Qt::AlignCenter);
  // A picture that fails to load leaves the label empty, and the rest of the box is laid out as
  // usual.
  if (!picture.isNull()) art->setPixmap(SharpPixmap(picture, devicePixelRatioF()));

  // The picture stands across the box below the title.
  column->addWidget(title);
  column->addWidget(art);

  // Word wrap is needed because the box is fixed at 300 pixels and the side margins leave 280 for
  // the text.
  auto framed = [this](const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(GameFont(9));
    label->setMargin(2);
    return label;
  };
  QLabel* edition =
      framed(QStringLiteral("The Linux edition, on Qt 6.\n"
                            "Sixteen nations of 270 BC and their 334 cities.\n"
                            "One to sixteen players at one desk."));
  edition->setObjectName(QStringLiteral("lbl_edition"));
  column->addWidget(edition);
  // The framed line also says which computer leads the computer nations (the player's setting).
  QLabel* note = framed(QStringLiteral("Computer players: ") + ComputerPlayersName(StoredComputerPlayers()) +
                        QStringLiteral(". Press F1 for help."));
  note->setObjectName(QStringLiteral("lbl_note"));
  column->addWidget(note);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btn_ok"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* automaton = new QPushButton(QStringLiteral("CAncell"), this);
  automaton->setObjectName(QStringLiteral("btn_cancell"));
  connect(automaton, &QPushButton::clicked, this, &QtAboutMarevast::OpenAutomaton);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(automaton);
  buttons->addStretch(1);
  column->addLayout(buttons);

  // Without a parent the primary screen serves, and with no screen at all the box is not moved.
  // The size is already fixed, so rect() can be relied on before showing: 300 by 235 has its
  // centre at (149, 117), which on a 1920 by 1080 screen at the origin puts the corner at (810,
  // 422).
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
    move(screen->geometry().center() - rect().center());
}

void QtAboutMarevast::OpenAutomaton() {
#ifdef MAREVAST_HAVE_AUTOMATON
  // An empty std::function tests false, so the clock seeds the patterns. exec() returns once the
  // viewer is closed, which is why the viewer can live on the stack and the box closes after it.
  QtCellAuto viewer(this, seedSource_ ? seedSource_ : CellAutomaton::SeedSource(ClockSeed));
  viewer.exec();
#endif
  accept();
}

namespace {
// The constant is there for its initialiser, which registers the scene before it can be asked for.
const bool screenshotRegistered =
    RegisterScreenshot({13, QStringLiteral("TAboutMarevast"), [](ScreenshotSession& session) {
                          QtAboutMarevast about(&session.Form());
                          session.Save(&about, QStringLiteral("TAboutMarevast"));
                        }});
#ifdef MAREVAST_HAVE_AUTOMATON
// The viewer with a pattern drawn, from a fixed seed so the picture is the same every time.
const bool automatonRegistered = RegisterScreenshot({14, QStringLiteral("TCellAuto"), [](ScreenshotSession& session) {
                                                       QtCellAuto viewer(&session.Form(), [] { return 2701u; });
                                                       viewer.NewPattern();
                                                       session.Save(&viewer, QStringLiteral("TCellAuto"));
                                                     }});
#endif
}  // namespace

}  // namespace marevast::ui
