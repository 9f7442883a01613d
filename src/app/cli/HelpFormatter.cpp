/*
 * Lays out CLI11 help by building every block from Wrap, which breaks text at spaces and measures
 * it in columns, not bytes. Options and subcommands go through TwoColumns, which wraps both sides
 * and then joins them on one line if the names are short enough. Descriptions and footers are
 * wrapped alone, without a margin.
 */
#include "app/cli/HelpFormatter.h"

#include <sstream>
#include <vector>

namespace fry {
namespace {

// Columns a UTF-8 text takes (every character one column: the help is English).
std::size_t Columns(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte
        // letter takes one column.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

}  // namespace

HelpFormatter::HelpFormatter() {
    column_width(kLeftColumn);
}

std::string HelpFormatter::Wrap(const std::string& text, std::size_t indent, std::size_t width) {
    std::string out;
    std::istringstream paragraphs(text);
    const std::string margin(indent, ' ');
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            // With indent 30 and width 80, a line of 44 columns still takes a 5-column word (30 +
            // 44 + 1 + 5 = 80) but not one of 6. An empty line never breaks, so an overlong word
            // gets a line to itself.
            if (!line.empty() && indent + Columns(line) + 1 + Columns(word) > width) {
                out += margin + line + "\n";
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        out += margin + line + "\n";
    }
    return out;
}

std::string HelpFormatter::TwoColumns(const std::string& left, const std::string& right, std::size_t indent) {
    // Ends in a newline, which the search for the last line steps over; when there is only one
    // line, npos + 1 wraps to 0.
    std::string names = Wrap(left, 2, kWidth);
    if (right.empty()) {
        return names;
    }
    const std::string description = Wrap(right, indent, kWidth);
    // The description starts on the names' (last) line when they leave room for it.
    const std::size_t lastLine = names.rfind('\n', names.size() - 2) + 1;
    const std::size_t lastColumns = Columns(names.substr(lastLine, names.size() - 1 - lastLine));
    // At indent 30, names of 12 columns are followed by 18 spaces; 29 columns still fit, 30 do
    // not. The description's first margin is cut because the names and padding already fill it.
    if (lastColumns + 1 <= indent) {
        names.pop_back();
        return names + std::string(indent - lastColumns, ' ') + description.substr(indent);
    }
    return names + description;
}

std::string HelpFormatter::make_option(const CLI::Option* opt, bool is_positional) const {
    return TwoColumns(make_option_name(opt, is_positional) + make_option_opts(opt), make_option_desc(opt),
                      kLeftColumn);
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
    const std::string description = app->get_description();
    // Wrap already ends the last line, so the extra newline leaves a blank line after the
    // description.
    return description.empty() ? std::string() : Wrap(description, 0, kWidth) + "\n";
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
    return TwoColumns(sub->get_display_name(), sub->get_description(), kLeftColumn);
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
    const std::string footer = app->get_footer();
    return footer.empty() ? std::string() : Wrap(footer, 0, kWidth);
}

}  // namespace fry
