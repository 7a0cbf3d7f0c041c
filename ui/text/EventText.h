// The UI text with keyword links, highlights and indents: designer descriptions and composed texts.
//
// EventText is the engine's UI text extended with a small markup, expanded before the text reaches the
// engine: "<T>" becomes a Chinese paragraph indent, "<H>…</H>" bold magenta, and "<E=key>shown_p1_p2</E>"
// a bold blue "「shown」" that the player can press. Each time the glyph mesh is built the links get hit
// rectangles from the quads of their bracketed runs (one per line piece); a press that lands in one lights
// every link with the same shown text in yellow, and releasing runs the link's action (EventTextKeyword).
// Screens, popups and list cells put it on their UI objects through their templates; the object owns it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/EventData.h"

namespace Quor {

class EventText : public engine::ui::Text,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler {
  public:
    // ---- Link keys ----
    static constexpr std::string_view Key_玩家技能 = "玩家技能";
    static constexpr std::string_view Key_装备类型 = "装备类型";
    static constexpr std::string_view Key_Url = "Url";
    static constexpr std::string_view Key_生成物 = "生成物";
    static constexpr std::string_view Key_装备实体 = "装备实体";
    static constexpr std::string_view Key_召唤物 = "召唤物";
    static constexpr std::string_view Key_关键词 = "关键词";

    // ---- Link colours: at rest and while pressed ----
    static constexpr std::string_view Color_Normal = "#21B8FF";
    static constexpr std::string_view Color_Highlight = "#FFEC00";

    // The message of a link body with more than three "_" parts.
    static constexpr std::string_view kFormatError = "event string formmat is wrong!";

    // One link of the current text.
    class EventItem {
      public:
        // Splits `body` at every "_": shown text, first parameter, second parameter; a one-part body is
        // both shown text and first parameter. A web address ("Url") is split at the first "_" only, so
        // addresses keep their "_". More than three parts throws std::invalid_argument(kFormatError).
        EventItem(std::string key, std::string_view body);

        // Runs the link's action (EventTextKeyword::Run); throws what the action throws.
        void DoEvent() const;

        std::vector<engine::Rect> m_list_eventRect;  // hit rectangles, text-local space, one per line piece
        std::string m_eventKey;
        std::string m_showString;
        std::string m_eventParams1;
        std::optional<std::string> m_eventParams2;
        int m_startVert = 0;  // first mesh vertex of the bracketed run
        int m_endVert = 0;    // one past its last vertex
    };

    EventText() = default;

    // Lets UI templates hold the component as "EventText", with the fields of the engine text; its
    // "text" is the markup. Called once with the other template types at start-up; repeat calls are harmless.
    static void RegisterTemplateType();

    // ---- Text ----
    // Expands the markup and shows the result (text() then reads it). A link body with more than three
    // parts throws std::invalid_argument(kFormatError) and leaves everything as it was: the text shown,
    // its links and the expanded text.
    void set_text(std::string value) override;
    // The text after "<T>" and "<H>" expansion, links still in markup form.
    const std::string& allString() const { return m_allString; }

    // ---- Links ----
    // The links of the current text, from the last one in the text to the first.
    const std::vector<std::shared_ptr<EventItem>>& eventItems() const { return m_list_eventItem; }
    // Positions of the line breaks in the text as the glyphs see it (tags removed).
    const std::vector<int>& newLineIndexes() const { return m_list_newLineIndex; }
    // The hit rectangles of every link, rebuilt first when the mesh is out of date.
    void RefreshHitAreas() { (void)mesh(); }

    // The link being pressed, or null. Setting a different one re-renders the text so that every link
    // with its shown text takes the pressed colour (null restores the normal colour).
    const std::shared_ptr<EventItem>& CurrentEventItem() const { return m_currentEventItem; }
    void set_CurrentEventItem(std::shared_ptr<EventItem> item);

    // A press is in progress (between pointer down and up on this text).
    bool pointerEnter() const { return m_pointerEnter; }

    // ---- Pointer and frame ----
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    // Ends the press; runs the pressed link's action, if any, and clears it. An action that fails is
    // reported to the log (the link's author made a mistake), never thrown into the event dispatch.
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    // While a press is in progress and no link is current: the link under the press position, if any,
    // becomes current.
    void Update() override;
    // A text hidden mid-press forgets the press, so a later release elsewhere cannot run its link.
    void OnDisable() override;

  protected:
    // After the engine laid the glyphs out: the hit rectangles of every link from its run's quads.
    void OnPopulateMesh(std::vector<engine::ui::UIVertex>& vertices) override;

  private:
    // Builds links and the final text from an already expanded text; commits only when every link
    // parses (throws before changing anything otherwise).
    void Rebuild(std::string allString);
    // Each link's vertex range, and the line break positions, from the shown text.
    void MapRuns();
    // The first link (in list order) whose rectangles hold the press position, or null.
    std::shared_ptr<EventItem> HitTest();
    void EndPress();

    std::vector<std::shared_ptr<EventItem>> m_list_eventItem;
    std::vector<int> m_list_newLineIndex;
    std::string m_allString;
    engine::Vector2 m_eventPosition;
    bool m_pointerEnter = false;
    std::shared_ptr<EventItem> m_currentEventItem;
    int pressPointerId_ = 0;  // the finger of the press; other fingers neither start nor end it
    std::vector<std::pair<size_t, size_t>> runs_;  // byte ranges of the bracketed runs in the shown text
    bool runsRichText_ = true;                     // the rich-text setting the ranges were mapped with
};

}  // namespace Quor
