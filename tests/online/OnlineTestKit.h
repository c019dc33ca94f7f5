#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "online/CloudApp.h"

namespace medal::test {

// Blocking forms of the client's asynchronous calls: they wait for the completion handler
// (which runs on the client's worker thread) and fault if it does not come in time.
TaskResult SignIn(CloudAuth& auth);
TaskResult Set(const DatabaseReference& ref, nlohmann::json value);
TaskResult Update(const DatabaseReference& ref, nlohmann::json children);
std::pair<TaskResult, DataSnapshot> Get(const DatabaseReference& ref);
std::pair<TaskResult, DataSnapshot> Get(const DatabaseQuery& query);

// A credential store kept in `values`, which outlives the apps that use it like the
// settings file outlives a run of the game.
using StoredSettings = std::shared_ptr<std::map<std::string, std::string>>;
CredentialStore MemoryCredentials(const StoredSettings& values);

// The six values of a ranking entry, as the score upload writes them; `timeDate` "" is today's
// "<month>/<day>" in the game's time zone.
nlohmann::json EntryValue(const std::string& uid, const std::string& name, int win, int bet, float odds,
                          const std::string& timeDate = "");
std::string TodayTimeDate();

// "_<year>_<month>_/<game>" of the month `monthsAhead` from now in the game's time zone.
std::string RankingNode(const std::string& game, int monthsAhead = 0);

}  // namespace medal::test
