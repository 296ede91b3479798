/*
 * Checks two kinds of event record made through Create: one that its caller has to send, and one
 * that Create sends before returning it. A Keeper registered for both classes stores the address
 * of each record it receives, so the tests can tell whether a handler saw the sender's own object.
 */
#include "framework/EventRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/EventManager.h"
#include "framework/SelfSendingEvent.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Systems {
namespace {

class Built final : public EventRecord<Built, std::string> {
public:
    const std::string& Text() const { return text; }

private:
    // The constructor is private, so records are made through Create; the base needs this
    // friendship to reach it.
    friend EventRecord;
    explicit Built(std::string text) : text(std::move(text)) {}
    std::string text;
};

class Announced final : public SelfSendingEvent<Announced, int> {
public:
    int Value() const { return value; }

private:
    friend EventRecord;
    explicit Announced(int value) : value(value) {}
    int value;
};

// Keeps every record it is sent, as a listener that holds on to records would.
class Keeper {
public:
    // Stores only the address and does not keep the record alive, so a test has to hold the shared
    // pointer while it compares.
    void OnBuilt(const Built& e) { built.push_back(&e); }
    void OnAnnounced(const Announced& e) { announced.push_back(&e); }
    std::vector<const Built*> built;
    std::vector<const Announced*> announced;
};

class EventRecordTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        EventManager::RegisterHandler<Built>(&keeper, &Keeper::OnBuilt);
        EventManager::RegisterHandler<Announced>(&keeper, &Keeper::OnAnnounced);
    }

    Keeper keeper;
};

TEST_F(EventRecordTest, ABuiltRecordIsSentByItsCallerOnlyAndEachCreateMakesAFreshOne) {
    const std::shared_ptr<Built> first = Built::Create("first");
    EXPECT_TRUE(keeper.built.empty()) << "Create alone sends nothing";
    EventManager::Send(first);
    const std::shared_ptr<Built> second = Built::Create("second");
    EventManager::Send(second);

    ASSERT_EQ(keeper.built.size(), 2u);
    EXPECT_EQ(keeper.built[0], first.get()) << "the handler sees the very record the sender holds";
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Text(), "first");
    EXPECT_EQ(second->Text(), "second");
}

TEST_F(EventRecordTest, ASelfSendingRecordIsSentOnceByCreateBeforeItIsReturned) {
    const std::shared_ptr<Announced> record = Announced::Create(7);

    // Exactly one entry without any explicit send; its address equals the returned record's, so no
    // copy was sent.
    ASSERT_EQ(keeper.announced.size(), 1u);
    EXPECT_EQ(keeper.announced[0], record.get());
    EXPECT_EQ(record->Value(), 7);
    EXPECT_TRUE(keeper.built.empty()) << "sent under its own class only";
}

}  // namespace
}  // namespace OrcaWorks::Systems
