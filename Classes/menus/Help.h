// The help dialog over the title: pages of a picture and a text from "Lua/helpTable.lua" (read
// afresh every time the dialog is made), turned with previous and next buttons that wrap
// around. With no pages the buttons change nothing.
#pragma once

#include <functional>
#include <vector>

#include "menus/HelpTable.h"
#include "tools/Dialog.h"

namespace engine {
class Label;
class Layer;
class MenuItemSprite;
class Sprite;
}  // namespace engine

class Help : public Dialog {
public:
    static Help* create();
    bool init() override;
    // Builds the contents and shows the first page; the opener places the dialog and pops it in.
    void drawHelp();

    void setCloseFun(std::function<void()> close) { m_closeFun = std::move(close); }

    int getCurrentPage() const { return m_currentPage; }
    int getPageCount() const { return m_pageCount; }
    engine::Sprite* getPagePicture() const { return m_pagePicture; }
    engine::Label* getPageText() const { return m_pageText; }
    engine::MenuItemSprite* getPreviousButton() const { return m_previousButton; }
    engine::MenuItemSprite* getNextButton() const { return m_nextButton; }
    engine::MenuItemSprite* getCloseButton() const { return m_closeButton; }

    // The rows of the last help table read, in table order.
    static std::vector<HelpItem> m_helpItemTable;

private:
    void showPage();
    void turnPage(int step);
    void closeHelp();

    int m_currentPage = 0;
    int m_pageCount = 0;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_pagePicture = nullptr;
    engine::Label* m_pageText = nullptr;
    engine::Layer* m_pageLayer = nullptr;
    engine::MenuItemSprite* m_closeButton = nullptr;
    engine::MenuItemSprite* m_previousButton = nullptr;
    engine::MenuItemSprite* m_nextButton = nullptr;
    std::function<void()> m_closeFun;
    bool m_closing = false;
};
