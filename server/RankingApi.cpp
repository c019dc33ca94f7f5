/*
 * Answers sign-in and database requests with a status and a JSON body. Handle chooses the route
 * and parses the path; a write then passes token, rules and rate limits before it reaches the
 * store, while a read returns either one value or a board. Boards go through a cache shared by all
 * requests, and a committed write drops those of the nodes it touched. Store failures are logged
 * and answered with a general 500.
 */
#include "server/RankingApi.h"

#include <charconv>
#include <chrono>
#include <iostream>

namespace medal {

namespace {

constexpr std::string_view kDbPrefix = "/v1/db";

ApiAnswer Answer(int status, const nlohmann::json& body) { return {status, body.dump()}; }

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const ApiError kBadPath{400, "invalid_path", "a path is up to four segments of letters, digits, '_' and '-'"};
const ApiError kStoreFailed{500, "store_failed", "the database did not answer; nothing was written"};
const ApiError kNotFound{404, "not_found", "no such route"};

// These keys are also the names a single-value path can ask for, since ReadValue looks its last
// segment up in this object.
nlohmann::json EntryJson(const RankingEntry& entry) {
    return {{"name", entry.name}, {"id", entry.uid},   {"timeDate", entry.timeDate},
            {"win", entry.win},   {"bet", entry.bet},  {"odds", entry.odds}};
}

// A missing parameter and an empty one look the same to the caller; Query refuses both.
std::string Param(const ApiRequest& request, const std::string& name) {
    const auto found = request.params.find(name);
    return found == request.params.end() ? std::string() : found->second;
}

}  // namespace

// The parameter has been moved from once settings_ is built, so the other members read settings_,
// which must stay declared before them.
RankingApi::RankingApi(std::unique_ptr<RankingStore> store, std::string secret, ServiceSettings settings)
    : settings_(std::move(settings)),
      store_(std::move(store)),
      signer_(std::move(secret)),
      rules_(settings_),
      signInsPerAddress_(settings_.signInsPerAddress),
      signInsOverall_(settings_.signInsOverall),
      writesPerAddress_(settings_.writesPerAddress),
      writesPerUser_(settings_.writesPerUser),
      boards_(std::chrono::milliseconds(settings_.boardCacheMs)) {}

ApiAnswer RankingApi::Refusal(const ApiError& error) {
    return Answer(error.status, {{"error", error.code}, {"message", error.message}});
}

ApiAnswer RankingApi::Handle(const ApiRequest& request) {
    if (request.path == "/v1/auth/anonymous") {
        return request.method == "POST" ? SignIn(request) : Refusal({405, "method_not_allowed", "that method is not served here"});
    }
    const std::string_view path = request.path;
    // "/v1/db" and "/v1/db/x" pass, but "/v1/dbx" is no route of this service.
    if (!path.starts_with(kDbPrefix) || (path.size() > kDbPrefix.size() && path[kDbPrefix.size()] != '/')) {
        return Refusal(kNotFound);
    }
    // For "/v1/db" itself the offset past the slash would be 7 in a 6-character path, and substr
    // would throw; min yields an empty tail instead.
    const std::string_view tail = path.substr(std::min(path.size(), kDbPrefix.size() + 1));
    const auto node = NodePath::Parse(tail, settings_);
    if (!node) return Refusal(kBadPath);
    if (request.method == "GET") return Read(request, *node);
    if (request.method == "PUT") return Write(request, *node, false);
    if (request.method == "PATCH") return Write(request, *node, true);
    return Refusal({405, "method_not_allowed", "that method is not served here"});
}

std::string RankingApi::ClientAddress(const ApiRequest& request) const {
    std::string address = request.peer;
    // The forwarded header counts only when the peer is the configured proxy; otherwise callers
    // could choose the address they are limited by.
    if (!settings_.trustedProxy.empty() && address == settings_.trustedProxy) {
        // The proxy appends the address it saw to whatever the client sent: only the last
        // one is the proxy's word.
        const auto comma = request.forwardedFor.rfind(',');
        // "a, b" gives " b" and then "b". A missing or blank header leaves nothing, and the
        // proxy's own address is kept.
        std::string last = request.forwardedFor.substr(comma == std::string::npos ? 0 : comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        last.erase(last.find_last_not_of(' ') + 1);
        if (!last.empty()) address = last;
    }
    if (address.find(':') == std::string::npos) return address;
    // The first four groups of an IPv6 address; "::" inside them stands for zero groups.
    std::string prefix;
    int groups = 0;
    for (std::size_t i = 0; i < address.size() && groups < 4; ++i) {
        if (address[i] == ':') {
            ++groups;
            // Stops before adding this colon, so "2001:db8::1" leaves "2001:db8" and returns
            // "2001:db8::/64".
            if (i + 1 < address.size() && address[i + 1] == ':') break;
        }
        prefix += address[i];
    }
    return prefix + "::/64";
}

ApiAnswer RankingApi::SignIn(const ApiRequest& request) {
    const std::string address = ClientAddress(request);
    // The address is charged first, so one that is over its own limit does not use up the overall
    // budget. If the overall limit then refuses, the address gets its charge back.
    if (!signInsPerAddress_.Allow(address)) {
        return Refusal({429, "too_many_sign_ins", "too many sign-ins from this address; try later"});
    }
    if (!signInsOverall_.Allow("")) {
        signInsPerAddress_.Refund(address);
        return Refusal({429, "too_many_sign_ins", "too many sign-ins at the moment; try later"});
    }
    // Nothing is written to the store for a new user; the token alone ties later writes to this
    // uid.
    const std::string uid = TokenSigner::NewUserId();
    return Answer(200, {{"uid", uid}, {"token", signer_.Issue(uid)}});
}

std::optional<std::string> RankingApi::Authenticate(const ApiRequest& request) const {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string_view header = request.authorization;
    // The match is exact, case and space included: "bearer x" counts as no token.
    if (!header.starts_with(kBearer)) return std::nullopt;
    return signer_.Verify(header.substr(kBearer.size()));
}

// The token and the write are checked before any limit is charged: a request without a valid
// token or with a write the rules refuse costs no one's budget.
ApiAnswer RankingApi::Write(const ApiRequest& request, const NodePath& path, bool update) {
    const auto uid = Authenticate(request);
    if (!uid) return Refusal({401, "unauthenticated", "a write needs a valid token"});
    // With exceptions turned off, malformed text gives a discarded value to test for instead of a
    // throw.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) return Refusal({400, "invalid_json", "the body is not JSON"});

    auto outcome = update ? rules_.ForUpdate(path, body, *uid, NowMs()) : rules_.ForSet(path, body, *uid, NowMs());
    if (const auto* error = std::get_if<ApiError>(&outcome)) return Refusal(*error);

    // Both limits must agree. A refusal by the address limit returns the user's charge, so a write
    // that is turned away costs neither budget.
    if (!writesPerUser_.Allow(*uid)) {
        return Refusal({429, "too_many_writes", "too many writes from this user; try later"});
    }
    const std::string address = ClientAddress(request);
    if (!writesPerAddress_.Allow(address)) {
        writesPerUser_.Refund(*uid);
        return Refusal({429, "too_many_writes", "too many writes from this address; try later"});
    }
    const auto& batch = std::get<WriteBatch>(outcome);
    try {
        store_->Commit(batch);
    } catch (const StoreError& failure) {
        std::cerr << "medal-ranking: write failed: " << failure.what() << std::endl;
        return Refusal(kStoreFailed);
    }
    // Must follow the commit: dropped earlier, a board could be rebuilt from the old rows and
    // kept. Only entries matter here, because boards are not built from the batch's nodes.
    for (const auto& [node, entry] : batch.entries) boards_.Drop(node);
    return Answer(200, {{"ok", true}});
}

ApiAnswer RankingApi::Read(const ApiRequest& request, const NodePath& path) {
    for (const auto& [name, value] : request.params) {
        if (name != "orderBy" && name != "limitToLast") return Refusal({400, "invalid_query", "unknown parameter " + name});
    }
    try {
        // Any parameter makes the read a board query, which is checked by ForQuery instead of
        // ForRead.
        if (!request.params.empty()) return Query(request, path);
        if (auto error = rules_.ForRead(path)) return Refusal(*error);
        // A permitted path with nothing stored answers 200 with a null value, not 404.
        return Answer(200, {{"value", ReadValue(path)}});
    } catch (const StoreError& failure) {
        std::cerr << "medal-ranking: read failed: " << failure.what() << std::endl;
        return Refusal(kStoreFailed);
    }
}

nlohmann::json RankingApi::ReadValue(const NodePath& path) {
    const auto& segments = path.segments();
    switch (path.kind()) {
        case NodePath::Kind::Time:
        case NodePath::Kind::TimeValue: {
            // The time node is one JSON text stored under its first segment, so a child is picked
            // out after parsing.
            const auto text = store_->Node(segments[0]);
            if (!text) return nullptr;
            auto value = nlohmann::json::parse(*text);
            if (path.kind() == NodePath::Kind::Time) return value;
            return value.contains(segments[1]) ? value[segments[1]] : nlohmann::json();
        }
        case NodePath::Kind::RankingEntry:
        case NodePath::Kind::RankingValue: {
            // In "_2024_7_/VIDEOSLOT/u1/odds" the first two segments form the node, segment 2 is
            // the uid and segment 3 the key to return.
            const auto entry = store_->Entry(path.rankingNode(), segments[2]);
            if (!entry) return nullptr;
            auto value = EntryJson(*entry);
            if (path.kind() == NodePath::Kind::RankingEntry) return value;
            return value.contains(segments[3]) ? value[segments[3]] : nlohmann::json();
        }
        default:
            return nullptr;
    }
}

ApiAnswer RankingApi::Query(const ApiRequest& request, const NodePath& path) {
    if (auto error = rules_.ForQuery(path)) return Refusal(*error);
    // Only the order the board reads is served: it is the one the tables are indexed for.
    if (Param(request, "orderBy") != "odds") return Refusal({400, "invalid_query", "orderBy must be odds"});
    const std::string limitText = Param(request, "limitToLast");
    int limit = 0;
    // "10" passes. "10x" stops before the end, an empty text or "+5" is no number, and a value too
    // large for int sets the error, so all of these are refused.
    const auto [end, error] = std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
    if (error != std::errc() || end != limitText.data() + limitText.size() || limit < 1 ||
        limit > settings_.maxLimitToLast) {
        return Refusal({400, "invalid_query",
                        "limitToLast is a whole number from 1 to " + std::to_string(settings_.maxLimitToLast)});
    }
    // The limit goes along with the node because boards of different lengths are different texts.
    const auto answer = boards_.Get(path.rankingNode(), limit, [&] {
        auto children = nlohmann::json::array();
        for (const auto& entry : store_->LastByOdds(path.rankingNode(), limit)) {
            // An array keeps the store's order, highest odds last; an object keyed by uid would be
            // sorted by key.
            children.push_back({{"key", entry.uid}, {"value", EntryJson(entry)}});
        }
        return nlohmann::json{{"children", children}}.dump();
    });
    // The text is already serialised; passing it through Answer would encode it again as a JSON
    // string.
    return {200, *answer};
}

}  // namespace medal
