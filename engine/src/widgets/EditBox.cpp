// The edit box: its text rules, the one box being edited, and how it draws.
#include "engine/EditBox.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"
#include "engine/Utf8.h"

namespace engine {
// A text field that holds UTF-8 text within its newline and length rules and tells a delegate
// about editing. This pointer names the one box being edited and holds no reference to it, so the
// destructor and onExit must clear it. A touch that starts and ends inside the box begins editing;
// typed input then goes character by character through insertCharacter, which reports each change.
// Text set by code goes through keptText instead and is not reported. Drawing sends the text, its
// mask or the placeholder as one text command.
EditBox* EditBox::s_editing = nullptr;

EditBox::~EditBox() {
    if (s_editing == this) s_editing = nullptr;
}

// On success the box belongs to the autorelease pool, so a caller that keeps it must retain it or
// add it to a parent. Failure gives null.
EditBox* EditBox::create(const Size& size, Node* background) {
    EditBox* box = new (std::nothrow) EditBox();
    if (box && box->initWithSizeAndBackground(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Node* background) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(size);
    // The background is optional. It is given the box's size and pinned by its bottom left corner
    // to the origin, so the two areas coincide.
    if (background) {
        m_background = background;
        m_background->setIgnoreAnchorPointForPosition(false);
        m_background->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        m_background->setPosition(Vec2::ZERO);
        m_background->setContentSize(size);
        addChild(m_background, -1);
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// --- text ------------------------------------------------------------------------------------

std::string EditBox::keptText(const std::string& text) const {
    std::string kept = text;
    // Without a line break find_first_of gives npos and substr keeps everything; "ab\ncd" is cut
    // to "ab".
    if (!acceptsNewlines()) kept = kept.substr(0, kept.find_first_of("\r\n"));
    // A maximum of zero or less means no limit.
    if (m_maxLength > 0) kept = utf8::truncate(kept, static_cast<size_t>(m_maxLength));
    return kept;
}

void EditBox::setText(const std::string& text) {
    m_text = keptText(text);
}

void EditBox::setMaxLength(int maxLength) {
    m_maxLength = maxLength;
    // The new limit applies to the present text at once. What is cut off is lost, even if the
    // limit is raised again later.
    m_text = keptText(m_text);
}

void EditBox::setInputMode(InputMode mode) {
    m_inputMode = mode;
    m_text = keptText(m_text);
}

std::string EditBox::getDisplayedText() const {
    // The placeholder is returned before the password check, so it is shown unmasked.
    if (m_text.empty()) return m_placeholder;
    if (m_inputFlag != InputFlag::PASSWORD) return m_text;
    std::string masked;
    // One mask per character, not per byte, so the mask does not grow with multi-byte characters.
    for (size_t i = utf8::countCharacters(m_text); i > 0; --i) masked += PASSWORD_MASK;
    return masked;
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    m_fontName = fontName;
    m_fontSize = fontSize;
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    m_placeholderFontName = fontName;
    m_placeholderFontSize = fontSize;
}

// --- editing ---------------------------------------------------------------------------------

void EditBox::beginEditing() {
    if (isEditing()) return;
    // The previous box is ended first, so its delegate hears the end before this box's delegate
    // hears the beginning.
    if (s_editing) s_editing->endEditing();
    s_editing = this;
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::insertText(const std::string& text) {
    if (!isEditing()) return;
    // A delegate may end the edit or remove the box while it hears of a character.
    retain();
    for (const std::string& character : utf8::splitCharacters(text)) {
        // Checked before each character, so input after the end of the edit is dropped: "ab\ncd"
        // typed into a single-line box adds "ab", acts as return and loses "cd".
        if (!isEditing()) break;
        insertCharacter(character);
    }
    release();
}

void EditBox::insertCharacter(const std::string& character) {
    // Tested before the length limit, so return still works in a full single-line box. In a box
    // that accepts newlines the break is added like any other character and counts towards the
    // limit.
    if (character == "\n" || character == "\r") {
        if (!acceptsNewlines()) {
            pressReturn();
            return;
        }
    }
    if (m_maxLength > 0 && utf8::countCharacters(m_text) >= static_cast<size_t>(m_maxLength)) return;
    m_text += character;
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::deleteBackward() {
    if (!isEditing() || m_text.empty()) return;
    size_t last = 0;
    // UTF-8 characters differ in width, so the start of the last one is found by stepping from the
    // front. For "aé", three bytes, the offsets are 0 and 1, and erasing from 1 leaves "a".
    for (size_t offset = 0; offset < m_text.size(); offset += utf8::characterLength(m_text, offset))
        last = offset;
    m_text.erase(last);
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::pressReturn() {
    finishEditing(true);
}

void EditBox::endEditing() {
    finishEditing(false);
}

void EditBox::finishEditing(bool returned) {
    if (!isEditing()) return;
    // Cleared before the delegate is called, so the delegate may start editing this or another
    // box, and a nested endEditing returns early.
    s_editing = nullptr;
    if (!m_delegate) return;
    retain();
    EditBoxDelegate* delegate = m_delegate;
    delegate->editBoxEditingDidEnd(this);
    // m_delegate is read again because the first call may have cleared or replaced it. The retain
    // above keeps the box valid for that read.
    if (returned && m_delegate) m_delegate->editBoxReturn(this);
    release();
}

void EditBox::typeText(const std::string& text) {
    // Beginning the edit already calls delegates, which may drop the last reference before
    // insertText runs.
    retain();
    beginEditing();
    insertText(text);
    release();
}

void EditBox::hideKeyboard() {
    if (s_editing) s_editing->endEditing();
}

void EditBox::onExit() {
    // A box leaving the screen takes the keyboard with it; its owner is going away too, so the
    // delegate is not called.
    if (isEditing()) s_editing = nullptr;
    Node::onExit();
}

// --- touches ---------------------------------------------------------------------------------

bool EditBox::containsWorldPoint(const Vec2& point) const {
    // A hidden ancestor hides the box as well, so the whole parent chain has to be visible.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(point));
}

bool EditBox::onTouchBegan(Touch* touch, Event* event) {
    return containsWorldPoint(touch->getLocation());
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // The release is tested again, so a finger that slides off before lifting does not begin
    // editing.
    if (containsWorldPoint(touch->getLocation())) beginEditing();
}

// --- drawing ---------------------------------------------------------------------------------

void EditBox::draw(Renderer* renderer, const Transform& transform, uint32_t flags) {
    const std::string shown = getDisplayedText();
    if (shown.empty()) return;
    RenderCommand command;
    fillCommand(command, transform);
    command.type = RenderCommand::Type::Text;
    command.text = shown;
    const bool placeholder = isShowingPlaceholder();
    command.fontName = placeholder ? m_placeholderFontName : m_fontName;
    command.fontSize = placeholder ? m_placeholderFontSize : m_fontSize;
    command.color = modulate(placeholder ? m_placeholderFontColor : m_fontColor, getDisplayedColor());
    renderer->addCommand(std::move(command));
}

}  // namespace engine
