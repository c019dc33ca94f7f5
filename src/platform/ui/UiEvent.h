#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace medal {

// What a control reports (a click, a new value) to everyone listening, in the order they joined.
template <class... Args>
class UiEvent {
public:
    void AddListener(std::function<void(Args...)> fn) { listeners_.push_back(std::move(fn)); }
    void Invoke(Args... args) const {
        // A listener may add or remove listeners: the ones added run next time, and each call
        // runs a copy so that the list may grow under it.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            const std::function<void(Args...)> fn = listeners_[i];
            fn(args...);
        }
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace medal
