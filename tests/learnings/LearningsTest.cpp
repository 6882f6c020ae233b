/*
 * Checks how received learnings are stored, read back and chosen, and what the content catalogues
 * behind them hold. The LearningsTest fixture fixes the clock and shares one repository between
 * the tests and the AddLearning action, so text written into the store, the repository's kept
 * reading and newly added items can be compared with each other. Most of its tests write a
 * document by hand, read it through the repository, then add an item and look at both the list and
 * the stored text. The later tests need no fixture: they cover the quotes, stories and games, the
 * text of a shared story and the configurable audio links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/actions/learnings/AddLearning.h"
#include "app/actions/learnings/HasLearn.h"
#include "app/domain/content/GamesRepository.h"
#include "app/domain/content/LinksRepository.h"
#include "app/domain/content/QuotesRepository.h"
#include "app/domain/content/StoriesRepository.h"
#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/widgets/learnings/DailyLearning.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "tests/tracks/TrackFixture.h"

namespace Application::Core {
namespace {

using Domain::Content::QuotesRepository;
using Domain::Learnings::LearningPtr;
using Domain::Learnings::LearningType;
using Domain::Learnings::OwnLearning;
using Domain::Learnings::OwnLearningRepository;
using Morvane::Storage::StorageService;
using Morvane::Utils::ToUnixSeconds;

class LearningsTest : public TestSupport::TrackFixture {
 protected:
  // Added items carry this time, so tests can predict the exact record that Add() writes.
  void SetUp() override { SetNow(Local(2026, 3, 5, 8, 0, 0)); }

  static std::string StoredLearnings() {
    return StorageService::GetString(OwnLearningRepository::StorageKey, "");
  }
  static void StoreLearnings(const std::string& text) {
    StorageService::SaveString(OwnLearningRepository::StorageKey, text);
  }
  // Builds a record in exactly the form the repository writes, without spaces and with the keys in
  // this order, because tests compare whole documents and search for records as text. Type 0 is a
  // quote, 1 a story and 2 a game.
  static std::string Record(const std::string& id, const DateTime& local, int type = 0) {
    return R"({"id":")" + id + R"(","date":)" + Seconds(local) + R"(,"type":)" +
           std::to_string(type) + "}";
  }
  static std::vector<std::string> Ids(const std::vector<OwnLearning>& list) {
    std::vector<std::string> ids;
    for (const OwnLearning& learning : list) ids.push_back(learning.GetLearning()->GetId());
    return ids;
  }
  std::optional<Actions::AddLearning::Result> Add() { return adder_.Execute(LearningType::Quote); }
  // A new action is made for each call, so whatever is remembered between calls sits in the
  // repository.
  bool HasLearn() const { return Actions::HasLearn(repository_).Execute(); }

  // The repository and the tracks must be declared before adder_, which copies both pointers when
  // it is initialised. Sharing one repository also means that an item added by the action goes
  // through the same kept reading that the tests look at.
  std::shared_ptr<OwnLearningRepository> repository_ = std::make_shared<OwnLearningRepository>();
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> tracks_ =
      std::make_shared<Domain::Tracks::DailyTracksRepository>();
  Actions::AddLearning adder_{repository_, tracks_};
};

TEST_F(LearningsTest, AMissingDocumentReadsEmptyAndTheFirstItemIsStoredInTheDesignedForm) {
  EXPECT_TRUE(repository_->GetAll().empty());
  EXPECT_FALSE(HasLearn());
  const auto added = Add();
  ASSERT_TRUE(added);
  EXPECT_TRUE(added->saved);
  EXPECT_EQ(StoredLearnings(),
            "[" + Record(added->learning.GetLearning()->GetId(), Local(2026, 3, 5, 8, 0, 0)) + "]");
  EXPECT_TRUE(HasLearn());
}

// Records written by another version, restored from a backup or damaged: none of them may cost
// the person what they received, and none may stop the list from being shown.
TEST_F(LearningsTest, RecordsThatNoLongerResolveAreSkippedOnReadingAndKeptInTheStore) {
  const std::vector<std::string> unresolved = {
      Record("3", Local(2026, 3, 4), 7),               // unknown type
      Record("999", Local(2026, 3, 3)),                // id not in the catalogue
      R"(42)",                                         // not an object
      R"({"id":"4","date":"yesterday","type":0})",     // date of another type
      R"({"id":"4","type":0})",                        // no date
      R"({"id":"4","date":99999999999999,"type":0})",  // outside the calendar
  };
  // Of the nine records in this document, the first two and the last one resolve. The six
  // unresolved ones stand between them, so reading has to go on after a bad record and not stop at
  // it.
  std::string document =
      "[" + Record("12", Local(2026, 3, 1)) + "," + Record("5", Local(2026, 3, 2), 1);
  for (const std::string& record : unresolved) document += "," + record;
  document += "," + Record("1", Local(2026, 3, 2), 2) + "]";
  StoreLearnings(document);

  // Newest first; the story and the game of the same second keep their stored order.
  const std::vector<OwnLearning> all = repository_->GetAll();
  // The story and the game are both dated 2 March and the quote 1 March, which gives the order
  // story, game, quote although the quote is stored first.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].GetLearning()->GetType(), LearningType::Story);
  EXPECT_EQ(all[1].GetLearning()->GetType(), LearningType::Game);
  EXPECT_EQ(Ids(repository_->GetAll(LearningType::Quote)), std::vector<std::string>{"12"});
  EXPECT_EQ(all[2].GetDate(), Local(2026, 3, 1));

  // Adding rewrites the whole document, which is the moment when unreadable records could be lost.
  // Each must still be found character for character, while the visible list grows from three to
  // four.
  ASSERT_TRUE(Add());
  const std::string stored = StoredLearnings();
  for (const std::string& record : unresolved) {
    EXPECT_NE(stored.find(record), std::string::npos) << record;
  }
  EXPECT_EQ(repository_->GetAll().size(), 4u);
}

TEST_F(LearningsTest, ADocumentThatIsNotAnArrayIsKeptAsideBeforeANewListIsStarted) {
  // An object where an array is expected, an array cut off in the middle, and a bare string.
  for (const std::string damaged : {R"({"id":"1"})", "[{\"id\":", "\"text\""}) {
    SCOPED_TRACE(damaged);
    // Removes the copy set aside by the previous pass, so the check at the end cannot be met by
    // old text.
    StorageService::Delete(std::string(OwnLearningRepository::StorageKey) + ".unreadable");
    StoreLearnings(damaged);
    EXPECT_TRUE(repository_->GetAll().empty());
    EXPECT_FALSE(HasLearn());
    ASSERT_TRUE(Add());
    EXPECT_EQ(repository_->GetAll().size(), 1u);
    EXPECT_EQ(StorageService::GetString(
                  std::string(OwnLearningRepository::StorageKey) + ".unreadable", ""),
              damaged);
  }
}

TEST_F(LearningsTest, AHundredThousandEntriesAreReadAndOneMoreIsAppended) {
  std::string document = "[";
  for (int i = 0; i < 100'000; ++i) {
    if (i) document += ",";
    // The ids run from 1 to 99 and start again: i = 98 gives 99 and i = 99 gives 1. One entry a
    // minute for 100,000 minutes covers about 69 days, so every date stays in early 2000, long
    // before the fixture's clock.
    document += Record(std::to_string(i % 99 + 1), Local(2000, 1, 1).AddSeconds(i * 60.0));
  }
  StoreLearnings(document + "]");
  EXPECT_EQ(repository_->GetAll().size(), 100'000u);
  // Every quote has been received many times over by now, so this also needs the choice to fall
  // back on one already received.
  ASSERT_TRUE(Add());
  const std::vector<OwnLearning> all = repository_->GetAll();
  ASSERT_EQ(all.size(), 100'001u);
  // The new record is the newest by date, so it leads the list although it is appended to the
  // document.
  EXPECT_EQ(all.front().GetDate(), Local(2026, 3, 5, 8, 0, 0));
}

TEST_F(LearningsTest, OneReadingServesUntilTheDocumentIsWrittenByAnyone) {
  StoreLearnings("[" + Record("12", Local(2026, 3, 1)) + "]");
  // Holding on to this reading matters for the comparison below: while it is alive, a new reading
  // cannot turn up at the same address and pass for the old one.
  const auto reading = repository_->ReadEntries();
  StorageService::SaveString("daily_tracks", "[]");
  EXPECT_EQ(repository_->ReadEntries().get(), reading.get()) << "another key: the same reading";

  // A write straight into the store, a write through the repository, a delete.
  StorageService::Store().SetString(OwnLearningRepository::StorageKey,
                                    "[" + Record("5", Local(2026, 3, 2)) + "]");
  EXPECT_EQ(Ids(repository_->GetAll()), std::vector<std::string>{"5"});
  ASSERT_TRUE(Add());
  EXPECT_EQ(repository_->GetAll().size(), 2u);
  StorageService::Delete(OwnLearningRepository::StorageKey);
  EXPECT_TRUE(repository_->GetAll().empty());

  // What an append leaves in the reading is what reading the new text gives: a record of the
  // same second stays before it, a later one too, a record of another kind is kept unread.
  StoreLearnings("[" + Record("12", Local(2026, 3, 5, 8, 0, 0)) + "," +
                 Record("7", Local(2026, 3, 6)) + ",42," + Record("3", Local(2026, 3, 1)) + "]");
  // Four elements are stored, but 42 is not a record and is left out of the list.
  ASSERT_EQ(repository_->GetAll().size(), 3u);
  ASSERT_TRUE(Add());
  const std::vector<std::string> appended = Ids(repository_->GetAll());
  ASSERT_EQ(appended.size(), 4u);
  // Record 7 is dated a day later and comes first. Record 12 has the same second as the new item
  // and was stored earlier, so it stays ahead of it; the new item is third and record 3 last.
  EXPECT_EQ(appended[1], "12");
  // The same text goes back in through the store and not the repository, so the ids left by the
  // append can be compared with those read after an outside write.
  StorageService::Store().SetString(OwnLearningRepository::StorageKey, StoredLearnings());
  EXPECT_EQ(Ids(repository_->GetAll()), appended);
  EXPECT_TRUE(HasLearn());
}

// The stored seconds are one instant; which day it falls on follows the zone of the device.
TEST_F(LearningsTest, TodayFollowsTheLocalCalendarAcrossMidnightAndZoneChanges) {
  struct Case {
    const char* zone;
    DateTime now;
    bool hasLearn;
  };
  // Stored at 00:30 in Madrid on 5 March, which is 18:30 on 4 March in New York.
  StoreLearnings("[" + Record("1", Local(2026, 3, 5, 0, 30)) + "]");
  // The same record is used throughout, and only the clock and zone change. In Madrid it counts
  // until the last second of 5 March. In New York it belongs to 4 March, so at 01:00 on 5 March it
  // is already yesterday's.
  const Case cases[] = {
      {"Europe/Madrid", Local(2026, 3, 5, 23, 59, 59), true},
      {"Europe/Madrid", Local(2026, 3, 6, 0, 0, 0), false},
      {"America/New_York", Local(2026, 3, 4, 23, 0), true},
      {"America/New_York", Local(2026, 3, 5, 1, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.now.Hour()));
    SetNow(c.now, c.zone);
    EXPECT_EQ(HasLearn(), c.hasLearn);
  }
}

TEST_F(LearningsTest, AReceivedQuoteIsChosenOnlyOnceEveryQuoteHasBeenReceived) {
  const auto& quotes = QuotesRepository::GetAll();
  const LearningPtr last = quotes.back();
  std::string document = "[";
  for (const auto& quote : quotes) {
    if (quote == last) continue;
    // The document starts as "[", so a longer text means that a record is already there. A loop
    // index would not do, because the skipped quote may stand anywhere in the loop.
    if (document.size() > 1) document += ",";
    document += Record(quote->GetId(), Local(2026, 1, 1));
  }
  StoreLearnings(document + "]");
  // Only one quote is left unreceived, so the result is certain even though the catalogue is
  // shuffled.
  EXPECT_EQ(Add()->learning.GetLearning(), last);
  // Everything received, no check-in tags: the catalogue's first quote comes round again.
  SetNow(Local(2026, 3, 6, 8, 0));
  EXPECT_EQ(Add()->learning.GetLearning(), quotes.front());
}

TEST_F(LearningsTest, TheTagMetMostInTheLastFiveCheckInsPicksAnUnreceivedQuoteThatCarriesIt) {
  // Newest first by date: work, anxiety, anxiety+work, anxiety; a sixth, older check-in full of
  // "feeling_sad" is beyond the five and does not count.
  Store("[" + std::string(R"({"date":)") + Seconds(Local(2026, 3, 4)) +
        R"(,"tags":["concern_work"]},{"date":)" + Seconds(Local(2026, 3, 3)) +
        R"(,"tags":["feeling_anxiety"]},{"date":)" + Seconds(Local(2026, 3, 2)) +
        R"(,"tags":["feeling_anxiety","concern_work"]},{"date":)" + Seconds(Local(2026, 3, 1)) +
        R"(,"tags":["feeling_anxiety"]},{"date":)" + Seconds(Local(2026, 2, 28)) +
        R"(,"tags":[]},{"date":)" + Seconds(Local(2026, 2, 27)) +
        R"(,"tags":["feeling_sad","feeling_sad","feeling_sad","feeling_sad"]}])");
  const auto carries = [](const LearningPtr& quote, const std::string& id) {
    const auto& tags = quote->GetTags();
    return std::any_of(tags.begin(), tags.end(),
                       [&](const auto& tag) { return tag->GetId() == id; });
  };
  // The first anxiety quote of this run's order has been received already.
  const auto& quotes = QuotesRepository::GetAll();
  // The catalogue's order differs between runs, so the quotes to expect are searched for and not
  // named by id.
  const auto first = std::find_if(quotes.begin(), quotes.end(),
                                  [&](const auto& q) { return carries(q, "feeling_anxiety"); });
  StoreLearnings("[" + Record((*first)->GetId(), Local(2026, 2, 1)) + "]");
  const LearningPtr chosen = Add()->learning.GetLearning();
  EXPECT_TRUE(carries(chosen, "feeling_anxiety"));
  EXPECT_NE(chosen, *first);
  // The first match is the one received, so the search goes on right behind it; the next match is
  // the first anxiety quote still open.
  const auto expected = std::find_if(first + 1, quotes.end(),
                                     [&](const auto& q) { return carries(q, "feeling_anxiety"); });
  EXPECT_EQ(chosen, *expected) << "the first unreceived one in the catalogue's order";
}

TEST_F(LearningsTest, OfTwoTagsMetEquallyOftenTheOneMetFirstIsTheRecurrentTag) {
  Store("[" + std::string(R"({"date":)") + Seconds(Local(2026, 3, 4)) +
        R"(,"tags":["concern_work","feeling_anxiety"]},{"date":)" + Seconds(Local(2026, 3, 3)) +
        R"(,"tags":["feeling_anxiety","concern_work"]}])");
  // Both tags are met twice. concern_work is listed first in the newest check-in, which is read
  // first, so it wins the tie.
  EXPECT_EQ(Actions::AddLearning::RecurrentTag(tracks_->GetNewest(5)), "concern_work");
  // Without check-ins there is no recurrent tag, and the result is empty rather than an empty
  // string.
  Store("[]");
  EXPECT_EQ(Actions::AddLearning::RecurrentTag(tracks_->GetNewest(5)), std::nullopt);
}

TEST_F(LearningsTest, TheDailyItemIsAddedOncePerLocalDayAndYesterdaysMovesDown) {
  // DailyLearning gets its list and its way of adding through these two functions, so Ensure()
  // runs here on the real repository and action. It adds an item only when today has none yet and
  // returns the list to show.
  const View::Widgets::Learnings::DailyLearning::GetOwnLearnings getAll = [this] {
    return repository_->GetAll();
  };
  const View::Widgets::Learnings::DailyLearning::AddLearning add = [this](LearningType type) {
    return adder_.Execute(type);
  };
  using View::Widgets::Learnings::DailyLearning;
  const auto first = DailyLearning::Ensure(getAll, add);
  ASSERT_EQ(first.size(), 1u);
  // The learnings screen, then the learning panel, then the quote panel on the same day.
  EXPECT_EQ(DailyLearning::Ensure(getAll, add).size(), 1u);
  EXPECT_EQ(DailyLearning::Ensure(getAll, add, LearningType::Quote).size(), 1u);
  // The last second of the same day must still add nothing; two seconds later, past midnight, a
  // new item is due.
  SetNow(Local(2026, 3, 5, 23, 59, 59));
  EXPECT_EQ(DailyLearning::Ensure(getAll, add).size(), 1u);
  SetNow(Local(2026, 3, 6, 0, 0, 1));
  const auto next = DailyLearning::Ensure(getAll, add);
  ASSERT_EQ(next.size(), 2u);
  // The list is newest first, so yesterday's item is now at index 1.
  EXPECT_EQ(next[1].GetLearning(), first[0].GetLearning());
  EXPECT_NE(next[0].GetLearning(), first[0].GetLearning()) << "a quote not received before";
}

TEST(Catalogues, HoldTheDesignedItemsInOneShuffledOrderForTheRun) {
  const auto& quotes = QuotesRepository::GetAll();
  // A set drops repeated ids, so 99 entries mean 99 different quotes.
  std::set<std::string> ids;
  for (const auto& quote : quotes) ids.insert(quote->GetId());
  ASSERT_EQ(ids.size(), 99u);
  EXPECT_TRUE(ids.contains("1") && ids.contains("99"));
  // The same address means the same list, so the shuffled order cannot change between two calls.
  EXPECT_EQ(&QuotesRepository::GetAll(), &quotes);
  EXPECT_EQ((*QuotesRepository::GetQuote("9"))->GetTags().size(), 8u);
  ASSERT_EQ((*QuotesRepository::GetQuote("57"))->GetTags().size(), 1u);
  EXPECT_EQ((*QuotesRepository::GetQuote("57"))->GetTags()[0]->GetId(), "feeling_empty");
  EXPECT_FALSE(QuotesRepository::GetQuote("100"));
  // Ids are compared as text, so "01" does not find quote 1.
  EXPECT_FALSE(QuotesRepository::GetQuote("01"));
  const std::pair<const char*, int> pages[] = {{"1", 11}, {"2", 6}, {"3", 5}, {"4", 5}, {"5", 4}};
  for (const auto& [id, count] : pages) {
    EXPECT_EQ((*Domain::Content::StoriesRepository::GetStory(id))->GetPages(), count);
  }
  EXPECT_EQ(Domain::Content::GamesRepository::GetAll().size(), 1u);
}

TEST(Story, SharesItsTitleAndEveryPageSeparatedByEmptyLines) {
  TestSupport::ScopedMemoryStorage storage;
  const auto story = *Domain::Content::StoriesRepository::GetStory("5");
  using Morvane::Localizations::LocalizationService;
  // The expected text is the title and a line break, then a line break, the text and another line
  // break for each of the four pages, and one more at the end. Every page is thus set off by an
  // empty line, and the whole ends in two line breaks.
  std::string expected = LocalizationService::GetText("story_5_title") + "\n";
  for (int page = 1; page <= 4; ++page) {
    expected += "\n" + LocalizationService::GetText("story_5_page_" + std::to_string(page)) + "\n";
  }
  EXPECT_EQ(story->GetAllStory(), expected + "\n");
  EXPECT_NE(story->GetPage(1), "story_5_page_1") << "the page text comes from the phrase table";
}

TEST(LinksRepository, PageOneIsNotMistakenForPagesTenAndElevenAndAConfiguredListMustBeComplete) {
  TestSupport::ScopedMemoryStorage storage;
  using Domain::Content::LinksRepository;
  // "story_1_page_1" is also the beginning of the names of pages 10 and 11, so a search for a link
  // that merely contains the name could return the wrong page.
  EXPECT_TRUE(LinksRepository::GetLink("story_1_page_1").ends_with("/story_1_page_1.ogg"));
  EXPECT_TRUE(LinksRepository::GetLink("story_1_page_10").ends_with("/story_1_page_10.ogg"));
  EXPECT_EQ(LinksRepository::GetLink("story_9_page_1"), "");

  std::vector<std::string> web;
  // Takes the file name after the last slash of each built-in link and puts it behind a web
  // address, which gives a complete list in the form a configuration would have.
  for (const std::string& link : LinksRepository::Links()) {
    web.push_back("https://files.example/s/code/" + link.substr(link.find_last_of('/') + 1));
  }
  // One list lacks its first link; the other has full length but holds a local file address. Both
  // are refused, and the built-in links stay in use.
  std::vector<std::string> missing(web.begin() + 1, web.end());
  EXPECT_FALSE(LinksRepository::Configure(missing));
  std::vector<std::string> file = web;
  file[3] = "file:///tmp/story_1_page_2.ogg";
  EXPECT_FALSE(LinksRepository::Configure(file));
  EXPECT_TRUE(LinksRepository::GetLink("story_2_page_1").starts_with("file://"));

  // Each link is followed by a comma, a line break and a space, the last one too, so the parser
  // has to trim the entries and cope with a trailing separator.
  EXPECT_TRUE(LinksRepository::Configure(LinksRepository::ParseSetting([&] {
    std::string text;
    for (const std::string& link : web) text += link + ",\n ";
    return text;
  }())));
  EXPECT_EQ(LinksRepository::GetLink("story_1_page_1"),
            "https://files.example/s/code/story_1_page_1.ogg");
  // An empty list is refused as well, but it also drops the web links set above and brings back
  // the built-in ones. As the functions are static, this keeps the web links from reaching later
  // tests.
  EXPECT_FALSE(LinksRepository::Configure({}));
  EXPECT_TRUE(LinksRepository::GetLink("story_1_page_1").starts_with("file://"));
}

}  // namespace
}  // namespace Application::Core
