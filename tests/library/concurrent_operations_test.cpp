// Library operations racing each other into one name, as several host processes or browser
// windows may: no entry is ever lost or replaced, and each success has an entry of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "library/file_operations.h"
#include "library_fixture.h"
#include "platform/messages.h"
#include "platform/paths.h"

namespace mirq::test {
namespace {

namespace fs = std::filesystem;

constexpr int kRacers = 6;
constexpr int kRounds = 25;

// The losers' refusals are expected; the sink is shared by the racing threads.
void Silent(const wchar_t*, const wchar_t*, void*) {}

void Write(const fs::path& root, const std::string& relative, size_t bytes) {
  fs::create_directories((root / relative).parent_path());
  std::ofstream(root / relative, std::ios::binary) << std::string(bytes, 'x');
}

struct Race {
  const char* what;
  std::function<void(const fs::path& root)> setUp;  // run before every round
  std::function<long(mirq::LibraryFiles&, int racer, wchar_t* newPath)> run;
  int successes;
  int entriesAfter;  // files and folders in effect/, Wipes and Other among them, after the round
};

// Starts the racers together, each with its own operations object, and returns their results.
std::vector<long> RunTogether(const Race& race, std::vector<std::wstring>& newPaths) {
  std::barrier start(kRacers);
  std::vector<long> results(kRacers);
  std::vector<std::vector<wchar_t>> paths(kRacers, std::vector<wchar_t>(MIRQ_MAX_PATH));
  std::vector<std::thread> threads;
  for (int racer = 0; racer < kRacers; ++racer)
    threads.emplace_back([&, racer] {
      mirq::LibraryFiles files;
      start.arrive_and_wait();
      results[racer] = race.run(files, racer, paths[racer].data());
    });
  for (std::thread& thread : threads) thread.join();
  newPaths.clear();
  for (int racer = 0; racer < kRacers; ++racer)
    if (results[racer] == S_OK) newPaths.emplace_back(paths[racer].data());
  return results;
}

class ConcurrentLibrary : public LibraryTest {
 protected:
  void SetUp() override { SetMessageHandler(Silent, nullptr); }
  void TearDown() override { SetMessageHandler(nullptr, nullptr); }

  int Entries() const {
    const fs::recursive_directory_iterator entries(root_.path() / "effect");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
  }
  void Reset() const {
    fs::remove_all(root_.path() / "effect");
    Make({"effect/Wipes/", "effect/Other/"});
  }
};

std::string Racer(int racer) { return "effect/Wipes/A" + std::to_string(racer) + ".MIRQ"; }

TEST_F(ConcurrentLibrary, RacesIntoOneNameLoseNothing) {
  // Each racer's own folder, empty (a rename may replace only an empty one) or holding a file.
  const auto foldersPerRacer = [](const fs::path& root) {
    for (int racer = 0; racer < kRacers; ++racer) fs::create_directory(root / "effect/Wipes" / std::to_string(racer));
  };
  const auto filesPerRacer = [](const fs::path& root) {
    for (int racer = 0; racer < kRacers; ++racer)
      Write(root, "effect/Wipes/" + std::to_string(racer) + "/A.MIRQ", static_cast<size_t>(racer + 1));
  };
  const Race races[] = {
      {"files renamed to one name",
       [](const fs::path& root) {
         for (int racer = 0; racer < kRacers; ++racer) Write(root, Racer(racer), static_cast<size_t>(racer + 1));
       },
       [](mirq::LibraryFiles& files, int racer, wchar_t* path) {
         const std::wstring from = L"effect\\Wipes\\A" + std::to_wstring(racer) + L".MIRQ";
         return files.Rename(from.c_str(), L"Same", false, path);
       },
       1, 2 + kRacers},
      {"folders renamed to one name", foldersPerRacer,
       [](mirq::LibraryFiles& files, int racer, wchar_t* path) {
         const std::wstring from = L"effect\\Wipes\\" + std::to_wstring(racer);
         return files.Rename(from.c_str(), L"Same", true, path);
       },
       1, 2 + kRacers},
      {"one file pasted into one folder", [](const fs::path& root) { Write(root, Racer(0), 3); },
       [](mirq::LibraryFiles& files, int, wchar_t*) {
         files.Copy(L"effect\\Wipes\\A0.MIRQ", FILE_EFFECT);
         return files.Paste(L"effect\\Other");
       },
       kRacers, 2 + 1 + kRacers},
      {"one folder pasted into one folder", filesPerRacer,
       [](mirq::LibraryFiles& files, int, wchar_t*) {
         files.Copy(L"effect\\Wipes\\0", FILE_EFFECT);
         return files.Paste(L"effect\\Other");
       },
       kRacers, 2 + 2 * kRacers + 2 * kRacers},
      {"new folders in one folder", [](const fs::path&) {},
       [](mirq::LibraryFiles& files, int, wchar_t* path) { return files.AddFolder(L"effect\\Other", path); },
       kRacers, 2 + kRacers},
  };
  for (const Race& race : races) {
    for (int round = 0; round < kRounds; ++round) {
      Reset();
      race.setUp(root_.path());
      std::vector<std::wstring> newPaths;
      const std::vector<long> results = RunTogether(race, newPaths);
      const auto successes = std::count(results.begin(), results.end(), S_OK);
      const int entries = Entries();
      // Where the operation names what it made, each name is its own and there.
      std::erase(newPaths, std::wstring());
      bool ownNames = std::set<std::wstring>(newPaths.begin(), newPaths.end()).size() == newPaths.size();
      for (const std::wstring& made : newPaths) ownNames = ownNames && fs::exists(ToFsPath(ResolveLibraryPath(made)));
      const bool asExpected = successes == race.successes && entries == race.entriesAfter && ownNames;
      EXPECT_TRUE(asExpected) << race.what << ", round " << round << ": " << successes << " succeeded, " << entries
                              << " entries, " << (ownNames ? "" : "not ") << "each made its own";
      if (!asExpected) break;  // one failed round tells enough
    }
  }
}

}  // namespace
}  // namespace mirq::test
