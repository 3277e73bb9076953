// Where a requested point meets the nav mesh: towards the front past the strip the mesh
// does not cover, the fallback along the way to the character, and the give-up.
#include "platform/nav/NavSystem.h"
#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

using Search = Chara::eSEARCH_MESH_POINT_TYPE;

class FieldCharaSearchTest : public FieldCharaTest {
 protected:
  // The deepest z at x over the mesh, to a thousandth.
  float MeshEdgeZ(float x) {
    auto mesh = engine::nav::CurrentNav().Cached("stage_standin");
    for (float z = 9.0f; z > 0.0f; z -= 0.001f) {
      if (mesh->IsOnMesh({x, Ground(z), z}, 0.001f, 1.0f)) return z;
    }
    return -1.0f;
  }
};

TEST_F(FieldCharaSearchTest, ZFrontGivesTheFirstReachablePointInFrontOfTheFarEnd) {
  const content::standin::StageLayout l;
  const Vec3 farEnd{5.0f, 3.0f, l.z1 + l.strip};  // where a touch meets the far end
  const float edge = MeshEdgeZ(5.0f);
  ASSERT_GT(edge, l.z1 - 1.0f);
  const Vec3 p = chara->SearchOnMeshPoint(farEnd, Search::Z_FRONT);
  EXPECT_EQ(p.x, 5.0f);
  EXPECT_LE(p.z, edge + 0.001f);
  EXPECT_GE(p.z, edge - 0.025f - 0.001f);
  EXPECT_NEAR(p.y, Ground(p.z), 0.1f);
  // The far-end request walks there.
  Move(farEnd, true, Chara::eMOVE_CTRL_LIST::SWIPE, MoveType::FAR_END);
  EXPECT_EQ(chara->m_vReqAtPos.x, 5.0f);
  ASSERT_TRUE(RunUntilArrived(150));
  EXPECT_NEAR(Pos().z, p.z, 0.1f);
}

TEST_F(FieldCharaSearchTest, ZFrontWithNothingInFrontFallsBackToDirVecFromTheRequestedPoint) {
  const Vec3 aside{12.0f, Ground(5.0f), 5.0f};  // right of the ramp by more than the query reaches
  const Vec3 dirVec = chara->SearchOnMeshPoint(aside, Search::DIR_VEC);
  EXPECT_FALSE(engine::VecEqual(dirVec, Pos()));
  EXPECT_EQ(chara->SearchOnMeshPoint(aside, Search::Z_FRONT), dirVec);
}

TEST_F(FieldCharaSearchTest, DirVecFailingGivesTheCharactersPositionAndTheRequestIsIgnored) {
  const Vec3 far{200.0f, 0.0f, 5.0f};
  EXPECT_EQ(chara->SearchOnMeshPoint(far, Search::DIR_VEC), Pos());
  Move(far, true);
  EXPECT_TRUE(chara->IsArriveAtPos());
  EXPECT_EQ(chara->m_pReqMoveAtPosI, nullptr);
}

}  // namespace
}  // namespace fieldtest
