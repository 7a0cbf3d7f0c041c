#include "engine/core/Object.h"

namespace engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(g_nextInstanceId++), alive_(std::make_shared<bool>(true)) {}

Object::~Object() { *alive_ = false; }

}  // namespace engine
