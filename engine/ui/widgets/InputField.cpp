/*
 * Keeps a UTF-8 string and a caret counted in characters, and turns each frame's input state into
 * edits of them while the field has focus. Setters pass through Sanitize and typed text through
 * Insert; both ask Accepts about one code point at a time, so the stored text holds well-formed
 * characters only and caret-to-byte conversions stay exact. After an edit, UpdateLabel pushes
 * displayedText to the text component, and UpdateCaret then reads that component's mesh to place
 * the caret. ActivateInputField and DeactivateInputField bracket an edit, and the platform text
 * input, composition and caret object live between them.
 */
#include "engine/ui/widgets/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/EventSystem.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/Image.h"

namespace engine::ui {
namespace {

constexpr double kCaretBlinkPeriod = 1.06;  // seconds: shown for the first half, hidden for the second

// What a field keeps of typed or composed text: its well-formed code points; malformed bytes are dropped.
std::string WellFormedPart(std::string_view s) {
    std::string out;
    // Next has to move i forward even when it yields nothing, or a malformed byte would loop
    // forever; Sanitize and Insert rely on the same.
    for (size_t i = 0; i < s.size();)
        if (auto c = utf8::Next(s, i)) utf8::Append(out, *c);
    return out;
}

// One line of text holds no control characters (line breaks, tabs, NUL).
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}
bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace

InputField::~InputField() = default;

int InputField::CharacterCount(std::string_view text) {
    return static_cast<int>(utf8::Count(text));
}

void InputField::set_textComponent(Text* text) {
    textComponent_ = text;
    // What the player types is shown as typed, tags included.
    if (text) text->set_supportRichText(false);
    UpdateLabel();
}

void InputField::set_placeholder(Graphic* graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

void InputField::set_characterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Running the present text through the filter again trims what no longer fits and notifies
    // listeners if that changed it: "12345" under a new limit of 3 becomes "123". A negative limit
    // is stored as 0.
    SetText(text_, true);
}

void InputField::set_contentType(ContentType type) {
    contentType_ = type;
    SetText(text_, true);
}

void InputField::set_caretPosition(int position) {
    caret_ = std::clamp(position, 0, CharacterCount(text_));
    UpdateLabel();
}

// The answer depends on the text built so far, so callers must pass the current text and position
// for every character, not once per string.
bool InputField::Accepts(char32_t c, const std::string& current, int pos) const {
    if (IsControl(c)) return false;
    const bool startsWithMinus = !current.empty() && current[0] == '-';
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::IntegerNumber:
        case ContentType::Pin:
        case ContentType::DecimalNumber: {
            // Nothing goes in front of a leading minus sign.
            if (startsWithMinus && pos == 0) return false;
            if (IsDigit(c)) return true;
            // A minus is taken only at the very start and only once: for integers "1-2" filters to
            // "12", while "-12" passes whole.
            if (c == '-') return pos == 0 && !startsWithMinus;
            // Point and comma share one allowance, so "1,5.2" filters to "1,52".
            if (contentType_ == ContentType::DecimalNumber && (c == '.' || c == ','))
                return current.find_first_of(".,") == std::string::npos;
            return false;
        }
    }
    return false;
}

std::string InputField::Sanitize(std::string_view value) const {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < value.size();) {
        const auto c = utf8::Next(value, i);
        if (!c) continue;
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        // Refused characters are skipped without using up the limit: "a12b3" as an integer with
        // limit 2 gives "12".
        if (!Accepts(*c, out, count)) continue;
        utf8::Append(out, *c);
        ++count;
    }
    return out;
}

void InputField::SetText(std::string_view value, bool sendCallback) {
    std::string clean = Sanitize(value);
    // The filtered value is compared, so setting "12x" on an integer field that already holds "12"
    // neither moves the caret nor notifies.
    if (clean == text_) return;
    text_ = std::move(clean);
    // During an edit the caret stays where it was unless the text became shorter; without focus it
    // goes to the end.
    caret_ = std::min(caret_, CharacterCount(text_));
    if (!focused_) caret_ = CharacterCount(text_);
    UpdateLabel();
    // Listeners get a copy, so one that sets the text again does not change the string it was
    // handed.
    if (sendCallback) onValueChanged_.Invoke(std::string(text_));
}

bool InputField::Insert(std::string_view typed) {
    int count = CharacterCount(text_);
    // The byte offset is found once and then advanced by each inserted character's length, in step
    // with the caret, which counts characters.
    size_t at = utf8::OffsetOf(text_, static_cast<size_t>(caret_));
    bool changed = false;
    for (size_t i = 0; i < typed.size();) {
        const auto c = utf8::Next(typed, i);
        if (!c) continue;
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (!Accepts(*c, text_, caret_)) continue;
        std::string bytes;
        utf8::Append(bytes, *c);
        text_.insert(at, bytes);
        at += bytes.size();
        ++caret_;
        ++count;
        changed = true;
    }
    return changed;
}

// Works on whole characters: with "a中" and the caret at 2, end is 4 and start is 1, so three bytes
// go and the caret becomes 1. Returns false at the start of the text.
bool InputField::DeleteBefore() {
    if (caret_ <= 0) return false;
    const size_t end = utf8::OffsetOf(text_, static_cast<size_t>(caret_));
    const size_t start = utf8::PreviousBoundary(text_, end);
    text_.erase(start, end - start);
    --caret_;
    return true;
}

bool InputField::DeleteAfter() {
    const size_t start = utf8::OffsetOf(text_, static_cast<size_t>(caret_));
    if (start >= text_.size()) return false;
    size_t end = start;
    // Next serves here only to move end past one character; the caret stays, as the text after it
    // closes up.
    utf8::Next(text_, end);
    text_.erase(start, end - start);
    return true;
}

// The mask has one asterisk per character, not per byte, so the caret index fits both strings. The
// byte offset must be taken in the shown string: for a masked "é中", caret 2 is byte 2 there but
// byte 5 in the stored text.
std::string InputField::displayedText() const {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    std::string shown = masked ? std::string(static_cast<size_t>(CharacterCount(text_)), '*') : text_;
    if (focused_ && !composition_.empty())
        shown.insert(utf8::OffsetOf(shown, static_cast<size_t>(caret_)), WellFormedPart(composition_));
    return shown;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->set_text(displayedText());
    // The placeholder also gives way to a composition, although the text itself is still empty
    // then.
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty() && (composition_.empty() || !focused_));
    caretBlinkStart_ = Time::unscaledTime();  // a moving caret stays visible
    UpdateCaret();
}

void InputField::UpdateCaret() {
    Text* t = textComponent_.get();
    if (!focused_ || !t || !t->isActiveAndEnabled()) {
        if (GameObject* c = caretObject_.get()) c->SetActive(false);
        return;
    }
    GameObject* caret = caretObject_.get();
    if (!caret) {
        caret = GameObject::CreateUI("Caret", t->transform());
        caret->AddComponent<Image>()->set_raycastTarget(false);
        Transform* ct = caret->transform();
        // Anchors and pivot at the bottom make the anchored position count from the text rect's
        // lower-left corner, hence the subtraction of xMin and yMin further down.
        ct->set_anchorMin({0, 0});
        ct->set_anchorMax({0, 0});
        ct->set_pivot({0.5f, 0});
        caretObject_ = caret;
    }
    // The glyph quads are in text order, one per shown character: the caret follows the quad of the
    // character before it (the composition counts, since the caret sits after it).
    const text::TextMesh& mesh = t->mesh();
    const Rect r = t->transform()->rect();
    const int k = caret_ + CharacterCount(WellFormedPart(composition_));
    const float size = static_cast<float>(t->fontSize());
    // Alignment values run row by row, three columns each: 5 gives column 2 and row 1, right and
    // middle. The position derived from it stands when there are no quads to follow.
    const int column = static_cast<int>(t->alignment()) % 3;
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x : r.xMax();
    const int row = static_cast<int>(t->alignment()) / 3;
    float bottom = row == 0 ? r.yMax() - size : row == 1 ? r.center().y - size / 2 : r.yMin();
    float height = size;
    const int quads = mesh.quadCount();
    // With k = 3 and 5 quads this picks quad 2, whose vertex 9 gives x; k = 0 uses the first
    // vertex of quad 0. If the mesh has fewer quads than characters, the last quad is used.
    const int quad = k > 0 ? std::min(k, quads) - 1 : (quads > 0 ? 0 : -1);
    if (quad >= 0) {
        x = k > 0 ? mesh.vertices[static_cast<size_t>(quad) * 4 + 1].position.x : mesh.vertices[0].position.x;
        for (const text::TextLine& line : mesh.lines)
            if (quad >= line.firstQuad && quad < line.firstQuad + line.quadCount) {
                bottom = line.baseline - line.descent;
                height = line.ascent + line.descent;
                break;
            }
    }
    Transform* ct = caret->transform();
    ct->set_anchoredPosition({x - r.xMin(), bottom - r.yMin()});
    // The width grows with the font but never falls below 1: size 24 gives 2, size 8 gives 1.
    ct->set_sizeDelta({std::max(1.f, std::round(size / 12)), height});
    auto* img = caret->GetComponent<Image>();
    img->set_color(t->color());
    img->set_enabled(std::fmod(Time::unscaledTime() - caretBlinkStart_, kCaretBlinkPeriod) <
                     kCaretBlinkPeriod / 2);
    caret->SetActive(true);
}

void InputField::RemoveCaret() {
    if (GameObject* c = caretObject_.get()) {
        caretObject_.reset();
        c->SetActive(false);
        GameObject::Destroy(c);
    }
}

void InputField::StartTextInput() {
    Engine* engine = Engine::current();
    if (!engine) return;
    // The IME places its window beside the field: its screen rect, origin top-left.
    RectInt area;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (root) {
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& c : transform()->GetWorldCorners()) {
            Vector2 s = root->WorldToScreenPoint({c.x, c.y});
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        float h = static_cast<float>(Screen::height());
        // Screen points have y upwards, so the top edge is flipped: with height 1080 and corners
        // from y 100 to 160, the area starts at 920 and is 60 high.
        area = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(h - y1)),
                static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
    }
    engine->backend().SetTextInput(true, area);
}

void InputField::ActivateInputField() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    // Kept for Escape, which puts this text back.
    originalText_ = text_;
    composition_.clear();
    caret_ = CharacterCount(text_);
    StartTextInput();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Focus is cleared first, so the UpdateLabel below does not make a new caret and a repeated
    // call returns early without a second onEndEdit. The event comes last, when the field is
    // already out of the edit and a listener may focus it again.
    focused_ = false;
    composition_.clear();
    if (Engine* engine = Engine::current()) engine->backend().SetTextInput(false, {});
    RemoveCaret();
    UpdateLabel();
    onEndEdit_.Invoke(std::string(text_));
}

bool InputField::PressedElsewhere() const {
    EventSystem* events = EventSystem::current();
    Engine* engine = Engine::current();
    if (!events || !engine) return false;
    for (const Touch& t : engine->input().touches()) {
        if (t.phase != TouchPhase::Began) continue;
        GameObject* hit = events->RaycastFirst(t.position);
        // Hitting nothing counts as elsewhere; hitting the field's own object or a descendant does
        // not.
        if (!hit || !hit->transform()->IsChildOf(transform())) return true;
    }
    return false;
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling a focused field therefore ends its edit and raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (!IsInteractable() || PressedElsewhere()) {
        DeactivateInputField();
        return;
    }
    Engine* engine = Engine::current();
    if (!engine) return;
    const InputState& in = engine->input();
    bool labelDirty = false;
    if (in.compositionString() != composition_) {
        composition_ = in.compositionString();
        labelDirty = true;
    }
    bool changed = false;
    // Committed text goes in before the keys are read, so a Backspace in the same frame acts on
    // the text including it. A read-only field still lets the caret move.
    if (!readOnly_ && !in.inputString().empty()) changed |= Insert(in.inputString());
    // While the IME composes, the editing keys are its own.
    if (composition_.empty()) {
        if (!readOnly_ && in.GetKeyDown(KeyCode::Backspace)) changed |= DeleteBefore();
        if (!readOnly_ && in.GetKeyDown(KeyCode::Delete)) changed |= DeleteAfter();
        const int length = CharacterCount(text_);
        int caret = caret_;
        if (in.GetKeyDown(KeyCode::Left)) caret = std::max(0, caret - 1);
        if (in.GetKeyDown(KeyCode::Right)) caret = std::min(length, caret + 1);
        if (in.GetKeyDown(KeyCode::Home)) caret = 0;
        if (in.GetKeyDown(KeyCode::End)) caret = length;
        if (caret != caret_) {
            caret_ = caret;
            labelDirty = true;
        }
    }
    if (changed || labelDirty)
        UpdateLabel();
    else
        UpdateCaret();  // blinks
    // Raised after the label update, so listeners find text, caret and label in agreement.
    if (changed) onValueChanged_.Invoke(std::string(text_));
    if (!focused_ || !composition_.empty()) return;  // a listener may have ended the edit
    if (in.GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    } else if (in.GetKeyDown(KeyCode::Escape)) {
        SetText(originalText_, true);
        DeactivateInputField();
    }
}

}  // namespace engine::ui
