// The player's manual: the HTML pages of the game directory's "help" folder in a browser, with
// the contents (the pages index.html links to, in order, under their own titles) and a search over every page. A help context
// (1 main and information windows, 2 area map, 3 unit map, 4 battlefield, the dialogs' own
// numbers) opens the page that help/contexts.tsv names for it ("N<TAB>page.html#anchor").
//
// F1 in any window opens the page of that window's help context: a window says which it is with
// SetHelpContext (the "helpContext" property), and InstallHelpKey catches F1 for the whole program.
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
  HelpWindow(const QString& folder, QWidget* parent);

  // 0 (or a context without a page): the contents page.
  void ShowContext(int context);
  // The page a context opens, as a file URL with its anchor; the index page for 0, unknown
  // contexts and those whose page is missing.
  QUrl PageOf(int context) const;
  // Pages whose text holds every word of the query, as (title, URL), in contents order.
  QList<QPair<QString, QUrl>> Search(const QString& query) const;

 private:
  void LoadContents();
  void RunSearch();

  QString folder_;
  QMap<int, QString> contexts_;
  QList<QPair<QString, QUrl>> pages_;
  QTextBrowser* browser_ = nullptr;
  QListWidget* contents_ = nullptr;
  QLineEdit* searchBox_ = nullptr;
  QListWidget* results_ = nullptr;
};

void SetHelpContext(QWidget* window, int context);
// The help context of the window a widget is in (its own or its nearest parent's); 1 when none.
int HelpContextOf(const QWidget* widget);
// Calls open(context) when F1 is pressed anywhere in the program, for as long as owner lives.
void InstallHelpKey(QObject* owner, std::function<void(int)> open);

}  // namespace marevast::ui
