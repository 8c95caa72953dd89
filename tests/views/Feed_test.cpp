// The information feed: four lines, newest at the bottom, each expiring 5 s after its post
// without redrawing; and what the game posts to it.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/views/ControlInfField.h"
#include "tests/support/GameFixture.h"

namespace {

// Posts lines to a feed with its own label and checks the joined text, the expiry and which feed
// receives a static Post. The constructor adds the label before the feed and steps once, so the
// feed is the shared one by the time a test posts. The label holds four lines joined by "\r\n",
// with blanks at the top while fewer have been posted.
class Feed : public GameFixture {
 protected:
  Feed() {
    auto& o = game.world.CreateObject("Feed");
    label = &o.AddComponent<engine::Text>();
    feed = &o.AddComponent<ControlInfField>();
    game.world.Step(0.01);
  }
  engine::Text* label;
  ControlInfField* feed;
};

TEST_F(Feed, FivePostsKeepTheLastFourOldestFirst) {
  for (const char* line : {"A", "B", "C", "D", "E"}) feed->ImprimirInf(line);
  EXPECT_EQ(label->text, "B\r\nC\r\nD\r\nE");
  EXPECT_EQ(ControlInfField::infField.Get(), feed);
}

TEST_F(Feed, ALineExpiresAfterFiveSecondsButStaysShownUntilTheNextPost) {
  // Brings the clock to 10 s whatever the constructor's step used, so A runs out at 15 s and B,
  // posted at 14.9 s, at 19.9 s.
  game.world.Advance(10 - game.world.GetClocks().FrameTime());
  feed->ImprimirInf("A");
  game.world.Advance(4.9);
  feed->ImprimirInf("B");
  game.world.Advance(0.2);  // past 15 s: A expires, B (posted at 14.9) does not
  EXPECT_EQ(feed->oldTexto, "");
  EXPECT_EQ(feed->texto, "B");
  EXPECT_EQ(label->text, "\r\n\r\nA\r\nB") << "expiry does not redraw";
  feed->ImprimirInf("C");
  EXPECT_EQ(label->text, "\r\n\r\nB\r\nC") << "the emptied line moved up as a blank one";
}

TEST_F(Feed, GoesIdleOnceAllFourLinesHaveExpired) {
  for (const char* line : {"A", "B", "C", "D"}) feed->ImprimirInf(line);
  game.world.Advance(5.0);
  // At 5.0 seconds the lines still count; the further 0.1 takes them past their time.
  EXPECT_TRUE(feed->algoImpresso);
  game.world.Advance(0.1);
  EXPECT_FALSE(feed->algoImpresso);
  EXPECT_EQ(label->text, "A\r\nB\r\nC\r\nD");
}

TEST_F(Feed, ASecondFeedIsNotTheSharedOne) {
  auto& o = game.world.CreateObject("Other");
  auto& other = o.AddComponent<engine::Text>();
  // Added while the first feed is alive, so it does not take over the shared pointer and Post
  // still writes to the first label.
  o.AddComponent<ControlInfField>();
  ControlInfField::Post("X");
  EXPECT_EQ(other.text, "");
  EXPECT_EQ(label->text, "\r\n\r\n\r\nX");
}

}  // namespace
