// The layer table, layer masks, the collision matrix and the game's layer set-up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::LayerCollisionMatrix;
using engine::LayerMask;
using engine::Physics2D;

// Checks layer naming, mask building, the collision matrix and the set-up that Physics2D performs
// for the game. Names live in static state behind LayerMask, so the fixture resets them before and
// after each test; a name left behind would shift the indices that later tests expect. The later
// tests chain the parts: ConfigureGameLayers claims named layers, NameToLayer turns the names into
// indices, and those indices go into the matrix lookups.
class LayerTest : public ::testing::Test {
  protected:
    void SetUp() override { LayerMask::ResetToDefaults(); }
    void TearDown() override { LayerMask::ResetToDefaults(); }
};

TEST_F(LayerTest, EngineLayersHaveTheirNames) {
    const std::pair<int, const char*> builtins[] = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (auto [index, name] : builtins) {
        EXPECT_EQ(LayerMask::NameToLayer(name), index) << name;
        EXPECT_EQ(LayerMask::LayerToName(index), name);
    }
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::NameToLayer("TeamA"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
}

TEST_F(LayerTest, SetLayerNameNamesUserLayersOnly) {
    engine::LogCapture log;
    EXPECT_TRUE(LayerMask::SetLayerName(8, "TeamA"));
    EXPECT_EQ(LayerMask::NameToLayer("TeamA"), 8);
    EXPECT_FALSE(LayerMask::SetLayerName(9, "TeamA"));  // a name belongs to one layer
    EXPECT_FALSE(LayerMask::SetLayerName(5, "Mine"));   // engine layer
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Mine"));
    EXPECT_FALSE(LayerMask::SetLayerName(-1, "Mine"));
    // The four errors are the duplicate name, the engine layer and the two indices outside 0..31;
    // the successful call on layer 8 logs none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_TRUE(LayerMask::SetLayerName(8, "TeamA"));  // renaming to its own name is fine
    EXPECT_TRUE(LayerMask::SetLayerName(8, ""));       // clears
    EXPECT_EQ(LayerMask::NameToLayer("TeamA"), -1);
    EXPECT_EQ(LayerMask::FirstFreeUserLayer(), 8);
}

TEST_F(LayerTest, MasksFromNamesSkipUnknownNames) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "TeamA"));
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Top"));
    EXPECT_EQ(LayerMask::GetMask("TeamA"), 1u << 8);
    // Bits combine by OR: 0x100 for layer 8, 0x80000000 for layer 31 and 1 for Default give
    // 0x80000101. The unsigned literal matters, since bit 31 is the sign bit of a 32-bit int.
    EXPECT_EQ(LayerMask::GetMask("TeamA", "Top", "Default"), (1u << 8) | (1u << 31) | 1u);
    EXPECT_EQ(LayerMask::GetMask("Nobody"), 0u);  // an unknown layer gives mask 0: its queries find nothing
    EXPECT_EQ(LayerMask::Bit(LayerMask::NameToLayer("Nobody")), 0u);
    LayerMask m = LayerMask::GetMask("Top");
    EXPECT_TRUE(m.Contains(31));
    EXPECT_FALSE(m.Contains(8));
    EXPECT_FALSE(LayerMask::Everything().Contains(32));
    EXPECT_FALSE(LayerMask::Everything().Contains(-1));
}

TEST_F(LayerTest, MatrixIsSymmetricAndChecksIndices) {
    LayerCollisionMatrix m;
    EXPECT_TRUE(m.Meets(3, 17));
    m.IgnoreLayerCollision(3, 17);
    EXPECT_FALSE(m.Meets(17, 3));
    EXPECT_TRUE(m.GetIgnoreLayerCollision(17, 3));
    EXPECT_EQ(m.GetLayerCollisionMask(3), ~(1u << 17));
    // Replaces the whole row of layer 5, so it now meets itself alone. The change must reach the
    // other rows too, which is why bit 5 has to be gone from layer 31's mask below.
    m.SetLayerCollisionMask(5, 1u << 5);
    EXPECT_TRUE(m.Meets(5, 5));
    EXPECT_FALSE(m.Meets(0, 5));
    EXPECT_FALSE(m.Meets(5, 31));
    EXPECT_EQ(m.GetLayerCollisionMask(31) & (1u << 5), 0u);

    engine::LogCapture log;
    m.IgnoreLayerCollision(-1, 3);
    m.IgnoreLayerCollision(3, 32);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    // An index outside 0..31 meets nothing and therefore reads as ignored.
    EXPECT_FALSE(m.Meets(-1, 3));
    EXPECT_TRUE(m.GetIgnoreLayerCollision(40, 3));
    m.Reset();
    EXPECT_TRUE(m.Meets(5, 0));
}

TEST_F(LayerTest, GameLayersTakeFreeIndicesAndKeepExistingOnes) {
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Something"));
    ASSERT_TRUE(LayerMask::SetLayerName(20, "Picture"));
    Physics2D physics;
    ASSERT_TRUE(physics.ConfigureGameLayers());
    // Index 8 is occupied, so numbering starts at 9. Picture already has a layer and keeps 20
    // instead of taking the next free index.
    EXPECT_EQ(LayerMask::NameToLayer("TeamA"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Generater_Hide"), 17);
    EXPECT_EQ(LayerMask::NameToLayer("Picture"), 20);
    EXPECT_EQ(LayerMask::NameToLayer("Something"), 8);
    ASSERT_TRUE(physics.ConfigureGameLayers());  // again: nothing moves
    EXPECT_EQ(LayerMask::NameToLayer("TeamA"), 9);
}

TEST_F(LayerTest, GameLayersFailWithoutRoom) {
    // Occupies 8 to 31, all 24 user layers, so no index is left for TeamA.
    for (int i = 8; i < 32; ++i) ASSERT_TRUE(LayerMask::SetLayerName(i, "L" + std::to_string(i)));
    Physics2D physics;
    engine::LogCapture log;
    EXPECT_FALSE(physics.ConfigureGameLayers());
    EXPECT_TRUE(log.Contains("TeamA"));
}

TEST_F(LayerTest, GameMatrixMeetsExactlyTheTeamPairs) {
    Physics2D physics;
    ASSERT_TRUE(physics.ConfigureGameLayers());
    const std::set<std::pair<std::string, std::string>> meets = {
        {"EventTrigger_ToTeamA", "TeamA"}, {"EventTrigger_ToTeamB", "TeamB"}, {"EventTrigger_ToAll", "TeamA"},
        {"EventTrigger_ToAll", "TeamB"},   {"Generater_ToTeamA", "TeamA"},    {"Generater_ToTeamB", "TeamB"},
        {"Generater_ToAll", "TeamA"},      {"Generater_ToAll", "TeamB"}};
    std::vector<std::string> names(Physics2D::kGameLayers.begin(), Physics2D::kGameLayers.end());
    names.push_back("Default");
    names.push_back("UI");
    for (const auto& a : names) {
        for (const auto& b : names) {
            bool game = (a != "Default" && a != "UI") || (b != "Default" && b != "UI");
            // A pair without a game layer, such as Default x UI, must still meet. Any other pair
            // must meet just when the set lists it; the set holds each pair in one order, so both
            // orders are looked up. TeamA x Default is in neither order and must be ignored.
            bool expected = !game || meets.count({a, b}) || meets.count({b, a});
            EXPECT_EQ(!physics.GetIgnoreLayerCollision(LayerMask::NameToLayer(a), LayerMask::NameToLayer(b)),
                      expected)
                << a << " x " << b;
        }
    }
}

}  // namespace
