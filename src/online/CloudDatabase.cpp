/*
 * Turns database reads and writes into requests to the ranking service and its answers into
 * snapshots or faults. Write and Read only queue a job and return; the job sends the request,
 * checks the answer and calls the handler itself, so handlers run on the worker's thread. Each
 * path through a job calls the handler once, with either Completed or Faulted. The jobs use this
 * object and the auth object, so both must outlive the worker's jobs.
 */
#include "online/CloudDatabase.h"

#include "online/CloudApp.h"
#include "online/CloudAuth.h"
#include "platform/cloud/CloudService.h"
#include "online/CloudWorker.h"

namespace medal {

namespace {

constexpr int kUnauthorized = 401;

// Keeps letters, digits, '_', '-' and the separating '/'; the service refuses anything else
// in a path, and encoding it makes sure it arrives as sent and is refused there.
std::string Encoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are read as unsigned because a negative char would give a negative index into
    // kHex. Each byte is encoded by itself: a space becomes %20, and "é" in UTF-8 becomes %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
            c == '-' || c == '/') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0xF];
        }
    }
    return encoded;
}

std::string Target(const std::string& path, const std::string& query = {}) {
    const std::string target = "/v1/db/" + Encoded(path);
    // The query is appended as it stands, so its values must already be encoded.
    return query.empty() ? target : target + "?" + query;
}

// A query's children in the order the service sent them, or nothing when the answer is not
// the shape it promises.
std::optional<std::vector<DataSnapshot>> ChildrenOf(const nlohmann::json& body) {
    // An empty array is a valid answer and gives an empty list; nothing is returned only when the
    // list is missing or malformed. One bad child, a null value included, rejects the whole
    // answer, so a caller never gets a ranking with silent gaps.
    if (!body.contains("children") || !body["children"].is_array()) return std::nullopt;
    std::vector<DataSnapshot> children;
    for (const auto& child : body["children"]) {
        if (!child.is_object() || !child.contains("key") || !child["key"].is_string() ||
            !child.contains("value") || child["value"].is_null()) {
            return std::nullopt;
        }
        children.emplace_back(child["key"].get<std::string>(), child["value"]);
    }
    return children;
}

std::string FaultOf(const CloudWorker::Answer& answer) {
    // Status 0 is no HTTP status, so the body is passed on as the explanation without an HTTP
    // prefix.
    if (answer.status == 0) return answer.body;
    // Parsing with exceptions off yields a discarded value for text that is not JSON, and the raw
    // body is then used. A 404 with {"message":"no entry"} reads "HTTP 404: no entry".
    const auto body = nlohmann::json::parse(answer.body, nullptr, false);
    const std::string message = body.is_object() && body.contains("message") && body["message"].is_string()
                                    ? body["message"].get<std::string>()
                                    : answer.body;
    return "HTTP " + std::to_string(answer.status) + ": " + message;
}

}  // namespace

CloudDatabase& CloudDatabase::DefaultInstance() { return CloudApp::DefaultInstance().database(); }

nlohmann::json CloudDatabase::ServerTimestamp() { return CloudService::ServerTimestamp(); }

CloudDatabase::CloudDatabase(CloudWorker& worker, CloudAuth& auth) : worker_(worker), auth_(auth) {}

DatabaseReference CloudDatabase::RootReference() { return DatabaseReference(*this, ""); }

DatabaseReference CloudDatabase::GetReference(const std::string& path) {
    return DatabaseReference(*this, path);
}

void CloudDatabase::Write(const std::string& method, const std::string& path, nlohmann::json value,
                          WriteHandler handler) {
    worker_.Post([this, method, path, value = std::move(value), handler = std::move(handler)] {
        // The token is read when the job runs, not when the write was queued, so a sign-in
        // completed in between counts.
        const std::string token = auth_.token();
        if (token.empty()) return handler({TaskStatus::Faulted, "nobody is signed in"});
        const auto answer = worker_.Send(method, Target(path), value.dump(), token);
        // Forgetting the user does not retry the write: a 401 also falls through to the next line
        // and is reported as a fault.
        if (answer.status == kUnauthorized) auth_.Forget(token);
        if (answer.status != 200) return handler({TaskStatus::Faulted, FaultOf(answer)});
        handler({TaskStatus::Completed, {}});
    });
}

void CloudDatabase::Read(const std::string& path, const std::string& orderByChild, int limitToLast,
                         ReadHandler handler) {
    // Built before the job is queued; ordering by "score" with a limit of 10 gives
    // "orderBy=score&limitToLast=10". Encoding turns an '&' in the name into %26, so it cannot
    // start another parameter. Without an order the limit is ignored.
    const std::string query = orderByChild.empty()
                                  ? std::string()
                                  : "orderBy=" + Encoded(orderByChild) +
                                        "&limitToLast=" + std::to_string(limitToLast);
    worker_.Post([this, path, query, handler = std::move(handler)] {
        const std::string key = DatabaseReference(*this, path).key();
        const auto answer = worker_.Send("GET", Target(path, query), {}, {});
        const auto body = nlohmann::json::parse(answer.body, nullptr, false);
        // Text that is not JSON parses to a discarded value and fails the object test, so even a
        // 200 with such a body becomes a fault.
        if (answer.status != 200 || !body.is_object()) {
            return handler({TaskStatus::Faulted, FaultOf(answer)}, DataSnapshot(key, std::nullopt));
        }
        // An empty query marks a plain read. A missing "value" still completes, with JSON null, so
        // callers can tell an absent entry from a failed read. The contains test is required,
        // since body is const and indexing it with a missing key is not allowed.
        if (query.empty()) {
            return handler({TaskStatus::Completed, {}},
                           DataSnapshot(key, body.contains("value") ? body["value"] : nlohmann::json()));
        }
        auto children = ChildrenOf(body);
        // A well-formed object can still lack a proper child list, and that is reported as a
        // fault, not as an empty result.
        if (!children) {
            return handler({TaskStatus::Faulted, "malformed answer: " + answer.body},
                           DataSnapshot(key, std::nullopt));
        }
        handler({TaskStatus::Completed, {}}, DataSnapshot(key, std::move(*children)));
    });
}

}  // namespace medal
