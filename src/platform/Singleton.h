#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

namespace medal {

// Base of the resident managers and of scene components reached through T::I(): the first active
// instance in the loaded scenes, cached until it is destroyed. I() never creates one.
template <class T>
class Singleton : public Component {
public:
    static T* I() {
        if (!instance_ && Engine::exists()) {
            instance_ = Engine::current().scenes().template FindObjectOfType<T>();
            instanceBase_ = instance_;
        }
        return instance_;
    }
    ~Singleton() override {
        if (instanceBase_ == this) {
            instance_ = nullptr;
            instanceBase_ = nullptr;
        }
    }

private:
    static inline T* instance_ = nullptr;
    static inline const Component* instanceBase_ = nullptr;
};

}  // namespace medal
