// Help tips: the flag rules of the tip window and the texts it shows.
#include "core/help_tips.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/spec_store.h"

namespace ovw {
namespace {

// A tip window that answers from a queue and remembers what it showed.
class FakeTipDisplay : public TipDisplay {
 public:
  // Answers are used in order. Once the queue is empty, each call gets a default TipAnswer.
  std::deque<TipAnswer> answers;
  // Every content passed to Show, in order, so tests can count displays and check titles and
  // captions.
  std::vector<TipContent> shown;
  TipAnswer Show(const TipContent& content) override {
    shown.push_back(content);
    TipAnswer a = answers.empty() ? TipAnswer{} : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
};

TEST(HelpTips, OkWithoutTickShowsNoMoreThisRunButComesBackAfterRestart) {
  TipFlags flags;
  FakeTipDisplay display;
  // ShowHelpTip returns the tip number when the tip was shown and -1 when the flags hold it back.
  // The second call never reaches the display.
  EXPECT_EQ(ShowHelpTip(flags, display, kTipMainHelpMenu, {}), kTipMainHelpMenu);
  EXPECT_EQ(flags.Get(kTipMainHelpMenu), TipFlags::kShownThisRun);
  EXPECT_EQ(ShowHelpTip(flags, display, kTipMainHelpMenu, {}), -1);
  EXPECT_EQ(display.shown.size(), 1u);
  flags.ApplyRestartRule();  // what the next start does with the stored flags
  EXPECT_TRUE(flags.ShouldShow(kTipMainHelpMenu));
}

TEST(HelpTips, TickedTipNeverComesBack) {
  TipFlags flags;
  FakeTipDisplay display;
  // OK with the tick set records never-again, which survives the restart rule.
  display.answers = {{TipButton::kOk, true}};
  ShowHelpTip(flags, display, kTipHelpButtons, {});
  EXPECT_EQ(flags.Get(kTipHelpButtons), TipFlags::kNeverAgain);
  flags.ApplyRestartRule();
  EXPECT_FALSE(flags.ShouldShow(kTipHelpButtons));
}

TEST(HelpTips, CalculationWarningsComeBackEachTimeUnlessTicked) {
  for (int tip : {kTipRevsPastPeak, kTipRollover}) {
    TipFlags flags;
    FakeTipDisplay display;
    // Two plain OKs leave the warning showable and the third ticks it. So there are three
    // displays, and the fourth call returns -1 without one.
    display.answers = {{TipButton::kOk, false}, {TipButton::kOk, false}, {TipButton::kOk, true}};
    EXPECT_EQ(ShowHelpTip(flags, display, tip, {}), tip);
    EXPECT_EQ(ShowHelpTip(flags, display, tip, {}), tip);
    EXPECT_EQ(ShowHelpTip(flags, display, tip, {}), tip);
    EXPECT_EQ(ShowHelpTip(flags, display, tip, {}), -1);
    EXPECT_EQ(display.shown.size(), 3u) << "tip " << tip;
    flags.ApplyRestartRule();
    EXPECT_FALSE(flags.ShouldShow(tip));
  }
}

TEST(HelpTips, IntroQuestionReportsNoAsFour) {
  TipFlags flags;
  FakeTipDisplay display;
  // Answering No reports kTipIntroDeclined instead of the tip number, yet the tip is still flagged
  // as shown this run.
  display.answers = {{TipButton::kNo, false}};
  const int reported = ShowHelpTip(flags, display, kTipIntroToChangingSpecs, {});
  EXPECT_EQ(reported, kTipIntroDeclined);
  EXPECT_FALSE(WantsWindowsIntro(reported));
  EXPECT_EQ(flags.Get(kTipIntroToChangingSpecs), TipFlags::kShownThisRun);
  EXPECT_FALSE(
      WantsWindowsIntro(ShowHelpTip(flags, display, kTipIntroToChangingSpecs, {})));  // not shown again

  TipFlags flags2;
  // With no scripted answer, the default answer counts as wanting the intro. The window carries a
  // Yes caption and a No button.
  FakeTipDisplay yes;
  EXPECT_TRUE(WantsWindowsIntro(ShowHelpTip(flags2, yes, kTipIntroToChangingSpecs, {})));
  const TipContent& c = yes.shown.at(0);
  EXPECT_EQ(c.title, "Intro to Changing Specs?");
  EXPECT_EQ(c.okCaption, "Yes");
  EXPECT_TRUE(c.noButton);
}

TEST(HelpTips, RestartShowsEveryTipAgain) {
  TipFlags flags;
  // Odd tips get never-again and even ones get 1. RestartAll clears both kinds, whereas
  // ApplyRestartRule keeps never-again.
  for (int tip = 0; tip < TipFlags::kCount; ++tip) flags.Set(tip, tip % 2 ? TipFlags::kNeverAgain : 1);
  flags.RestartAll();
  for (int tip = 0; tip < TipFlags::kCount; ++tip) EXPECT_TRUE(flags.ShouldShow(tip)) << tip;
}

TEST(HelpTips, TitlesButtonsAndTextsOfTheWindow) {
  EXPECT_EQ(TipFor(kTipHelpButtons).title, "Ovalwright v3.5 Tip");
  EXPECT_EQ(TipFor(kTipAnalyzeSuspension).title, "Analyze Suspension Feature");
  EXPECT_EQ(TipFor(kTipUsersManual).title, "User's Manual");
  EXPECT_FALSE(TipFor(kTipUsersManual).noButton);
  EXPECT_EQ(TipFor(kTipUsersManual).okCaption, "OK");
  // These tip numbers have no text of their own. Every number listed in the next loop has one.
  for (int tip : {1, 4, 21, 30, 39}) EXPECT_FALSE(HasTipText(tip)) << tip;
  for (int tip : {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
    EXPECT_TRUE(HasTipText(tip)) << tip;

  // Texts are compared in full, so any change to wording, spacing or line breaks fails here.
  EXPECT_EQ(
      TipFor(kTipInputHelp).text,
      "Any time you need help on an input:\n\n    Click on the input box, or\n\n    Click on the spec name\n\n"
      "And a brief definition is given here with a page # in the manual for more details.");
  EXPECT_EQ(
      TipFor(kTipRollover).text,
      "Vehicle Rollover is possible with this cornering speed with these vehicle specs, which is an UNSAFE "
      "condition.  Click on the Notes button or the Analyze menu item at the top of this screen for more "
      "information.");
  EXPECT_EQ(
      TipFor(kTipMainHelpMenu).text,
      "Click on the menu command 'Help' at the top of this main screen for these additional help options:\n\n"
      "  -  Intro to Basic Windows Commands\n  -  About Ovalwright v3.5\n"
      "  -  Displaying the README.DOC file which discusses\n"
      "     late changes not in the manual and differences\n     between v3.5 and older versions");
  // rfind with position 0 checks only the start of the text.
  EXPECT_EQ(
      TipFor(kTipRearLayoutSpecs).text.rfind("None of the specs in this Rear Suspension Layout screen", 0),
      0u);
  EXPECT_TRUE(TipFor(kTipRearLayoutSpecs).smallType);
}

TEST(HelpTips, TextsThatDependOnWhereTheTipIsShown) {
  // The options passed with the tip pick the variant: Open or Save wording for the library tip,
  // menu or screen wording for the engine examples, and the history hint only for non-beginners.
  EXPECT_EQ(TipFor(kTipFourLibraries, {.saveDialog = false})
                .text.rfind("The Ovalwright lets you Open files from 4 different libraries.", 0),
            0u);
  EXPECT_EQ(TipFor(kTipFourLibraries, {.saveDialog = true})
                .text.rfind("The Ovalwright lets you Save files to 4 different libraries.", 0),
            0u);
  EXPECT_EQ(
      TipFor(kTipEngineExamples, {.calculationMenu = true}).text.rfind("This menu lets you APPROXIMATE", 0),
      0u);
  EXPECT_EQ(TipFor(kTipEngineExamples).text.rfind("This screen lets you pick dyno power curves", 0), 0u);
  const std::string history = "Click on 'HISTORY' or 'history' to display the History Log";
  EXPECT_EQ(TipFor(kTipGraphUse, {.beginnerLevel = true}).text.find(history), std::string::npos);
  EXPECT_NE(TipFor(kTipGraphUse, {.beginnerLevel = false}).text.find(history), std::string::npos);
}

TEST(HelpTips, HelpBoxTexts) {
  const std::string restart =
      "\n\nYou can restart the displaying of these help tips by clicking on 'Preferences' at the top of the Main "
      "Screen and then clicking on 'Restart Displaying Help Tips'.";
  // The box text for an ordinary tip explains OK versus the tick and ends with the restart
  // paragraph.
  EXPECT_EQ(
      TipHelpText(kTipHelpButtons),
      "This message will not display again until you restart the program just by clicking on 'OK'.\n\n"
      "Click on 'Don't show this again' and then on 'OK' to never show this message again, even when you "
      "restart the program." +
          restart);
  EXPECT_EQ(
      TipHelpText(kTipRevsPastPeak)
          .rfind("This message WILL display each time this problem is encountered calculating performance.",
                 0),
      0u);
  // Both calculation warnings share one box text, which also ends with the restart paragraph.
  EXPECT_EQ(TipHelpText(kTipRollover), TipHelpText(kTipRevsPastPeak));
  EXPECT_EQ(TipHelpText(kTipRollover).substr(TipHelpText(kTipRollover).size() - restart.size()), restart);
}

}  // namespace
}  // namespace ovw

namespace ovw {
namespace {

// The tip rule of the spec screens, with the random draw scripted.
TEST(SpecScreenTips, OneTipPerVisitInTheirOrder) {
  struct Visit {
    int menu;
    double draw;   // what the random draw gives, if it is made
    int expected;  // tip shown, -1 none
  };
  TipFlags flags;
  SpecScreenTipMemory memory;
  const int engineTips[] = {kTipExampleEngines};
  int draws = 0;
  // Only the engine screen has a tip of its own. The draw callback counts how often it is
  // requested.
  auto visit = [&](const Visit& v) {
    std::span<const int> own =
        v.menu == kMenuEngine ? std::span<const int>(engineTips) : std::span<const int>();
    // The third argument true takes the beginner path; the next test passes false for experienced
    // users.
    int tip = ChooseSpecScreenTip(flags, memory, true, v.menu, own, [&] {
      ++draws;
      return v.draw;
    });
    // Closing each shown tip without the tick marks it as shown this run, so later visits skip it.
    if (tip >= 0) flags.Closed(tip, false);
    return tip;
  };
  // The first visit shows the input-help tip, and memory records the screen it appeared on.
  EXPECT_EQ(visit({kMenuEngine, 0.95, kTipInputHelp}), kTipInputHelp);
  EXPECT_EQ(memory.tipZeroMenu, kMenuEngine);
  // On the next visit the same screen offers its own tip before any random one.
  EXPECT_EQ(visit({kMenuEngine, 0.95, 0}), kTipExampleEngines);
  // The screen that showed tip 0 never offers tip 3; the random draw is not even made.
  EXPECT_EQ(visit({kMenuEngine, 0.95, 0}), -1);
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(visit({kMenuVehicle, 0.9, 0}), -1);  // 0.9 is not above 0.9
  // A draw of 0.91 passes, and the intro question is shown.
  EXPECT_EQ(visit({kMenuVehicle, 0.91, 0}), kTipIntroToChangingSpecs);
  EXPECT_EQ(visit({kMenuVehicle, 0.99, 0}), -1);  // tip 3 once
  // Only the two vehicle visits made before the intro was shown requested a draw.
  EXPECT_EQ(draws, 2);
}

TEST(SpecScreenTips, ExperiencedUsersSeeOnlyTheScreensOwnTips) {
  TipFlags flags;
  SpecScreenTipMemory memory;
  const int engineTips[] = {kTipExampleEngines};
  bool drawn = false;
  auto draw = [&] {
    drawn = true;
    return 0.99;
  };
  // With the beginner argument false, only the screen's own tip can appear. No draw is made, and
  // no screen is recorded for tip 0.
  EXPECT_EQ(ChooseSpecScreenTip(flags, memory, false, kMenuEngine, engineTips, draw), kTipExampleEngines);
  flags.Closed(kTipExampleEngines, false);
  EXPECT_EQ(ChooseSpecScreenTip(flags, memory, false, kMenuVehicle, {}, draw), -1);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(memory.tipZeroMenu, 0);
}

}  // namespace
}  // namespace ovw
