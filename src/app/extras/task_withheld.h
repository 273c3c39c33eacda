// While a task's question is open, what gives its answer away waits: the
// formula, the companion's numbers and graph. The task panel says when, and
// what shows those asks and follows it.
#pragma once

#include <announcement.h>
#include <functional>

namespace velmora {

bool AnswerWithheld();
// Tells the subscribers, also where it stays as it was: the task moved on
// (started, posed, revealed, finished or closed).
void WithholdAnswer(bool withheld);
// Tells `listener` each of those from now on, while the result lasts.
[[nodiscard]] TSubscription SubscribeWithheld(std::function<void(bool)> listener);

} // namespace velmora
