// Labels: choosing faces, measuring glyphs, breaking lines and placing runs or glyph quads.
#include "engine/Label.h"

#include <algorithm>

#include "engine/CodePoints.h"
#include "engine/FontFace.h"
#include "engine/FontLibrary.h"
#include "engine/Log.h"
#include "engine/TextLayout.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

// Turns text into positioned pieces and emits them as render commands. Creation stores the font
// and settings, then setString runs the first layout; setters that affect placement run it again.
// Layout decodes the text, measures each character, breaks it into lines and sizes the node,
// leaving runs of one face for TTF and system fonts or one quad per visible glyph for bitmap
// fonts. Draw just walks those results, so they must be current before it is called.
Label* createLabel(Label::Kind kind, const std::string& font, float fontSize) {
    auto* label = new Label();
    if (label->initWithFont(kind, font, fontSize)) return static_cast<Label*>(label->autorelease());
    delete label;
    return nullptr;
}

}  // namespace

Label::~Label() {
    for (const auto& page : m_pageTextures) page.second->release();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createScalableLabel(Kind::TTF, text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    return createScalableLabel(Kind::SYSTEM_FONT, text, fontName, fontSize, dimensions, hAlignment,
                               vAlignment);
}

Label* Label::createScalableLabel(Kind kind, const std::string& text, const std::string& font, float fontSize,
                                  const Size& dimensions, TextHAlignment hAlignment,
                                  TextVAlignment vAlignment) {
    Label* label = createLabel(kind, font, fontSize);
    if (!label) return nullptr;
    // The fields are set directly because each setter would run a layout; setString then does it
    // once with everything in place.
    label->m_dimensions = dimensions;
    label->m_hAlignment = hAlignment;
    label->m_vAlignment = vAlignment;
    label->setString(text);
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth) {
    Label* label = createLabel(Kind::BMFONT, fntFile, 0);
    if (!label) return nullptr;
    label->m_hAlignment = hAlignment;
    label->m_maxLineWidth = maxLineWidth;
    label->setString(text);
    return label;
}

bool Label::initWithFont(Kind kind, const std::string& font, float fontSize) {
    m_kind = kind;
    m_fontName = font;
    m_fontSize = fontSize;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    if (kind == Kind::TTF) m_fileFace = FontLibrary::getInstance()->faceForFile(font);
    if (kind == Kind::BMFONT) {
        m_bitmapFont = BMFontConfiguration::create(font);
        if (m_bitmapFont) {
            for (const auto& page : m_bitmapFont->getPages()) {
                Texture2D* texture = TextureCache::getInstance()->addImage(page.second);
                if (!texture) continue;
                texture->retain();
                m_pageTextures[page.first] = texture;
            }
        }
    }
    return true;
}

std::string Label::getFacePath() const {
    if (m_kind == Kind::BMFONT) return m_bitmapFont ? m_fontName : std::string();
    return m_primaryFace ? m_primaryFace->getPath() : std::string();
}

void Label::setString(const std::string& text) {
    m_text = text;
    layout();
}

void Label::setDimensions(float width, float height) {
    m_dimensions = Size(width, height);
    layout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = width;
    layout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    layout();
}

void Label::setAdditionalKerning(float space) {
    m_additionalKerning = space;
    layout();
}

void Label::setOverflow(Overflow overflow) {
    m_overflow = overflow;
    layout();
}

// No layout is needed: the outline does not enter the measurements and is read when drawing.
void Label::enableOutline(const Color4B& color, int size) {
    m_outlineColor = color;
    m_outlineSize = size;
}

// A fixed width wins over the maximum line width.
float Label::wrapWidth() const {
    return m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
}

float Label::lineX(float width, float contentWidth) const {
    switch (m_hAlignment) {
        case TextHAlignment::LEFT:
            return 0;
        case TextHAlignment::CENTER:
            return (contentWidth - width) / 2;
        case TextHAlignment::RIGHT:
            return contentWidth - width;
    }
    return 0;
}

// Height of the text's top edge, with y running up from the bottom. Text 60 high in a content
// height of 100 has its top at 100, 80 or 60 for top, centre or bottom.
float Label::blockTop(float textHeight, float contentHeight) const {
    switch (m_vAlignment) {
        case TextVAlignment::TOP:
            return contentHeight;
        case TextVAlignment::CENTER:
            return (contentHeight + textHeight) / 2;
        case TextVAlignment::BOTTOM:
            return textHeight;
    }
    return contentHeight;
}

// Shared by both layouts: breaks the lines, sets the content size and finds where the text starts.
// Each dimension above zero is used as given, and the others shrink to the text. Three lines of
// height 20, the widest 90, with dimensions (0, 100) give a content size of 90x100.
Label::Block Label::breakIntoBlock(const std::u32string& text, const std::vector<float>& advances) {
    Block block;
    if (!text.empty()) block.lines = TextLayout::breakLines(text, advances, wrapWidth());
    m_lines = block.lines.size();
    float widest = 0;
    for (const auto& line : block.lines) widest = std::max(widest, line.width);
    const float textHeight = m_lineHeight * static_cast<float>(block.lines.size());
    const Size content(m_dimensions.width > 0 ? m_dimensions.width : widest,
                       m_dimensions.height > 0 ? m_dimensions.height : textHeight);
    setContentSize(content);
    block.top = blockTop(textHeight, content.height);
    block.width = content.width;
    return block;
}

void Label::layout() {
    m_runs.clear();
    m_quads.clear();
    m_lines = 0;
    m_lineHeight = 0;
    m_laidOutFontSize = m_fontSize;
    const std::u32string text = decodeUtf8(m_text);
    if (m_kind == Kind::BMFONT)
        layoutBitmap(text);
    else
        layoutTrueType(text);
}

Label::Measure Label::measureTrueType(const std::u32string& text, float fontSize) const {
    // Kerning between two glyphs of one face widens the first.
    FontLibrary* library = FontLibrary::getInstance();
    Measure measure;
    measure.faces.assign(text.size(), nullptr);
    measure.advances.assign(text.size(), 0.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == '\n') continue;
        const FontFace* face = m_primaryFace->hasGlyph(c) ? m_primaryFace : library->fallbackForGlyph(c);
        if (!face) continue;
        measure.faces[i] = face;
        measure.advances[i] = face->advance(c, fontSize) + m_additionalKerning;
        if (i > 0 && measure.faces[i - 1] == face)
            measure.advances[i - 1] += face->kerning(text[i - 1], c, fontSize);
    }
    return measure;
}

float Label::fittingFontSize(const std::u32string& text) const {
    const float width = m_dimensions.width;
    if (m_overflow != Overflow::SHRINK || width <= 0 || text.empty()) return m_fontSize;
    const size_t hardLines = TextLayout::breakLines(text, std::vector<float>(text.size(), 0.0f), 0).size();
    const float smallest = m_fontSize / 3;
    // Half-point steps: finer than a reader can tell apart, few enough to measure each time.
    constexpr float STEP = 0.5f;
    float size = m_fontSize;
    for (; size > smallest; size -= STEP) {
        const std::vector<TextLayout::Line> lines =
            TextLayout::breakLines(text, measureTrueType(text, size).advances, width);
        const float height = m_primaryFace->lineHeight(size) * static_cast<float>(lines.size());
        if (lines.size() <= hardLines && (m_dimensions.height <= 0 || height <= m_dimensions.height))
            return size;
    }
    return smallest;
}

void Label::layoutTrueType(const std::u32string& text) {
    FontLibrary* library = FontLibrary::getInstance();
    m_primaryFace = m_fileFace ? m_fileFace : library->fallbackFor(text);
    if (!m_primaryFace) {
        setContentSize(m_dimensions);
        return;
    }
    m_laidOutFontSize = fittingFontSize(text);
    m_lineHeight = m_primaryFace->lineHeight(m_laidOutFontSize);
    const Measure measure = measureTrueType(text, m_laidOutFontSize);
    const std::vector<const FontFace*>& faces = measure.faces;
    const std::vector<float>& advances = measure.advances;

    const Block block = breakIntoBlock(text, advances);
    const std::vector<TextLayout::Line>& lines = block.lines;
    const float top = block.top;
    for (size_t l = 0; l < lines.size(); ++l) {
        const TextLayout::Line& line = lines[l];
        const float y = top - m_lineHeight * static_cast<float>(l + 1);
        float x = lineX(line.width, block.width);
        size_t i = line.begin;
        while (i < line.end) {
            if (!faces[i]) {
                x += advances[i];
                ++i;
                continue;
            }
            size_t end = i;
            float width = 0;
            while (end < line.end && faces[end] == faces[i]) width += advances[end++];
            m_runs.push_back({encodeUtf8(text, i, end), faces[i], Vec2(x, y), width});
            x += width;
            i = end;
        }
    }
}

void Label::layoutBitmap(const std::u32string& text) {
    m_primaryFace = nullptr;
    if (!m_bitmapFont) {
        setContentSize(Size::ZERO);
        return;
    }
    const BMFontConfiguration& font = *m_bitmapFont;
    m_lineHeight = font.getLineHeight();

    std::vector<const BMFontConfiguration::Glyph*> glyphs(text.size(), nullptr);
    std::vector<float> advances(text.size(), 0.0f);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') continue;
        glyphs[i] = font.glyph(text[i]);
        if (!glyphs[i]) continue;
        advances[i] = glyphs[i]->xAdvance + m_additionalKerning;
        if (i > 0 && glyphs[i - 1]) advances[i - 1] += font.kerning(text[i - 1], text[i]);
    }

    const Block block = breakIntoBlock(text, advances);
    const std::vector<TextLayout::Line>& lines = block.lines;
    const float top = block.top;
    for (size_t l = 0; l < lines.size(); ++l) {
        const TextLayout::Line& line = lines[l];
        const float lineTop = top - m_lineHeight * static_cast<float>(l);
        float x = lineX(line.width, block.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            const BMFontConfiguration::Glyph* glyph = glyphs[i];
            if (glyph && glyph->rect.size.width > 0 && glyph->rect.size.height > 0) {
                Quad quad;
                quad.rect = Rect(x + glyph->xOffset, lineTop - glyph->yOffset - glyph->rect.size.height,
                                 glyph->rect.size.width, glyph->rect.size.height);
                quad.textureRect = glyph->rect;
                auto held = m_pageTextures.find(glyph->page);
                const bool loaded = held != m_pageTextures.end();
                quad.page = loaded ? held->second->getPath() : font.getPages().at(glyph->page);
                quad.placeholder = !loaded;
                m_quads.push_back(std::move(quad));
            }
            x += advances[i];
        }
    }
}

void Label::draw(Renderer* renderer, const Transform& transform, uint32_t) {
    for (const Run& run : m_runs) {
        RenderCommand command;
        command.type = RenderCommand::Type::Text;
        fillCommand(command, transform);
        command.transform = transform * Transform(1, 0, 0, 1, run.origin.x, run.origin.y);
        command.size = Size(run.width, m_lineHeight);
        command.color = modulate(command.color, Color3B(m_textColor.r, m_textColor.g, m_textColor.b));
        command.opacity = modulate(command.opacity, m_textColor.a);
        command.text = run.text;
        command.fontName = run.face->getPath();
        command.fontSize = m_laidOutFontSize;
        if (m_outlineSize > 0) {
            command.outlineSize = static_cast<float>(m_outlineSize);
            command.outlineColor = Color4B(m_outlineColor.r, m_outlineColor.g, m_outlineColor.b,
                                           modulate(getDisplayedOpacity(), m_outlineColor.a));
        }
        renderer->addCommand(std::move(command));
    }
    for (const Quad& quad : m_quads) {
        RenderCommand command;
        command.type = RenderCommand::Type::SpriteQuad;
        fillCommand(command, transform);
        command.transform = transform * Transform(1, 0, 0, 1, quad.rect.origin.x, quad.rect.origin.y);
        command.size = quad.rect.size;
        command.texture = quad.page;
        command.textureRect = quad.textureRect;
        command.placeholder = quad.placeholder;
        renderer->addCommand(std::move(command));
    }
}

}  // namespace engine
