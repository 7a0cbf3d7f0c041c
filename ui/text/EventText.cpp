#include "ui/text/EventText.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/RichTextParser.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "foundation/tools/StringHelper.h"
#include "ui/text/EventTextKeyword.h"

namespace Quor {

namespace {

// ============================================================================================
// Markup expansion and link matching
// ============================================================================================

constexpr std::string_view kIndentTag = "<T>";
constexpr std::string_view kHighlightOpen = "<H>";
constexpr std::string_view kHighlightClose = "</H>";
constexpr std::string_view kHighlightOpenShown = "<b><color=#FD32C1>";
constexpr std::string_view kHighlightCloseShown = "</color></b>";

// "<T>", "<H>" and "</H>" replaced by what they show; everything else copied as it stands.
std::string ExpandMarkup(std::string_view value) {
    Tools::StringHelper::Builder builder = Tools::StringHelper::Get();
    std::string& out = *builder;
    out.reserve(value.size() + 16);
    size_t i = 0;
    while (i < value.size()) {
        std::string_view rest = value.substr(i);
        if (rest.starts_with(kIndentTag)) {
            out += Tools::StringHelper::m_chineseDoubleSpace;
            i += kIndentTag.size();
        } else if (rest.starts_with(kHighlightOpen)) {
            out += kHighlightOpenShown;
            i += kHighlightOpen.size();
        } else if (rest.starts_with(kHighlightClose)) {
            out += kHighlightCloseShown;
            i += kHighlightClose.size();
        } else {
            out += value[i];
            ++i;
        }
    }
    return Tools::StringHelper::ToString(std::move(builder));
}

// One match of the link pattern, as byte ranges of the searched text.
struct LinkMatch {
    size_t start = 0, end = 0;          // the whole "<E=…>…</E>"
    size_t keyStart = 0, keyEnd = 0;    // group 1
    size_t bodyStart = 0, bodyEnd = 0;  // group 2
};

// The link pattern, compiled once: key without ">", line breaks or (Unicode) white space, then the
// shortest body up to the first "</E>", which may span lines. Invalid UTF-8 in a text never matches
// across the bad bytes instead of failing the whole search.
class LinkPattern {
  public:
    LinkPattern() {
        int error = 0;
        PCRE2_SIZE offset = 0;
        static constexpr char kPattern[] = R"(<E=([^>\n\s]+)>(.*?)</E>)";
        code_ =
            pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern), PCRE2_ZERO_TERMINATED,
                          PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_DOTALL | PCRE2_MATCH_INVALID_UTF,
                          &error, &offset, nullptr);
        if (!code_) throw std::logic_error("EventText: the link pattern does not compile");
        matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    }
    ~LinkPattern() {
        pcre2_match_data_free(matchData_);
        pcre2_code_free(code_);
    }
    LinkPattern(const LinkPattern&) = delete;
    LinkPattern& operator=(const LinkPattern&) = delete;

    static const LinkPattern& Get() {
        static const LinkPattern pattern;
        return pattern;
    }

    // Every match, in text order.
    std::vector<LinkMatch> FindAll(std::string_view text) const {
        std::vector<LinkMatch> found;
        PCRE2_SIZE start = 0;
        const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data());
        while (start <= text.size()) {
            int rc = pcre2_match(code_, subject, text.size(), start, 0, matchData_, nullptr);
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc < 0) {
                engine::Log::Error("EventText: link search failed (PCRE2 error " + std::to_string(rc) + ")");
                break;
            }
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(matchData_);
            found.push_back({ov[0], ov[1], ov[2], ov[3], ov[4], ov[5]});
            // A match is never empty ("<E=" alone is three bytes), so this always moves on.
            start = ov[1];
        }
        return found;
    }

  private:
    pcre2_code* code_ = nullptr;
    pcre2_match_data* matchData_ = nullptr;
};

// True when the text holds only white space (empty included), Unicode spaces counted.
bool IsBlank(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = engine::text::RichTextParser::NextCodepoint(text, i);
        bool space = c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                     (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
                     c == 0x205F || c == 0x3000;
        if (!space) return false;
    }
    return true;
}

// The glyph quad `q` of a vertex list, as a box.
struct QuadBox {
    float left, bottom, right, top;
};
QuadBox QuadAt(const std::vector<engine::ui::UIVertex>& vertices, int q) {
    const engine::ui::UIVertex* v = &vertices[static_cast<size_t>(q) * 4];
    QuadBox box{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int k = 1; k < 4; ++k) {
        box.left = std::min(box.left, v[k].position.x);
        box.right = std::max(box.right, v[k].position.x);
        box.bottom = std::min(box.bottom, v[k].position.y);
        box.top = std::max(box.top, v[k].position.y);
    }
    return box;
}

}  // namespace

// ============================================================================================
// EventItem
// ============================================================================================

EventText::EventItem::EventItem(std::string key, std::string_view body) : m_eventKey(std::move(key)) {
    std::vector<std::string_view> parts;
    const bool url = m_eventKey == Key_Url;
    size_t from = 0;
    while (true) {
        size_t cut = body.find('_', from);
        if (cut == std::string_view::npos || (url && !parts.empty())) {
            parts.push_back(body.substr(from));
            break;
        }
        parts.push_back(body.substr(from, cut - from));
        from = cut + 1;
    }
    if (parts.size() > 3) throw std::invalid_argument(std::string(kFormatError));
    m_showString = std::string(parts[0]);
    m_eventParams1 = std::string(parts.size() > 1 ? parts[1] : parts[0]);
    if (parts.size() > 2) m_eventParams2 = std::string(parts[2]);
}

void EventText::EventItem::DoEvent() const {
    EventTextKeyword::Run(m_eventKey, m_eventParams1, m_eventParams2);
}

// ============================================================================================
// Text and links
// ============================================================================================

void EventText::RegisterTemplateType() {
    using engine::ui::Graphic;
    using engine::ui::TextGraphic;
    engine::ui::TemplateRegistry::Register<EventText>("EventText", [](auto& s, EventText& t) {
        s.Prop("color", t, &Graphic::color, &Graphic::set_color);
        s.Prop("raycastTarget", t, &Graphic::raycastTarget, &Graphic::set_raycastTarget);
        s.Prop("fontSize", t, &EventText::fontSize, &EventText::set_fontSize);
        s.EnumProp("alignment", t, &TextGraphic::alignment, &TextGraphic::set_alignment,
                   engine::ui::kTextAnchorNames);
        s.EnumProp("horizontalOverflow", t, &TextGraphic::horizontalOverflow,
                   &TextGraphic::set_horizontalOverflow, engine::ui::kHorizontalWrapModeNames);
        s.EnumProp("verticalOverflow", t, &TextGraphic::verticalOverflow, &TextGraphic::set_verticalOverflow,
                   engine::ui::kVerticalWrapModeNames);
        s.Prop("lineSpacing", t, &TextGraphic::lineSpacing, &TextGraphic::set_lineSpacing);
        s.Prop("supportRichText", t, &TextGraphic::supportRichText, &TextGraphic::set_supportRichText);
        // The markup (expanded indents and highlights read back unchanged), not the rendered text.
        s.Prop("text", t, &EventText::allString, &EventText::set_text);
    });
}

void EventText::set_text(std::string value) {
    Rebuild(ExpandMarkup(value));
}

void EventText::set_CurrentEventItem(std::shared_ptr<EventItem> item) {
    if (item == m_currentEventItem) return;
    m_currentEventItem = std::move(item);
    Rebuild(m_allString);
}

void EventText::Rebuild(std::string allString) {
    const std::vector<LinkMatch> matches = LinkPattern::Get().FindAll(allString);

    // Every link is parsed before anything changes, so a bad body leaves the old state whole.
    std::vector<std::shared_ptr<EventItem>> items;
    items.reserve(matches.size());
    for (const LinkMatch& m : matches) {
        items.push_back(std::make_shared<EventItem>(
            allString.substr(m.keyStart, m.keyEnd - m.keyStart),
            std::string_view(allString).substr(m.bodyStart, m.bodyEnd - m.bodyStart)));
    }

    // The final text, and where each link's bracketed run sits in it.
    const std::string* pressed = nullptr;
    if (m_currentEventItem && !IsBlank(m_currentEventItem->m_showString))
        pressed = &m_currentEventItem->m_showString;
    std::string shown;
    std::vector<std::pair<size_t, size_t>> runs;
    runs.reserve(items.size());
    if (matches.empty()) {
        shown = allString;
    } else {
        shown.reserve(allString.size() + matches.size() * 24);
        size_t copied = 0;
        for (size_t i = 0; i < matches.size(); ++i) {
            const EventItem& item = *items[i];
            shown.append(allString, copied, matches[i].start - copied);
            shown += "<b><color=";
            shown += (pressed && *pressed == item.m_showString) ? Color_Highlight : Color_Normal;
            shown += ">";
            const size_t runStart = shown.size();
            shown += "「";
            shown += item.m_showString;
            shown += "」";
            runs.emplace_back(runStart, shown.size());
            shown += "</color></b>";
            copied = matches[i].end;
        }
        shown.append(allString, copied, std::string::npos);
    }

    // Commit.
    std::reverse(items.begin(), items.end());
    m_list_eventItem = std::move(items);
    m_allString = std::move(allString);
    runs_ = std::move(runs);
    // The same final text must still give the new links their rectangles.
    SetVerticesDirty();
    TextGraphic::set_text(std::move(shown));
    MapRuns();
}

void EventText::MapRuns() {
    // Read the final text the way the engine's layout reads it, so the tags it shows as characters are
    // counted and the ones it hides are not. Every character but a line break is one quad of four
    // vertices; `runs_` lists the bracketed runs in text order, the links the other way round.
    runsRichText_ = supportRichText();
    engine::text::RichTextParser::Options options;
    options.richText = runsRichText_;
    options.fontSize = static_cast<float>(fontSize());
    std::vector<engine::text::TextElement> elements;
    engine::text::RichTextParser::Parse(text(), options, elements);

    m_list_newLineIndex.clear();
    const size_t count = std::min(runs_.size(), m_list_eventItem.size());
    size_t run = 0;
    bool inRun = false;
    int quads = 0;
    auto passRunsUpTo = [&](size_t source) {
        while (run < count) {
            EventItem& item = *m_list_eventItem[m_list_eventItem.size() - 1 - run];
            if (!inRun) {
                if (runs_[run].first > source) return;
                item.m_startVert = 4 * quads;
                inRun = true;
            }
            if (runs_[run].second > source) return;
            item.m_endVert = 4 * quads;
            inRun = false;
            ++run;
        }
    };
    for (size_t e = 0; e < elements.size(); ++e) {
        passRunsUpTo(elements[e].source);
        if (elements[e].kind == engine::text::TextElement::Kind::LineBreak) {
            m_list_newLineIndex.push_back(static_cast<int>(e));
        } else {
            ++quads;
        }
    }
    passRunsUpTo(std::string::npos);
}

void EventText::OnPopulateMesh(std::vector<engine::ui::UIVertex>& vertices) {
    // Turning rich text on or off changes which characters are glyphs.
    if (runsRichText_ != supportRichText()) MapRuns();
    const int quadCount = static_cast<int>(vertices.size() / 4);
    for (const std::shared_ptr<EventItem>& item : m_list_eventItem) {
        item->m_list_eventRect.clear();
        const int first = item->m_startVert / 4;
        const int last = std::min(item->m_endVert / 4, quadCount);  // one past
        if (first >= quadCount || first >= last) continue;
        // One box per line piece. Glyphs of one line run left to right; the run has wrapped when a
        // glyph starts left of the one before it (or at the same place but wholly below it).
        QuadBox box = QuadAt(vertices, first);
        QuadBox previous = box;
        auto store = [&] {
            item->m_list_eventRect.push_back(engine::Rect::MinMax(box.left, box.bottom, box.right, box.top));
        };
        for (int q = first + 1; q < last; ++q) {
            const QuadBox glyph = QuadAt(vertices, q);
            const bool wrapped =
                glyph.left < previous.left || (glyph.left == previous.left && glyph.top < previous.bottom);
            if (wrapped) {
                store();
                box = glyph;
            } else {
                box.left = std::min(box.left, glyph.left);
                box.bottom = std::min(box.bottom, glyph.bottom);
                box.right = std::max(box.right, glyph.right);
                box.top = std::max(box.top, glyph.top);
            }
            previous = glyph;
        }
        store();
    }
}

// ============================================================================================
// Pressing
// ============================================================================================

void EventText::OnPointerDown(engine::ui::PointerEventData& e) {
    if (m_pointerEnter && e.pointerId != pressPointerId_) return;
    m_pointerEnter = true;
    pressPointerId_ = e.pointerId;
    m_eventPosition = e.position;
}

void EventText::OnPointerUp(engine::ui::PointerEventData& e) {
    if (m_pointerEnter && e.pointerId != pressPointerId_) return;
    // A tap whose press and release came before any frame update still selects by its press position.
    if (m_pointerEnter && !m_currentEventItem) {
        if (std::shared_ptr<EventItem> hit = HitTest()) set_CurrentEventItem(std::move(hit));
    }
    m_pointerEnter = false;
    std::shared_ptr<EventItem> released = m_currentEventItem;
    if (!released) return;
    // Back to the normal colours first: the action may close the screen this text lives on.
    set_CurrentEventItem(nullptr);
    try {
        released->DoEvent();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("EventText: link \"") + released->m_eventKey +
                           "\" failed: " + error.what());
    }
}

void EventText::Update() {
    if (!m_pointerEnter || m_currentEventItem) return;
    if (std::shared_ptr<EventItem> hit = HitTest()) set_CurrentEventItem(std::move(hit));
}

void EventText::OnDisable() {
    Text::OnDisable();
    EndPress();
}

void EventText::EndPress() {
    m_pointerEnter = false;
    if (m_currentEventItem) set_CurrentEventItem(nullptr);
}

std::shared_ptr<EventText::EventItem> EventText::HitTest() {
    if (m_list_eventItem.empty() || !transform()) return nullptr;
    RefreshHitAreas();
    engine::ui::Canvas* owner = canvas();
    const engine::Camera* camera = owner ? owner->rootCanvas()->eventCamera() : nullptr;
    engine::Vector2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(*transform(), m_eventPosition, camera, local))
        return nullptr;
    for (const std::shared_ptr<EventItem>& item : m_list_eventItem) {
        for (const engine::Rect& rect : item->m_list_eventRect) {
            if (rect.Contains(local)) return item;
        }
    }
    return nullptr;
}

}  // namespace Quor
