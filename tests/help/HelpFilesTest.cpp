// The player's manual: every link and anchor resolves, the contents page reaches every page, the
// help-context and window tables point at real anchors and cover every window, and the game
// directory holds the current copy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Taken from a macro that must expand to a path string at compile time; the pages, the style sheet
// and windows.tsv are all looked up directly in this folder.
const fs::path kHelpDir = MAREVAST_HELP_SOURCE_DIR;

// Binary mode keeps line endings as they are, so comparing two results compares the files byte for
// byte. A file that cannot be opened gives an empty string, not an error, so callers that care
// check for existence first.
std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Returns capture group 1 of each match in text order, so a pattern passed here needs at least one
// group. The iterator refers to the pattern without copying it, so the regex has to outlive the
// loop.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[1].str());
  }
  return found;
}

// Repeated anchors are kept, because the duplicate test counts on seeing them. One tag carrying
// the same value as both name and id therefore counts as a duplicate. Names come first, then ids,
// not page order.
std::vector<std::string> AnchorsIn(const std::string& page) {
  static const std::regex kName(R"re(<a\s[^>]*\bname\s*=\s*"([^"]*)")re", std::regex::icase);
  static const std::regex kId(R"re(<[a-z0-9]+\s[^>]*\bid\s*=\s*"([^"]*)")re", std::regex::icase);
  std::vector<std::string> anchors = Matches(page, kName);
  for (std::string& id : Matches(page, kId)) anchors.push_back(id);
  return anchors;
}

// Takes href from whatever tag holds it, so style sheet references are found and checked along
// with ordinary links.
std::vector<std::string> LinksIn(const std::string& page) {
  static const std::regex kHref(R"re(\bhref\s*=\s*"([^"]*)")re", std::regex::icase);
  return Matches(page, kHref);
}

// The manual as a set of pages: name -> anchors defined on it.
struct Manual {
  // Reads the folder without descending into subfolders. The sets in anchors drop repeats, which
  // is why the search for duplicate anchors goes back to the page text.
  explicit Manual(const fs::path& dir) : dir(dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".html") continue;
      const std::string name = entry.path().filename().string();
      texts[name] = ReadText(entry.path());
      const std::vector<std::string> list = AnchorsIn(texts[name]);
      anchors[name] = {list.begin(), list.end()};
    }
  }

  // Empty when `target` ("page.html", "page.html#anchor" or "#anchor" on page `from`) resolves,
  // else what is wrong with it.
  std::string Problem(const std::string& from, const std::string& target) const {
    // Tested before the target is split, so that an address with a scheme is reported as leaving
    // the manual and not as a missing file.
    if (target.find(':') != std::string::npos) return "leaves the manual";
    const size_t hash = target.find('#');
    const std::string file = hash == std::string::npos ? target : target.substr(0, hash);
    const std::string fragment = hash == std::string::npos ? "" : target.substr(hash + 1);
    // A bare fragment refers to the page it stands on: "#top" on index.html splits into file ""
    // and fragment "top", and is looked up on index.html.
    const std::string page = file.empty() ? from : file;
    // The manual is one flat folder, so a slash counts as a missing file even if the path exists.
    if (page.find('/') != std::string::npos || !fs::exists(dir / page)) return "no file " + page;
    // Without a fragment the file's existence is enough, which lets links to help.css pass. A
    // trailing "#" does not end here: it goes on to look for an anchor with an empty name.
    if (hash == std::string::npos) return "";
    const auto it = anchors.find(page);
    if (it == anchors.end()) return "an anchor in a file that is not a page";
    if (!it->second.count(fragment)) return "no anchor " + fragment + " on " + page;
    return "";
  }

  // Every broken link of every page, as "page: link: problem".
  std::vector<std::string> BrokenLinks() const {
    // Problems come out by page name, then in link order within the page; the test with the
    // deliberately broken manual compares the list in exactly this order.
    std::vector<std::string> problems;
    for (const auto& [name, text] : texts) {
      for (const std::string& link : LinksIn(text)) {
        if (const std::string problem = Problem(name, link); !problem.empty()) {
          problems.push_back(name + ": " + link + ": " + problem);
        }
      }
    }
    return problems;
  }

  fs::path dir;
  std::map<std::string, std::string> texts;
  std::map<std::string, std::set<std::string>> anchors;
};

// The table files: "KEY<TAB>page.html#anchor" lines.
std::map<std::string, std::string> ReadTable(const fs::path& path, std::vector<std::string>& errors) {
  std::map<std::string, std::string> table;
  std::istringstream lines(ReadText(path));
  std::string line;
  // Counts rejected lines too, so the reported numbers match the file, starting at 1.
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t tab = line.find('\t');
    // Exactly one tab, not in first place, is required, so a blank line is an error as well. An
    // empty target gets through here and is caught by ExpectTableResolves.
    if (tab == std::string::npos || tab == 0 || line.find('\t', tab + 1) != std::string::npos) {
      errors.push_back("line " + std::to_string(number) + " is not KEY<TAB>TARGET");
      continue;
    }
    const std::string key = line.substr(0, tab);
    // The first entry for a key stays in the table; a later one is only reported.
    if (!table.emplace(key, line.substr(tab + 1)).second) errors.push_back("key " + key + " twice");
  }
  return table;
}

void ExpectTableResolves(const Manual& manual, const std::map<std::string, std::string>& table) {
  for (const auto& [key, target] : table) {
    SCOPED_TRACE(key + " -> " + target);
    // Needed besides Problem, which would accept a page without an anchor, or a bare "#anchor"
    // taken relative to index.html.
    EXPECT_NE(target.find(".html#"), std::string::npos) << "must name a page and an anchor";
    EXPECT_EQ(manual.Problem("index.html", target), "");
  }
}

// Comparing whole sets fails in both directions: for an expected key without a row and for a row
// whose key is no longer expected.
template <typename Keys>
void ExpectKeys(const std::map<std::string, std::string>& table, const Keys& expected) {
  std::set<std::string> keys;
  for (const auto& [key, target] : table) keys.insert(key);
  EXPECT_EQ(keys, std::set<std::string>(std::begin(expected), std::end(expected)));
}

TEST(HelpPages, EveryLinkAndAnchorResolves) {
  const Manual manual(kHelpDir);
  // Stops here if the contents page was not loaded, since an empty manual would have no broken
  // links and pass.
  ASSERT_TRUE(manual.texts.count("index.html"));
  EXPECT_EQ(manual.BrokenLinks(), std::vector<std::string>{});
}

TEST(HelpPages, NoPageDefinesAnAnchorTwice) {
  // The loop binds to a member of the temporary Manual, which keeps the whole object alive until
  // the loop ends.
  for (const auto& [name, text] : Manual(kHelpDir).texts) {
    std::vector<std::string> anchors = AnchorsIn(text);
    std::sort(anchors.begin(), anchors.end());
    EXPECT_EQ(std::adjacent_find(anchors.begin(), anchors.end()), anchors.end()) << name;
  }
}

TEST(HelpPages, TheContentsPageLinksEveryPageAndEveryPageUsesTheStyleSheet) {
  const Manual manual(kHelpDir);
  std::set<std::string> linked;
  // Cuts the fragment off, so a link to any anchor on a page counts as linking it; without "#",
  // find gives npos and substr keeps the whole link.
  for (const std::string& link : LinksIn(manual.texts.at("index.html"))) linked.insert(link.substr(0, link.find('#')));
  for (const auto& [name, text] : manual.texts) {
    if (name != "index.html") {
      EXPECT_TRUE(linked.count(name)) << name << " is not on the contents page";
    }
    const std::vector<std::string> links = LinksIn(text);
    EXPECT_NE(std::find(links.begin(), links.end(), "help.css"), links.end()) << name;
    EXPECT_NE(text.find("<title>"), std::string::npos) << name;
  }
}

// Every window and dialog of the game, for F1.
constexpr const char* kWindows[] = {
    "TPremierForm", "TAreaMap", "TUnitMap", "TInformation", "TBattleMap", "TPickLeaders", "TAboutMarevast", "TCellAuto",
    "TToEndTurn", "THumanFalls", "TPolitics", "TChangeTax", "TBalanceSheet", "TArmyRecruits", "TBuildFleet",
    "TRecruitMercs", "TFindCity", "TAFSupply", "TFortifyCity", "TRepairFleet", "TArmyToArmy", "TChangeArmyUnits",
    "TRenameArmyUnit", "TSplitArmyUnit", "TFleetToFleet", "TBattleOver", "TBattlePols", "THVHBatPols", "TBattleDelays",
    "HotSeatCover", "TMailPlayers", "TTurnPassword",
    // The modes with a page of their own, by the help context they carry.
    "TArmyToArmy/14", "TAFSupply/15", "TFleetToFleet/18"};

// A new window needs both an entry in kWindows and a row in windows.tsv; adding just one of them
// fails the key comparison.
TEST(HelpTables, EveryWindowOpensAnAnchor) {
  std::vector<std::string> errors;
  const auto table = ReadTable(kHelpDir / "windows.tsv", errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  ExpectKeys(table, kWindows);
  ExpectTableResolves(Manual(kHelpDir), table);
}

TEST(HelpPages, TheManualSaysWhereTheAutomaticSaveIs) {
  // The text is copied because the temporary Manual is gone after this statement. The phrases are
  // sought in the raw page source, so markup inside one of them would break the match.
  const std::string text = Manual(kHelpDir).texts.at("files.html");
  for (const char* words : {"autosave.sav", "autosave-1.sav", "~/.local/share/Marevast 2/"}) {
    EXPECT_NE(text.find(words), std::string::npos) << words;
  }
}

TEST(HelpPages, TheGameDirectoryHoldsTheCurrentManual) {
  // The comparison runs from the source folder to the game's copy, so extra files in the game
  // folder go unnoticed.
  const fs::path game = MAREVAST_GAME_HELP_DIR;
  for (const auto& entry : fs::directory_iterator(kHelpDir)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".html" && ext != ".css" && ext != ".tsv") continue;
    const fs::path copy = game / entry.path().filename();
    ASSERT_TRUE(fs::exists(copy)) << copy;
    EXPECT_EQ(ReadText(copy), ReadText(entry.path())) << copy;
  }
}

// The checks above are only worth something if they catch a broken manual.
class BrokenManual : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time apart, and clearing the folder
    // first removes what an aborted run left behind.
    dir_ = fs::temp_directory_path() / ("marevast-help-test-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // Manual or ReadTable reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
  fs::path dir_;
};

// The two links marked "ok" must be absent from the result, so the test also catches a checker
// that reports too much.
TEST_F(BrokenManual, EveryKindOfBrokenLinkIsReported) {
  Write("index.html",
        R"re(<a href="a.html#here">ok</a> <a href="a.html#gone">x</a> <a href="missing.html">x</a>)re"
        R"re( <a href="#top">x</a> <a href="https://example.org/">x</a> <a name="self"></a><a href="#self">ok</a>)re");
  Write("a.html", R"re(<h2><a name="here"></a>Here</h2>)re");
  EXPECT_EQ(
      Manual(dir_).BrokenLinks(),
      (std::vector<std::string>{
          "index.html: a.html#gone: no anchor gone on a.html", "index.html: missing.html: no file missing.html",
          "index.html: #top: no anchor top on index.html", "index.html: https://example.org/: leaves the manual"}));
}

TEST_F(BrokenManual, MalformedAndDuplicateTableLinesAreReported) {
  Write("t.tsv", "1\tindex.html#a\n1\tindex.html#b\nno tab here\n\tindex.html#c\n");
  std::vector<std::string> errors;
  ReadTable(dir_ / "t.tsv", errors);
  EXPECT_EQ(errors,
            (std::vector<std::string>{"key 1 twice", "line 3 is not KEY<TAB>TARGET", "line 4 is not KEY<TAB>TARGET"}));
}

}  // namespace
