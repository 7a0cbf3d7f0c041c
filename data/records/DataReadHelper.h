// Field readers for the member shapes the engine's JsonReader does not read by itself.
//
// Data classes of this layer call these from their Read, beside `reader.Field(...)`: the designer numbers of
// the foundation (ValueHelper::CommonValue, RandomCommonValue), arrays of a fixed length, and maps keyed by
// an enumeration member name (or its number) as the configuration records hold them. Errors are the
// reader's: an engine::AssetError naming the asset and the field path.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor::Data {

class DataReadHelper final {
  public:
    DataReadHelper() = delete;

    // A CommonValue written as {"m_valueType": n, "m_customValue": x, "m_armorQuality": g}.
    static void CommonValue(engine::JsonReader& reader, std::string_view name,
                            Tools::ValueHelper::CommonValue& value);
    // A RandomCommonValue written as {"m_minValue": {...}, "m_maxValue": {...}}.
    static void RandomCommonValue(engine::JsonReader& reader, std::string_view name,
                                  Tools::ValueHelper::RandomCommonValue& value);

    // An array of exactly N values; another length is an error.
    template <class T, std::size_t N>
    static void FixedArray(engine::JsonReader& reader, std::string_view name, std::array<T, N>& value) {
        if (!reader.Has(name)) return;
        std::vector<T> items;
        reader.Field(name, items);
        if (items.size() != N) {
            reader.Fail(std::string(name) + ": expected " + std::to_string(N) + " values, got " +
                        std::to_string(items.size()));
        }
        for (std::size_t i = 0; i < N; ++i) value[i] = items[i];
    }

    // A JSON object whose keys are member names (or numbers) of the enumeration Key and whose values are read
    // as Value. A key that names no member is an error. The map is replaced when the field is present.
    template <Tools::NamedEnum Key, class Value>
    static void EnumMap(engine::JsonReader& reader, std::string_view name, std::map<Key, Value>& value) {
        if (!reader.Has(name)) return;
        EnumMapReading<Key, Value> reading{value};
        reader.Field(name, reading);
    }

    // A JSON object of text keys to values read as Value; replaces the map when present.
    template <class Value>
    static void TextMap(engine::JsonReader& reader, std::string_view name,
                        std::map<std::string, Value>& value) {
        if (!reader.Has(name)) return;
        TextMapReading<Value> reading{value};
        reader.Field(name, reading);
    }

  private:
    template <class Key, class Value>
    struct EnumMapReading {
        std::map<Key, Value>& target;
        void Read(engine::JsonReader& reader) {
            std::map<Key, Value> read;
            for (const auto& item : reader.current().items()) {
                Key key{};
                if (!Tools::EnumNames<Key>::TryParse(item.key(), key) ||
                    Tools::EnumNames<Key>::NameOf(key).empty()) {
                    reader.Fail("key \"" + item.key() + "\" names no member");
                }
                Value entry{};
                reader.Field(item.key(), entry);
                read[key] = std::move(entry);
            }
            target = std::move(read);
        }
    };

    template <class Value>
    struct TextMapReading {
        std::map<std::string, Value>& target;
        void Read(engine::JsonReader& reader) {
            std::map<std::string, Value> read;
            for (const auto& item : reader.current().items()) {
                Value entry{};
                reader.Field(item.key(), entry);
                read[item.key()] = std::move(entry);
            }
            target = std::move(read);
        }
    };
};

}  // namespace Quor::Data
