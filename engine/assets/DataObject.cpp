/*
 * Gives data classes a base Read that reads no fields.
 */
#include "engine/assets/DataObject.h"

namespace engine {

DataObject::~DataObject() = default;

void DataObject::Read(JsonReader&) {}

}  // namespace engine
