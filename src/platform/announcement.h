// An announcement to any number of subscribers: what a window has shown, a
// form activated or hidden. Each subscriber is told, in the order they
// subscribed, for as long as its subscription lasts; a subscription ends
// with its object, so an object that holds one is never told after its end.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

// One subscriber's place on an announcement's list, held by the subscriber:
// its end (or Cancel) takes the subscriber off. Either may end first.
class TSubscription {
public:
    TSubscription() = default;
    explicit TSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~TSubscription() { Cancel(); }
    TSubscription(TSubscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    TSubscription& operator=(TSubscription&& other) noexcept {
        if (this != &other) {
            Cancel();
            cancel_ = std::exchange(other.cancel_, {});
        }
        return *this;
    }
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;

    void Cancel() {
        if (const std::function<void()> cancel = std::exchange(cancel_, {})) {
            cancel();
        }
    }

private:
    std::function<void()> cancel_;
};

template <typename... Args> class TAnnouncement {
public:
    using TListener = std::function<void(Args...)>;

    TAnnouncement() = default;
    TAnnouncement(const TAnnouncement&) = delete;
    TAnnouncement& operator=(const TAnnouncement&) = delete;

    // Tells `listener` every announcement from now on while the result
    // lasts. One subscribed during an announcement is told from the next.
    [[nodiscard]] TSubscription Subscribe(TListener listener) {
        const int id = list_->next++;
        list_->entries.push_back({id, std::make_shared<const TListener>(std::move(listener))});
        return TSubscription([list = std::weak_ptr<List>(list_), id] {
            if (const std::shared_ptr<List> held = list.lock()) {
                std::erase_if(held->entries, [id](const Entry& entry) { return entry.id == id; });
            }
        });
    }

    // Tells each subscriber in turn. A subscription that ends meanwhile, the
    // running one's own among them, is told no more: the rest still are.
    void Announce(Args... args) const {
        const std::shared_ptr<List> list = list_; // the announcement may end in a listener
        const std::vector<Entry> subscribed = list->entries;
        for (const Entry& entry : subscribed) {
            if (list->Holds(entry.id)) {
                (*entry.listener)(args...);
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<const TListener> listener; // kept while it runs, even if it unsubscribes
    };
    struct List {
        std::vector<Entry> entries;
        int next = 0;
        bool Holds(int id) const {
            return std::any_of(entries.begin(), entries.end(),
                               [id](const Entry& entry) { return entry.id == id; });
        }
    };

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

} // namespace velmora
