// A text node in one of three kinds of font:
//  - TrueType/OpenType files, measured through FreeType (see FontFace, FontLibrary); a font
//    that cannot be found falls back to a configured face, logged once;
//  - system fonts, which are the fallback faces chosen by the text (Latin or CJK);
//  - bitmap fonts (.fnt text format, see BMFontConfiguration); characters the font lacks are
//    skipped, and a missing or malformed file leaves the label empty after a logged error.
//
// The content size is the laid-out text: the widest line by the number of lines times the
// line height, or the dimensions where they are given (a width also wraps the text). Lines
// are aligned horizontally inside the content width and the block vertically inside the
// content height. TrueType text draws one text command per run of glyphs from one face;
// bitmap text draws one sprite quad per glyph.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/BMFontConfiguration.h"
#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace engine {

class FontFace;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    enum class Kind { TTF, SYSTEM_FONT, BMFONT };

    Label() = default;
    ~Label() override;

    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);

    bool initWithFont(Kind kind, const std::string& font, float fontSize);

    // --- text --------------------------------------------------------------------------------
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    int getStringNumLines() const { return static_cast<int>(m_lines); }
    float getLineHeight() const { return m_lineHeight; }

    Kind getKind() const { return m_kind; }
    // The font as asked for (file or system name).
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    // The size the text was laid out and is drawn at: the font size unless the label shrinks.
    float getLaidOutFontSize() const { return m_laidOutFontSize; }
    // The face file the text is measured with; empty when no face could be opened.
    std::string getFacePath() const;

    // --- box and alignment -------------------------------------------------------------------
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return m_dimensions; }
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    // Wraps without fixing the content width; the dimensions' width wins when both are set.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return m_maxLineWidth; }

    void setAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, m_vAlignment); }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { setAlignment(hAlignment, m_vAlignment); }
    TextHAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { setAlignment(m_hAlignment, vAlignment); }
    TextVAlignment getVerticalAlignment() const { return m_vAlignment; }

    // What TrueType and system text does when it does not fit its dimensions at the font size:
    // NONE wraps it and lets it spill; SHRINK lays it out at the largest size, down to a third of
    // the font size, at which no line has to wrap and the lines fit the height (where one is
    // given). A label without a width never shrinks; bitmap text ignores the setting.
    enum class Overflow { NONE, SHRINK };
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return m_overflow; }

    // Extra space after every character, in points (negative tightens).
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return m_additionalKerning; }

    // --- look --------------------------------------------------------------------------------
    // TrueType and system text only; multiplied with the node's displayed colour and opacity.
    void setTextColor(const Color4B& color) { m_textColor = color; }
    const Color4B& getTextColor() const { return m_textColor; }
    // TrueType and system text: an outline `size` points wide around the glyphs, in `color`
    // (its alpha times the displayed opacity); a size of 0 or less draws none. Bitmap text has
    // no outline. The layout does not change: the outline spills over the content box.
    void enableOutline(const Color4B& color, int size = -1);
    const Color4B& getOutlineColor() const { return m_outlineColor; }
    int getOutlineSize() const { return m_outlineSize; }

    void draw(Renderer* renderer, const Transform& transform, uint32_t flags) override;

private:
    // The TrueType and system-font labels, which differ only in how the face is found.
    static Label* createScalableLabel(Kind kind, const std::string& text, const std::string& font,
                                      float fontSize, const Size& dimensions, TextHAlignment hAlignment,
                                      TextVAlignment vAlignment);

    // A run of glyphs of one face on one line (TrueType), at its line box's bottom-left.
    struct Run {
        std::string text;
        const FontFace* face = nullptr;
        Vec2 origin;
        float width = 0;
    };
    // One bitmap glyph.
    struct Quad {
        Rect rect;  // node space
        Rect textureRect;
        std::string page;
        bool placeholder = false;
    };

    void layout();
    void layoutTrueType(const std::u32string& text);
    // Each glyph's face and advance at `fontSize`; null faces are glyphs no face has.
    struct Measure {
        std::vector<const FontFace*> faces;
        std::vector<float> advances;
    };
    Measure measureTrueType(const std::u32string& text, float fontSize) const;
    // The largest size the shrink overflow allows at which the text fits the dimensions.
    float fittingFontSize(const std::u32string& text) const;
    void layoutBitmap(const std::u32string& text);
    float wrapWidth() const;
    // Where a line of `width` starts, and the top of the text block, inside the content box.
    float lineX(float width, float contentWidth) const;
    float blockTop(float textHeight, float contentHeight) const;
    // The text broken into lines for the glyph advances, with the top of the block and the
    // content width the lines are placed in; sizes the label where its dimensions leave it free.
    struct Block {
        std::vector<TextLayout::Line> lines;
        float top = 0;
        float width = 0;
    };
    Block breakIntoBlock(const std::u32string& text, const std::vector<float>& advances);

    Kind m_kind = Kind::TTF;
    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 0;
    float m_laidOutFontSize = 0;
    Overflow m_overflow = Overflow::NONE;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    TextHAlignment m_hAlignment = TextHAlignment::LEFT;
    TextVAlignment m_vAlignment = TextVAlignment::TOP;
    float m_additionalKerning = 0;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_outlineColor = Color4B::BLACK;
    int m_outlineSize = -1;

    FontFace* m_fileFace = nullptr;     // TrueType: the file's face, or null when it fell back
    FontFace* m_primaryFace = nullptr;  // the face the last layout measured with
    std::shared_ptr<const BMFontConfiguration> m_bitmapFont;
    // By page id, retained for the label's life so its glyphs never lose their picture; a page
    // whose image could not be loaded has none and its glyphs draw placeholders.
    std::map<int, Texture2D*> m_pageTextures;

    size_t m_lines = 0;
    float m_lineHeight = 0;
    std::vector<Run> m_runs;
    std::vector<Quad> m_quads;
};

}  // namespace engine
