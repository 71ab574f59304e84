/*
 * Reads the arguments in one pass from left to right, where a repeated option overwrites the
 * earlier one and the first argument that cannot be used discards all options read so far.
 */
#include "engine/system/LaunchOptions.h"

namespace engine {

LaunchOptions::Parsed LaunchOptions::Parse(std::span<const char* const> arguments) {
    LaunchOptions options;
    // Starts at 0, so the span must leave out the program's name, which would count as an unknown
    // option.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Tells only that another argument follows, whatever it is; a last `--language` matches no
        // branch and ends in the final else, as an unknown option does.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--language" && hasValue)
            options.language = arguments[++i];
        else if (argument == "--data-dir" && hasValue && *arguments[i + 1] != '\0')
            options.dataDir = arguments[++i];
        // As an unset shell variable gives, where the usual folder would be taken without a word.
        else if (argument == "--data-dir" && hasValue)
            return {.problem =
                        "The option --data-dir names no folder: give it one, or leave it out for the usual one."};
        else if (argument == "--touch")
            options.touch = true;
        else if (argument == "--log")
            options.log = true;
        else if (argument == "--help")
            options.help = true;
        else
            return {};
    }
    return {options};
}

// Kept in step by hand with the names that Parse compares.
std::string_view LaunchOptions::Usage() {
    return "Usage: gravemint [options]\n"
           "  --language NAME  show every text in this language, such as English (see content/text)\n"
           "  --data-dir DIR   keep saves and settings in this folder\n"
           "  --touch          show the touch controls and let the mouse act as a finger\n"
           "  --log            run as a development build, which keeps the log on\n"
           "  --help           show this text\n";
}

} // namespace engine
