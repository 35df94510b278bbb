#pragma once

#include "help/Namespace.h"

#include <span>
#include <string>

namespace tallivoranda::help {

// Context help: every window, command and some message boxes carry a help context number, and
// each number names a topic page of the program's help. The help window (src/help) turns a
// topic's address into a page of the compiled help collection. It lives beside the help
// window: nothing below the windows needs the topics, only the numbers.

struct HelpTopic {
    int HelpContext;
    const char* Name;
};

// The listed help contexts with their topics, in the order of the numbers. Context 0 and 2 both
// name the introduction; every number not listed names "Unknown".
std::span<const HelpTopic> HelpTopics();

// The topic page of a help context.
std::string HelpTopicName(int helpContext);

// Where a topic lives inside a help file: the file, "::/html/", the topic, ".htm"
// ("Tallivoranda.qch::/html/Generate.htm").
std::string HelpTopicAddress(const std::string& helpFile, const std::string& topicName);

// The page of a topic address inside the help collection, as the help engine names it:
// "qthelp://" + the collection's namespace + "/doc" + the part after "::"
// ("qthelp://com.vostrel.tallivoranda/doc/html/Generate.htm"). An address without "::" is taken
// as a page path by itself.
std::string HelpPageUrl(const std::string& helpNamespace, const std::string& topicAddress);

// The help context of the program's home page (Help > Vostrel Software Home Page).
inline constexpr int WebSiteHelpContext = 3;

// The namespace and virtual folder the help pages are compiled under.
inline constexpr const char* HelpNamespace = "com.vostrel.tallivoranda";

} // namespace tallivoranda::help
