#include <velmor/Observable.h>

#include <algorithm>
#include <type_traits>

namespace vmr {

namespace {

// The deliveries in progress on this thread, innermost last. A sender
// destroyed by one of its own listeners marks its entries, so that the
// delivery stops without touching the destroyed object again.
struct Delivery {
  const Observable* sender;
  bool senderAlive;
};
thread_local std::vector<Delivery> deliveries;

// Keeps the delivery stack balanced when a listener throws.
class DeliveryScope {
public:
  explicit DeliveryScope(const Observable* sender) : entry(deliveries.size()) {
    deliveries.push_back({sender, true});
  }
  ~DeliveryScope() { deliveries.pop_back(); }
  DeliveryScope(const DeliveryScope&) = delete;
  DeliveryScope& operator=(const DeliveryScope&) = delete;
  bool senderAlive() const { return deliveries[entry].senderAlive; }

private:
  size_t entry;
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
  for (Delivery& delivery : deliveries)
    if (delivery.sender == this) delivery.senderAlive = false;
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
  const DeliveryScope scope(this);
  for (Observable* receiver : receivers) {
    if (!scope.senderAlive()) break;
    if (hasListener(receiver)) receiver->treatEvent(event);
  }
}

} // namespace vmr
