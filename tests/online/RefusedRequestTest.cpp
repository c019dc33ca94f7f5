// Requests the service must refuse: each gets its 4xx with a JSON error and changes nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include "online/OnlineTestKit.h"
#include "online/RankingServerProcess.h"
#include "online/ServiceBackend.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

// Forged is the caller's own token with its last character changed, so it has the right length and
// form but no longer matches.
enum class Auth { None, Own, Forged };

// One request and the status it must get. The name also becomes part of the test's name, so it has
// to be unique and made of letters and digits only.
struct Refusal {
    const char* name;
    const char* method;
    const char* target;  // {node} this month's ranking, {next} next month's, {past} two months ago,
                         // {uid} the caller, {other} another user
    const char* body;    // the same placeholders; {entry} the caller's valid entry, {huge} a 100 kB one,
                         // {today} this month's "<month>/<day>", {months} 4 months' entries of the caller
    Auth auth;
    int status;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// Puts the values in place of their placeholders, one key after the other in map order. The search
// goes on behind the inserted text, so a value that contained its own key could not loop forever.
// {entry}, {huge} and {months} become whole JSON objects and stand without quotes, while {uid},
// {other} and {today} are plain text and need quotes around them in a body.
std::string Replaced(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

// Each combination of store and refusal runs against its own server process with a fresh store, so
// no case sees what another left behind.
class RefusedRequest : public ::testing::TestWithParam<std::tuple<Backend, Refusal>> {
protected:
    void SetUp() override {
        std::string why;
        const auto store = FreshStore(std::get<Backend>(GetParam()), why);
        // A machine that cannot run the backend skips the case instead of failing it. TearDown
        // still runs after a skip, with server_ empty.
        if (!store) GTEST_SKIP() << why;
        server_ = std::make_unique<RankingServerProcess>(data_.path(), *store);
        http_ = std::make_unique<httplib::Client>(server_->url());
        http_->set_url_encode(false);  // the targets are sent exactly as written
        // Sends the small requests at once instead of letting the system hold them back to fill a
        // packet.
        http_->set_tcp_nodelay(true);
        std::tie(uid_, token_) = SignUp();
        // Only the id of the second user is needed, as a target the caller has no right to write;
        // the token is dropped.
        other_ = SignUp().first;

        // Something to keep: the caller's entry and the time node.
        const auto node = RankingNode("VIDEOSLOT");
        // The kept entry has odds of 900 / 20 = 45, while {entry} has 1000 / 20 = 50. A request
        // that got through by mistake would therefore change what Store() returns rather than
        // repeat what is already there.
        ASSERT_EQ(Send("PUT", "/v1/db/" + node + "/" + uid_, EntryValue(uid_, "me", 900, 20, 45.0f).dump(),
                       token_)->status, 200);
        // The service fills in its own time here. Cases that try to set the node to 0 would
        // visibly replace it.
        ASSERT_EQ(Send("PUT", "/v1/db/_TIME_", R"({"utcCreatedUnix":{".sv":"timestamp"}})", token_)->status, 200);
        values_ = {{"{node}", node}, {"{next}", RankingNode("VIDEOSLOT", 1)}, {"{uid}", uid_}, {"{other}", other_},
                   {"{entry}", EntryValue(uid_, "me", 1000, 20, 50.0f).dump()},
                   {"{huge}", EntryValue(uid_, std::string(100000, 'x'), 1, 1, 1.0f).dump()},
                   {"{today}", TodayTimeDate()}, {"{past}", RankingNode("VIDEOSLOT", -2)}};
        nlohmann::json months = nlohmann::json::object();
        // Builds one update for the root with four paths of the form "<ranking>/<uid>": this
        // month's and those of the three months before it. Each entry is consistent in itself,
        // 2000 / 20 = 100.
        for (int back = 0; back < 4; ++back) {
            months[RankingNode("VIDEOSLOT", -back) + "/" + uid_] = EntryValue(uid_, "me", 2000, 20, 100.0f);
        }
        values_["{months}"] = months.dump();
    }
    // The service must still be running and stop cleanly after the refusal, so a request that
    // brings it down fails here even if it was answered. The check is for skipped cases, which
    // have no server.
    void TearDown() override {
        if (server_) {
            EXPECT_TRUE(server_->StopCleanly());
        }
    }

    // Returns the id and the token of a new anonymous user, in that order.
    std::pair<std::string, std::string> SignUp() {
        const auto answer = http_->Post("/v1/auth/anonymous", "{}", "application/json");
        EXPECT_TRUE(answer && answer->status == 200);
        const auto body = nlohmann::json::parse(answer->body);
        return {body["uid"].get<std::string>(), body["token"].get<std::string>()};
    }

    // An empty token sends no Authorization header at all, which is what the cases without a token
    // need. GET ignores the body, and any method other than GET and PUT is sent as PATCH.
    httplib::Result Send(const std::string& method, const std::string& target, const std::string& body,
                         const std::string& token) {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        if (method == "GET") return http_->Get(target.c_str(), headers);
        if (method == "PUT") return http_->Put(target.c_str(), headers, body, "application/json");
        return http_->Patch(target.c_str(), headers, body, "application/json");
    }

    // Everything a refused request could have touched.
    std::string Store() {
        std::string seen;
        for (const auto& node : {values_["{node}"], values_["{next}"], values_["{past}"]}) {
            seen += Send("GET", "/v1/db/" + node + "?orderBy=odds&limitToLast=100", {}, {})->body;
        }
        return seen + Send("GET", "/v1/db/_TIME_", {}, {})->body;
    }

    TempFolder data_;
    std::unique_ptr<RankingServerProcess> server_;
    std::unique_ptr<httplib::Client> http_;
    std::string uid_, token_, other_;
    std::map<std::string, std::string> values_;
};

TEST_P(RefusedRequest, IsAnsweredWithItsStatusAndChangesNothing) {
    const Refusal& refusal = std::get<Refusal>(GetParam());
    // The forged token swaps the last character: '0' becomes '1' and anything else becomes '0', so
    // it is certain to differ from the real one.
    const std::string token = refusal.auth == Auth::None  ? ""
                              : refusal.auth == Auth::Own ? token_
                                                          : token_.substr(0, token_.size() - 1) +
                                                                (token_.back() == '0' ? "1" : "0");
    // Taken before the request and compared at the end; a right status alone would not show that
    // nothing was written.
    const std::string before = Store();

    const auto answer = Send(refusal.method, Replaced(refusal.target, values_), Replaced(refusal.body, values_), token);
    // A dropped connection does not count as a refusal; the service has to answer.
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, refusal.status) << answer->body;
    // With exceptions off, a body that is not JSON gives a discarded value, which is no object, so
    // it fails the next check instead of throwing.
    const auto error = nlohmann::json::parse(answer->body, nullptr, false);
    EXPECT_TRUE(error.is_object() && error.contains("error") && error["error"].is_string()) << answer->body;

    EXPECT_EQ(Store(), before);
}

// Where a rule about results is meant, the other numbers fit, so only that rule can refuse. A win
// of 2147483647 on a bet of 20 comes with its true odds, 107374182.35, which leaves only the size
// of the win. Odds of 50.001 are wrong because 1000 / 20 is 50. A win of 2147483648 is one more
// than a signed 32-bit number holds. Token problems give 401, targets or values closed to the
// caller 403, an oversized body 413 and the rest 400.
const Refusal kRefusals[] = {
    {"NoToken", "PUT", "/v1/db/{node}/{uid}", "{entry}", Auth::None, 401},
    {"ForgedToken", "PUT", "/v1/db/{node}/{uid}", "{entry}", Auth::Forged, 401},
    {"AnotherUsersId", "PATCH", "/v1/db/{node}",
     R"({"{other}":{"name":"x","id":"{other}","timeDate":"7/14","win":1,"bet":1,"odds":1}})", Auth::Own, 403},
    {"AnotherUsersIdBesideOwn", "PATCH", "/v1/db/{node}",
     R"({"{uid}":{entry},"{other}":{"name":"x","id":"{other}","timeDate":"7/14","win":1,"bet":1,"odds":1}})",
     Auth::Own, 403},
    {"SeventhKey", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":1,"bet":1,"odds":1.5,"rank":1})", Auth::Own, 400},
    {"MissingKey", "PUT", "/v1/db/{node}/{uid}", R"({"name":"me","id":"{uid}","timeDate":"7/14","win":1,"bet":1})",
     Auth::Own, 400},
    {"StringForNumber", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":"1000","bet":20,"odds":50})", Auth::Own, 400},
    {"NegativeBet", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":1000,"bet":-20,"odds":50})", Auth::Own, 400},
    {"FractionalWin", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":1000.5,"bet":20,"odds":50})", Auth::Own, 400},
    {"WinPastThirtyTwoBits", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":2147483648,"bet":20,"odds":50})", Auth::Own, 400},
    {"NegativeOdds", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":1000,"bet":20,"odds":-0.5})", Auth::Own, 400},
    {"InfiniteOdds", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"7/14","win":1000,"bet":20,"odds":1e999})", Auth::Own, 400},
    {"IdNotTheKey", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{other}","timeDate":"7/14","win":1000,"bet":20,"odds":50})", Auth::Own, 400},
    {"NameTooLong", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"12345678901234567890123456789012345678901234567890123456789012345","id":"{uid}","timeDate":"7/14","win":1,"bet":1,"odds":1})",
     Auth::Own, 400},
    {"MonthNotBegun", "PUT", "/v1/db/{next}/{uid}", "{entry}", Auth::Own, 403},
    {"HugeBody", "PUT", "/v1/db/{node}/{uid}", "{huge}", Auth::Own, 413},
    {"PathTooLong", "PUT", "/v1/db/{node}/{uid}/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
     "{entry}", Auth::Own, 400},
    {"DotDotInPath", "PUT", "/v1/db/{node}/../../_TIME_", R"({"utcCreatedUnix":0})", Auth::Own, 400},
    {"EncodedDotDotInPath", "PUT", "/v1/db/{node}/%2E%2E/{uid}", "{entry}", Auth::Own, 400},
    {"QuoteInPath", "PUT", "/v1/db/{node}/%27%20OR%20%271%27%3D%271", "{entry}", Auth::Own, 400},
    {"DoubleQuoteInPath", "PATCH", "/v1/db/{node}%22", R"({"{uid}":{entry}})", Auth::Own, 400},
    {"MalformedJson", "PUT", "/v1/db/{node}/{uid}", R"({"name":"me","id":)", Auth::Own, 400},
    {"TimeNodeGivenAValue", "PUT", "/v1/db/_TIME_", R"({"utcCreatedUnix":0})", Auth::Own, 403},
    {"NodeOutsideTheRankings", "PUT", "/v1/db/players/{uid}", R"({"name":"me"})", Auth::Own, 403},
    {"WholeRankingReplaced", "PUT", "/v1/db/{node}", R"({"{uid}":{entry}})", Auth::Own, 403},
    {"RootRead", "GET", "/v1/db", "", Auth::None, 403},
    {"UnboundedRankingRead", "GET", "/v1/db/{node}", "", Auth::None, 400},
    {"QueryLimitTooLarge", "GET", "/v1/db/{node}?orderBy=odds&limitToLast=100000", "", Auth::None, 400},
    {"QueryOrderByUnknownChild", "GET", "/v1/db/{node}?orderBy=odds%3BDROP&limitToLast=50", "", Auth::None, 400},
    // Forged results: the service decides what a game can produce.
    {"TopWinForNoBet", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"{today}","win":2147483647,"bet":0,"odds":1e10})", Auth::Own, 400},
    {"OddsOfTenToThe308", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"{today}","win":1000,"bet":20,"odds":1e308})", Auth::Own, 400},
    {"OddsAreNotWinOverBet", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"{today}","win":1000,"bet":20,"odds":50.001})", Auth::Own, 400},
    {"BetAboveWhatTheGameTakes", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"{today}","win":20020,"bet":10020,"odds":2})", Auth::Own, 400},
    {"WinAboveWhatTheGamePays", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"{today}","win":2147483647,"bet":20,"odds":107374182.35})",
     Auth::Own, 400},
    {"TimeDateOfAnotherMonth", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"13/40","win":1000,"bet":20,"odds":50})", Auth::Own, 400},
    {"PastMonth", "PUT", "/v1/db/{past}/{uid}", "{entry}", Auth::Own, 403},
    {"YearOneThousand", "PUT", "/v1/db/_1000_1_/VIDEOSLOT/{uid}",
     R"({"name":"me","id":"{uid}","timeDate":"1/1","win":1000,"bet":20,"odds":50})", Auth::Own, 403},
    {"FourRankingsInOneRequest", "PATCH", "/v1/db", "{months}", Auth::Own, 400},
    // Names that would reach other players' screens as something else than a name.
    {"NameWithNul", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"me\u0000","id":"{uid}","timeDate":"{today}","win":1000,"bet":20,"odds":50})", Auth::Own, 400},
    {"NameWithEscapeSequence", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"\u001b[2Jme","id":"{uid}","timeDate":"{today}","win":1000,"bet":20,"odds":50})", Auth::Own, 400},
    {"NameWithBidiOverride", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"\u202eem","id":"{uid}","timeDate":"{today}","win":1000,"bet":20,"odds":50})", Auth::Own, 400},
    {"NameWithBidiIsolate", "PUT", "/v1/db/{node}/{uid}",
     R"({"name":"\u2067me","id":"{uid}","timeDate":"{today}","win":1000,"bet":20,"odds":50})", Auth::Own, 400},
    // Only the indexed order is served.
    {"QueryOrderedByName", "GET", "/v1/db/{node}?orderBy=name&limitToLast=50", "", Auth::None, 400},
    {"QueryOrderedByBet", "GET", "/v1/db/{node}?orderBy=bet&limitToLast=50", "", Auth::None, 400},
    {"QueryOrderedByDate", "GET", "/v1/db/{node}?orderBy=timeDate&limitToLast=50", "", Auth::None, 400},
};

// Runs every refusal on both stores, since both have to refuse alike. Names such as
// "NoToken_Sqlite" keep the two runs of a case apart.
INSTANTIATE_TEST_SUITE_P(
    Stores, RefusedRequest,
    ::testing::Combine(::testing::Values(Backend::Sqlite, Backend::Postgres), ::testing::ValuesIn(kRefusals)),
    [](const auto& info) {
        return std::string(std::get<Refusal>(info.param).name) + "_" + BackendName(std::get<Backend>(info.param));
    });

}  // namespace
}  // namespace medal::test
