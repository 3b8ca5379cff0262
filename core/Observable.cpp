#include <velmor/Observable.h>

#include <algorithm>
#include <type_traits>

namespace vmr {

namespace {

// The deliveries in progress on this thread, chained from the innermost
// through frames that live on the stack of sendEvent. A sender destroyed by
// one of its own listeners marks its frames, so that the delivery stops
// without touching the destroyed object again. A plain pointer, so that
// observables destroyed after the thread's own objects can still look.
class Delivery;
thread_local Delivery* innermost = nullptr;

class Delivery {
public:
  explicit Delivery(const Observable* sender) : sender(sender), outer(innermost) {
    innermost = this;
  }
  // Also when a listener throws.
  ~Delivery() { innermost = outer; }
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  bool senderAlive() const { return sender != nullptr; }
  static void senderDestroyed(const Observable* o) {
    for (Delivery* d = innermost; d != nullptr; d = d->outer)
      if (d->sender == o) d->sender = nullptr;
  }

private:
  const Observable* sender;
  Delivery* const outer;
};

template <typename T> void eraseOne(std::vector<T>& v, const std::type_identity_t<T> value) {
  auto it = std::find(v.begin(), v.end(), value);
  if (it != v.end()) v.erase(it);
}

} // namespace

Event::Event(const Observable& sender) : _sender(const_cast<Observable*>(&sender)) {}

Event::~Event() = default;

Observable::~Observable() {
  for (Observable* listener : listeners)
    eraseOne(listener->observed, this);
  for (const Observable* observable : observed)
    eraseOne(observable->listeners, this);
  Delivery::senderDestroyed(this);
}

void Observable::treatEvents(const std::vector<Event>& events) {
  for (const Event& event : events)
    treatEvent(event);
}

void Observable::treatEvent(const Event&) {}

void Observable::addListener(Observable* listener) const {
  if (listener == nullptr || hasListener(listener)) return;
  listeners.push_back(listener);
  listener->observed.push_back(this);
}

void Observable::removeListener(Observable* listener) const {
  auto it = std::find(listeners.begin(), listeners.end(), listener);
  if (it == listeners.end()) return;
  listeners.erase(it);
  eraseOne(listener->observed, this);
}

bool Observable::hasListener(const Observable* listener) const {
  return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

unsigned int Observable::countListeners() const {
  return listeners.size();
}

void Observable::sendEvent(const Event& event) const {
  if (listeners.empty()) return;
  // Listeners may add, remove or destroy listeners (or this object) while
  // they are called: deliver to a copy, and call each one only while it is
  // still registered.
  const std::vector<Observable*> receivers = listeners;
  Delivery delivery(this);
  for (Observable* receiver : receivers) {
    if (!delivery.senderAlive()) break;
    if (hasListener(receiver)) receiver->treatEvent(event);
  }
}

} // namespace vmr
