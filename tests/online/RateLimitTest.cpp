// Sign-ins and writes beyond their rate are refused with 429 and write nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include "online/OnlineTestKit.h"
#include "online/TempFolder.h"
#include "server/ServiceLauncher.h"

namespace medal::test {
namespace {

class RateLimit : public ::testing::Test {
protected:
    // Each test launches the service itself, because the limits are fixed at launch and differ
    // between tests. It has to come before SignUp(), which needs the client made here for the port
    // the system picked.
    void Start(const ServiceSettings& settings) {
        ServiceOptions options;
        options.port = 0;
        options.dataDir = data_.path();
        service_ = ServiceLauncher::Launch(options, settings);
        http_ = std::make_unique<httplib::Client>("127.0.0.1", service_->port());
    }
    httplib::Result SignUp() { return http_->Post("/v1/auth/anonymous", "{}", "application/json"); }

    TempFolder data_;
    std::unique_ptr<RankingService> service_;
    std::unique_ptr<httplib::Client> http_;
};

TEST_F(RateLimit, SignInsFromOneAddressStopAtTheBurst) {
    ServiceSettings settings;
    // The first number is the burst: three sign-ins pass and the fourth gets 429.
    settings.signInsPerAddress = {3.0, 0.001};
    Start(settings);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SignUp()->status, 200) << i;
    const auto refused = SignUp();
    EXPECT_EQ(refused->status, 429);
    EXPECT_EQ(nlohmann::json::parse(refused->body)["error"], "too_many_sign_ins");
}

TEST_F(RateLimit, WritesOfOneUserStopAtTheBurstAndLeaveTheLastAcceptedEntry) {
    ServiceSettings settings;
    // With a burst of two, the entries with odds 1 and 2 are stored and the third write is
    // refused.
    settings.writesPerUser = {2.0, 0.001};
    Start(settings);
    const auto signUp = nlohmann::json::parse(SignUp()->body);
    const std::string uid = signUp["uid"];
    const httplib::Headers auth = {{"Authorization", "Bearer " + signUp["token"].get<std::string>()}};
    const std::string target = "/v1/db/" + RankingNode("STRIKEGAME") + "/" + uid;
    for (int odds : {1, 2}) {
        // The win is 50 × odds on a bet of 50, so each entry's odds agree with its win and bet,
        // and each is better than the one before.
        EXPECT_EQ(http_->Put(target.c_str(), auth, EntryValue(uid, "a", 50 * odds, 50, odds).dump(), "application/json")->status,
                  200);
    }
    EXPECT_EQ(http_->Put(target.c_str(), auth, EntryValue(uid, "a", 150, 50, 3).dump(), "application/json")->status, 429);
    // Reading the child "odds" returns the bare number. It is still 2, so the refused entry, 150 /
    // 50 = 3, left no trace.
    EXPECT_EQ(nlohmann::json::parse(http_->Get((target + "/odds").c_str())->body)["value"], 2.0);

    // Another player behind the same address is not held back by the first one.
    const auto second = nlohmann::json::parse(SignUp()->body);
    // The second player writes to the same ranking under an own id and token. A limit counted by
    // address or by ranking would refuse this write too, as the burst of two is already used up.
    const std::string otherTarget = "/v1/db/" + RankingNode("STRIKEGAME") + "/" + second["uid"].get<std::string>();
    EXPECT_EQ(http_->Put(otherTarget.c_str(), {{"Authorization", "Bearer " + second["token"].get<std::string>()}},
                         EntryValue(second["uid"], "b", 200, 50, 4).dump(), "application/json")
                  ->status,
              200);
}

}  // namespace
}  // namespace medal::test
