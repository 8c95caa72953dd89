// Declared messages: typed for the code, still answered by their name (as a script sends them).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Message.h"
#include "engine/scene/World.h"

namespace {

constexpr engine::Message<> kPing{"Ping"};
constexpr engine::Message<std::string> kName{"Name"};

struct Hearer : engine::Cloneable<Hearer> {
  int pings = 0;
  std::vector<std::string> names;
  void OnCreate() override {
    engine::Listen(*this, kPing, [this] { ++pings; });
    engine::Listen(*this, kName, [this](const std::string* name) { names.push_back(name ? *name : "(none)"); });
  }
};

TEST(Message, ADeclaredMessageIsAnsweredThroughItsDeclarationAndByItsName) {
  engine::World world;
  engine::SceneObject& top = world.CreateObject("Top");
  auto& hearer = top.CreateChild("Child").AddComponent<Hearer>();
  EXPECT_EQ(engine::Broadcast(top, kPing), 1);
  EXPECT_EQ(top.Broadcast("Ping"), 1);  // a script's `send Top Ping`
  EXPECT_EQ(hearer.pings, 2);

  EXPECT_EQ(engine::Broadcast(top, kName, std::string("Bronze")), 1);
  EXPECT_EQ(top.Broadcast("Name", std::any(std::string("Iron"))), 1);
  // Without its payload (or with another type) the handler is told there is none.
  EXPECT_EQ(top.Broadcast("Name"), 1);
  EXPECT_EQ(top.Broadcast("Name", std::any(3)), 1);
  EXPECT_EQ(hearer.names, (std::vector<std::string>{"Bronze", "Iron", "(none)", "(none)"}));
  EXPECT_EQ(engine::SendUpwards(top, kPing), 0);  // nothing at or above the top answers
  EXPECT_EQ(engine::SendUpwards(hearer.Object(), kPing), 1);
  EXPECT_EQ(hearer.pings, 3);
}

}  // namespace
