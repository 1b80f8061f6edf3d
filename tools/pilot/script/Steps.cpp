/*
 * Turns an include line into the lines of a shared steps file, with the arguments put in place of
 * their marks. Expand handles one line and one level, finding the file through Find. A caller that
 * wants nested includes resolved feeds the result back in and counts the depth itself, as
 * WriteExpanded does.
 */
#include "pilot/script/Steps.h"

#include "pilot/script/Arguments.h"

#include <fstream>
#include <sstream>

namespace Tamsel::Pilot {

std::string Steps::Included::Text() const {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

// The nearest folder wins: for a script in /a/b it tries /a/b/steps, /a/steps and then /steps.
// Includes within steps are also sought from the script's folder, not from that of the steps file.
std::filesystem::path Steps::Find(std::string_view name) const {
    const std::string file = std::string(name) + ".steps";
    std::error_code error;
    // Made absolute because the parents of a relative path run out before the root is reached.
    std::filesystem::path folder = std::filesystem::absolute(_folder.empty() ? "." : _folder, error);
    for (; !error && !folder.empty(); folder = folder.parent_path()) {
        if (const std::filesystem::path found = folder / "steps" / file; std::filesystem::is_regular_file(found)) {
            return found;
        }
        // The root is its own parent, so without this the loop would never end.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    throw Failure("there are no steps '{}': no steps/{} beside the script or above it", name, file);
}

std::optional<Steps::Included> Steps::Expand(std::string_view line) const {
    // The line is split into words before it is known to be an include, so a badly written line of
    // another kind can throw here as well.
    Arguments arguments(line);
    if (!arguments.Skip("include")) {
        return std::nullopt;
    }
    Included included{.name = arguments.TakeText("the steps' name")};
    std::vector<std::string> values;
    while (!arguments.IsEmpty()) {
        values.push_back(arguments.TakeText("an argument"));
    }
    std::ifstream file(Find(included.name));
    for (std::string text; std::getline(file, text);) {
        // From the highest number down, so that $1 does not take the front of $12.
        for (size_t number = values.size(); number > 0; --number) {
            const std::string mark = fmt::format("${}", number);
            // The search goes on behind the inserted value, so a value that holds its own mark,
            // such as "a$1" for $1, is not replaced again without end.
            for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + values[number - 1].size())) {
                text.replace(at, mark.size(), values[number - 1]);
            }
        }
        if (const size_t left = text.find('$');
            left != text.npos && left + 1 < text.size() && text[left + 1] >= '0' && text[left + 1] <= '9') {
            throw Failure("steps '{}' want more than {} arguments: {}", included.name, values.size(), text);
        }
        included.lines.push_back(std::move(text));
    }
    return included;
}

// Writes as it goes, so when an include further down throws, the lines before it are already in
// the output.
void Steps::WriteExpanded(std::istream& script, std::ostream& out, int depth) const {
    for (std::string line; std::getline(script, line);) {
        if (const std::optional<Included> included = Expand(line)) {
            if (depth >= MostNested) {
                throw Failure("steps nest more than {} deep: {}", MostNested, line);
            }
            std::istringstream lines(included->Text());
            WriteExpanded(lines, out, depth + 1);
        } else {
            out << line << '\n';
        }
    }
}

} // namespace Tamsel::Pilot
