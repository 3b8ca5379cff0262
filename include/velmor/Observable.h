/// \file
/// Observers and the events they receive.
#ifndef VELMOR_OBSERVABLE_H
#define VELMOR_OBSERVABLE_H

#include <vector>

namespace vmr {

class Observable;

/// What an observable tells its listeners. Subclasses say what happened.
class Event {
public:
  explicit Event(const Observable& sender);
  virtual ~Event();
  Observable* sender() const { return _sender; }

private:
  Observable* _sender;
};

/// An object that others can listen to, and that can itself listen. Events
/// are delivered synchronously, in the order of the changes, to the listeners
/// registered when the event is sent. Destroying an observable detaches it
/// from both sides, so no listener is ever called after its destruction.
class Observable {
public:
  Observable() = default;
  /// A copy starts with no listeners and listens to nothing.
  Observable(const Observable&) {}
  Observable& operator=(const Observable&) { return *this; }
  virtual ~Observable();

  virtual void treatEvents(const std::vector<Event>& events);
  virtual void treatEvent(const Event& event);

  /// Adding a listener twice keeps one registration.
  void addListener(Observable* listener) const;
  void removeListener(Observable* listener) const;
  bool hasListener(const Observable* listener) const;
  unsigned int countListeners() const;

protected:
  void sendEvent(const Event& event) const;
  /// Lets a sender skip building an event that nobody would receive.
  bool hasListeners() const { return !listeners.empty(); }

private:
  mutable std::vector<Observable*> listeners;
  /// The observables this object is registered with.
  mutable std::vector<const Observable*> observed;
};

} // namespace vmr

#endif
