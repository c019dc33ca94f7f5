/*
 * Turns operations on a database path into CloudDatabase reads and writes. The database is held by
 * pointer and must outlive the reference.
 */
#include "online/DatabaseReference.h"

#include "online/CloudDatabase.h"

namespace medal {

// Slashes at both ends are dropped, so "/a/b/" is stored as "a/b", which key() and Child() rely
// on.
DatabaseReference::DatabaseReference(CloudDatabase& database, std::string path)
    : database_(&database), path_(std::move(path)) {
    while (!path_.empty() && path_.front() == '/') path_.erase(path_.begin());
    while (!path_.empty() && path_.back() == '/') path_.pop_back();
}

std::string DatabaseReference::key() const {
    const auto slash = path_.rfind('/');
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

DatabaseReference DatabaseReference::Child(const std::string& key) const {
    return DatabaseReference(*database_, path_.empty() ? key : path_ + "/" + key);
}

void DatabaseReference::SetValue(nlohmann::json value, WriteHandler handler) const {
    database_->Write("PUT", path_, std::move(value), std::move(handler));
}

void DatabaseReference::UpdateChildren(nlohmann::json children, WriteHandler handler) const {
    // PATCH replaces only the named children, where PUT in SetValue replaces the whole value.
    database_->Write("PATCH", path_, std::move(children), std::move(handler));
}

void DatabaseReference::GetValue(ReadHandler handler) const {
    // An empty sort child and a limit of 0 ask for a plain, unordered read.
    database_->Read(path_, {}, 0, std::move(handler));
}

DatabaseQuery DatabaseReference::OrderByChild(const std::string& child) const {
    return DatabaseQuery(*database_, path_, child);
}

}  // namespace medal
