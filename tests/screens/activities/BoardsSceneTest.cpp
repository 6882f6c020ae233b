/*
 * Plays the two activities built around a board: the puzzle of turning pieces and the drawing
 * canvas. Each fixture opens its activity from the list, so Back leads there. The puzzle tests
 * turn pieces directly to reach a known state and then tap, since only a press makes the board
 * check whether it is solved. The drawing tests drag and tap the tools, then count marks and
 * compare colours.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/screens/activities/draw/DrawView.h"
#include "app/screens/activities/draw/PaintboxBoard.h"
#include "app/screens/activities/puzzle/PuzzleView.h"
#include "tests/screens/activities/ActivityScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

using Draw::PaintboxBoard;
using Puzzle::PuzzleBoard;
using Puzzle::PuzzleBoardPiece;
using Puzzle::PuzzleView;

// Compares exactly, without tolerance, so it suits colours that are copied or worked out in the
// same way on both sides.
bool Same(Engine::Color a, Engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class PuzzleSceneTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    OpenActivity("Puzzle");
  }
  PuzzleView& Puzzle() { return View<PuzzleView>("PuzzleView"); }
  // Follows the board now on screen, so it gives another one after a celebration; keep its address
  // to compare boards across that change.
  PuzzleBoard& Board() { return *Puzzle().Current(); }
  // Turns every piece of the board on screen straight, as if dealt so.
  void Straighten() {
    // Rotate turns by an amount and not to an angle. A piece at 90 is turned by 270 and ends at a
    // full 360, which is straight.
    for (PuzzleBoardPiece* piece : Board().Pieces()) piece->Rotate(360 - piece->RotationDegrees());
  }
};

TEST_F(PuzzleSceneTest, FourBoardsOfNinePiecesEachOneShownAndDealtOutOfTrue) {
  ASSERT_EQ(Puzzle().boards.size(), 4u);
  int shown = 0;
  for (PuzzleBoard* board : Puzzle().boards) {
    EXPECT_EQ(board->Pieces().size(), 9u);
    shown += board->GetNode().ActiveSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  for (PuzzleBoardPiece* piece : Board().Pieces()) {
    EXPECT_NE(piece->RotationDegrees(), 270) << "dealt by 0, 90 or 180 degrees only";
    EXPECT_EQ(piece->RotationDegrees() % 90, 0);
  }
}

TEST_F(PuzzleSceneTest, APiecePressedFourTimesIsBackWhereItStarted) {
  PuzzleBoardPiece& piece = *engine_.Get("piece_4").GetComponent<PuzzleBoardPiece>();
  // Another piece kept crooked, so the board cannot complete on the way.
  PuzzleBoardPiece& other = *engine_.Get("piece_0").GetComponent<PuzzleBoardPiece>();
  // Brings the piece to 90 from any deal: 0 turns by 90, 90 by 0 and 180 by -90.
  other.Rotate(90 - other.RotationDegrees());
  int start = piece.RotationDegrees();
  for (int i = 0; i < 4; ++i) engine_.Tap("piece_4");
  EXPECT_EQ(piece.RotationDegrees(), start);
  EXPECT_FLOAT_EQ(piece.GetNode().Rotation(), float(start));
}

TEST_F(PuzzleSceneTest, CompletionComesOnlyAfterAPressThenCelebratesAndShowsTheNextBoard) {
  PuzzleBoard* first = &Board();
  Straighten();
  engine_.Step(0.5);
  EXPECT_EQ(Played("board_won"), 0) << "dealt straight is not solved until a press";
  // A press is a quarter turn, so these three leave the piece at 270 and the board unsolved. The
  // fourth closes the circle and wins.
  for (int i = 0; i < 3; ++i) engine_.Tap("piece_2");
  EXPECT_EQ(Played("board_won"), 0);
  engine_.Tap("piece_2");
  EXPECT_EQ(Played("board_won"), 1);
  EXPECT_GT(engine_.Get("greatText").Alpha(), 0);

  // If this press counted, the piece would turn to 90 and the board would no longer be complete.
  engine_.Tap("piece_2");
  EXPECT_TRUE(first->IsComplete()) << "presses during the celebration do nothing";
  // Long enough for the celebration to end and the next board to take over.
  engine_.Step(2.1);
  EXPECT_NE(&Board(), first);
  EXPECT_FALSE(first->GetNode().ActiveSelf());
}

TEST_F(PuzzleSceneTest, AfterTheLastBoardTheFirstComesAgainNewlyTurnedAndSolvable) {
  std::vector<PuzzleBoard*> order;
  for (int round = 0; round < 5; ++round) {
    order.push_back(&Board());
    Straighten();
    // One quarter turn here and three presses make 360 degrees, so the last press solves the
    // board. The name finds the piece of the board on screen, as hidden nodes are not found.
    engine_.Get("piece_0").GetComponent<PuzzleBoardPiece>()->Rotate(90);
    for (int i = 0; i < 3; ++i) engine_.Tap("piece_0");
    engine_.Step(2.1);
  }
  // The first four rounds must show four different boards and the fifth the first one again. That
  // one was left straight, so winning it once more shows it can be played a second time.
  EXPECT_EQ(std::set<PuzzleBoard*>(order.begin(), order.begin() + 4).size(), 4u);
  EXPECT_EQ(order[4], order[0]);
  EXPECT_EQ(Played("board_won"), 5);
}

TEST_F(PuzzleSceneTest, LeavingDuringTheCelebrationStopsItsSoundAndTheNextDeal) {
  Straighten();
  // 270 degrees and the quarter turn of a single tap make the full circle, so that tap starts the
  // celebration.
  engine_.Get("piece_0").GetComponent<PuzzleBoardPiece>()->Rotate(270);
  engine_.Tap("piece_0");
  ASSERT_EQ(Played("board_won"), 1);
  EXPECT_FALSE(device_->Sounding().empty());
  engine_.Tap("backButton");
  engine_.Frame();
  EXPECT_EQ(Scene(), "ActivitiesScene");
  EXPECT_TRUE(device_->Sounding().empty());
  // Waits past the moment the next board would have been dealt. The empty name counts every sound,
  // so the win sound must still be the only one.
  engine_.Step(3);
  EXPECT_EQ(Played(""), 1);
}

class DrawSceneTest : public ActivityScreenTest {
 protected:
  void SetUp() override {
    ActivityScreenTest::SetUp();
    OpenActivity("Draw");
  }
  PaintboxBoard& Board() { return View<PaintboxBoard>("PaintboxBoard"); }
};

TEST_F(DrawSceneTest, ProposesOneOfTheTenSubjectsAndStampsAMarkPerDragEvent) {
  std::string prompt = engine_.TextOf("drawingText");
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // prompt begins with "Draw ".
  EXPECT_EQ(prompt.rfind("Draw ", 0), 0u) << prompt;
  EXPECT_EQ(View<Draw::DrawView>("DrawView").Drawings().size(), 10u);
  EXPECT_EQ(Board().Marks(), 0);
  engine_.Drag("canvas", 200, 100, 0.3);
  int marks = Board().Marks();
  EXPECT_GT(marks, 3) << "a mark for every drag event, not one per stroke";
  // The last child is the newest mark. Its tint shows the colour a fresh board draws with, before
  // any tool has been chosen.
  auto& mark = *engine_.Get("drawable").Children().back();
  auto* image = mark.GetComponent<Engine::Image>();
  ASSERT_TRUE(image && image->Tint());
  EXPECT_TRUE(Same(*image->Tint(), PaintboxBoard::kPencilColor));
}

TEST_F(DrawSceneTest, TheEraserThenAColourGoesBackToThePencilInThatColour) {
  engine_.Tap("eraserTool");
  EXPECT_TRUE(Board().UsesEraser());
  EXPECT_TRUE(Same(Board().PointerColor(), PaintboxBoard::kEraserColor));
  engine_.Tap("color_1");
  EXPECT_FALSE(Board().UsesEraser());
  // The pointer takes the swatch's own tint with its alpha set to 0.6, so the expected colour is
  // built from the swatch and not written out.
  Engine::Color color = Board().PointerColor();
  EXPECT_FLOAT_EQ(color.a, 0.6f);
  EXPECT_TRUE(
      Same(color,
           Engine::WithAlpha(*engine_.Get("color_1").GetComponent<Engine::Image>()->Tint(), 0.6f)));
  engine_.Tap("pencilTool");
  EXPECT_TRUE(Same(Board().PointerColor(), PaintboxBoard::kPencilColor));
}

TEST_F(DrawSceneTest, TrashEmptiesTheCanvasAndNextBringsANewSubjectOnAnEmptyOne) {
  engine_.Drag("canvas", 150, 0, 0.2);
  ASSERT_GT(Board().Marks(), 0);
  engine_.Tap("trashTool");
  engine_.Frame();
  EXPECT_EQ(Board().Marks(), 0);

  std::set<std::string> prompts;
  // Subjects are picked at random from ten and may repeat, so eight rounds have to bring just more
  // than one. The drag in each round gives Next a canvas with marks to leave behind.
  for (int i = 0; i < 8; ++i) {
    engine_.Drag("canvas", 150, 0, 0.2);
    prompts.insert(engine_.TextOf("drawingText"));
    engine_.Tap("nextTool");
    engine_.Step(0.1);
    EXPECT_EQ(Scene(), "DrawScene");
    EXPECT_EQ(Board().Marks(), 0);
  }
  EXPECT_GT(prompts.size(), 1u) << "the subject changes";
  // A single Back after eight uses of Next reaches the list, so each new drawing screen took the
  // place of the one before it.
  engine_.Tap("backButton");
  engine_.Step(0.1);
  EXPECT_EQ(Scene(), "ActivitiesScene") << "next passes over in the history";
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
