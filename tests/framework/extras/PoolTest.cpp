/*
 * Parks objects in pools and takes them out again, checking order, notifications and lifetime.
 * Each spark records its entries and exits. The pools are static and outlast a scene load, so a
 * parked component can be destroyed while its entry remains.
 */
#include "framework/extras/pools/Pool.h"

#include "support/EngineFixture.h"

namespace dusk {
namespace {

/// Records ">" for entering a pool and "<" for leaving it.
struct Spark : IPoolObject {
    void OnEnterPool() override { Told += '>'; }
    void OnExitPool() override { Told += '<'; }
    std::string Told;
};

struct SceneSpark final : Component, Spark {};

std::shared_ptr<Spark> NewSpark() {
    return std::make_shared<Spark>();
}

using Pools = EngineFixture;
using SparksByKind = PoolWithSO<std::string, Spark>;

// Parking first twice tells it twice but stores it once. It comes out ahead of second, and the
// third request has to make a new spark.
TEST_F(Pools, ObjectsComeOutOnceInTheOrderTheyWereParked) {
    const auto first = NewSpark();
    const auto second = NewSpark();
    for (const auto& spark : {first, second, first}) {
        Pool<Spark>::SetInPool(spark);
    }
    LoadScene("[]");

    EXPECT_EQ(Pool<Spark>::GetFromPool(NewSpark), first);
    EXPECT_EQ(Pool<Spark>::GetFromPool(NewSpark), second);
    EXPECT_EQ(Pool<Spark>::GetFromPool(NewSpark)->Told, "");
    EXPECT_EQ(first->Told, ">><");
}

TEST_F(Pools, IdsMatchByIdentityAndOnMissingMustPark) {
    const auto kind = std::make_shared<std::string>("red");
    // Equal text in a separate object, so the pool must treat it as another id.
    const auto twin = std::make_shared<std::string>("red");
    const auto parked = NewSpark();
    SparksByKind::SetInPool(kind, parked);
    SparksByKind::SetInPool(kind, parked);

    EXPECT_EQ(SparksByKind::GetFromPool(twin, [&] { SparksByKind::SetInPool(twin, NewSpark()); })->Told, "><");
    EXPECT_EQ(SparksByKind::GetFromPool(kind, [] { FAIL(); }), parked);
    // The double parking left one entry, already taken, so the callback runs. It parks under twin
    // instead of the requested kind, which counts as an error.
    EXPECT_THROW(SparksByKind::GetFromPool(kind, [&] { SparksByKind::SetInPool(twin, parked); }), std::logic_error);
}

TEST_F(Pools, ClearingReleasesObjectsWithoutTellingThem) {
    const auto spark = NewSpark();
    Pool<Spark>::SetInPool(spark);
    SparksByKind::SetInPool(std::make_shared<std::string>(), spark);
    Pool<Spark>::ForceClearAll();
    SparksByKind::ForceClearAll();

    // Only the test's own pointer is left, so both pools have let go.
    EXPECT_EQ(spark.use_count(), 1);
    EXPECT_EQ(spark->Told, ">>");
}

TEST_F(Pools, AComponentDestroyedWhileParkedFailsOnceAndBlocksNothing) {
    LoadScene("[]");
    auto& lasting = Scenes().PersistentRoot().AddChild("Lasting").AddComponent<SceneSpark>();
    Pool<SceneSpark>::SetInPool(&Scenes().Root().AddChild("Passing").AddComponent<SceneSpark>());
    Pool<SceneSpark>::SetInPool(&lasting);
    // Destroys Passing, whose entry is first in line, but not Lasting under the persistent root.
    LoadScene("[]");

    const auto none = [] { return nullptr; };
    // The failed request uses up the dead entry, which lets the next one reach Lasting.
    EXPECT_ANY_THROW(Pool<SceneSpark>::GetFromPool(none));
    EXPECT_EQ(Pool<SceneSpark>::GetFromPool(none).Get(), &lasting);
}

} // namespace
} // namespace dusk
