/*
 * Maps help context numbers to topic names through a fixed table, and builds topic addresses and
 * qthelp page URLs from a help file and a topic name.
 */
#include "help/HelpTopics.h"

#include <algorithm>
#include <array>

namespace tallivoranda::help {

namespace {

// The array size must equal the number of entries; they are kept in the order of their numbers.
constexpr std::array<HelpTopic, 34> Topics { {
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
    { 48, "Blackouts" },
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
} };

constexpr const char* UnknownTopic = "Unknown";
constexpr const char* AddressSeparator = "::";

} // namespace

std::span<const HelpTopic> HelpTopics()
{
    return Topics;
}

std::string HelpTopicName(int helpContext)
{
    // A linear search takes the first entry with the number; an unlisted number gives "Unknown".
    const auto found = std::find_if(Topics.begin(), Topics.end(),
        [helpContext](const HelpTopic& topic) { return topic.HelpContext == helpContext; });
    return found == Topics.end() ? UnknownTopic : found->Name;
}

std::string HelpTopicAddress(const std::string& helpFile, const std::string& topicName)
{
    // For "x.qch" and "Generate" the result is "x.qch::/html/Generate.htm"; an empty help file
    // gives "::/html/Generate.htm".
    return helpFile + AddressSeparator + "/html/" + topicName + ".htm";
}

std::string HelpPageUrl(const std::string& helpNamespace, const std::string& topicAddress)
{
    // The last "::" is taken. "x.qch::/html/A.htm" yields "/html/A.htm", a page without a leading
    // slash gets one, and an empty page becomes "/".
    const std::size_t separator = topicAddress.rfind(AddressSeparator);
    std::string page = separator == std::string::npos
        ? topicAddress
        : topicAddress.substr(separator + std::char_traits<char>::length(AddressSeparator));
    if (page.empty() || page.front() != '/')
        page.insert(page.begin(), '/');
    return "qthelp://" + helpNamespace + "/doc" + page;
}

} // namespace tallivoranda::help
