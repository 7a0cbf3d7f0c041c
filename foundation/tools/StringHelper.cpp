/*
 * Lends std::string buffers from one first-in first-out queue: Get takes from the front, ToString
 * puts back at the end.
 */
#include "foundation/tools/StringHelper.h"

#include <utility>

#include "engine/core/Log.h"

namespace Quor::Tools {

std::deque<StringHelper::Builder>& StringHelper::Queue() {
    static std::deque<Builder> queue;
    return queue;
}

StringHelper::Builder StringHelper::Get() {
    std::deque<Builder>& queue = Queue();
    if (queue.empty()) return std::make_unique<std::string>();
    Builder builder = std::move(queue.front());
    queue.pop_front();
    // Emptied here and not on return, so an idle builder still holds its last text.
    builder->clear();
    return builder;
}

std::string StringHelper::ToString(Builder stringBuilder) {
    if (!stringBuilder) {
        engine::Log::Warning("StringHelper.ToString: the builder was already given back (null handle)");
        return {};
    }
    // Copied, not moved: a move could take the buffer away and leave the queued builder without
    // its capacity.
    std::string text = *stringBuilder;
    Queue().push_back(std::move(stringBuilder));
    return text;
}

int StringHelper::IdleCount() {
    return static_cast<int>(Queue().size());
}

}  // namespace Quor::Tools
