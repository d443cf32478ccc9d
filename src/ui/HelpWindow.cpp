/*
 * Shows the HTML help pages of one folder, with a contents list and a word search, and opens the
 * page that fits the window where F1 was pressed. LoadContents runs once, from the constructor,
 * and fills the two tables the rest relies on: windowPages_, from window keys to pages, and
 * pages_, the titled pages that Search goes through. On F1 the application-wide filter turns the
 * widget into a list of keys by HelpKeysOf and passes it to the callback it was given; ShowPage
 * takes such a list and PageOf picks the first key that leads to an existing page.
 */
#include "ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include "ui/QtPremierForm.h"
#include "ui/Screenshots.h"
#include "ui/WindowRegistry.h"

namespace marevast::ui {

namespace {

QString ReadText(const QString& path) {
  // An unreadable file gives an empty text, the same as an empty page; the callers test for that
  // instead of an error.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The visible text of an HTML page.
QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText();
}

// The title a page gives itself, empty when it has none.
QString PageTitle(const QString& path) {
  QTextDocument document;
  document.setHtml(ReadText(path));
  return document.metaInformation(QTextDocument::DocumentTitle).simplified();
}

}  // namespace

HelpWindow::HelpWindow(const QString& folder, QWidget* parent) : QWidget(parent, Qt::Window), folder_(folder) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QString::fromLatin1(caption));
  resize(860, 620);

  auto* splitter = new QSplitter(this);
  auto* tabs = new QTabWidget(splitter);
  contents_ = new QListWidget(tabs);
  contents_->setObjectName(QStringLiteral("lbx_contents"));
  tabs->addTab(contents_, QStringLiteral("Contents"));
  auto* searchPage = new QWidget(tabs);
  auto* searchColumn = new QVBoxLayout(searchPage);
  searchBox_ = new QLineEdit(searchPage);
  searchBox_->setObjectName(QStringLiteral("ed_search"));
  searchBox_->setPlaceholderText(QStringLiteral("Words to find"));
  results_ = new QListWidget(searchPage);
  results_->setObjectName(QStringLiteral("lbx_results"));
  searchColumn->addWidget(searchBox_);
  searchColumn->addWidget(results_);
  tabs->addTab(searchPage, QStringLiteral("Search"));
  browser_ = new QTextBrowser(splitter);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenExternalLinks(true);
  // Index 1 is the browser, the second widget put into the splitter, so this has to come after its
  // creation.
  splitter->setStretchFactor(1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  // Each list item carries its page's address under Qt::UserRole. Activation covers the Enter key
  // and the click signal a single click; when one gesture raises both, the same page is just set
  // twice.
  auto open = [this](QListWidgetItem* item) { browser_->setSource(item->data(Qt::UserRole).toUrl()); };
  connect(contents_, &QListWidget::itemActivated, this, open);
  connect(contents_, &QListWidget::itemClicked, this, open);
  connect(results_, &QListWidget::itemActivated, this, open);
  connect(results_, &QListWidget::itemClicked, this, open);
  connect(searchBox_, &QLineEdit::returnPressed, this, &HelpWindow::RunSearch);
  // Links followed inside the pages change the source too, so the window title keeps up with them.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::NameShownPage);

  // Comes last because it adds items to contents_ and may write a message into browser_.
  LoadContents();
}

void HelpWindow::LoadContents() {
  const QDir dir(folder_);
  for (const QString& line : ReadText(dir.filePath(QStringLiteral("windows.tsv"))).split('\n')) {
    const QStringList fields = line.trimmed().split('\t');
    // A row is a key, a tab and a page with an optional section, such as "TPremierForm",
    // "main.html#orders". Rows with fewer than two fields are skipped, and a repeated key keeps
    // its last page.
    if (fields.size() >= 2 && !fields[0].isEmpty()) windowPages_[fields[0]] = fields[1].trimmed();
  }
  // The contents are the pages the index links to, in the order of their first link, each under
  // its own title (the first link may be to a section, whose words would misname the page).
  static const QRegularExpression link(
      QStringLiteral("<a\\s+[^>]*href=\"([^\"#:]+\\.html)[^\"]*\"[^>]*>(.*?)</a>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const QString index = ReadText(dir.filePath(QStringLiteral("index.html")));
  QStringList seen;
  for (auto match = link.globalMatch(index); match.hasNext();) {
    const auto m = match.next();
    // The capture stops before the section: "units.html#ships" and "units.html" both give
    // "units.html" and make one entry. Addresses with a scheme do not match, as the pattern allows
    // no colon before ".html".
    const QString page = m.captured(1);
    if (seen.contains(page) || !QFile::exists(dir.filePath(page))) continue;
    seen.append(page);
    QString title = PageTitle(dir.filePath(page));
    // A page without a title of its own goes by the words of the link.
    if (title.isEmpty()) title = PlainText(m.captured(2)).simplified();
    pages_.append({title, QUrl::fromLocalFile(dir.filePath(page))});
    auto* item = new QListWidgetItem(title, contents_);
    item->setData(Qt::UserRole, pages_.last().second);
  }
  if (index.isEmpty())
    browser_->setHtml(QStringLiteral("<p>The help pages were not found in %1.</p>").arg(folder_.toHtmlEscaped()));
}

// Keys are tried in the order given, so callers put the most specific first. An unknown key yields
// an empty target and is passed over, as is a page missing from the folder; when no key is left
// the index is the answer.
QUrl HelpWindow::PageOf(const QStringList& keys) const {
  const QDir dir(folder_);
  for (const QString& key : keys) {
    const QString target = windowPages_.value(key);
    const QString page = target.section('#', 0, 0), anchor = target.section('#', 1);
    if (page.isEmpty() || !QFile::exists(dir.filePath(page))) continue;
    QUrl url = QUrl::fromLocalFile(dir.filePath(page));
    if (!anchor.isEmpty()) url.setFragment(anchor);
    return url;
  }
  return QUrl::fromLocalFile(dir.filePath(QStringLiteral("index.html")));
}

void HelpWindow::ShowPage(const QStringList& keys) {
  // Without an index the browser keeps the "not found" message LoadContents put there.
  if (QFile::exists(QDir(folder_).filePath(QStringLiteral("index.html")))) {
    browser_->setSource(PageOf(keys));
    // Sets the title directly too, so it is right even if setSource raises no signal.
    NameShownPage(browser_->source());
  }
  // show alone would not bring forward a help window that is already open behind others.
  show();
  raise();
  activateWindow();
}

// "Marevast 2 Help - " and the heading of the section shown (the page's title when the address
// names no section, or the section has no heading).
void HelpWindow::NameShownPage(const QUrl& source) {
  const QString html = ReadText(source.toLocalFile());
  QString name;
  if (source.hasFragment()) {
    // Matches a heading that starts with an empty named anchor: for the section "ships", <h2><a
    // name="ships"></a>Ships</h2> gives "Ships". The section name is escaped so that a dot in it
    // stands for itself.
    const QRegularExpression heading(
        QStringLiteral("<h[1-6][^>]*>\\s*<a\\s+name=\"%1\"[^>]*>\\s*</a>(.*?)</h[1-6]>")
            .arg(QRegularExpression::escape(source.fragment())),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (const auto m = heading.match(html); m.hasMatch()) name = PlainText(m.captured(1)).simplified();
  }
  if (name.isEmpty()) name = PageTitle(source.toLocalFile());
  setWindowTitle(name.isEmpty() ? QString::fromLatin1(caption)
                                : QString::fromLatin1(caption) + QStringLiteral(" - ") + name);
}

QList<QPair<QString, QUrl>> HelpWindow::Search(const QString& query) const {
  const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  QList<QPair<QString, QUrl>> found;
  // all_of is true for an empty list, so without this test a blank query would find every page.
  if (words.isEmpty()) return found;
  for (const auto& page : pages_) {
    const QString text = PlainText(ReadText(page.second.toLocalFile()));
    // Every word must occur, in any order and also inside longer words: "ship" finds "Township".
    // The page files are read anew for each search.
    if (std::all_of(words.begin(), words.end(),
                    [&](const QString& w) { return text.contains(w, Qt::CaseInsensitive); }))
      found.append(page);
  }
  return found;
}

void HelpWindow::RunSearch() {
  results_->clear();
  const auto found = Search(searchBox_->text());
  for (const auto& page : found) {
    auto* item = new QListWidgetItem(page.first, results_);
    item->setData(Qt::UserRole, page.second);
  }
  // This line carries no page address, unlike the results above.
  if (found.isEmpty()) new QListWidgetItem(QStringLiteral("Nothing found."), results_);
}

void SetHelpContext(QWidget* window, int context) { window->setProperty("helpContext", context); }

// Lists keys from the widget's own window outwards through the windows that own it, the one with
// the context before the plain name. With context 40 in a dialog "Repair" owned by "Main" the
// result is "Repair/40", "Repair", "Main/40", "Main". A null widget gives no keys, which PageOf
// answers with the index.
QStringList HelpKeysOf(const QWidget* widget) {
  const QString context = QString::number(HelpContextOf(widget));
  QStringList keys;
  for (const QWidget* w = widget ? widget->window() : nullptr; w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    if (w->objectName().isEmpty()) continue;
    keys << w->objectName() + '/' + context << w->objectName();
  }
  return keys;
}

// The nearest widget with the property decides, and the walk goes on past a dialog into its owner.
// A stored 0 counts as set and ends the walk; 1 is the answer when nothing is set.
int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant context = w->property("helpContext");
    if (context.isValid()) return context.toInt();
  }
  return 1;
}

namespace {

class HelpKey : public QObject {
 public:
  explicit HelpKey(std::function<void(const QStringList&)> open) : open_(std::move(open)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is tested before the casts, which hold only for key events. The filter sees events
    // for objects that are not widgets as well, and isWidgetType keeps those from the cast below.
    // F1 with a modifier passes through.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
      open_(HelpKeysOf(static_cast<QWidget*>(watched)));
      // Ends the delivery here, so the widget does not handle F1 itself.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(const QStringList&)> open_;
};

}  // namespace

void InstallHelpKey(QObject* owner, std::function<void(const QStringList&)> open) {
  auto* filter = new HelpKey(std::move(open));
  // The owner deletes the filter, and Qt then drops it from the application, so the callback is
  // not called after the owner is gone.
  filter->setParent(owner);
  qApp->installEventFilter(filter);
}

namespace {
// The constant is there for its initialiser, which registers the picture at program start. Nothing
// is saved when the form has no HelpWindow among its children.
const bool screenshotRegistered = RegisterScreenshot({16, QStringLiteral("HelpWindow"), [](ScreenshotSession& session) {
                                                        session.Form().ShowHelp({QStringLiteral("TPremierForm")});
                                                        if (auto* help = session.Form().findChild<HelpWindow*>())
                                                          session.Save(help, QStringLiteral("HelpWindow"));
                                                      }});
}  // namespace

}  // namespace marevast::ui
