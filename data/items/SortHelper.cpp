/*
 * Sorts item lists through chains of tie-breakers: a comparator settles on the first field that
 * differs and goes on only while fields are equal. Where names take part they reach CompareName,
 * which weighs the pinyin keys of the first characters, then the lengths, then the whole texts,
 * with Collate comparing the texts. Collate and ConvertToPinYin rely on one collator and one
 * transliterator, each built on first use and kept for the rest of the run. PrepareInBackground
 * builds both early but is optional. When ICU cannot supply one of them, sorting goes on with a
 * plainer order.
 */
#include "data/items/SortHelper.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

#include "data/records/Data_Consumable.h"
#include "data/records/Data_Material.h"

namespace Quor {
namespace {

using Data::Slot_Handler_Armor;

// The collator of the current locale at secondary strength: accents count, case does not. The POSIX locale
// of a process started without a language orders by code point with capitals apart, so it is read as the
// language-neutral root order.
icu::Collator* Collator() {
    // Built once, on the first call, so a later change of the default locale has no effect.
    // Initialising a function-local static is thread-safe: a caller that arrives while the worker
    // is still building waits for it.
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::getDefault();
        if (std::string_view(locale.getVariant()) == "POSIX" ||
            std::string_view(locale.getLanguage()).empty())
            locale = icu::Locale::getRoot();
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status) || !c) {
            // ICU calls return at once when handed a failed status, so it is cleared before the
            // root locale is tried.
            status = U_ZERO_ERROR;
            c.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        }
        // If the root collator fails too, null is kept and Collate compares bytes.
        if (c) c->setStrength(icu::Collator::SECONDARY);
        return c;
    }();
    return collator.get();
}

// Han to pinyin, tone marks removed: "中" → "zhong".
icu::Transliterator* Pinyin() {
    static std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        // After a failure null is kept and creation is not tried again; ConvertToPinYin then
        // returns Han characters unchanged.
        if (U_FAILURE(status)) t.reset();
        return t;
    }();
    return transliterator.get();
}

// Three-way comparison reduced to -1, 0 or 1. Without a collator, or when ICU reports an error,
// the UTF-8 bytes decide, and case counts then: "B" (0x42) comes before "a" (0x61).
int Collate(std::string_view a, std::string_view b) {
    icu::Collator* collator = Collator();
    if (collator == nullptr) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

// The first code point of a UTF-8 text (0 for an empty text) and the number of code points.
char32_t FirstCodePoint(std::string_view text) {
    if (text.empty()) return 0;
    int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
    // U8_NEXT yields a negative value for malformed UTF-8; U+FFFD takes its place, so names that
    // start badly share one key.
    return c < 0 ? 0xFFFD : static_cast<char32_t>(c);
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        // Continuation bytes have the form 10xxxxxx and are not counted: "中a" has four bytes, two
        // of them continuation bytes, so the result is 2.
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

bool NameBefore(std::string_view a, std::string_view b) {
    return SortHelper::CompareName(a, b) < 0;
}

int Quality(Data::Enum_ItemQuality::Enum q) {
    return static_cast<int>(q);
}

// A stack without its asset is named from its type id, so it still takes its place in the name
// order.
std::string MaterialName(const Data::Slot_Handler_Material& m) {
    return m.m_data_material
               ? m.m_data_material->Name()
               : Data::Data_Material::NameOf(static_cast<Data::Enum_MaterialType::MaterialType>(m.m_id));
}

std::string ConsumableName(const Data::Slot_Handler_Consumable& c) {
    if (c.m_data_consumable) return c.m_data_consumable->Name();
    // Without an asset, a temporary record carrying only the type supplies the name.
    Data::Data_Consumable probe;
    probe.m_consumableType = static_cast<Data::Enum_ConsumableType::ConsumableType>(c.m_id);
    return probe.Name();
}

// The worker that makes them; joined when the process ends.
struct Preparer {
    std::thread worker;
    ~Preparer() {
        // Destroying a std::thread that is still joinable would call std::terminate.
        if (worker.joinable()) worker.join();
    }
};

}  // namespace

void SortHelper::PrepareInBackground() {
    static Preparer preparer;
    static std::once_flag once;
    // Assigning a new thread to `worker` while it is joinable would terminate the process, so
    // repeated calls must not start another.
    std::call_once(once, [] {
        preparer.worker = std::thread([] {
            Pinyin();
            Collator();
        });
    });
}

std::string SortHelper::ConvertToPinYin(char32_t c) {
    std::string out;
    UErrorCode status = U_ZERO_ERROR;
    const bool han =
        c != 0 && uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
    icu::UnicodeString text(static_cast<UChar32>(c));
    if (han) {
        if (icu::Transliterator* t = Pinyin()) t->transliterate(text);
    }
    text.toUTF8String(out);
    return out;
}

// "大" comes before "中" because "da" collates before "zhong". "中" and "钟" both give "zhong", so the
// name with fewer code points goes first, and only at equal length does the collation of the whole
// names decide.
int SortHelper::CompareName(std::string_view a, std::string_view b) {
    const int first = Collate(ConvertToPinYin(FirstCodePoint(a)), ConvertToPinYin(FirstCodePoint(b)));
    if (first != 0) return first;
    const std::size_t la = Length(a), lb = Length(b);
    if (la != lb) return la < lb ? -1 : 1;
    return Collate(a, b);
}

void SortHelper::Sort_Armor_Quality(ArmorList& list) {
    // std::sort is not stable, so pieces of equal quality may end up in any order among
    // themselves.
    std::sort(list.begin(), list.end(),
              [](const auto& a, const auto& b) { return Quality(a->m_quality) > Quality(b->m_quality); });
}

void SortHelper::Sort_Armor_Locked_Quality_Time(ArmorList& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->m_isLocked != b->m_isLocked) return a->m_isLocked;
        if (a->m_quality != b->m_quality) return Quality(a->m_quality) > Quality(b->m_quality);
        // With lock state and quality equal, the larger slot id comes first.
        return a->m_slotId > b->m_slotId;
    });
}

void SortHelper::Sort_Armor_Equipped_Locked_Quality_Time(ArmorList& list,
                                                         Slot_Handler_Armor::EquipStates equippedStates) {
    std::sort(list.begin(), list.end(), [equippedStates](const auto& a, const auto& b) {
        // Being on a page outranks the lock: an unlocked equipped piece comes before a locked one
        // that is not equipped.
        const bool ea = a->IsOnAnyPage(equippedStates), eb = b->IsOnAnyPage(equippedStates);
        if (ea != eb) return ea;
        if (a->m_isLocked != b->m_isLocked) return a->m_isLocked;
        if (a->m_quality != b->m_quality) return Quality(a->m_quality) > Quality(b->m_quality);
        return a->m_slotId > b->m_slotId;
    });
}

void SortHelper::Sort_ArmorType_UnlockQuality_Name(
    std::vector<std::shared_ptr<const Data::Data_Armor>>& list) {
    struct Key {
        bool unlocked;
        int quality;
    };
    const auto keyOf = [](const Data::Data_Armor& armor) {
        Data::Enum_ItemQuality::Enum q = Data::Enum_ItemQuality::Enum::白色;
        const bool unlocked = armor.TryGetUnlockQuality(q);
        // `q` counts only when the call reports an unlock. Locked types share quality 0, so they
        // tie here and are ordered by name alone.
        return Key{unlocked, unlocked ? Quality(q) : 0};
    };
    std::sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        const Key ka = keyOf(*a), kb = keyOf(*b);
        if (ka.unlocked != kb.unlocked) return ka.unlocked;
        if (ka.quality != kb.quality) return ka.quality > kb.quality;
        return NameBefore(a->m_name, b->m_name);
    });
}

void SortHelper::Sort_Material_Count_Quality_Name(
    std::vector<std::shared_ptr<Data::Slot_Handler_Material>>& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->m_quality != b->m_quality) return Quality(a->m_quality) > Quality(b->m_quality);
        const int name = CompareName(MaterialName(*a), MaterialName(*b));
        if (name != 0) return name < 0;
        // This is the live count, not the saved s_count.
        return a->Count() > b->Count();
    });
}

void SortHelper::Sort_Consumable_Count_Name(
    std::vector<std::shared_ptr<Data::Slot_Handler_Consumable>>& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const int name = CompareName(ConsumableName(*a), ConsumableName(*b));
        if (name != 0) return name < 0;
        return a->Count() > b->Count();
    });
}

void SortHelper::Sort_SlotHandlerGoods_Quality_Discount_Price_Name(
    std::vector<Data::Slot_Handler_Goods>& list) {
    std::sort(list.begin(), list.end(),
              [](const Data::Slot_Handler_Goods& a, const Data::Slot_Handler_Goods& b) {
                  // The price factor outranks quality: an offer at 0.5 precedes a better one at
                  // 0.8.
                  if (a.m_discount != b.m_discount) return a.m_discount < b.m_discount;
                  if (a.m_data_goods.m_quality != b.m_data_goods.m_quality)
                      return Quality(a.m_data_goods.m_quality) > Quality(b.m_data_goods.m_quality);
                  if (a.m_data_goods.m_price != b.m_data_goods.m_price)
                      return a.m_data_goods.m_price > b.m_data_goods.m_price;
                  // Reached only when factor, quality and price all tie; GoodsName raises an error
                  // for an unknown goods type, so such an offer can make the sort throw.
                  return NameBefore(a.GoodsName(), b.GoodsName());
              });
}

}  // namespace Quor
