#include "playtest/Tour.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    const bool hasLanguage = words.size() == 4 && words[2] == "--language";
    if ((words.size() != 2 && !hasLanguage) || words[0] != "--tour") {
        fmt::print(stderr, "Usage: playtest --tour DIR [--language NAME]\n");
        return 2;
    }
    return Tour::Run(words[1], hasLanguage ? words[3] : "English") ? 0 : 1;
}
