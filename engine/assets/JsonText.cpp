#include "engine/assets/JsonText.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetError.h"

namespace engine {
using nlohmann::json;

namespace {

// Builds the tree from the parser's events, refusing nesting past the limit before it is built. The first
// fault ends the parse (every event handler returns false from then on) and is kept for the message.
class TreeBuilder {
  public:
    explicit TreeBuilder(json& root) : root_(root) {}

    bool null() { return Place(json(nullptr)); }
    bool boolean(bool value) { return Place(json(value)); }
    bool number_integer(json::number_integer_t value) { return Place(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Place(json(value)); }
    bool number_float(json::number_float_t value, const std::string&) { return Place(json(value)); }
    bool string(std::string& value) { return Place(json(std::move(value))); }
    bool binary(json::binary_t& value) { return Place(json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(json::object()); }
    bool key(std::string& name) {
        // A repeated key keeps the last value, as the library's own parser does.
        slot_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() { return Close(); }

    bool parse_error(std::size_t position, const std::string& lastToken, const json::exception& error) {
        position_ = position;
        if (error.id == 406) {
            // The only range fault of the parser: a number whose magnitude is beyond a double.
            reason_ = "number " + lastToken + " is out of range";
        } else {
            // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..." keeps
            // only what follows the position, which the caller states itself.
            std::string text = error.what();
            std::size_t start = text.find("] ");
            start = start == std::string::npos ? 0 : start + 2;
            if (std::size_t colon = text.find(": ", start); colon != std::string::npos) start = colon + 2;
            reason_ = text.substr(start);
        }
        return false;
    }

    // Where a syntax or range fault stopped the parse (characters read), and why the parse failed.
    std::size_t position() const { return position_; }
    const std::string& reason() const { return reason_; }
    // True when the parse stopped at a bracket past the nesting limit (the parser reports no position then).
    bool tooDeep() const { return tooDeep_; }

  private:
    // Puts a finished value where the parser is: the root, the next array element or the last key's value.
    json* Put(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& top = *open_.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return &top.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }
    bool Place(json&& value) {
        Put(std::move(value));
        return true;
    }
    bool Open(json&& container) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            reason_ = "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
            tooDeep_ = true;
            return false;
        }
        // Elements are only ever added to the innermost open container, so the pointers above it stay valid.
        open_.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::vector<json*> open_;
    json* slot_ = nullptr;
    std::size_t position_ = 0;
    std::string reason_;
    bool tooDeep_ = false;
};

// Line (from 1) and column (characters since the line's start) of a character offset, as the parser counts.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::string_view before = text.substr(0, offset);
    std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    std::size_t lastBreak = before.rfind('\n');
    std::size_t column = lastBreak == std::string_view::npos ? offset : offset - lastBreak - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

json ParseJsonText(std::string_view text, const std::string& subject, const std::string& prefix) {
    json root;
    TreeBuilder builder(root);
    if (json::sax_parse(text.begin(), text.end(), &builder)) return root;
    std::size_t position = builder.position();
    if (builder.tooDeep()) {
        // The text is valid up to there, so a plain bracket count outside strings finds the bracket that went
        // one level too deep.
        int depth = 0;
        bool inString = false, escaped = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > kMaxJsonDepth) {
                    position = i + 1;
                    break;
                }
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
    }
    throw AssetError(subject,
                     prefix + "not valid JSON at " + LineAndColumn(text, position) + ": " + builder.reason());
}

}  // namespace engine
