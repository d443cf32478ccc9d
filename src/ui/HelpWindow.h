// The player's manual: the HTML pages of the game directory's "help" folder in a browser, with
// the contents (the pages index.html links to, in order, under their own titles) and a search over
// every page. The window's caption names the section it shows.
//
// One table, help/windows.tsv, names the page of every window and dialog ("TArmyRecruits<TAB>
// recruiting.html#army-recruits"); a dialog with a mode of its own page adds a line for its help
// context ("TArmyToArmy/14" for "Split army"). F1 anywhere opens the page of the window in front:
// its own line for the help context it carries, else its own line, else its owner's (a message
// box opens the page of the dialog it belongs to). InstallHelpKey catches F1 for the whole program.
#pragma once

#include <QMap>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace marevast::ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* caption = "Marevast 2 Help";

  HelpWindow(const QString& folder, QWidget* parent);

  // The page of the first of the keys (HelpKeysOf) that the table names; the contents for none.
  void ShowPage(const QStringList& keys);
  // That page as a file URL with its anchor; the index page when no key has a page, or its page
  // is missing.
  QUrl PageOf(const QStringList& keys) const;
  // Pages whose text holds every word of the query, as (title, URL), in contents order.
  QList<QPair<QString, QUrl>> Search(const QString& query) const;

 private:
  void LoadContents();
  void RunSearch();
  void NameShownPage(const QUrl& source);

  QString folder_;
  QMap<QString, QString> windowPages_;
  QList<QPair<QString, QUrl>> pages_;
  QTextBrowser* browser_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QListWidget* results_ = nullptr;
};

void SetHelpContext(QWidget* window, int context);
// The help context of the window a widget is in (its own or its nearest parent's); 1 when none.
int HelpContextOf(const QWidget* widget);
// The table keys F1 tries for a widget, best first: for its window and each owner window in turn,
// "ClassName/context" and "ClassName".
QStringList HelpKeysOf(const QWidget* widget);
// Calls open(keys) when F1 is pressed anywhere in the program, for as long as owner lives.
void InstallHelpKey(QObject* owner, std::function<void(const QStringList&)> open);

}  // namespace marevast::ui
