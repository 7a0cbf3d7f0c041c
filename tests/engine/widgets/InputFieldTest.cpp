// Input fields: notifying against silent setters, the placeholder, the character limit in characters,
// what the content type and single line let through, typing with the caret, Chinese backspace, IME
// composition, and the ways an edit ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "tests/engine/widgets/WidgetFixture.h"
#include "tests/support/CaseNames.h"

namespace widgettest {
namespace {

// Fixture for a focused or idle input field, built from a text label and a placeholder. The
// helpers feed input to the engine the way the platform would, and the two vectors record what the
// field reports, so tests can check the number and order of events as well as the text.
class InputFieldTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = Panel("InputField", root(), {100, 500, 300, 60});
        GameObject* text = Box("Text", go->transform(), {});
        text->transform()->StretchToParent();
        label_ = text->AddComponent<Text>();
        GameObject* ph = Box("Placeholder", go->transform(), {});
        ph->transform()->StretchToParent();
        placeholder_ = ph->AddComponent<Text>();
        placeholder_->set_text("请输入");
        field_ = go->AddComponent<InputField>();
        field_->set_textComponent(label_);
        field_->set_placeholder(placeholder_);
        // Each event appends the text it carried, so an unwanted repeat shows up as an extra
        // entry.
        field_->onValueChanged().AddListener([this](const std::string& s) { changed_.push_back(s); });
        field_->onEndEdit().AddListener([this](const std::string& s) { ended_.push_back(s); });
        Frames(1);
    }
    void Type(const std::string& utf8) {
        engine_->input().TextInput(utf8);
        Frames(1);
    }
    void Compose(const std::string& utf8) {
        engine_->input().TextComposition(utf8);
        Frames(1);
    }
    // Key down and key up are both queued before the one frame that handles them.
    void Press(KeyCode k) {
        engine_->input().Key(k, true);
        engine_->input().Key(k, false);
        Frames(1);
    }
    // Taps the middle of the field, which spans 100..400 by 500..560. A failed ASSERT here leaves
    // only this helper, so the calling test still runs on.
    void Focus() {
        Tap({250, 530});
        ASSERT_TRUE(field_->isFocused());
    }

    InputField* field_ = nullptr;
    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    std::vector<std::string> changed_;
    std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, TheSetterNotifiesChangesAndTheSilentSetterDoesNotAndThePlaceholderShowsWhenEmpty) {
    EXPECT_TRUE(placeholder_->enabled());
    field_->set_text("12");
    field_->set_text("12");
    EXPECT_EQ(label_->text(), "12");
    EXPECT_FALSE(placeholder_->enabled());
    // Leaves no entry in changed_, yet the label must still follow.
    field_->SetTextWithoutNotify("999");
    EXPECT_EQ(field_->text(), "999");
    EXPECT_EQ(label_->text(), "999");
    field_->set_text("");
    EXPECT_TRUE(placeholder_->enabled());
    // The repeated "12" and the silent "999" are both absent.
    EXPECT_EQ(changed_, (std::vector<std::string>{"12", ""}));
    // Shown verbatim: tags are text here.
    field_->set_text("<b>x</b>");
    EXPECT_FALSE(label_->supportRichText());
}

// One row of the filter table: the text given to the setter and what must remain of it. A limit of
// 0 means no limit.
struct SanitizeCase {
    const char* name;
    InputField::ContentType type;
    int limit;
    std::string input;
    std::string expected;
};
void PrintTo(const SanitizeCase& c, std::ostream* os) {
    *os << c.name;
}

class InputFieldSanitizeTest : public InputFieldTest, public ::testing::WithParamInterface<SanitizeCase> {};

TEST_P(InputFieldSanitizeTest, SetTextKeepsWhatTheFieldAllows) {
    const SanitizeCase& c = GetParam();
    // Type and limit go in before the text, so the result shows what set_text itself filters.
    field_->set_contentType(c.type);
    field_->set_characterLimit(c.limit);
    field_->set_text(c.input);
    EXPECT_EQ(field_->text(), c.expected);
}

// A limit of 4 keeps four Chinese characters although they take twelve bytes. In the broken input,
// 0xFF is never valid UTF-8 and E4 BD is a three-byte character cut short, so only those bytes go
// and the "b" after them stays. Its literal is split because "\xBD" followed directly by "b" would
// be read as one longer hex escape. C0 AF is an overlong form of "/" and is dropped, not decoded.
// The integer rule keeps a minus only at the front: "-12a-3.5" loses "a", the second "-" and ".".
// The decimal rule keeps the first point only.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldSanitizeTest,
    ::testing::Values(
        SanitizeCase{"LimitCountsCharacters", InputField::ContentType::Standard, 4, "你好世界再见",
                     "你好世界"},
        SanitizeCase{"MixedWidths", InputField::ContentType::Standard, 3, "a中b文", "a中b"},
        SanitizeCase{"NoLimit", InputField::ContentType::Standard, 0, "你好世界再见", "你好世界再见"},
        SanitizeCase{"OneLine", InputField::ContentType::Standard, 0, "a\nb\tc", "abc"},
        SanitizeCase{"BrokenUtf8Dropped", InputField::ContentType::Standard, 0,
                     "a\xFF\xE4\xBD"
                     "b",
                     "ab"},
        SanitizeCase{"OverlongDropped", InputField::ContentType::Standard, 0, "x\xC0\xAFy", "xy"},
        SanitizeCase{"Integer", InputField::ContentType::IntegerNumber, 0, "-12a-3.5", "-1235"},
        SanitizeCase{"Decimal", InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14"},
        SanitizeCase{"Alphanumeric", InputField::ContentType::Alphanumeric, 0, "ab-12中", "ab12"}),
    quor::test::ByName());

TEST_F(InputFieldTest, TypedTextGoesInAtTheCaretAndBackspaceRemovesWholeChineseCharacters) {
    Focus();
    Type("你好");
    EXPECT_EQ(field_->text(), "你好");
    // The caret counts characters, not bytes: 2 here, though the text is six bytes long.
    EXPECT_EQ(field_->caretPosition(), 2);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field_->text(), "你");
    Type("们");
    // Moves the caret between the two characters, so the "a" lands in the middle.
    Press(KeyCode::Left);
    Type("a");
    EXPECT_EQ(field_->text(), "你a们");
    Press(KeyCode::Home);
    // Delete removes the character after the caret, here the first one, while Backspace removes
    // the one before it.
    Press(KeyCode::Delete);
    EXPECT_EQ(field_->text(), "a们");
    Press(KeyCode::End);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);
    Press(KeyCode::Backspace);  // nothing left: no change, no event
    EXPECT_EQ(field_->text(), "");
    // Seven edits give seven events; the caret keys add none.
    EXPECT_EQ(changed_, (std::vector<std::string>{"你好", "你", "你们", "你a们", "a们", "a", ""}));
}

TEST_F(InputFieldTest, TheLimitStopsTypingAtTheCharacterCount) {
    field_->set_characterLimit(3);
    Focus();
    Type("一二");
    // Only one of these three characters still fits; the input is cut at the limit, not refused as
    // a whole.
    Type("三四五");
    EXPECT_EQ(field_->text(), "一二三");
    EXPECT_EQ(InputField::CharacterCount(field_->text()), 3);
}

TEST_F(InputFieldTest, ACompositionShowsInlineButIsNotTextUntilCommitted) {
    Focus();
    Type("你");
    // Drops the event from typing the first character, so only the composition's effects are
    // counted below.
    changed_.clear();
    Compose("ha");
    EXPECT_EQ(field_->text(), "你");
    EXPECT_EQ(label_->text(), "你ha");
    EXPECT_FALSE(placeholder_->enabled());
    Press(KeyCode::Backspace);  // the IME's key while it composes
    EXPECT_EQ(field_->text(), "你");
    EXPECT_TRUE(changed_.empty());
    // Ending the composition and committing its text are queued for the same frame, which Compose
    // and Type would split in two. The commit must give a single change event.
    engine_->input().TextComposition("");
    engine_->input().TextInput("好");
    Frames(1);
    EXPECT_EQ(field_->text(), "你好");
    EXPECT_EQ(label_->text(), "你好");
    EXPECT_EQ(changed_, (std::vector<std::string>{"你好"}));
}

TEST_F(InputFieldTest, ReturnEndsTheEditAndEscapeRestoresTheTextItStartedWith) {
    field_->set_text("10");
    Focus();
    Type("5");
    Press(KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    // The 5 lands after "10" because the caret starts at the end on focus.
    EXPECT_EQ(ended_, (std::vector<std::string>{"105"}));
    Type("7");  // not focused: ignored
    EXPECT_EQ(field_->text(), "105");

    Focus();
    Type("99");
    Press(KeyCode::Escape);
    EXPECT_EQ(field_->text(), "105");
    // Escape also raises the end event, carrying the restored text and not the discarded "10599".
    EXPECT_EQ(ended_, (std::vector<std::string>{"105", "105"}));
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndPressingTheFieldKeepsIt) {
    Focus();
    Down({150, 520});
    EXPECT_TRUE(field_->isFocused());
    Up({150, 520});
    Down({250, 100});
    // Checked before the finger lifts: the press alone ends the edit.
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ended_.size(), 1u);
    Up({250, 100});
}

TEST_F(InputFieldTest, TheCaretAppearsOnFocusFollowsTheInsertionPointAndGoesWithTheEdit) {
    field_->set_text("你好");
    EXPECT_EQ(label_->transform()->Find("Caret"), nullptr);
    Focus();
    Transform* caret = label_->transform()->Find("Caret");
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->gameObject()->activeSelf());
    float atEnd = caret->anchoredPosition().x;
    Press(KeyCode::Home);
    float atStart = caret->anchoredPosition().x;
    EXPECT_LT(atStart, atEnd);
    // The text is now three characters with the caret after the first, so it sits one character
    // right of the start and still left of the old two-character end.
    Type("你");
    EXPECT_GT(caret->anchoredPosition().x, atStart);
    EXPECT_LT(caret->anchoredPosition().x, atEnd);
    // The caret object goes away with the edit, so the pointer must not be used from here on; the
    // test looks it up again by name.
    Press(KeyCode::Return);
    Frames(1);
    EXPECT_EQ(label_->transform()->Find("Caret"), nullptr);
}

TEST_F(InputFieldTest, PasswordsAreMaskedAndANonInteractableFieldTakesNoFocus) {
    field_->set_contentType(InputField::ContentType::Password);
    field_->set_text("密码12");
    // One star per character: four, not one for each of the eight bytes.
    EXPECT_EQ(label_->text(), "****");
    field_->set_interactable(false);
    // A plain Tap, since Focus would assert that the field took the focus.
    Tap({250, 530});
    EXPECT_FALSE(field_->isFocused());
}

}  // namespace
}  // namespace widgettest
