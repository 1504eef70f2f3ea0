#pragma once
#include <future>
#include <map>
#include <mutex>

namespace tavin::art {

// Values made once per key and kept for the whole run. Threads asking for a key that is
// still being made wait for it rather than make it again; its maker is already running,
// so a pool thread that waits never waits on work that has not started.
template <typename Key, typename Value>
class OnceStore {
public:
    template <typename Make>
    Value get(const Key& key, Make make)
    {
        std::unique_lock lock(mutex_);
        auto [entry, first] = values_.try_emplace(key);
        if (!first) {
            const std::shared_future<Value> made = entry->second;
            lock.unlock();
            return made.get();
        }
        std::promise<Value> promise;
        const std::shared_future<Value> made = entry->second = promise.get_future().share();
        lock.unlock();
        promise.set_value(make());
        return made.get();
    }

private:
    std::mutex mutex_;
    std::map<Key, std::shared_future<Value>> values_;
};

}
