// InputField: a one-line text entry that shows its text in a Text and a placeholder while empty.
//
// A tap focuses the field: the platform's text input (on-screen keyboard, IME) starts, committed text
// is inserted at the caret, and the IME's composition shows inline at the caret without becoming part
// of the text until the IME commits it. Backspace and Delete remove one whole character (a Chinese
// character is one, whatever its UTF-8 length); Left, Right, Home and End move the caret; Return ends
// the edit, Escape ends it restoring the text it started with; a tap elsewhere ends it too. Ending an
// edit raises onEndEdit(text). The text setter notifies onValueChanged(text) when the text changes;
// SetTextWithoutNotify does not; typed text notifies once per frame in which it changed. The
// character limit counts characters, not bytes; the content type filters what may be typed or set.
// Text is shown verbatim (rich-text tags are not interpreted). While focused, a blinking caret (a
// child "Caret" of the text object, made on focus and removed when the edit ends) marks the insertion
// point. The object owns the component.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/canvas/UIEvent.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType {
        Standard = 0,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Password = 7,
        Pin = 8
    };
    using OnChangeEvent = UIEvent<const std::string&>;
    using EndEditEvent = UIEvent<const std::string&>;

    InputField() = default;
    ~InputField() override;

    const std::string& text() const { return text_; }
    void set_text(std::string_view value) { SetText(value, true); }
    void SetTextWithoutNotify(std::string_view value) { SetText(value, false); }
    OnChangeEvent& onValueChanged() { return onValueChanged_; }
    EndEditEvent& onEndEdit() { return onEndEdit_; }

    Text* textComponent() const { return textComponent_.get(); }
    void set_textComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Graphic* graphic);
    // Most characters the text may hold; 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void set_characterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void set_contentType(ContentType type);
    bool readOnly() const { return readOnly_; }
    void set_readOnly(bool on) { readOnly_ = on; }

    bool isFocused() const { return focused_; }
    // Caret position in characters from the start of the text.
    int caretPosition() const { return caret_; }
    void set_caretPosition(int position);
    // Focuses the field as a tap would (when active and interactable).
    void ActivateInputField();
    // Ends the edit: stops text input and raises onEndEdit.
    void DeactivateInputField();

    // What the text component shows: the text (masked for passwords) with the composition at the caret.
    std::string displayedText() const;

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Number of characters (code points) in UTF-8 text; malformed bytes count one each.
    static int CharacterCount(std::string_view utf8);

  private:
    void SetText(std::string_view value, bool sendCallback);
    // Keeps what the content type and the character limit allow of `value`, from the start.
    std::string Sanitize(std::string_view value) const;
    // Whether `c` may be inserted at character `pos` of `current`.
    bool Accepts(char32_t c, const std::string& current, int pos) const;
    // Inserts committed text at the caret; returns whether the text changed.
    bool Insert(std::string_view utf8);
    bool DeleteBefore();
    bool DeleteAfter();
    void UpdateLabel();
    // Ends focus when a finger went down on something outside the field.
    bool PressedElsewhere() const;
    void StartTextInput();
    // Places (or hides) the caret at the insertion point of the shown text.
    void UpdateCaret();
    void RemoveCaret();

    OnChangeEvent onValueChanged_;
    EndEditEvent onEndEdit_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<GameObject> caretObject_;
    double caretBlinkStart_ = 0;
    std::string text_;
    std::string originalText_;
    std::string composition_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    int caret_ = 0;
};

inline constexpr std::array<std::pair<InputField::ContentType, std::string_view>, 6> kContentTypeNames{{
    {InputField::ContentType::Standard, "Standard"},
    {InputField::ContentType::IntegerNumber, "IntegerNumber"},
    {InputField::ContentType::DecimalNumber, "DecimalNumber"},
    {InputField::ContentType::Alphanumeric, "Alphanumeric"},
    {InputField::ContentType::Password, "Password"},
    {InputField::ContentType::Pin, "Pin"},
}};

}  // namespace engine::ui
