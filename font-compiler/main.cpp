// Turns font sources into C++ tables and a plain listing of the same numbers.

#include "font-compiler/output.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

namespace {

[[noreturn]] void stop(const std::string& message) {
    std::cerr << message << '\n';
    std::exit(EXIT_FAILURE);
}

fontc::Source readSource(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        stop(path + ": cannot be read");
    }
    std::ostringstream text;
    text << file.rdbuf();
    return fontc::parseSource(path, text.str());
}

/// The file gets all of the text or stays as it was, so that no build goes on from half of it.
void replaceFile(const std::string& path, const std::string& text) {
    const std::string draft = path + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << text;
    file.close();
    std::error_code error;
    if (file) {
        std::filesystem::rename(draft, path, error);
    }
    if (!file || error) {
        std::filesystem::remove(draft, error);
        stop(path + ": cannot be written");
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (arguments.size() < 5) {
        stop("usage: compile-fonts TABLES LISTING COMMON_SOURCE FONT_SOURCE...");
    }
    fontc::Family family{readSource(arguments[3]), {}};
    for (const std::string& path : std::span(arguments).subspan(4)) {
        family.fonts.push_back(readSource(path));
    }
    const std::vector<fontc::Font> fonts = fontc::buildFonts(family);
    replaceFile(arguments[1], fontc::formatTables(fonts));
    replaceFile(arguments[2], fontc::formatListing(fonts));
}
