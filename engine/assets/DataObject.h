// Base of every class whose fields are read from data JSON: data assets and the polymorphic objects
// nested inside them.
//
// A subclass lists its fields once, in declaration order, in Read: `r.Field("m_id", m_id);` for each
// member, after calling its base class's Read. Objects are created by class name through the
// TypeRegistry; whoever holds the object (a data asset, a field) owns it.
#pragma once

namespace engine {

class JsonReader;

class DataObject {
  public:
    virtual ~DataObject();
    // Reads this object's fields from the reader's current JSON object. Missing fields keep their values.
    virtual void Read(JsonReader& reader);

  protected:
    DataObject() = default;
    DataObject(const DataObject&) = default;
    DataObject& operator=(const DataObject&) = default;
};

}  // namespace engine
