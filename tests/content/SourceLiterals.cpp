/*
 * Walks the source tree once, on the first call, and collects the string literals that its regex
 * recognises. A stack of callee names follows the parentheses, so a literal is stored with the
 * call around it. Later calls return the same list.
 */
#include "content/SourceLiterals.h"

#include "engine/core/Content.h"
#include "engine/core/StringUtil.h"

#include <regex>

using namespace engine;

namespace {

void Scan(const std::filesystem::path& path, std::vector<SourceLiteral>& literals) {
    // A comment, a number, a character, a raw literal, a plain one with the number after it, or a call's either end.
    static const std::regex token(
        R"re(//.*|\d[\w']*|'(?:\\.|[^'\\])+'|R"\((.*?)\)"|"((?:\\.|[^"\\])*)"(?:, (\d+)\))?)re"
        R"re(|([\w:]*)\(|\))re");
    enum Group { whole, raw, plain, number, callee };

    const std::string source = ReadContent(path);
    // The empty name at the bottom is never popped, so back() is valid even outside any call.
    std::vector<std::string> calls{""};
    for (std::sregex_iterator next(source.begin(), source.end(), token), end; next != end; ++next) {
        const std::smatch& match = *next;
        if (match[raw].matched || match[plain].matched) {
            std::string text = match[raw].str() + match[plain].str();
            // Other escapes stay as spelled: \n remains a backslash and an n.
            ReplaceAll(text, "\\\"", "\"");
            literals.push_back(
                {text, path.filename(), calls.back(), match[number].matched ? std::stoi(match[number]) : 0});
        }
        // A number after a literal is matched together with its closing parenthesis, so it must
        // pop too: Find("a", 3) pushes Find, stores "a" with 3, then pops.
        if (match[callee].matched)
            calls.push_back(match[callee]);
        else if ((match[whole] == ")" || match[number].matched) && calls.size() > 1)
            calls.pop_back();
    }
}

std::vector<SourceLiteral> ScanAll() {
    std::vector<SourceLiteral> literals;
    for (std::filesystem::recursive_directory_iterator entry(ContentPath("../src")), end; entry != end; ++entry) {
        const std::filesystem::path& path = entry->path();
        if (path.filename() == "engine")
            entry.disable_recursion_pending();
        else if (path.extension() == ".cpp" || path.extension() == ".h")
            Scan(path, literals);
    }
    return literals;
}

} // namespace

const std::vector<SourceLiteral>& SourceLiterals() {
    static const std::vector<SourceLiteral> literals = ScanAll();
    return literals;
}
