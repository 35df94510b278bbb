/*
 * Checks Text, which holds a message that can be translated when it is shown. FillTemplate
 * substitutes %n placeholders, and translate(...).Arg chains build nested texts whose English and
 * translated forms are made on demand through a Translator callback. Errors carry such a Text. A
 * recording translator shows which lookups happen and in what order.
 */
#include "base/Text.h"
#include "base/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace tallivoranda::base;

namespace {

// A translation table that records every lookup; a source it does not hold comes back as it is.
struct RecordingTranslator {
    // Keyed by context and source, the same pair that a Translator receives.
    std::map<std::pair<std::string, std::string>, std::string> Table;
    // Every lookup, in call order, duplicates included.
    std::vector<std::pair<std::string, std::string>> Asked;

    Translator Function()
    {
        // The lambda captures this, so the RecordingTranslator must outlive each use of the
        // returned function.
        return [this](const char* context, const char* source) {
            Asked.emplace_back(context, source);
            const auto found = Table.find({ context, source });
            return found == Table.end() ? std::string(source) : found->second;
        };
    }
};

} // namespace

TEST(Text, EnglishFillsTheTemplateInOnePass)
{
    struct Case {
        std::string Pattern;
        std::vector<std::string> Arguments;
        std::string Expected;
    };
    // Substitution runs in one pass: placeholders inside an argument are not expanded again, a
    // placeholder may repeat, and %3 without an argument or a trailing lone % is left as it
    // stands.
    const std::vector<Case> cases {
        { "Round %1, Game %2", { "3", "2" }, "Round 3, Game 2" },
        { "%2 before %1", { "a", "b" }, "b before a" },
        { "%1%1", { "x" }, "xx" },
        // An argument's own placeholders and a % without an argument stay as they are.
        { "%1 and %2", { "%2", "y" }, "%2 and y" },
        { "100% of %1, %3 missing", { "all" }, "100% of all, %3 missing" },
        { "ends in %", {}, "ends in %" },
        { "", {}, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillTemplate(c.Pattern, c.Arguments), c.Expected) << c.Pattern;
}

TEST(Text, ATranslatedTemplateGetsItsArgumentsTranslatedInTheirTurn)
{
    RecordingTranslator german;
    german.Table[{ "Locks", "Round %1, Game %2 (%3 v %4)" }] = "Runde %1, Spiel %2 (%3 – %4)";
    german.Table[{ "Generate", "Cannot keep: %1." }] = "Nicht zu halten: %1.";
    // Arg takes integers, C strings, std::string and another Text; only texts made by translate
    // are looked up when translating.
    const Text game = translate("Locks", "Round %1, Game %2 (%3 v %4)")
                          .Arg(3)
                          .Arg(2)
                          .Arg("Red %1") // a team's name is never a template
                          .Arg(std::string("Blue"));
    const Text question = translate("Generate", "Cannot keep: %1.").Arg(game);

    EXPECT_EQ(question.English(), "Cannot keep: Round 3, Game 2 (Red %1 v Blue).");
    // "Red %1" stays unexpanded in the translated text too, because arguments are substituted in
    // the same single pass.
    EXPECT_EQ(question.Translated(german.Function()),
        "Nicht zu halten: Runde 3, Spiel 2 (Red %1 – Blue).");
    // Only the marked templates are looked up, each under its own context; names and numbers
    // are not.
    EXPECT_EQ(german.Asked,
        (std::vector<std::pair<std::string, std::string>> {
            { "Generate", "Cannot keep: %1." }, { "Locks", "Round %1, Game %2 (%3 v %4)" } }));
}

TEST(Text, PlainStringsReadTheSameInEveryLanguage)
{
    RecordingTranslator everything;
    // A Text made from a std::string is plain: it is not translatable and has an empty context.
    const Text name = std::string("Castle Hill");
    EXPECT_FALSE(name.IsTranslatable());
    EXPECT_EQ(name.Context(), "");
    EXPECT_EQ(name.Translated(everything.Function()), "Castle Hill");
    EXPECT_TRUE(everything.Asked.empty());

    // Without a translation function a translatable text reads as its English.
    const Text marked = translate("Progress", " completed.");
    EXPECT_TRUE(marked.IsTranslatable());
    EXPECT_EQ(marked.Context(), "Progress");
    // An empty Translator ({}) is allowed and yields the English.
    EXPECT_EQ(marked.Translated({}), " completed.");
    EXPECT_TRUE(Text().Empty());
}

TEST(Text, AMarkedConstantKeepsItsEnglishAndTranslatesWhereShown)
{
    // MarkText is usable in a constant expression and returns its source unchanged;
    // Text::Translatable later attaches the context under which it is looked up.
    static constexpr const char* Full = MarkText("Teams", "A schedule holds at most 254 teams.");
    EXPECT_STREQ(Full, "A schedule holds at most 254 teams.");
    RecordingTranslator german;
    german.Table[{ "Teams", Full }] = "Ein Spielplan fasst höchstens 254 Mannschaften.";
    EXPECT_EQ(Text::Translatable("Teams", Full).Translated(german.Function()),
        "Ein Spielplan fasst höchstens 254 Mannschaften.");
}

TEST(Text, AnErrorCarriesItsEnglishAndTheTextToShow)
{
    RecordingTranslator german;
    german.Table[{ "ScheduleFile", "%1 is not a valid schedule file" }]
        = "%1 ist keine gültige Spielplandatei";
    try {
        // what() and Message() give the filled English, while Shown() keeps the Text so that it
        // can be translated when it is displayed.
        throw FileError(translate("ScheduleFile", "%1 is not a valid schedule file").Arg("a.tvd"));
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "a.tvd is not a valid schedule file");
        EXPECT_EQ(error.Message(), "a.tvd is not a valid schedule file");
        EXPECT_EQ(
            error.Shown().Translated(german.Function()), "a.tvd ist keine gültige Spielplandatei");
    }
    // A message given as a plain string is shown as it is.
    const ConversionError plain("'x' is not a valid time");
    EXPECT_FALSE(plain.Shown().IsTranslatable());
    // A default-constructed RangeError carries a fixed English message.
    EXPECT_EQ(RangeError().Message(), "Range check error");
}
