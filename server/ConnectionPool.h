#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace medal {

// Database connections shared by the service's worker threads: a request borrows one for the
// length of its transaction. Connections are opened on first need, and one that failed is
// dropped instead of being handed out again.
template <class Connection>
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<Connection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(pool), connection_(std::move(connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.Return(std::move(connection_), broken_); }

        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }
        void MarkBroken() { broken_ = true; }

    private:
        ConnectionPool& pool_;
        std::unique_ptr<Connection> connection_;
        bool broken_ = false;
    };

    ConnectionPool(std::size_t size, Factory factory) : size_(size), factory_(std::move(factory)) {}

    // Waits for a free connection, or opens one while fewer than `size` exist. The factory's
    // exceptions pass through and leave the pool as it was.
    Lease Acquire() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [&] { return !idle_.empty() || open_ < size_; });
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++open_;
        lock.unlock();
        try {
            return Lease(*this, factory_());
        } catch (...) {
            Return(nullptr, true);
            throw;
        }
    }

private:
    void Return(std::unique_ptr<Connection> connection, bool broken) {
        std::unique_ptr<Connection> dropped;  // closed outside the lock: closing may wait on the network
        {
            std::lock_guard lock(mutex_);
            if (broken || !connection) {
                --open_;
                dropped = std::move(connection);
            } else {
                idle_.push_back(std::move(connection));
            }
        }
        freed_.notify_one();
    }

    std::size_t size_;
    Factory factory_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::size_t open_ = 0;
};

}  // namespace medal
