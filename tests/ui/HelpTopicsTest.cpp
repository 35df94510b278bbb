/*
 * Checks the help table: the lookup from a numeric context to a topic name, that the table holds
 * each context only once, and how a topic name becomes an address inside the help file and then a
 * help page URL.
 */
#include "help/HelpTopics.h"

#include <gtest/gtest.h>

#include <set>

using namespace tallivoranda::help;

TEST(HelpTopics, EveryContextNamesItsTopic)
{
    // Contexts 0 and 2 share a topic, so two contexts may map to one name. Each failure names its
    // context in the message.
    const struct {
        int context;
        const char* topic;
    } cases[] = {
        { 0, "Introduction" },
        { 2, "Introduction" },
        { 3, "WebSite" },
        { 7, "GettingStarted" },
        { 11, "Configure" },
        { 12, "PopupMenu" },
        { 13, "Toolbar" },
        { 31, "FileNew" },
        { 32, "FileOpen" },
        { 33, "FilePrint" },
        { 34, "FileSave" },
        { 35, "FileSaveAs" },
        { 36, "FileExport" },
        { 37, "FileExit" },
        { 38, "PrintPreview" },
        { 40, "AppearanceOptions" },
        { 41, "ScheduleName" },
        { 42, "Teams" },
        { 43, "DatesTimes" },
        { 44, "Locations" },
        { 45, "Times" },
        { 46, "TeamLocations" },
        { 47, "Overview" },
        { 101, "Generate" },
        { 102, "Modify" },
        { 103, "ScheduleSummary" },
        { 104, "Filter" },
        { 110, "LocationAssignment" },
        { 111, "EditingControls" },
        { 112, "LocationSummary" },
        { 113, "TimeSummary" },
        { 431, "PopupCalendar" },
        { 432, "PlayingDays" },
        { 48, "Blackouts" },
        // Numbers between and around the listed ones.
        { 1, "Unknown" },
        { 999, "Unknown" },
        { -1, "Unknown" },
        { 100, "Unknown" },
        { 433, "Unknown" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpTopicName(c.context), c.topic) << "help context " << c.context;
}

TEST(HelpTopics, TableHoldsEachContextOnceAndAgreesWithTheLookup)
{
    std::set<int> contexts;
    for (const HelpTopic& topic : HelpTopics()) {
        // insert sets .second to false for a context already seen, so any duplicate fails here
        // with its number.
        EXPECT_TRUE(contexts.insert(topic.HelpContext).second) << topic.HelpContext;
        EXPECT_EQ(HelpTopicName(topic.HelpContext), topic.Name);
    }
    // 34 is the count of named contexts in the first test's cases: 7 below 14, 8 from 31 to 38, 9
    // from 40 to 48, 8 above 100 and 2 above 430.
    EXPECT_EQ(contexts.size(), 34u);
}

TEST(HelpTopics, AddressOfATopicInsideTheHelpFile)
{
    const std::string address
        = HelpTopicAddress("/opt/tallivoranda/Tallivoranda.qch", HelpTopicName(101));
    EXPECT_EQ(address, "/opt/tallivoranda/Tallivoranda.qch::/html/Generate.htm");
    EXPECT_EQ(HelpPageUrl(HelpNamespace, address),
        "qthelp://com.vostrel.tallivoranda/doc/html/Generate.htm");
    // A folder holding "::" is not mistaken for the separator.
    EXPECT_EQ(HelpPageUrl("ns", HelpTopicAddress("C::x/T.qch", "Unknown")),
        "qthelp://ns/doc/html/Unknown.htm");
    // An address with no separator in it is used whole as the page path.
    EXPECT_EQ(HelpPageUrl("ns", "html/Teams.htm"), "qthelp://ns/doc/html/Teams.htm");
}
