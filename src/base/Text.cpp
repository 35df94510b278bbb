/*
 * Renders user-facing texts in English or through a translator; each rendering first renders the
 * arguments the same way, recursively, then fills the template once with FillTemplate.
 */
#include "base/Text.h"

namespace tallivoranda::base {

Text Text::Translatable(const char* context, const char* source)
{
    Text text(source);
    // The context pointer is stored as given, not copied, so it must outlive the text.
    text.m_context = context;
    return text;
}

Text& Text::Arg(Text argument) &
{
    m_arguments.push_back(std::move(argument));
    return *this;
}

// Lets a chain on a temporary, such as translate(...).Arg(x), move its result out.
Text&& Text::Arg(Text argument) &&
{
    m_arguments.push_back(std::move(argument));
    return std::move(*this);
}

std::string Text::English() const
{
    if (m_arguments.empty())
        return m_source;
    std::vector<std::string> arguments;
    arguments.reserve(m_arguments.size());
    for (const Text& argument : m_arguments)
        arguments.push_back(argument.English());
    return FillTemplate(m_source, arguments);
}

std::string Text::Translated(const Translator& translator) const
{
    // A text is looked up only when it has a context and a translator is set; verbatim texts keep
    // their bytes.
    const std::string pattern
        = m_context && translator ? translator(m_context, m_source.c_str()) : m_source;
    if (m_arguments.empty())
        return pattern;
    std::vector<std::string> arguments;
    arguments.reserve(m_arguments.size());
    for (const Text& argument : m_arguments)
        arguments.push_back(argument.Translated(translator));
    return FillTemplate(pattern, arguments);
}

std::string FillTemplate(const std::string& pattern, const std::vector<std::string>& arguments)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1'
            && pattern[i + 1] <= '9') {
            // '%1' selects index 0; with {"a%2", "b"}, "%1 of %2" gives "a%2 of b", and "%3" stays
            // as it is.
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < arguments.size()) {
                filled += arguments[number];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

} // namespace tallivoranda::base
