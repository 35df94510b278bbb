/*
 * Tests that a generation sends each progress line as a translatable text whose English matches
 * the result's lines, that counts travel as arguments inside whole translated sentences, and that
 * the double-booking warning has separate sources for one and for many. Table builds a Translator
 * from a map keyed by context and source; ShownProgress runs one fixed generation for seven teams
 * and records what is shown.
 */
#include "engine/Generate.h"
#include "engine/VenueAssigner.h"
#include "support/LeagueFixture.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;

namespace {

// Translates the few sources it holds; every other source stays English.
Translator Table(std::map<std::pair<std::string, std::string>, std::string> table)
{
    // The map is moved into the capture, so the returned Translator owns it.
    return [table = std::move(table)](const char* context, const char* source) {
        const auto found = table.find({ context, source });
        // A pair that is not in the map returns its source unchanged, which is why "Double
        // bookings" stays English below.
        return found == table.end() ? std::string(source) : found->second;
    };
}

} // namespace

// The progress lines reach the progress as texts to translate: the window shows them in the
// user's language while the result (and the trace, and the command-line tool) keep the English.
class ShownProgress : public LeagueFixture {
protected:
    // The request is fixed so that the counts are the same in every run: 14 rounds, best times and
    // locations, fewest breaks and 6 days between games.
    GenerateResult GenerateBest()
    {
        SevenTeamsOnSaturdaysAtTenAndTwo();
        GenerateRequest request = StoredGenerateRequest(Data);
        request.AutoRounds = false;
        request.Rounds = 14;
        request.TimeMethod = TimeAssignment::Best;
        request.LocationMethod = LocationAssignment::Best;
        request.Order = RoundOrder::FewestBreaks;
        request.DaysBetweenGames = 6;
        return GenerateSchedule(Engine, request, {}, User.Ports());
    }

    EngineObjects Engine { Data };
};

TEST_F(ShownProgress, EveryLineOfAGenerationIsATextToTranslate)
{
    const GenerateResult result = GenerateBest();
    ASSERT_TRUE(result.Succeeded());
    ASSERT_FALSE(User.Recorder.Shown().empty());
    for (const Text& shown : User.Recorder.Shown())
        EXPECT_TRUE(shown.IsTranslatable()) << shown.English();
    // The English is what the result and the recorder kept, line for line.
    EXPECT_EQ(result.ProgressLines, User.Recorder.Lines());
}

TEST_F(ShownProgress, CountsAreArgumentsOfWholeSentences)
{
    GenerateBest();
    const Translator german = Table({
        { { "TimeAssigner", "Time clashes" }, "Zeitkonflikte" },
        { { "ProvenCounts", "%1: %2, the fewest possible." },
            "%1: %2, die geringstmögliche Anzahl." },
        { { "TimeAssigner", "%1 time clashes were detected." },
            "%1 Zeitkonflikte wurden gefunden." },
        { { "Progress", " completed." }, " abgeschlossen." },
    });
    std::vector<std::string> lines;
    for (const Text& shown : User.Recorder.Shown())
        lines.push_back(shown.Translated(german));
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // The label "Time clashes" is translated as its own text and fills %1, and the count 56 fills
    // %2 of the translated sentence.
    EXPECT_TRUE(has("Zeitkonflikte: 56, die geringstmögliche Anzahl."));
    EXPECT_TRUE(has("56 Zeitkonflikte wurden gefunden."));
    EXPECT_TRUE(has(" abgeschlossen."));
    EXPECT_TRUE(has("Double bookings: 14, die geringstmögliche Anzahl."))
        << "an argument without a translation stays English in a translated sentence";
}

TEST(ShownWarnings, OneAndManyAreSentencesOfTheirOwn)
{
    // A count of 1 takes the singular source with the number written in; larger counts take the
    // plural source with the count as argument.
    EXPECT_EQ(VenueAssigner::DoubleBookingWarning(1).Source(), "1 location is double-booked.");
    const Text many = VenueAssigner::DoubleBookingWarning(3);
    EXPECT_EQ(many.Context(), "VenueAssigner");
    EXPECT_EQ(many.Source(), "%1 locations are double-booked.");
    ASSERT_EQ(many.Arguments().size(), 1u);
    EXPECT_EQ(many.Arguments()[0].English(), "3");
}
