// A menu item shown by a label (or any node): it grows by a fifth while pressed and takes
// the disabled colour while disabled.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

class MenuItemLabel : public MenuItem {
public:
    static constexpr float SELECTED_SCALE = 1.2f;

    MenuItemLabel() = default;
    // Null (logged) without a label.
    static MenuItemLabel* create(Node* label, const Callback& callback = Callback());
    bool initWithLabel(Node* label, const Callback& callback);

    void setLabel(Node* label);
    Node* getLabel() const { return m_label; }
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return m_disabledColor; }

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    Node* m_label = nullptr;
    Color3B m_disabledColor = Color3B(126, 126, 126);
    Color3B m_enabledColor = Color3B::WHITE;
    float m_originalScale = 1;
};

}  // namespace engine
