/*
 * Checks the texts the document hands to its prompter. Each test drives the document into a
 * refusal or a problem, then reads back the shown Text to check its translation context, its
 * English source and any arguments. The fixture's prompter both gives scripted answers and records
 * what was shown, so each test reads the last entry after the triggering call.
 */
#include "document/ScheduleDocument.h"
#include "support/DocumentFixture.h"

#include <string>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

using ShownTexts = DocumentFixture;

// The document's prompts reach the prompter as whole sentences to translate under one context,
// with names and dates as arguments; their English is what the tests elsewhere pin.
TEST_F(ShownTexts, TheTeamsQuestionIsOneSentenceToTranslate)
{
    AddTeams({ "A", "B" });
    Data.ScheduleExists = true;
    // The one scripted answer declines, so the insert ends in OperationCancelled.
    User.Prompts.Script({ false });
    EXPECT_THROW(Data.InsertTeam(1, "C"), OperationCancelled);
    ASSERT_EQ(User.Prompts.Shown().size(), 1u);
    const Text& question = User.Prompts.Shown().back();
    EXPECT_EQ(question.Context(), "ScheduleDocument");
    EXPECT_EQ(question.Source(),
        "Adding or deleting a team will delete all games in the existing schedule");
    const Translator german
        = [](const char*, const char*) { return std::string("Alle Spiele werden gelöscht"); };
    EXPECT_EQ(question.Translated(german), "Alle Spiele werden gelöscht");
}

TEST_F(ShownTexts, AFullListIsToldWithItsMarkedConstant)
{
    // Appending 254 teams fills the list, so the next insert is refused.
    for (int t = 1; t <= 254; ++t) {
        std::string name = "T";
        name += std::to_string(t);
        Data.AppendTeam(name);
    }
    EXPECT_THROW(Data.InsertTeam(0, "One too many"), OperationCancelled);
    ASSERT_FALSE(User.Prompts.Shown().empty());
    const Text& error = User.Prompts.Shown().back();
    EXPECT_EQ(error.Context(), "ScheduleDocument");
    EXPECT_EQ(error.Source(), TeamsFullMessage);
}

TEST_F(ShownTexts, AMidnightTimeNamesItsRowAndTimeAsArguments)
{
    AddTimes({ "17:00" });
    // Accepting midnight only for this append lets a 0:00 row into the list for the check below to
    // report.
    Data.AcceptMidnightTimes = true; // as a file of an older build holds it
    AddTimes({ "0:00" });
    Data.AcceptMidnightTimes = false;
    const Text problem = MidnightPlayingTimeText(Data);
    EXPECT_EQ(problem.Context(), "ScheduleDocument");
    EXPECT_NE(
        problem.Source().find("Time %1 of the times list, %2, is midnight"), std::string::npos);
    ASSERT_EQ(problem.Arguments().size(), 2u);
    // 17:00 is row 1, so the midnight time is row 2.
    EXPECT_EQ(problem.Arguments()[0].English(), "2");
    EXPECT_EQ(problem.Arguments()[1].English(), "0:00");
    EXPECT_EQ(problem.English(), MidnightPlayingTimeProblem(Data));
}
