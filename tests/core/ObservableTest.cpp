/*
 * Exercises how an Observable delivers events while listeners come, go or are destroyed. Sender
 * wraps a number in an event, and each Recorder that receives it appends its name and the number
 * to a log shared by the fixture. A Recorder can then run a reaction, still inside the delivery,
 * and the tests use it to change the listener list or delete an object at that moment. Comparing
 * the log shows who was called, and in what order.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <velmor/Observable.h>

using namespace vmr;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class NumberedEvent : public Event {
public:
  NumberedEvent(const Observable& sender, int number) : Event(sender), number(number) {}
  int number;
};

class Sender : public Observable {
public:
  // The event is a temporary that lives until sendEvent returns, so listeners may use it during
  // the delivery but must not keep its address.
  void send(int number) { sendEvent(NumberedEvent(*this, number)); }
};

// Writes "name:number" for every event into a shared log, then runs its
// reaction, if any.
class Recorder : public Observable {
public:
  Recorder(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
  void treatEvent(const Event& event) override {
    // Events arrive as the base class. The cast to a reference throws std::bad_cast for any other
    // kind of event, so a Recorder accepts numbered ones alone.
    const auto& numbered = dynamic_cast<const NumberedEvent&>(event);
    log.push_back(name + ":" + std::to_string(numbered.number));
    senders.push_back(event.sender());
    // Runs after the log entry, so the call is on record whatever the reaction does. An empty
    // std::function must be skipped, as calling it throws.
    if (reaction) reaction();
  }
  std::string name;
  std::vector<std::string>& log;
  std::vector<Observable*> senders;
  std::function<void()> reaction;
};

class ObservableFixture : public ::testing::Test {
protected:
  // Declared before the recorders, which hold a reference to it: members are destroyed in reverse
  // order, so the log outlives them.
  std::vector<std::string> log;
  Sender sender;
  Recorder first{"first", log};
  Recorder second{"second", log};
};

TEST_F(ObservableFixture, DeliversEachEventToEveryListenerInTheOrderOfTheChanges) {
  sender.addListener(&first);
  sender.addListener(&second);
  sender.send(1);
  sender.send(2);
  EXPECT_THAT(log, ElementsAre("first:1", "second:1", "first:2", "second:2"));
  EXPECT_THAT(first.senders, ElementsAre(&sender, &sender));
}

// Because the second add has no effect, a single removal is enough to end the registration.
TEST_F(ObservableFixture, AddingAListenerTwiceKeepsOneRegistration) {
  sender.addListener(&first);
  sender.addListener(&first);
  EXPECT_EQ(sender.countListeners(), 1u);
  sender.send(1);
  EXPECT_THAT(log, ElementsAre("first:1"));
  sender.removeListener(&first);
  EXPECT_FALSE(sender.hasListener(&first));
  sender.send(2);
  EXPECT_THAT(log, ElementsAre("first:1"));
}

TEST_F(ObservableFixture, AListenerRemovedDuringADeliveryIsNotCalledAgain) {
  sender.addListener(&first);
  sender.addListener(&second);
  // This runs while the first event is under way and second still waits for its turn, so the
  // removal must count for that delivery too.
  first.reaction = [&] { sender.removeListener(&second); };
  sender.send(1);
  sender.send(2);
  EXPECT_THAT(log, ElementsAre("first:1", "first:2"));
}

// first adds second on event 1, which second does not receive. On event 2 the reaction adds it
// again without effect, and second is called once.
TEST_F(ObservableFixture, AListenerAddedDuringADeliveryWaitsForTheNextEvent) {
  sender.addListener(&first);
  first.reaction = [&] { sender.addListener(&second); };
  sender.send(1);
  sender.send(2);
  EXPECT_THAT(log, ElementsAre("first:1", "first:2", "second:2"));
}

TEST_F(ObservableFixture, AListenerMayRemoveItselfWhileCalled) {
  sender.addListener(&first);
  sender.addListener(&second);
  // The removal shortens the list at the position being visited. second must still get event 1
  // rather than be skipped.
  first.reaction = [&] { sender.removeListener(&first); };
  sender.send(1);
  sender.send(2);
  EXPECT_THAT(log, ElementsAre("first:1", "second:1", "second:2"));
}

TEST_F(ObservableFixture, AListenerDestroyedDuringADeliveryIsNeverCalled) {
  // Allocated by hand because the reaction deletes it in the middle of the delivery, before its
  // own turn. Its destructor has to remove the registration, which leaves two listeners.
  auto* doomed = new Recorder("doomed", log);
  sender.addListener(&first);
  sender.addListener(doomed);
  sender.addListener(&second);
  first.reaction = [&] { delete doomed; };
  sender.send(1);
  EXPECT_THAT(log, ElementsAre("first:1", "second:1"));
  EXPECT_EQ(sender.countListeners(), 2u);
}

TEST_F(ObservableFixture, ASenderDestroyedByItsListenerStopsTheDelivery) {
  auto* doomed = new Sender;
  doomed->addListener(&first);
  doomed->addListener(&second);
  // The sender's destructor runs while its own send is still on the stack, so the delivery must
  // not touch the sender after first returns.
  first.reaction = [&] { delete doomed; };
  doomed->send(1);
  EXPECT_THAT(log, ElementsAre("first:1"));
  // Cleared before the next event, which would otherwise delete the same sender a second time.
  first.reaction = nullptr;
  sender.addListener(&first);
  sender.send(2);
  EXPECT_THAT(log, ElementsAre("first:1", "first:2"));
}

// The inner delivery completes before the outer one moves on, so second logs 9 ahead of 1.
TEST_F(ObservableFixture, ADeliveryMayNestAnother) {
  Sender inner;
  sender.addListener(&first);
  sender.addListener(&second);
  inner.addListener(&second);
  first.reaction = [&] {
    first.reaction = nullptr;
    inner.send(9);
  };
  sender.send(1);
  EXPECT_THAT(log, ElementsAre("first:1", "second:9", "second:1"));
}

TEST_F(ObservableFixture, DestructionDetachesBothSides) {
  {
    Recorder shortLived("short", log);
    sender.addListener(&shortLived);
    EXPECT_EQ(sender.countListeners(), 1u);
  }
  EXPECT_EQ(sender.countListeners(), 0u);
  sender.send(1);
  EXPECT_THAT(log, IsEmpty());

  // A listener that outlives what it listened to must not touch it later.
  auto* gone = new Sender;
  gone->addListener(&first);
  delete gone;
  sender.addListener(&first);
  sender.removeListener(&first);
  EXPECT_EQ(sender.countListeners(), 0u);
}

// Registrations belong to the object and not to its value: the copy begins empty and the original
// keeps its listener.
TEST_F(ObservableFixture, ACopyStartsWithoutListeners) {
  sender.addListener(&first);
  Sender copy(sender);
  EXPECT_EQ(copy.countListeners(), 0u);
  copy.send(1);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(sender.countListeners(), 1u);
}

// Counter overrides treatEvent alone, so a count of 3 for three events shows that the inherited
// treatEvents forwards them one by one.
TEST(ObservableDefaults, TreatEventsHandsEachEventToTreatEvent) {
  struct Counter : Observable {
    void treatEvent(const Event&) override { ++count; }
    int count = 0;
  } counter;
  Sender s;
  counter.treatEvents({Event(s), Event(s), Event(s)});
  EXPECT_EQ(counter.count, 3);
}

} // namespace
