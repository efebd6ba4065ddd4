// A one-field text entry: a background stretched to the box, the text (or its placeholder while
// empty) drawn over it, and a delegate that hears the player edit it.
//
// Editing: a tap on the box (or `beginEditing`) makes it the one box being edited, as the
// phone's keyboard would open for it; keystrokes then reach it through `insertText` and
// `deleteBackward`; the return key (`pressReturn`) or the keyboard closing (`endEditing`,
// `hideKeyboard`) ends the edit. The delegate hears, in this order: editing began, text changed
// once for every accepted character or deletion, editing ended, and return when the return key
// ended it. Setting the text from code tells the delegate nothing.
//
// Rules the box keeps whatever the source of the text:
//  - at most `getMaxLength()` characters, counted as letters (UTF-8), not bytes; 0 or less means
//    no limit; keystrokes past it are refused and a longer `setText` is cut;
//  - in any mode but ANY the box holds one line: a newline typed is the return key, and one set
//    from code ends the text there;
//  - with the PASSWORD flag the box shows one '*' per character; the stored text is unchanged.
//
// Tests type as a player would with `typeText`, which begins editing when the box is not being
// edited and then delivers the text one character at a time through `insertText`. The desktop
// backend feeds its key and text events to the box being edited the same way.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {

class EditBox;
class Event;
class EventListenerTouchOneByOne;
class Touch;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) {}
    virtual void editBoxEditingDidEnd(EditBox* box) {}
    virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) {}
};

class EditBox : public Node {
public:
    // The keyboard the phone shows; every mode but ANY is a single line.
    enum class InputMode { ANY, EMAIL_ADDRESS, SINGLE_LINE };
    enum class InputFlag { NONE, PASSWORD };
    // The label of the keyboard's return key.
    enum class KeyboardReturnType { DEFAULT, DONE };

    static constexpr const char* PASSWORD_MASK = "*";

    EditBox() = default;
    ~EditBox() override;
    // A box of `size` over `background` (any node, usually a nine-slice sprite; null for none),
    // which is stretched to the box.
    static EditBox* create(const Size& size, Node* background);
    bool initWithSizeAndBackground(const Size& size, Node* background);

    // --- text --------------------------------------------------------------------------------
    void setText(const std::string& text);
    const char* getText() const { return m_text.c_str(); }
    void setPlaceHolder(const std::string& placeholder) { m_placeholder = placeholder; }
    const char* getPlaceHolder() const { return m_placeholder.c_str(); }
    // What the box shows now: the text (masked for passwords), or the placeholder while empty.
    std::string getDisplayedText() const;
    bool isShowingPlaceholder() const { return m_text.empty(); }

    void setMaxLength(int maxLength);
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag flag) { m_inputFlag = flag; }
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }

    // --- look --------------------------------------------------------------------------------
    void setFont(const std::string& fontName, float fontSize);
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& color) { m_fontColor = color; }
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    const std::string& getPlaceholderFontName() const { return m_placeholderFontName; }
    float getPlaceholderFontSize() const { return m_placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { m_placeholderFontColor = color; }
    const Color3B& getPlaceholderFontColor() const { return m_placeholderFontColor; }
    Node* getBackground() const { return m_background; }

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    // --- editing -----------------------------------------------------------------------------
    // Makes this the box being edited (ending the edit of any other box first).
    void beginEditing();
    // Keystrokes for the box being edited; ignored while this box is not being edited.
    void insertText(const std::string& text);
    void deleteBackward();
    // The return key: ends the edit and tells the delegate return.
    void pressReturn();
    // The keyboard closes without the return key.
    void endEditing();
    bool isEditing() const { return s_editing == this; }
    // As a player typing `text` into the box (see the top of this file).
    void typeText(const std::string& text);

    // The box being edited, or null; and closing the keyboard of whichever box that is.
    static EditBox* getEditingBox() { return s_editing; }
    static void hideKeyboard();

    void onExit() override;
    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    void insertCharacter(const std::string& character);
    void finishEditing(bool returned);
    bool acceptsNewlines() const { return m_inputMode == InputMode::ANY; }
    std::string keptText(const std::string& text) const;
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    bool containsWorldPoint(const Vec2& point) const;

    static EditBox* s_editing;

    std::string m_text;
    std::string m_placeholder;
    int m_maxLength = 0;
    InputMode m_inputMode = InputMode::ANY;
    InputFlag m_inputFlag = InputFlag::NONE;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;

    std::string m_fontName = "Arial";
    float m_fontSize = 20;
    Color3B m_fontColor = Color3B::WHITE;
    std::string m_placeholderFontName = "Arial";
    float m_placeholderFontSize = 20;
    Color3B m_placeholderFontColor = Color3B::GRAY;

    Node* m_background = nullptr;  // a child
    EditBoxDelegate* m_delegate = nullptr;
};

}  // namespace engine
