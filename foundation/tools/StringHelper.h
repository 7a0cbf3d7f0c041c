// Pooled text builders and the layout strings of the game's Chinese texts.
//
// Descriptions, property lines, detail popups and rich texts are rebuilt whenever a cell or popup shows an
// item; they take a builder here and give it back through ToString, so no builder is allocated each time.
// A builder is a std::string held by an owning handle: ToString takes the handle, so a builder cannot be
// given back twice. Builders never given back are simply freed. One queue serves all callers; main thread.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace Quor::Tools {

class StringHelper final {
  public:
    using Builder = std::unique_ptr<std::string>;

    StringHelper() = delete;

    // The builder that has waited longest, emptied (its capacity stays); a new one when none waits.
    static Builder Get();

    // Puts the builder back into the queue and returns the text it held. A null handle (a builder
    // already given back) is reported and gives an empty text.
    static std::string ToString(Builder stringBuilder);

    // Number of idle builders in the queue.
    static int IdleCount();

    // The indent at the start of a Chinese paragraph: four ideographic spaces U+3000.
    static constexpr std::string_view m_chineseDoubleSpace = "\u3000\u3000\u3000\u3000";
    // A line break (CR LF) that starts an indented paragraph.
    static constexpr std::string_view m_nextLine = "\r\n\u3000\u3000\u3000\u3000";

  private:
    static std::deque<Builder>& Queue();
};

}  // namespace Quor::Tools
