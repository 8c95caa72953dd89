// After the start, the action that was running when the game was left runs again live when
// its materials allow; one whose materials ran out stays stopped and says why.

#include "game/session/ResumeWork.h"
#include "tests/session/SessionFixture.h"

class ResumeWorkTest : public SessionFixture {
 protected:
  // Left while action was running (the scene's end saves), and came back an hour later.
  void LeftAnHourAgoWhile(const std::string& action) {
    stats().oQueEstavaMinerando = action;
    ReloadScene();
    Away(3600);
  }
  void Restart() { PressStart(); }
};

TEST_F(ResumeWorkTest, SmeltingForgingAndRefiningGoOnAfterARestart) {
  struct Case {
    const char* action;
    const char* material;
    const char* code;
    const char* kind;
    int32_t grade;
    bool Player::*flag;
  } cases[] = {
      {"B0", "Copper", "M0", "Minerio", 0, &Player::smithing},
      {"E0", "Bronze Bar", "B0", "Barra", 0, &Player::forging},
      {"Bronze Dagger +1", "Bronze Dagger", "E0", "Equipamento", 0, &Player::refining},
  };
  for (const Case& c : cases) {
    PressStart();
    inventario().addItem(c.material, 500, c.code, c.kind, c.grade);
    LeftAnHourAgoWhile(c.action);
    Restart();
    EXPECT_EQ(player().resumed, ResumeResult::Resumed) << c.action;
    EXPECT_TRUE(player().*c.flag) << c.action;
    EXPECT_EQ(stats().oQueEstavaMinerando, c.action) << "stored again, so the next absence counts too";
    player().ClearCurrentAction();
    world.FindByPath("Player")->Broadcast("DeleteSave");
    world.Step(0.25);
  }
}

TEST_F(ResumeWorkTest, MaterialsGoneMeansNoResume) {
  PressStart();
  inventario().addItem("Copper", 1, "M0", "Minerio", 0);  // not enough for one bronze unit
  LeftAnHourAgoWhile("B0");
  Restart();
  EXPECT_EQ(player().resumed, ResumeResult::NoMaterials);
  EXPECT_FALSE(player().smithing);
  EXPECT_EQ(stats().oQueEstavaMinerando, "");
}
