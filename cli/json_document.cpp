#include "cli/json_document.h"

#include <cerrno>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "cli/messages.h"

namespace brisa::cli {

namespace {

// Thrown from the parser's callback to stop the parse at once.
struct Refusal {
    std::string text;
};

// nlohmann's messages start with their own tag ("[json.exception.parse_error.101] ").
std::string withoutTag(const std::string& what) {
    const std::size_t end = what.rfind("] ", what.find(' '));
    return what.starts_with("[json.exception.") && end != std::string::npos ? what.substr(end + 2) : what;
}

// Follows the parse event by event: where in the document it is (a path as
// the tool prints them), which keys each open object has had, and how deep
// it is. Refuses a key given twice and a container nested too deep before
// the parser adds either to the tree.
class Watch {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start: {
            std::string path = childPath();
            if (levels_.size() >= static_cast<std::size_t>(kMaxDocumentDepth)) {
                throw Refusal{(path.empty() ? std::string(messages::kDocumentPath) : path) + ": " +
                              messages::tooDeep(kMaxDocumentDepth)};
            }
            levels_.push_back(Level{event == Json::parse_event_t::array_start, 0, std::move(path), {}, {}});
            break;
        }
        case Json::parse_event_t::key: {
            Level& level = levels_.back();
            const std::string& key = parsed.get_ref<const std::string&>();
            if (!level.keys.insert(key).second) {
                throw Refusal{memberPath(level.path, key) + ": " + messages::kKeyGivenTwice};
            }
            level.key = key;
            break;
        }
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            levels_.pop_back();
            elementDone();
            break;
        case Json::parse_event_t::value:
            elementDone();
            break;
        }
        return true;
    }

private:
    struct Level {
        bool array;
        std::size_t next;  // arrays: the index of the element being read
        std::string path;
        std::set<std::string> keys;  // objects: the keys so far
        std::string key;             // objects: the key of the value being read
    };

    std::string childPath() const {
        if (levels_.empty()) {
            return {};
        }
        const Level& level = levels_.back();
        return level.array ? level.path + "[" + std::to_string(level.next) + "]" : memberPath(level.path, level.key);
    }
    void elementDone() {
        if (!levels_.empty() && levels_.back().array) {
            ++levels_.back().next;
        }
    }

    std::vector<Level> levels_;
};

}  // namespace

std::optional<Json> parseJsonDocument(std::string_view text, std::string& error) {
    try {
        Watch watch;
        return Json::parse(text, std::ref(watch));
    } catch (const Refusal& refusal) {
        error = refusal.text;
    } catch (const Json::exception& e) {
        error = std::string(messages::kNotJson) + shortText(withoutTag(e.what()), 200);
    }
    return std::nullopt;
}

std::optional<Json> readJsonDocument(const std::filesystem::path& file, std::string& error) {
    // What the name stands for is looked at before it is opened: a named
    // pipe or a device would keep the tool waiting or reading for ever.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (ec) {
        error = std::string(messages::kCannotBeRead) + ec.message();
        return std::nullopt;
    }
    if (status.type() == std::filesystem::file_type::directory) {
        error = std::string(messages::kCannotBeRead) + std::make_error_code(std::errc::is_a_directory).message();
        return std::nullopt;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        error = messages::kNotARegularFile;
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxDocumentBytes) {
        error = messages::documentTooLarge(kMaxDocumentBytes);
        return std::nullopt;
    }
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = std::string(messages::kCannotBeRead) +
                (errno != 0 ? std::generic_category().message(errno)
                                : std::make_error_code(std::errc::permission_denied).message());
        return std::nullopt;
    }
    // Read at most one byte past the bound: a file that grew since is
    // refused without being read whole.
    std::string text(static_cast<std::size_t>(kMaxDocumentBytes) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        error = std::string(messages::kCannotBeRead) + std::generic_category().message(EIO);
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxDocumentBytes) {
        error = messages::documentTooLarge(kMaxDocumentBytes);
        return std::nullopt;
    }
    return parseJsonDocument(text, error);
}

}  // namespace brisa::cli
