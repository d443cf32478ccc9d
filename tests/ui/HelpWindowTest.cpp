// The help window: a help context opens its page, the contents list every page of the manual,
// the search finds the pages holding its words, F1 opens the page of the window in front, and a
// missing help folder is a message in the window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include "support/UiTestSupport.h"
#include "ui/HelpWindow.h"

namespace marevast::ui {
namespace {

using testing::MainWindowFixture;
using testing::ModalScript;

// Opens HelpWindow on the shipped manual or on small folders built in a QTemporaryDir, and reads
// back what its browser and lists show. Browser, Shown and Texts turn the widgets into values to
// compare, while WriteFile and Page make the pages of an invented manual. A page is recognised by
// its HTML title, so the tests on the shipped manual change with its titles and its table of
// windows. The macro MAREVAST_GAME_DIR must be a string literal, because it is joined to "/help"
// at compile time.
QString ManualFolder() { return QStringLiteral(MAREVAST_GAME_DIR "/help"); }

// The browser is found by its object name, and callers use the result without a null check, so
// that name must stay as it is.
QTextBrowser* Browser(QWidget* help) { return help->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")); }
// The title of the page the window shows.
QString Shown(QWidget* help) { return Browser(help)->document()->metaInformation(QTextDocument::DocumentTitle); }

// Keeps the order of the rows, so a comparison with the result checks the order as well as the
// texts.
QStringList Texts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

void WriteFile(const QString& path, const QString& text) {
  // The file is closed when this object goes out of scope, so the text is on disk when the caller
  // goes on to open the help window.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text.toUtf8());
}

// The title set here is what Shown returns later. Both places are filled in one pass, so a percent
// sign in the title is not taken for a placeholder.
QString Page(const QString& title, const QString& body) {
  return QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>").arg(title, body);
}

// The caption is kept apart from the title because several sections share a page: the army
// transfer and the army split both open "Reorganising armies and fleets".
struct PageCase {
  QStringList keys;
  const char* title;    // of the page it opens
  const char* caption;  // of the help window: the section shown
};

// The two TArmyToArmy cases differ only in the number after the slash, so that number must select
// the section. No keys, or a key the manual does not know, lead to the contents page.
TEST(HelpWindow, AWindowsKeysOpenItsPageAndTheCaptionNamesIt) {
  HelpWindow help(ManualFolder(), nullptr);
  const PageCase cases[] = {
      {{"TUnitMap/3", "TUnitMap"}, "The unit map", "Marevast 2 Help - The unit map"},
      {{"TBalanceSheet/1", "TBalanceSheet", "TPremierForm/1", "TPremierForm"},
       "The economy",
       "Marevast 2 Help - Balance sheet"},
      {{"TArmyToArmy/14", "TArmyToArmy"}, "Reorganising armies and fleets", "Marevast 2 Help - Split army"},
      {{"TArmyToArmy/13", "TArmyToArmy"}, "Reorganising armies and fleets", "Marevast 2 Help - Army to army transfer"},
      {{"MessageBox/8", "MessageBox", "TArmyRecruits/8", "TArmyRecruits"},
       "Recruiting",
       "Marevast 2 Help - Army recruits"},
      {{}, "Marevast 2 - Contents", "Marevast 2 Help - Marevast 2 - Contents"},
      {{"NoSuchWindow"}, "Marevast 2 - Contents", "Marevast 2 Help - Marevast 2 - Contents"},
  };
  for (const PageCase& c : cases) {
    // One window serves all the cases, so each call must replace both the page and the caption
    // left by the one before.
    help.ShowPage(c.keys);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(Shown(&help).toStdString(), c.title) << c.keys.join(' ').toStdString();
    EXPECT_EQ(help.windowTitle().toStdString(), c.caption) << c.keys.join(' ').toStdString();
    // The anchor the table names is on that page.
    const QUrl source = Browser(&help)->source();
    // A source without a fragment has no anchor to look for. Otherwise the raw page is searched,
    // so a source ending in #unit-map needs the text name="unit-map" in the file.
    if (source.hasFragment()) {
      QFile page(source.toLocalFile());
      ASSERT_TRUE(page.open(QIODevice::ReadOnly));
      EXPECT_TRUE(page.readAll().contains("name=\"" + source.fragment().toUtf8() + "\""))
          << source.toString().toStdString();
    }
  }
}

TEST(HelpWindow, TheContentsListEveryPageUnderItsOwnTitle) {
  HelpWindow help(ManualFolder(), nullptr);
  const auto* contents = help.findChild<QListWidget*>(QStringLiteral("lbx_contents"));
  ASSERT_NE(contents, nullptr);
  std::set<QString> listed;
  for (int i = 0; i < contents->count(); ++i) {
    const QString file = contents->item(i)->data(Qt::UserRole).toUrl().toLocalFile();
    // The set takes a file name once; a second insert of the same name reports false and so
    // exposes a page listed twice.
    EXPECT_TRUE(listed.insert(QFileInfo(file).fileName()).second) << "listed twice: " << file.toStdString();
    QTextDocument page;
    QFile source(file);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
    // The title is parsed from the file itself, independently of the help window, so a contents
    // row with a text of its own would fail.
    page.setHtml(QString::fromUtf8(source.readAll()));
    EXPECT_EQ(contents->item(i)->text().toStdString(),
              page.metaInformation(QTextDocument::DocumentTitle).toStdString());
  }
  std::set<QString> pages;
  // The index is left out because the contents list does not carry it. Comparing the sets then
  // catches both a page missing from the list and a row for a file that is not a page of the
  // folder.
  for (const QString& name : QDir(ManualFolder()).entryList({QStringLiteral("*.html")}, QDir::Files))
    if (name != QLatin1String("index.html")) pages.insert(name);
  EXPECT_EQ(listed, pages);

  // A page picked in the contents is shown.
  const int unitMap = Texts(contents).indexOf(QStringLiteral("The unit map"));
  ASSERT_GE(unitMap, 0);
  // The rectangle of an item is in viewport coordinates, so the click is sent to the viewport and
  // not to the list.
  QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                    contents->visualItemRect(contents->item(unitMap)).center());
  EXPECT_EQ(Shown(&help), QStringLiteral("The unit map"));
}

struct SearchCase {
  const char* query;
  QStringList found;  // titles, in contents order
};

TEST(HelpWindow, SearchShowsThePagesHoldingEveryWord) {
  QTemporaryDir dir;
  // The index links Elephants before Ships, which gives the order expected of the results. It also
  // holds the word elephants itself, yet a search for that word must list only the Elephants page,
  // under its own title and not as "War elephants".
  WriteFile(dir.filePath(QStringLiteral("index.html")),
            Page(QStringLiteral("Contents"), QStringLiteral("<a href=\"elephants.html\">War elephants</a> "
                                                            "<a href=\"ships.html#oars\">Oars</a>")));
  WriteFile(dir.filePath(QStringLiteral("elephants.html")),
            Page(QStringLiteral("Elephants"),
                 QStringLiteral("<p>Carthage fields <a href=\"ships.html\">elephants</a>.</p>")));
  WriteFile(dir.filePath(QStringLiteral("ships.html")),
            Page(QStringLiteral("Ships"), QStringLiteral("<p>Carthage builds triremes.</p>")));
  HelpWindow help(dir.path(), nullptr);
  help.show();
  auto* box = help.findChild<QLineEdit*>(QStringLiteral("ed_search"));
  auto* results = help.findChild<QListWidget*>(QStringLiteral("lbx_results"));
  ASSERT_TRUE(box && results);

  // A search without a result still fills one row, this text, so a row count of 1 alone does not
  // prove a hit.
  const QString nothing = QStringLiteral("Nothing found.");
  const SearchCase cases[] = {
      {"elephants", {QStringLiteral("Elephants")}},
      {"TRIREMES", {QStringLiteral("Ships")}},
      {"carthage", {QStringLiteral("Elephants"), QStringLiteral("Ships")}},
      {"  carthage   elephants ", {QStringLiteral("Elephants")}},
      {"elephants triremes", {nothing}},  // every word on the same page
      {"href", {nothing}},                // the markup is not the text
      {"", {nothing}},
  };
  for (const SearchCase& c : cases) {
    // The same box and list are used throughout, so each search must clear the rows of the
    // previous one.
    box->setText(QString::fromLatin1(c.query));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Texts(results), c.found) << '"' << c.query << '"';
  }

  // A page found is shown when picked.
  box->setText(QStringLiteral("triremes"));
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(results->count(), 1);
  QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0)).center());
  EXPECT_EQ(Shown(&help), QStringLiteral("Ships"));
}

TEST(HelpWindow, F1OpensThePageOfTheWindowInFront) {
  MainWindowFixture f;
  // A game window named as the unit map, and an editor inside it that has the focus.
  QWidget unitMap(f.form.get(), Qt::Tool);
  // This window, the plain one and the dialog below are children of the form but live on the
  // stack. They are declared after the fixture so that they are destroyed first; otherwise the
  // form would delete them too.
  unitMap.setObjectName(QStringLiteral("TUnitMap"));
  SetHelpContext(&unitMap, 3);
  // The editor has neither a name nor a context, so F1 pressed in it must find those of the window
  // around it.
  auto* editor = new QLineEdit(&unitMap);
  unitMap.show();
  QWidget plain(f.form.get(), Qt::Tool);  // a window that names no context
  plain.show();

  const struct {
    QWidget* target;
    const char* title;
  } cases[] = {{editor, "The unit map"}, {f.form.get(), "The main window"}, {&plain, "The main window"}};
  for (const auto& c : cases) {
    QTest::keyClick(c.target, Qt::Key_F1);
    auto* help = f.form->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(Shown(help).toStdString(), c.title);
    // Hidden again so that the visibility check of the next round shows that F1 opened it.
    help->hide();
  }

  // In a modal dialog the help opens in a window of its own above the dialog.
  QDialog fortify(f.form.get());
  fortify.setObjectName(QStringLiteral("TFortifyCity"));
  SetHelpContext(&fortify, 19);
  QString shownInDialog;
  ModalScript script;
  script.Then([&](QWidget* dialog) {
    QTest::keyClick(dialog, Qt::Key_F1);
    // The help window is looked for under the dialog, not under the form. If there is none the
    // string stays empty and the comparison after the run fails.
    if (auto* help = dialog->findChild<HelpWindow*>(); help && help->isVisible()) shownInDialog = Shown(help);
    // Ends exec; without it the dialog would stay open and Run would not return.
    static_cast<QDialog*>(dialog)->reject();
  });
  script.Run([&] { fortify.exec(); });
  EXPECT_EQ(shownInDialog, QStringLiteral("Supply, fortification and repair"));
  EXPECT_EQ(script.unexpected, 0);
}

TEST(HelpWindow, AMissingHelpFolderIsAMessageInTheWindow) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("help"));
  HelpWindow help(folder, nullptr);
  // The folder was never created. With and without a key the window must still open and show the
  // message with the path.
  for (const QStringList& keys : {QStringList{}, QStringList{QStringLiteral("TUnitMap")}}) {
    help.ShowPage(keys);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(Browser(&help)->toPlainText(), QStringLiteral("The help pages were not found in %1.").arg(folder));
  }
  EXPECT_EQ(help.findChild<QListWidget*>(QStringLiteral("lbx_contents"))->count(), 0);
  EXPECT_TRUE(help.Search(QStringLiteral("army")).isEmpty());
}

TEST(HelpWindow, AWindowWhosePageIsMissingOpensTheContents) {
  QTemporaryDir dir;
  WriteFile(dir.filePath(QStringLiteral("index.html")),
            Page(QStringLiteral("Contents"), QStringLiteral("<p>Pages</p>")));
  // The first row names a page that is not in the folder, and the second has no tab at all;
  // neither may keep the contents page from opening.
  WriteFile(dir.filePath(QStringLiteral("windows.tsv")),
            QStringLiteral("TUnitMap\tunitmap.html#unit-map\nnot a line\n"));
  HelpWindow help(dir.path(), nullptr);
  help.ShowPage({QStringLiteral("TUnitMap")});
  EXPECT_EQ(Shown(&help), QStringLiteral("Contents"));
}

}  // namespace
}  // namespace marevast::ui
