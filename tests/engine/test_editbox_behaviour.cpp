// The edit box as the player uses it: typing within the length limit, password masking, the
// delegate's callbacks in order, one box edited at a time, taps that open the keyboard, and
// what the box draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/EditBox.h"
#include "engine/Renderer.h"
#include "test_lists_fixture.h"

namespace {

using engine::EditBox;
using engine::RenderCommand;
using engine::Size;
using engine::Vec2;

struct EditRecorder : engine::EditBoxDelegate {
    std::vector<std::string> events;
    std::function<void(EditBox*)> onChanged;
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        events.push_back("changed:" + text);
        if (onChanged) onChanged(box);
    }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
};

// A 300 x 40 box centred at (400, 500) over a plain background node: world x 250..550,
// y 480..520.
class EditBoxTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        box = makeBox({400, 500});
    }
    EditBox* makeBox(const Vec2& at) {
        EditBox* made = EditBox::create(Size(300, 40), engine::Node::create());
        made->setPosition(at);
        made->setDelegate(&recorder);
        scene()->addChild(made);
        return made;
    }
    const RenderCommand* textCommandOf(const EditBox* of) {
        step();
        for (const RenderCommand& command : engine::headless::drawnCommands()) {
            if (command.node == of && command.type == RenderCommand::Type::Text) return &command;
        }
        return nullptr;
    }
    EditBox* box = nullptr;
    EditRecorder recorder;
};

struct LimitCase {
    const char* name;
    int maxLength;
    std::string typed;
    std::string kept;
};

class EditBoxLimitTest : public EditBoxTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EditBoxLimitTest, TypingStopsAtTheLimitInCharacters) {
    box->setMaxLength(GetParam().maxLength);
    box->typeText(GetParam().typed);
    EXPECT_EQ(std::string(box->getText()), GetParam().kept);
}

const std::string kThirtyLetters = "abcdefghijklmnopqrstuvwxyz0123";
const std::string kHan = "\xE7\x8E\xA9";  // one three-byte letter

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

INSTANTIATE_TEST_SUITE_P(Limits, EditBoxLimitTest,
                         ::testing::Values(LimitCase{"under", 30, "player@mail.com", "player@mail.com"},
                                           LimitCase{"exactly", 30, kThirtyLetters, kThirtyLetters},
                                           LimitCase{"over", 30, kThirtyLetters + "XYZ", kThirtyLetters},
                                           LimitCase{"multibyte_counts_letters", 30, repeat(kHan, 31),
                                                     repeat(kHan, 30)},
                                           LimitCase{"mixed", 3, "a" + kHan + "bc", "a" + kHan + "b"},
                                           LimitCase{"no_limit", 0, repeat("x", 200), repeat("x", 200)}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST_F(EditBoxTest, RefusedKeystrokesTellTheDelegateNothing) {
    box->setMaxLength(2);
    box->typeText("abc");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:a", "changed:ab"}));
}

TEST_F(EditBoxTest, TextSetFromCodeKeepsTheLimitAndTellsNoOne) {
    box->setMaxLength(30);
    box->setText(kThirtyLetters + "more");
    EXPECT_EQ(std::string(box->getText()), kThirtyLetters);
    box->setMaxLength(5);
    EXPECT_EQ(std::string(box->getText()), "abcde");
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(EditBoxTest, PasswordShowsOneMaskPerLetterAndKeepsTheText) {
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->typeText("s3cr" + kHan);
    EXPECT_EQ(std::string(box->getText()), "s3cr" + kHan);
    EXPECT_EQ(box->getDisplayedText(), "*****");
    const RenderCommand* drawn = textCommandOf(box);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text, "*****");
    for (const RenderCommand& command : engine::headless::drawnCommands()) {
        EXPECT_EQ(command.text.find("s3cr"), std::string::npos);
    }
}

TEST_F(EditBoxTest, EmptyBoxShowsItsPlaceholderInThePlaceholderFont) {
    box->setPlaceHolder("name");
    box->setPlaceholderFont("fonts/arialbd.ttf", 24);
    box->setPlaceholderFontColor(engine::Color3B(10, 20, 30));
    box->setFont("fonts/china.ttf", 30);
    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    const RenderCommand* drawn = textCommandOf(box);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->text, "name");  // a placeholder is never masked
    EXPECT_EQ(drawn->fontName, "fonts/arialbd.ttf");
    EXPECT_EQ(drawn->fontSize, 24);
    EXPECT_EQ(drawn->color, engine::Color3B(10, 20, 30));
    box->setText("x");
    drawn = textCommandOf(box);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->fontName, "fonts/china.ttf");
    EXPECT_EQ(drawn->color, engine::Color3B::WHITE);
}

TEST_F(EditBoxTest, EmptyBoxWithoutPlaceholderDrawsNoText) {
    EXPECT_EQ(textCommandOf(box), nullptr);
}

TEST_F(EditBoxTest, DelegateHearsAnEditInOrder) {
    box->typeText("ab");
    box->pressReturn();
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"began", "changed:a", "changed:ab", "ended", "return"}));
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, ClosingTheKeyboardEndsWithoutReturn) {
    box->typeText("a");
    EditBox::hideKeyboard();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:a", "ended"}));
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
}

TEST_F(EditBoxTest, NewlineIsTheReturnKeyInASingleLineBox) {
    struct Case {
        EditBox::InputMode mode;
        std::string kept;
        bool stillEditing;
    };
    for (Case c : {Case{EditBox::InputMode::SINGLE_LINE, "ab", false},
                   Case{EditBox::InputMode::EMAIL_ADDRESS, "ab", false},
                   Case{EditBox::InputMode::ANY, "ab\ncd", true}}) {
        box->setText("");
        box->setInputMode(c.mode);
        box->typeText("ab\ncd");
        EXPECT_EQ(std::string(box->getText()), c.kept);
        EXPECT_EQ(box->isEditing(), c.stillEditing);
        box->endEditing();
    }
}

TEST_F(EditBoxTest, SingleLineBoxCutsSetTextAtTheFirstLineBreak) {
    box->setInputMode(EditBox::InputMode::SINGLE_LINE);
    box->setText("first\r\nsecond");
    EXPECT_EQ(std::string(box->getText()), "first");
}

TEST_F(EditBoxTest, DeletingRemovesAWholeLetter) {
    box->typeText("a" + kHan);
    box->deleteBackward();
    EXPECT_EQ(std::string(box->getText()), "a");
    EXPECT_EQ(recorder.events.back(), "changed:a");
    box->deleteBackward();
    box->deleteBackward();  // nothing left: nothing said
    EXPECT_EQ(std::string(box->getText()), "");
    EXPECT_EQ(recorder.events.back(), "changed:");
}

TEST_F(EditBoxTest, KeystrokesReachOnlyTheBoxBeingEdited) {
    EditBox* other = makeBox({400, 300});
    box->insertText("lost");
    EXPECT_EQ(std::string(box->getText()), "");
    box->typeText("a");
    other->typeText("b");  // taking the keyboard ends the first box's edit
    box->insertText("c");
    EXPECT_EQ(std::string(box->getText()), "a");
    EXPECT_EQ(std::string(other->getText()), "b");
    EXPECT_EQ(EditBox::getEditingBox(), other);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"began", "changed:a", "ended", "began", "changed:b"}));
}

TEST_F(EditBoxTest, TapOnTheBoxOpensItsKeyboard) {
    tap({100, 500});
    EXPECT_FALSE(box->isEditing());
    tap({540, 515});
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(recorder.events, std::vector<std::string>{"began"});
}

TEST_F(EditBoxTest, HiddenBoxIgnoresTaps) {
    box->setVisible(false);
    tap({400, 500});
    EXPECT_FALSE(box->isEditing());
}

TEST_F(EditBoxTest, BackgroundIsStretchedToTheBox) {
    engine::Node* background = box->getBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getContentSize(), Size(300, 40));
    EXPECT_EQ(background->convertToWorldSpace(Vec2::ZERO), Vec2(250, 480));
}

TEST_F(EditBoxTest, RemovedBoxGivesUpTheKeyboard) {
    box->typeText("a");
    box->removeFromParent();
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
    EditBox::hideKeyboard();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:a"}));
}

TEST_F(EditBoxTest, DelegateMayRemoveTheBoxWhileTextArrives) {
    recorder.onChanged = [](EditBox* b) { b->removeFromParent(); };
    box->typeText("abc");
    engine::AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began", "changed:a"}));
    EXPECT_EQ(EditBox::getEditingBox(), nullptr);
}

}  // namespace
