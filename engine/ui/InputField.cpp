/*
 * Edits one line of UTF-8 text with a caret, IME composition and a filter by content type. While
 * the field has focus, Update takes the frame's typed text and keys, lets the insert and delete
 * helpers change text_ and caret_, refreshes the label and only then tells the listeners. Text set
 * from code goes through SetText, which applies the same Accepts filter as typing. caret_ counts
 * code points, not bytes, so edits unpack the text to UTF-32 and encode it again. Focus begins in
 * ActivateInputField and ends in DeactivateInputField, which start and stop the platform's text
 * input.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {
namespace {

// Lies above the last Unicode code point, 0x10FFFF, so it cannot be mistaken for a decoded
// character.
constexpr char32_t kInvalid = 0xFFFFFFFFu;
constexpr double kCaretBlinkPeriod = 1.06;  // seconds: shown for the first half, hidden for the second

// The code point starting at byte `i` (which moves past it); kInvalid, one byte consumed, for bytes
// that do not start a well-formed, shortest-form sequence.
char32_t Decode(std::string_view s, size_t& i) {
    // Plain char may be signed, in which case bytes from 0x80 up would compare as negative
    // numbers.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 <= 0xDF ? 2 : 0;
    // A sequence cut off by the end of the string is rejected before any byte past the end is
    // read.
    if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
        ++i;
        return kInvalid;
    }
    // Keeps the payload bits of the lead byte; each following byte adds six. For C3 A9, 0xC3 &
    // 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
    char32_t cp = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char b = byte(i + static_cast<size_t>(k));
        // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh:
        // C3 41 gives kInvalid, then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kInvalid;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Two-byte forms need no test here, as lead bytes C0 and C1 were already refused. E0 80 80
    // would decode to 0, which is below 0x800 and so overlong. Surrogates are refused below
    // because they are not characters in UTF-8.
    bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kInvalid;
    }
    i += static_cast<size_t>(len);
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    // Splits the value into groups of six bits from the low end, with the length marker in the
    // first byte: 0x20AC becomes E2 82 AC. The value is not checked, so callers must pass a valid
    // code point.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string ToCodepoints(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        char32_t c = Decode(s, i);
        // Malformed bytes are dropped, so an index into the result is a character position that
        // caret_ can be compared with.
        if (c != kInvalid) out += c;
    }
    return out;
}

std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) Encode(c, out);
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

int InputField::CharacterCount(std::string_view utf8) {
    int n = 0;
    // Each malformed byte counts as one character here, whereas ToCodepoints drops it. The two
    // agree on text_, which is written from encoded code points.
    for (size_t i = 0; i < utf8.size(); ++n) Decode(utf8, i);
    return n;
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
    // Filters the present text again: a new limit of 3 cuts "hello" to "hel" and notifies
    // listeners, while a limit that cuts nothing stays silent. A limit of 0 means no limit.
    SetText(text_, true);
}

void InputField::set_contentType(ContentType type) {
    contentType_ = type;
    // Characters the new type refuses are removed at once: "a1b2" becomes "12" for an integer
    // field.
    SetText(text_, true);
}

void InputField::set_caretPosition(int position) {
    caret_ = std::clamp(position, 0, CharacterCount(text_));
    UpdateLabel();
}

// Tests one character against the text it would join; `current` does not contain it yet, and `pos`
// is the code point index where it would go.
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
            // A minus sign fits only at the very front, and only once.
            if (c == '-') return pos == 0 && !startsWithMinus;
            // One separator in total, dot or comma: pasting "1.5,2" gives "1.52".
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
        char32_t c = Decode(value, i);
        if (c == kInvalid) continue;
        // The limit counts accepted characters only, so "x12" in an integer field with limit 2
        // still gives "12".
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        // `out` holds what was accepted so far and `count` is its length, so each character is
        // judged as if typed at the end.
        if (!Accepts(c, out, count)) continue;
        Encode(c, out);
        ++count;
    }
    return out;
}

void InputField::SetText(std::string_view value, bool sendCallback) {
    std::string clean = Sanitize(value);
    // Compared after cleaning, so a value that filters down to the present text neither moves the
    // caret nor calls listeners.
    if (clean == text_) return;
    text_ = std::move(clean);
    // A focused field keeps its caret where it was, as far as the new text reaches; an unfocused
    // one moves it to the end.
    caret_ = std::min(caret_, CharacterCount(text_));
    if (!focused_) caret_ = CharacterCount(text_);
    UpdateLabel();
    // Invoked last, with text, caret and label already in step, and with a copy because a listener
    // may set the text again.
    if (sendCallback) onValueChanged_.Invoke(std::string(text_));
}

// Inserts at the caret and reports whether anything was accepted. The label and the listeners are
// left to Update, as with the two delete helpers.
bool InputField::Insert(std::string_view utf8) {
    std::u32string chars = ToCodepoints(text_);
    bool changed = false;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = Decode(utf8, i);
        if (c == kInvalid) continue;
        if (characterLimit_ > 0 && static_cast<int>(chars.size()) >= characterLimit_) break;
        // Encoded anew for each character, since one accepted character changes what the next may
        // be: after '-' a second '-' is refused.
        if (!Accepts(c, ToUtf8(chars), caret_)) continue;
        // Needs caret_ between 0 and the length. The caret then steps past the new character, so a
        // run of text goes in in order.
        chars.insert(chars.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (changed) text_ = ToUtf8(chars);
    return changed;
}

bool InputField::DeleteBefore() {
    if (caret_ <= 0) return false;
    std::u32string chars = ToCodepoints(text_);
    // With the caret at 2 in "abc" this removes 'b' and leaves the caret at 1.
    chars.erase(chars.begin() + (caret_ - 1));
    --caret_;
    text_ = ToUtf8(chars);
    return true;
}

bool InputField::DeleteAfter() {
    std::u32string chars = ToCodepoints(text_);
    if (caret_ >= static_cast<int>(chars.size())) return false;
    // The caret stays put, as the character after it moves up to its place.
    chars.erase(chars.begin() + caret_);
    text_ = ToUtf8(chars);
    return true;
}

std::string InputField::displayedText() const {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    std::u32string chars = ToCodepoints(text_);
    // One star per code point, so caret_ is equally valid in the masked text.
    if (masked) std::fill(chars.begin(), chars.end(), U'*');
    if (focused_ && !composition_.empty()) {
        std::u32string comp = ToCodepoints(composition_);
        // The composition is only shown at the caret; text_ stays unchanged until the input
        // arrives as typed text.
        chars.insert(std::min(chars.size(), static_cast<size_t>(caret_)), comp);
    }
    return ToUtf8(chars);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.get()) t->set_text(displayedText());
    // The placeholder also gives way to a composition in a focused field, although text_ is still
    // empty then.
    if (Graphic* p = placeholder_.get()) p->set_enabled(text_.empty() && (composition_.empty() || !focused_));
    caretBlinkStart_ = Time::unscaledTime();  // a moving caret stays visible
    UpdateCaret();
}

void InputField::UpdateCaret() {
    Text* t = textComponent_.get();
    // Only hides the caret, so it can be shown again without being rebuilt; RemoveCaret is what
    // destroys it.
    if (!focused_ || !t || !t->isActiveAndEnabled()) {
        if (GameObject* c = caretObject_.get()) c->SetActive(false);
        return;
    }
    GameObject* caret = caretObject_.get();
    if (!caret) {
        caret = GameObject::CreateUI("Caret", t->transform());
        // Keeps the caret from catching presses meant for the field.
        caret->AddComponent<Image>()->set_raycastTarget(false);
        Transform* ct = caret->transform();
        // Anchored to the label's bottom left corner with the pivot at the caret's bottom centre,
        // so the position set below is an offset from that corner.
        ct->set_anchorMin({0, 0});
        ct->set_anchorMax({0, 0});
        ct->set_pivot({0.5f, 0});
        caretObject_ = caret;
    }
    // The glyph quads are in text order, one per shown character: the caret follows the quad of the
    // character before it (the composition counts, since the caret sits after it).
    const text::TextMesh& mesh = t->mesh();
    const Rect r = t->transform()->rect();
    // The number of shown characters in front of the caret.
    const int k = caret_ + CharacterCount(composition_);
    const float size = static_cast<float>(t->fontSize());
    // Alignment values run row by row, three columns each: 5 gives column 2 and row 1, the right
    // of the middle row. The position derived from them serves when there is no quad to follow, as
    // in an empty field.
    const int column = static_cast<int>(t->alignment()) % 3;
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x : r.xMax();
    const int row = static_cast<int>(t->alignment()) / 3;
    float bottom = row == 0 ? r.yMax() - size : row == 1 ? r.center().y - size / 2 : r.yMin();
    float height = size;
    const int quads = mesh.quadCount();
    // Clamped because the mesh may hold fewer quads than k. At k = 0 the first quad is used, or -1
    // when there is none.
    const int quad = k > 0 ? std::min(k, quads) - 1 : (quads > 0 ? 0 : -1);
    if (quad >= 0) {
        // Four vertices per quad: for k = 3 the quad is 2 and the vertex read is 9. At k = 0 the
        // caret takes the x of the very first vertex instead.
        x = k > 0 ? mesh.vertices[static_cast<size_t>(quad) * 4 + 1].position.x : mesh.vertices[0].position.x;
        for (const text::TextLine& line : mesh.lines)
            if (quad >= line.firstQuad && quad < line.firstQuad + line.quadCount) {
                // The line that holds the quad replaces the fallback, so the caret spans from its
                // descent to its ascent.
                bottom = line.baseline - line.descent;
                height = line.ascent + line.descent;
                break;
            }
    }
    Transform* ct = caret->transform();
    ct->set_anchoredPosition({x - r.xMin(), bottom - r.yMin()});
    // The width grows with the font but never drops below 1: size 24 gives 2, size 5 rounds to 0
    // and is raised to 1.
    ct->set_sizeDelta({std::max(1.f, std::round(size / 12)), height});
    auto* img = caret->GetComponent<Image>();
    img->set_color(t->color());
    // At 0.6 s after the last change the caret is hidden, at 1.2 s the remainder is 0.14 and it
    // shows again. Unscaled time keeps it blinking while the game is paused.
    img->set_enabled(std::fmod(Time::unscaledTime() - caretBlinkStart_, kCaretBlinkPeriod) <
                     kCaretBlinkPeriod / 2);
    caret->SetActive(true);
}

void InputField::RemoveCaret() {
    if (GameObject* c = caretObject_.get()) {
        // Cleared before the destruction, so the next UpdateCaret makes a new caret instead of
        // reusing this one.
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
        // Start values beyond any screen position, so the first corner replaces all four.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (const Vector3& c : transform()->GetWorldCorners()) {
            Vector2 s = root->WorldToScreenPoint({c.x, c.y});
            x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
        }
        // Screen points count y upward, the area downward: with a height of 1080, corners from y
        // 100 to 150 give a top of 930 and a height of 50.
        float h = static_cast<float>(Screen::height());
        area = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(h - y1)),
                static_cast<int>(std::ceil(x1 - x0)), static_cast<int>(std::ceil(y1 - y0))};
    }
    engine->backend().SetTextInput(true, area);
}

void InputField::ActivateInputField() {
    // A second call during an edit must not get further, or originalText_ would be overwritten and
    // Escape would restore the wrong text.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
    composition_.clear();
    caret_ = CharacterCount(text_);
    StartTextInput();
    UpdateLabel();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Lowered first, so a nested call, such as from a listener that disables the field, returns at
    // once and onEndEdit_ fires once per edit.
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
        // Only a press that starts this frame counts; a finger held down or dragged off the field
        // does not end the edit.
        if (t.phase != TouchPhase::Began) continue;
        GameObject* hit = events->RaycastFirst(t.position);
        // A press on nothing counts as elsewhere, while one on a child such as the label stays
        // inside.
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
    // Disabling a focused field ends its edit, so onEndEdit_ fires from here too.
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
    // Typed text goes in before the keys are handled, so a Backspace in the same frame removes the
    // character just typed.
    if (!readOnly_ && !in.inputString().empty()) changed |= Insert(in.inputString());
    // While the IME composes, the editing keys are its own.
    if (composition_.empty()) {
        if (!readOnly_ && in.GetKeyDown(KeyCode::Backspace)) changed |= DeleteBefore();
        if (!readOnly_ && in.GetKeyDown(KeyCode::Delete)) changed |= DeleteAfter();
        // Measured after the edits above, which may have changed the length. The caret keys work
        // in a read-only field too.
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
    // Sent once per frame, however many edits were made in it.
    if (changed) onValueChanged_.Invoke(std::string(text_));
    if (!focused_ || !composition_.empty()) return;  // a listener may have ended the edit
    if (in.GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    } else if (in.GetKeyDown(KeyCode::Escape)) {
        // Restored while still focused, so listeners hear of the change first and onEndEdit_ then
        // receives the original text.
        SetText(originalText_, true);
        DeactivateInputField();
    }
}

}  // namespace engine::ui
