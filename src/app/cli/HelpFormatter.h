#pragma once

#include <cstddef>
#include <string>

#include <CLI/CLI.hpp>

namespace fry {

// CLI11's help laid out for a terminal of 80 columns: each option's names in the left column,
// its description wrapped beside them (under them when the names are long), descriptions and
// subcommands wrapped alike.
class HelpFormatter : public CLI::Formatter {
  public:
    static constexpr std::size_t kWidth = 80;
    static constexpr std::size_t kLeftColumn = 30;

    HelpFormatter();

    std::string make_option(const CLI::Option* opt, bool is_positional) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
    std::string make_footer(const CLI::App* app) const override;

    // `text` in lines of at most `width` columns (a word longer than that stands alone), each
    // line after `indent` spaces; paragraphs (newlines) are kept.
    static std::string Wrap(const std::string& text, std::size_t indent, std::size_t width);

  private:
    // Names on the left, description on the right, from `indent` columns in.
    static std::string TwoColumns(const std::string& left, const std::string& right, std::size_t indent);
};

}  // namespace fry
