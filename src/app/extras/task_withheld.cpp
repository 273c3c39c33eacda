/*
 * Holds one flag for the whole program; WithholdAnswer stores it before announcing, so a listener
 * that calls AnswerWithheld gets the new value.
 */
#include "task_withheld.h"

namespace velmora {

namespace {

bool withheld = false;

TAnnouncement<bool>& Changes() {
    static TAnnouncement<bool> changes;
    return changes;
}

} // namespace

bool AnswerWithheld() {
    return withheld;
}

void WithholdAnswer(bool value) {
    withheld = value;
    Changes().Announce(value);
}

TSubscription SubscribeWithheld(std::function<void(bool)> listener) {
    return Changes().Subscribe(std::move(listener));
}

} // namespace velmora
