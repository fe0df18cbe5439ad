// The persons of a table: arrival order, look-up by id, removal and the cap.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PersonStore.h"

namespace {

// Checks the list of persons at a table, which keeps arrival order and finds records by id. Add
// takes ownership through the unique_ptr and returns a plain pointer, or null when it refuses; the
// tests use these pointers to compare identity and to remove. Look-ups must agree with the list
// after each change, also with two records of one id or a full store.
std::unique_ptr<CPersonRecord> Person(uint32_t id, int16_t seat = 0) {
    auto record = std::make_unique<CPersonRecord>();
    record->id = id;
    record->seatno = seat;
    return record;
}

}  // namespace

TEST(PersonStoreTest, KeepsArrivalOrderAndFindsByIdAfterEveryChange) {
    CPersonStore store;
    CPersonRecord* a = store.Add(Person(10));
    CPersonRecord* b = store.Add(Person(20));
    CPersonRecord* twin = store.Add(Person(10, 3));  // a second record with a held id
    CPersonRecord* c = store.Add(Person(30));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(store.GetView(), (std::vector<CPersonRecord*>{a, b, twin, c}));
    EXPECT_EQ(store.FindById(10), a) << "the first record of an id";
    EXPECT_EQ(store.FindById(99), nullptr);
    EXPECT_EQ(store.Add(nullptr), nullptr);

    store.Remove(b);
    EXPECT_EQ(store.GetView(), (std::vector<CPersonRecord*>{a, twin, c}));
    EXPECT_EQ(store.FindById(20), nullptr);
    store.Remove(a);
    EXPECT_EQ(store.FindById(10), twin) << "the remaining record of that id";
    // Removal goes by address, not by id, so this record with id 30 must not drop the held one.
    CPersonRecord stranger;
    stranger.id = 30;
    store.Remove(&stranger);  // not held: nothing, even with a held id
    EXPECT_EQ(store.FindById(30), c);
    EXPECT_EQ(store.size(), 2u);
    EXPECT_EQ(store[1], c);

    store.Clear();
    EXPECT_TRUE(store.empty());
    EXPECT_EQ(store.FindById(30), nullptr);
}

TEST(PersonStoreTest, RefusesNewRecordsPastTheCapAndTakesThemAgainAfterARemoval) {
    CPersonStore store;
    for (uint32_t id = 1; id <= kMaxTablePersons; ++id) ASSERT_NE(store.Add(Person(id)), nullptr);
    EXPECT_TRUE(store.IsFull());
    // 5000 must stay above the cap: a lower id would already be held, and the look-up below would
    // find it.
    EXPECT_EQ(store.Add(Person(5000)), nullptr);
    EXPECT_EQ(store.size(), kMaxTablePersons);
    EXPECT_EQ(store.FindById(5000), nullptr) << "a refused record is never found";
    for (uint32_t id = 1; id <= kMaxTablePersons; ++id) ASSERT_NE(store.FindById(id), nullptr);

    store.Remove(store.FindById(7));
    EXPECT_NE(store.Add(Person(5000)), nullptr) << "room again after a person has left";
    // The newcomer joins at the end; it does not take the place that id 7 left.
    EXPECT_EQ(store.GetView().back()->id, 5000u);
}
