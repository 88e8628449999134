/*
 * Checks the value types that carry data through the engine, and the log. Value holds one kind at
 * a time and converts on reading, Dict keeps keys in insertion order, and Ref counts the owners of
 * an object. The log is shared by the whole process, so its tests empty it before they write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Value.h"

using engine::Array;
using engine::Dict;
using engine::Value;

namespace {

// Counts destructor calls in an int owned by the test, which must outlive the probe.
struct Probe : engine::Object {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

TEST(Value, ReadsEachKindAndFallsBackOnOthers) {
    EXPECT_TRUE(Value().isNull());
    EXPECT_EQ(Value(7).asInt(), 7);
    EXPECT_FLOAT_EQ(Value(2.5f).asFloat(), 2.5f);
    EXPECT_EQ(Value(2.9f).asInt(), 2);
    EXPECT_EQ(Value(-2.9f).asInt(), -2);
    // A float beyond the int range is clamped, since a plain C++ cast of it would be undefined.
    // NaN has no nearest int and gives the fallback instead.
    EXPECT_EQ(Value(1e30f).asInt(), INT32_MAX);
    EXPECT_EQ(Value(-1e30f).asInt(), INT32_MIN);
    EXPECT_EQ(Value(std::nanf("")).asInt(-1), -1);
    EXPECT_EQ(Value("言霊").asString(), "言霊");
    EXPECT_EQ(Value("x").asInt(-1), -1);
    // Numbers are not formatted as text: the wrong kind reads as an empty string.
    EXPECT_EQ(Value(3).asString(), "");
    EXPECT_TRUE(Value(Array{1, "a"}).asArray()[1].isString());
}

TEST(Dict, KeepsFirstInsertionOrderAndReplacesInPlace) {
    Dict d;
    d.set("b", 1);
    d.set("a", 2);
    d.set("b", 3);
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.get("b").asInt(), 3);
    EXPECT_TRUE(d.get("missing").isNull());
    EXPECT_TRUE(d.erase("b"));
    EXPECT_EQ(d.keys(), (std::vector<std::string>{"a"}));
}

TEST(Ref, OwnsObjectsThroughValuesAndCopies) {
    int deaths = 0;
    {
        engine::Ref<Probe> p = engine::make<Probe>(&deaths);
        Value v(p);
        // One reference is held by p and one by v; copying v into the dictionary shares the same
        // probe.
        EXPECT_EQ(p->refCount(), 2);
        EXPECT_EQ(v.as<Probe>(), p.get());
        Dict d{{"view", v}};
        p.reset();
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Log, KeepsLinesUntilTakenAndLogsOnceKeysOnce) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    engine::Log::write("one");
    engine::Log::once("k", "first");
    // The key decides, not the text, so this different message is dropped.
    engine::Log::once("k", "second");
    EXPECT_EQ(engine::Log::takeRecent(), (std::vector<std::string>{"one", "first"}));
    EXPECT_TRUE(engine::Log::takeRecent().empty());
}

TEST(Log, AMessageWithLineBreaksStaysOneLine) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    engine::Log::write("host: share 一行目\n二行目\r\n");
    EXPECT_EQ(engine::Log::takeRecent(),
              (std::vector<std::string>{"host: share 一行目\\n二行目\\r\\n"}));
}

}  // namespace
