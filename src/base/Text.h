#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace tallivoranda::base {

// Finds the translated template of an English source text under its context; returns the source
// itself when there is none. The windows supply one; the core itself never translates.
using Translator = std::function<std::string(const char* context, const char* source)>;

// A text the user reads: an English template with %1 to %9 for its arguments, found for
// translation under a context. The arguments are texts too: names and numbers as they are, or
// phrases that are translated in their turn. Whoever shows the text picks the language:
// English() for the trace file, the command-line tool and the files, Translated() for a window.
// A plain string converts to a text that reads the same in every language (a file name, a
// system's message, a text the windows have already translated).
class Text {
public:
    Text() = default;
    Text(std::string verbatim)
        : m_source(std::move(verbatim))
    {
    }
    Text(const char* verbatim)
        : m_source(verbatim)
    {
    }

    // A text to translate under context. The source must live for as long as the text: a
    // string literal or a constant marked with MarkText.
    static Text Translatable(const char* context, const char* source);

    // The next argument, %1 first.
    Text& Arg(Text argument) &;
    Text&& Arg(Text argument) &&;
    template <class Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
    Text& Arg(Number number) &
    {
        return Arg(Text(std::to_string(number)));
    }
    template <class Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
    Text&& Arg(Number number) &&
    {
        return std::move(Arg(Text(std::to_string(number))));
    }

    std::string English() const;
    std::string Translated(const Translator& translator) const;

    bool Empty() const { return m_source.empty(); }
    bool IsTranslatable() const { return m_context != nullptr; }
    // Empty for a text that reads the same in every language.
    std::string Context() const { return m_context ? m_context : ""; }
    // The English template, or the verbatim text.
    const std::string& Source() const { return m_source; }
    const std::vector<Text>& Arguments() const { return m_arguments; }

private:
    const char* m_context = nullptr;
    std::string m_source;
    std::vector<Text> m_arguments;
};

// The text to translate of a string literal under its context. Named so that Qt's message
// extractor (lupdate) finds the pair in the core's sources.
inline Text translate(const char* context, const char* source)
{
    return Text::Translatable(context, source);
}

// Marks a constant's English text for the message extractor (lupdate reads it as
// QT_TRANSLATE_NOOP) and leaves it as it is; Text::Translatable with the same context shows it.
constexpr const char* MarkText(const char* /*context*/, const char* source)
{
    return source;
}

// Puts the arguments in place of %1 to %9 of a template in one pass, so that an argument's own
// "%2" stays as it is; a % without an argument of its number stays too.
std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& arguments);

} // namespace tallivoranda::base
